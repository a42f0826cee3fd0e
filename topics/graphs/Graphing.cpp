// The graphing topic window: its sub-topic table, its chart and up-down controls, the value
// grid and its two lines, the chart tables of the straight lines, quadratics and crossing
// lines, the gradient grid with its curve, tangent and chord, and the distance/time graph.
#include "topics/graphs/Graphing.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/chart_setup.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/graphs/GraphingNotes.h"
#include "topics/graphs/graphing_calculations.h"
#include "topics/graphs/grid_gaps.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

const QString ChartGroup = QStringLiteral("chart");
const QString RotateGroup = QStringLiteral("rotate");
const QString RangeCaption = QStringLiteral("±   x range");
// The top of the texts at the foot of the gradient lessons: the figure keeps above it.
constexpr double GradientTextsTop = 352;
// The curve of the gradient lessons as it is drawn.
const QString GradientCurveLabel = QStringLiteral("y = 0.12x² - 8.08");

// A text one character under the other, 10 units apart.
void printVerticalText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    for (const QChar character : text) {
        draw::text(x, y, QString(character), boldText(colour));
        y = static_cast<std::int16_t>(y + 10);
    }
}

// The grid of the value and distance/time graphs: 40 by 24 squares of 12 units from (51, 20)
// to (531, 308), every fifth upright line darker, the y labels from `top` down to 0 or to
// -top, the red y axis and the blue x axis with their arrowheads. The grid's lines leave the
// places of the texts set on it (`gaps`) clear.
void drawValueGrid(const QString& title, int top, int labelStep,
                   std::span<const QRectF> gaps = {}) {
    printVerticalText(10, 110, title, Red);
    for (int k = 1; k <= 492; k += 12)
        gridLine({50.0 + k, 20}, {50.0 + k, 308}, (k - 1) % 60 == 0 ? Grey : ButtonFace, gaps);
    for (int k = 10; k <= 299; k += 12)
        gridLine({50, 10.0 + k}, {531, 10.0 + k}, ButtonFace, gaps);
    for (int k = 0; k <= 240; k += 20)
        draw::textRight(45, vb::CInt(1.2 * k + 10), QString::number(top - k * labelStep / 20),
                        plainText(Red));
    draw::line(0, 50, 11, 0, 0, 298, Red);
    draw::line(0, 50, 308, 0, 510, 0, Blue);
    draw::step(DrawArrowRight, 560, 308, Blue, 6);
    draw::step(DrawArrowUp, 50, 5, Red, 8);
}

// The chart table: row i stands for x = i - range, its text in column 1, the series after it.
// The series are worked in double from the values as shown (0.45, not 0.449999988): a value
// of m or N near a Single's largest times x would overflow in single precision, and the chart
// leaves out a point it cannot plot.
template <typename SeriesValues>
vb::ChartTable chartTable(int range, SeriesValues values) {
    vb::ChartTable table;
    for (int i = 0; i <= 2 * range; ++i) {
        const int x = i - range;
        QVariantList row{QVariant(), vb::Str(static_cast<std::int32_t>(x))};
        for (const QVariant& value : values(x))
            row.append(value);
        table.append(row);
    }
    return table;
}

void fillChart(const vb::ChartTable& table, const std::vector<std::int16_t>& colours, int range,
               int columns, const QString& title) {
    draw::step(SetupChart, table, colours, static_cast<std::int16_t>(2 * range),
               static_cast<std::int16_t>(columns), title, QString());
}

// A point's coordinates by it, as `pointName` places them.
struct PointName {
    std::int16_t x = 0; // where the name ends, or starts when it is not right-aligned
    std::int16_t y = 0;
    QString text;
    bool rightAligned = true;
};

QRectF nameGap(const PointName& name) {
    return labelGap(name.x, name.y, name.text, plainText(Black), name.rightAligned);
}

// The grid of the gradient lessons, 24 by 24 squares about O (295, 164), and the curve: a
// parabola whose lowest point lies 97 units below O, y = 0.12x² - 8.08 in grid squares.
struct AxisName {
    std::int16_t x;
    std::int16_t y;
    QString text;
    std::int32_t colour;
};

const AxisName GradientAxisNames[] = {{292, 3, QStringLiteral("+y"), Red},
                                      {292, 310, QStringLiteral("-y"), Red},
                                      {128, 156, QStringLiteral("-x"), Blue},
                                      {447, 156, QStringLiteral("+x"), Blue}};

QList<QRectF> gradientAxisGaps() {
    QList<QRectF> gaps;
    for (const AxisName& name : GradientAxisNames)
        gaps.append(labelGap(name.x, name.y, name.text, plainText(name.colour)));
    return gaps;
}

// The curve's height below O at u units right of O.
float gradientCurveY(float u) {
    return 164 + 97 - u * u / 100;
}

// The grid and the curve. The grid's lines leave the axis names and the texts set on the grid
// (`gaps`) clear.
void drawGradientGridAndCurve(std::span<const QRectF> texts = {}) {
    QList<QRectF> gaps = gradientAxisGaps();
    for (const QRectF& text : texts)
        gaps.append(text);
    for (int k = 1; k <= 289; k += 12)
        gridLine({150.0 + k, 18}, {150.0 + k, 306}, ButtonFace, gaps);
    for (int k = 10; k <= 299; k += 12)
        gridLine({150, 10.0 + k}, {438, 10.0 + k}, ButtonFace, gaps);
    gridLine({295, 15}, {295, 313}, Grey, gaps);
    gridLine({148, 164}, {443, 164}, Grey, gaps);
    for (const AxisName& name : GradientAxisNames)
        draw::text(name.x, name.y, name.text, plainText(name.colour));
    float previousU = -120;
    for (int u = -119; u <= 120; ++u) {
        draw::line(0, 295 + previousU, gradientCurveY(previousU), -1, static_cast<float>(295 + u),
                   gradientCurveY(static_cast<float>(u)), LightRed);
        previousU = static_cast<float>(u);
    }
}

