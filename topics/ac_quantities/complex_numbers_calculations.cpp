// The complex-number conversions, the arithmetic, the two circuits in complex form and their
// worked lines.
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <cmath>

namespace {

const QString TimesSign = QStringLiteral(" × ");
const QString SquaredSign = QStringLiteral("²");
const QString Equals = QStringLiteral(" = ");
// Pi as the circuits compute with it; the worked lines show it as its value's text, 3.14.
constexpr float Pi = 3.1415927f;

QString FV(float value) {
    return FormatValue(value, 0);
}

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
    return {std::sqrt(real * real + imaginary * imaginary),
            static_cast<float>(vb::atan2Degrees(imaginary, real))};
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
    return {
        QStringLiteral("r = V * Cos ø = ") + ad + TimesSign +
            FormatDecimal(static_cast<float>(vb::cosDegrees(angleDegrees)), -1) + Equals + rt,
        QStringLiteral("j = V × Sin ø = ") + ad + TimesSign +
            FormatDecimal(static_cast<float>(vb::sinDegrees(angleDegrees)), -1) + Equals + jt,
        QStringLiteral("= ") + rt + QLatin1Char(' ') + jt,
    };
}

ComplexToPolarWorkedLines complexToPolarWorkedLines(float real, float imaginary) {
    const ComplexPolar polar = complexToPolar(real, imaginary);
    const QString rd = FormatDecimal(real, -1);
    const QString jd = FormatDecimal(imaginary, -1);
    ComplexToPolarWorkedLines lines;
    lines.rootTerm = rd + SquaredSign + QStringLiteral(" + ") + jd + SquaredSign;
    lines.rootResult = QStringLiteral("= ") + complexRealText(polar.amplitude);
    QString tail;
    if (real < 0 && imaginary < 0) {
        lines.correction = QStringLiteral("- 180°");
        tail = QStringLiteral(" - 180°");
    } else if (real < 0) {
        lines.correction = QStringLiteral("+ 180°");
        tail = QStringLiteral(" + 180°") + Equals + FormatAngle(polar.angle);
    }
    lines.angle = {.label = QStringLiteral("ø = tansup(-1)"),
                   .numerator = jd,
                   .denominator = rd,
                   .text = Equals + FormatAngle(complexPrincipalAngle(real, imaginary)) + tail,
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
            Equals + rRt,
        QStringLiteral("Resultant imaginary value = ") + complexImaginaryText(j1) + op +
            complexImaginaryText(j2) + Equals + jRt,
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
    const QString at = complexRealText(amplitudeA);
    const QString bt = complexRealText(amplitudeB);
    const QString art = complexRealText(product.amplitude);
    WorkedLine amplitudeLine = divide
                                   ? WorkedLine{.label = QStringLiteral("Resultant Amplitude"),
                                                .numerator = at,
                                                .denominator = bt,
                                                .text = Equals + art}
                                   : WorkedLine{.text = QStringLiteral("Resultant Amplitude = ") +
                                                        at + TimesSign + bt + Equals + art};
    const QString op = divide ? QStringLiteral(" - ") : QStringLiteral(" + ");
    return {amplitudeLine,
            {.text = QStringLiteral("Resultant Phase = ") + complexRealText(angleA) + op +
                     complexRealText(angleB) + Equals + FormatAngle(product.angle)}};
}

ComplexRcSeries complexRcSeries(float voltage, float resistance, float capacitance,
                                float frequency) {
    ComplexRcSeries circuit;
    circuit.xc = 1 / (2 * Pi * frequency * capacitance);
    circuit.z = std::sqrt(circuit.xc * circuit.xc + resistance * resistance);
    circuit.current = voltage / circuit.z;
    circuit.vr = circuit.current * resistance;
    circuit.vc = circuit.xc * circuit.current;
    circuit.angle = static_cast<float>(vb::atan2Degrees(double(circuit.xc), double(resistance)));
    return circuit;
}

ComplexRcWorkedLines complexRcWorkedLines(float voltage, float resistance, float capacitance,
                                          float frequency) {
    const ComplexRcSeries c = complexRcSeries(voltage, resistance, capacitance, frequency);
    ComplexRcWorkedLines lines;
    lines.xc = {.label = QStringLiteral("Xc"),
                .numerator = QStringLiteral("1"),
                .denominator = QStringLiteral("2") + TimesSign + FV(Pi) + TimesSign +
                               FV(frequency) + TimesSign + FV(capacitance),
                .text = Equals + FV(c.xc) + Equals + FormatResistance(c.xc)};
    lines.zRootTerm = FV(c.xc) + SquaredSign + QStringLiteral(" + ") + FV(resistance) + SquaredSign;
    lines.zRootResult = Equals + FV(c.z) + Equals + FormatResistance(c.z);
    lines.angle = {.label = QStringLiteral("-(tansup(-1)"),
                   .numerator = FV(c.xc),
                   .denominator = FV(resistance),
                   .text = QStringLiteral(" ) = ") + FormatAngle(-c.angle),
                   .labelEquals = false};
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = FV(voltage),
                     .denominator = FV(c.z),
                     .text = Equals + FV(c.current) + Equals + FormatCurrent(c.current)};
    lines.vr = QStringLiteral("Vr = ") + FV(c.current) + TimesSign + FV(resistance) + Equals +
               FV(c.vr) + Equals + FormatVoltage(c.vr);
    lines.vc = QStringLiteral("Vc = ") + FV(c.current) + TimesSign + FV(c.xc) + Equals + FV(c.vc) +
               Equals + FormatVoltage(c.vc);
    return lines;
}

