// The three-phase systems topic window: its sub-topic table, the generator, star and delta
// figures on the black picture, the phasor diagram, and their worked lines.
#include "topics/power_supplies/ThreePhase.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/line_gaps.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/ThreePhaseNotes.h"
#include "topics/power_supplies/three_phase_calculations.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <concepts>
#include <span>
#include <utility>
#include <vector>

namespace {

// Draws seven sub-topics on three-phase supplies and works their figures beside them. The
// constructor ties each sub-topic to a drawing method, its entry boxes and its notes; the drawing
// method reads the shared values, gets its results from the calculation functions, draws the
// figure with labels placed by their measured width, then calls useCalcbox() and writes the
// working there. TriggerState is shared too: it is a coil position from 0 to 2 in the first
// sub-topic and a 0 or -1 switch in two others. Text that continues a line starts from the point
// the last drawing call left, so the order of those calls matters.
const QString Blank = QStringLiteral(" ");
// Follows a colour number in the macro, so the leading space is what keeps that number apart from
// the next command. The last stroke, 10 to the right, is the bar over the figure.
const QString RootSign = QStringLiteral(" f5 m5,-20 r10");
// A delta from its top terminal: a lead to the apex and three sides, each with a gap for its
// limb's body.
const QString DeltaOutline =
    QStringLiteral("c15 d20 m-14,24 bm-24,35 m-16,24 r30 br44 r30 m-14,-24 bm-22,-35 m-14,-24");

// Blue (2.4:1) and dark cyan (4.4:1) are too faint to read on the black picture; texts there
// take lighter shades of them (4.8:1 and 5.1:1). The calculations keep the standard colours,
// which read well on their pale background.
constexpr vb::ColourValue BlueOnBlack = vb::rgb(100, 100, 255);
constexpr vb::ColourValue CyanOnBlack = vb::rgb(0, 140, 140);

// With no current picture the answer is no, and the standard colours are used. The test is an
// exact match with the black the constructor gives Picture1, so another background there, even a
// near-black one, would turn the lighter shades off.
bool drawingOnBlack() {
    return CurrentPicture && CurrentPicture->BackColor() == vb::rgb(0, 0, 0);
}

// The colour a text of standard colour `colour` takes on the current picture.
std::int32_t readable(std::int32_t colour) {
    // The result may be a standard colour number or a direct colour value, so it can be handed to
    // drawing calls but not used as a number from the standard table. A shade that was already
    // replaced matches neither test and passes through unchanged.
    if (drawingOnBlack() && colour == LightBlue)
        return BlueOnBlack;
    if (drawingOnBlack() && colour == Cyan)
        return CyanOnBlack;
    return colour;
}

// Which shade this gives depends on the picture in use at the time of the call: LightBlue is
// lightened on the black picture and stays standard once the drawing has moved to the calculation
// box.
TextStyle readableText(std::int32_t colour) {
    return plainText(readable(colour));
}

// The x after the last text or fraction, plus a gap.
std::int16_t after(double gap) {
    return draw::afterLast(gap);
}

// The x after a drawn macro, which leaves the current point in the picture's frame.
std::int16_t afterMacro(double gap) {
    // Texts are placed relative to XOffset, so the offset already contained in the current point
    // is taken off here; otherwise it would be added twice. With XOffset at 30, a gap of 10 is
    // passed on as -20.
    return draw::afterLast(gap - XOffset);
}

// A root sign whose bar runs over the text that follows it.
void rootSign(double x, double y, std::int32_t colour) {
    // The colour is written into the macro as digits, so callers pass a standard colour number and
    // not the result of readable(). Colour 9, for example, gives "c9 f5 m5,-20 r10".
    draw::macro(static_cast<float>(x), static_cast<float>(y),
                QLatin1Char('c') + QString::number(colour) + RootSign);
}

// The "√3 = 1.732" that heads the calculations.
void rootThreeHeading() {
    rootSign(15, 35, LightBlue);
    // The 3 alone stands under the root's bar; the value follows it.
    draw::text(10 + 20, 25, QStringLiteral("3"), CalculationText);
    // Starts 4 after the end of the "3", so this text has to follow it directly; a drawing call in
    // between would move the starting point.
    draw::text(draw::afterLast(4), 25, QStringLiteral("= ") + ThreePhaseRootThreeText,
               CalculationText);
}

// A "3" under a root sign that moves left as the font grows.
void rootThreeUnder(double textX, std::int16_t textY, double signX, double signY,
                    std::int32_t colour) {
    // The digit and its sign shift by the same 5 units for each font step, so they stay together.
    // A textX of 100 becomes 95 at step 1 and 90 at step 2.
    std::int16_t x = 0;
    draw::step([&] { x = vb::CInt(textX - 5 * FontStep); });
    draw::text(x, textY, QStringLiteral("3"), readableText(colour));
    rootSign(signX - 5 * FontStep, signY, colour);
}

// A text that ends at x: its width is measured first.
void textEndingAt(std::int16_t x, std::int16_t y, const QString& label, std::int32_t colour) {
    // The width stays 0 if the step assigns nothing, and the label then starts at x instead of
    // ending there. With x at 290 and a width of 60, the text starts at 230.
    std::int16_t width = 0;
    draw::step([&] { width = RichTextWidth(label, 8, 0); });
    draw::text(static_cast<std::int16_t>(x - width), y, label, readableText(colour));
}

// A line current's arrow along its wire, with its label in a gap as DrawHorizontalLabelArrow
// sets it. A label too long for the arrow, a huge or tiny value in exponent form, lengthens it
// to keep a stroke either side, and the lengthened arrow ends by `rightEnd`, short of where
// the wire turns.
struct CurrentArrow {
    // The arrow's left end. It can lie left of the x the caller asked for, because a long label
    // moves the arrow that way.
    float x = 0;
    float y = 0;
    // Half of the arrow without its central allowance: from x the whole arrow takes 2 * halfLength
    // + 2.
    std::int16_t halfLength = 0;
    QString label;
    QRectF labelBox; // round the label's text, in the drawing's frame
};

// Works out an arrow without drawing it. The caller needs the label's box before the load's
// outline is drawn, so that the outline can leave a gap, while drawCurrentArrow puts the arrow in
// afterwards from the same stored figures.
CurrentArrow lineCurrentArrow(float x, float y, std::int16_t halfLength, const QString& label,
                              float rightEnd) {
    constexpr int LeastStroke = 8;
    std::int16_t width = 0;
    draw::step([&] { width = RichTextWidth(label, 8, 0); });
    // Adding 1 before halving rounds an odd width up, so the strokes do not lose a unit: a width
    // of 101 needs 51 + 8 = 59.
    const int needed = (width + 1) / 2 + LeastStroke;
    if (needed > halfLength) {
        halfLength = static_cast<std::int16_t>(needed);
        // The minimum means that lengthening can move the arrow to the left but not to the right.
        // If the longer arrow still ends before rightEnd from its old start, x stays as it was.
        x = std::min(x, rightEnd - (2 * halfLength + 2));
    }
    // The label starts 2 after the left stroke, 6 above the line.
    const int leftStroke = vb::CInt(halfLength - width / 2.0f);
    // The box begins 2 before the text and ends 2 after it, which is why 4 is added to the width.
    // The gap cut in an outline therefore leaves a little air round the label.
    const QRectF labelBox(x + leftStroke, y - 7, width + 4, 16);
    return {x, y, halfLength, label, labelBox};
}

void drawCurrentArrow(const CurrentArrow& arrow, std::int32_t colour) {
    draw::step(DrawHorizontalLabelArrow, arrow.x, arrow.y, arrow.halfLength, colour, arrow.label, 0,
               -1);
}

// A load's dash-dotted outline, parted where a label reaches across one of its sides.
void loadOutline(const QRectF& outline, std::int32_t colour, std::span<const QRectF> labels) {
    // The corners run round the rectangle in order, so corner k and corner (k + 1) % 4 are the
    // ends of one side, and the last side closes back to the first corner.
    const QPointF corners[] = {outline.topLeft(), outline.topRight(), outline.bottomRight(),
                               outline.bottomLeft()};
    bool parted = false;
    for (int k = 0; k < 4; ++k)
        parted = parted || lineMeetsAny(corners[k], corners[(k + 1) % 4], labels);
    // When no label touches a side, the rectangle is drawn in one call. The sides are drawn one by
    // one just when at least one of them needs a gap. The labels must be given in the same frame
    // as the outline.
    if (!parted) {
        draw::line(3, static_cast<float>(outline.x()), static_cast<float>(outline.y()), 0,
                   static_cast<float>(outline.width()), static_cast<float>(outline.height()),
                   colour, QStringLiteral("B"));
        return;
    }
    for (int k = 0; k < 4; ++k)
        lineAroundGaps(3, corners[k], corners[(k + 1) % 4], colour, labels);
}

// A line voltage's arrow in cyan, its label in the arrow's gap, starting at x or (centre -1)
// centred on it. A long value carries the label across the arrows and outline beside it: the
// picture's black is laid under the label first, so whatever it crosses stops either side.
void lineVoltageArrow(float x, float y, float h, std::int16_t centre, const QString& label,
                      std::int16_t downHead, std::int16_t upHead) {
    // Measured first because both the black patch and a centred start depend on it. Since the
    // patch wipes out what lies under it, this has to be called after the wires and outlines that
    // the label may cross.
    std::int16_t width = 0;
    draw::step([&] { width = RichTextWidth(label, 8, 0); });
    // A centred label of width 120 on an arrow at x 200 starts its patch at 200 - 60 - 1 = 139,
    // and the patch is 122 wide, so it reaches one unit past the text on both sides.
    const float left = centre == -1 ? x - width / 2.0f - 1 : x + 1;
    // The patch is 13 high and stands directly on top of the lower stroke: with y 220 and h 71 it
    // covers 136 to 149, the gap the arrow leaves for its label.
    draw::line(0, left, y - (h + 13), 0, width + 2, 13, Black, QStringLiteral("BF"));
    draw::step(DrawVerticalLabelArrow, x, y, h, readable(Cyan), centre, label, downHead, upHead);
}

// A fraction and its result, the result 10 units after the fraction.
// " = 75107V = 75.11kV": a voltage worked in volts, restated so before the change of prefix.
QString voltsWorked(double volts) {
    return QStringLiteral(" = ") + FormatRoundedUnitChange(volts, u"V", FormatVoltage(volts));
}

// The result must bring its own " = ". Callers whose denominator is a root of 3 pass Blank, which
// keeps the fraction's lower half empty, and draw the 3 and its sign into that space afterwards.
void fractionResult(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
                    const QString& denominator, const QString& result, std::int32_t colour) {
    draw::workedLine(
        x, y, {.label = label, .numerator = numerator, .denominator = denominator, .text = result},
        readableText(colour));
}

// Takes two absolute points, which the -1 before the second pair says; stroke() passes 0 there and
// gives the second pair as an offset from the first.
void segment(float x1, float y1, float x2, float y2, std::int32_t colour) {
    draw::line(0, x1, y1, -1, x2, y2, colour);
}

void stroke(float x, float y, float dx, float dy, std::int32_t colour) {
    draw::line(0, x, y, 0, dx, dy, colour);
}

// A wave of the generator drawings about the line y 150: n segments of 2 units, each 4
// degrees, rising first (or falling first when inverted).
void drawEmfWave(float x0, int n, bool inverted, std::int32_t colour) {
    // Screen y grows downwards, so the negative angle is what makes the wave rise first. One step
    // of 4 degrees covers 2 units, so a quarter cycle takes 45 units, a full cycle 90 segments or
    // 180 units, and the peaks lie at y 110 and 190.
    const float sign = inverted ? -1.0f : 1.0f;
    float previous = 0;
    for (int i = 1; i <= n; ++i) {
        const auto y = static_cast<float>(sign * 40 * vb::sinDegrees(-4 * i));
        segment(x0 + 2 * (i - 1), 150 + previous, x0 + 2 * i, 150 + y, colour);
        // Kept as the start of the next segment, so the segments join into one unbroken curve.
        previous = y;
    }
}

constexpr std::int16_t AngleLabelY = 192;

// The generator's axes, angle marks and captions, `dx` to the right of the single-phase one.
void drawGeneratorFrame(float dx, std::int16_t axisX, const QString& axes, QPoint waveCaption) {
    // Moves by dx, while the angle labels further down move by axisX - 50. The two shifts differ
    // for the three-phase drawing, 300 against 280, so neither can stand in for the other.
    draw::circle(0, 140 + dx, 20, 20, White, vb::radiansFromDegrees(20),
                 vb::radiansFromDegrees(240));
    draw::text(static_cast<std::int16_t>(140 + dx), 25, QStringLiteral("Direction of rotation"),
               readableText(White));
    draw::macro(axisX, 100, axes);
    // The angles under the waves' troughs (y 190): by the axis every zero crossing ran through
    // them.
    const std::int16_t labelX[] = {52, 89, 127, 172, 215};
    // Runs in parallel with labelX, one x for each angle. The x positions are written for an axis
    // at x 50; on that axis 90 degrees falls 45 units on, at x 95, and its label starts a little
    // before it.
    const char* const angles[] = {"0", "90", "180", "270", "360"};
    for (int i = 0; i < 5; ++i)
        draw::text(static_cast<std::int16_t>(labelX[i] + (axisX - 50)), AngleLabelY,
                   QString::fromLatin1(angles[i]) + DegreeSign, readableText(White));
    draw::text(static_cast<std::int16_t>(waveCaption.x()),
               static_cast<std::int16_t>(waveCaption.y()), QStringLiteral("Induced EMF"),
               readableText(White));
}

// The bold letters and the dots of a network's three terminals, R, Y and B in their colours.
struct Terminal {
    // The letter and the dot are placed separately because the letter stands clear of the wires,
    // on a different side at each terminal.
    QPoint letter;
    QPoint dot;
};
// Taking a reference to an array of exactly three makes the compiler reject a list of another
// length, which the fixed loops below rely on. The order is R, Y, B, since the letters and colours
// are picked by position.
void drawTerminals(const Terminal (&terminals)[3]) {
    const QString letters[] = {QStringLiteral("R"), QStringLiteral("Y"), QStringLiteral("B")};
    const std::int32_t colours[] = {LightRed, Yellow, LightBlue};
    for (int k = 0; k < 3; ++k) {
        const Terminal& at = terminals[k];
        draw::text(static_cast<std::int16_t>(at.letter.x()),
                   static_cast<std::int16_t>(at.letter.y()), letters[k],
                   boldText(readable(colours[k])));
    }
    // The dots are drawn in a second pass, after the three letters, so a dot stays whole where a
    // letter comes close. They take the standard colours; the lighter shades are for text.
    for (int k = 0; k < 3; ++k)
        draw::dotLarge(static_cast<std::int16_t>(terminals[k].dot.x()),
                       static_cast<std::int16_t>(terminals[k].dot.y()), colours[k]);
}

// Whether the segment from a to b runs through the inside of `box`.
bool segmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    return stretchInside(a, b, box).has_value();
}

} // namespace

