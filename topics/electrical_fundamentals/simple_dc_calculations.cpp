// The calculations of the simple DC circuits window.
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"

namespace {

QString number(float value) {
    return FormatValue(value, 0);
}

QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

QString plus(const QString& a, const QString& b) {
    return a + QStringLiteral(" + ") + b;
}

// " = 0.008 = 7.97mA": a result as a number and with its unit.
QString equalsResult(float result, const QString& withUnit) {
    return QStringLiteral(" = ") + number(result) + QStringLiteral(" = ") + withUnit;
}

// "label = numerator/denominator = result = result with its unit".
WorkedLine fractionLine(const QString& label, const QString& numerator, const QString& denominator,
                        float result, const QString& withUnit) {
    return {.label = label,
            .numerator = numerator,
            .denominator = denominator,
            .text = equalsResult(result, withUnit)};
}

} // namespace

SeriesCircuit seriesCircuit(float batteryVoltage, float r1, float r2, float r3) {
    const float total = r1 + r2 + r3;
    const float current = batteryVoltage / total;
    return {total, current, {r1 * current, r2 * current, r3 * current}};
}

ParallelCircuit parallelCircuit(float batteryVoltage, float r1, float r2) {
    const float equivalent = (r1 * r2) / (r1 + r2);
    return {equivalent, batteryVoltage / equivalent, batteryVoltage / r1, batteryVoltage / r2};
}

DividerCircuit unloadedDivider(float inputVoltage, float ra, float rb) {
    const float current = inputVoltage / (ra + rb);
    return {rb, current, current * rb, 0};
}

DividerCircuit loadedDivider(float inputVoltage, float ra, float rb, float rl) {
    const float lowerArm = (rb * rl) / (rb + rl);
    const float current = inputVoltage / (lowerArm + ra);
    const float output = lowerArm * current;
    return {lowerArm, current, output, output / rl};
}

PullOutputs pullOutputs(float supplyVoltage, bool switchesPressed) {
    if (switchesPressed)
        return {0, supplyVoltage};
    return {supplyVoltage, 0};
}

QList<WorkedLine> seriesWorkedLines(float batteryVoltage, float r1, float r2, float r3) {
    const SeriesCircuit circuit = seriesCircuit(batteryVoltage, r1, r2, r3);
    QList<WorkedLine> lines{
        {.text = QStringLiteral("Total Resistance = ") +
                 plus(plus(number(r1), number(r2)), number(r3)) +
                 equalsResult(circuit.total, FormatResistance(circuit.total))},
        fractionLine(QStringLiteral("I"), number(batteryVoltage), number(circuit.total),
                     circuit.current, FormatCurrent(circuit.current)),
    };
    const float resistors[] = {r1, r2, r3};
    for (int k = 0; k < 3; ++k) {
        lines.append({.text = QStringLiteral("VR%1 = ").arg(k + 1) +
                              times(number(circuit.current), number(resistors[k])) +
                              equalsResult(circuit.drops[k], FormatVoltage(circuit.drops[k]))});
    }
    return lines;
}

QList<WorkedLine> parallelWorkedLines(float batteryVoltage, float r1, float r2) {
    const ParallelCircuit circuit = parallelCircuit(batteryVoltage, r1, r2);
    return {
        fractionLine(QStringLiteral("Equiv R"), times(number(r1), number(r2)),
                     plus(number(r1), number(r2)), circuit.equivalent,
                     FormatResistance(circuit.equivalent)),
        fractionLine(QStringLiteral("I"), number(batteryVoltage), number(circuit.equivalent),
                     circuit.current, FormatCurrent(circuit.current)),
        fractionLine(QStringLiteral("I1"), number(batteryVoltage), number(r1), circuit.branch1,
                     FormatCurrent(circuit.branch1)),
        fractionLine(QStringLiteral("I2"), number(batteryVoltage), number(r2), circuit.branch2,
                     FormatCurrent(circuit.branch2)),
    };
}

QList<WorkedLine> potentialDividerWorkedLines(float inputVoltage, float ra, float rb) {
    const DividerCircuit divider = unloadedDivider(inputVoltage, ra, rb);
    return {
        fractionLine(QStringLiteral("I"), number(inputVoltage), plus(number(ra), number(rb)),
                     divider.current, FormatCurrent(divider.current)),
        {.text = QStringLiteral("Vout = ") + times(number(divider.current), number(rb)) +
                 equalsResult(divider.output, FormatVoltage(divider.output))},
    };
}

QList<WorkedLine> loadedDividerWorkedLines(float inputVoltage, float ra, float rb, float rl) {
    const DividerCircuit divider = loadedDivider(inputVoltage, ra, rb, rl);
    return {
        fractionLine(QStringLiteral("Rx"), times(number(rb), number(rl)),
                     plus(number(rb), number(rl)), divider.lowerArm,
                     FormatResistance(divider.lowerArm)),
        fractionLine(QStringLiteral("I"), number(inputVoltage),
                     plus(number(ra), number(divider.lowerArm)), divider.current,
                     FormatCurrent(divider.current)),
        {.text = QStringLiteral("Vout = ") +
                 times(number(divider.current), number(divider.lowerArm)) +
                 equalsResult(divider.output, FormatVoltage(divider.output))},
        fractionLine(QStringLiteral("Iout"), number(divider.output), number(rl),
                     divider.loadCurrent, FormatCurrent(divider.loadCurrent)),
    };
}
