// The electrical machines topic window: its sub-topic table, the stepping buttons, and the
// drawings of the generators, the DC motor and the stepper motor.
#include "topics/electromagnetism/ElectricalMachines.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/line_gaps.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/ElectricalMachinesNotes.h"
#include "topics/electromagnetism/electromagnetism_drawing.h"
#include "topics/electromagnetism/machines_calculations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using electromagnetism_drawing::box;

struct Spot {
    std::int16_t x;
    std::int16_t y;
};

// A conductor's letter where the picture names it: "A" in the first colour, "B" in the second.
struct Letter {
    // The text also decides the colour, through conductorColour, so it has to be exactly "A" for
    // the first conductor.
    QString text;
    Spot at;
};

// The single loop at one quarter turn: the perspective view, the end view and the marker on
// the output wave.
struct LoopPosition {
    // The ends of the loop on the slip rings, held by conductor: dotA is drawn green and dotB
    // magenta whatever the turn.
    Spot dotA, dotB;
    // Held by place in the picture and not by conductor, so either may be "A"; the colour is
    // looked up from the text when the letter is drawn.
    Letter first, second;
    // Where the coil's path begins: at or beside dotA in rows 0 and 3, at or beside dotB in rows 1
    // and 2. The path then runs round the loop to the other dot.
    Spot coilAt;
    QString coil;
    // The conductors seen end on, by conductor again, placed about the circle centred on (490,
    // 58).
    Spot endA, endB;
    Letter endFirst, endSecond;
    bool cutting; // the conductors cut the flux: vertical velocity arrows, the EMF at its peak
    std::int16_t markerX; // 0: no marker
};

// Indexed by RotorPosition as a quarter turn. In rows 0 and 2 the conductors stand one above the
// other, in rows 1 and 3 side by side, and A goes top, right, bottom, left. The stepper motor
// keeps degrees such as 225 in the same field, so each reader checks for 0 to 3 before indexing.
const LoopPosition LoopPositions[4] = {
    {{120, 119},
     {90, 150},
     {"A", {160, 90}},
     {"B", {160, 131}},
     {120, 120},
     "w2 c2 m60,-20 u15 c3 m50,-16 c4 d50 c3 m-50,16 c5 u15 m-90,28",
     {490, 41},
     {490, 75},
     {"A", {486, 22}},
     {"B", {486, 82}},
     false,
     0},
    {{131, 130},
     {80, 136},
     {"B", {130, 105}},
     {"A", {175, 120}},
     {80, 136},
     "w2 c5 m85,-28 m-15,-5 c3 m45,-15 c4 m48,12 c3 m-45,15 c2 m-15,-3 m-50,18",
     {510, 58},
     {469, 58},
     {"B", {455, 52}},
     {"A", {517, 52}},
     true,
     450},
    {{120, 141},
     {90, 127},
     {"B", {160, 90}},
     {"A", {160, 131}},
     {90, 129},
     "w2 c5 m80,-24 u15 c3 m50,-16 c4 d50 c3 m-50,16 c2 u14 m-47,15",
     {490, 75},
     {490, 41},
     {"B", {486, 22}},
     {"A", {486, 82}},
     false,
     482},
    {{109, 128},
     {100, 140},
     {"A", {130, 105}},
     {"B", {175, 120}},
     {109, 128},
     "w2 c2 m60,-20 m-15,-5 c3 m45,-15 c4 m48,12 c3 m-45,15 c5 m-18,-3 m-83,28",
     {469, 58},
     {510, 58},
     {"A", {455, 52}},
     {"B", {517, 52}},
     true,
     515},
};

// Any text other than "A" takes the second colour. The pair matches the green and magenta of the
// loop's dots and of the slip rings, which is how a letter is tied to its conductor.
std::int32_t conductorColour(const QString& letter) {
    return letter == QLatin1String("A") ? Green : Magenta;
}

void letter(const Letter& l, std::int32_t colour) {
    draw::text(l.at.x, l.at.y, l.text, plainText(colour));
}

void circleArc(float style, float x, float y, float radius, std::int32_t colour, float fromDegrees,
               float toDegrees, float aspect = 1) {
    // Callers give degrees and the circle primitive takes radians. The start may be the larger
    // angle: drawCommutator asks for 285 to 75 to get the arc that passes through 0.
    draw::circle(style, x, y, radius, colour, vb::radiansFromDegrees(fromDegrees),
                 vb::radiansFromDegrees(toDegrees), aspect);
}

void logicTerms(std::int16_t x, std::int16_t y, const QString& terms) {
    draw::step([&] { PrintLogicTerms(std::int16_t{x}, y, terms, Black, 8, 0); });
}

void phasor(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length, float angle,
            std::int32_t colour) {
    // The stepper motor uses this for whatever lies at an angle: the slanting poles, the diagonal
    // flux paths and the rotor's teeth.
    draw::step(DrawPhasor, style, x, y, length, angle, colour, std::int16_t{0});
}

// The box a conductor's letter covers, in the drawing's own frame, a unit wider each way.
QRectF letterBox(const Letter& l) {
    // The measured box has the picture's horizontal offset and vertical scale in it, while the
    // flux lines are given without them, so both are taken out before the two are compared. With
    // XOffset at 60, an ink edge at 220 becomes 160, and 159 with the margin.
    const QRectF ink = TextInkBox(l.at.x, l.at.y, l.text, 8, false, 0);
    // A scale of 0 would make the divisions below fail, so it is read as 1.
    const double scale = YScale != 0 ? YScale : 1.0;
    return QRectF(QPointF(ink.left() - XOffset, ink.top() / scale),
                  QPointF(ink.right() - XOffset, ink.bottom() / scale))
        .adjusted(-1, -1, 1, 1);
}

} // namespace

