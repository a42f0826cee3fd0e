// Qt Charts series and axes from the chart model.
#include "platform/charts/chart_builder.h"

#include "platform/forms/installed_faces.h"
#include "platform/graphics/chart_series_name.h"
#include "platform/values/number_text.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

namespace vb {

namespace {

constexpr const char* LabelFont = "Arial";
constexpr double LabelFontSize = 8;
constexpr double TitleFontSize = 9;
constexpr int MaxPieLabels = 20;

// Colours for bars and slices that are not given one: clearly distinct, in a fixed order.
constexpr std::array<QRgb, 12> Palette = {
    qRgb(38, 53, 242),  qRgb(255, 0, 0),     qRgb(65, 196, 57), qRgb(255, 200, 0),
    qRgb(139, 48, 169), qRgb(0, 170, 190),   qRgb(137, 3, 17),  qRgb(132, 134, 51),
    qRgb(5, 13, 168),   qRgb(255, 120, 180), qRgb(75, 129, 95), qRgb(128, 128, 128),
};

QColor paletteColour(int index) {
    return QColor(Palette[static_cast<std::size_t>(index) % Palette.size()]);
}

Qt::PenStyle qtPenStyle(ChartPenStyle style) {
    switch (style) {
    case ChartPenStyle::Null:
        return Qt::NoPen;
    case ChartPenStyle::Solid:
        return Qt::SolidLine;
    case ChartPenStyle::Dashed:
        return Qt::DashLine;
    case ChartPenStyle::Dotted:
        return Qt::DotLine;
    case ChartPenStyle::DashDot:
        return Qt::DashDotLine;
    case ChartPenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

QFont chartFont(double size, bool bold) {
    QFont font(vb::installedFace(QLatin1StringView(LabelFont)));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

SeriesStyle styleOf(const ChartModel& model, int column) {
    const auto found = model.series.find(column);
    return found == model.series.end() ? SeriesStyle{} : found->second;
}

std::optional<double> cell(const ChartModel& model, int row, int column) {
    return model.values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
}

void hideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

// Category axis labels must be distinct: repeated and left-out labels get zero-width spaces.
QString distinctLabel(const QString& label, std::set<QString>& used) {
    QString text = label;
    while (used.count(text) != 0)
        text += QChar(0x200B);
    used.insert(text);
    return text;
}

// Empties an axis of its categories, for labels and a range made afresh.
void clearCategories(QCategoryAxis* axis) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
}

// The category axis's range and labels for `model`: a label every so many rows, ticks between.
void setCategories(QCategoryAxis* axis, const ChartModel& model, double first, double last) {
    clearCategories(axis);
    axis->setStartValue(first);
    const bool onTicks = model.categoryScale.labelTick;
    axis->setLabelsPosition(onTicks ? QCategoryAxis::AxisLabelsPositionOnValue
                                    : QCategoryAxis::AxisLabelsPositionCenter);
    const int labelEvery = labelSpacing(model);
    const int tickEvery = tickSpacing(model);
    std::set<QString> used;
    for (int row = 0; row < model.rowCount; row += tickEvery) {
        const bool labelled = row % labelEvery == 0;
        const QString text = labelled ? model.rowLabels[static_cast<std::size_t>(row)] : QString();
        // Off the ticks, a label stands in the middle of the range of rows it starts.
        const double end = onTicks ? row : std::min<double>(row + tickEvery, last);
        axis->append(distinctLabel(text, used), end);
    }
    // The range last: on a chart's axis new labels wait for the chart's next layout, but a new
    // range lays the axis out at once, and the whole chart too when the room its labels take
    // has changed. Set after the labels, it finds that room counted already.
    axis->setRange(first, last);
}

QCategoryAxis* makeCategoryAxis(const ChartModel& model, double first, double last) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(model.xTitle);
    axis->setTitleFont(chartFont(TitleFontSize, true));
    axis->setLabelsFont(chartFont(LabelFontSize, false));
    axis->setTruncateLabels(false);
    setCategories(axis, model, first, last);
    return axis;
}

// A round step for a value axis from `low` to `high`: 1, 2, 2.5 or 5 times a power of ten,
// the largest that gives at least five intervals (computed without overflow at the ends of the
// double range).
double roundStep(double low, double high) {
    const double rough = (high / 10 - low / 10);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
        if (multiple * power >= rough)
            return multiple * power;
    }
    return 10 * power;
}

// The value axis spans the values, its ends on whole steps next to them; bars stand on zero,
// so for them it includes zero. Its ticks stand at whole multiples of a round step, so that
// the zero line reads exactly "0", and read as the program writes numbers ("1E+06").
void setValueScale(QCategoryAxis* axis, const ChartModel& model, bool includeZero) {
    double low = 0;
    double high = 0;
    bool any = includeZero;
    for (const auto& row : model.values) {
        for (const auto& value : row) {
            if (!value || !std::isfinite(*value))
                continue;
            low = any ? std::min(low, *value) : *value;
            high = any ? std::max(high, *value) : *value;
            any = true;
        }
    }
    if (!any) {
        low = 0;
        high = 1;
    } else if (low == high) {
        low -= std::max(1.0, std::fabs(low) / 10);
        high += std::max(1.0, std::fabs(high) / 10);
    }
    const double step = roundStep(low, high);
    double first = std::floor(low / step) * step;
    double last = std::ceil(high / step) * step;
    if (!std::isfinite(first) || !std::isfinite(last)) {
        first = low;
        last = high;
    }
    clearCategories(axis);
    axis->setStartValue(first - step);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    constexpr double MostTicks = 40;
    const double firstTick = std::ceil(first / step);
    const double lastTick = std::min(std::floor(last / step), firstTick + MostTicks);
    for (double tick = firstTick; tick <= lastTick; ++tick) {
        const double value = tick * step;
        axis->append(CStr(value), value);
    }
    axis->setRange(first, last); // after the labels, as for the category axis
}

QCategoryAxis* makeValueAxis(const ChartModel& model, bool includeZero) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(model.yTitle);
    axis->setTitleFont(chartFont(TitleFontSize, true));
    axis->setLabelsFont(chartFont(LabelFontSize, false));
    setValueScale(axis, model, includeZero);
    return axis;
}

QPen seriesPen(const ChartPen& pen, const QColor& colour) {
    QPen qtPen(colour);
    qtPen.setStyle(qtPenStyle(pen.style));
    qtPen.setWidthF(pen.width);
    return qtPen;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// The rows (from 1) after which the series' line is broken.
const std::set<int>& lineBreaksOf(const ChartModel& model, int column) {
    static const std::set<int> none;
    const auto found = model.lineBreaks.find(column);
    return found == model.lineBreaks.end() ? none : found->second;
}

// The runs of rows of a series that hold values, as points (row, value): a run ends at an
// empty cell and at a break of the line.
QList<QList<QPointF>> pieces(const ChartModel& model, int column) {
    const std::set<int>& breaks = lineBreaksOf(model, column);
    QList<QList<QPointF>> runs;
    QList<QPointF> run;
    for (int row = 0; row < model.rowCount; ++row) {
        // A break after row r (from 1) stands before the row numbered r from 0.
        if (!run.isEmpty() && breaks.contains(row)) {
            runs.append(run);
            run.clear();
        }
        if (const auto value = cell(model, row, column)) {
            run.append(QPointF(row, *value));
        } else if (!run.isEmpty()) {
            runs.append(run);
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

// A piece of one point has no line to draw: its point is drawn as a dot, so that every value
// the series holds shows.
void showLonePoint(QLineSeries* segment) {
    segment->setPointsVisible(segment->count() == 1);
}

// One line per series, broken where a cell is empty. The points go in before the series
// joins the chart: added one by one to a shown series, thousands of them take seconds.
void addLines(QChart* chart, const ChartModel& model, QAbstractAxis* x, QAbstractAxis* y) {
    for (int column = 1; column <= model.columnCount; ++column) {
        const SeriesStyle style = styleOf(model, column);
        std::optional<QColor> colour = style.pen.colour;
        bool first = true;
        for (const QList<QPointF>& points : pieces(model, column)) {
            auto* segment = new QLineSeries;
            segment->setName(seriesName(model, column));
            segment->append(points);
            showLonePoint(segment);
            attach(chart, segment, x, y);
            if (!colour)
                colour = segment->color(); // the chart's own colour for this series
            segment->setPen(seriesPen(style.pen, *colour));
            if (!first)
                hideFromLegend(chart, segment);
            first = false;
        }
    }
}

void addBars(QChart* chart, const ChartModel& model, QAbstractAxis* x, QAbstractAxis* y) {
    auto* bars = new QBarSeries;
    for (int column = 1; column <= model.columnCount; ++column) {
        auto* set = new QBarSet(seriesName(model, column));
        for (int row = 0; row < model.rowCount; ++row)
            set->append(cell(model, row, column).value_or(0.0));
        const QColor colour = styleOf(model, column).pen.colour.value_or(paletteColour(column - 1));
        set->setColor(colour);
        set->setBorderColor(colour);
        bars->append(set);
    }
    bars->setBarWidth(0.8);
    attach(chart, bars, x, y);
}

void addStatisticLine(QChart* chart, const StatisticLines& lines, int flag, double first,
                      double last, double startValue, double endValue, QAbstractAxis* x,
                      QAbstractAxis* y) {
    auto* series = new QLineSeries;
    series->append(first, startValue);
    series->append(last, endValue);
    attach(chart, series, x, y);
    const auto style = lines.styles.find(flag);
    QPen pen(lines.colour);
    pen.setStyle(qtPenStyle(style == lines.styles.end() ? ChartPenStyle::Solid : style->second));
    series->setPen(pen);
    hideFromLegend(chart, series);
}

void addStatistics(QChart* chart, const ChartModel& model, double first, double last,
                   QAbstractAxis* x, QAbstractAxis* y) {
    for (int column = 1; column <= model.columnCount; ++column) {
        const StatisticLines lines = styleOf(model, column).statistics;
        const auto level = [&](int flag, double value) {
            addStatisticLine(chart, lines, flag, first, last, value, value, x, y);
        };
        for (StatisticFlag flag : {StatisticMinimum, StatisticMaximum, StatisticMean}) {
            if ((lines.flags & flag) == 0)
                continue;
            if (const auto value = seriesStatistic(model, column, flag))
                level(flag, *value);
        }
        if (lines.flags & StatisticStandardDeviation) {
            const auto mean = seriesStatistic(model, column, StatisticMean);
            const auto deviation = seriesStatistic(model, column, StatisticStandardDeviation);
            if (mean && deviation) {
                level(StatisticStandardDeviation, *mean - *deviation);
                level(StatisticStandardDeviation, *mean + *deviation);
            }
        }
        if (lines.flags & StatisticRegression) {
            if (const auto trend = seriesTrend(model, column))
                addStatisticLine(chart, lines, StatisticRegression, 0, model.rowCount - 1,
                                 trend->first, trend->second, x, y);
        }
    }
}

void addPie(QChart* chart, const ChartModel& model) {
    auto* pie = new QPieSeries;
    for (int row = 0; row < model.rowCount; ++row) {
        const auto value = cell(model, row, 1);
        if (value && *value > 0)
            pie->append(model.rowLabels[static_cast<std::size_t>(row)], *value);
    }
    pie->setLabelsVisible(pie->count() <= MaxPieLabels);
    const QList<QPieSlice*> slices = pie->slices();
    for (int i = 0; i < slices.size(); ++i) {
        slices[i]->setLabelFont(chartFont(LabelFontSize, false));
        slices[i]->setColor(paletteColour(i));
        slices[i]->setBorderColor(Qt::white);
    }
    chart->addSeries(pie);
}

// How far apart the labelled categories stand, in the axis's units (the nearest two), and the
// widest of their labels and how far the label on the axis's last value reaches past it (half
// its width: a label stands centred on its value).
struct CategoryLabelReach {
    double spacing = 0;
    double widest = 0;
    double pastLastValue = 0;
};

CategoryLabelReach categoryLabelReach(QCategoryAxis& axis) {
    const QFontMetricsF metrics(axis.labelsFont());
    const bool onValues = axis.labelsPosition() == QCategoryAxis::AxisLabelsPositionOnValue;
    CategoryLabelReach reach;
    std::optional<double> previous;
    for (const QString& label : axis.categoriesLabels()) {
        QString shown = label;
        shown.remove(QChar(0x200B)); // what keeps repeated and blank labels distinct
        if (shown.isEmpty())
            continue;
        const double at = axis.endValue(label);
        if (previous && (reach.spacing == 0 || at - *previous < reach.spacing))
            reach.spacing = at - *previous;
        previous = at;
        const double width = metrics.horizontalAdvance(shown);
        reach.widest = std::max(reach.widest, width);
        if (onValues && at >= axis.max())
            reach.pastLastValue = width / 2;
    }
    return reach;
}

constexpr const char* StandardMarginsProperty = "korvaneStandardMargins";

// Category labels wider than the room between them would run into each other ("100000000A"
// beside "200000000A"): then every label stands on end. Standing upright, the last label
// reaches past the plot's right edge, and the chart's right margin widens so that it is not
// cut off.
void fitCategoryLabels(QChart* chart, QCategoryAxis* axis, const QRectF& plotArea) {
    constexpr double LabelGapPixels = 4;
    constexpr int OnEnd = -90;
    const double span = axis->max() - axis->min();
    if (span <= 0 || plotArea.width() <= 0)
        return;
    const CategoryLabelReach reach = categoryLabelReach(*axis);
    const double room =
        reach.spacing > 0 ? plotArea.width() * reach.spacing / span : plotArea.width();
    const int angle = reach.widest + LabelGapPixels > room ? OnEnd : 0;
    if (axis->labelsAngle() != angle)
        axis->setLabelsAngle(angle);
    const QMargins standardMargins = chart->property(StandardMarginsProperty).value<QMargins>();
    QMargins margins = standardMargins;
    if (angle == 0) {
        const double extraNow = chart->margins().right() - standardMargins.right();
        const double besidePlot = chart->rect().right() - plotArea.right() - extraNow;
        const double wanted = reach.pastLastValue + LabelGapPixels - besidePlot;
        margins.setRight(margins.right() + std::max(0, static_cast<int>(std::ceil(wanted))));
    }
    if (chart->margins() != margins)
        chart->setMargins(margins);
}

// The labels are fitted again whenever the plot area changes, as the chart is sized or
// resized, and when they change (updateChart).
void keepCategoryLabelsFitted(QChart* chart, QCategoryAxis* axis) {
    chart->setProperty(StandardMarginsProperty, QVariant::fromValue(chart->margins()));
    QObject::connect(chart, &QChart::plotAreaChanged, axis, [chart, axis](const QRectF& plotArea) {
        fitCategoryLabels(chart, axis, plotArea);
    });
}

// Where the category axis starts and ends: bars stand on the categories, half a category wide
// margins either side; lines run from the first category to the last.
std::pair<double, double> categoryEnds(const ChartModel& model) {
    if (model.kind == ChartKind::Bar2d)
        return {-0.5, model.rowCount - 0.5};
    return {0.0, std::max(1, model.rowCount - 1)};
}

// The runs of rows holding values in one series (the pieces its line is drawn in).
int runCount(const ChartModel& model, int column) {
    const std::set<int>& breaks = lineBreaksOf(model, column);
    int runs = 0;
    bool inRun = false;
    for (int row = 0; row < model.rowCount; ++row) {
        const bool holds = cell(model, row, column).has_value();
        if (holds && (!inRun || breaks.contains(row)))
            ++runs;
        inRun = holds;
    }
    return runs;
}

// Whether a line chart built for `shown` has the series, axes and styles that `model` needs:
// the two differ at most in their values and row labels (and so their row count), there are
// no statistic lines (they follow the values), and every series breaks into as many pieces.
bool sameLineChartShape(const ChartModel& shown, const ChartModel& model) {
    if (shown.kind != ChartKind::Line2d || model.kind != ChartKind::Line2d)
        return false;
    ChartModel shownShape = shown;
    ChartModel modelShape = model;
    for (ChartModel* shape : {&shownShape, &modelShape}) {
        shape->rowCount = 0;
        shape->values.clear();
        shape->rowLabels.clear();
        shape->lineBreaks.clear(); // they move with the values; the pieces are counted below
    }
    if (shownShape != modelShape)
        return false;
    for (const auto& [column, style] : model.series) {
        if (style.statistics.flags != 0)
            return false;
    }
    for (int column = 1; column <= model.columnCount; ++column) {
        if (runCount(shown, column) != runCount(model, column))
            return false;
    }
    return true;
}

} // namespace

QChart* buildChart(const ChartModel& model) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(chartFont(LabelFontSize, false));
    if (model.kind == ChartKind::Pie2d) {
        addPie(chart, model);
    } else {
        const bool bars = model.kind == ChartKind::Bar2d;
        const auto [first, last] = categoryEnds(model);
        QCategoryAxis* x = makeCategoryAxis(model, first, last);
        QCategoryAxis* y = makeValueAxis(model, bars);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        keepCategoryLabelsFitted(chart, x);
        if (bars)
            addBars(chart, model, x, y);
        else
            addLines(chart, model, x, y);
        addStatistics(chart, model, first, last, x, y);
    }
    chart->legend()->setVisible(model.showLegend);
    return chart;
}

bool updateChart(QChart* chart, const ChartModel& shown, const ChartModel& model) {
    if (!sameLineChartShape(shown, model))
        return false;
    auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    if (x == nullptr || y == nullptr)
        return false;
    // The series stand in the chart as addLines added them: by column, then piece by piece.
    const QList<QAbstractSeries*> lines = chart->series();
    QList<QLineSeries*> segments;
    for (QAbstractSeries* series : lines) {
        if (auto* segment = qobject_cast<QLineSeries*>(series))
            segments.append(segment);
    }
    if (segments.size() != lines.size())
        return false;
    QList<QList<QPointF>> points;
    for (int column = 1; column <= model.columnCount; ++column)
        points += pieces(model, column);
    if (points.size() != segments.size())
        return false;
    const auto [first, last] = categoryEnds(model);
    setCategories(x, model, first, last);
    setValueScale(y, model, false);
    for (qsizetype piece = 0; piece < points.size(); ++piece) {
        segments[piece]->replace(points[piece]);
        showLonePoint(segments[piece]);
    }
    fitCategoryLabels(chart, x, chart->plotArea());
    return true;
}

} // namespace vb
