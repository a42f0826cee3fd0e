// The calculations of the circuit theorems topic.
#include "topics/dc_analysis/circuit_theorems_calculations.h"

#include "common/format/double_result.h"
#include "platform/values/number_text.h"

#include <cmath>
#include <limits>

namespace {

// A result as the page keeps it: rounded to a Single where a Single holds it, as the page's
// figures have always been worked from, and standing for the number that Single shows (a
// quotient held as 48387096576 stands for 48387100000), so that no binary digits reach a later
// step; in double beyond that range, so that a result too large or too small for a Single
// keeps its value instead of becoming infinite or 0.
double stored(double value) {
    return asShownResult(value);
}

// A × B / (A + B), stored.
double inParallel(double a, double b) {
    // The product and quotient are worked in double and rounded once at the end. Two resistances
    // of 0 give 0 / 0, which is not a number, rather than 0.
    return stored(a * b / (a + b));
}

} // namespace

// Works each battery's share with the other one shorted. The shorted battery's resistor then lies
// across R3, and that pair divides the live battery's voltage with the remaining resistor. With V1
// = 12, V2 = 6 and all three resistors 10, each pair is 5, so va = 5 / 15 × 6 = 2, vb = 4, and R3
// has 6 V across it and carries 0.6 A.
TheoremSuperposition theoremSuperposition(float enteredV1, float enteredV2, float enteredR1,
                                          float enteredR2, float enteredR3) {
    const double v1 = vb::asShown(enteredV1);
    const double v2 = vb::asShown(enteredV2);
    const double r1 = vb::asShown(enteredR1);
    const double r2 = vb::asShown(enteredR2);
    const double r3 = vb::asShown(enteredR3);
    TheoremSuperposition s;
    s.r1ParallelR3 = inParallel(r1, r3);
    s.r2ParallelR3 = inParallel(r2, r3);
    s.va = stored(s.r1ParallelR3 / (s.r1ParallelR3 + r2) * v2);
    s.vb = stored(s.r2ParallelR3 / (s.r2ParallelR3 + r1) * v1);
    s.acrossR3 = stored(s.va + s.vb);
    // Divides the fresh sum, not acrossR3, so the sum is not rounded before the division.
    s.throughR3 = stored((s.va + s.vb) / r3);
    return s;
}

TheoremConductor theoremConductor(float enteredV1, float enteredV2, float enteredR1,
                                  float enteredRa, float enteredRb, bool aiding) {
    const double v1 = vb::asShown(enteredV1);
    const double v2 = vb::asShown(enteredV2);
    const double r1 = vb::asShown(enteredR1);
    const double ra = vb::asShown(enteredRa);
    const double rb = vb::asShown(enteredRb);
    const double r = TheoremConductorOhms;
    TheoremConductor c;
    c.r1ParallelRb = inParallel(r1, rb);
    // V1 drives Ra, the conductor and the pair R1, Rb in series, so the conductor takes its share
    // of that total.
    c.vrFromV1 = stored(r / ((ra + r) + c.r1ParallelRb) * v1);
    c.r1ParallelConductorAndRa = stored((r + ra) * r1 / ((r + ra) + r1));
    // Rb and the combined resistance divide V2 first; the conductor then takes r / (ra + r) of
    // what is left. With Ra = Rb = 5, R1 = 10 and V2 = 12 the combination is 5, leaving 6 V, of
    // which the conductor has 3 V.
    c.vrFromV2 = stored((r / (ra + r)) * v2 * c.r1ParallelConductorAndRa /
                        (c.r1ParallelConductorAndRa + rb));
    // When opposing, a negative result means that V2's share is the larger.
    c.vr = stored(aiding ? c.vrFromV1 + c.vrFromV2 : c.vrFromV1 - c.vrFromV2);
    return c;
}

TheoremVoltageSource theoremVoltageSource(float enteredVs, float enteredRs, float enteredRload) {
    const double vs = vb::asShown(enteredVs);
    const double rs = vb::asShown(enteredRs);
    const double rload = vb::asShown(enteredRload);
    TheoremVoltageSource s;
    s.loadCurrent = stored(vs / (rs + rload));
    s.loadVoltage = stored(s.loadCurrent * rload);
    s.shortCircuitCurrent = stored(vs / rs);
    // The load current again, by current division: 10 V behind 2 ohms into 3 ohms gives 2 / 5 × 5
    // A = 2 A, matching loadCurrent apart from rounding.
    s.dividerCurrent = stored(rs / (rs + rload) * s.shortCircuitCurrent);
    s.sourceDrop = stored(vs - s.loadVoltage);
    return s;
}

