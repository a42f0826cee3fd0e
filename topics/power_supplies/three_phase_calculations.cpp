// The three-phase window's formulas, in single precision with the angle constants the window
// draws with, each step worked in double where a Single would overflow or underflow.
#include "topics/power_supplies/three_phase_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

ThreePhaseVoltages threePhaseStarGenerator(float entered, bool lineEntered) {
    const double root3 = std::sqrt(3.0);
    if (lineEntered)
        return {singleWhereItFits(entered / root3), entered};
    return {entered, singleWhereItFits(root3 * entered)};
}

ThreePhaseBalancedStar threePhaseBalancedStar(float lineVoltage, float loadOhms) {
    ThreePhaseBalancedStar s;
    s.phase = singleWhereItFits(lineVoltage / std::sqrt(3.0));
    s.current = singleWhereItFits(s.phase / loadOhms);
    s.phasePower = s.current * s.current * loadOhms;
    s.totalPower = s.phasePower * 3;
    return s;
}

ThreePhaseUnbalancedStar threePhaseUnbalancedStar(float lineVoltage, float powerRed,
                                                  float powerYellow, float powerBlue) {
    ThreePhaseUnbalancedStar u;
    u.phase = singleWhereItFits(lineVoltage / std::sqrt(3.0));
    u.ir = singleWhereItFits(powerRed / u.phase);
    u.iy = singleWhereItFits(powerYellow / u.phase);
    u.ib = singleWhereItFits(powerBlue / u.phase);
    const auto cosine = [](int degrees) { return vb::cosDegrees(degrees); };
    const auto sine = [](int degrees) { return vb::sinDegrees(degrees); };
    u.real = singleWhereItFits(u.ir * cosine(90) + u.ib * cosine(210) + u.iy * cosine(330));
    u.imaginary = singleWhereItFits(u.ir * sine(90) + u.ib * sine(210) + u.iy * sine(330));
    u.neutral = singleWhereItFits(std::sqrt(u.real * u.real + u.imaginary * u.imaginary));
    u.redCosine = static_cast<float>(cosine(90));
    return u;
}

ThreePhaseDelta threePhaseBalancedDelta(float lineVoltage, float loadOhms) {
    ThreePhaseDelta d;
    d.phase = lineVoltage;
    d.phaseCurrent = singleWhereItFits(d.phase / loadOhms);
    d.lineCurrent = singleWhereItFits(std::sqrt(3.0) * d.phaseCurrent);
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
    constexpr float Frequency = 50;
    ThreePhaseMixedDelta m;
    m.xc = singleWhereItFits(1 / (2 * 3.1416 * Frequency * capacitance));
    m.xl = singleWhereItFits(2 * 3.1416 * Frequency * inductance);
    m.iry = singleWhereItFits(double{lineVoltage} / r1);
    m.branch = singleWhereItFits(std::sqrt(double{r2} * r2 + m.xl * m.xl));
    m.iyb = singleWhereItFits(lineVoltage / m.branch);
    m.ibr = singleWhereItFits(lineVoltage / m.xc);
    // The angles are worked in full: a branch angle cut to whole degrees would move IY's and
    // IB's angles, and the currents with them, by up to a degree.
    const double branchDegrees = vb::atanDegrees(singleWhereItFits(m.xl / r2));
    m.branchAngle = std::isfinite(branchDegrees) ? static_cast<float>(branchDegrees) : 0.0f;
    m.angleY = static_cast<float>(branchDegrees - 60);
    m.angleB = 150 - m.angleY;
    const auto lineCurrent = [](double a, double b, float degrees) {
        const double angle = vb::cosDegrees(degrees);
        return singleWhereItFits(std::sqrt(a * a + b * b + 2 * a * b * angle));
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
