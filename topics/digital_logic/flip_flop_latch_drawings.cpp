// The flip-flops window's latches: the NAND and NOR RS flip-flops with their tables of
// states, the clocked RS, D and T types and their device symbols, and the T type's clock
// pulse marks.
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/digital_logic/FlipFlop.h"
#include "topics/digital_logic/flip_flop_calculations.h"
#include "topics/digital_logic/flip_flop_drawing_helpers.h"

#include <array>

using namespace flip_flop_drawing;

namespace {

// The colours of one table of states: its fill and rows, and the highlighted row.
struct TableColours {
    std::int32_t fill;
    std::int32_t rows;
    std::int32_t highlight;
};

// The first row holds the inputs and the words "no change", which read across both output
// columns (the line between them leaves that row out).
const QString NoChangeRow = QStringLiteral("0-0");

// k picks the row's height from RowY without a range check, so it must be 0 to 3. The terms start
// at x 437 and step 36 units, landing in the four columns at 437, 473, 509 and 545. Row 0 has two
// terms, so its output half is free for the words, which are centred on x 528, the line between
// the Q and NOT Q columns.
void drawTableRow(std::size_t k, const QString& row, std::int32_t colour) {
    static constexpr std::array<std::int16_t, 4> RowY{57, 71, 85, 100};
    logicTerms(437, RowY[k], row, colour);
    if (k == 0)
        draw::textCentred(528, RowY[k], QStringLiteral("no change"), plainText(colour));
}

// setRows holds the three rows with at least one input at 1. The no-change row goes in front of
// them, so setRows[0] becomes row 1 and setRows[2] row 3. current indexes this combined list
// unchecked and must stay within 0 to 3.
void drawTableOfStates(const std::array<QString, 3>& setRows, TableColours colours, int current) {
    const std::array<QString, 4> rows = {NoChangeRow, setRows[0], setRows[1], setRows[2]};
    // The filled box has to come first, because it would paint over any text or ruling already
    // inside it. It runs from (423, 20) to (563, 114), and the column lines below are cut to end
    // on that lower edge.
    draw::line(0, 423, 20, 0, 140, 94, colours.fill, QStringLiteral("BF"));
    draw::text(450, 23, QStringLiteral("Table of States"), plainText(Black));
    logicTerms(435, 40, QStringLiteral("S-R-Q-OQ"), Black);
    for (std::size_t k = 0; k < rows.size(); ++k)
        drawTableRow(k, rows[k], colours.rows);
    draw::line(0, 423, 20, 0, 140, 94, Black, QStringLiteral("B"));
    // The ruling at 36 closes the title strip; those at 56, 70, 84 and 98 each lie one or two
    // units above a row's text height in RowY. If one of the two lists moves, the other must move
    // with it.
    for (const std::int16_t y : {36, 56, 70, 84, 98})
        draw::line(0, 423, y, 0, 140, 0, Black);
    // These lines stand between the term columns, 457 between 437 and 473 and 493 between 473 and
    // 509. Starting at 36 and running 78 units, they end at 114, the bottom of the box.
    for (const std::int16_t x : {457, 493})
        draw::line(0, x, 36, 0, 0, 78, Black);
    // The line between the output columns stops short of the "no change" row.
    draw::line(0, 528, 36, 0, 0, 20, Black);
    // The divider resumes at 70, the ruling under the first row, and 44 units more bring it to the
    // bottom of the box at 114.
    draw::line(0, 528, 70, 0, 0, 44, Black);
    // The current row is printed a second time in the same place, so it must come after the loop
    // to show in the highlight colour. For row 0 this repeats the words "no change" as well.
    drawTableRow(std::size_t(current), rows[std::size_t(current)], colours.highlight);
}

// A device symbol: a 50 x 50 box with its pins, leads and caption.
struct SymbolPin {
    QString text;
    // Offsets from the top left corner of the box, so a symbol can be placed anywhere without
    // touching its pins.
    std::int16_t dx;
    std::int16_t dy;
};

// Everything hangs on the box's top left corner. The Q labels are the same for each symbol; the
// input pins and the lead string vary, and they must agree: leads meet the left edge 12, 25 and 39
// units down, beside pins placed at 8, 21 and 35.
void drawDeviceSymbol(std::int16_t x, std::int16_t y, std::int32_t boxColour,
                      const std::vector<SymbolPin>& inputs, std::int32_t inputColour,
                      std::int32_t outputColour, const QString& leads, const QString& caption,
                      std::int32_t captionColour) {
    draw::line(0, x, y, 0, 50, 50, boxColour, QStringLiteral("BF"));
    draw::line(0, x, y, 0, 50, 50, Black, QStringLiteral("B"));
    for (const SymbolPin& pin : inputs)
        draw::text(x + pin.dx, y + pin.dy, pin.text, plainText(inputColour));
    draw::text(x + 37, y + 8, QStringLiteral("Q"), plainText(outputColour));
    overbarText(x + 37, y + 35, QStringLiteral("Q"), outputColour, false);
    // The pen starts 15 units left of the box. For the clocked RS symbol at (440, 220) it starts
    // at (425, 232), draws the S lead to 440, jumps the box, draws the Q lead from 490 to 505,
    // comes back 27 lower for the NOT Q and R leads, then draws the clock lead at y 245. F4 G4
    // finishes with the small clock wedge inside the edge.
    draw::macro(x - 15, y + 12, leads);
    draw::text(x - 15, y + 52, caption, plainText(captionColour));
}

void DrawClockedRsSymbol(std::int16_t x, std::int16_t y) {
    drawDeviceSymbol(
        x, y, LightMagenta,
        {{QStringLiteral("S"), 5, 8}, {QStringLiteral("R"), 5, 35}, {QStringLiteral("Clk"), 7, 21}},
        LightCyan, Yellow, QStringLiteral("c0 R15 BR50 R15 BD27 L15 BL50 L15 BU14 R15 BU4 F4 G4"),
        QStringLiteral("Clk-R-S symbol."), Black);
}

// The lead string differs from the clocked RS one in BL15 for L15: the pen still moves left past
// the box but leaves no lead there, since a D type has no lower input.
void DrawDTypeSymbol(std::int16_t x, std::int16_t y) {
    drawDeviceSymbol(x, y, LightCyan, {{QStringLiteral("D"), 5, 8}, {QStringLiteral("Clk"), 7, 21}},
                     LightBlue, LightRed,
                     QStringLiteral("c0 R15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4"),
                     QStringLiteral("D Type symbol."), Grey);
}

// BR15 at the start and BL15 later suppress both the upper and lower input leads. What remains is
// the middle lead with the wedge, and that is where the T pin is written.
void DrawTTypeSymbol(std::int16_t x, std::int16_t y) {
    drawDeviceSymbol(x, y, LightMagenta, {{QStringLiteral("T"), 7, 21}}, LightCyan, LightCyan,
                     QStringLiteral("C0 BR15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4"),
                     QStringLiteral("T Type symbol."), Grey);
}

// The four computed levels of a settled latch: Q, NOT Q and the cross-coupled inputs.
void drawLatchOutputs(bool q, std::int16_t outputX, std::int16_t crossX, std::int32_t colour) {
    // Each gate's second input comes from the opposite output, so the level at y 92, beside the
    // upper gate, is NOT Q and the one at y 148, beside the lower gate, is Q. Outputs that are
    // equal, as in a forced state, can't be shown through this helper.
    computedLevel(outputX, 60, colour, q);
    computedLevel(outputX, 182, colour, !q);
    computedLevel(crossX, 92, colour, !q);
    computedLevel(crossX, 148, colour, q);
}

} // namespace

