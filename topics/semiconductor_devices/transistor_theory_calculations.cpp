// The transistor theory window's models and their worked lines.
#include "topics/semiconductor_devices/transistor_theory_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A current or voltage worked from numbers without units reads in amps or volts before the
// change of prefix ("0.0009A = 900µA").
QString currentInAmps(float current) {
    return FormatRoundedUnitChange(current, u"A", FormatCurrent(current));
}
QString voltageInVolts(float voltage) {
    return FormatRoundedUnitChange(voltage, u"V", FormatVoltage(voltage));
}

// An entry in a step with every figure it was typed with: 0.04944/1.005, not 0.0494/1.01,
// which works out to 0.0489 beside an Rout of 0.0492R.
QString operand(float value, const QString&) {
    return FormatCarried(value, 7);
}

constexpr float CollectorBattery = 9;
constexpr float BaseBattery = 1.5f;
constexpr float BaseEmitterVoltage = 0.6f;
constexpr float OperatingGain = 100;

// The figures a Single shows: an operand carried with them is the value worked with.
constexpr int SingleFiguresCarried = 7;

constexpr float SwitchSupply = 12;
constexpr float SwitchLoad = 250;
constexpr float SwitchBaseResistor = 1000;
constexpr float SwitchDrive = 2.5f;

// A quotient of two entries worked in double: the Single quotient where it fits a Single, the
// finite double beyond, and the division by 0 as transistorQuotient gives it.
double quotientInDouble(float numerator, float denominator) {
    if (denominator == 0)
        return transistorQuotient(numerator, denominator);
    return singleWhereItFits(static_cast<double>(numerator) / static_cast<double>(denominator));
}

// A product of a result and an entry, worked in double as the quotients are.
double productInDouble(double result, float entry) {
    return singleWhereItFits(result * static_cast<double>(entry));
}

// A result worked in double carried into a step with a figure more than the step's result
// shows: as the Single it is where it fits one.
QString carriedResult(double value, const QString& resultText) {
    return fitsSingle(value) ? FormatCarriedSingle(static_cast<float>(value), resultText)
                             : FormatCarried(value, FiguresShown(resultText) + 1);
}

// A ratio worked in double with every figure a Single shows, in exponent form beyond it.
QString plainResult(double value) {
    return FormatDecimalOfResult(value, -1);
}

} // namespace

float transistorQuotient(float numerator, float denominator) {
    if (denominator != 0)
        return numerator / denominator;
    if (numerator == 0 || std::isnan(numerator))
        return std::numeric_limits<float>::quiet_NaN();
    return std::signbit(numerator) != std::signbit(denominator)
               ? -std::numeric_limits<float>::infinity()
               : std::numeric_limits<float>::infinity();
}

std::int16_t transistorClampedBiasLevel(int level) {
    return static_cast<std::int16_t>(std::clamp(level, 0, int{TransistorBiasLevels}));
}

TransistorCurrents transistorPrincipleCurrents(std::int16_t biasLevel) {
    const std::int16_t level = transistorClampedBiasLevel(biasLevel);
    const float m = 0.2f * static_cast<float>(std::max<std::int16_t>(level, 1));
    TransistorCurrents currents;
    currents.collector = 0.01f * m;
    // In double on the current as written, so that 2% of 0.004 reads 8E-05, not the
    // 8.000001E-05 of Single arithmetic.
    currents.base = static_cast<float>(vb::asShown(currents.collector) * 0.02);
    currents.emitter = currents.collector + currents.base;
    return currents;
}

QList<WorkedLine> transistorPrincipleLines(const TransistorCurrents& c) {
    // Each current carried with the figures its line's result shows.
    const auto line = [](const QString& name, float first, const QString& sign, float second,
                         float result) {
        const QString shown = FormatCurrent(result);
        return WorkedLine{.text = name + FormatCarriedSingle(first, shown) + sign +
                                  FormatCarriedSingle(second, shown) + SpacedEquals +
                                  currentInAmps(result)};
    };
    return {
        line(QStringLiteral("IE = "), c.collector, QStringLiteral(" + "), c.base, c.emitter),
        line(QStringLiteral("IC = "), c.emitter, QStringLiteral(" - "), c.base, c.collector),
        line(QStringLiteral("IB = "), c.emitter, QStringLiteral(" - "), c.collector, c.base),
    };
}

