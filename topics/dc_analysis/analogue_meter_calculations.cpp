// The analogue multimeter's multiplier, shunt, loading and overload calculations.
#include "topics/dc_analysis/analogue_meter_calculations.h"

#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An operand of a worked step with two figures more than the step's result shows: a quotient,
// product or difference of several carried numbers moves by their rounding together, and a
// learner works it from the figures printed. An entry shows as typed where that is shorter.
QString operandFor(double value, const QString& resultText) {
    return FormatCarried(value, FiguresShown(resultText) + 2);
}
QString operandFor(float value, const QString& resultText) {
    return FormatCarried(value, FiguresShown(resultText) + 2);
}

// The number a printed operand stands for, a bracketed negative one included.
double printedNumber(QString text) {
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return vb::Val(text);
}

// A percentage error as the page shows it: its number text, with the two decimals (three
// below 0.1) that FormatValue gives it: 0.90, 37.50, 0.012.
QString errorText(double error) {
    return valueText(static_cast<float>(error));
}

// The percentage error of the unrounded voltages. A meter so large that it changes Vout by
// less than the sums' own rounding (a millionth of a millionth) loads nothing the page can
// show: the error is 0, not that rounding's noise.
double percentageError(double unloaded, double loaded) {
    const double drop = unloaded - loaded;
    if (std::fabs(drop) <= std::fabs(unloaded) * 1e-12)
        return 0;
    return drop / unloaded * 100;
}

// The percentage error's line: the two voltages as it prints them and the error it gives.
// They carry two figures more than the error shows, as many more as the voltages are decades
// above their difference, and more still until the error worked from them as printed is the
// error of the unrounded voltages ("(45.4545 - 45.0450)/45.4545 × 100 = 0.90", where 45.45
// and 45.05 give 0.88). Where no voltages of a sensible length give it (a drop of a millionth,
// whose error prints seven figures), the error is the one worked from the voltages as
// printed with the most figures they are given, so that the line holds as it reads.
struct ErrorLine {
    QString unloaded;
    QString loaded;
    QString error;
};
ErrorLine percentageErrorLine(double unloaded, double loaded) {
    const double drop = unloaded - loaded;
    const QString shown = errorText(percentageError(unloaded, loaded));
    constexpr int MostFigures = 12;
    const auto carried = [&](double term, int extra) {
        return FormatCarried(
            term, std::min(FiguresOfCarriedTerm(term, drop, shown) + extra, MostFigures));
    };
    ErrorLine line;
    for (int extra = 1; extra <= MostFigures; ++extra) {
        line.unloaded = carried(unloaded, extra);
        line.loaded = carried(loaded, extra);
        const double printedUnloaded = printedNumber(line.unloaded);
        const double printedLoaded = printedNumber(line.loaded);
        line.error = printedLoaded == printedUnloaded
                         ? errorText(0)
                         : errorText((printedUnloaded - printedLoaded) / printedUnloaded * 100);
        if (line.error == shown)
            break;
    }
    return line;
}

} // namespace

double analogueMeterMultiplier(float range, float fsdCurrent, float coilResistance) {
    if (fsdCurrent == 0)
        return std::numeric_limits<double>::infinity();
    // Beyond a Single's range: the sum in double, from the entries as shown.
    const double worked =
        vb::asShown(range) / vb::asShown(fsdCurrent) - vb::asShown(coilResistance);
    if (!fitsSingle(worked))
        return worked;
    const float multiplier = range / fsdCurrent - coilResistance;
    // A range equal to the movement's own full-scale voltage needs no multiplier; what single
    // precision leaves of the difference is rounding, not a resistance.
    if (std::fabs(multiplier) <= std::fabs(coilResistance) * 1e-6f)
        return 0;
    return multiplier;
}

double analogueMeterShunt(float currentRange, float fsdCurrent, float coilResistance) {
    const float difference = currentRange - fsdCurrent;
    if (difference == 0)
        return std::numeric_limits<double>::infinity();
    const float shunt = fsdCurrent / difference * coilResistance;
    // Beyond or below a Single's range: worked in double, from the entries as shown.
    const double worked = vb::asShown(fsdCurrent) /
                          (vb::asShown(currentRange) - vb::asShown(fsdCurrent)) *
                          vb::asShown(coilResistance);
    if (!fitsSingle(worked) || !fitsSingle(shunt))
        return worked;
    return shunt;
}

WorkedLine analogueMeterMultiplierLine(const QString& label, float range, float fsdCurrent,
                                       float coilResistance, double multiplier) {
    // Within a Single's range the multiplier is the Single it was worked as, restated as the
    // number it stands for (9999999000, not its binary 9999998976).
    const bool single = fitsSingle(multiplier);
    const QString result =
        single ? FormatResistance(static_cast<float>(multiplier)) : FormatResistance(multiplier);
    const QString restated = single ? FormatRestated(static_cast<float>(multiplier), result)
                                    : FormatRestated(multiplier, result);
    return {.label = label,
            .numerator = operandFor(range, result),
            .denominator = operandFor(fsdCurrent, result),
            .text = QStringLiteral("- ") + operandFor(coilResistance, result) + restated};
}

