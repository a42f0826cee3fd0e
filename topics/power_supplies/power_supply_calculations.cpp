// The power supply window's formulas, worked in double from the values the learner entered (a
// Single's entry as the decimals it stands for), each result held as the Single the page shows
// where one holds it.
#include "topics/power_supplies/power_supply_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/vb_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr float ZenerSeriesOhms = 1000;

// The rectifier diode's drop as the 0.6 it stands for, not the Single nearest it.
double diodeDrop() {
    return vb::asShown(PowerSupplyDiodeDrop);
}

} // namespace

PowerSupplyRectifier powerSupplyHalfWave(float source, float seriesOhms, float loadOhms,
                                         float farads) {
    PowerSupplyRectifier r;
    if (!(source > PowerSupplyDiodeDrop))
        return r;
    // The diode's drop comes off the source before the current divides it between Rs and
    // the load, so the load's voltage is never negative and the two drops add up to the rest.
    // Worked in full double: the page carries the drop across Rs into the load's voltage as a
    // difference, which a huge Rs over a small load leaves with only the last of its figures.
    const double rs = vb::asShown(seriesOhms);
    const double load = vb::asShown(loadOhms);
    r.peakCurrent = (vb::asShown(source) - diodeDrop()) / (load + rs);
    r.seriesDrop = r.peakCurrent * rs;
    r.peakLoadVoltage = r.peakCurrent * load;
    r.ripple = r.peakCurrent / (vb::asShown(farads) * 50);
    return r;
}

PowerSupplyRectifier powerSupplyBridge(float source, float loadOhms, float farads) {
    PowerSupplyRectifier r;
    if (!(source > 2 * PowerSupplyDiodeDrop))
        return r;
    r.peakLoadVoltage = vb::asShown(source) - 2 * diodeDrop();
    r.peakCurrent = r.peakLoadVoltage / vb::asShown(loadOhms);
    r.ripple = r.peakCurrent / (100 * vb::asShown(farads));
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
    const double drop = asShownResult(vb::asShown(vin) - vb::asShown(zener));
    return {drop, asShownResult(drop / vb::asShown(r1))};
}

PowerSupplyZenerSeries powerSupplyZenerSeries(float vin, float zener, float loadCurrent,
                                              float zenerCurrent) {
    PowerSupplyZenerSeries s;
    s.inputCurrent = asShownResult(vb::asShown(loadCurrent) + vb::asShown(zenerCurrent));
    s.drop = asShownResult(vb::asShown(vin) - vb::asShown(zener));
    s.resistor = asShownResult(s.drop / s.inputCurrent);
    return s;
}

PowerSupplyZenerCurrent powerSupplyZenerCurrent(float vin, float zener, float totalCurrent,
                                                float loadCurrent) {
    const double zenerVolts = vb::asShown(zener);
    const double total = vb::asShown(totalCurrent);
    PowerSupplyZenerCurrent c;
    c.drop = asShownResult(vb::asShown(vin) - zenerVolts);
    c.r1 = asShownResult(c.drop / total);
    c.zenerCurrent = asShownResult(total - vb::asShown(loadCurrent));
    c.zenerPower = asShownResult(c.zenerCurrent * zenerVolts);
    return c;
}

PowerSupplyZenerRating powerSupplyZenerRating(float vin, float vout, float minimumLoad,
                                              float maximumLoad) {
    PowerSupplyZenerRating z;
    const double input = vb::asShown(vin);
    const double output = vb::asShown(vout);
    const double smallest = vb::asShown(minimumLoad);
    const double largest = vb::asShown(maximumLoad);
    z.averageLoad = singleWhereItFits(smallest + (largest - smallest) / 2);
    const double supplied = (input - output) / ZenerSeriesOhms;
    // The entries' limits hold the Zener current at the smallest load at or above zero. Held
    // at such a limit, the single-precision entries leave a residue of a few units in the last
    // place (-4.7E-10A at 14.40V, 12V and 5k) which is no current at all, not a Zener
    // running backwards.
    const double residue = 4 * std::numeric_limits<float>::epsilon() *
                           std::max(std::fabs(vin), std::fabs(vout)) / ZenerSeriesOhms;
    const auto zenerCurrent = [&](double load) {
        const double current = singleWhereItFits(supplied - output / load);
        return std::fabs(current) <= residue ? 0.0 : current;
    };
    z.zenerMinimum = zenerCurrent(smallest);
    z.zenerMaximum = zenerCurrent(largest);
    z.loadMinimum = singleWhereItFits(output / largest);
    z.loadMaximum = singleWhereItFits(output / smallest);
    z.rating = singleWhereItFits(z.zenerMaximum * output);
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

// The decimals a shown turn count has, up to the most a plain number shows: 0 for 190, 3 for
// 0.025; none where it shows more than that.
std::optional<int> shownDecimals(double shown) {
    constexpr int MostDecimals = 9;
    for (int decimals = 0; decimals <= MostDecimals; ++decimals) {
        const double scaled = shown * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
            return decimals;
    }
    return std::nullopt;
}

// The turn counts as the page shows them, in their lowest whole terms: 1.85 : 190 is
// 37 : 3800 and 1250 : 0.025 is 50000 : 1. None where the pair is not a ratio of two exact
// whole numbers after scaling (0 : 0, a count with too many decimals, or one too large).
std::optional<std::pair<double, double>> reducedShownTurns(double primary, double secondary) {
    constexpr double LargestExact = 9007199254740992.0; // 2^53
    const std::optional<int> primaryDecimals = shownDecimals(primary);
    const std::optional<int> secondaryDecimals = shownDecimals(secondary);
    if (!primaryDecimals || !secondaryDecimals || primary < 0 || secondary < 0)
        return std::nullopt;
    const double scale = std::pow(10.0, std::max(*primaryDecimals, *secondaryDecimals));
    const double wholePrimary = std::round(primary * scale);
    const double wholeSecondary = std::round(secondary * scale);
    if (wholePrimary > LargestExact || wholeSecondary > LargestExact)
        return std::nullopt;
    const auto p = static_cast<std::int64_t>(wholePrimary);
    const auto q = static_cast<std::int64_t>(wholeSecondary);
    const std::int64_t divisor = std::gcd(p, q);
    if (divisor == 0)
        return std::nullopt;
    return std::pair{static_cast<double>(p / divisor), static_cast<double>(q / divisor)};
}

} // namespace

PowerSupplyTurns powerSupplyTurns(float primaryVolts, float secondaryVolts, float turnsPerVolt) {
    PowerSupplyTurns t;
    t.primary = singleWhereItFits(vb::asShown(primaryVolts) * vb::asShown(turnsPerVolt));
    t.secondary = singleWhereItFits(vb::asShown(secondaryVolts) * vb::asShown(turnsPerVolt));
    // The ratio of the counts the page shows beside it, not of counts cut to whole turns (a
    // secondary of 0.025 turns cut to 0 left no ratio, and 1.85 turns cut to 1 a wrong one).
    const auto shown = [](double turns) {
        return ValueAsPrinted(FormatDecimalOfResult(turns, -1));
    };
    if (const auto reduced = reducedShownTurns(shown(t.primary), shown(t.secondary))) {
        t.ratioPrimary = reduced->first;
        t.ratioSecondary = reduced->second;
        return t;
    }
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
