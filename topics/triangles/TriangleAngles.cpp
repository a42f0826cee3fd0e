// The triangle angles topic window: its sub-topic table, the random figures and their
// drawings.
#include "topics/triangles/TriangleAngles.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/TriangleAnglesNotes.h"
#include "topics/triangles/figure_labels.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <algorithm>

namespace {

// A retry loop that draws until the figure fits gives up after this many draws and keeps
// the last one that fitted.
constexpr int MaximumDraws = 200;

// The key under which Picture2 is registered in the constructor and which the locus row lists in
// its controls. Both places must use the same text, or the row would not refer to the object.
const QString ObjectGroup = QStringLiteral("object");
// DrawLocus relies on this size without naming it: its lines aim at left + 16, the middle of the
// object, so a new size means changing those offsets and the circles' centre as well.
constexpr int ObjectPixels = 32;
// At 32 units high the object spans 105 to 137 and so straddles the path, which DrawLocus draws at
// y 125. The top is fixed; dragging changes only the left position.
constexpr double ObjectTop = 105;

// The object of the locus: a small target in a white square, dragged with the mouse.
vb::PictureBox* makeObject(vb::PictureBox* parent) {
    auto* object = new vb::PictureBox(parent);
    object->SetName(QStringLiteral("Picture2"));
    object->resize(ObjectPixels, ObjectPixels);
    object->SetBackColor(vb::rgb(255, 255, 255));
    object->SetDragMode(1);
    object->SetFillStyle(vb::FillStyle::Solid);
    object->SetFillColor(vb::standardColour(LightRed));
    object->Circle({16, 16}, 10, vb::standardColour(Red));
    // The order of the two discs matters: the white one of radius 4 goes over the red one of
    // radius 10 and leaves a ring 6 wide. Drawn first, it would be covered.
    object->SetFillColor(vb::standardColour(White));
    object->Circle({16, 16}, 4, vb::standardColour(Red));
    // Starts hidden because the object belongs to one sub-topic only, the locus, whose row names
    // its group.
    object->SetVisible(false);
    return object;
}

// The radius of the angles' marks, which the corners' names keep off.
constexpr float AngleMarkRadius = 30;

// An angle's mark from `from` anticlockwise to `to` degrees.
void arc(float x, float y, std::int32_t colour, float from, float to) {
    // Zero degrees points right. A left-hand base corner is therefore marked from 0 to its angle
    // and a right-hand one from 180 less its angle to 180, as the draw methods below do.
    draw::angleMark(x, y, AngleMarkRadius, colour, from, to);
}

} // namespace

// Hands the window's settings to TopicWindow, then builds the table that ties the class together.
// A row joins a draw procedure to its heading, notes and buttons and, where needed, to a setUp
// that prepares the figure and a trigger that answers the buttons. The setUp, trigger and drop
// methods change the triangle, quadrilateral and values members; the draw methods only read them,
// so redrawing leaves the figure as it was.
TriangleAngles::TriangleAngles()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRIANGLE ANGLES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    // Seeds the generator before the figure methods draw from vb::Rnd, so that the figures need
    // not follow the same sequence on each run.
    vb::Randomize();
    // Must come before the registration and the drop connection below: placeObject dereferences
    // Picture2 without a check.
    Picture2 = makeObject(Picture1);
    addExtraControl(ObjectGroup, {Picture2});
    // Passing this as the context object makes Qt drop the connection when the window is
    // destroyed, so the lambda cannot run with a dangling this.
    connect(Picture1, &vb::PictureBox::DragDrop, this,
            [this](vb::Control* source, double x, double y) {
                // The inner lambda holds source, x and y by reference, so it is valid only while
                // this slot is still running and must not be stored for later.
                vb::runEventHandler([&] { Picture1_DragDrop(source, x, y); });
            });
    // There is one shown flag for each of the three triggers declared above; captions are given
    // just for the buttons that show.
    const TriggerButtons newAnglesButton{.shown = {true, false, false},
                                         .captions = {QStringLiteral("New Angles")}};
    // The order of the captions is tied to resizeOctagon, which takes index 0 as larger and the
    // other as smaller. The scale buttons below depend on rescale in the same way.
    const TriggerButtons sizeButtons{
        .shown = {true, true, false},
        .captions = {QStringLiteral("Maximise"), QStringLiteral("Minimise")}};
    const TriggerButtons scaleButtons{
        .shown = {true, true, false},
        .captions = {QStringLiteral("Scale UP"), QStringLiteral("Scale DOWN")}};
    // The default toolbar without CalcsBit, for the rows whose draw methods write nothing in the
    // calculation box.
    const int noCalcs = PrintBit | CopyBit | NotesBit;
    // A row's position is its sub-topic number, counted from 0. The locus is the sixth row and
    // Picture1_DragDrop tests for 5, so adding or moving a row ahead of it means changing that
    // number too.
    setSubTopics({
        {.heading = QStringLiteral("Triangle Interior Angles."),
         .draw = procedure(&TriangleAngles::DrawTriangleInteriorAngles),
         .triggers = newAnglesButton,
         .notes = TriangleAnglesNotes::Interior,
         .setUp = procedure(&TriangleAngles::newInteriorTriangle),
         .trigger = procedure(&TriangleAngles::newAngles)},
        {.heading = QStringLiteral("Congruent Triangles."),
         .draw = procedure(&TriangleAngles::DrawCongruentTriangles),
         .toolbar = noCalcs,
         .triggers = newAnglesButton,
         .notes = TriangleAnglesNotes::Congruent,
         .setUp = procedure(&TriangleAngles::newCongruentTriangle),
         .trigger = procedure(&TriangleAngles::newAngles)},
        {.heading = QStringLiteral("Quadrilateral Interior Angles."),
         .draw = procedure(&TriangleAngles::DrawQuadrilateralAngles),
         .triggers = newAnglesButton,
         .notes = TriangleAnglesNotes::Quadrilateral,
         .setUp = procedure(&TriangleAngles::newQuadrilateral),
         .trigger = procedure(&TriangleAngles::newAngles)},
        {.heading = QStringLiteral("Exterior Angles."),
         .draw = procedure(&TriangleAngles::DrawExteriorAngles),
         .triggers = newAnglesButton,
         .notes = TriangleAnglesNotes::Exterior,
         .calcboxHeight = 167,
         .setUp = procedure(&TriangleAngles::newExteriorTriangle),
         .trigger = procedure(&TriangleAngles::newAngles)},
        {.heading = QStringLiteral("Octagonal Angles."),
         .draw = procedure(&TriangleAngles::DrawOctagonAngles),
         .triggers = sizeButtons,
         .notes = TriangleAnglesNotes::Octagon,
         .trigger = procedure(&TriangleAngles::resizeOctagon)},
        {.heading = QStringLiteral("Locus or Loci."),
         .draw = procedure(&TriangleAngles::DrawLocus),
         .toolbar = noCalcs,
         .triggers = TriggerButtons{.shown = {false, false, false}},
         .controls = {ObjectGroup},
         .notes = TriangleAnglesNotes::Locus,
         .setUp = procedure(&TriangleAngles::placeObject)},
        {.heading = QStringLiteral("Enlargement."),
         .draw = procedure(&TriangleAngles::DrawEnlargement),
         .toolbar = noCalcs,
         .triggers = scaleButtons,
         .notes = TriangleAnglesNotes::Enlargement,
         .trigger = procedure(&TriangleAngles::rescale)},
        {.heading = QStringLiteral("Negative Scale Factor."),
         .draw = procedure(&TriangleAngles::DrawNegativeScaleFactor),
         .triggers = scaleButtons,
         .notes = TriangleAnglesNotes::NegativeScale,
         .xOffset = 75,
         .trigger = procedure(&TriangleAngles::rescale)},
    });
}

