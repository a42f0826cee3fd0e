// The rectifier formulas and their result rows.
#include "toolbox/unlisted/rectifier_calculations.h"

#include "common/format/unit_format.h"

#include <algorithm>

namespace {

// Solves the smoothed rectifier as one series loop: the wave picks the drops, resistance and
// ripple frequency, which give the current, and from that come peak and ripple.
constexpr double DiodeDrop = 0.6;
constexpr double MainsFrequency = 50;

} // namespace

RectifierVoltages rectifierVoltages(RectifierWave wave, double Vin, double Rs, double Rload,
                                    double C) {
    const bool full = wave == RectifierWave::Full;
    const double drop = full ? 2 * DiodeDrop : DiodeDrop;
    const double seriesResistance = full ? 2 * Rs : Rs;
    const double rippleFrequency = full ? 2 * MainsFrequency : MainsFrequency;
    const double current = (Vin - drop) / (Rload + seriesResistance);
    // An input at or below the drops would otherwise give a negative peak.
    if (current <= 0)
        return {};
    // Full wave, Vin 12, Rs 1, Rload 106, C 0.001: the current is 10.8 / 108 = 0.1 A, the peak 12
    // - (0.2 + 1.2) = 10.6 V and the ripple 0.1 / (100 × 0.001) = 1 V.
    const double peak = Vin - (seriesResistance * current + drop);
    const double ripple = current / (rippleFrequency * C);
    return {peak, std::min(ripple, peak)};
}

CalculatorResults rectifierResults(RectifierWave wave, double Vin, double Rs, double Rload,
                                   double C) {
    const bool blank = Vin == 0 || Rs == 0 || Rload == 0 || C == 0;
    const RectifierVoltages voltages =
        blank ? RectifierVoltages{} : rectifierVoltages(wave, Vin, Rs, Rload, C);
    return {
        {QStringLiteral("Peak load voltage "), blank ? QString() : FormatVoltage(voltages.peak)},
        {QStringLiteral("Voltage ripple p-p"), blank ? QString() : FormatVoltage(voltages.ripple)}};
}
