// The complex-number conversions, the arithmetic, the two circuits in complex form and their
// worked lines.
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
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
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/ac_quantities/ac_power_calculations.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <cmath>

namespace {

QString partMagnitude(float value) {
    const float magnitude = std::abs(value);
    if (NeedsExponentForm(magnitude))
        return FormatValue(magnitude, 0);
    const QString twoDecimals = vb::Format(magnitude, QStringLiteral("#.0#"));
    if (magnitude == 0 || ValueAsPrinted(twoDecimals) != 0)
        return twoDecimals;
    // A part too small for two decimals would read ".0", as if it were not there: it shows its
    // own figures instead, in exponent form when tiny (.004, 1E-30), without the page's leading 0.
    const QString ownFigures = FormatValue(magnitude, 0);
    return ownFigures.startsWith(QStringLiteral("0.")) ? ownFigures.mid(1) : ownFigures;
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

QString complexRealTextOfResult(double value) {
    if (!std::isfinite(value) || fitsSingle(value))
        return complexRealText(static_cast<float>(value));
    const QString magnitude = FormatResultValue(std::fabs(value));
    return value < 0 ? QStringLiteral("(-") + magnitude + QLatin1Char(')') : magnitude;
}

QString complexImaginaryTextOfResult(double value) {
    if (!std::isfinite(value) || fitsSingle(value))
        return complexImaginaryText(static_cast<float>(value));
    return (value < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) +
           FormatResultValue(std::fabs(value));
}

QString complexRectangularText(float real, float imaginary) {
    return complexRealText(real) + QLatin1Char(' ') + complexImaginaryText(imaginary);
}

namespace {

// A part the learner entered, in the page's own form where that reads as the entry (2.0, .5,
// (-2.6)), else with every figure it was entered with (1.183, (-0.0125)).
QString enteredPartText(float value) {
    const QString own = complexRealText(value);
    if (!std::isfinite(value) || ValueAsPrinted(own) == static_cast<double>(value) ||
        ValueAsPrinted(own) == ValueAsPrinted(FormatCarried(value, 7)))
        return own;
    return FormatCarried(value, 7);
}

// The same of an imaginary part: "+j" or "-j" and the magnitude as entered.
QString enteredImaginaryText(float value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    return (value < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) +
           enteredPartText(std::abs(value));
}

} // namespace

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
    const PrintedOperand entry = entryOperand(amplitude);
    // The cosine and sine carry a figure more than their products show, and each part is worked
    // from the numbers its line prints.
    const PrintedOperand cosine =
        carriedOperand(vb::cosDegrees(angleDegrees), complexRealText(parts.real));
    const PrintedOperand sine =
        carriedOperand(vb::sinDegrees(angleDegrees), complexRealText(parts.imaginary));
    const QString rt = complexRealText(static_cast<float>(entry.value * cosine.value));
    const QString jt = complexImaginaryText(static_cast<float>(entry.value * sine.value));
    return {
        QStringLiteral("r = V * Cos ø = ") + entry.text + SpacedTimes + cosine.text + SpacedEquals +
            rt,
        QStringLiteral("j = V × Sin ø = ") + entry.text + SpacedTimes + sine.text + SpacedEquals +
            jt,
        QStringLiteral("= ") + rt + QLatin1Char(' ') + jt,
    };
}

namespace {

// The arctangent before the quadrant correction, as the step "tan⁻¹ j/r + 180° = -64.29004° +
// 180°" prints it: both sides of that step are the same angle, so the arctangent shows five
// decimals where two would round it (a whole angle stays as it is, 45°).
QString principalAngleText(float real, float imaginary) {
    const float angle = complexPrincipalAngle(real, imaginary);
    const QString shown = FormatAngle(angle);
    if (!std::isfinite(angle) || ValueAsPrinted(shown) == static_cast<double>(angle))
        return shown;
    const double principal = vb::atanDegrees(double(imaginary) / double(real));
    QString decimals = QString::number(principal, 'f', 5);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (decimals.endsWith(u'.'))
        decimals.chop(1);
    return decimals + QStringLiteral("°");
}

} // namespace

ComplexToPolarWorkedLines complexToPolarWorkedLines(float real, float imaginary) {
    const ComplexPolar polar = complexToPolar(real, imaginary);
    // The parts as entered, every figure shown.
    const QString rd = entryOperand(real).text;
    const QString jd = entryOperand(imaginary).text;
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
        text = correction + SpacedEquals +
               (correction.isEmpty() ? FormatAngle(complexPrincipalAngle(real, imaginary))
                                     : principalAngleText(real, imaginary)) +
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
        QStringLiteral("Resultant real value = ") + enteredPartText(r1) + op + enteredPartText(r2) +
            SpacedEquals + rRt,
        QStringLiteral("Resultant imaginary value = ") + enteredImaginaryText(j1) + op +
            enteredImaginaryText(j2) + SpacedEquals + jRt,
        QStringLiteral("Rectangular Result = ") + rRt + QLatin1Char(' ') + jRt,
    };
}

