// The graphing window opened through the contents and worked through the value-entry dialog
// and its up-down arrows: each sub-topic's fields, picture, chart and calculation lines, the
// toolbar, the range limits, the turned tangent, the working day's times, the defaults
// restored by the contents, and screenshots.
#include "common/shared_state.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/graphs/Graphing.h"

#include <QTest>
#include <cmath>
#include <map>

namespace {

// Sub-topic n opens at position 512 + n, so the tests run from 512 to 521; the tangent, for
// example, is 512 + 7 = 519.
constexpr int HorizontalPosition = 512; // sub-topic 0; the other nine follow

// Passes when each expected text equals one whole printed text: "4" is not satisfied by "4.83".
// Order, repeats and further printed texts don't matter, and an empty list passes. A failure
// returns from this helper alone, so the calling test is marked as failed but runs on.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// Types one value through the entry dialog, then runs the queued events so that the caller reads
// the window after whatever the entry set going. A failed entry leaves this helper before the
// events are run, and the caller carries on.
void enter(Graphing& window, int index, const QString& entry) {
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
}

// Enters each "index=text" in turn.
void enterAll(Graphing& window, const QStringList& entries) {
    // The first "=" parts the field's index from its text: "1=-4.125" types "-4.125" into field 1.
    // The entries go in one at a time, so the window passes through each half-changed state, and
    // the order in a row can matter where fields limit one another.
    for (const QString& entry : entries)
        enter(window, entry.section(QLatin1Char('='), 0, 0).toInt(),
              entry.section(QLatin1Char('='), 1));
}

} // namespace

// Qt Test finds the tests as private slots and takes a slot ending in _data as the row table of
// the slot with the same name before the ending, so the two must be renamed together but need not
// stand together. Each test function builds its own fixture on each run, once per row where it has
// rows; what it typed is not meant to reach the next.
class TestGraphing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPointAtTheLeftEndIsNamedClearOfTheAxis();
    void chordLinesEndAtThePictureEdges_data();
    void chordLinesEndAtThePictureEdges();
    void subTopics_data();
    void subTopics();
    void theChartTables_data();
    void theChartTables();
    void extremeValuesArePlottedWhole_data();
    void extremeValuesArePlottedWhole();
    void entriesAreLimited_data();
    void entriesAreLimited();
    void theArrowsTurnTheTangent();
    void aTangentAtTheGridsEdgeStaysOnThePicture_data();
    void aTangentAtTheGridsEdgeStaysOnThePicture();
    void aChordOfTwoEqualPointsHasNoAngle();
    void chordEntriesShowAsWorked_data();
    void chordEntriesShowAsWorked();
    void theTangentsPointShowsAsTyped_data();
    void aLinesEquationShowsAsTyped_data();
    void aLinesEquationShowsAsTyped();
    void theTangentsPointShowsAsTyped();
    void theContentsRestoresTheDefaults();
    void aRedrawChangesNothing();
    void theVerticalLineStandsAtItsValue();
    void clockTimesArePlottedAsTheyAreCounted();
    void minutesPast59AreRefused();
    void screenshots();
    void theChartFollowsThePicture();
    void aPointOffTheCurveIsSaidToBe_data();
    void aPointOffTheCurveIsSaidToBe();
    void theTangentKeepsOffTheGradientText_data();
    void theTangentKeepsOffTheGradientText();
    void noLineRunsThroughAGradientGraphsTexts_data();
    void noLineRunsThroughAGradientGraphsTexts();
};

// Entries are written "index=text", with 0 to 3 standing for x1, y1, x2 and y2. Fields a row
// leaves out keep the defaults 5, -5, 7.7 and -1.
void TestGraphing::chordEntriesShowAsWorked_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture"); // the values, the points' names, the arrows
    QTest::addColumn<QStringList>("worked");  // the run and rise as typed, and their values

    // The run is 7.7 - 0.4567 = 7.2433 and the rise (-1) - (-5) = 4. The picture and the worked
    // lines must both show the run to four decimals.
    QTest::newRow("four decimals beside the default 7.7")
        << QStringList{"0=0.4567"}
        << QStringList{"x1 = 0.4567", "(0.4567, (-5))", "x2 = 7.7", "(7.7, (-1))", "7.2433", "4"}
        << QStringList{"(-1) - (-5)", "7.7 - 0.4567", "4", "7.2433"};
    // The run is 3.375 - 5 = -1.625 and the rise -1 + 2.125 = 1.125. The arrow on the picture
    // gives the length without a sign, 1.625, while the worked line keeps the sign as (-1.625).
    QTest::newRow("three decimals, negative")
        << QStringList{"1=-2.125", "2=3.375"}
        << QStringList{"y1 = (-2.125)", "x2 = 3.375", "(5, (-2.125))",
                       "(3.375, (-1))", "1.625",      "1.125"}
        << QStringList{"(-1) - (-2.125)", "3.375 - 5", "1.125", "(-1.625)"};
    // Both differences are negative here: 0.5 - 2.5 = -2 and -3.5 - 1.5 = -5. The arrows read 2
    // and 5, the worked lines (-2) and (-5).
    QTest::newRow("one decimal each")
        << QStringList{"0=1.5", "1=2.5", "2=-3.5", "3=0.5"}
        << QStringList{"x1 = 1.5",   "y1 = 2.5",      "x2 = (-3.5)", "y2 = 0.5",
                       "(1.5, 2.5)", "((-3.5), 0.5)", "5",           "2"}
        << QStringList{"0.5 - 2.5", "(-3.5) - 1.5", "(-2)", "(-5)"};
}

