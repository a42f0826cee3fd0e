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
    return {QStringLiteral("Back EMF = -") + fv(inductance) + QLatin1Char(' ') + Times +
                QLatin1Char(' '),
            fv(voltage) + spaced(Divide) + fv(r2), fv(switchTime),
            QStringLiteral("= -") + FormatVoltage(backEmf(voltage, r2, switchTime, inductance))};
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
    const QString difference = induced.firstLarger ? fv(i1) + QStringLiteral(" - ") + fv(i2)
                                                   : fv(i2) + QStringLiteral(" - ") + fv(i1);
    return {{QStringLiteral("E(volts) = ") + fv(inductance) + QLatin1Char(' ') + Times +
                 QLatin1Char(' '),
             difference, fv(time), FormatRestated(magnitude, FormatVoltage(magnitude))},
            // Equal currents make no change to divide by: the inductance is not found that way.
            {QStringLiteral("L = ") + fv(magnitude) + QLatin1Char(' ') + Divide + QLatin1Char(' '),
             difference, fv(time),
             i1 == i2 ? QStringLiteral(" = ") + vb::UndefinedText
                      : FormatRestated(induced.inductance, FormatInductance(induced.inductance))}};
}

float inductiveEnergy(float inductance, float current) {
    return current * current * (inductance * 0.5f);
}

float inductiveAveragePower(float inductance, float current, float time) {
    if (time == 0)
        return 0;
    return current * current * inductance / time * 0.5f;
}

WorkedLine inductiveEnergyLine(float inductance, float current) {
    return {.text = QStringLiteral("Energy stored = .5 ") + Times + QLatin1Char(' ') +
                    fv(inductance) + spaced(Times) + fv(current) + Squared + QStringLiteral(" = ") +
                    FormatEnergy(inductiveEnergy(inductance, current))};
}

FollowingFraction inductivePowerLine(float inductance, float current, float time) {
    return {QStringLiteral("Average power = .5 ") + Times + QLatin1Char(' '),
            fv(inductance) + spaced(Times) + fv(current) + Squared, fv(time),
            QStringLiteral(" = ") + FormatPower(inductiveAveragePower(inductance, current, time))};
}

float rlTimeConstant(float inductance, float resistance) {
    return resistance != 0 ? inductance / resistance : 0.0f;
}

QList<WorkedLine> rlWaveformLines(float voltage, float inductance, float resistance) {
    const float t = rlTimeConstant(inductance, resistance);
    const float current = resistance != 0 ? voltage / resistance : 0.0f;
    const float coilVoltage = voltage * 0.37f;
    const float coilCurrent = current * 0.63f;
    return {{.label = QStringLiteral("L,R Time constant tc"),
             .numerator = fv(inductance),
             .denominator = fv(resistance),
             .text = FormatRestated(t, FormatTime(t))},
            {.text = QStringLiteral("VL @ 1") + Times + QStringLiteral(" time constant = ") +
                     fv(voltage) + QLatin1Char(' ') + Times + QStringLiteral(" .37") +
                     FormatRestated(coilVoltage, FormatVoltage(coilVoltage))},
            {.text = QStringLiteral("IL @ 1") + Times + QStringLiteral(" time constant = ") +
                     fv(current) + QLatin1Char(' ') + Times + QStringLiteral(" .63") +
                     FormatRestated(coilCurrent, FormatCurrent(coilCurrent))}};
}

QList<WorkedLine> rlTimeConstantLines(float voltage, float inductance, float resistance,
                                      const TimeConstantResult& result) {
    const float t = result.timeConstant;
    const float current = resistance != 0 ? voltage / resistance : 0.0f;
    return {{.label = QStringLiteral("Time Constant T"),
             .numerator = fv(inductance),
             .denominator = fv(resistance),
             .text = FormatRestated(t, FormatTime(t))},
            {.text = QStringLiteral("t1/T = ") + result.ratioText},
            {.label = QStringLiteral("Steady State Current IL"),
             .numerator = fv(voltage),
             .denominator = fv(resistance),
             .text = QStringLiteral(" = ") + FormatCurrent(current)}};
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