TransistorConfigurationGains transistorConfigurationGains(float baseCurrent,
                                                          float collectorCurrent) {
    TransistorConfigurationGains gains;
    gains.emitterCurrent = collectorCurrent + baseCurrent;
    gains.commonEmitter = transistorQuotient(collectorCurrent, baseCurrent);
    gains.commonBase = transistorQuotient(collectorCurrent, gains.emitterCurrent);
    gains.commonCollector = transistorQuotient(gains.emitterCurrent, baseCurrent);
    return gains;
}

std::optional<TransistorCurrentBound> transistorCurrentRatioBroken(double entered, double other) {
    const double size = std::fabs(entered);
    const double otherSize = std::fabs(other);
    if (size == 0 || otherSize == 0 || !std::isfinite(size))
        return std::nullopt;
    // The bounds as a Single holds them, so that a current exactly a million times the other
    // (1 A over 10 µA) is taken, though the Single 1E-05 is a shade under it.
    const auto held = [](double bound) {
        return std::fabs(bound) > std::numeric_limits<float>::max()
                   ? bound
                   : static_cast<double>(static_cast<float>(bound));
    };
    const double most = held(otherSize * TransistorCurrentRatioLimit);
    const double least = held(otherSize / TransistorCurrentRatioLimit);
    if (size > most)
        return TransistorCurrentBound{most, true};
    if (size < least)
        return TransistorCurrentBound{least, false};
    return std::nullopt;
}

TransistorOperatingPoint transistorOperatingPoint(float baseResistor, float collectorResistor) {
    TransistorOperatingPoint point;
    // In double on the values as written, so that 0.9 V over 100k reads 9E-06, not the
    // 8.999999E-06 of Single arithmetic.
    const double drive = vb::asShown(BaseBattery) - vb::asShown(BaseEmitterVoltage);
    point.baseCurrent = baseResistor != 0
                            ? static_cast<float>(drive / vb::asShown(baseResistor))
                            : transistorQuotient(static_cast<float>(drive), baseResistor);
    // Each current is carried into the next step with a Single's figures, and each step is
    // worked in double from the numbers printed.
    point.collectorCurrent =
        static_cast<float>(vb::asShown(point.baseCurrent) * vb::asShown(OperatingGain));
    point.collectorVoltage =
        static_cast<float>(vb::asShown(CollectorBattery) + vb::asShown(BaseBattery) -
                           vb::asShown(collectorResistor) * vb::asShown(point.collectorCurrent));
    if (point.collectorVoltage < 0) {
        // Saturated, the transistor is a closed switch: Rc alone limits the current, to what
        // the 10.5 V across it drives, whatever IB asks for.
        point.saturated = true;
        point.collectorVoltage = 0;
        point.collectorCurrent =
            static_cast<float>((vb::asShown(CollectorBattery) + vb::asShown(BaseBattery)) /
                               vb::asShown(collectorResistor));
    }
    return point;
}

namespace {

// 10.5 V less the drop across Rc; a drop beyond the supply saturates the transistor, and the
// line says so rather than setting a negative difference equal to 0 V.
WorkedLine collectorVoltageLine(float collectorResistor, const TransistorOperatingPoint& p) {
    const QString shown = FormatVoltage(p.collectorVoltage);
    const QString difference = QStringLiteral("Collector voltage = 10.5 - (") +
                               plainKeepingFigures(collectorResistor) + SpacedTimes +
                               plainKeepingFigures(p.collectorCurrent) + QStringLiteral(") = ");
    if (!p.saturated)
        return {.text = difference + shown};
    return {.text = QStringLiteral("Collector voltage = ") + shown +
                    QStringLiteral(" (transistor saturated)")};
}

} // namespace

