// AC voltage and current formulas as tables: V / I with a zero current, the series voltages
// and their wave scale, and two phased voltages added in every case the entries allow.
#include "topics/ac_quantities/ac_volts_current_calculations.h"

#include <QTest>
#include <cmath>

// The formulas are called directly, without a window. Opposition and series results come back as
// text and are compared whole, digits and brackets included. Wave heights take two steps, since
// seriesWaveAmplitudes works on the result of seriesVoltages, and the phased sum is compared as
// numbers within a tolerance.
class TestAcVoltsCurrentCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opposition_data();
    void opposition();
    void seriesWaves_data();
    void seriesWaves();
    void seriesLines();
    void phasedSum_data();
    void phasedSum();
};

void TestAcVoltsCurrentCalculations::opposition_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("current");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 50.0f << 0.1f << "R = 50/0.10 = 500 = 500R";
    // The quotient keeps its sign, in brackets, while the closing value with its unit shows the
    // magnitude only.
    QTest::newRow("negative current") << 50.0f << -0.1f << "R = 50/(-0.10) = (-500) = 500R";
    // No current (refused by the window): no opposition, never a kept value.
    QTest::newRow("zero current") << 50.0f << 0.0f << "R = 50/0 = undefined = undefined";
}

void TestAcVoltsCurrentCalculations::opposition() {
    QFETCH(float, voltage);
    QFETCH(float, current);
    QFETCH(QString, line);
    QCOMPARE(oppositionWorkedLine(QStringLiteral("R"), voltage, current).flattened(), line);
}

void TestAcVoltsCurrentCalculations::seriesWaves_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("xl");
    QTest::addColumn<float>("xc");
    QTest::addColumn<QList<float>>("amplitudes");
    // The tallest wave is held to 38 units, so that it keeps clear of the captions.
    QTest::newRow("defaults") << 0.1f << 200.0f << 1500.0f << 2000.0f << QList<float>{3, 28, 38};
    // The expected heights fit a scale that is the smaller of 100 over the sum and 38 over the
    // largest voltage. Here 100V is held to 38, and 0.1V comes to 0.038, which is cut to 0.
    QTest::newRow("tiny reactances") << 0.1f << 1000.0f << 1.0f << 1.0f << QList<float>{38, 0, 0};
    // Heights are rounded down, not towards zero: -3.8 becomes -4 and -28.5 becomes -29, where the
    // positive row has 3 and 28.
    QTest::newRow("negative current")
        << -0.1f << 200.0f << 1500.0f << 2000.0f << QList<float>{-4, -29, -38};
    // With three times 10V the sum decides: 100/30 × 10 = 33.3, cut to 33, which is below the
    // limit of 38.
    QTest::newRow("even voltages share the height")
        << 0.1f << 100.0f << 100.0f << 100.0f << QList<float>{33, 33, 33};
    QTest::newRow("zero current draws flat waves")
        << 0.0f << 200.0f << 1500.0f << 2000.0f << QList<float>{0, 0, 0};
}

void TestAcVoltsCurrentCalculations::seriesWaves() {
    QFETCH(float, current);
    QFETCH(float, r);
    QFETCH(float, xl);
    QFETCH(float, xc);
    QFETCH(QList<float>, amplitudes);
    const SeriesWaveAmplitudes waves = seriesWaveAmplitudes(seriesVoltages(current, r, xl, xc));
    // Whole-number heights allow an exact comparison. The extra brackets keep the commas of the
    // list from splitting the macro's arguments.
    QCOMPARE((QList<float>{waves.vr, waves.vl, waves.vc}), amplitudes);
}

void TestAcVoltsCurrentCalculations::seriesLines() {
    const std::vector<WorkedLine> lines = seriesRclWorkedLines(0.1f, 200, 1500, 2000);
    QCOMPARE(lines.size(), std::size_t{3});
    // 0.1A flows through all three parts, so each voltage is the current times that part's
    // opposition.
    QCOMPARE(lines[0].text, QStringLiteral("VR = 0.10 × 200 = 20 = 20V"));
    QCOMPARE(lines[1].text, QStringLiteral("VL = 0.10 × 1500 = 150 = 150V"));
    QCOMPARE(lines[2].text, QStringLiteral("VC = 0.10 × 2000 = 200 = 200V"));
}

void TestAcVoltsCurrentCalculations::phasedSum_data() {
    QTest::addColumn<float>("va");
    QTest::addColumn<float>("phaseA");
    QTest::addColumn<float>("vb");
    QTest::addColumn<float>("phaseB");
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("phase");
    // At right angles the sum is the root of 100² + 75² = 125, at 60 - 36.8699 = 23.1301°.
    QTest::newRow("defaults") << 100.0f << 60.0f << 75.0f << -30.0f << 125.0 << 23.1301;
    QTest::newRow("along each other") << 100.0f << 45.0f << 75.0f << 45.0f << 175.0 << 45.0;
    // No horizontal sum: the resultant stands straight up, with no stand-in for the zero.
    QTest::newRow("opposite verticals") << 100.0f << 90.0f << 75.0f << -90.0f << 25.0 << 90.0;
    // The larger voltage now points down, so 25 is left at -90: the sign of the upright sum has to
    // survive even with no horizontal part.
    QTest::newRow("pointing down") << 75.0f << 90.0f << 100.0f << -90.0f << 25.0 << -90.0;
}

void TestAcVoltsCurrentCalculations::phasedSum() {
    QFETCH(float, va);
    QFETCH(float, phaseA);
    QFETCH(float, vb);
    QFETCH(float, phaseB);
    QFETCH(double, magnitude);
    QFETCH(double, phase);
    const PhasedSum sum = addPhasedVoltages(va, phaseA, vb, phaseB);
    QVERIFY2(std::abs(sum.magnitude - magnitude) < 1e-3,
             qPrintable(QString::number(sum.magnitude)));
    QVERIFY2(std::abs(sum.phase - phase) < 1e-3, qPrintable(QString::number(sum.phase)));
}

// This runs with a core application object only, so nothing here may create a widget.
QTEST_GUILESS_MAIN(TestAcVoltsCurrentCalculations)
#include "tst_ac_volts_current_calculations.moc"
