// The geometry topic window: its sub-topic table, the stepping and the angle entry, and the
// nine constructions.
#include "topics/mensuration/Geometry.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/GeometryNotes.h"
#include "topics/mensuration/geometry_calculations.h"
#include "topics/mensuration/mensuration_page_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The steps of each construction, by sub-topic.
constexpr int StepCounts[] = {3, 5, 4, 4, 2, 3, 7, 7, 8};

constexpr std::int16_t Bold = -1;
constexpr std::int16_t NotBold = 0;
constexpr std::int16_t NoArrow = 0;
constexpr std::int16_t Arrow = -1;
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dashed = 1;
constexpr std::int16_t Dotted = 2;

// The height of a size-8 label, for placing it on the other side of its point.
constexpr std::int16_t LabelHeight = 12;

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// The angle's number text ("50", "-45", "22.5") and the degree sign.
QString angleText(float degrees) {
    // Without the blank Str leaves for a plus sign: "an angle of 70°", never "of  70°".
    return vb::Str(degrees).trimmed() + DegreeSign;
}

void stepHeading(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, boldUnderlinedText(Blue));
}

void stepText(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, plainText(Blue));
}

void plainLabel(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    draw::text(x, y, text, plainText(colour));
}

void dotAt(Point point, std::int32_t colour) {
    draw::dotLarge(point.x, point.y, colour);
}

// A line from the vector's start `length` long towards `degrees`, true on screen, with its
// label beside the tip; returns the tip, which the vector leaves as the current point.
Point vector(std::int16_t style, Point from, double length, float degrees, std::int32_t colour,
             const QString& text = {}, std::int16_t bold = NotBold, std::int16_t arrow = NoArrow) {
    Point tip = from;
    draw::step([&] {
        DrawVectorLabelled(style, from.x, from.y, vb::CInt(length), degrees, colour, arrow, text,
                           std::int16_t{bold});
        const vb::PictureBox& picture = TargetPicture();
        tip = {vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY())};
    });
    return tip;
}

void lineBetween(std::int16_t style, Point from, Point to, std::int32_t colour) {
    draw::line(style, from.x, from.y, -1, to.x, to.y, colour);
}

// Where the picture's pen stands, in the drawing's own units.
Point penPoint() {
    const vb::PictureBox& picture = TargetPicture();
    return {vb::CInt(picture.CurrentX() - XOffset), vb::CInt(picture.CurrentY() / YScale)};
}

// A line from `from` by an offset; returns its end, read back from the picture.
Point lineBy(std::int16_t style, Point from, float dx, float dy, std::int32_t colour) {
    draw::line(style, from.x, from.y, 0, dx, dy, colour);
    Point end = from;
    vb::skipOnError([&] { end = penPoint(); });
    return end;
}

// An arc counter-clockwise from `from` to `to` degrees (a start of exactly 0 draws the whole
// circle).
// An arc from `from` to `to` degrees. A start of 0 would draw the whole circle, so an arc from
// 0 (the 10-degree arc about 10 degrees, say) starts a thousandth of a degree on.
void arc(Point centre, float radius, std::int32_t colour, float from, float to,
         std::int16_t style = Solid) {
    if (from == 0)
        from = 0.001f;
    draw::circle(style, centre.x, centre.y, radius, colour, vb::radiansFromDegrees(from),
                 vb::radiansFromDegrees(to));
}

// A construction on a negative angle is drawn as the mirror image, top to bottom, of the one
// on the angle's magnitude: its lines follow the negative angle as they are, its arcs span the
// mirrored directions (not negative arc angles), its labels sit on the other side of their
// points, and its step list, kept in reading order, moves into the band the mirror leaves free.
class Mirror {
public:
    explicit Mirror(bool on)
        : on_(on) {}

    bool on() const { return on_; }

    // A point's y in the figure on the magnitude, as drawn.
    std::int16_t y(int upright) const {
        return static_cast<std::int16_t>(on_ ? PictureHeight - upright : upright);
    }

    // The top of a label whose top is at `upright` in the figure on the magnitude.
    std::int16_t labelY(int upright, int height = LabelHeight) const {
        return static_cast<std::int16_t>(on_ ? PictureHeight - upright - height : upright);
    }

    // The top of a label `offset` below a drawn point's y in the figure on the magnitude.
    std::int16_t labelBy(int drawnY, int offset, int height = LabelHeight) const {
        return labelY(y(drawnY) + offset, height);
    }

    // The y of a line of the step list that runs from `top` to the last line at `last`.
    std::int16_t listY(int upright, int top, int last) const {
        return static_cast<std::int16_t>(on_ ? upright + PictureHeight - (last + LabelHeight) - top
                                             : upright);
    }

