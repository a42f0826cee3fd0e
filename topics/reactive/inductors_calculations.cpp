// The inductors' sums and worked lines, worked in double from the entries as the learner typed
// them: an entry of 99999999999 is 100000000000, not the 99999997952 its Single holds.
#include "topics/reactive/inductors_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/reactive/carried_figures.h"

#include <algorithm>
#include <cmath>

using namespace reactive_steps;

namespace {

double inductiveReactanceAt(double frequency, double inductance) {
    return frequency * 6.28 * inductance;
}

// "I = V/X = current": the voltage and the reactance with the figures that make the quotient,
// worked from them as printed, the current as printed.
WorkedLine currentLine(const QString& label, float voltage, double reactance, double current,
                       const QString& equals) {
    const QString currentText = FormatCurrent(current);
    const double v = entered(voltage);
    const int figures = figuresForStep(
        std::array{reactance}, currentText, [&](const auto& x) { return v / x[0]; },
        [](double i) { return FormatCurrent(i); });
    return {.label = label,
            .numerator = enteredText(voltage),
            .denominator = withFigures(reactance, figures),
            .text = equals + currentText};
}

} // namespace

double inductiveReactance(float frequency, float inductance) {
    return 2 * 3.1416 * vb::asShown(frequency) * vb::asShown(inductance);
}

WorkedLine inductiveReactanceLine(float frequency, float inductance) {
    return {.text = QStringLiteral("XL = 2 ") + Times + QStringLiteral(" 3.1416 ") + Times +
                    QLatin1Char(' ') + enteredText(frequency) + QLatin1Char(' ') + Times +
                    QLatin1Char(' ') + enteredText(inductance) + QStringLiteral(" = ") +
                    FormatResistance(inductiveReactance(frequency, inductance))};
}

float chartInductiveReactance(float inductance, float frequency) {
    return 2 * 3.1415927f * inductance * frequency;
}

InductorsCircuit inductorsInSeries(float enteredVoltage, float enteredFrequency, float l1, float l2,
                                   float l3) {
    const double voltage = vb::asShown(enteredVoltage);
    const double frequency = vb::asShown(enteredFrequency);
    const double inductances[3] = {vb::asShown(l1), vb::asShown(l2), vb::asShown(l3)};
    InductorsCircuit circuit;
    circuit.total = inductances[0] + inductances[1] + inductances[2];
    circuit.totalReactance = inductiveReactanceAt(frequency, circuit.total);
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = inductiveReactanceAt(frequency, inductances[k]);
    const double sum = circuit.reactances[0] + circuit.reactances[1] + circuit.reactances[2];
    circuit.current = voltage / sum;
    for (int k = 0; k < 3; ++k)
        circuit.parts[k] = circuit.current * circuit.reactances[k];
    return circuit;
}

InductorsCircuit inductorsInParallel(float enteredVoltage, float enteredFrequency, float l1,
                                     float l2, float l3) {
    const double voltage = vb::asShown(enteredVoltage);
    const double frequency = vb::asShown(enteredFrequency);
    const double inductances[3] = {vb::asShown(l1), vb::asShown(l2), vb::asShown(l3)};
    InductorsCircuit circuit;
    circuit.total = 1 / (1 / inductances[0] + 1 / inductances[1] + 1 / inductances[2]);
    circuit.totalReactance = inductiveReactanceAt(frequency, circuit.total);
    for (int k = 0; k < 3; ++k)
        circuit.reactances[k] = inductiveReactanceAt(frequency, inductances[k]);
    const double combined =
        1 / (1 / circuit.reactances[0] + 1 / circuit.reactances[1] + 1 / circuit.reactances[2]);
    circuit.current = voltage / combined;
    for (int k = 0; k < 3; ++k)
        circuit.parts[k] = voltage / circuit.reactances[k];
    return circuit;
}

QList<WorkedLine> seriesInductorLines(float voltage, float frequency, float l1, float l2,
                                      float l3) {
    const InductorsCircuit c = inductorsInSeries(voltage, frequency, l1, l2, l3);
    const QString totalText = FormatInductance(c.total);
    const auto term = [&](float part) { return FormatCarriedTerm(part, c.total, totalText); };
    QList<WorkedLine> lines{{.text = QStringLiteral("L = ") + term(l1) + QStringLiteral(" + ") +
                                     term(l2) + QStringLiteral(" + ") + term(l3) +
                                     FormatRestated(c.total, totalText)},
                            currentLine(QStringLiteral("I"), voltage, c.totalReactance, c.current,
                                        QStringLiteral(" = "))};
    // The current is one text in the three part voltages: the figures that make all three hold.
    QString partTexts[3];
    int least = 0;
    for (int k = 0; k < 3; ++k) {
        partTexts[k] = FormatVoltage(c.parts[k]);
        least = std::max(least, FiguresShown(partTexts[k]));
    }
    const int figures =
        std::isfinite(c.current)
            ? figuresThatHold(least,
                              [&](int f) {
                                  for (int k = 0; k < 3; ++k) {
                                      if (FormatVoltage(carriedValue(c.current, f) *
                                                        carriedValue(c.reactances[k], f)) !=
                                          partTexts[k])
                                          return false;
                                  }
                                  return true;
                              })
            : std::max(least, LeastCarriedFigures);
    for (int k = 0; k < 3; ++k) {
        lines.append({.text = QStringLiteral("V%1 = ").arg(k + 1) +
                              withFigures(c.current, figures) + QLatin1Char(' ') + Times +
                              QLatin1Char(' ') + withFigures(c.reactances[k], figures) +
                              QStringLiteral(" = ") + partTexts[k]});
    }
    return lines;
}

ParallelLines parallelInductorLines(float voltage, float frequency, float l1, float l2, float l3) {
    const InductorsCircuit c = inductorsInParallel(voltage, frequency, l1, l2, l3);
    ParallelLines lines;
    const QString totalText = FormatInductance(c.total);
    lines.totalText = FormatRestated(c.total, totalText);
    for (const float part : {l1, l2, l3})
        lines.partTexts.append(enteredText(part));
    lines.currents.append(currentLine(QStringLiteral("I"), voltage, c.totalReactance, c.current,
                                      QStringLiteral(" = ")));
    for (int k = 0; k < 3; ++k)
        lines.currents.append(currentLine(QStringLiteral("I%1").arg(k + 1), voltage,
                                          c.reactances[k], c.parts[k],
                                          k == 2 ? QStringLiteral("= ") : QStringLiteral(" = ")));
    return lines;
}
