// The inverting and non-inverting amplifier calculator.
#include "toolbox/unlisted/TB_Invert.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/opamp_calculations.h"

// Sets up a two-way op-amp calculator as a table of options handed to the shared calculator
// window. Each option pairs a formula note with a result method, and one list of inputs serves
// both because they work on the same three fields. The result methods do no arithmetic themselves:
// they pass the fields to the functions of opamp_calculations.h. The notes are fixed text, so a
// change to the arithmetic does not reach them and has to be made in both places.
TB_Invert::TB_Invert()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Inverting and Non-inverting Operational "
                                                  "Amplifiers"),
                        .choiceTitle = QStringLiteral("Op-amp."),
                        .resultRows = 2,
                        .buttonRecalculates = true}) {
    // Both amplifiers take the same three values under the same captions.
    const std::vector<CalculatorInput> inputs = {
        {QStringLiteral("Input Resistor Rin"), Quantity::Resistance, InputResistance},
        {QStringLiteral("Feedback Resistor Rf"), Quantity::Resistance, FeedbackResistance},
        {QStringLiteral("Input Voltage Vin"), Quantity::PositiveVoltage, InputVoltage, false}};
    setOptions({
        {.caption = QStringLiteral("Inverting"),
         .title = QStringLiteral("Voltage Amplification for Inverting Op-Amp."),
         .draw = note(&TB_Invert::DrawInverting),
         .example = QStringLiteral("Rin = 10kOhms : Rf = 100kOhms : Vin = 0.2V"),
         .inputs = inputs,
         .results = results(&TB_Invert::inverting),
         .resultRows = 2},
        {.caption = QStringLiteral("Non-inverting"),
         .title = QStringLiteral("Voltage Amplification for Non-Inverting Op-Amp."),
         .draw = note(&TB_Invert::DrawNonInverting),
         .example = QStringLiteral("Rin = 100kOhms : Rf = 2MOhms : Vin = 0.2V"),
         .inputs = inputs,
         .results = results(&TB_Invert::nonInverting),
         .resultRows = 2},
    });
}

// The example values give a ratio of 100k / 10k = 10, so 0.2 V in comes out as 2 V in size; the
// minus sign carries only the phase, as the remark under the formula says.
void TB_Invert::DrawInverting() {
    draw::fraction(100, 33, QStringLiteral("-Av"), QStringLiteral("Rf"), QStringLiteral("Rin"),
                   FormulaText);
    draw::text(100, 67, QStringLiteral("Vout = Vin × -Av"), FormulaText);
    draw::text(67, 93, QStringLiteral("Negative sign indicates phase inverted output."),
               RemarkText);
}

void TB_Invert::DrawNonInverting() {
    // The label brings its own equals sign ahead of "1 +", so the fraction's is hidden. The
    // example gives 1 + 2M / 100k = 21, and 0.2 V × 21 = 4.2 V.
    draw::fraction(100, 33, QStringLiteral("Av = 1 + "), QStringLiteral("Rf"),
                   QStringLiteral("Rin"), FormulaText, draw::Equals::Hidden);
    draw::text(100, 67, QStringLiteral("Vout = Vin × Av"), FormulaText);
}

// The resistors go in as Rin, then Rf; swapped, the example's ratio of 10 would become 0.1.
std::optional<CalculatorResults> TB_Invert::inverting() const {
    return invertingResults(InputResistance, FeedbackResistance, InputVoltage);
}

std::optional<CalculatorResults> TB_Invert::nonInverting() const {
    return nonInvertingResults(InputResistance, FeedbackResistance, InputVoltage);
}

KORVANE_WINDOW_FACTORY(TB_Invert)
