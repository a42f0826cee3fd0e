// The capacitor's sums and worked lines. The sums are worked in double on the values as entered,
// so that a result beyond the Single range (either way) still prints its value.
#include "topics/reactive/capacitance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/double_result.h"
#include "common/format/general_text.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/format/worked_steps.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/reactive/carried_figures.h"

#include <cmath>
#include <limits>

namespace {

// "a × b" with the blanks the worked lines put round the sign.
QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

// "R × C = 0.10 = 100ms".
QString timeConstantSteps(float resistance, float capacitance) {
    const double t = timeConstant(resistance, capacitance);
    const QString restated = restatedStep(t, FormatTime(t));
    return times(entryCarriedFor(resistance, restated), entryCarriedFor(capacitance, restated)) +
           restated;
}

} // namespace

QString entryCarriedFor(float entry, const QString& resultText) {
    Q_UNUSED(resultText);
    return reactive_steps::enteredText(entry);
}

QString restatedStep(double value, const QString& resultText) {
    WorkedSteps steps{QString()};
    steps.thenValue(FormatCarried(value, FiguresShown(resultText)), value).then(resultText);
    return steps.text();
}

double timeConstant(float resistance, float capacitance) {
    return vb::asShown(resistance) * vb::asShown(capacitance);
}

double resistorCurrent(float voltage, float resistance) {
    if (resistance == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return vb::asShown(voltage) / vb::asShown(resistance);
}

QList<WorkedLine> chargingWorkedLines(float voltage, float resistance, float capacitance) {
    const double v63 = vb::asShown(voltage) * 0.63;
    const QString restated = restatedStep(v63, FormatVoltage(v63));
    return {{.text = QStringLiteral("Voltage at y = ") + entryCarriedFor(voltage, restated) +
                     QLatin1Char(' ') + Times + QStringLiteral(" .63") + restated},
            {.text = QStringLiteral("Time to y = ") + timeConstantSteps(resistance, capacitance)}};
}

WorkedLine dischargingWorkedLine(float resistance, float capacitance) {
    return {.text = QStringLiteral("t = ") + timeConstantSteps(resistance, capacitance)};
}

QList<WorkedLine> chargeCycleWorkedLines(float voltage, float r1, float r2) {
    const double i1 = resistorCurrent(voltage, r1);
    const double i2 = resistorCurrent(voltage, r2);
    return {{.label = QStringLiteral("Initial Charge Current"),
             .numerator = reactive_steps::enteredText(voltage),
             .denominator = reactive_steps::enteredText(r1),
             .text = restatedStep(i1, FormatCurrent(i1))},
            {.label = QStringLiteral("Initial Discharge Current"),
             .numerator = reactive_steps::enteredText(voltage),
             .denominator = reactive_steps::enteredText(r2),
             .text = restatedStep(i2, FormatCurrent(i2))}};
}

double plateCapacitancePicofarads(float area, float spacing, float dielectricK) {
    if (spacing == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return vb::asShown(area) * vb::asShown(dielectricK) / (vb::asShown(spacing) * 1.13);
}

// In double: a tiny capacitance in farads lies below a Single's normal range, where it would
// lose digits its picofarads still show (3.539823E-42F, not 3.53968E-42F).
double plateCapacitance(float area, float spacing, float dielectricK) {
    return 1e-12 * plateCapacitancePicofarads(area, spacing, dielectricK);
}

WorkedLine plateCapacitanceWorkedLine(float area, float spacing, float dielectricK) {
    const double picofarads = plateCapacitancePicofarads(area, spacing, dielectricK);
    const QString capacitanceText = FormatCapacitance(plateCapacitance(area, spacing, dielectricK));
    const QString restated = restatedStep(picofarads, capacitanceText);
    return {.label = QStringLiteral("C(pF)"),
            .numerator = times(
                times(entryCarriedFor(area, restated), entryCarriedFor(dielectricK, restated)),
                QStringLiteral("(2 - 1)")),
            .denominator = times(QStringLiteral("1.13"), entryCarriedFor(spacing, restated)),
            .text = restated};
}

PlateDrawing plateDrawing(float area, float spacing) {
    PlateDrawing plates;
    // The drawing holds both sizes as text and reads them back: seven significant digits.
    plates.length = static_cast<float>(vb::Val(vb::CStr((150.0f / (area + 200.0f)) * area)));
    plates.gap =
        static_cast<float>(vb::Val(vb::CStr((150.0f / (spacing + 200.0f)) * spacing * 10.0f)));
    if (plates.gap < 1)
        plates.gap = 1;
    return plates;
}

CapacitorCharge capacitorCharge(float capacitance, float voltage, float time) {
    // Worked in double on the values as entered, so that 100µC over 0.1 s is 1mA, not the
    // 999.9999µA of Single arithmetic, and a charge or energy beyond the Single range still has
    // its value. Over no time at all (refused by the window) power and current have none.
    const double c = vb::asShown(capacitance);
    const double v = vb::asShown(voltage);
    const double t = vb::asShown(time);
    CapacitorCharge result;
    result.charge = asShownResult(c * v);
    result.energy = asShownResult(c * 0.5 * v * v);
    result.power = asShownResult(v * v * c / t * 0.5);
    result.current = asShownResult(c * v / t);
    result.powerText = FormatPower(result.power);
    result.currentText = FormatCurrent(result.current);
    return result;
}

QList<WorkedLine> chargeWorkedLines(float capacitance, float voltage, float time) {
    const CapacitorCharge sums = capacitorCharge(capacitance, voltage, time);
    const QString chargeText = FormatCharge(sums.charge);
    const QString energyText = FormatEnergy(sums.energy);
    const QString restatedC =
        restatedStep(vb::asShown(capacitance), FormatCapacitance(capacitance));
    // ".5 × C × (V × V)", C and V with the figures of the result they are worked into.
    const auto halfCVSquared = [&](const QString& resultText) {
        const QString v = entryCarriedFor(voltage, resultText);
        return times(times(QStringLiteral(".5"), entryCarriedFor(capacitance, resultText)),
                     QStringLiteral("(") + times(v, v) + QStringLiteral(")"));
    };
    return {{.text = QStringLiteral("Q = ") +
                     times(entryCarriedFor(capacitance, chargeText),
                           entryCarriedFor(voltage, chargeText)) +
                     restatedStep(sums.charge, chargeText)},
            {.text = QStringLiteral("Check.")},
            {.label = QStringLiteral("C"),
             .numerator = FormatCarriedFor(sums.charge, restatedC),
             .denominator = entryCarriedFor(voltage, restatedC),
             .text = restatedC},
            {.text = QStringLiteral("Energy Stored = ") + halfCVSquared(energyText) +
                     restatedStep(sums.energy, energyText)},
            {.label = QStringLiteral("Average Power"),
             .numerator = halfCVSquared(sums.powerText),
             .denominator = entryCarriedFor(time, sums.powerText),
             .text = restatedStep(sums.power, sums.powerText)},
            {.label = QStringLiteral("Charging Current I"),
             .numerator = FormatCarriedFor(sums.charge, sums.currentText),
             .denominator = entryCarriedFor(time, sums.currentText),
             .text = restatedStep(sums.current, sums.currentText)}};
}

TimeConstantResult rcTimeConstant(float voltage, float resistance, float capacitance, float t1) {
    return exponentialRiseAt(voltage, timeConstant(resistance, capacitance), t1);
}

TimeConstantResult exponentialRiseAt(float voltage, double timeConstant, float t1) {
    TimeConstantResult result;
    result.timeConstant = timeConstant;
    const double fullCharge = timeConstant * 5.0;
    const double time = vb::asShown(t1);
    result.limitedTime = fullCharge < time ? fullCharge : time;
    if (timeConstant == 0) {
        // No time constant: t1/T cannot be worked out.
        result.ratioText = vb::UndefinedText;
        return result;
    }
    const double ratio = result.limitedTime / timeConstant;
    // 1 - e^(-x) as -(e^(-x) - 1), which keeps its digits for a tiny x.
    result.voltageAtT1 = vb::asShown(voltage) * -std::expm1(-ratio);
    // The ratio is printed from its FormatValue text read back as a Single; one too small for
    // a Single (t1 far below T) keeps its own text rather than reading 0.
    const bool belowSingle = ratio != 0 && ratio < std::numeric_limits<float>::min();
    result.ratioText =
        belowSingle
            ? FormatValue(ratio, 0)
            : FormatGeneral(static_cast<float>(vb::Val(FormatValue(static_cast<float>(ratio), 0))));
    return result;
}

QList<WorkedLine> rcTimeConstantWorkedLines(float resistance, float capacitance,
                                            const TimeConstantResult& result) {
    return {
        {.text = QStringLiteral("Time Constant T = ") + timeConstantSteps(resistance, capacitance)},
        {.text = QStringLiteral("t1/T = ") + result.ratioText}};
}

ExponentLine voltageAtT1Line(float voltage, const TimeConstantResult& result) {
    // Without a time constant the exponent reads "undefined" and the line ends with it.
    const QString value =
        result.timeConstant == 0
            ? QString()
            : FormatRestated(result.voltageAtT1, FormatVoltage(result.voltageAtT1));
    return {QStringLiteral("Voltage @ t1 = ") + valueText(voltage) + QLatin1Char(' ') + Times +
                QStringLiteral(" (1 - e sup(-") + result.ratioText + QStringLiteral(")"),
            QLatin1Char(')') + value};
}

WorkedLine initialChargingCurrentLine(float voltage, float resistance) {
    const double current = resistorCurrent(voltage, resistance);
    return {.label = QStringLiteral("Initial Charging Current I"),
            .numerator = reactive_steps::enteredText(voltage),
            .denominator = reactive_steps::enteredText(resistance),
            // Without a resistance the current reads "undefined".
            .text = restatedStep(current, FormatCurrent(current))};
}
