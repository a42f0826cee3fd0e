// The diode theory topic window: its sub-topic table, the junction drawings with their
// carrier columns, the simple diode circuit and the forward resistance graph.
#include "topics/semiconductor_devices/DiodeTheory.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/kept_state.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/DiodeTheoryNotes.h"
#include "topics/semiconductor_devices/diode_theory_calculations.h"
#include "topics/semiconductor_devices/ten_spaces.h"

#include <algorithm>
#include <cmath>

namespace {

// An arc of the characteristic sketches, its angles in degrees.
void arc(float x, float y, float radius, std::int32_t colour, float fromDegrees, float toDegrees) {
    // Angles run anticlockwise from the right, so 270 is the lowest point. The arc around (210,
    // 104) with radius 20 that stops at 350 therefore ends near (230, 107), which is where the
    // next piece of that curve begins.
    draw::circle(0, x, y, radius, colour, vb::radiansFromDegrees(fromDegrees),
                 vb::radiansFromDegrees(toDegrees));
}

// Four ions 10 units apart, each with its free carrier above and to its right (a carrier in
// white does not show).
void DrawCarrierColumn(std::int16_t x, std::int16_t y, std::int32_t ionColour,
                       std::int32_t carrierColour) {
    for (int k = 0; k < 4; ++k) {
        // The column's y is that of its top ion: 60 puts ions at 60, 70, 80 and 90, with carriers
        // 6 higher and 6 to the right. Callers set columns 20 units apart, which keeps a carrier
        // clear of the next column's ions.
        draw::circle(-2, x, static_cast<float>(y + 10 * k), 4, ionColour);
        draw::circle(-2, static_cast<float>(x + 6), static_cast<float>(y + 10 * k - 6), 2,
                     carrierColour);
    }
}

// The block of PN material with its contacts, junction line and leads (the columns are the
// caller's).
void DrawJunctionBlock(std::int16_t top, std::int32_t centreColour) {
    // The block spans x 100 to 300 and 50 units down from top, with the junction at 200. The leads
    // run at half height from 60 to 89 and from 311 to 340, so the battery loops below the biased
    // junctions start and end at 60 and 340.
    draw::line(0, 100, top, 0, 200, 50, Black, QStringLiteral("B"));
    draw::line(0, 89, top, 0, 10, 50, Blue, QStringLiteral("BF"));
    draw::line(0, 301, top, 0, 10, 50, Blue, QStringLiteral("BF"));
    draw::line(2, 200, top, 0, 0, 50, centreColour);
    draw::macro(60, static_cast<float>(top + 25), QStringLiteral("C0 R29 BR222 R29 "));
}

// The dotted bounds of the depleted region around the junction.
void DrawDepletionBounds(std::int16_t top, float halfWidth) {
    // The bounds stand equally far from the junction at x 200 and reach 10 units above and below
    // the 50-unit block. A half width of 20 puts them at 180 and 220, around the columns at 190
    // and 210.
    draw::line(2, 200 - halfWidth, static_cast<float>(top - 10), 0, 0, 70, Black);
    draw::line(2, 200 + halfWidth, static_cast<float>(top - 10), 0, 0, 70, Black);
}

// The four colours must stay the ones that the drawings pass to DrawCarrierColumn: green holes
// with red ions on the p side, light blue electrons with blue ions on the n side.
void DrawCarrierLegend(std::int16_t top) {
    draw::circle(-2, 376, static_cast<float>(top + 9), 2, Green);
    draw::circle(-2, 370, static_cast<float>(top + 15), 4, Red);
    draw::circle(-2, 376, static_cast<float>(top + 34), 2, LightBlue);
    draw::circle(-2, 370, static_cast<float>(top + 40), 4, Blue);
    draw::text(380, top, QStringLiteral("+ hole"), plainText(Green));
    draw::text(380, static_cast<std::int16_t>(top + 10), QStringLiteral("+ ion"), plainText(Red));
    draw::text(382, static_cast<std::int16_t>(top + 25), QStringLiteral("- electron"),
               plainText(LightBlue));
    draw::text(382, static_cast<std::int16_t>(top + 35), QStringLiteral("- ion"), plainText(Blue));
}

// Two names ten blanks apart, each a text of its own: a symbol drawn in the gap between them
// stays clear of both.
void spacedTexts(std::int16_t x, std::int16_t y, const QString& left, const QString& right,
                 TextStyle style) {
    draw::text(x, y, left, style);
    // Measured with the right-hand name after the blanks: trailing blanks have no width.
    const int rightX = x + draw::textWidth(left + TenSpaces + right, style) -
                       draw::textWidth(right.trimmed(), style);
    // Leading blanks in the right-hand name count in the measured width but are not drawn, so they
    // widen the gap: "  k" puts its letter two blanks farther right than "k" would.
    draw::text(static_cast<std::int16_t>(rightX), y, right.trimmed(), style);
}

// A diode pointing right and its battery loop, both from (x, y): forward bias puts the
// cell's long plate (positive) on the anode's side.
void DrawBiasedDiode(float x, float y, std::int32_t colour, bool forward) {
    // The colour number becomes the C command that opens each string. The diode's line ends 81
    // units right of x and the battery loop comes back up at 80, so the two close into one
    // circuit. The cell's plates stand 10 units apart at x + 35 and x + 45.
    const QString c = QStringLiteral("C") + QString::number(colour);
    draw::macro(x, y, c + QStringLiteral(" R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R34"));
    const QString cell = forward ? QStringLiteral("U15 D30 U15 BR10 U10 D20 U10")
                                 : QStringLiteral("U10 D20 U10 BR10 U15 D30 U15");
    draw::macro(x, y, c + QStringLiteral(" D30 R35 ") + cell + QStringLiteral(" R35 U30"));
}

// The note under the junction drawings.
const QString PrincipleNote =
    QStringLiteral("Note: values are selected to demonstrate principle only. To see the effect on");

} // namespace