// The order of the table is the sub-topic number. StepArmature tests for sub-topic 2 by number, so
// moving the DC generator's entry means changing that test as well. Each entry ties together the
// drawing, its inputs, its buttons and the handler that the buttons call.
ElectricalMachines::ElectricalMachines()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ELECTRICAL MACHINES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 3,
                   .xOffset = 60}) {
    using Q = Quantity;
    Values& v = values;
    const ValueFormatter plain = [](float value) { return FormatDecimal(value, -1); };
    const ValueFormatter metresPerSecond = [](float value) { return FormatMetresPerSec(value); };
    // The calculations button is added for the three sub-topics whose drawing calls useCalcbox:
    // the two AC generators and the DC motor. The DC generator and the stepper motor draw no
    // working and leave the toolbar unset.
    const int withCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
    const QString rotate = QStringLiteral("Rotate Armature");
    setSubTopics({
        {.heading = QStringLiteral("A Simple AC EMF Generator."),
         .draw = procedure(&ElectricalMachines::DrawSimpleAcGenerator),
         .values = {{QStringLiteral("Conductor L"), Q::Length, v.ConductorLength, nullptr,
                     std::nullopt, true},
                    {QStringLiteral("No Flux Lines"), Q::PositiveIntegerNumber, v.FluxLines, plain,
                     std::nullopt, true},
                    {QStringLiteral("Velocity V"), Q::PositiveDecimalNumber, v.ConductorVelocity,
                     metresPerSecond, std::nullopt, true}},
         .toolbar = withCalculations,
         .triggers = {.shown = {true}, .captions = {rotate}},
         .notes = ElectricalMachinesNotes::SimpleGenerator,
         .trigger = procedure(&ElectricalMachines::StepArmature)},
        {.heading = QStringLiteral("Generating a Greater EMF Output."),
         .draw = procedure(&ElectricalMachines::DrawGreaterEmfGenerator),
         .values = {{QStringLiteral("Turns N"), Q::PositiveIntegerNumber, v.Turns, plain,
                     InputLimit{.limit = 32000, .mode = -1}, true},
                    {QStringLiteral("No Flux Lines"), Q::PositiveIntegerNumber, v.FluxLines, plain,
                     std::nullopt, true},
                    // At standstill a quarter turn takes no finite time.
                    {.caption = QStringLiteral("Revolutions R"),
                     .quantity = Q::PositiveIntegerNumber,
                     .variable = v.RevsPerMinute,
                     .format = plain,
                     .magnitude = true,
                     .above = 0}},
         .toolbar = withCalculations,
         .notes = ElectricalMachinesNotes::GreaterEmf},
        {.heading = QStringLiteral("Generator with DC Output."),
         .draw = procedure(&ElectricalMachines::DrawDcGenerator),
         .triggers = {.shown = {true, true},
                      .captions = {rotate, QStringLiteral("Multiple Coils")}},
         .triggerCaptions = procedure(&ElectricalMachines::DcGeneratorCaptions),
         .notes = ElectricalMachinesNotes::DcGenerator,
         .trigger = procedure(&ElectricalMachines::StepArmature)},
        {.heading = QStringLiteral("DC Motor and Speed Control."),
         .draw = procedure(&ElectricalMachines::DrawDcMotor),
         .values = {{QStringLiteral("Supply V"), Q::PositiveVoltage, v.SupplyVoltage, nullptr,
                     std::nullopt, true},
                    {QStringLiteral("Current I"), Q::Current, v.ArmatureCurrent, nullptr,
                     std::nullopt, true},
                    {QStringLiteral("Armature Ra"), Q::Resistance, v.ArmatureResistance, nullptr,
                     InputLimit{.limit = 5, .mode = -1}, true},
                    {QStringLiteral("Series R"), Q::Resistance, v.SeriesResistance, nullptr,
                     InputLimit{.limit = 200, .mode = -1}, true}},
         .toolbar = withCalculations,
         .notes = ElectricalMachinesNotes::DcMotor},
        {.heading = QStringLiteral("Stepper Motor."),
         .draw = procedure(&ElectricalMachines::DrawStepperMotor),
         .triggers = {.shown = {true, true}, .captions = {rotate}},
         .triggerCaptions = procedure(&ElectricalMachines::StepperCaptions),
         .notes = ElectricalMachinesNotes::StepperMotor,
         .setUp = procedure(&ElectricalMachines::StartStepperAt225),
         .trigger = procedure(&ElectricalMachines::StepStepper)},
    });
}

// ---- buttons ----

void ElectricalMachines::StartStepperAt225() {
    // Replaces a quarter turn of 0 to 3 that a generator may have left in the field. The value has
    // to be a multiple of 45 from 0 to 315, because the flux path is chosen by exact angle and
    // StepStepper moves on from here in steps of 45.
    values.RotorPosition = 225;
}

// Rotate Armature turns the armature a quarter turn; the second button swaps between one coil
// and several. The marker on the single coil's output moves with each click that shows it.
void ElectricalMachines::StepArmature(int index) {
    Values& v = values;
    // The turns run 0, 1, 2, 3, 0. Testing for 3 or more, not just 3, also brings an angle left by
    // the stepper motor, such as 225, back to the first quarter turn.
    if (index == 0)
        v.RotorPosition = static_cast<std::int16_t>(v.RotorPosition >= 3 ? 0 : v.RotorPosition + 1);
    else if (index == 1)
        v.ToggleFlag = static_cast<std::int16_t>(~v.ToggleFlag);
    // Tested after the change above, so the click that returns from several coils to one moves the
    // marker too. The flag has to alternate between 0 and -1 for this: a stored 1 would turn into
    // -2 and back, and the single coil would not appear again.
    const bool singleCoilShown = SubTopic[FormNumber] == 2 && v.ToggleFlag == 0 &&
                                 v.RotorPosition >= 0 && v.RotorPosition <= 3;
    if (singleCoilShown)
        DcMarkerX = machinesNextDcMarker(DcMarkerX);
}

// Rotate Armature steps the rotor 45 degrees in the chosen direction; the second button
// chooses the other direction without moving it.
void ElectricalMachines::StepStepper(int index) {
    Values& v = values;
    if (index == 0) {
        // A set flag means clockwise, which lowers the angle. The sum is held in an int and
        // brought back into 0 to 315 before it is stored: 315 + 45 = 360 becomes 0, and 0 - 45
        // becomes 315.
        int angle = v.RotorPosition + (v.ToggleFlag != 0 ? -45 : 45);
        if (angle > 315)
            angle = 0;
        if (angle < 0)
            angle = 315;
        v.RotorPosition = static_cast<std::int16_t>(angle);
    } else if (index == 1) {
        // The same flag selects one coil or several in the DC generator. The angle stays as it is;
        // the direction shows in the caption, in the sequence text and in the next step that the
        // drawing works out.
        v.ToggleFlag = static_cast<std::int16_t>(~v.ToggleFlag);
    }
}

QStringList ElectricalMachines::DcGeneratorCaptions() const {
    // The empty string holds the first button's place, so that the second text lands on the second
    // button. That text names what a click will bring, not what is on show: with the flag set
    // several coils are drawn, and the button offers the single one.
    return {QString(), values.ToggleFlag != 0 ? QStringLiteral("Single Coil")
                                              : QStringLiteral("Multiple Coils")};
}

// The button offers the other direction.
QStringList ElectricalMachines::StepperCaptions() const {
    // A set flag is clockwise here, in StepStepper and in DrawStepperMotor; the three have to
    // agree, or the button would offer the direction already in use.
    return {QString(), values.ToggleFlag != 0 ? QStringLiteral("Anti-clockwise")
                                              : QStringLiteral("Clockwise")};
}

// ---- parts shared by the generators ----

void ElectricalMachines::drawPoleBlocks() {
    // Both blocks follow the same path and differ in their starting point and leading c command
    // alone, the second lying 200 to the right and 45 lower. A change to the shape has to be made
    // in both strings.
    draw::macro(100, 30,
                QStringLiteral("c9 m100,20 nd60 m-60,20 nd60 m-100,-20 nd60 m60,-20 bd80 br100 "
                               "m-60,20 m-100,-20 "));
    draw::macro(300, 75,
                QStringLiteral("c12 m100,20 nd60 m-60,20 nd60 m-100,-20 nd60 m60,-20 bd80 br100 "
                               "m-60,20 m-100,-20 "));
}

void ElectricalMachines::drawFluxGrid(std::int32_t colour, std::span<const QRectF> gaps) {
    // An arrowhead is left out when a gap reaches into its last stretch of the line.
    constexpr double HeadShare = 8.0 / 82.0;
    // Five rows of five lines. A step in i moves the start left and down, along the slanting pole
    // face; a step in j moves it down the face. The first line runs from (207, 58) to (287, 76).
    for (int i = 1; i <= 21; i += 5) {
        for (int j = 1; j <= 21; j += 5) {
            const QPointF from(210 - 3 * i, 55 + i + 2 * j);
            const QPointF to = from + QPointF(80, 18);
            // The helper draws the pieces between the gaps and returns how far along the line the
            // last gap ends, as a share of its length. An end beyond about 0.90 would leave no
            // room for the head.
            const double lastGapEnd = lineAroundGaps(0, from, to, colour, gaps);
            if (lastGapEnd < 1 - HeadShare)
                draw::step(DrawArrowHeadAt, static_cast<std::int16_t>(to.x()),
                           static_cast<std::int16_t>(to.y()), 135.0f, colour, std::int16_t{6});
        }
    }
}

