// The inductance topic window: its sub-topic table, the switched coil with its field rings,
// the induced voltage and inductive energy, the stepped RL waveforms and the time constant.
#include "topics/reactive/Inductance.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/exponential_curve.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/double_result.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/InductanceNotes.h"
#include "topics/reactive/inductance_calculations.h"
#include "topics/reactive/time_constant_axes.h"

#include <QList>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The field rings' vertical radii, tick by tick, while the field grows; it collapses in the
// opposite order.
constexpr float RingRadii[] = {16, 32, 50, 63};

// A fraction that follows its label without " = ", and the text after it.
void followingFraction(std::int16_t x, std::int16_t y, const FollowingFraction& line,
                       TextStyle style) {
    // The fraction must be drawn first: the text after it takes its x from where that drawing
    // ended.
    draw::fraction(x, y, line.label, line.numerator, line.denominator, style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), y, line.text, style);
}

// Where the value DrawInductorV prints right of a coil at x ends.
int inductorValueEnd(int x, float henries) {
    // This has to stay the size in which DrawInductorV prints its value. A different size would
    // measure a wrong width, and the parts placed to the right of the coil could run into the
    // text.
    constexpr std::int16_t SymbolLabelSize = 7;
    return x + 12 + draw::textWidth(FormatInductance(henries), plainText(Black, SymbolLabelSize));
}

} // namespace

// Builds the window in two steps: the timers of the ring chain, then the table that binds each
// sub-topic to its drawing method, entry fields, notes and trigger. The base class works from that
// table, so a new sub-topic is mainly a new row here.
Inductance::Inductance()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("INDUCTANCE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .xOffset = 0}) {
    // One timer for each entry of RingRadii. They all start disabled; workSwitch starts the first,
    // and each tick then starts the next.
    for (int k = 0; k < 4; ++k) {
        auto* timer = new vb::Timer(this);
        timer->SetName(QStringLiteral("Timer1"));
        timer->SetIndex(static_cast<std::int16_t>(k));
        timer->SetEnabled(false);
        timer->SetInterval(RingTickMs);
        // k is captured by value because the connection outlives the loop, so each timer keeps its
        // own index.
        connect(timer, &vb::Timer::Tick, this, [this, k] { Timer1_Timer(k); });
        Timer1[k] = timer;
    }

    using Q = Quantity;
    using namespace InductanceNotes;
    // The fields below are tied to members of this one struct, and several sub-topics use the same
    // member under different captions: SwitchTime is the switch speed, the rate of change and t1,
    // and CurrentI1 is also the energy page's current I.
    Values& v = values;
    const ValuePair applied{QStringLiteral("Applied Voltage"), Q::PositiveVoltage, v.SupplyVoltage};
    const ValuePair inductance{QStringLiteral("Inductance L"), Q::Inductance, v.CoilInductance};
    // L, R1 and t1 share this hold because each of them can break the rule that t1 is at most 5T.
    // The applied voltage has no part in T, so its field goes without.
    const EntryLimitProcedure steadyStateHold = procedure(&Inductance::holdT1ToSteadyState);
    // The times and resistances below divide the window's sums: none of them can be 0.
    const ValuePair rateOfChange{.caption = QStringLiteral("Rate of Change"),
                                 .quantity = Q::Time,
                                 .variable = v.SwitchTime,
                                 .above = 0};
    // The variable comes in by reference so that the pair is made from the window's own member and
    // not from a parameter local to the lambda.
    const auto divisor = [](const QString& caption, Quantity quantity, float& variable) {
        return ValuePair{
            .caption = caption, .quantity = quantity, .variable = variable, .above = 0};
    };
    // The order of rows and fields matters. WaveformSubTopic has to identify the waveforms row,
    // and TimeT1Field has to match the place of t1 among the values of the last row, or the wrong
    // entry would be held to 5T.
    setSubTopics({
        {.heading = QStringLiteral("Storing Energy in an Inductor."),
         .draw = procedure(&Inductance::DrawStoringEnergy),
         .values = {applied, inductance,
                    divisor(QStringLiteral("Resistor R2"), Q::Resistance, v.DischargeResistance),
                    divisor(QStringLiteral("Switch Speed"), Q::Time, v.SwitchTime)},
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&Inductance::switchCaptions),
         .notes = StoringEnergy,
         .trigger = procedure(&Inductance::workSwitch)},
        {.heading = QStringLiteral("Calculating an Induced Voltage."),
         .draw = procedure(&Inductance::DrawInducedVoltage),
         .values = {inductance,
                    {QStringLiteral("Current I1"), Q::Current, v.CurrentI1},
                    {QStringLiteral("Current I2"), Q::Current, v.CurrentI2},
                    rateOfChange},
         .notes = InducedEmf},
        {.heading = QStringLiteral("Calculating Inductive Energy."),
         .draw = procedure(&Inductance::DrawInductiveEnergy),
         .values = {inductance,
                    {QStringLiteral("Current I"), Q::Current, v.CurrentI1},
                    rateOfChange},
         .notes = InductiveEnergy},
        {.heading = QStringLiteral("Inductive Circuit Waveforms."),
         .draw = procedure(&Inductance::DrawInductiveWaveforms),
         .values = {applied,
                    inductance,
                    {QStringLiteral("Resistor R1,R2"), Q::Resistance, v.SeriesResistance}},
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&Inductance::waveformCaptions),
         .notes = Waveforms,
         .calcboxHeight = 167,
         .trigger = procedure(&Inductance::addWaveformSegment)},
        {.heading = QStringLiteral("Calculating RL Time Constant."),
         .draw = procedure(&Inductance::DrawRLTimeConstant),
         .values = {applied,
                    {.caption = QStringLiteral("Inductance L"),
                     .quantity = Q::Inductance,
                     .variable = v.CoilInductance,
                     .limitByWindow = steadyStateHold},
                    {.caption = QStringLiteral("Resistor R1"),
                     .quantity = Q::Resistance,
                     .variable = v.SeriesResistance,
                     .limitByWindow = steadyStateHold,
                     .above = 0},
                    {.caption = QStringLiteral("Time t1"),
                     .quantity = Q::Time,
                     .variable = v.SwitchTime,
                     .limitByWindow = steadyStateHold}},
         .notes = TimeConstant,
         .calcboxHeight = 200},
    });
}

