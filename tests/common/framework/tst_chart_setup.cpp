// Chart set-up: label spacing by row count, series colours from the colour table, every row of
// the data shown, the copy on the clipboard, and a colour list too short for the series.
#include "common/framework/chart_setup.h"
#include "common/shared_state.h"
#include "platform/graphics/clipboard.h"
#include "platform/values/vb_error.h"
#include "tests/common/framework/panels_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

namespace {

// A table of `rows` rows: a label column and one value column per series.
vb::ChartTable tableOf(int rows, int series) {
    // Each cell can be worked out by hand: row 10 has the label 100, and its value for series 2 is
    // 10 * 2 * 0.5 = 10.0.
    vb::ChartTable table;
    for (int r = 1; r <= rows; ++r) {
        QVariantList row{QString::number(r * 10)};
        for (int s = 1; s <= series; ++s)
            row.append(r * s * 0.5);
        table.append(row);
    }
    return table;
}

} // namespace

// Each test makes its own PanelsFixture, calls SetupChart with a table, colour codes, row and
// series counts and two axis titles, and reads the outcome back from the window's MSChart1.
// SetupChart is not handed the chart; it reaches it through CurrentForm.
class TestChartSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelSpacingFollowsTheRowCount_data();
    void labelSpacingFollowsTheRowCount();
    void seriesTakeTheirColoursFromTheTable_data();
    void seriesTakeTheirColoursFromTheTable();
    void everyRowOfTheDataShows();
    void finishedChartLeavesTheClipboardAlone();
    void colourListShortOfTheSeriesEndsTheSetUp();
    void windowWithoutAChartIsAnError();
};

// The rows sit on the edges of the rule: 20 still gives 1 and 21 gives 21 / 10 = 2.1, so 2. The
// two halves, 2.5 and 3.5, tell rounding to even from rounding up. 360 is a case of its own, as a
// tenth of it would be 36.
void TestChartSetup::labelSpacingFollowsTheRowCount_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("spacing");
    QTest::newRow("20 rows: every row labelled") << 20 << 1;
    QTest::newRow("21 rows: 2") << 21 << 2;
    QTest::newRow("25 rows: 2.5 rounds to 2, halves to even") << 25 << 2;
    QTest::newRow("35 rows: 3.5 rounds to 4, halves to even") << 35 << 4;
    QTest::newRow("100 rows: 10") << 100 << 10;
    QTest::newRow("360 rows (degrees): 90") << 360 << 90;
    QTest::newRow("9 rows: 1") << 9 << 1;
}

// The spacing is checked twice, on the chart after the set-up and straight from ChartLabelSpacing,
// so the two cannot drift apart.
void TestChartSetup::labelSpacingFollowsTheRowCount() {
    QFETCH(int, rows);
    QFETCH(int, spacing);
    korvane::test::PanelsFixture fixture;
    SetupChart(tableOf(rows, 1), {12}, static_cast<std::int16_t>(rows), 1,
               QStringLiteral("Frequency"), QStringLiteral("Reactance"));
    const vb::Chart& chart = *fixture.window->MSChart1;
    QCOMPARE(chart.CategoryAuto(), false);
    QCOMPARE(chart.DivisionsPerLabel(), spacing);
    QCOMPARE(chart.DivisionsPerTick(), spacing);
    QCOMPARE(chart.LabelTick(), true);
    QCOMPARE(ChartLabelSpacing(rows), spacing);
}

// A code outside the table expects a default QColor. That one is invalid and compares unequal to
// black, so a missing colour cannot pass for code 0.
void TestChartSetup::seriesTakeTheirColoursFromTheTable_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("colour"); // invalid: the chart's own colour
    QTest::newRow("12 red") << 12 << QColor(255, 0, 0);
    QTest::newRow("1 dark blue") << 1 << QColor(5, 13, 168);
    QTest::newRow("2 green") << 2 << QColor(65, 196, 57);
    QTest::newRow("9 light blue") << 9 << QColor(38, 53, 242);
    QTest::newRow("15 white") << 15 << QColor(255, 255, 255);
    QTest::newRow("7 not in the table") << 7 << QColor();
    QTest::newRow("8 not in the table") << 8 << QColor();
}