// The chord's points read on the picture as they were typed, as their fields show them and as
// the worked line takes them (x1 = 0.4567 and x2 = 7.7 above 7.7 - 0.4567, not 0.46 or 7.70),
// and the arrows give the run and rise with the worked values' figures (7.2433, not 7.24).
void TestGraphing::chordEntriesShowAsWorked() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, worked);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 8);
    enterAll(window, entries);
    const QStringList drawn = printedTexts(*window.Picture1);
    verifyTexts(drawn, picture);
    verifyTexts(printedTexts(*window.Calcbox), worked);
    const QStringList names{"x1", "y1", "x2", "y2"};
    // The expected text is built from the field's own caption, brackets round a negative included,
    // so picture and field are held to each other and not just to the row's literals. The names
    // must stay in the order of the field indexes.
    for (int i = 0; i < names.size(); ++i)
        verifyTexts(drawn, {names[i] + QStringLiteral(" = ") + window.InputLabel[i].Caption()});
}

void TestGraphing::theTangentsPointShowsAsTyped_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");

    // With no entries the picture is checked as the contents opens it, on the defaults x = 6.5 and
    // y = -3.
    QTest::newRow("the default 6.5") << QStringList{} << QStringList{"x = 6.5", "y = (-3)"};
    QTest::newRow("four decimals") << QStringList{"0=0.4567"} << QStringList{"x = 0.4567"};
    // A trailing figure must survive: -0.3333 cut to two decimals would read (-0.33), and 2.125
    // would read 2.13 or 2.12.
    QTest::newRow("three and four decimals, negative")
        << QStringList{"0=2.125", "1=-0.3333"} << QStringList{"x = 2.125", "y = (-0.3333)"};
}

// The point the tangent is drawn through reads as typed, as its field shows it (x = 0.4567,
// not 0.46).
void TestGraphing::theTangentsPointShowsAsTyped() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 7);
    enterAll(window, entries);
    const QStringList drawn = printedTexts(*window.Picture1);
    verifyTexts(drawn, picture);
    // These two hold whatever the row entered, so a row may name just x and still have its y
    // compared with the field.
    verifyTexts(drawn, {QStringLiteral("x = ") + window.InputLabel[0].Caption(),
                        QStringLiteral("y = ") + window.InputLabel[1].Caption()});
}

// The calculations are looked for as whole texts, so the multiplication sign, the spaces and the
// brackets round a negative or a product must match exactly.
void TestGraphing::aLinesEquationShowsAsTyped_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("N, four decimals")
        << 2 << QStringList{"0=-4.5678"} << QStringList{"N = (-4.5678)", "y = (-4.5678) × x"};
    QTest::newRow("m and c, four and three decimals")
        << 3 << QStringList{"0=0.4567", "1=-4.125"}
        << QStringList{"m = 0.4567", "c = (-4.125)", "y = (0.4567 × x) + (-4.125)"};
    QTest::newRow("horizontal n, one decimal")
        << 0 << QStringList{"0=-85.5"} << QStringList{"n = (-85.5)", "y = (-85.5)"};
    QTest::newRow("vertical n, one decimal")
        << 1 << QStringList{"0=35.5"} << QStringList{"n = 35.5", "x = 35.5"};
    // The lines y = -x and y = mx + c meet where -x = mx + c, so x = -c / (m + 1). The working
    // therefore prints c as (-2.5) and the divisor as 1.5 + 1, and both must keep the single
    // decimal typed.
    QTest::newRow("intersection, one decimal")
        << 6 << QStringList{"0=1.5", "1=-2.5"} << QStringList{"(-2.5)", "1.5 + 1"};
    QTest::newRow("m and c, one decimal")
        << 3 << QStringList{"0=1.5", "1=2.5"}
        << QStringList{"m = 1.5", "c = 2.5", "y = (1.5 × x) + 2.5"};
}

// A line's n, N, m and c read in its equation as typed, as their fields show them and as the
// picture or chart draws them (m = 0.4567, not 0.46; n = (-85.5), not (-85.50)).
void TestGraphing::aLinesEquationShowsAsTyped() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, calculations);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    enterAll(window, entries);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
}

