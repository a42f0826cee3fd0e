// The slope and translation topic window: its sub-topic table, the coordinate grid, and the
// gradient, coordinates, slope, translation and reflection drawings.
#include "topics/graphs/SlopeTranslation.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/format/carried_operand.h"
#include "common/format/entered_figures.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/graphs/SlopeTranslationNotes.h"
#include "topics/graphs/grid_gaps.h"
#include "topics/graphs/slope_translation_calculations.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// The grid's origin on the picture: one unit right of the y axis, just above the x axis.
constexpr float GridOriginY = 130.1f;
// The reflection lesson's origin lies on whole units.
constexpr float MirrorOriginY = 130.0f;
// One grid unit, in picture units both ways.
constexpr float GridUnit = 12.0f;

// A grid point in the drawing's own frame, for a grid whose origin is at (originX, originY).
struct GridPoint {
    float x = 0;
    float y = 0;
};

GridPoint gridPoint(float originX, float originY, float x, float y) {
    return {originX + GridUnit * x, originY - GridUnit * y / YScale};
}

// The mark of a box's reference point: a stroke across and one down through it.
void drawCross(GridPoint point, float above = 5) {
    draw::line(0, point.x - 5, point.y, 0, 10, 0, LightMagenta);
    draw::line(0, point.x, point.y - above, 0, 0, 10, LightMagenta);
}

// A box W squares wide and H high hanging down and to the right from its top-left corner.
void drawBox(std::int16_t style, GridPoint corner, float width, float height, std::int32_t colour,
             const QString& option) {
    draw::line(style, corner.x, corner.y, 0, GridUnit * width, GridUnit * height / YScale, colour,
               option);
}

void drawLabel(GridPoint point, const QString& text, std::int32_t colour) {
    draw::text(vb::CInt(point.x), vb::CInt(point.y), text, plainText(colour));
}

// Where drawLabel's text stands, for the grid to leave clear.
QRectF labelPlace(GridPoint point, const QString& text) {
    return labelGap(vb::CInt(point.x), vb::CInt(point.y), text, plainText(Yellow));
}

// A box as drawBox draws it from its corner, in the drawing's frame.
QRectF boxArea(GridPoint corner, float width, float height) {
    return {corner.x, corner.y, GridUnit * width, GridUnit * height / YScale};
}

// The cross mark drawCross puts on a box's corner, reaching 5 units across each way and
// `above` units up of its 10.
QRectF crossArea(GridPoint corner, float above = 5) {
    constexpr float CrossReach = 5;
    return {corner.x - CrossReach, corner.y - above, 2 * CrossReach, 10};
}

// Where a box's name may stand: over the squares of the grid DrawCoordinateGrid draws with its
// left edge at `left`, or on a row under them.
QRectF nameArea(std::int16_t left) {
    constexpr float NameRow = 16;
    return {left + 1.0, 15, 288, 3 + 288 / YScale + NameRow};
}

// The names of the axes round a grid whose left edge is at x 0.
struct SlopeAxisName {
    std::int16_t x;
    std::int16_t y;
    const char* text;
    std::int32_t colour;
};
constexpr SlopeAxisName AxisNames[] = {
    {145, 3, "+y", Red}, {145, 248, "-y", Red}, {-18, 125, "-x", Blue}, {297, 125, "+x", Blue}};

QRectF axisNamePlace(std::int16_t left, const SlopeAxisName& name) {
    return labelGap(static_cast<std::int16_t>(left + name.x), name.y,
                    QString::fromLatin1(name.text), plainText(name.colour));
}

bool samePlace(GridPoint a, GridPoint b) {
    return a.x == b.x && a.y == b.y;
}

// Where a name hanging in its box from the corner stands: set in from the corner, so that on a
// filled box its glyphs keep off the box's edges.
GridPoint nameInCorner(GridPoint corner) {
    constexpr float Inset = 2;
    return {corner.x + Inset, corner.y + Inset};
}

// Whether a side of `box` runs through or against the glyphs of `name` printed at `place`: a
// name inside the box with a unit to spare, or clear of it, has none there.
bool sidesThroughName(const QRectF& box, GridPoint place, const QString& name) {
    // labelPlace widens the glyphs by a unit each way: the room a name needs from a side.
    const QRectF room = labelPlace(place, name);
    const bool meet = room.left() <= box.right() && box.left() <= room.right() &&
                      room.top() <= box.bottom() && box.top() <= room.bottom();
    return meet && !box.contains(room);
}

// The room a name takes on the grid with the gap that keeps it apart from another name.
QRectF nameRoom(GridPoint place, const QString& name) {
    constexpr float Gap = 4;
    return labelPlace(place, name).adjusted(-Gap, -Gap, Gap, Gap);
}

