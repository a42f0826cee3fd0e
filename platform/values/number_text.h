// The general text of a number (CStr) and the Str form with its sign place.
#pragma once

#include <QString>
#include <cstdint>

namespace vb {

// What every number text shows for a value that is not a finite number (the result of a
// division by zero or of an overflow upstream), in place of a platform text such as "inf" or
// "nan". A learner reads it as "no answer", never as a number: infinities show it too.
inline const QString UndefinedText = QStringLiteral("undefined");

// The general text of a number: its shortest text with at most 7 significant digits for a
// Single (15 for a Double), no trailing zeros or point, a zero before the point below 1, a
// leading minus when negative, and exponent form (mantissa, capital E, sign, at least two
// exponent digits) from 10^7 (10^15 for a Double) up or below 0.0001: 2.5E-05, 1.234568E+07.
// The held value decides "below 0.0001", so the Single nearest 0.0001 (just below it) shows
// as 1E-04. Infinities and a value that is not a number show as "undefined".
QString CStr(float value);
QString CStr(double value);
QString CStr(std::int32_t value);

// The general text of a result computed in double from Single values, with a Single's 7
// significant digits, so that the inputs' rounding does not show as digits: a result beyond the
// Single range (1E+60) or below it (2.5E-50) is written like any other.
QString CStrSingleDigits(double value);

// The value a Single stands for: the double nearest its general text, so that arithmetic in
// double on entered values gives the learner's decimals (asShown(14.36f) is 14.36, where the
// Single itself is 14.3599996566772). Infinities and not-a-number pass unchanged.
double asShown(float value);

// A double rounded once to a Single's 7 significant digits: the number a result worked in
// double stands for when the page shows it with a Single's figures (1E+30/100 is 1E+28, where
// the Single nearest it reads 9.999999E+27). Infinities and not-a-number pass unchanged.
double roundedToSingleDigits(double value);

// The Str form: the general text with a blank in place of the sign of a number that is not
// negative and no zero before the point: " 12.5", " .25", "-.5", "-3".
QString Str(float value);
QString Str(double value);
QString Str(std::int32_t value);

} // namespace vb