// ---- the random figures ----

ScaledTriangle TriangleAngles::randomTriangle(float span, bool angleInScale, bool acuteStart) {
    // Draws two sides from 100 to just under 300 and the angle between them, and repeats until the
    // finished triangle passes hasNoNegativeAngle. The loop is bounded, so it cannot hang; if no
    // draw passes, the result is a fixed triangle with two sides of 200 and 60° between them,
    // which is equilateral.
    ScaledTriangle drawn;
    for (int draw = 0; draw < MaximumDraws; ++draw) {
        const float side1 = vb::Rnd() * 200 + 100;
        const float side2 = vb::Rnd() * 200 + 100;
        std::int16_t a = triangleRandomAngle(vb::Rnd());
        // An angle over 90 is replaced rather than drawn again: 110 becomes 60, while 90 itself is
        // kept. This makes 60 more frequent than its neighbours when acuteStart is set.
        if (acuteStart && a > 90)
            a = 60;
        drawn = triangleFromTwoSides(side1, side2, a, span, angleInScale);
        if (drawn.hasNoNegativeAngle())
            return drawn;
    }
    // Never reached in practice: a right-angled corner at the start always fits.
    return triangleFromTwoSides(200, 200, 60, span, angleInScale);
}

// The interior, congruent and exterior sub-topics share the one triangle member, each with its own
// arguments. A change of sub-topic therefore needs that row's setUp before its draw method, or the
// figure made for another row would be shown.
void TriangleAngles::newInteriorTriangle() {
    triangle = randomTriangle(300, false, false);
}

// The only caller that passes true for angleInScale, and with a span of 320 instead of 300.
void TriangleAngles::newCongruentTriangle() {
    triangle = randomTriangle(320, true, false);
}

// Asks for an acute start, so angle a is at most 90. The side that DrawExteriorAngles extends
// beyond the apex then runs upwards or to the right, not back over the left of the picture.
void TriangleAngles::newExteriorTriangle() {
    triangle = randomTriangle(300, false, true);
}

void TriangleAngles::newQuadrilateral() {
    // Allows 2000 tries, ten times the triangle's limit. Each try is stored in the member before
    // it is tested, so a rejected shape stands there until the next one; the rectangle after the
    // loop makes sure that a rejected shape is not what remains.
    for (int draw = 0; draw < MaximumDraws * 10; ++draw) {
        const float side1 = vb::Rnd() * 200 + 100;
        const float side2 = vb::Rnd() * 200 + 100;
        const float side3 = vb::Rnd() * 200 + 100;
        // CInt rounds to whole degrees, which gives 60 to 150 for a and 60 to 205 for b. As b can
        // pass 180, the shape is not certain to be convex at that corner, and acceptance is left
        // to fitsTheRules.
        const std::int16_t a = vb::CInt(vb::Rnd() * 90 + 60);
        const std::int16_t b = vb::CInt(vb::Rnd() * 145 + 60);
        quadrilateral = triangleQuadrilateral(side1, side2, side3, a, b);
        if (quadrilateral.fitsTheRules())
            return;
    }
    // Never reached in practice: a rectangle always fits.
    quadrilateral = triangleQuadrilateral(150, 100, 150, 90, 90);
}

// Runs the setUp of the current row again, so one trigger serves four sub-topics and each gets its
// own kind of figure. The index is ignored because these rows show a single button. With no
// current row, or a row without a setUp, nothing changes.
void TriangleAngles::newAngles(int index) {
    Q_UNUSED(index);
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->setUp != nullptr)
        (this->*row->setUp)();
}

void TriangleAngles::resizeOctagon(int index) {
    // At 120 the octagon about (200, 125) touches the top of the picture and stays clear of
    // the lines of text below it.
    constexpr int LargestOctagon = 120;
    const int step = index == 0 ? 10 : -10;
    // The sum is an int, like both limits, as std::clamp needs one common type; the result goes
    // back to 16 bits. At the limits a further press has no effect: 120 + 10 is brought back to
    // 120 and 50 − 10 to 50.
    values.OctagonSize =
        static_cast<std::int16_t>(std::clamp(values.OctagonSize + step, 50, LargestOctagon));
}

// Serves both scale sub-topics, which share values.ScaleFactor, so a change made in one is seen by
// the other. The lower limit of 1 keeps the image at least as large as the object and the divisor
// s + 1 in DrawNegativeScaleFactor at 2 or more.
void TriangleAngles::rescale(int index) {
    const int step = index == 0 ? 1 : -1;
    values.ScaleFactor = static_cast<std::int16_t>(std::clamp(values.ScaleFactor + step, 1, 5));
}