// Each row describes a sub-topic as it opens, before anything is typed: the captions of its
// visible fields in index order, some texts of the picture and of the calculations, and the
// toolbar mask. The number of fields is itself checked, so a row must list them all.
void TestGraphing::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    QTest::newRow("horizontal") << 0 << QStringList{"(-85)"} << QStringList{"y = (-85)", "800"}
                                << QStringList{"n = (-85)", "y = (-85)"} << 15;
    QTest::newRow("vertical") << 1 << QStringList{"35"} << QStringList{"x = 35", "Values of n"}
                              << QStringList{"n = 35", "x = 35"} << 15;
    // The picture's list is empty in the rows of sub-topics 2 to 6, because a chart is shown there
    // and the picture must print nothing.
    QTest::newRow("diagonals") << 2 << QStringList{"(-4.5)", "100"} << QStringList{}
                               << QStringList{"y = x", "N = (-4.5)", "y = (-4.5) × x"} << 12;
    // The third field, 100, is the range of x: the chart runs from -100 to 100.
    QTest::newRow("straight line") << 3 << QStringList{"0.45", "(-4)", "100"} << QStringList{}
                                   << QStringList{"y = (0.45 × x) + (-4)"} << 12;
    // With a = 5.6 the expected values are ax² at x = 10, 20, 30, 40 and 50: 5.6 × 100 = 560, 5.6
    // × 400 = 2240, and so on to 5.6 × 2500 = 14000.
    QTest::newRow("quadratic") << 4 << QStringList{"5.6", "100"} << QStringList{}
                               << QStringList{"560", "2240", "5040", "8960", "14000"} << 12;
    // Worked at x = 10: 3.2 × 100 = 320, 6 × 10 = 60, and 320 + 60 - 4 = 376.
    QTest::newRow("full quadratic") << 5 << QStringList{"3.2", "6", "(-4)", "100"} << QStringList{}
                                    << QStringList{"10", "320", "60", "376"} << 12;
    // From m = 0.45 and c = -4, x = 4 / 1.45 = 2.7586, shown as 2.76. The point lies on y = -x, so
    // its y is -2.76.
    QTest::newRow("intersection") << 6 << QStringList{"0.45", "(-4)", "100"} << QStringList{}
                                  << QStringList{"= (2.76,-2.76)", "= 2.76"} << 12;
    // The gradient is worked from the two changes drawn: 7 / 4.83 = 1.449, shown with its sign as
    // +1.45. The point is on the printed curve to within rounding: 0.12 × 6.5² - 8.08 = -3.01.
    QTest::newRow("point gradient")
        << 7 << QStringList{"6.5", "(-3)"}
        << QStringList{"4.83", "7", "= +1.45", "y = 0.12x² - 8.08"} << QStringList{"= +1.45"} << 15;
    // The rise is 4 and the run 7.7 - 5 = 2.7, so the angle is the arctangent of 4 / 2.7, which is
    // 55.98°. The arrow shows 2.70 where the point's coordinate stays 7.7.
    QTest::newRow("chord") << 8 << QStringList{"5", "(-5)", "7.7", "(-1)"}
                           << QStringList{"2.70", "4", "= 55.98°", "(5, (-5))"}
                           << QStringList{"(-1) - (-5)", "7.7 - 5", "= 55.98°"} << 15;
    // The clock times 1300 and 1400 are one hour apart and 163 - 125 = 38 miles, hence 38 m.p.h.
    QTest::newRow("distance time") << 9 << QStringList{"1300", "1400", "125", "163"}
                                   << QStringList{"1", "38", "= 38 m.p.h.", "1700"}
                                   << QStringList{"38 miles", "1 hours", "= 38 m.p.h."} << 15;
}

void TestGraphing::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    QVERIFY(window.Caption().startsWith(QStringLiteral("GRAPHING: ")));
    // All four field buttons are looked at, so a button left showing from a sub-topic with more
    // fields fails as surely as a missing one. Captions are compared just for the fields in use.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // The chart shows instead of the picture's drawing in sub-topics 2 to 6, and only there.
    const bool charted = subTopic >= 2 && subTopic <= 6;
    QCOMPARE(window.MSChart1->isVisibleTo(&window), charted);
    // This works both ways: the picture must be blank in the charted sub-topics and must have
    // printed something in the others.
    QCOMPARE(printedTexts(*window.Picture1).isEmpty(), charted);
    QCOMPARE(window.UpDown1[0].isVisibleTo(&window), subTopic == 7);
    QCOMPARE(window.Label2->isVisibleTo(&window), subTopic == 7);
    // The mask is kept outside the window, in an entry chosen by the window's form number, and
    // opening the sub-topic must already have set it.
    QCOMPARE(ToolbarMask[Graphing::FormNumber], mask);
    // The theory button is to fill the shared topic notes. The test asks that the first and fourth
    // hold some text, not what it says.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

