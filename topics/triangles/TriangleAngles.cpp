// The triangle angles topic window: its sub-topic table, the random figures and their
// drawings.
#include "topics/triangles/TriangleAngles.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/TriangleAnglesNotes.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <algorithm>

namespace {

const QString Degree = QStringLiteral("°");

// A retry loop that draws until the figure fits gives up after this many draws and keeps
// the last one that fitted.
constexpr int MaximumDraws = 200;

std::int16_t nearest(double value) {
    return vb::CInt(value);
}

QString value(float v) {
    return FormatValue(v, 0);
}

float radians(float degrees) {
    return degrees * TriangleDegreesToRadians;
}

// An arc of the angle marks, radius 30.
void arc(float x, float y, std::int32_t colour, float from, float to) {
    draw::circle(0, x, y, 30, colour, radians(from), radians(to));
}

} // namespace

TriangleAngles::TriangleAngles()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRIANGLE ANGLES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    vb::Randomize();
    const TriggerButtons newAnglesButton{.shown = {true, false, false},
                                         .captions = {QStringLiteral("New Angles")}};
    const TriggerButtons sizeButtons{
        .shown = {true, true, false},
        .captions = {QStringLiteral("Maximise"), QStringLiteral("Minimise")}};
    const int noCalcs = PrintBit | CopyBit | NotesBit;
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
        // Sub-topic 2, the random quadrilateral, is not built yet.
        {},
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
    });
}

// ---- the random figures ----

ScaledTriangle TriangleAngles::randomTriangle(float span, bool angleInScale, bool acuteStart) {
    ScaledTriangle drawn;
    for (int draw = 0; draw < MaximumDraws; ++draw) {
        const float side1 = vb::Rnd() * 200 + 100;
        const float side2 = vb::Rnd() * 200 + 100;
        std::int16_t a = triangleRandomAngle(vb::Rnd());
        if (acuteStart && a > 90)
            a = 60;
        drawn = triangleFromTwoSides(side1, side2, a, span, angleInScale);
        if (drawn.hasNoNegativeAngle())
            return drawn;
    }
    // Never reached in practice: a right-angled corner at the start always fits.
    return triangleFromTwoSides(200, 200, 60, span, angleInScale);
}

void TriangleAngles::newInteriorTriangle() {
    triangle = randomTriangle(300, false, false);
}

void TriangleAngles::newCongruentTriangle() {
    triangle = randomTriangle(320, true, false);
}

void TriangleAngles::newExteriorTriangle() {
    triangle = randomTriangle(300, false, true);
}

void TriangleAngles::newAngles(int index) {
    Q_UNUSED(index);
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->setUp != nullptr)
        (this->*row->setUp)();
}

void TriangleAngles::resizeOctagon(int index) {
    const int step = index == 0 ? 10 : -10;
    values.OctagonSize = static_cast<std::int16_t>(std::clamp(values.OctagonSize + step, 50, 200));
}

// ---- interior angles ----

void TriangleAngles::DrawTriangleInteriorAngles() {
    const ScaledTriangle& t = triangle;
    constexpr float Ax = 200, Ay = 200;
    const float bx = Ax + t.side1;
    const float cx = Ax + t.across;
    const float cy = Ay - t.height;
    draw::text(520, 240,
               QStringLiteral("Side 1. = ") + value(t.centimetres(t.side1)) + QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 270,
               QStringLiteral("Side 2. = ") + value(t.centimetres(t.side2)) + QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 300,
               QStringLiteral("Side 3. = ") + value(t.centimetres(t.side3)) + QStringLiteral("cm"),
               boldText(Red));
    draw::text(520, 50, QStringLiteral("angle a = ") + value(t.a) + Degree, boldText(LightBlue));
    draw::text(520, 80, QStringLiteral("angle b = ") + value(t.b) + Degree, boldText(LightRed));
    draw::text(520, 110, QStringLiteral("angle c = ") + value(t.c) + Degree, boldText(Magenta));
    arc(Ax, Ay, LightBlue, 1, t.a);
    arc(bx, Ay, Magenta, 180 - t.c, 180);
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    draw::text(215, 185, QStringLiteral("a"), plainText(LightBlue));
    draw::text(nearest(cx - 2), nearest(cy + 5), QStringLiteral("b"), plainText(LightRed));
    draw::text(nearest(Ax + t.side1 - 15), 185, QStringLiteral("c"), plainText(Magenta));
    for (const float x : {Ax, bx, cx})
        draw::line(2, x, cy - 20, -1, x, 220, Grey);
    draw::line(2, 150, cy, -1, 250 + t.side1, cy, Grey);
    draw::line(2, cx - 50, Ay, -1, 250 + t.side1, Ay, Grey);
    draw::line(2, cx - 50, cy, -1, 250 + t.side1, cy, Grey);
    draw::line(0, Ax, Ay, -1, bx, Ay, Red);
    draw::line(0, Ax, Ay, -1, cx, cy, Red);
    draw::line(0, cx, cy, -1, bx, Ay, Red);
    draw::text(nearest(Ax + t.side1 / 2), 205, QStringLiteral("1"), plainText(Red));
    draw::text(nearest(Ax + t.across / 2 - 5), nearest(Ay - t.height / 2), QStringLiteral("2"),
               plainText(Red));
    draw::text(nearest(Ax + t.side1 + 5 - (t.side1 - t.across) / 2), nearest(Ay - t.height / 2),
               QStringLiteral("3"), plainText(Red));
    draw::text(50, 340, QStringLiteral("3 sided polygon angles added = 180") + Degree,
               boldText(Blue, 10));
    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("angles a + b + c = ") + value(t.a) + QStringLiteral(" + ") +
                   value(t.b) + QStringLiteral(" + ") + value(t.c) + QStringLiteral(" = ") +
                   value(t.a + t.b + t.c) + Degree,
               CalculationText);
}

