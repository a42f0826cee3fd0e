// The field effect transistor window's biasing drawings: automatic (source resistor) bias and
// the depletion/enhancement and enhancement MOSFET amplifiers beside their characteristics.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/semiconductor_devices/FieldEffectTransistors.h"
#include "topics/semiconductor_devices/field_effect_calculations.h"
#include "topics/semiconductor_devices/filled_box.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One cycle of the amplified output, 45 units wide, from (x, y).
void DrawOutputCycle(float x, float y) {
    // The cycle is built from 45 short lines, 8 degrees each, and these two hold the end of the
    // last one. The two minus signs cancel, and y grows downwards, so the wave first dips 25 below
    // its centre line and then rises 25 above it.
    float previousA = 0;
    float previousY = 0;
    for (int a = 1; a <= 45; ++a) {
        const auto sample = static_cast<float>(-vb::sinDegrees(-8 * a) * 25);
        draw::line(0, x + previousA, y + previousY, -1, x + static_cast<float>(a), y + sample,
                   Brown);
        previousA = static_cast<float>(a);
        previousY = sample;
    }
}

void dots(std::initializer_list<std::pair<int, int>> points) {
    for (const auto& [x, y] : points)
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
}

// The quarter-bend and straight rise of an ID-VGS characteristic, as a sketch.
void DrawCharacteristicSketch() {
    // The bend is an arc from 270 to 315 degrees about (373, 229). It ends near x 408, where the
    // straight rise takes over and runs to (448, 208).
    draw::circle(0, 373, 229, 50 + FontStep * 0.5f, LightRed, vb::radiansFromDegrees(270),
                 vb::radiansFromDegrees(315));
    draw::line(0, 408, 258, 0, 40, -50, LightRed);
}

// The bias point's VGS and ID beside the circuit and under the graph, and its marker. The
// graph's VGS stands under the "Bias Point." label, from `graphVgsX`, or further left where it
// would reach `graphVgsEnd` (the operating region's block, or the ID axis right of it).
void DrawBiasPoint(const FetBiasPoint& point, std::int16_t vgsY, std::int16_t drainX,
                   std::int16_t graphVgsX, std::int16_t graphVgsEnd) {
    const QString vgs = FormatValueOfStatedResult(point.vgs) + QStringLiteral("V");
    const QString drain = FormatValue(point.drainMa, 0) + QStringLiteral("mA");
    draw::text(110, vgsY, QStringLiteral("VGS = ") + vgs, plainText(Red));
    draw::text(drainX, 60, QStringLiteral("ID = ") + drain, plainText(Blue));
    // The value alone under its label: "= 4.50V" left too little room between the ID axis and
    // the operating region's block.
    const QString graphVgs = vgs;
    constexpr int Gap = 3;
    // The value's right edge stays at least 3 units short of the limit. With a limit of 395, a
    // text 40 wide moves from 355 to 352, while one 30 wide stays at 355. The moved x is also the
    // one the marker test below uses.
    graphVgsX = static_cast<std::int16_t>(
        std::min<int>(graphVgsX, graphVgsEnd - Gap - draw::textWidth(graphVgs, plainText(Red))));
    draw::text(graphVgsX, 230, graphVgs, plainText(Red));
    draw::text(460, 230, QStringLiteral("= ") + drain, plainText(Blue));
    // The marker rises from the VGS axis to the "Bias Point." label's height; where it stands
    // under that label (VGS low on the scale), it stops below the label's value instead of
    // running through its letters.
    const int markerX = 420 + point.markerShift;
    // The widest of the two label words and the value sets how far the label reaches.
    const int labelWidth = std::max({draw::textWidth(QStringLiteral("Bias"), plainText(Red)),
                                     draw::textWidth(QStringLiteral("Point."), plainText(Red)),
                                     draw::textWidth(graphVgs, plainText(Red))});
    // Three units of clearance count on either side. A marker in that range rises 25, to y 245,
    // and any other rises 60, to y 210.
    const bool underLabel = markerX >= graphVgsX - 3 && markerX <= graphVgsX + labelWidth + 3;
    draw::line(2, static_cast<float>(markerX), 270, 0, 0, underLabel ? -25.0f : -60.0f, Red);
}

} // namespace