// Every value but the switch goes back to its default. A sweep drawn by an earlier set-up
// and never clicked on is taken back, so that however often the set-up runs, the first
// drawing shows the same segment.
void Inductance::resetValues() {
    // Assigning into the existing struct leaves the members at the same addresses, so the entry
    // fields set up in the constructor still refer to them.
    values = {};
    // With this flag off, the energy-storing page is drawn without a current path or graph until
    // the switch is clicked.
    switchWorked_ = false;
    // Suppose a sweep starts with S1 at -1: its automatic first segment leaves S1 at 0. Taking 0
    // as the new start would turn the first segment from a decay into a build-up, so the old start
    // is kept. After a click, the new sweep goes on from the present switch position.
    if (!(sweep.steps() == 1 && !sweepClicked_))
        sweepStart_ = S1Closed;
    // The restart and the cleared flag must come after the test above, which reads both.
    sweep.restart();
    sweepClicked_ = false;
}

// A value entered in the waveforms starts a new sweep, with S1 closed before its first
// segment: the segment is a decay.
void Inductance::SelectButton_Click(int index) {
    // The sweep is put back before the base class handles the entry, so that any drawing done
    // there already starts from the new sweep. Entries in the other sub-topics leave the switch
    // alone.
    if (SubTopic[TopicNumber] == WaveformSubTopic) {
        S1Closed = -1;
        sweepStart_ = S1Closed;
        sweep.restart();
        sweepClicked_ = false;
    }
    TopicWindow::SelectButton_Click(index);
}

// The rings stop with the window.
void Inductance::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // The timers are stopped before the base class runs, so no tick draws into a window that is
    // closing. If the closing is cancelled the chain stays stopped until the next switch click
    // starts it again.
    for (vb::Timer* timer : Timer1)
        timer->SetEnabled(false);
    TopicWindow::Form_QueryUnload(cancel, mode);
}

// Turns the switch over and starts the ring chain. Only the first trigger button is shown for this
// page, so any other index is ignored. The rings follow from the ticks, while the current path and
// graph come from drawSwitchedCurrent once switchWorked_ is set.
void Inductance::workSwitch(int index) {
    if (index != 0)
        return;
    // S1Closed holds -1 for closed and 0 for open. Other non-zero values must be kept out, because
    // the opposite switch is found with ~, which turns only -1 into 0.
    S1Closed = S1Closed == 0 ? -1 : 0;
    switchWorked_ = true;
    Timer1[0]->SetEnabled(true);
}

// Only counts the step; the segment itself appears when DrawInductiveWaveforms replays the sweep.
// The click flag tells resetValues that the user has moved the sweep on, so its switch position is
// worth carrying over.
void Inductance::addWaveformSegment(int) {
    sweep.advance();
    sweepClicked_ = true;
}

// The caption names what the next click does.
QStringList Inductance::switchCaptions() const {
    // With S1 closed the next click opens it, hence the decay caption; with S1 open the next click
    // builds the current.
    return {S1Closed != 0 ? QStringLiteral("Current Decay") : QStringLiteral("Build Current")};
}

QStringList Inductance::waveformCaptions() const {
    // S1Closed is rewritten by the replay in DrawInductiveWaveforms, so this caption follows the
    // last segment drawn, not a click of the energy-storing page.
    return {S1Closed == 0 ? QStringLiteral("S1 ON : S2 OFF") : QStringLiteral("S1 OFF : S2 ON")};
}

// One tick of the ring chain: a ring pair grown in grey or erased in white, by the switch as
// it stands now, on this window's picture whatever it shows; the coil is drawn over it again.
void Inductance::Timer1_Timer(int index) {
    // Each timer fires once per chain: it is switched off first, or it would repeat its ring at
    // every interval.
    Timer1[index]->SetEnabled(false);
    const bool building = S1Closed != 0;
    {
        // The braces end this drawing context before the next timer is started.
        const DrawingContext context = drawingContext();
        // Growing, ticks 0 to 3 draw radii 16, 32, 50 and 63. Collapsing, the index is mirrored,
        // so tick 0 erases 63 and tick 3 erases 16: the field shrinks from the outside in.
        const float radius = building ? RingRadii[index] : RingRadii[3 - index];
        const std::int32_t colour = building ? Grey : White;
        draw::circle(0, 160, 125, radius, colour, 0, 0, 2);
        draw::circle(0, 232, 125, radius, colour, 0, 0, 2);
        // The white rings cut through the I2 path, which lies between x 240 and 290, so it is
        // restored after the last one. The macro repeats the one in drawSwitchedCurrent, and the
        // two must be changed together.
        if (index == 3 && !building)
            draw::macro(240, 90, QStringLiteral("C2 U20 R50 D110 L50 U90"));
        // Rings on both sides cross the coil, and a white one would leave gaps in its turns.
        draw::step(&Inductance::DrawCoilWindings, this);
    }
    // The fourth tick, index 3, ends the chain; there is no timer after it.
    if (index < 3)
        Timer1[index + 1]->SetEnabled(true);
}

