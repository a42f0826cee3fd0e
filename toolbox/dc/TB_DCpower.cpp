// The DC power calculator.
#include "toolbox/dc/TB_DCpower.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/dc_law_calculations.h"

TB_DCpower::TB_DCpower()
    : CalculatorWindow({.name = formName(), .caption = QStringLiteral("Power"), .resultRows = 2}) {
    // Each input is described once and used in two options, so its caption, quantity and field are
    // the same in both.
    const CalculatorInput voltageInput{QStringLiteral("Voltage V"), Quantity::PositiveVoltage, V};
    const CalculatorInput currentInput{QStringLiteral("Current I"), Quantity::Current, I};
    const CalculatorInput resistanceInput{QStringLiteral("Resistance R"), Quantity::Resistance, R};
    setOptions({
        {.caption = QStringLiteral("V and I"),
         .title = QStringLiteral("Power from Voltage and Current."),
         .draw = note(&TB_DCpower::DrawFromVI),
         .example = QStringLiteral("V = 12V : I = 0.5A"),
         .inputs = {voltageInput, currentInput},
         .results = results(&TB_DCpower::fromVI),
         .resultRows = 2,
         .workedLine = worked(&TB_DCpower::fromVILine)},
        {.caption = QStringLiteral("I and R"),
         .title = QStringLiteral("Power from Current and Resistance."),
         .draw = note(&TB_DCpower::DrawFromIR),
         .example = QStringLiteral("I = 50mA : R = 100Ohms"),
         .inputs = {currentInput, resistanceInput},
         .results = results(&TB_DCpower::fromIR),
         .resultRows = 2,
         .workedLine = worked(&TB_DCpower::fromIRLine)},
        {.caption = QStringLiteral("V and R"),
         .title = QStringLiteral("Power from Voltage and Resistance."),
         .draw = note(&TB_DCpower::DrawFromVR),
         .example = QStringLiteral("V = 230V : R = 1kOhms"),
         .inputs = {voltageInput, resistanceInput},
         .results = results(&TB_DCpower::fromVR),
         .resultRows = 2,
         .workedLine = worked(&TB_DCpower::fromVRLine)},
    });
}

void TB_DCpower::DrawFromVI() {
    draw::text(30, 20, QStringLiteral("P = V × I"), LargeFormulaText);
    draw::fraction(30, 62, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("I"),
                   LargeFormulaText);
    draw::text(170, 40, QStringLiteral("P = power, watts"), RemarkText);
}

// Neither formula divides. With 50mA and 100 ohms, V = 0.05 × 100 = 5V and P = 0.05² × 100 =
// 0.25W.
void TB_DCpower::DrawFromIR() {
    draw::text(30, 20, QStringLiteral("P = I² × R"), LargeFormulaText);
    draw::text(30, 55, QStringLiteral("V = I × R"), LargeFormulaText);
    draw::text(170, 40, QStringLiteral("P = power, watts"), RemarkText);
}

// R divides in both formulas. With 230V and 1k, P = 52900 / 1000 = 52.9W and I = 230 / 1000 =
// 0.23A.
void TB_DCpower::DrawFromVR() {
    draw::fraction(30, 30, QStringLiteral("P"), QStringLiteral("V²"), QStringLiteral("R"),
                   LargeFormulaText);
    draw::fraction(30, 66, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
                   LargeFormulaText);
    draw::text(170, 40, QStringLiteral("P = power, watts"), RemarkText);
}

// The returned optional can be empty, so a caller has to test it before it reads the power and the
// resistance.
std::optional<CalculatorResults> TB_DCpower::fromVI() const {
    return dcPowerFromVIResults(V, I);
}

std::optional<CalculatorResults> TB_DCpower::fromIR() const {
    return dcPowerFromIRResults(I, R);
}

std::optional<CalculatorResults> TB_DCpower::fromVR() const {
    return dcPowerFromVRResults(V, R);
}

// Takes the same fields as fromVI, so that the worked line and the results describe one
// calculation; the other two pairs follow the same rule.
QString TB_DCpower::fromVILine() const {
    return dcPowerFromVILine(V, I);
}

QString TB_DCpower::fromIRLine() const {
    return dcPowerFromIRLine(I, R);
}

QString TB_DCpower::fromVRLine() const {
    return dcPowerFromVRLine(V, R);
}

KORVANE_WINDOW_FACTORY(TB_DCpower)
