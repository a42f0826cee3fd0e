// The power supply window's formulas, in single precision as the window works, each step worked
// in double where a Single would overflow or underflow.
#include "topics/power_supplies/power_supply_calculations.h"

#include "common/format/double_result.h"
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
    r.peakCurrent = singleWhereItFits(singleWhereItFits(double{source} - PowerSupplyDiodeDrop) /
                                      singleWhereItFits(double{loadOhms} + seriesOhms));
    r.seriesDrop = singleWhereItFits(r.peakCurrent * seriesOhms);
    r.peakLoadVoltage = singleWhereItFits(r.peakCurrent * loadOhms);
    r.ripple = singleWhereItFits(r.peakCurrent / singleWhereItFits(double{farads} * 50));
    return r;
}

PowerSupplyRectifier powerSupplyBridge(float source, float loadOhms, float farads) {
    PowerSupplyRectifier r;
    if (!(source > 2 * PowerSupplyDiodeDrop))
        return r;
    r.peakLoadVoltage = singleWhereItFits(double{source} - 2 * PowerSupplyDiodeDrop);
    r.peakCurrent = singleWhereItFits(r.peakLoadVoltage / loadOhms);
    r.ripple = singleWhereItFits(r.peakCurrent / singleWhereItFits(100 * double{farads}));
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
    const double drop = singleWhereItFits(double{vin} - zener);
    return {drop, singleWhereItFits(drop / r1)};
}

PowerSupplyZenerSeries powerSupplyZenerSeries(float vin, float zener, float loadCurrent,
                                              float zenerCurrent) {
    PowerSupplyZenerSeries s;
    s.inputCurrent = singleWhereItFits(double{loadCurrent} + zenerCurrent);
    s.drop = singleWhereItFits(double{vin} - zener);
    s.resistor = singleWhereItFits(s.drop / s.inputCurrent);
    return s;
}

PowerSupplyZenerCurrent powerSupplyZenerCurrent(float vin, float zener, float totalCurrent,
                                                float loadCurrent) {
    PowerSupplyZenerCurrent c;
    c.drop = singleWhereItFits(double{vin} - zener);
    c.r1 = singleWhereItFits(c.drop / totalCurrent);
    c.zenerCurrent = singleWhereItFits(double{totalCurrent} - loadCurrent);
    c.zenerPower = singleWhereItFits(c.zenerCurrent * zener);
    return c;
}

PowerSupplyZenerRating powerSupplyZenerRating(float vin, float vout, float minimumLoad,
                                              float maximumLoad) {
    PowerSupplyZenerRating z;
    z.averageLoad = singleWhereItFits(
        minimumLoad + singleWhereItFits(singleWhereItFits(double{maximumLoad} - minimumLoad) / 2));
    const double supplied =
        singleWhereItFits(singleWhereItFits(double{vin} - vout) / ZenerSeriesOhms);
    // The entries' limits hold the Zener current at the smallest load at or above zero. Held
    // at such a limit, the single-precision entries leave a residue of a few units in the last
    // place (-4.7E-10A at 14.40V, 12V and 5k) which is no current at all, not a Zener
    // running backwards.
    const double residue = 4 * std::numeric_limits<float>::epsilon() *
                           std::max(std::fabs(vin), std::fabs(vout)) / ZenerSeriesOhms;
    const auto zenerCurrent = [&](float load) {
        const double current = singleWhereItFits(supplied - singleWhereItFits(double{vout} / load));
        return std::fabs(current) <= residue ? 0.0 : current;
    };
    z.zenerMinimum = zenerCurrent(minimumLoad);
    z.zenerMaximum = zenerCurrent(maximumLoad);
    z.loadMinimum = singleWhereItFits(double{vout} / maximumLoad);
    z.loadMaximum = singleWhereItFits(double{vout} / minimumLoad);
    z.rating = singleWhereItFits(z.zenerMaximum * vout);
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

ShownDigits shownDigits(double value) {
    const double magnitude = std::fabs(value);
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
void divideBySharedPowerOfTen(double& a, double& b) {
    constexpr double LargestExact = 16777216; // 2^24: every whole number up to it is a Single
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b) ||
        std::max(std::fabs(a), std::fabs(b)) <= LargestExact)
        return;
    const ShownDigits first = shownDigits(a);
    const ShownDigits second = shownDigits(b);
    const int shared = std::min(first.exponent, second.exponent);
    if (shared <= 0)
        return;
    a = std::copysign(singleWhereItFits(first.digits * std::pow(10.0, first.exponent - shared)), a);
    b = std::copysign(singleWhereItFits(second.digits * std::pow(10.0, second.exponent - shared)),
                      b);
}

} // namespace

PowerSupplyTurns powerSupplyTurns(float primaryVolts, float secondaryVolts, float turnsPerVolt) {
    PowerSupplyTurns t;
    t.primary = singleWhereItFits(double{primaryVolts} * turnsPerVolt);
    t.secondary = singleWhereItFits(double{secondaryVolts} * turnsPerVolt);
    t.ratioPrimary = std::floor(t.primary);
    t.ratioSecondary = std::floor(t.secondary);
    divideBySharedPowerOfTen(t.ratioPrimary, t.ratioSecondary);
    // Reduced as Singles; a pair no Single holds (1.524158E+58 : 10) stays as it is. No primary
    // turns: nothing to reduce, the pair stays 0 : 0.
    if (fitsSingle(t.ratioPrimary) && fitsSingle(t.ratioSecondary)) {
        auto primary = static_cast<float>(t.ratioPrimary);
        auto secondary = static_cast<float>(t.ratioSecondary);
        vb::skipOnError([&] { ReduceRatio(secondary, primary); });
        t.ratioPrimary = primary;
        t.ratioSecondary = secondary;
    }
    return t;
}

QString powerSupplyRatioLine(const PowerSupplyTurns& turns) {
    const QString start = QStringLiteral("Primary-to-Secondary Turns Ratio = ");
    // A secondary of no whole turn gives the primary nothing to be a ratio of: N : 0 is N/0.
    if (turns.ratioSecondary == 0)
        return start + vb::UndefinedText;
    return start + FormatValueOfResult(turns.ratioPrimary, 0) + QStringLiteral(" : ") +
           FormatValueOfResult(turns.ratioSecondary, 0);
}
