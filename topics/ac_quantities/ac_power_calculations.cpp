// The AC power formulas and their worked lines.
#include "topics/ac_quantities/ac_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/phase_angle_line.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/single_pi.h"
#include "platform/values/val.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <cmath>

namespace {

// Two pi as the series and reactive circuits take it; the power factor uses pi itself.
constexpr float TwoPiShort = 6.28f;
// The same as the learner reads it, for sums worked in double.
constexpr double TwoPiShown = 6.28;
// Ten times a power ratio's common logarithm, worked in double precision.
double decibelsOf(double ratio) {
    return 10 * std::log10(ratio);
}

AcSeriesPower seriesPower(float current, float resistance, float reactance, float angleSign) {
    AcSeriesPower power;
    power.reactance = reactance;
    power.vr = resistance * current;
    power.reactiveVoltage = reactance * current;
    power.angle =
        angleSign * static_cast<float>(vb::atan2Degrees(double(reactance), double(resistance)));
    // Squared and multiplied in double: a current near 1E+30 gives powers past a Single. The
    // powers are worked from the numbers the Singles show (0.02, not 0.0199999996).
    power.supplyVoltage =
        static_cast<float>(std::hypot(double(power.reactiveVoltage), double(power.vr)));
    const double amperes = vb::asShown(current);
    const double supplyVolts = vb::asShown(power.supplyVoltage);
    power.truePower = amperes * amperes * vb::asShown(resistance);
    power.apparentPower = supplyVolts * amperes;
    power.reactivePower = vb::sinDegrees(std::abs(power.angle)) * supplyVolts * amperes;
    return power;
}

// Both waves together span the given height; without a finite scale they are flat.
void scaleWaves(AcReactivePower& power, float height, float currentFactor) {
    float scale = height / (std::abs(power.voltage) + std::abs(currentFactor * power.current));
    if (!std::isfinite(scale))
        scale = 0;
    power.voltageWave = power.voltage * scale;
    power.currentWave = 1000 * power.current * scale;
}

} // namespace

float acPowerRounded(float value) {
    if (!std::isfinite(value))
        return value;
    return static_cast<float>(vb::Val(vb::Format(value, QStringLiteral("0.00"))));
}

float acPowerGainDecibels(float powerIn, float powerOut) {
    return acPowerRounded(static_cast<float>(decibelsOf(double(powerOut) / double(powerIn))));
}

QString acPowerOperandText(float power) {
    return FormatCarried(power, FiguresShown(FormatPower(power)));
}

AcPowerLevels acPowerLevels(float powerIn, float powerOut) {
    AcPowerLevels levels;
    levels.ratio = powerOut / powerIn;
    // A ratio below 1 keeps three figures: two decimals would round a large loss to 0, whose
    // logarithm has no value.
    const float rounded = acPowerRounded(levels.ratio);
    const bool roundingLosesFigures =
        std::abs(levels.ratio) < 1 &&
        std::abs(rounded - levels.ratio) > 1e-6f * std::abs(levels.ratio);
    levels.ratioShown = roundingLosesFigures ? FormatCarried(levels.ratio) : vb::CStr(rounded);
    levels.logShown =
        vb::CStr(acPowerRounded(static_cast<float>(std::log10(double(levels.ratio)))));
    levels.decibelsShown = vb::CStr(acPowerRounded(static_cast<float>(decibelsOf(levels.ratio))));
    levels.gain = powerOut > powerIn;
    return levels;
}

WorkedLine acPowerGainWorkedLine(float powerIn, float powerOut) {
    // The logarithm of a ratio of 0 (or of 0 / 0) has no value: no unit follows it.
    const float decibels = acPowerGainDecibels(powerIn, powerOut);
    return {.label = QStringLiteral("10 log × "),
            .numerator = acPowerOperandText(powerOut),
            .denominator = acPowerOperandText(powerIn),
            .text = SpacedEquals + FormatDecimal(decibels, -1) +
                    (std::isfinite(decibels) ? QStringLiteral("dB") : QString()),
            .labelEquals = false};
}