// Sets the window's defaults first, then the table of sub-topics, whose rows override the toolbar,
// offset or scale where they name them. The five value pairs are what the largest row, the phasor
// output, needs; a row with more would need that number raised as well.
ThreePhase::ThreePhase()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("THREE PHASE SYSTEMS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .xOffset = 80,
                   .yScale = 1.0f}) {
    // The readable text shades depend on this exact black: drawingOnBlack() compares the picture's
    // background with it.
    Picture1->SetBackColor(vb::rgb(0, 0, 0));
    using namespace ThreePhaseNotes;
    // Shared by three rows. Together with the generator's and the phasor output's own pairs, five
    // rows are bound to the one field SupplyVoltage, so what is entered in one sub-topic is the
    // starting point of another unless something sets it again.
    const ValuePair lineVoltage{.caption = QStringLiteral("Line V"),
                                .quantity = Quantity::PositiveVoltage,
                                .variable = values.SupplyVoltage,
                                .magnitude = true};
    const ValuePair loadResistance{.caption = QStringLiteral("Load R"),
                                   .quantity = Quantity::Resistance,
                                   .variable = values.LoadResistance,
                                   .magnitude = true};
    // Takes the field by reference so that the pair is tied to the window's own value. A parameter
    // passed by value would be gone as soon as the call returned.
    const auto magnitudePair = [](const QString& caption, Quantity quantity, float& variable) {
        return ValuePair{
            .caption = caption, .quantity = quantity, .variable = variable, .magnitude = true};
    };
    // Shows the first button and gives it no caption, because the two rows that use it set the
    // caption while drawing, according to TriggerState.
    const TriggerButtons oneTrigger{.shown = {true}};
    // A row's place in this list is its sub-topic's number, so a new row in the middle renumbers
    // those after it. The rotating sub-topic has an offset of 0, and drawCoilSides depends on that
    // when it reuses the current point as a position.
    setSubTopics({
        {.heading = QStringLiteral("3-phase Generation of EMF."),
         .draw = procedure(&ThreePhase::ShowEmfGeneration),
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true}, .captions = {QStringLiteral("Rotate")}},
         .notes = Generation,
         .xOffset = 0,
         .yScale = DrawingYScale,
         .trigger = procedure(&ThreePhase::rotateCoils)},
        {.heading = QStringLiteral("Balanced Star Generator."),
         .draw = procedure(&ThreePhase::ShowStarGenerator),
         .values = {magnitudePair(QStringLiteral("Phase V"), Quantity::PositiveVoltage,
                                  values.SupplyVoltage)},
         .triggers = oneTrigger,
         .notes = StarGenerator,
         .setUp = procedure(&ThreePhase::setUpStarGenerator),
         .trigger = procedure(&ThreePhase::toggleTriggerState)},
        {.heading = QStringLiteral("Adding a 3-phase Balanced Star Load."),
         .draw = procedure(&ThreePhase::ShowBalancedStarLoad),
         .values = {lineVoltage, loadResistance},
         .notes = BalancedStar,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Unbalanced 3-phase Star Load."),
         .draw = procedure(&ThreePhase::ShowUnbalancedStarLoad),
         .values =
             {lineVoltage,
              magnitudePair(QStringLiteral("Load Pr"), Quantity::Power, values.LoadPowerRed),
              magnitudePair(QStringLiteral("Load Py"), Quantity::Power, values.LoadPowerYellow),
              magnitudePair(QStringLiteral("Load Pb"), Quantity::Power, values.LoadPowerBlue)},
         .notes = UnbalancedStar,
         .calcboxHeight = 300},
        {.heading = QStringLiteral("3-phase Balanced Delta Load."),
         .draw = procedure(&ThreePhase::ShowBalancedDeltaLoad),
         .values = {lineVoltage, loadResistance},
         .notes = BalancedDelta,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Star and Delta Transformations."),
         .draw = procedure(&ThreePhase::ShowStarDeltaTransformation),
         .values = {magnitudePair(QStringLiteral("Z1"), Quantity::Resistance, values.Impedance1),
                    magnitudePair(QStringLiteral("Z2"), Quantity::Resistance, values.Impedance2),
                    magnitudePair(QStringLiteral("Z3"), Quantity::Resistance, values.Impedance3)},
         .triggers = oneTrigger,
         .notes = StarDelta,
         .calcboxHeight = 167,
         .trigger = procedure(&ThreePhase::toggleTriggerState)},
        {.heading = QStringLiteral("Displaying a Phasor Output."),
         .draw = procedure(&ThreePhase::ShowPhasorOutput),
         .values = {magnitudePair(QStringLiteral("Line Voltage"), Quantity::PositiveVoltage,
                                  values.SupplyVoltage),
                    magnitudePair(QStringLiteral("R1"), Quantity::Resistance, values.ResistanceR1),
                    magnitudePair(QStringLiteral("R2"), Quantity::Resistance, values.ResistanceR2),
                    magnitudePair(QStringLiteral("L"), Quantity::Inductance, values.InductanceL),
                    magnitudePair(QStringLiteral("C"), Quantity::Capacitance, values.CapacitanceC)},
         .notes = PhasorOutput,
         .calcboxHeight = 334},
    });
}

// Gives the generator a phase voltage of 240V to start from, which makes its line voltage 240 ×
// 1.732, about 416V. The field is the one the load sub-topics read as a line voltage.
void ThreePhase::setUpStarGenerator() {
    values.SupplyVoltage = 240;
}

// Steps the position down and wraps it: 2, 1, 0, then 2 again. A -1 left behind by
// toggleTriggerState also leads to 2, because the test is for anything below zero.
void ThreePhase::rotateCoils(int) {
    TriggerState = static_cast<std::int16_t>(TriggerState - 1);
    if (TriggerState < 0)
        TriggerState = 2;
}

// Any state other than 0 goes back to 0, so a coil position of 1 or 2 left from the first
// sub-topic is cleared by one press. The drawing methods compare with 0 and do not depend on the
// value -1 itself.
void ThreePhase::toggleTriggerState(int) {
    TriggerState = TriggerState == 0 ? std::int16_t(-1) : std::int16_t(0);
}

// ---- sub-topic 0: generating an EMF ----

// The coil's conductors: three diametric pairs of dots, the pair in use coloured by the
// coils' position. The lines to the dots are drawn black, unseen on the black picture.
void ThreePhase::drawCoilSides(std::int16_t centreX, bool threePhase) const {
    // A row is a coil position and a column is a pair of dots: the upright pair, the 30 degree
    // pair and the 150 degree pair. A black entry cannot be seen on the picture, so a single coil
    // shows as one brown pair.
    static constexpr std::int32_t SingleColours[3][3] = {
        {Black, Brown, Black}, {Black, Black, Brown}, {Brown, Black, Black}};
    // Going down the rows shifts the colours one column to the right. TriggerState counts down, so
    // a press moves red from the upright pair to the 150 degree pair, about 60 degrees of turn,
    // and the other colours follow it in step.
    static constexpr std::int32_t ThreeColours[3][3] = {{LightRed, Yellow, LightBlue},
                                                        {LightBlue, LightRed, Yellow},
                                                        {Yellow, LightBlue, LightRed}};
    // TriggerState may still hold -1 from a sub-topic that uses it as a switch. Such a value falls
    // back to position 0, which keeps the table index in range.
    const int position = TriggerState >= 0 && TriggerState <= 2 ? TriggerState : 0;
    const std::int32_t* colours = threePhase ? ThreeColours[position] : SingleColours[position];
    draw::dotLarge(centreX, 47, colours[0]);
    draw::dotLarge(centreX, 82, colours[0]);
    const float angles[2][2] = {{30, 205}, {150, 330}};
    for (int pair = 0; pair < 2; ++pair) {
        for (const float angle : angles[pair]) {
            // The black phasor is drawn for its side effect: it leaves the current point at its
            // tip, which spares working out the dot's position from the angle. Both coordinates
            // have to be read before anything else is drawn.
            draw::step(DrawPhasor, 0, centreX, 65, 22, angle, Black, 0);
            std::int16_t x = 0;
            std::int16_t y = 0;
            draw::step([&] { x = vb::CInt(TargetPicture().CurrentX()); });
            draw::step([&] { y = vb::CInt(TargetPicture().CurrentY()); });
            // Column 0 belongs to the upright pair drawn above, so the two slanting pairs use
            // columns 1 and 2.
            draw::dotLarge(x, y, colours[pair + 1]);
        }
    }
}

