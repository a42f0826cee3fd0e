// The impedance window's sums: series and parallel RC, RL and RCL circuits with their own
// 2π constants, the sign of the RCL angles, resonance, results beyond the Single range, and
// steps with no value that leave every result worked from them undefined.
#include "topics/reactive/impedance_calculations.h"

#include <QTest>
#include <cmath>

namespace {

bool near(double value, double expected, double tolerance) {
    return qAbs(value - expected) <= tolerance;
}

// Whether a result agrees with the expected value to seven significant figures.
bool sameFigures(double value, double expected) {
    return qAbs(value - expected) <= qAbs(expected) * 1e-6;
}

// A result of one circuit with every entry at `entry`, named as the window prints it.
double resultWithEvery(const QString& circuit, const QString& result, float e) {
    if (circuit == "RC series") {
        const SeriesImpedance s = impedanceRcSeries(e, e, e);
        return result == "Xc" ? s.Xc : result == "Z" ? s.Z : s.angle;
    }
    if (circuit == "RL series") {
        const SeriesImpedance s = impedanceRlSeries(e, e, e);
        return result == "XL" ? s.XL : result == "Z" ? s.Z : s.angle;
    }
    if (circuit == "RCL series") {
        const SeriesImpedance s = impedanceRclSeries(e, e, e, e);
        return result == "Xc" ? s.Xc : result == "XL" ? s.XL : result == "Z" ? s.Z : s.angle;
    }
    if (circuit == "Admittance") {
        const Admittance a = impedanceAdmittance(e, e, e);
        return result == "Xc" ? a.Xc : result == "Bc" ? a.Bc : result == "Y" ? a.Y : a.Z;
    }
    const ParallelImpedance p = circuit == "RC parallel"   ? impedanceRcParallel(e, e, e, e)
                                : circuit == "RL parallel" ? impedanceRlParallel(e, e, e, e)
                                                           : impedanceRclParallel(e, e, e, e, e);
    return result == "IC"   ? p.IC
           : result == "IL" ? p.IL
           : result == "I"  ? p.I
           : result == "Z"  ? p.Z
                            : p.phase;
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
    void resultsBeyondTheSingleRange_data();
    void resultsBeyondTheSingleRange();
    void resultsOfRoundDecimals_data();
    void resultsOfRoundDecimals();
    void stepsWithNoValueStayUndefined();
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
    QVERIFY(sameFigures(s.w, kind == 2 ? 314.0 : 2 * 3.1415927 * 50));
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
    QCOMPARE(p.IR, 0.5);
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
    QCOMPARE(a.G, 1.0 / R);
    QVERIFY(sameFigures(a.Z, p.Z));
}

// Every entry at its largest or smallest: the reactances, currents and impedances lie far
// beyond the Single range and keep their values, not 0.
void TestImpedanceCalculations::resultsBeyondTheSingleRange_data() {
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<float>("entry");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("expected");
    const double twoPi = 2 * 3.1415927;
    QTest::newRow("RC series, all 1E-30: Xc")
        << "RC series" << 1e-30f << "Xc" << 1 / (twoPi * 1e-60);
    QTest::newRow("RC series, all 1E-30: Z") << "RC series" << 1e-30f << "Z" << 1 / (twoPi * 1e-60);
    QTest::newRow("RL series, all 1E30: XL") << "RL series" << 1e30f << "XL" << twoPi * 1e60;
    QTest::newRow("RL series, all 1E30: Z") << "RL series" << 1e30f << "Z" << twoPi * 1e60;
    QTest::newRow("RCL series, all 1E30: XL") << "RCL series" << 1e30f << "XL" << 6.28e60;
    QTest::newRow("RCL series, all 1E30: Z") << "RCL series" << 1e30f << "Z" << 6.28e60;
    QTest::newRow("RCL series, all 1E-30: Xc") << "RCL series" << 1e-30f << "Xc" << 1 / 6.28e-60;
    QTest::newRow("RC parallel, all 1E30: IC") << "RC parallel" << 1e30f << "IC" << 6.28e90;
    QTest::newRow("RC parallel, all 1E30: I") << "RC parallel" << 1e30f << "I" << 6.28e90;
    QTest::newRow("RC parallel, all 1E30: Z") << "RC parallel" << 1e30f << "Z" << 1 / 6.28e60;
    QTest::newRow("RL parallel, all 1E-30: IL")
        << "RL parallel" << 1e-30f << "IL" << 1e-30 / 6.28e-60;
    QTest::newRow("RL parallel, all 1E-30: Z") << "RL parallel" << 1e-30f << "Z" << 6.28e-60;
    QTest::newRow("RCL parallel, all 1E30: IC") << "RCL parallel" << 1e30f << "IC" << twoPi * 1e90;
    QTest::newRow("RCL parallel, all 1E30: Z")
        << "RCL parallel" << 1e30f << "Z" << 1 / (twoPi * 1e60);
    QTest::newRow("RCL parallel, all 1E-30: IL")
        << "RCL parallel" << 1e-30f << "IL" << 1e-30 / (twoPi * 1e-60);
    QTest::newRow("admittance, all 1E30: Bc") << "Admittance" << 1e30f << "Bc" << 6.28e60;
    QTest::newRow("admittance, all 1E30: Z") << "Admittance" << 1e30f << "Z" << 1 / 6.28e60;
    QTest::newRow("admittance, all 1E-30: Xc") << "Admittance" << 1e-30f << "Xc" << 1 / 6.28e-60;
}

void TestImpedanceCalculations::resultsBeyondTheSingleRange() {
    QFETCH(QString, circuit);
    QFETCH(float, entry);
    QFETCH(QString, result);
    QFETCH(double, expected);
    const double value = resultWithEvery(circuit, result, entry);
    QVERIFY2(sameFigures(value, expected), qPrintable(QString::number(value)));
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the results
// are worked from the decimals the learner typed, so they carry no binary residue
// (IR = 100000000000/100 is 1000000000A, not 999999979.52A).
void TestImpedanceCalculations::resultsOfRoundDecimals_data() {
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("expected");
    const double twoPi = 2 * 3.1415927;
    QTest::newRow("RC series, F 99999999999: w")
        << impedanceRcSeries(100, 1e-4f, 99999999999.0f).w << twoPi * 1e11;
    QTest::newRow("RL series, R 99999999999: Z")
        << impedanceRlSeries(99999999999.0f, 0.5f, 50).Z
        << std::sqrt(1e22 + (twoPi * 50 * 0.5) * (twoPi * 50 * 0.5));
    QTest::newRow("RCL series, F 99999999999: XL")
        << impedanceRclSeries(100, 1e-4f, 0.5f, 99999999999.0f).XL << 1e11 * 6.28 * 0.5;
    QTest::newRow("RCL series, C 0.02: Xc")
        << impedanceRclSeries(100, 0.02f, 0.5f, 50).Xc << 1 / (50 * 6.28 * 0.02);
    QTest::newRow("RC parallel, V 99999999999: IR")
        << impedanceRcParallel(99999999999.0f, 100, 1e-4f, 50).IR << 1e9;
    QTest::newRow("RL parallel, L 0.3: IL")
        << impedanceRlParallel(50, 100, 0.3f, 50).IL << 50 / (50 * 6.28 * 0.3);
    QTest::newRow("RCL parallel, R 0.001: IR")
        << impedanceRclParallel(50, 0.001f, 1e-4f, 0.5f, 50).IR << 50000.0;
    QTest::newRow("admittance, R 99999999999: G")
        << impedanceAdmittance(99999999999.0f, 1e-4f, 50).G << 1e-11;
    QTest::newRow("admittance, F 1000000, C 0.3: Bc")
        << impedanceAdmittance(100, 0.3f, 1000000.0f).Bc << 1000000 * 6.28 * 0.3;
}

void TestImpedanceCalculations::resultsOfRoundDecimals() {
    QFETCH(double, result);
    QFETCH(double, expected);
    // A Single's residue is a few parts in 10^8; double rounding is far below 10^-12.
    QVERIFY2(qAbs(result - expected) <= qAbs(expected) * 1e-12,
             qPrintable(QString::number(result, 'g', 17)));
}

void TestImpedanceCalculations::stepsWithNoValueStayUndefined() {
    // No capacitance: the reciprocal is a division by 0, so Xc has no value, nor has Z or the
    // angle worked from it.
    const SeriesImpedance rc = impedanceRcSeries(100, 0, 50);
    QVERIFY(!std::isfinite(rc.Xc));
    QVERIFY(!std::isfinite(rc.Z));
    QVERIFY(std::isnan(rc.angle));
    // No resistance: the angle's division has no value; Z is still |Xc - XL|.
    const SeriesImpedance noR = impedanceRclSeries(0, 1e-4f, 0.5f, 50);
    QVERIFY(std::isnan(noR.angle));
    QVERIFY(near(noR.Z, 125.15, 0.01));
    // The current through an undefined reactance is undefined, not 0, and so are the total
    // current, the impedance and the phase.
    const ParallelImpedance open = impedanceRcParallel(50, 100, 0, 50);
    for (double value : {open.IC, open.I, open.Z, open.phase})
        QVERIFY(std::isnan(value));
    QCOMPARE(open.IR, 0.5);
    const Admittance none = impedanceAdmittance(100, 0, 50);
    for (double value : {none.Bc, none.Y, none.Z})
        QVERIFY(std::isnan(value));
}

QTEST_APPLESS_MAIN(TestImpedanceCalculations)
#include "tst_impedance_calculations.moc"
