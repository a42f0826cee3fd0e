// The chart control: tables in, line, bar and pie charts out, the cell-by-cell interface,
// category-axis spacing, statistic lines, and its picture copied and printed.
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/printer.h"
#include "platform/values/vb_error.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pdf_reader.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>

namespace {

// Runs the step and returns the number of the vb::Error it throws, or 0 when it throws nothing, so
// a test that expects a refusal compares with a non-zero number. Exceptions of other types pass
// through and fail the test.
int errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

// Shaped as the topic windows hand tables over: column 0 empty, column 1 the row label,
// columns 2 onward one series each.
vb::ChartTable topicTable(int rows) {
    vb::ChartTable table;
    // Labels climb by five and values by two per row: row 4 is "20R" with 8, row 100 is "500R"
    // with 200. The tests below count on these numbers.
    for (int row = 0; row < rows; ++row)
        table.append(QVariantList{QVariant(), QString("%1R").arg(5 * row), 2.0 * row});
    return table;
}

// Here the label comes first, with no empty column before it. The 0 for MAR in the first series
// matters to the pie test: that row gets no slice, and the other three add up to 60.
vb::ChartTable monthTable() {
    return {{"JAN", 10.0, 4.0}, {"FEB", 20.0, 5.0}, {"MAR", 0.0, 6.0}, {"APR", 30.0, 7.0}};
}

// Keeps the order in which the chart holds its series, since the tests pick lines by position.
// Pieces of a broken line and statistic lines are line series too, so they count here. The
// pointers still belong to the chart and must not be used once it has replaced its series.
QList<QLineSeries*> lineSeriesOf(QChart* chart) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            lines << line;
    }
    return lines;
}

// The labels the category axis shows, in order; the blank ones left out.
QStringList shownCategoryLabels(QChart* chart) {
    QStringList shown;
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        // The cast leaves out horizontal axes of other kinds, so a chart without a category axis
        // gives an empty list.
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis)) {
            for (QString label : categories->categoriesLabels()) {
                // A label made up of nothing but zero-width spaces counts as blank, and a visible
                // one is compared without them. The loop variable is a copy, so the axis keeps its
                // own text.
                label.remove(QChar(0x200B));
                if (!label.isEmpty())
                    shown << label;
            }
        }
    }
    return shown;
}

} // namespace

// Qt Test runs the private slots one after another; a slot ending in _data fills the table from
// which its namesake runs once per row. The tests build their own charts and share no members, but
// the clipboard and the active window belong to the whole process, so tests that use them set them
// up first.
class TestChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesIntoRowsSeriesAndLabels_data();
    void tablesIntoRowsSeriesAndLabels();
    void everyRowOfTheTableShowsWhateverTheRowCount();
    void lineChartFromATable();
    void emptyCellsBreakTheLine();
    void lineBreaksKeepEveryValue();
    void barChartFromATable();
    void pieChartFromATable();
    void titlesAndSeriesColours();
    void categoryLabelSpacing_data();
    void categoryLabelSpacing();
    void crowdedCategoryLabelsStandOnEnd_data();
    void crowdedCategoryLabelsStandOnEnd();
    void labelsGrownInPlaceStandOnEnd();
    void cellByCell();
    void refusedValues_data();
    void refusedValues();
    void statisticLines();
    void copiesItsPictureAndData();
    void dataTextReadsAsTheChartShows_data();
    void dataTextReadsAsTheChartShows();
    void printsItsPicture();
    void shownChartFollowsItsModel();
    void refillWithTheSameDataKeepsTheShownChart();
    void newValuesDrawAsAChartBuiltForThem_data();
    void newValuesDrawAsAChartBuiltForThem();
    void clickOnTheChart();
    void activationLeavesTheChartAsDrawn();
};

void TestChart::tablesIntoRowsSeriesAndLabels_data() {
    QTest::addColumn<vb::ChartTable>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("firstColumnLabel");
    QTest::addColumn<double>("lastValueOfLastSeries");

    // Five rows end with 2.0 * 4 = 8. The empty column 0 is neither the label column nor a series.
    QTest::newRow("empty column, labels, one series") << topicTable(5) << 5 << 1 << "0R"
                                                      << "" << 8.0;
    // Five columns make three series: the first holds the labels, and the last, empty in both
    // rows, is dropped. The last value is therefore 6, not an empty cell.
    QTest::newRow("labels first, three series, an empty last column")
        << vb::ChartTable{{"50", 1.0, 2.0, 3.0, QVariant()}, {"60", 4.0, 5.0, 6.0, QVariant()}} << 2
        << 3 << "50"
        << "" << 6.0;
    // The type of the cell decides, not whether its text could be read as a number; otherwise "
    // -1" would become a value. The leading space must survive as well.
    QTest::newRow("number texts in the label column stay labels")
        << vb::ChartTable{{QVariant(), " -1", 1.0},
                          {QVariant(), " 0", 0.0},
                          {QVariant(), " 1", 1.0}}
        << 3 << 1 << " -1"
        << "" << 1.0;
    // The heading row is taken off the data: three table rows give a row count of 2, and row 1 is
    // "a".
    QTest::newRow("a first row of texts over the series names them")
        << vb::ChartTable{{"", "Volts", "Amps"}, {"a", 1.0, 2.0}, {"b", 3.0, 4.0}} << 2 << 2 << "a"
        << "Volts" << 4.0;
    // The cells hold int variants here, where the other cases hold doubles; both must be taken as
    // values.
    QTest::newRow("whole numbers count as numbers")
        << vb::ChartTable{{"x", 1, 2}, {"y", 3, 4}} << 2 << 2 << "x"
        << "" << 4.0;
}