void ThreePhase::ShowEmfGeneration() {
    const QString poles = QStringLiteral("c15 r30 d30 l30 br120 l30 u30 r30");
    // Single phase, on the left.
    draw::macro(80, 50, poles);
    draw::text(90, 58, QStringLiteral("N"), boldText(Grey));
    draw::text(185, 58, QStringLiteral("S"), boldText(Grey));
    // Drawn before the ring, so the ring passes over the dots and the hidden black lines cannot
    // cut into it.
    drawCoilSides(140, false);
    draw::circle(0, 140, 65, 22, Brown);
    draw::step(DrawArrowHeadAt, 130, 34, 115.0f, White, 8);
    drawGeneratorFrame(0, 50, QStringLiteral("c15 d50 nr180 d50"), {150, 125});
    // 90 segments of 4 degrees make one full cycle and 180 units, the length of the axis drawn
    // just before.
    drawEmfWave(50, 90, false, Brown);
    draw::text(60, 210, QStringLiteral("Single Phase System."), boldUnderlinedText(White));
    // Three phase, on the right.
    draw::macro(380, 50, poles);
    draw::circle(0, 440, 65, 22, Cyan);
    draw::text(390, 58, QStringLiteral("N"), boldText(Grey));
    draw::text(485, 58, QStringLiteral("S"), boldText(Grey));
    drawCoilSides(440, true);
    draw::step(DrawArrowHeadAt, 430, 33, 116.0f, White, 8);
    // The three waves fill their graph: its caption stands beyond the axis's end.
    drawGeneratorFrame(300, 330, QStringLiteral("c15 d50 nr220 d50"), {555, 138});
    // The three waves start 30 units apart and are cut off at x 330 later. There red has gone
    // through 0 degrees and blue through 120, which is the same as lagging by 240. Yellow has gone
    // through 60 degrees but is inverted, which equals a lag of 120.
    drawEmfWave(330, 100, false, LightRed);
    drawEmfWave(300, 120, true, Yellow);
    drawEmfWave(270, 130, false, LightBlue);
    // Drawn below the graph, outside the black patch that follows; that patch covers x 270 to 330
    // from y 100 to 200.
    draw::text(360, 250, QStringLiteral("Three Phase System."), boldUnderlinedText(White));
    // The lead-in of the yellow and blue waves is covered, so all three start at x 330.
    draw::line(0, 330, 100, 0, -60, 100, Black, QStringLiteral("BF"));
    // The 120° spacing, below the angles.
    for (std::int16_t x = 345; x <= 525; x += 60)
        stroke(x, 212, 0, 20, Grey);
    // Three arrows fill the spaces between four ticks. A distance of 60 units is 120 degrees on
    // the waves' scale, and the ticks stand under successive troughs: yellow at x 345, blue at
    // 405, red at 465 and yellow again at 525.
    for (std::int16_t x = 345; x <= 465; x += 60)
        draw::step(DrawHorizontalLabelArrow, float(x), 232.0f, 28, readable(Cyan),
                   QStringLiteral("120") + DegreeSign, -1, -1);
}

// ---- star systems ----

void ThreePhase::DrawStarLimbs(std::int16_t X, std::int16_t Y, const QString& Kind) {
    // X and Y are the red terminal. The upright limb is 27 + 41 + 24 = 92 long, so the star point
    // lies at Y + 92, and callers draw their neutral wire at that height. The blue and yellow
    // terminals end up 75 to either side at Y + 141, where the callers' wires must meet them.
    draw::macro(X, Y,
                QStringLiteral("c12 d27 bd41 d24 c9 m-20,12 bm-35,24 m-20,12 br149 c14 m-20,-12 "
                               "bm-35,-24 m-20,-12"));
    draw::text(X + 10, Y + 40, QStringLiteral("R"), readableText(LightRed));
    draw::text(X + 22, Y + 125, QStringLiteral("Y"), readableText(Yellow));
    draw::text(X - 48, Y + 95, QStringLiteral("B"), readableText(LightBlue));
    draw::dotLarge(X, Y, LightRed);
    draw::dotLarge(X - 75, Y + 141, LightBlue);
    draw::dotLarge(X + 75, Y + 141, Yellow);
    // A Kind that is neither of the two names leaves the gaps in the limbs empty. The comparison
    // is exact, including the capital letter.
    if (Kind == QLatin1String("Inductor")) {
        // Three arcs of radius 7 set 14 apart cover Y + 26 to Y + 68, which fills the upright
        // limb's gap from Y + 27 to Y + 68. A change to that gap needs new centres here.
        for (const int dy : {33, 47, 61})
            draw::circle(0, X, Y + dy, 7, LightRed, vb::radiansFromDegrees(270),
                         vb::radiansFromDegrees(90));
        const int blue[3][2] = {{-25, 108}, {-37, 115}, {-49, 123}};
        for (const auto& at : blue)
            draw::circle(0, X + at[0], Y + at[1], 7, LightBlue, vb::radiansFromDegrees(30),
                         vb::radiansFromDegrees(230));
        const int yellow[3][2] = {{25, 109}, {37, 116}, {49, 124}};
        for (const auto& at : yellow)
            draw::circle(0, X + at[0], Y + at[1], 7, Yellow, vb::radiansFromDegrees(145),
                         vb::radiansFromDegrees(340));
    } else if (Kind == QLatin1String("Resistor")) {
        draw::line(0, X - 7, Y + 26, 0, 14, 41, LightRed, QStringLiteral("B"));
        draw::macro(X - 20, Y + 104, QStringLiteral("c9 m-5,-7 m-35,22 m10,14 m35,-22 m-5,-7"));
        draw::macro(X + 20, Y + 104, QStringLiteral("c14 m5,-7 m35,22 m-10,14 m-35,-22 m5,-7"));
    }
}

// The one entered voltage is read as a phase or a line voltage according to TriggerState, and the
// other is worked from it. The figure shows both whichever was entered; just the formula at the
// foot and the working change direction.
void ThreePhase::ShowStarGenerator() {
    draw::text(55, 22, QStringLiteral("3-phase Generator."), readableText(Grey));
    draw::line(3, 10, 40, 0, 180, 210, Grey, QStringLiteral("B"));
    const bool lineEntered = TriggerState != 0;
    const ThreePhaseVoltages v = threePhaseStarGenerator(values.SupplyVoltage, lineEntered);
    // The button names the quantity a press would switch to, while the entry box names the one in
    // use now, so the two captions are opposites.
    draw::step([&] {
        Trigger[0].SetCaption(lineEntered ? QStringLiteral("Phase Voltage")
                                          : QStringLiteral("Line Voltage"));
    });
    draw::step([&] {
        SelectButton[0].SetCaption(lineEntered ? QStringLiteral("Line Voltage.")
                                               : QStringLiteral("Phase Voltage."));
    });
    const QString phaseText = FormatVoltage(v.phase);
    const QString lineText = FormatVoltage(v.line);
    draw::step(&ThreePhase::DrawStarLimbs, 100, 50, QStringLiteral("Inductor"));
    segment(100, 50, 400, 50, LightRed);
    draw::step(DrawArrowRight, 400, 50, LightRed, 6);
    draw::text(300, 35, phaseText, readableText(LightRed));
    // The neutral wire, at the height of the star point: the limbs start at y 50 and are 92 long,
    // which gives 142.
    segment(100, 142, 360, 142, White);
    draw::dotLarge(100, 142, White);
    segment(26, 190, 26, 241, LightBlue);
    segment(26, 241, 396, 241, LightBlue);
    draw::step(DrawArrowRight, 400, 242, LightBlue, 6);
    draw::text(300, 246, phaseText, readableText(LightBlue));
    segment(292, 212, 174, 212, Yellow);
    segment(174, 212, 174, 189, Yellow);
    draw::step(DrawArrowRight, 298, 212, Yellow, 6);
    draw::text(228, 197, phaseText, readableText(Yellow));
    draw::step(DrawVerticalLabelArrow, 310.0f, 142.0f, 38.0f, LightRed, 0,
               QStringLiteral("Vr phase"), 0, -1);
    draw::step(DrawVerticalLabelArrow, 220.0f, 212.0f, 27.0f, Yellow, 0, QStringLiteral("Vy phase"),
               -1, 0);
    draw::step(DrawVerticalLabelArrow, 320.0f, 242.0f, 42.0f, readable(LightBlue), 0,
               QStringLiteral("Vb phase"), -1, 0);
    stroke(90, 130, 0, -70, LightRed);
    draw::step(DrawArrowUp, 90, 60, LightRed, 6);
    draw::text(45, 90, QStringLiteral("Ir phase"), readableText(LightRed));
    stroke(95, 155, -45, 28, LightBlue);
    draw::step(DrawArrowHeadAt, 50, 183, 7.0f, LightBlue, 6);
    draw::text(70, 180, QStringLiteral("Ib phase"), readableText(LightBlue));
    stroke(123, 150, 45, 28, Yellow);
    draw::step(DrawArrowHeadAt, 168, 178, 125.0f, Yellow, 6);
    draw::text(145, 148, QStringLiteral("Iy phase"), readableText(Yellow));
    draw::step(DrawHorizontalLabelArrow, 110.0f, 133.0f, 30, White, QStringLiteral("In"), -1, 0);
    // These three come after the wires because lineVoltageArrow blacks out the ground under its
    // label. Drawn earlier, their labels would be crossed by the wires.
    lineVoltageArrow(195, 210, 71, 0, QStringLiteral("Vry line = ") + lineText, 0, -1);
    lineVoltageArrow(200, 241, 6, 0, QStringLiteral("Vyb line = ") + lineText, 0, -1);
    lineVoltageArrow(380, 241, 88, 0, QStringLiteral("Vbr line = ") + lineText, -1, 0);
    draw::text(20, 290, QStringLiteral("Line current = phase current."), readableText(White));
    draw::text(20, 310, QStringLiteral("Ir = Iy = Ib  and  Ir + Iy + Ib = 0  and  In = 0"),
               readableText(White));
    draw::text(20, 330, QStringLiteral("Vr = Vy = Vb  and  Vry = Vyb = Vbr"), readableText(White));
    draw::text(20, 350, QStringLiteral("Vr + Vy + Vb = 0"), readableText(White));
    draw::text(250, 290,
               QStringLiteral("Voltages are at 120") + DegreeSign +
                   QStringLiteral(" phase angles."),
               readableText(White));
    // The formula is put together from left to right, and its pieces start where the previous one
    // ended: after() follows a text and afterMacro() follows the root sign. Nothing else can be
    // drawn between them.
    if (!lineEntered) {
        draw::text(170, 370, QStringLiteral("Line Voltage (Vry) = "), readableText(Cyan));
        rootSign(after(2), 382, Cyan);
        draw::text(afterMacro(-5), 370,
                   QStringLiteral("3 ") + Times + QStringLiteral(" Phase Voltage (Vr)"),
                   readableText(Cyan));
        draw::text(after(10), 370, QStringLiteral(" = ") + lineText, readableText(Cyan));
    } else {
        // The Blank denominator leaves the room that the "3" and its root sign fill in the next
        // two calls, at fixed places matched to this fraction's x and y.
        fractionResult(233, 360, QStringLiteral("Phase Voltage"), QStringLiteral("Line Voltage"),
                       Blank, QStringLiteral(" = ") + phaseText, LightRed);
        draw::text(353, 372, QStringLiteral("3"), readableText(LightRed));
        rootSign(342, 383, LightRed);
    }

    // From here the drawing goes to the calculation box, where the same colour names give the
    // standard shades again.
    useCalcbox();
    rootThreeHeading();
    // From a phase voltage the working is one ready-made line. From a line voltage it is a
    // fraction over the root of 3, and the root gets enough figures for the printed division to
    // give the printed result.
    if (!lineEntered)
        draw::text(10, 50, threePhaseLineVoltageLine(v), CalculationText);
    else
        fractionResult(10, 50, QStringLiteral("Phase Voltage"), threePhaseEntered(v.line),
                       threePhaseRootThree(
                           voltsWorked(v.phase),
                           [&](double root) { return voltsWorked(asShownResult(v.line / root)); }),
                       voltsWorked(v.phase), LightBlue);
}

