// The motion topic's relations, worked lines and graph charts.
#include "topics/motion_machines_optics/motion_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/held_operand.h"

#include <cmath>
#include <limits>

namespace {

// The value fields' units against the units the worked lines print. Each entry, a Single, is
// worked in double as the number the learner typed (vb::asShown): an entry of 99999999999g is
// 100000000kg, not the Single's 99999997.952kg.
constexpr double CentimetresPerMetre = 100;
constexpr double GramsPerKilogram = 1000;
constexpr double SquareMillimetresPerSquareCentimetre = 100;

double metres(float centimetres) {
    return vb::asShown(centimetres) / CentimetresPerMetre;
}

double kilograms(float grams) {
    return vb::asShown(grams) / GramsPerKilogram;
}

QString sumText(double a, double b) {
    return QStringLiteral("(") + motionNumber(a) + QStringLiteral(" + ") + motionNumber(b) +
           QStringLiteral(")");
}

// a × b of entries, or entries converted to another unit, each with every figure it holds
// (2.5g is 0.0025kg, not 0.003; 1.001cm³ is 1.001, not 1.00).
QString productText(double a, double b) {
    return motionNumber(a) + QStringLiteral(" × ") + motionNumber(b);
}

// The chart's 21 rows: t in twentieths, and the plotted value at each; none when a value does
// not fit single precision.
std::optional<MotionChart> chartOver(double seconds, double first, double last,
                                     const QString& valueTitle) {
    MotionChart chart;
    chart.valueTitle = valueTitle;
    const int steps = MotionChartRows - 1;
    for (int k = 0; k <= steps; ++k) {
        const double fraction = static_cast<double>(k) / steps;
        const auto value = static_cast<float>(first + (last - first) * fraction);
        const auto time = static_cast<float>(seconds * fraction);
        if (!std::isfinite(value) || !std::isfinite(time))
            return std::nullopt;
        chart.rowLabels.append(FormatValue(time, 0) + QLatin1Char('s'));
        chart.values.append(value);
    }
    return chart;
}

// Whether a value is written from the double it was worked in: one beyond a Single's range
// (1E30 × 1E30 is 1E+60, which a Single cannot hold), or one too large for its plain text,
// which a Single would hold only nearly (1E30cm is 1E+28m, not the Single's 9.999999E+27).
bool writtenFromDouble(double value) {
    return std::isfinite(value) && (!fitsSingle(value) || NeedsExponentForm(std::fabs(value)));
}

} // namespace

double motionQuotient(double numerator, double denominator) {
    if (denominator == 0)
        return numerator < 0 ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
    return numerator / denominator;
}

QString motionNumber(double value) {
    // A Single (an entry passed as one) is the number it stands for: 99999999999, not the
    // 99999997952 it holds.
    if (std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value)
        value = vb::asShown(static_cast<float>(value));
    if (writtenFromDouble(value))
        return FormatValue(value, 0);
    const QString text = FormatValue(static_cast<float>(value), 0);
    // An operand the usual two decimals would round (an entry of 1.001 reads 1) shows every
    // figure it holds, so that a step worked from it gives its result.
    const bool rounded = std::isfinite(value) && !NeedsExponentForm(std::fabs(value)) &&
                         std::fabs(ValueAsPrinted(text) - value) > 1e-9 * std::fabs(value);
    return rounded ? FormatCarried(value, 7) : text;
}

QString motionResult(double value) {
    const double magnitude = std::fabs(value);
    QString text = writtenFromDouble(value) ? FormatValue(magnitude, 0)
                                            : FormatValue(static_cast<float>(magnitude), 0);
    // A small result that two decimals would show as 0 reads in plain figures, as its
    // operands do (a strain of 0.0000300, not 2.997165E-05); only a vanishing one keeps the
    // exponent form.
    constexpr double SmallestPlain = 1e-9;
    if (std::isfinite(value) && magnitude >= SmallestPlain && magnitude < 1 &&
        text.contains(QLatin1Char('E'))) {
        // Three significant figures, as a carried operand shows them.
        const int decimals =
            LeastCarriedFigures - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
        text = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
    }
    return std::isfinite(value) && value < 0 ? u'-' + text : text;
}

QString motionMassText(double grams) {
    return fitsSingle(grams) ? FormatMass(static_cast<float>(grams)) : FormatMass(grams);
}

QPointF motionDisplacementGraphEnd(double velocity) {
    constexpr double Across = 260;
    constexpr double Up = 160;
    constexpr double VelocityOfFullHeight = 6 * Across / Up; // m/s
    if (std::isnan(velocity) || velocity <= 0)
        return {Across, 0};
    const double rise = Across * velocity / VelocityOfFullHeight;
    if (rise <= Up)
        return {Across, rise};
    return {Across * Up / rise, Up};
}

