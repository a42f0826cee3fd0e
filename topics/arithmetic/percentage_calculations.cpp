// Percentage parts, money tables and reliability products of the percentages window: the
// values kept in single precision but a sum of money in double, the percentages worked in double
// on the values as shown, money to the penny.
#include "topics/arithmetic/percentage_calculations.h"

#include "common/format/money_pence.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

PercentageParts percentageParts(float decimal) {
    PercentageParts parts;
    parts.whole = static_cast<std::int16_t>(std::floor(decimal));
    // In double on the decimal as entered, so that 14.36 has a fractional part of 36%, not the
    // 35.99997% of Single arithmetic.
    const double fraction = vb::asShown(decimal) - parts.whole;
    parts.fractionLength = static_cast<float>(fraction * 400.0);
    parts.fractionPercent = vb::CStr(static_cast<float>(fraction * 100.0)) + QStringLiteral("%");
    parts.wholePercent =
        vb::CStr(static_cast<std::int32_t>(parts.whole) * 100) + QStringLiteral("%");
    parts.percent =
        vb::CStr(static_cast<float>(vb::asShown(decimal) * 100.0)) + QStringLiteral("%");
    return parts;
}

QString percentageAsDecimal(float percent) {
    return vb::CStr(static_cast<float>(vb::asShown(percent) / 100.0));
}

QString percentageOfText(float part, float whole) {
    if (whole == 0)
        return {};
    return FormatValue(vb::asShown(part) / vb::asShown(whole) * 100.0, 0);
}

MoneyTable percentageMoneyTable(double initial, float rate, std::int32_t years, bool reduce) {
    MoneyTable table;
    const double yearlyShare = vb::asShown(rate) / 100.0;
    double value = initial;
    for (std::int32_t k = 1; k <= years; ++k) {
        const double opening = value;
        const double change = RoundToPence(yearlyShare * opening);
        table.years.append({opening, change});
        value = reduce ? opening - change : opening + change;
    }
    table.closing = value;
    return table;
}

double percentageCompoundedSum(double initial, float rate, std::int32_t years, bool reduce) {
    const double yearlyShare = vb::asShown(rate) / 100.0;
    const double yearlyFactor = reduce ? 1.0 - yearlyShare : 1.0 + yearlyShare;
    return initial * std::pow(yearlyFactor, years);
}

QString wholePenceNote(const QString& formulaText, const QString& tableText,
                       const QString& yearlyStep) {
    if (formulaText == tableText)
        return {};
    return QStringLiteral("The table ") + yearlyStep +
           QStringLiteral(" in whole pence, so it ends at £") + tableText + u'.';
}

Reliability percentageReliability(float monitor, float baseUnit, float keyboard, float printer) {
    Reliability result;
    result.factor = monitor * baseUnit * keyboard * printer;
    result.percent = static_cast<float>(vb::Round(vb::asShown(result.factor) * 100.0, 2));
    return result;
}
