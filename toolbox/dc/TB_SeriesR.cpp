// The series resistors calculator.
#include "toolbox/dc/TB_SeriesR.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/resistor_list_calculations.h"

#include <algorithm>

// Sets up a list calculator: the entered resistances are read from ListValue and ValueCount, which
// this class does not declare itself, and the callbacks given here draw the note, the result and
// the worked line. The result and the line both read the list through countedValues, so they work
// from the same resistors. For the example the sum is 100 + 470 + 220 = 790 ohms.
TB_SeriesR::TB_SeriesR()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Series Resistors"),
                        .list = CalculatorList{
                            .fieldName = QStringLiteral("Rvalue"),
                            .buttonPrefix = QStringLiteral("R"),
                            .quantity = Quantity::Resistance,
                            .title = QStringLiteral("Equivalent Value of Series Resistors."),
                            .draw = note(&TB_SeriesR::DrawFormulas),
                            .example = QStringLiteral("R1 = 100Ohms : R2 = 470Ohms : R3 = 220Ohms"),
                            .results = results(&TB_SeriesR::equivalent),
                            .workedLine = worked(&TB_SeriesR::equivalentLine)}}) {}

void TB_SeriesR::DrawFormulas() {
    draw::text(20, 25, QStringLiteral("Equiv. Resistance = R1 + R2 + R3 + ..."), FormulaText);
    draw::text(20, 55, QStringLiteral("The same current flows through each resistor."), RemarkText);
}

std::span<const double> TB_SeriesR::countedValues() const {
    // The count is held between 0 and MaxListValues before it becomes a length. Without this a
    // negative count would turn into a huge size_t in the cast below.
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    // The span only views ListValue, so it must not outlive the window.
    return std::span<const double>(ListValue, static_cast<std::size_t>(counted));
}

std::optional<CalculatorResults> TB_SeriesR::equivalent() const {
    return seriesResistorResults(countedValues());
}

QString TB_SeriesR::equivalentLine() const {
    return seriesResistorLine(countedValues());
}

KORVANE_WINDOW_FACTORY(TB_SeriesR)
