// Results worked in double, kept and written as Singles wherever a Single holds them.
#include "common/format/double_result.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>
#include <limits>

// Chooses Single or double handling for each result. Zero and normal Single magnitudes pass
// fitsSingle; subnormals, infinities and NaN fail and stay double. The formatters then select the
// overload through the argument's type.
bool fitsSingle(double value) {
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= std::numeric_limits<float>::min() &&
                              magnitude <= std::numeric_limits<float>::max());
}

// The round trip keeps the Single's binary error: 0.1 returns as about 0.10000000149.
double singleWhereItFits(double value) {
    return fitsSingle(value) ? static_cast<double>(static_cast<float>(value)) : value;
}

double asShownResult(double value) {
    return fitsSingle(value) ? vb::roundedToSingleDigits(value) : value;
}

float singleOrInfinity(double value) {
    // This test precedes the cast because converting an out-of-range finite double to float is
    // undefined; NaN goes on to the cast.
    if (std::fabs(value) > std::numeric_limits<float>::max() && !std::isnan(value))
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString FormatValueOfResult(double value, std::int16_t plain) {
    return fitsSingle(value) ? FormatValue(static_cast<float>(value), plain)
                             : FormatValue(value, plain);
}

QString FormatDecimalOfResult(double value, std::int16_t plain) {
    return fitsSingle(value) ? FormatDecimal(static_cast<float>(value), plain)
                             : FormatDecimal(value, plain);
}
