// The resistive voltage divider's calculations.
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"

namespace {

// "Vout = 30 × " lower over "R1 + lower", "= 9.59 = 9.59V".
WorkedLine ratioLine(float inputVoltage, float r1, float lower, double outputVoltage) {
    const QString output = FormatVoltage(outputVoltage);
    return {.label = QStringLiteral("Vout = ") + FormatCarriedFor(inputVoltage, output) +
                     QLatin1Char(' ') + Times + QLatin1Char(' '),
            .numerator = FormatCarriedFor(lower, output),
            .denominator = FormatCarriedFor(r1, output) + QStringLiteral(" + ") +
                           FormatCarriedFor(lower, output),
            .text = FormatRestatedEnding(outputVoltage, output)};
}

} // namespace

DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2) {
    DividerResult result;
    result.totalResistance = r1 + r2;
    result.current = double(inputVoltage) / (r1 + r2);
    result.outputVoltage = result.current * r2;
    return result;
}

float parallelPair(float a, float b) {
    return a * b / (a + b);
}

DividerResult loadedVoltageDividerOutput(float inputVoltage, float r1, float r2, float load) {
    const float lower = parallelPair(r2, load);
    DividerResult result;
    result.totalResistance = lower + r1;
    result.outputVoltage = double(lower) / (lower + r1) * inputVoltage;
    result.current = double(inputVoltage) / (lower + r1);
    return result;
}

double unloadedOutputVoltage(float inputVoltage, float r1, float r2) {
    return double(r2) / (r2 + r1) * inputVoltage;
}

DividerWorkedLines voltageDividerWorkedLines(float inputVoltage, float r1, float r2) {
    const DividerResult divider = voltageDividerOutput(inputVoltage, r1, r2);
    const QString inputText = FormatVoltage(inputVoltage);
    const QString currentText = FormatCurrent(divider.current);
    const QString totalText = FormatResistance(divider.totalResistance);
    const QString outputText = FormatVoltage(divider.outputVoltage);
    // Each step carries its operands with the figures its result shows.
    const auto series = [&](const QString& resultText) {
        return FormatCarriedFor(r1, resultText) + QStringLiteral(" + ") +
               FormatCarriedFor(r2, resultText);
    };
    return {
        .supply = {.text = QStringLiteral("Vin = ") + FormatCarriedFor(divider.current, inputText) +
                           QLatin1Char(' ') + Times + QStringLiteral(" (") + series(inputText) +
                           QLatin1Char(')') + FormatRestated(inputVoltage, inputText)},
        .current = {.label = QStringLiteral("I"),
                    .numerator = FormatCarriedFor(inputVoltage, currentText),
                    .denominator = series(currentText),
                    .text = FormatRestatedEnding(divider.current, currentText)},
        .total = {.label = QStringLiteral("Rtotal = ") + series(totalText) + QStringLiteral(" or "),
                  .numerator = FormatCarriedFor(inputVoltage, totalText),
                  // As many figures as the restated total shows ("= 14700 = 14.70k").
                  .denominator = FormatCarried(
                      divider.current, FiguresShown(FormatValue(divider.totalResistance, 0))),
                  .text = FormatRestatedEnding(divider.totalResistance, totalText)},
        .output = {.text = QStringLiteral("Vout = ") +
                           FormatCarriedFor(divider.current, outputText) + QLatin1Char(' ') +
                           Times + QLatin1Char(' ') + FormatCarriedFor(r2, outputText) +
                           FormatRestated(divider.outputVoltage, outputText)},
    };
}

WorkedLine unloadedOutputLine(float inputVoltage, float r1, float r2) {
    return ratioLine(inputVoltage, r1, r2, unloadedOutputVoltage(inputVoltage, r1, r2));
}

WorkedLine loadedOutputLine(float inputVoltage, float r1, float r2, float load) {
    const DividerResult loaded = loadedVoltageDividerOutput(inputVoltage, r1, r2, load);
    return ratioLine(inputVoltage, r1, parallelPair(r2, load), loaded.outputVoltage);
}
