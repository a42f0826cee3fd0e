// The inductor's sums and worked lines, worked in double on the values as entered.
#include "topics/reactive/inductance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/reactive/carried_figures.h"
#include "topics/reactive/single_result.h"

#include <array>
#include <cmath>
#include <limits>

using namespace reactive_steps;

namespace {

QString spaced(const QString& sign) {
    return QLatin1Char(' ') + sign + QLatin1Char(' ');
}

// "label = L/R = 0.0005 = 500µs", L and R with the figures of the restated time.
WorkedLine timeConstantLine(const QString& label, float inductance, float resistance, double t) {
    // The result's text is made first because the number of figures printed for both entries
    // depends on it.
    const QString restated = restatedStep(t, FormatTime(t));
    return {.label = label,
            .numerator = entryCarriedFor(inductance, restated),
            .denominator = entryCarriedFor(resistance, restated),
            .text = restated};
}

} // namespace

double dischargeCurrent(float voltage, float r2) {
    return resistorCurrent(voltage, r2);
}

double backEmf(float voltage, float r2, float switchTime, float inductance) {
    // Without this test a zero time would give an infinite voltage. Otherwise 10 V over 100 ohms,
    // switched in 0.01 s through 0.5 H, gives 0.1 / 0.01 × 0.5 = 5 V. The result has no minus
    // sign; the worked line adds it.
    if (switchTime == 0)
        return NoValue;
    return dischargeCurrent(voltage, r2) / vb::asShown(switchTime) * vb::asShown(inductance);
}

FollowingFraction backEmfLine(float voltage, float r2, float switchTime, float inductance) {
    const double emf = backEmf(voltage, r2, switchTime, inductance);
    const QString emfText = FormatVoltage(emf);
    // All four entries are carried to suit the same result text, so the printed product and
    // fraction belong to one step.
    const auto carried = [&](float operand) { return entryCarriedFor(operand, emfText); };
    return {QStringLiteral("Back EMF = -") + carried(inductance) + QLatin1Char(' ') + Times +
                QLatin1Char(' '),
            carried(voltage) + spaced(Divide) + carried(r2), carried(switchTime),
            // "undefined" takes no sign.
            std::isfinite(emf) ? restatedStep(-emf, QStringLiteral("-") + emfText)
                               : QStringLiteral("= ") + emfText};
}

InducedVoltage inducedVoltage(float inductance, float i1, float i2, float time) {
    InducedVoltage result;
    // Set before the early return, because the worked lines need the order of the currents even
    // when the voltage has no value. Equal currents count as first larger.
    result.firstLarger = i1 >= i2;
    if (time == 0) {
        result.voltage = NoValue;
        result.inductance = NoValue;
        return result;
    }
    // Signed: a falling current gives a positive rate. I1 = 2, I2 = 0.5, t = 0.1 and L = 0.2 give
    // a rate of 15 and 3 V, and 3 / 15 gives back 0.2 H.
    const double rate = (vb::asShown(i1) - vb::asShown(i2)) / vb::asShown(time);
    result.voltage = rate * vb::asShown(inductance);
    // An unchanged current would make this 0 / 0; the inductance then keeps the struct's 0, which
    // the worked lines replace with "undefined".
    if (rate != 0)
        result.inductance = result.voltage / rate;
    return result;
}