    // An arc of the figure on the magnitude, from `from` to `to` degrees counter-clockwise;
    // mirrored, it runs from -to to -from, each taken into the first turn.
    void arc(Point centre, float radius, std::int32_t colour, float from, float to,
             std::int16_t style = Solid) const {
        if (on_)
            ::arc(centre, radius, colour, withinOneTurn(-to), withinOneTurn(-from), style);
        else
            ::arc(centre, radius, colour, from, to, style);
    }

private:
    // The picture's height in logical units at the constructions' scale (405 / 1.28).
    static constexpr int PictureHeight = 316;

    static float withinOneTurn(float degrees) {
        return degrees < 0 || std::signbit(degrees) ? degrees + 360 : degrees;
    }

    bool on_;
};

// A bold label whose middle stands a little way from `point` towards `degrees`, as seen on the
// screen in the figure on the magnitude; mirrored, it stands on the other side. At a point
// where lines and arcs meet, a direction halving a sector between them keeps the label clear
// of them all.
void labelTowards(const Mirror& mirror, Point point, float degrees, const QString& text,
                  std::int32_t colour) {
    constexpr double Distance = 14;
    const double width = draw::textWidth(text, boldText(colour));
    const double x = point.x + Distance * vb::cosDegrees(degrees) - width / 2;
    const double up = Distance * vb::sinDegrees(degrees) / TopicWindow::DrawingYScale;
    label(vb::CInt(x), mirror.labelBy(point.y, vb::CInt(-up - LabelHeight / 2.0)), text, colour);
}

// The x of the vertex of an angle whose first arm, at `degrees` (its magnitude), must pass
// right of a step list ending at `listRight`, `height` logical units above the vertex: the
// upright layout's x, or as far right as the arm needs when the angle is steep.
std::int16_t vertexClearing(std::int16_t uprightX, float degrees, int listRight, int height) {
    // An upright arm (90°) runs straight up from the vertex.
    const double run =
        vb::tangentDefined(degrees)
            ? height * static_cast<double>(TopicWindow::DrawingYScale) / vb::tanDegrees(degrees)
            : 0.0;
    return std::max(uprightX, vb::CInt(listRight - run));
}

} // namespace

Geometry::Geometry()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("GEOMETRY"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 3,
                   .xOffset = 0,
                   .yScale = DrawingYScale}) {
    const TriggerButtons stepButton{.shown = {true, false, false}};
    const ValuePair angle{.caption = QStringLiteral("Angle ") + AngleSign,
                          .quantity = Quantity::Angle,
                          .variable = ConstructionAngle,
                          .format = [](float value) { return FormatAngle(value); },
                          .limitByWindow = procedure(&Geometry::limitAngle)};
    const auto row = [&](const QString& heading, DrawProcedure draw, const QStringList& notes,
                         bool takesAngle) {
        SubTopicRow built{.heading = heading,
                          .draw = draw,
                          .triggers = stepButton,
                          .triggerCaptions = procedure(&Geometry::stepCaptions),
                          .notes = notes,
                          .trigger = procedure(&Geometry::nextStep)};
        if (takesAngle)
            built.values = {angle};
        return built;
    };
    setSubTopics({
        row(QStringLiteral("Bisecting a Line at Right Angles."), procedure(&Geometry::BisectLine),
            GeometryNotes::BisectLine, false),
        row(QStringLiteral("Construct a Perpendicular Line."),
            procedure(&Geometry::PerpendicularFromPoint), GeometryNotes::Perpendicular, false),
        row(QStringLiteral("Dividing Longer Lengths or Distances."),
            procedure(&Geometry::DivideLongerLengths), GeometryNotes::DivideLengths, false),
        row(QStringLiteral("Bisecting an Angle."), procedure(&Geometry::BisectAngle),
            GeometryNotes::BisectAngle, true),
        row(QStringLiteral("Finding the Centre of Rhombus."), procedure(&Geometry::RhombusCentre),
            GeometryNotes::RhombusCentre, true),
        row(QStringLiteral("Finding the Centre of a Circle."), procedure(&Geometry::CircleCentre),
            GeometryNotes::CircleCentre, false),
        row(QStringLiteral("Repeating an angle."), procedure(&Geometry::RepeatAngle),
            GeometryNotes::RepeatAngle, true),
        row(QStringLiteral("Draw Fixed Angles of 30° and 60°."),
            procedure(&Geometry::FixedAngles30And60), GeometryNotes::FixedAngles30And60, false),
        row(QStringLiteral("Draw Fixed Angles of 90° and 45°."),
            procedure(&Geometry::FixedAngles90And45), GeometryNotes::FixedAngles90And45, false),
    });
}

// Every set-up shows the whole construction, on the angle of 50°.
void Geometry::resetValues() {
    ConstructionStep = 0;
    StepMode = False;
    ConstructionAngle = 50;
}