void ThreePhase::ShowBalancedStarLoad() {
    draw::text(295, 32, QStringLiteral("3-phase Resistive Load."), readableText(Cyan));
    // Wide enough to hold "Iy phase", which stands right of its arrow at x 399.
    const auto loadBoxWidth = static_cast<float>(std::max(
        180, 399 + draw::textWidth(QStringLiteral("Iy phase"), readableText(LightCyan)) + 4 - 260));
    // The width is 143 plus the label's own width, but at least 180. A label 45 wide makes it 188,
    // while one of 37 or less leaves it at 180.
    draw::line(3, 260, 50, 0, loadBoxWidth, 210, Cyan, QStringLiteral("B"));
    const float lineVoltage = values.SupplyVoltage;
    const float load = values.LoadResistance;
    // A line voltage of 400V and loads of 100 ohms give 230.9V across each load, 2.309A through
    // it, 533W in one phase and 1600W in total.
    const ThreePhaseBalancedStar s = threePhaseBalancedStar(lineVoltage, load);
    const QString phaseText = FormatVoltage(s.phase);
    const QString lineText = FormatVoltage(lineVoltage);
    const QString currentText = FormatCurrent(s.current);
    // With the red terminal at (350, 60), the star point is at y 152 and the other terminals at x
    // 275 and 425. The wires below use those positions, so moving the star means moving them too.
    draw::step(&ThreePhase::DrawStarLimbs, 350, 60, QStringLiteral("Resistor"));
    draw::text(365, 70, QStringLiteral("Rload phase"), readableText(LightRed));
    segment(100, 60, 350, 60, LightRed);
    draw::step(DrawArrowRight, 100, 60, LightRed, 6);
    draw::text(110, 45, phaseText, readableText(LightRed));
    segment(70, 152, 350, 152, White);
    draw::dotLarge(350, 152, White);
    segment(100, 252, 425, 252, Yellow);
    segment(425, 252, 425, 199, Yellow);
    draw::step(DrawArrowRight, 100, 252, Yellow, 6);
    segment(180, 222, 275, 222, LightBlue);
    segment(275, 222, 275, 199, LightBlue);
    draw::step(DrawArrowRight, 180, 222, LightBlue, 6);
    draw::step(DrawVerticalLabelArrow, 140.0f, 152.0f, 38.0f, LightRed, 0,
               QStringLiteral("Vr phase"), 0, -1);
    stroke(335, 140, 0, -70, LightCyan);
    draw::step(DrawArrowUp, 335, 70, LightCyan, 6);
    draw::text(285, 100, QStringLiteral("Ir phase"), readableText(LightCyan));
    stroke(345, 175, -45, 30, LightCyan);
    draw::step(DrawArrowHeadAt, 300, 207, 20.0f, LightCyan, 6);
    draw::text(320, 200, QStringLiteral("Ib phase"), readableText(LightCyan));
    stroke(373, 145, 45, 29, LightCyan);
    draw::step(DrawArrowHeadAt, 419, 174, 120.0f, LightCyan, 6);
    draw::text(399, 145, QStringLiteral("Iy phase"), readableText(LightCyan));
    draw::step(DrawHorizontalLabelArrow, 60.0f, 143.0f, 30, White, QStringLiteral("In"), -1, 0);
    lineVoltageArrow(200, 220, 71, -1, QStringLiteral("Vry line = ") + lineText, 0, -1);
    fractionResult(-30, 300, QStringLiteral("Phase Voltage"), QStringLiteral("Line Voltage"), Blank,
                   QStringLiteral(" = ") + phaseText, LightRed);
    // Goes into the lower half left blank by the fraction before it.
    rootThreeUnder(100, 312, 88, 323, LightRed);
    fractionResult(250, 300, QStringLiteral("Phase Current"), QStringLiteral("Phase Voltage"),
                   QStringLiteral("Phase Rload  "), QStringLiteral(" = ") + currentText, LightCyan);
    draw::text(100, 345,
               QStringLiteral("Power in single phase = Iphase") + Squared + u' ' + Times +
                   QStringLiteral(" Rload phase = ") + FormatPower(s.phasePower),
               readableText(LightMagenta));
    draw::text(100, 370,
               QStringLiteral("Total 3-phase power = 3 ") + Times +
                   QStringLiteral(" single phase power = ") + FormatPower(s.totalPower),
               readableText(White));

    useCalcbox();
    rootThreeHeading();
    // The entries are turned into the decimal values the user sees, so the working starts from the
    // printed figures and not from the nearest float.
    const double volts = vb::asShown(lineVoltage);
    const double ohms = vb::asShown(load);
    const QString phaseResult = FormatRestated(s.phase, phaseText);
    fractionResult(10, 55, QStringLiteral("Phase Voltage"), threePhaseEntered(volts),
                   threePhaseRootThree(phaseResult,
                                       [&](double root) {
                                           const double phase = volts / root;
                                           return FormatRestated(phase, FormatVoltage(phase));
                                       }),
                   phaseResult, LightBlue);
    // This finished text is the target for the carried phase voltage: it starts with the figures
    // shown on the picture and is meant to have enough of them for dividing by the load to give
    // this same text again.
    const QString currentResult = FormatRestated(s.current, currentText);
    fractionResult(10, 90, QStringLiteral("Phase Current"),
                   carriedToHold(s.phase, FiguresShown(phaseText), currentResult,
                                 [&](double phase) {
                                     // Repeats the step the reader would do, with the carried
                                     // voltage in place of the exact one. It must format in the
                                     // same way as currentResult, or the two could not match.
                                     const double current = phase / ohms;
                                     return FormatRestated(current, FormatCurrent(current));
                                 }),
                   threePhaseEntered(ohms), currentResult, LightBlue);
    draw::text(10, 115, threePhaseStarPowerLine(load, s), CalculationText);
    draw::text(10, 140, threePhaseTotalPowerLine(s), CalculationText);
}

// Works out where the long labels will go before drawing anything, because the outline comes first
// and has to leave gaps for labels that are drawn later. The phase voltage and the three powers
// give the currents, and these are added as vectors for the neutral current.
void ThreePhase::ShowUnbalancedStarLoad() {
    const Values& v = values;
    const ThreePhaseUnbalancedStar u = threePhaseUnbalancedStar(v.SupplyVoltage, v.LoadPowerRed,
                                                                v.LoadPowerYellow, v.LoadPowerBlue);
    // The In arrow ends at x 342, past the Ir arrow (x 335); a long label lengthens it leftwards
    // so that the label, centred in its gap, ends a space before the Ir arrow.
    const QString neutralLabel = QStringLiteral("In = ") + FormatCurrent(u.neutral);
    const int neutralWidth = draw::textWidth(neutralLabel, readableText(LightMagenta));
    const auto neutralHalf =
        static_cast<std::int16_t>(std::max(60, vb::CInt(neutralWidth / 2.0f) + 10));
    // A label 90 wide keeps the half length at 60, so the arrow starts at 340 - 120 = 220. At 130
    // the half length is 75 and the start 190. From a half length of 82 on, the start stays at
    // 176, clear of the Vrb arrow at x 170, and the arrow grows to the right.
    const float neutralX = std::max(176.0f, 340.0f - 2 * neutralHalf);
    // Vrb's label stands centred in its arrow's gap, between the Vr arrow (x 120) and the In
    // arrow's head. One too long for that room stands after an unbroken Vrb arrow, on the row
    // above the In arrow. The load's outline parts wherever a label crosses its sides (the In
    // label does even at the default values).
    const QString vrbText = QStringLiteral("Vrb line = ") + FormatVoltage(v.SupplyVoltage);
    const int vrbWidth = draw::textWidth(vrbText, readableText(LightRed));
    // With the In arrow starting at x 220, a label 95 wide fits: it spans from 123 to 219. At 96
    // its left edge would be 122 and the test fails.
    const bool vrbInGap = 170 - vrbWidth / 2 > 122 && 170 + vrbWidth / 2 + 2 < neutralX;
    // The label's place when it stands beside the arrow: 4 to the right of it, on y 92 to 105,
    // just above the In label's row at 107.
    const QRectF vrbBox(174, 92, vrbWidth + 2, 13);
    // Gives a text's box one unit of room on either side, so code that takes a text position back
    // from such a box has to add 1.
    const auto boxAt = [&](double x, double y, const QString& label, std::int32_t colour) {
        return QRectF(x - 1, y, draw::textWidth(label, readableText(colour)) + 2, 13);
    };
    const QString prText = QStringLiteral("Pr = ") + FormatPower(v.LoadPowerRed);
    const QString pyText = QStringLiteral("Py = ") + FormatPower(v.LoadPowerYellow);
    // These positions repeat the ones used for the same texts further down. If a label is moved
    // there, its box here has to move with it, or the outline will have its gap in the wrong
    // place.
    std::vector<QRectF> labelsAcross = {
        boxAt(neutralX + 2 + vb::CInt(neutralHalf - neutralWidth / 2.0f), 107, neutralLabel,
              LightMagenta),
        boxAt(365, 40, prText, LightRed),
        boxAt(385, 105, pyText, Yellow),
        boxAt(399, 118, QStringLiteral("Iy phase"), Yellow),
    };
    // A label that fits in the gap ends left of the In arrow's start, which is at most 220, so it
    // cannot reach the outline at x 260 and needs no box.
    if (!vrbInGap)
        labelsAcross.push_back(vrbBox);
    draw::text(275, 5, QStringLiteral("3-phase Star Resistive Load."), readableText(White));
    loadOutline(QRectF(260, 20, 180, 210), White, labelsAcross);
    const QString phaseText = FormatVoltage(u.phase);
    draw::step(&ThreePhase::DrawStarLimbs, 350, 30, QStringLiteral("Resistor"));
    draw::text(365, 40, prText, readableText(LightRed));
    draw::text(385, 105, pyText, readableText(Yellow));
    // Pb's value stands under the blue limb, between the Ib arrow's head (x 310) and the
    // yellow limb's wire (x 425); one too long for that room ends at the wire on the row under
    // "Ib phase".
    const QString pbText = QStringLiteral("Pb = ") + FormatPower(v.LoadPowerBlue);
    const int pbWidth = draw::textWidth(pbText, readableText(LightBlue));
    // A value 90 wide starts at 320. One 105 wide is moved left to start at 316, so it ends at
    // 421. One 120 wide would start at 301, among the Ib arrow, and goes to the row at y 200.
    if (320 + pbWidth < 421)
        draw::text(320, 170, pbText, readableText(LightBlue));
    else if (421 - pbWidth >= 310)
        draw::text(static_cast<std::int16_t>(421 - pbWidth), 170, pbText, readableText(LightBlue));
    else
        draw::text(static_cast<std::int16_t>(421 - pbWidth), 200, pbText, readableText(LightBlue));
    segment(100, 30, 350, 30, LightRed);
    draw::step(DrawArrowRight, 100, 30, LightRed, 6);
    draw::text(110, 15, phaseText, readableText(LightRed));
    segment(120, 122, 350, 122, White);
    draw::dotLarge(350, 122, White);
    segment(100, 222, 425, 222, Yellow);
    segment(425, 222, 425, 170, Yellow);
    draw::step(DrawArrowRight, 100, 222, Yellow, 6);
    segment(150, 192, 275, 192, LightBlue);
    segment(275, 192, 275, 169, LightBlue);
    draw::step(DrawArrowRight, 150, 192, LightBlue, 6);
    draw::step(DrawVerticalLabelArrow, 120.0f, 122.0f, 38.0f, LightRed, -1,
               QStringLiteral("Vr phase"), 0, -1);
    const QString irText = FormatCurrent(u.ir);
    const QString iyText = FormatCurrent(u.iy);
    const QString ibText = FormatCurrent(u.ib);
    stroke(335, 110, 0, -70, LightRed);
    draw::step(DrawArrowUp, 335, 40, LightRed, 6);
    draw::text(285, 70, QStringLiteral("Ir phase"), readableText(LightRed));
    stroke(345, 145, -45, 30, LightBlue);
    draw::step(DrawArrowHeadAt, 300, 177, 20.0f, LightBlue, 6);
    draw::text(320, 185, QStringLiteral("Ib phase"), readableText(LightBlue));
    stroke(373, 115, 45, 29, Yellow);
    draw::step(DrawArrowHeadAt, 419, 144, 120.0f, Yellow, 6);
    draw::text(399, 118, QStringLiteral("Iy phase"), readableText(Yellow));
    if (vrbInGap) {
        draw::step(DrawVerticalLabelArrow, 170.0f, 190.0f, 71.0f, LightRed, -1, vrbText, -1, 0);
    } else {
        // The unbroken arrow is built from a line and a head, since the labelled arrow would leave
        // a gap in the middle.
        segment(170, 190, 170, 33, LightRed);
        draw::step(DrawArrowDown, 170, 190, LightRed, 7);
        draw::text(static_cast<std::int16_t>(vrbBox.x() + 1), static_cast<std::int16_t>(vrbBox.y()),
                   vrbText, readableText(LightRed));
    }
    // The phase voltage follows its fraction, or, when it would reach the Vrb arrow at x 170,
    // stands on the row under its name.
    draw::fraction(-60, 150, QStringLiteral("Phase Voltage"), QStringLiteral("Line Voltage"), Blank,
                   readableText(LightBlue));
    const QString phaseResult = QStringLiteral(" = ") + phaseText;
    // Has to be read straight after the fraction, whose right end it starts from. The root sign is
    // drawn after the result for the same reason.
    const std::int16_t resultX = after(10);
    if (resultX + draw::textWidth(phaseResult, readableText(LightBlue)) < 166)
        draw::text(resultX, 150, phaseResult, readableText(LightBlue));
    else
        draw::text(-60, 172, phaseResult, readableText(LightBlue));
    rootThreeUnder(63, 162, 52, 173, LightBlue);
    fractionResult(-13, 285, QStringLiteral("Ir"), QStringLiteral("Pr"), QStringLiteral("Vr"),
                   QStringLiteral(" = ") + irText, LightRed);
    fractionResult(-13, 325, QStringLiteral("Iy"), QStringLiteral("Py"), QStringLiteral("Vy"),
                   QStringLiteral(" = ") + iyText, Yellow);
    fractionResult(-13, 365, QStringLiteral("Ib"), QStringLiteral("Pb"), QStringLiteral("Vb"),
                   QStringLiteral(" = ") + ibText, LightBlue);
    // Red stands at 90 degrees, yellow at 330 and blue at 210. Currents of 3A, 2A and 1A give a
    // real part of 0.866 × (2 - 1) = 0.866 and an imaginary part of 3 - 0.5 × (2 + 1) = 1.5, so In
    // is 1.732A. Three equal currents give 0 for both parts.
    const QString realText = FormatDecimalOfResult(u.real, -1);
    const QString imaginaryText = FormatDecimalOfResult(u.imaginary, -1);
    const QString neutralText = FormatCurrent(u.neutral);
    draw::text(220, 265, QStringLiteral("Adding Rectangular Polar Numbers."),
               underlinedText(White));
    draw::text(150, 290,
               QStringLiteral("Real No. = Ir ") + Times + QStringLiteral(" Cos 90") + DegreeSign +
                   QStringLiteral(" + Iy ") + Times + QStringLiteral(" Cos 330") + DegreeSign +
                   QStringLiteral(" + Ib ") + Times + QStringLiteral(" Cos 210") + DegreeSign +
                   QStringLiteral(" = ") + realText,
               readableText(Grey));
    draw::text(150, 325,
               QStringLiteral("Imaginary No. = Ir ") + Times + QStringLiteral(" Sin 90") +
                   DegreeSign + QStringLiteral(" + Iy ") + Times + QStringLiteral(" Sin 330") +
                   DegreeSign + QStringLiteral(" + Ib ") + Times + QStringLiteral(" Sin 210") +
                   DegreeSign + QStringLiteral(" = ") + imaginaryText,
               readableText(Grey));
    draw::step(PrintSquareRoot, 200, 365, 8, QStringLiteral("In"), White, -1,
               QStringLiteral("Real No.") + Squared + QStringLiteral(" + Imaginary No.") + Squared,
               0);
    // The root is drawn as a macro, so its end is in the picture's frame and needs afterMacro()
    // and not after().
    draw::text(afterMacro(10), 365, QStringLiteral(" = ") + neutralText, readableText(White));
    // This label must read the same as neutralLabel: the arrow's length, its start and the gap in
    // the outline were all worked out from that text's width.
    draw::step(DrawHorizontalLabelArrow, neutralX, 113.0f, neutralHalf, LightMagenta,
               QStringLiteral("In = ") + neutralText, -1, 0);

    useCalcbox();
    rootThreeHeading();
    const double volts = vb::asShown(v.SupplyVoltage);
    // Used twice: as the result printed and as the text that the division by the rounded root has
    // to reproduce.
    const QString phaseWorked = FormatRestated(u.phase, phaseText);
    fractionResult(10, 55, QStringLiteral("Phase Voltage"), threePhaseEntered(volts),
                   threePhaseRootThree(phaseWorked,
                                       [&](double root) {
                                           const double phase = volts / root;
                                           return FormatRestated(phase, FormatVoltage(phase));
                                       }),
                   phaseWorked, LightBlue);
    // Each phase's current over the phase voltage, restated with the figures of its result.
    const auto phaseCurrent = [&](std::int16_t y, const QString& name, float power, double current,
                                  const QString& currentText) {
        const double watts = vb::asShown(power);
        const QString currentResult = FormatRestated(current, currentText);
        // The phase voltage is carried separately for each of the three currents, so it can show
        // more figures in one row than in another, depending on what that row's result needs.
        fractionResult(10, y, name, threePhaseEntered(watts),
                       carriedToHold(u.phase, FiguresShown(phaseText), currentResult,
                                     [&](double phase) {
                                         const double worked = watts / phase;
                                         return FormatRestated(worked, FormatCurrent(worked));
                                     }),
                       currentResult, LightBlue);
    };
    phaseCurrent(85, QStringLiteral("Ir"), v.LoadPowerRed, u.ir, irText);
    phaseCurrent(115, QStringLiteral("Iy"), v.LoadPowerYellow, u.iy, iyText);
    phaseCurrent(150, QStringLiteral("Ib"), v.LoadPowerBlue, u.ib, ibText);
    draw::text(10, 180, threePhaseRealLine(u), CalculationText);
    draw::text(10, 205, threePhaseImaginaryLine(u), CalculationText);
    // The same root as on the picture, now with the numbers put in. The result again follows
    // directly, because it starts from the root's end.
    draw::step(PrintSquareRoot, 10, 230, 8, QStringLiteral("In"), LightBlue, -1,
               threePhaseNeutralTerm(u), 0);
    draw::text(afterMacro(10), 230, QStringLiteral(" = ") + threePhaseInAmps(u.neutral),
               CalculationText);
}

