// The inductor's sums and worked lines, in single precision as the drawings print them.
#include "topics/reactive/inductance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace {

const QString Divide = QStringLiteral("÷");

QString fv(float value) {
    return FormatValue(value, 0);
}

QString spaced(const QString& sign) {
    return QLatin1Char(' ') + sign + QLatin1Char(' ');
}

} // namespace

float dischargeCurrent(float voltage, float r2) {
    return r2 != 0 ? voltage / r2 : 0.0f;
}

float backEmf(float voltage, float r2, float switchTime, float inductance) {
    if (r2 == 0 || switchTime == 0)
        return 0;
    return voltage / r2 / switchTime * inductance;
}

FollowingFraction backEmfLine(float voltage, float r2, float switchTime, float inductance) {
    const QString emfText = FormatVoltage(backEmf(voltage, r2, switchTime, inductance));
    const auto carried = [&](float operand) { return FormatCarriedFor(operand, emfText); };
    return {QStringLiteral("Back EMF = -") + carried(inductance) + QLatin1Char(' ') + Times +
                QLatin1Char(' '),
            carried(voltage) + spaced(Divide) + carried(r2), carried(switchTime),
            QStringLiteral("= -") + emfText};
}

InducedVoltage inducedVoltage(float inductance, float i1, float i2, float time) {
    InducedVoltage result;
    result.firstLarger = i1 >= i2;
    if (time == 0)
        return result;
    const float rate = (i1 - i2) / time;
    result.voltage = rate * inductance;
    if (rate != 0)
        result.inductance = result.voltage / rate;
    return result;
}

QList<FollowingFraction> inducedVoltageLines(float inductance, float i1, float i2, float time) {
    const InducedVoltage induced = inducedVoltage(inductance, i1, i2, time);
    const float magnitude = induced.voltage < 0 ? -induced.voltage : induced.voltage;
    const QString voltageText = FormatVoltage(magnitude);
    const bool undefinedInductance = i1 == i2;
    const QString inductanceText =
        undefinedInductance ? vb::UndefinedText : FormatInductance(induced.inductance);
    // The currents are terms of a difference: each carries the figures the difference needs.
    const float change = induced.firstLarger ? i1 - i2 : i2 - i1;
    const auto difference = [&](const QString& resultText) {
        const QString first = FormatCarriedTerm(induced.firstLarger ? i1 : i2, change, resultText);
        const QString second = FormatCarriedTerm(induced.firstLarger ? i2 : i1, change, resultText);
        return first + QStringLiteral(" - ") + second;
    };
    const QString inductanceFigures = undefinedInductance ? voltageText : inductanceText;
    return {{QStringLiteral("E(volts) = ") + FormatCarriedFor(inductance, voltageText) +
                 QLatin1Char(' ') + Times + QLatin1Char(' '),
             difference(voltageText), FormatCarriedFor(time, voltageText),
             FormatRestated(magnitude, voltageText)},
            // Equal currents make no change to divide by: the inductance is not found that way.
            {QStringLiteral("L = ") + FormatCarriedFor(magnitude, inductanceFigures) +
                 QLatin1Char(' ') + Divide + QLatin1Char(' '),
             difference(inductanceFigures), FormatCarriedFor(time, inductanceFigures),
             undefinedInductance ? QStringLiteral(" = ") + vb::UndefinedText
                                 : FormatRestated(induced.inductance, inductanceText)}};
}

// Worked in double on the values as entered, so that a current beyond the Single range still
// gives an energy and a power with a value.
double inductiveEnergy(float inductance, float current) {
    const double i = vb::asShown(current);
    return i * i * (vb::asShown(inductance) * 0.5);
}

double inductiveAveragePower(float inductance, float current, float time) {
    if (time == 0)
        return 0;
    const double i = vb::asShown(current);
    return i * i * vb::asShown(inductance) / vb::asShown(time) * 0.5;
}

WorkedLine inductiveEnergyLine(float inductance, float current) {
    const QString energyText = FormatEnergy(inductiveEnergy(inductance, current));
    return {.text = QStringLiteral("Energy stored = .5 ") + Times + QLatin1Char(' ') +
                    FormatCarriedFor(inductance, energyText) + spaced(Times) +
                    FormatCarriedFor(current, energyText) + Squared + QStringLiteral(" = ") +
                    energyText};
}

