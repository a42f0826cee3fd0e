// The field effect transistor topic window: its sub-topic table, the bias steps, the JFET and
// MOSFET cross-sections and the negative-bias amplifier with its waveforms.
#include "topics/semiconductor_devices/FieldEffectTransistors.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/semiconductor_devices/FieldEffectTransistorsNotes.h"
#include "topics/semiconductor_devices/field_effect_calculations.h"
#include "topics/semiconductor_devices/filled_box.h"

#include <cmath>

namespace {

// The direction a step button moves its bias: Trigger(0) up, Trigger(1) down.
int directionOf(int index) {
    // An index other than 0 or 1 gives 0, so the callers then ask for a step of no size instead of
    // moving the bias the wrong way.
    return index == 0 ? 1 : (index == 1 ? -1 : 0);
}

// Takes degrees because draw::circle works in radians. An arc may run through zero: the callers
// pass 270 to 1 for a bottom right corner, where the end is smaller than the start.
void arcInDegrees(float x, float y, float radius, float fromDegrees, float toDegrees,
                  std::int32_t colour) {
    draw::circle(0, x, y, radius, colour, vb::radiansFromDegrees(fromDegrees),
                 vb::radiansFromDegrees(toDegrees));
}

// A depletion region's outline in the channel: from the outer edge at x to the inner edge
// `width` in (towards `inward`, +1 or -1), tapering wider at the drain end.
void DrawRegionOutline(float outerX, float cornerX, int inward, float top, float cornerTop,
                       float cornerBottom, float bottom, std::int32_t colour) {
    // The outline is built from pieces that must meet: top edge, large corner, sloping inner side,
    // small corner, bottom edge, then the outer side. Line ends here are offsets from the start,
    // so `cornerX - outerX` comes out negative when the corner lies left of the outer edge.
    draw::line(0, outerX, top, 0, cornerX - outerX, 0, colour);
    if (inward > 0)
        arcInDegrees(cornerX, cornerTop, 15, 1, 90, colour);
    else
        arcInDegrees(cornerX, cornerTop, 15, 90, 180, colour);
    // The slope of 10 is the difference between the corner radii, 15 and 5. With cornerX 254 and
    // inward 1 the side starts at x 269 and ends at 259, exactly where the lower arc of radius 5
    // begins.
    draw::line(0, cornerX + 15.0f * static_cast<float>(inward), cornerTop + 1, 0,
               -10.0f * static_cast<float>(inward), 90, colour);
    if (inward > 0)
        arcInDegrees(cornerX, cornerBottom, 5, 270, 1, colour);
    else
        arcInDegrees(cornerX, cornerBottom, 5, 180, 270, colour);
    draw::line(0, outerX, bottom, 0, cornerX - outerX, 0, colour);
    // The length of 106 is fixed and suits the 85 to 192 span both callers pass. A region of
    // another height would need it derived from `top` and `bottom`.
    draw::line(0, outerX, top, 0, 0, 106, colour);
}

} // namespace

