// The impedance window's sums, each stored as a Single and used as stored.
#include "topics/reactive/impedance_calculations.h"

#include "topics/reactive/single_result.h"

#include <cmath>

namespace {

// 2 × 3.1415927 × F × a, multiplied left to right in single precision.
float twoPiSingle(float F, float a) {
    return 2.0f * 3.1415927f * F * a;
}

double squared(double x) {
    return x * x;
}

} // namespace

SeriesImpedance impedanceRcSeries(float R, float C, float F) {
    SeriesImpedance s;
    s.w = twoPiSingle(F, 1);
    s.Xc = singleOrZero(1.0 / twoPiSingle(F, C));
    s.Z = singleOrZero(std::sqrt(squared(s.Xc) + squared(R)));
    s.angle = phaseDegrees(s.Xc, R);
    return s;
}

SeriesImpedance impedanceRlSeries(float R, float L, float F) {
    SeriesImpedance s;
    s.w = twoPiSingle(F, 1);
    s.XL = singleOrZero(twoPiSingle(F, L));
    s.Z = singleOrZero(std::sqrt(squared(s.XL) + squared(R)));
    s.angle = phaseDegrees(s.XL, R);
    return s;
}

SeriesImpedance impedanceRclSeries(float R, float C, float L, float F) {
    SeriesImpedance s;
    s.w = singleOrZero(F * 6.28);
    s.Xc = singleOrZero(1.0 / (F * 6.28 * C));
    s.XL = singleOrZero(F * 6.28 * L);
    s.Z = singleOrZero(std::sqrt(squared(double(s.Xc) - s.XL) + squared(R)));
    s.angle = phaseDegrees(double(s.XL) - s.Xc, R);
    return s;
}

ParallelImpedance impedanceRcParallel(float V, float R, float C, float F) {
    ParallelImpedance p;
    p.Xc = singleOrZero(1.0 / (F * 6.28 * C));
    p.IR = singleOrZero(double(V) / R);
    p.IC = singleOrZero(double(V) / p.Xc);
    p.I = singleOrZero(std::sqrt(squared(p.IC) + squared(p.IR)));
    p.Z = singleOrZero(double(p.Xc) * R / std::sqrt(squared(R) + squared(p.Xc)));
    p.phase = phaseDegrees(p.IC, p.IR);
    return p;
}

ParallelImpedance impedanceRlParallel(float V, float R, float L, float F) {
    ParallelImpedance p;
    p.XL = singleOrZero(F * 6.28 * L);
    p.IR = singleOrZero(double(V) / R);
    p.IL = singleOrZero(double(V) / p.XL);
    p.I = singleOrZero(std::sqrt(squared(p.IR) + squared(p.IL)));
    p.Z = singleOrZero(double(p.XL) * R / std::sqrt(squared(R) + squared(p.XL)));
    p.phase = phaseDegrees(p.IL, p.IR);
    return p;
}

ParallelImpedance impedanceRclParallel(float V, float R, float C, float L, float F) {
    ParallelImpedance p;
    p.Xc = singleOrZero(1.0 / twoPiSingle(F, C));
    p.XL = singleOrZero(twoPiSingle(F, L));
    p.IR = singleOrZero(double(V) / R);
    p.IC = singleOrZero(double(V) / p.Xc);
    p.IL = singleOrZero(double(V) / p.XL);
    p.I = singleOrZero(std::sqrt(squared(p.IR) + squared(double(p.IL) - p.IC)));
    p.Z = singleOrZero(double(p.XL) * R * p.Xc /
                       std::sqrt(squared(std::fabs(double(p.XL) - p.Xc)) * squared(R) +
                                 squared(p.Xc) * squared(p.XL)));
    p.phase = phaseDegrees(std::fabs(double(p.IC) - p.IL), p.IR);
    if (p.IC < p.IL)
        p.phase = -p.phase;
    return p;
}

Admittance impedanceAdmittance(float R, float C, float F) {
    Admittance a;
    a.Xc = singleOrZero(1.0 / (F * 6.28 * C));
    a.G = singleOrZero(1.0 / R);
    a.Bc = singleOrZero(1.0 / a.Xc);
    a.Y = singleOrZero(std::sqrt(squared(a.Bc) + squared(a.G)));
    a.Z = singleOrZero(1.0 / a.Y);
    return a;
}