// Where the name of a box too small for it stands: beside the box on its corner's row, right
// of it, or left of the corner's mark where the grid's edge leaves no room there; failing
// both, on a row of its own under the box, or above the corner's mark (`belowFirst`: under the
// box before beside it, for a box whose named point is its bottom-left corner). The first of these
// that stays within `area` and clear of `taken` (the other boxes, their marks, the other
// names' rooms and the axes' names) is taken; with none clear, the first within `area`.
GridPoint besideBox(const QRectF& box, const QString& name, const QRectF& area,
                    std::span<const QRectF> taken, bool belowFirst = false) {
    constexpr float Gap = 4;
    constexpr float CrossReach = 5;
    constexpr float NameHeight = 12;
    const auto top = static_cast<float>(box.top());
    const auto left = static_cast<float>(box.left());
    const float nameWidth = draw::textWidth(name, plainText(Yellow));
    const GridPoint right{static_cast<float>(box.right()) + Gap, top};
    // Under a box named by its bottom-left corner, the name starts right of that corner's mark.
    const GridPoint below{belowFirst ? left + CrossReach + 1 : left,
                          static_cast<float>(box.bottom()) + 2};
    const GridPoint places[] = {
        belowFirst ? below : right,
        {left - CrossReach - Gap - nameWidth, top},
        belowFirst ? right : below,
        {left, top - NameHeight - CrossReach},
    };
    const auto within = [&](const GridPoint& place) {
        return area.contains(labelPlace(place, name));
    };
    for (const GridPoint& place : places) {
        const QRectF at = labelPlace(place, name);
        const bool clear = std::none_of(taken.begin(), taken.end(),
                                        [&](const QRectF& other) { return at.intersects(other); });
        if (clear && within(place))
            return place;
    }
    const auto inside = std::find_if(std::begin(places), std::end(places), within);
    return inside != std::end(places) ? *inside : GridPoint{left, top};
}

// A box's name hangs below and right of its corner (nameInCorner). Moved by less than the names'
// width and height, the translated box's name would stand on the original's: it then goes above its
// corner and the corners' marks when the box moved up or along its row, else (and on the grid's top
// row, where "+y" stands) under its box and the original's name.
GridPoint translatedNamePlace(GridPoint start, const QString& startName, GridPoint moved,
                              const QString& movedName, float boxHeight) {
    constexpr float NameHeight = 12;
    constexpr float GridTop = 15;
    const TextStyle style = plainText(Yellow);
    const bool rowsMeet = std::abs(moved.y - start.y) < NameHeight;
    // Names that merely touch read as one: they keep a small gap.
    constexpr float Gap = 4;
    const bool columnsMeet = moved.x < start.x + draw::textWidth(startName, style) + Gap &&
                             start.x < moved.x + draw::textWidth(movedName, style) + Gap;
    if (!rowsMeet || !columnsMeet)
        return nameInCorner(moved);
    // Above, the name clears the top of the corners' cross marks, which reach 5 units up.
    constexpr float CrossReach = 5;
    if (moved.y <= start.y && moved.y - NameHeight - CrossReach >= GridTop)
        return {moved.x, moved.y - NameHeight - CrossReach};
    const float below = std::max(GridUnit * boxHeight / YScale, start.y + NameHeight - moved.y);
    return {moved.x, moved.y + below + 2};
}

// The triangle of the gradient pages in the drawing's frame: A at (ax, ay), B `width` right of
// it and C `rise` above B (below it for a negative rise).
struct GradientTriangle {
    float ax = 0;
    float ay = 0;
    float width = 0;
    float rise = 0;
};

// Whether a text's ink (in the picture's frame, as TextInkBox gives it) lies inside the
// triangle, clear of its sides by a unit.
bool insideTriangle(const QRectF& ink, const GradientTriangle& t) {
    if (t.width <= 0 || t.rise == 0)
        return false;
    const double left = ink.left() - XOffset;
    const double right = ink.right() - XOffset;
    const double top = ink.top() / YScale;
    const double bottom = ink.bottom() / YScale;
    // The hypotenuse is nearest the base at the ink's left edge.
    const double hypotenuseAtLeft = t.ay - t.rise * (left - t.ax) / t.width;
    const bool across = left > t.ax + 1 && right < t.ax + t.width - 1;
    return across && (t.rise > 0 ? bottom < t.ay - 1 && top > hypotenuseAtLeft + 1
                                 : top > t.ay + 1 && bottom < hypotenuseAtLeft - 1);
}

// Where the angle's sign ø stands: 20 units out on the bisector of the angle at A, or nearer or
// further along it where that leaves it inside the triangle. A triangle too narrow to hold it
// anywhere has it beside BC, just off the base: still inside the angle, clear of the height's
// arrow 20 units out.
QPointF angleSignPlace(const GradientTriangle& t, float angle) {
    const QString sign = QStringLiteral("ø");
    const auto along = [&](float out, float dx, float dy) {
        return QPointF(t.ax + out * static_cast<float>(vb::cosDegrees(angle / 2)) + dx,
                       t.ay - out * static_cast<float>(vb::sinDegrees(angle / 2)) / YScale + dy);
    };
    const auto fits = [&](QPointF at) {
        return insideTriangle(TextInkBox(vb::CInt(at.x()), vb::CInt(at.y()), sign, 8, false, 0), t);
    };
    const QPointF usual = along(20, 10, -7);
    if (fits(usual))
        return usual;
    constexpr float Step = 2;
    for (float out = Step; out < t.width; out += Step) {
        const QPointF at = along(out, -3, -7);
        if (fits(at))
            return at;
    }
    if (std::abs(t.rise) < t.width)
        return usual; // a flat triangle: its narrow angle holds no sign anywhere
    return {t.ax + t.width + 4, t.rise > 0 ? t.ay - 13 : t.ay + 1};
}

