// The statistics editor's seven charts, drawn on its picture (581 by 445 units, y downwards)
// from the table as the redraw read it: the frequency polygon, the polygon of grouped data,
// the bar chart, both histograms, the cumulative frequency polygon with its box plot, and the
// pie chart.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/framework/layout.h"
#include "common/framework/window_title.h"
#include "common/shared_state.h"
#include "editors/StatsEditor.h"
#include "editors/stats_calculations.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The axes and scales the frequency charts share. The value axis stands at AxisLeft unless a
// wider value label needs it further right; the class axis always ends at AxisRight.
constexpr double AxisLeft = 50;
constexpr double AxisBottom = 400;
constexpr double AxisRight = 530;
// How far a value label ends before the value axis, and the least room left of it.
constexpr double LabelToAxis = 10;
constexpr double LabelMargin = 4;
constexpr double ValueAxisTop = 30;
// Where the value axis ends on charts that print their density formula above the bars, so
// that no bar runs through it.
constexpr double BelowFormulaAxisTop = 100;
constexpr std::int16_t LabelY = 410;
// The class axis's title stands here, or lower under a second row of labels, but always
// inside the picture.
constexpr std::int16_t TitleY = 427;
constexpr double PictureBottom = 445;
constexpr double TickLength = 5;
// The least room between two labels under the class axis.
constexpr double LabelGap = 3;
// The x of the title printed down the value axis.
constexpr std::int16_t AxisTitleX = 4;

// The cumulative polygon's own axes: its value axis ends at the polygon's top, below the box
// plot, so that the polygon runs through none of the box plot's lines and texts.
constexpr double CumulativeAxisRight = 570;
constexpr double CumulativeLabelToAxis = 5;
constexpr double OgiveTop = 90;
// The polygon's top value label starts this far below a box plot label on a row of its own.
constexpr double BelowBoxPlotGap = 4;
// The box plot's marks: the box, the whiskers and the end and median lines, and where each
// of its labels stands when nothing is in its way.
constexpr double BoxTop = 20;
constexpr double BoxHeight = 40;
constexpr double WhiskerY = 40;
constexpr double EndLineTop = 30;
constexpr double EndLineBottom = 70;
constexpr double MedianLineBottom = 73;
constexpr double MedianLineHeight = 55;
constexpr double QuartileLabelY = 63;
constexpr double EndLabelY = 73;
constexpr double MedianLabelY = 76;

constexpr double FrequencyCalcboxHeight = 148;
constexpr double CumulativeCalcboxHeight = 300;
constexpr double PieCalcboxHeight = 267;

const QString DensityTitle = QStringLiteral("Frequency density");
const QString DensityNumerator = QStringLiteral("Frequency of class interval");
const QString DensityDenominator = QStringLiteral("Width of class interval (x2 - x1 + 1)");

// A drawing coordinate: the nearest whole number, halves to even.
std::int16_t at(double value) {
    return vb::CInt(value);
}

// The plain text of a number the table holds.
QString plain(double value) {
    return vb::CStr(static_cast<float>(value));
}

// A quartile or the median, read off the polygon: to two decimal places at most.
QString statisticText(double value) {
    return FormatValue(static_cast<float>(value), 0);
}

// The units above the axis per unit of value, on a rounded scale up to an axis ending at top.
double unitsPerValue(const RoundedScale& rounded, double top) {
    return (AxisBottom - top) / static_cast<double>(rounded.top);
}

// The right edge of a title printed down the value axis, one character under another.
double axisTitleRight(const QString& title) {
    std::int16_t widest = 0;
    for (const QChar character : title)
        widest = std::max(widest, draw::textWidth(QString(character), boldText(Black)));
    return AxisTitleX + widest;
}

// Where the value axis stands so that its labels, ending labelToAxis before it, are as wide as
// the widest of them and still clear whatever stands left of them up to clearFrom: AxisLeft,
// or further right for long numbers.
double valueAxisLeft(const QStringList& labels, double clearFrom, double labelToAxis) {
    std::int16_t widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, draw::textWidth(label, plainText(Black)));
    return std::max(AxisLeft, clearFrom + LabelMargin + widest + labelToAxis);
}

// The value axis at left from top down to the class axis, and the class axis to AxisRight.
void drawFrequencyAxes(double left, double top) {
    draw::macro(static_cast<float>(left), static_cast<float>(top),
                QStringLiteral("c0 d%1 r%2").arg(AxisBottom - top).arg(AxisRight - left));
}

