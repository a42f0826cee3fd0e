// The RCL parallel window's sums: two and three branch currents combined with their phase
// sign, the ±90° without a resistor current, the shown voltage, and the branch currents of
// the waveforms with their 75-unit scale.
#include "topics/reactive/rcl_parallel_calculations.h"

#include <QTest>
#include <limits>

namespace {

// The bound itself passes. A NaN on either side makes the comparison false, so an expected NaN
// needs its own test.
bool near(float value, float expected, float tolerance) {
    return qAbs(value - expected) <= tolerance;
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that slot once
// per row.
class TestRclParallelCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void branches_data();
    void branches();
    void waveformCurrents_data();
    void waveformCurrents();
};

void TestRclParallelCalculations::branches_data() {
    QTest::addColumn<int>("kind"); // 0 RC, 1 RL, 2 RCL
    QTest::addColumn<float>("IR");
    QTest::addColumn<float>("IC");
    QTest::addColumn<float>("IL");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("resultant");
    QTest::addColumn<float>("phase");
    // The resultant is the root of IR² + IX²: 0.04 + 0.007225 gives 0.21731 A, and atan(0.085 /
    // 0.2) gives 23.03°.
    QTest::newRow("RC defaults: leads")
        << 0 << 0.2f << 0.085f << 0.0f << 5.0f << 0.21731f << 23.03f;
    QTest::newRow("RL defaults: lags") << 1 << 0.2f << 0.0f << 0.18f << 5.0f << 0.26907f << -41.99f;
    QTest::newRow("RC from 100 A: 10 V")
        << 0 << 60.0f << 40.0f << 0.0f << 10.0f << 72.111f << 33.69f;
    QTest::newRow("RC without IX: IR alone") << 0 << 0.2f << 0.0f << 0.0f << 5.0f << 0.2f << 0.0f;
    QTest::newRow("RC without IR: +90") << 0 << 0.0f << 0.085f << 0.0f << 5.0f << 0.085f << 90.0f;
    QTest::newRow("RL without IR: -90") << 1 << 0.0f << 0.0f << 0.18f << 5.0f << 0.18f << -90.0f;
    // No current at all points nowhere: the angle has no value.
    QTest::newRow("RC without any current")
        << 0 << 0.0f << 0.0f << 0.0f << 5.0f << 0.0f << std::numeric_limits<float>::quiet_NaN();
    // IC and IL oppose each other, so only their difference counts: 0.18 - 0.085 = 0.095 A, which
    // with 0.2 A gives 0.22142 A at -25.41°. Swapping the two flips the sign and nothing else.
    QTest::newRow("RCL defaults: lags")
        << 2 << 0.2f << 0.085f << 0.18f << 5.0f << 0.22142f << -25.41f;
    QTest::newRow("RCL IC larger: leads")
        << 2 << 0.2f << 0.18f << 0.085f << 5.0f << 0.22142f << 25.41f;
    QTest::newRow("RCL IC = IL: IR alone") << 2 << 0.2f << 0.1f << 0.1f << 5.0f << 0.2f << 0.0f;
    QTest::newRow("RCL without IR, IL larger")
        << 2 << 0.0f << 0.085f << 0.18f << 5.0f << 0.095f << -90.0f;
    QTest::newRow("RCL without IR, IC larger")
        << 2 << 0.0f << 0.18f << 0.085f << 5.0f << 0.095f << 90.0f;
    QTest::newRow("RCL without IR, equal")
        << 2 << 0.0f << 0.1f << 0.1f << 5.0f << 0.0f << std::numeric_limits<float>::quiet_NaN();
}

void TestRclParallelCalculations::branches() {
    QFETCH(int, kind);
    QFETCH(float, IR);
    QFETCH(float, IC);
    QFETCH(float, IL);
    QFETCH(float, voltage);
    QFETCH(float, resultant);
    QFETCH(float, phase);
    // The two-branch function takes one reactive current and a flag that is true for the inductor;
    // the flag decides the sign of the phase.
    const RclParallelCurrents c = kind == 0   ? rclParallelTwoBranches(IR, IC, false)
                                  : kind == 1 ? rclParallelTwoBranches(IR, IL, true)
                                              : rclParallelThreeBranches(IR, IC, IL);
    QCOMPARE(c.appliedVoltage, voltage);
    // The tolerance grows with the value, about 0.0072 for 72.111 A. The added 1e-6 keeps some
    // room where the resultant is 0.
    QVERIFY2(near(c.resultant, resultant, resultant * 1e-4f + 1e-6f),
             qPrintable(QString::number(c.resultant)));
    // NaN equals nothing, itself included, so the rows without a direction are checked by kind,
    // not by value.
    if (qIsNaN(phase))
        QVERIFY2(qIsNaN(c.phase), qPrintable(QString::number(c.phase)));
    else
        QVERIFY2(near(c.phase, phase, 0.005f), qPrintable(QString::number(c.phase)));
}

void TestRclParallelCalculations::waveformCurrents_data() {
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("IR");
    QTest::addColumn<float>("scale");
    // The scale is 75 over the sum of the branch currents: 75 / (0.1 + 0.04 + 0.02) = 468.75.
    QTest::newRow("defaults") << 100.0f << 0.1f << 468.75f;
    // Doubling V doubles the currents and halves the scale: the drawn amplitudes stay.
    QTest::newRow("V doubled") << 200.0f << 0.2f << 234.375f;
}

void TestRclParallelCalculations::waveformCurrents() {
    QFETCH(float, V);
    QFETCH(float, IR);
    QFETCH(float, scale);
    // With V fixed, 2500 ohms carries 0.4 of the current through 1000 ohms and 5000 ohms carries
    // 0.2 of it.
    const RclParallelBranchCurrents b = rclParallelBranchCurrents(V, 1000, 2500, 5000);
    QCOMPARE(b.IR, IR);
    QVERIFY(near(b.IC, IR * 0.4f, 1e-7f));
    QVERIFY(near(b.IL, IR * 0.2f, 1e-7f));
    QVERIFY(near(b.scale, scale, 1e-3f));
    // The height of the IR wave does not depend on V: 468.75 × 0.1 and 234.375 × 0.2 both give
    // 46.875.
    QVERIFY(near(b.scale * b.IR, 46.875f, 1e-4f));
    QVERIFY(near(b.scale * (b.IR + b.IC + b.IL), 75, 1e-4f));
    // The largest current is tried in first, second and third place, so that no argument is passed
    // over.
    QCOMPARE(rclParallelLargestCurrent(b.IR, b.IC, b.IL), b.IR);
    QCOMPARE(rclParallelLargestCurrent(0.1f, 0.3f, 0.2f), 0.3f);
    QCOMPARE(rclParallelLargestCurrent(0.1f, 0.2f, 0.3f), 0.3f);
}

QTEST_APPLESS_MAIN(TestRclParallelCalculations)
#include "tst_rcl_parallel_calculations.moc"