QList<WorkedLine> transistorOperatingPointLines(float baseResistor, float collectorResistor,
                                                const TransistorOperatingPoint& p) {
    return {
        {QStringLiteral("Base current IB"), valueText(BaseBattery) + QStringLiteral(" - 0.6"),
         plainKeepingFigures(baseResistor), QStringLiteral("= ") + currentInAmps(p.baseCurrent)},
        // Saturated, IB × 100 would be more than Rc passes: Rc sets the current.
        p.saturated
            ? WorkedLine{QStringLiteral("Collector current IC"), QStringLiteral("10.5"),
                         plainKeepingFigures(collectorResistor),
                         QStringLiteral("= ") + currentInAmps(p.collectorCurrent) +
                             QStringLiteral(" (transistor saturated)")}
            : WorkedLine{.text = QStringLiteral("Collector current IC = ") +
                                 plainKeepingFigures(p.baseCurrent) + SpacedTimes +
                                 QStringLiteral("100 = ") + currentInAmps(p.collectorCurrent)},
        collectorVoltageLine(collectorResistor, p),
    };
}

TransistorSwitchState transistorSwitchState(bool closed) {
    TransistorSwitchState state;
    if (closed) {
        state.switchResistance = 10;
        state.baseVoltage = BaseEmitterVoltage;
        state.baseCurrent = (SwitchDrive - BaseEmitterVoltage) / SwitchBaseResistor;
        state.collectorCurrent = SwitchSupply / 260;
        state.collectorVoltage = state.collectorCurrent * 10;
    } else {
        state.switchResistance = 1e7f;
        state.collectorCurrent = SwitchSupply / 1e7f;
        state.collectorVoltage = SwitchSupply - state.collectorCurrent * SwitchLoad;
    }
    return state;
}

QList<WorkedLine> transistorSwitchLines(const TransistorSwitchState& s) {
    return {
        {QStringLiteral("Collector current IC"), QStringLiteral("12"),
         QStringLiteral("250 + ") + valueText(s.switchResistance),
         QStringLiteral(" = ") + currentInAmps(s.collectorCurrent)},
        {.text = QStringLiteral("Collector voltage = ") +
                 FormatCarriedSingle(s.collectorCurrent, FormatVoltage(s.collectorVoltage)) +
                 SpacedTimes + valueText(s.switchResistance) + SpacedEquals +
                 voltageInVolts(s.collectorVoltage)},
    };
}

TransistorSignalOutput transistorSignalOutput(float input, std::int16_t gain) {
    TransistorSignalOutput result;
    result.output = static_cast<float>(static_cast<double>(gain) * vb::asShown(input));
    if (result.output > 12) {
        result.output = 12;
        result.distorted = true;
    }
    return result;
}

WorkedLine transistorSignalLine(float input, std::int16_t gain, float output) {
    // The input as typed, and the product worked in double from it.
    const auto amplified = static_cast<float>(static_cast<double>(gain) * vb::asShown(input));
    const QString line = QStringLiteral("Output amplitude = ") + plainKeepingFigures(input) +
                         SpacedTimes + plainDecimal(gain) + SpacedEquals;
    // Beyond the supply the product is not what comes out: the line says where it is held.
    if (output != amplified)
        return {.text = line + FormatUnitChange(amplified, u"V", FormatVoltage(amplified)) +
                        QStringLiteral(", held at the supply: ") + FormatVoltage(output)};
    // The product with as many figures as the voltage shows: 0.00499 × 100 is 0.499, not 0.50.
    const QString voltage = FormatVoltage(output);
    return {.text =
                line + FormatCarried(amplified, FiguresShown(voltage)) + SpacedEquals + voltage};
}