// The height of a text in the given style, in picture units: none while there is no picture
// to draw on. A font size the picture refuses (a font step far up) leaves the font it has.
double textHeight(const TextStyle& style) {
    if (CurrentPicture.isNull())
        return 0;
    vb::PictureBox& picture = *CurrentPicture;
    draw::step(SetPrinterFont, picture, style.size, false);
    return picture.TextHeight(QStringLiteral("0"));
}

// The height of a value label's text, in picture units.
double valueLabelHeight() {
    return textHeight(plainText(Black));
}

// The top of a value label centred on the level y, so that it reads as that level.
std::int16_t centredOn(double y) {
    return at(y - valueLabelHeight() / 2);
}

// Where the jth of the eleven value labels stands, on an axis ending at top: centred on its
// level.
std::int16_t valueLabelY(int j, double top) {
    return centredOn(AxisBottom - j * (AxisBottom - top) / 10);
}

// The eleven value labels, 0 at the class axis to the last at the top, each ending
// LabelToAxis before the value axis at left.
void drawValueLabels(const QStringList& labels, double left, double top) {
    for (int j = 0; j < labels.size(); ++j)
        draw::textRight(at(left - LabelToAxis), valueLabelY(j, top), labels[j], plainText(Black));
}

// The labels of a rounded scale: 0 to its top in eleven steps.
QStringList scaleLabels(const RoundedScale& rounded) {
    QStringList labels;
    for (int j = 0; j <= 10; ++j)
        labels.append(vb::CStr(static_cast<double>(j * rounded.step)));
    return labels;
}

// The labels under the class axis, each centred on its x. A label that would touch the one
// before it goes on a second row under the first, so that the start of a narrow class is still
// named beside its neighbour; the axis title then moves down under both rows. A label that
// would touch on both rows, or a second row the picture has no room for under its title, is
// left out, so that no two labels run together and read as one number.
class ClassLabelRow {
public:
    explicit ClassLabelRow(TextStyle style)
        : style_(style)
        , secondRowY_(LabelY + textHeight(style) + RowGap) {}

    void add(double x, const QString& text) {
        const double half = draw::textWidth(text, style_) / 2.0;
        const std::int16_t centre = at(x);
        if (centre - half >= lastRight_[0] + LabelGap) {
            draw::textCentred(centre, LabelY, text, style_);
            lastRight_[0] = centre + half;
            return;
        }
        if (!secondRowFits() || centre - half < lastRight_[1] + LabelGap)
            return;
        draw::textCentred(centre, at(secondRowY_), text, style_);
        lastRight_[1] = centre + half;
    }

    // The axis title, centred on x under the labels.
    void title(std::int16_t x, const QString& text) const {
        draw::textCentred(x, titleY(), text, boldText(Black));
    }

    // The axis title, starting at x under the labels.
    void titleFrom(std::int16_t x, const QString& text) const {
        draw::text(x, titleY(), text, boldText(Black));
    }

private:
    static constexpr double RowGap = 1;
    static constexpr double NoLabel = -AxisRight;

    bool secondRowUsed() const { return lastRight_[1] != NoLabel; }

    // Where the title goes under a second row.
    double titleUnderSecondRow() const {
        return std::max<double>(TitleY, secondRowY_ + textHeight(style_) + RowGap);
    }

    bool secondRowFits() const {
        return titleUnderSecondRow() + textHeight(boldText(Black)) <= PictureBottom;
    }

    std::int16_t titleY() const { return secondRowUsed() ? at(titleUnderSecondRow()) : TitleY; }

    TextStyle style_;
    double secondRowY_;
    std::array<double, 2> lastRight_ = {NoLabel, NoLabel};
};

// The box plot's five labels, each placed by its mark (starting at it, centred on it or ending
// at it): at its own place beside the box or under its line where nothing is in the way, else
// on the first row below the plot where it touches neither a label already placed nor one of
// the plot's grey lines, as the class labels take a second row. A label on a row below keeps
// inside the picture's width.
class BoxPlotLabels {
public:
    enum class Anchor { Start, Centre, End };

    BoxPlotLabels(TextStyle style, std::vector<QLineF> lines)
        : style_(style)
        , height_(textHeight(style))
        , lines_(std::move(lines)) {}

