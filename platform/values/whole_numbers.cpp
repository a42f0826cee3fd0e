// Rounding to whole numbers and the integer range checks of the language.
#include "whole_numbers.h"

#include "decimal_digits.h"
#include "vb_error.h"

#include <cmath>
#include <limits>

namespace vb {

namespace {

// floor lies at or below the value for negatives too, so the fraction is never below 0: -2.5 has
// floor -3 and fraction 0.5.
double roundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    // An exact half: the even one of the two neighbours wins. For -2.5 the floor -3 leaves a
    // remainder of -1, not 0, so the result is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename Integer>
Integer roundedInRange(double value) {
    // "Not a number" must stop here: it compares false with both limits below and would reach the
    // cast, whose result is then undefined.
    if (!std::isfinite(value))
        throw Error(ErrorNumber::Overflow);
    const double rounded = roundHalfToEven(value);
    // The lowest value is a power of two and exact as a double; the range ends just below
    // its negation (for 64 bits the largest value itself is not a double).
    const double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // The rounded value is tested, not the one passed in: for 16 bits 32767.5 becomes 32768 and
    // overflows, while -32768.5 becomes -32768 and still fits.
    if (rounded < lowest || rounded >= -lowest)
        throw Error(ErrorNumber::Overflow);
    return static_cast<Integer>(rounded);
}

double roundDecimals(double value, int decimals, int significantDigits) {
    if (!std::isfinite(value))
        return value;
    // Cutting to the significant digits comes first, so that a half is seen as a half: the Single
    // 0.0125 is really about 0.0125000002 and would otherwise go up to 0.013 at three places. A
    // negative count of places acts as 0.
    const detail::DecimalDigits rounded =
        detail::roundToDecimals(detail::decimalDigits(value, significantDigits),
                                decimals < 0 ? 0 : decimals, detail::HalfRounding::ToEven);
    return detail::toDouble(rounded);
}

} // namespace

std::int16_t CInt(double value) {
    return roundedInRange<std::int16_t>(value);
}

std::int32_t CLng(double value) {
    return roundedInRange<std::int32_t>(value);
}

std::int64_t CLngLng(double value) {
    return roundedInRange<std::int64_t>(value);
}

float Int(float value) {
    return std::floor(value);
}

double Int(double value) {
    return std::floor(value);
}

float Fix(float value) {
    return std::trunc(value);
}

double Fix(double value) {
    return std::trunc(value);
}

float Round(float value, int decimals) {
    return static_cast<float>(
        roundDecimals(static_cast<double>(value), decimals, detail::SingleDigits));
}

double Round(double value, int decimals) {
    return roundDecimals(value, decimals, detail::DoubleDigits);
}

// The caller must do its sum in 64 bits before the call, since a sum that has already wrapped
// cannot be noticed here: 32760 + 10 arrives as 32770 and raises the error.
std::int16_t checkedInteger(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw Error(ErrorNumber::Overflow);
    return static_cast<std::int16_t>(value);
}

std::int32_t checkedLong(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw Error(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(value);
}

} // namespace vb