void TestChart::tablesIntoRowsSeriesAndLabels() {
    QFETCH(vb::ChartTable, table);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, firstLabel);
    QFETCH(QString, firstColumnLabel);
    QFETCH(double, lastValueOfLastSeries);
    vb::Chart chart;
    chart.SetChartData(table);
    QCOMPARE(chart.RowCount(), rows);
    QCOMPARE(chart.ColumnCount(), columns);
    // SetRow and SetColumn choose the current cell, counted from 1, and RowLabel, ColumnLabel and
    // Data then answer for that cell.
    chart.SetRow(1);
    chart.SetColumn(1);
    QCOMPARE(chart.RowLabel(), firstLabel);
    QCOMPARE(chart.ColumnLabel(), firstColumnLabel);
    // The counts themselves are the largest valid positions, so this moves to the last row of the
    // last series.
    chart.SetRow(rows);
    chart.SetColumn(columns);
    QCOMPARE(chart.Data().toDouble(), lastValueOfLastSeries);
}

void TestChart::everyRowOfTheTableShowsWhateverTheRowCount() {
    // The topic windows ask for 100 rows, then hand over 101; the row count sets the spacing.
    vb::Chart chart;
    chart.SetRowCount(100);
    chart.SetColumnCount(2);
    // Automatic spacing would choose its own distance between labels, so it is turned off for the
    // ten divisions below to take effect.
    chart.SetCategoryAuto(false);
    chart.SetDivisionsPerLabel(10);
    chart.SetDivisionsPerTick(10);
    chart.SetChartData(topicTable(101));
    QCOMPARE(chart.RowCount(), 101);
    const QList<QLineSeries*> lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0)->count(), 101);
    // A point's x is the row's index from 0 and not its label: the 101st row lies at x = 100 with
    // the value 2.0 * 100.
    QCOMPARE(lines.at(0)->at(100), QPointF(100, 200));
    QCOMPARE(shownCategoryLabels(chart.chart()).size(), 11); // rows 0, 10, ... 100
    QCOMPARE(shownCategoryLabels(chart.chart()).last(), QString("500R"));
}

void TestChart::lineChartFromATable() {
    vb::Chart chart;
    chart.SetChartData(monthTable());
    QChart* qtChart = chart.chart();
    // No events are processed between setting the table and this call: chart() has to answer with
    // a chart that already holds the new data, even for a widget that is not shown.
    const QList<QLineSeries*> lines = lineSeriesOf(qtChart);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->points(), QList<QPointF>({{0, 10}, {1, 20}, {2, 0}, {3, 30}}));
    QCOMPARE(lines.at(1)->at(3), QPointF(3, 7));
    // The labels sit on the axis alone; the points above carry the row indexes 0 to 3 as their x.
    QCOMPARE(shownCategoryLabels(qtChart), QStringList({"JAN", "FEB", "MAR", "APR"}));
}

void TestChart::emptyCellsBreakTheLine() {
    vb::Chart chart;
    chart.SetChartData({{"a", 1.0}, {"b", QVariant()}, {"c", 3.0}, {"d", 4.0}});
    const QList<QLineSeries*> lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 2); // two pieces of one series
    QCOMPARE(lines.at(0)->points(), QList<QPointF>({{0, 1}}));
    // The rows after the gap keep their places: "c" stays at x = 2 and does not move up to 1.
    QCOMPARE(lines.at(1)->points(), QList<QPointF>({{2, 3}, {3, 4}}));
    // Both pieces belong to one series, so they must share its colour even though each is a line
    // series of its own.
    QCOMPARE(lines.at(0)->color(), lines.at(1)->color());
}

