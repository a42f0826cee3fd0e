// The area topic window: its sub-topic table, the angle and radius limits, and the six
// figures.
#include "topics/mensuration/AreaOccupied.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/AreaOccupiedNotes.h"
#include "topics/mensuration/area_calculations.h"
#include "topics/mensuration/mensuration_page_text.h"
#include "topics/mensuration/printed_number.h"
#include "topics/mensuration/volume_calculations.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The arc tangent of a ratio in degrees, held as a Single like the figure's coordinates.
float arcTangentDegrees(float ratio) {
    return static_cast<float>(vb::atanDegrees(ratio));
}

ValuePair lengthPair(const QString& caption, float& variable) {
    return {.caption = caption, .quantity = Quantity::Length, .variable = variable};
}

// A bold text at `x`, or a gap past `previousEnd` where the text before it in the row reaches
// further; returns where this text ends.
double boldLineAfter(std::int16_t x, double previousEnd, std::int16_t y, const QString& text,
                     std::int32_t colour) {
    // Wide enough to read as two texts side by side, not as one line run on ("height =
    // 10.01m top = 13cm" would read as a step from 10.01m to 13cm).
    constexpr double Gap = 40;
    const double start = std::max<double>(x, previousEnd + Gap);
    boldLine(static_cast<std::int16_t>(std::ceil(start)), y, text, colour);
    return start + draw::textWidth(text, boldText(colour));
}

void lineBetween(std::int16_t style, QPointF from, QPointF to, std::int32_t colour) {
    draw::line(style, static_cast<float>(from.x()), static_cast<float>(from.y()), -1,
               static_cast<float>(to.x()), static_cast<float>(to.y()), colour);
}

// An arc of `radius` about `centre` from `from` to `to` degrees.
void arcAround(QPointF centre, float radius, std::int32_t colour, float from, float to) {
    draw::circle(0, static_cast<float>(centre.x()), static_cast<float>(centre.y()), radius, colour,
                 vb::radiansFromDegrees(from), vb::radiansFromDegrees(to));
}

void outline(const QPointF corners[4], std::int32_t colour) {
    lineBetween(0, corners[0], corners[3], colour);
    lineBetween(0, corners[0], corners[1], colour);
    lineBetween(0, corners[1], corners[2], colour);
    lineBetween(0, corners[2], corners[3], colour);
}

void letter(double x, double y, const QString& text, std::int32_t colour) {
    draw::text(vb::CInt(x), vb::CInt(y), text, plainText(colour));
}

// The direction, in degrees, in which the top side leaves the top-right corner: the arc of the
// angle there starts along it however short the side is drawn, and turns down inside the
// figure rather than up over the texts above it.
constexpr float TopSideLeftwards = 180;

// The height of a row of the figure's plain letters and names.
constexpr double LetterRow = 12;

// Where a plain letter or name of a figure stands, for telling whether two would meet.
struct Place {
    double x = 0;
    double y = 0;
    QString text;

    double width() const { return draw::textWidth(text, plainText(Black)); }
    bool meets(const Place& other) const {
        return x < other.x + other.width() && other.x < x + width() && y < other.y + LetterRow &&
               other.y < y + LetterRow;
    }
};

// How far `point` lies from side `i` of the figure, the side from corner i to the next.
double distanceToSide(const QPointF corners[4], int i, const QPointF& point) {
    const QPointF from = corners[i];
    const QPointF side = corners[(i + 1) % 4] - from;
    const double squared = side.x() * side.x() + side.y() * side.y();
    const QPointF offset = point - from;
    const double t =
        squared > 0
            ? std::clamp((offset.x() * side.x() + offset.y() * side.y()) / squared, 0.0, 1.0)
            : 0.0;
    const QPointF away = point - (from + side * t);
    return std::hypot(away.x(), away.y());
}

// How far `point` lies from the nearest of the figure's four sides.
double nearestSide(const QPointF corners[4], const QPointF& point) {
    double nearest = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i)
        nearest = std::min(nearest, distanceToSide(corners, i, point));
    return nearest;
}

// A corner's letter, on the line that halves the corner, as far in as keeps the letter off both
// sides and beyond the corner's arc (drawn at `arcShare` of its full size): near the corner
// where the angle is wide, farther in where it is sharp; `outside`, just beyond the corner on
// that line, where the two sides run away from it.
Place cornerLetter(const QPointF corners[4], int corner, const QString& text, bool outside = false,
                   double arcShare = 1) {
    const QPointF at = corners[corner];
    const auto towards = [&](const QPointF& other) {
        const QPointF d = other - at;
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? d / length : QPointF();
    };
    const QPointF first = towards(corners[(corner + 3) % 4]);
    const QPointF second = towards(corners[(corner + 1) % 4]);
    QPointF inward = first + second;
    double length = std::hypot(inward.x(), inward.y());
    if (length < 1e-6) {
        // A straight corner: in at right angles to its side, towards the figure's middle.
        inward = towards((corners[0] + corners[1] + corners[2] + corners[3]) / 4);
        length = std::hypot(inward.x(), inward.y());
    }
    const double cosine = first.x() * second.x() + first.y() * second.y();
    const double halfSine = std::sqrt(std::max(0.0, (1 - cosine) / 2));
    constexpr double LetterReach = 7;
    // A letter pushed as far as the corner's arc (25 to 30 from the corner) goes on beyond it.
    const double beyondTheArc = 38 * arcShare;
    // Beyond the corner the sides run away from the letter: it stands as near as a letter
    // inside a wide corner does.
    constexpr double OutsideReach = 12;
    double distance = std::clamp(LetterReach / std::max(halfSine, 0.01), 12.0, 80.0);
    if (distance > 16)
        distance = std::max(distance, beyondTheArc);
    const double along = outside ? -OutsideReach : distance;
    const QPointF centre = length > 0 ? at + inward / length * along : at;
    // A figure too thin for the letter inside, or a side too short for it (it would stand
    // nearer the next corner than its own): it stands outside the corner instead.
    const auto sideLength = [&](int other) {
        const QPointF side = corners[other] - at;
        return std::hypot(side.x(), side.y());
    };
    const double shorterSide = std::min(sideLength((corner + 1) % 4), sideLength((corner + 3) % 4));
    if (!outside && (nearestSide(corners, centre) < LetterReach - 1 || distance > shorterSide / 2))
        return cornerLetter(corners, corner, text, true, arcShare);
    Place place{centre.x(), centre.y() - 8, text};
    place.x -= place.width() / 2;
    return place;
}

