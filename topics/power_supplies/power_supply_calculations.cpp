// The power supply window's formulas, in single precision as the window works.
#include "topics/power_supplies/power_supply_calculations.h"

#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/vb_error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float ZenerSeriesOhms = 1000;

} // namespace

PowerSupplyRectifier powerSupplyHalfWave(float source, float seriesOhms, float loadOhms,
                                         float farads) {
    PowerSupplyRectifier r;
    if (!(source > PowerSupplyDiodeDrop))
        return r;
    // The diode's drop comes off the source before the current divides it between Rs and
    // the load, so the load's voltage is never negative and the two drops add up to the rest.
    r.peakCurrent = (source - PowerSupplyDiodeDrop) / (loadOhms + seriesOhms);
    r.seriesDrop = r.peakCurrent * seriesOhms;
    r.peakLoadVoltage = r.peakCurrent * loadOhms;
    r.ripple = r.peakCurrent / (farads * 50);
    return r;
}

PowerSupplyRectifier powerSupplyBridge(float source, float loadOhms, float farads) {
    PowerSupplyRectifier r;
    if (!(source > 2 * PowerSupplyDiodeDrop))
        return r;
    r.peakLoadVoltage = source - 2 * PowerSupplyDiodeDrop;
    r.peakCurrent = r.peakLoadVoltage / loadOhms;
    r.ripple = r.peakCurrent / (100 * farads);
    return r;
}

int powerSupplyRippleEnd(float drawnPeak, float drawnRipple, float sineHeight) {
    const float bandEdge = 100 - drawnPeak + drawnRipple;
    for (int i = 1; i <= 22; ++i) {
        const auto sine = static_cast<float>(100 - sineHeight * vb::sinDegrees(8 * i));
        if (bandEdge >= sine)
            return i;
    }
    return 0;
}

PowerSupplyZenerRegulation powerSupplyZenerRegulation(float vin, float zener, float r1) {
    const float drop = vin - zener;
    return {drop, drop / r1};
}

PowerSupplyZenerSeries powerSupplyZenerSeries(float vin, float zener, float loadCurrent,
                                              float zenerCurrent) {
    PowerSupplyZenerSeries s;
    s.inputCurrent = loadCurrent + zenerCurrent;
    s.drop = vin - zener;
    s.resistor = s.drop / s.inputCurrent;
    return s;
}

PowerSupplyZenerCurrent powerSupplyZenerCurrent(float vin, float zener, float totalCurrent,
                                                float loadCurrent) {
    PowerSupplyZenerCurrent c;
    c.drop = vin - zener;
    c.r1 = c.drop / totalCurrent;
    c.zenerCurrent = totalCurrent - loadCurrent;
    c.zenerPower = c.zenerCurrent * zener;
    return c;
}

PowerSupplyZenerRating powerSupplyZenerRating(float vin, float vout, float minimumLoad,
                                              float maximumLoad) {
    PowerSupplyZenerRating z;
    z.averageLoad = minimumLoad + (maximumLoad - minimumLoad) / 2;
    const float supplied = (vin - vout) / ZenerSeriesOhms;
    // The entries' limits hold the Zener current at the smallest load at or above zero. Held
    // at such a limit, the single-precision entries leave a residue of a few units in the last
    // place (-4.7E-10A at 14.40V, 12V and 5k) which is no current at all, not a Zener
    // running backwards.
    const float residue = 4 * std::numeric_limits<float>::epsilon() *
                          std::max(std::fabs(vin), std::fabs(vout)) / ZenerSeriesOhms;
    const auto zenerCurrent = [&](float load) {
        const float current = supplied - vout / load;
        return std::fabs(current) <= residue ? 0.0f : current;
    };
    z.zenerMinimum = zenerCurrent(minimumLoad);
    z.zenerMaximum = zenerCurrent(maximumLoad);
    z.loadMinimum = vout / maximumLoad;
    z.loadMaximum = vout / minimumLoad;
    z.rating = z.zenerMaximum * vout;
    return z;
}

float powerSupplyZenerLowestLoad(float vin, float vout) {
    return vout * ZenerSeriesOhms / (vin - vout);
}

float powerSupplyZenerHighestOutput(float vin, float minimumLoad) {
    return vin * minimumLoad / (ZenerSeriesOhms + minimumLoad);
}

float powerSupplyZenerLowestInput(float vout, float minimumLoad) {
    return vout * (ZenerSeriesOhms + minimumLoad) / minimumLoad;
}

namespace {

// A whole number shown with seven significant digits, as its digits and the power of ten
// after them (2.5E+32 is 25 and 31).
struct ShownDigits {
    double digits = 0;
    int exponent = 0;
};

ShownDigits shownDigits(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) - 6;
    double digits = std::round(magnitude / std::pow(10.0, exponent));
    while (digits >= 10 && std::fmod(digits, 10) == 0) {
        digits /= 10;
        ++exponent;
    }
    return {digits, exponent};
}

// Turn counts too large to be reduced as whole numbers are first divided by the power of ten
// their shown digits have in common, so that 2.5E+32 : 3.8E+31 reduces as 250 : 38 does.
void divideBySharedPowerOfTen(float& a, float& b) {
    constexpr float LargestExact = 16777216; // 2^24: every whole number up to it is a Single
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b) ||
        std::max(std::fabs(a), std::fabs(b)) <= LargestExact)
        return;
    const ShownDigits first = shownDigits(a);
    const ShownDigits second = shownDigits(b);
    const int shared = std::min(first.exponent, second.exponent);
    if (shared <= 0)
        return;
    a = std::copysign(static_cast<float>(first.digits * std::pow(10.0, first.exponent - shared)),
                      a);
    b = std::copysign(static_cast<float>(second.digits * std::pow(10.0, second.exponent - shared)),
                      b);
}

} // namespace

PowerSupplyTurns powerSupplyTurns(float primaryVolts, float secondaryVolts, float turnsPerVolt) {
    PowerSupplyTurns t;
    t.primary = primaryVolts * turnsPerVolt;
    t.secondary = secondaryVolts * turnsPerVolt;
    t.ratioPrimary = std::floor(t.primary);
    t.ratioSecondary = std::floor(t.secondary);
    divideBySharedPowerOfTen(t.ratioPrimary, t.ratioSecondary);
    // No primary turns: nothing to reduce, the pair stays 0 : 0.
    vb::skipOnError([&] { ReduceRatio(t.ratioSecondary, t.ratioPrimary); });
    return t;
}

QString powerSupplyRatioLine(const PowerSupplyTurns& turns) {
    const QString start = QStringLiteral("Primary-to-Secondary Turns Ratio = ");
    // A secondary of no whole turn gives the primary nothing to be a ratio of: N : 0 is N/0.
    if (turns.ratioSecondary == 0)
        return start + vb::UndefinedText;
    return start + FormatValue(turns.ratioPrimary, 0) + QStringLiteral(" : ") +
           FormatValue(turns.ratioSecondary, 0);
}
