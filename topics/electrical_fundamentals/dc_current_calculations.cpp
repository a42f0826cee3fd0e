// The current-divider and current-law calculations.
#include "topics/electrical_fundamentals/dc_current_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

#include <cmath>
#include <optional>

using namespace fundamentals;

namespace {

// A line for each branch: "I1", then " = 0.10 × " when the total current `factor` is given,
// the numerator over the branch's resistance, then `equals` and the branch current. The
// entries keep the figures they were typed with; the branch current is restated with the
// figures it shows, and a carried numerator (the equivalent resistance) with the fewest
// figures for which the step, worked from the printed numbers, gives that restatement.
std::array<WorkedLine, 3> branchLines(const BranchCurrents& divider, float r1, float r2, float r3,
                                      std::optional<float> factor, float numerator,
                                      bool numeratorEntered, const QString& equals) {
    const float resistances[] = {r1, r2, r3};
    const double currents[] = {divider.i1, divider.i2, divider.i3};
    std::array<WorkedLine, 3> lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString current = FormatCurrent(currents[k]);
        const QString number = restatedNumber(currents[k], current);
        const QString factorText = factor ? enteredOperand(*factor) : QString();
        const QString resistance = enteredOperand(resistances[k]);
        const auto stepFrom = [&](const QString& numeratorText) {
            const double multiplier = factor ? ValueAsPrinted(factorText) : 1.0;
            return multiplier * ValueAsPrinted(numeratorText) / ValueAsPrinted(resistance);
        };
        QString numeratorText = enteredOperand(numerator);
        if (!numeratorEntered) {
            const int figures = figuresToHold(FiguresShown(current), [&](int carried) {
                return heldBy(stepFrom(FormatCarried(numerator, carried)), number);
            });
            numeratorText = FormatCarried(numerator, figures);
        }
        QString labelTail;
        if (factor)
            labelTail =
                QStringLiteral(" = ") + factorText + QLatin1Char(' ') + Times + QLatin1Char(' ');
        lines[k] = {.label = QStringLiteral("I%1").arg(k + 1) + labelTail,
                    .numerator = numeratorText,
                    .denominator = resistance,
                    .text = equals + number + QStringLiteral(" = ") + current};
    }
    return lines;
}

QString formatCurrent(double value) {
    return FormatCurrent(value);
}

// "Total I = 12mA + 2.5532mA + 2.1429mA = 16.70mA": the terms add up, as printed, to the total.
WorkedLine sumLine(const QString& name, const BranchCurrents& branches) {
    return {.text = name + QStringLiteral(" = ") +
                    sumThatHolds({branches.i1, branches.i2, branches.i3}, branches.total,
                                 formatCurrent)};
}

// "IR1 = 0.50 - 0.30 = 0.20 = 200mA", each term with the figures the result needs.
WorkedLine nodeLine(const QString& name, double a, const QString& sign, double b, double result) {
    const QString resultText = FormatCurrent(result);
    return {.text = name + QStringLiteral(" = ") + FormatCarriedTerm(a, result, resultText) + sign +
                    FormatCarriedTerm(b, result, resultText) + QStringLiteral(" = ") +
                    restatedNumber(result, resultText) + QStringLiteral(" = ") + resultText};
}

// The node's lines "IR1 = IR3 - IR2" and "IR2 = IR3 - IR1": the part of the node's current
// that one source gives. IR3 is carried with the figures both differences need, one text in
// both lines. Where the two sources lie six decades or more apart, IR3 is written as the sum it
// is, as a printed IR3 would need more figures than a Single's ("IR1 = (1000000 + 0.30) - 0.30
// = 1000000"); where even the sum cannot hold the smaller current beside the larger, the larger
// is taken from itself first ("IR2 = 1E-30 + (0.30 - 0.30) = 1E-30").
std::array<WorkedLine, 2> remainderLines(double ia, double ib) {
    const double total = ia + ib;
    const QString iaText = FormatCarriedTerm(ia, ib, FormatCurrent(ib));
    const QString ibText = FormatCarriedTerm(ib, ia, FormatCurrent(ia));
    const auto ending = [](double value) {
        const QString text = FormatCurrent(value);
        return QStringLiteral(" = ") + restatedNumber(value, text) + QStringLiteral(" = ") + text;
    };
    const auto restatedOf = [](double value) {
        return restatedNumber(value, FormatCurrent(value));
    };
    const bool apart = ia != 0 && ib != 0 && std::fabs(std::log10(std::fabs(ia / ib))) >= 6;
    if (!apart) {
        const auto holdsBoth = [&](int figures) {
            const double totalPrinted = ValueAsPrinted(operandWithFigures(total, figures));
            return heldBy(totalPrinted - ValueAsPrinted(ibText), restatedOf(ia)) &&
                   heldBy(totalPrinted - ValueAsPrinted(iaText), restatedOf(ib));
        };
        const int least = std::max(FiguresOfCarriedTerm(total, ia, FormatCurrent(ia)),
                                   FiguresOfCarriedTerm(total, ib, FormatCurrent(ib)));
        const QString totalText = operandWithFigures(total, figuresToHold(least, holdsBoth));
        return {{
            {.text = QStringLiteral("IR1 = ") + totalText + QStringLiteral(" - ") + ibText +
                     ending(ia)},
            {.text = QStringLiteral("IR2 = ") + totalText + QStringLiteral(" - ") + iaText +
                     ending(ib)},
        }};
    }
    const QString a = enteredOperand(static_cast<float>(ia));
    const QString b = enteredOperand(static_cast<float>(ib));
    const QString sum = u'(' + a + QStringLiteral(" + ") + b + u')';
    const auto line = [&](const QString& name, double own, const QString& ownText,
                          const QString& otherText) {
        const double sumPrinted = ValueAsPrinted(a) + ValueAsPrinted(b);
        if (heldBy(sumPrinted - ValueAsPrinted(otherText), restatedOf(own)))
            return WorkedLine{.text = name + QStringLiteral(" = ") + sum + QStringLiteral(" - ") +
                                      otherText + ending(own)};
        return WorkedLine{.text = name + QStringLiteral(" = ") + ownText + QStringLiteral(" + (") +
                                  otherText + QStringLiteral(" - ") + otherText + u')' +
                                  ending(own)};
    };
    return {{line(QStringLiteral("IR1"), ia, a, b), line(QStringLiteral("IR2"), ib, b, a)}};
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
    // The branches' sum, in double as they are: a Single's quotient shows its binary error in a
    // huge total (139133744A).
    result.total = result.i1 + result.i2 + result.i3;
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
    result.total = current;
    return result;
}