// Used as the row's setUp, after a drop and on each drawing of the locus, so that the object and
// the lines drawn towards it follow the same ObjectLeft.
void TriangleAngles::placeObject() {
    Picture1->PlaceChild(*Picture2, values.ObjectLeft, ObjectTop);
}

// The height of the drop is ignored, which keeps the object on its horizontal path. The dropped x
// becomes the object's left edge, and only for Picture2 while the locus is the current sub-topic;
// for anything else the stored position stays as it was. results() is called in both cases.
void TriangleAngles::Picture1_DragDrop(vb::Control* source, double x, double y) {
    Q_UNUSED(y);
    CurrentForm = this;
    if (SubTopic[TopicNumber] == 5 && source == Picture2) {
        values.ObjectLeft = static_cast<float>(x);
        placeObject();
    }
    results();
}

// ---- interior angles ----

void TriangleAngles::DrawTriangleInteriorAngles() {
    // Corner A is fixed and the rest is laid out from it, with heights subtracted because y grows
    // downwards. The variable names and the angle names differ: angle a is at A, b is at the apex
    // (cx, cy) and c is at the right-hand end (bx, Ay).
    const ScaledTriangle& t = triangle;
    constexpr float Ax = 200, Ay = 200;
    const float bx = Ax + t.side1;
    const float cx = Ax + t.across;
    const float cy = Ay - t.height;
    draw::text(520, 240,
               QStringLiteral("Side 1. = ") + valueText(t.centimetres(t.side1)) +
                   QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 270,
               QStringLiteral("Side 2. = ") + valueText(t.centimetres(t.side2)) +
                   QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 300,
               QStringLiteral("Side 3. = ") + valueText(t.centimetres(t.side3)) +
                   QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 50, QStringLiteral("angle a = ") + valueText(t.a) + DegreeSign,
               boldText(LightBlue));
    draw::text(520, 80, QStringLiteral("angle b = ") + valueText(t.b) + DegreeSign,
               boldText(LightRed));
    draw::text(520, 110, QStringLiteral("angle c = ") + valueText(t.c) + DegreeSign,
               boldText(Magenta));
    arc(Ax, Ay, LightBlue, 0, t.a);
    arc(bx, Ay, Magenta, 180 - t.c, 180);
    // Seen from the apex, A lies at a + 180 and the right-hand corner at 360 − c, which equals a +
    // b + 180 since the angles add up to 180. With a 60, b 80 and c 40 the mark runs from 240 to
    // 320, which is the 80 of angle b.
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    // Corners in the order A, C, B: sides 2 (A to C), 3 (C to B) and 1 (B to A).
    const QPointF corners[] = {{Ax, Ay}, {cx, cy}, {bx, Ay}};
    const FigureText cornerTexts[] = {{QStringLiteral("a"), LightBlue},
                                      {QStringLiteral("b"), LightRed},
                                      {QStringLiteral("c"), Magenta}};
    const FigureText sideTexts[] = {
        {QStringLiteral("2"), Red}, {QStringLiteral("3"), Red}, {QStringLiteral("1"), Red}};
    const QList<FigureLabel> labels =
        polygonLabels(corners, cornerTexts, sideTexts, {}, AngleMarkRadius);
    // The labels are placed before any line is drawn, because the grey guides need their boxes to
    // keep clear of them. The labels themselves are drawn last, after the sides.
    const QList<QRectF> labelBoxes = boxesOf(labels);
    // A vertical guide through each corner, from 20 above the apex to 20 below the base.
    for (const float x : {Ax, bx, cx})
        lineAroundLabels(2, {x, cy - 20}, {x, 220}, Grey, labelBoxes);
    lineAroundLabels(2, {150, cy}, {250 + t.side1, cy}, Grey, labelBoxes);
    lineAroundLabels(2, {cx - 50, Ay}, {250 + t.side1, Ay}, Grey, labelBoxes);
    lineAroundLabels(2, {cx - 50, cy}, {250 + t.side1, cy}, Grey, labelBoxes);
    // With −1 as the fourth argument the last two coordinates are an end point; with 0, as in the
    // octagon's axes, they are an offset from the start. Mixing the two sends the line to the
    // wrong place.
    draw::line(0, Ax, Ay, -1, bx, Ay, Red);
    draw::line(0, Ax, Ay, -1, cx, cy, Red);
    draw::line(0, cx, cy, -1, bx, Ay, Red);
    drawLabels(labels);
    draw::text(50, 340, QStringLiteral("3 sided polygon angles added = 180") + DegreeSign,
               boldText(Blue, 10));
    // Drawing for the picture must be finished before this call, as the text after it is laid out
    // in the calculation box, starting again from its own top left.
    useCalcbox();
    // The total is added up from the three angles rather than printed as a fixed 180, so it shows
    // what the stored whole-degree values really give.
    draw::text(10, 25,
               QStringLiteral("angles a + b + c = ") + valueText(t.a) + QStringLiteral(" + ") +
                   valueText(t.b) + QStringLiteral(" + ") + valueText(t.c) + QStringLiteral(" = ") +
                   valueText(t.a + t.b + t.c) + DegreeSign,
               CalculationText);
}

// ---- congruent triangles ----