QList<FollowingFraction> inducedVoltageLines(float inductance, float i1, float i2, float time) {
    const InducedVoltage induced = inducedVoltage(inductance, i1, i2, time);
    // The lines write the larger current first, so the printed difference is not negative and the
    // voltage beside it must be without its sign.
    const double magnitude = std::fabs(induced.voltage);
    // Tested on the entries themselves, since the inductance field holds 0 in this case and could
    // not be told from a real result.
    const bool undefinedInductance = i1 == i2;
    const QString inductanceText =
        undefinedInductance ? vb::UndefinedText : FormatInductance(induced.inductance);
    // "undefined" has no figures to match, so with equal currents the voltage's text decides how
    // the operands of the L line are carried.
    const QString inductanceFigures =
        undefinedInductance ? FormatVoltage(magnitude) : inductanceText;
    const QString voltageText = FormatVoltage(magnitude);
    // The currents are terms of a difference: each carries the figures the difference needs.
    const float firstEntry = induced.firstLarger ? i1 : i2;
    const float secondEntry = induced.firstLarger ? i2 : i1;
    // The argument is ignored: both currents print all the figures typed. Rounding them could wipe
    // out a small change, as 1.0001 - 1 would become 1 - 1 at four figures.
    const auto difference = [&](const QString&) {
        return enteredText(firstEntry) + QStringLiteral(" - ") + enteredText(secondEntry);
    };
    // The voltage is carried into L with the figures that make the quotient L as restated.
    const double rate = (entered(firstEntry) - entered(secondEntry)) / entered(time);
    // The search works only with a finite inductance. With equal currents or a zero time there is
    // no quotient to meet, so the voltage takes the figures of the chosen text. Otherwise figures
    // are added until the voltage as printed, divided by the rate, falls within half a unit of the
    // last digit of the restated inductance.
    const int voltageFigures =
        undefinedInductance || !std::isfinite(induced.inductance)
            ? FiguresShown(inductanceFigures)
            : figuresForRestated(std::array{magnitude},
                                 restatedNumber(induced.inductance, inductanceText),
                                 [&](const auto& e) { return e[0] / rate; });
    return {{QStringLiteral("E(volts) = ") + entryCarriedFor(inductance, voltageText) +
                 QLatin1Char(' ') + Times + QLatin1Char(' '),
             difference(voltageText), entryCarriedFor(time, voltageText),
             restatedStep(magnitude, voltageText)},
            // Equal currents make no change to divide by: the inductance is not found that way.
            {QStringLiteral("L = ") + withFigures(magnitude, voltageFigures) + QLatin1Char(' ') +
                 Divide + QLatin1Char(' '),
             difference(inductanceFigures), entryCarriedFor(time, inductanceFigures),
             undefinedInductance ? QStringLiteral(" = ") + vb::UndefinedText
                                 : restatedStep(induced.inductance, inductanceText)}};
}

double inductiveEnergy(float inductance, float current) {
    // The current is squared, so its sign has no effect: 2 A in 0.5 H gives 4 × 0.25 = 1 J.
    const double i = vb::asShown(current);
    return i * i * (vb::asShown(inductance) * 0.5);
}

double inductiveAveragePower(float inductance, float current, float time) {
    if (time == 0)
        return NoValue;
    const double i = vb::asShown(current);
    // The stored energy spread over the time: 1 J in 0.25 s is an average of 4 W.
    return i * i * vb::asShown(inductance) / vb::asShown(time) * 0.5;
}

WorkedLine inductiveEnergyLine(float inductance, float current) {
    const double energy = inductiveEnergy(inductance, current);
    const QString energyText = FormatEnergy(energy);
    return {.text = QStringLiteral("Energy stored = .5 ") + Times + QLatin1Char(' ') +
                    entryCarriedFor(inductance, energyText) + spaced(Times) +
                    entryCarriedFor(current, energyText) + Squared +
                    restatedStep(energy, energyText)};
}

FollowingFraction inductivePowerLine(float inductance, float current, float time) {
    // A zero time gives no value here, and the line is still built, with 0 printed as entered
    // below the fraction and the result's text after it.
    const double power = inductiveAveragePower(inductance, current, time);
    const QString powerText = FormatPower(power);
    return {QStringLiteral("Average power = .5 ") + Times + QLatin1Char(' '),
            entryCarriedFor(inductance, powerText) + spaced(Times) +
                entryCarriedFor(current, powerText) + Squared,
            entryCarriedFor(time, powerText), restatedStep(power, powerText)};
}

double rlTimeConstant(float inductance, float resistance) {
    // A zero resistance gives NoValue rather than an infinite time; a zero inductance gives an
    // ordinary 0.
    return resistance != 0 ? vb::asShown(inductance) / vb::asShown(resistance) : NoValue;
}

