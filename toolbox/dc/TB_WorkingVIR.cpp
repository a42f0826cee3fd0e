// The working values calculator.
#include "toolbox/dc/TB_WorkingVIR.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/dc_law_calculations.h"

// Offers one option that takes a resistance and a power rating and gives two rows, the largest
// voltage and the largest current. Both callbacks hand R and P to the shared working value
// functions, which compute the limits and leave them blank while either input is 0.
TB_WorkingVIR::TB_WorkingVIR()
    : CalculatorWindow(
          {.name = formName(), .caption = QStringLiteral("Working Values"), .resultRows = 2}) {
    setOptions({
        {.caption = QStringLiteral("Maximum V and I"),
         .title = QStringLiteral("Maximum Working Voltage and Current."),
         .draw = note(&TB_WorkingVIR::DrawFormula),
         .example = QStringLiteral("R = 100Ohms : P = 0.25W"),
         .inputs = {{QStringLiteral("Resistance R"), Quantity::Resistance, R},
                    {QStringLiteral("Power rating P"), Quantity::Power, P}},
         .results = results(&TB_WorkingVIR::values),
         .resultRows = 2,
         .workedLine = worked(&TB_WorkingVIR::valuesLine)},
    });
}

void TB_WorkingVIR::DrawFormula() {
    // The two formulas are P = V² / R and P = I² × R solved for V and for I.
    draw::step(PrintSquareRoot, 20, 25, 10, QStringLiteral("V"), Black, -1, QStringLiteral("P × R"),
               1);
    draw::rootFraction(20, 62, QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("R"),
                       LargeFormulaText);
    draw::text(190, 30, QStringLiteral("P = power rating, watts"), RemarkText);
}

std::optional<CalculatorResults> TB_WorkingVIR::values() const {
    // The resistance goes first and the power second, both plain doubles. For 100 ohms and 0.25W
    // the limits are √25 = 5V and √0.0025 = 0.05A, and 5 × 0.05 gives the 0.25W back.
    return workingValueResults(R, P);
}

QString TB_WorkingVIR::valuesLine() const {
    return workingValueLine(R, P);
}

KORVANE_WINDOW_FACTORY(TB_WorkingVIR)