// ---- congruent triangles ----

void TriangleAngles::DrawCongruentTriangles() {
    const ScaledTriangle& t = triangle;
    constexpr float Y = 195;
    const float xa = nearest(276 - t.side1);
    draw::text(520, 240, QStringLiteral("Side 1. = ") + value(t.centimetres(t.side1)),
               boldText(Blue));
    draw::text(520, 270, QStringLiteral("Side 2. = ") + value(t.centimetres(t.side2)),
               boldText(Red));
    draw::text(520, 300, QStringLiteral("Side 3. = ") + value(t.centimetres(t.side3)),
               boldText(Magenta));
    draw::text(520, 50, QStringLiteral("angle a = ") + value(t.a), boldText(LightBlue));
    draw::text(520, 80, QStringLiteral("angle b = ") + value(t.b), boldText(LightRed));
    draw::text(520, 110, QStringLiteral("angle c = ") + value(t.c), boldText(Green));
    // Triangle A.
    const float cx = xa + t.across;
    const float cy = Y - t.height;
    arc(xa, Y, LightBlue, 1, t.a);
    arc(xa + t.side1, Y, Green, 180 - t.c, 180);
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    draw::text(nearest(xa + 15), 180, QStringLiteral("a"), plainText(LightBlue));
    draw::text(nearest(cx - 2), nearest(cy + 5), QStringLiteral("b"), plainText(LightRed));
    draw::text(nearest(xa + t.side1 - 15), 180, QStringLiteral("c"), plainText(Green));
    draw::line(0, xa, Y, -1, xa + t.side1, Y, Blue);
    draw::line(0, xa, Y, -1, cx, cy, Red);
    draw::line(0, cx, cy, -1, xa + t.side1, Y, Magenta);
    draw::text(nearest(xa + t.side1 / 2), 200, QStringLiteral("1"), plainText(Blue));
    draw::text(nearest(xa + t.across / 2 - 5), nearest(Y - t.height / 2), QStringLiteral("2"),
               plainText(Red));
    draw::text(nearest(xa + t.side1 + 5 - (t.side1 - t.across) / 2), nearest(Y - t.height / 2),
               QStringLiteral("3"), plainText(Magenta));
    // Triangle B, its mirror image about x 276.
    const float xb = nearest(276 + t.side1);
    const float mx = xb - t.across;
    draw::line(0, xb, Y, -1, xb - t.side1, Y, Blue);
    draw::line(0, xb, Y, -1, mx, cy, Red);
    draw::line(0, mx, cy, -1, xb - t.side1, Y, Magenta);
    arc(xb, Y, LightBlue, 180 - t.a, 180);
    arc(xb - t.side1, Y, Green, 1, t.c);
    arc(mx, cy, LightRed, 180 + t.c, 180 + t.c + t.b);
    draw::text(nearest(xb - 15), 180, QStringLiteral("a"), plainText(LightBlue));
    draw::text(nearest(mx - 2), nearest(cy + 5), QStringLiteral("b"), plainText(LightRed));
    draw::text(nearest(xb - t.side1 + 15), 180, QStringLiteral("c"), plainText(Green));
    draw::text(nearest(xb - t.side1 / 2), 200, QStringLiteral("1"), plainText(Blue));
    draw::text(nearest(xb - t.across / 2), nearest(Y - t.height / 2), QStringLiteral("2"),
               plainText(Red));
    draw::text(nearest(xb - t.side1 - 8 + (t.side1 - t.across) / 2), nearest(Y - t.height / 2),
               QStringLiteral("3"), plainText(Magenta));
    draw::text(175, 210, QStringLiteral("A"), boldText(Blue, 10));
    draw::text(375, 210, QStringLiteral("B"), boldText(Blue, 10));
    for (const float y : {214.0f, 217.0f, 220.0f})
        draw::line(0, 270, y, 0, 10, 0, Blue);
    draw::text(50, 320, QStringLiteral("Triangles with the same size and shape."), boldText(Red));
    draw::text(48, 360, QStringLiteral("A is congruent ("), boldText(Red));
    const std::int16_t signX = draw::afterLast(5);
    for (const float y : {365.0f, 368.0f, 371.0f})
        draw::line(0, signX, y, 0, 10, 0, Red);
    draw::text(static_cast<std::int16_t>(signX + 15), 360, QStringLiteral(") to B"), boldText(Red));
    useCalcbox();
}