// The radius of the arc that marks a corner: `full` in a figure large enough for it, else as
// large as keeps the arc on the figure: along each of the corner's sides no further than half
// of it (the arcs at the two ends of a short side stay apart), and short of the two sides that
// do not meet the corner. Never below a few units, so that the arc still shows.
double cornerArcRadius(const QPointF corners[4], int corner, double full) {
    constexpr double Smallest = 6;
    const auto halfSide = [&](int other) {
        const QPointF side = corners[other] - corners[corner];
        return std::hypot(side.x(), side.y()) / 2;
    };
    const QPointF at = corners[corner];
    const double radius = std::min({full, halfSide((corner + 1) % 4), halfSide((corner + 3) % 4),
                                    distanceToSide(corners, (corner + 1) % 4, at),
                                    distanceToSide(corners, (corner + 2) % 4, at)});
    return std::max(radius, Smallest);
}

// A name centred on `x`, placed by its left edge as the centred drawing places it.
Place centredPlace(double x, double y, const QString& text) {
    Place place{x, y, text};
    place.x = vb::CInt(x) - place.width() / 2;
    return place;
}

// A white line, upright or level, from `from` to `to` in pieces that leave out `gap`.
void whiteLineAround(QPointF from, QPointF to, const QRectF& gap) {
    const bool upright = from.x() == to.x();
    const double across = upright ? from.x() : from.y();
    const double low = upright ? gap.left() : gap.top();
    const double high = upright ? gap.right() : gap.bottom();
    if (!(across > low && across < high)) {
        lineBetween(0, from, to, White);
        return;
    }
    const auto along = [&](const QPointF& p) { return upright ? p.y() : p.x(); };
    const auto at = [&](double value) {
        return upright ? QPointF(across, value) : QPointF(value, across);
    };
    const double start = std::min(along(from), along(to));
    const double end = std::max(along(from), along(to));
    const double gapStart = upright ? gap.top() : gap.left();
    const double gapEnd = upright ? gap.bottom() : gap.right();
    if (gapStart > start)
        lineBetween(0, at(start), at(std::min(gapStart, end)), White);
    if (gapEnd < end)
        lineBetween(0, at(std::max(gapEnd, start)), at(end), White);
}

// The drawing scale that makes `sum` fill `room` units; 0 when there is nothing to scale,
// and the figure then collapses to its first corner.
float scaleFor(float room, float sum) {
    const float scale = room / sum;
    return std::isfinite(scale) ? scale : 0;
}

// The factor (at most 1) that brings a figure's reach from its anchor within the room there.
float shrinkToFit(float reach, float room) {
    return reach > room ? room / reach : 1;
}

// The number of a square root that rounding has taken just below 0.
float rootOf(float square) {
    return square > 0 ? std::sqrt(square) : 0;
}

} // namespace

AreaOccupied::AreaOccupied()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("AREA"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                            .triggers = 3,
                            .xOffset = 0,
                            .yScale = 1.0f}) {
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    const ValuePair angle{.caption = QStringLiteral("angle a"),
                          .quantity = Quantity::PositiveAngle,
                          .variable = values.AngleA,
                          .format = [](float value) { return FormatAngle(value); },
                          .limitByWindow = procedure(&AreaOccupied::limitAngle)};
    // Each angle field's own upper limit, so that an entry past it is told of that limit
    // alone, not of a whole turn first.
    ValuePair parallelogramAngle = angle;
    parallelogramAngle.limit = InputLimit{90, -1};
    ValuePair trapeziumAngle = angle;
    trapeziumAngle.limit = InputLimit{170, -1};
    ValuePair triangleAngle = parallelogramAngle;
    triangleAngle.caption = QStringLiteral("angle ø");
    ValuePair outer = lengthPair(QStringLiteral("radius Ra"), values.OuterRadius);
    ValuePair inner = lengthPair(QStringLiteral("radius Rb"), values.InnerRadius);
    outer.limitByWindow = inner.limitByWindow = procedure(&AreaOccupied::limitRadius);
    const ValuePair base = lengthPair(QStringLiteral("base"), values.BaseLength);
    ValuePair pyramidBase = lengthPair(QStringLiteral("base side"), values.BaseLength);
    ValuePair pyramidSlant = lengthPair(QStringLiteral("slant height"), values.VerticalHeight);
    pyramidBase.limitByWindow = pyramidSlant.limitByWindow =
        procedure(&AreaOccupied::limitPyramidNet);
    setSubTopics({
        {.heading = QStringLiteral("Parallelogram Area."),
         .draw = procedure(&AreaOccupied::DrawParallelogramArea),
         .values = {base, lengthPair(QStringLiteral("slant height"), values.SlantHeight),
                    parallelogramAngle},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::Parallelogram},
        {.heading = QStringLiteral("Trapezium Area."),
         .draw = procedure(&AreaOccupied::DrawTrapeziumArea),
         .values = {base, lengthPair(QStringLiteral("height"), values.VerticalHeight),
                    lengthPair(QStringLiteral("top"), values.TopLength), trapeziumAngle},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::Trapezium},
        {.heading = QStringLiteral("Triangle Area."),
         .draw = procedure(&AreaOccupied::DrawTriangleArea),
         .values = {base, lengthPair(QStringLiteral("side 1."), values.SlantHeight), triangleAngle},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::Triangle},
        {.heading = QStringLiteral("Annulus Area."),
         .draw = procedure(&AreaOccupied::DrawAnnulusArea),
         .values = {outer, inner},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::Annulus},
        {.heading = QStringLiteral("Cylinder Surface Area."),
         .draw = procedure(&AreaOccupied::DrawCylinderSurfaceArea),
         .values = {lengthPair(QStringLiteral("radius"), values.CylinderRadius),
                    lengthPair(QStringLiteral("length"), values.CylinderLength)},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::CylinderSurface},
        {.heading = QStringLiteral("Pyramid Net and Surface Area."),
         .draw = procedure(&AreaOccupied::DrawPyramidNet),
         .values = {pyramidBase, pyramidSlant},
         .triggers = editorButton,
         .notes = AreaOccupiedNotes::PyramidNet,
         .setUp = procedure(&AreaOccupied::setUpPyramidNet)},
    });
}