ComplexImpedanceCircuit complexImpedanceCircuit(float voltage, float frequency, float real,
                                                float imaginary) {
    ComplexImpedanceCircuit circuit;
    circuit.reactance = std::abs(imaginary);
    circuit.capacitance = 1 / (2 * Pi * frequency * circuit.reactance);
    circuit.inductance = circuit.reactance / (2 * Pi * frequency);
    circuit.z = std::sqrt(circuit.reactance * circuit.reactance + real * real);
    circuit.current = voltage / circuit.z;
    circuit.angle = static_cast<float>(vb::atan2Degrees(double(imaginary), double(real)));
    return circuit;
}

ComplexImpedanceWorkedLines complexImpedanceWorkedLines(float voltage, float frequency, float real,
                                                        float imaginary) {
    const ComplexImpedanceCircuit c = complexImpedanceCircuit(voltage, frequency, real, imaginary);
    ComplexImpedanceWorkedLines lines;
    if (imaginary < 0)
        lines.reactive = {.label = QStringLiteral("C"),
                          .numerator = QStringLiteral("1"),
                          .denominator = QStringLiteral("2") + TimesSign + FV(Pi) + TimesSign +
                                         FV(frequency) + TimesSign + FV(c.reactance),
                          .text = Equals + FV(c.capacitance) + Equals +
                                  FormatCapacitance(c.capacitance)};
    else
        lines.reactive = {
            .label = QStringLiteral("L"),
            .numerator = FV(c.reactance),
            .denominator = QStringLiteral("2") + TimesSign + FV(Pi) + TimesSign + FV(frequency),
            .text = Equals + FV(c.inductance) + Equals + FormatInductance(c.inductance)};
    lines.zRootTerm =
        FV(real) + SquaredSign + QStringLiteral(" + ") + FV(c.reactance) + SquaredSign;
    lines.zRootResult = Equals + FV(c.z) + Equals + FormatResistance(c.z);
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = FV(voltage),
                     .denominator = FV(c.z),
                     .text = Equals + FV(c.current) + Equals + FormatCurrent(c.current)};
    return lines;
}

namespace {

const QString ZeroPartMessage =
    QStringLiteral("Zero input could result in calculation errors your input\nhas been increased "
                   "to 1. Numbers less than one are valid.");

} // namespace

ComplexPartCorrection correctedResistivePart(float value) {
    ComplexPartCorrection corrected{value, {}};
    if (corrected.value < 0) {
        corrected.messages.append(QStringLiteral("Only positive resistor values are valid."));
        corrected.value = std::abs(corrected.value);
    }
    if (corrected.value == 0) {
        corrected.messages.append(ZeroPartMessage);
        corrected.value = 1;
    }
    return corrected;
}

ComplexPartCorrection correctedReactivePart(float value) {
    if (value != 0)
        return {value, {}};
    return {1, {ZeroPartMessage}};
}