namespace {

int stepCountOf(std::int32_t subTopic) {
    constexpr auto rows = static_cast<std::int32_t>(std::size(StepCounts));
    return subTopic >= 0 && subTopic < rows ? StepCounts[subTopic] : 1;
}

} // namespace

void Geometry::nextStep(int) {
    const ConstructionProgress next =
        advanceConstruction({ConstructionStep, StepMode != 0}, stepCountOf(SubTopic[FormNumber]));
    ConstructionStep = next.step;
    StepMode = next.stepping ? True : False;
}

QStringList Geometry::stepCaptions() const {
    return {nextStepCaption({ConstructionStep, StepMode != 0}, stepCountOf(SubTopic[FormNumber]))};
}

bool Geometry::shows(int k) const {
    return constructionStepShown({ConstructionStep, StepMode != 0}, k);
}

// The angle's magnitude lies between 10° and 90°, its sign kept; the field then shows the
// whole degrees in force, also when only the rounding changed the entry.
void Geometry::limitAngle(int index) {
    LimitInput(ConstructionAngle, 90, -1);
    LimitInput(ConstructionAngle, 10, 0);
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(FormatAngle(ConstructionAngle));
}

// ---- sub-topic 0 ----

void Geometry::BisectLine() {
    draw::dotLarge(15, 260, Green);
    draw::dotLarge(15, 275, Green);
    plainLabel(30, 253, QStringLiteral("Compasses point,"), Grey);
    plainLabel(30, 268, QStringLiteral("i.e. centre of radius."), Grey);
    plainLabel(30, 285, QStringLiteral("Line lengths are unimportant."), Grey);
    plainLabel(30, 300, QStringLiteral("Choose any convenient radius to scribe the arcs."), Grey);

    constexpr Point M{330, 150};
    constexpr std::int16_t halfLength = 100;
    stepHeading(20, 30, QStringLiteral("Steps to bisect line A-B"));
    stepText(20, 50, QStringLiteral("1. Draw the line to be bisected."));
    const Point B = lineBy(Solid, M, halfLength, 0, Black);
    dotAt(B, Green);
    plainLabel(B.x, 155, QStringLiteral("B"), Green);
    const Point A = lineBy(Solid, M, -halfLength, 0, Black);
    dotAt(A, Green);
    plainLabel(static_cast<std::int16_t>(A.x - 5), 155, QStringLiteral("A"), Green);

    if (shows(1)) {
        constexpr double radius = 140; // 0.7 of the line
        stepText(20, 65, QStringLiteral("2. Scribe arcs from A and B."));
        vector(Dotted, A, radius, 45, Brown);
        vector(Dotted, B, radius, 135, Brown);
        vector(Dotted, A, radius, 315, Brown);
        vector(Dotted, B, radius, 225, Brown);
        arc(A, radius, LightRed, 40, 50);
        arc(B, radius, LightRed, 130, 140);
        arc(A, radius, LightRed, 310, 320);
        arc(B, radius, LightRed, 220, 230);
    }
    if (shows(2)) {
        stepText(20, 80, QStringLiteral("3. Draw line J-K."));
        draw::textCentred(330, 25, QStringLiteral("J"), boldText(Blue));
        draw::textCentred(330, 265, QStringLiteral("K"), boldText(Blue));
        draw::line(Solid, 330, 260, 0, 0, -220, Blue);
        draw::line(Solid, 330, 150, -1, 342, 160, LightBlue, QStringLiteral("B"));
    }
    useCalcbox();
}

// ---- sub-topic 1 ----

void Geometry::PerpendicularFromPoint() {
    constexpr Point M{330, 150};
    stepHeading(20, 30, QStringLiteral("Steps to construct Perpendicular."));
    stepText(20, 50, QStringLiteral("1. Draw the Line X-Y."));
    const Point Y = lineBy(Solid, M, 150, 0, Black);
    label(Y.x, 155, QStringLiteral("Y"), Green);
    const Point X = lineBy(Solid, M, -150, 0, Black);
    label(static_cast<std::int16_t>(X.x - 5), 155, QStringLiteral("X"), Green);

    constexpr Point P{330, 74};
    if (shows(1)) {
        stepText(20, 65, QStringLiteral("2. Choose compass point P."));
        draw::text(340, 65, QStringLiteral("P"), boldText(LightBlue, 9));
        dotAt(P, LightBlue);
    }
    const Point A{static_cast<std::int16_t>(X.x + 50), 150};
    const Point B{static_cast<std::int16_t>(Y.x - 50), 150};
    if (shows(2)) {
        stepText(20, 80, QStringLiteral("3. Draw two arcs A and B."));
        lineBetween(Dotted, P, A, Brown);
        lineBetween(Dotted, P, B, Brown);
        arc(P, 140, LightRed, 215, 235);
        arc(P, 140, LightRed, 305, 325);
        dotAt(A, LightRed);
        dotAt(B, LightRed);
        label(A.x, 155, QStringLiteral("A"), LightRed);
        label(B.x, 155, QStringLiteral("B"), LightRed);
    }
    if (shows(3)) {
        constexpr Point C{330, 226};
        stepText(20, 95, QStringLiteral("4. Draw two further arcs point C."));
        lineBetween(Dotted, C, A, Brown);
        lineBetween(Dotted, C, B, Brown);
        arc(A, 140, Brown, 305, 325);
        arc(B, 140, Brown, 215, 235);
        label(340, 222, QStringLiteral("C"), Brown);
        dotAt(C, Brown);
    }
    if (shows(4)) {
        stepText(20, 110, QStringLiteral("5. From C to P, construct perpendicular."));
        draw::line(Solid, 330, 150, 0, 0, -110, Blue);
        draw::line(Solid, 330, 150, -1, 342, 140, Grey, QStringLiteral("B"));
        draw::line(Dotted, 330, 150, 0, 0, 110, Brown);
    }
    useCalcbox();
}