// The line from `from` to `to` cut at the edges of the grid it is drawn on; none where it lies
// wholly off the grid. Beyond the grid it would run through the axis names, the values and the
// lines of words round it.
std::optional<QLineF> onGrid(QPointF from, QPointF to, const QRectF& grid) {
    const double low[2] = {grid.left(), grid.top()};
    const double high[2] = {grid.right(), grid.bottom()};
    const double start[2] = {from.x(), from.y()};
    const double step[2] = {to.x() - from.x(), to.y() - from.y()};
    double enter = 0;
    double leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        double t1 = (low[axis] - start[axis]) / step[axis];
        double t2 = (high[axis] - start[axis]) / step[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    if (enter > leave)
        return std::nullopt;
    return QLineF(from + (to - from) * enter, from + (to - from) * leave);
}

// The squares of the gradient lessons' grid, and of the distance / time grid, in their frames.
const QRectF GradientGrid(QPointF(150, 18), QPointF(439, 308));
const QRectF DistanceTimeGrid(QPointF(50, 20), QPointF(531, 308));

// The line through two points, three chords long: the chord and a chord's length past each
// point, as far as the grid shows it.
QList<QLineF> chordLine(float p1x, float p1y, float p2x, float p2y, const QRectF& grid) {
    const QPointF p1(p1x, p1y);
    const QPointF p2(p2x, p2y);
    QList<QLineF> pieces;
    for (const auto& [from, to] :
         {std::pair{p1, p2}, std::pair{p1, p1 + (p1 - p2)}, std::pair{p2, p2 + (p2 - p1)}}) {
        if (const auto piece = onGrid(from, to, grid))
            pieces.append(*piece);
    }
    return pieces;
}

// The chord line, leaving out where it would run through the names on the grid (`gaps`).
void drawChordLine(const QList<QLineF>& pieces, std::span<const QRectF> gaps) {
    for (const QLineF& piece : pieces)
        lineAroundGaps(0, piece.p1(), piece.p2(), Blue, gaps);
}

void drawPointName(const PointName& name, std::int32_t colour) {
    if (name.rightAligned)
        draw::textRight(name.x, name.y, name.text, plainText(colour));
    else
        draw::text(name.x, name.y, name.text, plainText(colour));
}

// Two lines under the values, from y, saying that an entered point is not on the curve.
void drawOffTheCurve(std::int16_t y, const QString& first, const QString& second) {
    draw::text(490, y, first, boldText(Red));
    draw::text(490, static_cast<std::int16_t>(y + 14), second, boldText(Red));
}

// The dotted lines from a point down to the time or x scale and left to the y scale.
QList<QLineF> projections(float x, float y) {
    return {QLineF(x, y, x, 290), QLineF(x, y, 100, y)};
}

// The dotted projections, leaving the texts they pass (`gaps`) clear.
void drawProjections(float x, float y, std::span<const QRectF> gaps) {
    for (const QLineF& line : projections(x, y))
        lineAroundGaps(2, line.p1(), line.p2(), Grey, gaps);
}

// The width of a dimension arrow's value, in the arrows' size.
std::int16_t arrowLabelWidth(const QString& label) {
    std::int16_t labelWidth = 0;
    draw::step([&] { labelWidth = RichTextWidth(label, 8, 0); });
    return labelWidth;
}

// Whether a level dimension arrow `half` units each side of its middle holds its value in a
// gap with a shaft beyond each arrowhead; one that does not stands unbroken, its value centred
// under it.
bool acrossArrowHoldsLabel(std::int16_t half, const QString& label) {
    return arrowLabelWidth(label) + 24 <= 2 * half;
}

// Whether an upright dimension arrow with shafts `height` long either side of its value's gap
// leaves room for its arrowheads; one that does not stands unbroken, its value left of it.
bool upArrowHoldsLabel(float height) {
    return height >= 8;
}

// A level dimension arrow from x, `half` units each side of its middle, with its value.
void drawAcrossArrow(float x, float y, std::int16_t half, std::int32_t colour,
                     const QString& label) {
    if (acrossArrowHoldsLabel(half, label)) {
        draw::step(DrawHorizontalLabelArrow, x, y, half, colour, label, -1, -1);
        return;
    }
    draw::line(0, x, y, 0, static_cast<float>(2 * half), 0, colour);
    draw::step(DrawArrowLeft, vb::CInt(x), vb::CInt(y), colour, std::int16_t{5});
    draw::step(DrawArrowRight, vb::CInt(x + 2 * half), vb::CInt(y), colour, std::int16_t{5});
    draw::text(vb::CInt(x + half - arrowLabelWidth(label) / 2.0f), vb::CInt(y + 4), label,
               plainText(colour));
}

// An upright dimension arrow up from (x, y), shafts `height` long either side of its value.
void drawUpArrow(float x, float y, float height, std::int32_t colour, const QString& label) {
    if (upArrowHoldsLabel(height)) {
        draw::step(DrawVerticalLabelArrow, x, y, height, colour, -1, label, -1, -1);
        return;
    }
    const float top = y - 2 * height - 15;
    draw::line(0, x, y, -1, x, top, colour);
    draw::step(DrawArrowDown, vb::CInt(x), vb::CInt(y), colour, std::int16_t{7});
    draw::step(DrawArrowUp, vb::CInt(x), vb::CInt(top), colour, std::int16_t{7});
    draw::textRight(vb::CInt(x - 6), vb::CInt(y - height - 7.5f - 5), label, plainText(colour));
}

// The two dimension arrows between P1 and P2: across at y 290, up at x 100.
void drawChangeArrows(float p1x, float p1y, float p2x, float p2y, const QString& across,
                      const QString& up) {
    drawAcrossArrow(std::min(p1x, p2x), 290, vb::CInt(std::abs(p1x - p2x) / 2), Magenta, across);
    drawUpArrow(100, std::max(p1y, p2y), (std::abs(p1y - p2y) - 15) / 2, Magenta, up);
}

// Where a level dimension arrow from x, `half` units each side of its value, prints the value,
// as a gap to keep lines out of.
QRectF acrossArrowLabelGap(float x, float y, std::int16_t half, const QString& label) {
    const std::int16_t labelWidth = arrowLabelWidth(label);
    if (!acrossArrowHoldsLabel(half, label))
        return labelGap(vb::CInt(x + half - labelWidth / 2.0f), vb::CInt(y + 4), label,
                        plainText(Black))
            .adjusted(-1, -1, 1, 1);
    const std::int16_t f = vb::CInt(half - labelWidth / 2.0f);
    return labelGap(vb::CInt(x + f + 2), vb::CInt(y - 6), label, plainText(Black))
        .adjusted(-1, -1, 1, 1);
}

// Where an upright dimension arrow up from (x, y), `height` units to its value, prints the
// value centred on its line, as a gap to keep lines out of.
QRectF upArrowLabelGap(float x, float y, float height, const QString& label) {
    const std::int16_t labelWidth = arrowLabelWidth(label);
    if (!upArrowHoldsLabel(height))
        return labelGap(vb::CInt(x - 6 - labelWidth), vb::CInt(y - height - 7.5f - 5), label,
                        plainText(Black))
            .adjusted(-2, -1, 2, 1);
    return labelGap(vb::CInt(x - labelWidth / 2.0f), vb::CInt(y - (height + 13)), label,
                    plainText(Black))
        .adjusted(-2, -1, 2, 1);
}

// The values of the change arrows between P1 and P2, as gaps.
QList<QRectF> changeArrowGaps(float p1x, float p1y, float p2x, float p2y, const QString& across,
                              const QString& up) {
    return {acrossArrowLabelGap(std::min(p1x, p2x), 290, vb::CInt(std::abs(p1x - p2x) / 2), across),
            upArrowLabelGap(100, std::max(p1y, p2y), (std::abs(p1y - p2y) - 15) / 2, up)};
}

// The lines of the chord drawing that a point's name must keep clear of: the chord line, the
// projections, the change arrows and the curve.
QList<QLineF> chordFigureLines(const QList<QLineF>& chord, float p1x, float p1y, float p2x,
                               float p2y) {
    QList<QLineF> lines = chord;
    lines += projections(p1x, p1y);
    lines += projections(p2x, p2y);
    lines.append(QLineF(std::min(p1x, p2x), 290, std::max(p1x, p2x), 290));
    lines.append(QLineF(100, std::min(p1y, p2y), 100, std::max(p1y, p2y)));
    for (int u = -119; u <= 120; ++u)
        lines.append(QLineF(295 + u - 1, gradientCurveY(static_cast<float>(u - 1)), 295 + u,
                            gradientCurveY(static_cast<float>(u))));
    return lines;
}

// A point's name, "(x, y)", in the first corner round the point at (x, y) that keeps clear of
// the drawing's lines and the texts already placed (`taken`): above it, left and then right,
// below it, then a line further above and below, and so on.
PointName pointName(float x, float y, float valueX, float valueY, const QList<QLineF>& lines,
                    const QList<QRectF>& taken) {
    // The values as typed, as the worked lines take them.
    const QString text = QStringLiteral("(") + graphsEntryText(valueX) + QStringLiteral(", ") +
                         graphsEntryText(valueY) + QStringLiteral(")");
    const auto left = vb::CInt(x - 10);
    const auto right = vb::CInt(x + 10);
    QList<PointName> places;
    for (const float rise :
         {15.0f, -5.0f, 29.0f, -19.0f, 43.0f, -33.0f, 57.0f, -47.0f, 71.0f, -61.0f}) {
        places.append({left, vb::CInt(y - rise), text, true});
        places.append({right, vb::CInt(y - rise), text, false});
    }
    for (const PointName& place : places) {
        const QRectF gap = nameGap(place);
        const bool crossed = std::any_of(lines.cbegin(), lines.cend(), [&](const QLineF& line) {
            const QRectF box[] = {gap};
            return lineMeetsAny(line.p1(), line.p2(), box);
        });
        const bool onText = std::any_of(taken.cbegin(), taken.cend(),
                                        [&](const QRectF& text) { return text.intersects(gap); });
        if (!crossed && !onText)
            return place;
    }
    return places[0];
}

} // namespace