// The rows expected are 2 × range + 1, one for each whole x from -range to range. The first row is
// therefore x = -range, where the values are easy to work by hand.
void TestGraphing::theChartTables_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // index=text
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("labelEvery");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<double>>("firstRow"); // every series at the first row

    // At x = -100 the line y = x gives -100 and y = -4.5x gives 450. The order of the values is
    // the order of the chart's series.
    QTest::newRow("diagonals") << 2 << QStringList{} << 201 << 20 << "Equation 3: y = x and y = Nx"
                               << QList<double>{-100, 450};
    // The sign belongs to m: a falling line keeps the title y = mx + c.
    QTest::newRow("falling line") << 3 << QStringList{"0=-2", "1=3"} << 201 << 20
                                  << "Equation 4: y = mx + c" << QList<double>{203};
    QTest::newRow("curve opening downward")
        << 4 << QStringList{"0=-1"} << 201 << 20 << QString("Equation 5: y = ax²")
        << QList<double>{-10000};
    // At x = -100 the falling line gives 100 - 4 = 96 and y = -x gives 100. The line with m and c
    // is the first series, although the title names y = -x first.
    QTest::newRow("crossing a falling line")
        << 6 << QStringList{"0=-1"} << 201 << 20 << "Equation 7: y = -x and y = mx + c"
        << QList<double>{96, 100};
    // A range of 5 gives 2 × 5 + 1 = 11 rows and a label on each division, where 201 rows have one
    // on every twentieth. The first value is 0.45 × -5 - 4 = -6.25.
    QTest::newRow("narrow range") << 3 << QStringList{"2=5"} << 11 << 1 << "Equation 4: y = mx + c"
                                  << QList<double>{-6.25};
    QTest::newRow("crossing lines")
        << 6 << QStringList{} << 201 << 20 << "Equation 7: y = -x and y = mx + c"
        << QList<double>{-49, 100};
    // Round decimals a Single holds only nearly (0.3 as 0.300000012): the curves are worked
    // from the decimals as entered, not 3000.0001 at x = -100.
    QTest::newRow("curve of a = 0.3") << 4 << QStringList{"0=0.3"} << 201 << 20
                                      << QString("Equation 5: y = ax²") << QList<double>{3000};
    // At x = -100 the three terms are 3000, -2 and 0.001, which make 2998.001. The small last term
    // shows up any error carried in from the larger ones.
    QTest::newRow("full curve of 0.3, 0.02 and 0.001")
        << 5 << QStringList{"0=0.3", "1=0.02", "2=0.001"} << 201 << 20
        << QString("Equation 6: y = ax² + bx + c") << QList<double>{2998.001};
}

void TestGraphing::theChartTables() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(int, rows);
    QFETCH(int, labelEvery);
    QFETCH(QString, title);
    QFETCH(QList<double>, firstRow);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    enterAll(window, entries);
    const vb::ChartModel& chart = window.MSChart1->model();
    QCOMPARE(static_cast<int>(chart.rowLabels.size()), rows);
    QCOMPARE(window.MSChart1->DivisionsPerLabel(), labelEvery);
    QCOMPARE(window.MSChart1->AxisTitle(vb::ChartAxis::X), title);
    // The row count is odd, so the halving is exact: (201 - 1) / 2 = 100. The same number is then
    // the index of the middle row, where x is 0.
    const int range = (rows - 1) / 2;
    QCOMPARE(chart.rowLabels.front(), QString::number(-range));
    // The middle label has a space where a negative one has its minus sign, so it is " 0" and not
    // "0".
    QCOMPARE(chart.rowLabels[static_cast<std::size_t>(range)], QStringLiteral(" 0"));
    QCOMPARE(static_cast<qsizetype>(chart.values.front().size()), firstRow.size());
    for (int series = 0; series < firstRow.size(); ++series) {
        // A point left out reads as 0 here. No row expects 0, so a gap in the first row still
        // fails; a new row that does expect 0 would need the gap tested separately.
        const std::optional<double> value = chart.values.front()[static_cast<std::size_t>(series)];
        // QCOMPARE allows doubles a relative difference of about one part in 10¹², which takes in
        // rounding in double precision but not the error of a Single: 3000.0001 fails against
        // 3000.
        QCOMPARE(value.value_or(0), firstRow[series]);
    }
}

void TestGraphing::extremeValuesArePlottedWhole_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");   // index=text
    QTest::addColumn<QList<double>>("lastRow"); // every series at x = 100
    // Near a Single's largest value, 100 × m overflowed in single precision: the chart left
    // those points out and drew a stub, or nothing at all, without a word.
    const QString large = QStringLiteral("300000000000000000000000000000000000000");
    // The entry is rounded to a Single first and widened afterwards, so the expected products
    // start from the value a Single holds and are worked in double precision, where 101 × m, about
    // 3 × 10⁴⁰, still fits. A Single ends near 3.4 × 10³⁸.
    const double m = static_cast<double>(3e38f);
    // With m and c equal, y at x = 100 is 100m + m = 101m.
    QTest::newRow("straight line, m and c near the largest")
        << 3 << QStringList{"0=" + large, "1=" + large} << QList<double>{101 * m};
    // Here m is negative and c positive, so y at x = 100 is -100m + m = -99m, taking m as the size
    // of the entry.
    QTest::newRow("straight line, falling")
        << 3 << QStringList{"0=-" + large, "1=" + large} << QList<double>{-99 * m};
    QTest::newRow("diagonals") << 2 << QStringList{"0=" + large} << QList<double>{100, 100 * m};
    // With c = -m the line reaches 100m - m = 99m at x = 100, and the second series, y = -x,
    // reaches -100.
    QTest::newRow("crossing lines")
        << 6 << QStringList{"0=" + large, "1=-" + large} << QList<double>{99 * m, -100};
}