// ---- sub-topic 2 ----

namespace {

// Bisecting the distance between (xa, y) and (xb, y), 50 apart: the ticks and dots at both
// ends, the compass arcs from each and the bisector, with its caption.
void bisectionMark(std::int16_t xa, std::int16_t xb, std::int16_t y, const QString& caption,
                   std::int32_t colour) {
    const auto at = [y](int x) { return Point{static_cast<std::int16_t>(x), y}; };
    draw::line(Solid, xb, y - 13, -1, xb, y + 12, LightRed);
    draw::line(Solid, xa, y - 13, -1, xa, y + 12, LightRed);
    dotAt(at(xb), LightRed);
    dotAt(at(xa), LightRed);
    draw::line(Solid, xa + 25, y - 38, -1, xa + 25, y + 37, Blue);
    plainLabel(static_cast<std::int16_t>(xb + 5), static_cast<std::int16_t>(y + 20), caption,
               colour);
    constexpr float radius = 35; // 0.7 of the distance
    arc(at(xa), radius, LightRed, 30, 55);
    arc(at(xb), radius, LightRed, 125, 150);
    arc(at(xa), radius, LightRed, 305, 330);
    arc(at(xb), radius, LightRed, 210, 240);
}

void panelTitle(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, boldText(Black));
}

} // namespace

void Geometry::DivideLongerLengths() {
    draw::line(Solid, 250, 20, -1, 250, 300, Brown);
    draw::line(Solid, 250, 140, -1, 670, 140, Brown);

    // Step 0: an inside vertical, a running track and a distance to subdivide.
    panelTitle(20, 15, QStringLiteral("1. Inside vertical."));
    label(130, 27, QStringLiteral("A"), LightBlue);
    label(130, 290, QStringLiteral("B"), LightBlue);
    draw::line(Solid, 50, 40, -1, 175, 40, Grey);
    draw::line(Solid, 50, 290, -1, 175, 290, Grey);
    draw::line(Solid, 130, 40, 0, 3, 250, LightBlue, QStringLiteral("BF"));
    panelTitle(420, 115, QStringLiteral("2. Sports Field Running Track."));
    draw::line(Solid, 300, 20, -1, 300, 75, Brown);
    draw::line(Solid, 650, 20, -1, 650, 75, Brown);
    draw::line(Solid, 300, 48, -1, 650, 48, Black);
    panelTitle(560, 285, QStringLiteral("3. Subdividing."));
    draw::line(Solid, 300, 160, -1, 300, 285, Brown);
    draw::line(Solid, 650, 160, -1, 650, 215, Brown);
    draw::line(Solid, 300, 188, -1, 650, 188, Black);

    // Step 1: measured from the top, from one end of the track and of the distance.
    if (shows(1)) {
        draw::line(Solid, 100, 40, 0, 3, 135, LightCyan, QStringLiteral("BF"));
        draw::line(Dotted, 100, 175, -1, 200, 175, Grey);
        vector(Dotted, {650, 48}, 200, 190, LightBlue, QStringLiteral("A"), Bold);
        arc({650, 48}, 200, LightRed, 170, 190);
        plainLabel(345, 15, QStringLiteral("Rope lines."), LightBlue);
        dotAt({650, 48}, LightBlue);
        vector(Solid, {650, 180}, 200, 180, LightBlue, QStringLiteral("A"), Bold, Arrow);
    }
    // Step 2: measured from the other end; the overlap is bisected.
    if (shows(2)) {
        draw::line(Solid, 110, 290, 0, 3, -135, LightMagenta, QStringLiteral("BF"));
        draw::line(Dotted, 110, 155, -1, 200, 155, Grey);
        plainLabel(180, 158, QStringLiteral("Overlap"), Grey);
        vector(Dotted, {300, 48}, 200, 10, LightBlue, QStringLiteral("B"), Bold);
        arc({300, 48}, 200, LightRed, 350, 10);
        dotAt({300, 48}, LightBlue);
        plainLabel(455, 88, QStringLiteral("Overlap"), Grey);
        vector(Solid, {300, 170}, 200, 0, LightBlue, QStringLiteral("B"), Bold, Arrow);
        bisectionMark(450, 500, 238, QStringLiteral("Bisect distance A-B"), LightBlue);
    }
    // Step 3: the half found is bisected again.
    if (shows(3)) {
        vector(Solid, {300, 220}, 115, 0, Magenta, QStringLiteral("D"), Bold, Arrow);
        vector(Solid, {475, 230}, 110, 180, Magenta, QStringLiteral("C"), Bold, Arrow);
        bisectionMark(365, 415, 278, QStringLiteral("Further bisect C-D"), Magenta);
    }
    useCalcbox();
}

