// The vectors topic window: its sub-topic table, the bearings chart with its column-matrix
// sum, and the vector parallelogram.
#include "topics/graphs/Vectors.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/line_gaps.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/graphs/VectorsNotes.h"
#include "topics/graphs/vectors_calculations.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The chart's centre, the point (0, 0), on the picture; one unit is one mile.
constexpr std::int16_t ChartCentreX = 290;
constexpr std::int16_t ChartCentreY = 135;
// The bottom edge of the chart's white box; the mile scale stands just below it.
constexpr std::int16_t ChartBottom = 260;
// The room a point's bold letter takes from its top to the bottom of its ink.
constexpr std::int16_t PointLetterHeight = 15;

// The origin O of the parallelogram.
constexpr std::int16_t OriginX = 225;
constexpr std::int16_t OriginY = 145;

// Whether the segment from a to b passes through the box.
bool segmentMeets(const QLineF& segment, const QRectF& box) {
    return stretchInside(segment.p1(), segment.p2(), box).has_value();
}

bool meetsAny(const std::vector<QLineF>& strokes, const QRectF& box) {
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const QLineF& stroke) { return segmentMeets(stroke, box); });
}

// The box a text's glyphs take printed at (x, y), a unit wider each way, in the drawing's own
// frame.
QRectF letterBox(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    QRectF ink;
    draw::step([&] { ink = TextInkBox(x, y, text, style.size, style.bold, 0); });
    const double scale = YScale != 0 ? YScale : 1.0;
    return QRectF(QPointF(ink.left() - XOffset, ink.top() / scale),
                  QPointF(ink.right() - XOffset, ink.bottom() / scale))
        .adjusted(-1, -1, 1, 1);
}

// A point's letter beside its point: 3 units right of and 5 below it, or, where one of the
// lines joining the points (`strokes`) would run through it, in the first other corner round
// the point that they leave clear. A letter below a point near the chart's bottom edge would
// stand on the mile scale, so such a point has its letter above.
void pointLetter(std::int16_t x, std::int16_t y, const QString& letter, std::int32_t colour,
                 const std::vector<QLineF>& strokes) {
    const TextStyle style = boldText(colour);
    std::int16_t width = 0;
    draw::step([&] { width = RichTextWidth(letter, style.size, 1); });
    const bool onScale = y + 5 + PointLetterHeight > ChartBottom;
    const auto below = static_cast<std::int16_t>(y + 5);
    const auto above = static_cast<std::int16_t>(y - 5 - PointLetterHeight);
    const auto right = static_cast<std::int16_t>(x + 3);
    const auto left = static_cast<std::int16_t>(x - 3 - width);
    const std::int16_t firstRow = onScale ? above : below;
    const std::pair<std::int16_t, std::int16_t> places[] = {
        {right, firstRow}, {left, firstRow}, {right, above}, {left, above}};
    for (const auto& [px, py] : places) {
        if (!meetsAny(strokes, letterBox(px, py, letter, style))) {
            draw::text(px, py, letter, style);
            return;
        }
    }
    draw::text(right, firstRow, letter, style); // every corner crossed: where it always stood
}

struct Tip {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Where the last arrow ended, in the drawing's own frame.
Tip currentTip() {
    const vb::PictureBox& picture = TargetPicture();
    return {vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY())};
}

// Where an arrow from the origin `length` units long at `angle` degrees ends.
QPointF arrowTip(float length, float angle) {
    const double drawn = vb::CInt(length);
    return {OriginX + drawn * vb::cosDegrees(angle), OriginY - drawn * vb::sinDegrees(angle)};
}

