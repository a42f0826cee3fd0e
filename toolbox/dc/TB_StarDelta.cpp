// The star to delta calculator.
#include "toolbox/dc/TB_StarDelta.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/network_calculations.h"

namespace {

constexpr TextStyle Label = plainText(Blue);

// The formula of the first result between the two networks, and how the other two follow.
void drawConversion(const QString& result, const QString& numerator, const QString& denominator,
                    const QString& second, const QString& third) {
    draw::fraction(90, 16, result, numerator, denominator, FormulaText);
    draw::text(90, 40, second, plainText(Black));
    draw::text(90, 53, third, plainText(Black));
}

} // namespace

TB_StarDelta::TB_StarDelta()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Star to Delta Networks"),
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
// terminals) at the right, both on the same three terminals. Everything stays above the
// three worked lines at the foot of the note area.
void TB_StarDelta::DrawNetworks() {
    draw::line(0, 40, 32, -1, 40, 14, Black);
    draw::line(0, 40, 32, -1, 20, 52, Black);
    draw::line(0, 40, 32, -1, 60, 52, Black);
    draw::text(36, 1, QStringLiteral("A"), Label);
    draw::text(8, 50, QStringLiteral("B"), Label);
    draw::text(64, 50, QStringLiteral("C"), Label);
    draw::text(44, 16, QStringLiteral("Ra"), Label);
    draw::text(12, 32, QStringLiteral("Rb"), Label);
    // Rc mirrors Rb: above its arm on the outer side, clear of the line to C.
    draw::text(56, 32, QStringLiteral("Rc"), Label);
    draw::line(0, 300, 14, -1, 280, 52, Black);
    draw::line(0, 280, 52, -1, 320, 52, Black);
    draw::line(0, 320, 52, -1, 300, 14, Black);
    draw::text(296, 1, QStringLiteral("A"), Label);
    draw::text(268, 50, QStringLiteral("B"), Label);
    draw::text(324, 50, QStringLiteral("C"), Label);
    draw::text(266, 26, QStringLiteral("Rab"), Label);
    draw::text(292, 53, QStringLiteral("Rbc"), Label);
    draw::text(314, 26, QStringLiteral("Rca"), Label);
}

void TB_StarDelta::DrawStarToDelta() {
    DrawNetworks();
    drawConversion(QStringLiteral("Rab"), QStringLiteral("RaRb + RbRc + RcRa"),
                   QStringLiteral("Rc"), QStringLiteral("Rbc: the same over Ra"),
                   QStringLiteral("Rca: the same over Rb"));
}

void TB_StarDelta::DrawDeltaToStar() {
    DrawNetworks();
    drawConversion(QStringLiteral("Ra"), QStringLiteral("Rab × Rca"),
                   QStringLiteral("Rab + Rbc + Rca"), QStringLiteral("Rb = Rab × Rbc / (same)"),
                   QStringLiteral("Rc = Rbc × Rca / (same)"));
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