void ElectricalMachines::drawPoleLettersAndSlipRings() {
    draw::text(140, 45, QStringLiteral("N"), boldText(LightBlue, 10));
    draw::text(287, 80, QStringLiteral("S"), boldText(LightRed, 10));
    // The rings carry the conductors' colours, green for A and magenta for B, and the loop's end
    // dots are placed on them. They are drawn before the loop, so that the dots and the coil lie
    // on top.
    draw::circle(12, 120, 130, 16, Green, 0, 0, 1.4f);
    draw::circle(12, 90, 140, 15, Magenta, 0, 0, 1.4f);
}

// ---- sub-topic 0 ----

void ElectricalMachines::DrawSimpleAcGenerator() {
    const Values& v = values;
    // The order of the calls is the order of the layers: pole blocks, flux, slip rings, then the
    // loop and its leads on top.
    drawPoleBlocks();
    // The flux runs behind the loop's letters: each line breaks where a letter stands on it.
    std::vector<QRectF> letterGaps;
    // The boxes are needed before the grid is drawn, although the letters themselves come later in
    // drawSimpleArmature. With no valid quarter turn the list stays empty and the flux lines run
    // unbroken.
    if (v.RotorPosition >= 0 && v.RotorPosition <= 3) {
        const LoopPosition& p = LoopPositions[v.RotorPosition];
        letterGaps = {letterBox(p.first), letterBox(p.second)};
    }
    drawFluxGrid(Grey, letterGaps);
    drawPoleLettersAndSlipRings();
    circleArc(0, 60, 150, 25, ButtonFace, 85, 315, 1.4f);
    draw::step(DrawArrowRight, 66, 131, ButtonFace, 6);
    draw::text(5, 115, QStringLiteral("Rotation."), plainText(Grey));
    draw::text(20, 155, QStringLiteral("X"), plainText(Black));
    draw::text(335, 48, QStringLiteral("X"), plainText(Black));
    draw::line(3, 30, 160, 0, 300, -105, Black);
    draw::text(3, 220, QStringLiteral("Carbon brushes"), plainText(Grey));
    draw::text(3, 232, QStringLiteral("contact with"), plainText(Grey));
    draw::text(3, 244, QStringLiteral("rotating slip rings."), plainText(Grey));
    draw::line(0, 60, 215, 0, 48, -70, Grey);
    draw::step(DrawResistorV, 220, 190, QStringLiteral("load"), Brown, 0.0f);
    // The end view: the pole faces with the flux between them and the conductors' path.
    box(430, 25, 20, 65, LightBlue, QStringLiteral("BF"));
    box(430, 25, 20, 65, Black, QStringLiteral("B"));
    draw::text(435, 50, QStringLiteral("N"), boldText(Yellow, 10));
    box(530, 25, 20, 65, LightRed, QStringLiteral("BF"));
    box(530, 25, 20, 65, Black, QStringLiteral("B"));
    draw::text(535, 50, QStringLiteral("S"), boldText(Yellow, 10));
    // The flux comes before the conductors' circle and dots, which have to stand on top of it.
    drawEndViewFlux();
    draw::circle(0, 490, 58, 20, Grey, 0, 0, 1);
    draw::text(140, 20, QStringLiteral("Armature rotates on X - X axis."), plainText(Black));
    draw::text(30, 291, QStringLiteral("A single loop consists of two conductors"), plainText(Red));
    draw::text(30, 303, QStringLiteral("i.e. the winding crosses the flux path twice."),
               plainText(Red));
    draw::text(435, 5, QStringLiteral("direction of velocity"), plainText(Blue));
    drawSimpleArmature();
    // The leads from the slip rings to the load. The path reaches x 220 and lifts the pen from y
    // 192 to 240, where the resistor drawn at (220, 190) stands, then returns to (102, 143) by the
    // magenta ring.
    draw::macro(130, 132, QStringLiteral("c0 m90,20 d40 bd48 d40 m-118,-32 u105"));

    // One cycle of the output, the positive half upwards.
    float previousX = 415;
    float previousY = 170;
    // Ninety steps of 4 degrees make the full 360, each 1.5 wide, so the wave runs from x 415 to
    // 550. The angle is negative because y grows downwards: near 90 degrees the sine term is about
    // -30, and the curve stands at y 140.
    for (int i = 0; i <= 90; ++i) {
        const float x = 415 + 1.5f * static_cast<float>(i);
        const auto y = static_cast<float>(170 + 30 * vb::sinDegrees(-4 * i));
        // The -1 makes the last two numbers an end point; the calls that pass 0 there give an
        // offset from the start. The first segment has no length, since the previous point starts
        // on the wave's own beginning.
        draw::line(0, previousX, previousY, -1, x, y, Blue);
        previousX = x;
        previousY = y;
    }
    draw::line(0, 415, 120, 0, 0, 100, Grey);
    draw::line(0, 415, 170, 0, 150, 0, Grey);
    draw::text(410, 108, QStringLiteral("+E"), plainText(Grey));
    draw::text(410, 220, QStringLiteral("-E"), plainText(Grey));
    // Each angle stands on the side of the axis the wave leaves free, so that the wave crosses
    // none of them: below for the positive half, above for the negative one.
    draw::text(418, 171, QStringLiteral("0") + DegreeSign, plainText(Grey));
    draw::text(440, 171, QStringLiteral("90") + DegreeSign, plainText(Grey));
    draw::text(485, 158, QStringLiteral("180") + DegreeSign, plainText(Grey));
    draw::text(525, 158, QStringLiteral("360") + DegreeSign, plainText(Grey));
    if (v.RotorPosition >= 0 && v.RotorPosition <= 3) {
        // The markers in the table follow the wave's scale: 90 degrees lies at 415 + 1.5 × 22.5 =
        // 448.75 (marker 450), 180 at 482.5 (482) and 270 at 516.25 (515). Changing the wave's
        // start or width means changing them too.
        const std::int16_t markerX = LoopPositions[v.RotorPosition].markerX;
        if (markerX != 0)
            draw::line(2, markerX, 130, 0, 0, 100, Red);
    }

    draw::text(350, 233, QStringLiteral("Conductor length = ") + FormatLength(v.ConductorLength),
               plainText(Cyan));
    draw::text(350, 248, QStringLiteral("No Flux Lines = ") + FormatDecimal(v.FluxLines, -1),
               plainText(Grey));
    draw::text(350, 263,
               QStringLiteral("Velocity of conductor V = ") +
                   FormatMetresPerSec(v.ConductorVelocity),
               plainText(Blue));
    // The leading 2 counts the loop's two conductors, both of which cut the flux. The equals sign
    // is hidden here because the label already carries one, and it ends in a factor of the
    // product.
    draw::fraction(300, 290, QStringLiteral("E (EMF) = 2 ") + Times,
                   QStringLiteral("No Flux Lines ") + Times + QStringLiteral(" (L") + Divide +
                       QStringLiteral(" 100) ") + Times + QStringLiteral(" V"),
                   QStringLiteral("1000000"), plainText(LightMagenta), draw::Equals::Hidden);
    const double emf =
        machinesSimpleGeneratorEmf(v.ConductorLength, v.FluxLines, v.ConductorVelocity);
    // The position is taken from what was drawn last, so nothing may be drawn between the fraction
    // and its result.
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + FormatVoltage(emf),
               plainText(LightMagenta));

    // Comes after the last part of the picture, because what follows is laid out in the
    // calculation box and starts again from its own top left.
    useCalcbox();
    draw::workedLine(
        10, 25, machinesSimpleGeneratorLine(v.ConductorLength, v.FluxLines, v.ConductorVelocity),
        CalculationText);
}