// The arrow from the origin and its name by its tip: above it, or where that meets a name
// already placed (names holds them) or one of the figure's lines (`strokes`), below it, then
// further above or below, right of the tip and else left of it. A vector of no length has no
// arrow (an arrowhead alone would point nowhere), only its name at O.
Tip drawVectorArrow(float length, float angle, std::int32_t colour, const QString& label,
                    std::vector<QRectF>& names, const std::vector<QLineF>& strokes) {
    Tip tip{OriginX, OriginY};
    if (vb::CInt(length) != 0)
        draw::step([&] {
            DrawPhasor(0, OriginX, OriginY, vb::CInt(length), angle, colour, 1);
            tip = currentTip();
        });
    const TextStyle style = plainText(colour);
    const double width = draw::textWidth(label, style);
    constexpr double Height = 12;
    const auto right = static_cast<std::int16_t>(tip.x + 5);
    const auto left = static_cast<std::int16_t>(tip.x - 5 - width);
    std::int16_t x = right;
    std::int16_t y = static_cast<std::int16_t>(tip.y - 15);
    const auto takes = [&](std::int16_t atX, std::int16_t atY) {
        const QRectF place(atX, atY, width, Height);
        return std::any_of(names.begin(), names.end(),
                           [&](const QRectF& named) { return named.intersects(place); }) ||
               meetsAny(strokes, letterBox(atX, atY, label, style));
    };
    bool placed = false;
    for (const std::int16_t side : {right, left}) {
        for (const int offset : {-15, 3, -30, 18, -45, 33}) {
            const auto row = static_cast<std::int16_t>(tip.y + offset);
            if (!takes(side, row)) {
                x = side;
                y = row;
                placed = true;
                break;
            }
        }
        if (placed)
            break;
    }
    names.emplace_back(x, y, width, Height);
    draw::text(x, y, label, style);
    return tip;
}

// The scale of the parallelogram: the three lengths together span 300 units, unless that takes
// a tip (or the name above it) past the axes' ends, when the longest reach just fits.
float parallelogramScale(float lengthOA, float angleOA, float lengthOB, float angleOB,
                         const GraphsResultant& resultant) {
    float scale = graphsParallelogramScale(lengthOA, lengthOB, resultant.length);
    const struct {
        float length;
        float angle;
    } vectors[] = {{lengthOA, angleOA}, {lengthOB, angleOB}, {resultant.length, resultant.phase}};
    // Room from O: up to the axis' top less a name's height, down, left and right.
    constexpr double Up = 105, Down = 115, Left = 120, Right = 120;
    for (const auto& vector : vectors) {
        const double across = vector.length * vb::cosDegrees(vector.angle);
        const double up = vector.length * vb::sinDegrees(vector.angle);
        const double room = across > 0 ? Right / across : across < 0 ? Left / -across : INFINITY;
        const double height = up > 0 ? Up / up : up < 0 ? Down / -up : INFINITY;
        scale = static_cast<float>(std::min<double>({scale, room, height}));
    }
    return scale;
}

} // namespace