void AreaOccupied::setUpPyramidNet() {
    values.VerticalHeight = 43;
}

// The parallelogram's angle lies between 30° and 90°, the trapezium's between 30° and 170°
// (its left side may lean either way), the triangle's at most 90°. The field then shows the
// whole degrees in force, also when only the rounding changed the entry.
void AreaOccupied::limitAngle(int index) {
    switch (SubTopic[FormNumber]) {
    case 0:
        LimitInput(values.AngleA, 90, -1);
        LimitInput(values.AngleA, 30, 0);
        break;
    case 1:
        LimitInput(values.AngleA, 30, 0);
        LimitInput(values.AngleA, 170, -1);
        break;
    case 2:
        LimitInput(values.AngleA, 90, -1);
        break;
    default:
        break;
    }
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(FormatAngle(values.AngleA));
}

// The annulus's radii limit each other: the inner one is never the greater.
void AreaOccupied::limitRadius(int index) {
    if (index == 0)
        LimitInput(values.OuterRadius, values.InnerRadius, 0);
    else
        LimitInput(values.InnerRadius, values.OuterRadius, -1);
}

// A side triangle reaches its apex only if its slant height is at least half the base side:
// the slant height is held at that or more, the base side at twice the slant height or less.
void AreaOccupied::limitPyramidNet(int index) {
    if (index == 0)
        LimitInput(values.BaseLength, 2.0 * values.VerticalHeight, -1);
    else
        LimitInput(values.VerticalHeight, values.BaseLength / 2.0, 0);
}

void AreaOccupied::DrawParallelogramArea() {
    const float b = values.BaseLength;
    const float s = values.SlantHeight;
    const float a = values.AngleA;
    const float h = mensurationVerticalHeight(s, a);
    boldLine(20, 110, QStringLiteral("base = ") + FormatLength(b), Brown);
    boldLine(20, 130, QStringLiteral("Area = ") + FormatArea(mensurationParallelogramArea(b, s, a)),
             Grey);

    const float sine = vb::sinDegrees(a);
    const float cosine = vb::cosDegrees(a);
    const float slant = h / sine;
    const float offset = slant * cosine;
    const float rise = rootOf(slant * slant - offset * offset);
    // A short base leaves the slant side to fill the width: the figure keeps below the
    // example's lines, with its upper corners' letters clear of them.
    const float fitted = scaleFor(400, offset + rise + b);
    const float k = fitted * shrinkToFit(fitted * h, 170);
    const float T = k * b;
    const float S = k * slant;
    const float O = S * cosine;
    const float D = rootOf(S * S - O * O);
    const QPointF corners[4] = {
        {250, 240}, {250 + O, 240 - D}, {250 + O + T, 240 - D}, {250 + T, 240}};
    outline(corners, Black);

    boldLine(20, 30, QStringLiteral("angle a = ") + FormatAngle(a), Cyan);
    boldLine(20, 50, QStringLiteral("angle b = ") + FormatAngle(180 - a), Green);
    boldLine(20, 70, QStringLiteral("angle c = ") + FormatAngle(a), LightRed);
    boldLine(20, 90, QStringLiteral("angle d = ") + FormatAngle(180 - a), Magenta);

    // A figure of no base or no height is a line or a point: it has no corners to mark, and
    // its arcs and names would pile up on one another and on the texts around it.
    if (T > 0 && D > 0) {
        // The obtuse angle as drawn; an arctangent of nothing leaves it 0.
        const float obtuse = std::floor(90 + arcTangentDegrees(O / D));
        const float E = std::isfinite(obtuse) ? obtuse : 0;
        arcAround(corners[0], 30, Cyan, 1, a);
        arcAround(corners[1], 30, Green, a + 185, 359);
        arcAround(corners[2], 30, LightRed, TopSideLeftwards, TopSideLeftwards + (180 - E) + 5);
        arcAround(corners[3], 30, Magenta, 180 - E, 180);

        const double topY = corners[1].y();
        lineBetween(2, corners[0], {250, topY}, LightMagenta);
        lineBetween(2, corners[1], {250, topY}, LightMagenta);
        lineBetween(2, corners[2], {corners[2].x(), 240}, LightMagenta);
        lineBetween(2, {corners[2].x(), 240}, corners[3], LightMagenta);
        draw::text(210, vb::CInt(240 - D / 2 - 10), QStringLiteral("height"), plainText(LightBlue));
        draw::textCentred(vb::CInt(250 + T / 2), 245, QStringLiteral("base"), plainText(Brown));
        outline(corners, Black);

        // Each letter inside its corner, clear of both sides however sharp the angle; a figure
        // too narrow to hold them apart has them beside its corners instead.
        Place letterA = cornerLetter(corners, 0, QStringLiteral("a"));
        Place letterB = cornerLetter(corners, 1, QStringLiteral("b"));
        Place letterC = cornerLetter(corners, 2, QStringLiteral("c"));
        Place letterD = cornerLetter(corners, 3, QStringLiteral("d"));
        if (letterA.meets(letterD) || letterB.meets(letterC) || letterA.meets(letterB) ||
            letterC.meets(letterD)) {
            letterA = {255, 226, letterA.text};
            letterB = {corners[1].x() + 5, corners[1].y() + 3, letterB.text};
            letterC = {corners[2].x() - 15, corners[2].y() + 1, letterC.text};
            letterD = {250 + T - 15, 226, letterD.text};
        }
        letter(letterA.x, letterA.y, letterA.text, Cyan);
        letter(letterB.x, letterB.y, letterB.text, Green);
        letter(letterC.x, letterC.y, letterC.text, LightRed);
        letter(letterD.x, letterD.y, letterD.text, Magenta);
    }
    draw::text(250, 260, QStringLiteral("Area decreases as a rectangle becomes a rhomboid"),
               plainText(Grey, 7));

    // The four named examples along the bottom.
    const TextStyle name = plainText(Black, 7);
    draw::line(0, 305, 380, 0, 50, -50, Green, QStringLiteral("B"));
    draw::textCentred(330, 385, QStringLiteral("Square"), name);
    draw::line(0, 380, 380, 0, 75, -50, Cyan, QStringLiteral("B"));
    draw::textCentred(420, 385, QStringLiteral("Rectangle"), name);
    const auto leaningBox = [](float x, float width, float degrees, std::int32_t colour) {
        draw::step(DrawPhasor, 0, vb::CInt(x), vb::CInt(380), vb::CInt(50), degrees, colour, 0);
        draw::step(DrawPhasor, 0, vb::CInt(x + width), vb::CInt(380), vb::CInt(50), degrees, colour,
                   0);
        const float topX = x + 50 * vb::cosDegrees(degrees);
        const float topY = 380 - 50 * vb::sinDegrees(degrees);
        draw::line(0, topX, topY, 0, width, 0, colour);
        draw::line(0, x, 380, -1, x + width, 380, colour);
    };
    leaningBox(475, 50, 45, Blue);
    draw::textCentred(500, 385, QStringLiteral("Rhombus"), name);
    leaningBox(575, 75, 75, LightBlue);
    draw::textCentred(612, 385, QStringLiteral("Rhomboid"), name);

    boldLine(20, 180, QStringLiteral("height = Sin(a) ") + Times + QStringLiteral(" slant height"),
             LightBlue);
    boldLine(20, 200, QStringLiteral("= ") + FormatLength(h), LightBlue);
    draw::text(20, 225, QStringLiteral("Height is also known as"), plainText(LightBlue, 7));
    draw::text(20, 240, QStringLiteral("'vertical height'"), plainText(LightBlue, 7));
    boldLine(20, 285, QStringLiteral("A quadrilateral with parallel opposite sides."), Red);
    boldLine(20, 300, QStringLiteral("Angles a and c are equal. Angles b and d are equal."), Red);
    boldLine(20, 320,
             QStringLiteral("a + b = 180") + DegreeSign + QStringLiteral(" :  c + d = 180") +
                 DegreeSign,
             Red);
    boldLine(20, 340, QStringLiteral("a + b + c + d = 360") + DegreeSign, Red);
    boldLine(20, 360, QStringLiteral("Area = base ") + Times + QStringLiteral(" height"), Red);

    greyHeading(285, 5, QStringLiteral("Example."));
    greyLine(285, 25, QStringLiteral("base (x) 12.5cm"));
    greyLine(285, 40, QStringLiteral("slant height (b) 8cm"));
    greyLine(285, 55, QStringLiteral("angle (a) = 85") + DegreeSign);
    greyHeading(485, 5, QStringLiteral("Equation Editor."));
    greyLine(485, 25, QStringLiteral("y = Sin(a / 57.3) ") + Times + QStringLiteral(" b"));
    greyLine(485, 45, QStringLiteral("Area = x ") + Times + QStringLiteral(" y"));

    useCalcbox();
    const QStringList working = mensurationParallelogramWorking(b, s, a);
    draw::text(10, 25, working[0], CalculationText);
    draw::text(10, 60, working[1], CalculationText);
}

