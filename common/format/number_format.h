// The number texts every window shows: FormatValue (the number text every unit formatter
// builds on), FormatDecimal, FormatAngle and FormatScientific.
#pragma once

#include <QString>
#include <concepts>
#include <cstdint>

// The number text of a value. With plain 0: the magnitude with two decimals and a trailing
// ".00" dropped (4.70, 12.50, 4700); when that reads below 0.1, the magnitude rounded to three
// decimals, halves to even, without trailing zeros (0.012, 0.05); when that reads zero, the
// figures of the general text written plain (0.000025, 0.00008100446). With plain non-zero: the
// figures of the general text, written plain too (12345680, not 1.234568E+07). Exponent form
// only where no plain text fits: below 10^-6 (2.5E-07) and from 10^15 up (exponent_form.h,
// 1E+30). A negative value is bracketed: (-4.70). Does not read FullPrecision. Infinities and
// "not a number" show as "undefined", without sign or brackets.
QString FormatValue(float value, std::int16_t plain);

// FormatValue with plain 0 of a result a label states ("VGS = -2.50V"): a negative keeps its
// minus without brackets, as a result is not an operand.
QString FormatValueOfStatedResult(float value);

// A result computed in double, by the same rule with the double's own digits: 4/3 π 37.5³
// reads 220893.23, a whole number 123456789 in full. Compute it from the values as shown
// (vb::asShown), or the Singles' binary rounding shows in the last digits. From 10^15 up and
// below the Single range it is written in exponent form with a Single's 7 significant digits
// (5.773503E+26, 1E+60, (-2.5E-50)). It is a template only so that a whole-number argument still
// picks the Single form above; a double argument picks this one.
template <std::same_as<double> Double>
QString FormatValue(Double value, std::int16_t plain);

// The text of a plain number ("Decimal No." and the integer keywords). A negative value is its
// magnitude's text bracketed. FullPrecision on: every digit. Off: a whole number, or any
// number when plain is non-zero, by FormatValue (7, 2.50); any other by "0.0#######" (2.5), or,
// when that reads 0, by its general text (2.8E-27).
void FormatDecimal(float value, QString& result, std::int16_t plain);
QString FormatDecimal(float value, std::int16_t plain);
// A result computed in double, as FormatValue's double form: the double's own digits; from 10^15
// up or beyond the Single range the general text with 7 significant digits, bracketed if negative.
template <std::same_as<double> Double>
QString FormatDecimal(Double value, std::int16_t plain);

// The text of a plain number a value field shows: FormatDecimal's, unless that reads as another
// number than the value (0.0025 would read 0.002, 1.001 would read 1), when the value's own
// figures show (0.0025, 1.001, (-1.001)), so that a field never hides what the page works with.
QString FormatDecimalKeepingFigures(float value, std::int16_t plain);

// The text of an angle followed by the degree sign; a negative angle keeps its minus.
// FullPrecision on, or a whole number: every digit (45°, -205°); otherwise "0.00"
// (33.69°, -12.50°), or, where that would read a non-zero angle as 0, FormatValue's figures
// (0.003°, 0.0003945°).
void FormatAngle(float value, QString& result);
QString FormatAngle(float value);

// The value in the "Scientific" form (1.23E+03, -5.12E-04), whatever FullPrecision says.
void FormatScientific(float value, QString& result);
QString FormatScientific(float value);
