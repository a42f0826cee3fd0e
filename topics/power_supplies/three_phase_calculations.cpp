// The three-phase window's formulas, with the angle constants the window draws with, worked in
// double from the values the learner entered (a Single's entry as the decimals it stands for),
// each result kept as the number its Single shows wherever a Single holds it.
#include "topics/power_supplies/three_phase_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

ThreePhaseVoltages threePhaseStarGenerator(float entered, bool lineEntered) {
    const double root3 = std::sqrt(3.0);
    const double volts = vb::asShown(entered);
    if (lineEntered)
        return {asShownResult(volts / root3), volts};
    return {volts, asShownResult(root3 * volts)};
}

ThreePhaseBalancedStar threePhaseBalancedStar(float lineVoltage, float loadOhms) {
    // In full double: a phase voltage and current each cut to seven figures make 400V over 20
    // ohms 8000.01W, where 400²/20 is 8000.
    const double ohms = vb::asShown(loadOhms);
    ThreePhaseBalancedStar s;
    s.phase = vb::asShown(lineVoltage) / std::sqrt(3.0);
    s.current = s.phase / ohms;
    s.phasePower = s.current * s.current * ohms;
    s.totalPower = s.phasePower * 3;
    return s;
}

ThreePhaseUnbalancedStar threePhaseUnbalancedStar(float lineVoltage, float powerRed,
                                                  float powerYellow, float powerBlue) {
    ThreePhaseUnbalancedStar u;
    // In full double: a phase voltage cut to seven figures leaves currents that should sum to
    // 112500 summing to 112500.02.
    u.phase = vb::asShown(lineVoltage) / std::sqrt(3.0);
    u.ir = vb::asShown(powerRed) / u.phase;
    u.iy = vb::asShown(powerYellow) / u.phase;
    u.ib = vb::asShown(powerBlue) / u.phase;
    // Ir lies at 90°, Iy at 330° and Ib at 210°: cos 90° is 0 and sin 90° 1, the others ±cos 30°
    // and -sin 30°.
    u.real = u.iy * ThreePhaseCosine30 - u.ib * ThreePhaseCosine30;
    u.imaginary = u.ir - u.iy * ThreePhaseSine30 - u.ib * ThreePhaseSine30;
    u.neutral = std::sqrt(u.real * u.real + u.imaginary * u.imaginary);
    return u;
}

ThreePhaseDelta threePhaseBalancedDelta(float lineVoltage, float loadOhms) {
    ThreePhaseDelta d;
    d.phase = vb::asShown(lineVoltage);
    d.phaseCurrent = asShownResult(d.phase / vb::asShown(loadOhms));
    d.lineCurrent = asShownResult(std::sqrt(3.0) * d.phaseCurrent);
    return d;
}

ThreePhaseImpedances threePhaseStarToDelta(double z1, double z2, double z3) {
    const double sum = z1 * z2 + z1 * z3 + z2 * z3;
    return {sum / z2, sum / z3, sum / z1};
}

ThreePhaseImpedances threePhaseDeltaToStar(double za, double zb, double zc) {
    const double total = za + zb + zc;
    return {za * zb / total, zb * zc / total, za * zc / total};
}

ThreePhaseMixedDelta threePhaseMixedDelta(float lineVoltage, float r1, float r2, float inductance,
                                          float capacitance) {
    constexpr double Frequency = 50;
    const double volts = vb::asShown(lineVoltage);
    const double r2Ohms = vb::asShown(r2);
    ThreePhaseMixedDelta m;
    m.xc = asShownResult(1 / (2 * 3.1416 * Frequency * vb::asShown(capacitance)));
    m.xl = asShownResult(2 * 3.1416 * Frequency * vb::asShown(inductance));
    m.iry = asShownResult(volts / vb::asShown(r1));
    m.branch = asShownResult(std::sqrt(r2Ohms * r2Ohms + m.xl * m.xl));
    m.iyb = asShownResult(volts / m.branch);
    m.ibr = asShownResult(volts / m.xc);
    // The angles are worked in full: a branch angle cut to whole degrees would move IY's and
    // IB's angles, and the currents with them, by up to a degree.
    const double branchDegrees = vb::atanDegrees(asShownResult(m.xl / r2Ohms));
    m.branchAngle = std::isfinite(branchDegrees) ? static_cast<float>(branchDegrees) : 0.0f;
    m.angleY = static_cast<float>(branchDegrees - 60);
    m.angleB = 150 - m.angleY;
    const auto lineCurrent = [](double a, double b, float degrees) {
        const double angle = vb::cosDegrees(degrees);
        return asShownResult(std::sqrt(a * a + b * b + 2 * a * b * angle));
    };
    m.ir = lineCurrent(m.iry, m.ibr, 30);
    m.iy = lineCurrent(m.iry, m.iyb, m.angleY);
    m.ib = lineCurrent(m.iyb, m.ibr, m.angleB);
    m.phasorScale = 200.0 / (std::fabs(m.ir) + std::fabs(m.ib) + std::fabs(m.iy));
    return m;
}

