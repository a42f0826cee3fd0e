// The compound measures' formulas, result texts and worked lines.
#include "topics/mensuration/compound_measures_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"

#include <cmath>

namespace {

constexpr float SecondsPerHour = 3600;

} // namespace

float mensurationCompoundResult(MensurationMeasure measure, float first, float second) {
    switch (measure) {
    case MensurationMeasure::Density:
    case MensurationMeasure::Volume:
        return first / second;
    case MensurationMeasure::Mass:
        return first * second;
    case MensurationMeasure::Speed:
        return first / (second / SecondsPerHour);
    case MensurationMeasure::Distance:
        return second / SecondsPerHour * first;
    case MensurationMeasure::Time:
        break;
    }
    // Divided first, then turned into seconds.
    return first / second * SecondsPerHour;
}

QString mensurationCompoundResultText(MensurationMeasure measure, float first, float second) {
    const float result = mensurationCompoundResult(measure, first, second);
    switch (measure) {
    case MensurationMeasure::Density:
        return FormatDensity(result);
    case MensurationMeasure::Mass:
        return FormatMass(result);
    case MensurationMeasure::Volume:
        return FormatVolume(result);
    case MensurationMeasure::Speed:
        return FormatSpeedMph(result);
    case MensurationMeasure::Distance:
        return FormatMiles(result);
    case MensurationMeasure::Time:
        break;
    }
    return FormatTime(result);
}

WorkedLine mensurationCompoundWorking(MensurationMeasure measure, float first, float second) {
    const float result = mensurationCompoundResult(measure, first, second);
    const QString resultText = mensurationCompoundResultText(measure, first, second);
    const QString equalsResult =
        QStringLiteral("= ") + valueText(result) + QStringLiteral(" = ") + resultText;
    switch (measure) {
    case MensurationMeasure::Density:
        return {.label = QStringLiteral("D"),
                .numerator = valueText(first),
                .denominator = valueText(second),
                .text = equalsResult};
    case MensurationMeasure::Mass:
        return {.text = QStringLiteral("M = ") + valueText(first) + QStringLiteral(" × ") +
                        valueText(second) + QStringLiteral(" ") + equalsResult};
    case MensurationMeasure::Volume:
        return {.label = QStringLiteral("V"),
                .numerator = valueText(first),
                .denominator = valueText(second),
                .text = equalsResult};
    case MensurationMeasure::Speed:
        // The time in hours keeps the figures the speed needs (2.5s is 0.000694 hours).
        return {.label = QStringLiteral("S"),
                .numerator = valueText(first),
                .denominator = FormatCarriedFor(second / SecondsPerHour, resultText),
                .text = equalsResult};
    case MensurationMeasure::Distance:
        return {.text = QStringLiteral("D = ") + valueText(first) + QStringLiteral(" × (") +
                        valueText(second) + QStringLiteral(" / 3600) ") + equalsResult};
    case MensurationMeasure::Time:
        break;
    }
    // The quotient is in hours. The time text after it may be in minutes or seconds: the
    // quotient then names its unit ("0.5hours = 30mins"), as a bare 0.5 is not 30.
    const float hours = first / second;
    const bool inHours = resultText.endsWith(QStringLiteral("hours")) ||
                         resultText.endsWith(QStringLiteral("hour")) || !std::isfinite(hours);
    // Restated with the figures of the time after it: 0.007273hours = 26.18s.
    const QString quotient =
        (inHours ? valueText(hours)
                 : FormatCarriedFor(hours, resultText) + QStringLiteral("hours"));
    return {.label = QStringLiteral("T"),
            .numerator = valueText(first),
            .denominator = valueText(second),
            .text = QStringLiteral("= ") + quotient + QStringLiteral(" = ") + resultText};
}
