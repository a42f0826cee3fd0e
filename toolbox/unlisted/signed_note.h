// The note line of the signed-number calculators.
#pragma once

#include <QString>

// The note line, drawn a little taller than the note area's units.
void drawSignedNumberNote(const QString& line);