// Every point of the chart is plotted however large the entries: none is left out.
void TestGraphing::extremeValuesArePlottedWhole() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QList<double>, lastRow);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    enterAll(window, entries);
    const vb::ChartModel& chart = window.MSChart1->model();
    QCOMPARE(static_cast<int>(chart.values.size()), 201);
    // Both kinds of loss are looked for in each series of each row: a point with no value, and one
    // holding an infinity or a value that is not a number. A failure names the row.
    for (std::size_t row = 0; row < chart.values.size(); ++row)
        for (const std::optional<double>& value : chart.values[row])
            QVERIFY2(value.has_value() && std::isfinite(*value),
                     qPrintable(QStringLiteral("row %1 left out").arg(row)));
    const std::vector<std::optional<double>>& last = chart.values.back();
    QCOMPARE(static_cast<qsizetype>(last.size()), lastRow.size());
    // The values can be read without another test because the loop above has returned from the
    // test if one was missing. The tolerance is a millionth of the expected value, as an absolute
    // one would mean nothing beside numbers near 10⁴⁰.
    for (int series = 0; series < lastRow.size(); ++series)
        QVERIFY2(std::abs(*last[static_cast<std::size_t>(series)] - lastRow[series]) <=
                     1e-6 * std::abs(lastRow[series]),
                 qPrintable(QString::number(*last[static_cast<std::size_t>(series)])));
}

// An entry out of range is not refused: it is replaced by a value within the limits, and the
// message box and the field must both give that replacement. Negative replacements are written in
// brackets in both.
void TestGraphing::entriesAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");

    QTest::newRow("n above 120") << 0 << 0 << "130"
                                 << "has been restricted to 120"
                                 << "120";
    QTest::newRow("n below -400") << 1 << 0 << "-500"
                                  << "has been restricted to (-400)"
                                  << "(-400)";
    // This entry does not go to the nearest limit. 70000 is more than a signed 16-bit number holds
    // (32767), and the range becomes 100, the value it opens with.
    QTest::newRow("range past 16 bits") << 2 << 1 << "70000"
                                        << "has been restricted to 100"
                                        << "100";
    QTest::newRow("point past the grid") << 7 << 1 << "15"
                                         << "has been restricted to 12"
                                         << "12";
    // Times are held between 900 and 1700, so 800 becomes the start of the day and, in the next
    // row, 1800 its end.
    QTest::newRow("before the working day") << 9 << 0 << "800"
                                            << "has been restricted to 900"
                                            << "900";
    QTest::newRow("after the working day") << 9 << 1 << "1800"
                                           << "has been restricted to 1700"
                                           << "1700";
}

void TestGraphing::entriesAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    vb::test::MessageBoxResponder boxes;
    // The expected box is registered before the value is typed, because it comes up while the
    // entry is being made and has to be answered for the entry to finish.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and ") + message);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // Without this a window that limited the value silently would pass, since the responder would
    // just be left with its box unanswered.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestGraphing::theArrowsTurnTheTangent() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 7);
    QCOMPARE(window.Label2->Caption(), QStringLiteral("56°"));
    // The first pair of arrows turns by ten degrees and the second by one: 56 + 6 × 10 + 4 × 1 =
    // 120.
    for (int k = 0; k < 6; ++k)
        window.UpDown1[0].clickUp();
    for (int k = 0; k < 4; ++k)
        window.UpDown1[1].clickUp();
    vb::test::runPendingEvents();
    QCOMPARE(window.Label2->Caption(), QStringLiteral("120°"));
    // Past the upright the line falls, so the gradient is negative: 7.33 / 4.17 = 1.758, shown as
    // -1.76.
    verifyTexts(printedTexts(*window.Picture1), {"4.17", "7.33", "= -1.76"});
    // Upright: no finite gradient.
    for (int k = 0; k < 3; ++k)
        window.UpDown1[0].clickDown();
    verifyTexts(printedTexts(*window.Picture1), {"= undefined"});
    // Past a full turn the angle starts again at 0; below 0 at 360.
    window.values.TangentAngle = 356;
    window.UpDown1[0].clickUp();
    QCOMPARE(window.values.TangentAngle, 0.0f);
    QCOMPARE(window.Label2->Caption(), QStringLiteral("0°"));
    window.UpDown1[1].clickDown();
    QCOMPARE(window.values.TangentAngle, 360.0f);
}

void TestGraphing::aTangentAtTheGridsEdgeStaysOnThePicture_data() {
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("turns"); // clicks of ten degrees from 56
    QTest::newRow("top, 56°") << "12" << 0;
    // Fifteen clicks make 56 + 150 = 206, and the 22 of the last row 56 + 220 = 276. Neither
    // passes 360, so the restart at 0 plays no part.
    QTest::newRow("top, 206°") << "12" << 15;
    QTest::newRow("bottom, 56°") << "-12" << 0;
    QTest::newRow("bottom, 276°") << "-12" << 22;
}

// A point on the grid's top or bottom line keeps the whole tangent, its triangle and its
// dimensions on the picture, with the changes and gradient the same angle shows elsewhere.
void TestGraphing::aTangentAtTheGridsEdgeStaysOnThePicture() {
    QFETCH(QString, y);
    QFETCH(int, turns);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 7);
    for (int k = 0; k < turns; ++k)
        window.UpDown1[0].clickUp();
    vb::test::runPendingEvents();
    // All but the line naming the point's y and the note that the point is off the curve.
    const auto figureTexts = [&window] {
        // A text starting with "y = " is dropped unless it contains an x, which keeps the curve's
        // equation, y = 0.12x² - 8.08, in the comparison while the point's own y goes. The note
        // goes too, as moving the point off the curve brings it in.
        QStringList texts = printedTexts(*window.Picture1);
        texts.removeIf([](const QString& text) {
            return (text.startsWith(QStringLiteral("y = ")) && !text.contains(QLatin1Char('x'))) ||
                   text == QStringLiteral("The point is not on the curve:") ||
                   text == QStringLiteral("the gradient is the drawn line's.");
        });
        return texts;
    };
    // Taken with the point at its default y of -3 and the angle already turned, so that the one
    // difference between the two lists' states is the point's height.
    const QStringList before = figureTexts();
    enter(window, 1, y);
    const QStringList after = figureTexts();
    QCOMPARE(after, before);
    QCOMPARE(korvane::test::shapesOffThePicture(*window.Picture1), QStringList());
}