WorkedLine analogueMeterShuntLine(float currentRange, float fsdCurrent, float coilResistance,
                                  double shunt) {
    const bool single = fitsSingle(shunt);
    const QString result =
        single ? FormatResistance(static_cast<float>(shunt)) : FormatResistance(shunt);
    const QString restated =
        single ? FormatRestated(static_cast<float>(shunt), result) : FormatRestated(shunt, result);
    // The difference below the bar keeps the figures the shunt needs.
    const float difference = currentRange - fsdCurrent;
    return {.label = QStringLiteral("Resistance shunt Rs"),
            .numerator = operandFor(fsdCurrent, result),
            .denominator =
                FormatCarried(currentRange,
                              FiguresOfCarriedTerm(currentRange, difference, result) + 2) +
                QStringLiteral(" - ") +
                FormatCarried(fsdCurrent, FiguresOfCarriedTerm(fsdCurrent, difference, result) + 2),
            .text = QStringLiteral("× ") + operandFor(coilResistance, result) + restated};
}

AnalogueMeterLoading analogueMeterLoading(float vin, float r2, float ohmsPerVolt) {
    AnalogueMeterLoading loading;
    // Worked in double on the values as entered, so that a meter of huge resistance still
    // gives a number, not an overflow.
    const double r1 = loading.r1;
    const double in = vb::asShown(vin);
    const double r = vb::asShown(r2);
    const double unloaded = r / (r1 + r) * in;
    const double meter = vb::asShown(ohmsPerVolt) * in;
    // A meter of infinite resistance draws nothing: R2 alone.
    const double withMeter = std::isinf(meter) ? r : meter * r / (meter + r);
    const double loaded = withMeter * in / (withMeter + r1);
    loading.voutUnloaded = unloaded;
    loading.meterResistance = meter;
    loading.r2WithMeter = withMeter;
    loading.voutLoaded = loaded;
    // The error is worked from the unrounded voltages, its line carrying them with the figures
    // that give it; it is shown, and kept, with the figures its number text has.
    loading.percentageError =
        static_cast<float>(vb::Val(percentageErrorLine(unloaded, loaded).error));
    return loading;
}

std::array<WorkedLine, 6> analogueMeterLoadingLines(float vin, float r2, float ohmsPerVolt,
                                                    const AnalogueMeterLoading& loading) {
    const QString unloadedText = FormatVoltage(loading.voutUnloaded);
    const QString meterText = FormatResistance(loading.meterResistance);
    const QString loadedText = FormatVoltage(loading.voutLoaded);
    const ErrorLine errorLine = percentageErrorLine(loading.voutUnloaded, loading.voutLoaded);
    const auto voutTimes = [vin](const QString& resultText) {
        return QStringLiteral("Vout = ") + operandFor(vin, resultText) + QStringLiteral(" × ");
    };
    return {{
        {.text = QStringLiteral("'Meter disconnected.'")},
        {.label = voutTimes(unloadedText),
         .numerator = operandFor(r2, unloadedText),
         .denominator = operandFor(loading.r1, unloadedText) + QStringLiteral(" + ") +
                        operandFor(r2, unloadedText),
         .text = restatedEnding(loading.voutUnloaded, unloadedText)},
        {.text = QStringLiteral("Effective meter resistance = ") + operandFor(vin, meterText) +
                 QStringLiteral(" × ") + operandFor(ohmsPerVolt, meterText) +
                 restatedEnding(loading.meterResistance, meterText)},
        {.text = QStringLiteral("'Meter connected.'")},
        {.label = voutTimes(loadedText),
         .numerator = operandFor(loading.r2WithMeter, loadedText),
         .denominator = operandFor(loading.r1, loadedText) + QStringLiteral(" + ") +
                        operandFor(loading.r2WithMeter, loadedText),
         .text = FormatRestatedEnding(loading.voutLoaded, loadedText)},
        {.label = QStringLiteral("Percentage error"),
         .numerator = errorLine.unloaded + QStringLiteral(" - ") + errorLine.loaded,
         .denominator = errorLine.unloaded,
         .text = QStringLiteral("× 100 = ") + errorLine.error},
    }};
}

QString analogueMeterErrorText(const AnalogueMeterLoading& loading) {
    return errorText(loading.percentageError);
}

AnalogueMeterOverload analogueMeterOverload(float peakToPeak, float multiplier) {
    AnalogueMeterOverload overload;
    overload.amplitude = peakToPeak / 5;
    overload.movementVolts = 1000 / (multiplier + 1000) * peakToPeak;
    overload.clamped = overload.movementVolts > 0.6f;
    return overload;
}

WorkedLine analogueMeterOverloadLine(float peakToPeak, float multiplier,
                                     const AnalogueMeterOverload& overload) {
    const QString result = FormatVoltage(overload.movementVolts);
    return {.label = QStringLiteral("Volts across meter = ") + operandFor(peakToPeak, result) +
                     QStringLiteral(" × "),
            .numerator = QStringLiteral("1000"),
            .denominator = operandFor(multiplier, result) + QStringLiteral(" + 1000"),
            .text = FormatRestatedEnding(overload.movementVolts, result)};
}

float analogueMeterWave(int x, float amplitude) {
    return static_cast<float>(vb::sinDegrees(-4.0 * x)) * amplitude;
}