void AreaOccupied::DrawTrapeziumArea() {
    const float b = values.BaseLength;
    const float h = values.VerticalHeight;
    const float t = values.TopLength;
    const float a = values.AngleA;
    // The three values share a row; a long one pushes the next along rather than run into it.
    double rowEnd =
        boldLineAfter(100, 0, 10, QStringLiteral("base = ") + FormatLength(b), LightBlue);
    rowEnd = boldLineAfter(250, rowEnd, 10, QStringLiteral("height = ") + FormatLength(h), Brown);
    boldLineAfter(370, rowEnd, 10, QStringLiteral("top = ") + FormatLength(t), Red);
    boldLine(420, 40, QStringLiteral("Area = ") + FormatArea(mensurationTrapeziumArea(b, t, h)),
             Grey);

    // The figure keeps its scale as long as it stays clear of the texts around it: below the
    // value lines and the area with room for "top" and the arcs, right of the angles, and left
    // of the example; a figure that would reach any of them is made smaller to fit.
    const float fitted = scaleFor(450, b + t + h);
    const float lean = h * vb::cosDegrees(a) / vb::sinDegrees(a);
    const float k =
        fitted * std::min({shrinkToFit(fitted * h, 175), shrinkToFit(fitted * -lean, 90),
                           shrinkToFit(fitted * std::max(b, lean + t), 320)});
    const float B = k * b;
    const float U = k * t;
    const float S = k * h / vb::sinDegrees(a);
    const float O = S * vb::cosDegrees(a);
    const float D = rootOf(S * S - O * O);
    const QPointF corners[4] = {
        {240, 250}, {240 + O, 250 - D}, {240 + O + U, 250 - D}, {240 + B, 250}};
    outline(corners, Black);

    // The angles at the right, measured on the drawn figure; a flat figure leaves d at 0.
    const float measured = std::floor(90 - arcTangentDegrees((B - (U + O)) / D));
    const float angleD = std::isfinite(measured) ? measured : 0;
    const float angleC = 180 - angleD;
    boldLine(20, 40, QStringLiteral("angle a = ") + FormatAngle(a), Blue);
    boldLine(20, 60, QStringLiteral("angle b = ") + FormatAngle(180 - a), Green);
    boldLine(20, 80, QStringLiteral("angle c = ") + FormatAngle(angleC), LightRed);
    boldLine(20, 100, QStringLiteral("angle d = ") + FormatAngle(angleD), Magenta);

    // A figure of no height (or no width) is a line: it has no corners to mark, and its arcs
    // and names would pile up on one another.
    if (D > 0 && (B > 0 || U > 0)) {
        // Each arc as large as the figure holds it; its letter stands beyond it.
        constexpr double FullArcA = 30;
        constexpr double FullArc = 25;
        const double arcA = cornerArcRadius(corners, 0, FullArcA);
        const double arcB = cornerArcRadius(corners, 1, FullArc);
        const double arcC = cornerArcRadius(corners, 2, FullArc);
        const double arcD = cornerArcRadius(corners, 3, FullArc);
        arcAround(corners[0], static_cast<float>(arcA), Blue, 1, a);
        arcAround(corners[1], static_cast<float>(arcB), Green, a + 180, 359);
        arcAround(corners[2], static_cast<float>(arcC), LightRed, TopSideLeftwards,
                  TopSideLeftwards + angleC);
        arcAround(corners[3], static_cast<float>(arcD), Magenta, 180 - angleD, 180);

        const double topY = corners[1].y();
        lineBetween(2, corners[1], {240, topY}, LightCyan);
        lineBetween(2, corners[0], {240, topY}, LightCyan);
        if (U >= B) {
            lineBetween(2, corners[2], {corners[2].x(), 250}, LightCyan);
            lineBetween(2, corners[3], {corners[2].x(), 250}, LightCyan);
        } else {
            lineBetween(2, corners[2], {240 + B, topY}, LightCyan);
            lineBetween(2, corners[3], {240 + B, topY}, LightCyan);
        }
        // A figure flattened by a top far longer than its base and height brings its corners
        // together; a name that would then stand on a corner's letter moves clear of it: "top"
        // over the middle of the top side, "height" left of "d", "base" below "b".
        Place letterA = cornerLetter(corners, 0, QStringLiteral("a"), false, arcA / FullArcA);
        Place letterC = cornerLetter(corners, 2, QStringLiteral("c"), false, arcC / FullArc);
        // A short top brings b and c together: b, the wider corner, then stands outside it.
        Place letterB = cornerLetter(corners, 1, QStringLiteral("b"), false, arcB / FullArc);
        if (letterB.meets(letterC))
            letterB = cornerLetter(corners, 1, QStringLiteral("b"), true);
        // A top of no length (beside a huge height) makes b and c one corner: b stands above
        // it on the left and c on the right, where no side of the figure runs.
        if (letterB.meets(letterC)) {
            const double aboveY = corners[1].y() - LetterRow - 2;
            letterB = {corners[1].x() - 6 - letterB.width(), aboveY, letterB.text};
            letterC = {corners[2].x() + 6, aboveY, letterC.text};
        }
        // A wide angle a puts its letter over the dotted upright from a: it stands right of it.
        // It keeps under the dotted top line too, or, in a figure too low for it, goes under
        // the base.
        if (letterA.x < corners[0].x() + 1 && letterA.x + letterA.width() > corners[0].x() - 1) {
            letterA.x = corners[0].x() + 2;
            letterA.y = std::max(letterA.y, topY + 2);
            if (letterA.y + LetterRow > corners[0].y() - 1)
                letterA.y = corners[0].y() + 2;
        }
        Place letterD = cornerLetter(corners, 3, QStringLiteral("d"), false, arcD / FullArc);
        // A base of no length makes a and d one corner: below it, where no side of the figure
        // runs, each letter stands under its own arc, a's rising from the right (the base's
        // direction) and d's from the left, and "base" below them.
        if (letterD.meets(letterA)) {
            letterA = {corners[0].x() + 6, corners[0].y() + 2, letterA.text};
            letterD = {corners[3].x() - 6 - letterD.width(), corners[3].y() + 2, letterD.text};
        }
        // "top" names the top side: over its middle, or above the corner letters where a short
        // or flattened side brings them under it.
        const double topCentre = corners[1].x() + U / 2;
        double topNameY = topY - 15;
        for (int pass = 0; pass < 2; ++pass) {
            for (const Place& corner : {letterA, letterB, letterC, letterD}) {
                if (centredPlace(topCentre, topNameY, QStringLiteral("top")).meets(corner))
                    topNameY = corner.y - LetterRow - 2;
            }
        }
        Place height{196, 250 - D / 2 - 10, QStringLiteral("height")};
        // A figure leaning left over its base has its slant side (and the arc at c) where
        // "height" stands: the name then stands left of them.
        const double figureLeft = std::min({corners[1].x(), corners[2].x() - arcC, 240.0});
        height.x = std::min(height.x, figureLeft - 4 - height.width());
        // The arcs at b and d then ring the corners too: the names stand outside them.
        if (height.meets(letterD) || height.meets(letterB))
            height.x = std::min({letterD.x, letterB.x, corners[1].x() - arcB}) - 3 - height.width();
        double baseY = 255;
        if (centredPlace(240 + B / 2, baseY, QStringLiteral("base")).meets(letterB))
            baseY = corners[1].y() + arcB + 3;
        const Place base = centredPlace(240 + B / 2, baseY, QStringLiteral("base"));
        if (base.meets(letterA) || base.meets(letterD))
            baseY = std::max(letterA.y, letterD.y) + LetterRow + 2;
        draw::textCentred(vb::CInt(topCentre), vb::CInt(topNameY), QStringLiteral("top"),
                          plainText(Red));
        letter(height.x, height.y, height.text, Brown);
        draw::textCentred(vb::CInt(240 + B / 2), vb::CInt(baseY), QStringLiteral("base"),
                          plainText(LightBlue));
        outline(corners, Grey);

        letter(letterA.x, letterA.y, letterA.text, Blue);
        letter(letterB.x, letterB.y, letterB.text, Green);
        letter(letterC.x, letterC.y, letterC.text, LightRed);
        letter(letterD.x, letterD.y, letterD.text, Magenta);
    }

    boldLine(20, 310, QStringLiteral("A quadrilateral with one pair of parallel sides."), Cyan);
    boldLine(20, 330,
             QStringLiteral("a + b = 180") + DegreeSign + QStringLiteral(" c + d = 180") +
                 DegreeSign,
             Cyan);
    boldLine(20, 350, QStringLiteral("a + b + c + d = 360") + DegreeSign, Cyan);
    boldLine(20, 370,
             QStringLiteral("Area = (base + top) ") + Times + QStringLiteral(" .5 ") + Times +
                 QStringLiteral(" height"),
             Cyan);
    draw::text(280, 375, QStringLiteral("The angles are unimportant for the area calculation."),
               plainText(Black));

    greyHeading(570, 145, QStringLiteral("Example."));
    greyLine(570, 165, QStringLiteral("base (x) = 56cm"));
    greyLine(570, 180, QStringLiteral("height (y) = 35cm"));
    greyLine(570, 195, QStringLiteral("top (b) = 23cm"));
    greyLine(570, 210, QStringLiteral("angle (a) = 55") + DegreeSign);
    greyHeading(570, 240, QStringLiteral("Equation Editor."));
    greyLine(570, 260,
             QStringLiteral("Area = (x + b) ") + Times + QStringLiteral(" 0.5 ") + Times +
                 QStringLiteral(" y"));

    useCalcbox();
    draw::text(10, 25, mensurationTrapeziumWorking(b, t, h), CalculationText);
}