TransistorAmplifierDesign transistorAmplifierDesign(float supply, float emitterCurrent) {
    TransistorAmplifierDesign d;
    d.supply = std::max(supply, TransistorDesignLeastSupply);
    d.collectorVoltage = d.supply - d.supply / 3.33f;
    d.emitterVoltage = d.supply / 6.66f;
    d.collectorEmitterVoltage = d.collectorVoltage - d.emitterVoltage;
    d.emitterCurrent = std::max(emitterCurrent, TransistorDesignLeastCurrent);
    d.collectorResistor = (d.supply - d.collectorVoltage) / (d.emitterCurrent * 0.98f);
    d.emitterResistor = d.emitterVoltage / d.emitterCurrent;
    d.baseVoltage = d.emitterVoltage + 0.6f;
    d.baseCurrent = d.emitterCurrent * 0.02f;
    d.biasResistor1 = (d.supply - d.baseVoltage) / (d.baseCurrent * 11);
    d.biasResistor2 = d.baseVoltage / (d.baseCurrent * 10);
    return d;
}

QList<WorkedLine> transistorAmplifierLines(const TransistorAmplifierDesign& d) {
    // Each step's number as the page prints it; the voltages worked out before it are
    // carried in with a figure more, so that each step holds from the printed numbers.
    const QString collectorEmitter = valueText(d.collectorEmitterVoltage);
    const QString emitterResistor = valueText(d.emitterResistor);
    const QString collectorResistor = valueText(d.collectorResistor);
    const QString baseVoltage = valueText(d.baseVoltage);
    const QString biasResistor1 = valueText(d.biasResistor1);
    const QString biasResistor2 = valueText(d.biasResistor2);
    const QString emitterVoltage = FormatVoltage(d.emitterVoltage);
    const QString baseCurrent = FormatCurrent(d.baseCurrent);
    return {
        {QStringLiteral("VE"), valueText(d.supply), QStringLiteral("6.66"),
         QStringLiteral("= ") + FormatCarried(d.emitterVoltage, FiguresShown(emitterVoltage)) +
             SpacedEquals + emitterVoltage},
        {.text =
             QStringLiteral("VCE = ") +
             FormatCarriedTerm(d.collectorVoltage, d.collectorEmitterVoltage, collectorEmitter) +
             QStringLiteral(" - ") +
             FormatCarriedTerm(d.emitterVoltage, d.collectorEmitterVoltage, collectorEmitter) +
             SpacedEquals + collectorEmitter + SpacedEquals +
             FormatVoltage(d.collectorEmitterVoltage)},
        {QStringLiteral("RE"), FormatCarriedSingle(d.emitterVoltage, emitterResistor),
         operand(d.emitterCurrent, emitterResistor),
         SpacedEquals + emitterResistor + SpacedEquals + FormatResistance(d.emitterResistor)},
        {QStringLiteral("RC"),
         valueText(d.supply) + QStringLiteral(" - ") +
             FormatCarriedSingle(d.collectorVoltage, collectorResistor),
         operand(d.emitterCurrent, collectorResistor) + SpacedTimes + QStringLiteral(".98"),
         QStringLiteral("= ") + collectorResistor + SpacedEquals +
             FormatResistance(d.collectorResistor)},
        {.text = QStringLiteral("VB = ") + FormatCarriedSingle(d.emitterVoltage, baseVoltage) +
                 QStringLiteral(" + .6 = ") + baseVoltage + SpacedEquals +
                 FormatVoltage(d.baseVoltage)},
        {.text = QStringLiteral("IB = ") + operand(d.emitterCurrent, baseCurrent) + SpacedTimes +
                 QStringLiteral(".02") + FormatRestated(d.baseCurrent, baseCurrent)},
        {QStringLiteral("R1"),
         valueText(d.supply) + QStringLiteral(" - ") +
             FormatCarriedSingle(d.baseVoltage, biasResistor1),
         FormatCarriedSingle(d.baseCurrent, biasResistor1) + SpacedTimes + QStringLiteral("11"),
         SpacedEquals + biasResistor1 + SpacedEquals + FormatResistance(d.biasResistor1)},
        {QStringLiteral("R2"), FormatCarriedSingle(d.baseVoltage, biasResistor2),
         FormatCarriedSingle(d.baseCurrent, biasResistor2) + SpacedTimes + QStringLiteral("10"),
         QStringLiteral("= ") + biasResistor2 + SpacedEquals + FormatResistance(d.biasResistor2)},
    };
}

