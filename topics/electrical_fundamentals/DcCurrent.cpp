// The DC current topic window: its sub-topic table, the divider and current-law drawings and
// their worked lines.
#include "topics/electrical_fundamentals/DcCurrent.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "topics/electrical_fundamentals/DcCurrentNotes.h"
#include "topics/electrical_fundamentals/dc_current_calculations.h"

#include <algorithm>
#include <vector>

namespace {

struct ColumnLine {
    QString text;
    std::int32_t colour;
};

// Where a bold column meant to start at x starts: there, or as far left as its widest value
// needs to end on the picture.
std::int16_t columnStart(std::int16_t x, const std::vector<ColumnLine>& lines) {
    std::vector<QString> texts;
    for (const ColumnLine& line : lines)
        texts.push_back(line.text);
    return draw::columnInside(x, texts, boldText(Black));
}

// A bold column of values from (x, y) down in steps of 15, kept on the picture.
void printColumn(std::int16_t x, std::int16_t y, const std::vector<ColumnLine>& lines) {
    x = columnStart(x, lines);
    for (const ColumnLine& line : lines) {
        draw::text(x, y, line.text, boldText(line.colour));
        y = static_cast<std::int16_t>(y + 15);
    }
}

// Where the battery and the three parallel resistors of a divider stand. Each resistor prints
// its value on its right, so a long value moves the resistors after it right.
struct DividerLayout {
    std::int16_t battery;
    std::int16_t r1;
    std::int16_t r2;
    std::int16_t r3;
};

// Where the value printed right of a standing resistor at x ends.
int valueEnd(std::int16_t x, float value) {
    constexpr int ValueOffset = 11; // from a standing resistor's axis to its value
    constexpr std::int16_t SymbolLabelSize = 7;
    return x + ValueOffset +
           draw::textWidth(FormatResistance(value), plainText(Black, SymbolLabelSize));
}

// The x of the resistor after one at x whose value is printed beside it: usualX, or further
// right so that the value ends a gap short of the next resistor's body.
std::int16_t resistorAfter(std::int16_t x, std::int16_t usualX, float value) {
    constexpr int BodyHalfWidth = 8;
    constexpr int Gap = 6;
    return static_cast<std::int16_t>(
        std::max<int>(usualX, valueEnd(x, value) + Gap + BodyHalfWidth));
}

DividerLayout dividerLayout(std::int16_t battery, std::int16_t r1, float value1, float value2) {
    const std::int16_t r2 = resistorAfter(r1, static_cast<std::int16_t>(r1 + 50), value1);
    const std::int16_t r3 = resistorAfter(r2, static_cast<std::int16_t>(r2 + 50), value2);
    return {battery, r1, r2, r3};
}

// The same network moved left by `by` units, the battery staying where it is; none when `by`
// is not positive.
DividerLayout shiftedLeft(const DividerLayout& at, int by) {
    if (by <= 0)
        return at;
    const auto left = [by](std::int16_t x) { return static_cast<std::int16_t>(x - by); };
    return {at.battery, left(at.r1), left(at.r2), left(at.r3)};
}

// Where the text after R3's value may start.
std::int16_t afterThirdValue(const DividerLayout& at, float value3) {
    return resistorAfter(at.r3, 0, value3);
}

// The battery and the wires of the parallel network: the outer loop from the battery to R2,
// the upper bus over the three resistors and the lower bus back under them.
void drawParallelNetwork(const DividerLayout& at) {
    draw::step(DrawBattery, at.battery, 85, 4, -1);
    draw::macro(at.battery, 87,
                QStringLiteral("c0 U47 R%1 D40 u20 R%2 D20 BL%3 U20 R%4")
                    .arg(at.r2 - at.battery)
                    .arg(at.r3 - at.r2)
                    .arg(at.r3 - at.r1)
                    .arg(at.r2 - at.r1));
    draw::macro(at.r3, 135,
                QStringLiteral("c0 D20 L%1 nu20 l%2 U20 BR%2 BD20 D20 L%3 u50")
                    .arg(at.r3 - at.r2)
                    .arg(at.r2 - at.r1)
                    .arg(at.r2 - at.battery));
    draw::dot(at.r2, 60, Black);
    draw::dot(at.r2, 155, Black);
}

// The current loops: the total's from the battery to R2, I1's between R1 and R2 and I2's
// between R2 and R3, in their colours.
void drawCurrentLoops(const DividerLayout& at, std::int32_t totalColour, std::int32_t i1Colour,
                      std::int32_t i2Colour) {
    const int totalReach = at.r2 - at.battery - 12;
    draw::macro(at.battery + 7, 73,
                QStringLiteral("C1 U28 R%1 D13 C%2 BD5 D23 BD40 D24 C1 BD7 D13 L%1 U28")
                    .arg(totalReach)
                    .arg(totalColour));
    draw::macro(at.r2 - 10, 63,
                QStringLiteral("C%1 l%2 d25 bd38 d25 r%2").arg(i1Colour).arg(at.r2 - at.r1 - 17));
    draw::macro(at.r2 + 5, 63,
                QStringLiteral("C%1 r%2 d25 bd38 d25 l%2").arg(i2Colour).arg(at.r3 - at.r2 - 13));
}

// The three resistors of the divider fed with a known current.
void drawDividingResistors(const DividerLayout& at, float r1, float r2, float r3) {
    draw::step(DrawResistorV, at.r1, 80, QStringLiteral("1"), LightBlue, r1);
    draw::step(DrawResistorV, at.r2, 80, QStringLiteral("2"), Magenta, r2);
    draw::step(DrawResistorV, at.r3, 80, QStringLiteral("3"), LightRed, r3);
}

// The network's voltage between the battery and R1, or, when too long for that room, ending
// left of the battery, whose voltage it also is.
void printNetworkVoltage(const QString& voltage, const DividerLayout& at) {
    constexpr int Gap = 6;
    constexpr int BodyHalfWidth = 8;
    // The long (positive) plates reach 13 units each side of the battery's stem.
    constexpr int BatteryHalfWidth = 13;
    const TextStyle style = plainText(Red);
    const std::int16_t x = at.battery + 20;
    if (x + draw::textWidth(voltage, style) + Gap + BodyHalfWidth <= at.r1)
        draw::text(x, 100, voltage, style);
    else
        draw::textRight(static_cast<std::int16_t>(at.battery - BatteryHalfWidth - Gap), 100,
                        voltage, style);
}

// A four-cell source of the node circuit at x. One whose current is zero drives nothing, so
// its "+" and "-" are covered with the background.
void drawSource(std::int16_t x, float current) {
    constexpr std::int16_t Top = 115;
    draw::step(DrawBattery, x, Top, 4, -1);
    if (current != 0)
        return;
    draw::line(0, x + 8, Top - 13, 0, 14, 13, White, QStringLiteral("BF"));
    draw::line(0, x + 8, Top - 4 + 44 - 2, 0, 14, 13, White, QStringLiteral("BF"));
}

// A loop current's name and value inside its loop, from x to the loop's right side; one too
// long for the loop is printed under the circuit, below the loop it names, clear of the wires,
// the middle resistor and the other source.
void printLoopCurrent(std::int16_t x, std::int16_t loopRight, const QString& label,
                      TextStyle style) {
    constexpr int Gap = 4;
    constexpr std::int16_t InsideY = 105;
    constexpr std::int16_t UnderCircuitY = 191;
    const bool fits = x + draw::textWidth(label, style) + Gap <= loopRight;
    draw::text(x, fits ? InsideY : UnderCircuitY, label, style);
}

// A current's name at (x, y), or further left when the value centred on valueCentre under a
// resistor beside it is too wide to leave it room.
void printBeforeCentredValue(std::int16_t x, std::int16_t y, std::int16_t valueCentre,
                             const QString& value, const QString& name, TextStyle style) {
    constexpr int Gap = 3;
    constexpr std::int16_t SymbolLabelSize = 7;
    const int valueLeft =
        valueCentre - draw::textWidth(value, plainText(Black, SymbolLabelSize)) / 2;
    const int nameRight = valueLeft - Gap;
    const int left = std::min<int>(x, nameRight - draw::textWidth(name, style));
    draw::text(static_cast<std::int16_t>(left), y, name, style);
}

} // namespace