void AreaOccupied::DrawTriangleArea() {
    const float b = values.BaseLength;
    const float s = values.SlantHeight;
    const float a = values.AngleA;
    const MensurationTriangleArea triangle = mensurationTriangleArea(b, s, a);
    const float h = mensurationVerticalHeight(s, a);
    values.VerticalHeight = h;
    const QString angleSign = QStringLiteral("ø");
    boldLine(30, 40, QStringLiteral("base = ") + FormatLength(b), Green);
    boldLine(30, 60, QStringLiteral("side 1. = ") + FormatLength(s), Blue);
    boldLine(30, 80, QStringLiteral("angle ") + angleSign + QStringLiteral(" = ") + FormatAngle(a),
             Red);
    boldLine(30, 100, QStringLiteral("height = ") + FormatLength(h), Magenta);
    boldLine(30, 120, QStringLiteral("Area = ") + FormatArea(triangle.area), LightRed);

    // The base is drawn 250 long; a side 1. that would then reach up into the example above
    // or across the height's arrow on the right makes the whole triangle smaller to fit.
    const float fitted = scaleFor(250, b);
    const float k = fitted * std::min(shrinkToFit(fitted * s * vb::sinDegrees(a), 185),
                                      shrinkToFit(fitted * s * vb::cosDegrees(a), 255));
    const float drawnBase = k * b;
    const std::int16_t side = vb::CInt(k * s);
    const std::int16_t halfSide = vb::CInt(side / 2.0);
    const float cosine = vb::cosDegrees(a);
    const float sine = vb::sinDegrees(a);
    const QPointF corner{225, 260};
    const QPointF apex{225 + side * cosine, 260 - side * sine};
    const QPointF baseEnd{225 + drawnBase, 260};
    // A triangle of no base or no height is a line or a point: its sides, arc and names would
    // pile up on one another.
    if (drawnBase > 0 && side * sine > 0) {
        // The name ends short of the side's middle; one that would then reach the dotted
        // upright from the corner stands wholly left of it instead.
        const QString sideName = QStringLiteral("side 1.");
        constexpr double Gap = 4;
        double nameEnd = 225 + halfSide * cosine - 10;
        if (nameEnd - draw::textWidth(sideName, plainText(Blue)) < corner.x() + Gap)
            nameEnd = std::min(nameEnd, corner.x() - Gap);
        draw::textRight(vb::CInt(nameEnd), vb::CInt(260 - halfSide * sine), sideName,
                        plainText(Blue));
        draw::line(2, 225, 260, 0, drawnBase, static_cast<float>(apex.y() - 260), Grey,
                   QStringLiteral("B"));
        draw::step(DrawPhasor, 0, vb::CInt(225), vb::CInt(260), side, a, Blue, 0);
        lineBetween(0, corner, baseEnd, Green);
        lineBetween(0, apex, baseEnd, Brown);
        draw::text(240, 245, angleSign, plainText(Red));
        arcAround(corner, 30, Red, 1, a);
        draw::text(vb::CInt(205 + drawnBase / 2), 268, QStringLiteral("base"), plainText(Green));
        draw::step(DrawVerticalLabelArrow, 500.0f, 260.0f,
                   static_cast<float>((260 - apex.y() - 15) / 2), Magenta, -1,
                   QStringLiteral("height"), 1, 1);
    }
    draw::text(450, 270, QStringLiteral("Height is also known as"), plainText(Magenta, 7));
    draw::text(450, 285, QStringLiteral("'vertical height'"), plainText(Magenta, 7));

    // The three named examples along the bottom.
    const TextStyle name = plainText(Black, 7);
    draw::macro(220, 380, QStringLiteral("c5 u80 m80,80 l80 c12 br15 u15 l15"));
    draw::textCentred(260, 383, QStringLiteral("Right angle"), name);
    draw::macro(370, 380, QStringLiteral("c6 l30 c9 m30,-80 m30,80 c6 l30"));
    draw::circle(0, 340, 380, 20, LightRed, 0.0001f, vb::radiansFromDegrees(65));
    draw::circle(0, 400, 380, 20, LightRed, vb::radiansFromDegrees(115),
                 vb::radiansFromDegrees(180));
    draw::textCentred(370, 383, QStringLiteral("Isosceles"), name);
    draw::step(DrawPhasor, 0, vb::CInt(450), vb::CInt(380), vb::CInt(80), 60.0f, Green, 0);
    draw::step(DrawPhasor, 0, vb::CInt(530), vb::CInt(380), vb::CInt(80), 120.0f, Green, 0);
    draw::line(0, 450, 380, -1, 530, 380, Green);
    draw::circle(0, 450, 380, 20, LightRed, 0.0001f, vb::radiansFromDegrees(60));
    draw::circle(0, 530, 380, 20, LightRed, vb::radiansFromDegrees(120),
                 vb::radiansFromDegrees(180));
    draw::circle(0, 490, 315, 20, LightRed, vb::radiansFromDegrees(235),
                 vb::radiansFromDegrees(305));
    draw::textCentred(490, 383, QStringLiteral("Equilateral"), name);

    boldLine(20, 245,
             QStringLiteral("height = Sin(") + angleSign + QStringLiteral(") ") + Times +
                 QStringLiteral(" side 1."),
             Magenta);
    draw::fraction(20, 280, QStringLiteral("Area"),
                   QStringLiteral("base ") + Times + QStringLiteral(" height"), QStringLiteral("2"),
                   boldText(LightRed));
    draw::text(20, 305, QStringLiteral("angles are not important."), plainText(LightRed, 7));

    greyHeading(285, 5, QStringLiteral("Example."));
    greyLine(285, 25, QStringLiteral("base (x) 45cm"));
    greyLine(285, 40, QStringLiteral("side 1. (b) 32cm"));
    greyLine(285, 55, QStringLiteral("angle (a) = 49") + DegreeSign);
    greyHeading(485, 5, QStringLiteral("Equation Editor."));
    greyLine(485, 25, QStringLiteral("y = Sin(a / 57.3) ") + Times + QStringLiteral(" b"));
    greyLine(485, 45, QStringLiteral("Area = (x ") + Times + QStringLiteral(" y) / 2"));

    useCalcbox();
    draw::text(10, 25, mensurationTriangleHeightWorking(s, a), CalculationText);
    draw::workedLine(10, 60,
                     {.label = QStringLiteral("Area"),
                      .numerator = triangle.numerator,
                      .denominator = QStringLiteral("2"),
                      .text = triangle.result},
                     CalculationText);
}