// A grid of 24 x 24 squares of 12 picture units in light grey, its axes in grey through the
// centre and the axis names around it; `left` is its left edge. Its lines leave the places of
// the point names (`labels`) clear.
void DrawCoordinateGrid(std::int16_t left, std::span<const QRectF> labels) {
    const auto x = [left](int offset) { return static_cast<double>(left + offset); };
    for (int i = 1; i <= 289; i += 12)
        gridLine({x(i), 18}, {x(i), 18 + 288 / YScale}, ButtonFace, labels);
    for (int j = 10; j <= 298; j += 12) {
        const float y = j / YScale + 10;
        gridLine({x(0), y}, {x(288), y}, ButtonFace, labels);
    }
    gridLine({x(145), 15}, {x(145), 15 + 298 / YScale}, Grey, labels);
    gridLine({x(-2), 167 / YScale}, {x(293), 167 / YScale}, Grey, labels);
    for (const SlopeAxisName& name : AxisNames)
        draw::text(static_cast<std::int16_t>(left + name.x), name.y, QString::fromLatin1(name.text),
                   plainText(name.colour));
}

} // namespace

SlopeTranslation::SlopeTranslation()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("SLOPE and TRANSLATION"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 6,
                   .xOffset = 0,
                   .yScale = DrawingYScale}) {
    // A field shows its value with the figures it was entered with (0.4567, not 0.46).
    const ValueFormatter plain = [](float value) { return FormatDecimalKeepingFigures(value, -1); };
    const InputLimit onGrid{12, -1};
    const InputLimit boxSize{5, -1};
    const InputLimit shift{8, -1};
    const auto lengths = [this] {
        return std::vector<ValuePair>{{.caption = QStringLiteral("distance AB"),
                                       .quantity = Quantity::Length,
                                       .variable = values.DistanceAB,
                                       .magnitude = true},
                                      {.caption = QStringLiteral("distance BC"),
                                       .quantity = Quantity::Length,
                                       .variable = values.HeightBC,
                                       .magnitude = true}};
    };
    const auto point = [&](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::DecimalNumber,
                         .variable = variable,
                         .format = plain,
                         .limit = onGrid};
    };
    const auto box = [&] {
        return std::vector<ValuePair>{{.caption = QStringLiteral("Start x"),
                                       .quantity = Quantity::IntegerNumber,
                                       .variable = values.BoxStartX,
                                       .format = plain,
                                       .limit = onGrid},
                                      {.caption = QStringLiteral("Start y"),
                                       .quantity = Quantity::IntegerNumber,
                                       .variable = values.BoxStartY,
                                       .format = plain,
                                       .limit = onGrid},
                                      {.caption = QStringLiteral("Box width"),
                                       .quantity = Quantity::PositiveIntegerNumber,
                                       .variable = values.BoxWidth,
                                       .format = plain,
                                       .limit = boxSize,
                                       .magnitude = true},
                                      {.caption = QStringLiteral("Box height"),
                                       .quantity = Quantity::PositiveIntegerNumber,
                                       .variable = values.BoxHeight,
                                       .format = plain,
                                       .limit = boxSize,
                                       .magnitude = true}};
    };
    std::vector<ValuePair> translation = box();
    translation.push_back({.caption = QStringLiteral("Translated x1"),
                           .quantity = Quantity::IntegerNumber,
                           .variable = values.PointX2,
                           .format = plain,
                           .limit = shift});
    translation.push_back({.caption = QStringLiteral("Translated y1"),
                           .quantity = Quantity::IntegerNumber,
                           .variable = values.PointY2,
                           .format = plain,
                           .limit = shift});
    for (ValuePair& pair : translation)
        pair.limitByWindow = static_cast<EntryLimitProcedure>(&SlopeTranslation::holdBoxesOnGrid);
    std::vector<ValuePair> reflection = box();
    for (ValuePair& pair : reflection)
        pair.limitByWindow =
            static_cast<EntryLimitProcedure>(&SlopeTranslation::holdReflectionOnGrid);
    const int withoutCalculations = PrintBit | CopyBit | NotesBit;
    setSubTopics({
        {.heading = QStringLiteral("Positive Gradient or Elevation."),
         .draw = procedure(&SlopeTranslation::DrawPositiveGradient),
         .values = lengths(),
         .notes = SlopeTranslationNotes::Gradient},
        {.heading = QStringLiteral("Negative Gradient or Depression."),
         .draw = procedure(&SlopeTranslation::DrawNegativeGradient),
         .values = lengths(),
         .notes = SlopeTranslationNotes::Gradient},
        {.heading = QStringLiteral("X-Y Coordinates."),
         .draw = procedure(&SlopeTranslation::DrawXYCoordinates),
         .values = {point(QStringLiteral("Horizontal x1"), values.PointX1),
                    point(QStringLiteral("Vertical y1"), values.PointY1)},
         .toolbar = withoutCalculations,
         .notes = SlopeTranslationNotes::Coordinates,
         .xOffset = 40},
        {.heading = QStringLiteral("The Slope of a Line."),
         .draw = procedure(&SlopeTranslation::DrawSlopeOfLine),
         .values = {point(QStringLiteral("Horizontal x1"), values.PointX1),
                    point(QStringLiteral("Vertical y1"), values.PointY1),
                    point(QStringLiteral("Horizontal x2"), values.PointX2),
                    point(QStringLiteral("Vertical y2"), values.PointY2)},
         .notes = SlopeTranslationNotes::Slope},
        {.heading = QStringLiteral("Translation."),
         .draw = procedure(&SlopeTranslation::DrawTranslation),
         .values = translation,
         .toolbar = withoutCalculations,
         .notes = SlopeTranslationNotes::Translation},
        {.heading = QStringLiteral("Reflection."),
         .draw = procedure(&SlopeTranslation::DrawReflection),
         .values = reflection,
         .toolbar = withoutCalculations,
         .notes = SlopeTranslationNotes::Reflection},
    });
}

void SlopeTranslation::DrawPositiveGradient() {
    drawGradient(false);
}