// ---- sub-topic 0 ----

void Inductance::DrawStoringEnergy() {
    // The values are not const here, because the discharge current worked out below is stored back
    // in them.
    Values& v = values;
    draw::step(&Inductance::DrawCoilWindings, this);
    draw::step(DrawBattery, 50, 95, 5, -1);
    // The blank moves leave gaps for the parts. From (50, 95) the top wire breaks at x 100 to 150
    // for R1 and 235 to 265 for S2, the right side at y 99 to 138 for R2, and the bottom at x 135
    // to 105 for S1. It ends at (50, 148), leaving the battery's gap.
    draw::macro(50, 95,
                QStringLiteral("C0 U38 R50 BR50 R85 BR30 R47 D42 BD39 D55 L177 BL30 L55 U45"));
    draw::step(DrawResistorH, 93, 57, QStringLiteral("1"), LightBlue, 0.0f);
    draw::step(DrawResistorV, 312, 90, QStringLiteral("2"), Green, v.DischargeResistance);
    draw::step(DrawPushButton, 105, 178, S1Closed, QStringLiteral("S1"));
    // S2 is the complement of S1: ~ turns -1 into 0 and 0 into -1, so exactly one of the two is
    // drawn closed.
    draw::step(DrawPushButton, 237, 42, static_cast<std::int16_t>(~S1Closed), QStringLiteral("S2"));
    draw::dot(204, 57, Black);
    draw::dot(202, 193, Black);
    if (switchWorked_)
        drawSwitchedCurrent();

    const double dischargeI2 = dischargeCurrent(v.SupplyVoltage, v.DischargeResistance);
    // This overwrites the member that the induced voltage page offers as its I2 entry. The text
    // below prints the double, so narrowing to float does not touch what is shown.
    v.CurrentI2 = singleOrInfinity(dischargeI2);
    // By the formula printed at the foot, 10 V across an R2 of 5 ohms gives 2 A; with 0.5 H and a
    // switch time of 0.01 s the back EMF is 0.5 × 2 / 0.01 = 100 V, shown with a minus sign.
    const double emf =
        backEmf(v.SupplyVoltage, v.DischargeResistance, v.SwitchTime, v.CoilInductance);
    draw::text(500, 215, QStringLiteral("Applied V = ") + FormatVoltage(v.SupplyVoltage),
               boldText(Red));
    draw::text(500, 230, QStringLiteral("L = ") + FormatInductance(v.CoilInductance),
               boldText(LightRed));
    draw::text(500, 245, QStringLiteral("R2 = ") + FormatResistance(v.DischargeResistance),
               boldText(Green));
    draw::text(500, 260, QStringLiteral("I2 = ") + FormatCurrent(dischargeI2), boldText(Green));
    draw::text(500, 275, QStringLiteral("Switch time = ") + FormatTime(v.SwitchTime),
               boldText(Brown));
    // The minus sign belongs to the label, so the value is trimmed to stand directly against it.
    draw::text(500, 290, QStringLiteral("Back EMF. = -") + FormatVoltage(emf).trimmed(),
               boldText(Magenta));
    draw::fraction(50, 280, QStringLiteral("Back EMF. = -L ") + Times + QLatin1Char(' '),
                   QStringLiteral("V ") + Divide + QStringLiteral(" R2"), QStringLiteral("t"),
                   boldText(Magenta), draw::Equals::Hidden);

    // From here on the coordinates are those of the calculation box, so everything meant for the
    // main picture has to be drawn before this call. The other pages keep the same order.
    useCalcbox();
    followingFraction(
        10, 25, backEmfLine(v.SupplyVoltage, v.DischargeResistance, v.SwitchTime, v.CoilInductance),
        CalculationText);
}

// What the last click left: the current path of the switch position with its arrows and
// labels, and the current graph with the phase in progress highlighted. The rings are the
// ticks' alone.
void Inductance::drawSwitchedCurrent() {
    // With S1 closed the path runs from the battery side through the coil, so the loop is left
    // open at x 55 between y 90 and 160. With S1 open the coil feeds R2, and the path from (240,
    // 90) closes on itself.
    if (S1Closed != 0) {
        draw::macro(55, 90, QStringLiteral("C9 U20 R150 D110 L150 U20"));
        draw::step(DrawArrowUp, 205, 75, LightBlue, 7);
        draw::step(DrawArrowUp, 205, 170, LightBlue, 7);
        draw::text(80, 80, QStringLiteral("I1"), plainText(LightBlue));
        draw::text(200, 35, QStringLiteral("+"), boldText(LightRed, 10));
        draw::text(200, 200, QStringLiteral("-"), boldText(LightRed, 10));
    } else {
        draw::macro(240, 90, QStringLiteral("C2 U20 R50 D110 L50 U90"));
        draw::step(DrawArrowDown, 290, 95, Green, 7);
        draw::step(DrawArrowDown, 290, 160, Green, 7);
        draw::text(260, 80, QStringLiteral("I2"), plainText(Green));
    }
    draw::step(&Inductance::DrawGrowthDecayCurves, this);
}