void AreaOccupied::DrawAnnulusArea() {
    const float Ra = values.OuterRadius;
    const float Rb = values.InnerRadius;
    const MensurationAnnulus annulus = mensurationAnnulus(Ra, Rb);
    boldLine(20, 40, QStringLiteral("Outer radius Ra = ") + FormatLength(Ra), LightBlue);
    boldLine(20, 60, QStringLiteral("Inner radius Rb = ") + FormatLength(Rb), LightRed);
    boldLine(20, 80, QStringLiteral("Area within A = ") + FormatArea(annulus.outerArea), Green);
    boldLine(20, 100, QStringLiteral("Area within B = ") + FormatArea(annulus.innerArea), Cyan);
    boldLine(20, 120, QStringLiteral("Annulus area = ") + FormatArea(annulus.area), Grey);

    // The outer circle fills the room about its centre at most, whatever the inner one.
    const float fitted = scaleFor(150, std::fabs(Ra) + std::fabs(Rb));
    const float k = fitted * shrinkToFit(fitted * std::fabs(Ra), 120);
    const float a = k * Ra;
    const float b = k * Rb;
    // No outer circle, no figure: the radii's names would pile up at the centre.
    if (a > 0) {
        draw::circle(-2, 400, 125, a, LightGreen);
        const vb::PictureBox& picture = TargetPicture();
        // No inner circle: no radius B to point to.
        if (b > 0) {
            draw::circle(-2, 400, 125, b, Cyan);
            draw::step(DrawPhasor, 0, vb::CInt(400), vb::CInt(125), vb::CInt(b), 40.0f, LightRed,
                       1);
            letter(vb::CInt(picture.CurrentX()) - 10, vb::CInt(picture.CurrentY()) + 10,
                   QStringLiteral("B"), LightRed);
        }
        draw::step(DrawPhasor, 0, vb::CInt(400), vb::CInt(125), vb::CInt(a), 145.0f, LightBlue, 1);
        letter(vb::CInt(picture.CurrentX()) + 1, vb::CInt(picture.CurrentY()) + 10,
               QStringLiteral("A"), LightBlue);
    }

    boldLine(20, 300, QStringLiteral("Area bounded by two concentric circles."), Grey);
    boldLine(20, 320,
             QStringLiteral("Area enclosed within A = ") + PrintedPi + u' ' + Times +
                 QStringLiteral(" Ra") + Squared,
             Green);
    boldLine(20, 340,
             QStringLiteral("Area enclosed within B = ") + PrintedPi + u' ' + Times +
                 QStringLiteral(" Rb") + Squared,
             Cyan);
    boldLine(20, 360, QStringLiteral("Area of Annulus = Area A - Area B"), Grey);

    greyHeading(520, 260, QStringLiteral("Example."));
    greyLine(520, 280, QStringLiteral("Ra (a) = 45cm"));
    greyLine(520, 300, QStringLiteral("Rb (b) = 25cm"));
    greyLine(520, 320, PiForTheEditor);
    greyHeading(520, 340, QStringLiteral("Equation Editor."));
    greyLine(520, 360,
             QStringLiteral("(c ") + Times + QStringLiteral(" a ^ 2) - (c ") + Times +
                 QStringLiteral(" b ^ 2)"));

    useCalcbox();
    const QStringList working = mensurationAnnulusWorking(Ra, Rb);
    for (int i = 0; i < working.size(); ++i)
        draw::text(10, static_cast<std::int16_t>(25 + 25 * i), working[i], CalculationText);
}

