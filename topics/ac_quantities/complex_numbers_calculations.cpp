// The complex-number conversions, the arithmetic, the two circuits in complex form and their
// worked lines.
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/single_pi.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <cmath>

namespace {

QString partMagnitude(float value) {
    const float magnitude = std::abs(value);
    if (NeedsExponentForm(magnitude))
        return FormatValue(magnitude, 0);
    return vb::Format(magnitude, QStringLiteral("#.0#"));
}

// Three vectors drawn together 300 units long; without a finite scale none is drawn.
float sharedScale(float a, float b, float c) {
    const float scale = 300 / (std::abs(a) + std::abs(b) + std::abs(c));
    return std::isfinite(scale) ? scale : 0.0f;
}

} // namespace

QString complexRealText(float value) {
    if (value < 0)
        return QStringLiteral("(-") + partMagnitude(value) + QLatin1Char(')');
    return partMagnitude(value);
}

QString complexImaginaryText(float value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    return (value < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) + partMagnitude(value);
}

QString complexRectangularText(float real, float imaginary) {
    return complexRealText(real) + QLatin1Char(' ') + complexImaginaryText(imaginary);
}

ComplexRectangular complexFromPolar(float amplitude, float angleDegrees) {
    const double shownAmplitude = vb::asShown(amplitude);
    return {static_cast<float>(shownAmplitude * vb::cosDegrees(angleDegrees)),
            static_cast<float>(shownAmplitude * vb::sinDegrees(angleDegrees))};
}

ComplexPolar complexToPolar(float real, float imaginary) {
    // Squared in double: parts near 1E+30 square past a Single, their amplitude does not.
    return {static_cast<float>(std::hypot(double(real), double(imaginary))),
            static_cast<float>(vb::atan2Degrees(imaginary, real))};
}

QString complexPolarAngleText(const ComplexPolar& polar) {
    return polar.amplitude == 0 ? vb::UndefinedText : FormatAngle(polar.angle);
}

float complexPrincipalAngle(float real, float imaginary) {
    if (real == 0)
        return complexToPolar(real, imaginary).angle;
    return static_cast<float>(vb::atanDegrees(double(imaginary) / double(real)));
}

std::vector<QString> complexPolarToRectangularLines(float amplitude, float angleDegrees) {
    const ComplexRectangular parts = complexFromPolar(amplitude, angleDegrees);
    const QString rt = complexRealText(parts.real);
    const QString jt = complexImaginaryText(parts.imaginary);
    const QString ad = FormatDecimal(amplitude, -1);
    // The cosine and sine carry the figures their products show.
    return {
        QStringLiteral("r = V * Cos ø = ") + ad + SpacedTimes +
            FormatCarriedFor(vb::cosDegrees(angleDegrees), rt) + SpacedEquals + rt,
        QStringLiteral("j = V × Sin ø = ") + ad + SpacedTimes +
            FormatCarriedFor(vb::sinDegrees(angleDegrees), jt.mid(2)) + SpacedEquals + jt,
        QStringLiteral("= ") + rt + QLatin1Char(' ') + jt,
    };
}

ComplexToPolarWorkedLines complexToPolarWorkedLines(float real, float imaginary) {
    const ComplexPolar polar = complexToPolar(real, imaginary);
    const QString rd = FormatDecimal(real, -1);
    const QString jd = FormatDecimal(imaginary, -1);
    ComplexToPolarWorkedLines lines;
    lines.rootTerm = rd + Squared + QStringLiteral(" + ") + jd + Squared;
    lines.rootResult = QStringLiteral("= ") + complexRealText(polar.amplitude);
    if (real < 0)
        lines.correction = imaginary < 0 ? QStringLiteral("- 180°") : QStringLiteral("+ 180°");
    // The correction stands beside the arctangent on both sides of the step, so that each side
    // is the angle: "tan⁻¹ 5.4/(-2.6) + 180° = -64.29° + 180° = 115.71°".
    const QString correction =
        lines.correction.isEmpty() ? QString() : QLatin1Char(' ') + lines.correction;
    QString text;
    if (real != 0) {
        text = correction + SpacedEquals + FormatAngle(complexPrincipalAngle(real, imaginary)) +
               correction;
        if (!correction.isEmpty())
            text += SpacedEquals + FormatAngle(polar.angle);
    } else if (imaginary != 0) {
        // A ratio over 0 has no value, yet the number lies along the imaginary axis.
        text = SpacedEquals + vb::UndefinedText +
               (imaginary > 0 ? QStringLiteral("; on the +j axis ø = 90°")
                              : QStringLiteral("; on the -j axis ø = -90°"));
    } else {
        text = SpacedEquals + vb::UndefinedText;
    }
    lines.angle = {.label = QStringLiteral("ø = tansup(-1)"),
                   .numerator = jd,
                   .denominator = rd,
                   .text = text,
                   .labelEquals = false};
    return lines;
}

