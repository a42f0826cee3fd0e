// The impedance window's sums, worked in double.
#include "topics/reactive/impedance_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "topics/reactive/single_result.h"

#include <cmath>
#include <limits>

namespace {

// 2 × 3.1415927 × F × a.
double twoPi(double F, double a) {
    return 2.0 * 3.1415927 * F * a;
}

double squared(double x) {
    return x * x;
}

// a / b, with no value where either has none: a current through an undefined reactance is
// undefined, not 0. A division by 0 gives an infinite value or, for 0/0, none.
double quotient(double a, double b) {
    // Dividing by an infinite reactance would give a plausible 0, so both operands are checked
    // first. A zero divisor is let through: 1 / 0 comes back infinite, and the next quotient that
    // uses it gives NoValue.
    if (!std::isfinite(a) || !std::isfinite(b))
        return NoValue;
    return a / b;
}

// Atn(opposite / adjacent) in degrees; no value where the division has none (an adjacent of 0
// is a division by 0, whatever the limit of the angle).
double phaseDegreesOrNoValue(double opposite, double adjacent) {
    const double ratio = quotient(opposite, adjacent);
    // With R at 0 the ratio is infinite and its arctangent would be 90 degrees; this test returns
    // NoValue instead.
    if (!std::isfinite(ratio))
        return NoValue;
    return vb::atanDegrees(ratio);
}

} // namespace

SeriesImpedance impedanceRcSeries(float enteredR, float enteredC, float enteredF) {
    const double R = vb::asShown(enteredR);
    const double C = vb::asShown(enteredC);
    const double F = vb::asShown(enteredF);
    SeriesImpedance s;
    s.w = twoPi(F, 1);
    // At zero F or C this is infinite, which makes Z infinite and leaves the angle with no value.
    // With R = 100, C = 1E-06 and F = 1000, Xc is 159.15, Z is 187.96 and the angle 57.86 degrees.
    s.Xc = quotient(1, twoPi(F, C));
    s.Z = std::sqrt(squared(s.Xc) + squared(R));
    s.angle = phaseDegreesOrNoValue(s.Xc, R);
    return s;
}

SeriesImpedance impedanceRlSeries(float enteredR, float enteredL, float enteredF) {
    const double R = vb::asShown(enteredR);
    const double L = vb::asShown(enteredL);
    const double F = vb::asShown(enteredF);
    SeriesImpedance s;
    s.w = twoPi(F, 1);
    s.XL = twoPi(F, L);
    s.Z = std::sqrt(squared(s.XL) + squared(R));
    s.angle = phaseDegreesOrNoValue(s.XL, R);
    return s;
}

SeriesImpedance impedanceRclSeries(float enteredR, float enteredC, float enteredL, float enteredF) {
    const double R = vb::asShown(enteredR);
    const double C = vb::asShown(enteredC);
    const double L = vb::asShown(enteredL);
    const double F = vb::asShown(enteredF);
    SeriesImpedance s;
    s.w = F * 6.28;
    s.Xc = quotient(1, F * 6.28 * C);
    s.XL = F * 6.28 * L;
    s.Z = std::sqrt(squared(s.Xc - s.XL) + squared(R));
    // The order of the difference matters here, though not in Z, where it is squared: a mainly
    // capacitive circuit must get a negative angle. R = 100, XL = 50 and Xc = 150 give Z = 141.42
    // and -45 degrees.
    s.angle = phaseDegreesOrNoValue(s.XL - s.Xc, R);
    return s;
}

ParallelImpedance impedanceRcParallel(float enteredV, float enteredR, float enteredC,
                                      float enteredF) {
    const double V = vb::asShown(enteredV);
    const double R = vb::asShown(enteredR);
    const double C = vb::asShown(enteredC);
    const double F = vb::asShown(enteredF);
    ParallelImpedance p;
    p.Xc = quotient(1, F * 6.28 * C);
    p.IR = quotient(V, R);
    // At zero frequency Xc is infinite, so IC has no value, and neither have I, Z and the phase;
    // IR is still worked.
    p.IC = quotient(V, p.Xc);
    p.I = std::sqrt(squared(p.IC) + squared(p.IR));
    // Product over root of squares, independent of V: R = 30 and Xc = 40 give 1200 / 50 = 24 ohms.
    // At 120 V the currents are 4 and 3, the total is 5, and 120 / 5 agrees.
    p.Z = quotient(p.Xc * R, std::sqrt(squared(R) + squared(p.Xc)));
    p.phase = phaseDegreesOrNoValue(p.IC, p.IR);
    return p;
}

ParallelImpedance impedanceRlParallel(float enteredV, float enteredR, float enteredL,
                                      float enteredF) {
    const double V = vb::asShown(enteredV);
    const double R = vb::asShown(enteredR);
    const double L = vb::asShown(enteredL);
    const double F = vb::asShown(enteredF);
    ParallelImpedance p;
    p.XL = F * 6.28 * L;
    p.IR = quotient(V, R);
    // At zero frequency XL is 0, so for a non-zero V this and the total current are infinite and
    // the phase has no value, while Z comes out as 0 for a non-zero R.
    p.IL = quotient(V, p.XL);
    p.I = std::sqrt(squared(p.IR) + squared(p.IL));
    p.Z = quotient(p.XL * R, std::sqrt(squared(R) + squared(p.XL)));
    p.phase = phaseDegreesOrNoValue(p.IL, p.IR);
    return p;
}

ParallelImpedance impedanceRclParallel(float enteredV, float enteredR, float enteredC,
                                       float enteredL, float enteredF) {
    const double V = vb::asShown(enteredV);
    const double R = vb::asShown(enteredR);
    const double C = vb::asShown(enteredC);
    const double L = vb::asShown(enteredL);
    const double F = vb::asShown(enteredF);
    ParallelImpedance p;
    p.Xc = quotient(1, twoPi(F, C));
    p.XL = twoPi(F, L);
    p.IR = quotient(V, R);
    p.IC = quotient(V, p.Xc);
    p.IL = quotient(V, p.XL);
    p.I = std::sqrt(squared(p.IR) + squared(p.IL - p.IC));
    // Multiplied through by the reactances, so that equal XL and Xc need no division by their zero
    // difference: Z is then R. R = 30, XL = 20 and Xc = 60 give 36000 / 1697.06 = 21.21 ohms.
    p.Z = quotient(p.XL * R * p.Xc,
                   std::sqrt(squared(p.XL - p.Xc) * squared(R) + squared(p.Xc) * squared(p.XL)));
    // The size of the angle comes first and its sign from the comparison below. IR = 4, IL = 6 and
    // IC = 2 give 45, turned to -45 degrees. A comparison with a value that is not a number is
    // false, so an undefined phase stays undefined.
    p.phase = phaseDegreesOrNoValue(std::fabs(p.IC - p.IL), p.IR);
    if (p.IC < p.IL)
        p.phase = -p.phase;
    return p;
}

Admittance impedanceAdmittance(float enteredR, float enteredC, float enteredF) {
    const double R = vb::asShown(enteredR);
    const double C = vb::asShown(enteredC);
    const double F = vb::asShown(enteredF);
    Admittance a;
    a.Xc = quotient(1, F * 6.28 * C);
    a.G = quotient(1, R);
    // Taken from Xc, so an infinite Xc leaves Bc, Y and Z without a value. G = 0.03 and Bc = 0.04
    // give Y = 0.05 and Z = 20 ohms.
    a.Bc = quotient(1, a.Xc);
    a.Y = std::sqrt(squared(a.Bc) + squared(a.G));
    a.Z = quotient(1, a.Y);
    return a;
}
