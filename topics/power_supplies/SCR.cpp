// The thyristor topic window: its sub-topic table, the latch, alarm, delay, phase-control and
// triac circuits with their waveforms, and their worked lines.
#include "topics/power_supplies/SCR.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/exponential_curve.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/SCRNotes.h"
#include "topics/power_supplies/scr_calculations.h"

#include <cmath>
#include <optional>

namespace {

// Gives Visual Basic's number for a truth value, -1 or 0, which is the form the switch symbols are
// handed here. Converting the bool directly would give 1 for a pressed switch.
std::int16_t flag(bool pressed) {
    return pressed ? std::int16_t(-1) : std::int16_t(0);
}

// The radius of 4 lets the circle touch its wire: a terminal centred at x 226 has its rim at x
// 230, where the circuit's macro starts.
void openTerminal(float x, float y) {
    draw::circle(0, x, y, 4, Black);
}

// One segment of a trace, from the last point to the next.
struct CycleTrace {
    double x;
    double y;
    std::int32_t colour;
    void to(double nextX, double nextY) {
        // The -1 marks the end point as a position in the picture; the 0 used in its place
        // elsewhere in this file makes it an offset from the start.
        draw::line(0, static_cast<float>(x), static_cast<float>(y), -1, static_cast<float>(nextX),
                   static_cast<float>(nextY), colour);
        x = nextX;
        y = nextY;
    }
};

// A time axis from the top of its vertical axis, with "time" and its arrow at the end.
void timeAxis(float x, float y, const QString& macro, std::int16_t arrowX, std::int16_t arrowY,
              std::int16_t timeX, std::int16_t timeY, std::int16_t arrowSize) {
    // The macros passed in go 50 down before they run right, so the time axis lies 50 below y: a y
    // of 30 puts it at 80, which is the height mainsCycle must then be given.
    draw::macro(x, y, macro);
    draw::step(DrawArrowRight, arrowX, arrowY, Black, arrowSize);
    draw::text(timeX, timeY, QStringLiteral("time"), plainText(Black));
}

// A mains cycle of 360 degrees about the axis at y, half a unit a degree, from x 30.
// The sine is taken of minus the angle so that a positive half cycle rises on the screen.
void mainsCycle(double axisY) {
    CycleTrace trace{30, axisY, Red};
    // Degree 0 is the trace's starting point, so the loop begins at 1. At 90 degrees the point is
    // x 75, 40 units above the axis; at 270 it is x 165, 40 below; the cycle ends at x 210.
    for (int i = 1; i <= 360; ++i)
        trace.to(i / 2.0 + 30, vb::sinDegrees(-i) * 40.0f + axisY);
}

// The part of a positive half cycle after the firing angle, from the edge at the angle to 180
// degrees; `mirrored` draws it below the axis.
void firedHalfCycle(int angle, double shift, double axisY, bool mirrored, std::int32_t colour) {
    const double sign = mirrored ? -1 : 1;
    // For a 60 degree angle with shift 30 and an unmirrored axis at 260, the edge stands at x 60
    // and runs from y 225.4 to 260. At 0 or 180 degrees it has no height.
    const double edgeX = angle / 2.0 + shift;
    const double top = axisY + sign * (vb::sinDegrees(-angle) * 40.0f);
    draw::line(0, static_cast<float>(edgeX), static_cast<float>(top), -1, static_cast<float>(edgeX),
               static_cast<float>(axisY), colour);
    // The trace starts at the top of the edge, so the pass at the firing angle itself adds no
    // length; the one at 180 brings it back to the axis.
    CycleTrace trace{edgeX, top, colour};
    for (int i = angle; i <= 180; ++i)
        trace.to(i / 2.0 + shift, axisY + sign * (vb::sinDegrees(-i) * 40.0f));
}

// The fired parts of both half cycles, positive then negative, after one firing angle.
void firedHalfCycles(int angle) {
    // 180 degrees take 90 units, so the negative half is shifted from 30 to 120 to follow the
    // positive one: at 90 degrees the edges fall at x 75 and 165. The 260 is the axis of the
    // triac's lowest graph, 50 below its top at 210.
    firedHalfCycle(angle, 30, 260, false, LightRed);
    firedHalfCycle(angle, 120, 260, true, Blue);
}

} // namespace