Graphing::Graphing()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("GRAPHING"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    MSChart1 = new vb::Chart(Picture1);
    MSChart1->SetName(QStringLiteral("MSChart1"));
    MSChart1->SetVisible(false);
    connect(MSChart1, &vb::Chart::Click, this, [this] { Picture1_Click(); });
    addExtraControl(ChartGroup, {MSChart1});

    for (int i = 0; i < 2; ++i) {
        auto* upDown = UpDown1.add(new vb::UpDown(Panel3D1));
        upDown->SetName(QStringLiteral("UpDown1"));
        upDown->SetMin(-32768);
        upDown->SetMax(32767);
        vb::placeInTwips(*upDown, 6000 + 600 * i, 480, 375, 495);
    }
    UpDown1.connect(&vb::UpDown::UpClick, this,
                    [this](int index) { turnTangent(index == 0 ? 10.0f : 1.0f); });
    UpDown1.connect(&vb::UpDown::DownClick, this,
                    [this](int index) { turnTangent(index == 0 ? -10.0f : -1.0f); });
    Label1 = new vb::Label(Panel3D1);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Rotate"));
    vb::placeInTwips(*Label1, 6000, 120, 1095, 375);
    Label2 = new vb::Label(Panel3D1);
    Label2->SetName(QStringLiteral("Label2"));
    vb::placeInTwips(*Label2, 7200, 600, 975, 375);
    addExtraControl(RotateGroup, {&UpDown1[0], &UpDown1[1], Label1, Label2});

    // A field shows its value as the value-entry dialog leaves an entry in it, with the figures
    // it was entered with (7.7, 0.4567; not 7.70 beside an entered 7.7, nor 0.46).
    const ValueFormatter plain = [](float value) { return FormatDecimalKeepingFigures(value, 0); };
    const auto decimal = [&](const QString& caption, float& variable,
                             std::optional<InputLimit> limit = std::nullopt) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::DecimalNumber,
                         .variable = variable,
                         .format = plain,
                         .limit = limit};
    };
    // A range of 0 leaves the chart nothing to plot: it is refused.
    const ValuePair range{.caption = RangeCaption,
                          .quantity = Quantity::PositiveIntegerNumber,
                          .variable = values.XRange,
                          .format = plain,
                          .limit = InputLimit{100, 1},
                          .above = 0};
    const auto time = [&](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::PositiveDecimalNumber,
                         .variable = variable,
                         .format = plain,
                         .limit = InputLimit{1700, -1},
                         .limitByWindow =
                             static_cast<EntryLimitProcedure>(&Graphing::holdToWorkingDay)};
    };
    const auto miles = [&](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::PositiveDecimalNumber,
                         .variable = variable,
                         .format = plain,
                         .limit = InputLimit{240, -1}};
    };
    const int onPicture = PrintBit | CopyBit | NotesBit | CalcsBit;
    const InputLimit onGrid{12, -1};
    setSubTopics({
        {.heading = QStringLiteral("Horizontal Graph: y = n."),
         .draw = procedure(&Graphing::DrawHorizontalLine),
         .values = {decimal(QStringLiteral("Value n"), values.FirstValue, InputLimit{120, 1})},
         .toolbar = onPicture,
         .notes = GraphingNotes::Horizontal,
         .xOffset = 60,
         .setUp = procedure(&Graphing::setUpHorizontal)},
        {.heading = QStringLiteral("Vertical Graph: x = n."),
         .draw = procedure(&Graphing::DrawVerticalLine),
         .values = {decimal(QStringLiteral("Value n"), values.FirstValue, InputLimit{400, 1})},
         .toolbar = onPicture,
         .notes = GraphingNotes::Vertical,
         .xOffset = 60,
         .setUp = procedure(&Graphing::setUpVertical)},
        {.heading = QStringLiteral("Diagonals Graph: y = x  and  y = Nx"),
         .draw = procedure(&Graphing::DrawDiagonals),
         .values = {decimal(QStringLiteral("Value N"), values.FirstValue), range},
         .controls = {ChartGroup},
         .notes = GraphingNotes::Diagonals},
        {.heading = QStringLiteral("Straight Line Graph: y = mx + c"),
         .draw = procedure(&Graphing::DrawStraightLine),
         .values = {decimal(QStringLiteral("Value m"), values.ValueM),
                    decimal(QStringLiteral("Value c"), values.ValueC), range},
         .controls = {ChartGroup},
         .notes = GraphingNotes::StraightLine},
        {.heading = QStringLiteral("Quadratic Equation Graph: y = ax") + Squared,
         .draw = procedure(&Graphing::DrawQuadratic),
         .values = {decimal(QStringLiteral("Value a"), values.FirstValue), range},
         .controls = {ChartGroup},
         .notes = GraphingNotes::Quadratic,
         .calcboxHeight = 334,
         .setUp = procedure(&Graphing::setUpQuadratic)},
        {.heading = QStringLiteral("Quadratic Equation Graph: y = ax") + Squared +
                    QStringLiteral(" + bx + c"),
         .draw = procedure(&Graphing::DrawFullQuadratic),
         .values = {decimal(QStringLiteral("Value a"), values.FirstValue),
                    decimal(QStringLiteral("Value b"), values.ValueB),
                    decimal(QStringLiteral("Value c"), values.ValueC), range},
         .controls = {ChartGroup},
         .notes = GraphingNotes::FullQuadratic,
         .calcboxHeight = 334,
         .setUp = procedure(&Graphing::setUpFullQuadratic)},
        {.heading = QStringLiteral("Simultaneous Linear Equations: y = -x, y = mx + c"),
         .draw = procedure(&Graphing::DrawSimultaneous),
         .values = {decimal(QStringLiteral("Value m"), values.ValueM),
                    decimal(QStringLiteral("Value c"), values.ValueC), range},
         .controls = {ChartGroup},
         .notes = GraphingNotes::Simultaneous,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Gradient of a Point on a Curve."),
         .draw = procedure(&Graphing::DrawPointGradient),
         .values = {decimal(QStringLiteral("Horizontal x"), values.GraphX1, onGrid),
                    decimal(QStringLiteral("Vertical y"), values.GraphY1, onGrid)},
         .toolbar = onPicture,
         .controls = {RotateGroup},
         .notes = GraphingNotes::PointGradient},
        {.heading = QStringLiteral("Gradient of a Curve."),
         .draw = procedure(&Graphing::DrawChordGradient),
         .values = {decimal(QStringLiteral("Horizontal x1"), values.GraphX1, onGrid),
                    decimal(QStringLiteral("Vertical y1"), values.GraphY1, onGrid),
                    decimal(QStringLiteral("Horizontal x2"), values.GraphX2, onGrid),
                    decimal(QStringLiteral("Vertical y2"), values.GraphY2, onGrid)},
         .toolbar = onPicture,
         .notes = GraphingNotes::ChordGradient,
         .calcboxHeight = 167,
         .setUp = procedure(&Graphing::setUpChord)},
        {.heading = QStringLiteral("Distance / Time Graph."),
         .draw = procedure(&Graphing::DrawDistanceTime),
         .values = {time(QStringLiteral("Start time"), values.GraphX1),
                    time(QStringLiteral("End time"), values.GraphX2),
                    miles(QStringLiteral("Start miles"), values.GraphY1),
                    miles(QStringLiteral("End miles"), values.GraphY2)},
         .toolbar = onPicture,
         .notes = GraphingNotes::DistanceTime,
         .xOffset = 50,
         .setUp = procedure(&Graphing::setUpDistanceTime)},
    });
}

