// Three-phase formulas as tables: star generator both ways, balanced star and delta loads,
// the unbalanced star's neutral current, star-delta transformations and their round trip, and
// the mixed delta load's angles, line currents and phasor lengths.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "topics/power_supplies/three_phase_calculations.h"

#include <QTest>
#include <cmath>

namespace {

bool near(float actual, float expected, float tolerance) {
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

class TestThreePhaseCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void starGenerator_data();
    void starGenerator();
    void balancedLoads();
    void roundEntries_data();
    void roundEntries();
    void unbalancedStar_data();
    void unbalancedStar();
    void unbalancedLines_data();
    void unbalancedLines();
    void transformations_data();
    void transformations();
    void hugeImpedancesTransform();
    void mixedDelta_data();
    void mixedDelta();
    void phasorLengthsAddUpTo200();
};

void TestThreePhaseCalculations::starGenerator_data() {
    QTest::addColumn<float>("entered");
    QTest::addColumn<bool>("lineEntered");
    QTest::addColumn<float>("phase");
    QTest::addColumn<float>("line");
    QTest::addColumn<QString>("worked");
    QTest::newRow("phase 240") << 240.0f << false << 240.0f << 415.692f
                               << "Line Voltage = 1.73205 × 240 = 415.69 = 415.69V";
    QTest::newRow("line 240") << 240.0f << true << 138.564f << 240.0f
                              << "Line Voltage = 1.73205 × 138.5641 = 240 = 240V";
    QTest::newRow("phase 1") << 1.0f << false << 1.0f << 1.732f
                             << "Line Voltage = 1.732 × 1 = 1.73 = 1.73V";
}

void TestThreePhaseCalculations::starGenerator() {
    QFETCH(float, entered);
    QFETCH(bool, lineEntered);
    QFETCH(float, phase);
    QFETCH(float, line);
    QFETCH(QString, worked);
    const ThreePhaseVoltages v = threePhaseStarGenerator(entered, lineEntered);
    QVERIFY(near(v.phase, phase, 1e-3f));
    QVERIFY(near(v.line, line, 1e-3f));
    QCOMPARE(threePhaseLineVoltageLine(v), worked);
}

void TestThreePhaseCalculations::balancedLoads() {
    const ThreePhaseBalancedStar s = threePhaseBalancedStar(415, 65);
    QVERIFY(near(s.phase, 239.600f, 1e-3f));
    QVERIFY(near(s.current, 3.6862f, 1e-4f));
    QVERIFY(near(s.phasePower, 883.21f, 1e-2f));
    QVERIFY(near(s.totalPower, 2649.6f, 0.1f));
    QCOMPARE(threePhaseTotalPowerLine(s),
             QStringLiteral("Total 3-phase power = 3 × 883.205 = 2649.62 = 2.65kW"));
    // Worked in full, 400V over 20 ohms gives 400²/20 = 8000W, not 8000.01 from a phase voltage
    // and current cut to seven figures; each operand carries the figures its step needs.
    const ThreePhaseBalancedStar eightKilowatts = threePhaseBalancedStar(400, 20);
    QCOMPARE(threePhaseStarPowerLine(20, eightKilowatts),
             QStringLiteral("Power in single phase = 11.54701² × 20 = 2666.67 = 2.67kW"));
    QCOMPARE(threePhaseTotalPowerLine(eightKilowatts),
             QStringLiteral("Total 3-phase power = 3 × 2666.667 = 8000 = 8kW"));
    // The delta's line current comes from the true root of 3, not the 1.732 shown.
    const ThreePhaseDelta d = threePhaseBalancedDelta(415, 65);
    QCOMPARE(d.phase, 415.0f); // each load lies across two lines
    QVERIFY(near(d.phaseCurrent, 6.3846f, 1e-4f));
    QVERIFY(near(d.lineCurrent, 11.0585f, 1e-3f));
    QVERIFY(std::isinf(threePhaseBalancedDelta(415, 0).lineCurrent));
}

// Entries a Single holds only nearly (99999999999 is held as 99999997952, 0.001 as
// 0.00100000005) are worked as the decimals the learner typed: each result is the one those
// decimals give, to the seven figures the page shows, with no binary residue in its digits.
void TestThreePhaseCalculations::roundEntries_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("ohms");
    QTest::addColumn<double>("shownVolts");   // the entry as its field shows it
    QTest::addColumn<double>("lineVoltage");  // of a star generator, volts its phase voltage
    QTest::addColumn<double>("phaseCurrent"); // of a delta load, volts across ohms
    QTest::addColumn<double>("lineCurrent");
    QTest::newRow("415V over 0.001R")
        << 415.0f << 0.001f << 415.0 << 718.8011 << 415000.0 << 718801.1;
    QTest::newRow("99999999999V over 65R")
        << 99999999999.0f << 65.0f << 1e11 << 1.732051e11 << 1.538462e9 << 2.664694e9;
    QTest::newRow("0.3V over 0.02R") << 0.3f << 0.02f << 0.3 << 0.5196152 << 15.0 << 25.98076;
    QTest::newRow("1000000V over 0.001R")
        << 1000000.0f << 0.001f << 1e6 << 1732051.0 << 1e9 << 1.732051e9;
}

