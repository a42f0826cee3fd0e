// Powers, roots and quotients of powers of the powers and indices window.
#include "topics/arithmetic/power_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace {

// The value text of a double once stored into single precision; empty when it does not fit.
QString singleValueText(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return {};
    return FormatValue(static_cast<float>(value), 0);
}

} // namespace

QString powersExpandedProduct(const QString& baseText, int count) {
    const int factors = std::max(std::abs(count), 1);
    QStringList product;
    for (int k = 0; k < factors; ++k)
        product.append(baseText);
    return product.join(QStringLiteral(" × "));
}

std::optional<QString> powersValueText(float base, int index) {
    const double power = std::pow(static_cast<double>(base), index);
    if (!std::isfinite(power))
        return std::nullopt;
    return vb::Str(power);
}

std::optional<QString> powersReciprocalText(float base, int index) {
    const double power = std::pow(static_cast<double>(base), std::abs(index));
    if (power == 0 || !std::isfinite(power))
        return std::nullopt;
    return vb::Str(1.0 / power);
}

QString powersRootText(float base, int index) {
    if (index == 0)
        return QStringLiteral("0");
    const double root = std::pow(static_cast<double>(base), 1.0 / index);
    if (!std::isfinite(root))
        return QStringLiteral("0");
    // Written as text and read back, as a single-precision number.
    return vb::CStr(static_cast<float>(vb::Val(vb::Str(root))));
}

PowersQuotient powersQuotient(const float bases[4], const int indices[4]) {
    PowersQuotient result;
    double powers[4];
    for (int k = 0; k < 4; ++k) {
        powers[k] = std::pow(static_cast<double>(bases[k]), indices[k]);
        result.powers[k] = singleValueText(powers[k]);
    }
    const double product = powers[0] * powers[1];
    result.product = singleValueText(product);
    if (powers[3] != 0) {
        const double quotient = powers[2] / powers[3];
        result.quotient = singleValueText(quotient);
        if (quotient != 0)
            result.result = singleValueText(product / quotient);
    }
    return result;
}
