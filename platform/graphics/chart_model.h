// What a chart shows: a table of values (rows are categories, columns are series) with row
// and column labels, and the chart's type, titles, series pens, statistic lines, category-axis
// spacing and legend. Rows and columns are numbered from 1.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vb {

enum class ChartKind { Line2d, Bar2d, Pie2d };

enum class ChartAxis { X, Y };

// Pen styles of series and statistic lines, numbered as the chart control numbers them.
enum class ChartPenStyle {
    Null = 0,
    Solid = 1,
    Dashed = 2,
    Dotted = 3,
    DashDot = 4,
    DashDotDot = 5
};

// The statistic lines a series can show, as flags that add up.
enum StatisticFlag {
    StatisticMinimum = 1,
    StatisticMaximum = 2,
    StatisticMean = 4,
    StatisticStandardDeviation = 8, // two lines, one deviation either side of the mean
    StatisticRegression = 16,       // the least-squares trend line
};
constexpr int AllStatistics = 31;

struct ChartPen {
    std::optional<QColor> colour; // none: the chart's own colour for the series
    ChartPenStyle style = ChartPenStyle::Solid;
    double width = 1.0;

    bool operator==(const ChartPen&) const = default;
};

struct StatisticLines {
    int flags = 0;
    QColor colour = Qt::black;
    std::map<int, ChartPenStyle> styles; // by flag; solid where none is given

    bool operator==(const StatisticLines&) const = default;
};

struct SeriesStyle {
    ChartPen pen;
    StatisticLines statistics;

    bool operator==(const SeriesStyle&) const = default;
};

// Labels along the category (x) axis: one every `divisionsPerLabel` rows, a tick every
// `divisionsPerTick` rows; with `automatic` the chart chooses.
struct CategoryScale {
    bool automatic = true;
    int divisionsPerLabel = 1;
    int divisionsPerTick = 1;
    bool labelTick = true; // labels stand at the ticks, not between them

    bool operator==(const CategoryScale&) const = default;
};

// A table handed over whole: rows of cells, each a number, a text or empty (see fillFromTable).
using ChartTable = QList<QVariantList>;

struct ChartModel {
    int rowCount = 1;
    int columnCount = 1;
    std::vector<std::vector<std::optional<double>>> values{{std::nullopt}}; // [row-1][column-1]
    std::vector<QString> rowLabels{QString()};
    std::vector<QString> columnLabels{QString()};
    ChartKind kind = ChartKind::Line2d;
    QString xTitle;
    QString yTitle;
    CategoryScale categoryScale;
    bool showLegend = false;
    std::map<int, SeriesStyle> series; // by series number; kept when the column count shrinks
    // Where a line chart's series is broken between two rows that both hold values: by series
    // number, the rows (from 1) after which its line stops, to start again at the next row.
    // A curve that jumps between two samples is drawn so, every sample still plotted.
    std::map<int, std::set<int>> lineBreaks;

    bool operator==(const ChartModel&) const = default;
};

// Changes the number of rows and series, keeping the values, labels and line breaks that
// remain; new cells are empty.
void resizeChart(ChartModel& model, int rows, int columns);

// Takes a whole table. Empty columns are left out; the first column holding texts and no
// numbers gives the row labels; every column holding a number is a series, in order. A first
// row with texts over the series and no numbers gives the column labels. The row and column
// counts become those of the table, so every row of it shows, its lines unbroken.
void fillFromTable(ChartModel& model, const ChartTable& table);

// The rows between two labels on the category axis, as shown: the chosen spacing, or with
// automatic scaling a label for each of up to 20 rows and about ten labels beyond.
int labelSpacing(const ChartModel& model);
int tickSpacing(const ChartModel& model);

// The table as text, a line per row and a tab between cells, with the labels: what the
// chart's copy puts beside its picture.
QString chartDataText(const ChartModel& model);

// The value of a statistic line of one series, from its cells that hold values; none when
// the series holds no value. For the regression line, the values at the first and last row.
std::optional<double> seriesStatistic(const ChartModel& model, int column, StatisticFlag flag);
std::optional<std::pair<double, double>> seriesTrend(const ChartModel& model, int column);

} // namespace vb