ComplexProduct complexProduct(float amplitudeA, float angleA, float amplitudeB, float angleB,
                              bool divide) {
    ComplexProduct product;
    product.exactAmplitude =
        divide ? double(amplitudeA) / double(amplitudeB) : double(amplitudeA) * double(amplitudeB);
    product.amplitude = static_cast<float>(product.exactAmplitude);
    product.angle = divide ? angleA - angleB : angleA + angleB;
    product.scale = sharedScale(amplitudeA, amplitudeB, product.amplitude);
    return product;
}

std::vector<WorkedLine> complexProductWorkedLines(float amplitudeA, float angleA, float amplitudeB,
                                                  float angleB, bool divide) {
    // The amplitudes as entered: an amplitude too small for two decimals shows its own figures,
    // as ".0" would read as no amplitude at all, and a quotient by it as a division by 0. The
    // result is worked from the amplitudes as printed.
    const QString at = enteredPartText(amplitudeA);
    const QString bt = enteredPartText(amplitudeB);
    const double a = std::isfinite(amplitudeA) ? ValueAsPrinted(at) : amplitudeA;
    const double b = std::isfinite(amplitudeB) ? ValueAsPrinted(bt) : amplitudeB;
    const ComplexProduct product = complexProduct(amplitudeA, angleA, amplitudeB, angleB, divide);
    // In double: a product or quotient beyond a Single's range reads in exponent form.
    const double amplitude = divide ? a / b : a * b;
    const QString art = complexRealTextOfResult(amplitude);
    WorkedLine amplitudeLine = divide
                                   ? WorkedLine{.label = QStringLiteral("Resultant Amplitude"),
                                                .numerator = at,
                                                .denominator = bt,
                                                .text = SpacedEquals + art}
                                   : WorkedLine{.text = QStringLiteral("Resultant Amplitude = ") +
                                                        at + SpacedTimes + bt + SpacedEquals + art};
    const QString op = divide ? QStringLiteral(" - ") : QStringLiteral(" + ");
    return {amplitudeLine,
            {.text = QStringLiteral("Resultant Phase = ") + enteredPartText(angleA) + op +
                     enteredPartText(angleB) + SpacedEquals + FormatAngle(product.angle)}};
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

// "2 × 3.1416 × f": the circuit pages print pi as one text, 3.1416, at every value, and work
// each step with pi as printed.
constexpr double PrintedPi = 3.1416;
struct TwoPiTimes {
    QString text;
    double value = 0; // 2 × pi as printed × f
};
TwoPiTimes twoPiTimes(const PrintedOperand& frequency) {
    return {QStringLiteral("2") + SpacedTimes + QStringLiteral("3.1416") + SpacedTimes +
                frequency.text,
            2 * PrintedPi * frequency.value};
}

} // namespace

