// The note line of the signed-number calculators and the text of their value labels.
#pragma once

#include <QString>

// The note line, drawn a little taller than the note area's units.
void drawSignedNumberNote(const QString& line);
// A value label: the entered number as a plain decimal, bracketed when negative.
QString signedNumberText(float value);
