// The calculations of the simple DC circuits window.
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/product_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

using namespace fundamentals;

namespace {

// No brackets are added, so a sum used as a denominator reads as in "100 × 470/100 + 470". A sum
// of three terms is made by nesting two calls.
QString plus(const QString& a, const QString& b) {
    return a + QStringLiteral(" + ") + b;
}

// "label = numerator/denominator = result = result with its unit".
WorkedLine fractionLine(const QString& label, const QString& numerator, const QString& denominator,
                        double result, const QString& withUnit) {
    // The text from restated starts with its own " = ", so it follows the fraction with no
    // separator added here.
    return {.label = label,
            .numerator = numerator,
            .denominator = denominator,
            .text = restated(result, withUnit)};
}

// Two resistances in parallel: the product of two huge entries (1E+30 × 1E+30) would overflow
// a Single although the result, half of either, does not.
double parallelPair(double a, double b) {
    // In double, 100 and 470 give 47000/570 = 82.456. One resistance of 0 gives 0; two give 0/0,
    // which is not a number.
    return a * b / (a + b);
}

// The series total carried into the current's quotient with the figures the quotient needs. A
// whole number of more figures than a Single holds (100000000690 for 1E11 + 470 + 220) is
// carried in exponent form with those figures (1.00E+11), not with digits the step never uses.
QString totalCarried(double total, double voltage, const QString& current) {
    // The first attempt takes the fewest figures, from the current's own up, with which the
    // voltage divided by the printed total still rounds to the printed current.
    const QString carried = carriedToHold(
        total, [&](double printed) { return voltage / printed; }, current);
    // Only a whole number of more than seven figures goes on to the exponent form; a text with a
    // decimal point is returned as it stands.
    constexpr int SingleFigures = 7;
    if (FiguresShown(carried) <= SingleFigures || carried.contains(u'.'))
        return carried;
    // The precision of the 'E' format counts the digits after the point, hence one less than the
    // significant figures: 3 figures give 1.00E+11.
    const auto exponentForm = [&](int figures) { return QString::number(total, 'E', figures - 1); };
    // The search runs again because the exponent text is rounded differently from the text tested
    // above. Each candidate is read back as a number, so the test sees just what the learner will
    // divide by.
    const int figures = figuresToHold(FiguresShown(current), [&](int f) {
        return heldBy(voltage / exponentForm(f).toDouble(), current);
    });
    return exponentForm(figures);
}

} // namespace

SeriesCircuit seriesCircuit(float batteryVoltage, float r1, float r2, float r3) {
    // asShown gives the double that the Single reads as (0.137, not 0.13699999), so the sum and
    // quotient below start from the typed figures.
    const double resistors[] = {vb::asShown(r1), vb::asShown(r2), vb::asShown(r3)};
    const double total = resistors[0] + resistors[1] + resistors[2];
    const double current = vb::asShown(batteryVoltage) / total;
    // The drops use the unrounded current, so they add up to the battery voltage but for a
    // double's own rounding: 6.30 V over 790 gives 0.797, 3.748 and 1.754 V.
    return {
        total, current, {resistors[0] * current, resistors[1] * current, resistors[2] * current}};
}

// The battery current comes from the equivalent resistance, not from adding the branches, yet the
// two agree: 6.30 V across 100 and 470 gives 0.0764 A, which is 0.0630 + 0.0134.
ParallelCircuit parallelCircuit(float batteryVoltage, float r1, float r2) {
    const double voltage = vb::asShown(batteryVoltage);
    const double equivalent = parallelPair(vb::asShown(r1), vb::asShown(r2));
    return {equivalent, voltage / equivalent, voltage / vb::asShown(r1), voltage / vb::asShown(r2)};
}

// With no load the lower arm is Rb alone and the load current is a fixed 0. For 6.30 V over 47000
// and 2200 the current is 6.30/49200 = 0.000128 A and the output 0.282 V.
DividerCircuit unloadedDivider(float inputVoltage, float ra, float rb) {
    const double lower = vb::asShown(rb);
    const double current = vb::asShown(inputVoltage) / (vb::asShown(ra) + lower);
    return {lower, current, current * lower, 0};
}

// The load changes the lower arm first, and the current and output follow from that arm. The load
// current divides by rl, so rl has to be other than 0.
DividerCircuit loadedDivider(float inputVoltage, float ra, float rb, float rl) {
    const double lowerArm = parallelPair(vb::asShown(rb), vb::asShown(rl));
    const double current = vb::asShown(inputVoltage) / (lowerArm + vb::asShown(ra));
    const double output = lowerArm * current;
    return {lowerArm, current, output, output / vb::asShown(rl)};
}

// One flag stands for both switches, so the two outputs are always opposite: pressed gives 0 and
// the supply, released gives the supply and 0. The values are in the order pullDown, pullUp.
PullOutputs pullOutputs(float supplyVoltage, bool switchesPressed) {
    if (switchesPressed)
        return {0, supplyVoltage};
    return {supplyVoltage, 0};
}

