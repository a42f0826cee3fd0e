// The flip-flops topic window: its sub-topic table, the input buttons and the clock pulse
// of two timer ticks, the rising edge after 200 ms and the trailing edge 500 ms later.
#include "topics/digital_logic/FlipFlop.h"

#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/framework/window_timer.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "topics/digital_logic/FlipFlopNotes.h"
#include "topics/digital_logic/flip_flop_calculations.h"

namespace {

constexpr int RisingEdgeMs = 200;
constexpr int TrailingEdgeMs = 500;
constexpr std::int16_t TTypeSubTopic = 4;
constexpr std::int16_t MasterSlaveSubTopic = 5;
constexpr std::int16_t JkSubTopic = 6;

std::int16_t toggled(std::int16_t level) {
    return level == -1 ? std::int16_t(0) : std::int16_t(-1);
}

TriggerButtons buttons(std::vector<QString> captions) {
    std::vector<bool> shown(3, false);
    for (std::size_t k = 0; k < captions.size(); ++k)
        shown[k] = true;
    return {.shown = shown, .captions = std::move(captions)};
}

} // namespace

FlipFlop::FlipFlop()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("FLIP FLOPS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 50}) {
    Timer1 = makeTimer(this, QStringLiteral("Timer1"), RisingEdgeMs);
    Timer2 = makeTimer(this, QStringLiteral("Timer2"), TrailingEdgeMs);
    connect(Timer1, &vb::Timer::Tick, this, &FlipFlop::Timer1_Timer);
    connect(Timer2, &vb::Timer::Tick, this, &FlipFlop::Timer2_Timer);

    using namespace FlipFlopNotes;
    const QString set = QStringLiteral("Set");
    const QString reset = QStringLiteral("Reset");
    const QString clock = QStringLiteral("Clock");
    setSubTopics({
        {.heading = QStringLiteral("NAND RS Flip-flop."),
         .draw = procedure(&FlipFlop::DrawNandRsFlipFlop),
         .triggers = buttons({set, reset}),
         .notes = NandRs},
        {.heading = QStringLiteral("NOR RS Flip-flop."),
         .draw = procedure(&FlipFlop::DrawNorRsFlipFlop),
         .triggers = buttons({set, reset}),
         .notes = NorRs},
        {.heading = QStringLiteral("Clocked RS Flip-flop."),
         .draw = procedure(&FlipFlop::DrawClockedRsFlipFlop),
         .triggers = buttons({set, reset, clock}),
         .notes = ClockedRs},
        {.heading = QStringLiteral("D Type Flip-flop."),
         .draw = procedure(&FlipFlop::DrawDTypeFlipFlop),
         .triggers = buttons({QStringLiteral("Data"), clock}),
         .notes = DType},
        {.heading = QStringLiteral("T Type Flip-flop."),
         .draw = procedure(&FlipFlop::DrawTTypeFlipFlop),
         .triggers = buttons({QStringLiteral("Toggle")}),
         .notes = TType},
        {.heading = QStringLiteral("Master Slave Flip-flop."),
         .draw = procedure(&FlipFlop::DrawMasterSlaveFlipFlop),
         .triggers = buttons({set, reset, clock}),
         .notes = MasterSlave},
        {.heading = QStringLiteral("JK Flip-flop."),
         .draw = procedure(&FlipFlop::DrawJkFlipFlop),
         .triggers = buttons({QStringLiteral("J input"), QStringLiteral("K input"), clock}),
         .notes = Jk},
    });
}

// Every sub-topic starts from the first input at 1 and the others at 0; the JK's bits stay.
void FlipFlop::Proc_1() {
    InputA = -1;
    InputB = 0;
    InputC = 0;
    Trigger[2].SetEnabled(true);
    TopicWindow::Proc_1();
}

void FlipFlop::Trigger_Click(int index) {
    CurrentForm = this;
    const std::int16_t subTopic = SubTopic[FormNumber];
    if (subTopic == 0) {
        // The NAND latch's inputs are active low: its level flags read R first.
        if (index == 0)
            InputB = toggled(InputB);
        else if (index == 1)
            InputA = toggled(InputA);
    } else if (subTopic == TTypeSubTopic) {
        if (index == 0) {
            // The picture keeps its last state until the rising edge.
            InputA = -1;
            Timer1->SetEnabled(true);
            return;
        }
    } else if (index == 0) {
        InputA = toggled(InputA);
    } else if (index == 1) {
        InputB = toggled(InputB);
    } else if (index == 2) {
        InputC = toggled(InputC);
        Timer1->SetEnabled(subTopic == MasterSlaveSubTopic || subTopic == JkSubTopic);
    }
    results();
}

// A pulse in progress completes at once when the user turns to another window: a JK with
// J = K = 1 toggles on every pulse, and a pulse half done would leave the master and the slave
// apart, so that the next pulse would not toggle.
void FlipFlop::Form_Deactivate() {
    if (Timer1->Enabled())
        Timer1_Timer();
    if (Timer2->Enabled())
        Timer2_Timer();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
}

// The rising edge: the T type's input goes to 1, the master-slave's master and the JK's
// master take their inputs.
void FlipFlop::Timer1_Timer() {
    const std::int16_t subTopic = SubTopic[FormNumber];
    if (subTopic == TTypeSubTopic) {
        InputA = -1;
        results();
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("rising edge"), [this] { drawToggleRisingEdge(); });
    } else if (subTopic == MasterSlaveSubTopic) {
        // The master takes S or R; with both at 0 it holds.
        if (const std::optional<bool> q = logicClockedRsQ(true, InputA != 0, InputB != 0))
            MasterSlaveState[0] = *q ? std::int16_t(-1) : std::int16_t(0);
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("rising edge"),
                          [this] { drawMasterSlaveEdgeLevels(false); });
    } else if (subTopic == JkSubTopic) {
        const JkGateLevels gates = logicJkGates(InputA != 0, InputB != 0, ToggleState[1] != 0);
        JkSetGate = gates.set;
        JkResetGate = gates.reset;
        const bool master =
            logicJkMaster(InputA != 0, InputB != 0, ToggleState[0] != 0, ToggleState[1] != 0);
        ToggleState[0] = master ? std::int16_t(-1) : std::int16_t(0);
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("rising edge"), [this] { drawJkEdgeLevels(false); });
    }
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

// The trailing edge: the T type changes state as its input falls, the slaves take the
// masters' outputs.
void FlipFlop::Timer2_Timer() {
    const std::int16_t subTopic = SubTopic[FormNumber];
    Timer2->SetEnabled(false);
    if (subTopic == TTypeSubTopic) {
        Timer1->SetEnabled(false);
        InputC = logicToggleNextNotQ(InputA != 0, InputC != 0) ? std::int16_t(-1) : std::int16_t(0);
        InputA = 0;
        results();
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("trailing edge"), [this] { drawToggleTrailingEdge(); });
    } else if (subTopic == MasterSlaveSubTopic) {
        MasterSlaveState[1] = MasterSlaveState[0];
        results();
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("trailing edge"),
                          [this] { drawMasterSlaveEdgeLevels(true); });
    } else if (subTopic == JkSubTopic) {
        ToggleState[1] = ToggleState[0];
        results();
        const DrawingContext context = drawingContext();
        drawAnimationStep(QStringLiteral("trailing edge"), [this] { drawJkEdgeLevels(true); });
    }
}

KORVANE_WINDOW_FACTORY(FlipFlop)