// ---- sub-topic 3 ----

void Geometry::BisectAngle() {
    const float a = ConstructionAngle;
    const float magnitude = std::abs(a);
    const Mirror mirror(a < 0);
    constexpr double arm = 300;
    // A steep first arm keeps clear of the step list (which ends near x 285, 153 units above
    // the vertex).
    const Point O{vertexClearing(150, magnitude, 285, 153), mirror.y(275)};
    const auto list = [&](int y) { return mirror.listY(y, 30, 110); };

    // The angle's sign stands under the first arm by the arc: inside the angle the bisector
    // drawn last would run through it.
    draw::text(static_cast<std::int16_t>(O.x + 20), mirror.labelBy(O.y, 3, 16), AngleSign,
               boldText(Blue, 10));
    mirror.arc(O, 40, Blue, 0.001f, magnitude, Dotted);
    stepHeading(20, list(30), QStringLiteral("Steps to bisect an angle of ") + angleText(a));
    stepText(20, list(50), QStringLiteral("1. Draw the lines for the angle to be bisected."));

    dotAt(O, LightBlue);
    label(static_cast<std::int16_t>(O.x - 15), mirror.labelBy(O.y, -5), QStringLiteral("O"),
          LightBlue);
    dotAt(vector(Solid, O, arm, a, Grey, QStringLiteral("X ") + angleText(a), Bold), LightRed);
    dotAt(vector(Solid, O, arm, 0, Grey, QStringLiteral("Y"), Bold), LightRed);

    constexpr double radius = 150;
    Point A = O;
    Point B = O;
    if (shows(1)) {
        stepText(20, list(70), QStringLiteral("2. Scribe two lines at A and B."));
        // A stands left of its arm, between the arm towards O and the arc scribed through it,
        // and B under its own, clear of the lines drawn on from them.
        A = vector(Solid, O, radius, a, Magenta);
        dotAt(A, Magenta);
        labelTowards(mirror, A, magnitude + 135, QStringLiteral("A"), Magenta);
        B = vector(Solid, O, radius, 0, Magenta);
        dotAt(B, Magenta);
        label(static_cast<std::int16_t>(B.x + 4), mirror.labelBy(B.y, 3), QStringLiteral("B"),
              Magenta);
        mirror.arc(O, radius, LightRed, magnitude - 10, magnitude + 10);
        mirror.arc(O, radius, LightRed, 350, 10);
    }
    if (shows(2)) {
        stepText(20, list(90), QStringLiteral("3. From points A and B scribe two further lines."));
        mirror.arc(A, radius, LightBlue, 350, 10);
        mirror.arc(B, radius, LightBlue, magnitude - 10, magnitude + 10);
    }
    if (shows(3)) {
        stepText(20, list(110), QStringLiteral("4. Draw line O - C through intersection."));
        dotAt(
            vector(Solid, O, arm * 1.5, a / 2, Blue, QStringLiteral("C ") + angleText(a / 2), Bold),
            Blue);
        vector(Dotted, A, radius, 0, Brown);
        vector(Dotted, B, radius, a, Brown);
    }
    useCalcbox();
}

// ---- sub-topic 4 ----