// A break between two values splits the line there and leaves both values plotted.
void TestChart::lineBreaksKeepEveryValue() {
    vb::Chart chart;
    chart.SetChartData({{"a", 1.0, 5.0}, {"b", 2.0, 6.0}, {"c", 3.0, 7.0}, {"d", 4.0, 8.0}});
    // A break is named by the row it follows, counted from 1. Break 2 falls between rows 2 and 3,
    // which are the points at x = 1 and x = 2.
    chart.SetLineBreaks(1, {2});
    QList<QLineSeries*> lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 3); // series 1 in two pieces, series 2 whole
    QCOMPARE(lines.at(0)->points(), QList<QPointF>({{0, 1}, {1, 2}}));
    QCOMPARE(lines.at(1)->points(), QList<QPointF>({{2, 3}, {3, 4}}));
    QCOMPARE(lines.at(2)->points().size(), 4);
    QCOMPARE(lines.at(0)->color(), lines.at(1)->color());
    // A piece of two points draws as a line and needs no dots.
    QVERIFY(!lines.at(0)->pointsVisible());
    // A value broken off on both sides has no line: it shows as a dot.
    chart.SetLineBreaks(1, {1, 2});
    // The lines are fetched again because the change may have replaced the series that the earlier
    // pointers refer to.
    lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(1)->points(), QList<QPointF>({{1, 2}}));
    QVERIFY(lines.at(1)->pointsVisible());
    QVERIFY(!lines.at(2)->pointsVisible());
    chart.SetLineBreaks(1, {2});

    // Refused breaks leave the line as it was.
    QCOMPARE(errorOf([&] { chart.SetLineBreaks(0, {1}); }), 9);
    // A break needs a row on each side, so with four rows 1 to 3 are valid and both 0 and 4 are
    // refused with 380. A series number out of range gives 9 instead.
    QCOMPARE(errorOf([&] { chart.SetLineBreaks(1, {0}); }), 380);
    QCOMPARE(errorOf([&] { chart.SetLineBreaks(1, {4}); }), 380); // after the last row
    QCOMPARE(chart.model().lineBreaks.at(1), std::set<int>{2});

    // Fewer rows keep the breaks between rows that remain, then none.
    chart.SetRowCount(3);
    // With three rows left, break 2 still lies between rows 2 and 3.
    QCOMPARE(chart.model().lineBreaks.at(1), std::set<int>{2});
    chart.SetRowCount(2);
    // With two rows left, break 2 would follow the last row. It is dropped, and the entry for the
    // series goes with it, so the map is empty and does not hold an empty set.
    QVERIFY(chart.model().lineBreaks.empty());
    chart.SetRowCount(4); // rows 3 and 4 come back empty
    chart.SetLineBreaks(1, {1, 3});
    // Break 1 separates the values of rows 1 and 2. Break 3 lies between two empty rows and must
    // not add an empty piece, so there are two pieces of series 1 and one line for series 2.
    QCOMPARE(lineSeriesOf(chart.chart()).size(), 3); // a break beside empty cells adds none
    // An empty set takes all breaks of the series away, and its two remaining values join into one
    // line again.
    chart.SetLineBreaks(1, {});
    QCOMPARE(lineSeriesOf(chart.chart()).size(), 2);
}

void TestChart::barChartFromATable() {
    vb::Chart chart;
    chart.SetChartType(vb::ChartKind::Bar2d);
    chart.SetChartData(monthTable());
    QChart* qtChart = chart.chart();
    // Both table series share a single QBarSeries, each as a bar set with one bar for each row, so
    // the bars of a month stand side by side.
    QCOMPARE(qtChart->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(qtChart->series().at(0));
    QVERIFY(bars != nullptr);
    QCOMPARE(bars->count(), 2);
    QCOMPARE(bars->barSets().at(0)->count(), 4);
    QCOMPARE(bars->barSets().at(0)->at(3), 30.0);
    QCOMPARE(shownCategoryLabels(qtChart), QStringList({"JAN", "FEB", "MAR", "APR"}));
    // Bars stand on zero.
    auto* values = qobject_cast<QValueAxis*>(qtChart->axes(Qt::Vertical).at(0));
    // The axis has to take in both zero and the tallest bar, 30; its exact ends are left to the
    // chart.
    QVERIFY(values->min() <= 0);
    QVERIFY(values->max() >= 30);
}

void TestChart::pieChartFromATable() {
    vb::Chart chart;
    chart.SetChartType(vb::ChartKind::Pie2d);
    chart.SetChartData(monthTable());
    QChart* qtChart = chart.chart();
    auto* pie = qobject_cast<QPieSeries*>(qtChart->series().at(0));
    QVERIFY(pie != nullptr);
    // A slice for each row of the first series that has a share; MAR has none.
    QCOMPARE(pie->count(), 3);
    QCOMPARE(pie->slices().at(0)->label(), QString("JAN"));
    QCOMPARE(pie->slices().at(2)->label(), QString("APR"));
    // 10 + 20 + 30 from the first series; the second series adds nothing to the pie.
    QCOMPARE(pie->sum(), 60.0);
}

void TestChart::titlesAndSeriesColours() {
    vb::Chart chart;
    chart.SetChartData(monthTable());
    chart.SetAxisTitle(vb::ChartAxis::X, "VCE");
    chart.SetAxisTitle(vb::ChartAxis::Y, "mA (IC)");
    chart.SetSeriesPenColour(1, QColor(255, 0, 0));
    QCOMPARE(chart.SeriesPenColour(1), QColor(255, 0, 0));
    // An invalid colour means that none was set for the series.
    QVERIFY(!chart.SeriesPenColour(2).isValid()); // the chart chooses
    chart.SetShowLegend(true);
    QChart* qtChart = chart.chart();
    QCOMPARE(qtChart->axes(Qt::Horizontal).at(0)->titleText(), QString("VCE"));
    QCOMPARE(qtChart->axes(Qt::Vertical).at(0)->titleText(), QString("mA (IC)"));
    const QList<QLineSeries*> lines = lineSeriesOf(qtChart);
    QCOMPARE(lines.at(0)->pen().color(), QColor(255, 0, 0));
    // Setting the pen of series 1 must not spill over to series 2.
    QVERIFY(lines.at(1)->pen().color() != QColor(255, 0, 0));
    QVERIFY(qtChart->legend()->isVisible());
    // Series are numbered from 1, so 0 is refused with the same error 9 as in SetLineBreaks.
    QCOMPARE(errorOf([&] { chart.SetSeriesPenColour(0, Qt::red); }), 9);
}

void TestChart::categoryLabelSpacing_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("shownLabels");
    QTest::newRow("20 rows, every one") << 20 << false << 1 << 20;
    // Labelling starts at the first row: indexes 0, 2, ... 20 make 11 labels, so the last row gets
    // one too.
    QTest::newRow("21 rows, every second") << 21 << false << 2 << 11;
    // Indexes 0, 90, 180 and 270 carry labels; the next would be 360, one past the last row.
    QTest::newRow("360 rows, every 90th") << 360 << false << 90 << 4;
    QTest::newRow("automatic, 12 rows: all") << 12 << true << 1 << 12;
    // The divisions are 1 here as well, yet only 10 labels show: automatic spacing does not follow
    // the set divisions.
    QTest::newRow("automatic, 200 rows: about ten") << 200 << true << 1 << 10;
    // Thousands of labels cannot be read and take long to lay out: at most 200 are shown.
    QTest::newRow("20000 rows asked to label every one") << 20000 << false << 1 << 200;
}