// ---- exterior angles ----

void TriangleAngles::DrawExteriorAngles() {
    const ScaledTriangle& t = triangle;
    constexpr float Ax = 200, Ay = 230;
    const float bx = Ax + t.side1;
    const float cx = Ax + t.across;
    const float cy = Ay - t.height;
    draw::text(520, 30, QStringLiteral("Internal."), boldText(LightRed));
    draw::text(580, 30, QStringLiteral("External."), boldText(Blue));
    const struct {
        QString name;
        std::int16_t angle;
        std::int16_t y;
    } rows[] = {{QStringLiteral("a."), t.a, 50},
                {QStringLiteral("b."), t.b, 80},
                {QStringLiteral("c."), t.c, 110}};
    for (const auto& row : rows) {
        draw::text(520, row.y, row.name, boldText(Green));
        draw::text(540, row.y, value(row.angle) + Degree, boldText(LightRed));
        draw::text(580, row.y, value(180 - row.angle) + Degree, boldText(Blue));
    }
    arc(Ax, Ay, LightRed, 1, t.a);
    arc(Ax, Ay, Blue, t.a, 180);
    arc(bx, Ay, LightRed, 180 - t.c, 180);
    arc(bx, Ay, Blue, 1, 180 - t.c);
    arc(cx, cy, LightRed, t.a + 180, t.a + t.b + 180);
    arc(cx, cy, Blue, t.a + t.b + 180, 0);
    arc(cx, cy, Blue, 1, t.a);
    draw::line(0, 150, Ay, -1, 250 + t.side1, Ay, Magenta);
    draw::line(0, cx, cy, -1, bx, Ay, Magenta);
    // Side 2 runs on beyond the apex, so that its exterior angle shows.
    const double extended = 1.05 * (static_cast<double>(t.side2) + 50);
    draw::line(0, Ax, Ay, 0, static_cast<float>(extended * triangleCosine(t.a)),
               static_cast<float>(-extended * triangleSine(t.a)), Magenta);
    draw::text(215, 215, QStringLiteral("a"), plainText(Green));
    draw::text(nearest(cx - 2), nearest(cy + 5), QStringLiteral("b"), plainText(Green));
    draw::text(nearest(Ax + t.side1 - 15), 215, QStringLiteral("c"), plainText(Green));
    draw::text(50, 280, QStringLiteral("In each case when an external angle is "), boldText(Cyan));
    draw::text(50, 300, QStringLiteral("added to an internal angle = 180") + Degree,
               boldText(Cyan));
    draw::text(50, 330, QStringLiteral("Total internal angles = 180") + Degree, boldText(LightRed));
    draw::text(50, 360, QStringLiteral("Total external angles = 360") + Degree, boldText(Blue));
    useCalcbox();
    std::int16_t y = 25;
    for (const auto& row : rows) {
        draw::text(10, y,
                   row.name.left(1) + QStringLiteral(" = ") + value(row.angle) +
                       QStringLiteral(" + ") + value(180 - row.angle) + QStringLiteral(" = 180") +
                       Degree,
                   CalculationText);
        y = static_cast<std::int16_t>(y + 25);
    }
    draw::text(10, 100,
               QStringLiteral("Sum of Internal angles. = ") + value(t.a) + QStringLiteral(" + ") +
                   value(t.b) + QStringLiteral(" + ") + value(t.c) + QStringLiteral(" = 180") +
                   Degree,
               CalculationText);
    draw::text(10, 125,
               QStringLiteral("Sum of External angles. = ") + value(180 - t.a) +
                   QStringLiteral(" + ") + value(180 - t.b) + QStringLiteral(" + ") +
                   value(180 - t.c) + QStringLiteral(" = 360") + Degree,
               CalculationText);
}