void TriangleAngles::DrawCongruentTriangles() {
    const ScaledTriangle& t = triangle;
    constexpr float Y = 195;
    // Places A so that its right-hand corner falls at x 276, where B begins. With side 1 at 150,
    // xa is 126 and xb is 426; rounding to whole units can shift the meeting point by up to half a
    // unit.
    const float xa = vb::CInt(276 - t.side1);
    draw::text(520, 240, QStringLiteral("Side 1. = ") + valueText(t.centimetres(t.side1)),
               boldText(Blue));
    draw::text(520, 270, QStringLiteral("Side 2. = ") + valueText(t.centimetres(t.side2)),
               boldText(Red));
    draw::text(520, 300, QStringLiteral("Side 3. = ") + valueText(t.centimetres(t.side3)),
               boldText(Magenta));
    draw::text(520, 50, QStringLiteral("angle a = ") + valueText(t.a), boldText(LightBlue));
    draw::text(520, 80, QStringLiteral("angle b = ") + valueText(t.b), boldText(LightRed));
    draw::text(520, 110, QStringLiteral("angle c = ") + valueText(t.c), boldText(Green));
    // Triangle A.
    const float cx = xa + t.across;
    const float cy = Y - t.height;
    arc(xa, Y, LightBlue, 0, t.a);
    arc(xa + t.side1, Y, Green, 180 - t.c, 180);
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    draw::line(0, xa, Y, -1, xa + t.side1, Y, Blue);
    draw::line(0, xa, Y, -1, cx, cy, Red);
    draw::line(0, cx, cy, -1, xa + t.side1, Y, Magenta);
    const FigureText cornerTexts[] = {{QStringLiteral("a"), LightBlue},
                                      {QStringLiteral("b"), LightRed},
                                      {QStringLiteral("c"), Green}};
    const FigureText sideTexts[] = {
        {QStringLiteral("2"), Red}, {QStringLiteral("3"), Magenta}, {QStringLiteral("1"), Blue}};
    const QPointF cornersA[] = {{xa, Y}, {cx, cy}, {xa + t.side1, Y}};
    // The two triangles meet at x 276: each one's side labels keep off the other's sides.
    const float xb = vb::CInt(276 + t.side1);
    // B measures across leftwards from its own outer corner, which mirrors the apex: with side 1
    // at 150 and across at 60 the apexes are at 186 and 366, both 90 from x 276. The height is
    // shared, so cy serves for both.
    const float mx = xb - t.across;
    const QPointF cornersB[] = {{xb, Y}, {mx, cy}, {xb - t.side1, Y}};
    const QLineF sidesA[] = {
        {cornersA[0], cornersA[1]}, {cornersA[1], cornersA[2]}, {cornersA[2], cornersA[0]}};
    const QLineF sidesB[] = {
        {cornersB[0], cornersB[1]}, {cornersB[1], cornersB[2]}, {cornersB[2], cornersB[0]}};
    drawLabels(polygonLabels(cornersA, cornerTexts, sideTexts, sidesB, AngleMarkRadius));
    // Triangle B, its mirror image about x 276.
    draw::line(0, xb, Y, -1, xb - t.side1, Y, Blue);
    draw::line(0, xb, Y, -1, mx, cy, Red);
    draw::line(0, mx, cy, -1, xb - t.side1, Y, Magenta);
    arc(xb, Y, LightBlue, 180 - t.a, 180);
    arc(xb - t.side1, Y, Green, 0, t.c);
    // Mirroring turns a direction x into 180 − x and swaps the ends, as marks run anticlockwise.
    // With a 60, b 80 and c 40 the apex mark of A, 240 to 320, becomes 220 to 300 here.
    arc(mx, cy, LightRed, 180 + t.c, 180 + t.c + t.b);
    drawLabels(polygonLabels(cornersB, cornerTexts, sideTexts, sidesA, AngleMarkRadius));
    draw::text(175, 210, QStringLiteral("A"), boldText(Blue, 10));
    draw::text(375, 210, QStringLiteral("B"), boldText(Blue, 10));
    // Three short strokes, 3 units apart, make the congruence sign between the letters A and B.
    for (const float y : {214.0f, 217.0f, 220.0f})
        draw::line(0, 270, y, 0, 10, 0, Blue);
    draw::text(50, 320, QStringLiteral("Triangles with the same size and shape."), boldText(Red));
    draw::text(48, 360, QStringLiteral("A is congruent ("), boldText(Red));
    // The position after the text is saved before the strokes are drawn, since it depends on what
    // was drawn last. The closing text then starts at signX + 15: 10 for the strokes and 5 for the
    // gap.
    const std::int16_t signX = draw::afterLast(5);
    for (const float y : {365.0f, 368.0f, 371.0f})
        draw::line(0, signX, y, 0, 10, 0, Red);
    draw::text(static_cast<std::int16_t>(signX + 15), 360, QStringLiteral(") to B"), boldText(Red));
    // Nothing is written to the box here, but the call is kept so that this method ends with the
    // same drawing target as the other draw methods.
    useCalcbox();
}

// ---- the quadrilateral ----

void TriangleAngles::DrawQuadrilateralAngles() {
    // The outline goes from A up side 2 to P, along side 3 to Q, down side 4 to B and back along
    // side 1. Angles a, b, c and d stand at A, P, Q and B in that order, and the label arrays
    // below must follow it. A positive rise3 puts Q above P.
    const ScaledQuadrilateral& q = quadrilateral;
    constexpr float Ax = 200, Ay = 220;
    const float px = Ax + q.across2;
    const float py = Ay - q.height2;
    const float qx = px + q.run3;
    const float qy = py - q.rise3;
    const float bx = Ax + q.side1;
    const std::int16_t sideYs[] = {240, 270, 300, 330};
    const float sides[] = {q.side1, q.side2, q.side3, q.side4};
    for (int i = 0; i < 4; ++i)
        draw::text(520, sideYs[i],
                   QStringLiteral("Side %1. = ").arg(i + 1) + valueText(q.centimetres(sides[i])) +
                       QStringLiteral("cm"),
                   boldText(Blue));
    draw::text(520, 50, QStringLiteral("angle a = ") + valueText(q.a) + DegreeSign,
               boldText(Magenta));
    draw::text(520, 80, QStringLiteral("angle b = ") + valueText(q.b) + DegreeSign,
               boldText(Green));
    draw::text(520, 110, QStringLiteral("angle c = ") + valueText(q.c) + DegreeSign,
               boldText(LightRed));
    draw::text(520, 140, QStringLiteral("angle d = ") + valueText(q.d) + DegreeSign,
               boldText(LightBlue));
    arc(Ax, Ay, Magenta, 0, q.a);
    // With side 3 level the arc at P stops a degree short, or it would close into a circle.
    const bool level = q.a + q.b == 180;
    // With a 100 and b 80 the mark at P starts at 280 and would end at 360; one degree less ends
    // it at 359.
    const float arcB = level ? q.b - 1 : q.b;
    // Side 3 has no rise when it is level, so 1 stands in to avoid dividing by zero. A run of 150
    // then gives an arctangent of about 89.6 and a start angle of 179.6, close to the 180 that
    // points back along the side.
    const float rise = level ? 1 : q.rise3;
    arc(px, py, Green, q.a + 180, q.a + 180 + arcB);
    const float e = std::abs(float(vb::atanDegrees(q.run3 / rise))) + 90;
    arc(qx, qy, LightRed, e, e + q.c);
    arc(bx, Ay, LightBlue, 180 - q.d, 180);
    const QPointF corners[] = {{Ax, Ay}, {px, py}, {qx, qy}, {bx, Ay}};
    const FigureText cornerTexts[] = {{QStringLiteral("a"), Magenta},
                                      {QStringLiteral("b"), Green},
                                      {QStringLiteral("c"), LightRed},
                                      {QStringLiteral("d"), LightBlue}};
    const FigureText sideTexts[] = {{QStringLiteral("2"), Blue},
                                    {QStringLiteral("3"), Blue},
                                    {QStringLiteral("4"), Blue},
                                    {QStringLiteral("1"), Blue}};
    const QList<FigureLabel> labels =
        polygonLabels(corners, cornerTexts, sideTexts, {}, AngleMarkRadius);
    // As in the triangle, the boxes are needed first so that the grey guides can pass around the
    // labels, and the coloured sides go over the guides afterwards.
    const QList<QRectF> labelBoxes = boxesOf(labels);
    for (const float x : {Ax, px, qx, bx})
        lineAroundLabels(3, {x, py - 20}, {x, Ay}, Grey, labelBoxes);
    for (const float y : {py, Ay, qy})
        lineAroundLabels(3, {150, y}, {250 + q.side1, y}, Grey, labelBoxes);
    draw::line(0, Ax, Ay, -1, bx, Ay, Blue);
    draw::line(0, Ax, Ay, -1, px, py, Blue);
    draw::line(0, px, py, -1, qx, qy, Blue);
    draw::line(0, qx, qy, -1, bx, Ay, Blue);
    drawLabels(labels);
    draw::text(50, 320, QStringLiteral("4 sided polygon angles added = 360") + DegreeSign,
               boldText(Brown, 10));
    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("angles a + b + c + d = ") + valueText(q.a) + QStringLiteral(" + ") +
                   valueText(q.b) + QStringLiteral(" + ") + valueText(q.c) + QStringLiteral(" + ") +
                   valueText(q.d) + QStringLiteral(" = ") + valueText(q.a + q.b + q.c + q.d) +
                   DegreeSign,
               CalculationText);
}