void TestChart::categoryLabelSpacing() {
    QFETCH(int, rows);
    QFETCH(bool, automatic);
    QFETCH(int, divisions);
    QFETCH(int, shownLabels);
    vb::Chart chart;
    vb::ChartTable table;
    // Each row gets a different label, so no two of the counted labels can be taken for one
    // another; the values merely repeat 0 to 6.
    for (int row = 0; row < rows; ++row)
        table.append(QVariantList{QString::number(row), double(row % 7)});
    chart.SetChartData(table);
    chart.SetCategoryAuto(automatic);
    chart.SetDivisionsPerLabel(divisions);
    chart.SetDivisionsPerTick(divisions);
    QCOMPARE(shownCategoryLabels(chart.chart()).size(), shownLabels);
}

void TestChart::crowdedCategoryLabelsStandOnEnd_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("angle");
    QTest::newRow("short labels, narrow chart") << 300 << "A" << 0;
    // Ten labels share less than 300 pixels, under 30 each, which is too little for a text such as
    // "10000000A" to lie flat.
    QTest::newRow("long labels, narrow chart") << 300 << "0000000A" << -90;
    // The same labels have nearly four times the width here, so they stay upright. Width and text
    // decide together, not the length of the text alone.
    QTest::newRow("long labels, wide chart") << 1100 << "0000000A" << 0;
}

// Labels that would run into each other stand on end; upright, the last one (centred on the
// axis's end) stays inside the chart rather than being cut off at its edge.
void TestChart::crowdedCategoryLabelsStandOnEnd() {
    QFETCH(int, width);
    QFETCH(QString, unit);
    QFETCH(int, angle);
    vb::Chart chart;
    chart.resize(width, 300);
    chart.show();
    // Whether labels fit depends on the laid-out plot area, so the chart has to be on screen
    // before it is filled.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    vb::ChartTable table;
    for (int row = 1; row <= 10; ++row)
        table.append(QVariantList{QVariant(), QString::number(row) + unit, 2.0 * row});
    chart.SetChartData(table);
    QCoreApplication::processEvents(); // the new chart
    QCoreApplication::processEvents(); // its layout, after the labels' angle was decided
    QChart* shown = chart.findChild<QChartView*>()->chart();
    auto* axis = qobject_cast<QCategoryAxis*>(shown->axes(Qt::Horizontal).at(0));
    QVERIFY(axis != nullptr);
    QCOMPARE(axis->labelsAngle(), angle);
    if (angle == 0) {
        // The last label is centred on the right end of the plot area, so half its width sticks
        // out beyond it. That half, measured in the axis's own font, must still end inside the
        // chart.
        const double lastHalf =
            QFontMetricsF(axis->labelsFont()).horizontalAdvance(QStringLiteral("10") + unit) / 2;
        QVERIFY2(shown->plotArea().right() + lastHalf <= shown->rect().right(),
                 qPrintable(QString("%1 + %2 past %3")
                                .arg(shown->plotArea().right())
                                .arg(lastHalf)
                                .arg(shown->rect().right())));
    }
}

// A chart given new labels in place (same series, same shape) fits them again, though its
// plot area may not move.
void TestChart::labelsGrownInPlaceStandOnEnd() {
    vb::Chart chart;
    chart.resize(300, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Rows, values and series stay the same between fills and only the label texts grow or shrink,
    // so nothing but the labels can change the angle. Two rounds of events are needed, as in the
    // test above: one for the chart, one for its layout.
    const auto fill = [&chart](const QString& unit) {
        vb::ChartTable table;
        for (int row = 1; row <= 10; ++row)
            table.append(QVariantList{QVariant(), QString::number(row) + unit, 2.0 * row});
        chart.SetChartData(table);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    auto* view = chart.findChild<QChartView*>();
    // Looks the axis up at each call, so it reads the axis in use even if a fill has put another
    // in its place.
    const auto angle = [view] {
        return qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).at(0))
            ->labelsAngle();
    };
    fill("A");
    QChart* shown = view->chart();
    QCOMPARE(angle(), 0);
    fill("0000000A");
    QVERIFY(view->chart() == shown); // the same chart, its labels changed in place
    QCOMPARE(angle(), -90);
    // The way back counts too: once the labels are short again, they must lie flat and not keep
    // the angle of the previous fill.
    fill("A");
    QCOMPARE(angle(), 0);
}