void Graphing::results() {
    // The chart covers most of the picture, beside a strip on its left: 0.85 of its width and
    // all its height at every size of the window. The chart is placed in the form's units, so
    // the picture's own size is taken in them (its logical scale stays 701 units wide however
    // large it is drawn).
    draw::step([&] { MSChart1->Move(50, 0, Picture1->Width() * 0.85, Picture1->Height()); });
    TopicWindow::results();
}

void Graphing::setUpHorizontal() {
    values.FirstValue = -85;
}

void Graphing::setUpVertical() {
    values.FirstValue = 35;
}

void Graphing::setUpQuadratic() {
    values.FirstValue = 5.6f;
}

void Graphing::setUpFullQuadratic() {
    values.FirstValue = 3.2f;
}

void Graphing::setUpChord() {
    values.GraphX1 = 5;
    values.GraphY1 = -5;
    values.GraphX2 = 7.7f;
    values.GraphY2 = -1;
}

void Graphing::setUpDistanceTime() {
    values.GraphX1 = 1300;
    values.GraphY1 = 125;
    values.GraphX2 = 1400;
    values.GraphY2 = 163;
    timesInForce_[0] = values.GraphX1;
    timesInForce_[1] = values.GraphX2;
}

void Graphing::holdToWorkingDay(int index) {
    float& time = index == 0 ? values.GraphX1 : values.GraphX2;
    ValueRef(time).limitTo(900, 0);
    QString refusal;
    if (!graphsIsClockTime(time))
        refusal = plainDecimal(time) +
                  QStringLiteral(" is not a clock time: the minutes run from 00 to 59.");
    else if (values.GraphX2 < values.GraphX1)
        refusal = QStringLiteral("The journey cannot end before it starts: time always moves "
                                 "forward.");
    if (refusal.isEmpty()) {
        timesInForce_[index] = time;
        return;
    }
    vb::MsgBox(refusal, vb::vbOKOnly | vb::vbInformation, QStringLiteral("Incorrect input"));
    time = timesInForce_[index];
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(plainDecimal(time));
}

