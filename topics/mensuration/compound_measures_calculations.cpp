// The compound measures' formulas, result texts and worked lines.
#include "topics/mensuration/compound_measures_calculations.h"

#include "common/format/digits_in_full.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/held_operand.h"
#include "topics/mensuration/printed_number.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double SecondsPerHour = 3600;

// The most zeros after the point a number in decimals is written with (0.000000000000001).
constexpr int MostLeadingZeros = 15;

// A number of a worked line: a result's number, with the double's own figures as its text
// with the unit has them (450450.45 = 450450.45mph), and an entry as typed.
QString resultNumber(double value) {
    return mensurationInDecimals(FormatValue(value, 0));
}
QString entryNumber(float value) {
    return mensurationInDecimals(printedEntry(value));
}

} // namespace

double mensurationCompoundResult(MensurationMeasure measure, float first, float second) {
    const double a = vb::asShown(first);
    const double b = vb::asShown(second);
    switch (measure) {
    case MensurationMeasure::Density:
    case MensurationMeasure::Volume:
        return a / b;
    case MensurationMeasure::Mass:
        return a * b;
    case MensurationMeasure::Speed:
        return a / (b / SecondsPerHour);
    case MensurationMeasure::Distance:
        return b / SecondsPerHour * a;
    case MensurationMeasure::Time:
        break;
    }
    // Divided first, then turned into seconds.
    return a / b * SecondsPerHour;
}

QString mensurationInDecimals(const QString& text) {
    static const QRegularExpression smallExponentForm(QStringLiteral("(\\d+(\\.\\d+)?)E-(\\d+)"));
    const QRegularExpressionMatch match = smallExponentForm.match(text);
    if (!match.hasMatch())
        return text;
    const QString whole = match.captured(1).section(u'.', 0, 0);
    // The zeros after the point before the first figure: 8.333333E-06 has 5.
    const int zeros = match.captured(3).toInt() - static_cast<int>(whole.size());
    if (zeros > MostLeadingZeros)
        return text;
    QString decimals = WithoutExponent(match.captured(0));
    if (decimals.startsWith(u'.'))
        decimals.prepend(u'0');
    return text.left(match.capturedStart()) + decimals + text.mid(match.capturedEnd());
}

QString mensurationCompoundResultText(MensurationMeasure measure, float first, float second) {
    const double result = mensurationCompoundResult(measure, first, second);
    switch (measure) {
    case MensurationMeasure::Density:
        return mensurationInDecimals(FormatDensity(result));
    case MensurationMeasure::Mass:
        return mensurationInDecimals(FormatMass(result));
    case MensurationMeasure::Volume:
        return mensurationInDecimals(FormatVolume(result));
    case MensurationMeasure::Speed:
        return mensurationInDecimals(FormatSpeedMph(result));
    case MensurationMeasure::Distance:
        return mensurationInDecimals(FormatMiles(result));
    case MensurationMeasure::Time:
        break;
    }
    return mensurationInDecimals(FormatTime(result));
}

WorkedLine mensurationCompoundWorking(MensurationMeasure measure, float first, float second) {
    const double result = mensurationCompoundResult(measure, first, second);
    const QString resultText = mensurationCompoundResultText(measure, first, second);
    const QString equalsResult =
        QStringLiteral("= ") + resultNumber(result) + QStringLiteral(" = ") + resultText;
    switch (measure) {
    case MensurationMeasure::Density:
        return {.label = QStringLiteral("D"),
                .numerator = entryNumber(first),
                .denominator = entryNumber(second),
                .text = equalsResult};
    case MensurationMeasure::Mass:
        return {.text = QStringLiteral("M = ") + entryNumber(first) + QStringLiteral(" × ") +
                        entryNumber(second) + QStringLiteral(" ") + equalsResult};
    case MensurationMeasure::Volume:
        return {.label = QStringLiteral("V"),
                .numerator = entryNumber(first),
                .denominator = entryNumber(second),
                .text = equalsResult};
    case MensurationMeasure::Speed:
        // The time in hours from the seconds it is held in, as the distance line writes it: the
        // page shows it rounded (3.49hours), and a quotient worked from a longer figure than
        // that (125 / 3.489) is no step a learner can check against it.
        return {.label = QStringLiteral("S"),
                .numerator = entryNumber(first),
                .denominator =
                    QStringLiteral("(") + entryNumber(second) + QStringLiteral(" / 3600)"),
                .text = equalsResult};
    case MensurationMeasure::Distance:
        return {.text = QStringLiteral("D = ") + entryNumber(first) + QStringLiteral(" × (") +
                        entryNumber(second) + QStringLiteral(" / 3600) ") + equalsResult};
    case MensurationMeasure::Time:
        break;
    }
    // The quotient is in hours. The time text after it may be in minutes or seconds: the
    // quotient then names its unit ("0.5hours = 30mins"), as a bare 0.5 is not 30.
    const double hours = vb::asShown(first) / vb::asShown(second);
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
        (inHours
             ? resultNumber(hours)
             : mensurationInDecimals(FormatHeldOperand(hours, FiguresShown(resultText), resultText,
                                                       [&](double h) { return h / unit; })) +
                   QStringLiteral("hours"));
    return {.label = QStringLiteral("T"),
            .numerator = entryNumber(first),
            .denominator = entryNumber(second),
            .text = QStringLiteral("= ") + quotient + QStringLiteral(" = ") + resultText};
}