TransistorReactances transistorReactances(float frequency, float input, float output,
                                          float emitter) {
    // In double on the values as shown, so that each reactance is the quotient of the numbers
    // its line prints: w with a Single's figures, each capacitance as typed.
    TransistorReactances r;
    r.angularFrequency = static_cast<float>(vb::asShown(frequency) * 6.28);
    const double w = vb::asShown(r.angularFrequency);
    const auto reactance = [w](float capacitance) {
        const double denominator = w * vb::asShown(capacitance);
        return denominator != 0 ? static_cast<float>(1 / denominator)
                                : transistorQuotient(1, static_cast<float>(denominator));
    };
    r.input = reactance(input);
    r.output = reactance(output);
    r.emitter = reactance(emitter);
    return r;
}

QList<WorkedLine> transistorReactanceLines(float frequency, float input, float output,
                                           float emitter, const TransistorReactances& r) {
    // w is carried with every figure it is worked with (at 0.001 Hz it is 0.00628, where its
    // three decimals, 0.006, would not give the quotient printed), and each capacitance with
    // the figures it was typed with (2200µF is 0.0022, not 0.002).
    const QString carriedW = FormatCarried(r.angularFrequency, SingleFiguresCarried);
    const auto line = [&](const QString& label, float capacitance, float reactance) {
        // The quotient restated with the figures its resistance text shows (0.0159 = 0.0159R).
        const QString reactanceText =
            FormatCarried(reactance, FiguresShown(FormatResistance(reactance)));
        return WorkedLine{
            label, QStringLiteral("1"), carriedW + SpacedTimes + plainKeepingFigures(capacitance),
            QStringLiteral("= ") + reactanceText + SpacedEquals + FormatResistance(reactance)};
    };
    return {
        {.text = QStringLiteral("w = 2") + SpacedTimes + valueText(3.1415927f) + SpacedTimes +
                 plainKeepingFigures(frequency) + SpacedEquals + valueText(r.angularFrequency)},
        line(QStringLiteral("Xc in"), input, r.input),
        line(QStringLiteral("Xc out"), output, r.output),
        line(QStringLiteral("Xce"), emitter, r.emitter),
    };
}

TransistorHParameters transistorHParameters(float inputVoltage, float outputVoltage,
                                            float inputCurrent, float outputCurrent) {
    return {quotientInDouble(inputVoltage, inputCurrent),
            quotientInDouble(outputCurrent, inputCurrent),
            quotientInDouble(outputCurrent, outputVoltage),
            quotientInDouble(inputVoltage, outputVoltage)};
}

QList<WorkedLine> transistorTwoPortLines(float inputVoltage, float outputVoltage,
                                         float inputCurrent, float outputCurrent,
                                         const TransistorHParameters& h) {
    const QString input = resultResistance(h.input);
    const QString forward = plainResult(h.forward);
    const QString output = resultConductance(h.output);
    const QString reverse = plainResult(h.reverse);
    return {
        {QStringLiteral("Input resistance hsub(i)"), operand(inputVoltage, input),
         operand(inputCurrent, input),
         QStringLiteral("= ") + FormatRoundedUnitChange(h.input, u"R", input)},
        {QStringLiteral("Current gain ratio hsub(f)"), operand(outputCurrent, forward),
         operand(inputCurrent, forward), QStringLiteral("= ") + forward},
        {QStringLiteral("Output Conductance G hsub(o)"), operand(outputCurrent, output),
         operand(outputVoltage, output),
         QStringLiteral("= ") + FormatRoundedUnitChange(h.output, u"S", output)},
        {QStringLiteral("Reverse transfer voltage ratio hsub(r)"), operand(inputVoltage, reverse),
         operand(outputVoltage, reverse), QStringLiteral("= ") + reverse},
    };
}

