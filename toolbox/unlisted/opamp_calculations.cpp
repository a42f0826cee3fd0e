// The operational-amplifier formulas and their result rows.
#include "toolbox/unlisted/opamp_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"

#include <algorithm>
#include <cmath>

namespace {

// The output and its slope in volts per millisecond.
CalculatorResults changeAndSlope(bool blank, double Vout, double t) {
    // The blank rows return before the division, because t may itself be the 0 that left them
    // blank.
    if (blank)
        return {{QStringLiteral("dVout"), QString()}, {QStringLiteral("Slope"), QString()}};
    // With t in seconds, Vout / t is volts per second, and the 1000 turns that into volts per
    // millisecond: 5 V after 0.01 s is 500 V/s, shown as 0.5 V/ms.
    return {{QStringLiteral("dVout"), FormatVoltage(Vout)},
            {QStringLiteral("Slope"), FormatVoltage(Vout / t / 1000) + QStringLiteral("/ms")}};
}

} // namespace

bool voltageEntered(double volts) {
    // NaN compares unequal even to itself, so a test with == against VoltageNotEntered would fail
    // for every input.
    return !std::isnan(volts);
}

double differenceOutput(double Ra, double Rf, double Va, double Vb) {
    // Ra must not be 0; differenceResults tests for that first. Ra 10, Rf 20, Va 3 and Vb 1 give
    // -(2) × 2 = -4 V.
    return -(Rf / Ra) * (Va - Vb);
}

double integratorOutput(double Vin, double t, double R, double C) {
    return -(Vin * t) / (R * C);
}

double differentiatorOutput(double Vin, double t, double R, double C) {
    return -(R * C) * (Vin / t);
}

double summingOutput(std::span<const double> R, double Rf, std::span<const double> V) {
    double sum = 0;
    // Lists of different lengths are read up to the end of the shorter one, so neither is indexed
    // past its end.
    const std::size_t terms = std::min(R.size(), V.size());
    for (std::size_t i = 0; i < terms; ++i) {
        if (R[i] != 0)
            sum += Rf / R[i] * V[i];
    }
    // Negating a sum of 0.0 would give -0.0.
    return sum == 0 ? 0.0 : -sum; // no "-0": a zero sum reads as zero
}

CalculatorResults differenceResults(double Ra, double Rf, double Va, double Vb) {
    const bool blank = Ra == 0 || Rf == 0 || !voltageEntered(Va) || !voltageEntered(Vb);
    return {{QStringLiteral("Voltage difference ") + Times + QStringLiteral(" Av"),
             blank ? QString() : FormatVoltage(differenceOutput(Ra, Rf, Va, Vb))}};
}

CalculatorResults integratorResults(double Vin, double t, double R, double C) {
    const bool blank = !voltageEntered(Vin) || t == 0 || R == 0 || C == 0;
    // The 0.0 stands in for the output so that nothing is divided by an R or C of 0;
    // changeAndSlope ignores it when blank is set.
    return changeAndSlope(blank, blank ? 0.0 : integratorOutput(Vin, t, R, C), t);
}

CalculatorResults differentiatorResults(double Vin, double t, double R, double C) {
    const bool blank = !voltageEntered(Vin) || t == 0 || R == 0 || C == 0;
    return changeAndSlope(blank, blank ? 0.0 : differentiatorOutput(Vin, t, R, C), t);
}

CalculatorResults invertingResults(double Rin, double Rf, double Vin) {
    // Unlike the difference, integrator and differentiator rows, a Vin of 0 counts here as not
    // entered.
    const bool blank = Rin == 0 || Rf == 0 || Vin == 0;
    // The gain stays a Double for the output voltage; just the gain shown is narrowed to a Single.
    const double gain = blank ? 0.0 : Rf / Rin;
    return {{QStringLiteral("Voltage gain -Av"),
             blank ? QString() : FormatDecimal(static_cast<float>(-gain), -1)},
            {QStringLiteral("Voltage output "), blank ? QString() : FormatVoltage(-(gain * Vin))}};
}

CalculatorResults nonInvertingResults(double Rin, double Rf, double Vin) {
    const bool blank = Rin == 0 || Rf == 0 || Vin == 0;
    const double gain = blank ? 0.0 : 1 + Rf / Rin;
    return {{QStringLiteral("Voltage gain Av"),
             blank ? QString() : FormatDecimal(static_cast<float>(gain), -1)},
            {QStringLiteral("Voltage output "), blank ? QString() : FormatVoltage(gain * Vin)}};
}

CalculatorResults summingResults(std::span<const double> R, double Rf, std::span<const double> V) {
    return {{QStringLiteral("Voltage Output "), FormatVoltage(summingOutput(R, Rf, V))}};
}
