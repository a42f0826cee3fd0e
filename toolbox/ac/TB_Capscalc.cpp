// The capacitor calculator.
#include "toolbox/ac/TB_Capscalc.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/capacitor_inductor_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Sets up a calculator window with three choices: the charge on a capacitor, its reactance, and
// its value from its plates. The constructor gives the base window its captions, then hands
// setOptions the choices, pairing the inputs of each with a method that draws the formula, one
// that returns the results and one that returns the worked line. Entered values live in the public
// double fields. The result and line methods are const, so they read those fields without changing
// them, and they leave the arithmetic to the capacitor functions they forward to.
TB_Capscalc::TB_Capscalc()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Capacitor Charge, Reactance and Value"),
                        .choiceTitle = QStringLiteral("Calculate.")}) {
    // Shared by Charge and Reactance, so both name the same field C and a change of label or
    // quantity here reaches both.
    const CalculatorInput capacitance{QStringLiteral("Capacitance C"), Quantity::Capacitance, C};
    // Called in the constructor body, when the base window exists and the fields have their zero
    // initialisers.
    setOptions({
        {.caption = QStringLiteral("Charge"),
         .title = QStringLiteral("Charge Stored by a Capacitor."),
         .draw = note(&TB_Capscalc::DrawCharge),
         .example = QStringLiteral("C = 10µF : V = 12V"),
         .inputs = {capacitance, {QStringLiteral("Voltage V"), Quantity::PositiveVoltage, V}},
         .results = results(&TB_Capscalc::charge),
         .workedLine = worked(&TB_Capscalc::chargeLine)},
        {.caption = QStringLiteral("Reactance"),
         .title = QStringLiteral("Reactance of a Capacitor."),
         .draw = note(&TB_Capscalc::DrawReactance),
         .example = QStringLiteral("C = 100nF : f = 1kHz"),
         .inputs = {capacitance, {QStringLiteral("Frequency f"), Quantity::Frequency, F}},
         .results = results(&TB_Capscalc::reactance),
         .workedLine = worked(&TB_Capscalc::reactanceLine)},
        {.caption = QStringLiteral("Value"),
         .title = QStringLiteral("Value of a Parallel Plate Capacitor."),
         .draw = note(&TB_Capscalc::DrawValue),
         .example = QStringLiteral("εr = 5 : A = 100cm² : d = 0.1cm"),
         .inputs = {{QStringLiteral("Permittivity εr"), Quantity::PositiveDecimalNumber,
                     Permittivity},
                    {QStringLiteral("Plate Area A"), Quantity::Area, Area},
                    {QStringLiteral("Spacing d"), Quantity::Length, Spacing}},
         .results = results(&TB_Capscalc::value),
         .workedLine = worked(&TB_Capscalc::valueLine)},
    });
}

void TB_Capscalc::DrawCharge() {
    draw::text(113, 27, QStringLiteral("Q = C × V"), FormulaText);
    draw::text(47, 53, QStringLiteral("Q = charge in coulombs."), RemarkText);
    draw::text(47, 70, QStringLiteral("V = voltage across the plates."), RemarkText);
}

void TB_Capscalc::DrawReactance() {
    draw::fraction(100, 20, QStringLiteral("Xc"), QStringLiteral("1"), QStringLiteral("2π × f × C"),
                   FormulaText);
    draw::text(47, 70, QStringLiteral("Xc = reactance of C at frequency f."), RemarkText);
}

void TB_Capscalc::DrawValue() {
    draw::fraction(100, 17, QStringLiteral("C"), QStringLiteral("ε0 × εr × A"), QStringLiteral("d"),
                   FormulaText);
    draw::text(13, 53, QStringLiteral("ε0 = 8.854pF/m, εr = relative permittivity."), RemarkText);
    draw::text(13, 70, QStringLiteral("A = area of one plate, d = plate spacing."), RemarkText);
}

std::optional<CalculatorResults> TB_Capscalc::charge() const {
    // By the drawn formula, 10µF at 12V holds 0.00001 × 12 = 120µC. An empty optional is passed on
    // as it is.
    return capacitorChargeResults(C, V);
}

std::optional<CalculatorResults> TB_Capscalc::reactance() const {
    return capacitorReactanceResults(C, F);
}

std::optional<CalculatorResults> TB_Capscalc::value() const {
    // The lengths go over in cm² and cm, though the ε0 drawn is per metre. For the example, 100cm²
    // is 0.01m² and 0.1cm is 0.001m, so C = 8.854pF × 5 × 0.01 / 0.001 = 442.7pF.
    return capacitorValueResults(Permittivity, Area, Spacing);
}

QString TB_Capscalc::chargeLine() const {
    return capacitorChargeWorkedLine(C, V);
}

QString TB_Capscalc::reactanceLine() const {
    return capacitorReactanceWorkedLine(C, F);
}

QString TB_Capscalc::valueLine() const {
    // Keep these arguments the same as in value(): three doubles swapped by mistake would still
    // compile, and the line would no longer match the result.
    return capacitorValueWorkedLine(Permittivity, Area, Spacing);
}

KORVANE_WINDOW_FACTORY(TB_Capscalc)
