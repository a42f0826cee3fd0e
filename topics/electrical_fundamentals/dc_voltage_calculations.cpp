// The resistive voltage divider's calculations.
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"

namespace {

// "Vout = 30 × " lower over "R1 + lower", "= 9.59 = 9.59V".
WorkedLine ratioLine(float inputVoltage, float r1, float lower, float outputVoltage) {
    return {.label = QStringLiteral("Vout = ") + FormatValue(inputVoltage, 0) + QLatin1Char(' ') +
                     Times + QLatin1Char(' '),
            .numerator = FormatValue(lower, 0),
            .denominator = FormatValue(r1, 0) + QStringLiteral(" + ") + FormatValue(lower, 0),
            .text = FormatRestatedEnding(outputVoltage, FormatVoltage(outputVoltage))};
}

} // namespace

DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2) {
    DividerResult result;
    result.totalResistance = r1 + r2;
    result.current = inputVoltage / (r1 + r2);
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
    result.outputVoltage = lower / (lower + r1) * inputVoltage;
    result.current = inputVoltage / (lower + r1);
    return result;
}

float unloadedOutputVoltage(float inputVoltage, float r1, float r2) {
    return r2 / (r2 + r1) * inputVoltage;
}

DividerWorkedLines voltageDividerWorkedLines(float inputVoltage, float r1, float r2) {
    const DividerResult divider = voltageDividerOutput(inputVoltage, r1, r2);
    const QString Vin = FormatValue(inputVoltage, 0);
    const QString totalText = FormatValue(divider.totalResistance, 0);
    const QString outputText = FormatValue(divider.outputVoltage, 0);
    // The current is carried into each step with the figures its result shows.
    const auto I = [&](const QString& resultText) {
        return FormatCarried(divider.current, FiguresShown(resultText));
    };
    const QString series = FormatValue(r1, 0) + QStringLiteral(" + ") + FormatValue(r2, 0);
    return {
        .supply = {.text = QStringLiteral("Vin = ") + I(Vin) + QLatin1Char(' ') + Times +
                           QStringLiteral(" (") + series + QStringLiteral(") = ") + Vin +
                           QStringLiteral(" = ") + FormatVoltage(inputVoltage)},
        .current = {.label = QStringLiteral("I"),
                    .numerator = Vin,
                    .denominator = series,
                    .text = QStringLiteral("= ") + FormatCarried(divider.current) +
                            QStringLiteral(" = ") + FormatCurrent(divider.current)},
        .total = {.label = QStringLiteral("Rtotal = ") + series + QStringLiteral(" or "),
                  .numerator = Vin,
                  .denominator = I(totalText),
                  .text = QStringLiteral("= ") + totalText + QStringLiteral(" = ") +
                          FormatResistance(divider.totalResistance)},
        .output = {.text = QStringLiteral("Vout = ") + I(outputText) + QLatin1Char(' ') + Times +
                           QLatin1Char(' ') + FormatValue(r2, 0) + QStringLiteral(" = ") +
                           outputText + QStringLiteral(" = ") +
                           FormatVoltage(divider.outputVoltage)},
    };
}

WorkedLine unloadedOutputLine(float inputVoltage, float r1, float r2) {
    return ratioLine(inputVoltage, r1, r2, unloadedOutputVoltage(inputVoltage, r1, r2));
}

WorkedLine loadedOutputLine(float inputVoltage, float r1, float r2, float load) {
    const DividerResult loaded = loadedVoltageDividerOutput(inputVoltage, r1, r2, load);
    return ratioLine(inputVoltage, r1, parallelPair(r2, load), loaded.outputVoltage);
}
