// The current-divider and current-law calculations.
#include "topics/electrical_fundamentals/dc_current_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

#include <optional>

namespace {

// A line for each branch: "I1", then " = 0.10 × " when the total current `factor` is given,
// the numerator over the branch's resistance, then `equals` and the branch current. The
// numbers carry the figures each branch's current shows.
std::array<WorkedLine, 3> branchLines(const BranchCurrents& divider, float r1, float r2, float r3,
                                      std::optional<float> factor, float numerator,
                                      const QString& equals) {
    const float resistances[] = {r1, r2, r3};
    const double currents[] = {divider.i1, divider.i2, divider.i3};
    std::array<WorkedLine, 3> lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString current = FormatCurrent(currents[k]);
        QString labelTail;
        if (factor)
            labelTail = QStringLiteral(" = ") + FormatCarriedFor(*factor, current) +
                        QLatin1Char(' ') + Times + QLatin1Char(' ');
        lines[k] = {.label = QStringLiteral("I%1").arg(k + 1) + labelTail,
                    .numerator = FormatCarriedFor(numerator, current),
                    .denominator = FormatCarriedFor(resistances[k], current),
                    .text = equals + FormatCarriedFor(currents[k], current) +
                            QStringLiteral(" = ") + current};
    }
    return lines;
}

// "Total I = 12mA + 2.55mA + 2.14mA = 16.70mA"
WorkedLine sumLine(const QString& name, const BranchCurrents& branches) {
    return {.text = name + QStringLiteral(" = ") + FormatCurrent(branches.i1) +
                    QStringLiteral(" + ") + FormatCurrent(branches.i2) + QStringLiteral(" + ") +
                    FormatCurrent(branches.i3) + QStringLiteral(" = ") +
                    FormatCurrent(branches.total)};
}

// "IR1 = 0.50 - 0.30 = 0.20 = 200mA", each term with the figures the result needs.
WorkedLine nodeLine(const QString& name, float a, const QString& sign, float b, float result) {
    const QString resultText = FormatCurrent(result);
    return {.text = name + QStringLiteral(" = ") + FormatCarriedTerm(a, result, resultText) + sign +
                    FormatCarriedTerm(b, result, resultText) + FormatRestated(result, resultText)};
}

} // namespace

float parallelEquivalent(float r1, float r2, float r3) {
    return 1 / (1 / r1 + 1 / r2 + 1 / r3);
}

// The branch currents are worked from the numbers the page shows: the entries as the learner
// typed them and the equivalent resistance as its Single reads, so that 100000000000/1000 is
// 100000000, not the 99999997.95 that the Single holding 99999999999 gives.
BranchCurrents divideByVoltage(float voltage, float r1, float r2, float r3) {
    BranchCurrents result;
    result.equivalentResistance = parallelEquivalent(r1, r2, r3);
    const double shownVoltage = vb::asShown(voltage);
    result.i1 = shownVoltage / vb::asShown(r1);
    result.i2 = shownVoltage / vb::asShown(r2);
    result.i3 = shownVoltage / vb::asShown(r3);
    result.total = voltage / result.equivalentResistance;
    result.voltage = voltage;
    return result;
}

BranchCurrents divideByCurrent(float totalCurrent, float r1, float r2, float r3) {
    BranchCurrents result;
    result.equivalentResistance = parallelEquivalent(r1, r2, r3);
    const double equivalent = vb::asShown(result.equivalentResistance);
    const double current = vb::asShown(totalCurrent);
    result.voltage = equivalent * current;
    result.i1 = equivalent / vb::asShown(r1) * current;
    result.i2 = equivalent / vb::asShown(r2) * current;
    result.i3 = equivalent / vb::asShown(r3) * current;
    result.total = totalCurrent;
    return result;
}

KirchhoffNetwork solveKirchhoffNetwork(float supplyVoltage, const float (&r)[6]) {
    const float section1 = parallelEquivalent(r[0], r[1], r[2]);
    // Worked in double: R4 × R5 of two huge entries overflows a Single, the pair does not.
    const auto section2 =
        static_cast<float>(static_cast<double>(r[3]) * r[4] / (static_cast<double>(r[3]) + r[4]));
    const float section3 = r[5];
    KirchhoffNetwork result;
    result.totalResistance = section1 + section2 + section3;
    result.totalCurrent = supplyVoltage / result.totalResistance;
    const float v1 = section1 * result.totalCurrent;
    const float v2 = section2 * result.totalCurrent;
    const float v3 = section3 * result.totalCurrent;
    result.ir[0] = v1 / r[0];
    result.ir[1] = v1 / r[1];
    result.ir[2] = v1 / r[2];
    result.ir[3] = v2 / r[3];
    result.ir[4] = v2 / r[4];
    result.ir[5] = v3 / r[5];
    return result;
}

NodeCurrents solveNode(float ia, float ib) {
    NodeCurrents result;
    result.ir3 = ia + ib;
    result.ir1 = result.ir3 - ib;
    result.ir2 = result.ir3 - ia;
    return result;
}

DividerBranchWorkedLines voltageDividerWorkedLines(float voltage, float r1, float r2, float r3) {
    const BranchCurrents divider = divideByVoltage(voltage, r1, r2, r3);
    return {.branches =
                branchLines(divider, r1, r2, r3, std::nullopt, voltage, QStringLiteral("= ")),
            .total = sumLine(QStringLiteral("Total I"), divider)};
}

DividerBranchWorkedLines currentDividerWorkedLines(float totalCurrent, float r1, float r2,
                                                   float r3) {
    const BranchCurrents divider = divideByCurrent(totalCurrent, r1, r2, r3);
    return {.branches = branchLines(divider, r1, r2, r3, totalCurrent, divider.equivalentResistance,
                                    QStringLiteral(" = ")),
            .total = sumLine(QStringLiteral("I total"), divider)};
}

std::array<WorkedLine, 3> kirchhoffWorkedLines(float supplyVoltage, const float (&r)[6]) {
    const KirchhoffNetwork network = solveKirchhoffNetwork(supplyVoltage, r);
    const auto& ir = network.ir;
    return {{
        {.text = QStringLiteral("I (IR1 + IR2 + IR3) = ") + FormatCurrent(ir[0]) +
                 QStringLiteral(" + ") + FormatCurrent(ir[1]) + QStringLiteral(" + ") +
                 FormatCurrent(ir[2]) + QStringLiteral(" = ") + FormatCurrent(ir[5])},
        {.text = QStringLiteral("I (IR4 + IR5) = ") + FormatCurrent(ir[3]) + QStringLiteral(" + ") +
                 FormatCurrent(ir[4]) + QStringLiteral(" = ") + FormatCurrent(ir[5])},
        {.text = QStringLiteral("I (IR6) = ") + FormatCurrent(ir[5])},
    }};
}

std::array<WorkedLine, 3> nodeWorkedLines(float ia, float ib) {
    const NodeCurrents node = solveNode(ia, ib);
    const QString minus = QStringLiteral(" - ");
    return {{
        nodeLine(QStringLiteral("IR1"), node.ir3, minus, node.ir2, node.ir1),
        nodeLine(QStringLiteral("IR2"), node.ir3, minus, node.ir1, node.ir2),
        nodeLine(QStringLiteral("IR3"), ia, QStringLiteral(" + "), ib, node.ir3),
    }};
}
