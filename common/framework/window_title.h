// A window's title from its topic and the heading of what it shows: "OHM'S LAW: Voltage".
#pragma once

#include <QString>

// The topic, a colon and the heading, one space apart: the heading without the stop that ends
// it as a sentence, and with no run of blanks (a title is a name, not a sentence).
QString WindowTitle(const QString& topic, const QString& heading);
