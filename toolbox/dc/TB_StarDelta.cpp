// The star to delta calculator.
#include "toolbox/dc/TB_StarDelta.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/dc/network_calculations.h"

namespace {

constexpr TextStyle Formula = boldText(Black);
constexpr TextStyle Label = plainText(Blue);

} // namespace

TB_StarDelta::TB_StarDelta()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Star to Delta Networks."),
                        .resultRows = 3}) {
    setOptions({
        {.caption = QStringLiteral("Star to Delta"),
         .title = QStringLiteral("Star to Delta Conversion."),
         .draw = note(&TB_StarDelta::DrawStarToDelta),
         .example = QStringLiteral("Ra = 10Ohms : Rb = 10Ohms : Rc = 10Ohms"),
         .inputs = {{QStringLiteral("Star arm Ra"), Quantity::Resistance, Ra},
                    {QStringLiteral("Star arm Rb"), Quantity::Resistance, Rb},
                    {QStringLiteral("Star arm Rc"), Quantity::Resistance, Rc}},
         .results = results(&TB_StarDelta::starToDelta),
         .resultRows = 3,
         .workedLine = worked(&TB_StarDelta::starToDeltaText)},
        {.caption = QStringLiteral("Delta to Star"),
         .title = QStringLiteral("Delta to Star Conversion."),
         .draw = note(&TB_StarDelta::DrawDeltaToStar),
         .example = QStringLiteral("Rab = 30Ohms : Rbc = 30Ohms : Rca = 30Ohms"),
         .inputs = {{QStringLiteral("Delta side Rab"), Quantity::Resistance, Rab},
                    {QStringLiteral("Delta side Rbc"), Quantity::Resistance, Rbc},
                    {QStringLiteral("Delta side Rca"), Quantity::Resistance, Rca}},
         .results = results(&TB_StarDelta::deltaToStar),
         .resultRows = 3,
         .workedLine = worked(&TB_StarDelta::deltaToStarText)},
    });
}

// The star (arms from the centre to A, B, C) at the left, the delta (sides between the
// terminals) at the right, both on the same three terminals.
void TB_StarDelta::DrawNetworks() {
    draw::line(0, 40, 45, -1, 40, 20, Black);
    draw::line(0, 40, 45, -1, 20, 70, Black);
    draw::line(0, 40, 45, -1, 60, 70, Black);
    draw::text(36, 8, QStringLiteral("A"), Label);
    draw::text(8, 70, QStringLiteral("B"), Label);
    draw::text(64, 70, QStringLiteral("C"), Label);
    draw::text(44, 26, QStringLiteral("Ra"), Label);
    draw::text(12, 45, QStringLiteral("Rb"), Label);
    draw::text(52, 50, QStringLiteral("Rc"), Label);
    draw::line(0, 300, 20, -1, 280, 70, Black);
    draw::line(0, 280, 70, -1, 320, 70, Black);
    draw::line(0, 320, 70, -1, 300, 20, Black);
    draw::text(296, 8, QStringLiteral("A"), Label);
    draw::text(268, 70, QStringLiteral("B"), Label);
    draw::text(324, 70, QStringLiteral("C"), Label);
    draw::text(266, 36, QStringLiteral("Rab"), Label);
    draw::text(292, 74, QStringLiteral("Rbc"), Label);
    draw::text(314, 36, QStringLiteral("Rca"), Label);
}

void TB_StarDelta::DrawStarToDelta() {
    DrawNetworks();
    draw::fraction(90, 20, QStringLiteral("Rab"), QStringLiteral("RaRb + RbRc + RcRa"),
                   QStringLiteral("Rc"), Formula);
    draw::text(90, 50, QStringLiteral("Rbc: the same over Ra"), plainText(Black));
    draw::text(90, 64, QStringLiteral("Rca: the same over Rb"), plainText(Black));
}

void TB_StarDelta::DrawDeltaToStar() {
    DrawNetworks();
    draw::fraction(90, 20, QStringLiteral("Ra"), QStringLiteral("Rab × Rca"),
                   QStringLiteral("Rab + Rbc + Rca"), Formula);
    draw::text(90, 50, QStringLiteral("Rb = Rab × Rbc / (same)"), plainText(Black));
    draw::text(90, 64, QStringLiteral("Rc = Rbc × Rca / (same)"), plainText(Black));
}

std::optional<CalculatorResults> TB_StarDelta::starToDelta() const {
    return starToDeltaResults(Ra, Rb, Rc);
}

std::optional<CalculatorResults> TB_StarDelta::deltaToStar() const {
    return deltaToStarResults(Rab, Rbc, Rca);
}

QString TB_StarDelta::starToDeltaText() const {
    return starToDeltaLine(Ra, Rb, Rc);
}

QString TB_StarDelta::deltaToStarText() const {
    return deltaToStarLine(Rab, Rbc, Rca);
}

KORVANE_WINDOW_FACTORY(TB_StarDelta)