void TestChart::cellByCell() {
    // The graph editor's way: a row count, then each cell and row label in turn.
    vb::Chart chart;
    // The counts come first, because SetRow and SetColumn refuse a position past them.
    chart.SetColumnCount(3);
    chart.SetRowCount(5);
    chart.SetAxisTitle(vb::ChartAxis::X, "Range x = 0 to 5");
    for (int column = 1; column <= 3; ++column) {
        chart.SetColumn(column);
        for (int row = 1; row <= 5; ++row) {
            chart.SetRow(row);
            // The number names its own cell: column 2, row 4 holds 204. A value that landed in the
            // wrong cell would show at once.
            chart.SetData(QString::number(column * 100 + row));
            // A label belongs to the row and is shared by all columns, so one pass over the rows
            // sets them all.
            if (column == 1)
                chart.SetRowLabel(QString(" %1").arg(row - 1));
        }
    }
    chart.SetRow(4);
    chart.SetColumn(2);
    QCOMPARE(chart.Data(), QString("204"));
    QCOMPARE(chart.RowLabel(), QString(" 3"));
    chart.SetData(""); // an empty value leaves the cell empty
    QCOMPARE(chart.Data(), QString());
    const QList<QLineSeries*> lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 4); // series 2 is broken in two by its empty cell
    // Row 5 of series 1: index 4, value 1 * 100 + 5.
    QCOMPARE(lines.at(0)->at(4), QPointF(4, 105));

    // A smaller row count keeps the rows that remain; a larger one adds empty rows.
    chart.SetRowCount(2);
    // The current row was 4, which no longer exists; it moves to the last row that remains, so
    // Data and RowLabel keep a valid cell.
    QCOMPARE(chart.Row(), 2);
    chart.SetRowCount(6);
    chart.SetRow(6);
    QCOMPARE(chart.Data(), QString());
    chart.SetRow(2);
    chart.SetColumn(3);
    // Row 2 was never cut off, so column 3 still holds 3 * 100 + 2 after the shrinking and
    // growing.
    QCOMPARE(chart.Data(), QString("302"));
}

void TestChart::refusedValues_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("error");
    // Each operation is a name, a space and a value, which the test splits and hands to the
    // matching setter of a chart with three rows and one series.
    QTest::newRow("row count 0") << "RowCount 0" << 380;
    QTest::newRow("row count -5") << "RowCount -5" << 380;
    QTest::newRow("column count 0") << "ColumnCount 0" << 380;
    QTest::newRow("row past the count") << "Row 4" << 380;
    QTest::newRow("column 0") << "Column 0" << 380;
    // Text that is no number gives 13, while a number beyond what a double holds, or an infinite
    // one, gives 6. "inf" is thus read as a number and then refused for its size.
    QTest::newRow("data that is not a number") << "Data abc" << 13;
    QTest::newRow("data too large to hold") << "Data 1e999" << 6;
    QTest::newRow("data infinite") << "Data inf" << 6;
    QTest::newRow("labels every 0 rows") << "DivisionsPerLabel 0" << 380;
    QTest::newRow("statistic flags 32") << "StatLine 32" << 380;
}

void TestChart::refusedValues() {
    QFETCH(QString, operation);
    QFETCH(int, error);
    vb::Chart chart;
    chart.SetChartData({{"a", 1.0}, {"b", 2.0}, {"c", 3.0}});
    // Moves off the first row, so that a refused call which still changed the current row or its
    // cell would show in the checks at the end.
    chart.SetRow(2);
    const int number = errorOf([&] {
        // Takes all that follows the first space. The space in "Row " and "Column " below keeps
        // those names apart from RowCount and ColumnCount. The last branch takes any name left
        // over as statistic flags, so a new operation needs its own branch before it.
        const QString value = operation.section(' ', 1);
        if (operation.startsWith("RowCount"))
            chart.SetRowCount(value.toInt());
        else if (operation.startsWith("ColumnCount"))
            chart.SetColumnCount(value.toInt());
        else if (operation.startsWith("Row "))
            chart.SetRow(value.toInt());
        else if (operation.startsWith("Column "))
            chart.SetColumn(value.toInt());
        else if (operation.startsWith("Data"))
            chart.SetData(value);
        else if (operation.startsWith("Divisions"))
            chart.SetDivisionsPerLabel(value.toInt());
        else
            chart.SetStatLineFlags(1, value.toInt());
    });
    QCOMPARE(number, error);
    // The chart is as it was.
    QCOMPARE(chart.RowCount(), 3);
    // The checks below run for each operation, not just for the property it touched, so a refusal
    // with a side effect elsewhere fails too.
    QCOMPARE(chart.ColumnCount(), 1);
    QCOMPARE(chart.Row(), 2);
    QCOMPARE(chart.Data(), QString("2"));
    QCOMPARE(chart.DivisionsPerLabel(), 1);
    QCOMPARE(chart.StatLineFlags(1), 0);
}