// Draws both curves every time and changes only their colours: the phase in progress gets its own
// colour and the other one ButtonFace, so the highlight of the earlier phase is painted over.
void Inductance::DrawGrowthDecayCurves() {
    DrawLine(0, 380, 185, 0, 150, 0, Black, QString());
    DrawLine(0, 380, 85, 0, 0, 100, Black, QString());
    PrintText(365, 85, QStringLiteral("+"), Black, 10, -1, 0);
    const bool building = S1Closed != 0;
    const std::int32_t growth = building ? LightBlue : ButtonFace;
    const std::int32_t decay = building ? ButtonFace : Green;
    vb::PictureBox& picture = TargetPicture();
    // The curve points are given with y already multiplied by YScale, unlike the coordinates
    // handed to DrawLine. The local copy lets the lambdas capture the factor by value.
    const float scale = YScale;
    picture.SetDrawWidth(2);
    // As the decay term goes from 1 towards 0, y goes from 175 up to 75 here, and from 82 down to
    // 182 in the second curve, which begins 80 further right.
    PlotExponentialCurve(
        [scale](float x) { return QPointF(400 + 50 * x, (75 + 100 * decayTerm(x)) * scale); },
        growth);
    PlotExponentialCurve(
        [scale](float x) { return QPointF(480 + 50 * x, (182 - 100 * decayTerm(x)) * scale); },
        decay);
    // The width goes back to 1, or whatever is drawn next on this picture would have thick lines.
    picture.SetDrawWidth(1);
}

// The coil seen from the side: four right half-turns, three left ones and the cross strokes.
void Inductance::DrawCoilWindings() {
    vb::PictureBox& picture = TargetPicture();
    constexpr float Pi = std::numbers::pi_v<float>;
    // The white point matters for its side effect: it sets the current point from which the first
    // turn is placed. Each later turn is offset by 30 from the one before, giving centres at y 80,
    // 110, 140 and 170.
    picture.PSet(vb::PicturePoint{200, 80 * YScale}, vb::standardColour(White));
    for (int turn = 0; turn < 4; ++turn)
        DrawCircle(-8, 0, turn == 0 ? 0 : 30, 29, Black, 3 * Pi / 2, Pi / 2, 0);
    // The left turns are placed from (180, 0); no dot is left there.
    picture.SetCurrentX(180);
    // Starting from y 0, the first offset of 95 and two of 30 put the left turns at y 95, 125 and
    // 155, midway between the right ones.
    picture.SetCurrentY(0);
    for (int turn = 0; turn < 3; ++turn)
        DrawCircle(-8, 0, turn == 0 ? 95 : 30, 10, Black, Pi / 2, 3 * Pi / 2, 0);
    // The strokes bridge x 180 to 200 at y 87, 103, 117, 133, 147 and 163. The odd ones sit one
    // unit lower through stroke % 2.
    for (int stroke = 0; stroke < 6; ++stroke)
        DrawLine(12, 180, static_cast<float>(87 + 15 * stroke + stroke % 2), 0, 20, 0, Black,
                 QString());
}

// ---- sub-topic 1 ----

void Inductance::DrawInducedVoltage() {
    const Values& v = values;
    draw::line(0, 120, 90, 0, 150, 0, Blue);
    draw::step(DrawArrowRight, 270, 90, Blue, 8);
    draw::step(DrawInductorH, 150, 80, QString(), Red, 0.0f);
    draw::text(100, 100, QStringLiteral("Current I represents difference"), plainText(Blue));
    draw::text(100, 115, QStringLiteral("or change between I1 and I2."), plainText(Blue));
    draw::text(500, 50, QStringLiteral("L = ") + FormatInductance(v.CoilInductance),
               boldText(LightRed));
    draw::text(500, 70, QStringLiteral("I1 = ") + FormatCurrent(v.CurrentI1), boldText(Green));
    draw::text(500, 90, QStringLiteral("I2 = ") + FormatCurrent(v.CurrentI2), boldText(Brown));
    draw::text(500, 110, QStringLiteral("t = ") + FormatTime(v.SwitchTime), boldText(Blue));
    // For L = 2 H, I1 = 5 A, I2 = 2 A and t = 0.5 s the printed formula gives 2 × 3 / 0.5 = 12 V.
    const InducedVoltage induced =
        inducedVoltage(v.CoilInductance, v.CurrentI1, v.CurrentI2, v.SwitchTime);
    // The sign is dropped because the formula below always shows the larger current minus the
    // smaller one.
    const double magnitude = std::fabs(induced.voltage);
    draw::text(500, 130, QStringLiteral("Induced Voltage = ") + FormatVoltage(magnitude),
               boldText(Magenta));
    draw::text(50, 210, QStringLiteral("The unit of Inductance is the Henry, symbol L"),
               boldText(Red));
    // Must agree with the magnitude above: with I1 = 5 and I2 = 2 the label reads I1 - I2, and
    // with the two exchanged it reads I2 - I1, for the same 12 V.
    const QString difference =
        induced.firstLarger ? QStringLiteral("I1 - I2") : QStringLiteral("I2 - I1");
    draw::fraction(50, 240, QStringLiteral("E(volts) = L ") + Times + QLatin1Char(' '), difference,
                   QStringLiteral("t"), boldText(Magenta), draw::Equals::Hidden);
    draw::text(50, 265, QStringLiteral("Check."), boldText(Black));
    // The check turns the first formula round: 12 V divided by a change of 3 A in 0.5 s gives back
    // 2 H.
    draw::fraction(50, 285, QStringLiteral("L = E(volts) ") + Divide + QLatin1Char(' '), difference,
                   QStringLiteral("t"), boldText(Grey), draw::Equals::Hidden);

    useCalcbox();
    const QList<FollowingFraction> lines =
        inducedVoltageLines(v.CoilInductance, v.CurrentI1, v.CurrentI2, v.SwitchTime);
    followingFraction(10, 25, lines[0], CalculationText);
    followingFraction(10, 60, lines[1], CalculationText);
}

// ---- sub-topic 2 ----

