// The AC power formulas and their worked lines.
#include "topics/ac_quantities/ac_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/entered_figures.h"
#include "common/format/general_text.h"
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
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Two pi as the series and reactive circuits take it; the power factor uses pi itself.
constexpr float TwoPiShort = 6.28f;
// The same as the learner reads it, for sums worked in double.
constexpr double TwoPiShown = 6.28;
// Ten times a power ratio's common logarithm, worked in double precision.
double decibelsOf(double ratio) {
    return 10 * std::log10(ratio);
}

AcSeriesPower seriesPower(float current, float resistance, double reactance, float angleSign) {
    // In double from the numbers the Singles show (0.02, not 0.0199999996): a current or a
    // reactance near 1E+30 gives voltages and powers past a Single, which stay numbers.
    const double amperes = vb::asShown(current);
    const double ohms = vb::asShown(resistance);
    AcSeriesPower power;
    power.reactance = reactance;
    power.vr = ohms * amperes;
    power.reactiveVoltage = reactance * amperes;
    power.angle = angleSign * static_cast<float>(vb::atan2Degrees(reactance, ohms));
    power.supplyVoltage = std::hypot(power.reactiveVoltage, power.vr);
    const double supplyVolts = asShownResult(power.supplyVoltage);
    power.truePower = amperes * amperes * ohms;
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

// The most figures a current of the power factor page is carried with, however close the
// answers stand to a rounding edge.
constexpr int MostCarriedCurrentFigures = 12;

} // namespace

float acPowerRounded(float value) {
    if (!std::isfinite(value))
        return value;
    return static_cast<float>(vb::Val(vb::Format(value, QStringLiteral("0.00"))));
}

float acPowerGainDecibels(float powerIn, float powerOut) {
    return acPowerRounded(
        static_cast<float>(decibelsOf(entryOperand(powerOut).value / entryOperand(powerIn).value)));
}

QString acPowerOperandText(float power) {
    return entryOperand(power).text;
}

QString acPowerText(float power) {
    return WithEnteredFigures(FormatPower(power), entryOperand(power).value);
}

AcPowerLevels acPowerLevels(float powerIn, float powerOut) {
    AcPowerLevels levels;
    const PrintedOperand out = entryOperand(powerOut);
    const PrintedOperand in = entryOperand(powerIn);
    const double ratio = out.value / in.value;
    levels.ratio = ratio;
    const auto single = static_cast<float>(ratio);
    // A ratio below 1 keeps three figures: two decimals would round a large loss to 0, whose
    // logarithm has no value.
    const float rounded = acPowerRounded(single);
    const bool roundingLosesFigures =
        std::abs(single) < 1 && std::abs(rounded - single) > 1e-6f * std::abs(single);
    // A ratio beyond a Single's range (1E+30 W over 1E-30 W) is still a number: it reads in
    // exponent form.
    if (std::isfinite(ratio) && !fitsSingle(ratio))
        levels.ratioShown = FormatResultValue(ratio);
    else
        levels.ratioShown = roundingLosesFigures ? FormatCarried(single) : FormatGeneral(rounded);
    // The logarithms take the ratio itself: where its shown form is rounded, they print it with
    // seven figures, as the logarithm of the rounded ratio is another number, and a figure more
    // for each decade its logarithm lies below 1 (a ratio near 1 has a logarithm near 0, which
    // its last figures make).
    const bool shownExactly = std::isfinite(ratio) && ValueAsPrinted(levels.ratioShown) == ratio;
    if (shownExactly || !std::isfinite(ratio) || ratio <= 0) {
        levels.ratioInLogarithm = levels.ratioShown;
    } else {
        const double logarithm = std::abs(std::log10(ratio));
        const int extra =
            logarithm > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(logarithm))), 0, 8)
                          : 8;
        const int figures = 7 + extra;
        // Every figure written out: a shorter text within a Single's reach of the ratio (10.01
        // for 10.01001) would pass for it.
        levels.ratioInLogarithm =
            PlainWhereItFits(QString::number(ratio, 'g', figures).toUpper(), std::abs(ratio));
    }
    levels.logShown = FormatGeneral(acPowerRounded(static_cast<float>(std::log10(ratio))));
    levels.decibelsShown = FormatGeneral(acPowerRounded(static_cast<float>(decibelsOf(ratio))));
    levels.gain = out.value > in.value;
    return levels;
}