// The flux lines from N to S in the end view, each broken where a conductor's letter stands on
// it (and without its arrowhead where the letter covers that), so that the letters read.
void ElectricalMachines::drawEndViewFlux() {
    const int position = values.RotorPosition;
    std::vector<Letter> letters;
    // Without a valid quarter turn the list stays empty, and each line below is drawn whole with
    // its arrowhead.
    if (position >= 0 && position <= 3)
        letters = {LoopPositions[position].endFirst, LoopPositions[position].endSecond};
    // The loop below works along each line from left to right, cutting at one letter after
    // another, and would lose pieces if a letter further right came first.
    std::sort(letters.begin(), letters.end(),
              [](const Letter& a, const Letter& b) { return a.at.x < b.at.x; });
    constexpr float LineStart = 455;
    constexpr float LineEnd = 525;
    constexpr float ArrowTip = 520;
    constexpr float ArrowLength = 6;
    constexpr int LetterHeight = 12;
    // Seven lines, at y 28 to 88, run between the faces of the two poles, which end at x 450 and
    // begin at x 530.
    for (int y = 28; y <= 88; y += 10) {
        float from = LineStart;
        bool arrow = true;
        for (const Letter& l : letters) {
            // A line that just touches the top or bottom edge of a letter counts as clear of it. A
            // letter at y 52 covers the space between 52 and 64, so of these lines it breaks only
            // the one at 58.
            if (y <= l.at.y || y >= l.at.y + LetterHeight)
                continue;
            const float left = l.at.x - 2;
            const float right = l.at.x + RichTextWidth(l.text, 8, 0) + 2;
            // Skipped when the letter reaches back to the start of the remaining piece. One at x
            // 455 begins its gap at 453, left of the line's start, so the line begins after the
            // letter.
            if (left > from)
                draw::line(2, from, static_cast<float>(y), -1, left, static_cast<float>(y), Grey);
            // Taking the larger value keeps the start from moving back when two gaps overlap.
            from = std::max(from, right);
            // The head covers x 514 to 520 and stays only while each letter on the line is wholly
            // left or right of that. A letter at 517 opens its gap at 515, inside the stretch, so
            // its line loses the head.
            arrow = arrow && (right < ArrowTip - ArrowLength || left > ArrowTip);
        }
        // Nothing is left to draw when the last letter's gap reaches the end of the line.
        if (from < LineEnd)
            draw::line(2, from, static_cast<float>(y), -1, LineEnd, static_cast<float>(y), Grey);
        if (arrow)
            draw::step(DrawArrowRight, static_cast<std::int16_t>(ArrowTip),
                       static_cast<std::int16_t>(y), Grey, 6);
    }
}

// The loop at its quarter turn, in perspective and end on.
void ElectricalMachines::drawSimpleArmature() {
    const int position = values.RotorPosition;
    // An angle left by the stepper motor is no row of the table; the loop, the velocity arrows and
    // the text about the EMF are then all left out until a click gives a valid turn.
    if (position < 0 || position > 3)
        return;
    const LoopPosition& p = LoopPositions[position];
    draw::dotLarge(p.dotA.x, p.dotA.y, Green);
    draw::dotLarge(p.dotB.x, p.dotB.y, Magenta);
    letter(p.first, conductorColour(p.first.text));
    letter(p.second, conductorColour(p.second.text));
    draw::macro(p.coilAt.x, p.coilAt.y, p.coil);

    // Kept as a function because its place in the order depends on the turn: after the velocity
    // lines when the conductors cut the flux, so that the dots cover where those lines start, and
    // before them otherwise.
    const auto endView = [&] {
        draw::dotLarge(p.endA.x, p.endA.y, Green);
        draw::dotLarge(p.endB.x, p.endB.y, Magenta);
        letter(p.endFirst, conductorColour(p.endFirst.text));
        letter(p.endSecond, conductorColour(p.endSecond.text));
    };
    if (p.cutting) {
        // The left conductor moves up and the right one down. With the arrows of the other case,
        // right at the top and left at the bottom, this makes one clockwise rotation, the way A
        // advances through the table.
        draw::line(0, 469, 58, 0, 0, -25, Blue);
        draw::step(DrawArrowUp, 469, 33, Blue, 6);
        draw::line(0, 510, 58, 0, 0, 25, Blue);
        draw::step(DrawArrowDown, 510, 86, Blue, 6);
        endView();
    } else {
        endView();
        draw::line(0, 490, 41, 0, 28, 0, Blue);
        draw::step(DrawArrowRight, 518, 41, Blue, 6);
        draw::line(0, 490, 75, 0, -28, 0, Blue);
        draw::step(DrawArrowLeft, 462, 75, Blue, 6);
    }
    const QString why = p.cutting ? QStringLiteral("max EMF as conductors")
                                  : QStringLiteral("zero EMF as conductors");
    draw::text(435, 95, why, plainText(Blue));
    draw::text(435, 105,
               p.cutting ? QStringLiteral("cut across the lines")
                         : QStringLiteral("are parallel to the lines"),
               plainText(Blue));
    draw::text(435, 115, QStringLiteral("of force"), plainText(Blue));
}

// ---- sub-topic 1 ----

void ElectricalMachines::DrawGreaterEmfGenerator() {
    const Values& v = values;
    drawPoleBlocks();
    // No gaps are passed, as this picture puts no conductor letters in the flux.
    drawFluxGrid(Cyan, {});
    draw::text(250, 300,
               QStringLiteral("Lines of force are cut four times during each revolution."),
               plainText(Black));
    drawPoleLettersAndSlipRings();
    draw::step(DrawResistorV, 220, 190, QStringLiteral("load"), Brown, 0.0f);
    // The coil is drawn in one fixed place, with its ends where the simple generator has them at
    // its first quarter turn: this sub-topic has no Rotate Armature button, and RotorPosition is
    // not read.
    draw::dotLarge(120, 119, Green);
    draw::dotLarge(90, 150, Magenta);
    draw::macro(120, 120,
                QStringLiteral("w2 c1 m60,-20 u20 m55,-19 d70 m-45,15 u53 m33,-11 d40 m-45,14 u17 "
                               "m-88,30"));
    draw::macro(130, 132, QStringLiteral("c0 m90,20 d40 bd48 d40 m-118,-32 u105"));
    draw::text(400, 30, QStringLiteral("Turns = ") + FormatDecimal(v.Turns, -1), plainText(Blue));
    draw::text(400, 45, QStringLiteral("No Flux Lines = ") + FormatDecimal(v.FluxLines, -1),
               plainText(Cyan));
    draw::text(400, 60,
               QStringLiteral("Revolutions = ") + FormatDecimal(v.RevsPerMinute, -1) +
                   QStringLiteral("/min"),
               plainText(Magenta));

    // Worked once and used for the picture and for the calculation box, so that both show the same
    // time and EMF. It relies on the table's bound of more than 0 revolutions. At 3000 a minute
    // the quarter turn takes 60/(4 × 3000) = 0.005s.
    const MachinesQuarterTurn q = machinesQuarterTurn(v.Turns, v.FluxLines, v.RevsPerMinute);
    draw::fraction(250, 240, QStringLiteral("Quarter revolution t"), QStringLiteral("60"),
                   QStringLiteral("4 ") + Times + QStringLiteral(" Revolutions"), plainText(Green));
    draw::text(draw::afterLast(5), 240, QStringLiteral(" = ") + FormatTime(q.time),
               plainText(Green));
    draw::fraction(250, 270, QStringLiteral("Average EMF = 2 ") + Times,
                   // The line multiplies by 1/t, the quarter turns a second.
                   QStringLiteral(" No Flux Lines ") + Times + QStringLiteral(" turns ") + Times +
                       QStringLiteral(" 1/t"),
                   QStringLiteral("100000000"), plainText(Red), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 270, QStringLiteral(" = ") + FormatVoltage(q.averageEmf),
               plainText(Red));

    useCalcbox();
    // The working runs across one row: 60 over 4 times the revolutions, then 1 over the quarter
    // turns a second, then the time. For 3000 a minute that is 60/12000 = 1/200 = 0.005s. Each
    // part is placed from the end of the one before, so they have to be drawn in this order.
    draw::fraction(10, 25, QStringLiteral("Quarter revolution t"), QStringLiteral("60"),
                   QStringLiteral("4 ") + Times + QLatin1Char(' ') +
                       FormatValue(v.RevsPerMinute, 0),
                   CalculationText);
    // The empty label makes this fraction carry on from the one to its left.
    draw::fraction(draw::afterLast(10), 25, QString(), QStringLiteral("1"),
                   machinesPerSecondText(q), CalculationText);
    // Worked from a rate a second, the time reads in seconds before the change of prefix.
    draw::text(draw::afterLast(10), 25,
               QStringLiteral(" = ") + FormatRoundedUnitChange(q.time, u"s", FormatTime(q.time)),
               CalculationText);
    // Takes the quarter turn already worked, not the revolutions, so the EMF follows from the same
    // time as the row above.
    draw::workedLine(10, 60, machinesAverageEmfLine(v.Turns, v.FluxLines, q), CalculationText);
}

