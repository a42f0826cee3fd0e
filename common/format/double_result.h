// A result worked in double where Single arithmetic would overflow to "undefined" or underflow
// to 0: within the Single range it is kept, and written, as the Single the page has always shown;
// beyond that range, or below a Single's smallest normal value, it stays a number and is written
// in exponent form (1.52416E+56, 8.1E-57).
#pragma once

#include <QString>
#include <cstdint>

// Whether a Single holds the value with all its figures: 0, or a magnitude in the Single's
// normal range.
bool fitsSingle(double value);

// The value as a Single holds it where one does, else the double itself.
double singleWhereItFits(double value);

// The value such a result stands for as the page shows it: rounded once to a Single's seven
// figures (0.1 for 0.1000000004), so that a product of shown values keeps the learner's
// decimals; the double itself beyond a Single.
double asShownResult(double value);

// FormatValue and FormatDecimal of such a result: the Single form where it fits a Single, the
// double form (exponent form, seven figures) beyond.
QString FormatValueOfResult(double value, std::int16_t plain);
QString FormatDecimalOfResult(double value, std::int16_t plain);

// FormatValueOfResult with plain 0: a result worked in double as a worked line prints it.
inline QString FormatResultValue(double value) {
    return FormatValueOfResult(value, 0);
}

// A double stored into a Single variable of the window's state: beyond the Single range it
// becomes an infinity of its sign (what the Single can hold of it) rather than a conversion
// without a defined value.
float singleOrInfinity(double value);