WorkedLine acPowerGainWorkedLine(float powerIn, float powerOut) {
    // The logarithm of a ratio of 0 (or of 0 / 0) has no value: no unit follows it.
    const float decibels = acPowerGainDecibels(powerIn, powerOut);
    // Ten times the logarithm of the ratio: "10 log × ratio" would read as the logarithm of 10
    // multiplied by the ratio.
    return {.label = QStringLiteral("10 × log "),
            .numerator = acPowerOperandText(powerOut),
            .denominator = acPowerOperandText(powerIn),
            .text = SpacedEquals + FormatDecimal(decibels, -1) +
                    (std::isfinite(decibels) ? QStringLiteral("dB") : QString()),
            .labelEquals = false};
}

AcSeriesPower acPowerRcSeries(float current, float resistance, float capacitance, float frequency) {
    // The supply voltage lags the current: its angle is negative.
    return seriesPower(current, resistance,
                       1 / (vb::asShown(frequency) * TwoPiShown * vb::asShown(capacitance)), -1);
}

AcSeriesPower acPowerRlSeries(float current, float resistance, float inductance, float frequency) {
    return seriesPower(current, resistance,
                       vb::asShown(frequency) * TwoPiShown * vb::asShown(inductance), 1);
}

PrintedOperand carriedKeeping(double value, const QString& ownText,
                              const std::function<bool(double)>& keepsResult) {
    if (!std::isfinite(value))
        return carriedOperand(value, ownText);
    const QString text = carriedWhere(value, FiguresShown(ownText), [&](const QString& figures) {
        return keepsResult(ValueAsPrinted(figures));
    });
    return printedOperand(text, value);
}

CarriedPair carriedPairKeeping(double first, const QString& firstOwn, double second,
                               const QString& secondOwn,
                               const std::function<bool(double, double)>& keepsResult) {
    constexpr int MostFigures = 7;
    const auto always = [](const QString&) { return true; };
    const auto withFigures = [&](double value, int figures) {
        return *carriedWhere(value, figures, figures, always);
    };
    if (std::isfinite(first) && std::isfinite(second)) {
        const int firstFewest = std::max(LeastCarriedFigures, FiguresShown(firstOwn));
        const int secondFewest = std::max(LeastCarriedFigures, FiguresShown(secondOwn));
        for (int extra = 0; extra <= 2 * MostFigures; ++extra) {
            for (int firstFigures = firstFewest; firstFigures <= firstFewest + extra;
                 ++firstFigures) {
                const int secondFigures = secondFewest + extra - (firstFigures - firstFewest);
                if (firstFigures > MostFigures || secondFigures > MostFigures)
                    continue;
                const QString firstText = withFigures(first, firstFigures);
                const QString secondText = withFigures(second, secondFigures);
                if (keepsResult(ValueAsPrinted(firstText), ValueAsPrinted(secondText)))
                    return {printedOperand(firstText, first), printedOperand(secondText, second)};
            }
        }
    }
    const PrintedOperand firstCarried =
        carriedKeeping(first, firstOwn, [&](double value) { return keepsResult(value, second); });
    return {firstCarried, carriedKeeping(second, secondOwn, [&](double value) {
                return keepsResult(firstCarried.value, value);
            })};
}

QString carriedUnitText(double value, const QString& ownText, const QString& carried) {
    if (!std::isfinite(value) || ownText.contains(u'E') || carried.contains(u'E'))
        return ownText;
    qsizetype start = 0;
    while (start < ownText.size() && (ownText.at(start) == u'(' || ownText.at(start) == u'-'))
        ++start;
    qsizetype end = start;
    while (end < ownText.size() && (ownText.at(end).isDigit() || ownText.at(end) == u'.'))
        ++end;
    const double ownNumber = ValueAsPrinted(ownText.mid(start, end - start));
    QString figures = carried;
    figures.remove(u'(').remove(u'-').remove(u')');
    const double carriedNumber = ValueAsPrinted(figures);
    if (ownNumber == 0 || carriedNumber == 0)
        return ownText;
    const int places = static_cast<int>(std::lround(std::log10(carriedNumber / ownNumber)));
    if (!(std::fabs(carriedNumber / std::pow(10.0, places) / ownNumber - 1) < 0.01))
        return ownText;
    const QString moved = one_text::movedPoint(figures, -places);
    // A number that reads as the unit text's own keeps that text ("1k", not "1.000k").
    if (ValueAsPrinted(moved) == ownNumber)
        return ownText;
    return ownText.left(start) + moved + ownText.mid(end);
}