int threePhasePhasorLength(double current, double phasorScale) {
    return vb::CInt(current * phasorScale);
}

QString threePhaseEntered(double value) {
    return FormatCarried(value, 7);
}

QString threePhaseInAmps(double amps) {
    return FormatRoundedUnitChange(amps, u"A", FormatCurrent(amps));
}

namespace {

// " = 239.60 = 239.60V": a result restated in its base unit with the figures its text shows.
template <typename Format>
QString restated(double value, Format format) {
    return FormatRestated(value, format(value));
}

QString voltageText(double volts) {
    return FormatVoltage(volts);
}
QString powerText(double watts) {
    return FormatPower(watts);
}

} // namespace

QString threePhaseLineVoltageLine(const ThreePhaseVoltages& v) {
    const QString result = restated(v.line, voltageText);
    return QStringLiteral("Line Voltage = ") +
           threePhaseRootThree(
               result,
               [&](double root) { return restated(asShownResult(root * v.phase), voltageText); }) +
           u' ' + Times + u' ' + threePhaseEntered(v.phase) + result;
}

QString threePhaseStarPowerLine(float loadOhms, const ThreePhaseBalancedStar& s) {
    const double ohms = vb::asShown(loadOhms);
    const QString result = restated(s.phasePower, powerText);
    return QStringLiteral("Power in single phase = ") +
           carriedToHold(
               s.current, FiguresShown(result) + 1, result,
               [&](double current) { return restated(current * current * ohms, powerText); }) +
           Squared + u' ' + Times + u' ' + threePhaseEntered(ohms) + result;
}

QString threePhaseTotalPowerLine(const ThreePhaseBalancedStar& s) {
    const QString result = restated(s.totalPower, powerText);
    return QStringLiteral("Total 3-phase power = 3 ") + Times + u' ' +
           carriedToHold(s.phasePower, FiguresShown(result), result,
                         [&](double power) { return restated(3 * power, powerText); }) +
           result;
}

QString threePhaseRealLine(const ThreePhaseUnbalancedStar& u) {
    // The currents and cos 30° carried together, with the figures the sum needs (0.866 at the
    // defaults).
    const QString real = FormatDecimalOfResult(u.real, -1);
    const QStringList c =
        carriedTogetherToHold({u.ir, u.iy, u.ib, ThreePhaseCosine30}, FiguresShown(real) + 1, real,
                              [](const QList<double>& f) {
                                  return FormatDecimalOfResult(f[1] * f[3] - f[2] * f[3], -1);
                              });
    return QStringLiteral("Real = ") + c[0] + u' ' + Times + QStringLiteral(" 0 + ") + c[1] + u' ' +
           Times + u' ' + c[3] + QStringLiteral(" + ") + c[2] + u' ' + Times +
           QStringLiteral(" -") + c[3] + QStringLiteral(" = ") + real;
}

QString threePhaseImaginaryLine(const ThreePhaseUnbalancedStar& u) {
    const QString imaginary = FormatDecimalOfResult(u.imaginary, -1);
    const QStringList i = carriedTogetherToHold(
        {u.ir, u.iy, u.ib}, FiguresShown(imaginary) + 1, imaginary, [](const QList<double>& c) {
            return FormatDecimalOfResult(c[0] - c[1] * ThreePhaseSine30 - c[2] * ThreePhaseSine30,
                                         -1);
        });
    return QStringLiteral("Imaginary = ") + i[0] + u' ' + Times + QStringLiteral(" 1 + ") + i[1] +
           u' ' + Times + QStringLiteral(" -0.5 + ") + i[2] + u' ' + Times +
           QStringLiteral(" -0.5 = ") + imaginary;
}

QString threePhaseNeutralTerm(const ThreePhaseUnbalancedStar& u) {
    // The root is worked in amps: the terms hold when the current restated in amps does.
    const QString neutral = threePhaseInAmps(u.neutral);
    const QStringList sums =
        carriedTogetherToHold({u.real, u.imaginary}, FiguresShown(FormatCurrent(u.neutral)) + 1,
                              neutral, [](const QList<double>& s) {
                                  return threePhaseInAmps(std::sqrt(s[0] * s[0] + s[1] * s[1]));
                              });
    return sums[0] + u' ' + Squared + QStringLiteral(" + ") + sums[1] + u' ' + Squared;
}
