// The three-phase window's formulas: star generator, balanced and unbalanced star loads,
// balanced delta load, star-delta transformations and the mixed delta load with its line
// currents.
#pragma once

#include "topics/power_supplies/worked_value_text.h"

#include <QString>
#include <cmath>

// The square root of 3 the heading shows.
inline const QString ThreePhaseRootThreeText = QStringLiteral("1.732");

// An entry worked in double (the decimals the learner typed), printed with every figure it was
// typed with.
QString threePhaseEntered(double value);
// A current worked in amps, restated so before the change of prefix ("0.01538A = 15.38mA").
QString threePhaseInAmps(double amps);

// The square root of 3 as a step works with it: the fewest figures, four at least (1.732), with
// which the step worked from it as printed gives what it prints. `printedFrom(root)` is the
// step's printed result worked from a value of the root.
template <typename PrintedFrom>
QString threePhaseRootThree(const QString& printed, PrintedFrom printedFrom) {
    return carriedToHold(std::sqrt(3.0), 4, printed, printedFrom);
}

// Cos 30° and sin 30°, of the unbalanced star's phasor sums.
inline const double ThreePhaseCosine30 = std::sqrt(3.0) / 2;
inline constexpr double ThreePhaseSine30 = 0.5;

// The voltages and currents are worked in double from the values the learner entered, and kept
// as the numbers their Singles show wherever a Single holds them (double_result.h): a huge supply
// over a tiny load gives currents beyond a Single's range, a tiny one over a huge load currents
// below its smallest value, that are still numbers.
struct ThreePhaseVoltages {
    double phase = 0;
    double line = 0;
};
// The entered voltage is the phase voltage (lineEntered false) or the line voltage.
ThreePhaseVoltages threePhaseStarGenerator(float entered, bool lineEntered);

struct ThreePhaseBalancedStar {
    double phase = 0;   // volts
    double current = 0; // amperes, phase and line
    double phasePower = 0;
    double totalPower = 0;
};
ThreePhaseBalancedStar threePhaseBalancedStar(float lineVoltage, float loadOhms);

struct ThreePhaseUnbalancedStar {
    double phase = 0;
    double ir = 0, iy = 0, ib = 0;
    double real = 0, imaginary = 0;
    double neutral = 0;
};
ThreePhaseUnbalancedStar threePhaseUnbalancedStar(float lineVoltage, float powerRed,
                                                  float powerYellow, float powerBlue);

// Each load of a delta lies between two lines: its phase voltage is the line voltage.
struct ThreePhaseDelta {
    double phase = 0;
    double phaseCurrent = 0;
    double lineCurrent = 0;
};
ThreePhaseDelta threePhaseBalancedDelta(float lineVoltage, float loadOhms);

// In double: the products of three huge impedances pass the Single range although the
// transformed impedances do not.
struct ThreePhaseImpedances {
    double a = 0, b = 0, c = 0; // Z1, Z2, Z3 of a star or Za, Zb, Zc of a delta
};
// Za joins R and B, Zb R and Y, Zc B and Y; Z1 is the star limb of R, Z2 of Y, Z3 of B.
ThreePhaseImpedances threePhaseStarToDelta(double z1, double z2, double z3);
ThreePhaseImpedances threePhaseDeltaToStar(double za, double zb, double zc);

struct ThreePhaseMixedDelta {
    double xc = 0, xl = 0;
    double iry = 0, branch = 0, iyb = 0, ibr = 0;
    float angleY = 0, angleB = 0; // degrees
    double ir = 0, iy = 0, ib = 0;
    double phasorScale = 0;
    float branchAngle = 0; // degrees of the R2-L branch
};
// R1 between R and Y, R2 in series with L between Y and B, C between B and R, at 50 Hz.
ThreePhaseMixedDelta threePhaseMixedDelta(float lineVoltage, float r1, float r2, float inductance,
                                          float capacitance);
// The drawn length of a line current's phasor, so that the three add up to about 200.
int threePhasePhasorLength(double current, double phasorScale);

// Worked lines as the calculations picture prints them, each step worked from its numbers as
// printed.
QString threePhaseLineVoltageLine(const ThreePhaseVoltages& v);
QString threePhaseStarPowerLine(float loadOhms, const ThreePhaseBalancedStar& s);
QString threePhaseTotalPowerLine(const ThreePhaseBalancedStar& s);
QString threePhaseRealLine(const ThreePhaseUnbalancedStar& u);
QString threePhaseImaginaryLine(const ThreePhaseUnbalancedStar& u);
// The square root's term of In: the real and imaginary sums carried as the neutral current
// printed needs them ("0.27108 ² + (-0.052170) ²").
QString threePhaseNeutralTerm(const ThreePhaseUnbalancedStar& u);
