// The statistics editor's arithmetic: the rounded scale, equal classes, densities and bar
// widths, the five box-plot statistics and their marks, and the pie's sectors.
#include "editors/stats_calculations.h"

#include <QTest>

class TestStatsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundedScaleTopAndStep_data();
    void roundedScaleTopAndStep();
    void equalClasses_data();
    void equalClasses();
    void densitiesRoundHalfToEven();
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
};

void TestStatsCalculations::roundedScaleTopAndStep_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("step");
    QTest::newRow("7") << QList<int>{3, 7, 1} << qint64(10) << qint64(1);
    QTest::newRow("20 stays") << QList<int>{20, 4} << qint64(20) << qint64(2);
    QTest::newRow("304") << QList<int>{304} << qint64(310) << qint64(31);
    QTest::newRow("densities of the unequal defaults")
        << QList<int>{5, 23, 1, 14, 12, 7, 4, 6, 24, 76, 8, 17, 34} << qint64(80) << qint64(8);
    QTest::newRow("all zero") << QList<int>{0, 0, 0} << qint64(1) << qint64(0);
    QTest::newRow("negatives count as 0") << QList<int>{-5, -1} << qint64(1) << qint64(0);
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
    QCOMPARE((QList<StatsClass>{classes[0], classes[1], classes[2], classes.last()}), expected);
}

void TestStatsCalculations::densitiesRoundHalfToEven() {
    // Widths 2, 2, 1 (14 to 14), 5, and 1 for a class whose x2 is below its x1.
    const QList<double> x1 = {1, 3, 14, 15, 30};
    const QList<double> x2 = {2, 4, 14, 19, 20};
    const QList<int> frequencies = {7, 5, 9, 12, 6};
    QCOMPARE(frequencyDensities(x1, x2, frequencies), (QList<int>{4, 2, 9, 2, 6}));
    QCOMPARE(classWidth(15, 19), 5.0);
    QCOMPARE(classWidth(30, 20), 1.0);
}

// The unequal histogram's default classes, rows 0 to 12.
void TestStatsCalculations::unequalDefaults() {
    const QList<double> x1 = {2, 14, 15, 20, 24, 25, 34, 38, 42, 44, 45, 50, 55};
    const QList<double> x2 = {13, 14, 19, 23, 24, 33, 37, 41, 43, 44, 49, 54, 55};
    const QList<int> frequencies = {64, 23, 7, 56, 12, 65, 14, 23, 47, 76, 42, 85, 34};
    QCOMPARE(frequencyDensities(x1, x2, frequencies),
             (QList<int>{5, 23, 1, 14, 12, 7, 4, 6, 24, 76, 8, 17, 34}));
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
    // Classes 1-5, 6-10, 11-15, 16-20: each observation at x1 + 2.5.
    QTest::newRow("k = 4: positions 1, 1, 2, 3, 4")
        << QList<int>{1, 1, 1, 1} << QList<double>{3.5, 3.5, 8.5, 13.5, 18.5};
    QTest::newRow("k = 2: the lower quartile is the first, not 0")
        << QList<int>{0, 1, 1, 0} << QList<double>{8.5, 8.5, 8.5, 13.5, 13.5};
    QTest::newRow("k = 1: every statistic the one observation")
        << QList<int>{0, 0, 1, 0} << QList<double>{13.5, 13.5, 13.5, 13.5, 13.5};
    // k = 10: positions 2.5 -> 2, 5, 7.5 -> 8.
    QTest::newRow("k = 10, halves to even")
        << QList<int>{2, 3, 3, 2} << QList<double>{3.5, 3.5, 8.5, 13.5, 18.5};
}

void TestStatsCalculations::fiveStatistics() {
    QFETCH(QList<int>, frequencies);
    QFETCH(QList<double>, expected);
    const QList<double> x1 = {1, 6, 11, 16};
    const std::optional<FiveStatistics> found = ::fiveStatistics(x1, 5, frequencies);
    QVERIFY(found.has_value());
    QCOMPARE((QList<double>{found->lowest, found->lowerQuartile, found->median,
                            found->upperQuartile, found->highest}),
             expected);
}

void TestStatsCalculations::noObservationsGiveNoStatistics() {
    QVERIFY(!::fiveStatistics({1, 6}, 5, {0, 0}).has_value());
    QVERIFY(!::fiveStatistics({}, 5, {}).has_value());
}

// The cumulative chart's default classes 1-5 to 76-80 and frequencies, total 1202.
const QList<int> CumulativeFrequencies = {2,   23,  5,  14, 22, 60, 187, 304,
                                          285, 156, 78, 36, 18, 7,  4,   1};

