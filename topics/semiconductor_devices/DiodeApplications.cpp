// The diode applications topic window: its sub-topic table, the shared action states, the
// opto-coupler's timers, and the LED and opto-coupler circuits.
#include "topics/semiconductor_devices/DiodeApplications.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/kept_state.h"
#include "common/framework/window_factory.h"
#include "common/framework/window_timer.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/forms/timer.h"
#include "platform/values/random.h"
#include "topics/semiconductor_devices/DiodeApplicationsNotes.h"
#include "topics/semiconductor_devices/diode_applications_calculations.h"

#include <algorithm>

namespace {

// Both intervals serve only until the animation first ticks: Timer2_Timer then puts intervals
// worked out from random numbers on Timer1 and Timer2 in their place.
constexpr int StartDelayMs = 200;
constexpr int StepMs = 500;
// Place of the opto-coupler in the sub-topic table, counted from 0. Form_Activate and Timer2_Timer
// compare the current sub-topic with it, so putting a row in front of the opto-coupler's means
// changing this number too.
constexpr std::int16_t OptoSubTopic = 2;

// The action states use 0 and -1, and this turns one into the other. Anything else that is not 0
// also becomes 0, so a stray 1 is back in the pair after one press.
std::int16_t inverted(std::int16_t state) {
    return state == 0 ? std::int16_t(-1) : std::int16_t(0);
}

} // namespace

DiodeApplications::DiodeApplications()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DIODE APPLICATIONS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 2,
                   .triggers = 3,
                   .xOffset = 60}) {
    Timer1 = makeTimer(this, QStringLiteral("Timer1"), StartDelayMs);
    Timer2 = makeTimer(this, QStringLiteral("Timer2"), StepMs);
    connect(Timer1, &vb::Timer::Tick, this, &DiodeApplications::Timer1_Timer);
    connect(Timer2, &vb::Timer::Tick, this, &DiodeApplications::Timer2_Timer);
    // The animation's intervals come from the program's one generator, seeded from the clock
    // once, by the first window made.
    static const bool seeded = [] {
        vb::Randomize();
        return true;
    }();
    Q_UNUSED(seeded);

    using Q = Quantity;
    using namespace DiodeApplicationsNotes;
    Values& v = values;
    const int withCalcs = PrintBit | CopyBit | NotesBit | CalcsBit;
    // A row joins a drawing to what runs around it: setUp prepares the kept state, and trigger
    // answers an action button by its index, counted from 0. The opto-coupler has no trigger,
    // because its own ticks change the state.
    setSubTopics({
        {.heading = QStringLiteral("Light Emitting Diode 1."),
         .draw = procedure(&DiodeApplications::DrawLightEmittingDiode1),
         .values = {{QStringLiteral("Series R1"), Q::Resistance, v.SeriesR1}},
         .toolbar = withCalcs,
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Logic Input")}},
         .notes = LogicLed,
         .setUp = procedure(&DiodeApplications::setUpLogicLed),
         .trigger = procedure(&DiodeApplications::flipLogicInput)},
        {.heading = QStringLiteral("Light Emitting Diode 2."),
         .draw = procedure(&DiodeApplications::DrawLightEmittingDiode2),
         .values = {{.caption = QStringLiteral("Battery V"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.BatteryV,
                     .limit = InputLimit{12, -1},
                     .magnitude = true},
                    {QStringLiteral("Series R1"), Q::Resistance, v.SeriesR1}},
         .toolbar = withCalcs,
         .notes = BatteryLed},
        {.heading = QStringLiteral("Opto Coupler."),
         .draw = procedure(&DiodeApplications::ShowOptoCoupler),
         .notes = OptoCoupler,
         .setUp = procedure(&DiodeApplications::startOptoCoupler),
         .valuePanel = false},
        {.heading = QStringLiteral("Seven Segment Light Emitting Diode."),
         .draw = procedure(&DiodeApplications::DrawSevenSegmentDisplay),
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Increment Count"),
                                   QStringLiteral("Decrement Count")}},
         .notes = SevenSegment,
         .setUp = procedure(&DiodeApplications::takeCountRequests),
         .trigger = procedure(&DiodeApplications::stepCount)},
        {.heading = QStringLiteral("Relay Protection Diode."),
         .draw = procedure(&DiodeApplications::DrawRelayProtectionDiode),
         .triggers = {.shown = {true, true, false}},
         .triggerCaptions = procedure(&DiodeApplications::relayCaptions),
         .notes = RelayDiode,
         .trigger = procedure(&DiodeApplications::flipRelayState)},
    });
}