// ---- exterior angles ----

void TriangleAngles::DrawExteriorAngles() {
    // The figure is the same kind as in the interior sub-topic, with the base at y 230, but its
    // lines run on past the corners so that there is room to mark the angles outside.
    const ScaledTriangle& t = triangle;
    constexpr float Ax = 200, Ay = 230;
    const float bx = Ax + t.side1;
    const float cx = Ax + t.across;
    const float cy = Ay - t.height;
    draw::text(520, 30, QStringLiteral("Internal."), boldText(LightRed));
    draw::text(580, 30, QStringLiteral("External."), boldText(Blue));
    // One table feeds both the list beside the figure and the sums in the calculation box, so the
    // two cannot disagree. The external angle is not stored but worked out as 180 less the
    // internal one.
    const struct {
        QString name;
        std::int16_t angle;
        std::int16_t y;
    } rows[] = {{QStringLiteral("a."), t.a, 50},
                {QStringLiteral("b."), t.b, 80},
                {QStringLiteral("c."), t.c, 110}};
    for (const auto& row : rows) {
        draw::text(520, row.y, row.name, boldText(Green));
        draw::text(540, row.y, valueText(row.angle) + DegreeSign, boldText(LightRed));
        draw::text(580, row.y, valueText(180 - row.angle) + DegreeSign, boldText(Blue));
    }
    arc(Ax, Ay, LightRed, 1, t.a);
    arc(Ax, Ay, Blue, t.a, 180);
    arc(bx, Ay, LightRed, 180 - t.c, 180);
    arc(bx, Ay, Blue, 1, 180 - t.c);
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    // The exterior angle at the apex lies between side 3 and the extended side 2 and crosses zero
    // degrees, so it is drawn as two marks. With a 60 and b 80 the first covers 320 to 360 and the
    // second goes on to 60: about 100 in all, which is 180 − 80.
    arc(cx, cy, Blue, t.a + t.b + 180, 0);
    arc(cx, cy, Blue, 1, t.a);
    // Runs 50 beyond the base at both ends, since 150 is Ax − 50 and 250 + side1 is bx + 50.
    // Without these stubs the blue marks at the base corners would have no second arm.
    draw::line(0, 150, Ay, -1, 250 + t.side1, Ay, Magenta);
    draw::line(0, cx, cy, -1, bx, Ay, Magenta);
    // Side 2 runs on beyond the apex, so that its exterior angle shows.
    const double extended = 1.05 * (static_cast<double>(t.side2) + 50);
    // The end is given as an offset, with the sine negated because y grows downwards. A side of
    // 200 is drawn 1.05 × 250 = 262.5 long and so passes the apex by 62.5.
    draw::line(0, Ax, Ay, 0, static_cast<float>(extended * triangleCosine(t.a)),
               static_cast<float>(-extended * triangleSine(t.a)), Magenta);
    const QPointF corners[] = {{Ax, Ay}, {cx, cy}, {bx, Ay}};
    const FigureText cornerTexts[] = {
        {QStringLiteral("a"), Green}, {QStringLiteral("b"), Green}, {QStringLiteral("c"), Green}};
    drawLabels(polygonLabels(corners, cornerTexts, {}, {}, AngleMarkRadius));
    draw::text(50, 280, QStringLiteral("In each case when an external angle is "), boldText(Cyan));
    draw::text(50, 300, QStringLiteral("added to an internal angle = 180") + DegreeSign,
               boldText(Cyan));
    draw::text(50, 330, QStringLiteral("Total internal angles = 180") + DegreeSign,
               boldText(LightRed));
    draw::text(50, 360, QStringLiteral("Total external angles = 360") + DegreeSign, boldText(Blue));
    useCalcbox();
    // The rows take y 25, 50 and 75, just ahead of the two sums fixed at 100 and 125. A further
    // row would land on the first sum.
    std::int16_t y = 25;
    for (const auto& row : rows) {
        // The names in the table end in a full stop for the list; left(1) keeps only the letter
        // for the equation.
        draw::text(10, y,
                   row.name.left(1) + QStringLiteral(" = ") + valueText(row.angle) +
                       QStringLiteral(" + ") + valueText(180 - row.angle) +
                       QStringLiteral(" = 180") + DegreeSign,
                   CalculationText);
        y = static_cast<std::int16_t>(y + 25);
    }
    draw::text(10, 100,
               QStringLiteral("Sum of Internal angles. = ") + valueText(t.a) +
                   QStringLiteral(" + ") + valueText(t.b) + QStringLiteral(" + ") + valueText(t.c) +
                   QStringLiteral(" = 180") + DegreeSign,
               CalculationText);
    // The 360 is fixed text and holds because three pairs of 180 make 540, less the internal 180.
    draw::text(10, 125,
               QStringLiteral("Sum of External angles. = ") + valueText(180 - t.a) +
                   QStringLiteral(" + ") + valueText(180 - t.b) + QStringLiteral(" + ") +
                   valueText(180 - t.c) + QStringLiteral(" = 360") + DegreeSign,
               CalculationText);
}