DcCurrent::DcCurrent()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DC CURRENT"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 7}) {
    setSubTopics({
        {.heading = QStringLiteral("Current Divider."),
         .draw = procedure(&DcCurrent::DrawCurrentDivider),
         .values = {{QStringLiteral("Battery V"), Quantity::PositiveVoltage, values.BatteryVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, values.R1},
                    {QStringLiteral("R2"), Quantity::Resistance, values.R2},
                    {QStringLiteral("R3"), Quantity::Resistance, values.R3}},
         .notes = DcCurrentNotes::CurrentDivider,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Further Current Dividing."),
         .draw = procedure(&DcCurrent::DrawFurtherCurrentDividing),
         .values = {{QStringLiteral("Current I"), Quantity::Current, values.TotalCurrent},
                    {QStringLiteral("R1"), Quantity::Resistance, values.R1},
                    {QStringLiteral("R2"), Quantity::Resistance, values.R2},
                    {QStringLiteral("R3"), Quantity::Resistance, values.R3}},
         .notes = DcCurrentNotes::FurtherCurrentDividing,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Kirchhoff's Current Law."),
         .draw = procedure(&DcCurrent::DrawKirchhoffCurrentLaw),
         .values = {{QStringLiteral("V"), Quantity::PositiveVoltage, values.SupplyVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, values.R1},
                    {QStringLiteral("R2"), Quantity::Resistance, values.R2},
                    {QStringLiteral("R3"), Quantity::Resistance, values.R3},
                    {QStringLiteral("R4"), Quantity::Resistance, values.R4},
                    {QStringLiteral("R5"), Quantity::Resistance, values.R5},
                    {QStringLiteral("R6"), Quantity::Resistance, values.R6}},
         .notes = DcCurrentNotes::KirchhoffsCurrentLaw},
        {.heading = QStringLiteral("Further Current Law."),
         .draw = procedure(&DcCurrent::DrawFurtherCurrentLaw),
         .values = {{QStringLiteral("Ia"), Quantity::Current, values.Ia},
                    {QStringLiteral("Ib"), Quantity::Current, values.Ib}},
         .notes = DcCurrentNotes::FurtherCurrentLaw},
    });
}