MotionUniformAcceleration motionUniformAcceleration(float uCmPerS, float vCmPerS, float seconds) {
    const double u = metres(uCmPerS);
    const double v = metres(vCmPerS);
    const double t = vb::asShown(seconds);
    return {motionQuotient(v - u, t), (u + v) * t / 2};
}

QList<WorkedLine> motionAccelerationLines(float uCmPerS, float vCmPerS, float seconds) {
    const double u = metres(uCmPerS);
    const double v = metres(vCmPerS);
    const MotionUniformAcceleration result = motionUniformAcceleration(uCmPerS, vCmPerS, seconds);
    return {
        {.label = QStringLiteral("a"),
         .numerator = motionNumber(v) + QStringLiteral(" - ") + motionNumber(u),
         .denominator = motionNumber(seconds),
         .text = QStringLiteral("= ") + motionResult(result.acceleration) + QStringLiteral("m/s²")},
        {.label = QStringLiteral("s"),
         .numerator = sumText(u, v) + QStringLiteral(" × ") + motionNumber(seconds),
         .denominator = QStringLiteral("2"),
         .text = QStringLiteral("= ") + motionResult(result.distance) + QLatin1Char('m')},
    };
}

double motionVelocity(float displacementCm, float seconds) {
    return motionQuotient(metres(displacementCm), vb::asShown(seconds));
}

WorkedLine motionVelocityLine(float displacementCm, float seconds) {
    return {.label = QStringLiteral("v"),
            .numerator = motionNumber(metres(displacementCm)),
            .denominator = motionNumber(seconds),
            .text = QStringLiteral("= ") + motionResult(motionVelocity(displacementCm, seconds)) +
                    QStringLiteral("m/s")};
}

QList<WorkedLine> motionVelocityGraphLines(float uCmPerS, float vCmPerS, float seconds) {
    QList<WorkedLine> lines = motionAccelerationLines(uCmPerS, vCmPerS, seconds);
    lines[0].label = QStringLiteral("Gradient a");
    lines[1].label = QStringLiteral("Area s");
    return lines;
}

std::optional<MotionChart> motionDisplacementChart(float displacementCm, float seconds) {
    return chartOver(seconds, 0, metres(displacementCm), QStringLiteral("Displacement (m)"));
}

std::optional<MotionChart> motionVelocityChart(float uCmPerS, float vCmPerS, float seconds) {
    return chartOver(seconds, metres(uCmPerS), metres(vCmPerS), QStringLiteral("Velocity (m/s)"));
}

double motionMassGrams(float volumeCm3, float densityGPerCm3) {
    return vb::asShown(volumeCm3) * vb::asShown(densityGPerCm3);
}

QList<WorkedLine> motionDensityLines(float volumeCm3, float densityGPerCm3) {
    const double grams = motionMassGrams(volumeCm3, densityGPerCm3);
    // The mass in grams, then in kilograms where it reaches them ("1950g = 1.95kg"), never the
    // same text twice ("50g = 50g").
    const QString inGrams = motionResult(grams) + QLatin1Char('g');
    const QString formatted = motionMassText(grams);
    const QString mass =
        formatted == inGrams ? inGrams : inGrams + QStringLiteral(" = ") + formatted;
    return {
        {.text = QStringLiteral("m = ρ × V = ") +
                 productText(vb::asShown(densityGPerCm3), vb::asShown(volumeCm3)) +
                 QStringLiteral(" = ") + mass},
        {.label = QStringLiteral("Relative density"),
         .numerator = motionNumber(densityGPerCm3),
         .denominator = QStringLiteral("1"),
         .text = QStringLiteral("= ") + motionResult(densityGPerCm3)},
    };
}

double motionMomentum(float massGrams, float vCmPerS) {
    return kilograms(massGrams) * metres(vCmPerS);
}

QString motionMomentumText(double momentum) {
    // The unit of three symbols stands apart from the number, as "20 kg m/s" is written, so that
    // it reads as one unit and not as "20kg" times metres.
    return motionResult(momentum) + QStringLiteral(" kg m/s");
}

WorkedLine motionMomentumLine(float massGrams, float vCmPerS) {
    return {.text = QStringLiteral("p = m × v = ") +
                    productText(kilograms(massGrams), metres(vCmPerS)) + QStringLiteral(" = ") +
                    motionMomentumText(motionMomentum(massGrams, vCmPerS))};
}

double motionWeight(float massGrams) {
    return kilograms(massGrams) * MotionGravity;
}

WorkedLine motionWeightLine(float massGrams) {
    const QString weight = motionResult(motionWeight(massGrams));
    return {.text = QStringLiteral("W = m × g = ") +
                    productText(kilograms(massGrams), MotionGravity) + QStringLiteral(" = ") +
                    weight + QLatin1Char('N')};
}

