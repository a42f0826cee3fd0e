// The flip-flops window's master-slave circuits: the master-slave RS and the JK flip-flop,
// their clocked RS blocks and notes, and the levels the clock pulse's edges show.
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/forms/command_button.h"
#include "topics/digital_logic/FlipFlop.h"
#include "topics/digital_logic/flip_flop_drawing_helpers.h"

using namespace flip_flop_drawing;

namespace {

// The leads meet the block 20, 50 and 80 units below its top for S, clock and R, and the S and R
// heights also serve Q and NOT Q. The clock lead starts 50 units left of the block, the other
// leads are 30 long. Callers place their wiring to match: a block at y 70 has its leads at y 90,
// 120 and 150.
void DrawClockedRsBlock(std::int16_t x, std::int16_t y, const QString& caption) {
    draw::line(0, x, y, 0, 100, 100, Yellow, QStringLiteral("BF"));
    draw::line(0, x, y, 0, 100, 100, Black, QStringLiteral("B"));
    draw::text(x + 5, y + 8, QStringLiteral("S"), boldText(Red));
    draw::text(x + 5, y + 80, QStringLiteral("R"), boldText(Red));
    draw::text(x + 7, y + 41, QStringLiteral("Clk"), boldText(Red));
    draw::text(x + 80, y + 8, QStringLiteral("Q"), boldText(LightRed));
    overbarText(x + 80, y + 80, QStringLiteral("Q"), LightRed, true);
    draw::macro(x - 30, y + 20,
                QStringLiteral("c0 R30 BR100 R30 BD60 L30 BL100 L50 BU30 R50 BU6 F6 G6"));
    draw::text(x + 25, y + 112, caption, plainText(Grey));
}

void PrintJkNoChangeNote() {
    draw::text(80, 250, QStringLiteral("No change both AND gates inhibited."), plainText(Grey));
}

void PrintJkRsNote() {
    draw::text(80, 250, QStringLiteral("Clocked R-S Flip-flop."), plainText(Grey));
}

// Two brackets tie the words to the wiring. Each leaves a blank stretch in its horizontal line,
// 117 units from x 190 and 127 units from x 395, where the text is printed, so longer wording
// would run into the lines. The arrowheads stand at the far ends, x 327 and x 542.
void DrawJkToggleNote() {
    draw::text(80, 250, QStringLiteral("Output Toggles."), plainText(Black));
    draw::macro(170, 65, QStringLiteral("C8 U10 R20 BR117 R20 D10"));
    draw::step(DrawArrowDown, 327, 70, Grey, 8);
    draw::text(192, 50, QStringLiteral("On next clock pulse"), plainText(Grey));
    draw::macro(345, 165, QStringLiteral("C5 M+40,+40 R10 BR127 R20 U40"));
    draw::step(DrawArrowUp, 542, 160, Magenta, 8);
    draw::text(397, 200, QStringLiteral("On clock trailing edge."), plainText(Magenta));
}

} // namespace

// ---- master-slave RS ----