// ---- NAND and NOR RS flip-flops ----

void FlipFlop::DrawNandRsFlipFlop() {
    draw::step(DrawNandGate, 183, 75);
    draw::step(DrawNandGate, 183, 175);
    // One pen run draws the outputs and the crossed feedback. From (260, 75) it goes to the Q
    // terminal at 360, back to 285, down and across to the lower gate's input at (140, 162), then
    // up to the upper gate's input at (140, 87) and across to (285, 175) and the NOT Q terminal.
    // The black dots at x 285 mark those two junctions.
    draw::macro(
        260, 75,
        QStringLiteral("c0 R100 L75 D19 M-145,+50 D18 nr20 BU75 nr20 D19 M+145,50 D19 R75"));
    for (const auto& [x, y] : {std::pair{70, 62}, {70, 187}, {360, 75}, {360, 175}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    // These gates stand between the S and R terminals and the barred labels at x 155. A NAND latch
    // is set or reset by a 0, so it needs the inverted signals to respond to a 1 at S or R.
    draw::step(DrawBufferGate, 68, 62);
    draw::step(DrawBufferGate, 68, 187);
    draw::step(DrawRsFlipFlop, 450, 135);
    draw::dot(285, 75, Black);
    draw::dot(285, 175, Black);

    draw::text(35, 43, QStringLiteral("S"), boldText(Magenta));
    draw::text(35, 192, QStringLiteral("R"), boldText(Magenta));
    overbarText(155, 40, QStringLiteral("S"), Magenta, true);
    overbarText(155, 200, QStringLiteral("R"), Magenta, true);
    draw::text(355, 53, QStringLiteral("Q"), boldText(LightRed));
    overbarText(355, 153, QStringLiteral("Q"), LightRed, true);

    // S is input B here and R is input A, following the layout: box B is drawn at y 58 beside S
    // and box A at y 180 beside R. The NOR drawing has them the other way round.
    const bool set = InputB != 0;
    const bool reset = InputA != 0;
    // The row number serves twice, as the highlighted table row and as the choice of branch below.
    // Its numbering must therefore follow the order of the table: 0 no change, 1 set, 2 reset, 3
    // both inputs at 1.
    const int row = logicRsRow(set, reset);
    drawTableOfStates(
        {QStringLiteral("1-0-1-0"), QStringLiteral("0-1-0-1"), QStringLiteral("1-1-1-1")},
        {LightCyan, Brown, Blue}, row);
    inputLevel(46, 180, Blue, InputA);
    inputLevel(46, 58, Blue, InputB);
    // With both inputs at 0 the outputs depend on what came before, which this drawing doesn't
    // hold, so words stand where the levels would be.
    if (row == 0) {
        draw::text(265, 55, QStringLiteral("No change"), plainText(Grey));
        draw::text(265, 182, QStringLiteral("Opposite to Q output"), plainText(Grey));
    } else if (row == 3) {
        draw::text(265, 55, QStringLiteral("Forced logic 1"), plainText(Grey));
        draw::text(265, 182, QStringLiteral("Forced logic 1"), plainText(Grey));
    } else {
        // Exactly one input is at 1 here, so Q equals S. With S 1 and R 0 the outputs read 1 and
        // 0, and the cross-coupled inputs 0 at y 92 and 1 at y 148.
        const bool q = set;
        computedLevel(310, 55, Blue, q);
        computedLevel(310, 182, Blue, !q);
        computedLevel(160, 92, Blue, !q);
        computedLevel(160, 148, Blue, q);
    }
}

// R feeds the upper gate and S the lower one, the reverse of the NAND circuit, because a 1 on a
// NOR gate's input drives its output to 0: R at 1 forces Q low. No inverting gates are needed in
// front.
void FlipFlop::DrawNorRsFlipFlop() {
    draw::step(DrawNorGate, 155, 75);
    draw::step(DrawNorGate, 155, 175);
    draw::macro(75, 62,
                QStringLiteral("c0 R60 BR110 BD13 R100 L75 D19 M-150,+50 D18 nr20 BU75 nr20 D19 "
                               "M+150,50 D19 R75 BL210 BD12 L61"));
    for (const auto& [x, y] : {std::pair{70, 62}, {70, 187}, {350, 75}, {350, 175}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    draw::step(DrawRsFlipFlop, 450, 135);
    draw::dot(270, 75, Black);
    draw::dot(270, 175, Black);

    draw::text(31, 40, QStringLiteral("R"), boldText(Magenta));
    draw::text(31, 195, QStringLiteral("S"), boldText(Magenta));
    draw::text(362, 53, QStringLiteral("Q"), boldText(LightRed));
    overbarText(362, 153, QStringLiteral("Q"), LightRed, true);

    const bool set = InputA != 0;
    const bool reset = InputB != 0;
    const int row = logicRsRow(set, reset);
    // The last row ends in 0-0 where the NAND table has 1-1: with both inputs at 1, each NOR gate
    // has a 1 on an input and both outputs go to 0.
    drawTableOfStates(
        {QStringLiteral("1-0-1-0"), QStringLiteral("0-1-0-1"), QStringLiteral("1-1-0-0")},
        {LightGreen, Green, Red}, row);
    inputLevel(46, 190, Blue, InputA);
    inputLevel(46, 48, Blue, InputB);
    if (row == 0) {
        draw::text(255, 60, QStringLiteral("No change"), plainText(Grey));
        draw::text(255, 182, QStringLiteral("Opposite to Q"), plainText(Grey));
    } else if (row == 3) {
        draw::text(255, 60, QStringLiteral("Forced logic 0"), plainText(Grey));
        draw::text(255, 182, QStringLiteral("Forced logic 0"), plainText(Grey));
    } else {
        const bool q = set;
        computedLevel(290, 60, Blue, q);
        computedLevel(290, 182, Blue, !q);
        computedLevel(140, 92, Blue, !q);
        computedLevel(140, 148, Blue, q);
    }
}

// ---- clocked RS and D type ----

void FlipFlop::DrawClockedRsFlipFlop() {
    draw::step(DrawNorGate, 316, 75);
    draw::step(DrawNorGate, 316, 175);
    draw::macro(250, 62,
                QStringLiteral("c0 R50 BR121 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 "
                               "D19 nl10 R75 BL220 BD12 L50"));
    draw::step(DrawAndGate, 184, 62);
    draw::step(DrawAndGate, 184, 187);
    // The string draws the R lead, then a vertical line at x 135 from y 74 to 174 that links one
    // input of each AND gate, then the S lead. The clock lead drawn next runs from x 80 to 135 and
    // meets that line at the dot.
    draw::macro(80, 49, QStringLiteral("c0 R75 BD25 L20 D100 R20 BD25 L75"));
    draw::macro(80, 120, QStringLiteral("c0 R55"));
    for (const auto& [x, y] : {std::pair{80, 49}, {80, 200}, {80, 120}, {520, 75}, {520, 175}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    draw::dot(135, 120, Black);
    draw::dot(446, 75, Black);
    draw::dot(446, 175, Black);
    draw::text(60, 102, QStringLiteral("Clock Input"), plainText(Grey));
    draw::text(30, 40, QStringLiteral("R"), boldText(Magenta));
    draw::text(30, 185, QStringLiteral("S"), boldText(Magenta));
    draw::text(498, 53, QStringLiteral("Q"), boldText(Green));
    overbarText(498, 153, QStringLiteral("Q"), Green, true);
    draw::step(DrawClockedRsSymbol, 440, 220);

    inputLevel(50, 195, Red, InputA);
    inputLevel(50, 43, Red, InputB);
    inputLevel(50, 120, Red, InputC);
    const bool clock = InputC != 0;
    const bool set = InputA != 0;
    const bool reset = InputB != 0;
    // The AND gates let R and S through while the clock is at 1. With the clock at 0 both levels
    // read 0 whatever the inputs are, which leaves the NOR latch holding.
    computedLevel(280, 47, Red, clock && reset);
    computedLevel(280, 193, Red, clock && set);
    // The forced state is tested first because both outputs are then 0, which a single Q value
    // can't express. After that an empty result means Q can't be told from the inputs, and
    // question marks stand for the outputs.
    if (logicClockedRsForced(clock, set, reset)) {
        computedLevel(445, 60, Red, false);
        computedLevel(445, 182, Red, false);
        computedLevel(300, 92, Red, false);
        computedLevel(300, 148, Red, false);
    } else if (const std::optional<bool> q = logicClockedRsQ(clock, set, reset)) {
        drawLatchOutputs(*q, 445, 300, Red);
    } else {
        draw::text(445, 60, QStringLiteral("?"), boldText(Red));
        draw::text(445, 182, QStringLiteral("?"), boldText(Red));
    }
}

void FlipFlop::DrawDTypeFlipFlop() {
    draw::step(DrawNandGate, 314, 75);
    draw::step(DrawNandGate, 314, 175);
    draw::macro(268, 62,
                QStringLiteral("c0 R20 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 "
                               "D19 nl10 R75 BL220 BD12 L20"));
    draw::step(DrawNandGate, 170, 62);
    draw::step(DrawNandGate, 170, 187);
    // The data inverter, pointing down, its top squared off.
    draw::circle(-4, 65, 155, 40, LightCyan, vb::radiansFromDegrees(55),
                 vb::radiansFromDegrees(125));
    // The white strip must come after the arc it trims and before the pen string below, whose
    // triangle has its top edge at y 128 to 129, inside the strip.
    draw::line(0, 38, 119, 0, 53, 10, White, QStringLiteral("BF"));
    draw::circle(-3, 65, 158, 5, LightCyan);
    draw::macro(30, 49,
                QStringLiteral("c0 R110 BD25 D100 BU80 L50 BL25 BU45 D80 L25 R50 G25 H26 R25 "
                               "BD34 D36 R80"));
    for (const auto& [x, y] : {std::pair{30, 49}, {87, 94}, {508, 75}, {508, 175}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    for (const auto& [x, y] : {std::pair{65, 49}, {140, 94}, {433, 75}, {433, 175}})
        draw::dot(std::int16_t(x), std::int16_t(y), Black);
    draw::text(70, 100, QStringLiteral("Clock Input"), plainText(Grey));
    draw::text(20, 20, QStringLiteral("D input"), boldText(Magenta));
    draw::text(500, 50, QStringLiteral("Q"), boldText(LightRed));
    overbarText(500, 152, QStringLiteral("Q"), LightRed, true);
    draw::step(DrawDTypeSymbol, 340, 220);

    const bool data = InputA != 0;
    computedLevel(40, 55, Blue, data);
    computedLevel(40, 195, Blue, !data);
    inputLevel(80, 75, Blue, InputB);
    // The clock is the first argument and the data the second. The result must be tested before it
    // is read, as it is empty when the output can't be told.
    const std::optional<bool> q = logicDTypeQ(InputB != 0, data);
    if (q) {
        // The steering gates feed a NAND latch, which takes the value on a 0. For Q at 1 the upper
        // gate shows 0 and the lower one 1.
        computedLevel(280, 47, Blue, !*q);
        computedLevel(280, 193, Blue, *q);
        drawLatchOutputs(*q, 445, 300, Blue);
    } else {
        // Two 1s leave a NAND latch holding its earlier state, so the gates' levels can be given
        // while the outputs stay unknown.
        computedLevel(280, 47, Blue, true);
        computedLevel(280, 193, Blue, true);
        draw::text(445, 60, QStringLiteral("?"), boldText(Blue));
        draw::text(445, 182, QStringLiteral("?"), boldText(Blue));
    }
}

// ---- T type ----

// The outputs show the stored state; the exclusive-OR gate shows the state the next
// trailing clock edge stores. Drawing changes nothing, so every redraw shows the same.
void FlipFlop::DrawTTypeFlipFlop() {
    draw::step(DrawNandGate, 320, 75);
    draw::step(DrawNandGate, 320, 175);
    draw::macro(224, 62,
                QStringLiteral("c0 R70 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 "
                               "D19 nl20 R75 BL220 BD12 L20"));
    draw::step(DrawXorGate, 108, 62);
    draw::circle(-7, 220, 137, 40, LightCyan, vb::radiansFromDegrees(55),
                 vb::radiansFromDegrees(125));
    draw::line(0, 195, 103, 0, 50, 8, White, QStringLiteral("BF"));
    draw::circle(-3, 220, 142, 5, LightCyan);
    // The closing strokes are the feedback path: from the NOT Q wire at (415, 175) down to y 215,
    // left to x 77 and up to the exclusive-OR gate's lower input at y 74.
    draw::macro(30, 49,
                QStringLiteral("c0 R50 BR140 BD13 D50 L20 R40 l20 BD35 D40 R80 BU12 BR115 D40 "
                               "L338 U141"));
    for (const auto& [x, y] : {std::pair{30, 49}, {513, 75}, {513, 175}})
        draw::dotLarge(std::int16_t(x), std::int16_t(y), LightBlue);
    for (const auto& [x, y] : {std::pair{220, 62}, {439, 75}, {439, 175}})
        draw::dot(std::int16_t(x), std::int16_t(y), Black);
    draw::text(20, 20, QStringLiteral("T input"), boldText(LightBlue));
    draw::text(500, 50, QStringLiteral("Q"), boldText(LightRed));
    overbarText(500, 152, QStringLiteral("Q"), LightRed, true);
    draw::step(DrawTTypeSymbol, 340, 220);

    inputLevel(40, 35, LightBlue, InputA);
    // Input C holds the stored NOT Q in this circuit, not a clock level as in the clocked RS
    // drawing.
    const bool notQ = InputC != 0;
    drawLatchOutputs(!notQ, 445, 300, Blue);
    computedLevel(50, 88, Blue, notQ);
    // The gate combines T with the fed-back NOT Q. With T at 1 and NOT Q at 0 it gives 1, so the
    // state will flip; with T at 0 it passes NOT Q on unchanged.
    const bool nextNotQ = logicToggleNextNotQ(InputA != 0, notQ);
    computedLevel(210, 47, Blue, nextNotQ);
    computedLevel(210, 193, Blue, !nextNotQ);
}

void FlipFlop::drawToggleCaption() {
    draw::text(50, 270, QStringLiteral("Toggle Clock Pulse."), plainText(LightBlue));
    draw::line(0, 50, 284, 0, 115, 0, LightBlue);
}

void FlipFlop::drawToggleRisingEdge() {
    draw::macro(80, 260, QStringLiteral("c9 r15 u25 d10"));
    draw::step(DrawArrowUp, 95, 245, LightBlue, 7);
    drawToggleCaption();
}

// The full pulse starts at the same point as the rising-edge mark, so the two line up: up at x 95
// and down at x 110, where this arrow sits.
void FlipFlop::drawToggleTrailingEdge() {
    draw::macro(80, 260, QStringLiteral("c9 r15 u25 r15 d25 u15"));
    draw::step(DrawArrowDown, 110, 250, LightBlue, 7);
    drawToggleCaption();
    draw::macro(80, 260, QStringLiteral("c9 r15 u25 d10"));
}
