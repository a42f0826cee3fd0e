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
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>

namespace {

// Where the bridge's verticals stand. Each resistor prints its value on its right, so long
// values move what stands right of them further right: R5's branch clear of the R1 and R4
// values, the R2-R3 arm clear of R5's value, and the supply's right-hand wire clear of R3's.
struct BridgeLayout {
    std::int16_t r5 = 268;
    std::int16_t rightArm = 336;
    std::int16_t supply = 372;
};

// Where the value printed right of a standing resistor at x ends.
int valueEnd(int x, float ohms) {
    constexpr int ValueOffset = 11;
    constexpr std::int16_t SymbolLabelSize = 7;
    return x + ValueOffset +
           draw::textWidth(FormatResistance(ohms), plainText(Black, SymbolLabelSize));
}

BridgeLayout bridgeLayout(const WheatstoneInputs& values) {
    constexpr int Gap = 5;
    constexpr int BodyHalfWidth = 8;
    constexpr int LeftArm = 200;
    BridgeLayout at;
    const int leftValuesEnd =
        std::max(valueEnd(LeftArm, values.r1r2), valueEnd(LeftArm, values.r4));
    at.r5 = static_cast<std::int16_t>(std::max<int>(at.r5, leftValuesEnd + Gap));
    at.rightArm = static_cast<std::int16_t>(
        std::max<int>(at.rightArm, valueEnd(at.r5, values.r5) + Gap + BodyHalfWidth));
    const int usualSupply = at.rightArm + 36;
    at.supply = static_cast<std::int16_t>(
        std::max<int>(usualSupply, valueEnd(at.rightArm, values.r3) + Gap));
    return at;
}

} // namespace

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
    draw::text(400, 30, QStringLiteral("Va = ") + resultVoltage(bridge.va), boldText(Red));
    draw::text(400, 50, QStringLiteral("Vb = ") + resultVoltage(bridge.vb), boldText(Brown));
    draw::text(40, 20, QStringLiteral("Sense Current = ") + resultCurrent(bridge.senseCurrent),
               boldText(Blue));

    // The arrow beside R5 shows which way the sense current flows; drawn on R5's body, in
    // its colour, it could not be seen.
    const auto senseArrowX = static_cast<std::int16_t>(bridgeLayout(values).r5 - 15);
    draw::line(0, senseArrowX, 93, 0, 0, 22, Blue);
    if (bridge.va - bridge.vb > 0)
        draw::step(DrawArrowUp, senseArrowX, 93, Blue, 7);
    else
        draw::step(DrawArrowDown, senseArrowX, 115, Blue, 7);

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
    const BridgeLayout at = bridgeLayout(values);
    draw::step(DrawResistorV, 200, 50, QStringLiteral("1"), LightBlue, values.r1r2);
    draw::step(DrawResistorV, at.rightArm, 50, QStringLiteral("2"), LightBlue, values.r1r2);
    draw::step(DrawResistorV, 200, 103, QStringLiteral("4"), Green, values.r4);
    draw::step(DrawResistorV, at.rightArm, 103, QStringLiteral("3"), Magenta, values.r3);
    draw::step(DrawResistorV, at.r5, 75, QStringLiteral("5"), Blue, values.r5);
    draw::line(0, 200, 50, 0, at.rightArm - 200, 0, Black);
    draw::line(0, 200, 158, 0, at.rightArm - 200, 0, Black);
    // The supply's wires: up the left to the bridge, and from the right arm out to the right
    // terminal, which runs down beside R3 clear of R3's value.
    draw::macro(163, 184,
                QStringLiteral("c0 u80 r34 br%1 r%2 d80")
                    .arg(at.rightArm + 2 - 197)
                    .arg(at.supply - at.rightArm - 2));
    // R5's branch from Va down to Vb, its leads to the resistor.
    draw::macro(at.r5, 184, QStringLiteral("c0 bu27 u30 bu42 u32"));
    draw::dotLarge(163, 185, LightRed);
    draw::dotLarge(at.supply, 185, LightRed);
    draw::dotLarge(200, 103, LightRed);
    draw::dotLarge(at.rightArm, 103, LightRed);

    draw::text(static_cast<std::int16_t>(at.r5 - 10), 35, QStringLiteral("Va"), plainText(Red));
    draw::dotLarge(at.r5, 51, Red);
    draw::text(static_cast<std::int16_t>(at.r5 - 10), 165, QStringLiteral("Vb"), plainText(Red));
    draw::dotLarge(at.r5, 157, Red);
    draw::text(150, 195, QStringLiteral("(-)"), plainText(LightRed));
    draw::text(static_cast<std::int16_t>(at.supply - 2), 195, QStringLiteral("(+)"),
               plainText(LightRed));

    // R4 is the variable arm: an arrow drawn through it.
    draw::line(0, 180, 145, 0, 40, -40, Green);
    draw::step(DrawArrowHeadAt, 220, 105, 215.0f, Green, 8);
    // Ends short of the supply's left-hand wire at x 163.
    draw::textRight(158, 120, QStringLiteral("(variable)."), plainText(Green));
    // Right of R2, where the right arm's node wire turns out to the supply.
    draw::text(static_cast<std::int16_t>(at.rightArm + 44), 92,
               QStringLiteral("R5 current balance sensor."), plainText(Blue));
    // The supply's arrow runs from x 168 to just short of the positive terminal.
    const auto halfLength = static_cast<std::int16_t>((at.supply - 4 - 168 - 2) / 2);
    draw::step(DrawHorizontalLabelArrow, 168, 185, halfLength, LightRed, FormatVoltage(values.vcc),
               0, -1);
}

void Wheatstone::drawBridgeFormulas() {
    const auto value = [](float v) { return FormatValue(v, 0); };
    // Right of the supply's positive terminal.
    const auto formulaX =
        static_cast<std::int16_t>(std::max(400, bridgeLayout(values).supply + 23));
    draw::fraction(formulaX, 185,
                   QStringLiteral("R3 = ") + value(values.r4) + QStringLiteral(" × "),
                   value(values.r1r2), value(values.r1r2), boldText(Grey), draw::Equals::Hidden);

    draw::fraction(20, 220, QStringLiteral("Va."), QStringLiteral("Vcc"), QStringLiteral("R1 + R2"),
                   boldText(Red));
    draw::text(draw::afterLast(5), 220, QStringLiteral(" × R1"), boldText(Red));
    draw::fraction(20, 250, QStringLiteral("Vb."), QStringLiteral("Vcc"), QStringLiteral("R3 + R4"),
                   boldText(Brown));
    draw::text(draw::afterLast(5), 250, QStringLiteral(" × R4"), boldText(Brown));
    // R5 loads both dividers: each junction stands behind its two arms in parallel.
    draw::fraction(20, 280, QStringLiteral("Sense Current."), QStringLiteral("Va - Vb"),
                   QStringLiteral("R1//R2 + R3//R4 + R5"), boldText(Blue));

    draw::text(320, 220, QStringLiteral("Check. When bridge balanced."), underlinedText(Grey));
    draw::fraction(350, 243, QStringLiteral("R3 = R4 × "), QStringLiteral("R2"),
                   QStringLiteral("R1"), boldText(Grey), draw::Equals::Hidden);
}

KORVANE_WINDOW_FACTORY(Wheatstone)
