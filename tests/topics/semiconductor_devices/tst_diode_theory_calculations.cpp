// The diode theory models: the forward junction's knee at 0.6 V, the reverse junction's
// widening region and breakdown, and the resistance read from a point of the graph.
#include "common/format/number_format.h"
#include "topics/semiconductor_devices/diode_theory_calculations.h"

#include <QTest>
#include <cmath>

// Checks the junction models on both sides of each threshold, where a change of comparison or
// constant would show first. The bias is given as a positive size for both directions; only the
// wording of the reverse line makes it negative. A junction result feeds the matching line
// function, so the last test covers the model and its text together, while the graph resistance is
// worked straight from a voltage and a current.
class TestDiodeTheoryCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forwardJunction_data();
    void forwardJunction();
    void reverseJunction_data();
    void reverseJunction();
    void depletedColumns();
    void workedLines_data();
    void workedLines();
};

void TestDiodeTheoryCalculations::forwardJunction_data() {
    QTest::addColumn<float>("bias");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("current");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<bool>("conducting");
    QTest::newRow("0.5 mV: barrier holds, about 22k")
        << 0.0005f << 22012.0 << 2.2715e-08 << 20.0f << false;
    // The pair 0.59 V and 0.6 V brackets the knee: resistance falls from about 160 to 60 ohms, and
    // the half width from 20 to 5. The knee itself counts as conducting, and 0.6 / 60 = 0.01 A.
    QTest::newRow("0.59 V: still below the knee")
        << 0.59f << 160.34 << 3.6797e-03 << 20.0f << false;
    QTest::newRow("0.6 V: conducts through 60 ohms") << 0.6f << 60.0 << 0.01 << 5.0f << true;
    QTest::newRow("2 V, the entry limit") << 2.0f << 60.0 << 0.033333 << 5.0f << true;
}

void TestDiodeTheoryCalculations::forwardJunction() {
    QFETCH(float, bias);
    QFETCH(double, resistance);
    QFETCH(double, current);
    QFETCH(float, halfWidth);
    QFETCH(bool, conducting);
    const DiodeForwardJunction junction = diodeForwardJunction(bias);
    // The error is taken relative to the expected value, within 0.1 percent, because the currents
    // run from about 2E-08 to 0.03 A and one absolute margin could not suit both ends.
    QVERIFY2(std::fabs(junction.resistance - resistance) / resistance < 1e-3,
             qPrintable(QString::number(junction.resistance)));
    QVERIFY2(std::fabs(junction.current - current) / current < 1e-3,
             qPrintable(QString::number(junction.current)));
    QCOMPARE(junction.halfWidth, halfWidth);
    QCOMPARE(junction.conducting, conducting);
}

void TestDiodeTheoryCalculations::reverseJunction_data() {
    QTest::addColumn<float>("bias");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<int>("markerX");
    QTest::newRow("10.9 V: one pair depleted") << 10.9f << 1e-08f << 20.0f << 462;
    // A step in the bias adds 20 to the half width and moves the marker 13 or 14 units left. 10.9
    // V still gives 20 and 11 V gives 40, so the threshold belongs to the wider region.
    QTest::newRow("11 V: two pairs") << 11.0f << 1e-08f << 40.0f << 448;
    QTest::newRow("21 V") << 21.0f << 1e-08f << 60.0f << 435;
    QTest::newRow("40.9 V: leakage still") << 40.9f << 1e-08f << 80.0f << 422;
    // Breakdown starts at 41 V itself: the current jumps from 1E-08 to 0.1 A, and the resistance
    // falls from 40.9 / 1E-08 = 4.09E+09 ohms to 41 / 0.1 = 410.
    QTest::newRow("41 V: breakdown") << 41.0f << 0.1f << 100.0f << 408;
}

void TestDiodeTheoryCalculations::reverseJunction() {
    QFETCH(float, bias);
    QFETCH(float, current);
    QFETCH(float, halfWidth);
    QFETCH(int, markerX);
    const DiodeReverseJunction junction = diodeReverseJunction(bias);
    QCOMPARE(junction.current, current);
    QCOMPARE(junction.halfWidth, halfWidth);
    QCOMPARE(int(junction.markerX), markerX);
    QVERIFY(qFuzzyCompare(junction.resistance, bias / current));
}

void TestDiodeTheoryCalculations::depletedColumns() {
    // Distances are measured from a junction at 200. Columns 190 and 210 are 10 away, inside a
    // half width of 20, while 170 and 230 are 30 away and stay outside until it grows to 40.
    QVERIFY(diodeColumnDepleted(190, 20) && diodeColumnDepleted(210, 20));
    QVERIFY(!diodeColumnDepleted(170, 20) && !diodeColumnDepleted(230, 20));
    QVERIFY(diodeColumnDepleted(170, 40) && !diodeColumnDepleted(150, 40));
    QVERIFY(diodeColumnDepleted(110, 100) && diodeColumnDepleted(290, 100));
}

void TestDiodeTheoryCalculations::workedLines_data() {
    // Kind picks the line function: 0 forward, 1 reverse, 2 graph resistance. The current column
    // matters only for kind 2, since the junction models work out their own current, so other rows
    // pass zero.
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("current");
    QTest::addColumn<QString>("expected");
    QTest::newRow("forward at 0.6 V")
        << 0 << 0.6f << 0.0f << "Diode Forward Current = 0.60/60 = 0.01 = 10mA";
    // The resistance carries two figures more than the current shows, and the current is
    // worked from it: 0.30/1196.63 gave 0.000250704 beside 0.0002507034.
    QTest::newRow("forward at 0.3 V") << 0 << 0.3f << 0.0f
                                      << "Diode Forward Current = 0.30/1196.633 = 0.0002507034 = "
                                         "250.70µA";
    QTest::newRow("reverse at 41 V")
        << 1 << 41.0f << 0.0f << "Diode Reverse Current = (-41)/410 = -0.10 = -100mA";
    QTest::newRow("resistance at the defaults")
        << 2 << 0.64f << 0.003f << "Forward resistance = 0.64/0.003 = 213.33 = 213.33R";
    QTest::newRow("zero current (refused by the window): no number, never inf")
        << 2 << 0.64f << 0.0f << "Forward resistance = 0.64/0 = undefined = undefined";
}

void TestDiodeTheoryCalculations::workedLines() {
    QFETCH(int, kind);
    QFETCH(float, voltage);
    QFETCH(float, current);
    QFETCH(QString, expected);
    WorkedLine line;
    if (kind == 0)
        line = diodeForwardCurrentLine(voltage, diodeForwardJunction(voltage));
    else if (kind == 1)
        line = diodeReverseCurrentLine(voltage, diodeReverseJunction(voltage));
    else
        line = diodeResistanceLine(voltage, current);
    // The whole text is compared, fraction included, so a change in the rounding of any one figure
    // fails the row.
    QCOMPARE(line.flattened(), expected);
}

QTEST_APPLESS_MAIN(TestDiodeTheoryCalculations)
#include "tst_diode_theory_calculations.moc"