DiodeTheory::DiodeTheory()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DIODE THEORY"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 2,
                   .triggers = 3,
                   .xOffset = 60}) {
    using Q = Quantity;
    using namespace DiodeTheoryNotes;
    // The one BiasVoltage field serves the forward, reverse and resistance sub-topics, whose
    // limits are 2, 50 and 0.9. A value that suits one of them may lie outside the range of
    // another.
    Values& v = values;
    // The calculation button goes to the three sub-topics that take values, and these are the ones
    // whose drawings write a worked line after useCalcbox.
    const int withCalcs = PrintBit | CopyBit | NotesBit | CalcsBit;
    setSubTopics({
        {.heading = QStringLiteral("The PN Junction Diode Characteristics."),
         .draw = procedure(&DiodeTheory::DrawJunctionCharacteristics),
         .notes = Characteristics,
         .valuePanel = false},
        {.heading = QStringLiteral("Simple Diode Circuit."),
         .draw = procedure(&DiodeTheory::DrawSimpleDiodeCircuit),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&DiodeTheory::biasCaptions),
         .notes = SimpleCircuit,
         .trigger = procedure(&DiodeTheory::flipBias)},
        {.heading = QStringLiteral("Forward Biased PN Junction."),
         .draw = procedure(&DiodeTheory::DrawForwardBiasedJunction),
         .values = {{.caption = QStringLiteral("Forward Bias"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.BiasVoltage,
                     .limit = InputLimit{2, -1},
                     .magnitude = true}},
         .toolbar = withCalcs,
         .notes = ForwardBias},
        {.heading = QStringLiteral("Reverse Biased PN Junction."),
         .draw = procedure(&DiodeTheory::DrawReverseBiasedJunction),
         .values = {{.caption = QStringLiteral("Reverse Bias"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.BiasVoltage,
                     .limit = InputLimit{50, -1},
                     .magnitude = true}},
         .toolbar = withCalcs,
         .notes = ReverseBias},
        {.heading = QStringLiteral("Finding the Diode Forward Resistance."),
         .draw = procedure(&DiodeTheory::DrawForwardResistance),
         .values = {{.caption = QStringLiteral("V"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.BiasVoltage,
                     .limit = InputLimit{0.9, -1}},
                    // The forward resistance is V over I.
                    {.caption = QStringLiteral("I"),
                     .quantity = Q::Current,
                     .variable = v.DiodeCurrent,
                     .limit = InputLimit{0.015, -1},
                     .above = 0}},
         .toolbar = withCalcs,
         .notes = ForwardResistance,
         .setUp = procedure(&DiodeTheory::setUpResistanceGraph)},
    });
}

DiodeTheory::KeptState& DiodeTheory::kept() {
    return keptState<KeptState>(formName());
}

// The first drawing of a fresh load shows the diode as it was left; from then on the window
// starts forward biased.
void DiodeTheory::Form_Load() {
    TopicWindow::Form_Load();
    kept().ForwardBiased = -1;
}

void DiodeTheory::setUpResistanceGraph() {
    // Both values are replaced at each set-up, so the graph starts from a point inside its grid
    // and not from a bias entered for a junction drawing, which may be as high as 50V.
    values.BiasVoltage = 0.64f;
    values.DiodeCurrent = 0.003f;
}

void DiodeTheory::flipBias(int) {
    // The bitwise complement turns -1 into 0 and 0 into -1. Unlike a test for zero it does not
    // bring other values back into that pair: 1 becomes -2 and then 1 again. The index is ignored
    // because the sub-topic shows a single button.
    kept().ForwardBiased = static_cast<std::int16_t>(~kept().ForwardBiased);
}

QStringList DiodeTheory::biasCaptions() const {
    // The caption names the condition that a press will lead to, so a forward biased diode offers
    // Reverse Biased. A state other than -1 or 0 gets an empty list.
    switch (kept().ForwardBiased) {
    case -1:
        return {QStringLiteral("Reverse Biased")};
    case 0:
        return {QStringLiteral("Forward Biased")};
    default:
        return {};
    }
}

void DiodeTheory::DrawJunctionCharacteristics() {
    // The axes cross at (195, 120): the pen draws 120 down from y 60, goes back 60, moves 80 left
    // without drawing and then draws 160 to the right. The red and the blue curve both start from
    // that crossing.
    draw::macro(195, 60, QStringLiteral("C8 D120 U60 BL80 R160"));
    draw::text(97, 110, QStringLiteral("-V"), RemarkText);
    draw::text(190, 40, QStringLiteral("+I"), RemarkText);
    draw::text(280, 110, QStringLiteral("+V"), RemarkText);
    draw::text(190, 180, QStringLiteral("-I"), RemarkText);
    draw::line(0, 195, 120, 0, 15, 0, Red);
    arc(210, 104, 20, Red, 270, 350);
    draw::line(0, 230, 107, 0, 5, -70, Red);
    // The reverse curve is made of three pieces that must meet: a nearly flat line to (95, 123), a
    // quarter circle that turns down at (85, 131), and a steep line from there. The dotted
    // breakdown marker at x 90 falls within the turn.
    draw::line(0, 195, 120, 0, -100, 3, Blue);
    arc(95, 131, 10, Blue, 90, 180);
    draw::line(0, 85, 131, 0, -10, 60, Blue);
    draw::line(2, 90, 100, 0, 0, 100, Brown);
    draw::text(100, 160, QStringLiteral("Reverse"), boldText(Brown));
    draw::text(100, 170, QStringLiteral("Breakdown"), boldText(Brown));
    draw::text(100, 180, QStringLiteral("Voltage."), boldText(Brown));
    draw::text(30, 50, QStringLiteral("Reverse Bias"), boldText(Blue));
    draw::text(280, 50, QStringLiteral("Forward Bias"), boldText(Red));
    draw::line(2, 230, 130, 0, 0, -80, Green);
    draw::text(240, 128, QStringLiteral("Forward Conduction"), boldText(Green));

    // A filled box covers what lies under it, so each panel is filled first, then outlined, and
    // only then given its names, signs and diode.
    draw::line(0, 430, 25, 0, 120, 100, LightCyan, QStringLiteral("BF"));
    draw::line(0, 430, 25, 0, 120, 100, Blue, QStringLiteral("B"));
    spacedTexts(465, 36, QStringLiteral("a"), QStringLiteral("k"), plainText(Blue));
    // DrawBiasedDiode draws the plates but not their signs. The signs have to be swapped by hand
    // along with its last argument: minus on the left when it is false, plus on the left when it
    // is true.
    spacedTexts(468, 77, QStringLiteral("-"), QStringLiteral("+"), plainText(Blue));
    DrawBiasedDiode(450, 60, Blue, false);
    draw::text(440, 110, QStringLiteral("Reverse Biased"), plainText(Blue));

    draw::line(0, 430, 145, 0, 120, 100, LightCyan, QStringLiteral("BF"));
    draw::line(0, 430, 145, 0, 120, 100, Red, QStringLiteral("B"));
    spacedTexts(465, 156, QStringLiteral("a"), QStringLiteral("k"), plainText(Red));
    spacedTexts(468, 197, QStringLiteral("+"), QStringLiteral("-"), plainText(Red));
    DrawBiasedDiode(450, 180, Red, true);
    draw::text(440, 230, QStringLiteral("Forward Biased"), plainText(Red));

    DrawJunctionBlock(240, LightBlue);
    draw::text(55, 215, QStringLiteral("p-type (trivalent atoms)"), RemarkText);
    draw::text(225, 215, QStringLiteral("n-type (pentavalent atoms)"), RemarkText);
    for (std::int16_t x : {170, 150, 130, 110})
        DrawCarrierColumn(x, 250, Red, Green);
    for (std::int16_t x : {230, 250, 270, 290})
        DrawCarrierColumn(x, 250, Blue, LightBlue);
    // The two columns next to the junction keep their ions but have white carriers, which shows a
    // region without free carriers. The bounds drawn below at 180 and 220 enclose exactly these
    // two columns.
    DrawCarrierColumn(190, 250, Red, White);
    DrawCarrierColumn(210, 250, Blue, White);
    DrawCarrierLegend(257);
    DrawDepletionBounds(240, 20);
    draw::text(190, 295, QStringLiteral("p-n"), RemarkText);
    draw::text(176, 305, QStringLiteral("junction"), RemarkText);
}

// D1 inside its circle, pointing right when forward biased and left when reversed.
static void DrawDiodeInCircle(std::int16_t x, std::int16_t y, bool forward) {
    // With x at 119 the circle spans 109 to 139 and covers the gap that the circuit's wire leaves
    // from 110 to 140. In both directions the symbol's own line is longer than the gap, so it
    // joins the wire at each end.
    draw::circle(0, static_cast<float>(x + 5), y, 15, LightRed);
    if (forward) {
        spacedTexts(static_cast<std::int16_t>(x - 21), static_cast<std::int16_t>(y - 15),
                    QStringLiteral("a"), QStringLiteral("  k"), plainText(LightRed));
        draw::macro(static_cast<float>(x - 20), y,
                    QStringLiteral("c12 r18 u7 m+12,+7 r15 l15 m-12,+7 u7"));
        draw::line(0, static_cast<float>(x + 11), static_cast<float>(y - 7), 0, 2, 14, LightRed,
                   QStringLiteral("BF"));
    } else {
        spacedTexts(static_cast<std::int16_t>(x - 21), static_cast<std::int16_t>(y - 15),
                    QStringLiteral("k"), QStringLiteral("  a"), plainText(LightRed));
        draw::macro(static_cast<float>(x - 18), y,
                    QStringLiteral("c12 r18 m+12,-7 d7 r15 l15 d7 m-12,-7"));
        draw::line(0, static_cast<float>(x - 3), static_cast<float>(y - 7), 0, 2, 14, LightRed,
                   QStringLiteral("BF"));
    }
}

void DiodeTheory::DrawSimpleDiodeCircuit() {
    draw::step(DrawBattery, 70, 120, 4, -1);
    // From the battery at (70, 120) the path goes up and to the right, skips 30 units at y 70 for
    // D1 and 25 units at x 180 for the lamp, and returns along the bottom to (70, 162), under the
    // battery.
    draw::macro(70, 120, QStringLiteral("c0 U50 R40 br30 r40 D58 bd25 d58 L110 U49"));
    draw::step(DrawLamp, 180, 140, ButtonFace);
    draw::text(130, 148, QStringLiteral("100mA"), plainText(LightBlue));

    draw::line(0, 220, 70, 0, 170, 165, LightCyan, QStringLiteral("BF"));
    draw::line(0, 220, 70, 0, 170, 165, LightRed, QStringLiteral("B"));
    draw::text(272, 80, QStringLiteral("Symbols"), boldText(Blue));
    draw::text(245, 102, QStringLiteral("ANODE-CATHODE"), plainText(Blue));
    draw::macro(283, 120, QStringLiteral("c2 l20 r30 u7 m+12,+7 r30 l30 m-12,+7 u7"));
    draw::line(0, 305, 113, 0, 2, 14, Green, QStringLiteral("BF"));
    draw::text(290, 138, QStringLiteral("OR"), plainText(Blue));
    draw::macro(283, 160, QStringLiteral("c9 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    draw::line(0, 305, 153, 0, 2, 14, LightBlue, QStringLiteral("BF"));
    draw::text(290, 175, QStringLiteral("OR"), plainText(Blue));
    draw::circle(0, 300, 200, 15, LightRed);
    draw::macro(283, 200, QStringLiteral("c12 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    draw::line(0, 305, 193, 0, 2, 14, LightRed, QStringLiteral("BF"));

    spacedTexts(385, 35, QStringLiteral("ANODE (a)"), QStringLiteral("CATHODE (k)"),
                plainText(Grey));
    draw::line(0, 450, 50, 0, 50, 14, Black, QStringLiteral("B"));
    draw::line(0, 420, 57, 0, 30, 0, Black);
    draw::line(0, 500, 57, 0, 30, 0, Black);
    draw::line(0, 485, 50, 0, 5, 14, Black, QStringLiteral("BF"));
    spacedTexts(457, 105, QStringLiteral("(a)"), QStringLiteral(" (k)"), plainText(Grey));
    draw::macro(470, 120, QStringLiteral("c0 l40 r50 u7 m+12,+7 r50 l50 m-12,+7 u7"));
    draw::line(0, 493, 113, 0, 2, 14, Black, QStringLiteral("BF"));

    draw::text(118, 35, QStringLiteral("D1"), plainText(LightRed));
    draw::text(108, 45, QStringLiteral("1N4001"), plainText(LightRed));

    const std::int16_t forwardBiased = kept().ForwardBiased;
    // Everything above is the same for both directions. With a state other than -1 or 0 the
    // drawing stops here, without a title or a diode, and the lamp drawn at the start stays unlit.
    if (forwardBiased != -1 && forwardBiased != 0)
        return;
    const bool forward = forwardBiased == -1;
    draw::text(40, 250,
               forward ? QStringLiteral("Forward Biased Diode.")
                       : QStringLiteral("Reverse Biased Diode."),
               boldUnderlinedText(Black));
    DrawDiodeInCircle(119, 70, forward);
    draw::step(DrawLamp, 180, 140, forward ? Yellow : ButtonFace);
}

void DiodeTheory::DrawForwardBiasedJunction() {
    const float bias = values.BiasVoltage;
    DrawJunctionBlock(50, Brown);
    draw::text(130, 25, QStringLiteral("p type"), RemarkText);
    draw::text(245, 25, QStringLiteral("n type"), RemarkText);
    draw::text(178, 30, QStringLiteral("Junction"), RemarkText);
    for (std::int16_t x : {170, 150, 130, 110})
        DrawCarrierColumn(x, 60, Red, Green);
    for (std::int16_t x : {230, 250, 270, 290})
        DrawCarrierColumn(x, 60, Blue, LightBlue);
    DrawCarrierLegend(27);
    spacedTexts(180, 130, QStringLiteral("+"), QStringLiteral("-"), RemarkText);
    // The loop leaves the left lead at (60, 75), runs along y 145 and returns to the right lead at
    // (340, 75). The long positive plate is drawn first, at x 195, which puts it on the p side;
    // the reverse biased drawing has the two plates the other way round.
    draw::macro(60, 75, QStringLiteral("C0 D70 R135 U15 D30 U15 BR10 U10 D20 U10 R135 U70"));
    draw::step(DrawHorizontalLabelArrow, 120, 115, 85, Blue, QStringLiteral("Electron Direction."),
               -1, 0);
    spacedTexts(135, 152, QStringLiteral("a"), QStringLiteral("k"), plainText(Red));
    spacedTexts(138, 187, QStringLiteral("+"), QStringLiteral("-"), plainText(Red));
    DrawBiasedDiode(120, 170, Red, true);
    draw::text(115, 220, QStringLiteral("Forward Biased"), plainText(Red));

    draw::macro(472, 68, QStringLiteral("C8 D100 U50 BL70 R140"));
    draw::text(385, 108, QStringLiteral("-V"), RemarkText);
    draw::text(470, 50, QStringLiteral("+I"), RemarkText);
    draw::text(545, 108, QStringLiteral("+V"), RemarkText);
    draw::text(470, 170, QStringLiteral("-I"), RemarkText);
    arc(473, 102, 20, LightBlue, 270, 360);
    draw::line(0, 494, 102, 0, 5, -50, LightBlue);
    draw::line(0, 472, 119, 0, -50, 3, LightBlue);
    arc(422, 130, 10, LightBlue, 90, 180);
    draw::line(0, 412, 130, 0, -5, 40, LightBlue);

    // One result supplies the carriers beside the junction, the bounds, the current and the
    // resistance, so the picture and the figures agree. Only the columns at 190 and 210 depend on
    // it; the other eight are drawn above with their carriers in place.
    const DiodeForwardJunction junction = diodeForwardJunction(bias);
    DrawCarrierColumn(190, 60, Red, junction.conducting ? Green : White);
    DrawCarrierColumn(210, 60, Blue, junction.conducting ? LightBlue : White);
    DrawDepletionBounds(50, junction.halfWidth);

    // The current marker rises 25 units a volt from y 115: 0.6V puts it at 100 and the limit of 2V
    // at 65, just above the top of the axis at 68. The label stands 10 units higher than the line
    // and moves with it.
    const float level = std::fabs(bias) * 25;
    draw::line(2, 475, 115 - level, 0, 30, 0, LightRed);
    draw::text(505, vb::CInt(105 - level), QStringLiteral("+I"), plainText(LightRed));

    draw::line(0, 350, 200, 0, 190, 60, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 350, 200, 0, 190, 60, Black, QStringLiteral("B"));
    draw::text(360, 210, QStringLiteral("+I = ") + FormatCurrent(junction.current),
               plainText(LightRed));
    draw::text(360, 225, QStringLiteral("Forward Bias = ") + FormatVoltage(bias).trimmed(),
               plainText(Red));
    draw::text(360, 240,
               QStringLiteral("Diode Resistance = ") + FormatResistance(junction.resistance),
               plainText(LightBlue));

    draw::fraction(-20, 250, QStringLiteral("Diode Forward Current"),
                   QStringLiteral("Bias Voltage."), QStringLiteral("Diode Slope Resistance."),
                   boldText(LightRed));
    draw::text(-20, 280, PrincipleNote, RemarkText);
    draw::text(-20, 295,
               QStringLiteral("the width of the depletion region, input values above and below "
                              "0.6V"),
               RemarkText);

    useCalcbox();
    draw::workedLine(10, 25, diodeForwardCurrentLine(bias, junction), plainText(LightBlue));
}

void DiodeTheory::DrawReverseBiasedJunction() {
    // The bias is entered as a magnitude, so 12 means 12V in reverse. The minus signs on the
    // drawing are part of its label texts and not of this value.
    const float bias = values.BiasVoltage;
    DrawJunctionBlock(50, LightCyan);
    draw::text(130, 25, QStringLiteral("p type"), RemarkText);
    draw::text(240, 25, QStringLiteral("n type"), RemarkText);
    draw::text(178, 30, QStringLiteral("Junction"), RemarkText);
    DrawCarrierLegend(27);
    spacedTexts(180, 130, QStringLiteral("-"), QStringLiteral("+"), RemarkText);
    draw::macro(60, 75, QStringLiteral("C0 D70 R135 U10 D20 U10 BR10 U15 D30 U15 R135 U70"));
    spacedTexts(155, 171, QStringLiteral("a"), QStringLiteral("k"), plainText(Green));
    spacedTexts(158, 207, QStringLiteral("-"), QStringLiteral("+"), plainText(Green));
    DrawBiasedDiode(140, 190, Green, false);
    draw::text(130, 240, QStringLiteral("Reverse Biased"), plainText(Green));

    draw::macro(472, 68, QStringLiteral("C0 D100 U50 BL70 R140"));
    draw::text(385, 108, QStringLiteral("-V"), plainText(Red));
    draw::text(470, 50, QStringLiteral("+I"), plainText(Blue));
    draw::text(545, 108, QStringLiteral("+V"), plainText(Red));
    draw::text(470, 170, QStringLiteral("-I"), plainText(Blue));
    draw::line(0, 472, 118, 0, 5, 0, Black);
    arc(477, 111, 10, Black, 270, 360);
    draw::line(0, 487, 111, 0, 4, -45, Black);
    draw::line(0, 472, 119, 0, -50, 3, LightRed);
    arc(422, 129, 10, LightRed, 90, 180);
    draw::line(0, 412, 129, 0, -5, 40, LightRed);

    const DiodeReverseJunction junction = diodeReverseJunction(bias);
    // Ten columns from 110 to 290 are tested one by one against the half width, so a wider region
    // empties more of them. None falls on x 200: 190 is the last on the p side and 210 the first
    // on the n side. A depleted column loses the colour of its ions as well as its carriers.
    for (std::int16_t x = 110; x <= 290; x += 20) {
        const bool depleted = diodeColumnDepleted(x, junction.halfWidth);
        const bool pSide = x < 200;
        const std::int32_t ion = depleted ? ButtonFace : (pSide ? Red : Blue);
        const std::int32_t carrier = depleted ? White : (pSide ? Green : LightBlue);
        DrawCarrierColumn(x, 60, ion, carrier);
    }
    DrawDepletionBounds(50, junction.halfWidth);

    const QString biasText = FormatVoltage(bias);
    draw::line(2, junction.markerX, 93, 0, 0, 50, Red);
    // The bias stands over the marker's top, held left of the current axis: below the marker
    // the axis and the reverse curve's knee run through where it would stand.
    const std::int16_t currentAxisX = 472;
    // The text is centred on the marker until its right edge would pass 469. With a width of 40, a
    // marker at 440 gives a right edge of 460, while one at 460 would give 480 and is held at 469.
    const std::int16_t biasRight = static_cast<std::int16_t>(std::min(
        junction.markerX + draw::textWidth(biasText, plainText(Red)) / 2, currentAxisX - 3));
    draw::textRight(biasRight, 81, biasText, plainText(Red));

    draw::line(0, 370, 210, 0, 190, 60, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 370, 210, 0, 190, 60, Black, QStringLiteral("B"));
    // Trimming takes away blanks around the formatted figure, so the minus sign in the label
    // stands directly against the number.
    draw::text(380, 220, QStringLiteral("-I = -") + FormatCurrent(junction.current).trimmed(),
               plainText(Blue));
    draw::text(380, 235, QStringLiteral("Reverse Bias = -") + biasText.trimmed(), plainText(Red));
    draw::text(380, 250, QStringLiteral("Resistance = ") + FormatResistance(junction.resistance),
               plainText(LightBlue));

    draw::fraction(-20, 260, QStringLiteral("Diode Reverse Current"),
                   QStringLiteral("Reverse Bias Voltage."),
                   QStringLiteral("Diode Slope Resistance."), boldText(Blue));
    draw::text(-20, 284, PrincipleNote, RemarkText);
    draw::text(-20, 298,
               QStringLiteral("the width of the depletion region, input reverse bias voltages up "
                              "to 50V"),
               RemarkText);

    useCalcbox();
    draw::workedLine(10, 25, diodeReverseCurrentLine(bias, junction), plainText(LightBlue));
}

// The squared grid of the forward characteristic: 500 units a volt, 20 units a milliampere.
static void DrawResistanceGraph() {
    // The fine lines stand 10 units apart, which is 0.02V across and 0.5mA up. The ticks drawn
    // after them mark each 0.1V and each 1mA.
    for (int k = 0; k <= 450; k += 10)
        draw::line(0, static_cast<float>(70 + k), 20, 0, 0, 360, ButtonFace);
    for (int y = 20; y <= 380; y += 10)
        draw::line(0, 70, static_cast<float>(y), 0, 450, 0, ButtonFace);
    for (int k = 0; k <= 450; k += 50)
        draw::line(0, static_cast<float>(70 + k), 382, 0, 0, -5, Grey);
    for (int y = 20; y <= 360; y += 20)
        draw::line(0, 68, static_cast<float>(y), 0, 5, 0, Grey);
    draw::line(0, 70, 10, 0, 0, 370, Grey);
    draw::line(0, 70, 380, 0, 450, 0, Grey);
    // Label and position advance together: 19 labels from 0 to 18mA, each 20 units above the last.
    // A label's y is 11 less than that of its grid line, 369 for the line at 380, and its text
    // ends at x 55, left of the axis.
    float current = 0;
    for (int i = 1; i <= 361; i += 20) {
        draw::textRight(55, static_cast<std::int16_t>(370 - i), FormatCurrent(current),
                        plainText(Blue));
        current += 0.001f;
    }
    // The ten voltage labels run from 0 to 0.9V at 50 units each. Each starts 9 units left of its
    // grid line, x 61 for the line at 70, which puts the figures roughly under the tick.
    float voltage = 0;
    for (int j = 1; j <= 451; j += 50) {
        draw::text(static_cast<std::int16_t>(j + 60), 385,
                   FormatValue(voltage, 0) + QStringLiteral("V"), plainText(Red));
        voltage += 0.1f;
    }
    draw::line(0, 70, 380, -1, 324, 378, LightRed);
    // The aspect of 2.5 makes the ellipse 250 units high but only 100 wide from its centre. At 340
    // degrees it has reached about x 419 and y 214, where the steep last line takes over. Both
    // pieces add FontStep to y, so they stay joined when it changes.
    draw::circle(0, 325, 128 + FontStep, 250, LightRed, vb::radiansFromDegrees(270),
                 vb::radiansFromDegrees(340), 2.5f);
    draw::line(0, 419, 214 + FontStep, 0, 20, -195, LightRed);
}

void DiodeTheory::DrawForwardResistance() {
    YScale = 1.0f;
    const float voltage = values.BiasVoltage;
    const float current = values.DiodeCurrent;
    const float gridV = voltage * 50;
    const float gridI = current * 1000 * 2;
    // The two factors together give 500 units a volt and 20 a milliampere, the scale of the grid.
    // The starting values of 0.64V and 3mA fall at x 390 and y 320; the limits of 0.9V and 15mA
    // reach x 520 and y 80, still on the grid.
    const float pointX = gridV * 10 + 70;
    const float pointY = 380 - gridI * 10;
    DrawResistanceGraph();
    // With -1 before the last pair of numbers, that pair is the end point itself; with 0 it is an
    // offset from the start. These two lines therefore run to the axes wherever the point lies,
    // while the next two are stubs 15 units long.
    draw::line(2, pointX, pointY, -1, 70, pointY, Blue);
    draw::line(2, pointX, pointY, -1, pointX, 380, Blue);
    draw::line(2, pointX, pointY, 0, 15, 0, Blue);
    draw::line(2, pointX, pointY, 0, 0, -15, Blue);
    // The conversion to whole numbers and the dot run inside skipOnError, so an error raised by
    // either costs only the dot and the panel, the result and the worked line still follow.
    vb::skipOnError([&] { DrawDot(vb::CInt(pointX), vb::CInt(pointY), Blue); });

    const float resistance = diodePointResistance(voltage, current);
    const QString resistanceText = QStringLiteral(" = ") + FormatResistance(resistance);
    const TextStyle resultStyle = plainText(Green);
    // The white panel reaches past the resistance wherever its figures run long (an exponent
    // form), so that no grid line runs through them.
    const std::int16_t fractionWidth =
        FractionWidth(resultStyle.size, QStringLiteral("Forward resistance"), -1,
                      QStringLiteral("V"), QStringLiteral("I"), 0);
    // This adds up where the result text will end: the fraction starts at 140, a gap of 10 follows
    // it, then the text. The panel starts at 120 and keeps 10 units spare, so an end at 340 leaves
    // the usual 240 while an end at 370 widens it to 260.
    const int resultEnd = 140 + fractionWidth + 10 + draw::textWidth(resistanceText, resultStyle);
    const float panelWidth = static_cast<float>(std::max(240, resultEnd + 10 - 120));
    // The panel has to be drawn after the grid and the curve, which it covers, and before the
    // texts that stand on it.
    draw::line(0, 120, 60, 0, panelWidth, 100, White, QStringLiteral("BF"));
    draw::text(140, 80, QStringLiteral("V = ") + FormatVoltage(voltage), plainText(Red));
    draw::text(140, 100, QStringLiteral("I = ") + FormatCurrent(current), plainText(Blue));
    draw::fraction(140, 125, QStringLiteral("Forward resistance"), QStringLiteral("V"),
                   QStringLiteral("I"), resultStyle);
    // The gap of 10 is the one already counted in resultEnd, so the two must change together. The
    // position is taken from what was drawn last, so this line must directly follow the fraction.
    draw::text(draw::afterLast(10), 125, resistanceText, resultStyle);

    useCalcbox();
    // The worked line takes the same voltage and current as the point on the graph. For the
    // starting values the result is 0.64 / 0.003, about 213 ohms.
    draw::workedLine(10, 30, diodeResistanceLine(voltage, current), plainText(LightBlue));
}

KORVANE_WINDOW_FACTORY(DiodeTheory)
