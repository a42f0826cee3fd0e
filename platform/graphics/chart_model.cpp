// The chart's table and the rules for reading a whole table into it.
#include "platform/graphics/chart_model.h"

#include "platform/graphics/chart_series_name.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// Above this many labels the category axis cannot be read, and laying it out gets slow.
constexpr int MaxCategoryLabels = 200;

// A cell's kind settles its column's role in fillFromTable: one Number makes the column a series,
// Text without any Number can make it the label column, and Empty counts for neither.
enum class CellKind { Empty, Number, Text };

// Texts are judged by their stored type, not by what they spell: the text "12" is Text. A column
// of such texts alone is therefore no series, though seriesValue reads them as numbers once the
// column also holds a real number.
CellKind kindOf(const QVariant& cell) {
    if (!cell.isValid() || cell.isNull())
        return CellKind::Empty;
    switch (cell.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
        return cell.toString().isEmpty() ? CellKind::Empty : CellKind::Text;
    default:
        break;
    }
    // A value that does not convert, or is NaN or infinite, counts as empty, so it can neither
    // make a column a series nor reach the sums.
    bool isNumber = false;
    const double value = cell.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? CellKind::Number : CellKind::Empty;
}

// A cell of a series: a number as it stands, or a text that reads as a number.
std::optional<double> seriesValue(const QVariant& cell) {
    switch (kindOf(cell)) {
    case CellKind::Number:
        return cell.toDouble();
    case CellKind::Text: {
        bool isNumber = false;
        // The conversion follows the C locale whatever the user's: "2.5" gives 2.5, while "2,5"
        // gives no value. It also accepts "nan" and "inf", which the finite check turns away.
        const double value = cell.toString().trimmed().toDouble(&isNumber);
        if (isNumber && std::isfinite(value))
            return value;
        return std::nullopt;
    }
    case CellKind::Empty:
        break;
    }
    return std::nullopt;
}

struct ColumnKinds {
    bool hasNumber = false;
    bool hasText = false;
};

std::vector<ColumnKinds> columnKinds(const ChartTable& table, int firstRow) {
    int width = 0;
    for (const QVariantList& row : table)
        width = std::max(width, static_cast<int>(row.size()));
    // The width comes from the longest row of the whole table, so the column index below stays in
    // range when rows differ in length.
    std::vector<ColumnKinds> kinds(static_cast<std::size_t>(width));
    for (int r = firstRow; r < table.size(); ++r) {
        const QVariantList& row = table[r];
        for (int c = 0; c < row.size(); ++c) {
            const CellKind kind = kindOf(row[c]);
            kinds[static_cast<std::size_t>(c)].hasNumber |= kind == CellKind::Number;
            kinds[static_cast<std::size_t>(c)].hasText |= kind == CellKind::Text;
        }
    }
    return kinds;
}

// Rows may be shorter than the table is wide; a cell past a row's end reads as an invalid variant,
// which kindOf takes as Empty. The row itself must exist.
QVariant cellAt(const ChartTable& table, int row, int column) {
    const QVariantList& cells = table[row];
    return column < cells.size() ? cells[column] : QVariant();
}

// A first row with a text over a series and no number anywhere is a row of column labels.
bool hasHeaderRow(const ChartTable& table, const std::vector<int>& seriesColumns) {
    // An empty table must leave here, since first() needs a row.
    if (table.size() < 2)
        return false;
    bool textOverSeries = false;
    for (const QVariant& cell : table.first()) {
        if (kindOf(cell) == CellKind::Number)
            return false;
    }
    // Only text above a series counts. With "Month" and an empty cell over "Jan" and 5, the series
    // is the second column, nothing stands over it, and "Month" stays an ordinary row label.
    for (int column : seriesColumns)
        textOverSeries |= kindOf(cellAt(table, 0, column)) == CellKind::Text;
    return textOverSeries;
}

// Empty cells are skipped rather than counted as zero. A column out of range gives an empty list,
// which seriesStatistic reports as no value.
std::vector<double> valuesOf(const ChartModel& model, int column) {
    std::vector<double> values;
    if (column < 1 || column > model.columnCount)
        return values;
    for (const auto& row : model.values) {
        const auto& cell = row[static_cast<std::size_t>(column - 1)];
        if (cell)
            values.push_back(*cell);
    }
    return values;
}