void TestThreePhaseCalculations::roundEntries() {
    QFETCH(float, volts);
    QFETCH(float, ohms);
    QFETCH(double, shownVolts);
    QFETCH(double, lineVoltage);
    QFETCH(double, phaseCurrent);
    QFETCH(double, lineCurrent);
    const ThreePhaseVoltages star = threePhaseStarGenerator(volts, false);
    QCOMPARE(star.phase, shownVolts);
    QCOMPARE(star.line, lineVoltage);
    const ThreePhaseDelta delta = threePhaseBalancedDelta(volts, ohms);
    QCOMPARE(delta.phase, shownVolts);
    QCOMPARE(delta.phaseCurrent, phaseCurrent);
    QCOMPARE(delta.lineCurrent, lineCurrent);
    // R1 of the mixed delta carries the same current as the balanced load.
    const ThreePhaseMixedDelta mixed = threePhaseMixedDelta(volts, ohms, 10, 0.195f, 0.00025f);
    QCOMPARE(mixed.iry, phaseCurrent);
}

void TestThreePhaseCalculations::unbalancedStar_data() {
    QTest::addColumn<float>("pr");
    QTest::addColumn<float>("py");
    QTest::addColumn<float>("pb");
    QTest::addColumn<float>("neutral");
    QTest::addColumn<float>("real");
    QTest::addColumn<float>("imaginary");
    QTest::newRow("defaults") << 50.0f << 100.0f << 25.0f << 0.27606f << 0.2711f << -0.0522f;
    QTest::newRow("red only") << 100.0f << 0.0f << 0.0f << 0.41736f << 0.0f << 0.41736f;
    // Equal loads leave nano-amperes through the single-precision angle, never exactly 0.
    QTest::newRow("balanced") << 100.0f << 100.0f << 100.0f << 0.0f << 0.0f << 0.0f;
}

void TestThreePhaseCalculations::unbalancedStar() {
    QFETCH(float, pr);
    QFETCH(float, py);
    QFETCH(float, pb);
    QFETCH(float, neutral);
    QFETCH(float, real);
    QFETCH(float, imaginary);
    const ThreePhaseUnbalancedStar u = threePhaseUnbalancedStar(415, pr, py, pb);
    QVERIFY2(near(u.neutral, neutral, 1e-4f), qPrintable(QString::number(u.neutral)));
    QVERIFY(near(u.real, real, 1e-4f));
    QVERIFY(near(u.imaginary, imaginary, 1e-4f));
    QVERIFY(u.neutral < 1e-6f || neutral > 0);
}

// The sums' lines work out from their numbers as printed: cos 30° and the currents carry the
// figures the sum needs, and a millivolt supply's sums, worked in full, read 112500 rather than
// the 112500.02 a phase voltage cut to seven figures left.
void TestThreePhaseCalculations::unbalancedLines_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("neutralTerm");
    QTest::newRow("defaults") << 415.0f
                              << "Real = 0.209 × 0 + 0.417 × 0.866 + 0.104 × -0.866 = 0.27"
                              << "0.271084 ² + (-0.0521702) ²";
    QTest::newRow("1mV") << 0.001f
                         << "Real = 86602.54 × 0 + 173205.1 × 0.8660254 + 43301.27 × -0.8660254 "
                            "= 112500"
                         << "112500 ² + (-21650.64) ²";
}

void TestThreePhaseCalculations::unbalancedLines() {
    QFETCH(float, volts);
    QFETCH(QString, real);
    QFETCH(QString, neutralTerm);
    const ThreePhaseUnbalancedStar u = threePhaseUnbalancedStar(volts, 50, 100, 25);
    QCOMPARE(threePhaseRealLine(u), real);
    QCOMPARE(threePhaseNeutralTerm(u), neutralTerm);
}

void TestThreePhaseCalculations::transformations_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<float>("za");
    QTest::addColumn<float>("zb");
    QTest::addColumn<float>("zc");
    QTest::newRow("10 20 30") << 10.0f << 20.0f << 30.0f << 55.0f << 36.667f << 110.0f;
    QTest::newRow("balanced 65") << 65.0f << 65.0f << 65.0f << 195.0f << 195.0f << 195.0f;
}