TheoremCurrentGenerator theoremCurrentGenerator(float enteredIs, float enteredRp,
                                                float enteredRload) {
    const double is = vb::asShown(enteredIs);
    const double rp = vb::asShown(enteredRp);
    const double rload = vb::asShown(enteredRload);
    TheoremCurrentGenerator g;
    g.generatorVoltage = stored(rp * rload / (rp + rload) * is);
    g.loadCurrent = stored(g.generatorVoltage / rload);
    g.rpCurrent = stored(g.generatorVoltage / rp);
    // Adds the two stored branch currents, so it comes back to Is only to within their rounding.
    g.totalCurrent = stored(g.rpCurrent + g.loadCurrent);
    return g;
}

TheoremDividerThevenin theoremDividerThevenin(float enteredVin, float enteredR1, float enteredR2,
                                              float enteredIload) {
    const double vin = vb::asShown(enteredVin);
    const double r1 = vb::asShown(enteredR1);
    const double r2 = vb::asShown(enteredR2);
    const double iload = vb::asShown(enteredIload);
    TheoremDividerThevenin t;
    t.vout = stored(r2 / (r1 + r2) * vin);
    t.rth = inParallel(r1, r2);
    t.vload = stored(t.vout - t.rth * iload);
    t.rload = stored(t.vload / iload);
    // Vload turns negative once Iload exceeds Vout / Rth. With Vin = 10 and R1 = R2 = 10, Vout and
    // Rth are both 5, so 2 A gives Vload = -5 and a load of -2.5, replaced here; vload keeps its
    // -5.
    if (t.rload < 0)
        t.rload = std::numeric_limits<double>::quiet_NaN();
    return t;
}

TheoremGeneratorThevenin theoremGeneratorThevenin(float enteredV, float enteredRs, float enteredR1,
                                                  float enteredR2) {
    const double v = vb::asShown(enteredV);
    const double rs = vb::asShown(enteredRs);
    const double r1 = vb::asShown(enteredR1);
    const double r2 = vb::asShown(enteredR2);
    TheoremGeneratorThevenin t;
    t.vth = stored(r1 / (r1 + rs) * v);
    // With V shorted, Rs lies across R1, and R2 adds in series. R2 is absent from Vth because open
    // terminals draw no current through it.
    t.rth = stored(r1 * rs / (r1 + rs) + r2);
    return t;
}

TheoremNorton theoremNorton(float enteredVin, float enteredR1, float enteredR2, float enteredR3,
                            float enteredRload) {
    const double vin = vb::asShown(enteredVin);
    const double r1 = vb::asShown(enteredR1);
    const double r2 = vb::asShown(enteredR2);
    const double r3 = vb::asShown(enteredR3);
    const double rload = vb::asShown(enteredRload);
    TheoremNorton n;
    n.rn = stored(r1 * r2 / (r1 + r2) + r3);
    n.vth = stored(r2 / (r1 + r2) * vin);
    // The terminals are shorted here, which puts R3 across R2; In is then R3's share of the supply
    // current. For 12 V and three 2-ohm resistors, requiv = 3, the supply gives 4 A and In = 2 A,
    // equal to Vth / Rn = 6 / 3.
    n.requiv = stored(r2 * r3 / (r2 + r3) + r1);
    n.supplyCurrent = stored(vin / n.requiv);
    n.in = stored(r2 / (r2 + r3) * n.supplyCurrent);
    n.vef = stored(n.rn * rload / (n.rn + rload) * n.in);
    n.loadCurrent = stored(n.vef / rload);
    return n;
}

TheoremPowerTransfer theoremPowerTransfer(float enteredVs, float enteredRs, float enteredRload) {
    const double vs = vb::asShown(enteredVs);
    const double rs = vb::asShown(enteredRs);
    const double rload = vb::asShown(enteredRload);
    TheoremPowerTransfer t;
    t.current = stored(vs / (rs + rload));
    // Squares the stored current, but the power itself is not rounded by stored(); nor is
    // maximumPower.
    t.power = t.current * t.current * rload;
    t.maximumCurrent = stored(vs / rs);
    t.maximumPower = vs * vs / (4.0 * rs);
    const float step = enteredRload / 100;
    float r = 0;
    for (std::size_t n = 1; n <= 100; ++n) {
        // The chart's points, in single precision as the chart takes them.
        const auto quotient = static_cast<float>(enteredVs / (static_cast<double>(r) + enteredRs));
        t.powers[n] = static_cast<float>(static_cast<double>(quotient) * quotient * r);
        t.resistances[n] = r;
        // Advancing after the row is written makes row n hold n - 1 steps: for Rload = 200, row 3
        // holds 4. The repeated single-precision addition carries its rounding on to later rows.
        r = r + step;
    }
    return t;
}
