// The compound measures' formulas, result texts and worked lines.
#include "topics/mensuration/compound_measures_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "topics/mensuration/held_operand.h"
#include "topics/mensuration/printed_number.h"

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
                .numerator = printedEntry(first),
                .denominator = printedEntry(second),
                .text = equalsResult};
    case MensurationMeasure::Mass:
        return {.text = QStringLiteral("M = ") + printedEntry(first) + QStringLiteral(" × ") +
                        printedEntry(second) + QStringLiteral(" ") + equalsResult};
    case MensurationMeasure::Volume:
        return {.label = QStringLiteral("V"),
                .numerator = printedEntry(first),
                .denominator = printedEntry(second),
                .text = equalsResult};
    case MensurationMeasure::Speed:
        // The time in hours keeps the figures the speed needs (2.5s is 0.000694 hours).
        return {.label = QStringLiteral("S"),
                .numerator = printedEntry(first),
                .denominator = FormatHeldOperand(
                    second / SecondsPerHour, FiguresShown(resultText), valueText(result),
                    [&](double hours) { return ValueAsPrinted(printedEntry(first)) / hours; }),
                .text = equalsResult};
    case MensurationMeasure::Distance:
        return {.text = QStringLiteral("D = ") + printedEntry(first) + QStringLiteral(" × (") +
                        printedEntry(second) + QStringLiteral(" / 3600) ") + equalsResult};
    case MensurationMeasure::Time:
        break;
    }
    // The quotient is in hours. The time text after it may be in minutes or seconds: the
    // quotient then names its unit ("0.5hours = 30mins"), as a bare 0.5 is not 30.
    const float hours = first / second;
    const bool inHours = resultText.endsWith(QStringLiteral("hours")) ||
                         resultText.endsWith(QStringLiteral("hour")) || !std::isfinite(hours);
    // Restated with the figures of the time after it: 0.007273hours = 26.18s.
    // The size of the time text's unit, in hours.
    const double unit = SizeOfPrintedUnit(resultText, {{"mins", 1.0 / 60},
                                                       {"min", 1.0 / 60},
                                                       {"ms", 1 / 3.6e6},
                                                       {"µs", 1 / 3.6e9},
                                                       {"ns", 1 / 3.6e12},
                                                       {"s", 1.0 / 3600}});
    const QString quotient =
        (inHours ? valueText(hours)
                 : FormatHeldOperand(hours, FiguresShown(resultText), resultText, [&](double h) {
                       return h / unit;
                   }) + QStringLiteral("hours"));
    return {.label = QStringLiteral("T"),
            .numerator = printedEntry(first),
            .denominator = printedEntry(second),
            .text = QStringLiteral("= ") + quotient + QStringLiteral(" = ") + resultText};
}