void SlopeTranslation::DrawNegativeGradient() {
    drawGradient(true);
}

// The triangle ABC with AB across and BC up (rising) or down (falling), its dimension lines,
// the angle at A, the gradient and angle texts, and the worked lines.
void SlopeTranslation::drawGradient(bool falling) {
    const Values& v = values;
    const GraphsGradient result = graphsGradient(v.DistanceAB, v.HeightBC, falling);
    const float k = graphsTriangleScale(v.DistanceAB, v.HeightBC);
    const float w = k * v.DistanceAB;
    const float h = k * v.HeightBC;
    // The height's label stands right of its arrow, 20 units right of BC: a long base moves A
    // left so that the label ends inside the picture.
    const QString heightLabel = QStringLiteral("height");
    constexpr float HeightArrowGap = 20;
    constexpr float RightMargin = 6;
    const vb::PictureBox& picture = TargetPicture();
    const auto pictureRight = static_cast<float>(picture.ScaleLeft() + picture.ScaleWidth());
    const float heightLabelRoom =
        HeightArrowGap + draw::textWidth(heightLabel, plainText(LightBlue)) + RightMargin;
    const float ax = std::min(350.0f, pictureRight - heightLabelRoom - w);
    const float ay = falling ? 110 : 200;
    const float down = falling ? 1 : -1;
    const std::int32_t sideAB = falling ? Blue : Magenta;
    const std::int32_t sideBC = falling ? Cyan : LightBlue;
    const std::int32_t slope = falling ? LightRed : Green;
    const std::int32_t words = falling ? LightRed : Green;

    // The sides as typed (0.999cm, not 1cm).
    draw::text(30, 30,
               QStringLiteral("distance AB = ") +
                   WithEnteredFigures(FormatLength(v.DistanceAB), v.DistanceAB),
               boldText(falling ? Blue : LightRed, 10));
    draw::text(30, 50,
               QStringLiteral("height BC = ") +
                   WithEnteredFigures(FormatLength(v.HeightBC), v.HeightBC),
               boldText(sideBC, 10));
    draw::text(static_cast<std::int16_t>(ax - 15), static_cast<std::int16_t>(ay - 10),
               QStringLiteral("A"), boldText(Red));
    draw::line(0, ax, ay, 0, w, 0, sideAB);
    // A side too short for its label has no dimension arrow: the label would stand struck
    // through by the arrow. B then stands on the arrow's side of the base, clear of the
    // height's arrow and the angle's arc beside it.
    const QString distanceLabel = QStringLiteral("distance");
    const bool distanceArrow = w >= draw::textWidth(distanceLabel, plainText(Red)) + 16;
    if (distanceArrow)
        draw::step(DrawHorizontalLabelArrow, ax, ay - 10 * down, vb::CInt(w / 2), Red,
                   distanceLabel, -1, -1);
    const float bLabelY = distanceArrow ? ay - 10 : (falling ? ay - 14 : ay + 3);
    // Without its arrow a short side is still named: centred on it, beyond B's letter.
    if (!distanceArrow && w > 0)
        draw::textCentred(vb::CInt(ax + w / 2), vb::CInt(falling ? ay - 30 : ay + 18),
                          distanceLabel, plainText(Red));
    draw::text(vb::CInt(ax + w + 7), vb::CInt(bLabelY), QStringLiteral("B"), boldText(Red));
    draw::line(0, ax + w, ay, 0, 0, down * h / YScale, sideBC);
    const float cx = static_cast<float>(TargetPicture().CurrentX());
    const float cy = static_cast<float>(TargetPicture().CurrentY());
    // Nor has a side too short for its arrows: on a flat triangle at the longest distance the
    // label would stand off the right of the picture.
    if (h / YScale > 12)
        draw::step(DrawVerticalLabelArrow, cx + HeightArrowGap, falling ? ay + h / YScale + 5 : ay,
                   h / YScale / 2 - 6, LightBlue, 0, heightLabel, -1, -1);
    draw::line(0, cx, cy / YScale, -1, ax, ay, slope);
    // C keeps clear of B's letter where the height is too short to part them: above it on a
    // rising slope, below it on a falling one (with no sides at all, A, B and C share a point).
    constexpr float LetterHeight = 13;
    const float cLabelY = falling ? std::max(cy / YScale, bLabelY + LetterHeight)
                                  : std::min(cy / YScale, bLabelY - LetterHeight);
    draw::text(vb::CInt(cx + 7), vb::CInt(cLabelY), QStringLiteral("C"), boldText(Red));

    // The angle at A and its sign ø beside the arc, on the bisector; an angle that cannot be
    // formed has neither.
    // A level slope (0°), or one whose rise draws as no height (5.7E-29° over a base of
    // 10^30), has no angle to mark: its arc and sign would lie on the base.
    const bool drawnLevel = result.angle == 0 || std::abs(h / YScale) < 0.5f;
    if (!std::isnan(result.angle) && result.angleText != vb::UndefinedText && !drawnLevel) {
        const float theta = std::abs(result.angle);
        // The arc stays inside the triangle: no longer than AB, the shorter side at A.
        const float radius = std::min(40.0f, 0.75f * w);
        if (falling)
            draw::angleMark(ax, ay, radius, Brown, -theta, 0);
        else
            draw::angleMark(ax, ay, radius, Brown, 0, theta);
        draw::step([&] {
            const GradientTriangle triangle{ax, ay, w, -down * h / YScale};
            const QPointF sign = angleSignPlace(triangle, result.angle);
            draw::text(vb::CInt(sign.x()), vb::CInt(sign.y()), QStringLiteral("ø"),
                       plainText(Brown));
        });
    }

    const bool signable = result.gradientText != vb::UndefinedText;
    draw::text(30, 70,
               falling ? QStringLiteral("Negative gradient = ") + result.gradientText
                       : QStringLiteral("Positive Gradient n = ") +
                             (signable ? QStringLiteral("+") : QString()) + result.gradientText,
               boldText(words, 10));
    draw::text(20, 235, QStringLiteral("Gradient is the slope of line (AC) expressed as n."),
               boldText(words));
    draw::text(20, 250,
               falling ? QStringLiteral("A negative gradient or depression slopes downwards.")
                       : QStringLiteral("A positive gradient or elevation slopes upwards."),
               boldText(words));
    // An upright AC has no gradient to take the arctangent of: its angle is said in words.
    const bool upright = !signable && result.angleText != vb::UndefinedText;
    const QString vertical = QStringLiteral(": the line AC is vertical.");
    if (falling) {
        draw::fraction(20, 275, QStringLiteral("Gradient = -("), QStringLiteral("height BC"),
                       QStringLiteral("distance AB"), boldText(words), draw::Equals::Hidden);
        draw::text(draw::afterLast(5), 275, QStringLiteral(")"), boldText(words));
        draw::richText(20, 300,
                       upright ? QStringLiteral("Angle of slope = ") + result.angleText + vertical
                               : QStringLiteral("Angle of slope = tansup(-1)Gradient = ") +
                                     result.angleText,
                       boldText(Magenta));
    } else {
        draw::fraction(20, 280, QStringLiteral("Gradient"), QStringLiteral("height BC"),
                       QStringLiteral("distance AB"), boldText(words));
        draw::richText(20, 300,
                       upright ? QStringLiteral("Angle of slope (elevation) = ") +
                                     result.angleText + vertical
                               : QStringLiteral("Angle of slope (elevation) = tansup(-1)"
                                                "(Gradient) = ") +
                                     result.angleText,
                       boldText(Red));
    }
    draw::text(25, 110, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(25, 130,
               falling ? QStringLiteral("distance = 50m") : QStringLiteral("distance = 100m"),
               plainText(Grey));
    draw::text(25, 145, falling ? QStringLiteral("height = 75m") : QStringLiteral("height = 30m"),
               plainText(Grey));

    useCalcbox();
    const QString& height = result.heightText;
    const QString& distance = result.distanceText;
    // Once the gradient has no value the angle line takes nothing from it: a vertical AC is
    // said in words, and with no sides at all the angle has no value either.
    const QString angleName = falling ? QStringLiteral("Angle of slope (depression) = ")
                                      : QStringLiteral("Angle of slope (elevation) = ");
    // The gradient is carried into the angle with the figures that give the angle back.
    const QString& carriedGradient = result.carriedGradientText;
    const QString angleLine =
        signable ? angleName + QStringLiteral("tansup(-1)") +
                       (carriedGradient.startsWith(u'(')
                            ? carriedGradient
                            : QStringLiteral("(") + carriedGradient + QStringLiteral(")")) +
                       QStringLiteral(" = ") + result.angleText
        : upright ? angleName + result.angleText + vertical
                  : angleName + vb::UndefinedText;
    if (falling) {
        draw::fraction(10, 25, QStringLiteral("Gradient = -("), height, distance, CalculationText,
                       draw::Equals::Hidden);
        draw::text(draw::afterLast(5), 25, QStringLiteral(") = ") + result.gradientText,
                   CalculationText);
    } else {
        draw::fraction(10, 25, QStringLiteral("Gradient"), height, distance, CalculationText);
        draw::text(draw::afterLast(10), 25, QStringLiteral("= ") + result.gradientText,
                   CalculationText);
    }
    draw::richText(10, 50, angleLine, CalculationText);
}

void SlopeTranslation::DrawXYCoordinates() {
    const Values& v = values;
    const float px = GridUnit * v.PointX1;
    const float py = GridUnit * v.PointY1 / YScale;
    const std::int16_t labelX = vb::CInt(296 + px + 5);
    const std::int16_t labelY = vb::CInt(GridOriginY - py - 10);
    const QString label = graphsPointLabel(v.PointX1, v.PointY1);
    const QRectF labelBox[] = {labelGap(labelX, labelY, label, plainText(LightRed))};
    DrawCoordinateGrid(150, labelBox);
    const QString xText = FormatDecimalKeepingFigures(v.PointX1, 0);
    const QString yText = FormatDecimalKeepingFigures(v.PointY1, 0);
    draw::text(490, 30, QStringLiteral("x = ") + xText, boldText(Blue, 10));
    draw::text(490, 60, QStringLiteral("y = ") + yText, boldText(Red, 10));
    draw::line(2, 296, GridOriginY - py, 0, px, 0, Blue);
    draw::line(2, 296 + px, GridOriginY, 0, 0, -py, Blue);
    draw::dot(vb::CInt(296 + px), vb::CInt(GridOriginY - py), LightRed);
    draw::text(labelX, labelY, label, plainText(LightRed));
    const TextStyle quadrant = boldUnderlinedText(Grey, 12);
    draw::text(450, 15, QStringLiteral("A"), quadrant);
    draw::text(130, 15, QStringLiteral("B"), quadrant);
    draw::text(130, 225, QStringLiteral("C"), quadrant);
    draw::text(450, 225, QStringLiteral("D"), quadrant);
    draw::text(20, 295,
               QStringLiteral("Any location can be specified by just two positive or negative "
                              "coordinates."),
               boldText(LightRed));
}

void SlopeTranslation::DrawSlopeOfLine() {
    const Values& v = values;
    const GraphsSlope slope = graphsSlope(v.PointX1, v.PointY1, v.PointX2, v.PointY2);
    const GridPoint p1 = gridPoint(296, GridOriginY, v.PointX1, v.PointY1);
    const GridPoint p2 = gridPoint(296, GridOriginY, v.PointX2, v.PointY2);
    // A point's name stands above it and to its right, or in the first other corner round it
    // that the line and the other name leave clear; never on the grid's top row, where the
    // "+y" stands.
    struct PointName {
        std::int16_t x = 0;
        std::int16_t y = 0;
        bool rightAligned = false;
        QString text;
        std::int32_t colour = Black;
    };
    const auto nameBox = [](const PointName& name) {
        return labelGap(name.x, name.y, name.text, plainText(name.colour), name.rightAligned);
    };
    const auto pointName = [&](GridPoint point, const QString& text, std::int32_t colour,
                               std::span<const QRectF> taken) {
        const bool topRow = point.y - 10 < 15;
        const auto right = vb::CInt(point.x + 5);
        const auto left = vb::CInt(point.x - 5);
        const auto above = vb::CInt(point.y - 10);
        const auto below = vb::CInt(point.y + 3);
        QList<PointName> places;
        if (!topRow)
            places += {{right, above, false, text, colour}, {left, above, true, text, colour}};
        places += {{right, below, false, text, colour}, {left, below, true, text, colour}};
        for (const PointName& place : places) {
            const QRectF box = nameBox(place);
            const QRectF boxes[] = {box};
            const bool onName = std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) {
                return other.intersects(box);
            });
            if (!onName && !lineMeetsAny({p1.x, p1.y}, {p2.x, p2.y}, boxes))
                return place;
        }
        return places.first();
    };
    const PointName first = pointName(p1, graphsPointLabel(v.PointX1, v.PointY1), Green, {});
    const QRectF firstBox[] = {nameBox(first)};
    const PointName names[] = {
        first, pointName(p2, graphsPointLabel(v.PointX2, v.PointY2), Blue, firstBox)};
    QList<QRectF> nameBoxes;
    for (const PointName& name : names)
        nameBoxes.append(
            labelGap(name.x, name.y, name.text, plainText(name.colour), name.rightAligned));
    DrawCoordinateGrid(150, nameBoxes);
    draw::text(490, 10, QStringLiteral("x1 = ") + plainKeepingFigures(v.PointX1),
               boldText(Green, 10));
    draw::text(490, 35, QStringLiteral("y1 = ") + plainKeepingFigures(v.PointY1),
               boldText(Green, 10));
    draw::text(490, 60, QStringLiteral("x2 = ") + plainKeepingFigures(v.PointX2),
               boldText(Blue, 10));
    draw::text(490, 85, QStringLiteral("y2 = ") + plainKeepingFigures(v.PointY2),
               boldText(Blue, 10));
    for (const PointName& name : names) {
        if (name.rightAligned)
            draw::textRight(name.x, name.y, name.text, plainText(name.colour));
        else
            draw::text(name.x, name.y, name.text, plainText(name.colour));
    }
    draw::line(0, p1.x, p1.y, -1, p2.x, p2.y, LightRed);
    draw::text(430, 275, QStringLiteral("Slope of line = ") + slope.slopeText,
               boldText(LightRed, 10));
    draw::text(20, 280,
               QStringLiteral("Slope is found from the vertical to horizontal relationship."),
               boldText(Brown));
    draw::text(20, 295,
               QStringLiteral("Slope = distances y1 to y2 ") + QStringLiteral("÷") +
                   QStringLiteral(" x1 to x2"),
               boldText(Brown));

    useCalcbox();
    draw::text(10, 25, graphsDistanceLine(QStringLiteral("Vertical"), v.PointY1, v.PointY2),
               CalculationText);
    draw::text(10, 50, graphsDistanceLine(QStringLiteral("Horizontal"), v.PointX1, v.PointX2),
               CalculationText);
    draw::fraction(10, 75, QStringLiteral("Slope = ") + slope.sign, slope.dyText, slope.dxText,
                   CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 75, QStringLiteral("= ") + slope.slopeText, CalculationText);
}