void DcCurrent::DrawCurrentDivider() {
    const BranchCurrents divider =
        divideByVoltage(values.BatteryVoltage, values.R1, values.R2, values.R3);
    const std::vector<ColumnLine> column = {
        {QStringLiteral("V = ") + FormatVoltage(values.BatteryVoltage), Red},
        {QStringLiteral("R1 = ") + FormatResistance(values.R1), LightRed},
        {QStringLiteral("R2 = ") + FormatResistance(values.R2), Green},
        {QStringLiteral("R3 = ") + FormatResistance(values.R3), Magenta},
        {QStringLiteral("Equiv R = ") + FormatResistance(divider.equivalentResistance), Brown},
        {QStringLiteral("I1 = ") + FormatCurrent(divider.i1), LightRed},
        {QStringLiteral("I2 = ") + FormatCurrent(divider.i2), Green},
        {QStringLiteral("I3 = ") + FormatCurrent(divider.i3), Magenta},
        {QStringLiteral("I = ") + FormatCurrent(divider.total), Blue}};
    const std::int16_t columnX = columnStart(430, column);
    // Long values widen the network to the right; where it would reach the column, it moves
    // left into the room beside the battery.
    constexpr std::int16_t LeftmostR1 = 132;
    DividerLayout at = dividerLayout(100, 230, values.R1, values.R2);
    at = shiftedLeft(at, std::min(afterThirdValue(at, values.R3) - columnX, at.r1 - LeftmostR1));
    drawParallelNetwork(at);
    draw::step(DrawResistorV, at.r1, 80, QStringLiteral("1"), LightRed, values.R1);
    draw::step(DrawResistorV, at.r2, 80, QStringLiteral("2"), Green, values.R2);
    draw::step(DrawResistorV, at.r3, 80, QStringLiteral("3"), Magenta, values.R3);
    drawCurrentLoops(at, 2, 12, 5);
    draw::text(static_cast<std::int16_t>(at.r1 - 13), 70, QStringLiteral("I1"),
               plainText(LightRed));
    draw::text(static_cast<std::int16_t>(at.r2 - 21), 70, QStringLiteral("I2"), plainText(Green));
    draw::text(static_cast<std::int16_t>(at.r3 - 25), 70, QStringLiteral("I3"), plainText(Magenta));
    // Ends short of the battery's plates (x 87), however long the value.
    draw::textRight(84, 95, FormatVoltage(values.BatteryVoltage), plainText(Red));
    // Three long values can still reach the column: it then starts under the network.
    const bool columnClear = afterThirdValue(at, values.R3) <= columnX;
    printColumn(columnX, columnClear ? 30 : 185, column);
    // The total's label, written once: a bare "I" first would be printed over by this one.
    draw::text(120, 50, QStringLiteral("I = ") + FormatCurrent(divider.total), plainText(Blue));
    draw::fraction(0, 200, QStringLiteral("I1"), QStringLiteral("V"), QStringLiteral("R1"),
                   boldText(LightRed));
    draw::fraction(0, 230, QStringLiteral("I2"), QStringLiteral("V"), QStringLiteral("R2"),
                   boldText(Green));
    draw::fraction(0, 260, QStringLiteral("I3"), QStringLiteral("V"), QStringLiteral("R3"),
                   boldText(Magenta));
    draw::text(0, 290, QStringLiteral("I = I1 + I2 + I3"), boldText(Blue));

    useCalcbox();
    const DividerBranchWorkedLines lines =
        voltageDividerWorkedLines(values.BatteryVoltage, values.R1, values.R2, values.R3);
    for (std::size_t k = 0; k < lines.branches.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(30 + 30 * k), lines.branches[k],
                         CalculationText);
    draw::workedLine(10, 120, lines.total, CalculationText);
}