// ---- the octagon ----

void TriangleAngles::DrawOctagonAngles() {
    // Takes the size as the distance from the centre to a corner. Four corners lie on the axes at
    // s and four on the diagonals at 0.707 × s in both directions, since sine and cosine of 45°
    // are both about 0.707: a size of 100 gives d = 71 after rounding.
    const float s = values.OctagonSize;
    const float d = vb::CInt(0.707 * s);
    constexpr float X = 200, Y = 125;
    draw::line(0, X - s, Y, 0, 2 * s, 0, Black);
    draw::line(0, X, Y - s, 0, 0, 2 * s, Black);
    for (const auto& [dx, dy] : {std::pair{d, d}, {d, -d}, {-d, d}, {-d, -d}})
        draw::line(0, X, Y, -1, X + dx, Y + dy, Black);
    // Each of the four axis corners is joined to its two neighbours on the diagonals, which makes
    // the eight sides.
    const struct {
        float x1, y1, x2, y2;
    } sides[] = {{X, Y - s, X + d, Y - d}, {X, Y - s, X - d, Y - d}, {X, Y + s, X + d, Y + d},
                 {X, Y + s, X - d, Y + d}, {X - s, Y, X - d, Y - d}, {X - s, Y, X - d, Y + d},
                 {X + s, Y, X + d, Y + d}, {X + s, Y, X + d, Y - d}};
    for (const auto& side : sides)
        draw::line(0, side.x1, side.y1, -1, side.x2, side.y2, Black);
    // The letters go clockwise around the centre from just right of the top. Their offsets are
    // fixed and do not grow with the octagon, so they must fit between the spokes at the smallest
    // size of 50.
    const struct {
        const char* name;
        int dx, dy;
    } names[] = {{"a", 5, -25},  {"b", 15, -13}, {"c", 15, 2},    {"d", 5, 15},
                 {"e", -10, 15}, {"f", -20, 2},  {"g", -20, -15}, {"h", -10, -25}};
    for (const auto& name : names)
        draw::text(static_cast<std::int16_t>(X + name.dx), static_cast<std::int16_t>(Y + name.dy),
                   QString::fromLatin1(name.name), plainText(Blue));
    // Seen from this corner the neighbouring corners lie at about 67.5 and 202.5 degrees, which
    // are 135 apart; the mark also covers 135, from 70 to 205. Its radius follows d so that it
    // shrinks with the figure.
    draw::angleMark(X + d, Y + d, d / 3, Brown, 70, 205);
    draw::text(vb::CInt(201 + d), vb::CInt(126 + d), QStringLiteral("Internal angle."),
               plainText(Brown));
    // One of the eight triangles by itself, its apex at the octagon's centre.
    constexpr float Tx = 380, Ty = 250;
    draw::line(0, Tx, Ty, 0, s, 0, LightRed);
    draw::line(0, Tx, Ty, -1, Tx + d, Ty - d, LightRed);
    draw::line(0, Tx + s, Ty, -1, Tx + d, Ty - d, Green);
    draw::angleMark(Tx, Ty, s / 5, Blue, 0, 45);
    // This mark and the next cover 69 and 68 degrees, close to the 67.5 that the calculation box
    // derives for the two equal angles of the triangle.
    draw::angleMark(Tx + s, Ty, s / 5, Brown, 111, 180);
    draw::angleMark(Tx + d, Ty - d, s / 5, Brown, 227, 295);
    // Halves the angle at the apex: 0.35 over 0.85 is a slope of about 22.4 degrees, and the end
    // falls at about the middle of the green side.
    draw::line(2, Tx, Ty, 0, 0.85f * s, -0.35f * s, Grey);
    draw::text(50, 280, QStringLiteral("Each octagon internal angle = 135") + DegreeSign,
               boldText(Brown));
    draw::text(50, 310, QStringLiteral("Sum of internal angles = 1080") + DegreeSign,
               boldText(Red));
    draw::text(50, 340, QStringLiteral("Each angle = a ... h = 45") + DegreeSign, boldText(Blue));
    draw::text(50, 370, QStringLiteral("The angles remain the same irrespective of object size."),
               boldText(Red));
    useCalcbox();
    // These lines are fixed text because the angles do not depend on the size. The 1080 agrees
    // with the general rule for eight sides, (8 − 2) × 180.
    draw::text(10, 25,
               QStringLiteral("Octagon interior angles = 135") + DegreeSign +
                   QStringLiteral(" × 8 sides = 1080") + DegreeSign,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("Sum of angles a...h = 45") + DegreeSign +
                   QStringLiteral(" × 8 = 360") + DegreeSign,
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("Other triangle internal angles = 135") + DegreeSign +
                   QStringLiteral(" ÷ 2 = 67.5") + DegreeSign,
               CalculationText);
    draw::text(10, 100,
               QStringLiteral("Sum of internal angles = 67.5") + DegreeSign +
                   QStringLiteral(" × 2 + 45") + DegreeSign + QStringLiteral(" = 180") + DegreeSign,
               CalculationText);
}

// ---- the locus ----