void TestThreePhaseCalculations::transformations() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(float, za);
    QFETCH(float, zb);
    QFETCH(float, zc);
    const ThreePhaseImpedances delta = threePhaseStarToDelta(a, b, c);
    QVERIFY(near(delta.a, za, 1e-3f));
    QVERIFY(near(delta.b, zb, 1e-3f));
    QVERIFY(near(delta.c, zc, 1e-3f));
    const ThreePhaseImpedances star = threePhaseDeltaToStar(delta.a, delta.b, delta.c);
    QVERIFY(near(star.a, a, 1e-3f));
    QVERIFY(near(star.b, b, 1e-3f));
    QVERIFY(near(star.c, c, 1e-3f));
    // The same numbers read the other way.
    const ThreePhaseImpedances fromDelta = threePhaseDeltaToStar(10, 20, 30);
    QVERIFY(near(fromDelta.a, 3.3333f, 1e-3f));
    QVERIFY(near(fromDelta.b, 10.0f, 1e-4f));
    QVERIFY(near(fromDelta.c, 5.0f, 1e-4f));
}

// Three impedances of 1E+30 ohms: their products pass the Single range, the results do not.
void TestThreePhaseCalculations::hugeImpedancesTransform() {
    const ThreePhaseImpedances delta = threePhaseStarToDelta(1e30f, 1e30f, 1e30f);
    QCOMPARE(FormatResistance(delta.a), QStringLiteral("3E+30R"));
    QCOMPARE(FormatResistance(delta.c), QStringLiteral("3E+30R"));
    const ThreePhaseImpedances star = threePhaseDeltaToStar(3e30f, 3e30f, 3e30f);
    QCOMPARE(FormatResistance(star.b), QStringLiteral("1E+30R"));
}

void TestThreePhaseCalculations::mixedDelta_data() {
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("capacitance");
    QTest::addColumn<float>("angleY");
    QTest::addColumn<float>("angleB");
    QTest::addColumn<float>("ir");
    QTest::addColumn<float>("iy");
    QTest::addColumn<float>("ib");
    // The branch angle is worked in full: 80.73° (not 80) gives IY 20.73° and IB 129.27°, and
    // IB follows the true angle (28.83A, where a whole-degree 130° gives 28.76A).
    QTest::newRow("defaults") << 10.0f << 0.00025f << 20.73f << 129.27f << 34.41f << 8.66f
                              << 28.83f;
    QTest::newRow("R2 100") << 100.0f << 0.00025f << -28.51f << 178.51f << 34.41f << 5.45f
                            << 29.06f;
    // 56.69°: a branch angle that ends in a large fraction of a degree.
    QTest::newRow("R2 40.26") << 40.26f << 0.00025f << -3.31f << 153.31f << 34.41f << 7.73f
                              << 27.65f;
}

void TestThreePhaseCalculations::mixedDelta() {
    QFETCH(float, r2);
    QFETCH(float, capacitance);
    QFETCH(float, angleY);
    QFETCH(float, angleB);
    QFETCH(float, ir);
    QFETCH(float, iy);
    QFETCH(float, ib);
    const ThreePhaseMixedDelta m = threePhaseMixedDelta(415, 200, r2, 0.195f, capacitance);
    QVERIFY(near(m.xc, 12.732f, 1e-3f));
    QVERIFY(near(m.xl, 61.261f, 1e-3f));
    QVERIFY2(near(m.angleY, angleY, 0.005f), qPrintable(QString::number(m.angleY)));
    QVERIFY2(near(m.angleB, angleB, 0.005f), qPrintable(QString::number(m.angleB)));
    QCOMPARE(FormatAngle(m.angleY), FormatAngle(angleY));
    QVERIFY2(near(m.ir, ir, 0.01f), qPrintable(QString::number(m.ir)));
    QVERIFY2(near(m.iy, iy, 0.01f), qPrintable(QString::number(m.iy)));
    QVERIFY2(near(m.ib, ib, 0.01f), qPrintable(QString::number(m.ib)));
}

void TestThreePhaseCalculations::phasorLengthsAddUpTo200() {
    const ThreePhaseMixedDelta m = threePhaseMixedDelta(415, 200, 10, 0.195f, 0.00025f);
    QCOMPARE(threePhasePhasorLength(m.ir, m.phasorScale), 96);
    QCOMPARE(threePhasePhasorLength(m.iy, m.phasorScale), 24);
    QCOMPARE(threePhasePhasorLength(m.ib, m.phasorScale), 80);
    QVERIFY(near(m.branchAngle, 80.73f, 0.005f));
    // The supply voltage scales every current but no length.
    const ThreePhaseMixedDelta doubled = threePhaseMixedDelta(830, 200, 10, 0.195f, 0.00025f);
    QCOMPARE(threePhasePhasorLength(doubled.ir, doubled.phasorScale), 96);
    QCOMPARE(threePhasePhasorLength(doubled.iy, doubled.phasorScale), 24);
}

QTEST_APPLESS_MAIN(TestThreePhaseCalculations)
#include "tst_three_phase_calculations.moc"