void DcCurrent::DrawFurtherCurrentDividing() {
    const BranchCurrents divider =
        divideByCurrent(values.TotalCurrent, values.R1, values.R2, values.R3);
    // The equivalent resistor stands right of the three, after R3's value. Where its own value
    // would run off the picture, the network moves left into the room beside the battery (the
    // network's voltage then moves left of the battery).
    constexpr std::int16_t LeftmostR1 = 112;
    constexpr int EdgeMargin = 4;
    DividerLayout at = dividerLayout(80, 210, values.R1, values.R2);
    const auto equivalentAfter = [&](const DividerLayout& layout) {
        return resistorAfter(layout.r3, static_cast<std::int16_t>(layout.r3 + 55), values.R3);
    };
    const int overflow = valueEnd(equivalentAfter(at), divider.equivalentResistance) + EdgeMargin -
                         draw::rightEdge();
    at = shiftedLeft(at, std::min(overflow, at.r1 - LeftmostR1));
    const std::int16_t equivalentX = equivalentAfter(at);
    drawParallelNetwork(at);
    drawDividingResistors(at, values.R1, values.R2, values.R3);
    drawCurrentLoops(at, 5, 9, 12);
    const std::int32_t colours[] = {LightBlue, Magenta, LightRed};
    draw::text(static_cast<std::int16_t>(at.r1 - 13), 70, QStringLiteral("I1"),
               plainText(colours[0]));
    draw::text(static_cast<std::int16_t>(at.r2 - 21), 70, QStringLiteral("I2"),
               plainText(colours[1]));
    draw::text(static_cast<std::int16_t>(at.r3 - 20), 70, QStringLiteral("I3"),
               plainText(colours[2]));
    draw::step(DrawResistorV, equivalentX, 80, QStringLiteral(" Equiv"), Grey, 0);
    const std::int16_t equivalentLoopX = at.r2 + 5;
    draw::macro(equivalentLoopX, 50,
                QStringLiteral("C0 R%1 D30 BD55 D30 L%1").arg(equivalentX - equivalentLoopX));
    draw::step(DrawArrowLeft, equivalentLoopX, 50, Black, 6);
    draw::step(DrawArrowLeft, equivalentLoopX, 165, Black, 6);
    for (int k = 0; k < 3; ++k) {
        draw::fraction(0, static_cast<std::int16_t>(200 + 30 * k),
                       QStringLiteral("I%1 = I ").arg(k + 1) + Times + QLatin1Char(' '),
                       QStringLiteral("Equiv R"), QStringLiteral("R%1").arg(k + 1),
                       boldText(colours[k]), draw::Equals::Hidden);
    }
    draw::text(0, 290, QStringLiteral("I = I1 + I2 + I3"), boldText(Blue));
    const QString total = QStringLiteral("I = ") + FormatCurrent(values.TotalCurrent);
    draw::text(100, 50, total, plainText(Blue));
    draw::text(430, 180, total, boldText(Blue));

    drawDividingResistors(at, values.R1, values.R2, values.R3);
    printColumn(430, 195,
                {{QStringLiteral("R1 = ") + FormatResistance(values.R1), colours[0]},
                 {QStringLiteral("R2 = ") + FormatResistance(values.R2), colours[1]},
                 {QStringLiteral("R3 = ") + FormatResistance(values.R3), colours[2]}});
    draw::step(DrawResistorV, equivalentX, 80, QStringLiteral(" Equiv"), Green,
               divider.equivalentResistance);
    printColumn(
        430, 240,
        {{QStringLiteral("Equiv R = ") + FormatResistance(divider.equivalentResistance), Green}});
    printNetworkVoltage(QStringLiteral("V = ") + FormatVoltage(divider.voltage), at);
    printColumn(430, 255,
                {{QStringLiteral("I1 = ") + FormatCurrent(divider.i1), colours[0]},
                 {QStringLiteral("I2 = ") + FormatCurrent(divider.i2), colours[1]},
                 {QStringLiteral("I3 = ") + FormatCurrent(divider.i3), colours[2]}});

    useCalcbox();
    const DividerBranchWorkedLines lines =
        currentDividerWorkedLines(values.TotalCurrent, values.R1, values.R2, values.R3);
    for (std::size_t k = 0; k < lines.branches.size(); ++k) {
        const WorkedLine& branch = lines.branches[k];
        const auto y = static_cast<std::int16_t>(30 + 30 * k);
        draw::fraction(10, y, branch.label, branch.numerator, branch.denominator, CalculationText,
                       draw::Equals::Hidden);
        draw::text(draw::afterLast(10), y, branch.text, CalculationText);
    }
    draw::workedLine(10, 120, lines.total, CalculationText);
}

