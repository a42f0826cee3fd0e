// The series and parallel resistors topic window: its sub-topic table, the five circuit
// drawings with their worked lines, and the triangle method's nomogram with its pointers.
#include "topics/dc_analysis/SeriesParallelResistors.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/line_gaps.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/event_handler.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/dc_analysis/SeriesParallelResistorsNotes.h"
#include "topics/dc_analysis/series_parallel_calculations.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// At 15 twips to the pixel, 495 / 15 = 33. It is the side of the square picture holding each
// arrow.
constexpr int PointerPixels = 33; // 495 twips
// Ties the two pointer pictures to the triangle sub-topic: addExtraControl registers them under
// this name and the sub-topic's controls list asks for it, so both must use the same text.
const QString PointerGroup = QStringLiteral("Pointers");

// A black arrow filling a 32 x 32 picture, pointing up (tip at the top centre) or right (tip
// at the middle of the right edge).
void drawPointerArrow(vb::PictureBox& pointer, bool pointsUp) {
    // Sets the drawing units to 32 each way, so the coordinates below do not depend on the
    // picture's size in pixels.
    pointer.SetScaleWidth(32);
    pointer.SetScaleHeight(32);
    const vb::ColourValue black = vb::rgb(0, 0, 0);
    // The head is built from 15 bars, each one unit thick and one unit longer on both sides than
    // the bar before. Pointing up, the first is at x 16 between y 0 and 1, and the last runs from
    // x 2 to 30 between y 14 and 15.
    for (int k = 0; k <= 14; ++k) {
        if (pointsUp)
            pointer.Line({16.0 - k, static_cast<double>(k)}, {16.0 + k, k + 1.0}, black,
                         vb::BoxOption::FilledBox);
        else
            pointer.Line({31.0 - k, 16.0 - k}, {32.0 - k, 16.0 + k}, black,
                         vb::BoxOption::FilledBox);
    }
    // The shaft is 8 units wide, centred on 16, and starts where the last bar of the head ends, so
    // no white line shows between them.
    if (pointsUp)
        pointer.Line({12, 15}, {20, 32}, black, vb::BoxOption::FilledBox);
    else
        pointer.Line({0, 12}, {17, 20}, black, vb::BoxOption::FilledBox);
}

// The parent owns the new picture, as is usual in Qt, so the returned pointer must not be deleted
// by the caller. The size is set before the arrow is drawn into it.
vb::PictureBox* makePointer(vb::PictureBox* parent, const QString& name, bool pointsUp) {
    auto* pointer = new vb::PictureBox(parent);
    pointer->SetName(name);
    pointer->resize(PointerPixels, PointerPixels);
    pointer->SetBackColor(vb::rgb(255, 255, 255));
    // Mode 1 is Visual Basic's automatic dragging: the pointer can be picked up with no mouse code
    // here, and the drop arrives at the picture beneath it.
    pointer->SetDragMode(1);
    drawPointerArrow(*pointer, pointsUp);
    // Starts hidden, since the pointers belong to one sub-topic out of the six.
    pointer->SetVisible(false);
    return pointer;
}

// Label = 1 over (1/A + 1/B): the label a line above the two fractions, the "1" centred over
// them and the long bar under it.
void printReciprocalPair(std::int16_t x, std::int16_t y, const QString& label, std::int32_t colour,
                         const QString& a, const QString& b) {
    // The font is set on the picture first because TextHeight below measures with the picture's
    // own font, and the height fixes where every part of the formula goes.
    CurrentPicture->SetFontName(QStringLiteral("Comic Sans MS"));
    // A size out of the font's range keeps the size the picture had.
    vb::skipOnError([&] { CurrentPicture->SetFontSize(FontStep + 9); });
    CurrentPicture->SetFontBold(FontStep != 0);
    CurrentPicture->SetFontItalic(false);
    // This one height sets the layout around y. With h = 16 and y = 145, the label stands at 129,
    // the long bar at 137 and the upper "1" at 121.
    const double h = std::nearbyint(CurrentPicture->TextHeight(label));
    const TextStyle style = plainText(colour);
    draw::text(x, static_cast<std::int16_t>(y - h), label + QStringLiteral(" = "), style);
    // Read before the fractions are drawn, because each drawing call moves the position that
    // afterLast reports. It is the left end from which the width of the pair is measured.
    const std::int16_t start = draw::afterLast();
    draw::fraction(start, y, QString(), QStringLiteral("1"), a, style, draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), y, QStringLiteral("+"), QStringLiteral("1"), b, style,
                   draw::Equals::Hidden);
    // The distance from the stored start to the end of the second fraction, used both to centre
    // the "1" and as the length of the bar.
    const double width = std::nearbyint(draw::afterLast() - start);
    draw::text(static_cast<std::int16_t>(std::nearbyint(start + width / 2)),
               static_cast<std::int16_t>(std::nearbyint(y - 1.5 * h)), QStringLiteral("1"), style);
    draw::line(0, static_cast<float>(start + h / 2), static_cast<float>(y - h / 2), 0,
               static_cast<float>(width), 0, colour);
}

// The width of a resistor's value as its symbol prints it.
int valueLabelWidth(float value) {
    // Measured at size 7, which has to agree with the size the resistor symbol uses for its value.
    return draw::textWidth(FormatResistance(value), plainText(Black, 7));
}

// How much wider than its 70-unit body a horizontal resistor's place must be for its centred
// value (the widest of `values`) to keep 4 units clear of the wires each side: an even number,
// so that the body stays centred.
int extraPlace(std::initializer_list<float> values) {
    // The widest value decides for the whole group, because the resistors of a group hang between
    // the same two rails.
    int widest = 0;
    for (const float value : values)
        widest = std::max(widest, valueLabelWidth(value));
    // A value up to 62 units wide fits the usual place, as 62 + 8 = 70. One 75 wide needs 13 more,
    // which the next line rounds up to 14; an even 12 stays 12.
    const int extra = std::max(0, widest + 8 - 70);
    return (extra + 1) / 2 * 2;
}

// A horizontal resistor between the rails at `left` and `right`, its body `extra` / 2 further
// right than `usualBody`, and its leads drawn out to the rails when its place is wider than
// usual.
void resistorBetween(int left, int right, int usualBody, int extra, std::int16_t y,
                     const QString& name, std::int32_t colour, float value) {
    // Halving is exact as long as extra comes from extraPlace, which returns even numbers.
    const int body = usualBody + extra / 2;
    // In a place of the usual width the body already spans the rails. In a wider one, say rails at
    // 120 and 205 with extra 14, the body starts at 128 and is joined by a lead of 8 units on the
    // left and one of 7 on the right.
    if (extra > 0) {
        draw::line(0, static_cast<float>(left), y, 0, static_cast<float>(body - left), 0, Black);
        draw::line(0, static_cast<float>(body + 70), y, 0, static_cast<float>(right - body - 70), 0,
                   Black);
    }
    draw::step(DrawResistorH, static_cast<std::int16_t>(body), y, name, colour, value);
}

} // namespace