// ---- the octagon ----

void TriangleAngles::DrawOctagonAngles() {
    const float s = values.OctagonSize;
    const float d = nearest(0.707 * s);
    constexpr float X = 200, Y = 125;
    draw::line(0, X - s, Y, 0, 2 * s, 0, Black);
    draw::line(0, X, Y - s, 0, 0, 2 * s, Black);
    for (const auto& [dx, dy] : {std::pair{d, d}, {d, -d}, {-d, d}, {-d, -d}})
        draw::line(0, X, Y, -1, X + dx, Y + dy, Black);
    const struct {
        float x1, y1, x2, y2;
    } sides[] = {{X, Y - s, X + d, Y - d}, {X, Y - s, X - d, Y - d}, {X, Y + s, X + d, Y + d},
                 {X, Y + s, X - d, Y + d}, {X - s, Y, X - d, Y - d}, {X - s, Y, X - d, Y + d},
                 {X + s, Y, X + d, Y + d}, {X + s, Y, X + d, Y - d}};
    for (const auto& side : sides)
        draw::line(0, side.x1, side.y1, -1, side.x2, side.y2, Black);
    const struct {
        const char* name;
        int dx, dy;
    } names[] = {{"a", 5, -25},  {"b", 15, -13}, {"c", 15, 2},    {"d", 5, 15},
                 {"e", -10, 15}, {"f", -20, 2},  {"g", -20, -15}, {"h", -10, -25}};
    for (const auto& name : names)
        draw::text(static_cast<std::int16_t>(X + name.dx), static_cast<std::int16_t>(Y + name.dy),
                   QString::fromLatin1(name.name), plainText(Blue));
    draw::circle(0, X + d, Y + d, d / 3, Brown, radians(70), radians(205));
    draw::text(nearest(201 + d), nearest(126 + d), QStringLiteral("Internal angle."),
               plainText(Brown));
    // One of the eight triangles by itself, its apex at the octagon's centre.
    constexpr float Tx = 380, Ty = 250;
    draw::line(0, Tx, Ty, 0, s, 0, LightRed);
    draw::line(0, Tx, Ty, -1, Tx + d, Ty - d, LightRed);
    draw::line(0, Tx + s, Ty, -1, Tx + d, Ty - d, Green);
    draw::circle(0, Tx, Ty, s / 5, Blue, radians(1), radians(45));
    draw::circle(0, Tx + s, Ty, s / 5, Brown, radians(111), radians(180));
    draw::circle(0, Tx + d, Ty - d, s / 5, Brown, radians(227), radians(295));
    draw::line(2, Tx, Ty, 0, 0.85f * s, -0.35f * s, Grey);
    draw::text(50, 280, QStringLiteral("Each octagon internal angle = 135") + Degree,
               boldText(Brown));
    draw::text(50, 310, QStringLiteral("Sum of internal angles = 1080") + Degree, boldText(Red));
    draw::text(50, 340, QStringLiteral("Each angle = a ... h = 45") + Degree, boldText(Blue));
    draw::text(50, 370, QStringLiteral("The angles remain the same irrespective of object size."),
               boldText(Red));
    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("Octagon interior angles = 135") + Degree +
                   QStringLiteral("  *  8 sides = 1080") + Degree,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("Sum of angles a...h = 45") + Degree + QStringLiteral(" × 8 = 360") +
                   Degree,
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("Other triangle internal angles = 135") + Degree +
                   QStringLiteral(" ÷ 2 = 67.5") + Degree,
               CalculationText);
    draw::text(10, 100,
               QStringLiteral("Sum of internal angles = 67.5") + Degree +
                   QStringLiteral(" ×  2  + 45") + Degree + QStringLiteral(" = 180") + Degree,
               CalculationText);
}

KORVANE_WINDOW_FACTORY(TriangleAngles)
