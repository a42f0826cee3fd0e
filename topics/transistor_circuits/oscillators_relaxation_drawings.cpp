// The oscillators window's switching circuits: the astable multivibrator and its animation
// step, the unijunction transistor, and the UJT relaxation oscillator with its capacitor's
// charge cycles.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/exponential_curve.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/transistor_circuits/Oscillators.h"
#include "topics/transistor_circuits/oscillators_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// Both timers get this same interval, so the typed R and C values change the widths of the traces
// and not the pace of the steps.
constexpr int AstableStepMs = 500;
// Traces start at this x in the drawing's own frame, before XOffset is added. A stored trace
// position below it also makes drawAstableStep start again from here.
constexpr std::int16_t TraceStartX = 50;
// The limit is tested before a half-period is drawn, so a trace may run past it. The two widths
// share 100 units, so a step from 480 ends at 580 at most, still inside the white box that clears
// the traces, which reaches 590.
constexpr std::int16_t TraceEndX = 480;

// A Single's figures: a typed value carried into a worked line reads as it was typed.
constexpr int TypedFigures = 7;

// The x where the pen stands, in the drawing's own frame.
std::int16_t penX() {
    // CurrentX includes XOffset, while the draw calls take positions without it. Taking the offset
    // off lets the result go straight into the next draw call, as when "mA" is set right after a
    // rich-text label.
    return vb::CInt(TargetPicture().CurrentX() - XOffset);
}

// How far right the UJT and everything right of the R1-C1 column move so that R1's and C1's
// values, printed right of them, stand clear of the B2 wire, the emitter current's path and
// Rout; 0 while the values are short enough for the circuit as drawn.
std::int16_t ujtCircuitShift(float r1, float c1) {
    // The widths are measured at this text size, so the clearances hold only while the symbols
    // print their values at the same size.
    constexpr std::int16_t SymbolLabelSize = 7;
    const TextStyle label = plainText(Black, SymbolLabelSize);
    // R1 stands at x 45 and its value begins 11 to the right, so the text ends at 56 plus its
    // width.
    const int r1ValueEnd = 45 + 11 + draw::textWidth(FormatResistance(r1), label);
    const int c1ValueEnd = 45 + 15 + draw::textWidth(FormatCapacitance(c1), label);
    // R1's value must end 6 units short of the B2 wire at x 110, and C1's 6 units short of the
    // current path at x 97. The larger need wins: an R1 value 60 wide ends at 116 and asks for 12,
    // a C1 value 30 wide ends at 90 and asks for -1, so the shift is 12.
    return static_cast<std::int16_t>(std::max({0, r1ValueEnd + 6 - 110, c1ValueEnd + 6 - 97}));
}

// How far right R2, C2, TR2 and everything right of them move so that R1's value, printed
// right of R1, ends short of R2's body; 0 while it is short enough for the circuit as drawn.
std::int16_t astableRightShift(float r1) {
    const int r1LabelEnd = 300 + 11 + StandingResistorLabelWidth(QStringLiteral("1"), r1);
    // R2 is centred on x 390 and its body begins 8 to the left, at 382. With a gap of 4, a label
    // up to 67 wide needs no shift, and one 80 wide ends at 391 and gives 13.
    return static_cast<std::int16_t>(std::max(0, r1LabelEnd + 4 - (390 - 8)));
}

// How far right C1 moves so that its value, centred under it, starts clear of TR1's envelope:
// at most to R1's junction at x 300.
std::int16_t astableC1Shift(float c1) {
    const int valueHalf = draw::textWidth(FormatCapacitance(c1), plainText(Magenta, 7)) / 2;
    // C1's value is centred on x 252 and must start no further left than 239. Half a width of 20
    // gives a shift of 7, and 13 or less gives none. The cap of 23 is the length of the lead
    // between C1 and R1's junction: a larger shift would make that lead negative in the wiring
    // macro.
    return static_cast<std::int16_t>(std::clamp(239 + valueHalf - 252, 0, 23));
}

// How much further right TR2 and everything right of it move so that C2's value, centred
// under C2, ends clear of TR2's envelope.
std::int16_t astableTr2Shift(float c2) {
    const int valueHalf = draw::textWidth(FormatCapacitance(c2), plainText(Magenta, 7)) / 2;
    // There is room for half a width of 12 under C2 before its value meets TR2. Unlike C1's shift
    // this has no upper cap, because TR2 and the parts to its right can keep moving.
    return static_cast<std::int16_t>(std::max(0, valueHalf - 12));
}

} // namespace

// ---- astable multivibrator ----

