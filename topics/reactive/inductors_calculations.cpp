// The inductors' sums and worked lines, worked in double from the entries as the learner typed
// them: an entry of 99999999999 is 100000000000, not the 99999997952 its Single holds.
#include "topics/reactive/inductors_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/reactive/carried_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace reactive_steps;

namespace {

double inductiveReactanceAt(double frequency, double inductance) {
    return frequency * 6.28 * inductance;
}

// "I = V/X = current": the voltage as typed over the reactance with a figure more than the
// current shows (at least the figures of its own picture text), the current worked from them.
// The picture prints the reactance as this line does: its own text where that reads as the same
// number ("533.80R") or carries a prefix ("1.10k" beside 1099 in the line), else the ohms the
// line works with ("0.0011775R", not 0.00118R).
struct InductorCurrentStep {
    WorkedLine line;
    QString reactanceText;
    QString text;
    double value = 0;
};
// Whether a current's text has a prefix (46.83mA), so that it reads as another number than the
// amperes a calculator gives.
bool prefixed(double current, const QString& text) {
    return std::fabs(ValueAsPrinted(text) - current) > 1e-6 * std::fabs(current);
}

// "= 0.046834 = 46.83mA": a current with a prefix is restated in amperes first, as the voltage
// over ohms gives it on a calculator; one in amperes reads as it is ("= 21231.42A").
QString currentEnding(double current, const QString& text) {
    if (!std::isfinite(current) || !prefixed(current, text))
        return QStringLiteral("= ") + text;
    return one_text::restatedEnding(current, text);
}

InductorCurrentStep inductorCurrentStep(const QString& label, float voltage, double reactance,
                                        const QString& equals) {
    const double v = entered(voltage);
    const QString ownText = FormatResistance(reactance);
    // The circuit's current; the reactance is carried with the figures that divide the voltage
    // into it as printed (25/45.33375 = 551.47mA, where 25/45.3338 gives 551.46mA).
    const double current = v / reactance;
    const QString text = FormatCurrent(current);
    const int figures = figuresFor(
        std::array{reactance}, std::max(FiguresShown(ownText), FiguresShown(text) + 1),
        [&](const std::array<double, 1>& printed) { return v / printed[0]; },
        [&](double worked) { return FormatCurrent(worked) == text; });
    const QString number = withFigures(reactance, figures);
    const double shown = std::isfinite(reactance) ? ValueAsPrinted(number) : reactance;
    const QString ownNumber = one_text::plainNumber(reactance, ownText);
    // A text in kilohms or more keeps its prefix: the line shows its ohms in full beside it.
    const bool sameNumber =
        !std::isfinite(reactance) || ownNumber.isEmpty() || ValueAsPrinted(ownNumber) == shown;
    return {{.label = label,
             .numerator = enteredText(voltage),
             .denominator = number,
             .text = (equals.startsWith(u' ') ? QStringLiteral(" ") : QString()) +
                     currentEnding(current, text)},
            sameNumber ? ownText : number + QLatin1Char('R'),
            text,
            current};
}

// A reactance not printed elsewhere, carried into a product with the figures that make it hold
// for the result its own figures give.
QString productReactance(double reactance, const QString& resultText) {
    return withFigures(reactance, std::max(FiguresShown(FormatResistance(reactance)),
                                           FiguresShown(resultText) + 1));
}

} // namespace

double inductiveReactance(float frequency, float inductance) {
    return 2 * 3.1416 * vb::asShown(frequency) * vb::asShown(inductance);
}

