// The Ohm's law calculator.
#include "toolbox/dc/TB_OhmsLaw.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/dc_law_calculations.h"

namespace {

void drawOhmsLawRemarks() {
    draw::text(150, 20, QStringLiteral("V = voltage across R, volts"), RemarkText);
    draw::text(150, 40, QStringLiteral("I = current through R, amps"), RemarkText);
    draw::text(150, 60, QStringLiteral("R = resistance, ohms"), RemarkText);
}

} // namespace

TB_OhmsLaw::TB_OhmsLaw()
    : CalculatorWindow({.name = formName(), .caption = QStringLiteral("Ohm's law")}) {
    // The three descriptions are made first because each serves two options; a change to one
    // reaches both places where it is used.
    const CalculatorInput voltageInput{QStringLiteral("Voltage V"), Quantity::PositiveVoltage, V};
    const CalculatorInput currentInput{QStringLiteral("Current I"), Quantity::Current, I};
    const CalculatorInput resistanceInput{QStringLiteral("Resistance R"), Quantity::Resistance, R};
    setOptions({
        {.caption = QStringLiteral("Current I"),
         .title = QStringLiteral("Current I = V / R."),
         .draw = note(&TB_OhmsLaw::DrawCurrent),
         .example = QStringLiteral("V = 12V : R = 4.7kOhms"),
         .inputs = {voltageInput, resistanceInput},
         .results = results(&TB_OhmsLaw::current),
         .workedLine = worked(&TB_OhmsLaw::currentLine)},
        {.caption = QStringLiteral("Voltage V"),
         .title = QStringLiteral("Voltage V = I × R."),
         .draw = note(&TB_OhmsLaw::DrawVoltage),
         .example = QStringLiteral("I = 2.5mA : R = 3.3kOhms"),
         .inputs = {currentInput, resistanceInput},
         .results = results(&TB_OhmsLaw::voltage),
         .workedLine = worked(&TB_OhmsLaw::voltageLine)},
        {.caption = QStringLiteral("Resistance R"),
         .title = QStringLiteral("Resistance R = V / I."),
         .draw = note(&TB_OhmsLaw::DrawResistance),
         .example = QStringLiteral("V = 10V : I = 2mA"),
         .inputs = {voltageInput, currentInput},
         .results = results(&TB_OhmsLaw::resistance),
         .workedLine = worked(&TB_OhmsLaw::resistanceLine)},
    });
}

// With 12V across 4.7k the current is 12 / 4700, about 2.55mA. R is the divisor, so a zero
// resistance has no answer.
void TB_OhmsLaw::DrawCurrent() {
    draw::fraction(30, 40, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
                   LargeFormulaText);
    drawOhmsLawRemarks();
}

// The one form without a division, so it fits on a single line of text: 2.5mA × 3.3k = 8.25V.
void TB_OhmsLaw::DrawVoltage() {
    draw::text(30, 32, QStringLiteral("V = I × R"), LargeFormulaText);
    drawOhmsLawRemarks();
}

void TB_OhmsLaw::DrawResistance() {
    draw::fraction(30, 40, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("I"),
                   LargeFormulaText);
    drawOhmsLawRemarks();
}

std::optional<CalculatorResults> TB_OhmsLaw::current() const {
    return ohmsLawCurrentResults(V, R);
}

std::optional<CalculatorResults> TB_OhmsLaw::voltage() const {
    return ohmsLawVoltageResults(I, R);
}

std::optional<CalculatorResults> TB_OhmsLaw::resistance() const {
    return ohmsLawResistanceResults(V, I);
}

// Must take the same pair as current(), or the worked line would explain a different sum from the
// result shown.
QString TB_OhmsLaw::currentLine() const {
    return ohmsLawCurrentLine(V, R);
}

QString TB_OhmsLaw::voltageLine() const {
    return ohmsLawVoltageLine(I, R);
}

QString TB_OhmsLaw::resistanceLine() const {
    return ohmsLawResistanceLine(V, I);
}

KORVANE_WINDOW_FACTORY(TB_OhmsLaw)