// Whole numbers up to this size are written out in full; they are exact in a double.
constexpr double LargestWholeNumberInFull = 9007199254740992.0; // 2 to the 53rd

// A value as a spreadsheet should read it. Most charts are filled from single-precision
// arithmetic: such a value is written to the 6 significant digits a single holds (3.4999995
// is the 3.5 of 35 mA x 100 ohms), other values to 15; trailing zeros are dropped and whole
// numbers written in full.
QString cellText(double value) {
    // Whole numbers go first because the 'g' format below would turn 1234567 into 1.23457e+06.
    if (std::trunc(value) == value && std::abs(value) <= LargestWholeNumberInFull)
        return QString::number(value, 'f', 0);
    // A value that survives the trip through float is taken as single precision: 0.1 stored from a
    // float reads 0.100000001490116 at 15 digits but 0.1 at 6.
    const bool single = static_cast<double>(static_cast<float>(value)) == value;
    return QString::number(value, 'g', single ? 6 : 15);
}

// The heading of a series' column: its label; unlabelled, the value axis title when it is the
// chart's only series, else the name the legend gives it.
QString seriesTitle(const ChartModel& model, int column) {
    const QString& label = model.columnLabels[static_cast<std::size_t>(column - 1)];
    if (!label.isEmpty())
        return label;
    if (model.columnCount == 1 && !model.yTitle.isEmpty())
        return model.yTitle;
    return seriesName(model, column);
}

} // namespace

void resizeChart(ChartModel& model, int rows, int columns) {
    model.rowCount = rows;
    model.columnCount = columns;
    model.values.resize(static_cast<std::size_t>(rows));
    // This follows the resize of the outer vector so that newly added rows get their columns too;
    // other code indexes every row up to columnCount.
    for (auto& row : model.values)
        row.resize(static_cast<std::size_t>(columns));
    model.rowLabels.resize(static_cast<std::size_t>(rows));
    model.columnLabels.resize(static_cast<std::size_t>(columns));
    // A break stands between two rows of a series that remain.
    for (auto series = model.lineBreaks.begin(); series != model.lineBreaks.end();) {
        // A break after row r needs a row r + 1. Shrinking to 5 rows keeps a break after row 4 and
        // drops those after row 5 and beyond.
        series->second.erase(series->second.lower_bound(rows), series->second.end());
        if (series->first > columns || series->second.empty())
            series = model.lineBreaks.erase(series);
        else
            ++series;
    }
}

// The columns are sorted into series and labels first, because the header test needs to know the
// series. For rows ("", "mA"), ("Jan", 5), ("Feb", "6"), the first column gives the labels, the
// second is the series "mA", and its two values are 5 and 6.
void fillFromTable(ChartModel& model, const ChartTable& table) {
    std::vector<ColumnKinds> kinds = columnKinds(table, 0);
    std::vector<int> seriesColumns;
    std::optional<int> labelColumn;
    for (int c = 0; c < static_cast<int>(kinds.size()); ++c) {
        // Numbers win over texts, since a heading puts a text into a series column as well. Text
        // columns after the first are dropped.
        if (kinds[static_cast<std::size_t>(c)].hasNumber)
            seriesColumns.push_back(c);
        else if (kinds[static_cast<std::size_t>(c)].hasText && !labelColumn)
            labelColumn = c;
    }
    const int firstRow = hasHeaderRow(table, seriesColumns) ? 1 : 0;
    // The chart keeps at least one row and one series: an empty table leaves a single empty cell.
    const int rows = std::max(1, static_cast<int>(table.size()) - firstRow);
    const int columns = std::max(1, static_cast<int>(seriesColumns.size()));

    // resizeChart keeps whatever still fits, so old values, labels and breaks would survive into
    // the new table without this clearing.
    model.values.clear();
    model.rowLabels.clear();
    model.lineBreaks.clear();
    model.columnLabels.clear();
    resizeChart(model, rows, columns);
    for (int r = firstRow; r < table.size(); ++r) {
        const auto row = static_cast<std::size_t>(r - firstRow);
        if (labelColumn)
            model.rowLabels[row] = cellAt(table, r, *labelColumn).toString();
        for (std::size_t s = 0; s < seriesColumns.size(); ++s)
            model.values[row][s] = seriesValue(cellAt(table, r, seriesColumns[s]));
    }
    if (firstRow == 1) {
        for (std::size_t s = 0; s < seriesColumns.size(); ++s)
            model.columnLabels[s] = cellAt(table, 0, seriesColumns[s]).toString();
    }
}

