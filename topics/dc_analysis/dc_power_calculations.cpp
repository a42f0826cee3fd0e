// The calculations of the DC power topic.
#include "topics/dc_analysis/dc_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

namespace {

QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

} // namespace

DcPowerCircuit dcPowerFromVoltageAndCurrent(float v, float i) {
    DcPowerCircuit circuit{.v = vb::asShown(v), .i = vb::asShown(i)};
    circuit.r = circuit.v / circuit.i;
    circuit.p = circuit.v * circuit.i;
    return circuit;
}

DcPowerCircuit dcPowerFromCurrentAndResistance(float i, float r) {
    DcPowerCircuit circuit{.i = vb::asShown(i), .r = vb::asShown(r)};
    circuit.v = circuit.i * circuit.r;
    circuit.p = circuit.i * circuit.i * circuit.r;
    return circuit;
}

DcPowerCircuit dcPowerFromVoltageAndResistance(float v, float r) {
    DcPowerCircuit circuit{.v = vb::asShown(v), .r = vb::asShown(r)};
    circuit.i = circuit.v / circuit.r;
    circuit.p = circuit.v * circuit.v / circuit.r;
    return circuit;
}

std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& c) {
    using Form = DcPowerWheelLine::Form;
    const QString P = QStringLiteral("P");
    const QString R = QStringLiteral("R");
    const QString V = QStringLiteral("V");
    const QString I = QStringLiteral("I");
    // Each quantity's line carries the other quantities with the figures its result shows.
    const QString power = FormatPower(c.p);
    const QString resistance = FormatResistance(c.r);
    const QString voltage = FormatVoltage(c.v);
    const QString current = FormatCurrent(c.i);
    const auto into = [](const QString& result) {
        return [result](double value) { return FormatCarriedFor(value, result); };
    };
    const auto forP = into(power);
    const auto forR = into(resistance);
    const auto forV = into(voltage);
    const auto forI = into(current);
    const QString powerEnding = FormatRestatedEnding(c.p, power);
    const QString resistanceEnding = FormatRestatedEnding(c.r, resistance);
    const QString voltageEnding = FormatRestatedEnding(c.v, voltage);
    const QString currentEnding = FormatRestatedEnding(c.i, current);
    return {{
        {Form::Text, {}, QStringLiteral("P = ") + times(forP(c.v), forP(c.i)), {}, powerEnding},
        {Form::Fraction, P, forP(c.v) + QLatin1Char(' ') + Squared, QLatin1Char(' ') + forP(c.r),
         powerEnding},
        {Form::Text,
         {},
         QStringLiteral("P = ") + times(forP(c.r), forP(c.i) + Squared),
         {},
         powerEnding},
        {Form::Fraction, R, forR(c.v), forR(c.i), resistanceEnding},
        {Form::Fraction, R, forR(c.p), forR(c.i) + Squared, resistanceEnding},
        {Form::Fraction, R, forR(c.v) + Squared, forR(c.p), resistanceEnding},
        {Form::Text, {}, QStringLiteral("V = ") + times(forV(c.r), forV(c.i)), {}, voltageEnding},
        {Form::Fraction, V, forV(c.p), forV(c.i), voltageEnding},
        {Form::SquareRoot, V, times(forV(c.r), forV(c.p)), {}, voltageEnding, c.v < 0},
        {Form::Fraction, I, forI(c.v), forI(c.r), currentEnding},
        {Form::Fraction, I, forI(c.p), forI(c.v), currentEnding},
        {Form::RootFraction, I, forI(c.p), forI(c.r), currentEnding, c.i < 0},
    }};
}

DcSeriesPowers dcSeriesPowers(float i, float r1, float r2, float r3) {
    const double current = vb::asShown(i);
    const double squared = current * current;
    const std::array<double, 3> resistors{vb::asShown(r1), vb::asShown(r2), vb::asShown(r3)};
    DcSeriesPowers series;
    series.powers = {squared * resistors[0], squared * resistors[1], squared * resistors[2]};
    series.resistance = resistors[0] + resistors[1] + resistors[2];
    series.total = squared * series.resistance;
    return series;
}

QString dcSeriesPowerWorking(float i, double r, double p) {
    const QString power = FormatPower(p);
    return times(FormatCarriedFor(vb::asShown(i), power) + Squared, FormatCarriedFor(r, power)) +
           FormatRestated(p, power);
}

DcParallelPowers dcParallelPowers(float v, float r1, float r2, float r3) {
    const double voltage = vb::asShown(v);
    const double squared = voltage * voltage;
    const std::array<double, 3> resistors{vb::asShown(r1), vb::asShown(r2), vb::asShown(r3)};
    DcParallelPowers parallel;
    double conductance = 0;
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        parallel.currents[k] = voltage / resistors[k];
        parallel.powers[k] = squared / resistors[k];
        conductance += 1.0 / resistors[k];
    }
    parallel.combined = 1.0 / conductance;
    parallel.total = squared / parallel.combined;
    return parallel;
}

DcParallelPowerWorking dcParallelPowerWorking(float v, double r, double p) {
    const QString power = FormatPower(p);
    return {.numerator = FormatCarriedFor(vb::asShown(v), power) + Squared,
            .denominator = FormatCarriedFor(r, power),
            .ending = FormatRestatedEnding(p, power)};
}
