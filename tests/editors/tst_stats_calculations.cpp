// The statistics editor's arithmetic: the rounded scale, equal classes, densities and bar
// widths, the five box-plot statistics and their marks, and the pie's sectors.
#include "editors/stats_calculations.h"

#include <QTest>

// Checks the chart arithmetic as plain functions on lists of numbers, with no window or drawing.
// The tests follow the data through the charts: frequencies to a value scale, class limits to
// widths and densities, running totals to quartiles and their places on an axis, and shares to pie
// sectors. Table-driven tests read their rows from the matching data method, while the others
// carry their numbers inline. Several test methods share a name with the function they test, so
// those calls need the leading :: to reach the free function.
class TestStatsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundedScaleTopAndStep_data();
    void roundedScaleTopAndStep();
    void equalClasses_data();
    void equalClasses();
    void densitiesAreFrequencyOverWidth();
    void unequalDefaults();
    void fiveStatistics_data();
    void fiveStatistics();
    void noObservationsGiveNoStatistics();
    void cumulativeDefaults();
    void largeFrequenciesNeedNoList();
    void boxPlotMarks_data();
    void boxPlotMarks();
    void pieSectorEnds_data();
    void pieSectorEnds();
    void pieSectorsStartAndLabel();
    void pieRowsWithoutShareHaveNoWidth_data();
    void pieRowsWithoutShareHaveNoWidth();
};

// The top is the largest value rounded up to a multiple of ten and the step is a tenth of it: 304
// gives 310 and 31, while 20 is already a multiple and stays.
void TestStatsCalculations::roundedScaleTopAndStep_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("step");
    QTest::newRow("7") << QList<int>{3, 7, 1} << qint64(10) << qint64(1);
    QTest::newRow("20 stays") << QList<int>{20, 4} << qint64(20) << qint64(2);
    QTest::newRow("304") << QList<int>{304} << qint64(310) << qint64(31);
    QTest::newRow("densities of the unequal defaults")
        << QList<int>{5, 23, 1, 14, 12, 7, 4, 6, 24, 76, 8, 17, 34} << qint64(80) << qint64(8);
    // With nothing above zero the top is 1, not 0, so a height divided by the top stays defined;
    // the step of 0 makes each scale label 0.
    QTest::newRow("all zero") << QList<int>{0, 0, 0} << qint64(1) << qint64(0);
    QTest::newRow("negatives count as 0") << QList<int>{-5, -1} << qint64(1) << qint64(0);
    // 2147483650 does not fit in a 32-bit int, which is why top and step are fetched as qint64.
    QTest::newRow("the largest frequency rounds up past 32 bits")
        << QList<int>{2147483647} << qint64(2147483650) << qint64(214748365);
}

void TestStatsCalculations::roundedScaleTopAndStep() {
    QFETCH(QList<int>, values);
    QFETCH(qint64, top);
    QFETCH(qint64, step);
    const RoundedScale scale = roundedScale(values);
    QCOMPARE(scale.top, top);
    QCOMPARE(scale.step, step);
}

// Each class starts one above the end of the class before and has the first class's x2 - x1 as its
// span. With 1 to 15 the span is 14, so row 12 starts at 1 + 12 * 15 = 181 and ends at 195.
void TestStatsCalculations::equalClasses_data() {
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<QList<StatsClass>>("expected"); // the first three and the last
    QTest::newRow("x2 = 15: 1-15, 16-30, 31-45")
        << 1.0 << 15.0 << 12 << QList<StatsClass>{{1, 15}, {16, 30}, {31, 45}, {181, 195}};
    QTest::newRow("the defaults, 16 rows")
        << 1.0 << 5.0 << 15 << QList<StatsClass>{{1, 5}, {6, 10}, {11, 15}, {76, 80}};
    QTest::newRow("x2 = x1: classes one value wide")
        << 3.0 << 3.0 << 4 << QList<StatsClass>{{3, 3}, {4, 4}, {5, 5}, {7, 7}};
    // The first class keeps its 3.5, but later ones use the span 2.5 rounded to the even 2: 4.5 to
    // 6.5, then 7.5 to 9.5. Rounding up to 3 would start the third class at 8.5.
    QTest::newRow("a width of 2.5 rounds to 2")
        << 1.0 << 3.5 << 4 << QList<StatsClass>{{1, 3.5}, {4.5, 6.5}, {7.5, 9.5}, {13.5, 15.5}};
}

void TestStatsCalculations::equalClasses() {
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(int, lastRow);
    QFETCH(QList<StatsClass>, expected);
    const QList<StatsClass> classes = ::equalClasses(x1, x2, lastRow);
    QCOMPARE(classes.size(), lastRow + 1);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QList<StatsClass>{classes[0], classes[1], classes[2], classes.last()}), expected);
}