void DcCurrent::DrawKirchhoffCurrentLaw() {
    draw::step(DrawResistorH, 91, 70, QStringLiteral("1"), Green, values.R1);
    draw::step(DrawResistorH, 91, 110, QStringLiteral("2"), LightRed, values.R2);
    draw::step(DrawResistorH, 91, 150, QStringLiteral("3"), Cyan, values.R3);
    draw::step(DrawResistorH, 212, 90, QStringLiteral("4"), LightBlue, values.R4);
    draw::step(DrawResistorH, 212, 130, QStringLiteral("5"), Magenta, values.R5);
    draw::step(DrawResistorH, 328, 110, QStringLiteral("6"), Brown, values.R6);
    struct Wire {
        float x1, y1, x2, y2;
    };
    static constexpr Wire Wires[] = {
        {40, 110, 91, 110},   {60, 110, 91, 70},    {60, 110, 91, 150},   {192, 110, 160, 70},
        {192, 110, 160, 110}, {192, 110, 160, 150}, {192, 110, 212, 90},  {192, 110, 212, 130},
        {312, 110, 281, 90},  {312, 110, 281, 130}, {312, 110, 330, 110}, {385, 110, 410, 110}};
    for (const Wire& wire : Wires)
        draw::line(0, wire.x1, wire.y1, -1, wire.x2, wire.y2, Black);
    draw::macro(40, 112, QStringLiteral("c0 d70 br370 u70"));
    for (const std::int16_t x : {40, 60, 192, 312, 410})
        draw::dotLarge(x, 110, LightMagenta);
    draw::text(60, 80, QStringLiteral("I1"), plainText(Green));
    draw::text(85, 95, QStringLiteral("I2"), plainText(LightRed));
    draw::text(60, 130, QStringLiteral("I3"), plainText(Cyan));
    draw::text(210, 75, QStringLiteral("I4"), plainText(LightBlue));
    printBeforeCentredValue(210, 135, 212 + 37, FormatResistance(values.R5), QStringLiteral("I5"),
                            plainText(Magenta));
    draw::text(333, 90, QStringLiteral("I6"), plainText(Brown));
    draw::text(50, 95, QStringLiteral("I"), plainText(Blue));
    draw::step(DrawHorizontalLabelArrow, 40, 182, 184, Red, FormatVoltage(values.SupplyVoltage), 0,
               -1);

    const float resistors[6] = {values.R1, values.R2, values.R3, values.R4, values.R5, values.R6};
    const KirchhoffNetwork network = solveKirchhoffNetwork(values.SupplyVoltage, resistors);
    values.TotalCurrent = static_cast<float>(network.totalCurrent);
    const auto& ir = network.ir;
    printColumn(480, 30,
                {{QStringLiteral("V = ") + FormatVoltage(values.SupplyVoltage), Red},
                 {QStringLiteral("R1 = ") + FormatResistance(values.R1), Green},
                 {QStringLiteral("R2 = ") + FormatResistance(values.R2), LightRed},
                 {QStringLiteral("R3 = ") + FormatResistance(values.R3), Cyan},
                 {QStringLiteral("R4 = ") + FormatResistance(values.R4), LightBlue},
                 {QStringLiteral("R5 = ") + FormatResistance(values.R5), Magenta},
                 {QStringLiteral("R6 = ") + FormatResistance(values.R6), Brown},
                 {QStringLiteral("Total R = ") + FormatResistance(network.totalResistance), Red},
                 {QStringLiteral("Total I = ") + FormatCurrent(network.totalCurrent), Blue},
                 {QStringLiteral("IR1 = ") + FormatCurrent(ir[0]), Green},
                 {QStringLiteral("IR2 = ") + FormatCurrent(ir[1]), LightRed},
                 {QStringLiteral("IR3 = ") + FormatCurrent(ir[2]), Cyan},
                 {QStringLiteral("IR4 = ") + FormatCurrent(ir[3]), LightBlue},
                 {QStringLiteral("IR5 = ") + FormatCurrent(ir[4]), Magenta},
                 {QStringLiteral("IR6 = ") + FormatCurrent(ir[5]), Brown}});
    draw::text(20, 250, QStringLiteral("Apply Ohm's Law and Resistors in"), RemarkText);
    draw::text(20, 265, QStringLiteral("Parallel calculations, between each circuit"), RemarkText);
    draw::text(20, 280, QStringLiteral("node to determine individual branch currents."),
               RemarkText);

    useCalcbox();
    const auto lines = kirchhoffWorkedLines(values.SupplyVoltage, resistors);
    draw::workedLines(10, 25, lines, CalculationText);
}