KirchhoffNetwork solveKirchhoffNetwork(float supplyVoltage, const float (&r)[6]) {
    double R[6];
    for (std::size_t k = 0; k < 6; ++k)
        R[k] = vb::asShown(r[k]);
    const double section1 = 1 / (1 / R[0] + 1 / R[1] + 1 / R[2]);
    const double section2 = R[3] * R[4] / (R[3] + R[4]);
    KirchhoffNetwork result;
    result.totalResistance = section1 + section2 + R[5];
    result.totalCurrent = vb::asShown(supplyVoltage) / result.totalResistance;
    const double v1 = section1 * result.totalCurrent;
    const double v2 = section2 * result.totalCurrent;
    result.ir[0] = v1 / R[0];
    result.ir[1] = v1 / R[1];
    result.ir[2] = v1 / R[2];
    result.ir[3] = v2 / R[3];
    result.ir[4] = v2 / R[4];
    result.ir[5] = result.totalCurrent; // R6 carries the whole current
    return result;
}

NodeCurrents solveNode(float ia, float ib) {
    NodeCurrents result;
    // What remains of IR3 once the other branch's share is taken is each source's own current:
    // taken as entered, not as a difference that would lose figures to a huge IR3.
    result.ir1 = vb::asShown(ia);
    result.ir2 = vb::asShown(ib);
    result.ir3 = result.ir1 + result.ir2;
    return result;
}

DividerBranchWorkedLines voltageDividerWorkedLines(float voltage, float r1, float r2, float r3) {
    const BranchCurrents divider = divideByVoltage(voltage, r1, r2, r3);
    return {.branches =
                branchLines(divider, r1, r2, r3, std::nullopt, voltage, true, QStringLiteral("= ")),
            .total = sumLine(QStringLiteral("Total I"), divider)};
}

DividerBranchWorkedLines currentDividerWorkedLines(float totalCurrent, float r1, float r2,
                                                   float r3) {
    const BranchCurrents divider = divideByCurrent(totalCurrent, r1, r2, r3);
    return {.branches = branchLines(divider, r1, r2, r3, totalCurrent, divider.equivalentResistance,
                                    false, QStringLiteral(" = ")),
            .total = sumLine(QStringLiteral("I total"), divider)};
}

std::array<WorkedLine, 3> kirchhoffWorkedLines(float supplyVoltage, const float (&r)[6]) {
    const KirchhoffNetwork network = solveKirchhoffNetwork(supplyVoltage, r);
    const auto& ir = network.ir;
    // The branch currents add up, as printed, to the current through R6.
    return {{
        {.text = QStringLiteral("I (IR1 + IR2 + IR3) = ") +
                 sumThatHolds({ir[0], ir[1], ir[2]}, ir[5], formatCurrent)},
        {.text = QStringLiteral("I (IR4 + IR5) = ") +
                 sumThatHolds({ir[3], ir[4]}, ir[5], formatCurrent)},
        {.text = QStringLiteral("I (IR6) = ") + FormatCurrent(ir[5])},
    }};
}

std::array<WorkedLine, 3> nodeWorkedLines(float ia, float ib) {
    const NodeCurrents node = solveNode(ia, ib);
    const std::array<WorkedLine, 2> remainders = remainderLines(node.ir1, node.ir2);
    return {{
        remainders[0],
        remainders[1],
        nodeLine(QStringLiteral("IR3"), node.ir1, QStringLiteral(" + "), node.ir2, node.ir3),
    }};
}
