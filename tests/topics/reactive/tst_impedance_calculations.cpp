// The impedance window's sums: series and parallel RC, RL and RCL circuits with their own
// 2π constants, the sign of the RCL angles, resonance, and failing steps that leave 0.
#include "topics/reactive/impedance_calculations.h"

#include <QTest>

namespace {

bool near(float value, float expected, float tolerance) {
    return qAbs(value - expected) <= tolerance;
}

} // namespace

class TestImpedanceCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void series_data();
    void series();
    void parallel_data();
    void parallel();
    void admittanceAgreesWithTheParallelCircuit_data();
    void admittanceAgreesWithTheParallelCircuit();
    void failingStepsLeaveZero();
};

void TestImpedanceCalculations::series_data() {
    QTest::addColumn<int>("kind"); // 0 RC, 1 RL, 2 RCL
    QTest::addColumn<float>("C");
    QTest::addColumn<float>("L");
    QTest::addColumn<float>("Xc");
    QTest::addColumn<float>("XL");
    QTest::addColumn<float>("Z");
    QTest::addColumn<float>("angle");
    // R 100 ohms and F 50 Hz throughout.
    QTest::newRow("RC with 2 × 3.1415927")
        << 0 << 1e-4f << 0.0f << 31.831f << 0.0f << 104.94f << 17.657f;
    QTest::newRow("RL") << 1 << 0.0f << 0.5f << 0.0f << 157.080f << 186.21f << 57.52f;
    QTest::newRow("RCL with 6.28") << 2 << 1e-4f << 0.5f << 31.847f << 157.0f << 160.20f << 51.37f;
    QTest::newRow("RCL capacitive: negative angle")
        << 2 << 1e-5f << 0.1f << 318.47f << 31.4f << 303.99f << -70.79f;
    QTest::newRow("RCL at resonance")
        << 2 << 1.0f / (314.0f * 314.0f * 0.5f) << 0.5f << 157.0f << 157.0f << 100.0f << 0.0f;
}

void TestImpedanceCalculations::series() {
    QFETCH(int, kind);
    QFETCH(float, C);
    QFETCH(float, L);
    QFETCH(float, Xc);
    QFETCH(float, XL);
    QFETCH(float, Z);
    QFETCH(float, angle);
    const SeriesImpedance s = kind == 0   ? impedanceRcSeries(100, C, 50)
                              : kind == 1 ? impedanceRlSeries(100, L, 50)
                                          : impedanceRclSeries(100, C, L, 50);
    // The RC and RL reactances are worked from 2π × F, the RCL ones from F × 6.28: ω is the
    // one each works from.
    QCOMPARE(s.w, kind == 2 ? 314.0f : 2.0f * 3.1415927f * 50.0f);
    QVERIFY2(near(s.Xc, Xc, 0.01f), qPrintable(QString::number(s.Xc)));
    QVERIFY2(near(s.XL, XL, 0.01f), qPrintable(QString::number(s.XL)));
    QVERIFY2(near(s.Z, Z, 0.01f), qPrintable(QString::number(s.Z)));
    QVERIFY2(near(s.angle, angle, 0.01f), qPrintable(QString::number(s.angle)));
}

void TestImpedanceCalculations::parallel_data() {
    QTest::addColumn<int>("kind"); // 0 RC, 1 RL, 2 RCL
    QTest::addColumn<float>("C");
    QTest::addColumn<float>("I");
    QTest::addColumn<float>("Z");
    QTest::addColumn<float>("phase");
    // V 50, R 100, L 0.5, F 50.
    QTest::newRow("RC") << 0 << 1e-4f << 1.648f << 30.35f << 72.33f;
    QTest::newRow("RL") << 1 << 1e-4f << 0.5928f << 84.34f << 32.49f;
    QTest::newRow("RCL, IC larger: leads") << 2 << 1e-4f << 1.349f << 37.08f << 68.24f;
    QTest::newRow("RCL, IL larger: lags") << 2 << 1e-6f << 0.5844f << 85.55f << -31.18f;
    QTest::newRow("RCL, IC equal to IL")
        << 2 << 1.0f / (2 * 3.1415927f * 50 * 157.0796f) << 0.5f << 100.0f << 0.0f;
}

void TestImpedanceCalculations::parallel() {
    QFETCH(int, kind);
    QFETCH(float, C);
    QFETCH(float, I);
    QFETCH(float, Z);
    QFETCH(float, phase);
    const ParallelImpedance p = kind == 0   ? impedanceRcParallel(50, 100, C, 50)
                                : kind == 1 ? impedanceRlParallel(50, 100, 0.5f, 50)
                                            : impedanceRclParallel(50, 100, C, 0.5f, 50);
    QCOMPARE(p.IR, 0.5f);
    QVERIFY2(near(p.I, I, 0.001f), qPrintable(QString::number(p.I)));
    QVERIFY2(near(p.Z, Z, 0.01f), qPrintable(QString::number(p.Z)));
    QVERIFY2(near(p.phase, phase, 0.01f), qPrintable(QString::number(p.phase)));
    // Z is V over the total current.
    QVERIFY(near(p.Z * p.I, 50, 0.05f));
}

void TestImpedanceCalculations::admittanceAgreesWithTheParallelCircuit_data() {
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("C");
    QTest::addColumn<float>("F");
    QTest::newRow("defaults") << 100.0f << 1e-4f << 50.0f;
    QTest::newRow("small C, high F") << 4700.0f << 2.2e-9f << 15000.0f;
    QTest::newRow("large R") << 1e6f << 1e-6f << 1.0f;
}

void TestImpedanceCalculations::admittanceAgreesWithTheParallelCircuit() {
    QFETCH(float, R);
    QFETCH(float, C);
    QFETCH(float, F);
    const Admittance a = impedanceAdmittance(R, C, F);
    const ParallelImpedance p = impedanceRcParallel(1, R, C, F);
    QCOMPARE(a.Xc, p.Xc);
    QCOMPARE(a.G, 1 / R);
    QVERIFY(qAbs(a.Z - p.Z) <= p.Z * 1e-5f);
}

void TestImpedanceCalculations::failingStepsLeaveZero() {
    // No capacitance: the reciprocal fails and Xc stays 0, so Z is R (RC) and the RL-like
    // value (RCL).
    const SeriesImpedance rc = impedanceRcSeries(100, 0, 50);
    QCOMPARE(rc.Xc, 0.0f);
    QCOMPARE(rc.Z, 100.0f);
    const SeriesImpedance rcl = impedanceRclSeries(100, 0, 0.5f, 50);
    QCOMPARE(rcl.Xc, 0.0f);
    QVERIFY(near(rcl.Z, 186.14f, 0.01f));
    // No resistance: the angle's division fails and stays 0; Z is |Xc - XL|.
    const SeriesImpedance noR = impedanceRclSeries(0, 1e-4f, 0.5f, 50);
    QCOMPARE(noR.angle, 0.0f);
    QVERIFY(near(noR.Z, 125.15f, 0.01f));
    // Overflowing products leave 0 rather than an infinite reactance.
    const ParallelImpedance huge = impedanceRclParallel(3e38f, 1e-30f, 3e38f, 3e38f, 3e38f);
    for (float value : {huge.Xc, huge.XL, huge.IR, huge.IC, huge.IL, huge.I, huge.Z, huge.phase})
        QVERIFY(std::isfinite(value));
}

QTEST_APPLESS_MAIN(TestImpedanceCalculations)
#include "tst_impedance_calculations.moc"