// Asks for five value pairs because the longest list below, that of the further series parallel
// circuit, has five resistors.
SeriesParallelResistors::SeriesParallelResistors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("SERIES AND PARALLEL RESISTORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5}) {
    // Both pictures are children of Picture1, so their places can be given in that picture's
    // units. The upward arrow serves the R1 scale from below and the right-pointing one the R2
    // scale from its left. They must exist before the group is registered.
    Picture3 = makePointer(Picture1, QStringLiteral("Picture3"), true);
    Picture4 = makePointer(Picture1, QStringLiteral("Picture4"), false);
    addExtraControl(PointerGroup, {Picture3, Picture4});
    // Drops on the main picture go through runEventHandler rather than straight to the method.
    // Naming this window as the context ends the connection when the window is destroyed.
    connect(Picture1, &vb::PictureBox::DragDrop, this,
            [this](vb::Control* source, double x, double y) {
                vb::runEventHandler([&] { Picture1_DragDrop(source, x, y); });
            });

    // The sub-topics share these pairs, so R1 names the same member of values wherever it appears
    // in the table.
    const ValuePair v{QStringLiteral("V"), Quantity::PositiveVoltage, values.V};
    const ValuePair r1{QStringLiteral("R1"), Quantity::Resistance, values.R1};
    const ValuePair r2{QStringLiteral("R2"), Quantity::Resistance, values.R2};
    const ValuePair r3{QStringLiteral("R3"), Quantity::Resistance, values.R3};
    const ValuePair r4{QStringLiteral("R4"), Quantity::Resistance, values.R4};
    const ValuePair r5{QStringLiteral("R5"), Quantity::Resistance, values.R5};
    namespace Notes = SeriesParallelResistorsNotes;
    // The order of the rows is relied on elsewhere: Picture1_DragDrop recognises the triangle
    // method by its index, 5, counted from 0. A row added or moved above it means changing that
    // test too.
    setSubTopics({
        {.heading = QStringLiteral("Series Resistors."),
         .draw = procedure(&SeriesParallelResistors::SeriesResistors),
         .values = {v, r1, r2, r3},
         .notes = Notes::Series,
         .calcboxHeight = 267},
        {.heading = QStringLiteral("Two Resistors in Parallel."),
         .draw = procedure(&SeriesParallelResistors::TwoResistorsParallel),
         .values = {r1, r2},
         .notes = Notes::TwoParallel},
        {.heading = QStringLiteral("Three or more Resistors in Parallel."),
         .draw = procedure(&SeriesParallelResistors::ThreeResistorsParallel),
         .values = {r1, r2, r3},
         .notes = Notes::ThreeParallel},
        {.heading = QStringLiteral("Series Parallel Resistors."),
         .draw = procedure(&SeriesParallelResistors::SeriesParallel),
         .values = {v, r1, r2, r3},
         .notes = Notes::SeriesParallel,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Further Series Parallel Resistors."),
         .draw = procedure(&SeriesParallelResistors::FurtherSeriesParallel),
         .values = {r1, r2, r3, r4, r5},
         .notes = Notes::FurtherSeriesParallel},
        {.heading = QStringLiteral("Triangle Method."),
         .draw = procedure(&SeriesParallelResistors::TriangleMethod),
         .controls = {PointerGroup},
         .notes = Notes::Triangle,
         .calcboxHeight = 200,
         .xOffset = 0},
    });
}