int labelSpacing(const ChartModel& model) {
    int spacing = model.categoryScale.divisionsPerLabel;
    if (model.categoryScale.automatic)
        spacing = model.rowCount <= 20 ? 1 : (model.rowCount + 9) / 10;
    // Rounded up, this is the smallest spacing that stays within MaxCategoryLabels: 1000 rows with
    // a chosen spacing of 1 get a label every 5 rows. The 1 in the maximum keeps a zero or
    // negative setting from reaching the axis.
    const int readable = (model.rowCount + MaxCategoryLabels - 1) / MaxCategoryLabels;
    return std::max({1, spacing, readable});
}

int tickSpacing(const ChartModel& model) {
    // With automatic scaling the ticks fall on the labels.
    if (model.categoryScale.automatic)
        return labelSpacing(model);
    const int readable = (model.rowCount + MaxCategoryLabels - 1) / MaxCategoryLabels;
    return std::max({1, model.categoryScale.divisionsPerTick, readable});
}

// The column must lie between 1 and columnCount; it is not checked here.
QString seriesName(const ChartModel& model, int column) {
    const QString& label = model.columnLabels[static_cast<std::size_t>(column - 1)];
    return label.isEmpty() ? QStringLiteral("C%1").arg(column) : label;
}

QString chartDataText(const ChartModel& model) {
    QStringList lines;
    QStringList header{model.xTitle};
    for (int column = 1; column <= model.columnCount; ++column)
        header << seriesTitle(model, column);
    lines << header.join('\t');
    for (int r = 0; r < model.rowCount; ++r) {
        QStringList cells{model.rowLabels[static_cast<std::size_t>(r)]};
        // A cell without a value still adds an empty field, so the values after it stay under
        // their headings.
        for (const auto& value : model.values[static_cast<std::size_t>(r)])
            cells << (value ? cellText(*value) : QString());
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

std::optional<double> seriesStatistic(const ChartModel& model, int column, StatisticFlag flag) {
    const std::vector<double> values = valuesOf(model, column);
    if (values.empty())
        return std::nullopt;
    double sum = 0;
    for (double value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    switch (flag) {
    case StatisticMinimum:
        return *std::min_element(values.begin(), values.end());
    case StatisticMaximum:
        return *std::max_element(values.begin(), values.end());
    case StatisticMean:
        return mean;
    // The squares are divided by the number of values, not one less: 2, 4 and 6 give the square
    // root of 8/3, about 1.63. The result is the deviation itself, not a position on the value
    // axis.
    case StatisticStandardDeviation: {
        double squares = 0;
        for (double value : values)
            squares += (value - mean) * (value - mean);
        return std::sqrt(squares / static_cast<double>(values.size()));
    }
    // A trend line needs two values, which seriesTrend gives.
    case StatisticRegression:
        break;
    }
    return std::nullopt;
}

// Least squares over row indices from 0, where an empty cell adds nothing but still takes up its
// place. For 1, empty, 5 the slope is (2 * 10 - 2 * 6) / 4 = 2 and the intercept 1, so the ends
// are 1 and 5.
std::optional<std::pair<double, double>> seriesTrend(const ChartModel& model, int column) {
    if (column < 1 || column > model.columnCount)
        return std::nullopt;
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (int r = 0; r < model.rowCount; ++r) {
        const auto& cell =
            model.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(column - 1)];
        if (!cell)
            continue;
        count += 1;
        sumX += r;
        sumY += *cell;
        sumXX += static_cast<double>(r) * r;
        sumXY += r * *cell;
    }
    if (count == 0)
        return std::nullopt;
    const double denominator = count * sumXX - sumX * sumX;
    // The denominator is zero when a single row holds a value; the trend is then a flat line
    // through it.
    const double slope = denominator == 0 ? 0 : (count * sumXY - sumX * sumY) / denominator;
    const double intercept = (sumY - slope * sumX) / count;
    return std::make_pair(intercept, intercept + slope * (model.rowCount - 1));
}

} // namespace vb