void TestChart::statisticLines() {
    vb::Chart chart;
    chart.SetChartData({{"a", 2.0}, {"b", 4.0}, {"c", 6.0}, {"d", 8.0}});
    QCOMPARE(lineSeriesOf(chart.chart()).size(), 1);

    // Colour and style are set while no statistic line shows, and must be remembered until the
    // flags turn one on. The colour holds for the series, the style for one statistic of it.
    chart.SetStatLineColour(1, QColor(255, 0, 0));
    chart.SetStatLineStyle(1, vb::StatisticMean, vb::ChartPenStyle::Dotted);
    chart.SetStatLineFlags(1, vb::StatisticMean);
    QList<QLineSeries*> lines = lineSeriesOf(chart.chart());
    QCOMPARE(lines.size(), 2);
    // The mean of 2, 4, 6 and 8 is 5, drawn as two points from the first row to the last.
    QCOMPARE(lines.at(1)->points(), QList<QPointF>({{0, 5}, {3, 5}}));
    QCOMPARE(lines.at(1)->pen().color(), QColor(255, 0, 0));
    QCOMPARE(lines.at(1)->pen().style(), Qt::DotLine);

    // The flags replace the earlier ones and do not add to them: the mean is not among them, so
    // its line must go.
    chart.SetStatLineFlags(1, vb::StatisticMinimum | vb::StatisticMaximum |
                                  vb::StatisticStandardDeviation | vb::StatisticRegression);
    lines = lineSeriesOf(chart.chart());
    // The data line, then minimum and maximum, two lines for the standard deviation, and the
    // trend. The positions checked below rely on this order.
    QCOMPARE(lines.size(), 1 + 2 + 2 + 1);
    QCOMPARE(lines.at(1)->at(0).y(), 2.0);                                    // minimum
    QCOMPARE(lines.at(2)->at(0).y(), 8.0);                                    // maximum
    // The squared distances from 5 are 9, 1, 1 and 9, together 20. Divided by the four values, not
    // by three, that gives 5 and a deviation of sqrt(5). The small tolerance allows for rounding.
    QVERIFY(std::abs(lines.at(3)->at(0).y() - (5 - std::sqrt(5.0))) < 1e-12); // mean - sd
    QVERIFY(std::abs(lines.at(4)->at(0).y() - (5 + std::sqrt(5.0))) < 1e-12); // mean + sd
    // The values lie exactly on y = 2 + 2x, so the trend runs from 2 at x = 0 to 8 at x = 3.
    QCOMPARE(lines.at(5)->points(), QList<QPointF>({{0, 2}, {3, 8}}));        // the trend

    chart.SetStatLineFlags(1, 0);
    QCOMPARE(lineSeriesOf(chart.chart()).size(), 1);
}

void TestChart::copiesItsPictureAndData() {
    // Empties the clipboard so that a picture or text left by something else cannot pass for this
    // chart's copy.
    vb::Clipboard::Clear();
    vb::Chart chart;
    // The chart is never shown; the copied picture has to take its size from the widget all the
    // same.
    chart.resize(400, 250);
    chart.SetChartData(monthTable());
    chart.EditCopy();
    const vb::Picture picture = vb::Clipboard::GetPicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(400, 250));
    const QImage image = picture.toImage();
    int inked = 0;
    // Looks at every second pixel both ways, 200 * 125 = 25000 samples, and counts the dark ones.
    // A blank picture has none, while the threshold of 100 leaves room for differences between
    // fonts.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            inked += image.pixelColor(x, y).lightness() < 160 ? 1 : 0;
    }
    QVERIFY2(inked > 100, qPrintable(QString::number(inked))); // axes, lines and labels
    // One EditCopy puts both forms on the clipboard: the picture, and the table as text with tabs
    // between the cells.
    const QString data = vb::Clipboard::GetText();
    QVERIFY(data.contains("JAN\t10\t4"));
    QVERIFY(data.contains("APR\t30\t7"));
}

void TestChart::dataTextReadsAsTheChartShows_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::addColumn<QString>("text");
    const QString header = QStringLiteral("Current\tVoltage V\n");
    // A single widened to a double shows digits it never had, so it has to be written with the
    // precision of a single.
    QTest::newRow("a single 0.35 reads 0.35, not 0.349999994039536")
        << QVariant(0.35f) << "3.50mA"
        << "Current"
        << "Voltage V" << header + "3.50mA\t0.35";
    // The value is just below 3.5; rounded to 6 digits it is 3.50000, written without the trailing
    // zeros.
    QTest::newRow("35 mA x 100 ohms in single precision reads 3.5")
        << QVariant(3.4999995f) << "35mA"
        << "Current"
        << "Voltage V" << header + "35mA\t3.5";
    // Six digits would turn this double into 2.14748e+09, so the shorter precision must be kept to
    // singles.
    QTest::newRow("a whole number is written in full") << QVariant(2147483647.0) << "max"
                                                       << "Current"
                                                       << "Voltage V" << header + "max\t2147483647";
    // The sum is 0.30000000000000004 as a double; 15 digits round the stray end away.
    QTest::newRow("a double keeps its 15 digits") << QVariant(0.1 + 0.2) << "sum"
                                                  << "Current"
                                                  << "Voltage V" << header + "sum\t0.3";
    // An empty X title leaves the first heading cell empty but keeps its tab, so the headings stay
    // above their columns.
    QTest::newRow("a negative single reads to 6 digits") << QVariant(-1.0f / 3.0f) << "third"
                                                         << ""
                                                         << "Voltage V"
                                                         << "\tVoltage V\nthird\t-0.333333";
    QTest::newRow("no axis titles: the legend's name heads the series") << QVariant(2.5) << "row"
                                                                        << ""
                                                                        << ""
                                                                        << "\tC1\nrow\t2.5";
    // The tab is written even without a value, which keeps the row as wide as the others.
    QTest::newRow("an empty cell stays empty") << QVariant() << "gap"
                                               << "Current"
                                               << "Voltage V" << header + "gap\t";
}