QList<WorkedLine> seriesWorkedLines(float batteryVoltage, float r1, float r2, float r3) {
    const SeriesCircuit circuit = seriesCircuit(batteryVoltage, r1, r2, r3);
    const QString totalText = FormatResistance(circuit.total);
    const QString currentText = FormatCurrent(circuit.current);
    const QString voltage = enteredOperand(batteryVoltage);
    const QString current = restatedNumber(circuit.current, currentText);
    QList<WorkedLine> lines{
        {.text = QStringLiteral("Total Resistance = ") +
                 plus(plus(enteredOperand(r1), enteredOperand(r2)), enteredOperand(r3)) +
                 restated(circuit.total, totalText)},
        fractionLine(QStringLiteral("I"), voltage,
                     totalCarried(circuit.total, ValueAsPrinted(voltage), current), circuit.current,
                     currentText),
    };
    // The order must match that of circuit.drops, since k picks the resistor and its drop
    // together.
    const float resistors[] = {r1, r2, r3};
    for (int k = 0; k < 3; ++k) {
        const QString dropText = FormatVoltage(circuit.drops[k]);
        // The current is carried afresh for each drop, so the VR lines may show it with different
        // numbers of figures.
        lines.append({.text = QStringLiteral("VR%1 = ").arg(k + 1) +
                              productStep(circuit.current, enteredOperand(resistors[k]),
                                          circuit.drops[k], dropText)});
    }
    return lines;
}

QList<WorkedLine> parallelWorkedLines(float batteryVoltage, float r1, float r2) {
    const ParallelCircuit circuit = parallelCircuit(batteryVoltage, r1, r2);
    const QString equivalentText = FormatResistance(circuit.equivalent);
    const QString currentText = FormatCurrent(circuit.current);
    const QString branch1Text = FormatCurrent(circuit.branch1);
    const QString branch2Text = FormatCurrent(circuit.branch2);
    const QString voltage = enteredOperand(batteryVoltage);
    const QString current = restatedNumber(circuit.current, currentText);
    return {
        fractionLine(QStringLiteral("Equiv R"), times(enteredOperand(r1), enteredOperand(r2)),
                     plus(enteredOperand(r1), enteredOperand(r2)), circuit.equivalent,
                     equivalentText),
        fractionLine(QStringLiteral("I"), voltage,
                     carriedToHold(
                         circuit.equivalent,
                         [&](double equivalent) { return ValueAsPrinted(voltage) / equivalent; },
                         current),
                     circuit.current, currentText),
        fractionLine(QStringLiteral("I1"), voltage, enteredOperand(r1), circuit.branch1,
                     branch1Text),
        fractionLine(QStringLiteral("I2"), voltage, enteredOperand(r2), circuit.branch2,
                     branch2Text),
    };
}

// The current's denominator is the sum of the entries, so only the current itself is carried, into
// the Vout product.
QList<WorkedLine> potentialDividerWorkedLines(float inputVoltage, float ra, float rb) {
    const DividerCircuit divider = unloadedDivider(inputVoltage, ra, rb);
    const QString currentText = FormatCurrent(divider.current);
    const QString outputText = FormatVoltage(divider.output);
    return {
        fractionLine(QStringLiteral("I"), enteredOperand(inputVoltage),
                     plus(enteredOperand(ra), enteredOperand(rb)), divider.current, currentText),
        {.text = QStringLiteral("Vout = ") +
                 productStep(divider.current, enteredOperand(rb), divider.output, outputText)},
    };
}

QList<WorkedLine> loadedDividerWorkedLines(float inputVoltage, float ra, float rb, float rl) {
    const DividerCircuit divider = loadedDivider(inputVoltage, ra, rb, rl);
    const QString lowerText = FormatResistance(divider.lowerArm);
    const QString currentText = FormatCurrent(divider.current);
    const QString outputText = FormatVoltage(divider.output);
    const QString loadText = FormatCurrent(divider.loadCurrent);
    const QString voltage = enteredOperand(inputVoltage);
    const QString upper = enteredOperand(ra);
    const QString current = restatedNumber(divider.current, currentText);
    // The arm is tested inside the whole denominator, Ra plus arm, because a large Ra hides more
    // of the arm's rounding than a bare quotient would.
    const QString lowerForCurrent = carriedToHold(
        divider.lowerArm,
        [&](double arm) { return ValueAsPrinted(voltage) / (ValueAsPrinted(upper) + arm); },
        current);
    // The lower arm is carried into the output's product too: with the figures both steps need.
    const QString output = restatedNumber(divider.output, outputText);
    // The search starts from the figures the current's step needed and adds more until current
    // times arm, both written with the same count, rounds to the printed output. One text of the
    // arm can then serve both lines.
    const int bothFigures = figuresToHold(FiguresShown(lowerForCurrent), [&](int figures) {
        return heldBy(ValueAsPrinted(operandWithFigures(divider.current, figures)) *
                          ValueAsPrinted(operandWithFigures(divider.lowerArm, figures)),
                      output);
    });
    const QString lower = operandWithFigures(divider.lowerArm, bothFigures);
    const QString load = enteredOperand(rl);
    // The lines follow the working: Rx feeds I, both feed Vout, and Vout feeds Iout. In the last
    // line the carried value is therefore the numerator, and the load below it is an entry.
    return {
        fractionLine(QStringLiteral("Rx"), times(enteredOperand(rb), load),
                     plus(enteredOperand(rb), load), divider.lowerArm, lowerText),
        fractionLine(QStringLiteral("I"), voltage, plus(upper, lower), divider.current,
                     currentText),
        {.text = QStringLiteral("Vout = ") +
                 productStep(divider.current, lower, divider.output, outputText)},
        fractionLine(QStringLiteral("Iout"),
                     carriedToHold(
                         divider.output,
                         [&](double output) { return output / ValueAsPrinted(load); },
                         restatedNumber(divider.loadCurrent, loadText)),
                     load, divider.loadCurrent, loadText),
    };
}