ComplexSum complexSum(float r1, float j1, float r2, float j2, bool subtract) {
    ComplexSum sum;
    sum.first = complexToPolar(r1, j1);
    sum.second = complexToPolar(r2, j2);
    sum.result =
        subtract ? ComplexRectangular{r1 - r2, j1 - j2} : ComplexRectangular{r1 + r2, j1 + j2};
    sum.resultPolar = complexToPolar(sum.result.real, sum.result.imaginary);
    sum.scale = sharedScale(sum.first.amplitude, sum.second.amplitude, sum.resultPolar.amplitude);
    return sum;
}

std::vector<QString> complexSumWorkedLines(float r1, float j1, float r2, float j2, bool subtract) {
    const ComplexSum sum = complexSum(r1, j1, r2, j2, subtract);
    const QString op = subtract ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString rRt = complexRealText(sum.result.real);
    const QString jRt = complexImaginaryText(sum.result.imaginary);
    return {
        QStringLiteral("Resultant real value = ") + complexRealText(r1) + op + complexRealText(r2) +
            SpacedEquals + rRt,
        QStringLiteral("Resultant imaginary value = ") + complexImaginaryText(j1) + op +
            complexImaginaryText(j2) + SpacedEquals + jRt,
        QStringLiteral("Rectangular Result = ") + rRt + QLatin1Char(' ') + jRt,
    };
}

ComplexProduct complexProduct(float amplitudeA, float angleA, float amplitudeB, float angleB,
                              bool divide) {
    ComplexProduct product;
    product.amplitude = divide ? amplitudeA / amplitudeB : amplitudeA * amplitudeB;
    product.angle = divide ? angleA - angleB : angleA + angleB;
    product.scale = sharedScale(amplitudeA, amplitudeB, product.amplitude);
    return product;
}

std::vector<WorkedLine> complexProductWorkedLines(float amplitudeA, float angleA, float amplitudeB,
                                                  float angleB, bool divide) {
    const ComplexProduct product = complexProduct(amplitudeA, angleA, amplitudeB, angleB, divide);
    // An amplitude too small for two decimals is worked from its own figures: ".0" would read
    // as no amplitude at all, and a quotient by it as a division by 0.
    const auto operandText = [](float amplitude) {
        const bool tiny = amplitude != 0 && std::abs(amplitude) < 0.005f;
        return tiny ? FormatCarried(amplitude) : complexRealText(amplitude);
    };
    const QString at = operandText(amplitudeA);
    const QString bt = operandText(amplitudeB);
    const QString art = complexRealText(product.amplitude);
    WorkedLine amplitudeLine = divide
                                   ? WorkedLine{.label = QStringLiteral("Resultant Amplitude"),
                                                .numerator = at,
                                                .denominator = bt,
                                                .text = SpacedEquals + art}
                                   : WorkedLine{.text = QStringLiteral("Resultant Amplitude = ") +
                                                        at + SpacedTimes + bt + SpacedEquals + art};
    const QString op = divide ? QStringLiteral(" - ") : QStringLiteral(" + ");
    return {amplitudeLine,
            {.text = QStringLiteral("Resultant Phase = ") + complexRealText(angleA) + op +
                     complexRealText(angleB) + SpacedEquals + FormatAngle(product.angle)}};
}

ComplexRcSeries complexRcSeries(float voltage, float resistance, float capacitance,
                                float frequency) {
    ComplexRcSeries circuit;
    circuit.xc = 1 / (2 * SinglePi * frequency * capacitance);
    // Squared in double: a reactance or resistance near 1E+30 squares past a Single.
    circuit.z = static_cast<float>(std::hypot(double(circuit.xc), double(resistance)));
    circuit.current = voltage / circuit.z;
    circuit.vr = circuit.current * resistance;
    circuit.vc = circuit.xc * circuit.current;
    circuit.angle = static_cast<float>(vb::atan2Degrees(double(circuit.xc), double(resistance)));
    return circuit;
}

namespace {

// "2 × 3.14159 × f": pi with a figure more than the result shows, as its rounding would
// otherwise be the largest in the step.
QString twoPiTimes(const QString& frequencyText, const QString& resultText) {
    return QStringLiteral("2") + SpacedTimes +
           FormatCarried(SinglePi, FiguresShown(resultText) + 1) + SpacedTimes + frequencyText;
}

} // namespace