void TriangleAngles::DrawLocus() {
    const float left = values.ObjectLeft;
    Picture1->SetToolTipText(QStringLiteral("Drag the object in the direction of travel."));
    // A circle leaves the fill transparent behind it: each dot sets its own.
    for (const float y : {50.0f, 200.0f}) {
        Picture1->SetFillColor(vb::standardColour(LightRed));
        Picture1->SetFillStyle(vb::FillStyle::Solid);
        draw::circle(0, 200, y, 3, LightRed);
    }
    // Puts the fill back to transparent white after the dots, so that a shape drawn later does not
    // come out filled in light red.
    Picture1->SetFillColor(vb::standardColour(White));
    Picture1->SetFillStyle(vb::FillStyle::Transparent);
    draw::text(197, 30, QStringLiteral("A"), boldText(LightRed));
    draw::text(197, 210, QStringLiteral("B"), boldText(LightRed));
    // Placed again on each drawing so that the object stands where the lines below, worked out
    // from the same left value, expect it.
    placeObject();
    // Behind the path's start the locus is drawn in the picture's white.
    draw::line(0, 150, 125, -1, left + 20, 125, left > 150 ? LightRed : White);
    // The label stands on the path just behind the object (32 units square from `left`), and
    // the direction ends short of where the path and the grey lines begin (x 150).
    draw::text(vb::CInt(left - 45), 127, QStringLiteral("Locus"), plainText(LightRed));
    draw::textRight(144, 118, QStringLiteral("Direction of travel << >>"), boldText(LightRed));
    // This line and the next are equally long wherever the object stands: both cover the same
    // horizontal distance and 65 units vertically, from 55 to 120 and from 195 to 130. The
    // object's height is what parts their ends by 10.
    draw::line(3, 200, 55, -1, left + 16, 120, LightBlue);
    draw::line(3, 200, 195, -1, left + 16, 130, LightBlue);
    // Fixed examples of the same rule at three points of the path. A and B start 70 above and 70
    // below y 125, so at x 150 both lines are √(50² + 70²), about 86 long.
    for (const float x : {150.0f, 200.0f, 350.0f}) {
        draw::line(3, 200, 55, -1, x, 125, Grey);
        draw::line(3, 200, 195, -1, x, 125, Grey);
    }
    draw::text(20, 315, QStringLiteral("Actual or imaginary line drawn when moving an"),
               boldText(Brown));
    draw::text(20, 335, QStringLiteral("object equidistant between two fixed points."),
               boldText(Brown));
    draw::text(20, 355, QStringLiteral("Lines A and B have equal lengths at any "),
               boldText(Brown));
    draw::text(20, 375, QStringLiteral("point along the object path."), boldText(Brown));
    useCalcbox();
}

// ---- enlargement ----

namespace {

// The staircase solid: its back edge, its front face and the lines joining them.
const QString Staircase = QStringLiteral(
    " M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5 U50 R10 D10 R10 D10 R10 D10 R10 D10 "
    "R10 D10 L50 u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 "
    "M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5");

} // namespace

void TriangleAngles::DrawEnlargement() {
    const std::int16_t s = values.ScaleFactor;
    draw::text(450, 20, QStringLiteral("Scale factor = ") + valueText(s), boldText(Red, 10));
    draw::text(50, 100, QStringLiteral("Object."), boldText(Blue));
    draw::text(190, 30, QStringLiteral("Image."), boldText(Green));
    draw::macro(90, 125, QStringLiteral("C1") + Staircase);
    draw::text(70, 160, QStringLiteral("50"), plainText(Cyan));
    // Uses the same outline as the object with the scale put in front of it, so the two shapes
    // cannot drift apart when the outline is edited.
    draw::macro(240, 50, QStringLiteral("C0s") + NumText(s) + Staircase);
    const struct {
        float a, b;
    } pairs[] = {{0, 0},   {50, 50}, {10, 0},  {10, 10}, {20, 10}, {20, 20},
                 {30, 30}, {30, 20}, {40, 30}, {40, 40}, {50, 40}};
    // The rays are collected before any is drawn because lengthLabel tests its positions against
    // the whole list.
    QList<std::pair<QPointF, QPointF>> rays;
    // A pair is an offset from the object's reference point, and its image is the same offset
    // times s. At a scale of 3 the pair 50, 50 joins (150, 170) to (390, 200).
    for (const auto& pair : pairs)
        rays.append({{100 + pair.a, 120 + pair.b}, {240 + pair.a * s, 50 + pair.b * s}});
    // Added apart from the table because its two ends do not follow the pairs' rule of one offset
    // multiplied by the scale.
    rays.append({{90, 175}, {240, 50.0f + 50.0f * s}});
    for (const auto& [from, to] : rays)
        draw::line(2, static_cast<float>(from.x()), static_cast<float>(from.y()), -1,
                   static_cast<float>(to.x()), static_cast<float>(to.y()), Brown);
    // The lengths stand where the rays leave them clear: each from its place by its side,
    // stepping down (or, by turns, down and up) a unit at a time until no ray crosses it.
    const auto lengthLabel = [&](float x, float y, const QString& text, bool bothWays) {
        const auto rayThrough = [&](float atY) {
            // Measures the text in the same style that draws it below; another style would test a
            // box of a different size from the text on the screen.
            const QRectF box = labelBox({x, atY}, text, plainText(Cyan));
            return std::any_of(rays.cbegin(), rays.cend(), [&](const auto& ray) {
                return lineMeetsBox(ray.first, ray.second, box);
            });
        };
        float labelY = y;
        // Going both ways, the steps +1, −2, +3, −4 visit y + 1, y − 1, y + 2, y − 2 and so on, up
        // to 30 either side; otherwise the label moves down to y + 60 at most. If no place is
        // clear within 60 steps the last one is used, so the label is still drawn.
        for (int step = 1; step <= 60 && rayThrough(labelY); ++step)
            labelY = bothWays ? labelY + (step % 2 == 1 ? step : -step) : y + step;
        draw::text(vb::CInt(x), vb::CInt(labelY), text, plainText(Cyan));
    };
    // The object's width under its bottom; the image's height by the middle of its left side
    // and its width under its bottom.
    lengthLabel(110, 177, QStringLiteral("50"), false);
    // Half of the height 50 × s below the image's top at 50, less 5 for the text: a scale of 2
    // starts the search at y 95 and prints 100.
    lengthLabel(220, 45 + 25.0f * s, valueText(50 * s), true);
    lengthLabel(250, 50 + 52.0f * s, valueText(50 * s), false);
    draw::text(380, 320, QStringLiteral("Multiplies all lengths by the same scale factor."),
               boldText(Red));
    draw::text(380, 335, QStringLiteral("Scale factors greater than 1 result in enlargement"),
               boldText(Red));
    draw::text(380, 350, QStringLiteral("of the image."), boldText(Red));
    useCalcbox();
}