AcSeriesPowerWorkedLines acPowerSeriesWorkedLines(float current, float resistance,
                                                  const AcSeriesPower& power) {
    // The entries as typed; every result is worked from the numbers its line prints, and each
    // voltage and the angle are carried with the fewest figures that keep the powers the circuit
    // gives (the picture prints them with those figures, so that each reads one way).
    const PrintedOperand amperes = entryOperand(current);
    const PrintedOperand ohms = entryOperand(resistance);
    const double truePower = amperes.value * amperes.value * ohms.value;
    const QString apparentShown = FormatApparentPower(power.apparentPower);
    const auto apparentFrom = [&](double reactiveVolts, double resistiveVolts) {
        return amperes.value * std::hypot(reactiveVolts, resistiveVolts);
    };
    const QString reactiveVoltsOwn = FormatVoltage(power.reactiveVoltage);
    const QString resistiveVoltsOwn = FormatVoltage(power.vr);
    const CarriedPair volts = carriedPairKeeping(
        power.reactiveVoltage, reactiveVoltsOwn, power.vr, resistiveVoltsOwn,
        [&](double reactive, double resistive) {
            return FormatApparentPower(apparentFrom(reactive, resistive)) == apparentShown;
        });
    const PrintedOperand& reactiveVolts = volts.first;
    const PrintedOperand& resistiveVolts = volts.second;
    const double apparentPower = apparentFrom(reactiveVolts.value, resistiveVolts.value);
    const QString reactiveShown = FormatApparentPower(power.reactivePower);
    const auto reactiveFrom = [&](double degrees, double supplyVolts) {
        return vb::sinDegrees(degrees) * supplyVolts * amperes.value;
    };
    const QString angleOwn = FormatAngle(power.angle);
    const QString supplyVoltsOwn = FormatVoltage(power.supplyVoltage);
    const CarriedPair sineTerms = carriedPairKeeping(
        std::abs(power.angle), angleOwn, power.supplyVoltage, supplyVoltsOwn,
        [&](double degrees, double supplyVolts) {
            return FormatApparentPower(reactiveFrom(degrees, supplyVolts)) == reactiveShown;
        });
    const PrintedOperand& angle = sineTerms.first;
    const PrintedOperand& supplyVolts = sineTerms.second;
    const double reactivePower = reactiveFrom(angle.value, supplyVolts.value);
    AcSeriesPowerWorkedLines lines;
    lines.truePower = QStringLiteral("True = ") + amperes.text + Squared + SpacedTimes + ohms.text +
                      one_text::restated(truePower, FormatPower(truePower));
    lines.apparentLabel = QStringLiteral("Apparent = ") + amperes.text + SpacedTimes;
    lines.apparentTerm =
        reactiveVolts.text + Squared + QStringLiteral(" + ") + resistiveVolts.text + Squared;
    lines.apparentResult = one_text::restated(apparentPower, FormatApparentPower(apparentPower));
    lines.reactivePower = QStringLiteral("Reactive = Sin (") + angle.text + QStringLiteral(")") +
                          SpacedTimes + supplyVolts.text + SpacedTimes + amperes.text +
                          one_text::restated(reactivePower, FormatApparentPower(reactivePower));
    lines.resistiveVoltageText = carriedUnitText(power.vr, resistiveVoltsOwn, resistiveVolts.text);
    lines.reactiveVoltageText =
        carriedUnitText(power.reactiveVoltage, reactiveVoltsOwn, reactiveVolts.text);
    lines.angleText = carriedUnitText(power.angle, angleOwn, angle.text);
    lines.supplyVoltageText =
        carriedUnitText(power.supplyVoltage, supplyVoltsOwn, supplyVolts.text);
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
    power.workedReactance = 1 / (vb::asShown(frequency) * TwoPiShown * vb::asShown(capacitance));
    power.workedVoltage = volts;
    power.workedCurrent = volts / power.workedReactance;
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
    power.workedReactance = vb::asShown(frequency) * TwoPiShown * vb::asShown(inductance);
    power.workedVoltage = amperes * power.workedReactance;
    power.workedCurrent = amperes;
    power.power =
        amperes * amperes * (vb::asShown(frequency) * TwoPiShown * vb::asShown(inductance));
    // The scale takes the current in amperes, the wave shows it in milliamperes.
    scaleWaves(power, 25, 1);
    return power;
}