void Inductance::DrawInductiveEnergy() {
    const Values& v = values;
    draw::step(DrawInductorH, 150, 100, QString(), LightBlue, 0.0f);
    for (const float radius : {30.0f, 50.0f, 70.0f, 90.0f})
        draw::circle(2, 190, 100, radius, Brown, 0, 0, 2);
    draw::line(0, 120, 105, 0, 150, 0, Blue);
    draw::step(DrawArrowRight, 270, 105, Blue, 8);
    draw::text(245, 92, QStringLiteral("I"), boldText(Blue));
    draw::text(500, 40, QStringLiteral("L = ") + FormatInductance(v.CoilInductance),
               boldText(LightRed));
    draw::text(500, 60, QStringLiteral("I = ") + FormatCurrent(v.CurrentI1), boldText(Blue));
    draw::text(500, 80, QStringLiteral("t = ") + FormatTime(v.SwitchTime), boldText(Magenta));
    // With L = 2 H and I = 3 A the energy is .5 × 2 × 9 = 9 J; spread over t = 0.5 s it makes an
    // average power of 18 W.
    const double energy = inductiveEnergy(v.CoilInductance, v.CurrentI1);
    const double power = inductiveAveragePower(v.CoilInductance, v.CurrentI1, v.SwitchTime);
    draw::text(500, 120, QStringLiteral("Energy Stored = ") + FormatEnergy(energy),
               boldText(Brown));
    draw::text(500, 140, QStringLiteral("Average power = ") + FormatPower(power), boldText(Red));
    draw::text(50, 240,
               QStringLiteral("Energy stored = .5 ") + Times + QStringLiteral(" L ") + Times +
                   QStringLiteral(" I") + Squared + QStringLiteral(" Joules"),
               boldText(Brown));
    draw::fraction(50, 275, QStringLiteral("Average power = .5 ") + Times + QLatin1Char(' '),
                   QStringLiteral("L ") + Times + QStringLiteral(" I") + Squared,
                   QStringLiteral("t"), boldText(Red), draw::Equals::Hidden);
    // The unit is placed from the end of the fraction just drawn, so no other drawing may come
    // between the two.
    draw::text(draw::afterLast(10), 275, QStringLiteral("  Watts"), boldText(Red));

    useCalcbox();
    draw::workedLine(10, 30, inductiveEnergyLine(v.CoilInductance, v.CurrentI1), CalculationText);
    followingFraction(10, 60, inductivePowerLine(v.CoilInductance, v.CurrentI1, v.SwitchTime),
                      CalculationText);
}

// ---- sub-topic 3 ----

// The segments since the last wipe, each working the switches: the first drawing of a sweep
// takes its first segment.
void Inductance::DrawInductiveWaveforms() {
    Values& v = values;
    // Guarantees at least one step, so the page never opens with empty axes. It must run before
    // the loop reads the number of steps.
    sweep.takeFirstStepIfNone();
    // Every drawing replays the sweep from its starting switch position, since each segment flips
    // S1. From -1, three segments leave it at 0, -1 and 0. Without this rewind a mere redraw would
    // turn build-ups into decays.
    S1Closed = sweepStart_;
    // Each segment has its own error guard, so an error ends that segment only and the loop goes
    // on to the next. The axes must also wait until after the loop because the wipe at the first
    // position covers their area.
    for (int k = 0; k < sweep.steps(); ++k)
        vb::skipOnError([&] { takeWaveformSegment(WaveformSweep::positionOf(k)); });
    // The axes and their texts once, over the segments: texts printed over themselves at every
    // segment would thicken.
    drawTimeConstantAxes({.left = 50,
                          .top = 150,
                          .length = 300,
                          .drawColour = 0,
                          .markerColour = Red,
                          .markerTextX = 350,
                          .upperLabel = QStringLiteral("VL"),
                          .upperStyle = boldText(Magenta),
                          .lowerLabel = QStringLiteral("IL"),
                          .lowerStyle = boldText(Green)});

    draw::text(110, 250, QStringLiteral("Inductance Wave forms and Time Constant."), boldText(Red));
    draw::macro(80, 75, QStringLiteral("c0 u35 r38 br30 r31"));
    draw::step(DrawBattery, 80, 73, 3, -1);
    // R2 stands right of L's value, further out for a long one, its wires longer to reach it.
    const int r2Shift = std::max(0, inductorValueEnd(180, v.CoilInductance) + 5 + 8 - 258);
    // Both lengths grow by the same shift, so the path still returns to x 80 under the battery:
    // 180 + 30 + 28 + 20 = 258 going out and 178 coming back. The blank moves leave room for S2
    // and R2.
    draw::macro(
        180, 90,
        QStringLiteral("C0 R30 BR28 R%1 BD56 L%2 u42").arg(20 + r2Shift).arg(178 + r2Shift));
    draw::macro(50, 150, QStringLiteral("C0 D50 U25 R300"));
    draw::text(143, 110, QStringLiteral("IL"), plainText(Green));
    draw::step(DrawInductorV, 180, 90, 0, QString(), 3, LightRed, v.CoilInductance);
    draw::step(DrawResistorV, 180, 40, QStringLiteral("1"), Brown, v.SeriesResistance);
    draw::step(DrawResistorV, static_cast<std::int16_t>(258 + r2Shift), 90, QStringLiteral("2"),
               Brown, v.SeriesResistance);
    draw::dot(180, 90, Black);
    // With 10 V, 5 ohms and 0.5 H the current is 2 A and the time constant 0.1 s. After one time
    // constant VL is then shown as 3.7 V and IL as 1.26 A; .37 and .63 are the rounded 1/e and 1 -
    // 1/e.
    const double current = resistorCurrent(v.SupplyVoltage, v.SeriesResistance);
    const double timeConstantT = rlTimeConstant(v.CoilInductance, v.SeriesResistance);
    // The shared time member is left at one time constant, replacing whatever another page had put
    // there.
    v.SwitchTime = singleOrInfinity(timeConstantT);
    // The column of values moves left as far as its longest line needs to end on the picture.
    const std::array<std::pair<QString, std::int32_t>, 7> column{{
        {QStringLiteral("Applied V = ") + FormatVoltage(v.SupplyVoltage), Blue},
        {QStringLiteral("L = ") + FormatInductance(v.CoilInductance), LightRed},
        {QStringLiteral("R1 and R2 = ") + FormatResistance(v.SeriesResistance), Brown},
        {QStringLiteral("IL = ") + FormatCurrent(current), Magenta},
        {QStringLiteral("L,R Time constant ") + FormatTime(timeConstantT), LightBlue},
        {QStringLiteral("VL @ 1") + Times + QStringLiteral(" time const = ") +
             FormatVoltage(v.SupplyVoltage * 0.37f),
         Magenta},
        {QStringLiteral("IL @ 1") + Times + QStringLiteral(" time const = ") +
             FormatCurrent(current * 0.63),
         Green},
    }};
    // All the texts are needed before the first is printed, because the longest one decides the x
    // of the whole column. They are measured in the same bold style they are printed in; only the
    // colour differs.
    QList<QString> texts;
    for (const auto& [text, colour] : column)
        texts.append(text);
    const std::int16_t columnX = draw::columnInside(500, texts, boldText(Black));
    std::int16_t y = 20;
    for (const auto& [text, colour] : column) {
        draw::text(columnX, y, text, boldText(colour));
        // The sum is an int and needs the cast back. The seven lines stand at y 20 to 110.
        y = static_cast<std::int16_t>(y + 15);
    }
    draw::fraction(50, 285, QStringLiteral("L,R Time constant tc"), QStringLiteral("L"),
                   QStringLiteral("R"), boldText(LightBlue));
    draw::text(350, 280,
               QStringLiteral("VL @ 1") + Times + QStringLiteral(" time constant = VL ") + Times +
                   QStringLiteral(" .37"),
               boldText(Magenta));
    draw::text(350, 300,
               QStringLiteral("IL @ 1") + Times + QStringLiteral(" time constant = IL ") + Times +
                   QStringLiteral(" .63"),
               boldText(Green));

    useCalcbox();
    const QList<WorkedLine> lines =
        rlWaveformLines(v.SupplyVoltage, v.CoilInductance, v.SeriesResistance);
    draw::workedLine(10, 30, lines[0], CalculationText);
    draw::workedLine(10, 60, lines[1], CalculationText);
    draw::workedLine(10, 90, lines[2], CalculationText);
}