// Draws the circuit first, then works the bias from the entered drain current and source
// resistance. The result list, the arrows and the worked lines take their voltages from that one
// bias, so they agree.
void FieldEffectTransistors::ShowAutomaticBiasing() {
    const float drainCurrent = values.DrainCurrent;
    const float sourceResistance = values.SourceResistance;
    draw::line(0, 150, 35, 0, 250, 0, Black);
    draw::text(405, 30, QStringLiteral("VDD"), boldText(Magenta));
    draw::step(DrawResistorV, 260, 35, QStringLiteral("L"), Red, 0.0f);
    box(230, 100, 5, 30, Black);
    draw::step(DrawResistorV, 170, 145, QStringLiteral("G"), Green, 1e6f);
    draw::step(DrawResistorV, 260, 145, QStringLiteral("S"), LightRed, sourceResistance);
    // CS and the source voltage's arrow move right as far as RS's value, beside RS, needs to
    // end short of CS's plates (left edge x 320).
    const int bypassShift = std::max(
        0, 260 + 11 + StandingResistorLabelWidth(QStringLiteral("S"), sourceResistance) + 6 - 320);
    // RS's value may be 43 units wide before anything moves (260 + 11 + 43 + 6 = 320); one 60 wide
    // shifts the branch by 17. Whatever belongs to the CS branch must go through this, or it comes
    // apart from its capacitor.
    const auto shifted = [bypassShift](int x) {
        return static_cast<std::int16_t>(x + bypassShift);
    };
    draw::step(DrawCapacitorH, 110, 125, QStringLiteral("in"), Blue, 0.0, 0);
    // The gap of 40 from x 120 to 160 is for the input capacitor, and the wire stops at x 229,
    // where the gate's arrow begins.
    draw::macro(100, 125, QStringLiteral("c0 r20 br40 r45 r24"));
    draw::step(DrawArrowRight, 230, 125, Black, 6);
    // From the channel the source goes down to RS's top at (260, 145); the pen then lifts to y 105
    // and draws the drain up to the load's foot at (260, 85).
    draw::macro(235, 125, QStringLiteral("c0 r25 d20 bu40 nl25 u20"));
    draw::step(DrawCapacitorV, shifted(330), 145, QStringLiteral("S"), Cyan, 0.0f);
    draw::step(DrawCapacitorH, 370, 85, QStringLiteral("out"), Brown, 0.0, 0);
    // One pen path draws RG's ends, the zero-volt wire at y 215, CS's leads and the output wire at
    // y 85. The marker stands in it twice and arg fills both: the wire runs out to CS by 70 plus
    // the shift, and back by the same amount, so the pen is at x 260 again for the output.
    draw::macro(170, 125,
                QStringLiteral("c0 d22 bd48 d20 r90 nu25 r%1 nr100 u25 bu45 l%1 bu60 r130 br30 "
                               "r20")
                    .arg(70 + bypassShift));
    draw::text(210, 110, QStringLiteral("g"), RemarkText);
    draw::text(265, 94, QStringLiteral("d"), RemarkText);
    draw::text(265, 130, QStringLiteral("s"), RemarkText);
    draw::text(30, 120, QStringLiteral("Signal in"), plainText(Blue));
    draw::text(450, 85, QStringLiteral("Signal out"), plainText(Brown));
    draw::dotLarge(438, 85, Brown);
    draw::dotLarge(96, 125, Blue);
    draw::line(0, shifted(340), 145, 0, 50, 0, LightRed);
    draw::text(shifted(350), 150, QStringLiteral("+"), boldText(Black));
    draw::text(shifted(350), 195, QStringLiteral("-"), boldText(Black));
    // These mark the wire junctions; CS's foot is among them and moves with its branch.
    dots({{260, 35}, {260, 85}, {260, 145}, {260, 215}, {shifted(330), 215}, {170, 125}});
    draw::step(DrawVerticalLabelArrow, 295, 165, 55, LightBlue, 0, QStringLiteral("ID"), -1, 0);
    draw::step(DrawSineSymbol, 45, 155, 10, Blue, 0);
    DrawOutputCycle(450, 130);

    // The source voltage is ID times RS, and the gate is held at a fixed 0.0001 V. With 2 mA and
    // 1000 ohms the source stands at 2 V and VGS is -(2 - 0.0001) = -1.9999 V.
    const FetAutomaticBias bias = fetAutomaticBias(drainCurrent, sourceResistance);
    draw::text(300, 250, QStringLiteral("Drain current = ") + FormatCurrent(drainCurrent),
               boldText(LightBlue));
    // The text is made once and used for both the result list and the arrow, so the two can't show
    // different figures.
    const QString sourceText = resultVoltage(bias.sourceVoltage);
    draw::text(300, 265, QStringLiteral("Source voltage = ") + sourceText, boldText(LightRed));
    draw::step(DrawVerticalLabelArrow, shifted(390), 215, 27, LightRed, 0, sourceText, 0, -1);
    const QString gateText = FormatVoltage(bias.gateVoltage);
    draw::text(300, 280, QStringLiteral("Gate voltage = ") + gateText, boldText(Green));
    draw::step(DrawVerticalLabelArrow, 210, 215, 37, Green, 0, gateText, 0, -1);
    draw::text(300, 295,
               QStringLiteral("Gate to Source voltage = ") + resultVoltage(bias.gateSourceVoltage),
               boldText(Grey));
    draw::text(10, 240, QStringLiteral("VRS = ID ") + Times + QStringLiteral(" RS"),
               boldText(LightRed));
    draw::text(10, 260, QStringLiteral("Gate to Source voltage = -(Source - Gate)"),
               boldText(Grey));

    useCalcbox();
    // The lines take the same bias as the results above, so their last figures match the list.
    draw::workedLines(10, 25, fetAutomaticBiasLines(drainCurrent, sourceResistance, bias),
                      CalculationText);
}

