// The calculations of the DC power topic.
#include "topics/dc_analysis/dc_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"

namespace {

QString fv(float value) {
    return FormatValue(value, 0);
}

QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

// A double result stored as a Single; beyond the Single range it becomes infinite.
float single(double value) {
    return static_cast<float>(value);
}

QString resultEnding(float q, QString (*format)(float)) {
    return FormatRestatedEnding(q, format(q));
}

} // namespace

DcPowerCircuit dcPowerFromVoltageAndCurrent(float v, float i) {
    DcPowerCircuit circuit{.v = v, .i = i};
    circuit.r = single(static_cast<double>(v) / i);
    circuit.p = single(static_cast<double>(v) * i);
    return circuit;
}

DcPowerCircuit dcPowerFromCurrentAndResistance(float i, float r) {
    DcPowerCircuit circuit{.i = i, .r = r};
    circuit.v = single(static_cast<double>(i) * r);
    circuit.p = single(static_cast<double>(i) * i * r);
    return circuit;
}

DcPowerCircuit dcPowerFromVoltageAndResistance(float v, float r) {
    DcPowerCircuit circuit{.v = v, .r = r};
    circuit.i = single(static_cast<double>(v) / r);
    circuit.p = single(static_cast<double>(v) * v / r);
    return circuit;
}

std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& c) {
    using Form = DcPowerWheelLine::Form;
    const QString P = QStringLiteral("P");
    const QString R = QStringLiteral("R");
    const QString V = QStringLiteral("V");
    const QString I = QStringLiteral("I");
    const QString power = resultEnding(c.p, FormatPower);
    const QString resistance = resultEnding(c.r, FormatResistance);
    const QString voltage = resultEnding(c.v, FormatVoltage);
    const QString current = resultEnding(c.i, FormatCurrent);
    return {{
        {Form::Text, {}, QStringLiteral("P = ") + times(fv(c.v), fv(c.i)), {}, power},
        {Form::Fraction, P, fv(c.v) + QLatin1Char(' ') + Squared, QLatin1Char(' ') + fv(c.r),
         power},
        {Form::Text, {}, QStringLiteral("P = ") + times(fv(c.r), fv(c.i) + Squared), {}, power},
        {Form::Fraction, R, fv(c.v), fv(c.i), resistance},
        {Form::Fraction, R, fv(c.p), fv(c.i) + Squared, resistance},
        {Form::Fraction, R, fv(c.v) + Squared, fv(c.p), resistance},
        {Form::Text, {}, QStringLiteral("V = ") + times(fv(c.r), fv(c.i)), {}, voltage},
        {Form::Fraction, V, fv(c.p), fv(c.i), voltage},
        {Form::SquareRoot, V, times(fv(c.r), fv(c.p)), {}, voltage},
        {Form::Fraction, I, fv(c.v), fv(c.r), current},
        {Form::Fraction, I, fv(c.p), fv(c.v), current},
        {Form::RootFraction, I, fv(c.p), fv(c.r), current},
    }};
}

DcSeriesPowers dcSeriesPowers(float i, float r1, float r2, float r3) {
    const double squared = static_cast<double>(i) * i;
    DcSeriesPowers series;
    series.powers = {single(squared * r1), single(squared * r2), single(squared * r3)};
    series.total = single(squared * (static_cast<double>(r1) + r2 + r3));
    return series;
}

QString dcSeriesPowerWorking(float i, float r, float p) {
    return times(fv(i) + Squared, fv(r)) + FormatRestated(p, FormatPower(p));
}

DcParallelPowers dcParallelPowers(float v, float r1, float r2, float r3) {
    const double squared = static_cast<double>(v) * v;
    const std::array<float, 3> resistors{r1, r2, r3};
    DcParallelPowers parallel;
    double conductance = 0;
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        parallel.currents[k] = single(v / static_cast<double>(resistors[k]));
        parallel.powers[k] = single(squared / resistors[k]);
        conductance += 1.0 / resistors[k];
    }
    parallel.combined = single(1.0 / conductance);
    parallel.total = single(squared / (1.0 / conductance));
    return parallel;
}

QString dcPowerEnding(float p) {
    return resultEnding(p, FormatPower);
}