void DcCurrent::DrawFurtherCurrentLaw() {
    draw::step(DrawResistorH, 175, 90, QStringLiteral("1"), Green, 0);
    draw::step(DrawResistorH, 290, 90, QStringLiteral("2"), Magenta, 0);
    draw::step(DrawResistorV, 265, 110, QStringLiteral("3"), LightBlue, 0);
    drawSource(150, values.Ia);
    drawSource(380, values.Ib);
    draw::text(115, 125, QStringLiteral("Va"), plainText(Blue));
    draw::text(400, 125, QStringLiteral("Vb"), plainText(LightRed));
    draw::macro(150, 110,
                QStringLiteral("c0 U20 R39 BR42 R59 BR60 R30 D25 BD45 D25 L230 U25 BR115 BD25 U25 "
                               "BU40 U30"));
    draw::macro(168, 180, QStringLiteral("C1 R85 U80 L80"));
    draw::macro(365, 180, QStringLiteral("C12 L70 U80 R70"));
    draw::step(DrawArrowRight, 365, values.Ib > 0 ? 100 : 180, LightRed, 6);
    draw::step(DrawArrowLeft, 168, values.Ia > 0 ? 100 : 180, Blue, 6);
    draw::dot(265, 185, Black);
    draw::dotLarge(265, 90, Grey);
    draw::text(250, 70, QStringLiteral("Node"), plainText(Grey));
    const QString a = QStringLiteral("Ia = ") + FormatCurrent(values.Ia);
    const QString b = QStringLiteral("Ib = ") + FormatCurrent(values.Ib);
    printLoopCurrent(180, 253, a, plainText(Blue));
    draw::text(450, 50, a, boldText(Blue, 10));
    printLoopCurrent(300, 365, b, plainText(LightRed));
    draw::text(450, 70, b, boldText(LightRed, 10));
    draw::text(0, 230, QStringLiteral("IR1 = IR3 - IR2"), boldText(Green));
    draw::text(0, 250, QStringLiteral("IR2 = IR3 - IR1"), boldText(Magenta));
    draw::text(0, 270, QStringLiteral("IR3 = Ia + Ib"), boldText(LightBlue));

    useCalcbox();
    const auto lines = nodeWorkedLines(values.Ia, values.Ib);
    draw::workedLines(10, 25, lines, CalculationText);
}

KORVANE_WINDOW_FACTORY(DcCurrent)
