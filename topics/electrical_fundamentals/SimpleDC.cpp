// The simple DC circuits topic window: its sub-topic table, the series and parallel circuits,
// the potential dividers and the pull-up and pull-down circuits.
#include "topics/electrical_fundamentals/SimpleDC.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/meter_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/SimpleDCNotes.h"
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include <algorithm>
#include <utility>

namespace {

// The voltmeters across the series resistors: smaller, their leads near the resistors' ends.
constexpr SideVoltmeterShape ResistorVoltmeter{.topLead = 13,
                                               .bottomLead = 58,
                                               .arrowSize = 6,
                                               .topTurn = 9,
                                               .bottomTurn = -8,
                                               .radius = 18,
                                               .signsX = 52,
                                               .plusY = 12,
                                               .minusY = 47,
                                               .signSize = 8,
                                               .boldSigns = false};

// Where a standing resistor's value, printed 11 right of its wire, ends.
int resistorValueEnd(int x, float value) {
    // The width is measured at text size 7, so the answer holds only for a value printed in that
    // style. For a wire at x 270 and a value 40 wide it gives 270 + 11 + 40 = 321.
    return x + 11 + draw::textWidth(FormatResistance(value), plainText(Black, 7));
}

// How far right of `usual` a part must stand to keep `room` clear after a label ending at
// `labelEnd`: none while the label is short.
std::int16_t shiftPast(int labelEnd, int room, int usual) {
    // The floor of zero means that parts only ever move right. With a room of 5 and a usual place
    // of 340, a label ending at 330 gives -5 and so 0, while one ending at 350 gives 15 and the
    // part stands at 355.
    return static_cast<std::int16_t>(std::max(0, labelEnd + room - usual));
}

} // namespace

// The window is set up as a table: each entry ties a heading to its drawing method, the members
// offered for entry and its notes. The counts passed to the base must cover the largest entry:
// four value pairs for the series circuit and the loaded divider, and three triggers to match the
// list of shown flags in the last entry.
SimpleDC::SimpleDC()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("SIMPLE DC CIRCUITS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 60}) {
    using Q = Quantity;
    using namespace SimpleDCNotes;
    // A reference, so the pairs below are built from the window's own members and not from a local
    // copy.
    Values& v = values;
    // This pair comes first in the four calculated sub-topics, which therefore work from one
    // battery voltage. The pull-up entry offers no values, although its drawing reads
    // BatteryVoltage and Ra.
    const ValuePair battery{QStringLiteral("Battery V"), Q::PositiveVoltage, v.BatteryVoltage};
    // The last entry has no worked lines, so its toolbar leaves out CalcsBit and its drawing does
    // not call useCalcbox(). It shows one trigger, whose caption comes from a method because it
    // changes with the switch.
    setSubTopics({
        {.heading = QStringLiteral("Three Resistors in Series."),
         .draw = procedure(&SimpleDC::DrawSeriesResistors),
         .values = {battery,
                    {QStringLiteral("Resistor R1"), Q::Resistance, v.R1},
                    {QStringLiteral("Resistor R2"), Q::Resistance, v.R2},
                    {QStringLiteral("Resistor R3"), Q::Resistance, v.R3}},
         .notes = SeriesResistors,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Two Parallel Resistors."),
         .draw = procedure(&SimpleDC::DrawParallelResistors),
         .values = {battery,
                    {QStringLiteral("Resistor R1"), Q::Resistance, v.R1},
                    {QStringLiteral("Resistor R2"), Q::Resistance, v.R2}},
         .notes = ParallelResistors,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Potential Divider."),
         .draw = procedure(&SimpleDC::DrawPotentialDivider),
         .values = {battery,
                    {QStringLiteral("Resistor Ra"), Q::Resistance, v.Ra},
                    {QStringLiteral("Resistor Rb"), Q::Resistance, v.Rb}},
         .notes = PotentialDivider},
        {.heading = QStringLiteral("Loading a Potential Divider."),
         .draw = procedure(&SimpleDC::DrawLoadedDivider),
         .values = {battery,
                    {QStringLiteral("Resistor Ra"), Q::Resistance, v.Ra},
                    {QStringLiteral("Resistor Rb"), Q::Resistance, v.Rb},
                    {QStringLiteral("Load RL"), Q::Resistance, v.RL}},
         .notes = LoadedDivider,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Pull Up, Down Resistors."),
         .draw = procedure(&SimpleDC::DrawPullUpDown),
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&SimpleDC::switchCaptions),
         .notes = PullUpDown,
         .lastInput = -1,
         .trigger = procedure(&SimpleDC::flipSwitches)},
    });
}