// Draws the amplifier, then the characteristic with the bias point over it.
// fetDepletionEnhancementPoint holds VGS between -3 and 3 V and gives ID as 4 + VGS in mA: at -1 V
// that is 3 mA, with the marker 10 units left of the ID axis, at x 410.
void FieldEffectTransistors::ShowDepletionEnhancementMosfet() {
    // The rail runs out to x 400 and the pen comes back over it to x 261, then skips 55 down for
    // the load resistor and draws the drain lead below it.
    draw::macro(150, 40, QStringLiteral("c0 r250 l139 bd55 d20"));
    draw::text(405, 35, QStringLiteral("VDD"), RemarkText);
    draw::step(DrawResistorV, 261, 40, QStringLiteral("L"), Red, 0.0f);
    draw::step(DrawCapacitorH, 120, 145, QStringLiteral("in"), Grey, 0.0, 0);
    draw::step(DrawVerticalLabelArrow, 165, 219, 29, Red, 0, QString(), 0, -1);
    draw::step(DrawResistorV, 190, 164, QStringLiteral("G"), Green, 0.0f);
    // The gate's plate stands at x 225, clear of the channel at 232, which is how the symbol shows
    // an insulated gate. The pen then goes back to x 190 for the lead down to RG.
    draw::macro(100, 145, QStringLiteral("c0 r20 br40 r45 r20 u20 bd20 br5 bl40 d20"));
    draw::line(0, 150, 220, 0, 150, 0, Black);
    box(232, 120, 3, 30, Black);
    // The source goes straight down to the zero-volt wire at y 220; this circuit has no source
    // resistor.
    draw::macro(236, 145, QStringLiteral("c0 r25 d75"));
    // The drain wire leaves a gap from x 349 to 389 for the output capacitor and ends at x 409,
    // beside the output terminal.
    draw::macro(236, 125, QStringLiteral("c0 r25 u15 r88 br40 r20"));
    draw::step(DrawCapacitorH, 340, 110, QStringLiteral("out"), Grey, 0.0, 0);
    draw::text(50, 120, QStringLiteral("Signal in"), plainText(LightRed));
    draw::text(415, 85, QStringLiteral("Signal out"), plainText(Brown));
    draw::text(210, 130, QStringLiteral("g"), plainText(Grey));
    draw::text(265, 114, QStringLiteral("d"), plainText(Grey));
    draw::text(265, 150, QStringLiteral("s"), plainText(Grey));
    draw::dotLarge(100, 145, LightRed);
    draw::dotLarge(410, 110, Brown);
    draw::step(DrawSineSymbol, 50, 170, 20, LightRed, 0);
    dots({{261, 40}, {261, 110}, {190, 145}, {190, 220}, {261, 220}});

    // The panel is a filled box, so it must come before the scale, the axes and the curve that
    // stand on it.
    box(320, 180, 195, 125, Yellow);
    draw::line(0, 320, 180, 0, 195, 125, Red, QStringLiteral("B"));
    // Every other volt is numbered, each centred on its place: ten units apart, "-6-5-4"
    // ran together into one string of digits.
    for (int v = -6; v <= 6; v += 2)
        draw::textCentred(static_cast<std::int16_t>(422 + 10 * v), 275, QString::number(v),
                          plainText(Grey, 7));
    draw::text(375, 288, QStringLiteral("Operating Region."), plainText(LightMagenta));
    draw::line(0, 350, 270, 0, 125, 0, Black);
    draw::text(480, 260, QStringLiteral("VGS"), plainText(Magenta));
    // The ID axis crosses the VGS axis at 0 V, between depletion on its left and enhancement on
    // its right. A volt is 10 units wide, for the numbers as for the bias marker.
    draw::line(0, 420, 270, 0, 0, -70, Blue);
    draw::text(415, 185, QStringLiteral("ID mA"), plainText(Blue));
    draw::text(360, 195, QStringLiteral("Depletion."), plainText(Green));
    draw::text(430, 195, QStringLiteral("Enhancement."), plainText(Green));
    draw::text(340, 210, QStringLiteral("Bias"), plainText(Red));
    draw::text(340, 220, QStringLiteral("Point."), plainText(Red));
    draw::text(460, 210, QStringLiteral("Drain"), plainText(Blue));
    draw::text(460, 220, QStringLiteral("Current."), plainText(Blue));
    DrawCharacteristicSketch();

    // The ID axis stands at x 420.
    DrawBiasPoint(fetDepletionEnhancementPoint(DeMosfetVgs), 180, 180, 340, 420);
    DrawOutputCycle(420, 135);
}