FieldEffectTransistors::FieldEffectTransistors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("FIELD EFFECT TRANSISTORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 60}) {
    using Q = Quantity;
    using namespace FieldEffectTransistorsNotes;
    Values& v = values;
    // The window has three trigger buttons, but the stepped rows show two, matching the two
    // directions that directionOf knows.
    const TriggerButtons stepButtons{.shown = {true, true, false}};
    // Builds a row that differs from its neighbours only in heading, drawing, captions, step
    // method and notes. It captures `stepButtons` by reference, so it must not be kept beyond the
    // constructor.
    const auto stepped = [&](const QString& heading, DrawProcedure draw, CaptionsProcedure captions,
                             TriggerProcedure step, const QStringList& notes) {
        return SubTopicRow{.heading = heading,
                           .draw = draw,
                           .triggers = stepButtons,
                           .triggerCaptions = captions,
                           .notes = notes,
                           .trigger = step};
    };
    const CaptionsProcedure bias = procedure(&FieldEffectTransistors::biasCaptions);
    const CaptionsProcedure vgs = procedure(&FieldEffectTransistors::vgsCaptions);
    // Each stepped row must pair a drawing with the step method that changes the state it reads. A
    // wrong pairing would still compile, but the buttons would then alter another sub-topic's bias
    // and leave the picture unchanged. Automatic biasing has typed-in values instead of step
    // buttons, and adds the calculations button to its toolbar.
    setSubTopics({
        stepped(QStringLiteral("Basic N Channel FET."),
                procedure(&FieldEffectTransistors::ShowBasicJfet), bias,
                procedure(&FieldEffectTransistors::stepJfet), Jfet),
        stepped(QStringLiteral("Basic MOSFET Transistor."),
                procedure(&FieldEffectTransistors::ShowBasicMosfet), bias,
                procedure(&FieldEffectTransistors::stepMosfet), Mosfet),
        stepped(QStringLiteral("FET Negative Biasing."),
                procedure(&FieldEffectTransistors::ShowNegativeBiasing), bias,
                procedure(&FieldEffectTransistors::stepNegativeBias), NegativeBiasing),
        {.heading = QStringLiteral("FET Automatic Biasing."),
         .draw = procedure(&FieldEffectTransistors::ShowAutomaticBiasing),
         .values = {{QStringLiteral("Drain Current ID"), Q::Current, v.DrainCurrent},
                    {QStringLiteral("Source RS"), Q::Resistance, v.SourceResistance}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = AutomaticBiasing},
        stepped(QStringLiteral("Depletion / Enhancement MOSFET."),
                procedure(&FieldEffectTransistors::ShowDepletionEnhancementMosfet), vgs,
                procedure(&FieldEffectTransistors::stepDepletionEnhancement), DepletionEnhancement),
        stepped(QStringLiteral("Enhancement MOSFET."),
                procedure(&FieldEffectTransistors::ShowEnhancementMosfet), vgs,
                procedure(&FieldEffectTransistors::stepEnhancement), Enhancement),
    });
}

void FieldEffectTransistors::stepJfet(int index) {
    // Width and voltage go into the step together and are both stored from its result, because the
    // drawing takes the region from one and the label from the other. Changing one alone would
    // make picture and text disagree.
    const FetJfetBias bias =
        fetJfetStep({DepletionWidth, values.GateBiasVolts}, directionOf(index));
    DepletionWidth = bias.depletionWidth;
    values.GateBiasVolts = bias.gateVolts;
}

void FieldEffectTransistors::stepMosfet(int index) {
    // Same pattern as stepJfet: the voltage supplies the label and the mode caption, the shift
    // supplies the channel's shape, so the two must move as a pair.
    const FetMosfetBias bias = fetMosfetStep({MosfetGateVolts, ChannelShift}, directionOf(index));
    MosfetGateVolts = bias.gateVolts;
    ChannelShift = bias.channelShift;
}

void FieldEffectTransistors::stepNegativeBias(int index) {
    // Just the step count is kept. ShowNegativeBiasing works out the voltages and the waveform
    // level from it at each drawing, so there is no stored result to fall out of date.
    values.GateBiasTenths = fetNegativeBiasStep(values.GateBiasTenths, directionOf(index));
}

void FieldEffectTransistors::stepDepletionEnhancement(int index) {
    // Proposes a value 0.5 higher or lower, then keeps the `vgs` of the returned point rather than
    // the proposal, so the calculation has the final say. From 1.0 the buttons propose 1.5 or 0.5.
    // Steps of 0.5 are exact in binary, so repeated presses build up no rounding error.
    DeMosfetVgs =
        fetDepletionEnhancementPoint(DeMosfetVgs + 0.5f * static_cast<float>(directionOf(index)))
            .vgs;
}

void FieldEffectTransistors::stepEnhancement(int index) {
    // Works as in stepDepletionEnhancement but on its own variable, so stepping one MOSFET type
    // leaves the other's bias alone.
    EnMosfetVgs =
        fetEnhancementPoint(EnMosfetVgs + 0.5f * static_cast<float>(directionOf(index))).vgs;
}

QStringList FieldEffectTransistors::biasCaptions() const {
    // The order must match directionOf: the first caption belongs to index 0, which steps up, and
    // the second to index 1, which steps down.
    return {QStringLiteral("Increase Bias"), QStringLiteral("Decrease Bias")};
}

QStringList FieldEffectTransistors::vgsCaptions() const {
    return {QStringLiteral("Increase VGS"), QStringLiteral("Decrease VGS")};
}

void FieldEffectTransistors::ShowBasicJfet() {
    box(250, 80, 80, 120, Green);
    // Dots for the channel's carriers, 23 rows of 15. They cover the whole channel first, and the
    // depletion regions are painted over them afterwards.
    for (int y = 85; y <= 195; y += 5) {
        for (int x = 253; x <= 323; x += 5)
            box(static_cast<float>(x), static_cast<float>(y), 2, 3, ButtonFace);
    }
    const auto width = static_cast<float>(DepletionWidth);
    // Plain green strips hide the dots at both sides, so the regions look empty of carriers. This
    // has to follow the dots and precede the outlines. A negative width makes the right strip grow
    // leftwards. At a width of 20 the strips cover 250 to 270 and 310 to 330, leaving 40 of the
    // channel's 80; at 40 they would meet.
    box(250, 80, width, 120, Green);
    box(330, 80, -width, 120, Green);
    // At zero width there is no region to outline or point at, and the gate voltage text is left
    // out as well.
    if (DepletionWidth > 0) {
        // The corner positions allow for the arc's radius of 15. At a width of 20 the left corner
        // is at 254, so the outline's inner edge is at 269, just inside the strip that ends at
        // 270.
        DrawRegionOutline(251, width + 234, 1, 85, 97, 188, 192, LightCyan);
        DrawRegionOutline(329, 347 - width, -1, 85, 97, 188, 192, LightCyan);
        draw::line(0, 319, 96, 0, 110, -28, Black);
        draw::text(305, 44, QStringLiteral("Depletion Region."), boldText(Black));
        // The minus sign is part of the text, so GateBiasVolts holds the size of the negative
        // bias: a stored 3 reads as minus 3 volts.
        draw::text(20, 195,
                   QStringLiteral("Gate Voltage -") + FormatValue(values.GateBiasVolts, 0) +
                       QStringLiteral("Volts"),
                   boldText(LightRed));
    }
    box(250, 75, 80, 5, LightBlue);
    box(250, 201, 80, 5, Magenta);
    box(246, 72, -25, 130, White);
    box(244, 85, 5, 110, Brown);
    box(331, 85, 5, 110, Brown);
    // Joins the two gate bars into one electrode. From (243,140) the wire goes left 10, down 80,
    // right 113, up 100 and left 10, ending at (336,120), the outer edge of the right bar.
    draw::macro(243, 140, QStringLiteral("C0 L10 D80 R113 U100 L10"));
    draw::step(DrawBattery, 193, 197, 1, -1);
    draw::step(DrawBattery, 420, 115, 4, -1);
    // The outer wiring starts at the gate and ends at (290,265) on the bottom wire, where a dot
    // marks the join. The pen-up moves leave gaps for the two batteries, so moving a battery means
    // changing the matching gap too.
    draw::macro(243, 140,
                QStringLiteral("C0 L50 D60 BD10 D55 R227 U108 BU42 U75 L130 D35 BD132 D58"));
    draw::text(230, 30, QStringLiteral("Drain"), boldText(LightBlue));
    draw::text(255, 50, QStringLiteral("ID"), boldText(LightBlue));
    draw::text(290, 25, QStringLiteral("VDD"), boldText(Blue));
    draw::text(310, 230, QStringLiteral("Source"), boldText(Magenta));
    draw::text(265, 240, QStringLiteral("IS"), boldText(Magenta));
    draw::text(295, 250, QStringLiteral("VSS"), boldText(Blue));
    draw::text(170, 120, QStringLiteral("Gate"), boldText(Brown));
    draw::text(165, 145, QStringLiteral("IG"), boldText(Brown));
    draw::text(155, 175, QStringLiteral("-VGG"), boldText(LightRed));
    draw::line(0, 244, 85, 0, -60, -20, Brown);
    draw::text(120, 50, QStringLiteral("p-type gate (+)"), boldText(Brown));
    draw::line(0, 325, 197, 0, 120, 25, Green);
    // Right of the VDD wire (x 420), under its pointer's end.
    draw::text(426, 228, QStringLiteral("n-type channel (-)"), boldText(Green));
    draw::macro(300, 70, QStringLiteral("c7 u10 r30"));
    // Over the pointer's hook, inside the VDD loop (wire at y 40, x 420), clear of both.
    draw::text(305, 46, QStringLiteral("Electron flow."), boldText(Grey));
    draw::dot(233, 140, Black);
    draw::dot(290, 265, Black);
}

void FieldEffectTransistors::ShowBasicMosfet() {
    box(200, 70, 80, 140, Green);
    box(200, 70, 40, 15, LightBlue);
    box(200, 195, 40, 15, LightBlue);
    draw::text(210, 72, QStringLiteral("n"), plainText(White));
    draw::text(210, 197, QStringLiteral("n"), plainText(White));
    box(179, 85, 20, 110, Yellow);
    box(168, 90, 10, 100, LightRed);
    box(449, 70, 5, 30, Black);
    draw::step(DrawBattery, 370, 116, 4, -1);
    draw::macro(165, 140,
                QStringLiteral("C0 L50 D60 D60 R255 U101 BU44 U75 L190 D36 R20 BR55 BD135 D49 L75 "
                               "U58 R20"));
    draw::text(183, 50, QStringLiteral("Drain"), plainText(LightBlue));
    draw::text(180, 25, QStringLiteral("ID"), plainText(LightBlue));
    draw::text(240, 25, QStringLiteral("VDD"), plainText(Blue));
    draw::text(185, 220, QStringLiteral("Source"), plainText(Blue));
    draw::text(160, 240, QStringLiteral("IS"), plainText(Blue));
    draw::text(185, 240, QStringLiteral("VSS"), plainText(Blue));
    draw::text(120, 120, QStringLiteral("Gate"), plainText(LightRed));
    draw::text(120, 145, QStringLiteral("IG"), plainText(LightRed));
    draw::text(75, 175, QStringLiteral("VGG"), plainText(LightRed));
    draw::line(0, 194, 85, 0, -60, -20, Grey);
    draw::text(70, 55, QStringLiteral("insulator"), plainText(Grey));
    draw::line(0, 275, 197, 0, 120, 25, Green);
    draw::text(405, 223, QStringLiteral("p-type substrate"), plainText(Green));
    draw::line(0, 230, 90, 0, 50, -40, Magenta);
    draw::text(285, 45, QStringLiteral("Electron flow."), plainText(Magenta));
    draw::text(275, 55, QStringLiteral("in n-type channel."), plainText(Magenta));

    draw::line(0, 115, 188, 0, 0, 10, White);
    draw::step(DrawBattery, 115, 187, 1, -1);
    // Zero volts counts as enhancement mode, since only a negative gate voltage selects the
    // depletion caption.
    draw::text(30, 270,
               MosfetGateVolts < 0 ? QStringLiteral("Depletion mode.")
                                   : QStringLiteral("Enhancement mode."),
               boldText(Black, 10));
    // The dots fill the full strip beside the gate before the channel is painted, so those beyond
    // the channel's edge stay visible.
    for (int y = 86; y <= 189; y += 5) {
        for (int x = 201; x <= 231; x += 5)
            box(static_cast<float>(x), static_cast<float>(y), 2, 3, Yellow);
    }
    const auto shift = static_cast<float>(ChannelShift);
    // The channel is ChannelShift + 15 wide, the 15 being the radius of the outline's upper
    // corner. With a shift of 10 the box ends at 226, and so does the outline, because `edge` is
    // 211 and the arc adds 15. Changing either number alone would part the fill from its outline.
    box(201, 86, shift + 15, 108, Brown);
    const float edge = 201 + shift;
    draw::line(0, 201, 87, 0, shift, 0, White);
    arcInDegrees(edge, 99, 15, 1, 90, White);
    draw::line(0, edge + 15, 99, 0, -10, 90, White);
    arcInDegrees(edge, 190, 5, 270, 1, White);
    draw::line(0, 201, 194, 0, shift, 0, White);
    draw::line(0, 201, 87, 0, 0, 106, White);
    draw::text(40, 115, FormatVoltage(MosfetGateVolts), boldText(LightRed));

    draw::text(420, 30, QStringLiteral("MOSFET Symbols"), boldText(Grey));
    draw::macro(445, 75, QStringLiteral("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 br2  r30"));
    draw::step(DrawArrowLeft, 455, 85, Black, 5);
    // One set of labels serves both symbols. The lower symbol is drawn 80 below the upper, so the
    // same offset is passed here, and the labels keep their places relative to each symbol.
    const auto symbolLabels = [](int dy) {
        const auto y = [&](int base) { return static_cast<std::int16_t>(base + dy); };
        draw::text(400, y(80), QStringLiteral("Gate."), plainText(Grey));
        draw::text(490, y(50), QStringLiteral("Drain."), plainText(Grey));
        draw::text(490, y(110), QStringLiteral("Source."), plainText(Grey));
        draw::text(500, y(75), QStringLiteral("Substrate."), plainText(Grey));
    };
    symbolLabels(0);
    // Three short pieces with gaps replace the upper symbol's single bar, the usual way to show an
    // enhancement type, which has no channel until the gate is biased.
    box(450, 150, 5, 8, Black);
    box(450, 160, 5, 8, Black);
    box(450, 170, 5, 8, Black);
    draw::macro(445, 155, QStringLiteral("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 r30"));
    draw::step(DrawArrowLeft, 455, 165, Black, 5);
    symbolLabels(80);
    draw::dot(180, 260, Black);
    draw::dot(255, 260, Black);
}

void FieldEffectTransistors::ShowNegativeBiasing() {
    draw::line(0, 150, 35, 0, 250, 0, Black);
    draw::text(405, 30, QStringLiteral("VDD = 5V."), boldText(LightRed));
    draw::step(DrawResistorV, 260, 35, QStringLiteral("L"), Red, 0.0f);
    box(230, 103, 5, 30, Black);
    draw::step(DrawResistorV, 191, 140, QStringLiteral("G"), Green, 0.0f);
    draw::step(DrawCapacitorH, 120, 125, QStringLiteral("in"), Grey, 0.0, 0);
    draw::macro(100, 125, QStringLiteral("c0 r20 br40 r65"));
    draw::step(DrawArrowRight, 230, 125, Black, 5);
    draw::macro(231, 126, QStringLiteral("c0 bl40 d15 bd55 d30 c0 br44 bu100 r25 d20 d34"));
    draw::step(DrawEarth, 341, 180);
    draw::macro(235, 110, QStringLiteral("c0 r25 u20 r50"));
    draw::step(DrawCapacitorH, 300, 90, QStringLiteral("out"), Brown, 0.0, 0);
    draw::line(0, 230, 180, 0, 180, 0, Black);
    draw::text(30, 120, QStringLiteral("Signal in"), plainText(Blue));
    draw::text(370, 85, QStringLiteral("Signal out"), plainText(Brown));
    draw::text(210, 110, QStringLiteral("g"), plainText(Grey));
    draw::text(265, 94, QStringLiteral("d"), plainText(Grey));
    draw::text(265, 130, QStringLiteral("s"), plainText(Grey));
    draw::text(170, 240, QStringLiteral("-VGG"), plainText(Red));
    draw::dotLarge(191, 225, Red);
    draw::dotLarge(355, 90, Brown);
    draw::dotLarge(96, 125, Blue);
    // The first entry names std::pair so that the list's type can be deduced; the bare braces
    // after it are converted to that type.
    for (const auto& [x, y] : {std::pair{260, 35}, {260, 180}, {341, 180}, {260, 90}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    // The two voltage labels and the waveform level come from this one result, so they describe
    // the same bias step.
    const FetNegativeBias bias = fetNegativeBias(values.GateBiasTenths);
    draw::text(140, 260, FormatVoltage(bias.gateVoltage), plainText(Red));
    draw::step(DrawVerticalLabelArrow, 300, 180, 37, Brown, 0, FormatVoltage(bias.drainVoltage), 0,
               -1);

    // The offset is a height above the 0V line at y 190, with VDD 85 higher at y 105. An offset of
    // 50 puts the resting level at y 140, nearer VDD, and brings up the positive clipping text.
    // From 40 to 45, around the middle, neither text appears.
    const float offset = bias.quiescentOffset;
    draw::line(2, 436, 105, 0, 80, 0, LightRed);
    draw::text(520, 95, QStringLiteral("VDD"), plainText(LightRed));
    draw::line(2, 436, 190, 0, 80, 0, Black);
    draw::text(520, 190, QStringLiteral("0V"), RemarkText);
    if (offset > 45)
        draw::text(440, 85, QStringLiteral("Clipping pos peaks."), plainText(Grey));
    if (offset < 40)
        draw::text(440, 205, QStringLiteral("Clipping neg peaks."), plainText(Grey));
    float previousA = 0;
    // Starts the output at the resting level, so the first segment does not jump there from the 0V
    // line. The value is negative because screen y grows downwards.
    FetWaveSample previous{0, -offset};
    for (int a = 1; a <= 720; ++a) {
        const FetWaveSample sample = fetNegativeBiasSample(a, offset);
        const auto at = static_cast<float>(a);
        // The -1 makes the end point absolute, unlike the offsets used for the other lines. The
        // 720 steps are divided by 12, so each trace is 60 wide. The input is subtracted, so
        // positive values go up; the output is added, so negative values go up.
        draw::line(0, 30 + previousA / 12, 160 - previous.input / 3, -1, 30 + at / 12,
                   160 - sample.input / 3, Blue);
        draw::line(0, 440 + previousA / 12, 190 + previous.output, -1, 440 + at / 12,
                   190 + sample.output, Green);
        // Both traces have to be drawn before this, as each segment starts at the previous sample.
        previousA = at;
        previous = sample;
    }
    // Drawn after the trace so that the resting level stays visible across it.
    draw::line(0, 436, 190 - offset, 0, 80, 0, Brown);
}

KORVANE_WINDOW_FACTORY(FieldEffectTransistors)