// ---- delta loads ----

void ThreePhase::DrawDeltaLimbs(std::int16_t X, std::int16_t Y, const QString& Kind) {
    // X and Y are the top terminal. The left side runs 54 across and 83 down from the apex at Y +
    // 20, which puts the lower corners near X - 55 and X + 51 at Y + 103; the dots and the
    // callers' wires rely on that.
    draw::macro(X, Y, DeltaOutline);
    draw::text(X - 10, Y + 7, QStringLiteral("R"), readableText(LightRed));
    draw::text(X - 49, Y + 105, QStringLiteral("B"), readableText(LightBlue));
    draw::text(X + 39, Y + 105, QStringLiteral("Y"), readableText(Yellow));
    draw::dotLarge(X, Y, LightRed);
    draw::dotLarge(X - 55, Y + 103, LightBlue);
    draw::dotLarge(X + 51, Y + 103, Yellow);
    // For any other kind the sides keep their empty gaps, and the names Ra, Rb and Rc are left out
    // as well.
    if (Kind != QLatin1String("Resistor"))
        return;
    draw::text(X - 55, Y + 50, QStringLiteral("Ra"), readableText(White));
    draw::text(X + 39, Y + 50, QStringLiteral("Rb"), readableText(White));
    draw::text(X - 9, Y + 115, QStringLiteral("Rc"), readableText(White));
    draw::line(0, X - 25, Y + 95, 0, 45, 18, White, QStringLiteral("B"));
    draw::macro(X - 14, Y + 42, QStringLiteral("c15 m-8,-5 m-23,37 m14,9 m23,-37 m-8,-6"));
    draw::macro(X + 13, Y + 43, QStringLiteral("c15 m8,-5 m23,37 m-14,9 m-23,-37 m8,-5"));
}

// The phase voltage equals the line voltage here, and the line current is the phase current times
// the root of 3. With 400V and 100 ohms, the phase current is 4A and the line current 6.93A.
void ThreePhase::ShowBalancedDeltaLoad() {
    const float lineVoltage = values.SupplyVoltage;
    const ThreePhaseDelta d = threePhaseBalancedDelta(lineVoltage, values.LoadResistance);
    const QString lineText = FormatVoltage(lineVoltage);
    const QString phaseText = FormatVoltage(d.phase);
    const QString ipText = FormatCurrent(d.phaseCurrent);
    const QString ilText = FormatCurrent(d.lineCurrent);
    draw::text(270, 5, QStringLiteral("3-phase Delta Resistive Load."), readableText(Grey));
    // Each current's arrow ends before the outline or the riser of its wire.
    const CurrentArrow ir = lineCurrentArrow(100, 20, 50, QStringLiteral("Ir = ") + ilText, 255);
    // A label 100 wide needs a half length of 58, so the arrow takes 118 units. To end by 396 it
    // starts at 278 instead of 280. The other two arrows have room enough to keep their start at
    // that width.
    const CurrentArrow iy = lineCurrentArrow(280, 210, 50, QStringLiteral("Iy = ") + ilText, 396);
    const CurrentArrow ib = lineCurrentArrow(170, 181, 50, QStringLiteral("Ib = ") + ilText, 292);
    const QRectF currentLabels[] = {ir.labelBox, iy.labelBox, ib.labelBox};
    // The boxes come from arrows that are not drawn yet. They have to be worked out first, as a
    // dashed line cannot be opened again once it is on the picture.
    loadOutline(QRectF(260, 20, 180, 210), Grey, currentLabels);
    // The terminals fall at (350, 60), (295, 163) and (401, 163), and the blue and yellow wires
    // rise to the last two at x 296 and 400.
    draw::step(&ThreePhase::DrawDeltaLimbs, 350, 60, QStringLiteral("Resistor"));
    segment(50, 30, 350, 30, LightRed);
    segment(350, 30, 350, 60, LightRed);
    draw::step(DrawArrowRight, 50, 30, LightRed, 6);
    segment(50, 222, 400, 222, Yellow);
    segment(400, 222, 400, 163, Yellow);
    draw::step(DrawArrowRight, 50, 222, Yellow, 6);
    segment(150, 192, 296, 192, LightBlue);
    segment(296, 192, 296, 162, LightBlue);
    draw::step(DrawArrowRight, 150, 192, LightBlue, 6);
    drawCurrentArrow(ir, LightRed);
    drawCurrentArrow(iy, Yellow);
    drawCurrentArrow(ib, readable(LightBlue));
    draw::step(DrawVerticalLabelArrow, 160.0f, 190.0f, 71.0f, readable(LightBlue), -1,
               QStringLiteral("Vbr = ") + lineText, 0, -1);
    draw::step(DrawVerticalLabelArrow, 170.0f, 221.0f, 6.0f, Yellow, -1,
               QStringLiteral("Vyb = ") + lineText, 0, -1);
    draw::step(DrawVerticalLabelArrow, 80.0f, 221.0f, 88.0f, LightRed, -1,
               QStringLiteral("Vry = ") + lineText, -1, 0);
    stroke(317, 80, -38, 55, LightBlue);
    draw::step(DrawArrowHeadAt, 317, 80, 215.0f, LightBlue, 6);
    draw::text(285, 95, QStringLiteral("Ibr"), readableText(LightBlue));
    stroke(385, 80, 38, 55, LightRed);
    draw::step(DrawArrowHeadAt, 423, 135, 105.0f, LightRed, 6);
    draw::text(410, 95, QStringLiteral("Iry"), readableText(LightRed));
    stroke(322, 189, 55, 0, Yellow);
    draw::step(DrawArrowLeft, 322, 190, Yellow, 6);
    draw::text(345, 190, QStringLiteral("Iyb"), readableText(Yellow));
    draw::text(13, 285, QStringLiteral("IL = Line current = Ir = Iy = Ib"),
               readableText(LightGreen));
    draw::text(13, 310, QStringLiteral("IP = Phase current = Iry = Iyb = Ibr"),
               readableText(LightCyan));
    draw::text(13, 350, QStringLiteral("Phase Voltage = Line Voltage = ") + phaseText,
               readableText(White));
    fractionResult(400, 300, QStringLiteral("IP"), QStringLiteral("Vry"), QStringLiteral("Load R"),
                   QStringLiteral(" = ") + ipText, LightRed);
    draw::text(400, 340, QStringLiteral("IL = "), readableText(LightRed));
    rootSign(after(2), 350, LightRed);
    // Closes up to the root sign with a gap of -5, so that the "3" stands under the sign's bar;
    // the result then follows this text.
    draw::text(afterMacro(-5), 340, QStringLiteral("3 ") + Times + QStringLiteral(" IP"),
               readableText(LightRed));
    draw::text(after(10), 340, QStringLiteral(" = ") + ilText, readableText(LightRed));

    useCalcbox();
    rootThreeHeading();
    fractionResult(10, 55, QStringLiteral("IP"), threePhaseEntered(d.phase),
                   threePhaseEntered(vb::asShown(values.LoadResistance)),
                   QStringLiteral(" = ") + threePhaseInAmps(d.phaseCurrent), LightBlue);
    // The root of 3 and the phase current carried together, with the figures IL needs.
    const QString ilWorked = QStringLiteral(" = ") + threePhaseInAmps(d.lineCurrent);
    // The factors come back in the order they went in: the root of 3 first, then the current. Both
    // start from 4 figures. For a phase current of 4A the line reads 1.732 × 4, which gives
    // 6.928A.
    const QStringList lineFactors = carriedTogetherToHold(
        {std::sqrt(3.0), d.phaseCurrent}, 4, ilWorked, [](const QList<double>& f) {
            return QStringLiteral(" = ") + threePhaseInAmps(asShownResult(f[0] * f[1]));
        });
    draw::text(10, 80,
               QStringLiteral("IL = ") + lineFactors[0] + u' ' + Times + u' ' + lineFactors[1],
               CalculationText);
    draw::text(after(10), 80, ilWorked, CalculationText);
    draw::text(10, 110, QStringLiteral("Phase Voltage = Line Voltage = ") + phaseText,
               readableText(LightBlue));
}

