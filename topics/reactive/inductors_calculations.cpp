// The inductors' sums and worked lines, in single precision as the windows print them.
#include "topics/reactive/inductors_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"

namespace {

QString fv(float value) {
    return FormatValue(value, 0);
}

float reactanceAt(float frequency, float inductance) {
    return static_cast<float>(frequency * 6.28 * inductance);
}

} // namespace

float inductiveReactance(float frequency, float inductance) {
    return static_cast<float>(2 * 3.1416 * frequency * inductance);
}

WorkedLine inductiveReactanceLine(float frequency, float inductance) {
    return {.text = QStringLiteral("XL = 2 ") + Times + QStringLiteral(" 3.142 ") + Times +
                    QLatin1Char(' ') + fv(frequency) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                    fv(inductance) + QStringLiteral(" = ") +
                    FormatResistance(inductiveReactance(frequency, inductance))};
}

float chartInductiveReactance(float inductance, float frequency) {
    return 2 * 3.1415927f * inductance * frequency;
}

InductorsCircuit inductorsInSeries(float voltage, float frequency, float l1, float l2, float l3) {
    InductorsCircuit circuit;
    circuit.total = l1 + l2 + l3;
    circuit.totalReactance = reactanceAt(frequency, circuit.total);
    const float inductances[3] = {l1, l2, l3};
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = reactanceAt(frequency, inductances[k]);
    const float sum = circuit.reactances[0] + circuit.reactances[1] + circuit.reactances[2];
    circuit.current = sum != 0 ? voltage / sum : 0.0f;
    for (int k = 0; k < 3; ++k)
        circuit.parts[k] = circuit.current * circuit.reactances[k];
    return circuit;
}

InductorsCircuit inductorsInParallel(float voltage, float frequency, float l1, float l2, float l3) {
    InductorsCircuit circuit;
    circuit.total = 1 / (1 / l1 + 1 / l2 + 1 / l3);
    circuit.totalReactance = reactanceAt(frequency, circuit.total);
    const float inductances[3] = {l1, l2, l3};
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = reactanceAt(frequency, inductances[k]);
    const float combined =
        1 / (1 / circuit.reactances[0] + 1 / circuit.reactances[1] + 1 / circuit.reactances[2]);
    circuit.current = voltage / combined;
    for (int k = 0; k < 3; ++k)
        circuit.parts[k] = voltage / circuit.reactances[k];
    return circuit;
}

QList<WorkedLine> seriesInductorLines(float voltage, float frequency, float l1, float l2,
                                      float l3) {
    const InductorsCircuit c = inductorsInSeries(voltage, frequency, l1, l2, l3);
    QList<WorkedLine> lines{{.text = QStringLiteral("L = ") + fv(l1) + QStringLiteral(" + ") +
                                     fv(l2) + QStringLiteral(" + ") + fv(l3) +
                                     FormatRestated(c.total, FormatInductance(c.total))},
                            {.label = QStringLiteral("I"),
                             .numerator = fv(voltage),
                             .denominator = fv(c.totalReactance),
                             .text = QStringLiteral(" = ") + FormatCurrent(c.current)}};
    for (int k = 0; k < 3; ++k) {
        const QString part = FormatVoltage(c.parts[k]);
        lines.append({.text = QStringLiteral("V%1 = ").arg(k + 1) +
                              FormatCarried(c.current, FiguresShown(part)) + QLatin1Char(' ') +
                              Times + QLatin1Char(' ') +
                              FormatCarried(c.reactances[k], FiguresShown(part)) +
                              QStringLiteral(" = ") + part});
    }
    return lines;
}

ParallelLines parallelInductorLines(float voltage, float frequency, float l1, float l2, float l3) {
    const InductorsCircuit c = inductorsInParallel(voltage, frequency, l1, l2, l3);
    ParallelLines lines;
    const QString totalText = FormatInductance(c.total);
    lines.totalText = FormatRestated(c.total, totalText);
    lines.currents.append({.label = QStringLiteral("I"),
                           .numerator = fv(voltage),
                           .denominator = fv(c.totalReactance),
                           .text = QStringLiteral(" = ") + FormatCurrent(c.current)});
    for (int k = 0; k < 3; ++k)
        lines.currents.append({.label = QStringLiteral("I%1").arg(k + 1),
                               .numerator = fv(voltage),
                               .denominator = fv(c.reactances[k]),
                               .text = (k == 2 ? QStringLiteral("= ") : QStringLiteral(" = ")) +
                                       FormatCurrent(c.parts[k])});
    return lines;
}