// The gate takes its bias from the divider of resistors 1 and 2. fetEnhancementPoint holds VGS
// between 3 and 9 V and gives ID as VGS - 2 in mA: at 5 V that is 3 mA, with the marker at 420 +
// 12 * (5 - 6) = 408.
void FieldEffectTransistors::ShowEnhancementMosfet() {
    draw::macro(150, 30, QStringLiteral("c0 r250"));
    draw::text(405, 25, QStringLiteral("VDD"), RemarkText);
    draw::step(DrawResistorV, 261, 30, QStringLiteral("L"), Magenta, 0.0f);
    draw::step(DrawResistorV, 190, 30, QStringLiteral("1"), Green, 0.0f);
    draw::step(DrawCapacitorH, 120, 125, QStringLiteral("in"), Grey, 0.0, 0);
    draw::step(DrawVerticalLabelArrow, 160, 209, 34, Red, 0, QString(), 0, -1);
    draw::step(DrawResistorV, 190, 145, QStringLiteral("2"), Green, 0.0f);
    box(232, 100, 3, 30, Black);
    // Joins the foot of resistor 1 at y 85 to the top of resistor 2 at y 145. The gate branches
    // off half way, at y 125, with a stub to the left for the input capacitor.
    draw::macro(190, 85, QStringLiteral("c0 d40 nl20 r15 r20 u20 bd20 br5 bl40 d20"));
    draw::macro(236, 125, QStringLiteral("c0 r25 d15 d60"));
    draw::macro(236, 105, QStringLiteral("c0 r25 u15 r88 br40 r20"));
    // Draws the zero-volt wire at y 210 and the end of the source lead, then lifts the pen 100 to
    // y 90 for the short drain lead up to the load resistor.
    draw::macro(190, 190, QStringLiteral("c0 d20 nl50 r71 nr50 u20 bu100 u10"));
    draw::step(DrawCapacitorH, 340, 90, QStringLiteral("out"), Grey, 0.0, 0);
    draw::text(210, 110, QStringLiteral("g"), plainText(Grey));
    draw::text(265, 94, QStringLiteral("d"), plainText(Grey));
    draw::text(265, 130, QStringLiteral("s"), plainText(Grey));
    draw::text(50, 120, QStringLiteral("Signal in"), plainText(LightRed));
    draw::text(415, 75, QStringLiteral("Signal out"), plainText(Brown));
    draw::dotLarge(115, 125, LightRed);
    draw::dotLarge(410, 90, Brown);
    draw::step(DrawSineSymbol, 50, 170, 20, LightRed, 0);
    dots({{190, 30}, {261, 30}, {261, 90}, {190, 125}, {190, 210}, {261, 210}});

    // The panel and then the operating region's block are filled, so the axes, the numbers and the
    // curve have to follow them.
    box(320, 180, 230, 125, LightCyan);
    draw::line(0, 320, 180, 0, 230, 125, Red, QStringLiteral("B"));
    // The negative height makes the block rise from just above the VGS axis to y 214. It spans x
    // 395 to 445, about 4 to 8 V on this scale, while the marker can go from 384 to 456.
    box(395, 269, 50, -55, Cyan);
    draw::line(0, 350, 270, 0, 125, 0, Black);
    for (int v = 1; v <= 10; ++v)
        draw::text(static_cast<std::int16_t>(346 + 12 * v), 275,
                   FormatValue(static_cast<float>(v), 0), plainText(Grey));
    draw::text(375, 288, QStringLiteral("Operating Region."), plainText(Cyan));
    draw::line(0, 350, 270, 0, 125, 0, Blue);
    draw::text(480, 265, QStringLiteral("VGS"), plainText(Magenta));
    // The ID axis stands at the left end here, not at x 420 as in the depletion graph, because the
    // VGS scale has positive volts only.
    draw::line(0, 350, 270, 0, 0, -70, Blue);
    draw::text(345, 185, QStringLiteral("ID mA"), plainText(Blue));
    draw::text(390, 185, QStringLiteral("Enhancement."), plainText(Green));
    draw::text(355, 210, QStringLiteral("Bias"), plainText(Red));
    draw::text(355, 220, QStringLiteral("Point."), plainText(Red));
    draw::text(460, 210, QStringLiteral("Drain"), plainText(Blue));
    draw::text(460, 220, QStringLiteral("Current."), plainText(Blue));
    DrawCharacteristicSketch();

    // The operating region's block starts at x 395.
    DrawBiasPoint(fetEnhancementPoint(EnMosfetVgs), 162, 280, 355, 395);
    DrawOutputCycle(420, 135);
}