void TestStatsCalculations::densitiesAreFrequencyOverWidth() {
    // Widths 2, 2, 1 (14 to 14), 5, and 1 for a class whose x2 is below its x1.
    const QList<double> x1 = {1, 3, 14, 15, 30};
    const QList<double> x2 = {2, 4, 14, 19, 20};
    const QList<int> frequencies = {7, 5, 9, 12, 6};
    QCOMPARE(frequencyDensities(x1, x2, frequencies), (QList<double>{3.5, 2.5, 9, 2.4, 6}));
    // Both limits belong to the class, so the width is 19 - 15 + 1 = 5. Leaving out the 1 would
    // give a one-value class a width of 0 and its density a division by zero.
    QCOMPARE(classWidth(15, 19), 5.0);
    QCOMPARE(classWidth(30, 20), 1.0);
}

// The unequal histogram's default classes, rows 0 to 12.
void TestStatsCalculations::unequalDefaults() {
    const QList<double> x1 = {2, 14, 15, 20, 24, 25, 34, 38, 42, 44, 45, 50, 55};
    const QList<double> x2 = {13, 14, 19, 23, 24, 33, 37, 41, 43, 44, 49, 54, 55};
    const QList<int> frequencies = {64, 23, 7, 56, 12, 65, 14, 23, 47, 76, 42, 85, 34};
    QCOMPARE(frequencyDensities(x1, x2, frequencies),
             (QList<double>{64.0 / 12, 23, 7.0 / 5, 56.0 / 4, 12, 65.0 / 9, 14.0 / 4, 23.0 / 4,
                            47.0 / 2, 76, 42.0 / 5, 85.0 / 5, 34}));
    // The thirteen class widths add up to 54, so the 480 units of the axis are shared out at 480 /
    // 54 for each value; the first class, 2 to 13, takes 12 of those parts.
    const QList<double> widths = unequalBarWidths(x1, x2, 480);
    QCOMPARE(widths.size(), 13);
    QCOMPARE(widths[0], 480.0 * 12 / 54);
    QCOMPARE(widths[1], 480.0 / 54);
    double sum = 0;
    for (const double width : widths)
        sum += width;
    QVERIFY(qAbs(sum - 480) < 1e-9);
    // Every class one wide: equal bars.
    QCOMPARE(unequalBarWidths({1, 2, 3, 4}, {1, 2, 3, 0}, 480), QList<double>(4, 120.0));
}

void TestStatsCalculations::fiveStatistics_data() {
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QList<double>>("expected"); // lowest, Q1, median, Q3, highest
    // Classes 1-5, 6-10, 11-15, 16-20; the polygon joins (0, 0), (5, C1), (10, C2), ...
    QTest::newRow("k = 4, one in each class: the class ends")
        << QList<int>{1, 1, 1, 1} << QList<double>{1, 5, 10, 15, 20};
    // The total is 2, so the quartiles lie at 0.5, 1 and 1.5 on the running total: 7.5, 10 and
    // 12.5. Lowest and highest stay the limits of the whole table, 1 and 20, although the outer
    // classes are empty.
    QTest::newRow("k = 2 in the middle classes")
        << QList<int>{0, 1, 1, 0} << QList<double>{1, 7.5, 10, 12.5, 20};
    QTest::newRow("k = 1: inside its class, by its share")
        << QList<int>{0, 0, 1, 0} << QList<double>{1, 11.25, 12.5, 13.75, 20};
    // The total is 16. The running total reaches 4 at 5 and stays there up to 15; the median needs
    // 4 more of the last class's 12, and the upper quartile 8 more.
    QTest::newRow("the first quarter all in the first class, counted from 0 at x1 - 1")
        << QList<int>{4, 0, 0, 12} << QList<double>{1, 5, 15 + 4.0 / 12 * 5, 15 + 8.0 / 12 * 5, 20};
    QTest::newRow("k = 10: 2.5, 5 and 7.5 reached inside classes")
        << QList<int>{2, 3, 3, 2} << QList<double>{1, 5 + 0.5 / 3 * 5, 10, 10 + 2.5 / 3 * 5, 20};
}

void TestStatsCalculations::fiveStatistics() {
    QFETCH(QList<int>, frequencies);
    QFETCH(QList<double>, expected);
    const QList<double> x1 = {1, 6, 11, 16};
    const QList<double> x2 = {5, 10, 15, 20};
    const std::optional<FiveStatistics> found = ::fiveStatistics(x1, x2, frequencies);
    // Must come before the dereferences below, since an empty optional has no statistics to read.
    QVERIFY(found.has_value());
    const QList<double> statistics = {found->lowest, found->lowerQuartile, found->median,
                                      found->upperQuartile, found->highest};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(statistics[i] - expected[i]) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(statistics[i])));
}