void AreaOccupied::DrawCylinderSurfaceArea() {
    const float r = values.CylinderRadius;
    const float L = values.CylinderLength;
    const MensurationCylinderSurface surface = mensurationCylinderSurface(r, L);
    boldLine(20, 40, QStringLiteral("radius = ") + FormatLength(r), LightRed);
    boldLine(20, 60, QStringLiteral("length = ") + FormatLength(L), LightBlue);
    boldLine(20, 100, QStringLiteral("End Area = ") + FormatArea(surface.endArea), Cyan);
    boldLine(20, 120, QStringLiteral("Curved area = ") + FormatArea(surface.curvedArea), Brown);
    boldLine(20, 140, QStringLiteral("Total surface area = ") + FormatArea(surface.totalArea),
             Blue);

    // A radius far longer than the length would spread the ends over the texts below and the
    // example on the right: the figure is then made smaller to keep clear of them.
    const float fitted = scaleFor(150, std::fabs(r) + std::fabs(L));
    const float k = fitted * shrinkToFit(fitted * std::fabs(r), 80);
    const float R = k * r;
    const float S = k * L / YScale;
    // A cylinder of no radius or no length has no body to draw: its names would pile up.
    if (R > 0 && S > 0) {
        // The body, stacked ellipses; the faces and edges over it.
        for (int i = 1; i <= S; ++i)
            draw::circle(-2, 400, static_cast<float>(250 - i), R, LightCyan, 0, 0, 0.5f);
        draw::circle(-2, 400, 250, R, LightCyan, 0, 0, 0.5f);
        draw::circle(-3, 400, 250 - S, R, LightCyan, 0, 0, 0.5f);
        draw::circle(0, 400, 250, R, Grey, vb::radiansFromDegrees(180), vb::radiansFromDegrees(360),
                     0.5f);
        draw::circle(2, 400, 250, R, Grey, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180),
                     0.5f);
        draw::circle(2, 400, 250 - S, R + 5, Red, 0, 0, 0.5f);

        draw::line(0, 400, 250, 0, -R, 0, LightRed);
        const std::int16_t tip = vb::CInt(400 - R);
        draw::step(DrawArrowLeft, tip, vb::CInt(250), LightRed, vb::CInt(5));
        draw::text(static_cast<std::int16_t>(tip - 45), 245, QStringLiteral("radius"),
                   plainText(LightRed));
        // A thin cylinder brings the length arrow under "circumference": the name then stands
        // left of the arrow.
        const QString circumference = QStringLiteral("circumference");
        const float lengthArrowX = 400 + R + 14;
        const double halfName = draw::textWidth(circumference, plainText(Red)) / 2;
        const double nameCentre = std::min(400.0, lengthArrowX - 4 - halfName);
        draw::textCentred(vb::CInt(nameCentre), vb::CInt(250 - (S + R / 2) - 20), circumference,
                          plainText(Red));
        draw::step(DrawVerticalLabelArrowClearOfHeads, lengthArrowX, 250.0f, S / 2, LightBlue,
                   QStringLiteral("length"), 1, 1);
    }

    boldLine(20, 290, QStringLiteral("Surface Area = outer surface including ends."), Magenta);
    boldLine(20, 310,
             QStringLiteral("End area = ") + PrintedPi + u' ' + Times + QStringLiteral(" r") +
                 Squared,
             Cyan);
    boldLine(20, 330,
             QStringLiteral("Circumference = 2 ") + Times + QStringLiteral(" ") + PrintedPi +
                 QStringLiteral(" ") + Times + QStringLiteral(" r"),
             Red);
    boldLine(20, 350,
             QStringLiteral("Curved surface = circumference ") + Times + QStringLiteral(" length"),
             Brown);
    boldLine(20, 370,
             QStringLiteral("Total surface area = Curved surface + (end surface ") + Times +
                 QStringLiteral(" 2)"),
             Blue);

    greyHeading(520, 270, QStringLiteral("Example."));
    greyLine(520, 290, QStringLiteral("radius (a) = 15cm"));
    greyLine(520, 310, QStringLiteral("length (b) = 20cm"));
    greyLine(520, 330, PiForTheEditor);
    greyHeading(450, 5, QStringLiteral("Equation Editor."));
    greyLine(450, 25,
             QStringLiteral("((2 ") + Times + QStringLiteral(" c ") + Times +
                 QStringLiteral(" a) ") + Times + QStringLiteral(" b) + ((c ") + Times +
                 QStringLiteral(" a ^2) ") + Times + QStringLiteral(" 2)"));

    useCalcbox();
    const QStringList working = mensurationCylinderSurfaceWorking(r, L);
    for (int i = 0; i < working.size(); ++i)
        draw::text(10, static_cast<std::int16_t>(25 + 25 * i), working[i], CalculationText);
}