// One set of three entry boxes serves both directions: with TriggerState 0 they hold the star's Z1
// to Z3, otherwise the delta's Za to Zc. Both networks are drawn in either case, with the values
// that were entered on one and the values worked out on the other.
void ThreePhase::ShowStarDeltaTransformation() {
    const TextStyle white = readableText(White);
    draw::macro(120, 50,
                QStringLiteral("c15 d27 bd41 d24 m-20,12 bm-35,24 m-20,12 br149 m-20,-12 "
                               "bm-35,-24 m-20,-12"));
    // The triples are in the order R, Y, B, with the letter's place before the dot's, as
    // drawTerminals expects.
    drawTerminals({{{117, 30}, {120, 50}}, {{202, 195}, {195, 191}}, {{32, 195}, {45, 191}}});
    draw::line(0, 113, 76, 0, 14, 41, White, QStringLiteral("B"));
    draw::macro(100, 154, QStringLiteral("c15 m-5,-7 m-35,22 m10,14 m35,-22 m-5,-7"));
    draw::macro(140, 154, QStringLiteral("c15 m5,-7 m35,22 m-10,14 m-35,-22 m5,-7"));
    draw::macro(330, 70, DeltaOutline);
    drawTerminals({{{327, 50}, {330, 70}}, {{387, 175}, {381, 173}}, {{260, 175}, {275, 173}}});
    draw::line(0, 305, 165, 0, 45, 19, White, QStringLiteral("B"));
    draw::macro(316, 112, QStringLiteral("c15 m-8,-5 m-23,37 m14,9 m23,-37 m-8,-6"));
    draw::macro(343, 113, QStringLiteral("c15 m8,-5 m23,37 m-14,9 m-23,-37 m8,-5"));

    const bool starToDelta = TriggerState == 0;
    // The captions change, but the three fields behind the boxes do not: after a press the same
    // numbers are read as the other network's impedances.
    const QStringList captions =
        starToDelta ? QStringList{"Z1.", "Z2.", "Z3."} : QStringList{"Za.", "Zb.", "Zc."};
    for (int i = 0; i < 3; ++i)
        draw::step([&] { SelectButton[i].SetCaption(captions[i]); });
    draw::step([&] {
        Trigger[0].SetCaption(starToDelta ? QStringLiteral("Delta to Star")
                                          : QStringLiteral("Star to Delta"));
    });
    draw::text(190, 55,
               starToDelta ? QStringLiteral("Star to Delta") : QStringLiteral("Delta to Star"),
               boldText(White, 10));
    if (starToDelta) {
        stroke(195, 80, 100, 0, White);
        draw::step(DrawArrowRight, 295, 80, White, 10);
    } else {
        stroke(175, 80, 100, 0, White);
        draw::step(DrawArrowLeft, 175, 80, White, 10);
    }
    const Values& v = values;
    ThreePhaseImpedances star{vb::asShown(v.Impedance1), vb::asShown(v.Impedance2),
                              vb::asShown(v.Impedance3)};
    // Both start as copies of the entries, then the one for the other network is overwritten. From
    // here on star and delta are right in both directions, and the labels need no test.
    ThreePhaseImpedances delta = star;
    // For Z1 to Z3 of 10, 20 and 30 ohms the sum of products is 200 + 300 + 600 = 1100, so Za is
    // 1100/20 = 55, Zb is 1100/30 = 36.67 and Zc is 1100/10 = 110. Working back, Z1 is 55 × 36.67
    // / 201.67 = 10.
    if (starToDelta)
        delta = threePhaseStarToDelta(star.a, star.b, star.c);
    else
        star = threePhaseDeltaToStar(delta.a, delta.b, delta.c);
    const QString times = u' ' + Times + u' ';
    if (starToDelta) {
        // The three results share this numerator and differ in the impedance that divides it: Z2
        // for Za, Z3 for Zb and Z1 for Zc. The working repeats that pairing, so the two must be
        // changed together.
        const QString sum = QStringLiteral("Z1") + times + QStringLiteral("Z2 + Z1") + times +
                            QStringLiteral("Z3 + Z2") + times + QStringLiteral("Z3");
        fractionResult(130, 280, QStringLiteral("Za"), sum, QStringLiteral("Z2"),
                       QStringLiteral(" = ") + FormatResistance(delta.a), White);
        fractionResult(130, 310, QStringLiteral("Zb"), sum, QStringLiteral("Z3"),
                       QStringLiteral(" = ") + FormatResistance(delta.b), White);
        fractionResult(130, 340, QStringLiteral("Zc"), sum, QStringLiteral("Z1"),
                       QStringLiteral(" = ") + FormatResistance(delta.c), White);
    } else {
        const QString total = QStringLiteral("Za + Zb + Zc");
        fractionResult(170, 280, QStringLiteral("Z1"), QStringLiteral("Za") + times + "Zb", total,
                       QStringLiteral(" = ") + FormatResistance(star.a), White);
        fractionResult(170, 310, QStringLiteral("Z2"), QStringLiteral("Zb") + times + "Zc", total,
                       QStringLiteral(" = ") + FormatResistance(star.b), White);
        fractionResult(170, 340, QStringLiteral("Z3"), QStringLiteral("Za") + times + "Zc", total,
                       QStringLiteral(" = ") + FormatResistance(star.c), White);
    }
    draw::text(130, 90, QStringLiteral("Z1 = ") + FormatResistance(star.a), white);
    draw::text(168, 145, QStringLiteral("Z2 = ") + FormatResistance(star.b), white);
    // Z3 stands between the lower limbs; a value too long for that room, which would run into
    // the Y limb at about x 165, goes on the free row under the star.
    const QString z3Text = QStringLiteral("Z3 = ") + FormatResistance(star.c);
    // Leaves room for a width of up to 72; at 73 the text would reach x 165.
    if (92 + draw::textWidth(z3Text, white) < 165)
        draw::text(92, 175, z3Text, white);
    else
        draw::text(40, 212, z3Text, white);
    // Set from its right end, so a longer value grows away from the delta's left side and not into
    // it.
    textEndingAt(290, 120, QStringLiteral("Za = ") + FormatResistance(delta.a), White);
    draw::text(369, 120, QStringLiteral("Zb = ") + FormatResistance(delta.b), white);
    draw::text(311, 188, QStringLiteral("Zc = ") + FormatResistance(delta.c), white);

    useCalcbox();
    const auto result = [](double value) { return FormatRestated(value, FormatResistance(value)); };
    // The entered impedances show every figure they were typed with.
    const auto z = [](double entered) { return threePhaseEntered(entered); };
    if (starToDelta) {
        // The same sum as on the picture, with the entries in place of the names, so the factors
        // keep the same order and can be compared one by one.
        const QString sum = z(star.a) + times + z(star.b) + QStringLiteral(" + ") + z(star.a) +
                            times + z(star.c) + QStringLiteral(" + ") + z(star.b) + times +
                            z(star.c);
        fractionResult(10, 25, QStringLiteral("Za"), sum, z(star.b), result(delta.a), LightBlue);
        fractionResult(10, 60, QStringLiteral("Zb"), sum, z(star.c), result(delta.b), LightBlue);
        fractionResult(10, 95, QStringLiteral("Zc"), sum, z(star.a), result(delta.c), LightBlue);
    } else {
        const QString total =
            z(delta.a) + QStringLiteral(" + ") + z(delta.b) + QStringLiteral(" + ") + z(delta.c);
        fractionResult(10, 25, QStringLiteral("Z1"), z(delta.a) + times + z(delta.b), total,
                       result(star.a), LightBlue);
        fractionResult(10, 60, QStringLiteral("Z2"), z(delta.b) + times + z(delta.c), total,
                       result(star.b), LightBlue);
        fractionResult(10, 95, QStringLiteral("Z3"), z(delta.a) + times + z(delta.c), total,
                       result(star.c), LightBlue);
    }
}

// ---- the mixed delta load and its phasors ----