DiodeApplications::KeptState& DiodeApplications::kept() {
    return keptState<KeptState>(formName());
}

// ---- set-up, action buttons, activation and the animation ----

void DiodeApplications::Proc_1() {
    // Only the opto-coupler's set-up starts the timers again.
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    // The base class runs after the timers are stopped, since a set-up called from there may
    // enable them; stopping them afterwards would halt an animation that had just been started.
    TopicWindow::Proc_1();
}

// The LED is dark while the inverter's input is at 0; the shared state that says so is what
// the display and the relay read next.
void DiodeApplications::setUpLogicLed() {
    KeptState& state = kept();
    // TriggerState1 always becomes the opposite of the input: -1 gives 0 and 0 gives -1. Whatever
    // another sub-topic left in it is overwritten.
    state.TriggerState1 = state.TriggerState0 == -1 ? std::int16_t(0) : std::int16_t(-1);
}

void DiodeApplications::flipLogicInput(int index) {
    if (index != 0)
        return;
    kept().TriggerState0 = inverted(kept().TriggerState0);
    // The second state has to follow each change of the input, or the drawing and the state handed
    // on to the other sub-topics would disagree about whether the LED is dark.
    setUpLogicLed();
}

void DiodeApplications::startOptoCoupler() {
    Timer1->SetEnabled(true);
    Timer2->SetEnabled(true);
}

// A request left by another sub-topic counts one step when the display is set up.
void DiodeApplications::takeCountRequests() {
    KeptState& state = kept();
    int count = state.SegmentCount;
    // Both states are cleared once counted, so the same request is not counted again at the next
    // set-up. With both set, the count goes up and down again and ends where it began, because the
    // range is checked only after the two steps.
    if (state.TriggerState0 != 0) {
        ++count;
        state.TriggerState0 = 0;
    }
    if (state.TriggerState1 != 0) {
        --count;
        state.TriggerState1 = 0;
    }
    // The count wraps at both ends of 0 to DiodeDecimalPointCount. Coming from the logic LED with
    // its input at 0, TriggerState1 is -1, so a count of 0 drops to -1 and becomes
    // DiodeDecimalPointCount.
    if (count > DiodeDecimalPointCount)
        count = 0;
    if (count < 0)
        count = DiodeDecimalPointCount;
    state.SegmentCount = static_cast<std::int16_t>(count);
}

// The first button steps by 1 and the second by -1; another index changes nothing. The buttons
// work on SegmentCount directly and leave the two trigger states alone, so they leave no request
// behind for takeCountRequests.
void DiodeApplications::stepCount(int index) {
    if (index == 0 || index == 1)
        kept().SegmentCount = diodeSegmentStep(kept().SegmentCount, index == 0 ? 1 : -1);
}

// The two states turn independently, so coil and diode can be in any of four combinations. They
// stay in the kept state, where the logic LED reads TriggerState0 and takeCountRequests treats
// either one as a request.
void DiodeApplications::flipRelayState(int index) {
    if (index == 0)
        kept().TriggerState0 = inverted(kept().TriggerState0);
    else if (index == 1)
        kept().TriggerState1 = inverted(kept().TriggerState1);
}

QStringList DiodeApplications::relayCaptions() const {
    // A caption names what the next press will do, not the present condition: with TriggerState0
    // at -1 the first button reads De-energize. The order must match the indexes in
    // flipRelayState.
    return {kept().TriggerState0 != 0 ? QStringLiteral("De-energize")
                                      : QStringLiteral("Energize Relay"),
            kept().TriggerState1 != 0 ? QStringLiteral("Disconnect Diode")
                                      : QStringLiteral("Connect Diode")};
}