// One segment: the switches change over, the current marker turns, the area is wiped at the
// first position, and a build-up or decay segment is drawn.
void Inductance::takeWaveformSegment(int position) {
    // The old marker is painted white before the new one is drawn in green. The two share the
    // stretch from y 95 to 135 at x 163, so the opposite order would rub out the new arrow.
    if (S1Closed != 0) {
        S1Closed = 0;
        DrawLine(0, 163, 45, 0, 0, 90, White, QString());
        DrawArrowDown(163, 135, White, 8);
        DrawLine(0, 163, 135, 0, 0, -40, Green, QString());
        DrawArrowUp(163, 95, Green, 8);
    } else {
        DrawLine(0, 163, 135, 0, 0, -40, White, QString());
        DrawArrowUp(163, 95, White, 8);
        DrawLine(0, 163, 45, 0, 0, 90, Green, QString());
        DrawArrowDown(163, 135, Green, 8);
        S1Closed = -1;
    }
    DrawPushButtonLabelBeside(120, 25, S1Closed, QStringLiteral("S1"));
    DrawPushButtonLabelBeside(210, 75, static_cast<std::int16_t>(~S1Closed), QStringLiteral("S2"));
    // The wipe comes before the segment, which would otherwise be erased with the old ones. Its
    // area begins at y 148, below the current marker, which ends at 135.
    if (position == WaveformSweep::positionOf(0))
        DrawLine(0, 10, 148, 0, 400, 115, White, QStringLiteral("BF"));
    // S1Closed has already been turned over above, so it tells the kind of the new segment: closed
    // draws a build-up.
    DrawRLSegment(S1Closed, static_cast<std::int16_t>(position));
}

// A build-up segment (VL jumps up and falls, IL rises) or a decay segment (VL jumps below the
// line and returns, IL falls), 48 units wide.
void Inductance::DrawRLSegment(std::int16_t building, std::int16_t x) {
    const float scale = YScale;
    const float left = x;
    // With the decay term going from 1 towards 0, VL starts near y 150 and settles near 175, while
    // IL climbs from 234 to 208. The upright stroke from 150 to 175 is the jump of VL.
    if (building != 0) {
        DrawMacro(x, 150, QStringLiteral("C5 D25"));
        PlotExponentialCurve(
            [=](float s) { return QPointF(left + 30 * s, 26 * (6.75f - decayTerm(s)) * scale); },
            Magenta);
        PlotExponentialCurve(
            [=](float s) { return QPointF(left + 30 * s, 26 * (8.0f + decayTerm(s)) * scale); },
            Green);
    } else {
        // The stroke now goes from 175 down to 200. IL starts at 26 × (9 - 1) = 208, exactly where
        // a build-up ends, so neighbouring segments join; VL returns from about 201 to 175.
        // Changing one of these constants means changing its partner above.
        DrawMacro(x, 175, QStringLiteral("C5 D25"));
        PlotExponentialCurve(
            [=](float s) { return QPointF(left + 30 * s, 26 * (9.0f - decayTerm(s)) * scale); },
            Green);
        PlotExponentialCurve(
            [=](float s) { return QPointF(left + 30 * s, 26 * (6.75f + decayTerm(s)) * scale); },
            Magenta);
    }
}

