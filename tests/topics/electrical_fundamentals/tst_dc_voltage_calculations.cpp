// The voltage divider's worked lines: the unloaded divider's four lines, and the output as a
// ratio of the resistors without and with a load across R2.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include <QTest>

// The worked lines are built by plain functions and compared as text, with no window involved. Qt
// Test runs each function ending in _data first, then calls the test of the same name once for
// each row, where QFETCH reads the columns by name.
class TestDcVoltageCalculations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every row as well as every test, so no row sees shared state left
    // by the one before it.
    void init() { ResetSharedState(); }

    void dividerLines_data();
    void dividerLines();
    void ratioLines_data();
    void ratioLines();
};

void TestDcVoltageCalculations::dividerLines_data() {
    QTest::addColumn<float>("Vin");
    QTest::addColumn<float>("R1");
    QTest::addColumn<float>("R2");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("output");

    // Three figures are enough for the current in most places, but not as a divisor: 30 / 0.00204
    // would give about 14706. The total line therefore shows 0.0020408, which brings back 14700.
    QTest::newRow("the defaults: the small current carries the figures each step needs")
        << 30.0f << 10000.0f << 4700.0f << "Vin = 0.00204 × (10000 + 4700) = 30 = 30V"
        << "I = 30/10000 + 4700 = 0.00204 = 2.04mA"
        << "Rtotal = 10000 + 4700 or = 30/0.0020408 = 14700 = 14.70k"
        << "Vout = 0.00204 × 4700 = 9.59 = 9.59V";
    // The current is 10 / (5 + 5) = 1A, so R2 drops 1 × 5 = 5V. In the flattened text a fraction
    // becomes a slash without brackets, so "10/5 + 5" means 10 over the whole sum.
    QTest::newRow("equal resistors halve the supply")
        << 10.0f << 5.0f << 5.0f << "Vin = 1 × (5 + 5) = 10 = 10V"
        << "I = 10/5 + 5 = 1 = 1A"
        << "Rtotal = 5 + 5 or = 10/1 = 10 = 10R"
        << "Vout = 1 × 5 = 5 = 5V";
    // A zero R1 is valid because only the sum is divided by: 12 / (0 + 1000) = 12mA, and all 12V
    // appear across R2.
    QTest::newRow("no R1 puts the whole supply across R2")
        << 12.0f << 0.0f << 1000.0f << "Vin = 0.012 × (0 + 1000) = 12 = 12V"
        << "I = 12/0 + 1000 = 0.012 = 12mA"
        << "Rtotal = 0 + 1000 or = 12/0.012 = 1000 = 1k"
        << "Vout = 0.012 × 1000 = 12 = 12V";
}

void TestDcVoltageCalculations::dividerLines() {
    QFETCH(float, Vin);
    QFETCH(float, R1);
    QFETCH(float, R2);
    QFETCH(QString, supply);
    QFETCH(QString, current);
    QFETCH(QString, total);
    QFETCH(QString, output);

    const DividerWorkedLines lines = voltageDividerWorkedLines(Vin, R1, R2);
    QCOMPARE(lines.supply.flattened(), supply);
    QCOMPARE(lines.current.flattened(), current);
    QCOMPARE(lines.total.flattened(), total);
    QCOMPARE(lines.output.flattened(), output);
}

// The ratio lines print their label without " = ", so each part is compared on its own.
void TestDcVoltageCalculations::ratioLines_data() {
    QTest::addColumn<float>("Vin");
    QTest::addColumn<float>("R1");
    QTest::addColumn<float>("R2");
    QTest::addColumn<float>("load"); // 0: no load
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("text");

    QTest::newRow("unloaded defaults") << 30.0f << 10000.0f << 4700.0f << 0.0f << "Vout = 30 × "
                                       << "4700"
                                       << "10000 + 4700"
                                       << "= 9.59 = 9.59V";
    // The lower arm is 4700 × 10000 / 14700 = 3197.28, and that value stands in for R2 both above
    // and below the fraction bar.
    QTest::newRow("a 10k load in parallel with R2 pulls Vout down")
        << 30.0f << 10000.0f << 4700.0f << 10000.0f << "Vout = 30 × "
        << "3197.28"
        << "10000 + 3197.28"
        << "= 7.27 = 7.27V";
    // Two equal 10000 resistors in parallel make 5000, so the output is 30 × 5000 / 15000 = 10V.
    QTest::newRow("a load equal to R2 halves the lower arm")
        << 30.0f << 10000.0f << 10000.0f << 10000.0f << "Vout = 30 × "
        << "5000"
        << "10000 + 5000"
        << "= 10 = 10V";
    // The parallel value is 4699.98, just short of R2, so the fraction shows the load while the
    // output still rounds to 9.59V.
    QTest::newRow("a large load leaves the divider nearly as it was")
        << 30.0f << 10000.0f << 4700.0f << 1e9f << "Vout = 30 × "
        << "4699.98"
        << "10000 + 4699.98"
        << "= 9.59 = 9.59V";
    // Outputs far below a Single's range are worked in double, not shown as 0.
    QTest::newRow("a tiny input across a tiny R2")
        << 1.234568E-29f << 10000.0f << 1.234568E-29f << 0.0f << "Vout = 1.234568E-29 × "
        << "1.234568E-29"
        << "10000 + 1.234568E-29"
        << "= 1.524158E-62 = 1.524158E-62V";
    // The tiny load swamps the 4700 beside it, so the lower arm equals the load. Its square, about
    // 1.524158E-58, over 10000 gives 1.524158E-62, where a Single would hold 0.
    QTest::newRow("a tiny input with a tiny load")
        << 1.234568E-29f << 10000.0f << 4700.0f << 1.234568E-29f << "Vout = 1.234568E-29 × "
        << "1.234568E-29"
        << "10000 + 1.234568E-29"
        << "= 1.524158E-62 = 1.524158E-62V";
}

void TestDcVoltageCalculations::ratioLines() {
    QFETCH(float, Vin);
    QFETCH(float, R1);
    QFETCH(float, R2);
    QFETCH(float, load);
    QFETCH(QString, label);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, text);

    // The column's 0 selects the unloaded function and is never passed on as a resistance, where
    // it would mean a short circuit across R2.
    const WorkedLine line =
        load == 0 ? unloadedOutputLine(Vin, R1, R2) : loadedOutputLine(Vin, R1, R2, load);
    QCOMPARE(line.label, label);
    QCOMPARE(line.numerator, numerator);
    QCOMPARE(line.denominator, denominator);
    QCOMPARE(line.text, text);
}

// The guiless main creates only a core application, so these tests need no display.
QTEST_GUILESS_MAIN(TestDcVoltageCalculations)
#include "tst_dc_voltage_calculations.moc"
