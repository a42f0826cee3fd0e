// The capacitor's sums and worked lines: the time constant lines, the plate capacitance and
// its drawing sizes, the charge sums with and without a time, and t1 against the time
// constant, limited to five of them.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/reactive/capacitance_calculations.h"

#include <QTest>

namespace {

// The columns of a table of charge sums: the entries C, V and t, and the texts of the charge,
// energy, power and current.
void addChargeSumColumns() {
    QTest::addColumn<float>("C");
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("charge");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("current");
}

// The charge sums against the row's texts of the charge, energy, power and current.
void compareChargeSums(const CapacitorCharge& sums) {
    QFETCH(QString, charge);
    QFETCH(QString, energy);
    QFETCH(QString, power);
    QFETCH(QString, current);
    QCOMPARE(FormatCharge(sums.charge), charge);
    QCOMPARE(FormatEnergy(sums.energy), energy);
    QCOMPARE(sums.powerText, power);
    QCOMPARE(sums.currentText, current);
}

} // namespace

class TestCapacitanceCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void chargingLines_data();
    void chargingLines();
    void plateCapacitance_data();
    void plateCapacitance();
    void plateDrawingGrowsTowardsItsLimit();
    void chargeSums_data();
    void chargeSums();
    void chargeSumsBeyondSingleRange();
    void chargeSumsOfRoundEntries_data();
    void chargeSumsOfRoundEntries();
    void timeConstant_data();
    void timeConstant();
};

void TestCapacitanceCalculations::chargingLines_data() {
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("C");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("discharge");

    QTest::newRow("defaults: 0.1 s keeps two decimals")
        << 10.0f << 10000.0f << 1e-5f << "Voltage at y = 10 × .63 = 6.30 = 6.30V"
        << "Time to y = 10000 × 0.00001 = 0.10 = 100ms"
        << "t = 10000 × 0.00001 = 0.10 = 100ms";
    QTest::newRow("the 12 V limit, a second's time constant")
        << 12.0f << 1000.0f << 0.001f << "Voltage at y = 12 × .63 = 7.56 = 7.56V"
        << "Time to y = 1000 × 0.001 = 1 = 1s"
        << "t = 1000 × 0.001 = 1 = 1s";
}

void TestCapacitanceCalculations::chargingLines() {
    QFETCH(float, V);
    QFETCH(float, R);
    QFETCH(float, C);
    QFETCH(QString, voltage);
    QFETCH(QString, time);
    QFETCH(QString, discharge);
    const QList<WorkedLine> lines = chargingWorkedLines(V, R, C);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].flattened(), voltage);
    QCOMPARE(lines[1].flattened(), time);
    QCOMPARE(dischargingWorkedLine(R, C).flattened(), discharge);
}

void TestCapacitanceCalculations::plateCapacitance_data() {
    QTest::addColumn<float>("area");
    QTest::addColumn<float>("spacing");
    QTest::addColumn<float>("k");
    QTest::addColumn<QString>("line");

    QTest::newRow("defaults: 2400 / 2.26")
        << 300.0f << 2.0f << 8.0f << "C(pF) = 300 × 8 × (2 - 1)/1.13 × 2 = 1061.95 = 1.06nF";
    QTest::newRow("air doubles with half the spacing")
        << 113.0f << 0.5f << 1.0f << "C(pF) = 113 × 1 × (2 - 1)/1.13 × 0.50 = 200 = 200pF";
    // The window refuses a spacing of 0; the sum itself divides by nothing and says so.
    QTest::newRow("no spacing: the division by 0 is undefined")
        << 300.0f << 0.0f << 8.0f << "C(pF) = 300 × 8 × (2 - 1)/1.13 × 0 = undefined";
    // 3.5E-42 F lies below the Single's normal range, where it keeps only a few digits.
    QTest::newRow("a tiny area: the farads are the picofarads' digits")
        << 1e-30f << 2.0f << 8.0f
        << "C(pF) = 1E-30 × 8 × (2 - 1)/1.13 × 2 = 3.539823E-30 = 3.539823E-42F";
}

void TestCapacitanceCalculations::plateCapacitance() {
    QFETCH(float, area);
    QFETCH(float, spacing);
    QFETCH(float, k);
    QFETCH(QString, line);
    QCOMPARE(plateCapacitanceWorkedLine(area, spacing, k).flattened(), line);
}

void TestCapacitanceCalculations::plateDrawingGrowsTowardsItsLimit() {
    const PlateDrawing defaults = plateDrawing(300, 2);
    QCOMPARE(defaults.length, 90.0f);
    QVERIFY(qAbs(defaults.gap - 14.85149f) < 1e-4f);
    QVERIFY(plateDrawing(1e6f, 2).length < 150.0f);
    QVERIFY(plateDrawing(1e6f, 2).length > 149.9f);
    QCOMPARE(plateDrawing(300, 0).gap, 1.0f);
}

