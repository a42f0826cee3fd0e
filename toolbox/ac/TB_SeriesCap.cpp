// The series capacitors calculator.
#include "toolbox/ac/TB_SeriesCap.h"

#include "common/drawing/fraction_layout.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/series_capacitor_calculations.h"
#include "toolbox/calculator_text_styles.h"

#include <algorithm>
#include <span>

// Finds the single capacitance equal to a list of capacitors in series. Instead of options, the
// base window is given one list description, which names the entry fields and ties them to
// DrawFormulas and equivalent. The entries are kept in the inherited ListValue and ValueCount,
// which equivalent reads, so this class has no input members of its own.
TB_SeriesCap::TB_SeriesCap()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Series Capacitors"),
           .list = CalculatorList{.fieldName = QStringLiteral("Cvalue"),
                                  .buttonPrefix = QStringLiteral("C"),
                                  .quantity = Quantity::Capacitance,
                                  .title = QStringLiteral("Equivalent Value of Series Capacitors."),
                                  .draw = note(&TB_SeriesCap::DrawFormulas),
                                  .example = QStringLiteral("C1 = 47nF : C2 = 5.6µF : C3 = .001µF"),
                                  .results = results(&TB_SeriesCap::equivalent)}}) {}

// (C1 × C2) / (C1 + C2), or 1 over (1/C1 + 1/C2 + 1/C3 + ...) under one long bar.
void TB_SeriesCap::DrawFormulas() {
    // This form holds for two capacitors only: 47nF with 5.6µF gives about 46.6nF. Adding the
    // example's third, 1nF, needs the reciprocal form below and gives about 0.979nF, less than the
    // smallest of them.
    draw::fraction(27, 30, QStringLiteral("Equiv. Capacitance"), QStringLiteral("C1 × C2"),
                   QStringLiteral("C1 + C2"), FormulaText);
    draw::text(27, 53, QStringLiteral("or"), FormulaText);
    draw::text(27, 73, QStringLiteral("Equiv. Capacitance = "), FormulaText);
    // Each plus sign's glyph stands midway between the bars it joins, whatever blank the font
    // leaves around it.
    const std::int16_t starts[] = {170, 203, 237};
    const QString terms[] = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
    const std::int16_t indent = FractionIndent(FormulaText.size);
    constexpr std::int16_t PlusTop = 81;
    // Holds the right end of the last fraction drawn; the first pass draws no plus sign, so the 0
    // is never used.
    std::int16_t end = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            draw::inkCentred(static_cast<std::int16_t>((end + starts[i] + indent) / 2), PlusTop,
                             QStringLiteral("+"), FormulaText);
        draw::fraction(starts[i], 83, QString(), QStringLiteral("1"), terms[i], FormulaText,
                       draw::Equals::Hidden);
        // The width is measured with the same size, empty label and terms as the fraction just
        // drawn, and stored only after the plus sign has used the previous end.
        end =
            static_cast<std::int16_t>(starts[i] + FractionWidth(FormulaText.size, QString(), 0,
                                                                QStringLiteral("1"), terms[i], -1));
    }
    // No fraction follows the last plus sign, so it is centred one indent past the end instead of
    // between two bars.
    draw::inkCentred(static_cast<std::int16_t>(end + indent), PlusTop, QStringLiteral("+"),
                     FormulaText);
    draw::text(static_cast<std::int16_t>(end + 2 * indent + 6), 83, QStringLiteral("..."),
               FormulaText);
    // The last pair is a length and a rise: the bar starts at 170 with the first fraction and runs
    // level for about 96, to about 266.
    draw::line(0, 170, 1135.0f / 15, 0, 1445.0f / 15, 0, Black);
    draw::text(209, 60, QStringLiteral("1"), FormulaText);
}

std::optional<CalculatorResults> TB_SeriesCap::equivalent() const {
    // A negative count would turn into a huge size in the cast below, and one above MaxListValues
    // would run past the array, so both are brought into range first.
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    // The span only refers to ListValue, from its first entry on, and copies nothing.
    return seriesCapacitorResults(
        std::span<const double>(ListValue, static_cast<std::size_t>(counted)));
}

KORVANE_WINDOW_FACTORY(TB_SeriesCap)
