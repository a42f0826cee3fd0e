// Voltage regulation formulas as tables: the fixed regulator's overhead, output level and
// stability, the LM317's output, and the series regulator on both sides of its current limit.
#include "topics/power_supplies/regulation_calculations.h"

#include <QTest>
#include <cmath>

class TestRegulationCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixed_data();
    void fixed();
    void adjustable_data();
    void adjustable();
    void series_data();
    void series();
    void senseLine_data();
    void senseLine();
};

void TestRegulationCalculations::fixed_data() {
    QTest::addColumn<float>("in");
    QTest::addColumn<float>("out");
    QTest::addColumn<float>("output");
    QTest::addColumn<bool>("stabilised");
    QTest::addColumn<QString>("line");
    QTest::newRow("exactly 3V") << 8.0f << 5.0f << 5.0f << true
                                << "Voltage across regulator (overhead) = 8 - 5 = 3V";
    QTest::newRow("2V") << 8.0f << 6.0f << 6.0f << false
                        << "Voltage across regulator (overhead) = 8 - 6 = 2V";
    // An output above the input is held to the input.
    QTest::newRow("above the input") << 8.0f << 12.0f << 8.0f << false
                                     << "Voltage across regulator (overhead) = 8 - 8 = 0µV";
    // Entries show every figure they were typed with: 0.2826 - 0.003153 is 279.45mV, where
    // "0.28 - 0.003" gave 277mV.
    QTest::newRow("typed figures")
        << 0.2826f << 0.003153f << 0.003153f << false
        << "Voltage across regulator (overhead) = 0.2826 - 0.003153 = 0.27945V = 279.45mV";
}

void TestRegulationCalculations::fixed() {
    QFETCH(float, in);
    QFETCH(float, out);
    QFETCH(float, output);
    QFETCH(bool, stabilised);
    QFETCH(QString, line);
    const RegulationFixed f = regulationFixed(in, out);
    QCOMPARE(f.output, output);
    QCOMPARE(f.stabilised, stabilised);
    QCOMPARE(regulationOverheadLine(in, f.output), line);
    QVERIFY(std::fabs(f.outputLevel - 150 / (in + output) * output / 2) < 1e-4f);
}

void TestRegulationCalculations::adjustable_data() {
    QTest::addColumn<float>("ohms");
    QTest::addColumn<float>("volts");
    QTest::newRow("default") << 2500.0f << 14.2708f;
    QTest::newRow("none") << 0.0f << 1.25f;
    QTest::newRow("limit") << 6500.0f << 35.1042f;
}

void TestRegulationCalculations::adjustable() {
    QFETCH(float, ohms);
    QFETCH(float, volts);
    QVERIFY(std::fabs(regulationAdjustableOutput(ohms) - volts) < 1e-3f);
}

void TestRegulationCalculations::series_data() {
    QTest::addColumn<float>("set");
    QTest::addColumn<float>("load");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<float>("loadCurrent");
    QTest::addColumn<float>("limitedVoltage");
    QTest::newRow("off") << 0.0f << 1000.0f << false << 0.0f << 0.0f;
    QTest::newRow("12V into 1k") << 12.0f << 1000.0f << false << 0.012f << 0.0f;
    // Just above 0.6V across R4: the limit holds 1.2A, 12V across 10 ohms.
    QTest::newRow("12V into 10R") << 12.0f << 10.0f << true << 1.2f << 12.0f;
    QTest::newRow("25V into 10R") << 25.0f << 10.0f << true << 2.5f << 12.0f;
    QTest::newRow("25V into 1k") << 25.0f << 1000.0f << false << 0.025f << 0.0f;
}

void TestRegulationCalculations::series() {
    QFETCH(float, set);
    QFETCH(float, load);
    QFETCH(bool, limited);
    QFETCH(float, loadCurrent);
    QFETCH(float, limitedVoltage);
    const RegulationSeries s = regulationSeries(set, load);
    QCOMPARE(s.limited, limited);
    QVERIFY(std::fabs(s.loadCurrent - loadCurrent) < 1e-5f);
    QVERIFY(std::fabs(s.limitedVoltage - limitedVoltage) < 1e-4f);
    QVERIFY(std::fabs(s.senseVoltage - (s.loadCurrent + set / 10200) * 0.5f) < 1e-5f);
}

// R4's drop is the sum of the load's and the divider's currents times 0.5, each current carried
// with the figures that give the printed drop (12/10200 as 0.001176, not 0.001).
void TestRegulationCalculations::senseLine_data() {
    QTest::addColumn<float>("set");
    QTest::addColumn<QString>("line");
    QTest::newRow("12V") << 12.0f << "R4 volts = (0.012 + 0.001176) × 0.50 = 0.00659 = 6.59mV";
    QTest::newRow("1V") << 1.0f
                        << "R4 volts = (0.001 + 9.80392E-05) × 0.50 = 0.00054902 = 549.02µV";
    QTest::newRow("3V") << 3.0f << "R4 volts = (0.003 + 0.0002941) × 0.50 = 0.00165 = 1.65mV";
    QTest::newRow("off") << 0.0f << "R4 volts = (0 + 0) × 0.50 = 0 = 0µV";
}

void TestRegulationCalculations::senseLine() {
    QFETCH(float, set);
    QFETCH(QString, line);
    QCOMPARE(regulationSenseLine(regulationSeries(set, 1000)), line);
}

QTEST_APPLESS_MAIN(TestRegulationCalculations)
#include "tst_regulation_calculations.moc"