Vectors::Vectors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("VECTORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 6,
                   .xOffset = 60,
                   .yScale = 1.0f}) {
    const InputLimit across{240, 1};
    const InputLimit upDown{120, 1};
    setSubTopics({
        {.heading = QStringLiteral("Bearings."),
         .draw = procedure(&Vectors::DrawBearings),
         .values = {{.caption = QStringLiteral("A (x, )"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointAX,
                     .format = plainDecimal,
                     .limit = across},
                    {.caption = QStringLiteral("A (  ,y)"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointAY,
                     .format = plainDecimal,
                     .limit = upDown},
                    {.caption = QStringLiteral("B (x, )"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointBX,
                     .format = plainDecimal,
                     .limit = across},
                    {.caption = QStringLiteral("B (  ,y)"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointBY,
                     .format = plainDecimal,
                     .limit = upDown},
                    {.caption = QStringLiteral("C (x, )"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointCX,
                     .format = plainDecimal,
                     .limit = across},
                    {.caption = QStringLiteral("C (  ,y)"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = values.PointCY,
                     .format = plainDecimal,
                     .limit = upDown}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = VectorsNotes::Bearings,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Vector Parallelogram."),
         .draw = procedure(&Vectors::DrawVectorParallelogram),
         .values = {{.caption = QStringLiteral("Line O to A"),
                     .quantity = Quantity::Length,
                     .variable = values.LengthOA,
                     .magnitude = true},
                    {.caption = QStringLiteral("angle O'A"),
                     .quantity = Quantity::Angle,
                     .variable = values.AngleOA},
                    {.caption = QStringLiteral("Line O to B"),
                     .quantity = Quantity::Length,
                     .variable = values.LengthOB,
                     .magnitude = true},
                    {.caption = QStringLiteral("angle O'B"),
                     .quantity = Quantity::Angle,
                     .variable = values.AngleOB}},
         .toolbar = PrintBit | CopyBit | NotesBit,
         .notes = VectorsNotes::Parallelogram},
    });
}

void Vectors::DrawBearings() {
    const Values& v = values;
    // North (+y) is up the chart, as on every map and grid.
    const std::int16_t ax = static_cast<std::int16_t>(ChartCentreX + v.PointAX);
    const std::int16_t ay = static_cast<std::int16_t>(ChartCentreY - v.PointAY);
    const std::int16_t bx = static_cast<std::int16_t>(ChartCentreX + v.PointBX);
    const std::int16_t by = static_cast<std::int16_t>(ChartCentreY - v.PointBY);
    const std::int16_t cx = static_cast<std::int16_t>(ChartCentreX + v.PointCX);
    const std::int16_t cy = static_cast<std::int16_t>(ChartCentreY - v.PointCY);

    // The chart: a grey shadow, the white box, its outline and the two axes.
    draw::line(0, 45, 15, -1, 545, 265, Grey, QStringLiteral("BF"));
    draw::line(0, 40, 10, -1, 540, ChartBottom, White, QStringLiteral("BF"));
    draw::line(0, 40, 10, -1, 540, ChartBottom, LightMagenta, QStringLiteral("B"));
    draw::line(0, 40, ChartCentreY, -1, 540, ChartCentreY, LightMagenta);
    draw::line(0, ChartCentreX, 10, -1, ChartCentreX, ChartBottom, LightMagenta);
    for (int i = -120; i <= 120; i += 20)
        draw::textRight(35, static_cast<std::int16_t>(i + 130), QString::number(-i),
                        plainText(Grey, 7));
    for (int i = -240; i <= 240; i += 30)
        draw::text(vb::CInt(0.99 * i + ChartCentreX - 2), 268, QString::number(i),
                   plainText(Grey, 7));
    draw::text(200, 285, QStringLiteral("Scale in miles from centre."), boldText(Blue));

    draw::line(0, ax, ay, -1, bx, by, LightRed);
    draw::line(0, bx, by, -1, cx, cy, Magenta);
    draw::line(0, cx, cy, -1, ax, ay, Green);
    // The letters keep off the triangle's sides, the chart's outline and its axes: a point on
    // the chart's edge has its letter inside.
    const std::vector<QLineF> strokes{QLineF(ax, ay, bx, by),
                                      QLineF(bx, by, cx, cy),
                                      QLineF(cx, cy, ax, ay),
                                      QLineF(40, 10, 540, 10),
                                      QLineF(40, ChartBottom, 540, ChartBottom),
                                      QLineF(40, 10, 40, ChartBottom),
                                      QLineF(540, 10, 540, ChartBottom),
                                      QLineF(40, ChartCentreY, 540, ChartCentreY),
                                      QLineF(ChartCentreX, 10, ChartCentreX, ChartBottom)};
    pointLetter(ax, ay, QStringLiteral("A"), LightRed, strokes);
    pointLetter(bx, by, QStringLiteral("B"), Magenta, strokes);
    pointLetter(cx, cy, QStringLiteral("C"), Green, strokes);

    const auto coordinateLine = [](const QString& name, std::int32_t x, std::int32_t y) {
        return name + QStringLiteral("  x = ") + graphsSignedText(x) + QStringLiteral(" , y = ") +
               graphsSignedText(y);
    };
    draw::text(475, 300, coordinateLine(QStringLiteral("A"), v.PointAX, v.PointAY),
               boldText(LightRed));
    draw::text(475, 320, coordinateLine(QStringLiteral("B"), v.PointBX, v.PointBY),
               boldText(Magenta));
    draw::text(475, 340, coordinateLine(QStringLiteral("C"), v.PointCX, v.PointCY),
               boldText(Green));

    draw::text(-50, 320, QStringLiteral("Vectors have both magnitude (distance) and direction."),
               boldText(Brown));
    draw::text(-50, 340,
               QStringLiteral("A bearing can be found by plotting three points. A, B, C."),
               boldText(Green));
    draw::text(-50, 360,
               QStringLiteral("A bearing is a direction; the distance C to A is found here."),
               boldText(Green));
    draw::text(-50, 380,
               QStringLiteral("Represented as a Matrix for the calculations, then x is top row, "
                              "y bottom row."),
               boldText(Brown));

    useCalcbox();
    drawBearingsCalculations();
}

void Vectors::drawBearingsCalculations() {
    const Values& v = values;
    const GraphsBearings sums =
        graphsBearings(v.PointAX, v.PointAY, v.PointBX, v.PointBY, v.PointCX, v.PointCY);
    const TextStyle style = CalculationText;

    draw::text(10, 5,
               QStringLiteral("Start A.  x = ") + FormatDecimal(v.PointAX, -1) +
                   QStringLiteral(":  y = ") + FormatDecimal(v.PointAY, -1),
               style);
    draw::text(10, 35,
               QStringLiteral("AB = ") + graphsWholeNumber(sums.ab) + QStringLiteral(" miles"),
               style);
    draw::text(10, 65,
               QStringLiteral("BC = ") + graphsWholeNumber(sums.bc) + QStringLiteral(" miles"),
               style);
    // The vector marks over the names AB and BC.
    draw::step(DrawPhasor, 0, 10, 28, 30, 0.0f, LightBlue, 1);
    draw::step(DrawPhasor, 0, 10, 58, 30, 0.0f, LightBlue, 1);

    // (dx1; dy1) + (dx2; dy2) = (sum x; sum y): each sign 55 units after the start of the
    // column before it, each column 10 units after the sign.
    const std::int16_t first = 30;
    draw::step(&Vectors::PrintMatrixColumn, this, first, 100, 8, LightBlue,
               static_cast<float>(sums.dx1), static_cast<float>(sums.dy1));
    draw::text(first + 55, 100, QStringLiteral("+"), style);
    const std::int16_t second = draw::afterLast(10);
    draw::step(&Vectors::PrintMatrixColumn, this, second, 100, 8, LightBlue,
               static_cast<float>(sums.dx2), static_cast<float>(sums.dy2));
    draw::text(static_cast<std::int16_t>(second + 55), 100, QStringLiteral("="), style);
    draw::step(&Vectors::PrintMatrixColumn, this, draw::afterLast(10), 100, 8, LightBlue,
               static_cast<float>(sums.sumX()), static_cast<float>(sums.sumY()));

    const QString term =
        graphsSquaredTerm(sums.sumX()) + QStringLiteral(" + ") + graphsSquaredTerm(sums.sumY());
    draw::step(PrintSquareRoot, 10, 155, 8, QStringLiteral("C to A is "), LightBlue, -1, term, 0);
    draw::text(vb::CInt(TargetPicture().CurrentX() + 10), 155,
               QStringLiteral(" = ") + graphsWholeNumber(sums.ca) + QStringLiteral(" miles"),
               style);
    draw::text(10, 185,
               QStringLiteral("Note. AX to BX = ") + graphsWholeNumber(sums.dx1) +
                   QStringLiteral(" : BX to CX = ") + graphsWholeNumber(sums.dx2),
               style);
    draw::text(10, 205,
               QStringLiteral("also. AY to BY = ") + graphsWholeNumber(sums.dy1) +
                   QStringLiteral(" : BY to CY = ") + graphsWholeNumber(sums.dy2),
               style);
}

// Top over bottom as a column matrix: the two numbers centred on each other between two
// arcs, the column's middle line (y + half a text height) between them.
void Vectors::PrintMatrixColumn(std::int16_t x, std::int16_t y, std::int16_t size,
                                std::int32_t colour, float top, float bottom) {
    vb::PictureBox& picture = TargetPicture();
    const QString topText = graphsSignedText(top);
    const QString bottomText = graphsSignedText(bottom);
    SetPrinterFont(picture, size, false);
    const std::int16_t h = vb::CInt(picture.TextHeight(QStringLiteral("0")));
    const std::int16_t w1 = RoundedTextWidth(picture, topText);
    const std::int16_t w2 = RoundedTextWidth(picture, bottomText);
    const std::int16_t s = vb::CInt(h / 2.0);
    const std::int16_t middle = vb::CInt(h / 2.0 + y);
    const std::int16_t indent = vb::CInt(std::abs(w1 - w2) / 2.0);
    const std::int16_t topIndent = w1 < w2 ? indent : 0;
    const std::int16_t bottomIndent = w2 < w1 ? indent : 0;
    const TextStyle style = plainText(colour, size);
    draw::text(static_cast<std::int16_t>(x + s + topIndent), static_cast<std::int16_t>(middle - h),
               topText, style);
    draw::text(static_cast<std::int16_t>(x + s + bottomIndent), middle, bottomText, style);
    draw::circle(0, static_cast<float>(x + s - 20), middle, 60, colour, 5.934119f, 0.3490658f);
    draw::circle(0, static_cast<float>(x + 55), middle, 60, colour, 2.7925267f, 3.4906585f);
}

void Vectors::DrawVectorParallelogram() {
    const Values& v = values;
    draw::line(0, 100, OriginY, 0, 250, 0, Black);
    draw::line(0, OriginX, 25, 0, 0, 240, Black);
    // The axes' angle names; the arrows' names keep a gap from them.
    std::vector<QRectF> names;
    constexpr double NameGap = 2;
    for (const auto& [x, y, angle] : {std::tuple{215, 10, "+90"}, std::tuple{355, 139, "0"},
                                      std::tuple{75, 129, "180"}, std::tuple{215, 270, "-90"}}) {
        const QString text = QString::fromLatin1(angle) + DegreeSign;
        draw::text(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text, RemarkText);
        names.emplace_back(x - NameGap, y - NameGap,
                           draw::textWidth(text, RemarkText) + 2 * NameGap, 12 + 2 * NameGap);
    }

    draw::text(420, 200, QStringLiteral("O to A = ") + FormatLength(v.LengthOA),
               boldText(LightRed));
    draw::text(420, 220, QStringLiteral("O'A angle = ") + FormatAngle(v.AngleOA),
               boldText(LightRed));
    draw::text(420, 240, QStringLiteral("O to B = ") + FormatLength(v.LengthOB), boldText(Magenta));
    draw::text(420, 260, QStringLiteral("O'B angle = ") + FormatAngle(v.AngleOB),
               boldText(Magenta));

    const GraphsResultant resultant =
        graphsVectorResultant(v.LengthOA, v.AngleOA, v.LengthOB, v.AngleOB);
    draw::text(420, 280, QStringLiteral("Resultant line = ") + FormatLength(resultant.length),
               boldText(LightBlue));
    const float scale = parallelogramScale(v.LengthOA, v.AngleOA, v.LengthOB, v.AngleOB, resultant);

    draw::text(210, 130, QStringLiteral("O"), plainText(Blue));
    // The figure's lines, known before any name is placed: the axes, the three arrows and the
    // parallelogram's dashed sides.
    const QPointF origin(OriginX, OriginY);
    const QPointF endA = arrowTip(v.LengthOA * scale, v.AngleOA);
    const QPointF endB = arrowTip(v.LengthOB * scale, v.AngleOB);
    const QPointF endR = arrowTip(resultant.length * scale, resultant.phase);
    const std::vector<QLineF> strokes{QLineF(100, OriginY, 350, OriginY),
                                      QLineF(OriginX, 25, OriginX, 265),
                                      QLineF(origin, endA),
                                      QLineF(origin, endB),
                                      QLineF(origin, endR),
                                      QLineF(endA, endR),
                                      QLineF(endB, endR)};
    const Tip tipA = drawVectorArrow(v.LengthOA * scale, v.AngleOA, LightRed,
                                     QStringLiteral("O to A."), names, strokes);
    const Tip tipB = drawVectorArrow(v.LengthOB * scale, v.AngleOB, Magenta,
                                     QStringLiteral("O to B."), names, strokes);
    const Tip tipR = drawVectorArrow(resultant.length * scale, resultant.phase, LightBlue,
                                     QStringLiteral("Resultant line."), names, strokes);
    draw::line(2, tipA.x, tipA.y, -1, tipR.x, tipR.y, Brown);
    draw::line(2, tipB.x, tipB.y, -1, tipR.x, tipR.y, Brown);
    draw::text(420, 300,
               QStringLiteral("Phase = ") +
                   (resultant.hasPhase ? FormatAngle(resultant.phase) : vb::UndefinedText),
               boldText(LightBlue));

    draw::text(-50, 335, QStringLiteral("The bearing length and angle"), boldText(Cyan));
    draw::text(-50, 355, QStringLiteral("may be found by drawing a parallelogram."),
               boldText(Cyan));
    draw::text(-50, 375,
               QStringLiteral("Positive (+) angles are shown anti-clockwise Negative (-) "
                              "clockwise."),
               boldText(Cyan));

    draw::text(20, 175, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(20, 195, QStringLiteral("Line O to A 25cm"), plainText(Grey));
    draw::text(20, 215, QStringLiteral("angle O'A 45") + DegreeSign, plainText(Grey));
    draw::text(20, 235, QStringLiteral("Line O to B 25cm"), plainText(Grey));
    draw::text(20, 255, QStringLiteral("angle O'B -45") + DegreeSign, plainText(Grey));
}

KORVANE_WINDOW_FACTORY(Vectors)