void Oscillators::DrawAstableMultivibrator() {
    Values& v = values;
    Timer1->SetInterval(AstableStepMs);
    Timer2->SetInterval(AstableStepMs);
    // A redraw restarts the one-shot delay only while the animation runs.
    if (Timer1->Enabled() || Timer2->Enabled())
        Timer1->SetEnabled(true);
    // Both traces go back to the start together, because drawAstableStep tests Tr2TraceX alone and
    // advances the two by equal amounts.
    v.Tr2TraceX = TraceStartX;
    v.Tr1TraceX = TraceStartX;
    // Long R1, C1 and C2 values move parts of the circuit right (see the shifts).
    const std::int16_t shift = astableRightShift(v.AstableR1);
    // Two offsets are used from here on: right() carries R2 and C2 clear of R1's value, and
    // beyond() adds TR2's own shift for TR2, its collector resistor and the output terminals. A
    // part placed with the wrong one comes away from its wires when long values are typed.
    const auto right = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    const std::int16_t c1Shift = astableC1Shift(v.AstableC1);
    const std::int16_t tr2Shift = astableTr2Shift(v.AstableC2);
    const auto beyond = [&right, tr2Shift](int x) { return right(x + tr2Shift); };
    draw::step(DrawNpnTransistorLeft, 270, 130, QStringLiteral("T1"));
    draw::text(240, 150, QStringLiteral("TR1"), boldText(Blue));
    draw::step(DrawNpnTransistor, beyond(420), 130, QStringLiteral("T2"));
    draw::text(beyond(420), 150, QStringLiteral("TR2"), boldText(LightRed));
    draw::step(DrawCapacitorH, 225 + c1Shift, 93, QStringLiteral("1"), Magenta, double{v.AstableC1},
               -1);
    draw::step(DrawCapacitorH, right(415), 93, QStringLiteral("2"), Magenta, double{v.AstableC2},
               0);
    // The collector resistors are drawn with a fixed 1000 and no number. They take no part in
    // oscillatorAstable, which works from R1, C1, R2 and C2.
    draw::step(DrawResistorV, 201, 37, QString(), Black, 1000.0f);
    draw::step(DrawResistorV, 300, 37, QStringLiteral("1"), LightBlue, v.AstableR1);
    draw::step(DrawResistorV, right(390), 37, QStringLiteral("2"), LightBlue, v.AstableR2);
    draw::step(DrawResistorV, beyond(489), 37, QString(), Black, 1000.0f);
    // QString::arg fills the lowest-numbered marker left, so the arguments follow the marker
    // numbers and not their places in the string. Unshifted, the supply rail runs 99 + 90 + 99
    // from x 201 to 489, then the lower run comes back through C2 and C1. C1's shift is taken from
    // one lead and added to the other, 23 - s and 25 + s, so their sum stays 48.
    draw::macro(201, 27,
                QStringLiteral("c0 nd20 r99 nd20 r%1 nd20 r%5 nr40 d20 bd54 nr40 u8 l%6 bl40 l35 "
                               "bl%2 l%3 bl51 l%4")
                    .arg(90 + shift)
                    .arg(90 + shift)
                    .arg(23 - c1Shift)
                    .arg(25 + c1Shift)
                    .arg(99 + tr2Shift)
                    .arg(25 + tr2Shift));
    // The 0V rail spans the same 288 units as the supply rail plus both shifts, so it ends under
    // TR2's emitter wherever TR2 has moved.
    draw::macro(201, 170, QStringLiteral("c0 d40 r%1 nu40 r40").arg(288 + shift + tr2Shift));
    // These are the short ends of the cross-coupling, with blank moves between them. From x 300
    // the pen goes to 321, skips to 370 and draws to 390, both plus the shift, then drops 37 to
    // the base leads at y 130. The diagonals below join these ends, so the two must change
    // together.
    draw::macro(300, 93,
                QStringLiteral("c0 r21 br%1 r20 bd37 br%3 l%4 bl%2 l20")
                    .arg(49 + shift)
                    .arg(110 + shift)
                    .arg(29 + tr2Shift)
                    .arg(20 + tr2Shift));
    // With -1 as the fourth argument the last two numbers are an end point; with 0 they are
    // distances from the start. This diagonal takes TR1's base to the R2 and C2 junction, and the
    // next takes TR2's base to R1 and C1.
    draw::line(0, 290, 130, -1, right(370), 93, Black);
    draw::line(0, right(400), 130, -1, 319, 93, Black);
    draw::dotLarge(beyond(530), 27, Red);
    draw::dotLarge(beyond(530), 101, LightRed);
    draw::dotLarge(beyond(530), 210, Black);
    draw::line(0, 200, 101, 0, -40, 0, Black);
    draw::line(0, 200, 210, 0, -40, 0, Black);
    draw::dotLarge(160, 101, Blue);
    draw::dotLarge(160, 210, Black);
    draw::text(beyond(500), 12, QStringLiteral("Vcc = 6V"), plainText(Red));
    draw::text(beyond(510), 217, QStringLiteral("0V"), plainText(Black));
    draw::step(DrawEarth, 345, 210);

    // One result feeds the texts beside the circuit and the worked lines in the calculations box,
    // so the two cannot disagree.
    const OscillatorAstable a =
        oscillatorAstable(v.AstableR1, v.AstableC1, v.AstableR2, v.AstableC2);
    draw::text(63, 110, QStringLiteral(" = ") + resultTime(a.t1), plainText(Green));
    draw::text(63, 150, QStringLiteral(" = ") + resultTime(a.t2), plainText(Cyan));
    v.FrequencyF = singleOrInfinity(a.frequency);
    draw::text(63, 198, QStringLiteral(" = ") + resultFrequency(a.frequency, 0), plainText(Brown));
    // The first entry names std::pair and so fixes the element type as a pair of int; the braced
    // entries after it convert to that. The dots come after the wires so that they lie on top of
    // the joints.
    for (const auto& [x, y] : {std::pair{300, 27},
                               {right(390), 27},
                               {beyond(489), 27},
                               {201, 93},
                               {201, 100},
                               {300, 93},
                               {right(390), 93},
                               {beyond(489), 93},
                               {beyond(489), 100},
                               {201, 210},
                               {345, 210},
                               {beyond(489), 210}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::text(5, 90,
               QStringLiteral("Period t1 = 0.7") + SpacedTimes + QStringLiteral("C1") +
                   SpacedTimes + QStringLiteral("R1"),
               plainText(Green));
    draw::text(5, 130,
               QStringLiteral("Period t2 = 0.7") + SpacedTimes + QStringLiteral("C2") +
                   SpacedTimes + QStringLiteral("R2"),
               plainText(Cyan));
    draw::fraction(5, 175, QStringLiteral("Frequency"), QStringLiteral("1"),
                   QStringLiteral("t1 + t2"), plainText(Brown));

    // From here the drawing goes to the calculations box, so whatever belongs to the circuit
    // picture has to be drawn above this line.
    useCalcbox();
    draw::workedLines(10, 25,
                      oscillatorAstableLines(v.AstableR1, v.AstableC1, v.AstableR2, v.AstableC2, a),
                      CalculationText);
    // drawAstableStep sets XOffset for itself but not YScale, so the drawing's scale is put back
    // here before an animation step can draw again.
    YScale = DrawingYScale;
}

// One step of the animation: the other transistor conducts, the outputs and labels follow, and
// the two collector traces grow by one half-period, starting again at the left past x 480.
void Oscillators::drawAstableStep() {
    Values& v = values;
    XOffset = 60;
    // Testing one trace is enough, since both start together and move on by the same width. The
    // lower test also catches a position that has not been set yet, such as 0.
    if (v.Tr2TraceX < TraceStartX || v.Tr2TraceX > TraceEndX) {
        v.Tr2TraceX = TraceStartX;
        v.Tr1TraceX = TraceStartX;
        // The box clears both traces at once, from x -10 to 590 and y 230 to 350.
        draw::line(0, -10, 230, 0, 600, 120, White, QStringLiteral("BF"));
    }
    // The two shifts are added up again exactly as in DrawAstableMultivibrator, so that the labels
    // changed here land on the moved TR2 and its output.
    const int shift = astableRightShift(v.AstableR1) + astableTr2Shift(v.AstableC2);
    const auto beyond = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    draw::line(0, beyond(510), 150, 0, 35, 20, White, QStringLiteral("BF"));
    draw::line(0, 150, 150, 0, 30, 20, White, QStringLiteral("BF"));
    draw::text(beyond(500), 12, QStringLiteral("Vcc = 6V"), plainText(Red));
    draw::text(beyond(510), 217, QStringLiteral("0V"), plainText(Black));
    draw::dotLarge(160, 101, Blue);
    draw::dotLarge(160, 210, Black);
    draw::line(0, 220, 164, 0, 250, 30, White, QStringLiteral("BF"));

    KeptState& state = kept();
    // The flag flips between -1 and 0, and the casts keep both branches 16 bits wide. It lives in
    // the kept state and a redraw does not reset it, so the first step after a redraw still swaps
    // the transistors even though the traces start again at the left.
    state.Tr1Conducting = state.Tr1Conducting == 0 ? std::int16_t(-1) : std::int16_t(0);
    const bool tr1On = state.Tr1Conducting != 0;
    // A conducting transistor pulls its collector down to 0V and a cut-off one leaves it at 6V, so
    // TR2's output reads 6V while TR1 is on, and TR1's output below reads the reverse.
    draw::step(DrawVerticalLabelArrow, beyond(530), 210, 45, LightRed, -1,
               tr1On ? QStringLiteral("6V") : QStringLiteral("0V"), 0, -1);
    draw::step(DrawVerticalLabelArrow, 160, 210, 45, Blue, -1,
               tr1On ? QStringLiteral("0V") : QStringLiteral("6V"), 0, -1);
    draw::text(240, 165, tr1On ? QStringLiteral("ON") : QStringLiteral("OFF"), boldText(Black));
    draw::text(beyond(420), 165, tr1On ? QStringLiteral("OFF") : QStringLiteral("ON"),
               boldText(Black));

    const OscillatorAstable a =
        oscillatorAstable(v.AstableR1, v.AstableC1, v.AstableR2, v.AstableC2);
    v.FrequencyF = singleOrInfinity(a.frequency);
    // The widths keep the ratio of the two periods within 100 units: t1 of 1s and t2 of 3s give 25
    // and 75.
    const float w1 = a.width1;
    const float w2 = a.width2;
    // This is one cycle of the wave as a key to t1 and t2. A first argument of -2 goes on from
    // where the pen stands, so the order of the pieces matters: 5 along, up 20, w1 along, down, w2
    // along, up, 5 along.
    draw::line(0, 30, 60, 0, 5, 0, LightRed);
    for (const auto& [dx, dy] : {std::pair{0.0f, -20.0f},
                                 {w1, 0.0f},
                                 {0.0f, 20.0f},
                                 {w2, 0.0f},
                                 {0.0f, -20.0f},
                                 {5.0f, 0.0f}})
        draw::line(-2, 0, 0, 0, dx, dy, LightRed);
    // The grey marks stand under the three edges of the key wave. With widths of 25 and 75 they
    // fall at 35, 60 and 135.
    for (float x : {35.0f, 35 + w1, 35 + w1 + w2})
        draw::line(2, x, 65, 0, 0, 10, Grey);
    // The label starts 3 units left of the middle of its half-period, which is 35 + w1 / 2, so
    // that the two characters sit about centred.
    draw::text(vb::CInt(w1 / 2 + 32), 75, QStringLiteral("t1"), plainText(Green));
    draw::text(vb::CInt(w2 / 2 + w1 + 32), 75, QStringLiteral("t2"), plainText(Cyan));

    // TR2's collector rises when TR1 turns on; TR1's falls.
    const float level = tr1On ? w1 : w2;
    // TR2's trace is low at y 257 and high at 232. The edge is drawn first, and the level then
    // carries on from the pen for the whole half-period.
    if (tr1On) {
        draw::line(0, v.Tr2TraceX, 257, 0, 0, -25, LightRed);
        draw::line(-2, 0, 0, 0, level, 0, LightRed);
    } else {
        draw::line(0, v.Tr2TraceX, 232, 0, 0, 25, LightRed);
        draw::line(-2, 0, 0, 0, level, 0, LightRed);
    }
    // The pen must be read before the other trace moves it. The x kept here is where the next step
    // draws its edge, which joins one half-period to the next.
    v.Tr2TraceX = penX();
    if (tr1On) {
        // TR1's trace mirrors TR2's, between 282 high and 307 low, and takes the same width, so
        // the edges of the two stay one above the other.
        draw::line(0, v.Tr1TraceX, 282, 0, 0, 25, Blue);
        draw::line(-2, 0, 0, 0, level, 0, Blue);
    } else {
        draw::line(0, v.Tr1TraceX, 307, 0, 0, -25, Blue);
        draw::line(-2, 0, 0, 0, level, 0, Blue);
    }
    v.Tr1TraceX = penX();
    draw::richText(10, 215, QStringLiteral("TR2 Vsub(ce)"), plainText(LightRed));
    draw::richText(10, 263, QStringLiteral("TR1 Vsub(ce)"), plainText(Blue));
}

// ---- unijunction transistor ----

// The emitter characteristic: the rise to the peak, the negative-resistance fall and the
// valley, with its axes, from the axis at x.
void Oscillators::drawEmitterCharacteristic(std::int16_t x) {
    draw::macro(x, 30, QStringLiteral("c0 d100 r180"));
    float previous = 0;
    // The curve is a sine in steps of 3 degrees. It reaches its full height of 100 at i = 30, so
    // the peak stands at x + 20, where the callers draw their vertical marker. It stops at 144
    // degrees, about 59 above the base line, already on the falling side.
    for (int i = 1; i <= 48; ++i) {
        const auto e = static_cast<float>(vb::sinDegrees(-3 * i) * 100);
        draw::line(0, static_cast<float>(x - 10 + i - 1), 130 + previous, -1,
                   static_cast<float>(x - 10 + i), 130 + e, LightMagenta);
        previous = e;
    }
    // The arc takes over where the sine stops: 190 degrees on a radius of 98 is about 96.5 left of
    // the centre, near x + 38. It runs through the valley at x + 135 and rises again to 305
    // degrees. Changing the loop's length or the arc's angles opens a gap between them.
    draw::circle(0, static_cast<float>(x + 135), 60, 98, LightMagenta, vb::radiansFromDegrees(190),
                 vb::radiansFromDegrees(305), 0.75f);
}

void Oscillators::DrawUnijunctionTransistor() {
    const float vbb = values.AppliedVoltage;
    draw::macro(175, 40, QStringLiteral("c4 l35 d90 c3 d90 r35"));
    draw::dotLarge(175, 40, Red);
    draw::dotLarge(175, 220, Cyan);
    draw::text(155, 55, QStringLiteral("Base 2."), plainText(Red));
    draw::text(155, 195, QStringLiteral("Base 1."), plainText(Cyan));
    draw::line(0, 120, 75, 0, 40, 5, Red, QStringLiteral("BF"));
    // The yellow fill goes down before the blue outline; in the other order the fill would cover
    // the outline's inner edge.
    draw::line(0, 120, 80, 0, 40, 100, Yellow, QStringLiteral("BF"));
    draw::line(0, 120, 80, 0, 40, 100, Blue, QStringLiteral("B"));
    draw::line(0, 120, 180, 0, 40, 5, Cyan, QStringLiteral("BF"));
    draw::circle(-2, 120, 150, 15, LightBlue, 0, 0, 2.25f);
    draw::circle(0, 120, 150, 15, Magenta, 0, 0, 2.25f);
    draw::line(0, 50, 150, 0, 70, 0, LightBlue);
    draw::dotLarge(50, 150, LightBlue);
    draw::text(50, 130, QStringLiteral("Emitter"), plainText(LightBlue));
    draw::text(50, 155, QStringLiteral("P type"), plainText(LightBlue));
    draw::text(170, 140, QStringLiteral("N type"), plainText(Blue));
    draw::text(170, 155, QStringLiteral("Silicon Bar"), plainText(Blue));
    draw::line(0, 180, 137, 0, -40, -20, Blue);
    draw::text(20, 185, QStringLiteral("PN junction"), plainText(Magenta));
    draw::line(0, 80, 185, 0, 45, -40, Magenta);

    draw::macro(510, 20, QStringLiteral("c4 d30 l30 d20 c9 nl40 c3 d10 r30 d30"));
    draw::dotLarge(510, 20, Red);
    draw::dotLarge(445, 70, LightBlue);
    draw::dotLarge(510, 110, Cyan);
    draw::richText(520, 15, QStringLiteral("Bsub(2)"), plainText(Red));
    draw::richText(520, 105, QStringLiteral("Bsub(1)"), plainText(Cyan));
    draw::text(440, 55, QStringLiteral("E"), plainText(LightBlue));
    draw::step(DrawArrowRight, 480, 70, LightBlue, 6);
    draw::line(0, 480, 41, 0, 3, 45, Black, QStringLiteral("BF"));
    draw::text(510, 60, QStringLiteral("Symbol."), plainText(Black));

    // The base resistances as the stand-off ratio of 0.7 has them: 3k above, 7k below.
    draw::step(DrawResistorV, 400, 190, QStringLiteral("B2 = 3kOhms"), Red, 0.0f);
    draw::step(DrawResistorV, 400, 240, QStringLiteral("B1 = 7kOhms"), Cyan, 0.0f);
    // The pen draws the emitter lead and the diode, reaching the base junction at x 400. It then
    // jumps up 56 to draw the B2 lead to x 540, drops 106 and returns 240 along the bottom to x
    // 300, the emitter's side.
    draw::macro(300, 245,
                QStringLiteral("c0 r45 u10 m20,10 u10 d20 u10 m-20,10 u10 br20 r35 bu56 r140 bd106 "
                               "l240 "));
    draw::dotLarge(300, 245, Green);
    draw::dotLarge(300, 295, Green);
    draw::dotLarge(540, 189, Brown);
    draw::dotLarge(540, 295, Brown);
    draw::dot(400, 245, Black);
    draw::dot(400, 295, Black);
    draw::step(DrawVerticalLabelArrow, 300, 290, 13, Green, 0, QStringLiteral("Vsub(E)"), 0, -1);
    draw::step(DrawVerticalLabelArrow, 540, 290, 40, Brown, 0, QStringLiteral("Vsub(BB)"), 0, -1);
    draw::text(260, 220, QStringLiteral("PN junction Vd = .6V"), plainText(Magenta));
    draw::step(DrawHorizontalLabelArrow, 410, 175, 60, Blue, QStringLiteral("IB2"), 0, -1);
    draw::step(DrawHorizontalLabelArrow, 320, 263, 25, Blue, QStringLiteral("IE"), 0, -1);
    draw::text(350, 300, QStringLiteral("UJT equivalent circuit"), plainText(Black));

    drawEmitterCharacteristic(250);
    draw::richText(230, 30, QStringLiteral("Vsub(E)"), plainText(Cyan));
    draw::richText(420, 132, QStringLiteral("Isub(E)"), plainText(Grey));
    draw::text(penX(), 132, QStringLiteral("mA"), plainText(Grey));
    // The milliamp figures stand 17 units apart from x 270, so the last that fits is 9, at x 406.
    for (int k = 0, x = 270; x <= 420; ++k, x += 17)
        draw::text(static_cast<std::int16_t>(x), 132, valueText(static_cast<float>(k + 1)),
                   plainText(Grey));
    // The marker is 20 right of the axis at 250, which is where drawEmitterCharacteristic puts the
    // peak.
    draw::line(2, 270, 25, 0, 0, 105, ButtonFace);
    draw::richText(280, 25, QStringLiteral("Vsub(Epeak)"), plainText(LightMagenta));
    draw::text(310, 65, QStringLiteral("Negative resistance"), plainText(Grey));
    draw::text(350, 78, QStringLiteral("region"), plainText(Grey));
    draw::text(280, 150, QStringLiteral("UJT emitter characteristics"), plainText(Black));

    // With VBB at 10 V the peak point is 0.7 × 10 + 0.6 = 7.6 V, and the base current 10 / 10000
    // is 1mA.
    const float peak = oscillatorUjtPeakVoltage(vbb);
    const float base2 = oscillatorUjtBase2Current(vbb);
    draw::fraction(-20, 240, QStringLiteral("Intrinsic stand-off ratio ( η )"),
                   QStringLiteral("RB1"), QStringLiteral("RB1 + RB2"), plainText(LightRed));
    // afterLast gives a place just past what was drawn last, so this text must directly follow its
    // fraction. A draw call put between them would move it.
    draw::text(draw::afterLast(10), 240, QStringLiteral(" = .7"), plainText(LightRed));
    draw::richText(10, 270, QStringLiteral("Vsub(Epeak)"), plainText(LightMagenta));
    draw::text(penX(), 270,
               QStringLiteral("= Vd + (η") + SpacedTimes + QStringLiteral("VBB) = ") +
                   FormatVoltage(peak),
               plainText(LightMagenta));
    draw::fraction(-20, 295, QStringLiteral("IB2"), QStringLiteral("VBB"),
                   QStringLiteral("RB1 + RB2"), plainText(Blue));
    draw::text(draw::afterLast(10), 295, QStringLiteral(" = ") + FormatCurrent(base2),
               plainText(Blue));

    useCalcbox();
    const TextStyle style = CalculationText;
    draw::fraction(10, 30, QStringLiteral("Intrinsic stand-off ratio ( η )"),
                   QStringLiteral("7000"), QStringLiteral("7000 + 3000"), style);
    draw::text(draw::afterLast(10), 30, QStringLiteral(" = .7"), style);
    draw::richText(10, 60, QStringLiteral("Vsub(Epeak)"), style);
    draw::text(draw::afterLast(10), 60,
               QStringLiteral("= .6 + (.7") + SpacedTimes + FormatCarried(vbb, TypedFigures) +
                   QStringLiteral(") = ") +
                   FormatRoundedUnitChange(peak, u"V", FormatVoltage(peak)),
               style);
    draw::fraction(10, 90, QStringLiteral("IB2"), FormatCarried(vbb, TypedFigures),
                   QStringLiteral("7000 + 3000"), style);
    draw::text(draw::afterLast(10), 90,
               QStringLiteral(" = ") + FormatRoundedUnitChange(base2, u"A", FormatCurrent(base2)),
               style);
}

// ---- UJT oscillator ----

void Oscillators::DrawChargeCycle(std::int16_t& SpacedTimes) {
    // Inside this method SpacedTimes is the x position passed by reference, and it hides the
    // multiplication sign of the same name used elsewhere. It counts in the picture's own units
    // with XOffset already included.
    const float start = SpacedTimes;
    const float scale = YScale;
    // The points go to the picture without the usual scaling, so YScale is applied by hand. While
    // the decay term falls from 1 towards 0, y climbs from 26 × 9 = 234 towards 26 × 8 = 208.
    PlotExponentialCurve(
        [&](float a) { return QPointF(start + 30 * a, 26 * (9 - (1 - decayTerm(a))) * scale); },
        LightCyan);
    // The charge curve leaves the pen at its right end, and the discharge starts from that x,
    // rounded to a whole number.
    SpacedTimes = vb::CInt(TargetPicture().CurrentX());
    const float end = SpacedTimes;
    // The discharge mirrors the charge, from 208 back towards 234, but with 4 units of x to each
    // unit of a instead of 30, so it falls far more steeply.
    PlotExponentialCurve(
        [&](float a) { return QPointF(end + 4 * a, 26 * (9 - decayTerm(a)) * scale); }, Blue);
}

void Oscillators::DrawUjtOscillator() {
    const Values& v = values;
    const std::int16_t shift = ujtCircuitShift(v.ResistanceR, v.CapacitanceC);
    const auto at = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    // The emitter lead grows by the shift, so it still reaches back to the R1 and C1 column, which
    // stays at x 45 while the UJT moves.
    draw::macro(at(110), 80, QStringLiteral("c0 d30 l30 d20 nl%1 d10 r30 d30").arg(37 + shift));
    // The two blank drops of 40 leave room for R1 and C1. The top and bottom leads both grow by
    // the same shift, so the loop still closes at the moved column, and the last piece is the
    // output lead at y 160.
    draw::macro(at(200), 25,
                QStringLiteral("c0 l90 nd60 l%1 d20 bd40 d90 bd40 d20 r%1 nr90 u20 bu55 r50")
                    .arg(65 + shift));
    draw::dotLarge(at(160), 160, Red);
    draw::text(at(140), 140, QStringLiteral("Output"), plainText(Red));
    draw::richText(at(120), 75, QStringLiteral("Bsub(2)"), plainText(Black));
    draw::richText(at(120), 165, QStringLiteral("Bsub(1)"), plainText(Black));
    draw::text(at(60), 115, QStringLiteral("E"), plainText(Black));
    draw::step(DrawArrowRight, at(80), 130, Black, 6);
    draw::line(0, at(80), 101, 0, 3, 45, Black, QStringLiteral("BF"));
    draw::text(at(120), 110, QStringLiteral("Vd = .6V"), plainText(Grey));
    draw::text(at(120), 122, QStringLiteral("n = .7"), plainText(Grey));
    // Blue marks the discharge, from C1 through the emitter and down to Rout, and light cyan below
    // marks the charge through R1. DrawChargeCycle uses the same two colours for its curves.
    draw::macro(50, 185, QStringLiteral("y2 c1 u35 r%1 d80").arg(47 + shift));
    draw::step(DrawArrowDown, at(97), 230, Blue, 6);
    draw::macro(25, 30, QStringLiteral("y2 c11 d180"));
    draw::step(DrawArrowDown, 25, 210, LightCyan, 6);
    draw::dotLarge(at(200), 25, Brown);
    draw::dotLarge(at(200), 234, Brown);
    draw::step(DrawVerticalLabelArrow, at(200), 229, 93, Brown, 0, QStringLiteral("Vsub(BB)"), 0,
               -1);
    draw::step(DrawResistorV, 45, 35, QStringLiteral("1"), LightBlue, v.ResistanceR);
    draw::step(DrawCapacitorV, 45, 170, QStringLiteral("1"), Magenta, v.CapacitanceC);
    draw::step(DrawResistorV, at(110), 170, QStringLiteral("out"), LightBlue, 250.0f);
    draw::step(DrawEarth, at(150), 235);
    draw::dot(45, 130, Black);
    for (const auto& [x, y] : {std::pair{150, 235}, {110, 25}, {110, 160}, {110, 235}})
        draw::dot(at(x), static_cast<std::int16_t>(y), Black);

    // The capacitor's voltage: three charge and discharge cycles.
    draw::macro(340, 180, QStringLiteral("c0 d60 r170 bu5 y3 c8 l170"));
    draw::step(DrawArrowUp, 340, 180, Black, 6);
    // DrawChargeCycle plots straight into the picture, so the offset is added here, unlike in the
    // draw calls around it.
    std::int16_t cycleX = static_cast<std::int16_t>(XOffset + 340);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A cycle that fails is passed over, so the rest of the picture is still drawn.
        vb::skipOnError([&] { DrawChargeCycle(cycleX); });
        // The next cycle begins where the discharge left the pen. The x that DrawChargeCycle
        // leaves in its argument is the end of the charge, so it is overwritten here.
        cycleX = vb::CInt(TargetPicture().CurrentX());
    }
    draw::step(DrawArrowRight, 510, 240, Black, 7);
    draw::text(515, 233, QStringLiteral("Time"), plainText(Black));
    draw::text(350, 180, QStringLiteral("Voltage across C1"), plainText(Black));
    draw::richText(285, 225, QStringLiteral("Vsub(EB1 sat)"), plainText(Black));

    draw::macro(340, 280, QStringLiteral("c4 r49 u20 r5 d20 r49 u20 r5 d20 r49 u20 r5 d20 r5"));
    draw::richText(350, 290, QStringLiteral("Output developed across Rsub(out)"), plainText(Red));
    draw::step(DrawHorizontalLabelArrow, 400, 260, 18, LightRed, QStringLiteral("t"), -1, -1);

    draw::richText(285, 110, QStringLiteral("Vsub(EB1 sat)"), plainText(Black));
    draw::line(3, 350, 118, 0, 200, 0, ButtonFace);
    drawEmitterCharacteristic(350);
    draw::richText(330, 30, QStringLiteral("Vsub(E)"), plainText(Cyan));
    draw::richText(520, 132, QStringLiteral("Isub(E)"), plainText(Grey));
    draw::text(penX(), 132, QStringLiteral("mA"), plainText(Grey));
    for (int k = 0, x = 370; x <= 420; ++k, x += 17)
        draw::text(static_cast<std::int16_t>(x), 132, valueText(static_cast<float>(k + 1)),
                   plainText(Grey));
    draw::line(3, 370, 25, 0, 0, 105, ButtonFace);
    draw::richText(380, 25, QStringLiteral("Vsub(Epeak)"), plainText(LightMagenta));
    draw::text(380, 150, QStringLiteral("UJT emitter characteristics"), plainText(Black));

    const OscillatorUjtTiming timing =
        oscillatorUjtTiming(v.AppliedVoltage, v.ResistanceR, v.CapacitanceC);
    // The same two texts are set beside the circuit and in the calculations, so both places show
    // one rounding.
    const QString periodText = resultTime(timing.period);
    const QString frequencyText = resultFrequency(timing.frequency, 0);
    draw::richText(10, 260,
                   QStringLiteral("t = C1") + SpacedTimes + QStringLiteral("R1") + SpacedTimes +
                       QStringLiteral("Logsub( e)"),
                   plainText(LightRed));
    // The x is read straight after the rich text, so the fraction follows it. With VBB at 10 V the
    // fraction is 7.5 / 2.4, or 3.125, and its natural logarithm multiplies C1 × R1.
    draw::fraction(penX(), 260, QStringLiteral("("), QStringLiteral("VBB - VEB1sat"),
                   QStringLiteral("VBB - n") + SpacedTimes + QStringLiteral("VBB - Vd"),
                   plainText(LightRed), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 260, QStringLiteral(") = ") + periodText, plainText(LightRed));
    draw::fraction(-20, 290, QStringLiteral("Frequency"), QStringLiteral("1"), QStringLiteral("t"),
                   plainText(Green));
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + frequencyText, plainText(Green));

    useCalcbox();
    const TextStyle style = CalculationText;
    // The typed values enter the period as typed: the logarithm turns on their last digits.
    const auto typed = [](float value) { return FormatCarried(value, TypedFigures); };
    draw::richText(10, 30,
                   QStringLiteral("t = ") + typed(v.CapacitanceC) + SpacedTimes +
                       typed(v.ResistanceR) + SpacedTimes + QStringLiteral("Logsub( e)"),
                   style);
    draw::fraction(draw::afterLast(10), 30, QStringLiteral("("),
                   typed(v.AppliedVoltage) + QStringLiteral(" - 2.5V"),
                   typed(v.AppliedVoltage) + QStringLiteral(" - .7") + SpacedTimes +
                       typed(v.AppliedVoltage) + QStringLiteral(" - .6"),
                   style, draw::Equals::Hidden);
    // The period is narrowed to a float only where it fits one; a larger period stays a double and
    // keeps its finite value.
    draw::text(draw::afterLast(5), 30,
               QStringLiteral(") ") +
                   (fitsSingle(timing.period)
                        ? FormatRestatedEnding(static_cast<float>(timing.period), periodText)
                        : FormatRestatedEnding(timing.period, periodText)),
               style);
    draw::richText(10, 60, QStringLiteral("Natural Log sub(e) = Log"), style);
    draw::text(draw::afterLast(), 63, QStringLiteral("2.71828"), style);
    // Where the UJT never fires there is no period to invert: 1/0 is no frequency, so the line
    // says why there is none rather than set 1/0 equal to 0Hz.
    if (timing.period == 0) {
        // A supply of 2.5 V comes here: its peak point is 0.7 × 2.5 + 0.6 = 2.35 V, below the 2.5
        // V valley.
        draw::text(10, 90,
                   QStringLiteral("Frequency = ") + frequencyText +
                       QStringLiteral(" (the UJT never fires)"),
                   style);
        // The return keeps a zero period out of the division below. A line added after that
        // division will not appear for such a supply.
        return;
    }
    // The period is carried with every figure a Single holds of it: with a figure more than
    // the frequency shows, 1/0.1022 is 9.78, beside a frequency of 9.79Hz.
    const QString period = fitsSingle(timing.period)
                               ? FormatCarried(static_cast<float>(timing.period), TypedFigures)
                               : FormatCarried(timing.period, TypedFigures);
    // The text set under the 1 is the same one that is read back and inverted below, so working
    // the line by hand from the printed figures gives the printed result.
    draw::fraction(10, 90, QStringLiteral("Frequency"), QStringLiteral("1"), period, style);
    // One over the period printed, in hertz, before the change of prefix.
    draw::text(draw::afterLast(10), 90,
               QStringLiteral(" = ") +
                   FormatRoundedUnitChange(1 / ValueAsPrinted(period), u"Hz", frequencyText),
               style);
}