void TestGraphing::aChordOfTwoEqualPointsHasNoAngle() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 8);
    // x1 is 5 by default, so x2 = 5 makes the run 0 while the rise stays 4.
    enter(window, 2, QStringLiteral("5"));
    verifyTexts(printedTexts(*window.Picture1), {"= 90°"});
    // Upright: the rise over no run has no value, and the working says so before it names
    // the angle in words, never "tan⁻¹ 4/0 = 90°".
    const QStringList worked = printedTexts(*window.Calcbox);
    verifyTexts(worked, {"= undefined", "The line is vertical: its angle is 90°."});
    QVERIFY2(!worked.contains(QStringLiteral("= 90°")), qPrintable(worked.join(u'|')));
    // The texts are matched whole, so this forbids a 0 printed by itself, such as the foot of a
    // fraction, and not a 0 within a longer number.
    QVERIFY2(!worked.contains(QStringLiteral("0")), qPrintable(worked.join(u'|')));
    // y1 is -5 by default, so both points are now (5, -5) and rise and run are both 0.
    enter(window, 3, QStringLiteral("-5"));
    // Not the angle of the chord before: none at all, and the working ends on "undefined"
    // with the reason, not on "tan⁻¹ 0/0".
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("°")));
    // The printed line is searched for the degree sign anywhere in it, which is stricter than
    // looking for one particular angle.
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("°")));
    verifyTexts(printedTexts(*window.Calcbox),
                {"= undefined", "The points are the same: they make no line."});
}

void TestGraphing::theContentsRestoresTheDefaults() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 7);
    window.UpDown1[0].clickUp();
    QCOMPARE(window.values.TangentAngle, 66.0f);
    // Another sub-topic is opened in between, so the angle is restored by a fresh choice in the
    // contents. The checks go on through the first reference, and so rely on the fixture showing
    // the same window again.
    fixture.openPosition(HorizontalPosition + 3);
    QVERIFY(!window.UpDown1[0].isVisibleTo(&window));
    fixture.openPosition(HorizontalPosition + 7);
    QCOMPARE(window.Label2->Caption(), QStringLiteral("56°"));
    QVERIFY(window.UpDown1[0].isVisibleTo(&window));
}

// The lists are compared whole, in order and with repeats. A drawing that added to the last one
// without clearing it would print its texts twice and fail here. One window goes through all ten
// sub-topics, growing at each, so each starts from what the one before left.
void TestGraphing::aRedrawChangesNothing() {
    korvane::test::TopicFixture<Graphing> fixture;
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
        const QStringList picture = printedTexts(*window.Picture1);
        const QStringList calculations = printedTexts(*window.Calcbox);
        window.resize(window.width() + 40, window.height() + 30);
        vb::test::runPendingEvents();
        // The results are worked again outright, on top of whatever drawing the change of size
        // caused.
        window.results();
        QCOMPARE(printedTexts(*window.Picture1), picture);
        QCOMPARE(printedTexts(*window.Calcbox), calculations);
        // The tangent keeps its angle through a redraw.
        if (subTopic == 7)
            QCOMPARE(window.values.TangentAngle, 56.0f);
    }
}

// The x scale reads -400 to 400, each value centred under its grid line: the line x = 0
// stands under the "0" (all with the sub-topic's shift of 60).
void TestGraphing::theVerticalLineStandsAtItsValue() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 1);
    enter(window, 0, QStringLiteral("0"));
    std::map<QString, double> labelCentre;
    // The scale's numbers are the texts placed at y = 310, which is how they are told from the
    // rest of the picture. Each centre is the left edge plus half the width.
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (text.topLeft.y() == 310)
            labelCentre[text.text] = text.topLeft.x() + text.width / 2;
    // Nine labels run from -400 to 400 in hundreds, 60 units apart: 111 + 8 × 60 = 591. A value n
    // therefore stands at 351 + 0.6n, and the centres may be a unit out for rounding.
    QCOMPARE(labelCentre.size(), std::size_t{9});
    QVERIFY(std::abs(labelCentre.at(QStringLiteral("-400")) - 111) <= 1);
    QVERIFY(std::abs(labelCentre.at(QStringLiteral("0")) - 351) <= 1);
    QVERIFY(std::abs(labelCentre.at(QStringLiteral("400")) - 591) <= 1);
    bool upright = false;
    // Both ends must be at exactly 351, the centre of the "0", with the line starting at 308, just
    // above the numbers at 310. One such line is enough.
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        upright = upright || (line.from.x() == 351 && line.to.x() == 351 && line.from.y() == 308);
    QVERIFY(upright);
}

