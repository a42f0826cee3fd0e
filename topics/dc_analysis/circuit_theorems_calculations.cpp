// The calculations of the circuit theorems topic.
#include "topics/dc_analysis/circuit_theorems_calculations.h"

#include <cmath>
#include <limits>

namespace {

// A result as the page keeps it: rounded to a Single where a Single holds it, as the page's
// figures have always been worked from, and in double beyond that range, so that a result too
// large or too small for a Single keeps its value instead of becoming infinite or 0.
double stored(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude <= std::numeric_limits<float>::max() &&
        (magnitude == 0 || magnitude >= std::numeric_limits<float>::min()))
        return static_cast<float>(value);
    return value;
}

// A × B / (A + B), stored.
double inParallel(double a, double b) {
    return stored(a * b / (a + b));
}

} // namespace

TheoremSuperposition theoremSuperposition(float v1, float v2, float r1, float r2, float r3) {
    TheoremSuperposition s;
    s.r1ParallelR3 = inParallel(r1, r3);
    s.r2ParallelR3 = inParallel(r2, r3);
    s.va = stored(s.r1ParallelR3 / (static_cast<double>(s.r1ParallelR3) + r2) * v2);
    s.vb = stored(s.r2ParallelR3 / (static_cast<double>(s.r2ParallelR3) + r1) * v1);
    s.acrossR3 = stored(static_cast<double>(s.va) + s.vb);
    s.throughR3 = stored((static_cast<double>(s.va) + s.vb) / r3);
    return s;
}

TheoremConductor theoremConductor(float v1, float v2, float r1, float ra, float rb, bool aiding) {
    const double r = TheoremConductorOhms;
    TheoremConductor c;
    c.r1ParallelRb = inParallel(r1, rb);
    c.vrFromV1 = stored(r / ((ra + r) + c.r1ParallelRb) * v1);
    c.r1ParallelConductorAndRa = stored((r + ra) * r1 / ((r + ra) + r1));
    c.vrFromV2 = stored((r / (ra + r)) * v2 * c.r1ParallelConductorAndRa /
                        (static_cast<double>(c.r1ParallelConductorAndRa) + rb));
    c.vr = stored(aiding ? static_cast<double>(c.vrFromV1) + c.vrFromV2
                         : static_cast<double>(c.vrFromV1) - c.vrFromV2);
    return c;
}

TheoremVoltageSource theoremVoltageSource(float vs, float rs, float rload) {
    TheoremVoltageSource s;
    s.loadCurrent = stored(vs / (static_cast<double>(rs) + rload));
    s.loadVoltage = stored(static_cast<double>(s.loadCurrent) * rload);
    s.shortCircuitCurrent = stored(static_cast<double>(vs) / rs);
    s.dividerCurrent = stored(rs / (static_cast<double>(rs) + rload) * s.shortCircuitCurrent);
    s.sourceDrop = stored(static_cast<double>(vs) - s.loadVoltage);
    return s;
}

TheoremCurrentGenerator theoremCurrentGenerator(float is, float rp, float rload) {
    TheoremCurrentGenerator g;
    g.generatorVoltage =
        stored(static_cast<double>(rp) * rload / (static_cast<double>(rp) + rload) * is);
    g.loadCurrent = stored(static_cast<double>(g.generatorVoltage) / rload);
    g.rpCurrent = stored(static_cast<double>(g.generatorVoltage) / rp);
    g.totalCurrent = stored(static_cast<double>(g.rpCurrent) + g.loadCurrent);
    return g;
}

TheoremDividerThevenin theoremDividerThevenin(float vin, float r1, float r2, float iload) {
    TheoremDividerThevenin t;
    t.vout = stored(r2 / (static_cast<double>(r1) + r2) * vin);
    t.rth = inParallel(r1, r2);
    t.vth = stored(t.vout - static_cast<double>(t.rth) * iload);
    t.rload = stored(static_cast<double>(t.vth) / iload);
    if (t.rload < 0)
        t.rload = std::numeric_limits<double>::quiet_NaN();
    return t;
}

TheoremGeneratorThevenin theoremGeneratorThevenin(float v, float rs, float r1, float r2) {
    TheoremGeneratorThevenin t;
    t.vth = stored(r1 / (static_cast<double>(r1) + rs) * v);
    t.rth = stored(static_cast<double>(r1) * rs / (static_cast<double>(r1) + rs) + r2);
    return t;
}

TheoremNorton theoremNorton(float vin, float r1, float r2, float r3, float rload) {
    TheoremNorton n;
    n.rn = stored(static_cast<double>(r1) * r2 / (static_cast<double>(r1) + r2) + r3);
    n.vth = stored(r2 / (static_cast<double>(r1) + r2) * vin);
    n.requiv = stored(static_cast<double>(r2) * r3 / (static_cast<double>(r2) + r3) + r1);
    n.supplyCurrent = stored(static_cast<double>(vin) / n.requiv);
    n.in = stored(r2 / (static_cast<double>(r2) + r3) * n.supplyCurrent);
    n.vef = stored(static_cast<double>(n.rn) * rload / (static_cast<double>(n.rn) + rload) * n.in);
    n.loadCurrent = stored(static_cast<double>(n.vef) / rload);
    return n;
}

TheoremPowerTransfer theoremPowerTransfer(float vs, float rs, float rload) {
    TheoremPowerTransfer t;
    t.current = stored(vs / (static_cast<double>(rs) + rload));
    t.power = t.current * t.current * rload;
    t.maximumCurrent = stored(static_cast<double>(vs) / rs);
    t.maximumPower = static_cast<double>(vs) * vs / (4.0 * rs);
    const float step = rload / 100;
    float r = 0;
    for (std::size_t n = 1; n <= 100; ++n) {
        // The chart's points, in single precision as the chart takes them.
        const auto quotient = static_cast<float>(vs / (static_cast<double>(r) + rs));
        t.powers[n] = static_cast<float>(static_cast<double>(quotient) * quotient * r);
        t.resistances[n] = r;
        r = r + step;
    }
    return t;
}
