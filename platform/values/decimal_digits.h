// The decimal digits of a number as the language writes it, and decimal rounding of them.
// Private to the values library: the public headers build number texts on it.
#pragma once

#include <QString>

namespace vb::detail {

// A finite number written in decimal: value = d1.d2d3... x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    QString digits; // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
};

// Significant digits of the language: a Single is written with 7, a Double with 15.
constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// The value rounded to at most `significantDigits` digits (to nearest, on the exact binary value).
DecimalDigits decimalDigits(double value, int significantDigits);

enum class HalfRounding { AwayFromZero, ToEven };

// The number rounded to `decimals` places after the point; an exact decimal half goes as asked.
DecimalDigits roundToDecimals(DecimalDigits number, int decimals, HalfRounding half);

// The digits before the point (empty below 1) and after it (no trailing zeros).
QString integerDigits(const DecimalDigits& number);
QString fractionDigits(const DecimalDigits& number);

// The number read back as a double (the nearest double to its decimal value).
double toDouble(const DecimalDigits& number);

} // namespace vb::detail