std::vector<WorkedLine> acPowerReactiveWorkedLines(const AcReactivePower& power, bool inductive) {
    // The entry (the capacitor's voltage, the inductor's current) as typed; the reactance and the
    // other of voltage and current carried with a figure more than the power shows. Each line's
    // power is worked from the numbers it prints.
    const QString powerShown = FormatApparentPower(power.power);
    const PrintedOperand volts =
        inductive ? carriedOperand(power.workedVoltage, powerShown) : entryOperand(power.voltage);
    const PrintedOperand amperes =
        inductive ? entryOperand(power.current) : carriedOperand(power.workedCurrent, powerShown);
    const PrintedOperand reactance = carriedOperand(power.workedReactance, powerShown);
    const auto result = [](double value) {
        const QString text = FormatApparentPower(value);
        return SpacedEquals + FormatCarried(value, FiguresShown(text)) + SpacedEquals + text;
    };
    return {
        {.label = QStringLiteral("Rp"),
         .numerator = volts.text + Squared,
         .denominator = reactance.text,
         .text = result(volts.value * volts.value / reactance.value)},
        {.text = QStringLiteral("Rp = ") + volts.text + SpacedTimes + amperes.text +
                 result(volts.value * amperes.value)},
        {.text = QStringLiteral("Rp = ") + amperes.text + Squared + SpacedTimes + reactance.text +
                 result(amperes.value * amperes.value * reactance.value)},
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
    // The entries as typed and pi in full ("pi").
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand hertz = entryOperand(frequency);
    const PrintedOperand ohms = entryOperand(resistance);
    const PrintedOperand henries = entryOperand(inductance);
    const PrintedOperand farads = entryOperand(capacitance);
    const double twoPiF = 2 * std::numbers::pi * hertz.value;
    const double xl = twoPiF * henries.value;
    const double xc = 1 / (twoPiF * farads.value);
    AcPowerFactorWorkedLines lines;
    // The circuit's own answers, in double from the entries as typed: the page's results.
    const double ir = volts.value / ohms.value;
    const double il = volts.value / xl;
    const double ic = volts.value / xc;
    const double it = std::hypot(ir, il - ic);
    // IC - IL carries the angle's sign: the current leads where the capacitor's is the larger.
    const bool capacitive = !(ic < il);
    const double phase = vb::atan2Degrees(std::abs(ic - il), ir);
    lines.irText = FormatCurrent(ir);
    lines.ilText = FormatCurrent(il);
    lines.icText = FormatCurrent(ic);
    lines.itText = FormatCurrent(it);
    lines.angleText = FormatAngle(static_cast<float>(capacitive ? phase : -phase));
    lines.powerFactorText = FormatCarried(ir / it);
    // The currents are carried with the figures that give those answers as printed: the angle
    // from IC - IL over IR (-31.33° for 1.3572 - 3.1831 over 3; 1.36 - 3.18 would give
    // -31.24°), IT from the currents, and the ratio from IR and IT. IT carries a figure fewer
    // than the currents, so that a figure more of them settles it.
    const QString phaseText = FormatAngle(static_cast<float>(phase));
    QString irNumber;
    QString ilNumber;
    QString icNumber;
    QString itNumber;
    const int fewest = std::max({FiguresShown(lines.irText), FiguresShown(lines.ilText),
                                 FiguresShown(lines.icText), FiguresShown(lines.itText) + 1});
    for (int figures = fewest; figures <= MostCarriedCurrentFigures; ++figures) {
        // Every figure written out: beyond a Single's seven, FormatCarried would keep the
        // page's two decimals of 3141.5927 (3141.59), too few for the difference.
        irNumber = carriedWithFigures(ir, figures).text;
        ilNumber = carriedWithFigures(il, figures).text;
        icNumber = carriedWithFigures(ic, figures).text;
        itNumber = carriedWithFigures(it, figures - 1).text;
        const double irShown = ValueAsPrinted(irNumber);
        const double reactiveShown = ValueAsPrinted(ilNumber) - ValueAsPrinted(icNumber);
        const bool holds =
            readsAsWorked(phaseText, vb::atan2Degrees(std::abs(reactiveShown), irShown)) &&
            readsAsWorked(itNumber, std::hypot(reactiveShown, irShown)) &&
            readsAsWorked(lines.powerFactorText, irShown / ValueAsPrinted(itNumber));
        if (holds || !std::isfinite(it))
            break;
    }
    // A reactance is carried with the figures that divide the voltage into its current as
    // printed (120/37.699 = 3.1831, where 120/37.70 gives 3.1830), its line restating it in
    // ohms or kilohms.
    const auto reactanceNumber = [&](double ohms, const QString& currentNumber) {
        const QString text = FormatResistance(ohms);
        const QString plain = one_text::plainNumber(ohms, text);
        const QString shortest = plain.isEmpty() ? FormatCarried(ohms, FiguresShown(text)) : plain;
        if (!std::isfinite(ohms) ||
            readsAsWorked(currentNumber, volts.value / ValueAsPrinted(shortest)))
            return shortest;
        return carriedWhere(ohms, FiguresShown(shortest), [&](const QString& carried) {
            return readsAsWorked(currentNumber, volts.value / ValueAsPrinted(carried));
        });
    };
    const auto restatedAs = [](const QString& number, const QString& text) {
        return number == text ? QStringLiteral(" = ") + number
                              : QStringLiteral(" = ") + number + QStringLiteral(" = ") + text;
    };
    const QString xlNumber = reactanceNumber(xl, ilNumber);
    const QString xcNumber = reactanceNumber(xc, icNumber);
    lines.xl = QStringLiteral("XL = 2 × pi × ") + hertz.text + SpacedTimes + henries.text +
               restatedAs(xlNumber, FormatResistance(xl));
    const auto currentLine = [&](const QString& name, const QString& reactanceText,
                                 const QString& number, const QString& text) {
        return WorkedLine{.label = name,
                          .numerator = volts.text,
                          .denominator = reactanceText,
                          .text = restatedAs(number, text)};
    };
    lines.fractions = {
        {.label = QStringLiteral("Xc"),
         .numerator = QStringLiteral("1"),
         .denominator = QStringLiteral("2 × pi × ") + hertz.text + SpacedTimes + farads.text,
         .text = restatedAs(xcNumber, FormatResistance(xc))},
        currentLine(QStringLiteral("IR"), ohms.text, irNumber, lines.irText),
        currentLine(QStringLiteral("IL"), xlNumber, ilNumber, lines.ilText),
        currentLine(QStringLiteral("IC"), xcNumber, icNumber, lines.icText),
    };
    lines.itTerm = QStringLiteral("(") + ilNumber + QStringLiteral(" - ") + icNumber +
                   QStringLiteral(")") + Squared + QStringLiteral(" + ") + irNumber + Squared;
    lines.itResult = restatedAs(itNumber, lines.itText);
    lines.angle =
        phaseAngleLine(QStringLiteral("Phase Angle ø"), icNumber + QStringLiteral(" - ") + ilNumber,
                       irNumber, false, QStringLiteral("= ") + lines.angleText);
    lines.powerFactor = {.label = QStringLiteral("Power Factor"),
                         .numerator = volts.text + SpacedTimes + irNumber,
                         .denominator = volts.text + SpacedTimes + itNumber};
    lines.currentRatio = {.numerator = irNumber,
                          .denominator = itNumber,
                          .text = SpacedEquals + lines.powerFactorText};
    return lines;
}
