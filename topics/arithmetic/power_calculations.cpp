// Powers, roots and quotients of powers of the powers and indices window.
#include "topics/arithmetic/power_calculations.h"

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <QStringList>
#include <cmath>

namespace {

// The value text of a step worked in double and carried into the next: with the figures the
// next step needs (6 to the -3 is 0.00463, not 0.005); "undefined" where it has no value.
QString stepText(double value) {
    return std::isfinite(value) ? FormatCarried(value) : vb::UndefinedText;
}

// The text of the last step, the result: the page's own format.
QString resultText(double value) {
    return std::isfinite(value) ? FormatValue(value, 0) : vb::UndefinedText;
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
    const double power = std::pow(vb::asShown(base), index);
    if (!std::isfinite(power))
        return std::nullopt;
    return vb::CStr(power);
}

bool powersOfZeroHaveValue(const int indices[3], bool divide) {
    if (indices[0] < 0)
        return false;
    for (int k = 1; k < 3; ++k) {
        if (indices[k] < 0 || (divide && indices[k] != 0))
            return false;
    }
    return true;
}

std::optional<QString> powersReciprocalText(float base, int index) {
    const double power = std::pow(vb::asShown(base), std::abs(index));
    if (power == 0 || !std::isfinite(power))
        return std::nullopt;
    return vb::CStr(1.0 / power);
}

QString powersRootText(float base, int index) {
    if (index == 0)
        return QStringLiteral("0");
    const double root = std::pow(vb::asShown(base), 1.0 / index);
    if (!std::isfinite(root))
        return QStringLiteral("0");
    // Written as text and read back, as a single-precision number.
    return vb::CStr(static_cast<float>(vb::Val(vb::Str(root))));
}

PowersQuotient powersQuotient(const float bases[4], const int indices[4]) {
    PowersQuotient result;
    double powers[4];
    bool everyPower = true;
    for (int k = 0; k < 4; ++k) {
        powers[k] = std::pow(vb::asShown(bases[k]), indices[k]);
        result.powers[k] = stepText(powers[k]);
        everyPower = everyPower && std::isfinite(powers[k]);
    }
    if (!everyPower)
        return result;
    const double product = powers[0] * powers[1];
    result.product = stepText(product);
    if (powers[3] == 0) {
        result.quotient = vb::UndefinedText;
        return result;
    }
    const double quotient = powers[2] / powers[3];
    result.quotient = stepText(quotient);
    if (quotient == 0) {
        result.result = vb::UndefinedText;
        return result;
    }
    result.result = resultText(product / quotient);
    // The powers, the product and the quotient are carried with the figures every step worked
    // from them needs: 32768 ÷ 0.00463 is 7077235, not the 7077888 that 32768 × 6³ is.
    for (int figures = LeastCarriedFigures; figures <= 17; ++figures) {
        // FormatCarried keeps to a Single's seven figures; beyond them the double's own, in
        // exponent form where FormatCarried writes the value so (7.45058059692E-09).
        const auto withFigures = [figures](double value) {
            if (figures <= 7)
                return FormatCarried(value, figures);
            if (FormatCarried(value).contains(u'E'))
                return ExponentWithFigures(value, figures);
            return *carriedWhere(value, figures, figures, [](const QString&) { return true; });
        };
        QString texts[4];
        double printed[4];
        for (int k = 0; k < 4; ++k) {
            texts[k] = withFigures(powers[k]);
            printed[k] = ValueAsPrinted(texts[k]);
        }
        const QString productText = withFigures(product);
        const QString quotientText = withFigures(quotient);
        if (readsAsWorked(productText, printed[0] * printed[1]) &&
            readsAsWorked(quotientText, printed[2] / printed[3]) &&
            readsAsWorked(result.result,
                          ValueAsPrinted(productText) / ValueAsPrinted(quotientText))) {
            for (int k = 0; k < 4; ++k)
                result.powers[k] = texts[k];
            result.product = productText;
            result.quotient = quotientText;
            break;
        }
    }
    return result;
}
