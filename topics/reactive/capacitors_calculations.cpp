// The capacitors' sums and worked lines, worked in double from the entries as the learner typed
// them: an entry of 0.3 is 0.3, not the 0.300000012 its Single holds.
#include "topics/reactive/capacitors_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>
#include <limits>

namespace {

double capacitiveReactanceAt(double frequency, double capacitance) {
    return 1 / (frequency * 6.28 * capacitance);
}

// The number as its general text reads back: seven significant digits. A value a Single
// cannot hold (beyond its range, or below its normal range where it loses digits) keeps its
// double value.
double throughText(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude > std::numeric_limits<float>::max() ||
        (magnitude != 0 && magnitude < std::numeric_limits<float>::min()))
        return value;
    return vb::Val(vb::CStr(static_cast<float>(value)));
}

} // namespace

QString capacitiveReactanceText(float frequency, float capacitance) {
    const double product = 2 * 3.1416 * vb::asShown(frequency) * vb::asShown(capacitance);
    if (product == 0)
        return QStringLiteral("Infinity");
    return FormatResistance(1 / product);
}

WorkedLine capacitiveReactanceLine(float frequency, float capacitance) {
    const QString reactanceText = capacitiveReactanceText(frequency, capacitance);
    return {.label = QStringLiteral("Xc"),
            .numerator = QStringLiteral("1"),
            .denominator = QStringLiteral("2 ") + Times + QStringLiteral(" 3.1416 ") + Times +
                           QLatin1Char(' ') + FormatCarriedFor(frequency, reactanceText) +
                           QLatin1Char(' ') + Times + QLatin1Char(' ') +
                           FormatCarriedFor(capacitance, reactanceText),
            .text = QStringLiteral("= ") + reactanceText};
}

float chartCapacitiveReactance(float capacitance, float frequency) {
    return 1 / (2 * 3.1415927f * capacitance * frequency);
}

CapacitorsCircuit capacitorsInSeries(float enteredVoltage, float enteredFrequency, float c1,
                                     float c2, float c3) {
    const double voltage = vb::asShown(enteredVoltage);
    const double frequency = vb::asShown(enteredFrequency);
    const double capacitances[3] = {vb::asShown(c1), vb::asShown(c2), vb::asShown(c3)};
    CapacitorsCircuit circuit;
    // The total goes through its text form before the reactance is worked out from it.
    circuit.total =
        throughText(1 / (1 / capacitances[0] + 1 / capacitances[1] + 1 / capacitances[2]));
    circuit.totalReactance = capacitiveReactanceAt(frequency, circuit.total);
    circuit.totalText = FormatCapacitance(circuit.total);
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = capacitiveReactanceAt(frequency, capacitances[k]);
    circuit.current =
        voltage / (circuit.reactances[0] + circuit.reactances[1] + circuit.reactances[2]);
    for (int k = 0; k < 3; ++k)
        circuit.partTexts[k] = FormatVoltage(throughText(circuit.current * circuit.reactances[k]));
    return circuit;
}

CapacitorsCircuit capacitorsInParallel(float enteredVoltage, float enteredFrequency, float c1,
                                       float c2, float c3) {
    const double voltage = vb::asShown(enteredVoltage);
    const double frequency = vb::asShown(enteredFrequency);
    const double capacitances[3] = {vb::asShown(c1), vb::asShown(c2), vb::asShown(c3)};
    CapacitorsCircuit circuit;
    circuit.total = capacitances[0] + capacitances[1] + capacitances[2];
    circuit.totalText = FormatCapacitance(circuit.total);
    circuit.totalReactance = capacitiveReactanceAt(frequency, circuit.total);
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = capacitiveReactanceAt(frequency, capacitances[k]);
    circuit.current =
        voltage /
        (1 / (1 / circuit.reactances[0] + 1 / circuit.reactances[1] + 1 / circuit.reactances[2]));
    for (int k = 0; k < 3; ++k)
        circuit.partTexts[k] = FormatCurrent(throughText(voltage / circuit.reactances[k]));
    return circuit;
}

SeriesCapacitorLines seriesCapacitorLines(float voltage, float frequency, float c1, float c2,
                                          float c3) {
    const CapacitorsCircuit c = capacitorsInSeries(voltage, frequency, c1, c2, c3);
    SeriesCapacitorLines result;
    result.totalText = QStringLiteral("= ") + c.totalText;
    for (const float part : {c1, c2, c3})
        result.partTexts.append(FormatCarriedFor(part, c.totalText));
    const QString currentText = FormatCurrent(c.current);
    result.lines.append({.label = QStringLiteral("I"),
                         .numerator = FormatCarriedFor(voltage, currentText),
                         .denominator = FormatCarriedFor(c.totalReactance, currentText),
                         .text = QStringLiteral("= ") + currentText});
    for (int k = 0; k < 3; ++k)
        result.lines.append({.text = QStringLiteral("V%1 = ").arg(k + 1) +
                                     FormatCarried(c.reactances[k], FiguresShown(c.partTexts[k])) +
                                     QLatin1Char(' ') + Times + QLatin1Char(' ') +
                                     FormatCarried(c.current, FiguresShown(c.partTexts[k])) +
                                     QStringLiteral(" = ") + c.partTexts[k]});
    return result;
}

QList<WorkedLine> parallelCapacitorLines(float voltage, float frequency, float c1, float c2,
                                         float c3) {
    const CapacitorsCircuit c = capacitorsInParallel(voltage, frequency, c1, c2, c3);
    const auto term = [&](float part) { return FormatCarriedTerm(part, c.total, c.totalText); };
    const QString currentText = FormatCurrent(c.current);
    QList<WorkedLine> lines{{.text = QStringLiteral("C = ") + term(c1) + QStringLiteral(" + ") +
                                     term(c2) + QStringLiteral(" + ") + term(c3) +
                                     QStringLiteral(" = ") + c.totalText},
                            {.label = QStringLiteral("I"),
                             .numerator = FormatCarriedFor(voltage, currentText),
                             .denominator = FormatCarriedFor(c.totalReactance, currentText),
                             .text = QStringLiteral("= ") + currentText}};
    for (int k = 0; k < 3; ++k)
        lines.append({.label = QStringLiteral("I%1").arg(k + 1),
                      .numerator = FormatCarriedFor(voltage, c.partTexts[k]),
                      .denominator = FormatCarriedFor(c.reactances[k], c.partTexts[k]),
                      .text = QStringLiteral("= ") + c.partTexts[k]});
    return lines;
}
