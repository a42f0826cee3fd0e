// The series capacitors calculator.
#include "toolbox/ac/TB_SeriesCap.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/series_capacitor_calculations.h"

#include <algorithm>
#include <span>

namespace {

constexpr TextStyle Formula = boldText(Black);

} // namespace

TB_SeriesCap::TB_SeriesCap()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Series Capacitors."),
           .list = CalculatorList{.fieldName = QStringLiteral("Cvalue"),
                                  .buttonPrefix = QStringLiteral("C"),
                                  .quantity = Quantity::Capacitance,
                                  .title = QStringLiteral("Equivalent Value of Series Capacitors."),
                                  .draw = note(&TB_SeriesCap::DrawFormulas),
                                  .example = QStringLiteral("C1 = 47nF : C2 = 5.6µF : C3 = .001µF"),
                                  .results = results(&TB_SeriesCap::equivalent)}}) {}

// (C1 × C2) / (C1 + C2), or 1 over (1/C1 + 1/C2 + 1/C3 + ...) under one long bar.
void TB_SeriesCap::DrawFormulas() {
    draw::fraction(27, 30, QStringLiteral("Equiv. Capacitance"), QStringLiteral("C1 × C2"),
                   QStringLiteral("C1 + C2"), Formula);
    draw::text(27, 53, QStringLiteral("or"), Formula);
    draw::text(27, 73, QStringLiteral("Equiv. Capacitance = "), Formula);
    draw::text(200, 83, QStringLiteral("+     +      +    ..."), Formula);
    draw::fraction(170, 83, QString(), QStringLiteral("1"), QStringLiteral("C1"), Formula,
                   draw::Equals::Hidden);
    draw::fraction(203, 83, QString(), QStringLiteral("1"), QStringLiteral("C2"), Formula,
                   draw::Equals::Hidden);
    draw::fraction(237, 83, QString(), QStringLiteral("1"), QStringLiteral("C3"), Formula,
                   draw::Equals::Hidden);
    draw::line(0, 170, 1135.0f / 15, 0, 1445.0f / 15, 0, Black);
    draw::text(209, 60, QStringLiteral("1"), Formula);
}

std::optional<CalculatorResults> TB_SeriesCap::equivalent() const {
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    return seriesCapacitorResults(
        std::span<const double>(ListValue, static_cast<std::size_t>(counted)));
}

KORVANE_WINDOW_FACTORY(TB_SeriesCap)
