// The AC power formulas and their worked lines.
#include "topics/ac_quantities/ac_power_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/phase_angle_line.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <cmath>

namespace {

const QString TimesSign = QStringLiteral(" × ");
const QString SquaredSign = QStringLiteral("²");
const QString Equals = QStringLiteral(" = ");
// Two pi as the series and reactive circuits take it; the power factor uses pi itself.
constexpr float TwoPiShort = 6.28f;
constexpr float Pi = 3.1415927f;

QString FV(float value) {
    return FormatValue(value, 0);
}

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
    power.supplyVoltage =
        std::sqrt(power.reactiveVoltage * power.reactiveVoltage + power.vr * power.vr);
    power.truePower = current * current * resistance;
    power.apparentPower = power.supplyVoltage * current;
    power.reactivePower =
        static_cast<float>(vb::sinDegrees(std::abs(power.angle))) * power.supplyVoltage * current;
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

AcPowerLevels acPowerLevels(float powerIn, float powerOut) {
    AcPowerLevels levels;
    levels.ratio = powerOut / powerIn;
    levels.ratioShown = vb::CStr(acPowerRounded(levels.ratio));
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
            .numerator = FV(powerOut),
            .denominator = FV(powerIn),
            .text = Equals + FormatDecimal(decibels, -1) +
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
    AcSeriesPowerWorkedLines lines;
    lines.truePower = QStringLiteral("True = ") + FV(current) + SquaredSign + TimesSign +
                      FV(resistance) + Equals + FormatPower(power.truePower);
    lines.apparentLabel = QStringLiteral("Apparent = ") + FV(current) + TimesSign;
    lines.apparentTerm = FV(power.reactiveVoltage) + SquaredSign + QStringLiteral(" + ") +
                         FV(power.vr) + SquaredSign;
    lines.apparentResult = Equals + FormatApparentPower(power.apparentPower);
    lines.reactivePower = QStringLiteral("Reactive = Sin (") + FV(std::abs(power.angle)) +
                          QStringLiteral(")") + TimesSign + FV(power.supplyVoltage) + TimesSign +
                          FV(current) + Equals + FormatApparentPower(power.reactivePower);
    return lines;
}

AcReactivePower acPowerCapacitive(float voltage, float capacitance, float frequency) {
    AcReactivePower power;
    power.voltage = voltage;
    power.reactance = 1 / (frequency * TwoPiShort * capacitance);
    power.current = voltage / power.reactance;
    power.power = voltage * voltage / power.reactance;
    // The current in milliamperes against the voltage in volts.
    scaleWaves(power, 70, 1000);
    return power;
}

AcReactivePower acPowerInductive(float current, float inductance, float frequency) {
    AcReactivePower power;
    power.current = current;
    power.reactance = frequency * TwoPiShort * inductance;
    power.voltage = current * power.reactance;
    power.power = current * current * power.reactance;
    // The scale takes the current in amperes, the wave shows it in milliamperes.
    scaleWaves(power, 25, 1);
    return power;
}

std::vector<WorkedLine> acPowerReactiveWorkedLines(const AcReactivePower& power) {
    const QString powerText = FormatApparentPower(power.power);
    const QString result = Equals + FormatCarried(power.power, FiguresShown(powerText)) + Equals +
                           powerText;
    const auto carried = [&](float value) {
        return FormatCarried(value, FiguresShown(powerText));
    };
    return {
        {.label = QStringLiteral("Rp"),
         .numerator = FV(power.voltage) + SquaredSign,
         .denominator = carried(power.reactance),
         .text = result},
        {.text =
             QStringLiteral("Rp = ") + FV(power.voltage) + TimesSign + carried(power.current) + result},
        {.text = QStringLiteral("Rp = ") + carried(power.current) + SquaredSign + TimesSign +
                 carried(power.reactance) + result},
    };
}

AcPowerFactor acPowerFactorCorrection(float voltage, float frequency, float resistance,
                                      float inductance, float capacitance) {
    AcPowerFactor pf;
    pf.xl = 2 * Pi * frequency * inductance;
    pf.xc = 1 / (2 * Pi * frequency * capacitance);
    pf.ir = voltage / resistance;
    pf.il = voltage / pf.xl;
    pf.ic = voltage / pf.xc;
    const float reactive = pf.il - pf.ic;
    pf.it = std::sqrt(pf.ir * pf.ir + reactive * reactive);
    const float phase =
        static_cast<float>(vb::atan2Degrees(double(std::abs(reactive)), double(pf.ir)));
    pf.capacitive = !(pf.ic < pf.il);
    // A load still inductive makes the current lag.
    pf.angle = pf.capacitive ? phase : -phase;
    pf.truePower = pf.ir * voltage;
    pf.apparentPower = pf.it * voltage;
    pf.powerFactor = pf.truePower / pf.apparentPower;
    return pf;
}

AcPowerFactorWorkedLines acPowerFactorWorkedLines(float voltage, float frequency, float resistance,
                                                  float inductance, float capacitance) {
    const AcPowerFactor pf =
        acPowerFactorCorrection(voltage, frequency, resistance, inductance, capacitance);
    AcPowerFactorWorkedLines lines;
    lines.xl = QStringLiteral("XL = 2 × pi × ") + FV(frequency) + TimesSign + FV(inductance) +
               Equals + FV(pf.xl) + Equals + FormatResistance(pf.xl);
    const auto currentLine = [&](const QString& name, float reactance, float current) {
        return WorkedLine{.label = name,
                          .numerator = FV(voltage),
                          .denominator = FV(reactance),
                          .text = Equals + FV(current) + Equals + FormatCurrent(current)};
    };
    lines.fractions = {
        {.label = QStringLiteral("Xc"),
         .numerator = QStringLiteral("1"),
         .denominator = QStringLiteral("2 × pi × ") + FV(frequency) + TimesSign + FV(capacitance),
         .text = Equals + FV(pf.xc) + Equals + FormatResistance(pf.xc)},
        currentLine(QStringLiteral("IR"), resistance, pf.ir),
        currentLine(QStringLiteral("IL"), pf.xl, pf.il),
        currentLine(QStringLiteral("IC"), pf.xc, pf.ic),
    };
    lines.itTerm = QStringLiteral("(") + FV(pf.il) + QStringLiteral(" - ") + FV(pf.ic) +
                   QStringLiteral(")") + SquaredSign + QStringLiteral(" + ") + FV(pf.ir) +
                   SquaredSign;
    lines.itResult = Equals + FV(pf.it) + Equals + FormatCurrent(pf.it);
    // IC - IL carries the angle's sign: the current leads where the capacitor's is the larger.
    lines.angle = phaseAngleLine(QStringLiteral("Phase Angle ø"),
                                 FV(pf.ic) + QStringLiteral(" - ") + FV(pf.il), FV(pf.ir), false,
                                 QStringLiteral("= ") + FormatAngle(pf.angle));
    lines.powerFactor = {.label = QStringLiteral("Power Factor"),
                         .numerator = FV(voltage) + TimesSign + FV(pf.ir),
                         .denominator = FV(voltage) + TimesSign + FV(pf.it)};
    lines.currentRatio = {
        .numerator = FV(pf.ir), .denominator = FV(pf.it), .text = Equals + FV(pf.powerFactor)};
    return lines;
}