void Geometry::RhombusCentre() {
    const float theta = ConstructionAngle;
    const float magnitude = std::abs(theta);
    const Mirror mirror(theta < 0);
    constexpr double side = 225;
    // A steep side AB keeps clear of the step list (which ends near x 175, 170 units above A).
    const Point A{vertexClearing(150, magnitude, 175, 170), mirror.y(250)};
    const auto list = [&](int y) { return mirror.listY(y, 30, 65); };

    stepHeading(20, list(30), QStringLiteral("Steps to find centre."));
    stepText(20, list(50), QStringLiteral("1. Construct the Rhombus."));
    // The angle's sign stands under the base by the arc: the diagonal from A halves the angle.
    draw::text(static_cast<std::int16_t>(A.x + 20), mirror.labelBy(A.y, 3, 16), AngleSign,
               boldText(Blue, 10));
    mirror.arc(A, 40, Blue, 0.001f, magnitude, Dotted);
    dotAt(A, LightBlue);
    plainLabel(static_cast<std::int16_t>(A.x - 15), mirror.labelBy(A.y, -5), QStringLiteral("A"),
               Black);
    // B stands left of its corner and D under the base, clear of the sides and diagonals.
    const Point B = vector(Solid, A, side, theta, Black);
    dotAt(B, LightBlue);
    plainLabel(static_cast<std::int16_t>(B.x - 14), mirror.labelBy(B.y, -12), QStringLiteral("B"),
               Black);
    const Point D = vector(Solid, A, side, 0, Black);
    dotAt(D, LightBlue);
    plainLabel(static_cast<std::int16_t>(D.x + 4), mirror.labelBy(D.y, 3), QStringLiteral("D"),
               Black);
    if (shows(1))
        lineBetween(Dashed, B, D, LightRed);
    const Point C = vector(Solid, B, side, 0, Black, QStringLiteral("C"));
    dotAt(C, LightBlue);
    vector(Solid, D, side, theta, Black);

    if (shows(1)) {
        stepText(20, list(65), QStringLiteral("2. Connect the diagonals."));
        lineBetween(Dashed, A, C, LightRed);
    }
    useCalcbox();
}

// ---- sub-topic 5 ----

void Geometry::CircleCentre() {
    const float half = 100 / YScale; // the radius, as a height on the picture
    stepHeading(20, 30, QStringLiteral("Steps to find centre."));
    stepText(20, 50, QStringLiteral("1. Draw the circle."));
    draw::circle(-3, 425, 150, 100, Yellow);
    if (shows(1)) {
        stepText(20, 65, QStringLiteral("2. Construct a box around the circle."));
        draw::line(Solid, 325, 150 - half, 0, 200, 2 * half, Brown, QStringLiteral("B"));
    }
    if (shows(2)) {
        stepText(20, 80, QStringLiteral("3. Connect the corners to form diagonals."));
        draw::line(Dashed, 325, 150 + half, -1, 525, 150 - half, LightRed);
        draw::line(Dashed, 525, 150 + half, -1, 325, 150 - half, LightRed);
    }

    // The bisecting-angles method beside it, at every step: a circle in a right angle, whose
    // bisector runs through its centre, and an angle to bisect.
    draw::circle(Solid, 100, 280 - 50 / YScale, 50, Grey);
    draw::line(Solid, 50, 280, 0, 0, -100 / YScale, LightBlue);
    draw::line(Solid, 50, 280, -1, 150, 280, LightBlue);
    draw::step(DrawPhasor, 0, 50, 280, 150, 45.0f, LightRed, NoArrow);
    draw::dot(50, 280, LightRed);
    draw::line(Solid, 250, 241, -1, 70, 241, Green);
    draw::step(DrawPhasor, 0, 250, 241, 180, 160.0f, Brown, NoArrow);
    draw::step(DrawPhasor, 0, 250, 241, 180, 199.0f, Brown, NoArrow);
    draw::dot(250, 241, Brown);
    draw::text(50, 295, QStringLiteral("Bisecting angles method."), underlinedText(Black));
    useCalcbox();
}

// ---- sub-topic 6 ----