void SlopeTranslation::holdBoxesOnGrid(int index) {
    holdBoxOnGrid(index, values.PointX2, values.PointY2);
}

// The mirror images lie where the box does, turned about an axis: the box on the grid keeps
// them on it too.
void SlopeTranslation::holdReflectionOnGrid(int index) {
    holdBoxOnGrid(index, 0, 0);
}

void SlopeTranslation::holdBoxOnGrid(int index, double dx, double dy) {
    Values& v = values;
    const auto x = static_cast<double>(v.BoxStartX);
    const auto y = static_cast<double>(v.BoxStartY);
    const auto width = static_cast<double>(v.BoxWidth);
    const auto height = static_cast<double>(v.BoxHeight);
    // A box spans x to x + width across and y down to y - height; the grid spans -12 to 12.
    constexpr double Edge = 12;
    switch (index) {
    case 0:
        ValueRef(v.BoxStartX)
            .limitBetween(-Edge + std::max(0.0, -dx), Edge - width - std::max(0.0, dx));
        break;
    case 1:
        ValueRef(v.BoxStartY)
            .limitBetween(-Edge + height + std::max(0.0, -dy), Edge - std::max(0.0, dy));
        break;
    case 2:
        ValueRef(v.BoxWidth).limitBetween(0, Edge - std::max(x, x + dx));
        break;
    case 3:
        ValueRef(v.BoxHeight).limitBetween(0, Edge + std::min(y, y + dy));
        break;
    case 4:
        ValueRef(v.PointX2).limitBetween(-Edge - x, Edge - width - x);
        break;
    case 5:
        ValueRef(v.PointY2).limitBetween(-Edge + height - y, Edge - y);
        break;
    default:
        break;
    }
}