// 1330 stands half way between the 1300 and 1400 grid lines, and the arrow under the points
// spans the hour and a half the speed is worked with.
void TestGraphing::clockTimesArePlottedAsTheyAreCounted() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 9);
    // The start is entered first: 1330 is still before the default end of 1400, so the journey
    // runs forward at each step.
    enter(window, 0, QStringLiteral("1330"));
    enter(window, 1, QStringLiteral("1500"));
    enter(window, 2, QStringLiteral("100"));
    enter(window, 3, QStringLiteral("150"));
    // With the sub-topic's shift of 50: 900 at 101, 60 units an hour.
    bool chord = false;
    // 1330 is 4.5 hours after 900, so 101 + 4.5 × 60 = 371, and 1500 gives 101 + 6 × 60 = 461.
    // Taken as a plain number, 1330 would stand at 359. The 50 miles between the points are 60
    // units of height, from 188 up to 128.
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        chord = chord || (line.from == QPointF(371, 188) && line.to == QPointF(461, 128));
    QVERIFY(chord);
    // The time is 1.5 hours, not the 1.70 that 1500 - 1330 would suggest, and 50 / 1.5 = 33.33.
    verifyTexts(printedTexts(*window.Picture1), {"1.50", "50", "= 33.33 m.p.h."});
    verifyTexts(printedTexts(*window.Calcbox), {"50 miles", "1.50 hours", "= 33.33 m.p.h."});
}

void TestGraphing::minutesPast59AreRefused() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 9);
    // A valid time other than the default is entered first, so that the check after the refusal
    // can tell keeping the last time, 1045, from going back to the default of 1300.
    enter(window, 0, QStringLiteral("1045"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Incorrect input"), vb::vbOK,
                        QStringLiteral("1399 is not a clock time: the minutes run from 00 to 59."));
    // The helper requires the entry itself to succeed, so a refused time still counts as typed.
    // The refusal shows in the message and in the value kept, which stays 1045 and is not brought
    // to a nearby time.
    enter(window, 0, QStringLiteral("1399"));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.GraphX1, 1045.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1045"));
    // The end time keeps its own time in force.
    boxes.expectMessage(QStringLiteral("Incorrect input"), vb::vbOK,
                        QStringLiteral("1260 is not a clock time: the minutes run from 00 to 59."));
    enter(window, 1, QStringLiteral("1260"));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.GraphX2, 1400.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1400"));
    // From 1045 to 1400 is 3 hours 15 minutes, so 3.25 hours: the working uses both times that
    // were kept.
    verifyTexts(printedTexts(*window.Calcbox), {"3.25 hours"});
}

// Saves the window and its calculation box for each sub-topic as it opens, under names ending in 0
// to 9. The test fails if an image is not saved; it compares them with nothing.
void TestGraphing::screenshots() {
    korvane::test::TopicFixture<Graphing> fixture;
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("graphing_%1").arg(subTopic)));
        QVERIFY(
            saveScreenshot(*window.Calcbox, QStringLiteral("graphing_calcbox_%1").arg(subTopic)));
    }
}

void TestGraphing::chordLinesEndAtThePictureEdges_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    // From x = -12 to 7.7 the chord is 19.7 long across, so a full length further left would reach
    // -31.7, well past the grid. The line has to stop sooner.
    QTest::newRow("chord from the left edge") << 8 << 0 << "-12";
    QTest::newRow("chord from the bottom edge") << 8 << 1 << "-12";
    // The journey takes the four hours from 1300 to 1700, and another such length would run to
    // 2100, past the end of the scale.
    QTest::newRow("journey ending at 1700") << 9 << 1 << "1700";
}

// The line through two points runs a chord's length past each, as far as the picture goes.
void TestGraphing::chordLinesEndAtThePictureEdges() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    // Each line on the picture is looked at, not just the chord. Testing the two ends is enough,
    // since a straight line between points inside a rectangle stays inside it. One unit over the
    // edge is allowed.
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        for (const QPointF& end : {line.from, line.to})
            QVERIFY2(end.x() >= -1 && end.y() >= -1 &&
                         end.x() <= window.Picture1->ScaleWidth() + 1 &&
                         end.y() <= window.Picture1->ScaleHeight() + 1,
                     qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
}

// A point at the left end of the x axis has its coordinates a line higher, off the "-x".
void TestGraphing::aPointAtTheLeftEndIsNamedClearOfTheAxis() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 8);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("-12")));
    vb::test::runPendingEvents();
    // The name is looked for first, so that finding no overlap cannot come from the name not
    // having been printed.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("((-12), (-1))")));
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, QStringLiteral("-x"),
                                         QStringLiteral("((-12), (-1))")));
}