FollowingFraction inductivePowerLine(float inductance, float current, float time) {
    const QString powerText = FormatPower(inductiveAveragePower(inductance, current, time));
    return {QStringLiteral("Average power = .5 ") + Times + QLatin1Char(' '),
            FormatCarriedFor(inductance, powerText) + spaced(Times) +
                FormatCarriedFor(current, powerText) + Squared,
            FormatCarriedFor(time, powerText), QStringLiteral(" = ") + powerText};
}

float rlTimeConstant(float inductance, float resistance) {
    return resistance != 0 ? inductance / resistance : 0.0f;
}

QList<WorkedLine> rlWaveformLines(float voltage, float inductance, float resistance) {
    const float t = rlTimeConstant(inductance, resistance);
    const float current = resistance != 0 ? voltage / resistance : 0.0f;
    const float coilVoltage = voltage * 0.37f;
    const float coilCurrent = current * 0.63f;
    const QString timeText = FormatTime(t);
    const QString voltageText = FormatVoltage(coilVoltage);
    const QString currentText = FormatCurrent(coilCurrent);
    return {{.label = QStringLiteral("L,R Time constant tc"),
             .numerator = FormatCarriedFor(inductance, timeText),
             .denominator = FormatCarriedFor(resistance, timeText),
             .text = FormatRestated(t, timeText)},
            {.text = QStringLiteral("VL @ 1") + Times + QStringLiteral(" time constant = ") +
                     FormatCarriedFor(voltage, voltageText) + QLatin1Char(' ') + Times +
                     QStringLiteral(" .37") + FormatRestated(coilVoltage, voltageText)},
            {.text = QStringLiteral("IL @ 1") + Times + QStringLiteral(" time constant = ") +
                     FormatCarriedFor(current, currentText) + QLatin1Char(' ') + Times +
                     QStringLiteral(" .63") + FormatRestated(coilCurrent, currentText)}};
}

QList<WorkedLine> rlTimeConstantLines(float voltage, float inductance, float resistance,
                                      const TimeConstantResult& result) {
    const float t = result.timeConstant;
    const float current = resistance != 0 ? voltage / resistance : 0.0f;
    const QString timeText = FormatTime(t);
    const QString currentText = FormatCurrent(current);
    return {{.label = QStringLiteral("Time Constant T"),
             .numerator = FormatCarriedFor(inductance, timeText),
             .denominator = FormatCarriedFor(resistance, timeText),
             .text = FormatRestated(t, timeText)},
            {.text = QStringLiteral("t1/T = ") + result.ratioText},
            {.label = QStringLiteral("Steady State Current IL"),
             .numerator = FormatCarriedFor(voltage, currentText),
             .denominator = FormatCarriedFor(resistance, currentText),
             .text = QStringLiteral(" = ") + currentText}};
}

RlValuesAtT1 rlValuesAtT1(float voltage, float resistance, const TimeConstantResult& result) {
    const double steadyCurrent = resistance != 0 ? static_cast<double>(voltage) / resistance : 0.0;
    if (result.timeConstant == 0)
        return {0.0f, static_cast<float>(steadyCurrent)};
    const double decay = std::exp(-static_cast<double>(result.limitedTime) / result.timeConstant);
    return {static_cast<float>(voltage * decay), static_cast<float>(steadyCurrent * (1 - decay))};
}

ExponentLine rlCoilVoltageAtT1Line(float voltage, const TimeConstantResult& result,
                                   const RlValuesAtT1& atT1) {
    return {QStringLiteral("VL @ t1 = ") + fv(voltage) + QLatin1Char(' ') + Times +
                QStringLiteral(" e sup(-") + result.ratioText + QStringLiteral(")"),
            QStringLiteral(" = ") + FormatVoltage(atT1.coilVoltage)};
}

ExponentLine rlCurrentAtT1Line(float voltage, float resistance, const TimeConstantResult& result,
                               const RlValuesAtT1& atT1) {
    const float steadyCurrent = resistance != 0 ? voltage / resistance : 0.0f;
    return {QStringLiteral("IL @ t1 = ") + fv(steadyCurrent) + QLatin1Char(' ') + Times +
                QStringLiteral(" (1 - e sup(-") + result.ratioText + QStringLiteral(")"),
            QStringLiteral(") = ") + FormatCurrent(atT1.current)};
}