// ---- sub-topic 2 ----

void ElectricalMachines::DrawDcGenerator() {
    draw::macro(95, 80,
                QStringLiteral("c0 r60 nm30,-15 d40 nm30,-15 l70 br220 l60 u40 nm30,-15 r70 "));
    // The circuit from brush to brush: it starts at (172, 100) on the left brush and ends at (222,
    // 100) on the right one. Along y 200 the pen is lifted from x 167 to 227, where the load
    // resistor stands.
    draw::macro(172, 100, QStringLiteral("c0 m-60,60 d40 r55 br60 r55 u40 m-60,-60"));
    draw::step(DrawResistorH, 165, 200, QStringLiteral("load"), Cyan, 0.0f);
    draw::text(130, 90, QStringLiteral("N"), plainText(Grey, 12));
    draw::text(255, 90, QStringLiteral("S"), plainText(Grey, 12));
    draw::text(100, 28, QStringLiteral("Coil with one turn"), plainText(Grey));
    draw::text(100, 40, QStringLiteral("connected across"), plainText(Grey));
    draw::text(100, 52, QStringLiteral("commutator"), plainText(Grey));
    circleArc(0, 280, 40, 25, ButtonFace, 85, 315);
    draw::step(DrawArrowRight, 286, 21, ButtonFace, 6);
    draw::text(305, 35, QStringLiteral("Rotation."), plainText(Grey));
    draw::line(3, 80, 190, 0, 220, -165, Black);
    draw::text(70, 195, QStringLiteral("X"), plainText(Black));
    draw::text(305, 18, QStringLiteral("X"), plainText(Black));
    draw::line(0, 315, 175, 0, 0, 100, Grey);
    draw::line(0, 315, 225, 0, 250, 0, Grey);
    draw::text(310, 163, QStringLiteral("+E"), plainText(Grey));
    draw::text(310, 275, QStringLiteral("-E"), plainText(Grey));
    // The axes are drawn first, so that the pulses and the marker lie over them.
    drawOutputPulses();
    // The average level stands 14 above the base line at y 225. The mean of a half sine 20 high is
    // 20 × 2/π, about 12.7, so the line is close to it, as the text below says.
    draw::line(2, 315, 211, 0, 250, 0, Grey);
    draw::text(316, 231, QStringLiteral("0") + DegreeSign, plainText(Grey));
    draw::text(334, 231, QStringLiteral("90") + DegreeSign, plainText(Grey));
    draw::text(356, 231, QStringLiteral("180") + DegreeSign, plainText(Grey));
    draw::text(397, 231, QStringLiteral("360") + DegreeSign, plainText(Grey));
    draw::text(350, 250, QStringLiteral("Approximation of generator output"), plainText(Grey));
    draw::text(350, 262, QStringLiteral("showing the average DC level."), plainText(Grey));
    drawCommutator();
}

// Half sines above the base line: four trains from several coils, or one from a single coil
// with the marker where the click left it.
void ElectricalMachines::drawOutputPulses() {
    // Kept outside the function and so carried from one pulse to the next. That works because a
    // pulse ends at 180 degrees, where the height is 0 again, and the next one starts from the
    // base line.
    int previousY = 0;
    const auto pulse = [&](int x0, std::int32_t colour) {
        int previousI = 0;
        for (int i = 0; i <= 45; ++i) {
            // The negative angle turns the half sine upwards, as y grows downwards: at i = 22 it
            // gives -20, the peak, and at i = 45 it is back at 0.
            const int y = vb::CInt(20 * vb::sinDegrees(-4 * i));
            draw::line(0, static_cast<float>(x0 + previousI), static_cast<float>(225 + previousY),
                       -1, static_cast<float>(x0 + i), static_cast<float>(225 + y), colour);
            previousI = i;
            previousY = y;
        }
    };
    if (values.ToggleFlag != 0) {
        // Four trains of five pulses, each train 10 to the right of the one before. A pulse is 45
        // wide and repeats every 46. The first train starts at 10 + 265 + 46 = 321, where the
        // single coil's train starts as well.
        for (int k = 10; k <= 40; k += 10)
            for (int m = 1; m <= 5; ++m)
                pulse(k + 265 + 46 * m, Magenta);
        draw::text(350, 274, QStringLiteral("Increasing the number of pulses using"),
                   plainText(Grey));
        draw::text(350, 286, QStringLiteral("multiple coils smooths output."), plainText(Grey));
        return;
    }
    for (int m = 1; m <= 5; ++m)
        pulse(275 + 46 * m, Blue);
    // A marker that has not been placed yet, or lies left of the wave, is shown at 320, just
    // before the first pulse. The stored value is left alone; StepArmature moves it on.
    const std::int16_t markerX = std::max<std::int16_t>(DcMarkerX, 320);
    draw::line(3, markerX, 180, 0, 0, 45, Red);
    draw::text(350, 274, QStringLiteral("Single coil output."), plainText(Grey));
}