void Graphing::turnTangent(float degrees) {
    values.TangentAngle += degrees;
    results();
}

void Graphing::DrawHorizontalLine() {
    const float n = values.FirstValue;
    drawValueGrid(QStringLiteral("Values of y"), 120, 20);
    for (int i = 0; i <= 80; i += 10)
        draw::text(static_cast<std::int16_t>(6 * i + 50), 310, QString::number(10 * i),
                   plainText(Blue));
    draw::textRight(320, 330, QStringLiteral("Values of x"), boldText(Blue));
    draw::text(130, 385,
               QStringLiteral("All values of y will be shifted up or down by the amount n."),
               plainText(Red));
    draw::line(0, 50, 164 - 1.2f * n, 0, 480, 0, LightRed);
    // n as typed, as its field shows it (-85.5, not -85.50).
    const QString s = graphsEntryText(n);
    draw::text(10, 340, QStringLiteral("y = ") + s, boldText(Red, 10));
    useCalcbox();
    draw::text(10, 15, QStringLiteral("n = ") + s, CalculationText);
    draw::text(10, 40, QStringLiteral("y = ") + s, CalculationText);
}

void Graphing::DrawVerticalLine() {
    const float n = values.FirstValue;
    drawValueGrid(QStringLiteral("Values of y"), 120, 20);
    // The x scale runs from -400 to 400, each value centred under its grid line, so that the
    // line stands at its value.
    for (int i = 0; i <= 80; i += 10)
        draw::textCentred(static_cast<std::int16_t>(6 * i + 51), 310, QString::number(10 * i - 400),
                          plainText(Blue));
    draw::textRight(320, 330, QStringLiteral("Values of n"), boldText(Blue));
    draw::text(130, 385,
               QStringLiteral("All values of x will be shifted right or left by the amount n."),
               plainText(Blue));
    draw::line(0, 291 + 0.6f * n, 308, 0, 0, -290, LightRed);
    // n as typed, as its field shows it (-85.5, not -85.50).
    const QString s = graphsEntryText(n);
    draw::text(10, 340, QStringLiteral("x = ") + s, boldText(Blue, 10));
    useCalcbox();
    draw::text(10, 15, QStringLiteral("n = ") + s, CalculationText);
    draw::text(10, 40, QStringLiteral("x = ") + s, CalculationText);
}

void Graphing::DrawDiagonals() {
    const int range = std::abs(values.XRange);
    const float n = values.FirstValue;
    fillChart(chartTable(range,
                         [n](int x) {
                             return QVariantList{x, x * vb::asShown(n)};
                         }),
              {LightRed, LightBlue, Black}, range, 3,
              QStringLiteral("Equation 3: y = x and y = Nx"));
    useCalcbox();
    // N as typed, as the chart plots it (N = (-4.5678), not (-4.57)).
    const QString s = graphsEntryText(n);
    draw::text(10, 25, QStringLiteral("y = x"), CalculationText);
    draw::text(10, 50, QStringLiteral("N = ") + s, CalculationText);
    draw::text(10, 75,
               QStringLiteral("y = ") + s + QStringLiteral(" ") + Times + QStringLiteral(" x"),
               CalculationText);
}

void Graphing::DrawStraightLine() {
    const int range = std::abs(values.XRange);
    const float m = values.ValueM;
    const float c = values.ValueC;
    fillChart(
        chartTable(range,
                   [m, c](int x) { return QVariantList{x * vb::asShown(m) + vb::asShown(c)}; }),
        {Brown, Black}, range, 2, QStringLiteral("Equation 4: y = mx + c"));
    useCalcbox();
    // m and c as typed, as the chart plots them (m = 0.4567, not 0.46).
    draw::text(10, 25, QStringLiteral("m = ") + graphsEntryText(m), CalculationText);
    draw::text(10, 50, QStringLiteral("c = ") + graphsEntryText(c), CalculationText);
    draw::text(10, 75,
               QStringLiteral("y = (") + graphsEntryText(m) + QStringLiteral(" ") + Times +
                   QStringLiteral(" x) + ") + graphsEntryText(c),
               CalculationText);
}

