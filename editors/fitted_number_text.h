// A result as an editor's result label shows it: the whole number, never cut. Where the
// program's general text of the number is too wide for the label, the number is written with
// fewer significant digits, in exponent form where its digits would otherwise need padding
// zeros; the exponent is always written whole.
#pragma once

#include <QString>
#include <functional>

// The general text of the value (as CStr writes a Double), or the text with the most
// significant digits (14 down to 1) that `fits`; the one-digit text when none fits.
QString FittedNumberText(double value, const std::function<bool(const QString&)>& fits);

// The value rounded to `digits` significant digits (1 to 15), written as the program writes
// numbers: plain, with a zero before the point below 1, or in exponent form with a capital E,
// its sign and at least two digits ("-3.333E-07") when the value is below 0.0001 or has more
// whole digits than `digits`.
QString NumberWithDigits(double value, int digits);