// One button works both S1 and S2, as both are drawn from SwitchPressed. The state goes from 0 to
// -1 and back; the index is not needed, since only one trigger is shown.
void SimpleDC::flipSwitches(int) {
    SwitchPressed = SwitchPressed == 0 ? -1 : 0;
}

// The caption names what the next click will do, not the present state, so a released switch (0)
// reads "Press Switch".
QStringList SimpleDC::switchCaptions() const {
    return {SwitchPressed != 0 ? QStringLiteral("Release Switch") : QStringLiteral("Press Switch")};
}

// Each resistor keeps one colour for its symbol, its meter and its printed drop, so a colour must
// be changed in all three places. With the starting values, 6.3 V across 100 + 470 + 220 = 790
// ohms gives about 7.97 mA, and the drops of about 0.80, 3.75 and 1.75 V add up to the battery
// voltage again.
void SimpleDC::DrawSeriesResistors() {
    const Values& v = values;
    draw::step(DrawBattery, 90, 100, 4, -1);
    // The letters are pen moves as in Basic's DRAW: a leading b moves without drawing. The top
    // runs 73, skips 36 and runs 71, which the L180 takes back along the bottom. The skip is the
    // ammeter's diameter, twice the radius of 18, so the two must change together. The bd155
    // leaves the right side open for the three resistors.
    draw::macro(90, 100, QStringLiteral("c0 U70 R73 Br36 R71 D10 bd155 d10 L180 U62"));
    draw::circle(0, 180, 30, 18, Blue);
    draw::text(176, 23, QStringLiteral("A"), boldText(Blue, 10));
    // The current path skips 44 where the wire skips 36, from x 158 to 202, which keeps it 4 clear
    // of the ammeter's circle on each side.
    draw::macro(100, 90, QStringLiteral("c1 u52 r58 br44 r50 d160 l154 u52"));
    draw::text(125, 180, QStringLiteral("Current path I"), plainText(Blue));
    // The meters' circles (left edge 340) stand right of the longest resistor value.
    const int longestValue = std::max(
        {resistorValueEnd(270, v.R1), resistorValueEnd(270, v.R2), resistorValueEnd(270, v.R3)});
    SideVoltmeterShape meter = ResistorVoltmeter;
    // One shift, taken from the longest of the three values, serves all three meters and so keeps
    // them in a column.
    const std::int16_t meterShift = shiftPast(longestValue, 5, 340);
    // The meters stay anchored at x 290 by the resistors, so the leads must grow to push the
    // circles right. The signs have their own offset and need the same shift, or they would be
    // left behind.
    meter.leadLength += meterShift;
    meter.signsX += meterShift;
    DrawSideVoltmeter(290, 29, LightBlue, QStringLiteral("VR1"), meter);
    DrawSideVoltmeter(290, 82, Green, QStringLiteral("VR2"), meter);
    DrawSideVoltmeter(290, 134, LightRed, QStringLiteral("VR3"), meter);
    draw::text(115, 115, QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage), boldText(Red));
    draw::step(DrawResistorV, 270, 40, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorV, 270, 90, QStringLiteral("2"), Green, v.R2);
    draw::step(DrawResistorV, 270, 140, QStringLiteral("3"), LightRed, v.R3);

    // The drops come back in the order of the resistor arguments: drops[0] belongs to R1, drops[1]
    // to R2 and drops[2] to R3.
    const SeriesCircuit circuit = seriesCircuit(v.BatteryVoltage, v.R1, v.R2, v.R3);

    draw::text(450, 60, QStringLiteral("Battery Voltage = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Red));
    draw::text(220, 15, QStringLiteral("I = ") + FormatCurrent(circuit.current), plainText(Blue));
    draw::text(450, 80, QStringLiteral("Total R = ") + FormatResistance(circuit.total),
               boldText(Grey));
    draw::text(450, 100, QStringLiteral("VR1 = ") + FormatVoltage(circuit.drops[0]),
               boldText(LightBlue));
    draw::text(450, 120, QStringLiteral("VR2 = ") + FormatVoltage(circuit.drops[1]),
               boldText(Green));
    draw::text(450, 140, QStringLiteral("VR3 = ") + FormatVoltage(circuit.drops[2]),
               boldText(LightRed));
    draw::text(450, 160, QStringLiteral("I = ") + FormatCurrent(circuit.current), boldText(Blue));
    draw::text(-20, 265, QStringLiteral("Total Resistance = R1 + R2 + R3"), boldText(Grey));
    draw::fraction(-20, 290, QStringLiteral("I"), QStringLiteral("Battery Voltage."),
                   QStringLiteral("Total Resistance."), boldText(Blue));
    draw::text(300, 290,
               QStringLiteral("Individual resistor voltage drops = I ") + Times +
                   QStringLiteral(" Rn."),
               boldText(Magenta));

    // The coordinates start afresh near the top left for the worked lines, so everything that
    // belongs to the circuit has to be drawn before this call.
    useCalcbox();
    const QList<WorkedLine> lines = seriesWorkedLines(v.BatteryVoltage, v.R1, v.R2, v.R3);
    for (int k = 0; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(25 + 25 * k), lines[k], CalculationText);
}

// R1 stays at x 280 and all that belongs to the R2 branch moves by one shift. With the starting
// values the equivalent is 100 x 470 / 570, about 82.5 ohms; the branches take 63 mA and 13.4 mA,
// and the battery gives their sum, 76.4 mA.
void SimpleDC::DrawParallelResistors() {
    const Values& v = values;
    // The R2 branch and its current path (at 357) stand right of R1's value.
    const std::int16_t shift = shiftPast(resistorValueEnd(280, v.R1), 5, 357);
    // The wire runs from R1 at 280 to R2 at 370, a length of 90, and the current path from 268 to
    // 357, a length of 89. Both grow by the shift, so a shift of 10 moves R2 to 380 and its path
    // to 367.
    const QString branch = QString::number(90 + shift);
    const QString path = QString::number(89 + shift);
    draw::step(DrawBattery, 190, 75, 4, -1);
    // One argument fills both %1 marks, so the top and bottom wires to R2 always have the same
    // length and the loop closes.
    draw::macro(190, 80,
                QStringLiteral("c0 U50 R90 nd70 r%1 D70 bd45 d20 L%1 nu20 l90 U42").arg(branch));
    draw::text(220, 40, QStringLiteral("I"), plainText(Blue));
    draw::text(253, 60, QStringLiteral("I1"), plainText(LightBlue));
    draw::text(vb::CInt(342 + shift), 60, QStringLiteral("I2"), plainText(LightRed));
    draw::macro(200, 70, QStringLiteral("c1 u32 r67 c9 d120 c1 l67 u28"));
    draw::step(DrawArrowRight, 250, 38, Blue, 6);
    draw::step(DrawArrowDown, 267, 88, LightBlue, 7);
    draw::macro(268, 38, QStringLiteral("c12 r%1 d120 l%1").arg(path));
    draw::step(DrawArrowDown, vb::CInt(357 + shift), 88, LightRed, 7);
    draw::dot(280, 30, Black);
    draw::dot(280, 165, Black);
    // The voltage stands between the battery and the I1 wire (x 267) where it fits; a longer
    // one on the battery's free left side, rather than across the wire.
    const QString voltage = QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage);
    const TextStyle voltageStyle = plainText(Red);
    // The limit of 264 stops the text just short of the I1 wire at 267. A voltage 50 wide ends at
    // 260 and stays inside; one 60 wide would end at 270, so it is printed to end at 172, left of
    // the battery at 190.
    if (210 + draw::textWidth(voltage, voltageStyle) < 264)
        draw::text(210, 95, voltage, voltageStyle);
    else
        draw::textRight(172, 95, voltage, voltageStyle);
    draw::step(DrawResistorV, 280, 90, QStringLiteral("1"), Grey, v.R1);
    draw::step(DrawResistorV, vb::CInt(370 + shift), 90, QStringLiteral("2"), Grey, v.R2);

    const ParallelCircuit circuit = parallelCircuit(v.BatteryVoltage, v.R1, v.R2);

    draw::text(450, 265,
               QStringLiteral("Requiv (R1 ") + ParallelBars + QStringLiteral(" R2) = ") +
                   FormatResistance(circuit.equivalent),
               boldText(Magenta));
    draw::text(450, 290, ParallelBars + QStringLiteral(" is shorthand for parallel."),
               plainText(Magenta));
    draw::text(450, 200, QStringLiteral("I1 = ") + FormatCurrent(circuit.branch1),
               boldText(LightBlue));
    draw::text(450, 220, QStringLiteral("I2 = ") + FormatCurrent(circuit.branch2),
               boldText(LightRed));
    draw::text(450, 240, QStringLiteral("I = ") + FormatCurrent(circuit.current), boldText(Blue));
    draw::fraction(-20, 230, QStringLiteral("Equiv Resistance R"),
                   QStringLiteral("R1 ") + Times + QStringLiteral(" R2"), QStringLiteral("R1 + R2"),
                   boldText(Magenta));
    draw::fraction(-20, 260, QStringLiteral("I"), QStringLiteral("Battery Voltage."),
                   QStringLiteral("Equivalent Resistance R"), boldText(Blue));
    draw::fraction(-20, 290, QStringLiteral("I1 or I2"), QStringLiteral("Battery Voltage."),
                   QStringLiteral("R1 or R2"), boldText(Grey));

    useCalcbox();
    const QList<WorkedLine> lines = parallelWorkedLines(v.BatteryVoltage, v.R1, v.R2);
    for (int k = 0; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(30 + 30 * k), lines[k], CalculationText);
}