namespace {

// The lines where a value has no finite size: each earlier result carried with a figure more
// than the step's result shows.
ComplexRcWorkedLines rcLinesOfUnboundedValues(float voltage, float resistance, float capacitance,
                                              float frequency) {
    // Each step is worked from the numbers it prints: the entries as typed, and each earlier
    // result carried with a figure more than the step's result shows.
    const ComplexRcSeries c = complexRcSeries(voltage, resistance, capacitance, frequency);
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand ohms = entryOperand(resistance);
    const PrintedOperand farads = entryOperand(capacitance);
    const TwoPiTimes twoPiF = twoPiTimes(entryOperand(frequency));
    const double xc = 1 / (twoPiF.value * farads.value);
    const PrintedOperand xcInZ = carriedOperand(xc, FormatResistance(c.z));
    const double z = std::hypot(xcInZ.value, ohms.value);
    const PrintedOperand xcInAngle = carriedOperand(xc, FormatAngle(-c.angle));
    const double angle = -vb::atan2Degrees(xcInAngle.value, ohms.value);
    const PrintedOperand zInCurrent = carriedOperand(z, FormatCurrent(c.current));
    const double current = volts.value / zInCurrent.value;
    const PrintedOperand currentInVr = carriedOperand(current, FormatVoltage(c.vr));
    const double vr = currentInVr.value * ohms.value;
    const PrintedOperand currentInVc = carriedOperand(current, FormatVoltage(c.vc));
    const PrintedOperand xcInVc = carriedOperand(xc, FormatVoltage(c.vc));
    const double vc = currentInVc.value * xcInVc.value;
    ComplexRcWorkedLines lines;
    lines.xc = {.label = QStringLiteral("Xc"),
                .numerator = QStringLiteral("1"),
                .denominator = twoPiF.text + SpacedTimes + farads.text,
                .text = FormatRestated(xc, FormatResistance(xc))};
    lines.zRootTerm = xcInZ.text + Squared + QStringLiteral(" + ") + ohms.text + Squared;
    lines.zRootResult = FormatRestated(z, FormatResistance(z));
    lines.angle = {.label = QStringLiteral("-(tansup(-1)"),
                   .numerator = xcInAngle.text,
                   .denominator = ohms.text,
                   .text = QStringLiteral(" ) = ") + FormatAngle(static_cast<float>(angle)),
                   .labelEquals = false};
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = volts.text,
                     .denominator = zInCurrent.text,
                     .text = FormatRestated(current, FormatCurrent(current))};
    lines.vr = QStringLiteral("Vr = ") + currentInVr.text + SpacedTimes + ohms.text +
               FormatRestated(vr, FormatVoltage(vr));
    lines.vc = QStringLiteral("Vc = ") + currentInVc.text + SpacedTimes + xcInVc.text +
               FormatRestated(vc, FormatVoltage(vc));
    lines.vrText = FormatVoltage(c.vr);
    lines.vcText = FormatVoltage(c.vc);
    lines.angleText = FormatAngle(-c.angle);
    lines.xcText = FormatResistance(c.xc);
    lines.zText = FormatResistance(c.z);
    lines.currentText = FormatCurrent(c.current);
    return lines;
}

} // namespace

