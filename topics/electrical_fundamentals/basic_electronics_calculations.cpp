// The calculations of the basic electronics window.
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/product_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

using namespace fundamentals;

#include <cmath>

namespace {

// A term of a signed sum or difference, a negative one in brackets ("(-0.02)"), with the
// figures the result needs.
QString carriedTerm(float term, float result, const QString& resultText) {
    return FormatCarriedTerm(term, result, resultText);
}

// The size of a signed sum or difference, for a page that shows how large it is whatever its
// sign: "20 - (-50) = 70 = 70V", and between bars where it is negative, so that no sign is
// lost between two steps: "|20 - 40000| = |-39980| = 39.98kV".
QString sizeOf(const QString& expression, float value, const QString& sizeText) {
    const QString number = FormatCarried(value, FiguresShown(sizeText));
    if (value < 0)
        return u'|' + expression + QStringLiteral("| = ") + MagnitudeOf(number) +
               QStringLiteral(" = ") + sizeText;
    return expression + QStringLiteral(" = ") + number + QStringLiteral(" = ") + sizeText;
}

QString sumOf(const QList<QString>& terms) {
    return terms.join(QStringLiteral(" + "));
}

} // namespace

double lampCircuitCurrent(float batteryVoltage, float r1) {
    return vb::asShown(batteryVoltage) / (vb::asShown(r1) + LampResistance);
}

double meteredLampCurrent(float batteryVoltage, float r1) {
    const double current = lampCircuitCurrent(batteryVoltage, r1);
    const double reading = vb::Round(current, 4);
    // A meter reads to four places, but a current too small for them is still a current:
    // reading it as 0 would print a false "0µA" for a huge R1.
    return reading == 0 ? current : reading;
}

LampCircuit lampCircuit(float batteryVoltage, float r1) {
    const double current = lampCircuitCurrent(batteryVoltage, r1);
    return {current, current * vb::asShown(r1), LampResistance * current};
}

LampCircuit meteredLampCircuit(float batteryVoltage, float r1) {
    const double current = meteredLampCurrent(batteryVoltage, r1);
    return {current, current * vb::asShown(r1), current * LampResistance};
}

QList<WorkedLine> circuitVoltagesLines(float batteryVoltage, float r1) {
    const LampCircuit circuit = lampCircuit(batteryVoltage, r1);
    return {
        {.label = QStringLiteral("I"),
         .numerator = enteredOperand(batteryVoltage),
         .denominator = sumOf({enteredOperand(r1), valueText(LampResistance)}),
         .text = restated(circuit.current, FormatCurrent(circuit.current))},
        {.text = QStringLiteral("VR1 = ") + productStep(circuit.current, enteredOperand(r1),
                                                        circuit.resistorVoltage,
                                                        FormatVoltage(circuit.resistorVoltage))},
        {.text = QStringLiteral("V Lamp = ") +
                 productStep(circuit.current, valueText(LampResistance), circuit.lampVoltage,
                             FormatVoltage(circuit.lampVoltage))},
    };
}

QList<WorkedLine> measuringCircuitLines(float batteryVoltage, float r1) {
    const LampCircuit circuit = meteredLampCircuit(batteryVoltage, r1);
    const QString currentText = FormatCurrent(circuit.current);
    // The quotient first, with the figures of the current shown; then, where the meter's
    // reading to four places differs from it, that reading, which the current shows and the
    // lamp's voltage is worked from ("0.06848, read to four places = 0.0685 = 68.50mA").
    const double quotient = lampCircuitCurrent(batteryVoltage, r1);
    const bool readToFourPlaces =
        std::fabs(quotient - circuit.current) > 1e-12 * std::fabs(quotient);
    const QString currentSteps =
        !readToFourPlaces
            ? restated(circuit.current, currentText)
            : QStringLiteral(" = ") + restatedNumber(quotient, currentText) +
                  QStringLiteral(", read to four places") + restated(circuit.current, currentText);
    return {
        {.label = QStringLiteral("Current I"),
         .numerator = enteredOperand(batteryVoltage),
         .denominator = sumOf({enteredOperand(r1), valueText(LampResistance)}),
         .text = currentSteps},
        {.text = QStringLiteral("Voltage across lamp = ") +
                 productStep(circuit.current, valueText(LampResistance), circuit.lampVoltage,
                             FormatVoltage(circuit.lampVoltage))},
    };
}

