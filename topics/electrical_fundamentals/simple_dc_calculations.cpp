// The calculations of the simple DC circuits window.
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "topics/electrical_fundamentals/product_text.h"

namespace {

QString plus(const QString& a, const QString& b) {
    return a + QStringLiteral(" + ") + b;
}

// An operand worked into a result shown as `withUnit`, with the figures that result needs.
QString carried(float value, const QString& withUnit) {
    return FormatCarriedFor(value, withUnit);
}

// "label = numerator/denominator = result = result with its unit".
WorkedLine fractionLine(const QString& label, const QString& numerator, const QString& denominator,
                        float result, const QString& withUnit) {
    return {.label = label,
            .numerator = numerator,
            .denominator = denominator,
            .text = FormatRestated(result, withUnit)};
}

// Two resistances in parallel, worked in double: the product of two huge entries (1E+30 ×
// 1E+30) overflows a Single although the result, half of either, does not.
float parallelPairInDouble(float a, float b) {
    return static_cast<float>(static_cast<double>(a) * b / (static_cast<double>(a) + b));
}

} // namespace

SeriesCircuit seriesCircuit(float batteryVoltage, float r1, float r2, float r3) {
    const float total = r1 + r2 + r3;
    const float current = batteryVoltage / total;
    return {total, current, {r1 * current, r2 * current, r3 * current}};
}

ParallelCircuit parallelCircuit(float batteryVoltage, float r1, float r2) {
    const float equivalent = parallelPairInDouble(r1, r2);
    return {equivalent, batteryVoltage / equivalent, batteryVoltage / r1, batteryVoltage / r2};
}

DividerCircuit unloadedDivider(float inputVoltage, float ra, float rb) {
    const float current = inputVoltage / (ra + rb);
    return {rb, current, current * rb, 0};
}

DividerCircuit loadedDivider(float inputVoltage, float ra, float rb, float rl) {
    const float lowerArm = parallelPairInDouble(rb, rl);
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
    const QString totalText = FormatResistance(circuit.total);
    const QString currentText = FormatCurrent(circuit.current);
    QList<WorkedLine> lines{
        {.text =
             QStringLiteral("Total Resistance = ") +
             plus(plus(carried(r1, totalText), carried(r2, totalText)), carried(r3, totalText)) +
             FormatRestated(circuit.total, totalText)},
        fractionLine(QStringLiteral("I"), carried(batteryVoltage, currentText),
                     carried(circuit.total, currentText), circuit.current, currentText),
    };
    const float resistors[] = {r1, r2, r3};
    for (int k = 0; k < 3; ++k) {
        const QString dropText = FormatVoltage(circuit.drops[k]);
        lines.append(
            {.text = QStringLiteral("VR%1 = ").arg(k + 1) +
                     times(carried(circuit.current, dropText), carried(resistors[k], dropText)) +
                     FormatRestated(circuit.drops[k], dropText)});
    }
    return lines;
}

QList<WorkedLine> parallelWorkedLines(float batteryVoltage, float r1, float r2) {
    const ParallelCircuit circuit = parallelCircuit(batteryVoltage, r1, r2);
    const QString equivalentText = FormatResistance(circuit.equivalent);
    const QString currentText = FormatCurrent(circuit.current);
    const QString branch1Text = FormatCurrent(circuit.branch1);
    const QString branch2Text = FormatCurrent(circuit.branch2);
    return {
        fractionLine(QStringLiteral("Equiv R"),
                     times(carried(r1, equivalentText), carried(r2, equivalentText)),
                     plus(carried(r1, equivalentText), carried(r2, equivalentText)),
                     circuit.equivalent, equivalentText),
        fractionLine(QStringLiteral("I"), carried(batteryVoltage, currentText),
                     carried(circuit.equivalent, currentText), circuit.current, currentText),
        fractionLine(QStringLiteral("I1"), carried(batteryVoltage, branch1Text),
                     carried(r1, branch1Text), circuit.branch1, branch1Text),
        fractionLine(QStringLiteral("I2"), carried(batteryVoltage, branch2Text),
                     carried(r2, branch2Text), circuit.branch2, branch2Text),
    };
}

QList<WorkedLine> potentialDividerWorkedLines(float inputVoltage, float ra, float rb) {
    const DividerCircuit divider = unloadedDivider(inputVoltage, ra, rb);
    const QString currentText = FormatCurrent(divider.current);
    const QString outputText = FormatVoltage(divider.output);
    return {
        fractionLine(QStringLiteral("I"), carried(inputVoltage, currentText),
                     plus(carried(ra, currentText), carried(rb, currentText)), divider.current,
                     currentText),
        {.text = QStringLiteral("Vout = ") +
                 times(carried(divider.current, outputText), carried(rb, outputText)) +
                 FormatRestated(divider.output, outputText)},
    };
}

QList<WorkedLine> loadedDividerWorkedLines(float inputVoltage, float ra, float rb, float rl) {
    const DividerCircuit divider = loadedDivider(inputVoltage, ra, rb, rl);
    const QString lowerText = FormatResistance(divider.lowerArm);
    const QString currentText = FormatCurrent(divider.current);
    const QString outputText = FormatVoltage(divider.output);
    const QString loadText = FormatCurrent(divider.loadCurrent);
    return {
        fractionLine(QStringLiteral("Rx"), times(carried(rb, lowerText), carried(rl, lowerText)),
                     plus(carried(rb, lowerText), carried(rl, lowerText)), divider.lowerArm,
                     lowerText),
        fractionLine(QStringLiteral("I"), carried(inputVoltage, currentText),
                     plus(carried(ra, currentText), carried(divider.lowerArm, currentText)),
                     divider.current, currentText),
        {.text =
             QStringLiteral("Vout = ") +
             times(carried(divider.current, outputText), carried(divider.lowerArm, outputText)) +
             FormatRestated(divider.output, outputText)},
        fractionLine(QStringLiteral("Iout"), carried(divider.output, loadText),
                     carried(rl, loadText), divider.loadCurrent, loadText),
    };
}
