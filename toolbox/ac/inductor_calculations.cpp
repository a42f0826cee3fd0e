// The inductor's formulas and result rows.
#include "toolbox/ac/inductor_calculations.h"

#include "common/format/unit_format.h"
#include "toolbox/calculator_constants.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/large_unit_text.h"

#include <cmath>

// Works out four inductor quantities and gives each as a one-row result list. The row functions
// test their inputs for 0 first and call the formula only when every input is set, so no division
// by a zero L, R or C is reached through them. The formulas make no such test, so a direct caller
// must pass nonzero divisors.
double inductorCurrent(double I, double L, double R, double t) {
    // 1 - e^(-x) as -(e^(-x) - 1), which keeps its figures for a tiny x.
    return -std::expm1(-(R * t) / L) * I;
}

double rlTimeConstant(double L, double R) {
    return L / R;
}

double resonantFrequency(double L, double C) {
    return 1 / (TwoPi * std::sqrt(L * C));
}

double inductorEnergy(double L, double I) {
    return std::pow(I, 2) * (0.5 * L);
}

CalculatorResults currentGrowthResults(double I, double L, double R, double t) {
    // Only an exact 0 counts as not set; a negative input is still worked.
    const bool blank = I == 0 || R == 0 || t == 0 || L == 0;
    // The time as entered: 1.001ms, not the 1ms the result was not worked from.
    const QString time =
        blank ? QString() : withEnteredFigures(t, [](double v) { return FormatTime(v); });
    // After one time constant, R × t / L is 1 and the current is 63.2% of I.
    const QString value = blank ? QString() : FormatCurrent(inductorCurrent(I, L, R, t));
    return {{QStringLiteral("Current after ") + time, value}};
}

CalculatorResults rlTimeConstantResults(double L, double R) {
    const bool blank = L == 0 || R == 0;
    return {{QStringLiteral("RL time constant "),
             blank ? QString() : FormatTime(rlTimeConstant(L, R))}};
}

CalculatorResults resonanceResults(double L, double C) {
    const bool blank = C == 0 || L == 0;
    return {{QStringLiteral("Resonant frequency L,C"),
             blank ? QString() : FormatFrequency(resonantFrequency(L, C), 0)}};
}

CalculatorResults storedEnergyResults(double L, double I) {
    const bool blank = L == 0 || I == 0;
    // 2H carrying 3A gives 9 × 1 = 9J.
    return {{QStringLiteral("Inductance energy"),
             blank ? QString()
                   : withThousandsPrefixes(inductorEnergy(L, I), QStringLiteral("J"),
                                           [](double v) { return FormatEnergy(v); })}};
}
