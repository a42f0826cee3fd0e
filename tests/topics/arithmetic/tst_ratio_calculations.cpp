// The ratio window's results in single precision: the bar's part lengths and left end, and
// a quantity's shares with their column heights.
#include "common/shared_state.h"
#include "topics/arithmetic/ratio_calculations.h"

#include <QTest>

namespace {

// Checks ratioBar and ratioShares as plain functions, with no window. Rows give the inputs and the
// expected values to two decimals; the tests call the function once per row and compare part by
// part through this helper. Its tolerance of 0.01 leaves room for the rounding of the expected
// figures, such as 206.67 for 206.666…, as well as for single precision.
bool near(float actual, float expected) {
    return std::abs(actual - expected) < 0.01f;
}

} // namespace

class TestRatioCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every data row, not just once per test, so each row starts from
    // freshly reset shared state.
    void init() { ResetSharedState(); }

    void bar_data();
    void bar();
    void shares_data();
    void shares();
};

void TestRatioCalculations::bar_data() {
    QTest::addColumn<QList<float>>("parts");
    QTest::addColumn<QList<float>>("lengths");
    QTest::addColumn<float>("left");
    // The three lengths share out 620 units: 25 ÷ 42 × 620 = 369.05. A left end of 40 puts the
    // middle of the bar at 40 + 310 = 350, which is also where the empty bar ends up in the last
    // row.
    QTest::newRow("defaults") << QList<float>{25, 12, 5} << QList<float>{369.05f, 177.14f, 73.81f}
                              << 40.0f;
    QTest::newRow("equal") << QList<float>{1, 1, 1} << QList<float>{206.67f, 206.67f, 206.67f}
                           << 40.0f;
    QTest::newRow("a part of 0") << QList<float>{3, 0, 1} << QList<float>{465, 0, 155} << 40.0f;
    // Nothing to divide by: no lengths, the bar's end in the middle.
    QTest::newRow("all 0") << QList<float>{0, 0, 0} << QList<float>{0, 0, 0} << 350.0f;
}

void TestRatioCalculations::bar() {
    QFETCH(QList<float>, parts);
    QFETCH(QList<float>, lengths);
    const RatioBar bar = ratioBar(parts[0], parts[1], parts[2]);
    QCOMPARE(bar.parts, parts[0] + parts[1] + parts[2]);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(near(bar.lengths[k], lengths[k]), qPrintable(QString::number(bar.lengths[k])));
    // QTEST reads the "left" column itself, so it needs no QFETCH.
    QTEST(bar.left, "left");
}

void TestRatioCalculations::shares_data() {
    QTest::addColumn<float>("quantity");
    QTest::addColumn<QList<float>>("parts");
    QTest::addColumn<QList<float>>("shares");
    QTest::addColumn<QList<float>>("heights");
    // Heights share out 200 units by parts alone: 25 ÷ 42 × 200 = 119.05. The next row has a
    // quantity of 125 and still uses 200, as 5 ÷ 23 × 200 = 43.48.
    QTest::newRow("defaults") << 500.0f << QList<float>{25, 12, 5}
                              << QList<float>{297.62f, 142.86f, 59.52f}
                              << QList<float>{119.05f, 57.14f, 23.81f};
    QTest::newRow("the notes' example")
        << 125.0f << QList<float>{5, 8, 10} << QList<float>{27.17f, 43.48f, 54.35f}
        << QList<float>{43.48f, 69.57f, 86.96f};
    // Without a quantity the heights are 0 too, although the parts 5, 8 and 10 could still be put
    // in proportion.
    QTest::newRow("no quantity") << 0.0f << QList<float>{5, 8, 10} << QList<float>{0, 0, 0}
                                 << QList<float>{0, 0, 0};
    QTest::newRow("no parts") << 500.0f << QList<float>{0, 0, 0} << QList<float>{0, 0, 0}
                              << QList<float>{0, 0, 0};
}

void TestRatioCalculations::shares() {
    QFETCH(float, quantity);
    QFETCH(QList<float>, parts);
    QFETCH(QList<float>, shares);
    QFETCH(QList<float>, heights);
    const RatioShares result = ratioShares(quantity, parts[0], parts[1], parts[2]);
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(near(result.shares[k], shares[k]), qPrintable(QString::number(result.shares[k])));
        QVERIFY2(near(result.heights[k], heights[k]),
                 qPrintable(QString::number(result.heights[k])));
    }
}

// Creates only a core application, which is enough because no window or picture is used here.
QTEST_GUILESS_MAIN(TestRatioCalculations)
#include "tst_ratio_calculations.moc"