void FlipFlop::DrawMasterSlaveFlipFlop() {
    draw::line(1, 80, 50, 0, 400, 170, Magenta, QStringLiteral("B"));
    // The blocks are filled, so they are drawn before the wires, dots and levels that touch them.
    draw::step(DrawClockedRsBlock, 130, 70, QStringLiteral("Master"));
    draw::step(DrawClockedRsBlock, 330, 70, QStringLiteral("Slave"));
    draw::step(DrawBufferGate, 175, 200);
    draw::text(50, 60, QStringLiteral("S"), boldText(Green));
    draw::text(50, 165, QStringLiteral("R"), boldText(Green));
    draw::text(502, 73, QStringLiteral("Q"), boldText(LightRed));
    overbarText(502, 155, QStringLiteral("Q"), LightRed, true);
    // The top rail at y 90 carries S through both blocks to Q and the lower one at y 150 carries R
    // to NOT Q. Each BR100 or BL100 lifts the pen across a block, so those moves must equal the
    // block's width.
    draw::macro(80, 90,
                QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    for (const auto& [x, y] : {std::pair{80, 90}, {80, 150}, {80, 120}, {480, 90}, {480, 150}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    draw::dot(110, 120, Black);
    draw::text(25, 102, QStringLiteral("Clock"), plainText(Grey));
    // The clock is tapped at the dot and led under the master to the gate at the bottom, then from
    // x 260 to 280 and up to the slave's clock lead. The break of 50 units is the gate's place.
    draw::macro(110, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));

    // The clock pulse and what each part of it does.
    draw::text(400, 230, QStringLiteral("Incoming clock pulse"), plainText(LightRed));
    draw::macro(350, 290, QStringLiteral("c0 r40 m20,-45 r90 m20,45 r40"));
    draw::line(4, 350, 255, 0, 210, 0, Grey);
    draw::line(4, 350, 280, 0, 210, 0, Grey);
    draw::text(330, 250, QStringLiteral("1"), plainText(Grey));
    draw::text(330, 275, QStringLiteral("0"), plainText(Grey));
    // The blue marks start on the 0 line and the red ones on the 1 line, so they show the order of
    // events on a sloping edge: the master is cut off from or joined to the inputs at a different
    // moment from the slave.
    draw::line(2, 395, 280, 0, 0, 35, Blue);
    draw::line(2, 515, 280, 0, 0, 35, Blue);
    draw::line(2, 407, 255, 0, 0, 60, Red);
    draw::line(2, 502, 255, 0, 0, 60, Red);
    draw::text(305, 295, QStringLiteral("Master isolated"), plainText(Blue));
    draw::text(305, 305, QStringLiteral("from inputs"), plainText(Blue));
    draw::text(412, 295, QStringLiteral("Master clocked,"), plainText(Red));
    draw::text(417, 305, QStringLiteral("slave isolated"), plainText(Red));
    draw::text(519, 295, QStringLiteral("Master"), plainText(Blue));
    draw::text(519, 305, QStringLiteral("to slave"), plainText(Blue));

    inputLevel(60, 82, Blue, InputA);
    inputLevel(60, 140, Blue, InputB);
    // Both inputs at 1 is the state the latch must not be clocked in; both at 0 holds.
    const bool disallowed = InputA != 0 && InputB != 0;
    if (disallowed)
        draw::text(120, 230, QStringLiteral("(1,1 is a disallowed state.)"), boldText(Red));
    // The button is set on each redraw, not just switched off, so it comes back as soon as one of
    // the inputs returns to 0.
    Trigger[2].SetEnabled(!disallowed);
    // These are the levels at rest: clock 0 and, behind the gate, the slave's clock at 1. The
    // rising edge draws its own levels at the same two places.
    inputLevel(60, 113, LightRed, 0);
    inputLevel(300, 125, Green, -1);
}

void FlipFlop::drawMasterSlaveClockLabels() {
    draw::text(45, 285, QStringLiteral("Clock pulse."), boldText(LightRed));
    draw::text(165, 285, QStringLiteral("Inverted clock pulse."), boldText(Green));
}

// Adds one edge's levels and pulse shapes to the circuit drawing. The trailing branch draws no
// clock levels, because the resting 0 and 1 of DrawMasterSlaveFlipFlop already fit that edge; the
// circuit must therefore have been drawn afresh beforehand.
void FlipFlop::drawMasterSlaveEdgeLevels(bool trailing) {
    if (!trailing) {
        inputLevel(60, 113, LightRed, -1);
        inputLevel(300, 125, Green, 0);
        draw::macro(60, 280, QStringLiteral("c12 r25 u25 r25"));
        draw::step(DrawArrowUp, 85, 265, LightRed, 7);
        draw::macro(200, 255, QStringLiteral("c2 r25 d25 r25 "));
    } else {
        draw::macro(60, 280, QStringLiteral("c12 r25 u25 r25 d25 r25"));
        draw::macro(200, 255, QStringLiteral("c2 r25 d25 r25 u25 r25"));
        // The arrow is on the second pulse, whose return to 1 at x 250 is the edge that clocks the
        // slave.
        draw::step(DrawArrowUp, 250, 265, Green, 7);
    }
    // Keeps to the 0 and -1 flags inputLevel takes; a plain logical not would give 1 in place of
    // -1.
    const auto inverse = [](std::int16_t level) {
        return level != 0 ? std::int16_t(0) : std::int16_t(-1);
    };
    inputLevel(250, 75, Blue, MasterSlaveState[0]);
    inputLevel(250, 153, Blue, inverse(MasterSlaveState[0]));
    // Entry 0 is the master's bit and entry 1 the slave's. The slave takes its bit at the trailing
    // edge, so at the rising edge its outputs are left without levels.
    if (trailing) {
        inputLevel(490, 92, Blue, MasterSlaveState[1]);
        inputLevel(490, 135, Blue, inverse(MasterSlaveState[1]));
    }
    drawMasterSlaveClockLabels();
}

// ---- JK ----

void FlipFlop::DrawJkFlipFlop() {
    draw::step(DrawClockedRsBlock, 210, 70, QStringLiteral("Master"));
    draw::step(DrawClockedRsBlock, 410, 70, QStringLiteral("Slave"));
    draw::step(DrawBufferGate, 255, 200);
    draw::text(10, 70, QStringLiteral("J"), boldText(LightBlue));
    draw::text(10, 155, QStringLiteral("K"), boldText(LightBlue));
    draw::text(550, 60, QStringLiteral("Q"), boldText(LightRed));
    overbarText(550, 172, QStringLiteral("Q"), LightRed, true);
    // The same string as in the master-slave drawing, started 80 units further right to leave room
    // for the two AND gates at x 82. The blocks are shifted by the same 80 units.
    draw::macro(160, 90,
                QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    draw::step(DrawAndGate, 82, 90);
    draw::step(DrawAndGate, 82, 150);
    draw::line(0, 10, 200, 0, 200, 0, Black);
    draw::dotLarge(560, 90, LightRed);
    draw::dotLarge(560, 150, LightRed);
    draw::text(5, 212, QStringLiteral("Clock"), boldText(Red));
    draw::macro(190, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));
    // Holds both feedback paths. NOT Q runs from (522, 150) over the top to the J gate's upper
    // input at (52, 77), and Q from (532, 90) underneath to the K gate's lower input at (52, 162).
    // The last stroke, in colour 15, covers the master's clock lead left of about x 190, where the
    // clock joins from below; it must follow the block's own drawing.
    draw::macro(10, 102,
                QStringLiteral("c0 R42 BU25 U30 R470 D103 BR10 BU60 D133 L480 U61 BU25 L40 c15 "
                               "BU17 R180"));
    // Set and Reset tap the two rails between master and slave, at (390, 90) and (390, 150).
    draw::macro(390, 30, QStringLiteral("c0 D60"));
    draw::line(0, 390, 235, 0, 0, -85, Black);
    draw::dotLarge(390, 30, Magenta);
    draw::dotLarge(390, 235, Magenta);
    draw::text(400, 25, QStringLiteral("Set"), boldText(Magenta));
    draw::text(400, 235, QStringLiteral("Reset"), boldText(Magenta));
    draw::dotLarge(10, 102, LightBlue);
    draw::dotLarge(10, 136, LightBlue);
    draw::dotLarge(10, 200, Red);
    for (const auto& [x, y] : {std::pair{190, 200}, {390, 90}, {390, 150}, {532, 90}, {522, 150}})
        draw::dot(std::int16_t(x), std::int16_t(y), Black);

    inputLevel(15, 85, Blue, InputA);
    inputLevel(15, 140, Blue, InputB);
    draw::text(350, 250, QStringLiteral("J - K input conditions."), plainText(Black));
    draw::text(350, 265, QStringLiteral("J = 0 : K = 0 No change."), plainText(Black));
    draw::text(350, 280, QStringLiteral("J = 1 : K = 1 Output Toggles."), plainText(Black));
    draw::text(350, 295, QStringLiteral("J = 0 or 1 : K = 0 or 1 R,S device."), plainText(Black));
    const bool j = InputA != 0;
    const bool k = InputB != 0;
    // Both inputs at 1 toggle, both at 0 hold, and a single 1 behaves as an ordinary clocked RS,
    // so each combination leaves exactly one note in the same spot.
    if (j && k)
        DrawJkToggleNote();
    else if (!j && !k)
        PrintJkNoChangeNote();
    else
        PrintJkRsNote();
}

// The steering gates' outputs that clocked the master, and the master's bit, at both edges;
// at the trailing edge the slave, which has just taken it, drives the outputs.
void FlipFlop::drawJkEdgeLevels(bool trailing) {
    if (!trailing) {
        computedLevel(10, 180, Red, true);
        computedLevel(380, 125, Green, false);
    } else {
        computedLevel(10, 180, Red, false);
        computedLevel(380, 125, Green, true);
    }
    // Entry 0 is the master's bit before the trailing edge and entry 1 the bit after it. At that
    // edge one value serves for both blocks, as the slave has just copied the master.
    const bool m = ToggleState[trailing ? 1 : 0] != 0;
    // The gate levels are stored values, not worked out here: once the slave has changed, the
    // fed-back outputs would give the gates' levels for the next pulse.
    computedLevel(165, 75, Blue, JkSetGate);
    computedLevel(165, 135, Blue, JkResetGate);
    computedLevel(320, 75, Blue, m);
    computedLevel(320, 135, Blue, !m);
    if (trailing) {
        computedLevel(545, 75, Blue, m);
        computedLevel(545, 135, Blue, !m);
    }
}