// ---- negative scale factor ----

void TriangleAngles::DrawNegativeScaleFactor() {
    const std::int16_t s = values.ScaleFactor;
    constexpr float Ox = 125, Oy = 150, Ix = 375, Iy = 150;
    // From a scale of 4 the image reaches the heading, which moves to the left of it. The
    // label stands just inside the image's stem (20 s either side of Ix), left of its circle.
    const std::int16_t headingX = s > 3 ? 20 : 300;
    // A scale of 2 puts the label at 375 − 40 + 10 = 345. It moves left as the stem widens.
    const auto imageLabelX = static_cast<std::int16_t>(Ix - 20 * s + 10);
    draw::text(headingX, 20, QStringLiteral("Scale factor = ") + valueText(-s), boldText(Red));
    draw::text(75, 100, QStringLiteral("Object."), boldText(Blue));
    draw::text(imageLabelX, 100, QStringLiteral("Image."), boldText(LightRed));
    draw::circle(0, Ox, Oy, 10, Blue);
    draw::circle(0, Ix, Iy, 10.0f * s, LightRed);
    // The T is 60 wide and 60 high, and is labelled as drawn.
    draw::text(120, 105, QStringLiteral("60"), plainText(Blue));
    draw::text(75, 150, QStringLiteral("60"), plainText(Blue));
    const struct {
        float a, b;
    } corners[] = {{-30, -30}, {30, -30}, {-30, -20}, {30, -20}, {-20, 30}, {20, 30}};
    // Both offsets change sign as well as size, which turns the image upside down and left to
    // right. At a scale of 2 the corner −30, −30 goes to 60 right of and 60 below the image's
    // centre. All these rays meet at one point, 250 ÷ (s + 1) from the object's centre.
    for (const auto& corner : corners)
        draw::line(2, Ox + corner.a, Oy + corner.b, -1, Ix - corner.a * s, Iy - corner.b * s,
                   Brown);
    // The top of the object's circle is joined to the bottom of the image's circle, and the next
    // line does the reverse, as for the corners.
    draw::line(2, Ox, Oy - 10, -1, Ix, Iy + 10.0f * s, Brown);
    draw::line(2, Ox, Oy + 10, -1, Ix, Iy - 10.0f * s, Brown);
    draw::macro(Ox, Oy, QStringLiteral("C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
    // The same T with its upward and downward moves exchanged, hence inverted. The sideways moves
    // can stay as they are because the T is symmetrical. A change to one outline must be made in
    // the other too.
    draw::macro(Ix, Iy,
                QStringLiteral("c12 s") + NumText(s) +
                    QStringLiteral("BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
    // Width and height are both 60 × s. The first label stands just under the bar, which ends at
    // 30 × s below the centre, and the second just right of the stem, which ends at 20 × s beside
    // it.
    draw::text(370, static_cast<std::int16_t>(150 + 31 * s), valueText(60 * s),
               plainText(LightRed));
    draw::text(static_cast<std::int16_t>(375 + 21 * s), static_cast<std::int16_t>(150 - 5 * s),
               valueText(60 * s), plainText(LightRed));
    draw::line(2, Ox, Oy, -1, Ox, 200, Cyan);
    draw::line(2, Ix, Iy, -1, Ix, 200, Cyan);
    // Splits the 250 between the two centres in the ratio 1 to s: at a scale of 4, d1 is 50 and d2
    // is 200. As d2 is the remainder, the two add up to 250 even after rounding; at a scale of 2
    // they are 83 and 167.
    const std::int16_t d1 = vb::CInt(250.0 / (s + 1));
    const std::int16_t d2 = static_cast<std::int16_t>(250 - d1);
    // Stands at the rounded position of the point where the rays cross, which divides d1 from d2.
    draw::line(2, Ox + d1, 100, -1, Ox + d1, 200, Magenta);
    // The length passed is half the distance less 1: for d1 = 50 it is 24, and for d2 = 200 below
    // it is 99.
    draw::step(DrawHorizontalLabelArrow, Ox, 200.0f, vb::CInt(d1 / 2.0 - 1), Brown,
               QStringLiteral("d1"), std::int16_t{-1}, std::int16_t{-1});
    draw::step(DrawHorizontalLabelArrow, Ox + d1, 200.0f, vb::CInt(d2 / 2.0 - 1), Brown,
               QStringLiteral("d2"), std::int16_t{-1}, std::int16_t{-1});
    draw::text(20, 245, QStringLiteral("Distance d1 = ") + valueText(d1), plainText(Brown));
    draw::text(20, 260, QStringLiteral("Distance d2 = ") + valueText(d2), plainText(Brown));
    draw::text(50, 320, QStringLiteral("A negative scale factor results in an inverted"),
               boldText(Brown));
    draw::text(50, 335, QStringLiteral("image about a central point on the object."),
               boldText(Brown));
    draw::fraction(50, 370, QStringLiteral("Scale factor"), QStringLiteral("d2"),
                   QStringLiteral("d1"), boldText(Brown));
    // The fraction leaves the current point at its end in the drawing's own frame.
    draw::fraction(draw::afterLast(10), 370, QStringLiteral(" or "), QStringLiteral("image size"),
                   QStringLiteral("object size"), boldText(Brown));
    useCalcbox();
    // The equals sign is hidden because the text drawn next brings its own.
    draw::fraction(10, 30, QStringLiteral("Scale factor = -"), valueText(d2), valueText(d1),
                   CalculationText, draw::Equals::Hidden);
    // Must follow the fraction directly, since its position is taken from where the last drawing
    // ended. It prints the chosen scale, not the quotient, so 167 over 83 still reads −2 although
    // the rounded distances give about 2.01.
    draw::text(draw::afterLast(10), 30, QStringLiteral(" = -") + valueText(s), CalculationText);
}

KORVANE_WINDOW_FACTORY(TriangleAngles)