    void add(double x, double y, Anchor anchor, const QString& text) {
        const double width = draw::textWidth(text, style_);
        const double left = anchor == Anchor::Start    ? x
                            : anchor == Anchor::Centre ? x - width / 2
                                                       : x - width;
        QRectF area(left, y, width, height_);
        if (!isFree(area)) {
            area.moveLeft(std::clamp(left, 0.0, std::max(0.0, PictureWidth - width)));
            area.moveTop(firstRowBelow());
            while (!isFree(area))
                area.moveTop(area.top() + height_ + RowGap);
            bottomBelow_ = std::max(bottomBelow_, area.bottom());
        }
        draw::text(at(area.left()), at(area.top()), text, style_);
        placed_.push_back(area);
    }

    // The bottom of the lowest label on a row below the plot; 0 while every label stands in
    // its own place.
    double bottomOfRowsBelow() const { return bottomBelow_; }

private:
    static constexpr double RowGap = 1;
    static constexpr double PictureWidth = 581;

    // Below the lowest of the labels' own places, clear of every line.
    double firstRowBelow() const { return MedianLabelY + height_ + RowGap; }

    bool isFree(const QRectF& area) const {
        const QRectF spaced = area.adjusted(-LabelGap, 0, LabelGap, 0);
        for (const QRectF& other : placed_) {
            if (spaced.intersects(other))
                return false;
        }
        // A line that only touches the label's edge leaves its letters clear.
        const QRectF inner = area.adjusted(1, 1, -1, -1);
        for (const QLineF& line : lines_) {
            const double top = std::min(line.y1(), line.y2());
            const double bottom = std::max(line.y1(), line.y2());
            if (line.x1() > inner.left() && line.x1() < inner.right() && bottom > inner.top() &&
                top < inner.bottom())
                return false;
        }
        return true;
    }

    TextStyle style_;
    double height_;
    std::vector<QLineF> lines_; // upright, from (x, top) to (x, bottom)
    std::vector<QRectF> placed_;
    double bottomBelow_ = 0;
};

// A title down the vertical axis, one character under another from (AxisTitleX, y).
void PrintAxisTitle(std::int16_t y, const QString& text, std::int32_t colour) {
    for (const QChar character : text) {
        draw::text(AxisTitleX, y, QString(character), boldText(colour));
        y = static_cast<std::int16_t>(y + 12);
    }
}

// Where a frequency chart's value axis stands, and the units above the class axis per unit of
// frequency.
struct ValueAxis {
    double left = AxisLeft;
    double units = 0;
};

// The value axis of the frequency charts, up to ValueAxisTop: "Frequency" down it, and its
// labels on a rounded scale of the frequencies, in a column as wide as the widest of them.
ValueAxis frequencyScale(const QList<int>& frequencies) {
    const QString title = QStringLiteral("Frequency");
    PrintAxisTitle(160, title, Black);
    const RoundedScale rounded = roundedScale(frequencies);
    const QStringList labels = scaleLabels(rounded);
    const double left = valueAxisLeft(labels, axisTitleRight(title), LabelToAxis);
    drawValueLabels(labels, left, ValueAxisTop);
    return {left, unitsPerValue(rounded, ValueAxisTop)};
}

} // namespace

// ---- what the charts share ----

void StatsEditor::openChart(const QString& chartName, double calcboxHeight) {
    SetCaption(WindowTitle(TopicTitle, chartName));
    Calcbox->SetHeight(calcboxHeight);
}

void StatsEditor::closeChart() {
    CurrentPicture = Calcbox;
    XOffset = 0;
    SizeCalcBox();
    YScale = 1.0f;
}

QList<int> StatsEditor::shownFrequencies() const {
    return QList<int>(FreqValues.begin(), FreqValues.begin() + LastRow + 1);
}

int StatsEditor::labelSize() const {
    return LastRow <= 10 ? 8 : 6;
}

void StatsEditor::drawTicks(double left, double spacing, std::int32_t colour) {
    for (int i = 0; i <= LastRow; ++i) {
        const double x = left + i * spacing;
        draw::line(0, static_cast<float>(x), AxisBottom, -1, static_cast<float>(x),
                   AxisBottom + TickLength, colour);
    }
}

// ---- frequency polygon ----