void Graphing::DrawQuadratic() {
    const int range = std::abs(values.XRange);
    const float a = values.FirstValue;
    fillChart(chartTable(
                  range,
                  [a](int x) { return QVariantList{static_cast<double>(x) * x * vb::asShown(a)}; }),
              {Red, Black}, range, 2, QStringLiteral("Equation 5: y = ax") + Squared);
    useCalcbox();
    draw::text(10, 20, QStringLiteral("x values"), plainText(LightRed));
    draw::text(10, 60, QStringLiteral("x") + Squared + QStringLiteral(" values"),
               plainText(LightBlue));
    draw::text(10, 100, QStringLiteral("ax") + Squared, plainText(Red));
    int column = 0;
    for (const float columnValue : graphsQuadraticColumns(static_cast<std::int16_t>(range))) {
        const auto x = static_cast<std::int16_t>(30 + 40 * column);
        const int d = 12 * column;
        // Worked from the values as the learner reads them: x = 2.1, a = 5.6.
        const double v = vb::asShown(columnValue);
        const double squared = v * v;
        draw::text(x, static_cast<std::int16_t>(d + 35), decimalNumberText(static_cast<float>(v)),
                   plainText(LightRed));
        draw::text(x, static_cast<std::int16_t>(d + 75), graphsRoundedTerm(squared),
                   plainText(LightBlue));
        draw::text(x, static_cast<std::int16_t>(d + 115),
                   graphsRoundedTerm(squared * vb::asShown(a)), plainText(Red));
        ++column;
    }
    draw::text(10, 250, QStringLiteral("Note results have been rounded to avoid overwriting."),
               plainText(Black));
    draw::text(10, 270, QStringLiteral("Only +x values are calculated."), plainText(Black));
}

void Graphing::DrawFullQuadratic() {
    const int range = std::abs(values.XRange);
    const float a = values.FirstValue;
    const float b = values.ValueB;
    const float c = values.ValueC;
    fillChart(chartTable(range,
                         [a, b, c](int x) {
                             return QVariantList{static_cast<double>(x) * x * vb::asShown(a) +
                                                 x * vb::asShown(b) + vb::asShown(c)};
                         }),
              {LightBlue, Black}, range, 2,
              QStringLiteral("Equation 6: y = ax") + Squared + QStringLiteral(" + bx + c"));
    useCalcbox();
    draw::text(10, 20, QStringLiteral("x values"), plainText(LightRed));
    draw::text(10, 60, QStringLiteral("ax") + Squared, plainText(Red));
    draw::text(10, 100, QStringLiteral("bx"), plainText(Blue));
    draw::text(10, 140, QStringLiteral("ax") + Squared + QStringLiteral(" + bx + c"),
               plainText(LightBlue));
    int column = 0;
    for (const float columnValue : graphsQuadraticColumns(static_cast<std::int16_t>(range))) {
        const auto x = static_cast<std::int16_t>(30 + 40 * column);
        const int d = 12 * column;
        const double v = vb::asShown(columnValue);
        const double squaredA = v * v * vb::asShown(a);
        const double linear = v * vb::asShown(b);
        draw::text(x, static_cast<std::int16_t>(d + 35), decimalNumberText(static_cast<float>(v)),
                   plainText(LightRed));
        draw::text(x, static_cast<std::int16_t>(d + 75), graphsRoundedTerm(squaredA),
                   plainText(Red));
        draw::text(x, static_cast<std::int16_t>(d + 115), graphsRoundedTerm(linear),
                   plainText(Blue));
        draw::text(x, static_cast<std::int16_t>(d + 155),
                   graphsRoundedTerm(squaredA + linear + vb::asShown(c)), plainText(LightBlue));
        ++column;
    }
    draw::text(10, 275, QStringLiteral("Note results have been rounded to avoid overwriting."),
               plainText(Black));
    draw::text(10, 295, QStringLiteral("Only +x values are calculated."), plainText(Black));
}

void Graphing::DrawSimultaneous() {
    const int range = std::abs(values.XRange);
    const float m = values.ValueM;
    const float c = values.ValueC;
    fillChart(chartTable(range,
                         [m, c](int x) {
                             return QVariantList{x * vb::asShown(m) + vb::asShown(c), -x};
                         }),
              {LightRed, LightBlue, Black}, range, 3,
              QStringLiteral("Equation 7: y = -x and y = mx + c"));
    useCalcbox();
    const TextStyle style = CalculationText;
    draw::text(10, 25,
               QStringLiteral("The x and y position, where lines intersect, will satisfy both "
                              "equations."),
               style);
    draw::text(10, 50, QStringLiteral("y = -x"), style);
    draw::text(10, 75, QStringLiteral("y = mx + c"), style);
    draw::text(10, 100, QStringLiteral("Point of Intersect (x , y)"), style);
    draw::fraction(10, 125, QStringLiteral("x = -"), QStringLiteral("c"), QStringLiteral("m + 1"),
                   style, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 125, QStringLiteral(" = "), style);
    const GraphsIntersection point = graphsIntersection(m, c);
    // m and c as typed: x is worked from them.
    draw::fraction(draw::afterLast(5), 125, QStringLiteral("-"), point.cText,
                   point.mText + QStringLiteral(" + 1"), plainText(LightBlue, 9),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 125, QStringLiteral(" = ") + point.xText, style);
    if (!point.noPoint.isEmpty()) {
        draw::text(10, 150, point.noPoint, style);
        return;
    }
    draw::text(10, 150, QStringLiteral("y = -x"), style);
    draw::text(10, 175,
               QStringLiteral("= (") + point.xText + QStringLiteral(",") + point.yText +
                   QStringLiteral(")"),
               style);
}