void TestChart::dataTextReadsAsTheChartShows() {
    QFETCH(QVariant, value);
    QFETCH(QString, label);
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    QFETCH(QString, text);
    vb::Chart chart;
    chart.SetChartData({{QVariant(), label, value}});
    chart.SetAxisTitle(vb::ChartAxis::X, xTitle);
    chart.SetAxisTitle(vb::ChartAxis::Y, yTitle);
    // The text is made from the model alone, so no chart needs to be drawn or shown for it.
    QCOMPARE(vb::chartDataText(chart.model()), text);
}

void TestChart::printsItsPicture() {
    // The directory and the PDF in it are deleted when this object goes out of scope, even when a
    // check fails.
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.pdf");
    vb::Chart chart;
    chart.resize(527, 341);
    chart.SetChartData(monthTable());
    chart.SetAxisTitle(vb::ChartAxis::X, "Month of the year");
    chart.EditCopy();
    {
        // The inner scope destroys the printer before the PDF is read, so that nothing still holds
        // the file open or has output left to write.
        vb::Printer printer;
        printer.SetOutputFileName(path);
        printer.PaintPicture(vb::Clipboard::GetPicture(), 6500, 13000, 4200, 2568);
        printer.EndDoc();
    }
    const PdfContents pdf = readPdf(path);
    QCOMPARE(pdf.pageCount, 1);
    // The reader finds drawn texts only. Finding the title shows that the picture reached the page
    // as drawing commands; a chart printed as a bitmap would hold no text.
    QVERIFY(pdf.containsText("Month of the year"));
    QVERIFY(pdf.containsText("FEB"));
}

// The chart on screen catches up with the model once the program is idle again: many
// changes in one handler make one new chart.
void TestChart::shownChartFollowsItsModel() {
    vb::Chart chart;
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto* view = chart.findChild<QChartView*>();
    // Read from the view, not through chart.chart(), which would bring the chart up to date and so
    // hide the delay under test.
    QChart* before = view->chart();
    chart.SetChartData(monthTable());
    chart.SetAxisTitle(vb::ChartAxis::X, "Month");
    QCOMPARE(view->chart(), before); // not yet
    // One round of events is enough for both changes above: the data and the title arrive together
    // in the new chart.
    QCoreApplication::processEvents();
    QVERIFY(view->chart() != before);
    QCOMPARE(lineSeriesOf(view->chart()).size(), 2);
    QCOMPARE(view->chart()->axes(Qt::Horizontal).at(0)->titleText(), QString("Month"));
}

// A window fills its chart afresh at every redraw: a fill with what the chart shows changes
// nothing, new values go into the chart shown, and a change of its titles makes a new one.
void TestChart::refillWithTheSameDataKeepsTheShownChart() {
    vb::Chart chart;
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto fill = [&chart](double april, const QString& title) {
        vb::ChartTable table = monthTable();
        // April is the fourth row and cell 1 its first series, so one value changes while the
        // shape of the table stays the same.
        table[3][1] = april;
        chart.SetChartData(table);
        chart.SetAxisTitle(vb::ChartAxis::X, title);
        // The colour is set again at each fill, as the title is; setting a property to the value
        // it already has must not bring a new chart.
        chart.SetSeriesPenColour(1, Qt::red);
        QCoreApplication::processEvents();
    };
    auto* view = chart.findChild<QChartView*>();
    fill(30, "Month");
    QChart* shown = view->chart();
    fill(30, "Month");
    QVERIFY(view->chart() == shown); // QCOMPARE would print a deleted chart when failing
    fill(31, "Month");
    QVERIFY(view->chart() == shown);
    // Keeping the chart is not enough: its line must have taken the new value.
    QCOMPARE(lineSeriesOf(view->chart()).at(0)->at(3).y(), 31.0);
    fill(31, "Months");
    QVERIFY(view->chart() != shown);
    QCOMPARE(view->chart()->axes(Qt::Horizontal).at(0)->titleText(), QString("Months"));
}

namespace {

// A table of `rows` rows shaped as the topic windows hand them over, of two series: x * scale
// and x squared, rows labelled from `first`; a row in `gaps` has no value in series 1.
vb::ChartTable twoSeries(int rows, int first, double scale, const QList<int>& gaps = {}) {
    vb::ChartTable table;
    for (int row = 0; row < rows; ++row) {
        // For example, 11 rows from -5 at scale 2 give the labels -5 to 5, a first series from -10
        // to 10 and squares from 25 down to 0 and up again.
        const int x = first + row;
        // Gaps are row indexes counted from 0, not x values: with first = -5, gap 3 empties the
        // row labelled -2. The squares have no gaps.
        const QVariant line = gaps.contains(row) ? QVariant() : QVariant(x * scale);
        table.append(QVariantList{QVariant(), QString::number(x), line, double(x) * x});
    }
    return table;
}

QImage drawingOf(vb::Chart& chart) {
    return chart.grab().toImage();
}

} // namespace

