// The parallel resistors calculator.
#include "toolbox/dc/TB_ParallelR.h"

#include "common/drawing/fraction_layout.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/resistor_list_calculations.h"

#include <algorithm>

// Sets up a window that finds the equivalent of a list of parallel resistors. The list description
// goes to the base class, whose ListValue and ValueCount hold the entries. The results and the
// worked line both read those through countedValues and pass them to the resistor functions, so
// they work from the same values.
TB_ParallelR::TB_ParallelR()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Parallel Resistors"),
                        .list = CalculatorList{
                            .fieldName = QStringLiteral("Rvalue"),
                            .buttonPrefix = QStringLiteral("R"),
                            .quantity = Quantity::Resistance,
                            .title = QStringLiteral("Equivalent Value of Parallel Resistors."),
                            .draw = note(&TB_ParallelR::DrawFormulas),
                            .example = QStringLiteral("R1 = 1kOhms : R2 = 2kOhms : R3 = 2kOhms"),
                            .results = results(&TB_ParallelR::equivalent),
                            .workedLine = worked(&TB_ParallelR::equivalentLine)}}) {}

// Two resistors as product over sum; any number as the reciprocal of the sum of reciprocals.
void TB_ParallelR::DrawFormulas() {
    // For 1k and 2k this gives 2000000 / 3000, about 667 ohms, the same as the reciprocal form.
    draw::fraction(20, 22, QStringLiteral("Equiv. R"), QStringLiteral("R1 × R2"),
                   QStringLiteral("R1 + R2"), FormulaText);
    draw::text(170, 18, QStringLiteral("for two; for any number:"), RemarkText);
    // For 1k, 2k and 2k the reciprocals add to 1/1000 + 1/2000 + 1/2000 = 1/500, so the equivalent
    // is 500 ohms. Only this series runs inside skipOnError; the fraction and the remark are drawn
    // before it.
    vb::skipOnError([] {
        // The style is passed in pieces, with bold as -1 or 0, the values of True and False in
        // Visual Basic.
        PrintReciprocalSeries(20, 64, FormulaText.size, QStringLiteral("Equiv. R"),
                              FormulaText.colour, QStringLiteral("R1"), QStringLiteral("R2"),
                              QStringLiteral("R3"),
                              static_cast<std::int16_t>(FormulaText.bold ? -1 : 0));
    });
}

// Limits the count to 0 to MaxListValues, so the view stays within the list and the cast never
// meets a negative number. An empty list gives an empty span.
std::span<const double> TB_ParallelR::countedValues() const {
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    return std::span<const double>(ListValue, static_cast<std::size_t>(counted));
}

std::optional<CalculatorResults> TB_ParallelR::equivalent() const {
    return parallelResistorResults(countedValues());
}

QString TB_ParallelR::equivalentLine() const {
    return parallelResistorLine(countedValues());
}

KORVANE_WINDOW_FACTORY(TB_ParallelR)
