// The analogue multimeter's multiplier, shunt, loading and overload calculations.
#include "topics/dc_analysis/analogue_meter_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>
#include <limits>

namespace {

QString value(float v) {
    return FormatValue(v, 0);
}

QString value(double v) {
    return FormatValue(v, 0);
}

} // namespace

float analogueMeterMultiplier(float range, float fsdCurrent, float coilResistance) {
    if (fsdCurrent == 0)
        return std::numeric_limits<float>::infinity();
    const float multiplier = range / fsdCurrent - coilResistance;
    // A range equal to the movement's own full-scale voltage needs no multiplier; what single
    // precision leaves of the difference is rounding, not a resistance.
    if (std::fabs(multiplier) <= std::fabs(coilResistance) * 1e-6f)
        return 0;
    return multiplier;
}

float analogueMeterShunt(float currentRange, float fsdCurrent, float coilResistance) {
    const float difference = currentRange - fsdCurrent;
    if (difference == 0)
        return std::numeric_limits<float>::infinity();
    return fsdCurrent / difference * coilResistance;
}

WorkedLine analogueMeterMultiplierLine(const QString& label, float range, float fsdCurrent,
                                       float coilResistance, float multiplier) {
    return {.label = label,
            .numerator = value(range),
            .denominator = value(fsdCurrent),
            .text = QStringLiteral("- ") + value(coilResistance) + QStringLiteral(" = ") +
                    value(multiplier) + QStringLiteral(" = ") + FormatResistance(multiplier)};
}

WorkedLine analogueMeterShuntLine(float currentRange, float fsdCurrent, float coilResistance,
                                  float shunt) {
    return {.label = QStringLiteral("Resistance shunt Rs"),
            .numerator = value(fsdCurrent),
            .denominator = value(currentRange) + QStringLiteral(" - ") + value(fsdCurrent),
            .text = QStringLiteral("× ") + value(coilResistance) + QStringLiteral(" = ") +
                    value(shunt) + QStringLiteral(" = ") + FormatResistance(shunt)};
}

AnalogueMeterLoading analogueMeterLoading(float vin, float r2, float ohmsPerVolt) {
    AnalogueMeterLoading loading;
    // Worked in double on the values as entered, so that a meter of huge resistance still
    // gives a number, not an overflow.
    const double r1 = loading.r1;
    const double in = vb::asShown(vin);
    const double r = vb::asShown(r2);
    const double unloaded = r / (r1 + r) * in;
    const double meter = vb::asShown(ohmsPerVolt) * in;
    // A meter of infinite resistance draws nothing: R2 alone.
    const double withMeter = std::isinf(meter) ? r : meter * r / (meter + r);
    const double loaded = withMeter * in / (withMeter + r1);
    loading.voutUnloaded = unloaded;
    loading.meterResistance = meter;
    loading.r2WithMeter = withMeter;
    loading.voutLoaded = loaded;
    const auto error = static_cast<float>((unloaded - loaded) / unloaded * 100);
    // The error is shown, and kept, with the figures its number text has.
    loading.percentageError = static_cast<float>(vb::Val(value(error)));
    return loading;
}

std::array<WorkedLine, 6> analogueMeterLoadingLines(float vin, float r2, float ohmsPerVolt,
                                                    const AnalogueMeterLoading& loading) {
    const QString equals = QStringLiteral(" = ");
    const QString voutTimes = QStringLiteral("Vout = ") + value(vin) + QStringLiteral(" × ");
    return {{
        {.text = QStringLiteral("'Meter disconnected.'")},
        {.label = voutTimes,
         .numerator = value(r2),
         .denominator = value(loading.r1) + QStringLiteral(" + ") + value(r2),
         .text =
             equals + value(loading.voutUnloaded) + equals + FormatVoltage(loading.voutUnloaded)},
        {.text = QStringLiteral("Effective meter resistance = ") + value(vin) +
                 QStringLiteral(" × ") + value(ohmsPerVolt) + equals +
                 value(loading.meterResistance) + equals +
                 FormatResistance(loading.meterResistance)},
        {.text = QStringLiteral("'Meter connected.'")},
        {.label = voutTimes,
         .numerator = value(loading.r2WithMeter),
         .denominator = value(loading.r1) + QStringLiteral(" + ") + value(loading.r2WithMeter),
         .text = QStringLiteral("= ") + value(loading.voutLoaded) + equals +
                 FormatVoltage(loading.voutLoaded)},
        {.label = QStringLiteral("Percentage error"),
         .numerator =
             value(loading.voutUnloaded) + QStringLiteral(" - ") + value(loading.voutLoaded),
         .denominator = value(loading.voutUnloaded),
         .text = QStringLiteral("× 100 = ") + vb::CStr(loading.percentageError)},
    }};
}

AnalogueMeterOverload analogueMeterOverload(float peakToPeak, float multiplier) {
    AnalogueMeterOverload overload;
    overload.amplitude = peakToPeak / 5;
    overload.movementVolts = 1000 / (multiplier + 1000) * peakToPeak;
    overload.clamped = overload.movementVolts > 0.6f;
    return overload;
}

WorkedLine analogueMeterOverloadLine(float peakToPeak, float multiplier,
                                     const AnalogueMeterOverload& overload) {
    return {.label =
                QStringLiteral("Volts across meter = ") + value(peakToPeak) + QStringLiteral(" × "),
            .numerator = QStringLiteral("1000"),
            .denominator = value(multiplier) + QStringLiteral(" + 1000"),
            .text = QStringLiteral("= ") + value(overload.movementVolts) + QStringLiteral(" = ") +
                    FormatVoltage(overload.movementVolts)};
}

float analogueMeterWave(int x, float amplitude) {
    return static_cast<float>(vb::sinDegrees(-4.0 * x)) * amplitude;
}
