// The Wheatstone bridge calculator.
#include "toolbox/dc/TB_Wheatstone.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/divider_calculations.h"

// Offers one option that finds the fourth arm of a balanced bridge from the other three. The note
// shows the formula and the balance condition it comes from, while the two callbacks pass R1, R2
// and R3 to the shared bridge functions for the row and the worked line.
TB_Wheatstone::TB_Wheatstone()
    : CalculatorWindow({.name = formName(), .caption = QStringLiteral("Wheatstone Bridge")}) {
    setOptions({
        {.caption = QStringLiteral("Balance"),
         .title = QStringLiteral("Wheatstone Bridge at Balance."),
         .draw = note(&TB_Wheatstone::DrawFormula),
         .example = QStringLiteral("R1 = 100Ohms : R2 = 1kOhms : R3 = 470Ohms"),
         .inputs = {{QStringLiteral("Resistor R1"), Quantity::Resistance, R1},
                    {QStringLiteral("Resistor R2"), Quantity::Resistance, R2},
                    {QStringLiteral("Resistor R3"), Quantity::Resistance, R3}},
         .results = results(&TB_Wheatstone::values),
         .workedLine = worked(&TB_Wheatstone::valuesLine)},
    });
}

void TB_Wheatstone::DrawFormula() {
    // This is the ratio drawn below, R1 / R2 = R3 / Rx, solved for Rx.
    draw::fraction(20, 30, QStringLiteral("Rx"), QStringLiteral("R2 × R3"), QStringLiteral("R1"),
                   LargeFormulaText);
    draw::text(20, 62, QStringLiteral("No current through the meter:"), RemarkText);
    // An empty name and a hidden equals sign leave a bare ratio. The balance condition is thus
    // built from three pieces on one row: this ratio, the sign at x 222 and the second ratio at x
    // 240.
    draw::fraction(190, 62, QString(), QStringLiteral("R1"), QStringLiteral("R2"), RemarkText,
                   draw::Equals::Hidden);
    draw::text(222, 62, QStringLiteral("="), RemarkText);
    draw::fraction(240, 62, QString(), QStringLiteral("R3"), QStringLiteral("Rx"), RemarkText,
                   draw::Equals::Hidden);
}

std::optional<CalculatorResults> TB_Wheatstone::values() const {
    // R1 is the divisor, so its place in the argument list matters, while R2 and R3 only multiply
    // each other. The example gives 1000 × 470 / 100 = 4700 ohms.
    return wheatstoneResults(R1, R2, R3);
}

QString TB_Wheatstone::valuesLine() const {
    return wheatstoneLine(R1, R2, R3);
}

KORVANE_WINDOW_FACTORY(TB_Wheatstone)