void AreaOccupied::DrawPyramidNet() {
    const float b = values.BaseLength;
    const float H = values.VerticalHeight;
    const MensurationPyramidNet net = mensurationPyramidNet(b, H);
    boldLine(20, 30, QStringLiteral("base side. = ") + FormatLength(b), Blue);
    // The side triangles' own height, which the sums and the net use.
    boldLine(20, 50, QStringLiteral("slant height = ") + FormatLength(H), Red);
    boldLine(20, 180, QStringLiteral("Area base = ") + FormatArea(net.baseArea), LightRed);
    boldLine(20, 200,
             QStringLiteral("Area of triangle a, b, c or d = ") + FormatArea(net.triangleArea),
             Green);
    boldLine(20, 220, QStringLiteral("Surface area = ") + FormatArea(net.surfaceArea), Magenta);

    // Each side triangle reaches half the base and its height from the centre: without a base
    // the height alone would fill the room and the net run off the top.
    const float fitted = scaleFor(200, std::fabs(b) + std::fabs(H));
    const float k = fitted * shrinkToFit(fitted * (std::fabs(b) / 2 + std::fabs(H)), 161);
    const float B = k * b;
    const float D = k * H;
    const float half = B / 2;
    // A net of no base or no slant height has no triangles: their names would pile up.
    if (B > 0 && D > 0) {
        draw::line(2, 400 - half, 160 - half, 0, B, B, LightBlue, QStringLiteral("B"));
        struct Side {
            QPointF middle, end1, end2, outwards;
            QString name;
            double lift;
        };
        const Side sides[] = {
            {{400, 160 - half},
             {400 - half, 160 - half},
             {400 + half, 160 - half},
             {0, -1},
             "a",
             0},
            {{400, 160 + half}, {400 - half, 160 + half}, {400 + half, 160 + half}, {0, 1}, "c", 5},
            {{400 - half, 160},
             {400 - half, 160 - half},
             {400 - half, 160 + half},
             {-1, 0},
             "b",
             5},
            {{400 + half, 160}, {400 + half, 160 - half}, {400 + half, 160 + half}, {1, 0}, "d", 5},
        };
        for (const Side& side : sides) {
            const QPointF apex = side.middle + side.outwards * D;
            const QPointF halfway = side.middle + side.outwards * (D / 2);
            // The white lines along the triangle's height leave out its letter.
            Place name = centredPlace(halfway.x(), vb::CInt(halfway.y() - side.lift), side.name);
            // A triangle narrower than its letter at half height (a base far shorter than the
            // slant height) has the letter beside it, clear of its edges.
            const bool beside = half < name.width() + 2;
            if (beside && side.outwards.x() == 0)
                name.x = halfway.x() + half / 2 + 3;
            else if (beside)
                name.y = vb::CInt(halfway.y() - half / 2 - LetterRow - 2);
            const QRectF gap(name.x - 1, name.y - 1, name.width() + 2, LetterRow + 2);
            // Both white lines go under the edges: a triangle too narrow to show its inside
            // keeps its edges whole.
            whiteLineAround(side.middle, apex, gap);
            whiteLineAround(side.middle, halfway, gap);
            lineBetween(0, side.end1, apex, Black);
            lineBetween(0, side.end2, apex, Black);
            if (beside)
                letter(name.x, name.y, name.text, LightBlue);
            else
                draw::textCentred(vb::CInt(halfway.x()), vb::CInt(name.y), name.text,
                                  plainText(LightBlue));
        }
    }

    boldLine(20, 330, QStringLiteral("Surface area = base area + individual triangle areas."),
             Magenta);
    boldLine(20, 350, QStringLiteral("base area = base side") + Squared, LightBlue);
    boldLine(20, 370,
             QStringLiteral("Triangle area = (base side ÷ 2) ") + Times +
                 QStringLiteral(" slant height"),
             Green);

    greyHeading(550, 290, QStringLiteral("Example."));
    greyLine(550, 310, QStringLiteral("base (b) = 15cm"));
    greyLine(550, 330, QStringLiteral("slant height (a) = 20cm"));
    greyHeading(550, 360, QStringLiteral("Equation Editor."));
    greyLine(550, 380, QStringLiteral("b * b + b / 2 * a * 4"));

    useCalcbox();
    const QStringList working = mensurationPyramidNetWorking(b, H);
    for (int i = 0; i < working.size(); ++i)
        draw::text(10, static_cast<std::int16_t>(15 + 25 * i), working[i], CalculationText);
}

KORVANE_WINDOW_FACTORY(AreaOccupied)