void StatsEditor::DrawStatsPolygon() {
    openChart(QStringLiteral("Frequency Polygon."), FrequencyCalcboxHeight);
    const auto [left, units] = frequencyScale(shownFrequencies());
    drawFrequencyAxes(left, ValueAxisTop);
    const double w = (AxisRight - left) / LastRow;
    drawTicks(left, w, Black);
    ClassLabelRow labels(plainText(Black));
    for (int i = 0; i <= LastRow; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const double x1 = left + i * w;
        const double y1 = AxisBottom - FreqValues[row] * units;
        const bool last = i == LastRow;
        const double x2 = last ? x1 : left + (i + 1) * w;
        const double y2 = last ? y1 : AxisBottom - FreqValues[row + 1] * units;
        labels.add(x1, plain(XValues[row]));
        draw::line(0, static_cast<float>(x1), static_cast<float>(y1), -1, static_cast<float>(x2),
                   static_cast<float>(y2), LightRed);
        draw::dotLarge(at(x1), at(y1), LightBlue);
    }
    labels.title(300, QStringLiteral("Data Values x"));
    closeChart();
}

// ---- frequency polygon of grouped data ----

void StatsEditor::DrawStatsGrouped() {
    openChart(QStringLiteral("Frequency Polygon (Grouped Data)."), FrequencyCalcboxHeight);
    const auto [left, units] = frequencyScale(shownFrequencies());
    const double w = (AxisRight - left) / (LastRow + 1);
    const double h = w / 2;
    drawTicks(left, w, Black);
    ClassLabelRow labels(plainText(Black, static_cast<std::int16_t>(labelSize())));
    for (int i = 0; i <= LastRow; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const double m1 = left + h + i * w;
        const double height = FreqValues[row] * units;
        const double y1 = AxisBottom - height;
        const bool last = i == LastRow;
        const double m2 = last ? m1 : left + h + (i + 1) * w;
        const double y2 = last ? y1 : AxisBottom - FreqValues[row + 1] * units;
        labels.add(m1, Values[i].Caption() + QStringLiteral("-") + Values1[i].Caption());
        // The histogram the polygon is drawn on.
        draw::line(3, static_cast<float>(left + i * w), AxisBottom, 0, static_cast<float>(w),
                   static_cast<float>(-height), Brown, QStringLiteral("B"));
        draw::line(0, static_cast<float>(m1), static_cast<float>(y1), -1, static_cast<float>(m2),
                   static_cast<float>(y2), Green);
        draw::dotLarge(at(m1), at(y1), LightBlue);
    }
    labels.title(300, QStringLiteral("Class range x1 to x2"));
    drawFrequencyAxes(left, ValueAxisTop);
    closeChart();
}

// ---- bar chart ----

void StatsEditor::DrawStatsBar() {
    openChart(QStringLiteral("Bar Chart."), FrequencyCalcboxHeight);
    const auto [left, units] = frequencyScale(shownFrequencies());
    drawFrequencyAxes(left, ValueAxisTop);
    const double w = (AxisRight - left) / (LastRow + 1);
    const double h = w / 2;
    drawTicks(left, w, Black);
    ClassLabelRow labels(plainText(Black, static_cast<std::int16_t>(labelSize())));
    for (int i = 0; i <= LastRow; ++i) {
        const double centre = left + h + i * w;
        labels.add(centre, Values[i].Caption());
        // Every bar is 15 units wide, however many rows there are.
        draw::line(0, static_cast<float>(centre - 7), AxisBottom, 0, 15,
                   static_cast<float>(-FreqValues[static_cast<std::size_t>(i)] * units), Brown,
                   QStringLiteral("BF"));
    }
    labels.titleFrom(290, QStringLiteral("Labels"));
    closeChart();
}

// ---- histogram of equal classes ----

