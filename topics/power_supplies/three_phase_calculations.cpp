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
    const double ohms = vb::asShown(loadOhms);
    ThreePhaseBalancedStar s;
    s.phase = asShownResult(vb::asShown(lineVoltage) / std::sqrt(3.0));
    s.current = asShownResult(s.phase / ohms);
    s.phasePower = s.current * s.current * ohms;
    s.totalPower = s.phasePower * 3;
    return s;
}

ThreePhaseUnbalancedStar threePhaseUnbalancedStar(float lineVoltage, float powerRed,
                                                  float powerYellow, float powerBlue) {
    ThreePhaseUnbalancedStar u;
    u.phase = asShownResult(vb::asShown(lineVoltage) / std::sqrt(3.0));
    u.ir = asShownResult(vb::asShown(powerRed) / u.phase);
    u.iy = asShownResult(vb::asShown(powerYellow) / u.phase);
    u.ib = asShownResult(vb::asShown(powerBlue) / u.phase);
    const auto cosine = [](int degrees) { return vb::cosDegrees(degrees); };
    const auto sine = [](int degrees) { return vb::sinDegrees(degrees); };
    u.real = asShownResult(u.ir * cosine(90) + u.ib * cosine(210) + u.iy * cosine(330));
    u.imaginary = asShownResult(u.ir * sine(90) + u.ib * sine(210) + u.iy * sine(330));
    u.neutral = asShownResult(std::sqrt(u.real * u.real + u.imaginary * u.imaginary));
    u.redCosine = static_cast<float>(cosine(90));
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

QString threePhaseRootThree(const QString& result) {
    return FormatCarried(std::sqrt(3.0), std::max(FiguresShown(result) + 1, 4));
}

QString threePhaseCarried(double value, const QString& result) {
    return FormatCarried(value, FiguresShown(result));
}

QString threePhaseLineVoltageLine(const ThreePhaseVoltages& v) {
    const QString line = FormatVoltage(v.line);
    return QStringLiteral("Line Voltage = ") + threePhaseRootThree(line) + u' ' + Times + u' ' +
           FormatValueOfResult(v.phase, 0) + QStringLiteral(" = ") +
           threePhaseCarried(v.line, line) + QStringLiteral(" = ") + line;
}

QString threePhaseStarPowerLine(float loadOhms, const ThreePhaseBalancedStar& s) {
    // A squared current doubles its rounding: it carries a figure more than the power shows.
    const QString power = FormatPower(s.phasePower);
    return QStringLiteral("Power in single phase = ") +
           FormatCarried(s.current, FiguresShown(power) + 1) + Squared + u' ' + Times + u' ' +
           valueText(loadOhms) + FormatRestated(s.phasePower, power);
}

QString threePhaseTotalPowerLine(const ThreePhaseBalancedStar& s) {
    const QString total = FormatPower(s.totalPower);
    return QStringLiteral("Total 3-phase power = 3 ") + Times + u' ' +
           FormatCarriedFor(s.phasePower, total) + FormatRestated(s.totalPower, total);
}

QString threePhaseRealLine(const ThreePhaseUnbalancedStar& u) {
    const QString real = FormatDecimalOfResult(u.real, -1);
    const auto carried = [&](double current) { return threePhaseCarried(current, real); };
    return QStringLiteral("Real = ") + carried(u.ir) + u' ' + Times + u' ' +
           valueText(u.redCosine) + QStringLiteral(" + ") + carried(u.iy) + u' ' + Times +
           QStringLiteral(" .866 + ") + carried(u.ib) + u' ' + Times +
           QStringLiteral(" -0.866 = ") + real;
}

QString threePhaseImaginaryLine(const ThreePhaseUnbalancedStar& u) {
    const QString imaginary = FormatDecimalOfResult(u.imaginary, -1);
    const auto carried = [&](double current) { return threePhaseCarried(current, imaginary); };
    return QStringLiteral("Imaginary = ") + carried(u.ir) + u' ' + Times + QStringLiteral(" 1 + ") +
           carried(u.iy) + u' ' + Times + QStringLiteral(" -0.5 + ") + carried(u.ib) + u' ' +
           Times + QStringLiteral(" -0.5 = ") + imaginary;
}