QList<double> classStarts(int count) {
    QList<double> starts;
    for (int i = 0; i < count; ++i)
        starts.append(1 + 5 * i);
    return starts;
}

void TestStatsCalculations::cumulativeDefaults() {
    const QList<std::int64_t> sums = cumulativeFrequencies(CumulativeFrequencies);
    QCOMPARE(sums.size(), 16);
    QCOMPARE(sums.first(), std::int64_t(2));
    QCOMPARE(sums[7], std::int64_t(617));
    QCOMPARE(sums.last(), std::int64_t(1202));
    // Positions 1, 300, 601, 902 and 1202.
    const std::optional<FiveStatistics> found =
        ::fiveStatistics(classStarts(16), 5, CumulativeFrequencies);
    QVERIFY(found.has_value());
    QCOMPARE((QList<double>{found->lowest, found->lowerQuartile, found->median,
                            found->upperQuartile, found->highest}),
             (QList<double>{3.5, 33.5, 38.5, 43.5, 78.5}));
}

// Frequencies near the 32-bit limit: the statistics come from the running totals.
void TestStatsCalculations::largeFrequenciesNeedNoList() {
    const QList<int> frequencies = {2147483647, 2147483647, 0, 2147483647};
    const QList<std::int64_t> sums = cumulativeFrequencies(frequencies);
    QCOMPARE(sums.last(), std::int64_t(3) * 2147483647);
    const std::optional<FiveStatistics> found = ::fiveStatistics(classStarts(4), 5, frequencies);
    QVERIFY(found.has_value());
    QCOMPARE((QList<double>{found->lowest, found->lowerQuartile, found->median,
                            found->upperQuartile, found->highest}),
             (QList<double>{3.5, 3.5, 8.5, 18.5, 18.5}));
}

void TestStatsCalculations::boxPlotMarks_data() {
    QTest::addColumn<QList<double>>("statistics"); // lowest, Q1, median, Q3, highest
    QTest::addColumn<QList<double>>("marks");      // low, q1, q3, high
    // bs = 1100 / 197.5.
    QTest::newRow("the cumulative defaults") << QList<double>{3.5, 33.5, 38.5, 43.5, 78.5}
                                             << QList<double>{105.06, 272.15, 327.85, 522.78};
    QTest::newRow("equal values share the median's place")
        << QList<double>{8.5, 8.5, 8.5, 8.5, 8.5} << QList<double>{300, 300, 300, 300};
    QTest::newRow("statistics that sum to 0 stand at the median")
        << QList<double>{-1, -0.5, 0, 0.5, 1} << QList<double>{300, 300, 300, 300};
}

void TestStatsCalculations::boxPlotMarks() {
    QFETCH(QList<double>, statistics);
    QFETCH(QList<double>, marks);
    const BoxPlotMarks found =
        ::boxPlotMarks({statistics[0], statistics[1], statistics[2], statistics[3], statistics[4]});
    const QList<double> placed = {found.low, found.lowerQuartile, found.upperQuartile, found.high};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(placed[i] - marks[i]) < 0.01, qPrintable(QString::number(placed[i])));
}

void TestStatsCalculations::pieSectorEnds_data() {
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("13 rows of 10")
        << QList<int>(13, 10)
        << QList<int>{29, 57, 85, 113, 141, 169, 197, 225, 253, 281, 309, 337, 360};
    QTest::newRow("one row holds it all") << QList<int>{0, 50, 0} << QList<int>{1, 360, 360};
    QTest::newRow("total 0") << QList<int>{0, 0} << QList<int>{1, 1};
}

void TestStatsCalculations::pieSectorEnds() {
    QFETCH(QList<int>, frequencies);
    QFETCH(QList<int>, ends);
    QCOMPARE(::pieSectorEnds(frequencies), ends);
}

void TestStatsCalculations::pieSectorsStartAndLabel() {
    const QList<PieSector> sectors = pieSectors(QList<int>(13, 10));
    QCOMPARE(sectors.size(), 13);
    QCOMPARE(sectors[0].from, 0.001);
    QCOMPARE(sectors[1].from, 29.0);
    QCOMPARE(sectors[12].from, 337.0);
    // Half of 27.69 degrees from the start of 1 degree.
    QVERIFY(qAbs(sectors[0].labelAngle - (1 + 360.0 / 130 * 10 / 2)) < 1e-9);
    QVERIFY(qAbs(sectors[0].labelAngle - 14.85) < 0.01);
}

QTEST_GUILESS_MAIN(TestStatsCalculations)
#include "tst_stats_calculations.moc"