void StatsEditor::DrawStatsHistogram() {
    openChart(QStringLiteral("Histogram."), FrequencyCalcboxHeight);
    // The vertical labels read frequency density: frequency over the class width, which counts
    // both ends of the class as every chart does (1-5 holds five whole values).
    const auto cw =
        static_cast<float>(classWidth(vb::Val(Values[0].Caption()), vb::Val(Values1[0].Caption())));
    std::array<float, RowCount + 1> d{};
    for (int i = 0; i <= LastRow; ++i)
        d[static_cast<std::size_t>(i)] = static_cast<float>(vb::Val(Freq[i].Caption()));
    // A density's formula stands above the bars, clear of them.
    const double axisTop = cw == 1 ? ValueAxisTop : BelowFormulaAxisTop;
    const QString title =
        cw == 1 ? QStringLiteral("Frequency") : QStringLiteral("Frequency Density");
    float top = std::max(0.0f, *std::max_element(d.begin(), d.begin() + LastRow + 1));
    const float step = top / 10;
    if (top == 0)
        top = 1;
    const double scale = (AxisBottom - axisTop) / top;
    QStringList densities;
    for (int j = 0; j <= 10; ++j)
        densities.append(FormatValue(static_cast<float>(j) * step / cw, 0));
    const double left = valueAxisLeft(densities, axisTitleRight(title), LabelToAxis);
    drawFrequencyAxes(left, axisTop);
    drawValueLabels(densities, left, axisTop);
    const double w = (AxisRight - left) / (LastRow + 1);
    // The tick marks are drawn in the picture's own white.
    drawTicks(left, w, White);
    ClassLabelRow labels(plainText(Black, static_cast<std::int16_t>(labelSize())));
    for (int i = 0; i <= LastRow; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const auto x = static_cast<float>(left + i * w);
        const auto height = static_cast<float>(-d[row] * scale);
        labels.add(x, plain(XValues[row]));
        draw::line(0, x, AxisBottom, 0, static_cast<float>(w), height, Yellow,
                   QStringLiteral("BF"));
        draw::line(0, x, AxisBottom, 0, static_cast<float>(w), height, Black, QStringLiteral("B"));
    }
    // The end of the last class.
    labels.add(left + (LastRow + 1) * w, plain(cw + XValues[static_cast<std::size_t>(LastRow)]));
    labels.title(300, QStringLiteral("Class range x1 to x2"));
    if (cw == 1) {
        PrintAxisTitle(140, title, Black);
    } else {
        draw::fraction(200, 40, DensityTitle, DensityNumerator, DensityDenominator,
                       plainText(Black));
        PrintAxisTitle(110, title, Black);
    }
    closeChart();
}

// ---- histogram of unequal classes ----

void StatsEditor::DrawStatsUnequal() {
    openChart(QStringLiteral("Histogram (Unequal Class Intervals)."), FrequencyCalcboxHeight);
    const QList<double> x1(XValues.begin(), XValues.begin() + LastRow + 1);
    const QList<double> x2(X2Values.begin(), X2Values.begin() + LastRow + 1);
    // The bars stand for frequency densities, and share the axis by their classes' widths.
    const QList<double> densities = frequencyDensities(x1, x2, shownFrequencies());
    const QString title = QStringLiteral("Frequency Density");
    PrintAxisTitle(110, title, Black);
    const RoundedScale rounded = roundedScale(densities);
    const QStringList scale = scaleLabels(rounded);
    const double left = valueAxisLeft(scale, axisTitleRight(title), LabelToAxis);
    const QList<double> widths = unequalBarWidths(x1, x2, AxisRight - left);
    // The formula stands above the bars, clear of them.
    drawFrequencyAxes(left, BelowFormulaAxisTop);
    drawValueLabels(scale, left, BelowFormulaAxisTop);
    const double units = unitsPerValue(rounded, BelowFormulaAxisTop);
    // The tick marks are drawn in the picture's own white; they do not follow the bars.
    drawTicks(left, (AxisRight - left) / LastRow, White);
    ClassLabelRow labels(plainText(Black, static_cast<std::int16_t>(labelSize())));
    double x = left;
    for (int i = 0; i <= LastRow; ++i) {
        const auto height = static_cast<float>(-densities[i] * units);
        const auto width = static_cast<float>(widths[i]);
        labels.add(x, plain(x1[i]));
        draw::line(0, static_cast<float>(x), AxisBottom, 0, width, height, LightCyan,
                   QStringLiteral("BF"));
        draw::line(0, static_cast<float>(x), AxisBottom, 0, width, height, Black,
                   QStringLiteral("B"));
        x += widths[i];
    }
    labels.title(300, QStringLiteral("Class range x1 to x2"));
    draw::fraction(200, 40, DensityTitle, DensityNumerator, DensityDenominator, plainText(Black));
    closeChart();
}

// ---- cumulative frequency polygon with its box plot ----