void Geometry::RepeatAngle() {
    const float theta = ConstructionAngle;
    const float magnitude = std::abs(theta);
    const Mirror mirror(theta < 0);
    const Point O{50, mirror.y(150)};
    constexpr double arm = 150;
    constexpr std::int16_t r = 75; // half the arm
    // The copy is built on the line C-D, with its vertex J and Q a compass radius along it.
    const std::int16_t baseY = mirror.y(270);
    const Point J{350, baseY};
    const Point Q{static_cast<std::int16_t>(350 + r), baseY};
    const std::int16_t belowBase = mirror.labelBy(baseY, 5);
    const auto list = [&](int y) { return mirror.listY(y, 10, 120); };

    stepHeading(320, list(10), QStringLiteral("Steps to copy an angle of ") + angleText(theta));
    stepText(320, list(30), QStringLiteral("1. Draw the lines for the angle to be copied A-O-B."));
    vector(Solid, O, arm, theta / 2, Black, QStringLiteral("A"), Bold);
    vector(Solid, O, arm, -theta / 2, Black, QStringLiteral("B"), Bold);
    label(35, mirror.labelBy(O.y, -5), QStringLiteral("O"), Black);
    mirror.arc(O, 20, LightBlue, 360 - magnitude / 2, magnitude / 2);

    Point X = O;
    Point Y = O;
    if (shows(1)) {
        stepText(320, list(45), QStringLiteral("2. Draw an arc to determine points X and Y."));
        // X stands outside the angle, between the arc through it and its arm towards O.
        X = vector(Solid, O, r, theta / 2, Black);
        labelTowards(mirror, X, magnitude / 2 + 135, QStringLiteral("X"), LightBlue);
        dotAt(X, LightRed);
        Y = vector(Solid, O, r, 360 - theta / 2, Black);
        label(static_cast<std::int16_t>(Y.x - 10), mirror.labelBy(Y.y, 5), QStringLiteral("Y"),
              LightBlue);
        dotAt(Y, LightRed);
        mirror.arc(O, r, LightRed, 360 - magnitude / 2, magnitude / 2);
    }
    if (shows(2)) {
        stepText(320, list(60), QStringLiteral("3. Draw line C to D."));
        draw::line(Solid, 250, baseY, -1, 650, baseY, Black);
        label(250, belowBase, QStringLiteral("C"), LightBlue);
        label(650, belowBase, QStringLiteral("D"), LightBlue);
    }
    if (shows(3)) {
        stepText(320, list(75),
                 QStringLiteral("4. Repeat the O,X radius centred on J, beginning at Q."));
        mirror.arc(J, r, LightRed, 0.0001f, 120);
        label(350, belowBase, QStringLiteral("J"), Green);
        dotAt(Q, LightRed);
        dotAt(J, Green);
        vector(Dotted, J, r, theta / 2, Grey, {}, NotBold, Arrow);
    }
    if (shows(4)) {
        stepText(320, list(90), QStringLiteral("5. Using compasses copy the distance X to Y."));
        lineBetween(Dotted, X, Y, Brown);
        label(Q.x, belowBase, QStringLiteral("Q"), LightRed);
    }
    if (shows(5)) {
        stepText(320, list(105),
                 QStringLiteral("6. Draw arc using distance X to Y to cut radius at R."));
        const float chord = compassChord(r, magnitude);
        const std::int16_t direction = chordDirection(magnitude);
        // R stands outside the arc from J, between it and the line on to K, clear of the
        // short arc from Q that meets it there.
        const Point R = vector(Dotted, Q, chord, mirror.on() ? -direction : direction, Grey);
        labelTowards(mirror, R, magnitude + 45, QStringLiteral("R"), Grey);
        mirror.arc(Q, chord, LightRed, direction - 10, direction + 10);
    }
    if (shows(6)) {
        stepText(320, list(120), QStringLiteral("7. Draw line J,K to reproduce original angle."));
        vector(Solid, J, arm, theta, LightBlue, QStringLiteral("K"), Bold);
    }
    useCalcbox();
}

// ---- sub-topic 7 ----

void Geometry::FixedAngles30And60() {
    constexpr Point P{325, 275};
    constexpr Point Q{475, 275};
    constexpr std::int16_t r = 150; // half the base line
    constexpr float alpha = 60;
    stepHeading(30, 10, QStringLiteral("Steps to construct 30° and 60° angles."));
    stepText(30, 30, QStringLiteral("1. Begin with a base line A - B."));
    draw::line(Solid, 225, 275, -1, 625, 275, Black);
    label(225, 280, QStringLiteral("A"), LightBlue);
    label(625, 280, QStringLiteral("B"), LightBlue);

    if (shows(1)) {
        stepText(30, 45, QStringLiteral("2. Draw suitable radius centred on P beginning at Q."));
        arc(P, r, LightRed, 0.0001f, 2 * alpha);
        dotAt(P, Magenta);
        label(325, 280, QStringLiteral("P"), Magenta);
        dotAt(Q, LightRed);
        label(475, 280, QStringLiteral("Q"), LightRed);
    }
    if (shows(2)) {
        stepText(30, 60, QStringLiteral("3. Scribe an arc of same radius from Q."));
        const float chord = compassChord(r, alpha);
        const std::int16_t direction = chordDirection(alpha);
        const Point R = vector(Dotted, Q, chord, direction, Brown);
        dotAt(R, LightRed);
        label(static_cast<std::int16_t>(R.x - 10), static_cast<std::int16_t>(R.y - 20),
              QStringLiteral("R"), LightRed);
        arc(Q, chord, LightRed, direction - 10, direction + 10);
    }
    if (shows(3)) {
        stepText(30, 75, QStringLiteral("4. Construct 60° line P-R."));
        vector(Solid, P, 225, 60, LightBlue, QStringLiteral("60°"));
    }
    constexpr std::int16_t halfR = r / 2;
    const Point D{static_cast<std::int16_t>(P.x + halfR), 275};
    Point C = P;
    if (shows(4)) {
        stepText(30, 90, QStringLiteral("5. Draw arcs C,D from point P."));
        arc(P, halfR, Green, 50, 70);
        C = vector(Dotted, P, halfR, 60, LightBlue);
        arc(P, halfR, Green, 350, 10);
        dotAt(C, Green);
        label(static_cast<std::int16_t>(C.x - 10), static_cast<std::int16_t>(C.y - 20),
              QStringLiteral("C"), Green);
        dotAt(D, Green);
        label(D.x, 280, QStringLiteral("D"), Green);
    }
    if (shows(5)) {
        stepText(30, 105, QStringLiteral("6. Scribe arcs at point E from C and D."));
        vector(Dotted, C, r, 15, Brown);
        arc(C, r, LightRed, 5, 25);
        const Point E = vector(Dotted, D, r, 45, Brown);
        dotAt(E, Green);
        label(static_cast<std::int16_t>(E.x + 10), static_cast<std::int16_t>(E.y - 20),
              QStringLiteral("E"), Green);
        arc(D, r, LightRed, 35, 55);
    }
    if (shows(6)) {
        stepText(30, 120, QStringLiteral("7. Join points P and E to bisect 60° angle."));
        vector(Solid, P, 300, 30, Green, QStringLiteral("30°"));
    }
    useCalcbox();
}