// The results are worked out before any drawing because the arrows on the circuit carry them as
// labels. With the starting values the current is 6.3 V over 49200 ohms, about 128 microamps, and
// the output across Rb about 0.282 V.
void SimpleDC::DrawPotentialDivider() {
    const Values& v = values;
    const DividerCircuit divider = unloadedDivider(v.BatteryVoltage, v.Ra, v.Rb);
    // The output terminals, and the output voltage's arrow between them, stand right of Rb's
    // value.
    const std::int16_t shift = shiftPast(resistorValueEnd(330, v.Rb), 6, 405);
    const std::int16_t terminals = vb::CInt(405 + shift);
    // The lead starts at the wire at x 330 and ends 5 short of the terminal's centre, at the edge
    // of its circle: 330 + 70 = 400 against 405. Lead and terminal take the same shift to keep
    // that fit.
    const QString lead = QString::number(70 + shift);
    draw::step(DrawBattery, 150, 90, 4, -1);
    // The n in nr%1 returns the pen to the divider's wire after each lead. Without it the moves
    // that follow would start from the terminals and the bottom wire would end in the wrong place.
    draw::macro(150, 90, QStringLiteral("c0 U30 R180 bd56 nr%1 bd55 nr%1 L180 U39").arg(lead));
    draw::circle(0, terminals, 116, 4, Black);
    draw::text(vb::CInt(terminals + 11), 110, QStringLiteral("+"), plainText(Grey));
    draw::circle(0, terminals, 171, 4, Black);
    draw::text(vb::CInt(terminals + 11), 165, QStringLiteral("-"), plainText(Grey));
    draw::text(345, 103, QStringLiteral("Io"), plainText(Red));
    draw::dot(330, 116, Black);
    draw::dot(330, 170, Black);

    draw::text(450, 200, QStringLiteral("Vin = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Magenta));
    draw::step(DrawVerticalLabelArrow, 230, 169, 47, Magenta, True, FormatVoltage(v.BatteryVoltage),
               0, True);
    draw::text(450, 220, QStringLiteral("Ra = ") + FormatResistance(v.Ra), boldText(LightRed));
    draw::step(DrawResistorV, 330, 60, QStringLiteral("a"), LightRed, v.Ra);
    draw::text(450, 240, QStringLiteral("Rb = ") + FormatResistance(v.Rb), boldText(LightBlue));
    draw::step(DrawResistorV, 330, 116, QStringLiteral("b"), LightBlue, v.Rb);

    draw::step(DrawHorizontalLabelArrow, 150, 50, 80, Blue, FormatCurrent(divider.current), 0,
               True);
    draw::text(450, 260, QStringLiteral("I = ") + FormatCurrent(divider.current), boldText(Blue));
    draw::text(450, 280, QStringLiteral("Vout = ") + FormatVoltage(divider.output),
               boldText(Brown));
    draw::step(DrawVerticalLabelArrow, terminals, 166, 15, Brown, 0, FormatVoltage(divider.output),
               0, True);
    draw::fraction(-20, 250, QStringLiteral("I"), QStringLiteral("Vin"), QStringLiteral("Ra + Rb"),
                   boldText(Blue));
    draw::text(-20, 290, QStringLiteral("Vout = I ") + Times + QStringLiteral(" Rb"),
               boldText(Brown));

    useCalcbox();
    const QList<WorkedLine> lines = potentialDividerWorkedLines(v.BatteryVoltage, v.Ra, v.Rb);
    draw::workedLines(10, 25, lines, CalculationText);
}

// With the starting values RL and Rb make an Rx of about 2153 ohms, so the output is about 0.276 V
// where the unloaded divider gives 0.282 V.
void SimpleDC::DrawLoadedDivider() {
    const Values& v = values;
    // The load RL, and the output current's path inside the loop (15 left of RL), stand right
    // of Rb's value.
    const std::int16_t shift = shiftPast(resistorValueEnd(300, v.Rb), 20, 370);
    const std::int16_t load = vb::CInt(370 + shift);
    // The rungs run from the junctions at x 300 to the load, 300 + 70 = 370, so they must grow by
    // the same shift as the load.
    const QString rung = QString::number(70 + shift);
    draw::macro(120, 60, QStringLiteral("c0 R180 bD55 nr%1 bd56 nr%1 L180").arg(rung));
    draw::circle(0, 116, 60, 4, Black);
    draw::circle(0, 116, 171, 4, Black);
    draw::dot(300, 115, Black);
    draw::dot(300, 171, Black);

    draw::text(450, 190, QStringLiteral("Vin = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Magenta));
    draw::step(DrawVerticalLabelArrow, 115, 166, 43, Magenta, True, FormatVoltage(v.BatteryVoltage),
               0, True);
    draw::text(450, 205, QStringLiteral("Ra = ") + FormatResistance(v.Ra), boldText(LightBlue));
    draw::step(DrawResistorV, 300, 60, QStringLiteral("a"), LightBlue, v.Ra);
    draw::text(450, 220, QStringLiteral("Rb = ") + FormatResistance(v.Rb), boldText(LightRed));
    draw::step(DrawResistorV, 300, 115, QStringLiteral("b"), LightRed, v.Rb);
    draw::text(450, 235, QStringLiteral("RL = ") + FormatResistance(v.RL), boldText(Green));
    draw::step(DrawResistorV, load, 115, QStringLiteral("L"), Green, v.RL);

    const DividerCircuit divider = loadedDivider(v.BatteryVoltage, v.Ra, v.Rb, v.RL);
    draw::text(450, 250, QStringLiteral("I = ") + FormatCurrent(divider.current), boldText(Blue));
    draw::step(DrawHorizontalLabelArrow, 125, 50, 80, Blue, FormatCurrent(divider.current), 0,
               True);
    draw::text(450, 265, QStringLiteral("Vout = ") + FormatVoltage(divider.output),
               boldText(Brown));
    // The output's arrow stands 80 right of RL, or right of a long RL value; its voltage is
    // centred on it, unless a long exponent form would reach RL's value: then from the arrow
    // rightwards.
    const QString output = FormatVoltage(divider.output);
    // Measured from the shifted load, not from 370, since RL's value moves with its resistor.
    const int valueEnd = resistorValueEnd(load, v.RL);
    // With RL at 370 the arrow normally stands at 450. A value ending at 430 leaves it there; one
    // ending at 460 pushes it to 466.
    const std::int16_t arrow = vb::CInt(std::max(load + 80, valueEnd + 6));
    // Half the text's width lies left of the arrow. With the arrow at 450 and RL's value ending at
    // 430, the text may start no earlier than 436: one 28 wide does and is centred, one 40 wide
    // would start at 430 and is not.
    const std::int16_t centred =
        arrow - draw::textWidth(output, plainText(Brown)) / 2 < valueEnd + 6 ? 0 : True;
    // Both rails start 5 right of the load and are as long as the distance from load to arrow, so
    // they end 5 beyond the arrow wherever it stands.
    draw::line(0, load + 5, 115, 0, arrow - load, 0, Brown);
    draw::line(0, load + 5, 170, 0, arrow - load, 0, Brown);
    draw::step(DrawVerticalLabelArrow, arrow, 169, 19, Brown, centred, output, 0, True);
    draw::text(320, 101, QStringLiteral("Iout = ") + FormatCurrent(divider.loadCurrent),
               plainText(Red));
    // The path goes right to 305 + 50 = 355, which is 15 short of RL at 370, then down and back
    // left to 325, beside the arrow head. Both lengths take the shift, so the right side follows
    // RL while the left end stays where it is.
    draw::macro(305, 120,
                QStringLiteral("c4 r%1 d45 l%2")
                    .arg(QString::number(50 + shift), QString::number(30 + shift)));
    draw::step(DrawArrowLeft, 320, 165, Red, 7);
    draw::text(450, 280, QStringLiteral("Iout = ") + FormatCurrent(divider.loadCurrent),
               boldText(Red));
    draw::text(-20, 210, QStringLiteral("Rx = Rb ") + ParallelBars + QStringLiteral(" RL"),
               boldText(Grey));
    draw::fraction(-20, 235, QStringLiteral("I"), QStringLiteral("Vin"), QStringLiteral("Ra + Rx"),
                   boldText(Blue));
    draw::text(-20, 260, QStringLiteral("Vout = I ") + Times + QStringLiteral(" Rx"),
               boldText(Brown));
    draw::fraction(-20, 285, QStringLiteral("Iout"), QStringLiteral("Vout"), QStringLiteral("RL"),
                   boldText(Magenta));

    useCalcbox();
    const QList<WorkedLine> lines = loadedDividerWorkedLines(v.BatteryVoltage, v.Ra, v.Rb, v.RL);
    for (int k = 0; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(30 + 30 * k), lines[k], CalculationText);
}

// SwitchPressed drives both circuits at once. Pressed, the left output is pulled down to 0 V and
// the right one up to the battery voltage; released, each resistor holds its output at the
// opposite level. The transistor circuits below are fixed pictures that do not follow the switch.
void SimpleDC::DrawPullUpDown() {
    const Values& v = values;
    draw::macro(130, 40, QStringLiteral("c0 r40 l20 d20 bd40 d15 nr50 d15 bd20 d20 l20 r70"));
    draw::dotLarge(204, 115, Green);
    draw::dotLarge(204, 170, Green);
    draw::macro(330, 40, QStringLiteral("c0 r40 l20 d20 bd20 d35 nr70 bd40 d15 l20 r90"));
    draw::dotLarge(424, 115, LightRed);
    draw::dotLarge(424, 170, LightRed);
    draw::text(120, 25, FormatVoltage(v.BatteryVoltage), plainText(Red));
    draw::text(320, 25, FormatVoltage(v.BatteryVoltage), plainText(Red));
    draw::text(220, 105, QStringLiteral("Vout."), boldText(Green));
    draw::text(440, 105, QStringLiteral("Vout."), boldText(LightRed));
    // Both circuits use equal resistors: each shows the value of Ra.
    draw::step(DrawResistorV, 150, 50, QStringLiteral("a"), LightBlue, v.Ra);
    draw::step(DrawResistorV, 350, 110, QStringLiteral("b"), Magenta, v.Ra);
    draw::step(DrawPushSwitch, 150, 130, SwitchPressed, QStringLiteral("S1"));
    draw::step(DrawPushSwitch, 350, 60, SwitchPressed, QStringLiteral("S2"));

    // The field names tell what the closed switch does: pullDown is the output beside S1 on the
    // left, pullUp the one beside S2 on the right.
    const PullOutputs outputs = pullOutputs(v.BatteryVoltage, SwitchPressed != 0);
    draw::step(DrawVerticalLabelArrow, 204, 165, 16, Green, True, FormatVoltage(outputs.pullDown),
               0, True);
    draw::step(DrawVerticalLabelArrow, 424, 165, 16, LightRed, True, FormatVoltage(outputs.pullUp),
               0, True);

    draw::macro(73, 183, QStringLiteral("c0 r20 nr20 d15 bd38 r25"));
    draw::step(DrawEarth, 93, 285);
    draw::step(DrawNpnTransistorSmall, 40, 250);
    draw::text(110, 245, QStringLiteral("T1"), plainText(Black));
    // The filled box comes first and its black outline second, since the fill would otherwise
    // cover the outline.
    draw::line(0, 88, 198, 0, 10, 20, LightBlue, QStringLiteral("BF"));
    draw::line(0, 88, 198, 0, 10, 20, Black, QStringLiteral("B"));
    draw::macro(473, 183, QStringLiteral("c0 r20 nr20 d15 bd50 nr25 d13 bd20 d10"));
    draw::step(DrawEarth, 493, 285);
    draw::step(DrawNpnTransistorSmall, 440, 220);
    draw::text(510, 215, QStringLiteral("T2"), plainText(Black));
    draw::line(0, 488, 260, 0, 10, 20, Magenta, QStringLiteral("BF"));
    draw::line(0, 488, 260, 0, 10, 20, Black, QStringLiteral("B"));

    // The junction dots are drawn last so that no wire or symbol is painted over them.
    const std::pair<std::int16_t, std::int16_t> dots[] = {
        {150, 115}, {350, 115}, {93, 236},  {493, 248}, {150, 40},
        {350, 40},  {150, 170}, {350, 170}, {93, 183},  {493, 183}};
    for (const auto& [x, y] : dots)
        draw::dot(x, y, Black);
}

KORVANE_WINDOW_FACTORY(SimpleDC)
