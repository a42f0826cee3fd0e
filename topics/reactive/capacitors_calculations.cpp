// The capacitors' sums and worked lines, worked in double from the entries as the learner typed
// them: an entry of 0.3 is 0.3, not the 0.300000012 its Single holds.
#include "topics/reactive/capacitors_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/reactive/carried_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace reactive_steps;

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

// "I = V/Xc = 0.0062893 = 6.29mA": the voltage as typed, the reactance with the figures that
// make the quotient, worked from them as printed, the amperes a calculator gives (with the
// figures of the current's text) and then the current as printed.
WorkedLine currentLine(const QString& label, float voltage, double reactance, double current,
                       const QString& currentText) {
    const double v = entered(voltage);
    const QString number = one_text::shown(current, currentText).number;
    const int figures = figuresFor(
        std::array{reactance}, FiguresShown(currentText), [&](const auto& x) { return v / x[0]; },
        [&](double i) {
            return readsAsWorked(number, i) && FormatCurrent(throughText(i)) == currentText;
        });
    return {.label = label,
            .numerator = enteredText(voltage),
            .denominator = withFigures(reactance, figures),
            .text = one_text::restatedEnding(current, currentText)};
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
    const double product = 2 * 3.1416 * vb::asShown(frequency) * vb::asShown(capacitance);
    // The ohms a calculator gives before their prefix: "= 159154.94 = 159.15k".
    const QString ending = product == 0 ? QStringLiteral("= ") + reactanceText
                                        : one_text::restatedEnding(1 / product, reactanceText);
    return {.label = QStringLiteral("Xc"),
            .numerator = QStringLiteral("1"),
            .denominator = QStringLiteral("2 ") + Times + QStringLiteral(" 3.1416 ") + Times +
                           QLatin1Char(' ') + enteredText(frequency) + QLatin1Char(' ') + Times +
                           QLatin1Char(' ') + enteredText(capacitance),
            .text = ending};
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
    result.totalText = one_text::restatedEnding(c.total, c.totalText);
    for (const float part : {c1, c2, c3})
        result.partTexts.append(enteredText(part));
    result.lines.append(currentLine(QStringLiteral("I"), voltage, c.totalReactance, c.current,
                                    FormatCurrent(c.current)));
    // The current is one text in the three part voltages: the figures that make all three hold.
    int least = 0;
    for (int k = 0; k < 3; ++k)
        least = std::max(least, FiguresShown(c.partTexts[k]));
    // Each part is restated in volts before its prefix ("= 0.31973 = 319.73mV").
    std::array<double, 3> parts{};
    std::array<QString, 3> partNumbers;
    for (int k = 0; k < 3; ++k) {
        parts[k] = c.current * c.reactances[k];
        partNumbers[k] = one_text::shown(parts[k], c.partTexts[k]).number;
    }
    const auto holdsWith = [&](int f) {
        for (int k = 0; k < 3; ++k) {
            const double worked = carriedValue(c.reactances[k], f) * carriedValue(c.current, f);
            if (FormatVoltage(throughText(worked)) != c.partTexts[k] ||
                (std::isfinite(parts[k]) && !readsAsWorked(partNumbers[k], worked)))
                return false;
        }
        return true;
    };
    // Where even the full values do not print the parts (a current with no value), no figures
    // would make the steps hold.
    const int figures = holdsWith(MostCarriedFigures + 2) ? figuresThatHold(least, holdsWith)
                                                          : std::max(least, LeastCarriedFigures);
    for (int k = 0; k < 3; ++k)
        result.lines.append({.text = QStringLiteral("V%1 = ").arg(k + 1) +
                                     withFigures(c.reactances[k], figures) + QLatin1Char(' ') +
                                     Times + QLatin1Char(' ') + withFigures(c.current, figures) +
                                     one_text::restated(parts[k], c.partTexts[k])});
    return result;
}

QList<WorkedLine> parallelCapacitorLines(float voltage, float frequency, float c1, float c2,
                                         float c3) {
    const CapacitorsCircuit c = capacitorsInParallel(voltage, frequency, c1, c2, c3);
    QList<WorkedLine> lines{{.text = QStringLiteral("C = ") + enteredText(c1) +
                                     QStringLiteral(" + ") + enteredText(c2) +
                                     QStringLiteral(" + ") + enteredText(c3) +
                                     one_text::restated(c.total, c.totalText)},
                            currentLine(QStringLiteral("I"), voltage, c.totalReactance, c.current,
                                        FormatCurrent(c.current))};
    for (int k = 0; k < 3; ++k)
        lines.append(currentLine(QStringLiteral("I%1").arg(k + 1), voltage, c.reactances[k],
                                 entered(voltage) / c.reactances[k], c.partTexts[k]));
    return lines;
}
