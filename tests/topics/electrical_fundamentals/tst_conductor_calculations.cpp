// The meter reading at each tap of the battery, the probe's steps, and the cable-drum
// calculation with its worked lines.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/conductor_calculations.h"

#include <QTest>

// Qt Test runs each private slot as a test and calls a slot once for every row of the _data slot
// that shares its name. A new case is therefore usually just one more newRow, with its values in
// the order of the addColumn calls.
class TestConductorCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void meter_data();
    void meter();
    void sixStepsReturnToNoughtVolts();
    void cableRun_data();
    void cableRun();
};

void TestConductorCalculations::meter_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("angle");

    // Taps lie 50 apart from position 50, and each cell adds 1.5V and takes 15 off the needle's
    // angle. Position 200 is (200 - 50)/50 = 3 cells, so 4.5V at 145 - 45 = 100.
    QTest::newRow("first tap reads 0V") << 50 << 0.0f << 145.0f;
    QTest::newRow("one cell") << 100 << 1.5f << 130.0f;
    QTest::newRow("two cells") << 150 << 3.0f << 115.0f;
    QTest::newRow("three cells") << 200 << 4.5f << 100.0f;
    QTest::newRow("four cells") << 250 << 6.0f << 85.0f;
    QTest::newRow("five cells") << 300 << 7.5f << 70.0f;
    // Off a tap both figures are 0. The angle tells this apart from the first tap, which also
    // reads 0V but holds the needle at 145.
    QTest::newRow("between taps") << 75 << 0.0f << 0.0f;
    QTest::newRow("before the first tap") << 0 << 0.0f << 0.0f;
    QTest::newRow("past the last tap") << 350 << 0.0f << 0.0f;
}

void TestConductorCalculations::meter() {
    QFETCH(int, position);
    QFETCH(float, volts);
    QFETCH(float, angle);

    const MeterReading reading = meterReading(static_cast<std::int16_t>(position));
    QCOMPARE(reading.volts, volts);
    QCOMPARE(reading.needleAngle, angle);
}

void TestConductorCalculations::sixStepsReturnToNoughtVolts() {
    std::int16_t position = FirstProbePosition;
    QList<int> visited;
    // The position is stepped before it is recorded, so the start is not in the list. The sixth
    // step has to wrap from 300 to 50, which leaves position on the 0V tap for the last check.
    for (int step = 0; step < 6; ++step) {
        position = nextProbePosition(position);
        visited.append(position);
    }
    QCOMPARE(visited, (QList<int>{100, 150, 200, 250, 300, 50}));
    QCOMPARE(meterReading(position).volts, 0.0f);
}

void TestConductorCalculations::cableRun_data() {
    QTest::addColumn<float>("perMetre");
    QTest::addColumn<float>("lengthCm");
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("load");
    QTest::addColumn<double>("cable");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("loadVoltage");
    QTest::addColumn<QString>("cableLine");
    QTest::addColumn<QString>("currentLine");
    QTest::addColumn<QString>("voltageLine");

    // Length is entered in centimetres and worked in metres, doubled for the two conductors:
    // 10000cm gives 0.000025 × 100 × 2 = 0.005. The current is the supply over cable plus load,
    // 250/30.005. Vout shows it as 8.3319 because 8.33 × 30 would give 249.90, not 249.96.
    QTest::newRow("defaults: 100m of 0.000025 ohms per metre")
        << 2.5e-05f << 10000.0f << 250.0f << 30.0f << 0.005 << 250 / 30.005 << 250 / 30.005 * 30
        << "Total Cable Resistance = (0.000025 × 100) × 2 = 0.005 = 0.005R"
        << "I = 250/0.005 + 30 = 8.33 = 8.33A"
        << "Vout = 8.3319 × 30 = 249.96 = 249.96V";
    QTest::newRow("no length: the load has the supply voltage")
        << 2.5e-05f << 0.0f << 250.0f << 30.0f << 0.0 << 250 / 30.0 << 250.0
        << "Total Cable Resistance = (0.000025 × 0) × 2 = 0 = 0R"
        << "I = 250/0 + 30 = 8.33 = 8.33A"
        << "Vout = 8.33 × 30 = 250 = 250V";
    // Here the cable outweighs the load: 250/(200 + 30) is 1.087A, which leaves 32.61V of the 250V
    // across the 30 ohms.
    QTest::newRow("the largest Rm over 100m takes most of the supply")
        << 1.0f << 10000.0f << 250.0f << 30.0f << 200.0 << 250 / 230.0 << 250 / 230.0 * 30
        << "Total Cable Resistance = (1 × 100) × 2 = 200 = 200R"
        << "I = 250/200 + 30 = 1.09 = 1.09A"
        << "Vout = 1.087 × 30 = 32.61 = 32.61V";
    // The current is carried with the figures the load's voltage is worked from (1333.11 × 30
    // is 39993.3), and a huge supply shows no Single's binary digits (not 3332777984).
    QTest::newRow("40kV: the current carries a seventh figure")
        << 2.5e-05f << 10000.0f << 40000.0f << 30.0f << 0.005 << 40000 / 30.005
        << 40000 / 30.005 * 30 << "Total Cable Resistance = (0.000025 × 100) × 2 = 0.005 = 0.005R"
        << "I = 40000/0.005 + 30 = 1333.11 = 1333.11A"
        << "Vout = 1333.111 × 30 = 39993.33 = 39.99kV";
    // As a float 1e11 is held as 99999997952, about 2 parts in 10^8 low. The expected figures
    // start from the exact 1e11, and QCOMPARE on doubles allows only about 1 part in 10^12, so a
    // result worked from the raw float fails.
    QTest::newRow("1E11 volts: worked in double")
        << 2.5e-05f << 10000.0f << 1e11f << 30.0f << 0.005 << 1e11 / 30.005 << 1e11 / 30.005 * 30
        << "Total Cable Resistance = (0.000025 × 100) × 2 = 0.005 = 0.005R"
        << "I = 100000000000/0.005 + 30 = 3332777870.35 = 3332777870.35A"
        << "Vout = 3332777870.355 × 30 = 99983336110.65 = 99983336.11kV";
}

void TestConductorCalculations::cableRun() {
    QFETCH(float, perMetre);
    QFETCH(float, lengthCm);
    QFETCH(float, supply);
    QFETCH(float, load);
    QFETCH(double, cable);
    QFETCH(double, current);
    QFETCH(double, loadVoltage);
    QFETCH(QString, cableLine);
    QFETCH(QString, currentLine);
    QFETCH(QString, voltageLine);

    const CableRun run{perMetre, lengthCm, supply, load};
    const CableResult result = solveCableRun(run);
    // The comparison is relative, so the row with no length passes only if the cable resistance is
    // exactly 0.
    QCOMPARE(result.cableResistance, cable);
    QCOMPARE(result.current, current);
    QCOMPARE(result.loadVoltage, loadVoltage);
    QCOMPARE(cableResistanceLine(run, result).flattened(), cableLine);
    QCOMPARE(cableCurrentLine(run, result).flattened(), currentLine);
    QCOMPARE(loadVoltageLine(run, result).flattened(), voltageLine);
}

QTEST_GUILESS_MAIN(TestConductorCalculations)
#include "tst_conductor_calculations.moc"