ComplexRcWorkedLines complexRcWorkedLines(float voltage, float resistance, float capacitance,
                                          float frequency) {
    const ComplexRcSeries c = complexRcSeries(voltage, resistance, capacitance, frequency);
    const QString xcText = FormatResistance(c.xc);
    const QString zText = FormatResistance(c.z);
    const QString currentText = FormatCurrent(c.current);
    const QString vrText = FormatVoltage(c.vr);
    const QString vcText = FormatVoltage(c.vc);
    ComplexRcWorkedLines lines;
    lines.xc = {.label = QStringLiteral("Xc"),
                .numerator = QStringLiteral("1"),
                .denominator = twoPiTimes(valueText(frequency), xcText) + SpacedTimes +
                               FormatCarriedFor(capacitance, xcText),
                .text = FormatRestated(c.xc, xcText)};
    lines.zRootTerm = FormatCarriedFor(c.xc, zText) + Squared + QStringLiteral(" + ") +
                      valueText(resistance) + Squared;
    lines.zRootResult = FormatRestated(c.z, zText);
    lines.angle = {.label = QStringLiteral("-(tansup(-1)"),
                   .numerator = FormatCarried(c.xc, 4),
                   .denominator = valueText(resistance),
                   .text = QStringLiteral(" ) = ") + FormatAngle(-c.angle),
                   .labelEquals = false};
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = valueText(voltage),
                     .denominator = FormatCarriedFor(c.z, currentText),
                     .text = FormatRestated(c.current, currentText)};
    lines.vr = QStringLiteral("Vr = ") + FormatCarriedFor(c.current, vrText) + SpacedTimes +
               valueText(resistance) + FormatRestated(c.vr, vrText);
    lines.vc = QStringLiteral("Vc = ") + FormatCarriedFor(c.current, vcText) + SpacedTimes +
               FormatCarriedFor(c.xc, vcText) + FormatRestated(c.vc, vcText);
    return lines;
}

ComplexImpedanceCircuit complexImpedanceCircuit(float voltage, float frequency, float real,
                                                float imaginary) {
    ComplexImpedanceCircuit circuit;
    circuit.reactance = std::abs(imaginary);
    circuit.capacitance = 1 / (2 * SinglePi * frequency * circuit.reactance);
    circuit.inductance = circuit.reactance / (2 * SinglePi * frequency);
    // Squared in double: a part near 1E+30 squares past a Single, the impedance does not.
    circuit.z = static_cast<float>(std::hypot(double(circuit.reactance), double(real)));
    circuit.current = voltage / circuit.z;
    circuit.angle = static_cast<float>(vb::atan2Degrees(double(imaginary), double(real)));
    return circuit;
}

ComplexImpedanceWorkedLines complexImpedanceWorkedLines(float voltage, float frequency, float real,
                                                        float imaginary) {
    const ComplexImpedanceCircuit c = complexImpedanceCircuit(voltage, frequency, real, imaginary);
    const QString zText = FormatResistance(c.z);
    const QString currentText = FormatCurrent(c.current);
    ComplexImpedanceWorkedLines lines;
    if (imaginary < 0) {
        const QString cText = FormatCapacitance(c.capacitance);
        lines.reactive = {.label = QStringLiteral("C"),
                          .numerator = QStringLiteral("1"),
                          .denominator = twoPiTimes(valueText(frequency), cText) + SpacedTimes +
                                         valueText(c.reactance),
                          .text = FormatRestated(c.capacitance, cText)};
    } else {
        const QString lText = FormatInductance(c.inductance);
        lines.reactive = {.label = QStringLiteral("L"),
                          .numerator = valueText(c.reactance),
                          .denominator = twoPiTimes(valueText(frequency), lText),
                          .text = FormatRestated(c.inductance, lText)};
    }
    lines.zRootTerm =
        valueText(real) + Squared + QStringLiteral(" + ") + valueText(c.reactance) + Squared;
    lines.zRootResult = FormatRestated(c.z, zText);
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = valueText(voltage),
                     .denominator = FormatCarriedFor(c.z, currentText),
                     .text = FormatRestated(c.current, currentText)};
    return lines;
}

namespace {

const QString ZeroPartMessage =
    QStringLiteral("Zero input could result in calculation errors your input\nhas been increased "
                   "to 1. Numbers less than one are valid.");

} // namespace

ComplexPartCorrection correctedReactivePart(float value) {
    if (value != 0)
        return {value, {}};
    return {1, {ZeroPartMessage}};
}