void ThreePhase::ShowPhasorOutput() {
    // Takes a delta with R1 in one limb, R2 and L in another and C in the third, and finds the
    // branch currents, the line currents and their angles. It draws the circuit, writes the
    // working, then goes back to the picture for the phasor diagram. Much of the code decides
    // where a long value can stand without touching a wire or an arrow.
    const Values& v = values;
    // Used for the captions. The calculation below is given no frequency, so a change here alone
    // would alter the printed "50Hz" texts and leave the results as they are.
    constexpr float Frequency = 50;
    const ThreePhaseMixedDelta m = threePhaseMixedDelta(
        v.SupplyVoltage, v.ResistanceR1, v.ResistanceR2, v.InductanceL, v.CapacitanceC);
    draw::macro(360, 70,
                QStringLiteral("c15 d20 m-27,44 bm-27,45 m-27,44 r22 br50 r20 br43 r27 m-38,-62 "
                               "bm-5,-8 c15 m-39,-65"));
    draw::line(13, 386, 163, 0, 25, -18, White);
    draw::line(13, 392, 170, 0, 25, -18, White);
    for (const int x : {378, 392, 406})
        draw::circle(0, x, 223, 7, White, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180));
    draw::line(0, 300, 213, 0, 50, 20, White, QStringLiteral("B"));
    draw::macro(335, 135, QStringLiteral("c15 m-9,-6 m-29,45 m16,11 m29,-45 m-9,-6"));
    const QString frequencyText = FormatFrequency(Frequency, 0);
    const QString voltageText = FormatVoltage(v.SupplyVoltage);
    draw::text(200, 10,
               QStringLiteral("Line voltages = ") + voltageText + QStringLiteral(" @ ") +
                   frequencyText,
               readableText(White));
    // R1's value ends by the resistor; a value long enough to reach the Vyr arrow at x 230 is
    // set under its name instead.
    const QString r1Value = FormatResistance(v.ResistanceR1);
    const QString r1Text = QStringLiteral("R1 = ") + r1Value;
    std::int16_t r1Width = 0;
    draw::step([&] { r1Width = RichTextWidth(r1Text, 8, 0); });
    // One line is used up to a width of 58, which starts at x 237. A wider text is split, and just
    // the value then has to fit before the arrow.
    if (295 - r1Width > 236) {
        textEndingAt(295, 160, r1Text, LightMagenta);
    } else {
        textEndingAt(295, 148, QStringLiteral("R1 ="), LightMagenta);
        textEndingAt(295, 160, r1Value, LightMagenta);
    }
    draw::text(310, 198, QStringLiteral("R2 = ") + FormatResistance(v.ResistanceR2),
               readableText(Cyan));
    // L's value runs right under the inductor; one long enough to reach B's wire (x 442) stands
    // after the wire on the row B's letter stands on, so the letter moves above its dot.
    const QString lText = QStringLiteral("L = ") + FormatInductance(v.InductanceL);
    // A value wider than 70 would pass x 440. The flag is used twice, for the value and for the
    // letter B, because the value takes over the row where the letter normally stands.
    const bool lReachesB = 370 + draw::textWidth(lText, readableText(LightCyan)) > 440;
    draw::text(lReachesB ? 448 : 370, 227, lText, readableText(LightCyan));
    // C's value stands inside the triangle under the capacitor; one too long to end before the
    // triangle's side stands outside it, after the side.
    const QString cText = QStringLiteral("C = ") + FormatCapacitance(v.CapacitanceC);
    // There is room inside for a width below 60. The other place, x 428, lies beyond the
    // triangle's right side at this height.
    const bool cInside = 350 + draw::textWidth(cText, readableText(LightGreen)) < 410;
    draw::text(cInside ? 350 : 428, 180, cText, readableText(LightGreen));
    draw::text(347, 75, QStringLiteral("R"), readableText(LightRed));
    draw::text(276, 230, QStringLiteral("Y"), readableText(Yellow));
    draw::text(449, lReachesB ? 205 : 230, QStringLiteral("B"), readableText(LightBlue));
    draw::dotLarge(360, 90, LightRed);
    draw::dotLarge(280, 223, Yellow);
    draw::dotLarge(441, 223, LightBlue);
    segment(180, 30, 360, 30, LightRed);
    segment(360, 30, 360, 90, LightRed);
    draw::step(DrawArrowRight, 180, 30, LightRed, 6);
    segment(180, 260, 442, 260, LightBlue);
    segment(442, 260, 442, 225, LightBlue);
    draw::step(DrawArrowRight, 180, 260, LightBlue, 6);
    stroke(210, 223, 70, 0, Yellow);
    draw::step(DrawArrowRight, 210, 223, Yellow, 6);
    // Vyr's label stands centred in its arrow's gap, or, too long to end clear of the Vrb arrow
    // (x 190), after the Vyr arrow at its top, under the R line. An R1 value too long to end
    // clear of the arrow parts it, and Vyr's label then stands at the top as well.
    const int r1ValueWidth = draw::textWidth(r1Value, readableText(LightMagenta));
    // True just when the value already stands on a line of its own and is still too long. A value
    // 62 wide starts at x 233 and touches the arrow; one 61 wide starts at 234 and does not.
    const bool r1ValueReachesVyr = 295 - r1Width <= 236 && 295 - r1ValueWidth < 234;
    const QRectF r1ValueGap(295 - r1ValueWidth - 2, 158, r1ValueWidth + 4, 17);
    const QString vyrText = QStringLiteral("Vyr = ") + voltageText;
    if (!r1ValueReachesVyr && 230 - draw::textWidth(vyrText, readableText(Yellow)) / 2 > 193) {
        draw::step(DrawVerticalLabelArrow, 230.0f, 222.0f, 88.0f, Yellow, -1, vyrText, 0, -1);
    } else {
        // With a count of 0 the span is empty and the line is drawn whole; with 1 it is parted
        // round R1's value. The arrow head is added separately, since this call draws the shaft
        // alone.
        lineAroundGaps(0, QPointF(230, 222), QPointF(230, 31), Yellow,
                       std::span(&r1ValueGap, r1ValueReachesVyr ? 1 : 0));
        draw::step(DrawArrowUp, 230, 31, Yellow, 7);
        draw::text(234, 40, vyrText, readableText(Yellow));
    }
    // Vby's label is centred on its arrow, or, when that would run into Y's letter (x 276),
    // ends before it; too long to start clear of the Vrb arrow (x 190) as well, it stands
    // after an unbroken Vby arrow at its foot, under the B line.
    const QString vbyText = QStringLiteral("Vby = ") + voltageText;
    const int vbyWidth = draw::textWidth(vbyText, readableText(LightBlue));
    if (230 + vbyWidth / 2 < 273) {
        draw::step(DrawVerticalLabelArrow, 230.0f, 260.0f, 10.0f, readable(LightBlue), -1, vbyText,
                   0, -1);
    } else if (273 - vbyWidth > 194) {
        draw::step(DrawVerticalLabelArrow, 230.0f, 260.0f, 10.0f, readable(LightBlue), -1,
                   QString(), 0, -1);
        draw::text(static_cast<std::int16_t>(273 - vbyWidth), 237, vbyText,
                   readableText(LightBlue));
    } else {
        segment(230, 260, 230, 226, readable(LightBlue));
        draw::step(DrawArrowUp, 230, 226, readable(LightBlue), 7);
        draw::text(234, 264, vbyText, readableText(LightBlue));
    }
    // Vrb's label stands centred in its arrow's gap, or, too long to end clear of the Vyr arrow
    // (x 230), before an unbroken Vrb arrow, above the phasor diagram's empty quarter.
    const QString vrbText = QStringLiteral("Vrb = ") + voltageText;
    const int vrbWidth = draw::textWidth(vrbText, readableText(LightRed));
    // Stays null while the label sits in the arrow's gap, and that null is tested later to tell
    // whether there is anything to keep clear of.
    QRect vrbLabelInPicture; // kept clear by the phasor diagram's labels
    if (190 + vrbWidth / 2 < 226) {
        draw::step(DrawVerticalLabelArrow, 190.0f, 259.0f, 107.0f, LightRed, -1, vrbText, -1, 0);
    } else {
        segment(190, 30, 190, 259, LightRed);
        draw::step(DrawArrowDown, 190, 259, LightRed, 7);
        textEndingAt(186, 96, vrbText, LightRed);
        // XOffset is added because the phasor diagram is drawn with another offset. Stored in the
        // picture's own frame, the box can be brought into the new frame later by taking the new
        // offset off.
        vrbLabelInPicture = QRect(186 - vrbWidth + XOffset, 96, vrbWidth, 13);
    }
    // The reactances' rows end before the B line's arrow (x 174); a long Xc row is broken after
    // its "=", its result on the next row, and the rows below move down to make room.
    const QString xcLeft = QStringLiteral("Xc of ") + FormatCapacitance(v.CapacitanceC) +
                           QStringLiteral(" at ") + frequencyText + QStringLiteral(" =");
    const QString xcResult = FormatResistance(m.xc);
    const QString xcText = xcLeft + u' ' + xcResult;
    // The row may be up to 201 wide from its start at x -30.
    const bool xcBroken = -30 + draw::textWidth(xcText, readableText(LightGreen)) > 171;
    draw::text(-30, 250, xcBroken ? xcLeft : xcText, readableText(LightGreen));
    if (xcBroken)
        draw::text(-10, 264, xcResult, readableText(LightGreen));
    // Moves the XL row from 265 to 278 and the heading from 285 to 298. The angle rows stay at 315
    // and below, so there is no space for a larger shift.
    const std::int16_t rowsDown = xcBroken ? 13 : 0;
    draw::text(-30, static_cast<std::int16_t>(265 + rowsDown),
               QStringLiteral("XL of ") + FormatInductance(v.InductanceL) + QStringLiteral(" at ") +
                   frequencyText + QStringLiteral(" = ") + FormatResistance(m.xl),
               readableText(LightCyan));
    stroke(337, 100, -38, 55, LightRed);
    draw::step(DrawArrowHeadAt, 299, 155, 32.0f, LightRed, 6);
    // Iry ends by its arrow; a value long enough to reach the Vyr arrow at x 230 is set under
    // its name instead.
    const QString iryValue = FormatCurrent(m.iry);
    const QString iryText = QStringLiteral("Iry = ") + iryValue;
    // On one line the text can be up to 85 wide, which starts at x 235. The value keeps the same
    // row in both cases, and just the name moves up.
    if (320 - draw::textWidth(iryText, readableText(LightRed)) > 234) {
        textEndingAt(320, 100, iryText, LightRed);
    } else {
        textEndingAt(320, 88, QStringLiteral("Iry ="), LightRed);
        textEndingAt(320, 100, iryValue, LightRed);
    }
    stroke(390, 100, 38, 55, LightBlue);
    draw::step(DrawArrowHeadAt, 390, 100, 285.0f, LightBlue, 6);
    draw::text(370, 75, QStringLiteral("Ibr = ") + FormatCurrent(m.ibr), readableText(LightBlue));
    stroke(300, 240, 55, 0, Yellow);
    draw::step(DrawArrowRight, 355, 240, Yellow, 6);
    draw::text(320, 245, QStringLiteral("Iyb = ") + FormatCurrent(m.iyb), readableText(Yellow));

    draw::text(-20, static_cast<std::int16_t>(285 + rowsDown),
               QStringLiteral("Line current phase angles."), underlinedText(White));
    // IR's angle is a fixed 30 degrees: the current in a resistor is in phase with its voltage and
    // the current in a capacitor leads by 90, whatever their sizes.
    draw::text(-20, 315, QStringLiteral("IR") + PhaseSign + QStringLiteral(" = ") + FormatAngle(30),
               readableText(LightRed));
    draw::fraction(-20, 347, QStringLiteral("IY") + PhaseSign + QStringLiteral(" = tansup(-1)"),
                   QStringLiteral("XL"), QStringLiteral("R2"), readableText(Yellow),
                   draw::Equals::Hidden);
    // With XL equal to R2 the arctangent is 45 degrees, so IY's angle is 45 - 60 = -15 and IB's
    // angle is 150 + 15 = 165 degrees.
    draw::text(after(5), 347,
               QStringLiteral("- 60") + DegreeSign + QStringLiteral(" = ") + FormatAngle(m.angleY),
               readableText(Yellow));
    draw::text(-20, 380,
               QStringLiteral("IB") + PhaseSign + QStringLiteral(" = 180") + DegreeSign +
                   QStringLiteral(" - 30") + DegreeSign + QStringLiteral(" - IY") + PhaseSign +
                   QStringLiteral(" = ") + FormatAngle(m.angleB),
               readableText(LightBlue));
    const QString x2 = Squared;
    const QString times = u' ' + Times + u' ';
    // Builds the expression under the root from three texts, so the same code serves the formula
    // with names here and the working with numbers further down. Two currents of 1A at 30 degrees
    // give the root of 2 + 1.732, which is 1.93A.
    const auto rootTerm = [&](const QString& a, const QString& b, const QString& angle) {
        return a + x2 + QStringLiteral(" + ") + b + x2 + QStringLiteral(" + (2") + times + a +
               times + b + times + QStringLiteral("Cos ") + angle + u')';
    };
    // For the formulas, a, b and angleText are separate pieces that go through rootTerm. The
    // working reuses the type with the finished expression in a and the other two left empty.
    struct LineCurrent {
        std::int16_t y;
        QString name, a, b, angleText;
        double current;
        std::int32_t colour;
    };
    const LineCurrent lines[] = {
        {315, "IR", "Iry", "Ibr", FormatAngle(30), m.ir, LightRed},
        {347, "IY", "Iry", "Iyb", FormatAngle(m.angleY), m.iy, Yellow},
        {380, "IB", "Iyb", "Ibr", FormatAngle(m.angleB), m.ib, LightBlue},
    };
    for (const LineCurrent& line : lines) {
        draw::step(PrintSquareRoot, 180, line.y, 8, line.name, readable(line.colour), -1,
                   rootTerm(line.a, line.b, line.angleText), 0);
        draw::text(afterMacro(10), line.y, QStringLiteral(" = ") + FormatCurrent(line.current),
                   readableText(line.colour));
    }

    useCalcbox();
    // Each earlier result is carried with the figures its step needs to give the result it prints,
    // each entry with the figures it was typed with.
    const double r1Ohms = vb::asShown(v.ResistanceR1);
    const double r2Ohms = vb::asShown(v.ResistanceR2);
    const double supply = vb::asShown(v.SupplyVoltage);
    // Each result is worked in ohms or amps, and restated there before the change of prefix.
    const auto ohmsWorked = [](double ohms) {
        return QStringLiteral(" = ") + FormatRoundedUnitChange(ohms, u"R", FormatResistance(ohms));
    };
    const auto ampsWorked = [](double amps) {
        return QStringLiteral(" = ") + threePhaseInAmps(amps);
    };
    // The finished text, with its " = ", is both what is printed after the root and what the
    // carried reactance has to reproduce.
    const QString branch = ohmsWorked(m.branch);
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("R2 + XL"), LightBlue, -1,
               threePhaseEntered(r2Ohms) + x2 + QStringLiteral(" + ") +
                   carriedToHold(m.xl, FiguresShown(FormatResistance(m.branch)) + 1, branch,
                                 [&](double xl) {
                                     // Squares the rounded reactance as the reader would. With 30
                                     // ohms and a reactance of 40 the root gives 50 ohms.
                                     return ohmsWorked(
                                         asShownResult(std::sqrt(r2Ohms * r2Ohms + xl * xl)));
                                 }) +
                   x2,
               0);
    draw::text(afterMacro(0), 25, branch, CalculationText);
    // A current: the supply over an impedance carried with the figures the current needs.
    const auto supplyOver = [&](std::int16_t y, const QString& name, const QString& impedance,
                                double current) {
        fractionResult(10, y, name, threePhaseEntered(supply), impedance, ampsWorked(current),
                       LightBlue);
    };
    const auto carriedImpedance = [&](double ohms, double current) {
        // Starts from one figure more than the current shows, so that rounding the impedance is
        // less likely to change the current's last figure.
        return carriedToHold(
            ohms, FiguresShown(FormatCurrent(current)) + 1, ampsWorked(current),
            [&](double carried) { return ampsWorked(asShownResult(supply / carried)); });
    };
    // R1 was typed in and is shown as entered. The other two impedances are results of earlier
    // steps, so they go through carriedImpedance.
    supplyOver(55, QStringLiteral("Iry"), threePhaseEntered(r1Ohms), m.iry);
    supplyOver(85, QStringLiteral("Iyb"), carriedImpedance(m.branch, m.iyb), m.iyb);
    supplyOver(115, QStringLiteral("Ibr"), carriedImpedance(m.xc, m.ibr), m.ibr);
    const QString angleY = FormatAngle(m.angleY);
    // The label already holds its own " =" before the arctangent, so the fraction's equals sign is
    // switched off; otherwise there would be two.
    draw::fraction(10, 145, QStringLiteral("IY") + PhaseSign + QStringLiteral(" = tansup(-1)"),
                   carriedToHold(m.xl, FiguresShown(angleY) + 1, angleY,
                                 [&](double xl) {
                                     return FormatAngle(static_cast<float>(
                                         vb::atanDegrees(asShownResult(xl / r2Ohms)) - 60));
                                 }),
                   threePhaseEntered(r2Ohms), CalculationText, draw::Equals::Hidden);
    draw::text(after(5), 145, QStringLiteral("- 60 = ") + angleY, CalculationText);
    const QString angleB = FormatAngle(m.angleB);
    // The 150 in the check is the 180 - 30 printed in the line. A carried angle of -15 gives 165
    // degrees.
    draw::text(10, 175,
               QStringLiteral("IB") + PhaseSign + QStringLiteral(" = 180 - 30 - ") +
                   carriedToHold(
                       m.angleY, FiguresShown(angleY), angleB,
                       [](double angle) { return FormatAngle(static_cast<float>(150 - angle)); }) +
                   QStringLiteral(" = ") + angleB,
               CalculationText);
    // A line current from two phase currents and the angle between them, the three carried
    // together with the figures the line current needs.
    const auto lineTerm = [&](double a, double b, double angle, double current) {
        // The three are rounded together because the result depends on them all: figures that are
        // enough for one while the others are exact may not be enough once they are rounded too.
        // The list in the check keeps the order a, b, angle.
        const QStringList carried = carriedTogetherToHold(
            {a, b, angle}, FiguresShown(FormatCurrent(current)) + 1, ampsWorked(current),
            [&](const QList<double>& c) {
                return ampsWorked(asShownResult(
                    std::sqrt(c[0] * c[0] + c[1] * c[1] +
                              2 * c[0] * c[1] * vb::cosDegrees(static_cast<float>(c[2])))));
            });
        return rootTerm(carried[0], carried[1], carried[2]);
    };
    // These rows hold ready expressions, so the loop below prints a alone and does not call
    // rootTerm again.
    const LineCurrent worked[] = {
        {205, "IR", lineTerm(m.iry, m.ibr, 30, m.ir), {}, {}, m.ir, LightBlue},
        {235, "IY", lineTerm(m.iry, m.iyb, m.angleY, m.iy), {}, {}, m.iy, LightBlue},
        {265, "IB", lineTerm(m.iyb, m.ibr, m.angleB, m.ib), {}, {}, m.ib, LightBlue},
    };
    for (const LineCurrent& line : worked) {
        draw::step(PrintSquareRoot, 10, line.y, 8, line.name, LightBlue, -1, line.a, 0);
        draw::text(afterMacro(0), line.y, ampsWorked(line.current), CalculationText);
    }

    // The phasor diagram, on the picture again, beside the working.
    CurrentPicture = Picture1;
    // The offset and the scale are shared by the drawing helpers. Positions from here on count
    // from 30 and not from the sub-topic's own offset, and the method does not put the old values
    // back when it ends.
    XOffset = 30;
    YScale = 1.0f;
    // Each phasor's label by its tip, where it crosses no phasor, axis or label before it: in
    // its own place beside the tip if it can, else the nearest clear place around the tip.
    const auto length = [&](double current) {
        // A phasor gets length 0 if the step assigns nothing, and its tip then lies on the origin.
        // The three line currents use one scale, so their lengths can be compared with each other.
        std::int16_t result = 0;
        draw::step([&] {
            result = static_cast<std::int16_t>(threePhasePhasorLength(current, m.phasorScale));
        });
        return result;
    };
    // dx and dy are the label's first choice of place, counted from the tip as the picture reports
    // it.
    struct Phasor {
        std::int16_t length;
        float angle;
        std::int32_t colour;
        QString label;
        std::int16_t dx, dy;
    };
    // The order matters twice: the dotted axes are drawn after the third entry, so the voltages
    // must come first, and an earlier label has first choice of place. A branch angle of 45
    // degrees puts IY at 330 - 45 = 285.
    const Phasor phasors[] = {
        {75, 90, White, QStringLiteral("Vyr"), -10, -15},
        {75, 210, White, QStringLiteral("Vrb"), -10, 2},
        {75, 330, White, QStringLiteral("Vby"), -10, 2},
        {length(m.ir), 105, LightRed, QStringLiteral("IR"), -10, -10},
        {length(m.iy), 330 - m.branchAngle, Yellow, QStringLiteral("IY"), -10, 2},
        {length(m.ib), 300, LightBlue, QStringLiteral("IB"), -10, 2},
    };
    // Has to agree with the centre passed to DrawPhasor and with the crossing of the dotted axes,
    // which are written out separately below.
    const QPointF origin(90, 130);
    std::vector<std::pair<QPointF, QPointF>> strokes{{QPointF(20, 130), QPointF(160, 130)},
                                                     {QPointF(90, 60), QPointF(90, 200)}};
    // All six phasors are recorded before any label is placed, so an early label also keeps off a
    // phasor that is drawn later.
    for (const Phasor& p : phasors) {
        const double dx = vb::cosDegrees(p.angle) * p.length;
        const double dy = vb::sinDegrees(p.angle) * p.length;
        // An angle that is not a finite number would give a line with no usable end, and the
        // clearance test could not judge it, so that phasor is left out of the list. The minus
        // sign is there because y grows downwards.
        if (std::isfinite(dx) && std::isfinite(dy))
            strokes.emplace_back(origin, origin + QPointF(dx, -dy));
    }
    std::vector<QRect> labels;
    // Takes the Vrb label into the diagram's frame. A label 90 wide was stored from 186 - 90 + 80
    // = 176 and becomes 146 with the offset of 30.
    if (!vrbLabelInPicture.isNull())
        labels.push_back(vrbLabelInPicture.translated(-XOffset, 0));
    const auto labelBox = [](int x, int y, const QString& label) {
        return QRect(x, y, draw::textWidth(label, plainText(Black)), 13);
    };
    const auto clear = [&](const QRect& box) {
        // Lines are kept 2 units away from the text, while labels are tested with their plain
        // boxes and may stand close to one another.
        const QRectF clearance = QRectF(box).adjusted(-2, -2, 2, 2);
        for (const auto& [from, to] : strokes) {
            if (segmentMeetsBox(from, to, clearance))
                return false;
        }
        return std::none_of(labels.begin(), labels.end(),
                            [&](const QRect& other) { return other.intersects(box); });
    };
    for (const Phasor& p : phasors) {
        // Leaves the current point at the phasor's tip, which the two steps below read before
        // anything else is drawn.
        draw::step(DrawPhasor, 0, 90, 130, p.length, p.angle, p.colour, 0);
        // The tip's x is in the picture's frame: a label at tx + dx stands XOffset further right.
        std::int16_t tx = 0;
        // As an example, the Vyr phasor points straight up, so its tip is at 90 + 30 = 120 in the
        // picture. Its own place starts the text at 120 - 10 = 110, which is drawn at 140, 20 to
        // the right of the tip.
        std::int16_t ty = 0;
        draw::step([&] { tx = vb::CInt(TargetPicture().CurrentX()); });
        draw::step([&] { ty = vb::CInt(TargetPicture().CurrentY()); });
        const int width = draw::textWidth(p.label, plainText(Black));
        // Across from the tip (its own place first), then before it, then further out.
        const int across[] = {tx + p.dx, tx - XOffset - 4 - width, tx + 2, tx + p.dx + 16,
                              tx - XOffset - 20 - width};
        const int down[] = {ty + p.dy, ty - 14, ty + 14, ty - 26, ty + 26};
        std::vector<QRect> candidates;
        // The rows are the outer loop, so the five positions across are tried at the label's own
        // height before it moves up or down. The first of the 25 candidates is the label's own
        // place.
        for (const int y : down) {
            for (const int x : across)
                candidates.push_back(labelBox(x, y, p.label));
        }
        const auto chosen = std::find_if(candidates.begin(), candidates.end(), clear);
        // If no candidate is clear the label goes to its own place and may touch something, so no
        // label is ever left out.
        const QRect box = chosen != candidates.end() ? *chosen : candidates.front();
        draw::text(static_cast<std::int16_t>(box.x()), static_cast<std::int16_t>(box.y()), p.label,
                   readableText(p.colour));
        // Recorded in either case, so the labels that follow keep off this one too.
        labels.push_back(box);
        // The dotted axes come after the voltages, under the currents.
        if (&p == &phasors[2]) {
            // Drawn once, as the comparison is by address and holds for the third entry alone. A
            // phasor added before it would move this moment to a different one.
            draw::line(2, 20, 130, 0, 140, 0, Grey);
            draw::line(2, 90, 60, 0, 0, 140, Grey);
        }
    }
}

KORVANE_WINDOW_FACTORY(ThreePhase)