void TestCapacitanceCalculations::chargeSums_data() {
    addChargeSumColumns();

    // Q / t is exactly 1 mA when worked on the values as entered.
    QTest::newRow("defaults") << 1e-5f << 10.0f << 0.1f << "100µC"
                              << "500µJ"
                              << "5mW"
                              << "1mA";
    QTest::newRow("no time: no power and no current") << 1e-5f << 10.0f << 0.0f << "100µC"
                                                      << "500µJ"
                                                      << "undefined"
                                                      << "undefined";
}

// A voltage whose square is beyond the Single range still gives an energy and a power: they
// are finite and shown in exponent form, never "undefined".
void TestCapacitanceCalculations::chargeSumsBeyondSingleRange() {
    const CapacitorCharge sums = capacitorCharge(1e-5f, 1e30f, 0.1f);
    QCOMPARE(FormatEnergy(sums.energy), QStringLiteral("5E+54J"));
    QCOMPARE(sums.powerText, QStringLiteral("5E+55W"));
    QCOMPARE(sums.currentText, QStringLiteral("1E+26A"));
    const QList<WorkedLine> lines = chargeWorkedLines(1e-5f, 1e30f, 0.1f);
    QCOMPARE(lines[3].flattened(),
             QStringLiteral("Energy Stored = .5 × 0.00001 × (1E+30 × 1E+30) = 5E+54 = 5E+54J"));
    QCOMPARE(lines[4].text, QStringLiteral(" = 5E+55 = 5E+55W"));
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the sums
// are worked from the decimals the learner typed, and a result a Single holds stands for the
// number it shows, so no binary residue reaches the page (5E+17 W, not 499999992153375kW).
void TestCapacitanceCalculations::chargeSumsOfRoundEntries_data() {
    addChargeSumColumns();

    QTest::newRow("V 99999999999") << 1e-5f << 99999999999.0f << 0.1f << "1MC"
                                   << "5E+16J"
                                   << "500000000000000kW"
                                   << "10000000A";
    QTest::newRow("C 0.3, t 0.001") << 0.3f << 10.0f << 0.001f << "3C"
                                    << "15J"
                                    << "15kW"
                                    << "3000A";
    QTest::newRow("C 0.02, V 1000000, t 0.001") << 0.02f << 1000000.0f << 0.001f << "20kC"
                                                << "10000000000J"
                                                << "10000000000kW"
                                                << "20000000A";
}

void TestCapacitanceCalculations::chargeSumsOfRoundEntries() {
    QFETCH(float, C);
    QFETCH(float, V);
    QFETCH(float, t);
    compareChargeSums(capacitorCharge(C, V, t));
}

void TestCapacitanceCalculations::chargeSums() {
    QFETCH(float, C);
    QFETCH(float, V);
    QFETCH(float, t);
    QFETCH(QString, charge);
    QFETCH(QString, power);
    QFETCH(QString, current);
    compareChargeSums(capacitorCharge(C, V, t));
    const QList<WorkedLine> lines = chargeWorkedLines(C, V, t);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].flattened(), "Q = 0.00001 × 10 = 0.0001 = " + charge);
    QVERIFY2(lines[4].text.endsWith("= " + power), qPrintable(lines[4].text));
    QVERIFY2(lines[5].text.endsWith("= " + current), qPrintable(lines[5].text));
}

void TestCapacitanceCalculations::timeConstant_data() {
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("limited");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("voltageLine");

    QTest::newRow("one time constant") << 0.1f << 0.1f << "1"
                                       << ") = 6.32 = 6.32V";
    QTest::newRow("half a time constant") << 0.05f << 0.05f << "0.5"
                                          << ") = 3.93 = 3.93V";
    QTest::newRow("t1 beyond full charge is cut to 5T") << 2.0f << 0.5f << "5"
                                                        << ") = 9.93 = 9.93V";
    QTest::newRow("no t1") << 0.0f << 0.0f << "0"
                           << ") = 0 = " + FormatVoltage(0);
}

void TestCapacitanceCalculations::timeConstant() {
    QFETCH(float, t1);
    QFETCH(float, limited);
    QFETCH(QString, ratio);
    QFETCH(QString, voltageLine);
    const TimeConstantResult result = rcTimeConstant(10, 10000, 1e-5f, t1);
    QVERIFY(qAbs(result.limitedTime - limited) < 1e-6f);
    QCOMPARE(result.ratioText, ratio);
    const QList<WorkedLine> lines = rcTimeConstantWorkedLines(10000, 1e-5f, result);
    QCOMPARE(lines[0].flattened(), "Time Constant T = 10000 × 0.00001 = 0.10 = 100ms");
    QCOMPARE(lines[1].flattened(), "t1/T = " + ratio);
    const ExponentLine line = voltageAtT1Line(10, result);
    QCOMPARE(line.richText, "Voltage @ t1 = 10 × (1 - e sup(-" + ratio + ")");
    QCOMPARE(line.rest, voltageLine);
}

QTEST_APPLESS_MAIN(TestCapacitanceCalculations)
#include "tst_capacitance_calculations.moc"