// A table of zeros and a table without rows both give an empty optional, so callers must test for
// it before using the result.
void TestStatsCalculations::noObservationsGiveNoStatistics() {
    QVERIFY(!::fiveStatistics({1, 6}, {5, 10}, {0, 0}).has_value());
    QVERIFY(!::fiveStatistics({}, {}, {}).has_value());
}

// The cumulative chart's default classes 1-5 to 76-80 and frequencies, total 1202.
const QList<int> CumulativeFrequencies = {2,   23,  5,  14, 22, 60, 187, 304,
                                          285, 156, 78, 36, 18, 7,  4,   1};

// Matches classEnds row by row: index 0 is the class 1 to 5, index 1 the class 6 to 10.
QList<double> classStarts(int count) {
    QList<double> starts;
    for (int i = 0; i < count; ++i)
        starts.append(1 + 5 * i);
    return starts;
}

QList<double> classEnds(int count) {
    QList<double> ends;
    for (int i = 0; i < count; ++i)
        ends.append(5 + 5 * i);
    return ends;
}

// The quartiles and the median are where the cumulative frequency polygon reaches 300.5, 601
// and 901.5: the values its own drawing shows.
void TestStatsCalculations::cumulativeDefaults() {
    const QList<std::int64_t> sums = cumulativeFrequencies(CumulativeFrequencies);
    QCOMPARE(sums.size(), 16);
    QCOMPARE(sums.first(), std::int64_t(2));
    // Rows 0 to 7 are included in this entry: 313 up to row 6, plus the 304 of row 7.
    QCOMPARE(sums[7], std::int64_t(617));
    QCOMPARE(sums.last(), std::int64_t(1202));
    const std::optional<FiveStatistics> found =
        ::fiveStatistics(classStarts(16), classEnds(16), CumulativeFrequencies);
    QVERIFY(found.has_value());
    QCOMPARE(found->lowest, 1.0);
    // A quarter of 1202 is 300.5. The classes up to 30 hold 126, so 174.5 of the next class's 187
    // are needed, which puts the quartile at about 34.67.
    QVERIFY(qAbs(found->lowerQuartile - (30 + (300.5 - 126) / 187 * 5)) < 1e-9);
    QVERIFY(qAbs(found->lowerQuartile - 34.67) < 0.005);
    QVERIFY(qAbs(found->median - 39.74) < 0.005);
    QVERIFY(qAbs(found->upperQuartile - 44.99) < 0.005);
    QCOMPARE(found->highest, 80.0);
}

// Frequencies near the 32-bit limit: the statistics come from the running totals.
void TestStatsCalculations::largeFrequenciesNeedNoList() {
    // With M for the largest int, the total is 3M. The lower quartile, 0.75M, lies three quarters
    // into the first class, at 3.75; the median, 1.5M, halfway through the second, at 7.5. The
    // upper quartile, 2.25M, passes the empty third class and lies a quarter into the fourth, at
    // 16.25.
    const QList<int> frequencies = {2147483647, 2147483647, 0, 2147483647};
    const QList<std::int64_t> sums = cumulativeFrequencies(frequencies);
    // The 3 is widened first so that the expected product is itself computed in 64 bits.
    QCOMPARE(sums.last(), std::int64_t(3) * 2147483647);
    const std::optional<FiveStatistics> found =
        ::fiveStatistics(classStarts(4), classEnds(4), frequencies);
    QVERIFY(found.has_value());
    QVERIFY(qAbs(found->lowerQuartile - 3.75) < 1e-9);
    QVERIFY(qAbs(found->median - 7.5) < 1e-9);
    QVERIFY(qAbs(found->upperQuartile - 16.25) < 1e-9);
}

void TestStatsCalculations::boxPlotMarks_data() {
    QTest::addColumn<QList<double>>("statistics"); // lowest, Q1, median, Q3, highest
    QTest::addColumn<QList<double>>("marks");      // low, q1, median, q3, high
    // The cumulative chart's axis: 0 at x 50, each class end (5 apart) 30 further on.
    QTest::newRow("class ends at their points")
        << QList<double>{5, 10, 40, 75, 80} << QList<double>{80, 110, 290, 500, 530};
    QTest::newRow("between class ends, in proportion")
        << QList<double>{1, 34.67, 39.74, 44.99, 80}
        << QList<double>{56, 258.02, 288.44, 319.94, 530};
    QTest::newRow("equal values share one place")
        << QList<double>{12.5, 12.5, 12.5, 12.5, 12.5} << QList<double>(5, 125);
}

