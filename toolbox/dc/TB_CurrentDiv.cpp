// The current divider calculator.
#include "toolbox/dc/TB_CurrentDiv.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/divider_calculations.h"

// Sets up a window with one option that shares a total current between two parallel resistors. The
// option ties the fields It, R1 and R2 to the drawn formulas, the results and the worked line. The
// results and the line hand the same fields, in the same order, to the divider functions, so the
// window does no arithmetic of its own.
TB_CurrentDiv::TB_CurrentDiv()
    : CalculatorWindow(
          {.name = formName(), .caption = QStringLiteral("Current Divider"), .resultRows = 2}) {
    setOptions({
        {.caption = QStringLiteral("I1 and I2"),
         .title = QStringLiteral("Current Divider."),
         .draw = note(&TB_CurrentDiv::DrawFormula),
         .example = QStringLiteral("It = 100mA : R1 = 100Ohms : R2 = 400Ohms"),
         .inputs = {{QStringLiteral("Total current It"), Quantity::Current, It},
                    {QStringLiteral("Resistor R1"), Quantity::Resistance, R1},
                    {QStringLiteral("Resistor R2"), Quantity::Resistance, R2}},
         .results = results(&TB_CurrentDiv::values),
         .resultRows = 2,
         .workedLine = worked(&TB_CurrentDiv::valuesLine)},
    });
}

void TB_CurrentDiv::DrawFormula() {
    // Each branch takes the other resistor on top: 100mA into 100 and 400 ohms gives I1 = 100 ×
    // 400 / 500 = 80mA and I2 = 20mA.
    draw::fraction(20, 30, QStringLiteral("I1"), QStringLiteral("It × R2"),
                   QStringLiteral("R1 + R2"), LargeFormulaText);
    // The row is worked out from the denominator above and the numerator below, so these two texts
    // must match the ones drawn.
    const std::int16_t secondRow = draw::fractionRowBelow(
        30, 66, QStringLiteral("R1 + R2"), QStringLiteral("It × R1"), LargeFormulaText);
    draw::fraction(20, secondRow, QStringLiteral("I2"), QStringLiteral("It × R1"),
                   QStringLiteral("R1 + R2"), LargeFormulaText);
    draw::text(190, 30, QStringLiteral("I1 through R1"), RemarkText);
    draw::text(190, 50, QStringLiteral("I2 through R2"), RemarkText);
}

std::optional<CalculatorResults> TB_CurrentDiv::values() const {
    return currentDividerResults(It, R1, R2);
}

QString TB_CurrentDiv::valuesLine() const {
    return currentDividerLine(It, R1, R2);
}

KORVANE_WINDOW_FACTORY(TB_CurrentDiv)
