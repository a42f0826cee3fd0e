// The RCL series window's sums: the three circuits' resultant, phase sign and shown current,
// the triangles of the applied voltage and the impedance, and the sine and cosine split.
#include "topics/reactive/rcl_series_calculations.h"

#include <QTest>

namespace {

bool near(float value, float expected, float tolerance) {
    return qAbs(value - expected) <= tolerance;
}

} // namespace

class TestRclSeriesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void circuits_data();
    void circuits();
    void triangles();
    void split_data();
    void split();
    void checkAngleHasTheFiguresItsLinesNeed_data();
    void checkAngleHasTheFiguresItsLinesNeed();
};

void TestRclSeriesCalculations::circuits_data() {
    QTest::addColumn<int>("kind"); // 0 RC, 1 RL, 2 RCL
    QTest::addColumn<float>("VR");
    QTest::addColumn<float>("VC");
    QTest::addColumn<float>("VL");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("resultant");
    QTest::addColumn<float>("phase");
    QTest::newRow("RC defaults: lags")
        << 0 << 5.0f << 10.0f << 0.0f << 0.0005f << 11.18f << -63.43f;
    QTest::newRow("RC from 100 V: 1 mA")
        << 0 << 60.0f << 40.0f << 0.0f << 0.001f << 72.11f << -33.69f;
    QTest::newRow("RL defaults: a whole degree")
        << 1 << 5.0f << 0.0f << 8.0f << 0.0005f << 9.43f << 58.0f;
    QTest::newRow("RL at 45 degrees") << 1 << 1.0f << 0.0f << 1.0f << 0.0005f << 1.414f << 45.0f;
    QTest::newRow("RCL defaults: inductive")
        << 2 << 5.0f << 10.0f << 25.0f << 0.0005f << 15.81f << 71.57f;
    QTest::newRow("RCL capacitive") << 2 << 5.0f << 25.0f << 10.0f << 0.0005f << 15.81f << -71.57f;
    QTest::newRow("RCL VC = VL: VR alone")
        << 2 << 5.0f << 10.0f << 10.0f << 0.0005f << 5.0f << 0.0f;
}

void TestRclSeriesCalculations::circuits() {
    QFETCH(int, kind);
    QFETCH(float, VR);
    QFETCH(float, VC);
    QFETCH(float, VL);
    QFETCH(float, current);
    QFETCH(float, resultant);
    QFETCH(float, phase);
    const RclSeriesCircuit c = kind == 0   ? rclSeriesRcCircuit(VR, VC)
                               : kind == 1 ? rclSeriesRlCircuit(VR, VL)
                                           : rclSeriesRclCircuit(VR, VC, VL);
    QCOMPARE(c.current, current);
    QVERIFY2(near(c.resultant, resultant, 0.005f), qPrintable(QString::number(c.resultant)));
    QVERIFY2(near(c.phase, phase, 0.005f), qPrintable(QString::number(c.phase)));
}

void TestRclSeriesCalculations::triangles() {
    const RclSeriesTriangle applied = rclSeriesAppliedVoltage(45, 60);
    QCOMPARE(applied.hypotenuse, 75.0f);
    QVERIFY(near(applied.angle, -53.13f, 0.005f));
    const RclSeriesTriangle rc = rclSeriesImpedance(3000, 5000);
    QVERIFY(near(rc.hypotenuse, 5830.95f, 0.01f));
    QVERIFY(near(rc.angle, 59.04f, 0.005f));
    const RclSeriesTriangle rl = rclSeriesImpedance(3000, 3500);
    QVERIFY(near(rl.hypotenuse, 4609.77f, 0.01f));
    QVERIFY(near(rl.angle, 49.40f, 0.005f));
}

void TestRclSeriesCalculations::split_data() {
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("VR");
    QTest::addColumn<float>("VL");
    QTest::newRow("45 degrees") << 45.0f << 70.71f << 70.71f;
    QTest::newRow("0 degrees: all across R") << 0.0f << 100.0f << 0.0f;
    // The cosine of 90 degrees by the single-precision constant is not quite 0.
    QTest::newRow("90 degrees: no residue") << 90.0f << 0.0f << 100.0f;
    QTest::newRow("above 90: VR negative") << 120.0f << -50.0f << 86.60f;
}

void TestRclSeriesCalculations::split() {
    QFETCH(float, angle);
    QFETCH(float, VR);
    QFETCH(float, VL);
    const RclSeriesSplit s = rclSeriesSplit(100, angle);
    QVERIFY2(near(s.VR, VR, qMax(qAbs(VR) * 1e-3f, 1e-9f)), qPrintable(QString::number(s.VR)));
    QVERIFY2(near(s.VL, VL, 0.005f), qPrintable(QString::number(s.VL)));
    // The three amplitudes of the graph make 120 units.
    QVERIFY(near(s.scale * (100 + qAbs(s.VL) + qAbs(s.VR)), 120, 0.001f));
}

// "VR = V × Cos (ø)" is checked with V as printed: an angle that rounds to 90 would give 0 for a
// VR of 1mV, so the angle shows the figures that give it.
void TestRclSeriesCalculations::checkAngleHasTheFiguresItsLinesNeed_data() {
    QTest::addColumn<float>("VR");
    QTest::addColumn<float>("VC");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("approximate");
    QTest::newRow("equal sides: the usual text") << 10.0f << 10.0f << "45" << false;
    QTest::newRow("3-4-5: two decimals hold") << 30.0f << 40.0f << "53.13" << false;
    QTest::newRow("1mV beside 60V: not Cos (90)") << 0.001f << 60.0f << "89.999" << false;
    // 89.999999 would read as a Single's binary error of 90: the lines say "≈" instead.
    QTest::newRow("1µV beside 60V: approximate") << 0.000001f << 60.0f << "90" << true;
}

void TestRclSeriesCalculations::checkAngleHasTheFiguresItsLinesNeed() {
    QFETCH(float, VR);
    QFETCH(float, VC);
    QFETCH(QString, angle);
    QFETCH(bool, approximate);
    const RclSeriesCheckAngle check = rclSeriesCheckAngle(VR, VC);
    QCOMPARE(check.text, angle);
    QCOMPARE(check.approximate, approximate);
}

QTEST_APPLESS_MAIN(TestRclSeriesCalculations)
#include "tst_rcl_series_calculations.moc"