float wiperVoltage(float supplyVoltage, float trackResistance, float position) {
    return supplyVoltage / trackResistance * position;
}

WorkedLine wiperVoltageLine(float supplyVoltage, float trackResistance, float position) {
    const float output = wiperVoltage(supplyVoltage, trackResistance, position);
    // Each entry with every figure it was typed with, and the volts a calculator gives before
    // their prefix: "{(0.00433)/(1000)} × 1000 = 0.00433 = 4.33mV".
    return {.label = QStringLiteral("Voltage Output"),
            .numerator = enteredOperand(supplyVoltage),
            .denominator = enteredOperand(trackResistance),
            .text = QLatin1Char(' ') + Times + QLatin1Char(' ') + enteredOperand(position) +
                    restatedWherePrefixed(vb::asShown(output), FormatVoltage(output))};
}

QString signedNumber(float value) {
    const QString text = vb::CStr(value);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

std::optional<float> magnitudeScale(float a, float b, float span) {
    const float sum = std::fabs(a) + std::fabs(b);
    if (sum == 0 || !std::isfinite(sum))
        return std::nullopt;
    return span / sum;
}

std::optional<CurrentBars> currentDifferenceBars(float i1, float i2) {
    const std::optional<float> scale = magnitudeScale(i1, i2, 120);
    if (!scale.has_value())
        return std::nullopt;
    const std::int16_t first = vb::CInt(static_cast<double>(*scale * i1));
    const float second = *scale * i2;
    return CurrentBars{first, second, static_cast<float>(first) - second};
}

QList<WorkedLine> addingPositiveLines(float r1, float r2, float r3) {
    const float total = r1 + r2 + r3;
    return {
        {.text = sumOf({signedNumber(r1), signedNumber(r2), signedNumber(r3)}) +
                 QStringLiteral(" = ") + signedNumber(total) + QStringLiteral(" = ") +
                 FormatResistance(total)},
        {.text = sumOf({FormatResistance(r1), FormatResistance(r2), FormatResistance(r3)}) +
                 QStringLiteral(" = ") + FormatResistance(total)},
    };
}

// The entered currents flow away from the summing point: each is added as a negative value,
// as the example "-Itotal = (-I1) + (-I2) + (-I3)" has it, so that the sum keeps its sign.
WorkedLine addingNegativeLine(float i1, float i2, float i3) {
    const float total = 0.0f - (i1 + i2 + i3);
    const QString result = FormatCurrent(total);
    return {.text =
                QStringLiteral("Itotal = ") +
                sumOf({carriedTerm(0.0f - i1, total, result), carriedTerm(0.0f - i2, total, result),
                       carriedTerm(0.0f - i3, total, result)}) +
                FormatRestated(total, result)};
}

QList<WorkedLine> addingSignedLines(float v1, float v2) {
    const float total = v1 + v2;
    const auto halfCycle = [](float a, float b, float sum) {
        const QString result = FormatVoltage(sum);
        return QStringLiteral("vt = ") +
               sumOf({carriedTerm(a, sum, result), carriedTerm(b, sum, result)}) +
               FormatRestated(sum, result);
    };
    return {
        {.text = QStringLiteral("1st half of waveform.")},
        {.text = halfCycle(v1, v2, total)},
        {.text = QStringLiteral("2nd half of waveform.")},
        {.text = halfCycle(-v1, -v2, -total)},
    };
}

WorkedLine algebraicCurrentsLine(float i1, float i2) {
    const float resultant = i1 + i2;
    const QString result = FormatCurrent(std::fabs(resultant));
    return {.text = QStringLiteral("Resultant Current = ") +
                    sizeOf(sumOf({carriedTerm(i1, resultant, result),
                                  carriedTerm(i2, resultant, result)}),
                           resultant, result)};
}

WorkedLine subtractingVoltagesLine(float v1, float v2) {
    const float difference = v1 - v2;
    const QString result = FormatVoltage(std::fabs(difference));
    return {.text = sizeOf(carriedTerm(v1, difference, result) + QStringLiteral(" - ") +
                               carriedTerm(v2, difference, result),
                           difference, result)};
}

WorkedLine subtractingCurrentsLine(float i1, float i2) {
    const float difference = i1 - i2;
    const QString result = FormatCurrent(difference);
    return {.text = carriedTerm(i1, difference, result) + QStringLiteral(" - ") +
                    carriedTerm(i2, difference, result) + FormatRestated(difference, result)};
}
