// Thyristor formulas as tables: the latch through its switch sequences, the R1 C1 delay, the
// firing angle over the load range, and the triac's time constant, ramp and power.
#include "topics/power_supplies/scr_calculations.h"

#include <QTest>
#include <cmath>

// These tests call the formulas directly with no window, so a failure here points at the
// arithmetic or the text formatting rather than at drawing or switch handling.
class TestScrCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void latch_data();
    void latch();
    void timeDelay_data();
    void timeDelay();
    void firingAngle_data();
    void firingAngle();
    void triac_data();
    void triac();
};

// The first three columns are inputs, the last two results. All five rows fit latched = trigger or
// (latchedBefore and not reset), and on = latched and not reset.
void TestScrCalculations::latch_data() {
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<bool>("latchedBefore");
    QTest::addColumn<bool>("latched");
    QTest::addColumn<bool>("on");
    QTest::newRow("idle") << false << false << false << false << false;
    QTest::newRow("triggered") << false << true << false << true << true;
    QTest::newRow("trigger released, held") << false << false << true << true << true;
    QTest::newRow("reset") << true << false << true << false << false;
    // Both pressed: the trigger wins the latch, the reset keeps the output off.
    QTest::newRow("both") << true << true << false << true << false;
}

// The second call gets the first result as its earlier state with the switches unchanged. In the
// "both" row that turns latchedBefore from false to true, and the result must still be latched and
// off.
void TestScrCalculations::latch() {
    QFETCH(bool, reset);
    QFETCH(bool, trigger);
    QFETCH(bool, latchedBefore);
    QFETCH(bool, latched);
    QFETCH(bool, on);
    const ScrLatch result = scrLatch(reset, trigger, latchedBefore);
    QCOMPARE(result.latched, latched);
    QCOMPARE(result.on, on);
    // Working it out again from its own result changes nothing.
    const ScrLatch again = scrLatch(reset, trigger, result.latched);
    QCOMPARE(again.latched, result.latched);
    QCOMPARE(again.on, result.on);
}

// The whole line is compared, so spacing, the × sign and the unit prefix all count. The product
// appears plain and then with its unit: 0.27 = 270ms, 1 = 1s, and zero reads 0µs.
void TestScrCalculations::timeDelay_data() {
    QTest::addColumn<float>("ohms");
    QTest::addColumn<float>("farads");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 27000.0f << 1e-5f << "Time Delay = 27000 × 0.00001 = 0.27 = 270ms";
    QTest::newRow("one second") << 100000.0f << 1e-5f << "Time Delay = 100000 × 0.00001 = 1 = 1s";
    QTest::newRow("no resistance") << 0.0f << 1e-5f << "Time Delay = 0 × 0.00001 = 0 = 0µs";
}

void TestScrCalculations::timeDelay() {
    QFETCH(float, ohms);
    QFETCH(float, farads);
    QFETCH(QString, line);
    QCOMPARE(scrTimeDelayLine(ohms, farads), line);
}

// The angle is the load's share of 1000 ohms applied to 180°: 500 gives 90, and 252 gives 45.36,
// returned as the whole number 45.
void TestScrCalculations::firingAngle_data() {
    QTest::addColumn<float>("load");
    QTest::addColumn<int>("angle");
    QTest::newRow("default") << 500.0f << 90;
    QTest::newRow("limit") << 1000.0f << 180;
    QTest::newRow("none") << 0.0f << 0;
    QTest::newRow("rounded") << 252.0f << 45;
}

void TestScrCalculations::firingAngle() {
    QFETCH(float, load);
    QFETCH(int, angle);
    QCOMPARE(scrFiringAngle(load), angle);
}

// The ramp length is r1 × 0.09 and the angle r1 × 0.18, so 250 gives 22.5 and 45. Conduction is
// the rest of the half cycle: (180 - 45) / 180 = 75%.
void TestScrCalculations::triac_data() {
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("ramp");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("timeConstant");
    QTest::newRow("default") << 500.0f << 45.0f << 90.0f << "× 100 ) = 50%"
                             << "R,C time constant = 500 × 0.00001 = 0.005 = 5ms";
    QTest::newRow("250") << 250.0f << 22.5f << 45.0f << "× 100 ) = 75%"
                         << "R,C time constant = 250 × 0.00001 = 0.0025 = 2.50ms";
    QTest::newRow("none") << 0.0f << 0.0f << 0.0f << "× 100 ) = 100%"
                          << "R,C time constant = 0 × 0.00001 = 0 = 0µs";
}

// The computed floats are allowed a difference of 0.001, while the texts must match exactly. The
// check at 1000 ohms does not depend on the row and is repeated for each.
void TestScrCalculations::triac() {
    QFETCH(float, r1);
    QFETCH(float, ramp);
    QFETCH(float, angle);
    QFETCH(QString, ending);
    QFETCH(QString, timeConstant);
    const ScrTriac t = scrTriac(r1);
    QVERIFY(std::fabs(t.rampLength - ramp) < 1e-3f);
    QVERIFY(std::fabs(t.triggerAngle - angle) < 1e-3f);
    QCOMPARE(scrConductionEnding(t), ending);
    QCOMPARE(scrTimeConstantLine(r1, t), timeConstant);
    // The 1000-ohm limit fires at the end of the half cycle: practically no power.
    QVERIFY(std::fabs(scrTriac(1000).conductionPercent) < 1e-3f);
}

// Runs the tests without creating an application object, so code called from here must not need
// one.
QTEST_APPLESS_MAIN(TestScrCalculations)
#include "tst_scr_calculations.moc"
