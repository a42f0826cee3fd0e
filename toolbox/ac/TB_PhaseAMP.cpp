// The instantaneous value calculator.
#include "toolbox/ac/TB_PhaseAMP.h"

#include "common/drawing/sketch.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/sinewave_calculations.h"
#include "toolbox/calculator_text_styles.h"

#include <cmath>

// Works out a sine wave's value at an angle or at a time, the two choices sharing one peak
// voltage. Results and worked lines are forwarded to the sine functions, with Angle in degrees and
// F and T in hertz and seconds. The time choice also has an entry rule: limitEntry keeps F × T,
// the number of cycles, within MostSineCycles by cutting down the value just entered.
TB_PhaseAMP::TB_PhaseAMP()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Instantaneous Values"),
                        .choiceTitle = QStringLiteral("Instant at."),
                        .resultRows = 2}) {
    const CalculatorInput peak{QStringLiteral("Peak Voltage Vpk"), Quantity::PositiveVoltage, Vpk};
    setOptions({
        {.caption = QStringLiteral("Angle"),
         .title = QStringLiteral("Instantaneous Value at an Angle."),
         .draw = note(&TB_PhaseAMP::DrawAtAngle),
         .example = QStringLiteral("Vpk = 100V : θ = 30°"),
         .inputs = {peak, {QStringLiteral("Angle θ"), Quantity::Angle, Angle, false}},
         .results = results(&TB_PhaseAMP::atAngle),
         .workedLine = worked(&TB_PhaseAMP::atAngleLine)},
        {.caption = QStringLiteral("Time"),
         .title = QStringLiteral("Instantaneous Value at a Time."),
         .draw = note(&TB_PhaseAMP::DrawAtTime),
         .example = QStringLiteral("Vpk = 100V : f = 50Hz : t = 2ms"),
         .inputs = {peak,
                    {QStringLiteral("Frequency f"), Quantity::Frequency, F},
                    {QStringLiteral("Time t"), Quantity::Time, T}},
         .results = results(&TB_PhaseAMP::atTime),
         .resultRows = 2,
         .workedLine = worked(&TB_PhaseAMP::atTimeLine)},
    });
}

namespace {

// The figures a held value keeps: it is rounded down to them, so that its field prints the
// value the angle is worked from. Held to 8100.0000729s, a field reading "8100s" would give
// 2π × 123.456789kHz × 8100s a tenth of a cycle the page did not work with.
constexpr int HeldFigures = 7;

double roundedDown(double value, int figures) {
    // The floor of log10 finds the leading digit's place, so the product has its seven figures
    // before the point: 0.0123456789 gives -2, a scale of 10^8 and 1234567.89, which floors to
    // 1234567 and returns as 0.01234567. The value must be above zero for the logarithm to be
    // finite.
    const double scale = std::pow(10.0, figures - 1 - std::floor(std::log10(value)));
    // The nudge keeps a product that is a whole number in decimals (10^-11 × 10^17) whole.
    return std::floor(value * scale * (1 + 1e-12)) / scale;
}

} // namespace

bool TB_PhaseAMP::limitEntry(int index) {
    // These are positions in the lists given to setOptions, counted from zero: Time is the second
    // option, with frequency and time after the peak. Reordering those lists means changing these
    // numbers.
    constexpr int TimeOption = 1;
    constexpr int FrequencyField = 1;
    constexpr int TimeField = 2;
    if (SelectedCalculation != TimeOption || (index != FrequencyField && index != TimeField))
        return false;
    double& entered = index == FrequencyField ? F : T;
    const double other = index == FrequencyField ? T : F;
    // A zero partner cannot break the limit, and leaving here also keeps it out of the division
    // below. A product exactly at the limit is accepted.
    if (other == 0 || std::fabs(entered * other) <= MostSineCycles)
        return false;
    // Rounding down, not to nearest, keeps the product from being pushed back over the limit.
    LimitInput(entered, roundedDown(MostSineCycles / std::fabs(other), HeldFigures), -1);
    return true;
}

void TB_PhaseAMP::DrawAtAngle() {
    draw::text(100, 27, QStringLiteral("v = Vpk × sin θ"), FormulaText);
    draw::text(27, 53, QStringLiteral("v = value at angle θ of the cycle."), RemarkText);
    draw::text(27, 70, QStringLiteral("θ from the rising zero crossing."), RemarkText);
}

void TB_PhaseAMP::DrawAtTime() {
    draw::text(73, 27, QStringLiteral("v = Vpk × sin(2π × f × t)"), FormulaText);
    draw::text(27, 53, QStringLiteral("v = value t seconds into the cycle."), RemarkText);
    draw::text(27, 70, QStringLiteral("2π × f × t = the angle in radians."), RemarkText);
}

std::optional<CalculatorResults> TB_PhaseAMP::atAngle() const {
    // 100V at 30° gives 100 × 0.5 = 50V.
    return sineAtAngleResults(Vpk, Angle);
}

std::optional<CalculatorResults> TB_PhaseAMP::atTime() const {
    // For the example, 2π × 50 × 0.002 is about 0.628 radians, or 36°, giving about 58.8V.
    return sineAtTimeResults(Vpk, F, T);
}

QString TB_PhaseAMP::atAngleLine() const {
    return sineAtAngleWorkedLine(Vpk, Angle);
}

QString TB_PhaseAMP::atTimeLine() const {
    return sineAtTimeWorkedLine(Vpk, F, T);
}

KORVANE_WINDOW_FACTORY(TB_PhaseAMP)