void Graphing::DrawPointGradient() {
    Values& v = values;
    v.TangentAngle = graphsWrappedTangentAngle(v.TangentAngle);
    const float angle = v.TangentAngle;
    // The point as typed, as its field shows it (x = 0.4567, not 0.46).
    draw::text(490, 10, QStringLiteral("x = ") + graphsEntryText(v.GraphX1), boldText(Blue, 10));
    draw::text(490, 35, QStringLiteral("y = ") + graphsEntryText(v.GraphY1), boldText(Blue, 10));
    if (!graphsPointOnCurve(v.GraphX1, v.GraphY1))
        drawOffTheCurve(60, QStringLiteral("The point is not on the curve:"),
                        QStringLiteral("the gradient is the drawn line's."));
    // The figure keeps above the gradient's fraction at the foot of the picture.
    const GraphsTangent t = graphsTangent(
        v.GraphX1, v.GraphY1, angle,
        static_cast<float>(std::min(TargetPicture().ScaleHeight() / YScale, GradientTextsTop)));

    const int whole = static_cast<int>(angle);
    const float x1 = t.x1;
    const float y1 = t.y1;
    const float x2 = t.x2;
    const float y2 = t.y2;
    // The dimension arrows along the legs: where they stand for each quarter of the turn.
    struct Arrows {
        float hx, hy, half, vx, vy, height;
    };
    const Arrows arrows =
        whole <= 90    ? Arrows{x2, y2 + 10, (x1 - x2) / 2, x1 + 10, y2, (y2 - y1) / 2 - 8}
        : whole <= 180 ? Arrows{x1, y2 + 10, (x2 - x1) / 2, x1 - 10, y2, (y2 - y1) / 2 - 8}
        : whole <= 270 ? Arrows{x1, y2 - 10, (x2 - x1) / 2, x1 - 10, y1, (y1 - y2) / 2 - 8}
                       : Arrows{x2, y2 - 10, (x1 - x2) / 2, x1 + 10, y1, (y1 - y2) / 2 - 8};
    // The grid leaves the curve's equation and the arrows' values clear.
    const QRectF texts[] = {
        labelGap(200, 90, GradientCurveLabel, plainText(LightRed)),
        acrossArrowLabelGap(arrows.hx, arrows.hy, vb::CInt(arrows.half), t.horizontalText),
        upArrowLabelGap(arrows.vx, arrows.vy, arrows.height, t.verticalText)};
    drawGradientGridAndCurve(texts);
    // The legs of the right-angled triangle whose hypotenuse is the tangent.
    draw::line(2, t.x1, t.y1, 0, 0, static_cast<float>(2 * (t.middleY - t.y1)), Grey);
    draw::line(2, t.x2, t.y2, -1, t.x1, static_cast<float>(2 * t.middleY - t.y1), Grey);
    draw::step(DrawPhasor, 0, t.pointX, t.pointY, t.forwardLength, angle, Blue, 0);
    draw::step(DrawPhasor, 0, t.pointX, t.pointY, t.backwardLength, angle + 180, Blue, 0);
    draw::dot(t.pointX, t.pointY, Blue);
    drawAcrossArrow(arrows.hx, arrows.hy, vb::CInt(arrows.half), LightBlue, t.horizontalText);
    drawUpArrow(arrows.vx, arrows.vy, arrows.height, LightBlue, t.verticalText);
    Label2->SetCaption(FormatAngle(angle));

    draw::text(200, 90, GradientCurveLabel, plainText(LightRed));
    draw::fraction(20, 370, QStringLiteral("Gradient (ratio)"), QStringLiteral("Vertical units"),
                   QStringLiteral("Horizontal units"), plainText(Blue));
    draw::text(draw::afterLast(10), 370, QStringLiteral(" = ") + t.gradientText, plainText(Blue));
    draw::fraction(555, 200, QStringLiteral("Gradient"), QStringLiteral("dy"), QStringLiteral("dx"),
                   plainText(Blue));
    draw::text(555, 230, QStringLiteral("d represents change"), plainText(Black));
    draw::text(400, 365, QStringLiteral("Positive gradient slopes upward, negative"),
               plainText(Black));
    draw::text(400, 380, QStringLiteral("slope downward.  Angle is the slope of the line."),
               plainText(Black));
    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Gradient"), t.verticalText, t.horizontalText,
                   CalculationText);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + t.gradientText, CalculationText);
}