ComplexRcWorkedLines complexRcWorkedLines(float voltage, float resistance, float capacitance,
                                          float frequency) {
    // Xc, Z and I are each one text: the picture and every line print the same figures, the
    // fewest that keep Z, the angle, Vr and Vc as the circuit gives them, and each step is
    // worked from the numbers it prints.
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand ohms = entryOperand(resistance);
    const PrintedOperand farads = entryOperand(capacitance);
    const TwoPiTimes twoPiF = twoPiTimes(entryOperand(frequency));
    const double xc = 1 / (twoPiF.value * farads.value);
    const double fullCurrent = volts.value / std::hypot(xc, ohms.value);
    if (!std::isfinite(xc) || !std::isfinite(fullCurrent) || xc == 0 || fullCurrent == 0)
        return rcLinesOfUnboundedValues(voltage, resistance, capacitance, frequency);
    // The results as the entries and pi as printed give them, unrounded.
    const QString zShown = FormatResistance(std::hypot(xc, ohms.value));
    const QString angleShown = FormatAngle(static_cast<float>(-vb::atan2Degrees(xc, ohms.value)));
    const QString vrShown = FormatVoltage(fullCurrent * ohms.value);
    const QString vcShown = FormatVoltage(fullCurrent * xc);
    const QString currentOwn = FormatCurrent(fullCurrent);
    const QString xcOwn = FormatResistance(xc);
    // A quantity in exponent form shows a Single's seven figures: the lines carry what they
    // always have.
    for (const QString& text : {zShown, vrShown, vcShown, currentOwn, xcOwn}) {
        if (text.contains(u'E'))
            return rcLinesOfUnboundedValues(voltage, resistance, capacitance, frequency);
    }
    const auto angleFrom = [&](double reactance) {
        return static_cast<float>(-vb::atan2Degrees(reactance, ohms.value));
    };
    const PrintedOperand current = carriedKeeping(fullCurrent, currentOwn, [&](double amperes) {
        return FormatVoltage(amperes * ohms.value) == vrShown &&
               FormatVoltage(amperes * xc) == vcShown;
    });
    // Z with the fewest figures from which V / Z reads as the current printed.
    const auto impedanceFor = [&](double reactance) {
        const double z = std::hypot(reactance, ohms.value);
        return carriedWhere(z, FiguresShown(zShown), 7, [&](const QString& text) {
            return readsAsWorked(current.text, volts.value / ValueAsPrinted(text));
        });
    };
    const PrintedOperand reactance = carriedKeeping(xc, xcOwn, [&](double ohmsOfXc) {
        const std::optional<QString> z = impedanceFor(ohmsOfXc);
        return z.has_value() && FormatResistance(ValueAsPrinted(*z)) == zShown &&
               FormatAngle(angleFrom(ohmsOfXc)) == angleShown &&
               FormatVoltage(current.value * ohmsOfXc) == vcShown;
    });
    const double z = std::hypot(reactance.value, ohms.value);
    const PrintedOperand impedance = printedOperand(
        impedanceFor(reactance.value).value_or(carriedOperand(z, currentOwn).text), z);
    const double vr = current.value * ohms.value;
    const double vc = current.value * reactance.value;
    ComplexRcWorkedLines lines;
    lines.vrText = FormatVoltage(vr);
    lines.vcText = FormatVoltage(vc);
    lines.angleText = FormatAngle(angleFrom(reactance.value));
    lines.xcText = carriedUnitText(xc, xcOwn, reactance.text);
    lines.zText = carriedUnitText(z, FormatResistance(z), impedance.text);
    lines.currentText = carriedUnitText(fullCurrent, currentOwn, current.text);
    lines.xc = {.label = QStringLiteral("Xc"),
                .numerator = QStringLiteral("1"),
                .denominator = twoPiF.text + SpacedTimes + farads.text,
                .text = one_text::restated(reactance.value, lines.xcText)};
    lines.zRootTerm = reactance.text + Squared + QStringLiteral(" + ") + ohms.text + Squared;
    lines.zRootResult = one_text::restated(impedance.value, lines.zText);
    lines.angle = {.label = QStringLiteral("-(tansup(-1)"),
                   .numerator = reactance.text,
                   .denominator = ohms.text,
                   .text = QStringLiteral(" ) = ") + lines.angleText,
                   .labelEquals = false};
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = volts.text,
                     .denominator = impedance.text,
                     .text = one_text::restated(current.value, lines.currentText)};
    lines.vr = QStringLiteral("Vr = ") + current.text + SpacedTimes + ohms.text +
               FormatRestated(vr, FormatVoltage(vr));
    lines.vc = QStringLiteral("Vc = ") + current.text + SpacedTimes + reactance.text +
               FormatRestated(vc, FormatVoltage(vc));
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
    // Each quantity is one text: C or L, Z and I read the same in these lines and the picture,
    // and I is worked from Z as printed.
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand hertz = entryOperand(frequency);
    const PrintedOperand resistance = entryOperand(real);
    const PrintedOperand reactance = entryOperand(std::abs(imaginary));
    const TwoPiTimes twoPiF = twoPiTimes(hertz);
    ComplexImpedanceWorkedLines lines;
    if (imaginary < 0) {
        const double farads = 1 / (twoPiF.value * reactance.value);
        lines.reactiveValue = farads;
        lines.reactiveText = FormatCapacitance(farads);
        lines.reactive = {.label = QStringLiteral("C"),
                          .numerator = QStringLiteral("1"),
                          .denominator = twoPiF.text + SpacedTimes + reactance.text,
                          .text = one_text::restated(farads, lines.reactiveText)};
    } else {
        const double henries = reactance.value / twoPiF.value;
        lines.reactiveValue = henries;
        lines.reactiveText = FormatInductance(henries);
        lines.reactive = {.label = QStringLiteral("L"),
                          .numerator = reactance.text,
                          .denominator = twoPiF.text,
                          .text = one_text::restated(henries, lines.reactiveText)};
    }
    const double z = std::hypot(resistance.value, reactance.value);
    lines.impedanceText = FormatResistance(z);
    const one_text::Shown zShown = one_text::shown(z, lines.impedanceText);
    // The circuit's current; Z is carried with the figures that divide the voltage into it as
    // printed (10/111.803 = 89.44mA, where 10/111.80 gives 89.45mA), and its root's line
    // restates Z so.
    const double current = volts.value / z;
    lines.currentText = FormatCurrent(current);
    const QString currentNumber = one_text::shown(current, lines.currentText).number;
    lines.impedanceNumber =
        std::isfinite(z) && std::isfinite(current)
            ? carriedWhere(z, FiguresShown(zShown.number),
                           [&](const QString& text) {
                               return readsAsWorked(currentNumber,
                                                    volts.value / ValueAsPrinted(text));
                           })
            : zShown.number;
    lines.zRootTerm = resistance.text + Squared + QStringLiteral(" + ") + reactance.text + Squared;
    lines.zRootResult = lines.impedanceNumber == zShown.number
                            ? one_text::restated(z, lines.impedanceText)
                            : QStringLiteral(" = ") + lines.impedanceNumber +
                                  QStringLiteral(" = ") + lines.impedanceText;
    lines.current = {.label = QStringLiteral("I"),
                     .numerator = volts.text,
                     .denominator = lines.impedanceNumber,
                     .text = one_text::restated(current, lines.currentText)};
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