TransistorHybridCircuit transistorHybridCircuit(float inputVoltage, float outputVoltage,
                                                float inputCurrent, float outputCurrent) {
    const TransistorHParameters h =
        transistorHParameters(inputVoltage, outputVoltage, inputCurrent, outputCurrent);
    TransistorHybridCircuit c;
    c.feedbackVoltage = productInDouble(h.reverse, outputVoltage);
    c.controlledCurrent = productInDouble(h.forward, inputCurrent);
    c.outputResistance = quotientInDouble(outputVoltage, outputCurrent);
    c.currentGain = quotientInDouble(outputCurrent, inputCurrent);
    c.voltageGain = quotientInDouble(outputVoltage, inputVoltage);
    return c;
}

QList<WorkedLine> transistorHybridLines(float inputVoltage, float outputVoltage, float inputCurrent,
                                        float outputCurrent, const TransistorHParameters& h,
                                        const TransistorHybridCircuit& c) {
    const QString feedback = resultVoltage(c.feedbackVoltage);
    const QString controlled = resultCurrent(c.controlledCurrent);
    const QString outputResistance = resultResistance(c.outputResistance);
    const QString currentGain = plainResult(c.currentGain);
    const QString voltageGain = plainResult(c.voltageGain);
    // The products restated in volts and amps as the numbers printed give them.
    const QString reverse = carriedResult(h.reverse, feedback);
    const QString forward = carriedResult(h.forward, controlled);
    const QString voltage = operand(outputVoltage, feedback);
    const QString current = operand(inputCurrent, controlled);
    return {
        {.text = QStringLiteral("Vsub(ce) = ") + reverse + SpacedTimes + voltage + SpacedEquals +
                 FormatRoundedUnitChange(ValueAsPrinted(reverse) * ValueAsPrinted(voltage), u"V",
                                         feedback)},
        {.text = QStringLiteral("Isub(b) = ") + forward + SpacedTimes + current + SpacedEquals +
                 FormatRoundedUnitChange(ValueAsPrinted(forward) * ValueAsPrinted(current), u"A",
                                         controlled)},
        {QStringLiteral("Rsub(out)"), operand(outputVoltage, outputResistance),
         operand(outputCurrent, outputResistance),
         QStringLiteral("= ") +
             FormatRoundedUnitChange(c.outputResistance, u"R", outputResistance)},
        {QStringLiteral("Current Gain"), operand(outputCurrent, currentGain),
         operand(inputCurrent, currentGain), QStringLiteral("= ") + currentGain},
        {QStringLiteral("Voltage Gain"), operand(outputVoltage, voltageGain),
         operand(inputVoltage, voltageGain), QStringLiteral("= ") + voltageGain},
    };
}

TransistorEquivalentCircuit transistorEquivalentCircuit(const TransistorHParameters& h,
                                                        float biasResistor1, float biasResistor2,
                                                        float loadResistor) {
    TransistorEquivalentCircuit c;
    const double outputResistance = 1.0 / static_cast<double>(h.output);
    c.outputResistance = static_cast<float>(std::round(outputResistance * 10000) / 10000);
    c.inputResistance =
        1 / (1 / biasResistor1 + 1 / biasResistor2 + 1 / static_cast<float>(h.input));
    // In double from the numbers as printed: Rout, RL as typed, and R'L carried in full.
    const double rout = vb::asShown(c.outputResistance);
    const double load = vb::asShown(loadResistor);
    c.effectiveLoad = static_cast<float>(rout * load / (rout + load));
    c.currentGain = static_cast<float>(vb::asShown(static_cast<float>(h.forward)) *
                                       vb::asShown(c.effectiveLoad) / load);
    return c;
}