// ---- sub-topic 8 ----

void Geometry::FixedAngles90And45() {
    constexpr Point P{170, 275};
    constexpr Point Q{320, 275};
    constexpr std::int16_t r = 150; // half the base line
    constexpr float phi = 60;
    stepHeading(450, 10, QStringLiteral("Steps to construct 45° and 90° angles."));
    stepText(450, 30, QStringLiteral("1. Begin with a base line J - K."));
    draw::line(Solid, 70, 275, -1, 470, 275, Black);
    label(70, 280, QStringLiteral("J"), LightBlue);
    label(470, 280, QStringLiteral("K"), LightBlue);

    if (shows(1)) {
        stepText(450, 45, QStringLiteral("2. Draw suitable radius centred on P from Q."));
        arc(P, r, LightRed, 0.0001f, 180);
        dotAt(P, Green);
        label(170, 280, QStringLiteral("P"), Green);
        dotAt(Q, LightRed);
        label(320, 280, QStringLiteral("Q"), LightRed);
    }
    // The chord of 60° on the semicircle, as long as its radius.
    const float chord = compassChord(r, phi);
    const std::int16_t direction = chordDirection(phi);
    Point E = Q;
    Point F = Q;
    if (shows(2)) {
        stepText(450, 60, QStringLiteral("3. With same radius scribe arcs E and F."));
        E = vector(Dotted, Q, chord, direction, Brown);
        arc(Q, chord, LightRed, direction - 5, direction + 5);
        F = lineBy(Dotted, E, -chord, 0, Brown);
        arc(E, chord, LightRed, 175, 185);
        dotAt(E, LightRed);
        dotAt(F, LightRed);
        label(E.x, static_cast<std::int16_t>(E.y - 20), QStringLiteral("E"), LightRed);
        label(F.x, static_cast<std::int16_t>(F.y - 20), QStringLiteral("F"), LightRed);
    }
    if (shows(3)) {
        stepText(450, 75, QStringLiteral("4. Construct intersect G from points E and F."));
        vector(Dotted, F, chord, 60, Brown);
        arc(F, chord, LightRed, 55, 65);
        const Point G = vector(Dotted, E, chord, 120, Brown);
        label(static_cast<std::int16_t>(G.x + 10), static_cast<std::int16_t>(G.y - 20),
              QStringLiteral("G"), LightRed);
        arc(E, chord, LightRed, 115, 125);
    }
    if (shows(4)) {
        stepText(450, 90, QStringLiteral("5. Draw 90° angle, from P through G."));
        vector(Solid, P, 300, 90, LightBlue, QStringLiteral("90°"));
    }
    constexpr Point A{170, 128};
    constexpr Point B{360, 275};
    if (shows(5)) {
        stepText(450, 105, QStringLiteral("6. Scribe arcs A and B from point P."));
        arc(P, 1.25f * chord, Green, 85, 95);
        arc(P, 1.25f * (chord + 2), Green, 355, 5);
        dotAt(A, Green);
        dotAt(B, Green);
        label(180, 128, QStringLiteral("A"), Green);
        label(362, 280, QStringLiteral("B"), Green);
    }
    if (shows(6)) {
        stepText(450, 120, QStringLiteral("7. Scribe arcs C from points A and B."));
        lineBy(Dotted, A, 190, 0, Brown);
        arc(A, 190, Brown, 355, 5);
        const Point corner = lineBy(Dotted, B, 0, -150, Brown);
        label(static_cast<std::int16_t>(corner.x + 10), static_cast<std::int16_t>(corner.y - 25),
              QStringLiteral("C"), Brown);
        arc(B, 187, Brown, 85, 95);
    }
    if (shows(7)) {
        stepText(450, 135, QStringLiteral("8. Draw 45° angle, from P through C."));
        vector(Solid, P, 300, 45, Green, QStringLiteral("45°"));
    }
    useCalcbox();
}

KORVANE_WINDOW_FACTORY(Geometry)
