// The inductor calculator.
#include "toolbox/ac/TB_RLcalc.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/inductor_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Gathers four inductor calculations in one window: current growth, time constant, resonant
// frequency and stored energy. The options draw on one set of fields, with L in all four and I, R,
// t and C where needed. A chosen option's method passes its fields to the matching inductor
// function and returns the optional result unchanged. The sketches are partly built from pieces
// placed one after another, so the order of their drawing calls matters.
TB_RLcalc::TB_RLcalc()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Inductor I, RL Time Constant, Resonant Freq, Stored Energy"),
           .choiceTitle = QStringLiteral("Determine.")}) {
    setOptions({
        {.caption = QStringLiteral("Current Growth"),
         .title = QStringLiteral("Current at Any Instant After Switch Closed."),
         .draw = note(&TB_RLcalc::DrawCurrentGrowth),
         .example = QStringLiteral("I = 100mA : L = 250mH : R = 100ohms : t = 2.5ms"),
         .inputs = {{QStringLiteral("Current I"), Quantity::Current, I, false},
                    {QStringLiteral("Inductance L"), Quantity::Inductance, L},
                    {QStringLiteral("Resistance R"), Quantity::Resistance, R},
                    {QStringLiteral("Time t"), Quantity::Time, t}},
         .results = results(&TB_RLcalc::currentGrowth)},
        {.caption = QStringLiteral("RL Time Constant"),
         .title = QStringLiteral("Time Constant of RL Circuit."),
         .draw = note(&TB_RLcalc::DrawTimeConstant),
         .example = QStringLiteral("L = 500mH : R = 1kOhms"),
         .inputs = {{QStringLiteral("Inductance L."), Quantity::Inductance, L},
                    {QStringLiteral("Resistance R."), Quantity::Resistance, R}},
         .results = results(&TB_RLcalc::timeConstant)},
        {.caption = QStringLiteral("Resonant Frequency"),
         .title = QStringLiteral("Resonant Frequency of L,C Circuit."),
         .draw = note(&TB_RLcalc::DrawResonance),
         .example = QStringLiteral("L = 500mH : C = 470nF"),
         .inputs = {{QStringLiteral("Inductance L"), Quantity::Inductance, L},
                    {QStringLiteral("Capacitance C"), Quantity::Capacitance, C}},
         .results = results(&TB_RLcalc::resonance)},
        {.caption = QStringLiteral("Stored Energy"),
         .title = QStringLiteral("Energy Stored in an Inductor."),
         .draw = note(&TB_RLcalc::DrawEnergy),
         .example = QStringLiteral("L = 1H : I = 300mA"),
         .inputs = {{QStringLiteral("Inductance L"), Quantity::Inductance, L},
                    {QStringLiteral("Current I"), Quantity::Current, I, false}},
         .results = results(&TB_RLcalc::energy)},
    });
}

// IL = I [1 - e^(-(R × t) / L)], the exponent a fraction raised after the e.
void TB_RLcalc::DrawCurrentGrowth() {
    draw::text(67, 47, QStringLiteral("IL = I [1 - e"), FormulaText);
    // Placed from the end of the text just drawn, so nothing may be drawn between the two calls.
    // It sits 7 higher than that text to read as an exponent.
    draw::fraction(draw::afterLast(), 40, QStringLiteral("-"), QStringLiteral("R × t"),
                   QStringLiteral("L"), FormulaText, draw::Equals::Hidden);
    // Measured from the end of the exponent, not the e, so the bracket clears the fraction
    // whatever its width.
    draw::text(draw::afterLast(50.0 / 15), 47, QStringLiteral(" ]"), FormulaText);
    draw::text(67, 93, QStringLiteral("Current through L at any instant = IL"), RemarkText);
}

void TB_RLcalc::DrawTimeConstant() {
    // Here the label keeps its equals sign, since the fraction is the whole right-hand side and
    // not an exponent.
    draw::fraction(87, 47, QStringLiteral("Time Constant"), QStringLiteral("L"),
                   QStringLiteral("R"), FormulaText);
    draw::text(67, 93, QStringLiteral("Calculated @ 63% of steady state current."), RemarkText);
}

// 1 over 2 × pi √(L × C), the bar drawn by itself between numerator and root.
void TB_RLcalc::DrawResonance() {
    draw::text(33, 47, QStringLiteral("Resonant Frequency = "), FormulaText);
    draw::text(200, 43, QStringLiteral("1"), FormulaText);
    // 2500/15 is about 166.7, matching the 167 at which the root below begins, and 1280/15 is
    // about 85.3, the bar's length. If the text under the bar grows, this length has to be changed
    // by hand, and the 1 above moved to suit.
    draw::line(0, 2500.0f / 15, 60, 0, 1280.0f / 15, 0, Black);
    // The square root routine is run through draw::step, with the factor 2 × pi before the root
    // and L × C under it.
    draw::step(PrintSquareRoot, 167, 67, 8, QStringLiteral("2 × pi "), Black, 0,
               QStringLiteral("L × C"), 1);
}

void TB_RLcalc::DrawEnergy() {
    draw::text(80, 47, QStringLiteral("Energy stored = .5 × L × I²"), FormulaText);
}

std::optional<CalculatorResults> TB_RLcalc::currentGrowth() const {
    // For the example, R × t / L = 100 × 0.0025 / 0.25 = 1, so the current is 63.2% of 100mA,
    // about 63.2mA. At t = 0 the drawn formula gives no current.
    return currentGrowthResults(I, L, R, t);
}

std::optional<CalculatorResults> TB_RLcalc::timeConstant() const {
    // L is divided by R, so the order matters: 0.5H / 1000 ohms = 0.5ms.
    return rlTimeConstantResults(L, R);
}

std::optional<CalculatorResults> TB_RLcalc::resonance() const {
    // For 500mH and 470nF, √(L × C) is about 0.000485, and 1 / (2π × 0.000485) gives about 328Hz.
    return resonanceResults(L, C);
}

std::optional<CalculatorResults> TB_RLcalc::energy() const {
    return storedEnergyResults(L, I);
}

KORVANE_WINDOW_FACTORY(TB_RLcalc)