// The coil on its commutator at the armature's quarter turn, the brushes fixed.
void ElectricalMachines::drawCommutator() {
    const int position = values.RotorPosition;
    if (position < 0 || position > 3)
        return;
    // Even turns have the coil upright, A at the top in 0 and at the bottom in 2; odd turns have
    // it level, A on the right in 1 and on the left in 3.
    const bool upright = position % 2 == 0;
    // The segment joined to A is brown, B's light red; A turns from the top clockwise.
    const bool aFirst = position < 2; // A on the upper (0) or the right (1) segment
    // First means the top segment when upright and the right one when level. The colour goes with
    // the conductor, so the two segments swap colours after half a turn.
    const std::int32_t firstSegment = aFirst ? Brown : LightRed;
    const std::int32_t secondSegment = aFirst ? LightRed : Brown;
    // The brushes are drawn after the segments in both cases and in the same place: they stand
    // still while the commutator turns.
    const auto brushes = [] {
        box(172, 95, 5, 10, Black, QStringLiteral("BF"));
        box(221, 95, 5, 10, Black, QStringLiteral("BF"));
    };
    const auto label = [&](std::int16_t x, std::int16_t y, bool isA) {
        draw::text(x, y, isA ? QStringLiteral("A") : QStringLiteral("B"),
                   plainText(isA ? Blue : Red));
    };
    if (upright) {
        draw::macro(200, 84, QStringLiteral("w2 c8 u21 m+15,-12 d36 bd21 d25 m-15,12 u27 "));
        // Each segment spans 150 degrees, which leaves gaps of 30 degrees at the left and right.
        // The brushes stand level with these gaps, the moment at which the coil cuts no flux.
        circleArc(14, 200, 100, 20, firstSegment, 15, 165);
        circleArc(14, 200, 100, 20, secondSegment, 195, 345);
        brushes();
        label(185, 68, aFirst);
        label(185, 120, !aFirst);
        // Leaves out the current arrows and the polarity signs, which belong to the level coil.
        return;
    }
    draw::macro(180, 100, QStringLiteral("w2 c8 l18 m+28,-17 r70 m-28,17 l5"));
    // The same two segments a quarter turn on. The first runs from 285 through 0 to 75, on the
    // right, so the gaps are now at the top and bottom and each brush lies against the middle of a
    // segment.
    circleArc(14, 200, 100, 20, firstSegment, 285, 75);
    circleArc(14, 200, 100, 20, secondSegment, 105, 255);
    brushes();
    label(220, 115, aFirst);
    label(170, 115, !aFirst);
    // Level, the coil cuts the flux: the current through the load and its polarity.
    draw::line(0, 230, 130, 0, 40, 40, LightBlue);
    draw::step(DrawArrowHeadAt, 270, 170, 101.0f, LightBlue, 7);
    draw::line(0, 165, 130, 0, -40, 40, LightBlue);
    draw::step(DrawArrowHeadAt, 165, 130, 210.0f, LightBlue, 6);
    draw::line(0, 160, 220, 0, 80, 0, LightBlue);
    draw::step(DrawArrowLeft, 160, 220, LightBlue, 6);
    draw::text(240, 183, QStringLiteral("+"), plainText(Black, 12));
    draw::text(150, 183, QStringLiteral("-"), plainText(Black, 12));
}

// ---- sub-topic 3 ----