// Draws three resistors in series and then shows that the printed results follow from one another.
// With 12 V across 10, 20 and 30 ohms, the total is 60 ohms, the current 0.2 A and the drops 2, 4
// and 6 V, which add up to the 12 V again.
void SeriesParallelResistors::SeriesResistors() {
    const SeriesResistorsCircuit circuit =
        seriesResistorsCircuit(values.V, values.R1, values.R2, values.R3);
    // The wire runs from (110, 77) round the bottom to (285, 77), and the battery is drawn on the
    // way. A move marked n draws and comes back, so the long plate stands 10 units each way at x
    // 190 and the short one 5 each way at x 195; a move marked B lifts the pen between them.
    draw::macro(110, 77, QStringLiteral("C0 L20 D60 R100 nu10 nd10 BR5 nu5 nd5 R100 U60 L10"));
    draw::macro(175, 132, QStringLiteral("C1 L75 U34 R190 D34 L85"));
    // Four upright ticks at x 105, 167, 227 and 289 mark off the stretches that the V1, V2 and V3
    // arrows measure.
    draw::macro(105, 75, QStringLiteral("C8 U30 BR62 D30 BR60 U30 BR62 D30"));
    draw::step(DrawHorizontalLabelArrow, 106, 44, 29, Green, QStringLiteral("V1"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, 169, 44, 28, Magenta, QStringLiteral("V2"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, 229, 44, 29, LightRed, QStringLiteral("V3"), -1, 0);
    draw::text(150, 120, QStringLiteral("I"), plainText(Blue));
    draw::text(188, 155, QStringLiteral("V"), plainText(Brown));
    // The plus stands beside the long plate of the battery and the minus beside the short one.
    draw::text(178, 120, QStringLiteral("+"), plainText(Black));
    draw::text(200, 120, QStringLiteral("-"), plainText(Black));
    draw::text(400, 25, QStringLiteral("V = ") + FormatVoltage(values.V), boldText(Brown));
    draw::step(DrawResistorH, 101, 77, QStringLiteral("1"), Green, values.R1);
    draw::text(400, 45, QStringLiteral("R1 = ") + FormatResistance(values.R1), boldText(Green));
    draw::step(DrawResistorH, 161, 77, QStringLiteral("2"), Magenta, values.R2);
    draw::text(400, 65, QStringLiteral("R2 = ") + FormatResistance(values.R2), boldText(Magenta));
    draw::step(DrawResistorH, 221, 77, QStringLiteral("3"), LightRed, values.R3);
    draw::text(400, 85, QStringLiteral("R3 = ") + FormatResistance(values.R3), boldText(LightRed));
    draw::text(400, 105, QStringLiteral("Total R = ") + FormatResistance(circuit.total),
               boldText(Red));
    draw::text(400, 125, QStringLiteral("I = ") + FormatCurrent(circuit.current), boldText(Blue));
    draw::text(400, 145, QStringLiteral("V1 = ") + FormatVoltage(circuit.v1), boldText(Green));
    draw::text(400, 165, QStringLiteral("V2 = ") + FormatVoltage(circuit.v2), boldText(Magenta));
    draw::text(400, 185, QStringLiteral("V3 = ") + FormatVoltage(circuit.v3), boldText(LightRed));
    draw::text(0, 210, QStringLiteral("Total R = R1 + R2 + R3...Rn"), boldText(Red));
    draw::text(0, 235, QStringLiteral("V = I ") + Times + QStringLiteral(" Total R"),
               boldText(Brown));
    draw::fraction(0, 255, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Total R"),
                   boldText(Blue));
    draw::fraction(0, 280, QStringLiteral("Total R"), QStringLiteral("V"), QStringLiteral("I"),
                   boldText(Red));
    draw::text(0, 300, QStringLiteral("V1 = R1 ") + Times + QStringLiteral(" I"), boldText(Green));
    // Each formula starts 20 units after the end of the one before, so the three must be drawn in
    // this order with nothing between them.
    draw::text(draw::afterLast(20), 300, QStringLiteral("V2 = R2 ") + Times + QStringLiteral(" I"),
               boldText(Magenta));
    draw::text(draw::afterLast(20), 300, QStringLiteral("V3 = R3 ") + Times + QStringLiteral(" I"),
               boldText(LightRed));

    useCalcbox();
    const TextStyle style = CalculationText;
    draw::text(10, 25, seriesTotalLine(values.R1, values.R2, values.R3, circuit.total), style);
    // The working is built on numbers as they are printed, not as they are held. These texts are
    // turned back into numbers so that the lines below can be tested the way a reader with a
    // calculator would test them.
    const QString totalText = valueText(circuit.total);
    const QString vText = entryText(values.V);
    const double totalAsPrinted = ValueAsPrinted(totalText);
    const double vAsPrinted = ValueAsPrinted(vText);
    // The function repeats the reader's multiplication, so that the current can be given enough
    // figures to lead back to V. With 10 V across 30 ohms, 0.33 × 30 gives just 9.9, while 0.3333
    // × 30 gives 9.999.
    draw::text(10, 50,
               QStringLiteral("V = ") +
                   seriesCarriedToGive(circuit.current, vText,
                                       [&](double i) { return i * totalAsPrinted; }) +
                   QLatin1Char(' ') + Times + QLatin1Char(' ') + totalText + QStringLiteral(" = ") +
                   vText + QStringLiteral(" = ") + FormatVoltage(values.V),
               style);
    // The formatted current is kept because it serves twice: as the target when choosing the
    // figures of the total resistance, and as the ending printed after the fraction.
    const QString currentResult = FormatCurrent(circuit.current);
    draw::fraction(10, 75, QStringLiteral("I"), vText,
                   carriedSingleToGive(circuit.total,
                                       restatedNumber(circuit.current, currentResult),
                                       [&](double r) { return vAsPrinted / r; }),
                   style);
    draw::text(draw::afterLast(10), 75, restatedEnding(circuit.current, currentResult), style);
    const QString totalRestated =
        FormatCarried(circuit.total, FiguresShown(FormatResistance(circuit.total)));
    draw::fraction(10, 100, QStringLiteral("Total R"), vText,
                   seriesCarriedToGive(circuit.current, totalRestated,
                                       [&](double i) { return vAsPrinted / i; }),
                   style);
    draw::text(draw::afterLast(10), 100, resistanceEnding(circuit.total), style);
    // Each drop line takes its resistor number, resistance, the common current and the drop
    // already worked out for the circuit.
    draw::text(10, 125, seriesDropLine(1, values.R1, circuit.current, circuit.v1), style);
    draw::text(10, 150, seriesDropLine(2, values.R2, circuit.current, circuit.v2), style);
    draw::text(10, 175, seriesDropLine(3, values.R3, circuit.current, circuit.v3), style);
}

// Uses the product over the sum, which holds for two resistors but not for three. 100 and 150 ohms
// give 15000 / 250 = 60 ohms, less than either.
void SeriesParallelResistors::TwoResistorsParallel() {
    const float total = pairInParallel(values.R1, values.R2);
    // The wires run between x 120 and 268 at heights 78 and 132, with 48 units left open in each
    // branch. The two resistor symbols are placed at those same heights and fill the openings.
    draw::macro(120, 105, QStringLiteral("C0 BU27 R50 BL50 D54 R50 BR48 R50 U27 U27 L50"));
    draw::macro(90, 105, QStringLiteral("C0 R30 BR149 R30"));
    // The marker of the equivalent resistance leaves 60 units open in its lower line, from x 165
    // to 225, where the label "Equiv R" is printed. A longer label would run into the line.
    draw::macro(95, 108, QStringLiteral("C2 D50 R70 BR60 R70 U50"));
    draw::step(DrawArrowUp, 95, 108, Green, 7);
    draw::step(DrawArrowUp, 295, 108, Green, 7);
    draw::text(170, 154, QStringLiteral("Equiv R"), plainText(Green));
    draw::dot(120, 105, Black);
    draw::dot(268, 105, Black);
    draw::fraction(0, 260, QStringLiteral("Equiv R"),
                   QStringLiteral("R1 ") + Times + QStringLiteral(" R2"), QStringLiteral("R1 + R2"),
                   boldText(Green));
    draw::step(DrawResistorH, 162, 78, QStringLiteral("1"), Magenta, values.R1);
    draw::text(400, 60, QStringLiteral("R1 = ") + FormatResistance(values.R1), boldText(Magenta));
    draw::step(DrawResistorH, 162, 132, QStringLiteral("2"), Red, values.R2);
    draw::text(400, 80, QStringLiteral("R2 = ") + FormatResistance(values.R2), boldText(Red));
    draw::text(400, 100, QStringLiteral("Equiv R = ") + FormatResistance(total), boldText(Green));

    useCalcbox();
    // The entries are printed in the same product over sum pattern as the formula under the
    // circuit, so the learner can match them place by place.
    draw::fraction(
        10, 30, QStringLiteral("Equiv R"),
        entryText(values.R1) + QLatin1Char(' ') + Times + QLatin1Char(' ') + entryText(values.R2),
        entryText(values.R1) + QStringLiteral(" + ") + entryText(values.R2), CalculationText);
    draw::text(draw::afterLast(10), 30, resistanceEnding(total), CalculationText);
}

// Adds the reciprocals, the rule that still works beyond two resistors. For 100, 200 and 200 ohms
// they are 0.01 + 0.005 + 0.005 = 0.02, so the result is 50 ohms.
void SeriesParallelResistors::ThreeResistorsParallel() {
    const float total = parallelThree(values.R1, values.R2, values.R3);
    draw::step(DrawResistorH, 162, 38, QStringLiteral("1"), Blue, values.R1);
    draw::step(DrawResistorH, 162, 75, QStringLiteral("2"), Green, values.R2);
    draw::step(DrawResistorH, 162, 112, QStringLiteral("3"), Red, values.R3);
    // One pen path draws both rails and the six stubs, at heights 38, 75 and 112. These are the
    // heights given to the three resistor symbols, so a change to one needs the other.
    draw::macro(170, 38,
                QStringLiteral("C0 L50 D37 R50 BL50 D37 R50 BR48 R50 U37 L50 BR50 U37 L50"));
    draw::macro(90, 75, QStringLiteral("C0 R30 BR149 R30"));
    // As in the two-resistor drawing, the lower line is left open between x 165 and 225 for its
    // label.
    draw::macro(95, 80, QStringLiteral("C12 D70 R70 BR60 R70 U70"));
    draw::step(DrawArrowUp, 95, 80, LightRed, 7);
    draw::step(DrawArrowUp, 295, 80, LightRed, 7);
    draw::text(170, 145, QStringLiteral("Equiv R"), plainText(LightRed));
    draw::dot(120, 75, Black);
    draw::dot(268, 75, Black);
    draw::reciprocalSum(0, 270, QStringLiteral("Equiv R"), QStringLiteral("R1"),
                        QStringLiteral("R2"), QStringLiteral("R3"), boldText(LightRed));
    draw::text(400, 40, QStringLiteral("R1 = ") + FormatResistance(values.R1), boldText(Blue));
    draw::text(400, 60, QStringLiteral("R2 = ") + FormatResistance(values.R2), boldText(Green));
    draw::text(400, 80, QStringLiteral("R3 = ") + FormatResistance(values.R3), boldText(Red));
    draw::text(400, 100, QStringLiteral("Equiv R = ") + FormatResistance(total),
               boldText(LightRed));

    useCalcbox();
    // The same layout as the formula in the main picture, with the entered values in place of the
    // names.
    draw::reciprocalSum(10, 40, QStringLiteral("Equiv R"), entryText(values.R1),
                        entryText(values.R2), entryText(values.R3), CalculationText);
    draw::text(draw::afterLast(10), 40, resistanceEnding(total), CalculationText);
}

// R1 carries the whole current, which then divides between R2 and R3. With 12 V, R1 = 4, R2 = 12
// and R3 = 6 ohms, the pair makes 4 ohms and the total 8, so I = 1.5 A, I1 = 0.5 A and I2 = 1 A.
// The drawing first works out how far long values push its right-hand parts.
void SeriesParallelResistors::SeriesParallel() {
    const SeriesParallelCircuit circuit =
        seriesParallelCircuit(values.V, values.R1, values.R2, values.R3);
    // R3's branch (usually at 320) stands right of R2's value, and the equivalent resistance's
    // marker (usually at 373) right of R3's.
    const int r3Shift = std::max(0, 251 + valueLabelWidth(values.R2) + 4 + 8 - 320);
    // R2's value starts at 251, and R3 needs 4 units of space and 8 for half its own width. A
    // value up to 57 wide leaves R3 at 320; one of 70 puts it at 251 + 70 + 12 = 333.
    const int r3X = 320 + r3Shift;
    // The marker stops short of the values' column at 450; where R3's value still reaches it
    // (on a small picture), its lower stretch leaves a gap for the value.
    const int r3ValueEnd = r3X + 11 + valueLabelWidth(values.R3);
    // The marker keeps 5 units clear of R3's value but may move 67 at most, to x 440. If the value
    // ends at 391 the shift is 391 + 5 - 373 = 23 and the marker stands at 396.
    const int markerShift = std::clamp(r3ValueEnd + 5 - 373, 0, 440 - 373);
    const int markerX = 373 + markerShift;
    draw::step(DrawBattery, 100, 90, 4, -1);
    // The path draws the supply loop and the rails of the parallel pair at y 107 and 165. Both
    // rails start at x 240, and their length of 80 grows with the shift so that they end at R3's
    // branch.
    draw::macro(100, 90,
                QStringLiteral("c0 U50 R180 D20 BD47 BL40 R%1 bd58 L%1 BR40 D20 L180 U53")
                    .arg(80 + r3Shift));
    draw::macro(283, 45, QStringLiteral("C2 R%1 D50").arg(90 + markerShift));
    // The space kept free is the value's own box with 2 units to spare at each side: it runs from
    // r3X + 9 to r3ValueEnd + 2, while the value starts at r3X + 11.
    const QRectF r3Value(r3X + 9, 132, r3ValueEnd - r3X - 7, 16);
    // The upright is drawn in two parts. The first piece ended at y 95 and this one starts at 115,
    // which leaves room for the label at y 100; R3's value breaks this part where it crosses. The
    // span refers to the local rectangle, which lives until the method ends.
    lineAroundGaps(0, QPointF(markerX, 115), QPointF(markerX, 180), Green,
                   std::span<const QRectF>(&r3Value, 1));
    draw::macro(static_cast<std::int16_t>(markerX), 180,
                QStringLiteral("C2 L%1").arg(90 + markerShift));
    draw::step(DrawArrowLeft, 283, 45, Green, 6);
    draw::step(DrawArrowLeft, 283, 180, Green, 6);
    // Its label stands in the marker's gap, kept short of the values' column at 450.
    const QString equivalent = QStringLiteral("Equiv R");
    // The label follows the marker until its right end would pass 444, and then stays put, 6 units
    // short of the values' column.
    const int labelX =
        std::min(355 + markerShift, 444 - draw::textWidth(equivalent, plainText(Green)));
    draw::text(static_cast<std::int16_t>(labelX), 100, equivalent, plainText(Green));
    // The blue path follows the current down through R1, and a separate box inside the pair shows
    // the two branch currents. That box widens with R3's shift, as the rails do.
    draw::macro(105, 80,
                QStringLiteral("C1 U35 R160 D60 BL20 BD13 U5 R%1 D5 BD38 D5 L%1 U5 BR32 BD10 bl2 "
                               "D15 L170 U35")
                    .arg(70 + r3Shift));
    draw::text(70, 80, QStringLiteral("V"), plainText(Red));
    draw::text(245, 93, QStringLiteral("I1"), plainText(LightRed));
    draw::text(static_cast<std::int16_t>(300 + r3Shift), 93, QStringLiteral("I2"), plainText(Grey));
    draw::text(450, 25, QStringLiteral("V = ") + FormatVoltage(values.V), boldText(Red));
    draw::dot(280, 107, Black);
    draw::dot(280, 165, Black);
    draw::step(DrawResistorV, 280, 50, QStringLiteral("1"), LightBlue, values.R1);
    draw::text(450, 45, QStringLiteral("R1 = ") + FormatResistance(values.R1), boldText(LightBlue));
    draw::step(DrawResistorV, 240, 108, QStringLiteral("2"), Magenta, values.R2);
    draw::text(450, 65, QStringLiteral("R2 = ") + FormatResistance(values.R2), boldText(Magenta));
    draw::step(DrawResistorV, static_cast<std::int16_t>(r3X), 108, QStringLiteral("3"), Brown,
               values.R3);
    draw::text(450, 85, QStringLiteral("R3 = ") + FormatResistance(values.R3), boldText(Brown));
    draw::text(450, 105, QStringLiteral("Equiv R = ") + FormatResistance(circuit.total),
               boldText(Green));
    // The current is printed in the circuit in plain type and again in the column in bold, both
    // from the same result.
    draw::text(115, 50, QStringLiteral("I = ") + FormatCurrent(circuit.current), plainText(Blue));
    draw::text(450, 125, QStringLiteral("I = ") + FormatCurrent(circuit.current), boldText(Blue));
    draw::text(450, 145, QStringLiteral("I1 = ") + FormatCurrent(circuit.i1), boldText(LightRed));
    draw::text(450, 165, QStringLiteral("I2 = ") + FormatCurrent(circuit.i2), boldText(Grey));
    draw::text(0, 210, QStringLiteral("Equiv R = "), boldText(Green));
    draw::fraction(draw::afterLast(10), 210, QStringLiteral("R1 + "),
                   QStringLiteral("R2 ") + Times + QStringLiteral(" R3"), QStringLiteral("R2 + R3"),
                   boldText(Green), draw::Equals::Hidden);
    draw::fraction(0, 235, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Equiv R"),
                   boldText(Blue));
    // V less the drop across R1 is the voltage left for the parallel pair, so the same numerator
    // serves I1 over R2 and I2 over R3.
    const QString branchNumerator = QStringLiteral("V - (R1 ") + Times + QStringLiteral(" I)");
    draw::text(0, 265, QStringLiteral("I1 = "), boldText(LightRed));
    draw::fraction(draw::afterLast(10), 265, QString(), branchNumerator, QStringLiteral("R2"),
                   boldText(LightRed), draw::Equals::Hidden);
    draw::text(0, 295, QStringLiteral("I2 = "), boldText(Grey));
    draw::fraction(draw::afterLast(10), 295, QString(), branchNumerator, QStringLiteral("R3"),
                   boldText(Grey), draw::Equals::Hidden);

    useCalcbox();
    const TextStyle style = CalculationText;
    draw::text(10, 25, QStringLiteral("Equiv R = "), style);
    // The label of this fraction is "R1 + " with its value put in, so the equals sign is printed
    // beforehand and hidden here.
    draw::fraction(draw::afterLast(10), 25, entryText(values.R1) + QStringLiteral(" + "),
                   entryText(values.R2) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                       entryText(values.R3),
                   entryText(values.R2) + QStringLiteral(" + ") + entryText(values.R3), style,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 25, resistanceEnding(circuit.total), style);
    const QString vText = entryText(values.V);
    const QString currentResult = FormatCurrent(circuit.current);
    // The total carries as many figures as it takes for V divided by it to give the current in its
    // printed form.
    draw::fraction(10, 60, QStringLiteral("I"), vText,
                   carriedSingleToGive(circuit.total,
                                       restatedNumber(circuit.current, currentResult),
                                       [&](double r) { return ValueAsPrinted(vText) / r; }),
                   style);
    draw::text(draw::afterLast(10), 60, restatedEnding(circuit.current, currentResult), style);
    const QString r1Text = entryText(values.R1);
    // Holds what differs between the two branch lines: the row, the name, the resistor as printed
    // and the current it should come to. Everything else in the two lines is shared.
    const struct Branch {
        std::int16_t y;
        QString label;
        QString rText;
        float current;
    } branches[] = {{90, QStringLiteral("I1 = "), entryText(values.R2), circuit.i1},
                    {120, QStringLiteral("I2 = "), entryText(values.R3), circuit.i2}};
    // The branch current worked from the circuit current as printed: R1 takes most of V, so
    // the difference keeps its figures only with several more in the current.
    const auto workedBranch = [&](const Branch& branch, double currentAsPrinted) {
        // Follows the printed formula with printed numbers. With V = 10, R1 = 100 and R2 = R3 = 2,
        // the current is about 0.09901 A. Taken as 0.099 it leaves 0.1 V and a branch current of
        // 0.05 A; taken as 0.09901 it leaves 0.099 V and the right 0.0495 A.
        return (ValueAsPrinted(vText) - ValueAsPrinted(r1Text) * currentAsPrinted) /
               ValueAsPrinted(branch.rText);
    };
    // The target for each branch is its current rounded the way FormatCurrent prints it, not the
    // full value behind it.
    const auto restated = [](double current) {
        return restatedNumber(current, FormatCurrent(current));
    };
    // One current text is shared by both lines, so the branch that needs more figures decides.
    // Starting at 0 lets the first branch set the figure and the second raise it.
    int figures = 0;
    for (const Branch& branch : branches) {
        figures = std::max(figures, figuresThatGive(restated(branch.current), 5, [&](int f) {
                               return workedBranch(
                                   branch, ValueAsPrinted(FormatCarried(circuit.current, f)));
                           }));
    }
    // From here the current is fixed as text, and both the printed numerator and the fallback
    // below are built from it, so they cannot differ.
    const QString currentText = FormatCarried(circuit.current, figures);
    const QString numerator = vText + QStringLiteral(" - (") + r1Text + QLatin1Char(' ') + Times +
                              QLatin1Char(' ') + currentText + QLatin1Char(')');
    for (const Branch& branch : branches) {
        // Where no figures a number holds will do, the branch current is worked from the
        // current as printed, as a learner works it.
        const double current = figures < MostCarriedFigures
                                   ? static_cast<double>(branch.current)
                                   : workedBranch(branch, ValueAsPrinted(currentText));
        draw::text(10, branch.y, branch.label, style);
        draw::fraction(draw::afterLast(10), branch.y, QString(), numerator, branch.rText, style,
                       draw::Equals::Hidden);
        // When the fallback was used, the ending shows the current worked from the printed line,
        // which keeps the line true to itself.
        draw::text(draw::afterLast(10), branch.y, restatedEnding(current, FormatCurrent(current)),
                   style);
    }
}

// Adds up three groups in series: R1 with R2, then R3, then R4 with R5. For 20 and 20, 5, 30 and
// 60 ohms this is 10 + 5 + 20 = 35 ohms. The widths of the groups are settled first, since each
// moves what stands to its right.
void SeriesParallelResistors::FurtherSeriesParallel() {
    const float total =
        furtherSeriesParallel(values.R1, values.R2, values.R3, values.R4, values.R5);
    // Each group's place widens for its longest value, moving the rails (usually at 120, 191,
    // 261 and 332) and everything after them right.
    const int first = extraPlace({values.R1, values.R2});
    const int middle = extraPlace({values.R3});
    const int last = extraPlace({values.R4, values.R5});
    // Each rail adds the extra width of all the groups before it. Extras of 14, 0 and 6 give rails
    // at 120, 205, 275 and 352.
    const int rails[] = {120, 191 + first, 261 + first + middle, 332 + first + middle + last};
    // Draws the four rails and the outer leads, passing over each group's place with the pen up.
    // The three distances must equal the gaps between the rails above: 71, 70 and 71 plus the
    // extras.
    draw::macro(100, 90,
                QStringLiteral("c0 R20 D20 U40 BR%1 D40 U20 BR%2 U20 D40 BR%3 U40 D20 R20")
                    .arg(71 + first)
                    .arg(70 + middle)
                    .arg(71 + last));
    draw::macro(100, 92, QStringLiteral("C4 D50 br%1 U50").arg(253 + first + middle + last));
    for (const int x : rails)
        draw::dot(static_cast<std::int16_t>(x), 90, Black);
    // The first place is 71 units wide, so the bodies of R1 and R2 sit one unit right of their
    // rail, at 121. The other groups start on the rail itself.
    resistorBetween(rails[0], rails[1], 121, first, 70, QStringLiteral("1"), Blue, values.R1);
    draw::text(450, 45, QStringLiteral("R1 = ") + FormatResistance(values.R1), boldText(Blue));
    resistorBetween(rails[0], rails[1], 121, first, 110, QStringLiteral("2"), Green, values.R2);
    draw::text(450, 65, QStringLiteral("R2 = ") + FormatResistance(values.R2), boldText(Green));
    resistorBetween(rails[1], rails[2], rails[1], middle, 90, QStringLiteral("3"), LightBlue,
                    values.R3);
    draw::text(450, 85, QStringLiteral("R3 = ") + FormatResistance(values.R3), boldText(LightBlue));
    resistorBetween(rails[2], rails[3], rails[2], last, 70, QStringLiteral("4"), LightRed,
                    values.R4);
    draw::text(450, 105, QStringLiteral("R4 = ") + FormatResistance(values.R4), boldText(LightRed));
    resistorBetween(rails[2], rails[3], rails[2], last, 110, QStringLiteral("5"), Magenta,
                    values.R5);
    draw::text(450, 125, QStringLiteral("R5 = ") + FormatResistance(values.R5), boldText(Magenta));
    // The arrow's length of 125 is about half the 253 units between the ends of the marker, so it
    // grows by half of the added width. The sum of the extras is even, so nothing is lost in
    // halving.
    draw::step(DrawHorizontalLabelArrow, 100, 142,
               static_cast<std::int16_t>(125 + (first + middle + last) / 2), Red,
               FormatResistance(total), -1, -1);
    draw::text(450, 145, QStringLiteral("Equiv R = ") + FormatResistance(total), boldText(Red));
    draw::fraction(0, 240, QStringLiteral("Equiv R "),
                   QStringLiteral("R1 ") + Times + QStringLiteral(" R2"), QStringLiteral("R1 + R2"),
                   boldText(Red));
    // The formula is written in three pieces, each starting from the end of the one before: the
    // first fraction, the lone R3, then the second fraction without an equals sign.
    draw::text(draw::afterLast(10), 240, QStringLiteral("+ R3 +"), boldText(Red));
    draw::fraction(draw::afterLast(), 240, QString(),
                   QStringLiteral("R4 ") + Times + QStringLiteral(" R5"), QStringLiteral("R4 + R5"),
                   boldText(Red), draw::Equals::Hidden);

    useCalcbox();
    const TextStyle style = CalculationText;
    // With sum below, this writes one parallel pair as text: 30 and 60 become "30 × 60" over "30 +
    // 60".
    const auto product = [](float a, float b) {
        return entryText(a) + QLatin1Char(' ') + Times + QLatin1Char(' ') + entryText(b);
    };
    const auto sum = [](float a, float b) {
        return entryText(a) + QStringLiteral(" + ") + entryText(b);
    };
    draw::text(10, 25, QStringLiteral("Equivalent R "), style);
    // The heading before this has no equals sign; it comes with this fraction. The second fraction
    // hides its own, because it continues the sum.
    draw::fraction(draw::afterLast(10), 25, QString(), product(values.R1, values.R2),
                   sum(values.R1, values.R2), style);
    draw::text(draw::afterLast(10), 25,
               QStringLiteral(" + ") + entryText(values.R3) + QStringLiteral(" + "), style);
    draw::fraction(draw::afterLast(), 25, QString(), product(values.R4, values.R5),
                   sum(values.R4, values.R5), style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 25, resistanceEnding(total), style);
}

// ---- the triangle method ----

void SeriesParallelResistors::Picture1_DragDrop(vb::Control* source, double x, double y) {
    // Index 5 is the triangle method's row in the table set up by the constructor. In another
    // sub-topic the stored positions stay as they are, though results() still runs.
    if (SubTopic[TopicNumber] == 5) {
        // The drop is read together with the other pointer's unchanged position, and what is
        // stored is the place the reading gives back, not the raw point of the drop. The other
        // pointer keeps its stored value.
        if (source == Picture3)
            values.pointerR1 = triangleReading(QPointF(x, y), values.pointerR2).r1Pointer;
        if (source == Picture4)
            values.pointerR2 = triangleReading(values.pointerR1, QPointF(x, y)).r2Pointer;
    }
    results();
}

// Finds the parallel resistance by drawing. R1 is marked off along one scale and R2 along another
// 120° from it, and the line joining the marks cuts the scale halfway between them at R1 × R2 /
// (R1 + R2). Marks at 100 and 150 cut it at 60.
void SeriesParallelResistors::TriangleMethod() {
    // Scale and offset are reset before anything is drawn, because the pointers are placed and
    // dropped in the picture's own units and the scales have to lie at those same coordinates.
    YScale = 1.0f;
    XOffset = 0;
    // The tip is a help and not part of the result, so a failure to set it does not stop the
    // drawing.
    vb::skipOnError([this] {
        Picture1->SetToolTipText(QStringLiteral("Drag the large pointers along the scales."));
    });
    drawNomogram();
    // placePointers takes its own reading from the same two stored positions, so the arrows and
    // the line drawn here agree.
    const TriangleReading reading = triangleReading(values.pointerR1, values.pointerR2);
    placePointers();
    // The -1 makes the last pair an end point instead of an offset. The line starts on the
    // baseline itself, since the R1 scale lies along it.
    draw::line(0, static_cast<float>(reading.r1Pointer.x()), static_cast<float>(NomogramOriginY),
               -1, static_cast<float>(reading.r2Pointer.x()),
               static_cast<float>(reading.r2Pointer.y()), Magenta);

    // Narrowed to single precision once, so the labels, the small circuit and the calculation box
    // all start from the same two numbers.
    const auto r1 = static_cast<float>(reading.r1);
    const auto r2 = static_cast<float>(reading.r2);
    draw::text(530, 10, QStringLiteral("R1 = ") + FormatResistance(r1), boldText(LightRed));
    draw::text(530, 30, QStringLiteral("R2 = ") + FormatResistance(r2), boldText(LightBlue));
    draw::text(530, 50, QStringLiteral("Requ = ") + FormatResistance(reading.requ),
               boldText(Green));
    draw::line(2, static_cast<float>(NomogramOriginX) + reading.mark,
               static_cast<float>(NomogramOriginY), 0, 0, -150, Magenta);
    draw::step(DrawResistorH, 450, 190, QStringLiteral("2"), LightBlue, r2);
    draw::step(DrawResistorH, 450, 230, QStringLiteral("1"), LightRed, r1);
    // The wires of the small circuit open out to y 190 and 230, where the two symbols stand, and
    // leave 70 units free for their bodies from x 450 to 520.
    draw::macro(430, 210, QStringLiteral("C0 r20 u20 d40 br70 u40 d20 r20"));
    draw::text(550, 200, QStringLiteral(" = "), boldText(Grey, 10));
    draw::step(DrawResistorH, 570, 210, QStringLiteral("equ"), Green, reading.requ);
    draw::text(500, 90, QStringLiteral("Task. To graphically find the"), plainText(Grey));
    draw::text(500, 105, QStringLiteral("equivalent resistance Requ for"), plainText(Grey));
    draw::text(500, 120, QStringLiteral("an R1,R2 parallel combination."), plainText(Grey));
    // Has to come before useCalcbox, as the derivation in letters belongs in the main picture
    // below the scales.
    drawTriangleDerivation();

    useCalcbox();
    const TextStyle style = CalculationText;
    // From here on R1, R2 and Requ are printed texts, while r1 and r2 remain the numbers. The
    // lines below repeat, row by row, what drawTriangleDerivation writes in letters.
    const QString R1 = valueText(r1);
    const QString R2 = valueText(r2);
    // Requ is worked into products with R1 and R2 of up to 250 ohms, so it carries four
    // figures: the nearest ohm would leave the equations of the proof false by several ohms.
    const QString Requ = FormatCarried(reading.requWorked, 4);
    const QString x = QLatin1Char(' ') + Times + QLatin1Char(' ');
    // A pointer at 0 is a short circuit across the other resistor: Requ is 0, so the steps
    // that divide by it are undefined and say so, and Requ itself is given in words.
    const bool shorted = reading.r1 == 0 || reading.r2 == 0;
    const QString undefinedStep = QStringLiteral("= undefined");
    // The first step compares two ratios. For 100 and 150 ohms, 100 / 60 equals (50 + 150) / (150
    // - 30) = 200 / 120, both about 1.667.
    draw::fraction(10, 25, QString(), R1, Requ, style, draw::Equals::Hidden);
    if (shorted)
        draw::text(draw::afterLast(5), 25, undefinedStep, style);
    else
        draw::fraction(draw::afterLast(5), 25, QString(),
                       QStringLiteral("(.5") + x + R1 + QStringLiteral(") + ") + R2,
                       R2 + QStringLiteral(" - (.5") + x + Requ + QLatin1Char(')'), style);
    // The ratios multiplied out, with the left side here and the right side next: 15000 - 3000 and
    // 3000 + 9000 are both 12000. This step has no division, so it is printed for a shorted pair
    // as well.
    draw::text(10, 55,
               QLatin1Char('(') + R1 + x + R2 + QStringLiteral(") - .5") + x + QLatin1Char('(') +
                   R1 + x + Requ + QLatin1Char(')'),
               style);
    draw::text(draw::afterLast(10), 55,
               QStringLiteral("= .5") + x + QLatin1Char('(') + R1 + x + Requ +
                   QStringLiteral(") + (") + Requ + x + R2 + QLatin1Char(')'),
               style);
    // Half of R1 × Requ is moved across, which leaves 15000 = 6000 + 9000.
    draw::text(10, 75,
               QLatin1Char('(') + R1 + x + R2 + QStringLiteral(" ) = (") + R1 + x + Requ +
                   QStringLiteral(") + (") + Requ + x + R2 + QLatin1Char(')'),
               style);
    draw::fraction(10, 100, QString(), QStringLiteral("1"), Requ, style, draw::Equals::Hidden);
    // With a pointer at 0, both this reciprocal and that of the resistor at 0 would divide by
    // zero. The method says so in words and leaves before the remaining fractions are drawn.
    if (shorted) {
        draw::text(draw::afterLast(5), 100, undefinedStep, style);
        draw::text(10, 132,
                   QStringLiteral("A 0R resistor shorts the other one out: Requ = ") +
                       FormatResistance(reading.requ),
                   plainText(LightBlue));
        return;
    }
    // Dividing the row above by all three resistances gives the familiar rule: 1/60 = 1/100 +
    // 1/150.
    draw::fraction(draw::afterLast(5), 100, QString(), QStringLiteral("1"), R1, style);
    draw::fraction(draw::afterLast(5), 100, QStringLiteral("+"), QStringLiteral("1"), R2, style,
                   draw::Equals::Hidden);
    printReciprocalPair(10, 145, QStringLiteral("Requ"), LightBlue, R1, R2);
    draw::text(draw::afterLast(5), 132, QStringLiteral(" = ") + FormatResistance(reading.requ),
               style);
}

// The three scales from the origin: R1 along 0°, R2 along 120° and Requ along 60°, graduated
// every 10 ohms and labelled every 50.
void SeriesParallelResistors::drawNomogram() {
    // Turns a distance along a scale into a point. The sine is subtracted because y grows
    // downward: 100 ohms at 60° lies 50 right of the origin and about 86.6 above it.
    const auto graduation = [](int d, float angle) {
        return QPointF(NomogramOriginX + d * vb::cosDegrees(angle),
                       NomogramOriginY - d * vb::sinDegrees(angle));
    };
    // Rounds to the nearest whole unit, where a bare cast would cut towards zero and shift the
    // labels unevenly.
    const auto nearest = [](double value) {
        return static_cast<std::int16_t>(std::nearbyint(value));
    };
    // The literal 260 and 275 here and below are the origin again, and have to agree with
    // NomogramOriginX and NomogramOriginY, from which graduation works.
    draw::line(0, 260, 275, 0, 250, 0, LightRed);
    // One unit of length stands for one ohm, so d is both the position and the label. The loop
    // includes 250, which puts a label at each end of the scale.
    for (int d = 0; d <= 250; d += 10) {
        const bool major = d % 50 == 0;
        draw::line(0, static_cast<float>(260 + d), 275, 0, 0, major ? 10.0f : 5.0f, LightRed);
        if (major)
            draw::text(static_cast<std::int16_t>(255 + d), 290, valueText(static_cast<float>(d)),
                       plainText(LightRed));
    }
    for (int d = 0; d <= 250; d += 10) {
        const bool major = d % 50 == 0;
        const QPointF at = graduation(d, 120);
        // The offsets point away from the scale almost at right angles to it, down and to the
        // left, so the labels end up outside the triangle. Long marks go with labels, short ones
        // stand alone.
        const QPointF end = at + (major ? QPointF(-10, 5) : QPointF(-5, 3));
        draw::line(0, static_cast<float>(at.x()), static_cast<float>(at.y()), -1,
                   static_cast<float>(end.x()), static_cast<float>(end.y()), LightBlue);
        if (major)
            draw::text(nearest(end.x() - 15), nearest(end.y()), valueText(static_cast<float>(d)),
                       plainText(LightBlue));
    }
    draw::step(DrawPhasor, 0, 260, 275, 250, 120.0f, LightBlue, 0);
    const QPointF r2End = graduation(250, 120);
    // Drops from the end of the R2 scale to the baseline. As the cosine of 120° is -0.5, it falls
    // 125 units left of the origin, at x 135.
    draw::line(2, static_cast<float>(r2End.x()), static_cast<float>(r2End.y()), -1,
               static_cast<float>(r2End.x()), 275, ButtonFace);
    draw::line(2, 140, 275, 0, 120, 0, ButtonFace);
    for (int d = 0; d <= 250; d += 10) {
        // Leaves 0 unlabelled on this scale, since the other two already print their 0 near the
        // shared origin.
        const bool major = d % 50 == 0 && d > 0;
        const QPointF at = graduation(d, 60);
        // The mirror image of the R2 marks: the scale leans the other way, so its marks go up and
        // to the left.
        const QPointF end = at + (major ? QPointF(-10, -5) : QPointF(-5, -3));
        draw::line(0, static_cast<float>(at.x()), static_cast<float>(at.y()), -1,
                   static_cast<float>(end.x()), static_cast<float>(end.y()), major ? Green : Black);
        if (major)
            draw::text(nearest(end.x() - 15), nearest(end.y() - 10),
                       valueText(static_cast<float>(d)), plainText(Green));
    }
    draw::step(DrawPhasor, 0, 260, 275, 250, 60.0f, Green, 0);
    // Positive angles draw the arc alone, without radii. It sweeps over the three angles at the
    // origin that the labels below name.
    draw::circle(0, 260, 275, 25, Magenta, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180));
    // Printed three times, because the R2 and Requ scales divide the straight angle above the
    // baseline into three equal parts of 60°.
    const QString sixty = QStringLiteral("60") + DegreeSign;
    // Left of the angle's arc, clear of it and of the R2 scale's graduations.
    draw::text(208, 258, sixty, RemarkText);
    draw::text(250, 235, sixty, RemarkText);
    // Out along the R1 scale, where the line joining the pointers at their defaults leaves it
    // clear.
    draw::text(305, 256, sixty, RemarkText);
    draw::text(120, 40, QStringLiteral("R2"), plainText(LightBlue));
    draw::text(330, 30, QStringLiteral("Requ"), plainText(Green));
    draw::text(520, 270, QStringLiteral("R1"), plainText(LightRed));
}

// Each pointer's tip on its point: the R1 arrow's at its top centre, the R2 arrow's at the
// middle of its right edge.
void SeriesParallelResistors::placePointers() {
    // Works from the stored positions through the same reading as the drawing, so each arrow lands
    // on its scale.
    const TriangleReading reading = triangleReading(values.pointerR1, values.pointerR2);
    // A logical unit's size in pixels, as the picture maps it.
    const QPointF unit = Picture1->pixelPosition({1, 1}) - Picture1->pixelPosition({0, 0});
    // The arrows are sized in pixels but placed in logical units, so their size is converted
    // first. At 2 pixels to the unit, an arrow 33 pixels wide covers 16.5 units, and its tip lies
    // 8.25 from its left edge.
    const double unitsAcross = 1 / unit.x();
    const double unitsDown = 1 / unit.y();
    // The upward arrow moves left by half its width and hangs below the scale, its top edge on the
    // point. The other moves left by its full width and up by half its height, because its tip is
    // on the right edge.
    Picture1->PlaceChild(*Picture3, reading.r1Pointer.x() - Picture3->width() * unitsAcross / 2,
                         reading.r1Pointer.y());
    Picture1->PlaceChild(*Picture4, reading.r2Pointer.x() - Picture4->width() * unitsAcross,
                         reading.r2Pointer.y() - Picture4->height() * unitsDown / 2);
}

// The formula proved by similar triangles, with the names, below the nomogram's baseline: the
// dotted drop from the R2 scale's end comes down to that baseline at x 135, through the space
// the derivation would otherwise share with it. Its rows are close enough that the foot line
// ends inside the picture at the standard window size too (Scale Down), where the picture is
// shorter in its units than at the size a window opens with.
void SeriesParallelResistors::drawTriangleDerivation() {
    // Prints in letters the same steps that TriangleMethod prints with numbers in the calculation
    // box. The two must be kept in step if either changes.
    const TextStyle style = RemarkText;
    const QString x = QLatin1Char(' ') + Times + QLatin1Char(' ');
    draw::fraction(3, 290, QString(), QStringLiteral("R1"), QStringLiteral("Requ"), style,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(5), 290, QString(),
                   QStringLiteral("(.5") + x + QStringLiteral("R1) + R2"),
                   QStringLiteral("R2 - (.5") + x + QStringLiteral("Requ)"), style);
    // The ratios above multiplied crosswise: R1 times the lower right part on this row, and Requ
    // times the upper right part on the next, which begins with the equals sign.
    draw::text(10, 314,
               QStringLiteral("(R1") + x + QStringLiteral("R2) - .5") + x + QStringLiteral("(R1") +
                   x + QStringLiteral("Requ)"),
               style);
    draw::text(10, 330,
               QStringLiteral("= .5") + x + QStringLiteral("(R1") + x +
                   QStringLiteral("Requ) + (Requ") + x + QStringLiteral("R2)"),
               style);
    // Taking half of R1 × Requ over to the other side makes it whole, so the halves vanish from
    // the equation.
    draw::text(10, 349,
               QStringLiteral("(R1") + x + QStringLiteral("R2) = (R1") + x +
                   QStringLiteral("Requ) + (Requ") + x + QStringLiteral("R2)"),
               style);
    // Dividing through by R1 × R2 × Requ leaves the reciprocal rule, with its first fraction bare
    // and the equals sign supplied by the second.
    draw::fraction(3, 374, QString(), QStringLiteral("1"), QStringLiteral("Requ"), style,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(5), 374, QString(), QStringLiteral("1"), QStringLiteral("R1"),
                   style);
    draw::fraction(draw::afterLast(5), 374, QStringLiteral("+"), QStringLiteral("1"),
                   QStringLiteral("R2"), style, draw::Equals::Hidden);
}

KORVANE_WINDOW_FACTORY(SeriesParallelResistors)