void SlopeTranslation::DrawTranslation() {
    const Values& v = values;
    const float sx = static_cast<float>(v.BoxStartX);
    const float sy = static_cast<float>(v.BoxStartY);
    const float width = static_cast<float>(v.BoxWidth);
    const float height = static_cast<float>(v.BoxHeight);
    const float tx = v.PointX2;
    const float ty = v.PointY2;
    const GridPoint start = gridPoint(196, GridOriginY, sx, sy);
    const GridPoint moved = gridPoint(196, GridOriginY, sx + tx, sy + ty);
    const QString movedName =
        FormatValue(sx + tx, 0) + QStringLiteral(",") + FormatValue(sy + ty, 0);
    const QString startName = graphsPointLabel(sx, sy);
    // A name hangs in its box from the corner, unless the box is too small for it or, for the
    // original's, the translated box (drawn over the original) has a side through it.
    const QRectF startBox = boxArea(start, width, height);
    const QRectF movedBox = boxArea(moved, width, height);
    const QRectF area = nameArea(50);
    const QRectF startTaken[] = {movedBox, crossArea(moved), axisNamePlace(50, AxisNames[1])};
    const GridPoint startInCorner = nameInCorner(start);
    const GridPoint movedInCorner = nameInCorner(moved);
    const bool startNameCrossed = sidesThroughName(startBox, startInCorner, startName) ||
                                  sidesThroughName(movedBox, startInCorner, startName);
    const GridPoint startNameAt =
        startNameCrossed ? besideBox(startBox, startName, area, startTaken) : startInCorner;
    // The translated box's name keeps clear of the original's corner and its mark, where the
    // original's name hangs unless it moved; and, wherever that name stands, clear of it.
    GridPoint movedNameAt = translatedNamePlace(start, startName, moved, movedName, height);
    const QRectF startNameRoom = nameRoom(startNameAt, startName);
    if ((samePlace(movedNameAt, movedInCorner) &&
         sidesThroughName(movedBox, movedInCorner, movedName)) ||
        labelPlace(movedNameAt, movedName).intersects(startNameRoom)) {
        const QRectF movedTaken[] = {startBox, crossArea(start), startNameRoom,
                                     axisNamePlace(50, AxisNames[1])};
        movedNameAt = besideBox(movedBox, movedName, area, movedTaken);
    }
    const QRectF names[] = {labelPlace(startNameAt, startName), labelPlace(movedNameAt, movedName)};
    DrawCoordinateGrid(50, names);
    draw::text(410, 20, QStringLiteral("Start position x = ") + plainDecimal(sx),
               boldText(LightBlue));
    draw::text(410, 40, QStringLiteral("Start position y = ") + plainDecimal(sy),
               boldText(LightBlue));
    draw::text(410, 60, QStringLiteral("Box height = ") + plainDecimal(height), boldText(Red));
    draw::text(410, 80, QStringLiteral("Box width = ") + plainDecimal(width), boldText(Red));

    drawBox(0, start, width, height, LightBlue, QStringLiteral("BF"));
    drawCross(start);

    draw::text(410, 100, QStringLiteral("Translated amount x1 = ") + plainDecimal(tx),
               boldText(LightRed));
    draw::text(410, 120, QStringLiteral("Translated amount y1 = ") + plainDecimal(ty),
               boldText(LightRed));
    drawBox(0, moved, width, height, Red, QStringLiteral("BF"));
    drawCross(moved);
    draw::text(410, 140, QStringLiteral("Translated Position x + x1 = ") + plainDecimal(sx + tx),
               boldText(Green));
    draw::text(410, 160, QStringLiteral("Translated Position y + y1 = ") + plainDecimal(sy + ty),
               boldText(Green));
    // The original's name is printed after the translated box, which may cover its corner.
    // Outside its box a name takes the box's colour: yellow would not read on the grid.
    drawLabel(startNameAt, startName, samePlace(startNameAt, startInCorner) ? Yellow : LightBlue);
    drawLabel(movedNameAt, movedName, samePlace(movedNameAt, movedInCorner) ? Yellow : Red);

    const TextStyle note = boldText(Brown);
    draw::text(350, 260, QStringLiteral("All the points are translated to other points"), note);
    draw::text(350, 274, QStringLiteral("in the same direction by the same amount."), note);
    draw::text(350, 288,
               QStringLiteral("Where ") + PlusMinus + QStringLiteral("x and ") + PlusMinus +
                   QStringLiteral("y indicate x and y positions on a grid."),
               note);
    draw::text(350, 302, QStringLiteral("Blue box is the original. Red translated position."),
               note);
}