// ---- sub-topic 4 ----

// The current is steady after five time constants, and t1 is worked no later: an entry of t1
// beyond 5T is held there with the range message, and a new L or R that brings 5T below t1
// holds t1 too and says so, so that the field always shows the t1 the page works with.
void Inductance::holdT1ToSteadyState(int index) {
    Values& v = values;
    // With L = 0.5 H and R1 = 5 ohms, T is 0.1 s and the limit 0.5 s, so an entered t1 of 0.8 s
    // becomes 0.5 s.
    const double steadyState = 5.0 * rlTimeConstant(v.CoilInductance, v.SeriesResistance);
    if (index == TimeT1Field) {
        LimitInput(v.SwitchTime, steadyState, -1);
        return;
    }
    // Here the field being edited is L or R1, so t1 is tested without treating it as the entry. An
    // empty result means that t1 still fits and nothing changes.
    const std::optional<double> held = LimitedInput(v.SwitchTime, steadyState, -1);
    if (!held.has_value())
        return;
    v.SwitchTime = static_cast<float>(*held);
    vb::MsgBox(QStringLiteral("t1 may not exceed five time constants (5T): t1 has been "
                              "restricted to ") +
                   FormatTime(v.SwitchTime),
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    // The new t1 was stored first, since the field's text is made from the member. Setting the
    // member alone would leave the old figure on show.
    showT1Field();
}

void Inductance::showT1Field() {
    // The flag is saved and put back, not simply cleared, so a caller that was already ignoring
    // changes stays protected. While it is set, the caption written here is not taken for
    // something the user typed.
    const std::int16_t ignoring = IgnoreInputChange;
    IgnoreInputChange = True;
    InputLabel[TimeT1Field].SetCaption(FormatTime(values.SwitchTime));
    IgnoreInputChange = ignoring;
}

void Inductance::DrawRLTimeConstant() {
    Values& v = values;
    // From (180, 75) the wire leaves a gap at x 218 to 248 for S1 and a blank drop from y 40 to
    // 142 at x 280, which R1 and the coil fill. It ends at y 104, under the battery.
    draw::macro(180, 75, QStringLiteral("c0 u35 r38 br30 r32 bd102 l100 u38"));
    draw::step(DrawBattery, 180, 73, 3, -1);
    draw::step(DrawPushButton, 220, 25, -1, QStringLiteral("S1"));
    draw::text(500, 10, QStringLiteral("Applied V = ") + FormatVoltage(v.SupplyVoltage),
               boldText(Black));
    draw::step(DrawResistorV, 280, 40, QStringLiteral("1"), Red, v.SeriesResistance);
    draw::text(500, 25, QStringLiteral("R1 = ") + FormatResistance(v.SeriesResistance),
               boldText(Red));
    draw::text(500, 40, QStringLiteral("L = ") + FormatInductance(v.CoilInductance),
               boldText(Magenta));
    draw::step(DrawInductorV, 280, 86, 0, QString(), 3, LightRed, v.CoilInductance);
    const double current = resistorCurrent(v.SupplyVoltage, v.SeriesResistance);
    draw::text(500, 55, QStringLiteral("IL = ") + FormatCurrent(current), boldText(LightRed));
    const double t = rlTimeConstant(v.CoilInductance, v.SeriesResistance);
    draw::text(500, 70, QStringLiteral("L,R Time constant ") + FormatTime(t), boldText(Brown));
    // After five time constants e^-5, under 1 %, of the change is still to come, which is why this
    // counts as steady.
    draw::text(500, 85, QStringLiteral("To Steady State ") + FormatTime(5 * t), boldText(Black));
    draw::text(500, 100,
               QStringLiteral("VL @ 1") + Times + QStringLiteral(" t const = ") +
                   FormatVoltage(v.SupplyVoltage * 0.37f),
               boldText(Red));
    draw::text(500, 115,
               QStringLiteral("IL @ 1") + Times + QStringLiteral(" t const = ") +
                   FormatCurrent(current * 0.63),
               boldText(LightRed));
    draw::text(500, 130, QStringLiteral("Steady State Current IL"), boldText(Green));
    draw::text(495, 145, QStringLiteral("= ") + FormatCurrent(current), boldText(Green));

    drawTimeConstantAxes({.left = 120,
                          .top = 130,
                          .length = 100,
                          .drawColour = 8,
                          .markerColour = Brown,
                          .markerTextX = 17,
                          .upperLabel = QStringLiteral("VL"),
                          .upperStyle = plainText(LightRed),
                          .lowerLabel = QStringLiteral("IL"),
                          .lowerStyle = plainText(Green)});
    // A named variable is needed because DrawRLCycle takes x by reference and moves it on. It
    // starts at the left end of the axes above, which must stay the same number.
    std::int16_t cycleX = 120;
    const QString resistanceText = FormatResistance(v.SeriesResistance);
    draw::step(&Inductance::DrawRLCycle, this, cycleX, resistanceText);

    // t1 is worked no later than five time constants. Entries are held there as they are
    // typed; a t1 still beyond it here is held too, and its field shows the t1 worked with.
    const TimeConstantResult result = exponentialRiseAt(v.SupplyVoltage, t, v.SwitchTime);
    // The held time is narrowed to the float type of the member before the comparison, so a
    // difference too small for a float does not rewrite the field.
    const float t1InForce = singleOrInfinity(result.limitedTime);
    if (t1InForce != v.SwitchTime) {
        v.SwitchTime = t1InForce;
        showT1Field();
    }
    // The marker stands at x 120 + 10 t1/T; without a t1 there is none, and "t1" is placed
    // where the last drawing left the current point.
    if (v.SwitchTime != 0 && t != 0)
        draw::line(2, static_cast<float>(120 + 50 / (5 * t / v.SwitchTime)), 240, 0, 0, -50, Blue);
    // The current point includes the window's offset, which is taken off again because the text
    // call expects an x without it.
    draw::text(vb::CInt(TargetPicture().CurrentX() - XOffset - 5), 240, QStringLiteral("t1"),
               plainText(Blue));
    draw::fraction(460, 260, QStringLiteral("Time Constant T"), QStringLiteral("L"),
                   QStringLiteral("R"), boldText(Brown));
    draw::text(50, 260, QStringLiteral("To find current through L when t1 = "), boldText(Blue));
    draw::text(draw::afterLast(10), 260, FormatTime(v.SwitchTime), boldText(Blue));
    // The coil's voltage decays while its current grows, as the waveforms above show.
    draw::step([] {
        PrintRichText(50, 278, QStringLiteral("VL = V ") + Times + QStringLiteral(" e sup(-t1/T)"),
                      Red, 8, -1);
    });
    draw::step([] {
        PrintRichText(250, 278,
                      QStringLiteral("IL = I ") + Times + QStringLiteral(" (1 - e sup(-t1/T)"),
                      Green, 8, -1);
    });
    // The closing bracket is printed separately, after the superscript, at the normal height. Its
    // x comes from where the formula just printed ended, so the order of these steps matters.
    draw::text(vb::CInt(TargetPicture().CurrentX() - XOffset + 1), 278, QStringLiteral(")"),
               boldText(Green));
    draw::text(50, 296, QStringLiteral("Steady State Current IL"), boldText(Green));
    draw::fraction(draw::afterLast(10), 296, QStringLiteral("I"), QStringLiteral("V"),
                   QStringLiteral("R"), boldText(Green));

    useCalcbox();
    const QList<WorkedLine> lines =
        rlTimeConstantLines(v.SupplyVoltage, v.CoilInductance, v.SeriesResistance, result);
    draw::workedLine(10, 30, lines[0], CalculationText);
    draw::workedLine(10, 60, lines[1], CalculationText);
    // These values are worked from the held result and not from the raw entry, so the calculation
    // box agrees with the marker. With 10 V, 5 ohms and t1 = T, VL is about 3.68 V and IL about
    // 1.26 A.
    const RlValuesAtT1 atT1 = rlValuesAtT1(v.SupplyVoltage, v.SeriesResistance, result);
    // Prints the part with the exponent as rich text, then the rest from the point where that
    // ended. The two calls cannot be exchanged.
    const auto exponentLine = [](std::int16_t y, const ExponentLine& line) {
        draw::step([&] { PrintRichText(10, y, line.richText, LightBlue, 8, 0); });
        draw::text(vb::CInt(TargetPicture().CurrentX() - XOffset + 1), y, line.rest,
                   CalculationText);
    };
    // The lines at 90 and 150 need a superscript, so they are fitted between the plain worked
    // lines at 30, 60 and 120.
    exponentLine(90, rlCoilVoltageAtT1Line(v.SupplyVoltage, result, atT1));
    draw::workedLine(10, 120, lines[2], CalculationText);
    exponentLine(150, rlCurrentAtT1Line(v.SupplyVoltage, v.SeriesResistance, result, atT1));
}

// One build-up and one decay of VL and IL, and the leakage path beside the coil; x moves on
// by 50.
void Inductance::DrawRLCycle(std::int16_t& x, const QString& resistanceText) {
    const float scale = YScale;
    DrawMacro(x, 130, QStringLiteral("C12 D25"));
    float left = x;
    // With the decay term going from 1 towards 0, VL falls from y 130 to 156 and IL rises from
    // about 216 to 190.
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (6.0f - decayTerm(s)) * scale); },
        LightRed);
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (7.3f + decayTerm(s)) * scale); }, Green);
    // The leakage path stands right of the coil's value, further out for a long one.
    const int leakageX = std::max(350, inductorValueEnd(280, values.CoilInductance) + 5 + 8);
    DrawLine(2, 285, 88, 0, static_cast<float>(leakageX - 285), 0, Black, QString());
    DrawLine(2, 285, 142, 0, static_cast<float>(leakageX - 285), 0, Black, QString());
    DrawResistorV(static_cast<std::int16_t>(leakageX), 88, QString(), Grey, 0);
    PrintText(250, 150, QStringLiteral("Leakage path. R = ") + resistanceText, Grey, 8, 0, 0);
    DrawMacro(x + 50, 155, QStringLiteral("C12 D25"));
    x = static_cast<std::int16_t>(x + 50);
    // The lambdas capture left by value, so it must be renewed before the second pair is made; the
    // curves already drawn are not affected.
    left = x;
    // IL starts at 26 × (8.3 - 1), the same height at which the build-up ended, so its curve is
    // unbroken at the change-over. VL returns from 182 to 156.
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (8.3f - decayTerm(s)) * scale); }, Green);
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (6.0f + decayTerm(s)) * scale); },
        LightRed);
}

// Ties the class to the window factory by its name, so renaming the class means changing this line
// too.
KORVANE_WINDOW_FACTORY(Inductance)
