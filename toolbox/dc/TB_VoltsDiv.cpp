// The voltage divider calculator.
#include "toolbox/dc/TB_VoltsDiv.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/divider_calculations.h"

// Offers one option with three inputs, and gives the output voltage and the divider current as two
// rows, which is why resultRows is 2 for both the window and the option. The callbacks pass Vin,
// R1 and R2 to the shared divider functions, which hold the arithmetic and the blanking of unset
// inputs.
TB_VoltsDiv::TB_VoltsDiv()
    : CalculatorWindow(
          {.name = formName(), .caption = QStringLiteral("Voltage Divider"), .resultRows = 2}) {
    setOptions({
        {.caption = QStringLiteral("Vout"),
         .title = QStringLiteral("Voltage Divider."),
         .draw = note(&TB_VoltsDiv::DrawFormula),
         .example = QStringLiteral("Vin = 12V : R1 = 10kOhms : R2 = 4.7kOhms"),
         .inputs = {{QStringLiteral("Input Vin"), Quantity::PositiveVoltage, Vin},
                    {QStringLiteral("Resistor R1"), Quantity::Resistance, R1},
                    {QStringLiteral("Resistor R2"), Quantity::Resistance, R2}},
         .results = results(&TB_VoltsDiv::values),
         .resultRows = 2,
         .workedLine = worked(&TB_VoltsDiv::valuesLine)},
    });
}

void TB_VoltsDiv::DrawFormula() {
    draw::fraction(20, 30, QStringLiteral("Vout"), QStringLiteral("Vin × R2"),
                   QStringLiteral("R1 + R2"), LargeFormulaText);
    // The second formula's row is worked out from the two texts that face each other, the upper
    // denominator and the lower numerator, so a change to either formula's text must be repeated
    // here.
    const std::int16_t secondRow = draw::fractionRowBelow(30, 66, QStringLiteral("R1 + R2"),
                                                          QStringLiteral("Vin"), LargeFormulaText);
    draw::fraction(20, secondRow, QStringLiteral("I"), QStringLiteral("Vin"),
                   QStringLiteral("R1 + R2"), LargeFormulaText);
    draw::text(190, 30, QStringLiteral("Vout across R2"), RemarkText);
    draw::text(190, 50, QStringLiteral("R1 from Vin to Vout"), RemarkText);
}

std::optional<CalculatorResults> TB_VoltsDiv::values() const {
    // R2 is the resistor the output is taken across, so the order matters: 12V with 10k and 4.7k
    // gives about 3.84V, but about 8.16V with the two swapped.
    return voltageDividerResults(Vin, R1, R2);
}

QString TB_VoltsDiv::valuesLine() const {
    return voltageDividerLine(Vin, R1, R2);
}

KORVANE_WINDOW_FACTORY(TB_VoltsDiv)
