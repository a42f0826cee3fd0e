// Plain numbers with every digit the calculator works with.
#include "toolbox/plain_number_text.h"

#include "common/format/number_format.h"

#include <cmath>

QString plainNumberText(double value, std::int16_t plain) {
    // 2^64: every whole Double below it is a 64-bit whole number, written exactly by 'f'.
    constexpr double WholeNumberLimit = 18446744073709551616.0;
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= WholeNumberLimit ||
        std::floor(magnitude) != magnitude)
        return FormatDecimal(value, plain);
    const QString digits = QString::number(magnitude, 'f', 0);
    return value < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}