AcSeriesPower acPowerRcSeries(float current, float resistance, float capacitance, float frequency) {
    // The supply voltage lags the current: its angle is negative.
    return seriesPower(current, resistance, 1 / (frequency * TwoPiShort * capacitance), -1);
}

AcSeriesPower acPowerRlSeries(float current, float resistance, float inductance, float frequency) {
    return seriesPower(current, resistance, frequency * TwoPiShort * inductance, 1);
}

AcSeriesPowerWorkedLines acPowerSeriesWorkedLines(float current, float resistance,
                                                  const AcSeriesPower& power) {
    const QString trueText = FormatPower(power.truePower);
    const QString apparentText = FormatApparentPower(power.apparentPower);
    const QString reactiveText = FormatApparentPower(power.reactivePower);
    AcSeriesPowerWorkedLines lines;
    lines.truePower = QStringLiteral("True = ") + FormatCarriedFor(current, trueText) + Squared +
                      SpacedTimes + valueText(resistance) + SpacedEquals + trueText;
    lines.apparentLabel =
        QStringLiteral("Apparent = ") + FormatCarriedFor(current, apparentText) + SpacedTimes;
    lines.apparentTerm = FormatCarriedFor(power.reactiveVoltage, apparentText) + Squared +
                         QStringLiteral(" + ") + FormatCarriedFor(power.vr, apparentText) + Squared;
    lines.apparentResult = SpacedEquals + apparentText;
    lines.reactivePower =
        QStringLiteral("Reactive = Sin (") + FormatCarriedFor(std::abs(power.angle), reactiveText) +
        QStringLiteral(")") + SpacedTimes + FormatCarriedFor(power.supplyVoltage, reactiveText) +
        SpacedTimes + FormatCarriedFor(current, reactiveText) + SpacedEquals + reactiveText;
    return lines;
}

AcReactivePower acPowerCapacitive(float voltage, float capacitance, float frequency) {
    AcReactivePower power;
    power.voltage = voltage;
    power.reactance = 1 / (frequency * TwoPiShort * capacitance);
    power.current = voltage / power.reactance;
    // In double from the entries as typed: a voltage near 1E+30 squares past a Single, and round
    // entries give a round power (100² × 1E+06 × 6.28 × 0.01 is 628000000, not 628000033.68).
    const double volts = vb::asShown(voltage);
    power.power = volts * volts * (vb::asShown(frequency) * TwoPiShown * vb::asShown(capacitance));
    // The current in milliamperes against the voltage in volts.
    scaleWaves(power, 70, 1000);
    return power;
}

AcReactivePower acPowerInductive(float current, float inductance, float frequency) {
    AcReactivePower power;
    power.current = current;
    power.reactance = frequency * TwoPiShort * inductance;
    power.voltage = current * power.reactance;
    // In double from the entries as typed, as the capacitor's.
    const double amperes = vb::asShown(current);
    power.power =
        amperes * amperes * (vb::asShown(frequency) * TwoPiShown * vb::asShown(inductance));
    // The scale takes the current in amperes, the wave shows it in milliamperes.
    scaleWaves(power, 25, 1);
    return power;
}

std::vector<WorkedLine> acPowerReactiveWorkedLines(const AcReactivePower& power) {
    const QString powerText = FormatApparentPower(power.power);
    const QString result = SpacedEquals + FormatCarried(power.power, FiguresShown(powerText)) +
                           SpacedEquals + powerText;
    // The voltage of an inductor and the current of a capacitor are worked out, not entered.
    const auto carried = [&](float value) { return FormatCarried(value, FiguresShown(powerText)); };
    return {
        {.label = QStringLiteral("Rp"),
         .numerator = carried(power.voltage) + Squared,
         .denominator = carried(power.reactance),
         .text = result},
        {.text = QStringLiteral("Rp = ") + carried(power.voltage) + SpacedTimes +
                 carried(power.current) + result},
        {.text = QStringLiteral("Rp = ") + carried(power.current) + Squared + SpacedTimes +
                 carried(power.reactance) + result},
    };
}

