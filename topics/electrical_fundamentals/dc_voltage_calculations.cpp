// The resistive voltage divider's calculations.
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

using namespace fundamentals;

namespace {

// "= 9.59 = 9.59V" after a fraction.
QString restatedEnding(double value, const QString& resultText) {
    return restated(value, resultText).mid(1);
}

// "Vout = 30 × " lower over "R1 + lower", "= 9.59 = 9.59V". The entries keep their figures;
// a lower arm worked from a load is carried with the figures with which the step holds.
WorkedLine ratioLine(float inputVoltage, float r1, float lower, bool lowerEntered,
                     double outputVoltage) {
    const QString output = FormatVoltage(outputVoltage);
    const QString voltage = enteredOperand(inputVoltage);
    const QString upper = enteredOperand(r1);
    const QString lowerText =
        lowerEntered ? enteredOperand(lower)
                     : carriedToHold(
                           lower,
                           [&](double arm) {
                               return ValueAsPrinted(voltage) * arm / (ValueAsPrinted(upper) + arm);
                           },
                           restatedNumber(outputVoltage, output));
    return {.label =
                QStringLiteral("Vout = ") + voltage + QLatin1Char(' ') + Times + QLatin1Char(' '),
            .numerator = lowerText,
            .denominator = upper + QStringLiteral(" + ") + lowerText,
            .text = restatedEnding(outputVoltage, output)};
}

// The total resistance restated as a number before its unit text. A whole number of more
// figures than a Single holds (100000004700 for 1E11 + 4700 over "100G") is written in exponent
// form with the figures the unit text shows (1.00E+11): the current it is worked from would
// need twelve figures to give all of its digits.
QString totalRestated(double total, const QString& totalText) {
    constexpr int SingleFigures = 7;
    const QString number = restatedNumber(total, totalText);
    if (FiguresShown(number) <= SingleFigures || number.contains(u'.') || number.contains(u'E'))
        return number;
    return QString::number(total, 'E', std::max(FiguresShown(totalText), 3) - 1);
}

} // namespace

DividerResult voltageDividerOutput(float inputVoltage, float r1, float r2) {
    DividerResult result;
    result.totalResistance = vb::asShown(r1) + vb::asShown(r2);
    result.current = vb::asShown(inputVoltage) / result.totalResistance;
    result.outputVoltage = result.current * vb::asShown(r2);
    return result;
}

float parallelPair(float a, float b) {
    return a * b / (a + b);
}

DividerResult loadedVoltageDividerOutput(float inputVoltage, float r1, float r2, float load) {
    const float lower = parallelPair(r2, load);
    DividerResult result;
    result.totalResistance = double(lower) + vb::asShown(r1);
    result.outputVoltage = double(lower) / result.totalResistance * vb::asShown(inputVoltage);
    result.current = vb::asShown(inputVoltage) / result.totalResistance;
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
    // The entries keep their figures; the current is carried into each step with the figures
    // with which that step, worked from the printed numbers, gives its result.
    const QString voltage = enteredOperand(inputVoltage);
    const QString series = enteredOperand(r1) + QStringLiteral(" + ") + enteredOperand(r2);
    const double seriesPrinted =
        ValueAsPrinted(enteredOperand(r1)) + ValueAsPrinted(enteredOperand(r2));
    const QString supplyCurrent = carriedToHold(
        divider.current, [&](double current) { return current * seriesPrinted; },
        restatedNumber(vb::asShown(inputVoltage), inputText));
    const QString total = totalRestated(divider.totalResistance, totalText);
    const QString totalCurrent = carriedToHold(
        divider.current, [&](double current) { return ValueAsPrinted(voltage) / current; }, total);
    return {
        .supply = {.text = QStringLiteral("Vin = ") + supplyCurrent + QLatin1Char(' ') + Times +
                           QStringLiteral(" (") + series + QLatin1Char(')') +
                           restated(vb::asShown(inputVoltage), inputText)},
        .current = {.label = QStringLiteral("I"),
                    .numerator = voltage,
                    .denominator = series,
                    .text = restatedEnding(divider.current, currentText)},
        .total = {.label = QStringLiteral("Rtotal = ") + series + QStringLiteral(" or "),
                  .numerator = voltage,
                  .denominator = totalCurrent,
                  .text = QStringLiteral("= ") + total + QStringLiteral(" = ") + totalText},
        .output = {.text =
                       QStringLiteral("Vout = ") + productStep(divider.current, enteredOperand(r2),
                                                               divider.outputVoltage, outputText)},
    };
}

WorkedLine unloadedOutputLine(float inputVoltage, float r1, float r2) {
    return ratioLine(inputVoltage, r1, r2, true, unloadedOutputVoltage(inputVoltage, r1, r2));
}

WorkedLine loadedOutputLine(float inputVoltage, float r1, float r2, float load) {
    const DividerResult loaded = loadedVoltageDividerOutput(inputVoltage, r1, r2, load);
    return ratioLine(inputVoltage, r1, parallelPair(r2, load), false, loaded.outputVoltage);
}