double StatsEditor::drawBoxPlot(const FiveStatistics& statistics, const ClassAxis& axis) {
    const BoxPlotMarks marks = boxPlotMarks(statistics, axis);
    const auto low = static_cast<float>(marks.low);
    const auto q1 = static_cast<float>(marks.lowerQuartile);
    const auto median = static_cast<float>(marks.median);
    const auto q3 = static_cast<float>(marks.upperQuartile);
    const auto high = static_cast<float>(marks.high);
    // The box plot keeps to the band above the polygon's top: its title beside the chart's
    // own, its labels ending above the polygon, which starts lower under a row of labels.
    draw::text(150, 2, QStringLiteral("Box Plot diagram"), underlinedText(Green));
    draw::line(0, q1, WhiskerY, -1, low, WhiskerY, Green);
    draw::line(0, low, EndLineTop, -1, low, EndLineBottom, Grey);
    draw::line(0, q1, BoxTop, 0, q3 - q1, BoxHeight, Green, QStringLiteral("B"));
    draw::line(2, median, MedianLineBottom, 0, 0, -MedianLineHeight, Grey);
    draw::line(0, q3, WhiskerY, -1, high, WhiskerY, Green);
    draw::line(0, high, EndLineTop, -1, high, EndLineBottom, Grey);
    // The end marks' texts run inwards from them, clear of the vertical axis and its labels;
    // the quartiles' outwards from the box.
    using Anchor = BoxPlotLabels::Anchor;
    BoxPlotLabels labels(
        plainText(Grey, 7),
        {QLineF(low, EndLineTop, low, EndLineBottom), QLineF(high, EndLineTop, high, EndLineBottom),
         QLineF(median, MedianLineBottom - MedianLineHeight, median, MedianLineBottom)});
    labels.add(low, EndLabelY, Anchor::Start,
               QStringLiteral("Lowest value ") + Values[0].Caption());
    labels.add(high, EndLabelY, Anchor::End,
               QStringLiteral("Highest value ") + Values1[LastRow].Caption());
    labels.add(median, MedianLabelY, Anchor::Centre,
               QStringLiteral("Median ") + statisticText(statistics.median));
    labels.add(q1, QuartileLabelY, Anchor::End,
               QStringLiteral("Lower Quartile ") + statisticText(statistics.lowerQuartile));
    labels.add(q3, QuartileLabelY, Anchor::Start,
               QStringLiteral("Upper Quartile ") + statisticText(statistics.upperQuartile));
    return labels.bottomOfRowsBelow();
}

