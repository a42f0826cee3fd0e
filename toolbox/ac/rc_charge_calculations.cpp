// The charging capacitor's formulas and result rows.
#include "toolbox/ac/rc_charge_calculations.h"

#include "common/format/unit_format.h"
#include "toolbox/entered_value_text.h"

#include <cmath>

double capacitorVoltage(double V, double C, double R, double t) {
    // 1 - e^(-x) as -(e^(-x) - 1): subtracted from 1, a tiny x loses its figures (1MV after
    // 1ns of a 10^6 s time constant is 1nV, which read 999.20pV).
    return -std::expm1(-t / (C * R)) * V;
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