AcPowerFactor acPowerFactorCorrection(float voltage, float frequency, float resistance,
                                      float inductance, float capacitance) {
    AcPowerFactor pf;
    pf.xl = 2 * SinglePi * frequency * inductance;
    pf.xc = 1 / (2 * SinglePi * frequency * capacitance);
    pf.ir = voltage / resistance;
    pf.il = voltage / pf.xl;
    pf.ic = voltage / pf.xc;
    const float reactive = pf.il - pf.ic;
    // Squared in double: branch currents near 1E+27 square past a Single, their sum does not.
    pf.it = static_cast<float>(std::hypot(double(pf.ir), double(reactive)));
    const float phase =
        static_cast<float>(vb::atan2Degrees(double(std::abs(reactive)), double(pf.ir)));
    pf.capacitive = !(pf.ic < pf.il);
    // A load still inductive makes the current lag.
    pf.angle = pf.capacitive ? phase : -phase;
    pf.truePower = pf.ir * voltage;
    pf.apparentPower = pf.it * voltage;
    // In double: at a voltage near 1E-30 both powers are too small for a Single.
    pf.powerFactor =
        static_cast<float>(double(pf.ir) * double(voltage) / (double(pf.it) * double(voltage)));
    return pf;
}

AcPowerFactorWorkedLines acPowerFactorWorkedLines(float voltage, float frequency, float resistance,
                                                  float inductance, float capacitance) {
    const AcPowerFactor pf =
        acPowerFactorCorrection(voltage, frequency, resistance, inductance, capacitance);
    AcPowerFactorWorkedLines lines;
    lines.xl = QStringLiteral("XL = 2 × pi × ") + valueText(frequency) + SpacedTimes +
               valueText(inductance) + FormatRestated(pf.xl, FormatResistance(pf.xl));
    const auto currentLine = [&](const QString& name, float reactance, float current) {
        const QString currentText = FormatCurrent(current);
        return WorkedLine{.label = name,
                          .numerator = valueText(voltage),
                          .denominator = FormatCarriedFor(reactance, currentText),
                          .text = FormatRestated(current, currentText)};
    };
    lines.fractions = {
        {.label = QStringLiteral("Xc"),
         .numerator = QStringLiteral("1"),
         .denominator = QStringLiteral("2 × pi × ") + valueText(frequency) + SpacedTimes +
                        valueText(capacitance),
         .text = FormatRestated(pf.xc, FormatResistance(pf.xc))},
        currentLine(QStringLiteral("IR"), resistance, pf.ir),
        currentLine(QStringLiteral("IL"), pf.xl, pf.il),
        currentLine(QStringLiteral("IC"), pf.xc, pf.ic),
    };
    const QString itText = FormatCurrent(pf.it);
    const float reactive = pf.il - pf.ic;
    lines.itTerm = QStringLiteral("(") + FormatCarriedTerm(pf.il, reactive, itText) +
                   QStringLiteral(" - ") + FormatCarriedTerm(pf.ic, reactive, itText) +
                   QStringLiteral(")") + Squared + QStringLiteral(" + ") +
                   FormatCarriedFor(pf.ir, itText) + Squared;
    lines.itResult = FormatRestated(pf.it, itText);
    // IC - IL carries the angle's sign: the current leads where the capacitor's is the larger.
    const QString angleText = FormatAngle(pf.angle);
    lines.angle =
        phaseAngleLine(QStringLiteral("Phase Angle ø"),
                       FormatCarriedTerm(pf.ic, -reactive, angleText) + QStringLiteral(" - ") +
                           FormatCarriedTerm(pf.il, -reactive, angleText),
                       FormatCarriedFor(pf.ir, angleText), false, QStringLiteral("= ") + angleText);
    // The ratio of the currents shows three figures, so that it holds as printed.
    const QString ratioText = FormatCarried(pf.powerFactor);
    const QString irText = FormatCarried(pf.ir, FiguresShown(ratioText) + 1);
    const QString totalText = FormatCarried(pf.it, FiguresShown(ratioText) + 1);
    lines.powerFactor = {.label = QStringLiteral("Power Factor"),
                         .numerator = valueText(voltage) + SpacedTimes + irText,
                         .denominator = valueText(voltage) + SpacedTimes + totalText};
    lines.currentRatio = {
        .numerator = irText, .denominator = totalText, .text = SpacedEquals + ratioText};
    return lines;
}
