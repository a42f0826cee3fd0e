// The parallel capacitors calculator.
#include "toolbox/dc/TB_ParallelC.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/resistor_list_calculations.h"

#include <algorithm>

// Sets up a window that adds up a list of parallel capacitors. It has no options or input fields
// of its own: the list description goes to the base class, whose ListValue and ValueCount hold the
// entries. The results and the worked line both read those through countedValues and pass them to
// the capacitor functions.
TB_ParallelC::TB_ParallelC()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Parallel Capacitors"),
                        .list = CalculatorList{
                            .fieldName = QStringLiteral("Cvalue"),
                            .buttonPrefix = QStringLiteral("C"),
                            .quantity = Quantity::Capacitance,
                            .title = QStringLiteral("Equivalent Value of Parallel Capacitors."),
                            .draw = note(&TB_ParallelC::DrawFormulas),
                            .example = QStringLiteral("C1 = 47nF : C2 = 100nF"),
                            .results = results(&TB_ParallelC::equivalent),
                            .workedLine = worked(&TB_ParallelC::equivalentLine)}}) {}

// Capacitances in parallel simply add: 47nF and 100nF give 147nF.
void TB_ParallelC::DrawFormulas() {
    draw::text(20, 25, QStringLiteral("Equiv. Capacitance = C1 + C2 + C3 + ..."), FormulaText);
    draw::text(20, 55, QStringLiteral("Each capacitor has the same voltage across it."),
               RemarkText);
}

std::span<const double> TB_ParallelC::countedValues() const {
    // A count below 0 becomes 0 and one above MaxListValues becomes that limit. Without the lower
    // bound, a negative count would turn into a huge size in the cast below.
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    // The span is a view of ListValue, not a copy, so it must not outlive the window.
    return std::span<const double>(ListValue, static_cast<std::size_t>(counted));
}

std::optional<CalculatorResults> TB_ParallelC::equivalent() const {
    return parallelCapacitorResults(countedValues());
}

QString TB_ParallelC::equivalentLine() const {
    return parallelCapacitorLine(countedValues());
}

KORVANE_WINDOW_FACTORY(TB_ParallelC)
