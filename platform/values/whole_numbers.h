// Whole numbers of the language: CInt and CLng (halves to even, overflow error), Int, Fix,
// Round to decimals, and the range checks of 16- and 32-bit integer arithmetic.
#pragma once

#include <cstdint>

namespace vb {

// The nearest whole number, an exact half going to the even neighbour (2.5 gives 2, 3.5
// gives 4, -2.5 gives -2), as a 16-bit Integer or a 32-bit Long. Error 6 (Overflow) when the
// rounded value is outside the type's range or the value is not a finite number.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// The same rounding to a 64-bit whole number, for conversions that need more than 32 bits.
std::int64_t CLngLng(double value);

// Int: the largest whole number not above the value (-2.5 gives -3).
// Fix: the whole part, towards zero (-2.5 gives -2).
float Int(float value);
double Int(double value);
float Fix(float value);
double Fix(double value);

// Round: the value rounded to `decimals` places (0 or more), an exact half to the even
// neighbour, on its decimal digits (7 significant digits for a Single, 15 for a Double), so
// Round(0.0125 as Single, 3) gives 0.012. Infinities and "not a number" pass unchanged.
float Round(float value, int decimals = 0);
double Round(double value, int decimals = 0);

// Integer and Long arithmetic: compute the sum or product wide, then store it through these
// (checkedInteger(x + h + 7)): error 6 (Overflow) outside -32768..32767 or the 32-bit range.
std::int16_t checkedInteger(std::int64_t value);
std::int32_t checkedLong(std::int64_t value);

} // namespace vb