QString motionCoefficientText(float coefficient) {
    const QString decimal = FormatDecimal(coefficient, 0);
    // Past the eight decimals of the plain form a coefficient would read 0.0, and the line
    // would set 0 × R equal to a force: such a one is written with its figures.
    return coefficient != 0 && FiguresShown(decimal) == 0 ? FormatCarried(coefficient) : decimal;
}

double motionFriction(float reactionNewtons, float coefficient) {
    return vb::asShown(reactionNewtons) * vb::asShown(coefficient);
}

WorkedLine motionFrictionLine(float reactionNewtons, float coefficient) {
    // The coefficient as its field and the picture show it (0.6, not 0.60).
    return {.text = QStringLiteral("F = μ × R = ") + motionCoefficientText(coefficient) +
                    QStringLiteral(" × ") + motionNumber(reactionNewtons) + QStringLiteral(" = ") +
                    motionResult(motionFriction(reactionNewtons, coefficient)) + QLatin1Char('N')};
}

double motionStress(float forceNewtons, float areaCm2) {
    return motionQuotient(vb::asShown(forceNewtons),
                          vb::asShown(areaCm2) * SquareMillimetresPerSquareCentimetre);
}

QList<WorkedLine> motionStressLines(float forceNewtons, float areaCm2) {
    const double squareMillimetres = vb::asShown(areaCm2) * SquareMillimetresPerSquareCentimetre;
    // The area in cm² shows the figures of its mm²: 0.4181cm² is 41.81mm², where 0.42 is not.
    const QString inSquareMillimetres = motionNumber(squareMillimetres);
    return {
        {.text = QStringLiteral("A = ") +
                 FormatCarried(areaCm2, FiguresShown(inSquareMillimetres)) +
                 QStringLiteral("cm² = ") + inSquareMillimetres + QStringLiteral("mm²")},
        {.label = QStringLiteral("Stress"),
         .numerator = motionNumber(forceNewtons),
         .denominator = motionNumber(squareMillimetres),
         .text = QStringLiteral("= ") + motionResult(motionStress(forceNewtons, areaCm2)) +
                 QStringLiteral("N/mm²")},
    };
}

double motionStrain(float originalLengthCm, float extensionCm) {
    return motionQuotient(vb::asShown(extensionCm), vb::asShown(originalLengthCm));
}

WorkedLine motionStrainLine(float originalLengthCm, float extensionCm) {
    return {.label = QStringLiteral("Strain"),
            .numerator = motionNumber(extensionCm) + QStringLiteral("cm"),
            .denominator = motionNumber(originalLengthCm) + QStringLiteral("cm"),
            .text =
                QStringLiteral("= ") + motionResult(motionStrain(originalLengthCm, extensionCm))};
}

MotionWorkAndPower motionWorkAndPower(float forceNewtons, float distanceCm, float seconds,
                                      float inputWatts) {
    MotionWorkAndPower result;
    result.work = vb::asShown(forceNewtons) * metres(distanceCm);
    result.power = motionQuotient(result.work, vb::asShown(seconds));
    result.efficiency = std::isinf(result.power)
                            ? result.power
                            : motionQuotient(result.power, vb::asShown(inputWatts)) * 100;
    return result;
}

QList<WorkedLine> motionWorkAndPowerLines(float forceNewtons, float distanceCm, float seconds,
                                          float inputWatts) {
    const MotionWorkAndPower result =
        motionWorkAndPower(forceNewtons, distanceCm, seconds, inputWatts);
    // The work and the power carried into the next line show the figures its result needs.
    const QString power = motionResult(result.power);
    const QString efficiency = motionResult(result.efficiency);
    const double secondsShown = ValueAsPrinted(motionNumber(seconds));
    return {
        {.text = QStringLiteral("Work = F × d = ") +
                 productText(vb::asShown(forceNewtons), metres(distanceCm)) +
                 QStringLiteral(" = ") + motionResult(result.work) + QLatin1Char('J')},
        {.label = QStringLiteral("Power"),
         .numerator = FormatHeldOperand(result.work, FiguresShown(power), power,
                                        [&](double work) { return work / secondsShown; }),
         .denominator = motionNumber(seconds),
         .text = QStringLiteral("= ") + power + QLatin1Char('W')},
        {.label = QStringLiteral("Efficiency"),
         .numerator = FormatHeldOperand(
             result.power, FiguresShown(efficiency), efficiency,
             [&](double watts) { return watts / ValueAsPrinted(motionNumber(inputWatts)) * 100; }),
         .denominator = motionNumber(inputWatts),
         .text = QStringLiteral("× 100 = ") + efficiency + QLatin1Char('%')},
    };
}