// The second series keeps a fixed code, which shows that an unknown code for the first neither
// stops the loop nor shifts the colours after it.
void TestChartSetup::seriesTakeTheirColoursFromTheTable() {
    QFETCH(int, code);
    QFETCH(QColor, colour);
    korvane::test::PanelsFixture fixture;
    // Series 1 takes the code under test, series 2 black (0).
    SetupChart(tableOf(5, 2), {static_cast<std::int16_t>(code), 0}, 5, 2, QStringLiteral("x"),
               QStringLiteral("y"));
    const vb::Chart& chart = *fixture.window->MSChart1;
    QCOMPARE(chart.SeriesPenColour(1), colour);
    QCOMPARE(chart.SeriesPenColour(2), QColor(0, 0, 0));
}

void TestChartSetup::everyRowOfTheDataShows() {
    korvane::test::PanelsFixture fixture;
    // A table of ten rows passed with a row count of nine: the count only spaces the labels.
    SetupChart(tableOf(10, 2), {12, 1}, 9, 2, QStringLiteral("Voltage"), QStringLiteral("Current"));
    const vb::Chart& chart = *fixture.window->MSChart1;
    QCOMPARE(chart.RowCount(), 10);
    QCOMPARE(chart.ColumnCount(), 2);
    QCOMPARE(chart.model().rowLabels.back(), QStringLiteral("100"));
    // The model counts from 0, so [9][1] is the tenth row of the second series: 10 * 2 * 0.5 =
    // 10.0.
    QCOMPARE(chart.model().values[9][1], std::optional<double>(10.0));
    QCOMPARE(chart.AxisTitle(vb::ChartAxis::X), QStringLiteral("Voltage"));
    QCOMPARE(chart.AxisTitle(vb::ChartAxis::Y), QStringLiteral("Current"));
}

// The value 3 * 1 * 0.5 = 1.5 in the last row proves that the set-up got as far as the data.
// Without that check an early exit would also leave the clipboard alone.
void TestChartSetup::finishedChartLeavesTheClipboardAlone() {
    korvane::test::PanelsFixture fixture;
    vb::Clipboard::SetText(QStringLiteral("the user's text"));
    SetupChart(tableOf(3, 1), {12}, 3, 1, QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(fixture.window->MSChart1->model().values[2][0], std::optional<double>(1.5));
    QVERIFY(vb::Clipboard::GetPicture().isNull());
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("the user's text"));
}

// Error 9 is Visual Basic's "subscript out of range", raised here when the second series asks for
// a colour from a list of one. The first series is already red by then, so colours are applied one
// at a time and before the data. A failed set-up therefore leaves a partly changed chart.
void TestChartSetup::colourListShortOfTheSeriesEndsTheSetUp() {
    korvane::test::PanelsFixture fixture;
    vb::Clipboard::SetText(QStringLiteral("the user's text"));
    QCOMPARE(vb::test::errorNumber([] {
                 SetupChart(tableOf(4, 2), {12}, 4, 2, QStringLiteral("x"), QStringLiteral("y"));
             }),
             9);
    // The set-up stopped at the second series: no data, no copy.
    const vb::Chart& chart = *fixture.window->MSChart1;
    QCOMPARE(chart.SeriesPenColour(1), QColor(255, 0, 0));
    QCOMPARE(chart.model().values[0][0], std::optional<double>());
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("the user's text"));
}

void TestChartSetup::windowWithoutAChartIsAnError() {
    korvane::test::PanelsFixture fixture;
    // The window and its chart still exist; only the global is cleared. Error 91 is "object
    // variable not set".
    CurrentForm = nullptr;
    QCOMPARE(vb::test::errorNumber([] {
                 SetupChart(tableOf(3, 1), {12}, 3, 1, QStringLiteral("x"), QStringLiteral("y"));
             }),
             91);
}

KORVANE_TEST_MAIN(TestChartSetup)
#include "tst_chart_setup.moc"