void TestStatsCalculations::boxPlotMarks() {
    QFETCH(QList<double>, statistics);
    QFETCH(QList<double>, marks);
    // Value 0 stands at 50 and each 5 of value adds 30, so a value lies at 50 + 6 * value: 1 at 56
    // and 34.67 at 258.02.
    const ClassAxis axis{0, 5, 50, 30};
    const BoxPlotMarks found = ::boxPlotMarks(
        {statistics[0], statistics[1], statistics[2], statistics[3], statistics[4]}, axis);
    const QList<double> placed = {found.low, found.lowerQuartile, found.median, found.upperQuartile,
                                  found.high};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(placed[i] - marks[i]) < 0.001, qPrintable(QString::number(placed[i])));
}

// Ends are whole degrees counted from 1. Each row adds its own rounded share to the end before it,
// and no end passes 360. A tenth-of-130 row is 27.69 degrees, rounded to 28, which gives 29, 57
// and so on to 337; the last would reach 365 and is held at 360.
void TestStatsCalculations::pieSectorEnds_data() {
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("13 rows of 10")
        << QList<int>(13, 10)
        << QList<int>{29, 57, 85, 113, 141, 169, 197, 225, 253, 281, 309, 337, 360};
    QTest::newRow("one row holds it all") << QList<int>{0, 50, 0} << QList<int>{1, 360, 360};
    // No row has a share, so the ends stay at the starting degree and no division by the total may
    // take place.
    QTest::newRow("total 0") << QList<int>{0, 0} << QList<int>{1, 1};
    QTest::newRow("a last row of 0 ends where it starts")
        << QList<int>{10, 10, 0} << QList<int>{181, 360, 360};
}

void TestStatsCalculations::pieSectorEnds() {
    QFETCH(QList<int>, frequencies);
    QFETCH(QList<int>, ends);
    QCOMPARE(::pieSectorEnds(frequencies), ends);
}

void TestStatsCalculations::pieSectorsStartAndLabel() {
    const QList<PieSector> sectors = pieSectors(QList<int>(13, 10));
    QCOMPARE(sectors.size(), 13);
    // The first sector is drawn from 0.001 although the ends are counted from 1; each later sector
    // starts at the end of the one before.
    QCOMPARE(sectors[0].from, 0.001);
    QCOMPARE(sectors[1].from, 29.0);
    QCOMPARE(sectors[12].from, 337.0);
    // Half of 27.69 degrees from the start of 1 degree.
    QVERIFY(qAbs(sectors[0].labelAngle - (1 + 360.0 / 130 * 10 / 2)) < 1e-9);
    QVERIFY(qAbs(sectors[0].labelAngle - 14.85) < 0.01);
}

// A row without a share has no width: it ends where it starts, and the pie begins at 0.001
// degrees with the first row that has one.
void TestStatsCalculations::pieRowsWithoutShareHaveNoWidth_data() {
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QList<double>>("from");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("row 12 at 0") << QList<int>{10, 10, 0} << QList<double>{0.001, 181, 360}
                                 << QList<int>{181, 360, 360};
    // Row 0 keeps the counting start of 1 as both start and end, and row 1 takes over the 0.001
    // start.
    QTest::newRow("row 0 at 0: the pie starts at row 1")
        << QList<int>{0, 10, 10} << QList<double>{1, 0.001, 181} << QList<int>{1, 181, 360};
    // 10 of 40020 is about 0.09 degrees and rounds to 0, so a row that does have observations can
    // still end up without width. Row 0 rounds to 360 and fills the pie.
    QTest::newRow("a share under half a degree")
        << QList<int>{40000, 10, 10} << QList<double>{0.001, 360, 360} << QList<int>{360, 360, 360};
}

void TestStatsCalculations::pieRowsWithoutShareHaveNoWidth() {
    QFETCH(QList<int>, frequencies);
    QFETCH(QList<double>, from);
    QFETCH(QList<int>, ends);
    const QList<PieSector> sectors = pieSectors(frequencies);
    // Stops the test before the loop if the row count is wrong, because sectors sets the loop's
    // limit and from and ends are indexed with it.
    QCOMPARE(sectors.size(), frequencies.size());
    for (int i = 0; i < sectors.size(); ++i) {
        QCOMPARE(sectors[i].from, from[i]);
        QCOMPARE(sectors[i].end, ends[i]);
    }
}

QTEST_GUILESS_MAIN(TestStatsCalculations)
#include "tst_stats_calculations.moc"