void Graphing::DrawChordGradient() {
    Values& v = values;
    const float p1x = 12 * v.GraphX1 + 295;
    const float p1y = -12 * v.GraphY1 + 164;
    const float p2x = 12 * v.GraphX2 + 295;
    const float p2y = -12 * v.GraphY2 + 164;
    // The arrows give the run and rise with the figures the worked line has for them.
    const GraphsChordSteps steps = graphsChordSteps(v.GraphX1, v.GraphY1, v.GraphX2, v.GraphY2);
    const QString& across = steps.runSize;
    const QString& up = steps.riseSize;
    // The points' names keep clear of the figure's lines, the axis names, the arrows' values
    // and each other; the grid and the projections leave them clear.
    const QList<QLineF> chord = chordLine(p1x, p1y, p2x, p2y, GradientGrid);
    const QList<QLineF> figure = chordFigureLines(chord, p1x, p1y, p2x, p2y);
    QList<QRectF> texts = gradientAxisGaps() + changeArrowGaps(p1x, p1y, p2x, p2y, across, up);
    const PointName name1 = pointName(p1x, p1y, v.GraphX1, v.GraphY1, figure, texts);
    texts.append(nameGap(name1));
    const PointName name2 = pointName(p2x, p2y, v.GraphX2, v.GraphY2, figure, texts);
    texts.append(nameGap(name2));
    drawGradientGridAndCurve(texts);
    // Each entry as typed, as its field and the worked line show it (x2 = 7.7, not 7.70).
    draw::text(490, 10, QStringLiteral("x1 = ") + graphsEntryText(v.GraphX1), boldText(Red, 10));
    draw::text(490, 35, QStringLiteral("y1 = ") + graphsEntryText(v.GraphY1), boldText(Red, 10));
    draw::text(490, 60, QStringLiteral("x2 = ") + graphsEntryText(v.GraphX2), boldText(Green, 10));
    draw::text(490, 85, QStringLiteral("y2 = ") + graphsEntryText(v.GraphY2), boldText(Green, 10));
    if (!graphsPointOnCurve(v.GraphX1, v.GraphY1) || !graphsPointOnCurve(v.GraphX2, v.GraphY2))
        drawOffTheCurve(110, QStringLiteral("A point is not on the curve:"),
                        QStringLiteral("the line is not a chord of it."));
    drawChordLine(chord, texts);
    draw::dot(vb::CInt(p1x), vb::CInt(p1y), Red);
    draw::dot(vb::CInt(p2x), vb::CInt(p2y), Green);
    drawPointName(name1, Red);
    drawPointName(name2, Green);
    drawProjections(p1x, p1y, texts);
    drawProjections(p2x, p2y, texts);
    drawChangeArrows(p1x, p1y, p2x, p2y, across, up);

    const std::optional<float> angle = graphsChordAngle(v.GraphX1, v.GraphY1, v.GraphX2, v.GraphY2);
    if (angle.has_value())
        v.TangentAngle = *angle;
    // Two equal points make no line and have no angle.
    const QString angleText =
        angle.has_value() ? QStringLiteral(" = ") + FormatAngle(*angle) : QString();
    // The gradient keeps its sign: rise over run from the first point to the second, so that a
    // falling chord has a negative angle whichever point is named first.
    const QString numerator = QStringLiteral("y2 - y1");
    const QString denominator = QStringLiteral("x2 - x1");
    const QString label = QStringLiteral("Gradient of the line = tansup(-1)");
    draw::fraction(20, 350, label, numerator, denominator, plainText(Brown), draw::Equals::Hidden);
    if (!angleText.isEmpty())
        draw::text(draw::afterLast(10), 350, angleText, plainText(Brown));
    useCalcbox();
    draw::fraction(10, 25, label, steps.rise, steps.run, CalculationText, draw::Equals::Hidden);
    if (!angle.has_value()) {
        // Two equal points: no rise over no run, and no line to take an angle of.
        draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + vb::UndefinedText,
                   CalculationText);
        draw::text(10, 65, QStringLiteral("The points are the same: they make no line."),
                   CalculationText);
        return;
    }
    if (graphsChordIsVertical(v.GraphX1, v.GraphY1, v.GraphX2, v.GraphY2)) {
        // A rise over no run has no value; the angle of an upright line is said in words.
        draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + vb::UndefinedText,
                   CalculationText);
        draw::text(10, 65,
                   QStringLiteral("The line is vertical: its angle is 90") + DegreeSign +
                       QLatin1Char('.'),
                   CalculationText);
        return;
    }
    draw::fraction(10, 65, QStringLiteral(" = tansup(-1)"), steps.riseValue, steps.runValue,
                   CalculationText, draw::Equals::Hidden);
    if (!angleText.isEmpty())
        draw::text(draw::afterLast(10), 65, angleText, CalculationText);
}

void Graphing::DrawDistanceTime() {
    const Values& v = values;
    // The names of the journey's stages stand on the grid.
    struct StageName {
        std::int16_t x;
        std::int16_t y;
        QString text;
    };
    const StageName stages[] = {{200, 210, QStringLiteral("A")},
                                {235, 160, QStringLiteral("B")},
                                {295, 155, QStringLiteral("C")},
                                {420, 80, QStringLiteral("D")}};
    // The times stand where their hours and minutes fall: 1330 half way through the hour.
    const float p1x = graphsClockTimeX(v.GraphX1);
    const float p1y = -12 * (v.GraphY1 / 10) + 308;
    const float p2x = graphsClockTimeX(v.GraphX2);
    const float p2y = -12 * (v.GraphY2 / 10) + 308;
    const GraphsJourney journey = graphsJourney(v.GraphX1, v.GraphX2, v.GraphY1, v.GraphY2);
    // The grid, the chord line and the projections leave the stages' names and the arrows'
    // values clear.
    QList<QRectF> texts = changeArrowGaps(p1x, p1y, p2x, p2y, journey.hoursText, journey.milesText);
    for (const StageName& stage : stages)
        texts.append(labelGap(stage.x, stage.y, stage.text, plainText(Blue)));
    drawValueGrid(QStringLiteral("Distance"), 240, 20, texts);
    for (int i = 9; i <= 17; ++i)
        draw::text(static_cast<std::int16_t>(60 * i - 500), 310, QString::number(100 * i),
                   plainText(Blue));
    for (const StageName& stage : stages)
        draw::text(stage.x, stage.y, stage.text, plainText(Blue));
    draw::text(-20, 365, QStringLiteral("Distance scale = 10 miles per square."), plainText(Red));
    draw::text(-20, 385, QStringLiteral("Time scale 0.2hours (12mins) per square."),
               plainText(Blue));
    draw::textRight(375, 330, QStringLiteral("Time - Hours (working day)"), boldText(Blue));
    draw::macro(51, 308,
                QStringLiteral("c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,-25 m60,-28"));

    drawChordLine(chordLine(p1x, p1y, p2x, p2y, DistanceTimeGrid), texts);
    draw::dot(vb::CInt(p1x), vb::CInt(p1y), Red);
    draw::dot(vb::CInt(p2x), vb::CInt(p2y), Green);
    drawProjections(p1x, p1y, texts);
    drawProjections(p2x, p2y, texts);
    drawChangeArrows(p1x, p1y, p2x, p2y, journey.hoursText, journey.milesText);
    const bool noSpeed = journey.speedText == vb::UndefinedText;
    const QString speed = QStringLiteral(" = ") + journey.speedText +
                          (noSpeed ? QString() : QStringLiteral(" m.p.h."));
    draw::fraction(320, 370, QStringLiteral("Speed"), QStringLiteral("Distance in miles"),
                   QStringLiteral("Time in hours"), plainText(Brown));
    draw::text(draw::afterLast(10), 370, speed, plainText(Brown));
    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Speed"), journey.milesText + QStringLiteral(" miles"),
                   journey.hoursText + QStringLiteral(" hours"), CalculationText);
    draw::text(draw::afterLast(10), 25, speed, CalculationText);
}

KORVANE_WINDOW_FACTORY(Graphing)