void StatsEditor::DrawStatsCumulative() {
    openChart(QStringLiteral("Cumulative Frequency Polygon."), CumulativeCalcboxHeight);
    const QList<int> frequencies = shownFrequencies();
    const QList<std::int64_t> sums = cumulativeFrequencies(frequencies);
    const std::int64_t total = sums.last();
    // Each value label level with the height of its value, from 0 at the axis to the total.
    const float labelStep = static_cast<float>(total) / 10;
    float labelValue = 0;
    QStringList scale;
    for (int t = 0; t <= 10; ++t) {
        scale.append(FormatValue(labelValue, 0));
        labelValue += labelStep;
    }
    const double left = valueAxisLeft(scale, 0, CumulativeLabelToAxis);
    // The polygon starts from nothing at the end of the class before the first (x1 - 1), at
    // the axis's left end, and rises to each class's x2 in turn.
    const double w = (AxisRight - left) / (LastRow + 1);
    const QList<double> x1(XValues.begin(), XValues.begin() + LastRow + 1);
    const QList<double> x2(X2Values.begin(), X2Values.begin() + LastRow + 1);
    const double start = x1[0] - 1;
    // No observations, no statistics: the box plot and the statistics are left out.
    const std::optional<FiveStatistics> statistics = fiveStatistics(x1, x2, frequencies);
    double ogiveTop = OgiveTop;
    if (statistics) {
        // The box plot stands on the polygon's own class axis.
        const ClassAxis axis{start, x2[0] - start, left, w};
        // Labels on rows below the plot push the polygon down, so that its top value label,
        // centred on its top, starts below them.
        const double rowsBelowBottom = drawBoxPlot(*statistics, axis);
        if (rowsBelowBottom > 0)
            ogiveTop =
                std::max(ogiveTop, rowsBelowBottom + valueLabelHeight() / 2 + BelowBoxPlotGap);
    }
    const double height = AxisBottom - ogiveTop;
    const double cs = total > 0 ? height / static_cast<double>(total) : 0.0;
    draw::text(5, 2, QStringLiteral("Cumulative Frequency"), boldText(Black));
    draw::macro(static_cast<float>(left), static_cast<float>(ogiveTop),
                QStringLiteral("c0 d%1 r%2").arg(height).arg(CumulativeAxisRight - left));
    for (int t = 0; t <= 10; ++t)
        draw::textRight(at(left - CumulativeLabelToAxis), centredOn(AxisBottom - t * height / 10),
                        scale[t], plainText(Black));
    ClassLabelRow labels(plainText(Black, static_cast<std::int16_t>(labelSize())));
    QList<double> values{start};
    QList<std::int64_t> heights{0};
    for (int i = 0; i <= LastRow; ++i) {
        values.append(x2[i]);
        heights.append(sums[i]);
    }
    for (qsizetype k = 0; k < values.size(); ++k) {
        const double xa = left + static_cast<double>(k) * w;
        const double ya = AxisBottom - static_cast<double>(heights[k]) * cs;
        const bool last = k + 1 == values.size();
        const double xb = last ? xa : xa + w;
        const double yb = last ? ya : AxisBottom - static_cast<double>(heights[k + 1]) * cs;
        labels.add(xa, plain(values[k]));
        draw::line(0, static_cast<float>(xa), static_cast<float>(ya), -1, static_cast<float>(xb),
                   static_cast<float>(yb), LightRed);
        draw::line(0, static_cast<float>(xa), AxisBottom, -1, static_cast<float>(xa),
                   AxisBottom + TickLength, Black);
        draw::dotLarge(at(xa), at(ya), LightBlue);
    }
    labels.title(300, QStringLiteral("Class range x1 to x2"));

    draw::text(350, 139, QStringLiteral("Cumulative Frequency"), underlinedText(Black));
    std::int64_t runningSum = 0;
    for (int r = 0; r < RowCount; ++r) {
        const auto row = static_cast<std::size_t>(r);
        runningSum += FreqValues[row];
        const std::int16_t y = at(158 + 15 * r);
        draw::textRight(370, y, vb::CStr(static_cast<double>(runningSum)), plainText(Black));
        draw::text(390, y, QStringLiteral("<="), plainText(Black, 10));
        draw::text(410, y, plain(X2Values[row]), plainText(Black));
    }
    if (statistics) {
        const TextStyle style = plainText(Black);
        draw::text(460, 250, QStringLiteral("Lowest value = ") + Values[0].Caption(), style);
        draw::text(460, 270,
                   QStringLiteral("Lower Quartile = ") + statisticText(statistics->lowerQuartile),
                   style);
        draw::text(460, 290, QStringLiteral("Median = ") + statisticText(statistics->median),
                   style);
        draw::text(460, 310,
                   QStringLiteral("Upper Quartile = ") + statisticText(statistics->upperQuartile),
                   style);
        draw::text(460, 330, QStringLiteral("Highest value = ") + Values1[LastRow].Caption(),
                   style);
    }
    closeChart();
}

// ---- pie chart ----

void StatsEditor::DrawStatsPie() {
    openChart(QStringLiteral("Pie Chart."), PieCalcboxHeight);
    constexpr float CentreX = 300;
    constexpr float CentreY = 220;
    constexpr float Radius = 180;
    constexpr double LabelDistance = 200;
    const QList<int> frequencies = shownFrequencies();
    const std::int64_t total = cumulativeFrequencies(frequencies).last();
    // With nothing to share out there are no sectors, only the circle.
    const QList<PieSector> sectors = total > 0 ? pieSectors(frequencies) : QList<PieSector>();
    for (int i = 0; i < sectors.size(); ++i) {
        const PieSector& sector = sectors[i];
        const std::int16_t lx = at(CentreX + LabelDistance * vb::cosDegrees(sector.labelAngle));
        const std::int16_t ly = at(CentreY - LabelDistance * vb::sinDegrees(sector.labelAngle));
        const TextStyle label = plainText(Black, 7);
        draw::textCentred(lx, static_cast<std::int16_t>(ly - 7), Values[i].Caption(), label);
        draw::textCentred(lx, static_cast<std::int16_t>(ly + 7), vb::CStr(frequencies[i]), label);
        // Each row's sector in the standard colour of its number.
        draw::circle(-4, CentreX, CentreY, Radius, i, vb::radiansFromDegrees(sector.from),
                     vb::radiansFromDegrees(sector.end));
    }
    draw::circle(0, CentreX, CentreY, Radius, Black);
    closeChart();
}