void ElectricalMachines::DrawDcMotor() {
    const Values& v = values;
    draw::macro(95, 80,
                QStringLiteral("c0 r60 nm30,-15 d40 nm30,-15 l70 br220 l60 u40 nm30,-15 r70 "));
    // The supply circuit runs from the left brush to the right one. At x 50 the pen is lifted from
    // y 73 to 125 to leave room for the battery drawn at (50, 70).
    draw::macro(170, 100, QStringLiteral("c0 m-10,-10 u55 l110 d38 bd52 d38 r185 u55 m-10,-10"));
    draw::step(DrawBattery, 50, 70, 5, -1);
    draw::text(135, 90, QStringLiteral("N"), plainText(Grey, 12));
    draw::text(250, 90, QStringLiteral("S"), plainText(Grey, 12));
    draw::macro(200, 80, QStringLiteral("w2 c8 u18 m+15,-12 d40 bd18 d25 m-15,12 u27 "));
    circleArc(14, 200, 100, 20, LightCyan, 15, 165);
    circleArc(14, 200, 100, 20, LightMagenta, 195, 345);
    box(172, 95, 5, 10, Black, QStringLiteral("BF"));
    box(221, 95, 5, 10, Black, QStringLiteral("BF"));
    // Four turns of the field coil on each side, 10 apart, each made up of a slanting top, a front
    // and a short return.
    for (const int start : {100, 270}) {
        for (int x = start; x <= start + 30; x += 10) {
            draw::line(12, static_cast<float>(x), 75, 0, 30, -15, Magenta);
            draw::line(12, static_cast<float>(x), 75, 0, -3, 55, Magenta);
            draw::line(-2, 0, 0, 0, 12, -8, Magenta);
        }
    }
    draw::text(180, 10, QStringLiteral("Field coils added to create"), plainText(Magenta));
    draw::text(180, 22, QStringLiteral("electro-magnetic field."), plainText(Magenta));

    // The circuit: the motor with its armature resistance, the series resistor and the field.
    draw::dot(300, 275, Black);
    draw::dot(540, 275, Black);
    draw::circle(0, 455, 200, 40, Black);
    // Ra's value stands under it inside the armature's circle where it fits there (the circle
    // is 72 wide at the value's lowest row); a longer one stands right of the circle, above its
    // lead, where the row is free.
    const QString armatureValue = FormatResistance(v.ArmatureResistance);
    // The limit of 66 leaves 3 clear on each side of the 72 available. The width is measured in
    // the small size in which the value is printed, so the two sizes have to change together.
    const bool valueInCircle = draw::textWidth(armatureValue, plainText(LightBlue, 7)) <= 66;
    // A resistance of 0 keeps the symbol from printing a value, as in the calls for the load; the
    // text to the right of the circle then gives it.
    draw::step(DrawResistorH, 420, 200, QStringLiteral("a"), LightBlue,
               valueInCircle ? v.ArmatureResistance : 0.0f);
    if (!valueInCircle)
        draw::text(506, 186, armatureValue, plainText(LightBlue, 7));
    box(408, 195, 5, 10, Black, QStringLiteral("BF"));
    box(497, 195, 5, 10, Black, QStringLiteral("BF"));
    draw::step(DrawResistorH, 320, 200, QStringLiteral("series"), LightRed, v.SeriesResistance);
    // The arrow that makes it variable crosses the body at a slant that passes between its
    // name above and its value below, clear of both. A long value reaches under the arrow's
    // tail: the arrow then starts where it leaves the value.
    const QPointF tail(314, 220);
    const QPointF head(394, 186);
    std::int16_t valueWidth = 0;
    // The width is filled in from inside the step and read straight afterwards, so it has to run
    // before the box is worked out; left at 0, the box would be 4 wide and a long value would not
    // be noticed.
    draw::step([&] { valueWidth = RichTextWidth(FormatResistance(v.SeriesResistance), 7, 0); });
    // The value is centred on x 357 under the resistor. The box adds 2 on each side and covers y
    // 207 to 219.
    const QRectF valueBox(357 - valueWidth / 2.0 - 2, 207, valueWidth + 4, 12);
    const auto underValue = stretchInside(tail, head, valueBox);
    // The second number is how far along the arrow the value's box ends. A value 60 wide covers x
    // 325 to 389, and the arrow leaves its top at y 207, 13/34 of the way, so it starts near
    // (344.6, 207). An arrow that misses the box keeps its full length.
    const QPointF start = underValue ? tail + (head - tail) * underValue->second : tail;
    draw::line(0, static_cast<float>(start.x()), static_cast<float>(start.y()), -1,
               static_cast<float>(head.x()), static_cast<float>(head.y()), LightRed);
    draw::step(DrawArrowHeadAt, 394, 186, 186.0f, LightRed, 8);
    // Five arcs of radius 8 set 16 apart, so that they touch. They span x 378 to 458, where the
    // leads of the circuit drawn next leave off on the left and, at 457, on the right.
    for (int k = 1; k <= 65; k += 16)
        circleArc(0, static_cast<float>(385 + k), 275, 8, Magenta, 1, 185);
    // One path draws the whole circuit. Along y 200 the pen is lifted from x 330 to 380 for the
    // series resistor and from 420 to 480 for the armature resistance; the field coils lie in
    // parallel with that branch.
    draw::macro(300, 305, QStringLiteral("c0 u30 nr78 u75 r30 br50 r40 br60 r60 d75 nd30 l83"));
    draw::dotLarge(300, 305, Red);
    draw::dotLarge(540, 305, Red);
    draw::step(DrawHorizontalLabelArrow, 302, 305, 115, Red, FormatVoltage(v.SupplyVoltage), -1,
               -1);
    draw::text(305, 280, QStringLiteral("+"), boldText(Black));
    draw::text(530, 280, QStringLiteral("-"), boldText(Black));
    draw::text(390, 255, QStringLiteral("Field coils"), plainText(Magenta));
    draw::step(DrawHorizontalLabelArrow, 320, 240, 100, Blue, FormatCurrent(v.ArmatureCurrent), 0,
               -1);

    draw::text(370, 30, QStringLiteral("Design parameters.  rev/sec = 25"), underlinedText(Black));
    draw::text(500, 45, QStringLiteral("or 1500 rpm"), underlinedText(Black));
    draw::text(370, 50, QStringLiteral("Voltage V = 500V"), plainText(Red));
    draw::text(370, 65, QStringLiteral("Armature Current Ia = 2A"), plainText(Blue));
    draw::text(370, 80, QStringLiteral("Armature Resistance Ra = .5ohms"), plainText(LightBlue));
    draw::text(370, 95, QStringLiteral("Series Resistance R = 200ohms"), plainText(LightRed));
    draw::text(370, 110,
               QStringLiteral("Back-EMF = V - (Ia ") + Times + QStringLiteral(" (R + Ra))"),
               plainText(Brown));
    // The numbers in these texts are fixed and work out at 500 - 2 × 200.5 = 99V. They and
    // MachinesDesignBackEmf describe the same motor, so they have to change together.
    draw::text(425, 125, QStringLiteral("= 500 - (2 ") + Times + QStringLiteral(" (200 + .5))"),
               plainText(Brown));
    draw::text(425, 140, QStringLiteral("= ") + FormatVoltage(MachinesDesignBackEmf),
               plainText(Brown));

    draw::text(-10, 168, QStringLiteral("Running conditions."), underlinedText(Black));
    draw::text(-10, 185, QStringLiteral("Voltage V = ") + FormatVoltage(v.SupplyVoltage),
               plainText(Red));
    draw::text(-10, 200,
               QStringLiteral("Armature Current Ia = ") + FormatCurrent(v.ArmatureCurrent),
               plainText(Blue));
    draw::text(-10, 215,
               QStringLiteral("Armature Resistance Ra = ") + FormatResistance(v.ArmatureResistance),
               plainText(LightBlue));
    draw::text(-10, 230,
               QStringLiteral("Series Resistance R = ") + FormatResistance(v.SeriesResistance),
               plainText(LightRed));
    // The result is worked once and serves the back-EMF, the stall warning, the speed and the
    // working in the calculation box.
    const MachinesMotorSpeed m = machinesMotorSpeed(v.SupplyVoltage, v.ArmatureCurrent,
                                                    v.ArmatureResistance, v.SeriesResistance);
    // A stalled motor is shown with 0V and a note, not with the back-EMF held in the result.
    draw::text(-10, 245,
               QStringLiteral("New Back-EMF = ") +
                   (m.stalled ? FormatVoltage(0.0f) + QStringLiteral(" (stalled)")
                              : FormatVoltage(m.backEmf)),
               plainText(Brown));
    // The supply cannot drive the current through the two resistances: the motor stands
    // still. Said once the picture is drawn.
    if (m.stalled)
        warnAfterRedraw(
            QStringLiteral("%1 cannot drive %2 through %3 (Ra + R): the IR drop "
                           "exceeds the supply.\nThe motor stalls: no back-EMF "
                           "and no speed.")
                .arg(FormatVoltage(v.SupplyVoltage), FormatCurrent(v.ArmatureCurrent),
                     FormatResistance(static_cast<float>(vb::asShown(v.ArmatureResistance) +
                                                         vb::asShown(v.SeriesResistance)))),
            QStringLiteral("Motor stalled."));
    // Speed goes in proportion to back-EMF. Against the design's 99V at 25 revs/sec, a new
    // back-EMF of 49.5V gives 12.5 revs/sec, or 750 rpm.
    draw::fraction(-10, 270, QStringLiteral("New speed = design speed ") + Times,
                   QStringLiteral("New Back-EMF"), QStringLiteral("Design Back-EMF"),
                   plainText(Cyan), draw::Equals::Hidden);
    // Under the fraction, unless a long speed would run into the circuit's left wire (x 300):
    // then it ends short of the wire, no further left than the picture's margin.
    const QString speedText = QStringLiteral(" = ") + FormatDecimal(m.revsPerSecond, -1) +
                              QStringLiteral(" revs/sec or ") + FormatDecimal(m.rpm, -1) +
                              QStringLiteral(" rpm");
    const int speedWidth = draw::textWidth(speedText, plainText(Cyan));
    // The right end is held to x 286, 14 short of the wire. A text 200 wide stays at 58, one 250
    // wide moves to 36, and one 320 wide stops at the margin of -10.
    draw::text(static_cast<std::int16_t>(std::max(-10, std::min(58, 286 - speedWidth))), 295,
               speedText, plainText(Cyan));

    useCalcbox();
    // The result is passed in along with the inputs, so the working ends on the speed that the
    // picture shows.
    const QList<WorkedLine> lines = machinesMotorSpeedLines(
        v.SupplyVoltage, v.ArmatureCurrent, v.ArmatureResistance, v.SeriesResistance, m);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 4 ----

void ElectricalMachines::DrawStepperMotor() {
    const Values& v = values;
    // Set ahead of the first shape, so that the whole picture is drawn to one vertical scale.
    YScale = 1.01f;
    const bool clockwise = v.ToggleFlag != 0;
    // The stator: four pole pairs on the yoke.
    box(115, 140, 165, 20, LightBlue, QStringLiteral("BF"));
    box(189, 75, 22, 150, LightBlue, QStringLiteral("BF"));
    draw::circle(0, 200, 150, 5, Black);
    // The slanting pole pieces end under the yoke, short of the letters that stand on it.
    for (const float angle : {45.0f, 315.0f, 135.0f, 225.0f})
        phasor(30, 200, 150, 70, angle, LightBlue);
    // Drawn over the outer ends of the poles. The flux arcs that follow lie on this ring, at radii
    // 86 and 82.
    draw::circle(30, 200, 150, 83, Cyan);
    // The flux round the yoke, broken where a pole's letter stands on it (every 45 degrees).
    for (const float radius : {86.0f, 82.0f}) {
        // Each arc runs from 7 to 38 degrees past a pole, which leaves 14 degrees free around each
        // multiple of 45 for the letter there.
        for (int pole = 0; pole < 8; ++pole) {
            const auto from = static_cast<float>(45 * pole + 7);
            circleArc(4, 200, 150, radius, LightCyan, from, from + 31);
        }
    }
    // Clears the middle, where the pole pieces cross, to make room for the rotor. It has to come
    // after the poles and before the rotor, whose teeth reach 45 from the centre and so leave a
    // gap of 5.
    draw::circle(-2, 200, 150, 50, White);
    // Three turns on each of the upright and level poles; the loop after it does the same for the
    // slanting ones.
    for (int i = 1; i <= 11; i += 5) {
        draw::line(12, 187, static_cast<float>(85 + i), 0, 25, -5, LightMagenta);
        draw::line(12, 187, static_cast<float>(207 + i), 0, 25, -5, LightMagenta);
        draw::line(12, static_cast<float>(133 + i), 164, 0, 3, -27, LightMagenta);
        draw::line(12, static_cast<float>(252 + i), 164, 0, 3, -27, LightMagenta);
    }
    for (int i = 1; i <= 9; i += 4) {
        const auto f = [](int value) { return static_cast<float>(value); };
        draw::line(12, f(142 + i), f(110 + i), 0, 17, -16, LightMagenta);
        draw::line(12, f(228 + i), f(196 + i), 0, 17, -16, LightMagenta);
        draw::line(12, f(240 - i), f(95 + i), 0, 17, 14, LightMagenta);
        draw::line(12, f(154 - i), f(180 + i), 0, 17, 14, LightMagenta);
    }
    // Comes after the white disc, which would hide it, and before the hub dot and the flux path,
    // which lie across it.
    draw::step(&ElectricalMachines::DrawStepperRotor, this);
    draw::dotLarge(200, 150, Black);

    // The flux path through the energised poles, from the yoke on one side to the yoke on the
    // other: it stops short of the poles' letters, which stand on the yoke at its ends.
    switch (v.RotorPosition) {
    case 0:
    case 180:
        draw::line(4, 127, 148, 0, 146, 0, LightCyan);
        draw::line(4, 127, 152, 0, 146, 0, LightCyan);
        break;
    case 45:
    case 225:
        phasor(4, 153, 193, 128, 45, LightCyan);
        phasor(4, 153, 198, 128, 45, LightCyan);
        break;
    case 90:
    case 270:
        draw::line(4, 197, 78, 0, 0, 140, LightCyan);
        draw::line(4, 203, 78, 0, 0, 140, LightCyan);
        break;
    case 135:
    case 315:
        phasor(4, 153, 101, 128, 315, LightCyan);
        phasor(4, 153, 107, 128, 315, LightCyan);
        break;
    default:
        break;
    }
    // Worked while drawing, from the angle, the direction and the step held so far, and stored for
    // the parts below: the highlighted row and the levels on the bases both read it, so it has to
    // be set before them.
    SequenceStep = static_cast<std::int16_t>(
        machinesStepperNextStep(v.RotorPosition, clockwise, SequenceStep));

    draw::line(3, 10, 270, 0, 280, 73, Grey, QStringLiteral("B"));
    draw::text(20, 345, QStringLiteral("Control logic"), plainText(Grey));
    draw::text(200, 345,
               clockwise ? QStringLiteral("Clockwise sequence.")
                         : QStringLiteral("Anti clockwise sequence."),
               plainText(Black));
    draw::text(197, 62, QStringLiteral("A"), boldText(Yellow));
    draw::text(197, 223, QStringLiteral("A"), boldText(Yellow));
    draw::text(113, 142, QStringLiteral("C"), boldText(Yellow));
    draw::text(277, 142, QStringLiteral("C"), boldText(Yellow));
    draw::text(252, 88, QStringLiteral("B"), boldText(Yellow));
    draw::text(137, 199, QStringLiteral("B"), boldText(Yellow));
    draw::text(137, 88, QStringLiteral("D"), boldText(Yellow));
    draw::text(252, 202, QStringLiteral("D"), boldText(Yellow));

    // The four drivers and the coil pairs they switch.
    for (const std::int16_t x : {10, 80, 150, 220})
        draw::step(DrawNpnTransistorSmall, x, 300);
    draw::line(0, 63, 337, 0, 210, 0, Black);
    draw::step(DrawEarth, 170, 337);
    draw::dot(170, 337, Black);
    for (const std::int16_t x : {63, 133, 203, 273})
        draw::dot(x, 271, Black);
    // From left to right the drivers switch D, C, B and A, the order of the table's heading, so
    // the levels can be handed out by index.
    const QString names[4] = {QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"),
                              QStringLiteral("A")};
    for (int k = 0; k < 4; ++k)
        draw::text(static_cast<std::int16_t>(35 + 70 * k), 270, names[k], boldText(LightBlue));
    // Each of these four paths starts at a driver's dot and passes through its two opposite poles,
    // with the pen lifted where it goes behind each one, then runs to the supply rail near x 329.
    // The last path, for A, also draws that rail, from y 52 down to 252 at the 5V dot.
    draw::macro(63, 270,
                QStringLiteral("c1 u200 r70 f11 bg11 h11 u35 r180 d170 l25 h11 bg11 c12 f11 r61"));
    draw::macro(133, 270,
                QStringLiteral("c0 u3 c2 l50 u130 r28 bd20 l20 u115 r220 d98 l23 bd20 c12 r41"));
    draw::macro(203, 270,
                QStringLiteral("c4 u10 l80 u41 e11 bf11 g11 d25 r160 u183 l28 g11 bf11 c12 e11 "
                               "r52"));
    draw::macro(273, 270,
                QStringLiteral("c5 u20 l82 u11 br20 d5 l137 u192 r115 d10 br20 c12 u10 r120 "
                               "d200"));
    draw::dotLarge(329, 250, LightRed);
    draw::text(310, 240, QStringLiteral("5V"), plainText(LightRed));

    // The coil table: the next step highlighted, the levels now on the bases beside it.
    // The highlight fills its row from rule to rule (the last row's is the table's bottom), the
    // digits well inside it.
    const float rowRules[5] = {280, 294, 308, 322, 337};
    // Brings any step into 0 to 3, negative ones included, since % keeps the sign in C++: -1 gives
    // -1 + 4 = 3, and 5 gives 1. The result indexes rowRules, where nextRow + 1 has to exist too.
    const int nextRow = ((SequenceStep % 4) + 4) % 4;
    // The height is the distance to the next rule, 14 for the first three rows and 15 for the
    // last. The box is filled, so it comes before the table's rules and digits.
    box(460, rowRules[nextRow], 130, rowRules[nextRow + 1] - rowRules[nextRow], Yellow,
        QStringLiteral("BF"));
    const QStringList levels =
        machinesStepperLevels(SequenceStep, clockwise).split(QLatin1Char('-'));
    // The size is checked as well, so a text with fewer than four levels leaves the remaining
    // bases blank and does not read past the list.
    for (int k = 0; k < 4 && k < levels.size(); ++k)
        draw::text(static_cast<std::int16_t>(15 + 70 * k), 305, levels[k], boldText(LightRed));
    box(460, 265, 130, 72, Black, QStringLiteral("B"));
    for (const float y : {280.0f, 294.0f, 308.0f, 322.0f})
        draw::line(0, 460, y, 0, 130, 0, Black);
    logicTerms(473, 266, QStringLiteral("D-C-B-A"));
    // Each row's text starts 1 below its rule: 281, 295, 309 and 323 for the rules at 280, 294,
    // 308 and 322.
    for (int row = 0; row < MachinesStepperRows; ++row)
        logicTerms(473, static_cast<std::int16_t>(281 + 14 * row), machinesStepperRow(row));
    draw::text(470, 340, QStringLiteral("Next step in sequence."), plainText(Black));
}

// A grey rotor with six teeth 60 degrees apart, one pointing at the rotor's angle.
void ElectricalMachines::DrawStepperRotor() {
    const int angle = values.RotorPosition;
    // Seven strokes for six teeth: the first, at angle + 360, falls on the last, at angle. As 180
    // is three times 60, a tooth also points the opposite way, so both poles of a pair have one in
    // front of them.
    for (int a = angle + 360; a >= angle; a -= 60)
        phasor(20, 200, 150, 45, static_cast<float>(a), Grey);
    // Covers the inner 40 of each 45 long tooth, so that 5 of it stands out from the body.
    draw::circle(-2, 200, 150, 40, Grey);
}

KORVANE_WINDOW_FACTORY(ElectricalMachines)
