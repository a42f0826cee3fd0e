// Number texts that fit a result label.
#include "editors/fitted_number_text.h"

#include "platform/values/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes a double with fewer and fewer significant digits until a caller's test accepts the text.
// FittedNumberText tries the general text first, then asks NumberWithDigits for 14 digits down to
// 1. NumberWithDigits rounds once, through Qt's exponent format, and then only rearranges those
// digits, so no second rounding can creep in.
constexpr int MostDigits = 15;
constexpr int SmallestPlainExponent = -4; // 0.0001

} // namespace

QString NumberWithDigits(double value, int digits) {
    digits = std::clamp(digits, 1, MostDigits);
    if (!std::isfinite(value) || value == 0)
        return vb::CStr(value);
    // The C form "d.ddde+XX" holds the correctly rounded digits and the exponent.
    const QString scientific = QString::number(std::fabs(value), 'e', digits - 1);
    // For 1234.6 with 4 digits, "1.235e+03" gives exponent 3 and digits "1235", written "1235";
    // with 3 digits the exponent reaches the digit count, giving "1.23E+03".
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString significant = scientific.left(e).remove(QLatin1Char('.'));
    while (significant.size() > 1 && significant.endsWith(QLatin1Char('0')))
        significant.chop(1);
    // Below 0.0001 (an exponent of -5 or less), or with whole digits that would need padding
    // zeros, the exponent form.
    QString text;
    if (exponent < SmallestPlainExponent || exponent >= digits) {
        text = significant.left(1);
        if (significant.size() > 1)
            text += QLatin1Char('.') + significant.mid(1);
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
    } else if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + significant;
    } else {
        const qsizetype whole = exponent + 1;
        // Trailing zeros were stripped above, so whole places are refilled: 1200 with 4 digits is
        // "12" here and becomes "1200".
        text = significant.left(whole).leftJustified(whole, QLatin1Char('0'));
        if (significant.size() > whole)
            text += QLatin1Char('.') + significant.mid(whole);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString FittedNumberText(double value, const std::function<bool(const QString&)>& fits) {
    const QString general = vb::CStr(value);
    if (fits(general) || !std::isfinite(value) || value == 0)
        return general;
    QString text = general;
    // Counting down makes the first text that fits the one with the most digits.
    for (int digits = MostDigits - 1; digits >= 1; --digits) {
        text = NumberWithDigits(value, digits);
        if (fits(text))
            return text;
    }
    return text;
}