void DiodeApplications::Form_Activate() {
    // Form_Deactivate stops both timers whichever sub-topic is showing, so coming back to the
    // window has to start them again, but just for the opto-coupler.
    if (SubTopic[FormNumber] == OptoSubTopic)
        startOptoCoupler();
    TopicWindow::Form_Activate();
}

void DiodeApplications::Form_Deactivate() {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
}

void DiodeApplications::Timer1_Timer() {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

// One step of the animation: new intervals, the next data level, and the circuit drawn in
// this window's own frame.
void DiodeApplications::Timer2_Timer() {
    // A tick that arrives under another sub-topic must do nothing: it would draw over that picture
    // and turn TriggerState0, which the logic LED and the relay also use.
    if (SubTopic[FormNumber] != OptoSubTopic)
        return;
    // Two separate statements fix the order in which the random numbers are drawn. As arguments of
    // one call they could be evaluated in either order.
    const float first = vb::Rnd();
    const float second = vb::Rnd();
    const DiodeOptoIntervals intervals = diodeOptoIntervals(first, second);
    Timer1->SetInterval(intervals.startDelay);
    Timer2->SetInterval(intervals.step);
    kept().TriggerState0 = inverted(kept().TriggerState0);
    // Held in a named variable, though not read again, so that it lasts through the clearing and
    // the drawing below; a bare call would drop the result at the end of its own statement.
    const DrawingContext context = drawingContext();
    Picture1->Cls();
    drawAnimationStep(QStringLiteral("opto-coupler step"), [this] { DrawOptoCouplerCircuit(); });
}

// ---- the LED circuits ----

void DiodeApplications::DrawLightEmittingDiode1() {
    const float seriesR1 = values.SeriesR1;
    const KeptState& state = kept();
    // The string works like BASIC's DRAW commands. From (220, 37) the pen goes by (250, 37) to
    // (250, 57), jumps 90 down without drawing to leave room for R1 and LD1, and ends at (220,
    // 177), the inverter's output.
    draw::macro(220, 37, QStringLiteral("c0 r30 nr30 d20 bd90 d30 l30"));
    draw::step(DrawDiode, 250, 105, Black, QStringLiteral("LD1"));
    draw::text(265, 23, QStringLiteral("Vcc = 5V"), plainText(Red));
    draw::step(DrawInverterGate, 120, 177);
    draw::dotLarge(120, 177, Red);
    draw::text(100, 135, QStringLiteral("Logic inverter."), boldText(Magenta));
    draw::step(DrawResistorV, 250, 50, QStringLiteral("1"), Brown, seriesR1);
    draw::text(450, 60, QStringLiteral("Vcc = 5V"), boldText(Red));
    draw::text(450, 100, QStringLiteral("R1 = ") + FormatResistance(seriesR1), boldText(Brown));
    draw::dot(250, 37, Black);

    const bool lit = state.TriggerState0 == -1;
    // By the formula drawn further down, a lit LED with 390 ohms carries (5 - 1.7 - 0) / 390,
    // about 8.5mA. The 20mA limit is reached at 3.3 / 0.02 = 165 ohms.
    const float current = diodeLogicLedCurrent(seriesR1, lit);
    if (lit) {
        draw::line(0, 235, 60, 0, 0, 60, Blue);
        draw::step(DrawArrowDown, 235, 120, Blue, 7);
        draw::text(215, 100, QStringLiteral("If"), boldText(Blue));
    }
    if (!lit) {
        draw::text(450, 80, QStringLiteral("Vf = 0V"), boldText(Green));
        draw::text(260, 160, QStringLiteral("= 5V"), plainText(LightBlue));
        draw::step(DrawLogicOne, 220, 160, LightBlue);
        draw::step(DrawLogicZero, 140, 160, LightBlue);
    } else {
        draw::text(450, 80, QStringLiteral("Vf = 1.7V"), boldText(Green));
        draw::text(260, 160, QStringLiteral("= 0V"), plainText(LightBlue));
        draw::step(DrawLogicZero, 220, 160, LightBlue);
        draw::step(DrawLogicOne, 140, 160, LightBlue);
    }
    draw::step(DrawDiode, 250, 105, lit ? LightRed : Black, QStringLiteral("LD1"));
    draw::text(450, 120, QStringLiteral("If = ") + FormatCurrent(current), boldText(Blue));
    draw::text(20, 90, QStringLiteral("Logic 1 = 5V"), boldText(Grey));
    draw::text(20, 105, QStringLiteral("Logic 0 = 0V"), boldText(Grey));
    draw::fraction(-20, 210, QStringLiteral("Iforward"), QStringLiteral("Vcc - Vf - Vout"),
                   QStringLiteral("R1"), boldText(Blue));
    draw::text(-20, 240, QStringLiteral("Max Forward Current (If) = 20mA."), boldText(Black));
    draw::text(-20, 255, QStringLiteral("LD1 Forward Voltage Drop (Vf) = 1.7V."), boldText(Black));
    draw::text(-20, 282,
               QStringLiteral("If the calculated forward current is greater than 20mA, it will"),
               plainText(Grey));
    draw::text(-20, 295, QStringLiteral("destroy LD1. Therefore increase value of R1."),
               plainText(Grey));

    useCalcbox();
    draw::workedLine(10, 25, diodeLogicLedLine(seriesR1, lit, current), CalculationText);
}

void DiodeApplications::DrawLightEmittingDiode2() {
    const float battery = values.BatteryV;
    const float seriesR1 = values.SeriesR1;
    const DiodeBatteryLed led = diodeBatteryLed(battery, seriesR1);
    draw::step(DrawBattery, 120, 80, 4, -1);
    draw::macro(120, 80, QStringLiteral("c0 u40 r130 d10 bd90 d30 l130 u47"));
    draw::step(DrawDiode, 250, 105, led.lit ? LightRed : Black, QStringLiteral("LD1"));
    if (led.lit) {
        draw::line(0, 235, 60, 0, 0, 60, Blue);
        draw::step(DrawArrowDown, 235, 120, Blue, 7);
        draw::text(215, 80, QStringLiteral("If"), boldText(Blue));
    }
    // The text starts at 70 while it is up to 32 units wide. A wider one moves left so that it
    // still ends at 102: 45 units start at 57.
    const QString batteryText = FormatVoltage(battery);
    // The battery's voltage ends left of its plates however long its figures.
    draw::text(
        static_cast<std::int16_t>(std::min(70, 102 - draw::textWidth(batteryText, plainText(Red)))),
        105, batteryText, plainText(Red));
    draw::text(400, 30, QStringLiteral("Battery V = ") + batteryText, boldText(Red));
    draw::text(400, 45, QStringLiteral("Vf = 1.9V"), boldText(LightBlue));
    draw::text(400, 75, QStringLiteral("R1 = ") + FormatResistance(seriesR1), boldText(Green));
    const QString resistorText = FormatVoltage(led.resistorVoltage);
    draw::text(400, 60, QStringLiteral("VR = ") + resistorText, boldText(Brown));
    draw::text(400, 90, QStringLiteral("If = ") + FormatCurrent(led.current), boldText(Blue));
    draw::step(DrawResistorV, 250, 50, QStringLiteral("1"), Green, seriesR1);
    // The voltage arrows and their reference lines stand right of R1's value.
    const std::int16_t arrowX = std::max<std::int16_t>(320, draw::afterLast(8));
    // The lines mark the top of the circuit, the joint of R1 and LD1, and the bottom, so each
    // arrow stands between two of them. They end 10 units past the arrows: with arrowX at 320 a
    // line runs 60 units, from 270 to 330.
    for (std::int16_t y : {40, 105, 170})
        draw::line(0, 270, y, 0, arrowX - 260, 0, Black);
    draw::step(DrawVerticalLabelArrow, arrowX, 105, 25, Brown, 0, resistorText, 0, -1);
    // A dark LED has the whole battery across it.
    draw::step(DrawVerticalLabelArrow, arrowX, 170, 25, LightBlue, 0,
               led.lit ? QStringLiteral("1.9V") : batteryText, 0, -1);
    draw::text(-20, 250, QStringLiteral("VR = Battery V - Vf"), boldText(Brown));
    draw::fraction(-20, 280, QStringLiteral("If"), QStringLiteral("VR"), QStringLiteral("R"),
                   boldText(Blue));

    useCalcbox();
    draw::workedLines(10, 25, diodeBatteryLedLines(battery, seriesR1, led), CalculationText);
}

// ---- the opto-coupler ----

// The redraw shows the circuit at the present data level; only a tick moves the level on.
void DiodeApplications::ShowOptoCoupler() {
    DrawOptoCouplerCircuit();
}

void DiodeApplications::DrawOptoCouplerCircuit() {
    // The argument is true at data level 0. The three digits and the colour of the coupler's body
    // all come from this one result, so they cannot show different moments of the animation.
    const DiodeOptoLevels levels = diodeOptoLevels(kept().TriggerState0 == 0);
    const auto level = [](bool high, std::int16_t x, std::int16_t y, std::int32_t colour) {
        if (high)
            draw::step(DrawLogicOne, x, y, colour);
        else
            draw::step(DrawLogicZero, x, y, colour);
    };
    level(levels.inverterOutput, 220, 185, Red);
    level(levels.input, 120, 185, Red);
    level(levels.output, 460, 102, Green);
    // The filled body has to come before its outline, the LED and the transistor, because the fill
    // would cover them. Its colour alone shows whether the LED is lit; the symbol inside stays
    // black.
    draw::line(0, 220, 105, 0, 180, 60, levels.ledLit ? Yellow : Grey, QStringLiteral("BF"));
    draw::line(2, 220, 105, 0, 180, 60, LightBlue, QStringLiteral("B"));
    // One path draws both sides. The input side ends at (220, 177); the pen then jumps to x 369
    // for the transistor's side, where its branches run to the output dot at (440, 102) and the
    // supply dots at (410, 37) and (410, 217).
    draw::macro(220, 37,
                QStringLiteral("c0 r30 d20 bd90 d30 l30 r30 br119 bu75 nr70 bu45 u20 nr40 bd130 "
                               "d50 r40"));
    draw::dotLarge(440, 102, Green);
    draw::text(205, 125, QStringLiteral("0"), RemarkText);
    draw::line(0, 250, 105, 0, 0, 19, Black);
    draw::line(0, 238, 123, 0, 24, 0, Black);
    draw::line(0, 238, 123, 0, 12, 18, Black);
    draw::line(0, 262, 123, 0, -12, 18, Black);
    draw::line(0, 238, 141, 0, 24, 3, Black, QStringLiteral("BF"));
    draw::line(0, 250, 143, 0, 0, 17, Black);
    draw::text(255, 111, QStringLiteral("a"), boldText(Black));
    draw::text(255, 145, QStringLiteral("k"), boldText(Black));
    draw::text(225, 23, QStringLiteral("5V"), plainText(LightRed));
    draw::dotLarge(220, 37, LightRed);
    draw::dotLarge(410, 37, Blue);
    draw::dotLarge(410, 217, Blue);
    draw::text(375, 23, QStringLiteral("12V"), plainText(Blue));
    draw::text(375, 223, QStringLiteral("0V"), plainText(Blue));
    draw::step(DrawInverterGate, 120, 177);
    draw::dotLarge(120, 177, Red);
    draw::text(100, 135, QStringLiteral("Logic inverter."), boldText(Red));
    draw::text(270, 175, QStringLiteral("Opto Coupler."), boldText(LightBlue));
    draw::text(20, 200, QStringLiteral("Random Data Pulses."), plainText(Red));
    draw::step(DrawResistorV, 250, 50, QStringLiteral("1"), Brown, 180.0f);
    draw::step(DrawResistorV, 369, 50, QStringLiteral("2"), Brown, 12000.0f);
    draw::line(0, 345, 125, 0, 5, 20, Black, QStringLiteral("BF"));
    draw::text(380, 105, QStringLiteral("c"), RemarkText);
    draw::text(380, 150, QStringLiteral("e"), RemarkText);
    // From the base at (350, 135) the collector slopes up to (369, 116) and joins its lead. The
    // pen then jumps down to the emitter lead and slopes back from (369, 156), the point where the
    // arrow head is put next.
    draw::macro(300, 135, QStringLiteral("c0 br50 M+19,-19 U20 BD80 U20 M-19,-19"));
    draw::step(DrawArrowHeadAt, 369, 156, 110, Black, 11);
}

KORVANE_WINDOW_FACTORY(DiodeApplications)
