// The statistics editor's arithmetic: the rounded scale, densities, the five box-plot
// statistics and the pie's sector ends.
#include "editors/stats_calculations.h"

#include <QTest>

class TestStatsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundedScaleTopAndStep_data();
    void roundedScaleTopAndStep();
    void densitiesRoundHalfToEven();
    void fiveStatistics_data();
    void fiveStatistics();
    void noObservationsGiveNoStatistics();
    void pieSectorEnds_data();
    void pieSectorEnds();
};

void TestStatsCalculations::roundedScaleTopAndStep_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::newRow("7") << QList<int>{3, 7, 1} << 10 << 1;
    QTest::newRow("20 stays") << QList<int>{20, 4} << 20 << 2;
    QTest::newRow("304") << QList<int>{304} << 310 << 31;
    QTest::newRow("densities of the unequal defaults")
        << QList<int>{5, 23, 1, 14, 12, 7, 4, 6, 24, 76, 8, 17, 34} << 80 << 8;
    QTest::newRow("all zero") << QList<int>{0, 0, 0} << 1 << 0;
    QTest::newRow("negatives count as 0") << QList<int>{-5, -1} << 1 << 0;
}

void TestStatsCalculations::roundedScaleTopAndStep() {
    QFETCH(QList<int>, values);
    QFETCH(int, top);
    QFETCH(int, step);
    const RoundedScale scale = roundedScale(values);
    QCOMPARE(scale.top, top);
    QCOMPARE(scale.step, step);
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

QTEST_GUILESS_MAIN(TestStatsCalculations)
#include "tst_stats_calculations.moc"
