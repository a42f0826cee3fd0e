// Reading numbers from text: Val (the number a text begins with) and whole-text conversions.
// The point is the only decimal separator, whatever the locale.
#pragma once

#include <QString>
#include <optional>

namespace vb {

// The number the text begins with: leading blanks skipped, an optional sign, digits with one
// point, and an optional exponent after "e" or "d" (either case); the reading stops at the
// first character that does not continue the number. A text without a leading number reads 0
// ("abc", "", ".", "-"). A number beyond the range of a Double raises error 6 (Overflow).
double Val(const QString& text);

// The whole text as one number, blanks around it allowed: an optional sign, digits with at
// most one point, an optional exponent with its digits. Anything else, or a number beyond the
// Double range, gives no value ("", ".", "-", "1.2.3", "1E", "12abc").
std::optional<double> parseNumber(const QString& text);

// The whole text as a Double or a Single: error 13 (Type mismatch) when it is not one number,
// error 6 (Overflow) when it is beyond the range of the type.
double CDbl(const QString& text);
float CSng(const QString& text);

// A Double stored into a Single: error 6 (Overflow) when a finite value is beyond the Single
// range; infinities and "not a number" pass unchanged.
float CSng(double value);

} // namespace vb
