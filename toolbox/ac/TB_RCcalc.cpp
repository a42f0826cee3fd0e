// The RC charge and time-constant calculator.
#include "toolbox/ac/TB_RCcalc.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/rc_charge_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Offers two calculations on a resistor and capacitor: the voltage reached a given time after
// charging starts, and the time constant. Both options name the same R and C fields, and the
// methods forward them to the RC functions. Unlike a calculator with a worked line, these options
// supply just a sketch, an example, inputs and results.
TB_RCcalc::TB_RCcalc()
    : CalculatorWindow(
          {.name = formName(), .caption = QStringLiteral("Charge on 'C' and RC Time Constant")}) {
    setOptions({
        {.caption = QStringLiteral("Growth of Voltage"),
         .title = QStringLiteral("Voltage Charge Across C at Any Instant."),
         .draw = note(&TB_RCcalc::DrawGrowth),
         .example = QStringLiteral("V = 100V : C = 1µF : R = 1kOhms : t = 1ms"),
         .inputs = {{QStringLiteral("Voltage V"), Quantity::PositiveVoltage, V, false},
                    {QStringLiteral("Capacitance C"), Quantity::Capacitance, C},
                    {QStringLiteral("Resistance R"), Quantity::Resistance, R},
                    {QStringLiteral("Time t"), Quantity::Time, t}},
         .results = results(&TB_RCcalc::growth)},
        {.caption = QStringLiteral("RC Time Constant"),
         .title = QStringLiteral("Time Constant of RC Combination."),
         .draw = note(&TB_RCcalc::DrawTimeConstant),
         .example = QStringLiteral("R = 5kOhms : C = 0.1µF"),
         .inputs = {{QStringLiteral("Resistance R"), Quantity::Resistance, R},
                    {QStringLiteral("Capacitance C"), Quantity::Capacitance, C}},
         .results = results(&TB_RCcalc::timeConstant)},
    });
}

// Vc = V [1 - e^(-t / (R × C))], the exponent a fraction raised after the e.
void TB_RCcalc::DrawGrowth() {
    draw::text(67, 47, QStringLiteral("Vc = V [1 - e"), FormulaText);
    // The fraction starts where the text before it ended, so these calls must stay in order. Its y
    // of 40, against 47 for the text, lifts it into an exponent, and the equals sign is hidden
    // because the label is only a minus.
    draw::fraction(draw::afterLast(), 40, QStringLiteral("-"), QStringLiteral("t"),
                   QStringLiteral("R × C"), FormulaText, draw::Equals::Hidden);
    // 50/15, about 3.3, is extra space between the fraction and the closing bracket.
    draw::text(draw::afterLast(50.0 / 15), 47, QStringLiteral(" ]"), FormulaText);
    draw::text(67, 93, QStringLiteral("Voltage across C at any instant = Vc"), RemarkText);
}

void TB_RCcalc::DrawTimeConstant() {
    draw::text(87, 47, QStringLiteral("Time Constant = R × C"), FormulaText);
    // After one time constant the exponent is -1, and 1 - e^-1 is about 0.632.
    draw::text(67, 93, QStringLiteral("Calculated @ 63% of full charge."), RemarkText);
}

std::optional<CalculatorResults> TB_RCcalc::growth() const {
    // For the example, R × C = 1000 × 0.000001 = 1ms, equal to t, so 100V × 0.632 gives about
    // 63.2V.
    return rcGrowthResults(V, C, R, t);
}

std::optional<CalculatorResults> TB_RCcalc::timeConstant() const {
    // R comes first here but C comes first in growth(). For the example, 5000 × 0.0000001 = 0.5ms.
    return rcTimeConstantResults(R, C);
}

KORVANE_WINDOW_FACTORY(TB_RCcalc)