SCR::SCR()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("SILICON CONTROLLED RECTIFIER"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 3,
                   .xOffset = 50}) {
    using namespace SCRNotes;
    const TriggerButtons bothSwitches{.shown = {true, true, false}};
    // The limit of 1000 ohms has to agree with the "Load 0 to 1k" lettering in ScrPhaseControl.
    // The triac circuit shows the same PhaseLoadResistance but offers no entry for it.
    const ValuePair phaseLoad{.caption = QStringLiteral("Resistor Load"),
                              .quantity = Quantity::Resistance,
                              .variable = values.PhaseLoadResistance,
                              .limit = InputLimit{1000, -1},
                              .magnitude = true};
    // The place in this list is the sub-topic number used in the section headings below. C++
    // requires the named members to stay in the order in which their struct declares them.
    // CalcsBit goes with the two drawings that call useCalcbox.
    setSubTopics({
        {.heading = QStringLiteral("Basic SCR Operation."),
         .draw = procedure(&SCR::BasicScrOperation),
         .triggers = bothSwitches,
         .notes = BasicOperation,
         .trigger = procedure(&SCR::pressSwitch)},
        {.heading = QStringLiteral("Simple Alarm Latch."),
         .draw = procedure(&SCR::SimpleAlarmLatch),
         .triggers = bothSwitches,
         .notes = AlarmLatch,
         .xOffset = 0,
         .trigger = procedure(&SCR::pressSwitch)},
        {.heading = QStringLiteral("Time Delay SCR Switch."),
         .draw = procedure(&SCR::TimeDelayScrSwitch),
         .values = {{.caption = QStringLiteral("Resistor R1"),
                     .quantity = Quantity::Resistance,
                     .variable = values.DelayResistor,
                     .magnitude = true},
                    {.caption = QStringLiteral("Capacitor C1"),
                     .quantity = Quantity::Capacitance,
                     .variable = values.DelayCapacitor,
                     .magnitude = true}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .triggers = {.shown = {true, false, false}},
         .notes = TimeDelay,
         .xOffset = 0,
         .trigger = procedure(&SCR::pressSwitch)},
        {.heading = QStringLiteral("SCR Phase Control."),
         .draw = procedure(&SCR::ScrPhaseControl),
         .values = {phaseLoad},
         .triggers = {.shown = {false, false, false}},
         .notes = PhaseControl},
        {.heading = QStringLiteral("Triac and Diac."),
         .draw = procedure(&SCR::TriacAndDiac),
         .values = {{.caption = QStringLiteral("R1"),
                     .quantity = Quantity::Resistance,
                     .variable = values.TriacResistorR1,
                     .limit = InputLimit{1000, -1},
                     .magnitude = true}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .triggers = {.shown = {false, false, false}},
         .notes = TriacDiac},
    });
}

// S1 on Trigger(0), S2 on Trigger(1), whatever the sub-topic: a switch left pressed is still
// pressed in the other circuits.
void SCR::pressSwitch(int index) {
    // Flips the state and draws nothing; the lamp, captions and traces follow when the drawing
    // method next runs. An index other than 0 or 1 changes nothing.
    if (index == 0)
        SwitchS1Pressed = !SwitchS1Pressed;
    else if (index == 1)
        SwitchS2Pressed = !SwitchS2Pressed;
}

// The button lookup is inside the guarded call together with the caption, so that a failure in
// either lets the rest of the drawing go ahead.
void SCR::setTriggerCaption(int index, const QString& caption) {
    vb::skipOnError([&] { Trigger[index].SetCaption(caption); });
}

// ---- sub-topic 0: the latch and its two-transistor model ----

void SCR::BasicScrOperation() {
    // The latch is worked out from the switches at each drawing: S1 only clears it and S2
    // only sets it, so a redraw repeats the state it finds.
    const ScrLatch latch = scrLatch(SwitchS1Pressed, SwitchS2Pressed, ScrLatched);
    // Stored for the next redraw, which needs it once S2 is released. The alarm circuit has its
    // own AlarmLatched, so the two circuits share the switches but not the latch.
    ScrLatched = latch.latched;
    setTriggerCaption(0,
                      SwitchS1Pressed ? QStringLiteral("Release S1") : QStringLiteral("Reset SCR"));
    setTriggerCaption(1, SwitchS2Pressed ? QStringLiteral("Release S2")
                                         : QStringLiteral("Trigger SCR"));
    // The two voltages follow the switches, not the latch: S1 takes the anode to 0V while it is
    // held, and S2 gives the gate 6V while it is held.
    const float anodeVoltage = SwitchS1Pressed ? 0.0f : 6.0f;
    const float gateVoltage = SwitchS2Pressed ? 6.0f : 0.0f;
    // Taken from the latch rather than the gate voltage, so the lamp can stay lit with the gate
    // back at 0V after S2 is released.
    const std::int32_t lampColour = latch.on ? Yellow : White;

    // In these macros c sets the colour, u, d, l and r draw, m draws by an offset, a leading b
    // moves without drawing and a leading n returns to where the stroke began. Here the pen
    // reaches 76,174, where the gate's dot goes, draws 50 left to the gate terminal and comes
    // back, then runs on to TR2.
    draw::macro(75, 60,
                QStringLiteral("c0 d20 m25,20 bd7 br1 nr79 bd7 m-25,25 d35 nl50 r75 u7 r3 m25,-20 "
                               "u40 bd70 bl25 m25,20 d32"));
    draw::step(DrawArrowHeadAt, 98, 99, 110.0f, Black, 11);
    draw::step(DrawArrowHeadAt, 180, 199, 110.0f, Black, 11);
    draw::line(0, 101, 90, 0, 4, 30, Black, QStringLiteral("BF"));
    draw::line(0, 148, 155, 0, 4, 30, Black, QStringLiteral("BF"));
    draw::dotLarge(75, 60, Magenta);
    draw::dotLarge(22, 175, LightRed);
    draw::dotLarge(178, 230, Cyan);
    draw::text(95, 65, QStringLiteral("Anode"), plainText(Black));
    draw::text(20, 180, QStringLiteral("Gate"), plainText(Black));
    draw::text(115, 230, QStringLiteral("Cathode"), plainText(Black));
    draw::text(112, 115, QStringLiteral("TR1"), plainText(Grey));
    draw::text(162, 167, QStringLiteral("TR2"), plainText(Grey));
    draw::text(50, 250, QStringLiteral("SCR equivalent circuit."), boldUnderlinedText(Black));
    // The blank moves leave gaps for the symbols placed later: x 270 to 295 for S1, y 78 to 102
    // for the lamp and y 142 to 182 for the SCR. Moving a symbol means moving its gap too.
    draw::macro(230, 55, QStringLiteral("c0 r40 br25 r105 nd20 r100 d23 bd24 d40 bd40 d50 l270"));
    draw::text(220, 40, QStringLiteral("+6V"), plainText(Red));
    openTerminal(226, 55);
    openTerminal(226, 233);
    draw::dot(76, 174, Black);
    draw::dot(400, 55, Black);
    draw::macro(400, 100, QStringLiteral("c0 d35 bd53 r76"));
    // Low enough that S1's bar, pressed down onto its contacts, stays clear of it.
    draw::text(265, 69, QStringLiteral("Reset."), plainText(Grey));
    // Ending short of the blank S2 clears around itself (from x 389), so that it stays whole.
    draw::textRight(385, 100, QStringLiteral("trigger(0)."), plainText(Grey));
    draw::step(DrawResistorV, 400, 132, QStringLiteral("1"), Grey, 27000.0f);
    draw::step(DrawScr, 500, 140, QStringLiteral("1"), LightRed);
    draw::step(DrawPushButtonInverse, 270, 40, flag(SwitchS1Pressed), QStringLiteral("S1"));
    draw::step(DrawPushSwitch, 400, 80, flag(SwitchS2Pressed), QStringLiteral("S2"));
    draw::text(55, 50, FormatValue(anodeVoltage, 0) + u'V', plainText(Magenta));
    draw::text(25, 155, FormatValue(gateVoltage, 0) + u'V', plainText(LightRed));
    draw::step(DrawLamp, 500, 90, lampColour);
    // What follows shows the two base currents that hold each other on, so it is skipped while the
    // SCR is off. Anything to be drawn in both states has to go above this line.
    if (!latch.on)
        return;
    draw::macro(90, 55, QStringLiteral("C1 d20 m+25,20 r75 d125"));
    draw::step(DrawArrowDown, 190, 220, Blue, 7);
    draw::text(200, 100, QStringLiteral("TR2 collector and"), plainText(Blue));
    draw::text(200, 112, QStringLiteral("TR1 base current."), plainText(Blue));
    draw::macro(165, 223, QStringLiteral("c4 u20 m-25,-20 l75 u120"));
    draw::step(DrawArrowDown, 165, 223, Red, 7);
    draw::text(48, 190, QStringLiteral("TR1 collector and"), plainText(Red));
    draw::text(48, 202, QStringLiteral("TR2 base current."), plainText(Red));
}

// ---- sub-topic 1: the alarm latch ----

void SCR::SimpleAlarmLatch() {
    const ScrLatch latch = scrLatch(SwitchS1Pressed, SwitchS2Pressed, AlarmLatched);
    AlarmLatched = latch.latched;
    setTriggerCaption(0,
                      SwitchS1Pressed ? QStringLiteral("Release S1") : QStringLiteral("Reset SCR"));
    setTriggerCaption(1, SwitchS2Pressed ? QStringLiteral("Reset Loop")
                                         : QStringLiteral("Break Loop"));
    // The loop link shows white, as if gone, while S2 holds it broken.
    const std::int32_t loopColour = SwitchS2Pressed ? White : LightBlue;
    const std::int32_t diodeColour = latch.on ? LightRed : Black;

    draw::macro(180, 55, QStringLiteral("c0 r40 br25 r105 nd20 r100 bd127 d50 l270"));
    draw::text(170, 40, QStringLiteral("+6V"), plainText(Red));
    openTerminal(176, 55);
    openTerminal(176, 233);
    // Joins the gate to terminal a, and terminal b to the bottom rail. While the loop links a and
    // b the gate is held at the rail; with the loop broken R1 can pull it up.
    draw::macro(350, 55, QStringLiteral("c0 d45 bd53 d35 nr71 l20 bl5 bd33 d10"));
    openTerminal(326, 188);
    openTerminal(326, 218);
    draw::text(320, 170, QStringLiteral("a"), plainText(Magenta));
    draw::text(335, 215, QStringLiteral("b"), plainText(Magenta));
    const auto start = static_cast<float>(vb::radiansFromDegrees(90));
    const auto end = static_cast<float>(vb::radiansFromDegrees(270));
    draw::circle(0, 320, 203, 19, Red, start, end);
    draw::circle(0, 319, 203, 19, loopColour, start, end);
    draw::circle(0, 320, 203, 19, loopColour, start, end);
    draw::step(DrawResistorV, 450, 55, QStringLiteral("2"), Grey, 390.0f);
    draw::text(215, 69, QStringLiteral("Reset."), plainText(Grey));
    draw::step(DrawResistorV, 350, 100, QStringLiteral("1"), Grey, 27000.0f);
    draw::step(DrawScr, 450, 140, QStringLiteral("1"), Grey);
    draw::dot(350, 55, Black);
    draw::dot(350, 188, Black);
    draw::dot(325, 233, Black);
    draw::step(DrawPushButtonInverse, 220, 40, flag(SwitchS1Pressed), QStringLiteral("S1"));
    draw::step(DrawDiode, 450, 101, diodeColour, QStringLiteral("D1"));
    // Follows the latch, while the caption below follows S2. Breaking and then restoring the loop
    // therefore shows the alarm as raised beside "Alarm loop restored." until S1 clears the latch.
    if (latch.on) {
        draw::text(395, 140, QStringLiteral("Alarm."), plainText(LightRed));
        draw::text(395, 150, QStringLiteral("raised."), plainText(LightRed));
    }
    draw::text(300, 250,
               SwitchS2Pressed ? QStringLiteral("Alarm loop broken.")
                               : QStringLiteral("Alarm loop restored."),
               boldText(LightBlue));
}

// ---- sub-topic 2: the delayed switch ----

void SCR::TimeDelayScrSwitch() {
    // Serves for the caption alone: there is no timer here, so D1's colour depends on S1 and not
    // on how long the capacitor has been charging.
    const double delay = scrTimeDelay(values.DelayResistor, values.DelayCapacitor);
    setTriggerCaption(0,
                      SwitchS1Pressed ? QStringLiteral("Release S1") : QStringLiteral("Reset SCR"));
    // The circuit shows the state after the delay: D1 lit unless S1 is held.
    const std::int32_t diodeColour = SwitchS1Pressed ? Black : LightRed;
    const std::int32_t chargeColour = SwitchS1Pressed ? ButtonFace : LightBlue;
    const std::int32_t dischargeColour = SwitchS1Pressed ? LightBlue : ButtonFace;

    draw::macro(280, 55, QStringLiteral("c0 r40 br25 r105 nd20 r100 bd127 d50 l270"));
    draw::text(270, 40, QStringLiteral("+6V"), plainText(Red));
    openTerminal(276, 55);
    openTerminal(276, 233);
    draw::macro(450, 55, QStringLiteral("c0 d45 bd53 d35 r71"));
    draw::step(DrawCapacitorV, 450, 178, QStringLiteral("1"), LightRed, values.DelayCapacitor);
    draw::step(DrawResistorV, 550, 55, QStringLiteral("2"), Grey, 390.0f);
    draw::text(265, 69, QStringLiteral("Reset."), plainText(Grey));
    // R1's label and value stand on its free left side, away from D1 and its light.
    draw::step(DrawResistorVLabelsLeft, 450, 100, QStringLiteral("1"), Grey, values.DelayResistor);
    draw::step(DrawScr, 550, 140, QStringLiteral("1"), Grey);
    draw::dot(450, 55, Black);
    draw::dot(450, 188, Black);
    draw::dot(450, 232, Black);
    draw::text(350, 260, QStringLiteral("Time Delay = ") + FormatTime(delay), boldText(Brown));
    draw::text(80, 85, QStringLiteral("C1 Charging Waveform."), boldUnderlinedText(Green));
    draw::line(0, 50, 205, 0, 150, 0, Black);
    draw::line(0, 50, 205, 0, 0, -100, Black);
    draw::text(220, 160, QStringLiteral("Voltage across C1."), plainText(LightBlue));
    // The trigger level and the delay mark are at fixed places, and the curves take no entered
    // values either, so another R1 or C1 changes the caption but not the shape of the graph.
    draw::line(2, 50, 138, 0, 50, 0, Magenta);
    draw::text(92, 150, QStringLiteral("CSR1 Trigger point."), plainText(Magenta));
    draw::line(2, 85, 138, 0, 0, 70, Brown);
    draw::text(50, 210, QStringLiteral("Time Delay."), plainText(Brown));
    // The charging curve and, to its right, the discharging one, in picture units.
    const float scale = YScale;
    draw::step(
        PlotExponentialCurve,
        [scale](float x) {
            // As the decay term goes from 1 towards 0, v goes from 2.5 to 1.5 and y from 195 to
            // 105 before scaling. A smaller y is higher, so the voltage rises.
            const float v = decayTerm(x) + 1.5f;
            return QPointF(x * 75 + 52, (v * 90 - 30) * scale);
        },
        chargeColour);
    draw::step(
        PlotExponentialCurve,
        [scale](float x) {
            // The same term turned over: v goes from 2.5 towards 3.5, and with 120 taken off
            // instead of 30, y runs from 105 to 195. The discharge thus starts at the height the
            // charge approaches.
            const float v = 2.5f - (decayTerm(x) - 1);
            return QPointF(x * 75 + 172, (v * 90 - 120) * scale);
        },
        dischargeColour);
    draw::step(DrawPushButtonInverse, 320, 40, flag(SwitchS1Pressed), QStringLiteral("S1"));
    draw::step(DrawDiode, 550, 101, diodeColour, QStringLiteral("D1"));
    draw::text(20, 260, QStringLiteral("Time Delay = R1 ") + Times + QStringLiteral(" C1"),
               boldText(Brown));

    // What is drawn after this goes to the calculation box, with its own positions, so the circuit
    // has to be finished first.
    useCalcbox();
    draw::text(10, 25, scrTimeDelayLine(values.DelayResistor, values.DelayCapacitor),
               CalculationText);
}

// ---- sub-topic 3: half-wave phase control ----

void SCR::ScrPhaseControl() {
    // One angle places both the gate pulse and the cut edge of the output, which keeps them in
    // line.
    const int firing = scrFiringAngle(values.PhaseLoadResistance);
    draw::macro(230, 55, QStringLiteral("c0 r100 br25 r45 nd25 r100 d23 bd24 d40 bd40 d50 l270"));
    draw::macro(290, 55, QStringLiteral("c0 R40 U12 M+23,+12 M-23,+12 U12 BR23 u12 d24"));
    draw::text(335, 30, QStringLiteral("D1"), plainText(Grey));
    draw::text(220, 40, QStringLiteral("Mains input (L)"), plainText(Red));
    draw::text(220, 215, QStringLiteral("Mains input (N)"), plainText(Red));
    openTerminal(226, 55);
    openTerminal(226, 233);
    draw::line(0, 450, 108, 0, 35, 0, Black);
    draw::line(0, 350, 80, 0, 100, 40, LightCyan, QStringLiteral("BFS"));
    draw::line(0, 350, 80, 0, 100, 40, Blue, QStringLiteral("B"));
    draw::text(360, 90, QStringLiteral("Trigger control."), plainText(Blue));
    // Takes the voltage from both ends of the load and leads it back to the trigger control. It
    // comes before the monitor's box so that the filled box hides the wire crossing behind it.
    draw::macro(500, 135, QStringLiteral("c0 l80 d60 r80 l80 u30 l105 u60 r30"));
    draw::step(DrawArrowRight, 348, 105, Black, 6);
    draw::line(0, 380, 145, 0, 80, 40, LightGreen, QStringLiteral("BFS"));
    draw::line(0, 380, 145, 0, 80, 40, Green, QStringLiteral("B"));
    draw::text(385, 157, QStringLiteral("Load monitor."), plainText(Green));
    draw::text(400, 210, QStringLiteral("Load 0 to 1k"), plainText(Magenta));
    draw::step(DrawScr, 500, 60, QStringLiteral("1"), LightRed);
    draw::step(DrawResistorV, 500, 137, QStringLiteral("load"), Magenta,
               values.PhaseLoadResistance);
    draw::dot(400, 55, Black);
    draw::dot(500, 135, Black);
    draw::dot(500, 195, Black);

    const TextStyle sign = boldText(Black);
    timeAxis(30, 30, QStringLiteral("c0 d50 r200"), 228, 80, 231, 80, 6);
    draw::text(10, 30, QStringLiteral("(+)"), sign);
    draw::text(10, 100, QStringLiteral("(-)"), sign);
    draw::text(40, 90, QStringLiteral("Mains input"), boldText(Red));
    mainsCycle(80);
    timeAxis(30, 130, QStringLiteral("c0 d50 r100"), 135, 180, 135, 181, 6);
    draw::text(10, 130, QStringLiteral("(+)"), sign);
    draw::text(40, 190, QStringLiteral("Gate trigger(0)."), boldText(Cyan));
    // Half a unit a degree from x 30, as in mainsCycle: a firing angle of 60 puts the pulse at x
    // 60, directly above the edge drawn by firedHalfCycle.
    draw::line(0, firing / 2.0f + 30, 180, 0, 0, -40, Cyan);
    // The -2 with a zero start carries on from the end of the line before, so nothing may be drawn
    // between the two.
    draw::line(-2, 0, 0, 0, 5, 40, Cyan);
    timeAxis(30, 230, QStringLiteral("c0 d50 r100"), 135, 280, 135, 280, 6);
    draw::text(10, 230, QStringLiteral("(+)"), sign);
    draw::text(40, 290, QStringLiteral("Output across load"), boldText(LightRed));
    draw::text(120, 250, QStringLiteral("Power delivered to load"), plainText(LightRed));
    draw::text(120, 260, QStringLiteral("during part or all of (+) half cycle."),
               plainText(LightRed));
    firedHalfCycle(firing, 30, 280, false, LightRed);
}

// ---- sub-topic 4: the triac and its diac ----

void SCR::TriacAndDiac() {
    const ScrTriac triac = scrTriac(values.TriacResistorR1);
    draw::macro(230, 35, QStringLiteral("c0 r120 nd25 r50 r100 d23 bd24 d40 bd40 d50 l270"));
    draw::macro(300, 35, QStringLiteral("c0 d42 r43"));
    draw::dot(300, 35, Black);
    draw::step(DrawArrowRight, 342, 77, Black, 6);
    draw::text(230, 20, QStringLiteral("Mains input (L)"), plainText(Red));
    draw::text(230, 217, QStringLiteral("Mains input (N)"), plainText(Red));
    openTerminal(226, 35);
    openTerminal(226, 213);
    draw::step(DrawResistorV, 500, 117, QStringLiteral("load"), Black, values.PhaseLoadResistance);
    // Has to be the last text drawn before the test that follows, which measures from the end of
    // R1's value: past x 420 the value would run into the lead, which climbs at that x.
    draw::step(DrawResistorV, 350, 50, QStringLiteral("1"), Magenta, values.TriacResistorR1);
    // The diac's lead to the gate turns under a long R1 value rather than running up through it.
    const bool valueReachesDiacLead = draw::afterLast(3) > 420;
    // C1 is fixed at 10 microfarads. The worked line at the end repeats the literal, so change
    // both together; with R1 at its limit of 1000 ohms the time constant is 10 ms, a whole half
    // cycle at 50Hz.
    draw::step(DrawCapacitorV, 350, 156, QStringLiteral("1"), Black, 1e-5f);
    for (const auto& at : {std::pair{350, 35}, {350, 212}, {500, 115}, {500, 174}, {350, 162}})
        draw::dot(static_cast<std::int16_t>(at.first), static_cast<std::int16_t>(at.second), Black);
    // Both paths end at the same point, 450,82, by the triac's gate; they differ in turning right
    // at y 107 or at y 82.
    draw::macro(350, 162,
                valueReachesDiacLead ? QStringLiteral("c0 nu65 r70 u20 bu25 u10 r30 u25")
                                     : QStringLiteral("c0 nu65 r70 u20 bu25 u35 r30"));
    draw::step(DrawTriac, 500, 40, Green);
    draw::step(DrawDiac, 420, 110, Cyan);
    draw::step(DrawVerticalLabelArrow, 382.0f, 162.0f, 25.0f, Brown, -1, QStringLiteral("32V"), -1,
               -1);
    draw::line(0, 382, 95, 0, 35, 0, Brown);
    draw::step(DrawHorizontalLabelArrow, 125.0f, 46.0f, 41, Grey, QStringLiteral("10ms"), -1, -1);

    const TextStyle sign = boldText(Black);
    timeAxis(30, 10, QStringLiteral("c0 d50 r200"), 228, 59, 215, 62, 7);
    draw::text(10, 10, QStringLiteral("(+)"), sign);
    draw::text(10, 80, QStringLiteral("(-)"), sign);
    draw::text(40, 70, QStringLiteral("Mains input"), boldText(Red));
    mainsCycle(60);
    timeAxis(30, 110, QStringLiteral("c0 d50 r200"), 228, 160, 215, 162, 7);
    draw::text(10, 110, QStringLiteral("(+)"), sign);
    draw::text(100, 115, QStringLiteral("Diac breakover voltage"), plainText(Brown));
    // Under the breakover level, where the charge never runs: a short ramp of the negative
    // half starts at x 120, where a caption under the axis would end.
    draw::text(30, 193, QStringLiteral("Capacitor charge."), plainText(LightBlue));
    // The breakover levels lie 30 above and below the axis at y 160, the same 30 that the ramps
    // climb or fall, so a change to one needs the other.
    draw::line(2, 30, 130, 0, 200, 0, Brown);
    draw::line(2, 30, 190, 0, 200, 0, Brown);
    // A longer ramp means a later trigger. The drop back to the axis starts from the ramp's end
    // point, so the two calls must stay together.
    draw::line(0, 30, 160, 0, triac.rampLength, -30, LightBlue);
    draw::line(-2, 0, 0, 0, 0, 30, LightBlue);
    draw::line(0, 120, 160, 0, triac.rampLength, 30, LightBlue);
    draw::line(-2, 0, 0, 0, 0, -30, LightBlue);
    timeAxis(30, 210, QStringLiteral("c0 d50 r200"), 228, 260, 215, 262, 7);
    draw::text(10, 210, QStringLiteral("(+)"), sign);
    draw::text(125, 235, QStringLiteral("Power delivered to load"), plainText(LightRed));
    draw::text(125, 245, QStringLiteral("during part or all of (+) half cycle."),
               plainText(LightRed));
    draw::text(10, 290, QStringLiteral("Power delivered to load"), plainText(Blue));
    draw::text(10, 300, QStringLiteral("during part or all of (-) half cycle."), plainText(Blue));
    // Stays empty if the conversion to a whole number fails. The fired parts are then left out,
    // while the lettering and the worked lines are still drawn.
    std::optional<int> angle;
    vb::skipOnError([&] { angle = vb::CInt(triac.triggerAngle); });
    if (angle)
        vb::skipOnError([&] { firedHalfCycles(*angle); });

    draw::text(350, 270,
               QStringLiteral("R,C time constant = R1 ") + Times + QStringLiteral(" C1 = ") +
                   FormatTime(triac.timeConstant),
               plainText(Brown));
    // The share of each half cycle the triac conducts for; the power share is larger, as the
    // mains is lowest in the part cut off, so the line names the time.
    const QString conductionLabel = QStringLiteral("Conduction time = 100 - (");
    // Draws the label and the fraction; the ending below is placed 10 units after the last text,
    // so it must come next. With R1 at 500 ohms the fraction is 5 ms over 10 ms, one half.
    draw::fraction(280, 295, conductionLabel, QStringLiteral("R1 ") + Times + QStringLiteral(" C1"),
                   QStringLiteral("10ms"), plainText(Black), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 295, scrConductionEnding(triac), plainText(Black));

    useCalcbox();
    draw::text(10, 25, scrTimeConstantLine(values.TriacResistorR1, triac), CalculationText);
    // Ohms times farads gives seconds, so the 10 ms of the formula is written here as .01.
    draw::fraction(10, 55, conductionLabel,
                   FormatValue(values.TriacResistorR1, 0) + u' ' + Times + u' ' +
                       FormatValue(1e-5f, 0),
                   QStringLiteral(".01"), CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 55, scrConductionEnding(triac), CalculationText);
}

KORVANE_WINDOW_FACTORY(SCR)
