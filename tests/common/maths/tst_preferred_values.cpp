// The preferred values: the E12 series as every other E24 value, the nearest value on a ratio
// scale across decades, and the colour bands of values.
#include "common/maths/preferred_values.h"
#include "common/maths/resistor_colour_code.h"

#include <QTest>

// Checks the preferred resistor values in three steps: the series tables themselves, the choice of
// the nearest value for a resistance, and the split of a value into colour bands. The last two are
// driven by tables whose rows are fetched by column name.
class TestPreferredValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void e12IsEveryOtherE24Value();
    void nearest_data();
    void nearest();
    void colourBands_data();
    void colourBands();
};

void TestPreferredValues::e12IsEveryOtherE24Value() {
    const std::span<const double> e12 = preferredDecade(PreferredSeries::E12);
    const QList<double> expected{1, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    QCOMPARE(QList<double>(e12.begin(), e12.end()), expected);
    // E12 is compared value by value, E24 by its count and its two ends.
    const std::span<const double> e24 = preferredDecade(PreferredSeries::E24);
    QCOMPARE(e24.size(), std::size_t{24});
    QCOMPARE(e24.front(), 1.0);
    QCOMPARE(e24.back(), 9.1);
}

void TestPreferredValues::nearest_data() {
    QTest::addColumn<double>("resistance");
    QTest::addColumn<int>("series"); // 12 or 24
    QTest::addColumn<double>("expected");
    // By ratio 4.7 is closer (5/4.7 = 1.064, 5.6/5 = 1.12). E24 also has 5.1, at a ratio of 1.02,
    // so the same input gives another answer in the next row.
    QTest::newRow("5k, E12") << 5000.0 << 12 << 4700.0;
    QTest::newRow("5k, E24") << 5000.0 << 24 << 5100.0;
    QTest::newRow("a table value stands") << 680.0 << 12 << 680.0;
    // 9.5 is nearer 10 than 8.2 by ratio (10/9.5 = 1.053, 9.5/8.2 = 1.159): the next decade.
    QTest::newRow("up into the next decade") << 9.5 << 12 << 10.0;
    // Between 4.7 and 5.6 the arithmetic middle is 5.15, the ratio middle √(4.7×5.6) = 5.13.
    QTest::newRow("ratio, not difference") << 5140.0 << 12 << 5600.0;
    QTest::newRow("below one ohm") << 0.5 << 24 << 0.51;
    // 2.3 lies midway between 2.2 and 2.4 by difference, but the ratio middle is about 2.298, so
    // the upper value wins.
    QTest::newRow("megohms") << 2.3e6 << 24 << 2.4e6;
}

void TestPreferredValues::nearest() {
    QFETCH(double, resistance);
    QFETCH(int, series);
    QFETCH(double, expected);
    const std::optional<double> value = nearestPreferredValue(
        resistance, series == 12 ? PreferredSeries::E12 : PreferredSeries::E24);
    // A failed check returns from the test, so the value is not dereferenced below when it is
    // empty.
    QVERIFY(value.has_value());
    // The tolerance scales with the expected value, as results run from 0.51 to 2.4 million; for
    // 4700 it is 4.7e-9.
    QVERIFY2(std::abs(*value - expected) <= expected * 1e-12, qPrintable(QString::number(*value)));
}

void TestPreferredValues::colourBands_data() {
    QTest::addColumn<float>("resistance");
    QTest::addColumn<int>("decade");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    // The decade is the power of ten of the first digit. Two digits are read as one number, so the
    // multiplier is one less: 4700 = 47 x 10^2, and 1.5 = 15 x 10^-1.
    QTest::newRow("4.7k: yellow violet red") << 4700.0f << 3 << 4 << 7 << 2;
    QTest::newRow("10R: brown black black") << 10.0f << 1 << 1 << 0 << 0;
    QTest::newRow("1.5R: gold multiplier") << 1.5f << 0 << 1 << 5 << -1;
    QTest::newRow("9.1M") << 9100000.0f << 6 << 9 << 1 << 5;
}

void TestPreferredValues::colourBands() {
    QFETCH(float, resistance);
    QFETCH(int, decade);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    const ColourBands bands = colourBandsOf(resistance, decade);
    QCOMPARE(bands.first, first);
    QCOMPARE(bands.second, second);
    QCOMPARE(bands.multiplier, multiplier);
    // The colour table is indexed by digit, so 4 gives yellow. The name's trailing blank is part
    // of the comparison.
    QCOMPARE(bandColours()[4].name, QStringLiteral("YELLOW "));
}

QTEST_GUILESS_MAIN(TestPreferredValues)
#include "tst_preferred_values.moc"