QList<WorkedLine> rlWaveformLines(float voltage, float inductance, float resistance) {
    const double current = resistorCurrent(voltage, resistance);
    // The factors must be the rounded .37 and .63 the lines print, or the steps would not hold on
    // a calculator. The exact exponentials in rlValuesAtT1 therefore differ slightly: 100 V gives
    // 37 V here and 36.79 V there when t1 equals T.
    const double coilVoltage = vb::asShown(voltage) * 0.37;
    const double coilCurrent = current * 0.63;
    const QString restatedVoltage = restatedStep(coilVoltage, FormatVoltage(coilVoltage));
    const QString restatedCurrent = restatedStep(coilCurrent, FormatCurrent(coilCurrent));
    // The current is itself a result, so it is carried with the figures its product needs, not as
    // an entry. Against a restated 0.21, for example, 0.333 × 0.63 = 0.20979 lies within the half
    // unit of 0.005.
    const int currentFigures = figuresForRestated(
        std::array{current}, restatedNumber(coilCurrent, FormatCurrent(coilCurrent)),
        [](const auto& i) { return i[0] * 0.63; });
    return {timeConstantLine(QStringLiteral("L,R Time constant tc"), inductance, resistance,
                             rlTimeConstant(inductance, resistance)),
            {.text = QStringLiteral("VL @ 1") + Times + QStringLiteral(" time constant = ") +
                     entryCarriedFor(voltage, restatedVoltage) + QLatin1Char(' ') + Times +
                     QStringLiteral(" .37") + restatedVoltage},
            {.text = QStringLiteral("IL @ 1") + Times + QStringLiteral(" time constant = ") +
                     withFigures(current, currentFigures) + QLatin1Char(' ') + Times +
                     QStringLiteral(" .63") + restatedCurrent}};
}

QList<WorkedLine> rlTimeConstantLines(float voltage, float inductance, float resistance,
                                      const TimeConstantResult& result) {
    const double current = resistorCurrent(voltage, resistance);
    const QString currentText = FormatCurrent(current);
    // The time constant is taken from the caller's result and not worked again, so that result
    // must come from the same inductance and resistance, or the fraction and its value would
    // disagree.
    return {timeConstantLine(QStringLiteral("Time Constant T"), inductance, resistance,
                             result.timeConstant),
            {.text = QStringLiteral("t1/T = ") + result.ratioText},
            {.label = QStringLiteral("Steady State Current IL"),
             .numerator = entryCarriedFor(voltage, currentText),
             .denominator = entryCarriedFor(resistance, currentText),
             .text = restatedStep(current, currentText)}};
}

RlValuesAtT1 rlValuesAtT1(float voltage, float resistance, const TimeConstantResult& result) {
    const double steadyCurrent = resistorCurrent(voltage, resistance);
    // Returned before the ratio is formed, since t1 / 0 has no usable value: the coil voltage has
    // already gone and the current is at its full V / R. A time constant that is not a number
    // fails this test and makes both results not a number.
    if (result.timeConstant == 0)
        return {0.0, steadyCurrent};
    // e^(-x) and 1 - e^(-x), the second as -(e^(-x) - 1) to keep its digits for a tiny x.
    const double ratio = result.limitedTime / result.timeConstant;
    // For 100 V, a steady 0.2 A and a ratio of 1, this gives 36.79 V and 126.42 mA. Both parts use
    // the same ratio, so they describe the same instant.
    return {vb::asShown(voltage) * std::exp(-ratio), steadyCurrent * -std::expm1(-ratio)};
}

// Without a time constant the exponent reads "undefined" and the lines end with it.
ExponentLine rlCoilVoltageAtT1Line(float voltage, const TimeConstantResult& result,
                                   const RlValuesAtT1& atT1) {
    // The text is split after the exponent. With a zero time constant the second part is empty,
    // and the settled 0 V in atT1 is not printed.
    return {QStringLiteral("VL @ t1 = ") + valueText(voltage) + QLatin1Char(' ') + Times +
                QStringLiteral(" e sup(-") + result.ratioText + QStringLiteral(")"),
            result.timeConstant == 0
                ? QString()
                : QStringLiteral(" = ") + FormatRoundedUnitChange(atT1.coilVoltage, u"V",
                                                                  FormatVoltage(atT1.coilVoltage))};
}

// The exponent is worked in volts and amperes: a result shown with a prefix follows as a change
// of unit of its own ("= 0.07869A = 78.69mA").
ExponentLine rlCurrentAtT1Line(float voltage, float resistance, const TimeConstantResult& result,
                               const RlValuesAtT1& atT1) {
    const double steadyCurrent = resistorCurrent(voltage, resistance);
    // The bracket opened before "1 -" is left open here, as the one added after the ratio closes
    // only the exponent. Both endings must therefore begin with a closing bracket, even when no
    // result follows.
    return {QStringLiteral("IL @ t1 = ") + FormatValue(steadyCurrent, 0) + QLatin1Char(' ') +
                Times + QStringLiteral(" (1 - e sup(-") + result.ratioText + QStringLiteral(")"),
            result.timeConstant == 0
                ? QStringLiteral(")")
                : QStringLiteral(") = ") +
                      FormatRoundedUnitChange(atT1.current, u"A", FormatCurrent(atT1.current))};
}
