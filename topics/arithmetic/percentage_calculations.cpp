// Percentage parts, money tables and reliability products of the percentages window, in
// single precision.
#include "topics/arithmetic/percentage_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

PercentageParts percentageParts(float decimal) {
    PercentageParts parts;
    parts.whole = static_cast<std::int16_t>(std::floor(decimal));
    // Single-precision arithmetic throughout: 14.36 has a fractional part of 35.99997%.
    const float fraction = decimal - static_cast<float>(parts.whole);
    parts.fractionLength = fraction * 400.0f;
    parts.fractionPercent = vb::Str(fraction * 100.0f) + QStringLiteral("%");
    parts.wholePercent =
        vb::Str(static_cast<std::int32_t>(parts.whole) * 100) + QStringLiteral("%");
    parts.percent = vb::Str(decimal * 100.0f) + QStringLiteral("%");
    return parts;
}

QString percentageAsDecimal(float percent) {
    return vb::Str(percent / 100.0f);
}

QString percentageOfText(float part, float whole) {
    if (whole == 0)
        return {};
    return FormatValue(part / whole * 100.0f, 0);
}

MoneyTable percentageMoneyTable(float initial, float rate, std::int32_t years, bool reduce) {
    MoneyTable table;
    float value = initial;
    for (std::int32_t k = 1; k <= years; ++k) {
        const float opening = value;
        const float change = vb::Round(rate / 100.0f * opening, 4);
        table.years.append({opening, change});
        value = reduce ? opening - change : opening + change;
    }
    table.closing = value;
    return table;
}

Reliability percentageReliability(float monitor, float baseUnit, float keyboard, float printer) {
    Reliability result;
    result.factor = monitor * baseUnit * keyboard * printer;
    result.percent = vb::Round(result.factor * 100.0f, 2);
    return result;
}