WorkedLine inductiveReactanceLine(float frequency, float inductance) {
    return {.text =
                QStringLiteral("XL = 2 ") + Times + QStringLiteral(" 3.1416 ") + Times +
                QLatin1Char(' ') + enteredText(frequency) + QLatin1Char(' ') + Times +
                QLatin1Char(' ') + enteredText(inductance) +
                one_text::restated(inductiveReactance(frequency, inductance),
                                   FormatResistance(inductiveReactance(frequency, inductance)))};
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

SeriesInductorWork seriesInductorWork(float voltage, float frequency, float l1, float l2,
                                      float l3) {
    const InductorsCircuit c = inductorsInSeries(voltage, frequency, l1, l2, l3);
    SeriesInductorWork work;
    const QString totalText = FormatInductance(c.total);
    const auto term = [&](float part) { return FormatCarriedTerm(part, c.total, totalText); };
    const InductorCurrentStep current =
        inductorCurrentStep(QStringLiteral("I"), voltage, c.totalReactance, QStringLiteral(" = "));
    work.lines = {{.text = QStringLiteral("L = ") + term(l1) + QStringLiteral(" + ") + term(l2) +
                           QStringLiteral(" + ") + term(l3) + FormatRestated(c.total, totalText)},
                  current.line};
    work.totalReactanceText = current.reactanceText;
    work.currentText = current.text;
    // The part voltages are the circuit's own (current × reactance); the current is carried
    // into them with the figures that give each as printed ("V2 = 0.046834 × 314 = 14.71V",
    // where 0.04683 × 314 gives 14.70), one number for the three lines.
    // Each part is restated in volts before its prefix ("= 0.29412 = 294.12mV").
    std::array<QString, 3> reactanceNumbers;
    std::array<double, 3> parts{};
    std::array<QString, 3> partNumbers;
    for (int k = 0; k < 3; ++k) {
        parts[k] = current.value * c.reactances[k];
        work.partTexts[k] = FormatVoltage(parts[k]);
        partNumbers[k] = one_text::shown(parts[k], work.partTexts[k]).number;
        reactanceNumbers[k] = productReactance(c.reactances[k], work.partTexts[k]);
    }
    const int currentFigures = figuresThatHold(
        FiguresShown(one_text::shown(current.value, current.text).number), [&](int figures) {
            const double carried = carriedValue(current.value, figures);
            for (int k = 0; k < 3; ++k) {
                const double reactance = ValueAsPrinted(reactanceNumbers[k]);
                if (std::isfinite(parts[k]) &&
                    (FormatVoltage(carried * reactance) != work.partTexts[k] ||
                     !readsAsWorked(partNumbers[k], carried * reactance)))
                    return false;
            }
            return true;
        });
    const QString currentNumber = withFigures(current.value, currentFigures);
    // The current's own line restates it with those figures, worked from the total reactance
    // carried with the figures that give them: the page shows the current one way.
    if (std::isfinite(current.value) && prefixed(current.value, current.text)) {
        const double v = entered(voltage);
        const int reactanceFigures = figuresFor(
            std::array{c.totalReactance}, FiguresShown(current.line.denominator),
            [&](const std::array<double, 1>& printed) { return v / printed[0]; },
            [&](double worked) { return withFigures(worked, currentFigures) == currentNumber; });
        work.lines[1].denominator = withFigures(c.totalReactance, reactanceFigures);
        work.lines[1].text =
            QStringLiteral(" = ") + currentNumber + QStringLiteral(" = ") + current.text;
    }
    for (int k = 0; k < 3; ++k)
        work.lines.append({.text = QStringLiteral("V%1 = ").arg(k + 1) + currentNumber +
                                   QLatin1Char(' ') + Times + QLatin1Char(' ') +
                                   reactanceNumbers[k] +
                                   one_text::restated(parts[k], work.partTexts[k])});
    return work;
}

QList<WorkedLine> seriesInductorLines(float voltage, float frequency, float l1, float l2,
                                      float l3) {
    return seriesInductorWork(voltage, frequency, l1, l2, l3).lines;
}

ParallelLines parallelInductorLines(float voltage, float frequency, float l1, float l2, float l3) {
    const InductorsCircuit c = inductorsInParallel(voltage, frequency, l1, l2, l3);
    ParallelLines lines;
    const QString totalText = FormatInductance(c.total);
    lines.totalText = FormatRestated(c.total, totalText);
    for (const float part : {l1, l2, l3})
        lines.partTexts.append(enteredText(part));
    const InductorCurrentStep current =
        inductorCurrentStep(QStringLiteral("I"), voltage, c.totalReactance, QStringLiteral(" = "));
    lines.totalReactanceText = current.reactanceText;
    lines.currents.append(current.line);
    lines.currentTexts.append(current.text);
    for (int k = 0; k < 3; ++k) {
        const InductorCurrentStep branch =
            inductorCurrentStep(QStringLiteral("I%1").arg(k + 1), voltage, c.reactances[k],
                                k == 2 ? QStringLiteral("= ") : QStringLiteral(" = "));
        lines.currents.append(branch.line);
        lines.currentTexts.append(branch.text);
    }
    return lines;
}
