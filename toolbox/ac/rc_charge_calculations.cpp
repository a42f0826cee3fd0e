// The charging capacitor's formulas and result rows.
#include "toolbox/ac/rc_charge_calculations.h"

#include "common/format/unit_format.h"
#include "toolbox/entered_value_text.h"

#include <cmath>

double capacitorVoltage(double V, double C, double R, double t) {
    return (1 - std::exp(-t / (C * R))) * V;
}

double rcTimeConstant(double R, double C) {
    return R * C;
}

CalculatorResults rcGrowthResults(double V, double C, double R, double t) {
    const bool blank = V == 0 || t == 0 || C == 0 || R == 0;
    // The time as entered: 1.001ms, not the 1ms the result was not worked from.
    const QString time =
        blank ? QString() : withEnteredFigures(t, [](double v) { return FormatTime(v); });
    const QString value = blank ? QString() : FormatVoltage(capacitorVoltage(V, C, R, t));
    return {{QStringLiteral("Voltage after ") + time, value}};
}

CalculatorResults rcTimeConstantResults(double R, double C) {
    const bool blank = R == 0 || C == 0;
    return {
        {QStringLiteral("RC time constant"), blank ? QString() : FormatTime(rcTimeConstant(R, C))}};
}
