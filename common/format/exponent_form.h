// The point from which a number is too large for its plain text.
#pragma once

// Whether a number is written in exponent form instead of its plain text: from 10^15 up, where
// the general text of a Double itself turns to exponent form. Beyond it the plain text would
// need more integer digits than any value here holds (a Single holds 7 significant digits, a
// Double 15): 1E30 would read as 31 digits, 24 of them invented, and run off the picture.
// Below it an ordinary-size answer keeps its plain text (123456800, 10000000000).
bool NeedsExponentForm(double value);