// A chart given new values draws as a chart built for them from the start would, pixel for
// pixel, whether the values went into the chart shown or a new one was made.
void TestChart::newValuesDrawAsAChartBuiltForThem_data() {
    QTest::addColumn<vb::ChartTable>("before");
    QTest::addColumn<vb::ChartTable>("after");
    QTest::addColumn<bool>("sameChart");

    // The first series grows from 10 to 200 at its end, past the largest square of 25, so the
    // value axis must be fitted again inside the same chart.
    QTest::newRow("steeper line, wider value axis")
        << twoSeries(11, -5, 2) << twoSeries(11, -5, 40) << true;
    QTest::newRow("falling line, negative values")
        << twoSeries(11, -5, 2) << twoSeries(11, -5, -7) << true;
    QTest::newRow("more rows, labels thinned out")
        << twoSeries(11, -5, 2) << twoSeries(61, -30, 2) << true;
    QTest::newRow("fewer rows, every row labelled")
        << twoSeries(61, -30, 2) << twoSeries(5, -2, 2) << true;
    QTest::newRow("other labels") << twoSeries(11, -5, 2) << twoSeries(11, 100, 2) << true;
    // One gap before and one after: series 1 stays in two pieces, so the existing lines can take
    // the new points.
    QTest::newRow("a gap moves") << twoSeries(11, -5, 2, {3}) << twoSeries(11, -5, 3, {7}) << true;
    // Series 1 goes from one piece to two. That needs another line series, and so a new chart.
    QTest::newRow("a line breaks") << twoSeries(11, -5, 2) << twoSeries(11, -5, 2, {4}) << false;
    QTest::newRow("a series goes")
        << twoSeries(11, -5, 2) << vb::ChartTable{{QVariant(), "1", 4.0}, {QVariant(), "2", 5.0}}
        << false;
}

void TestChart::newValuesDrawAsAChartBuiltForThem() {
    QFETCH(vb::ChartTable, before);
    QFETCH(vb::ChartTable, after);
    QFETCH(bool, sameChart);
    // Both charts get exactly the same size, titles and settings, so any difference between the
    // drawings comes from the change of data. Fixed spacing labels every second row.
    const auto setUp = [](vb::Chart& chart) {
        chart.resize(420, 300);
        chart.SetAxisTitle(vb::ChartAxis::X, "x");
        chart.SetAxisTitle(vb::ChartAxis::Y, "y");
        chart.SetSeriesPenColour(1, Qt::red);
        chart.SetCategoryAuto(false);
        chart.SetDivisionsPerLabel(2);
        chart.SetShowLegend(true);
    };
    vb::Chart changed;
    setUp(changed);
    changed.SetChartData(before);
    changed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&changed));
    // Kept for the comparison of addresses alone; when a new chart is made, this one may be gone
    // and must not be used.
    QChart* first = changed.chart();
    changed.SetChartData(after);
    QCoreApplication::processEvents();
    QCOMPARE(changed.chart() == first, sameChart);

    // The yardstick: a chart that never held the earlier table and is filled before it is first
    // shown.
    vb::Chart fresh;
    setUp(fresh);
    fresh.SetChartData(after);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCoreApplication::processEvents();
    // Compared before the pixels, because a difference in labels reads more clearly in a failure
    // than two unequal images.
    QCOMPARE(shownCategoryLabels(changed.chart()), shownCategoryLabels(fresh.chart()));
    QCOMPARE(drawingOf(changed), drawingOf(fresh));
}

void TestChart::clickOnTheChart() {
    vb::Chart chart;
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy clicks(&chart, &vb::Chart::Click);
    auto* view = chart.findChild<QChartView*>();
    QVERIFY(view != nullptr);
    // The click goes to the viewport, since in a scroll area such as QChartView that is the widget
    // which receives the mouse. The chart has to pass it on as its own Click, once and not twice.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(clicks.count(), 1);
}

namespace {

// How many paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets each event go on to the widget, so counting does not change how it
    // paints.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Makes the window active and then delivers what is pending, so that repaints caused by the switch
// have arrived before anyone reads the count.
void activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// A chart looks the same whether its window is in front or not: another window coming to the
// front and going again (a dialog opened and closed over it) repaints nothing of it.
void TestChart::activationLeavesTheChartAsDrawn() {
    vb::Chart chart;
    chart.resize(300, 200);
    chart.SetChartData(monthTable());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QWidget dialog;
    dialog.resize(100, 50);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    activate(chart);
    QCOMPARE(QApplication::activeWindow(), &chart);
    auto* view = chart.findChild<QChartView*>();
    QVERIFY(view != nullptr);
    // Counting starts after the chart has been exposed and activated, so its first paints are not
    // included.
    PaintCount viewport(*view->viewport());

    activate(dialog);
    // The checks of the active window make sure that each switch really happened; without them,
    // zero paints could merely mean that nothing was activated.
    QCOMPARE(QApplication::activeWindow(), &dialog);
    activate(chart);
    QCOMPARE(QApplication::activeWindow(), &chart);
    QCOMPARE(viewport.paints, 0);
}

KORVANE_TEST_MAIN(TestChart)
#include "tst_chart.moc"