// The chart takes 0.85 of the picture's width and all its height, at every size of the window.
void TestGraphing::theChartFollowsThePicture() {
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 4);
    const auto follows = [&] {
        const QSize picture = window.Picture1->size();
        const QSize chart = window.MSChart1->size();
        // The width may differ by a pixel, because 0.85 of a whole number is seldom whole: 601
        // gives 510.85. The height must match exactly.
        return std::abs(chart.width() - 0.85 * picture.width()) <= 1 &&
               chart.height() == picture.height();
    };
    QVERIFY2(follows(), qPrintable(QStringLiteral("%1 in %2")
                                       .arg(window.MSChart1->width())
                                       .arg(window.Picture1->width())));
    // Kept so that the chart can be seen to have grown. The proportion alone would also hold if
    // the resize had changed nothing.
    const int before = window.MSChart1->width();
    window.resize(window.width() + 300, window.height() + 200);
    vb::test::runPendingEvents();
    QVERIFY(window.MSChart1->width() > before);
    QVERIFY2(follows(), qPrintable(QStringLiteral("%1 in %2")
                                       .arg(window.MSChart1->width())
                                       .arg(window.Picture1->width())));
}

void TestGraphing::aPointOffTheCurveIsSaidToBe_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // index=text
    QTest::addColumn<bool>("off");
    QTest::newRow("the lesson's point") << 7 << QStringList{} << false;
    // By the equation the tangent's picture prints, the curve is at 0.12 × 144 - 8.08 = 9.2 when x
    // = 12, which is 2.8 below this point.
    QTest::newRow("a point far off it") << 7 << QStringList{"0=12", "1=12"} << true;
    // At x = 0 that curve is at -8.08, so a point 0.08 away counts as on it. The note has to allow
    // for coordinates rounded to easy numbers.
    QTest::newRow("a point near its foot") << 7 << QStringList{"0=0", "1=-8"} << false;
    QTest::newRow("the chord's points") << 8 << QStringList{} << false;
    // Moving just y2 from -1 to 6 takes the second end off the curve: one end is enough to bring
    // the note.
    QTest::newRow("a chord end off it") << 8 << QStringList{"3=6"} << true;
}

// The gradient lessons work with any point; one that is not on the curve is said to be.
void TestGraphing::aPointOffTheCurveIsSaidToBe() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(bool, off);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    enterAll(window, entries);
    // Compared with the row's flag, so the note must be missing for points on the curve as well as
    // present for the others.
    QCOMPARE(printedLine(*window.Picture1).contains(QStringLiteral("not on the curve")), off);
}

// The first row types the defaults again, as a check on the usual figure; the others put the point
// in the grid's two lower corners, where the tangent would reach furthest down.
void TestGraphing::theTangentKeepsOffTheGradientText_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("the lesson's point") << "6.5"
                                        << "-3";
    QTest::newRow("bottom left") << "-12"
                                 << "-12";
    QTest::newRow("bottom right") << "12"
                                  << "-12";
}

// Near the foot of the grid the tangent and its changes slide up along their line, clear of
// the gradient's fraction below the figure.
void TestGraphing::theTangentKeepsOffTheGradientText() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + 7);
    enter(window, 0, x);
    enter(window, 1, y);
    // Only the texts of the gradient's fraction and the remarks with it are named, so a line
    // crossing another text does not fail this test.
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1, {QStringLiteral("Gradient (ratio)"), QStringLiteral("Vertical units"),
                           QStringLiteral("Horizontal units"), QStringLiteral("Positive gradient"),
                           QStringLiteral("slope downward")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    // 4.83 is the horizontal change at the opening angle of 56°. The angle is not touched, so the
    // text is the same in each row however far the figure slides.
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, QStringLiteral("4.83"),
                                         QStringLiteral("Gradient (ratio)")));
}

// The rows put points where their names have least room: on the grid's edges, on either axis and
// at the ends of the journey's scales. An empty list takes the sub-topic as it opens.
void TestGraphing::noLineRunsThroughAGradientGraphsTexts_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("point gradient") << 7 << QStringList{};
    QTest::newRow("point gradient, bottom left") << 7 << QStringList{"0=-12", "1=-12"};
    QTest::newRow("chord") << 8 << QStringList{};
    QTest::newRow("chord from the grid's left edge") << 8 << QStringList{"0=-12"};
    QTest::newRow("chord from the y axis") << 8 << QStringList{"0=0"};
    QTest::newRow("chord from the x axis") << 8 << QStringList{"0=5", "1=0"};
    // Here x1 = 12 is to the right of x2 = 7.7, so the chord also runs from right to left.
    QTest::newRow("chord to the grid's right edge") << 8 << QStringList{"0=12"};
    // A name as long as a value can be written finds room further from its point.
    QTest::newRow("chord from a point with a long name")
        << 8 << QStringList{"0=0.0000000000000000000000000000123456789"};
    QTest::newRow("journey") << 9 << QStringList{};
    QTest::newRow("journey to the day's end") << 9 << QStringList{"0=1300", "1=1700"};
    QTest::newRow("journey from nought miles") << 9 << QStringList{"0=1300", "1=1400", "2=0"};
}

// The grid, the projections, the chord and the curve leave the points' names, the axis names,
// the curve's equation and the arrows' values legible.
void TestGraphing::noLineRunsThroughAGradientGraphsTexts() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    korvane::test::TopicFixture<Graphing> fixture;
    Graphing& window = fixture.openPosition(HorizontalPosition + subTopic);
    enterAll(window, entries);
    // Called without a list of texts, unlike the tangent's test above. The crossings come back as
    // strings, so a failure prints them.
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class; without it the program does not link.
KORVANE_TEST_MAIN(TestGraphing)
#include "tst_graphing.moc"
