// The analogue multimeter's multiplier, shunt, loading and overload calculations.
#include "topics/dc_analysis/analogue_meter_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/dc_analysis/step_figures_calculations.h"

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

// A percentage error as the page shows it, with the figures of its number text: 0.6, 37.5.
float shownError(double error) {
    return static_cast<float>(vb::Val(valueText(static_cast<float>(error))));
}

// The two voltages the percentage error is worked from, as its line prints them: a figure more
// than the error shows, and as many more as the voltages are decades above their difference.
struct ErrorTerms {
    QString unloaded;
    QString loaded;
};
ErrorTerms percentageErrorTerms(double unloaded, double loaded) {
    const double drop = unloaded - loaded;
    const QString errorText = vb::CStr(shownError(drop / unloaded * 100));
    return {FormatCarriedTerm(unloaded, drop, errorText),
            FormatCarriedTerm(loaded, drop, errorText)};
}

} // namespace

float analogueMeterMultiplier(float range, float fsdCurrent, float coilResistance) {
    if (fsdCurrent == 0)
        return std::numeric_limits<float>::infinity();
    const float multiplier = range / fsdCurrent - coilResistance;
    // A range equal to the movement's own full-scale voltage needs no multiplier; what single
    // precision leaves of the difference is rounding, not a resistance.
    if (std::fabs(multiplier) <= std::fabs(coilResistance) * 1e-6f)
        return 0;
    return multiplier;
}

float analogueMeterShunt(float currentRange, float fsdCurrent, float coilResistance) {
    const float difference = currentRange - fsdCurrent;
    if (difference == 0)
        return std::numeric_limits<float>::infinity();
    return fsdCurrent / difference * coilResistance;
}

WorkedLine analogueMeterMultiplierLine(const QString& label, float range, float fsdCurrent,
                                       float coilResistance, float multiplier) {
    const QString result = FormatResistance(multiplier);
    return {.label = label,
            .numerator = operandFor(range, result),
            .denominator = operandFor(fsdCurrent, result),
            .text = QStringLiteral("- ") + operandFor(coilResistance, result) +
                    FormatRestated(multiplier, result)};
}

WorkedLine analogueMeterShuntLine(float currentRange, float fsdCurrent, float coilResistance,
                                  float shunt) {
    const QString result = FormatResistance(shunt);
    // The difference below the bar keeps the figures the shunt needs.
    const float difference = currentRange - fsdCurrent;
    return {.label = QStringLiteral("Resistance shunt Rs"),
            .numerator = operandFor(fsdCurrent, result),
            .denominator =
                FormatCarried(currentRange,
                              FiguresOfCarriedTerm(currentRange, difference, result) + 2) +
                QStringLiteral(" - ") +
                FormatCarried(fsdCurrent, FiguresOfCarriedTerm(fsdCurrent, difference, result) + 2),
            .text = QStringLiteral("× ") + operandFor(coilResistance, result) +
                    FormatRestated(shunt, result)};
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
    // The error is worked from the voltages as its line prints them: two voltages closer than
    // their printed digits tell apart (a meter that hardly loads R2) give an error of 0, not
    // the double's rounding noise that no printed figure would show. It is shown, and kept,
    // with the figures its number text has.
    const ErrorTerms terms = percentageErrorTerms(unloaded, loaded);
    const double printedUnloaded = printedNumber(terms.unloaded);
    loading.percentageError =
        shownError((printedUnloaded - printedNumber(terms.loaded)) / printedUnloaded * 100);
    return loading;
}

std::array<WorkedLine, 6> analogueMeterLoadingLines(float vin, float r2, float ohmsPerVolt,
                                                    const AnalogueMeterLoading& loading) {
    const QString unloadedText = FormatVoltage(loading.voutUnloaded);
    const QString meterText = FormatResistance(loading.meterResistance);
    const QString loadedText = FormatVoltage(loading.voutLoaded);
    const QString errorText = vb::CStr(loading.percentageError);
    const ErrorTerms errorTerms = percentageErrorTerms(loading.voutUnloaded, loading.voutLoaded);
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
         .numerator = errorTerms.unloaded + QStringLiteral(" - ") + errorTerms.loaded,
         .denominator = errorTerms.unloaded,
         .text = QStringLiteral("× 100 = ") + errorText},
    }};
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
