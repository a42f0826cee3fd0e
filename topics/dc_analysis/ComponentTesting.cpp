// The component testing topic window: its sub-topic table, the set-up with its timers, the
// action button and the dispatch of the two timers' ticks.
#include "topics/dc_analysis/ComponentTesting.h"

#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/timer.h"
#include "platform/values/random.h"
#include "topics/dc_analysis/ComponentTestingNotes.h"

namespace {

// These numbers are row positions in the table given to setSubTopics: Resistors comes first (0)
// and Logic Probe eighth (7). clickTrigger and Timer1_Timer compare them with
// SubTopic[FormNumber], so inserting or moving a row means changing them too.
constexpr int ResistorsSubTopic = 0;
constexpr int CapacitorsSubTopic = 1;
constexpr int LogicProbeSubTopic = 7;

vb::Timer* newTimer(QWidget* parent, const QString& name, int intervalMs) {
    auto* timer = new vb::Timer(parent);
    timer->SetName(name);
    timer->SetEnabled(false);
    timer->SetInterval(intervalMs);
    return timer;
}

} // namespace

ComponentTesting::ComponentTesting()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("COMPONENT TESTING"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0}) {
    // Both pointers have no initialiser in the class and Proc_1 dereferences them, so the timers
    // have to exist before the first set-up runs.
    Timer1 = newTimer(this, QStringLiteral("Timer1"), AnimationIntervalMs);
    Timer2 = newTimer(this, QStringLiteral("Timer2"), SinglePulseMs);
    connect(Timer1, &vb::Timer::Tick, this, &ComponentTesting::Timer1_Timer);
    connect(Timer2, &vb::Timer::Tick, this, &ComponentTesting::Timer2_Timer);
    // The shared generator is seeded from the clock once, when the window is created: the
    // drawings then take its next numbers, so two drawings within one clock tick still differ.
    vb::Randomize();

    namespace Notes = ComponentTestingNotes;
    const auto button = [](const char* caption) {
        return TriggerButtons{.shown = {true, false, false},
                              .captions = {QString::fromLatin1(caption)}};
    };
    // Builds a row for a sub-topic that only steps through numbered cases. It has no set-up
    // procedure, and its drawing has to follow from TestCase alone or from state that the timers
    // advance.
    const auto stepping = [&](const char* heading, DrawProcedure draw, const char* caption,
                              const QStringList& notes) {
        return SubTopicRow{.heading = QString::fromLatin1(heading),
                           .draw = draw,
                           .toolbar = PrintBit | CopyBit | NotesBit,
                           .triggers = button(caption),
                           .notes = notes,
                           .lastInput = 0,
                           .trigger = procedure(&ComponentTesting::clickTrigger)};
    };
    // The order of the rows is the sub-topic numbering used throughout the window. The capacitor
    // row passes an empty caption because its caption changes with TriggerToggle and comes from
    // capacitorCaptions.
    setSubTopics({
        {.heading = QStringLiteral("Resistors."),
         .draw = procedure(&ComponentTesting::TestResistors),
         .triggers = button("New Values"),
         .notes = Notes::Resistors,
         .calcboxHeight = 167,
         .lastInput = 0,
         .setUp = procedure(&ComponentTesting::newResistor),
         .trigger = procedure(&ComponentTesting::clickTrigger)},
        {.heading = QStringLiteral("Capacitors."),
         .draw = procedure(&ComponentTesting::TestCapacitors),
         .triggers = button(""),
         .triggerCaptions = procedure(&ComponentTesting::capacitorCaptions),
         .notes = Notes::Capacitors,
         .lastInput = 0,
         .setUp = procedure(&ComponentTesting::setUpCapacitors),
         .trigger = procedure(&ComponentTesting::clickTrigger)},
        stepping("Diodes.", procedure(&ComponentTesting::TestDiodes), "Select Test", Notes::Diodes),
        stepping("Silicon Controlled Rectifier.", procedure(&ComponentTesting::TestSCR),
                 "Select Test", Notes::Scr),
        stepping("NPN Transistor.", procedure(&ComponentTesting::TestNpnTransistor), "Select Test.",
                 Notes::NpnTransistor),
        stepping("Identifying Transistor Types.", procedure(&ComponentTesting::sub5),
                 "Select Test.", Notes::TransistorTypes),
        stepping("Diode Probe.", procedure(&ComponentTesting::DiodeProbe), "Ramp Period",
                 Notes::DiodeProbe),
        stepping("Logic Probe.", procedure(&ComponentTesting::LogicProbe), "Logic Test",
                 Notes::LogicProbe),
    });
}

// Every set-up stops both timers, whichever sub-topic started them.
void ComponentTesting::Proc_1() {
    // The intervals go back to 250 and 1000 ms too, so a sub-topic starts with the same timing
    // whatever was set before. Both timers are stopped before the base class does its part of the
    // set-up.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(AnimationIntervalMs);
    Timer2->SetEnabled(false);
    Timer2->SetInterval(SinglePulseMs);
    TopicWindow::Proc_1();
}

void ComponentTesting::resetValues() {
    // Puts back only the test state. The component values and the curve counters are not touched
    // here, so a sub-topic that needs them fresh has to set them itself.
    MeterAngle = componentTestStartAngle(false);
    TestCase = 0;
    TriggerToggle = 0;
    chargeTrace.clear();
    pulseLampLit = false;
    memoryLampLit = false;
    gatedLevel = 0;
}

void ComponentTesting::clickTrigger(int) {
    // The bitwise complement turns 0 into -1 and -1 into 0. It is done before the branches, so
    // whatever they call sees the new state, and it happens in every sub-topic.
    TriggerToggle = static_cast<std::int16_t>(~TriggerToggle);
    const std::int32_t subTopic = SubTopic[FormNumber];
    if (subTopic == ResistorsSubTopic) {
        newResistor();
    } else if (subTopic == CapacitorsSubTopic) {
        // A negative last case marks a sub-topic without test cases.
        measureCapacitor();
    } else if (componentTestLastCase(subTopic) >= 0) {
        // The case moves on before startLogicTest is called, so the logic test starts on the new
        // case.
        TestCase = static_cast<std::int16_t>(componentTestNextCase(subTopic, TestCase));
        if (subTopic == LogicProbeSubTopic)
            startLogicTest();
    }
}

// The button names what it will do next.
QStringList ComponentTesting::capacitorCaptions() const {
    // After a reset the toggle is 0, the capacitor charges and the button offers "Discharge C";
    // one click makes it -1 and the button offers "Charge C".
    return {TriggerToggle == 0 ? QStringLiteral("Discharge C") : QStringLiteral("Charge C")};
}

// Two sub-topics share this timer, and the one showing when the tick arrives decides which
// animation advances. In the other sub-topics a tick does nothing.
void ComponentTesting::Timer1_Timer() {
    const std::int32_t subTopic = SubTopic[FormNumber];
    if (subTopic == CapacitorsSubTopic)
        chargeAnimationStep();
    else if (subTopic == LogicProbeSubTopic)
        logicProbeStep();
}

KORVANE_WINDOW_FACTORY(ComponentTesting)