void SlopeTranslation::DrawReflection() {
    const Values& v = values;
    const float sx = static_cast<float>(v.BoxStartX);
    const float sy = static_cast<float>(v.BoxStartY);
    const float width = static_cast<float>(v.BoxWidth);
    const float height = static_cast<float>(v.BoxHeight);
    // The mirror images' numbers: 0 stays 0, never "-0".
    const float mirroredX = sx == 0 ? 0.0f : -sx;
    const float mirroredY = sy == 0 ? 0.0f : -sy;
    const GridPoint start = gridPoint(196, MirrorOriginY, sx, sy);
    const QString startName = graphsPointLabel(sx, sy);
    // In the y axis: (x, y) goes to (-x, y); the start point becomes the top-right corner.
    const GridPoint acrossY = gridPoint(196, MirrorOriginY, mirroredX, sy);
    const GridPoint acrossYCorner = gridPoint(196, MirrorOriginY, -sx - width, sy);
    const QString acrossYName = FormatValue(mirroredX, 0) + QStringLiteral(",") + plainDecimal(sy);
    // In the x axis: (x, y) goes to (x, -y); the start point becomes the bottom-left corner.
    const GridPoint acrossX = gridPoint(196, MirrorOriginY, sx, mirroredY);
    const GridPoint acrossXCorner = gridPoint(196, MirrorOriginY, sx, -sy + height);
    const QString acrossXName = plainDecimal(sx) + QStringLiteral(",") + FormatValue(mirroredY, 0);
    // Each name keeps clear of the other boxes, all the corners' marks and the names placed
    // before it.
    const QRectF startBox = boxArea(start, width, height);
    const QRectF acrossYBox = boxArea(acrossYCorner, width, height);
    const QRectF acrossXBox = boxArea(acrossXCorner, width, height);
    const QRectF area = nameArea(50);
    std::vector<QRectF> taken{crossArea(start), crossArea(acrossY), crossArea(acrossX, 3),
                              axisNamePlace(50, AxisNames[1])};
    // A name hangs in its box from the corner unless a side of any box runs through it there,
    // or, for an outlined image, another box or name covers that corner, where it would read
    // as the other's: it then stands beside its own box.
    std::vector<QRectF> namesPlaced;
    const auto placeName = [&](const QRectF& box, const QString& name, const QRectF& otherBox,
                               const QRectF& anotherBox, bool outlined, bool belowFirst) {
        std::vector<QRectF> around = taken;
        around.insert(around.end(), {otherBox, anotherBox});
        const GridPoint inCorner =
            nameInCorner({static_cast<float>(box.left()), static_cast<float>(box.top())});
        const QRectF there = labelPlace(inCorner, name);
        const bool crossed = sidesThroughName(box, inCorner, name) ||
                             sidesThroughName(otherBox, inCorner, name) ||
                             sidesThroughName(anotherBox, inCorner, name);
        const bool covered =
            outlined && (there.intersects(otherBox) || there.intersects(anotherBox) ||
                         std::any_of(namesPlaced.begin(), namesPlaced.end(),
                                     [&](const QRectF& room) { return there.intersects(room); }));
        const GridPoint at =
            crossed || covered ? besideBox(box, name, area, around, belowFirst) : inCorner;
        taken.push_back(nameRoom(at, name));
        namesPlaced.push_back(nameRoom(at, name));
        return at;
    };
    const GridPoint startNameAt =
        placeName(startBox, startName, acrossYBox, acrossXBox, false, false);
    const GridPoint acrossYNameAt =
        placeName(acrossYBox, acrossYName, startBox, acrossXBox, true, false);
    // The image in the x axis is named by its bottom-left corner, where its mark stands.
    const GridPoint acrossXNameAt =
        placeName(acrossXBox, acrossXName, startBox, acrossYBox, true, true);
    const QRectF names[] = {labelPlace(startNameAt, startName),
                            labelPlace(acrossYNameAt, acrossYName),
                            labelPlace(acrossXNameAt, acrossXName)};
    DrawCoordinateGrid(50, names);
    draw::text(410, 20, QStringLiteral("Start position x = ") + plainDecimal(sx),
               boldText(LightBlue));
    draw::text(410, 40, QStringLiteral("Start position y = ") + plainDecimal(sy),
               boldText(LightBlue));
    draw::text(410, 60, QStringLiteral("Box height = ") + plainDecimal(height), boldText(Magenta));
    draw::text(410, 80, QStringLiteral("Box width = ") + plainDecimal(width), boldText(Magenta));

    drawBox(0, start, width, height, LightBlue, QStringLiteral("BF"));
    drawCross(start);
    // Outside its box the name takes the box's colour: yellow would not read on the grid.
    drawLabel(startNameAt, startName,
              samePlace(startNameAt, nameInCorner(start)) ? Yellow : LightBlue);

    drawBox(2, acrossYCorner, width, height, LightRed, QStringLiteral("B"));
    drawCross(acrossY);
    drawLabel(acrossYNameAt, acrossYName, LightRed);
    draw::text(410, 100,
               QStringLiteral("+y - (-y) Mirror line = ") + plainDecimal(mirroredX) +
                   QStringLiteral(",") + plainDecimal(sy),
               boldText(LightRed));

    drawBox(2, acrossXCorner, width, height, Green, QStringLiteral("B"));
    drawCross(acrossX, 3);
    drawLabel(acrossXNameAt, acrossXName, Green);
    draw::text(410, 120,
               QStringLiteral("(-x) - x Mirror line = ") + plainDecimal(sx) + QStringLiteral(",") +
                   FormatValue(mirroredY, 0),
               boldText(Green));

    draw::text(350, 280, QStringLiteral("Reflection is a mirror image of object or shape."),
               boldText(Red));
    draw::text(350, 295,
               QStringLiteral("Axes ") + PlusMinus + QStringLiteral("x and ") + PlusMinus +
                   QStringLiteral("y form the mirror lines."),
               boldText(Red));
}

KORVANE_WINDOW_FACTORY(SlopeTranslation)
