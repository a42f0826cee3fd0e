// The Wheatstone bridge topic window: the bridge drawn with its values, the sense current's
// direction, the divider and balance formulas, and the worked numbers.
#include "topics/dc_analysis/Wheatstone.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "topics/dc_analysis/WheatstoneNotes.h"

#include <algorithm>

Wheatstone::Wheatstone()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("MEASUREMENT"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5}) {
    setSubTopics({
        {.heading = QStringLiteral("Wheatstone Bridge."),
         .draw = procedure(&Wheatstone::DrawWheatstoneBridge),
         .values = {{QStringLiteral("Vcc"), Quantity::PositiveVoltage, values.vcc},
                    {QStringLiteral("R1 and R2"), Quantity::Resistance, values.r1r2},
                    {QStringLiteral("R3"), Quantity::Resistance, values.r3},
                    {QStringLiteral("Variable R4"), Quantity::Resistance, values.r4},
                    {QStringLiteral("R5"), Quantity::Resistance, values.r5}},
         .notes = WheatstoneNotes::Bridge,
         .calcboxHeight = 167},
    });
}

void Wheatstone::DrawWheatstoneBridge() {
    drawBridgeCircuit();

    bridge = wheatstoneBridge(values);
    draw::text(400, 10, QStringLiteral("Vcc = ") + FormatVoltage(values.vcc), boldText(LightRed));
    draw::text(400, 30, QStringLiteral("Va = ") + FormatVoltage(bridge.va), boldText(Red));
    draw::text(400, 50, QStringLiteral("Vb = ") + FormatVoltage(bridge.vb), boldText(Brown));
    draw::text(40, 20, QStringLiteral("Sense Current = ") + FormatCurrent(bridge.senseCurrent),
               boldText(Blue));

    // The arrow beside R5 shows which way the sense current flows; drawn on R5's body, in
    // its colour, it could not be seen.
    constexpr std::int16_t SenseArrowX = 253;
    draw::line(0, SenseArrowX, 93, 0, 0, 22, Blue);
    if (bridge.va - bridge.vb > 0)
        draw::step(DrawArrowUp, SenseArrowX, 93, Blue, 7);
    else
        draw::step(DrawArrowDown, SenseArrowX, 115, Blue, 7);

    drawBridgeFormulas();

    useCalcbox();
    const std::array<WorkedLine, 3> lines = wheatstoneWorkedLines(values, bridge);
    draw::workedLine(10, 20, lines[0], CalculationText, 5);
    draw::workedLine(10, 50, lines[1], CalculationText, 5);
    draw::workedLine(10, 80, lines[2], CalculationText, 10);
    if (bridge.va - bridge.vb < 0)
        draw::text(30, 110, QStringLiteral("Negative sense current indicates opposite imbalance."),
                   CalculationText);
}

void Wheatstone::drawBridgeCircuit() {
    draw::step(DrawResistorV, 200, 50, QStringLiteral("1"), LightBlue, values.r1r2);
    draw::step(DrawResistorV, 336, 50, QStringLiteral("2"), LightBlue, values.r1r2);
    draw::step(DrawResistorV, 200, 103, QStringLiteral("4"), Green, values.r4);
    draw::step(DrawResistorV, 336, 103, QStringLiteral("3"), Magenta, values.r3);
    draw::step(DrawResistorV, 268, 75, QStringLiteral("5"), Blue, values.r5);
    draw::line(0, 200, 50, 0, 136, 0, Black);
    draw::line(0, 200, 158, 0, 136, 0, Black);
    // The supply's right-hand wire runs down beside R3, clear of R3's value.
    const int supplyX = rightSupplyWireX();
    draw::macro(
        163, 184,
        QStringLiteral("c0 u80 r34 br141 r%1 d80 BL104 bu27 u30 bu42 u32").arg(supplyX - 338));
    draw::dotLarge(163, 185, LightRed);
    draw::dotLarge(static_cast<std::int16_t>(supplyX), 185, LightRed);
    draw::dotLarge(200, 103, LightRed);
    draw::dotLarge(336, 103, LightRed);

    draw::text(258, 35, QStringLiteral("Va"), plainText(Red));
    draw::dotLarge(268, 51, Red);
    draw::text(258, 165, QStringLiteral("Vb"), plainText(Red));
    draw::dotLarge(268, 157, Red);
    draw::text(150, 195, QStringLiteral("(-)"), plainText(LightRed));
    draw::text(static_cast<std::int16_t>(supplyX - 2), 195, QStringLiteral("(+)"),
               plainText(LightRed));

    // R4 is the variable arm: an arrow drawn through it.
    draw::line(0, 180, 145, 0, 40, -40, Green);
    draw::step(DrawArrowHeadAt, 220, 105, 215.0f, Green, 8);
    draw::text(105, 120, QStringLiteral("(variable)."), plainText(Green));
    draw::text(380, 92, QStringLiteral("R5 current balance sensor."), plainText(Blue));
    // The supply's arrow runs from x 168 to just short of the positive terminal.
    const auto halfLength = static_cast<std::int16_t>((supplyX - 4 - 168 - 2) / 2);
    draw::step(DrawHorizontalLabelArrow, 168, 185, halfLength, LightRed, FormatVoltage(values.vcc),
               0, -1);
}

// x 372, or further right where R3's value (printed from x 347 at size 7) would reach the wire.
int Wheatstone::rightSupplyWireX() const {
    const int valueRight =
        347 + draw::textWidth(FormatResistance(values.r3), plainText(Magenta, 7));
    return std::max(372, valueRight + 5);
}

void Wheatstone::drawBridgeFormulas() {
    const auto value = [](float v) { return FormatValue(v, 0); };
    draw::fraction(400, 185, QStringLiteral("R3 = ") + value(values.r4) + QStringLiteral(" × "),
                   value(values.r1r2), value(values.r1r2), boldText(Grey), draw::Equals::Hidden);

    draw::fraction(20, 220, QStringLiteral("Va."), QStringLiteral("Vcc"), QStringLiteral("R1 + R2"),
                   boldText(Red));
    draw::text(draw::afterLast(5), 220, QStringLiteral(" × R1"), boldText(Red));
    draw::fraction(20, 250, QStringLiteral("Vb."), QStringLiteral("Vcc"), QStringLiteral("R3 + R4"),
                   boldText(Brown));
    draw::text(draw::afterLast(5), 250, QStringLiteral(" × R4"), boldText(Brown));
    draw::fraction(20, 280, QStringLiteral("Sense Current."), QStringLiteral("Va - Vb"),
                   QStringLiteral("R5"), boldText(Blue));

    draw::text(320, 220, QStringLiteral("Check. When bridge balanced."), underlinedText(Grey));
    draw::fraction(350, 243, QStringLiteral("R3 = R4 × "), QStringLiteral("R2"),
                   QStringLiteral("R1"), boldText(Grey), draw::Equals::Hidden);
}

KORVANE_WINDOW_FACTORY(Wheatstone)
