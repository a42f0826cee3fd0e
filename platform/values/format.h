// Format: a number written through a pattern of digit placeholders, as the language does it.
#pragma once

#include <QString>
#include <cstdint>

namespace vb {

// Patterns:
//   "0" a digit that is always written, "#" a digit written only when significant, "." the
//   decimal point (written whenever the pattern has one), and an exponent "E+", "E-", "e+" or
//   "e-" followed by "0"s, the least number of exponent digits ("E+" always writes the sign,
//   "E-" only a minus); any other character is copied where it stands before or after them.
//   "0.00" gives 4.70, "#0.00" 12.50, "0.0#######" 0.125, "#.0#" .5, "#." 5., "0.##" 2.
//   The named pattern "Scientific" is "0.00E+00": 1.23E+03, -5.12E-04.
//   An empty pattern gives the general text (CStr).
// The last written digit is rounded with halves away from zero, on the decimal digits of the
// value: a Single is taken at its 7 significant digits first (so the Single 1.005 gives 1.01
// under "0.00"), a Double at 15. A negative value takes a minus in front, unless every written
// digit is zero ("0.00" of -0.001 is 0.00). Infinities and a value that is not a number give
// "undefined".
QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
QString Format(std::int32_t value, const QString& pattern);

} // namespace vb
