// The series and parallel resistor networks and the triangle method's readings, as tables.
#include "topics/dc_analysis/series_parallel_calculations.h"

#include <QTest>

// Checks resistor networks in three ways: laws that must hold for whatever values go in, such as
// drops adding up to the supply; known results for fixed networks; and the exact text of the
// worked lines. The text tests first build a circuit, then pass its unrounded current and drops to
// the line functions, which choose how many figures to print. The triangle tests turn two pointer
// positions into whole-ohm readings and check them against the same parallel formula. No state
// passes between the slots.
class TestSeriesParallelCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seriesDropsAddUpToTheSupply_data();
    void seriesDropsAddUpToTheSupply();
    void workedLinesOfTheDefaults();
    void workedLinesHoldForThePrintedNumbers_data();
    void workedLinesHoldForThePrintedNumbers();
    void parallelCombinations_data();
    void parallelCombinations();
    void branchCurrentsOfTheSeriesParallelCircuit();
    void triangleReadings_data();
    void triangleReadings();
    void aCurrentBelowASingleStaysANumber();
};

void TestSeriesParallelCalculations::seriesDropsAddUpToTheSupply_data() {
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("r3");
    QTest::newRow("defaults") << 25.0f << 4700.0f << 2500.0f << 100.0f;
    // The total is 1000034 ohms, so the first drop is only about a millionth of a volt. It shows
    // whether small drops survive beside a large one.
    QTest::newRow("far apart") << 1.0f << 1.0f << 1e6f << 33.0f;
    QTest::newRow("equal") << 9.0f << 10.0f << 10.0f << 10.0f;
}

void TestSeriesParallelCalculations::seriesDropsAddUpToTheSupply() {
    QFETCH(float, v);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, r3);
    const SeriesResistorsCircuit circuit = seriesResistorsCircuit(v, r1, r2, r3);
    QCOMPARE(circuit.total, r1 + r2 + r3);
    // The tolerance grows with the supply: 0.00025 V at 25 V, but 0.00001 V at 1 V.
    QVERIFY(qAbs(circuit.v1 + circuit.v2 + circuit.v3 - v) < v * 1e-5f);
    // One current runs through all three, so drops stand in the ratio of their resistors. The
    // tolerance is relative because that ratio runs from 0.000001 in one row to 1.88 in another.
    QVERIFY(qAbs(circuit.v1 / circuit.v2 - r1 / r2) < 1e-4f * (r1 / r2));
}

void TestSeriesParallelCalculations::workedLinesOfTheDefaults() {
    const SeriesResistorsCircuit circuit = seriesResistorsCircuit(25, 4700, 2500, 100);
    QCOMPARE(seriesTotalLine(4700, 2500, 100, circuit.total),
             QStringLiteral("Total R = 4700 + 2500 + 100 = 7300 = 7.30k"));
    // The current is 25 / 7300 = 0.00342466. With 0.003425 the product is 16.0975, which reads
    // 16.10; with 0.00342 it would be 16.07 and the line would not hold.
    QCOMPARE(seriesDropLine(1, 4700, circuit.current, circuit.v1),
             QStringLiteral("V1 = 4700 × 0.003425 = 16.10 = 16.10V"));
    // A drop below a volt restates its millivolts with all their figures.
    QCOMPARE(seriesDropLine(3, 100, circuit.current, circuit.v3),
             QStringLiteral("V3 = 100 × 0.0034247 = 0.34247 = 342.47mV"));
    // 4700 × 2500 / 7200 = 1631.94.
    QCOMPARE(resistanceEnding(pairInParallel(4700, 2500)), QStringLiteral(" = 1631.94 = 1.63k"));
}

// 1E-30 V across 1E+30 ohms drives 1E-60 A, below a Single: it stays a number, and the lines
// that carry it hold (before, it read 0 and "Total R = 1E-30/0 = 1E+30" followed).
void TestSeriesParallelCalculations::aCurrentBelowASingleStaysANumber() {
    const SeriesResistorsCircuit circuit = seriesResistorsCircuit(1e-30f, 1e30f, 2500, 100);
    // The smallest float above zero is about 1.4E-45, so a current kept as a float would be 0
    // here.
    QVERIFY(circuit.current > 0);
    // Dividing first makes the check relative. A plain difference from 1E-60 would be under the
    // limit even for a current of 0.
    QVERIFY(qAbs(circuit.current / 1e-60 - 1) < 1e-6);
    QCOMPARE(seriesDropLine(1, 1e30f, circuit.current, circuit.v1),
             QStringLiteral("V1 = 1E+30 × 1E-60 = 1E-30 = 1E-30V"));
    // The same current times 2500 gives 2.5E-57. No unit prefix fits, so the volts repeat the
    // exponent.
    QCOMPARE(seriesDropLine(2, 2500, circuit.current, circuit.v2),
             QStringLiteral("V2 = 2500 × 1E-60 = 2.5E-57 = 2.5E-57V"));
}

void TestSeriesParallelCalculations::workedLinesHoldForThePrintedNumbers_data() {
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("r2");
    QTest::addColumn<QString>("totalLine");
    QTest::addColumn<QString>("dropLine");
    // 2500 × 0.00342 is 8.55: the current carries a figure more.
    QTest::newRow("defaults") << 25.0f << 2500.0f
                              << QStringLiteral("Total R = 4700 + 2500 + 100 = 7300 = 7.30k")
                              << QStringLiteral("V2 = 2500 × 0.003425 = 8.56 = 8.56V");
    // An entry of three decimals is worked as typed, not as 1.73.
    QTest::newRow("three decimals")
        << 25.0f << 1.732f << QStringLiteral("Total R = 4700 + 1.732 + 100 = 4801.73 = 4.80k")
        << QStringLiteral("V2 = 1.732 × 0.00521 = 0.00902 = 9.02mV");
}

void TestSeriesParallelCalculations::workedLinesHoldForThePrintedNumbers() {
    QFETCH(float, v);
    QFETCH(float, r2);
    QFETCH(QString, totalLine);
    QFETCH(QString, dropLine);
    // R1 and R3 stay at 4700 and 100 in each row. With R2 = 1.732 the current is 25 / 4801.732 =
    // 0.0052064, printed as 0.00521, and 1.732 × 0.00521 = 0.00902.
    const SeriesResistorsCircuit circuit = seriesResistorsCircuit(v, 4700, r2, 100);
    QCOMPARE(seriesTotalLine(4700, r2, 100, circuit.total), totalLine);
    QCOMPARE(seriesDropLine(2, r2, circuit.current, circuit.v2), dropLine);
}

void TestSeriesParallelCalculations::parallelCombinations_data() {
    // The network functions run while the rows are being built, so this column already holds their
    // results and the test body only compares.
    QTest::addColumn<float>("combined");
    QTest::addColumn<double>("expected");
    QTest::newRow("two equal give half") << pairInParallel(470, 470) << 235.0;
    QTest::newRow("two defaults") << pairInParallel(4700, 2500) << 1631.944;
    QTest::newRow("three defaults") << parallelThree(4700, 2500, 100) << 94.2261;
    QTest::newRow("three equal give a third") << parallelThree(300, 300, 300) << 100.0;
    // R1 and R2 in parallel, then R3, then R4 and R5 in parallel: 1631.944 + 100 + 22 = 1753.944.
    QTest::newRow("further network") << furtherSeriesParallel(4700, 2500, 100, 33, 66) << 1753.944;
    // R1 in series with R2 and R3 in parallel: 4700 + 250000 / 2600 = 4796.154.
    QTest::newRow("series parallel")
        << seriesParallelCircuit(25, 4700, 2500, 100).total << 4796.154;
}

void TestSeriesParallelCalculations::parallelCombinations() {
    QFETCH(float, combined);
    QFETCH(double, expected);
    // Near 4796 neighbouring floats lie about 0.0005 apart, so the limit of 0.001 leaves room for
    // rounding but not for much more.
    QVERIFY2(qAbs(combined - expected) < 1e-3, qPrintable(QString::number(combined)));
}

void TestSeriesParallelCalculations::branchCurrentsOfTheSeriesParallelCircuit() {
    const SeriesParallelCircuit circuit = seriesParallelCircuit(25, 4700, 2500, 100);
    // 25 / 4796.154 = 0.0052125 A.
    QVERIFY(qAbs(circuit.current - 5.2125e-3f) < 1e-7f);
    QVERIFY(qAbs(circuit.i1 + circuit.i2 - circuit.current) < 1e-7f);
    // The current splits inversely to the resistors, so i1 through 2500 ohms is 100 / 2500 = 0.04
    // of i2 through 100 ohms.
    QVERIFY(qAbs(circuit.i1 / circuit.i2 - 100.0f / 2500.0f) < 1e-5f);
}

void TestSeriesParallelCalculations::triangleReadings_data() {
    QTest::addColumn<QPointF>("r1Pointer");
    QTest::addColumn<QPointF>("r2Pointer");
    QTest::addColumn<int>("r1");
    QTest::addColumn<int>("r2");
    QTest::addColumn<float>("requ");
    QTest::addColumn<double>("r2PointerX");

    // 165 units above the origin is 190.53 along the 120° scale, whose point lies at x 164.74.
    QTest::newRow("defaults") << QPointF(300, 275) << QPointF(160, 110) << 40 << 191 << 33.0f
                              << 164.737;
    // The R1 scale starts at x 260, so 347.5 reads 87.5, which goes to the even 88. Requ is then
    // 88 × 191 / 279 = 60.2, read as 60.
    QTest::newRow("half to even") << QPointF(347.5, 100) << QPointF(160, 110) << 88 << 191 << 60.0f
                                  << 164.737;
    // A pointer left of x 260 is held at 0 instead of reading -60, and Requ follows it to 0.
    QTest::newRow("left of the origin")
        << QPointF(200, 50) << QPointF(160, 110) << 0 << 191 << 0.0f << 164.737;
    // R2 below the origin's height of 275 is also held at 0, which puts its pointer at the
    // origin's x of 260.
    QTest::newRow("both at the origin")
        << QPointF(100, 275) << QPointF(300, 400) << 0 << 0 << 0.0f << 260.0;
    // The R2 pointer snaps onto its scale: its x follows from its height alone.
    QTest::newRow("R2 dropped far right")
        << QPointF(320, 275) << QPointF(600, 249.019) << 60 << 30 << 20.0f << 245.0;
}

void TestSeriesParallelCalculations::triangleReadings() {
    QFETCH(QPointF, r1Pointer);
    QFETCH(QPointF, r2Pointer);
    QFETCH(int, r1);
    QFETCH(int, r2);
    QFETCH(float, requ);
    QFETCH(double, r2PointerX);
    const TriangleReading reading = triangleReading(r1Pointer, r2Pointer);
    QCOMPARE(reading.r1, r1);
    QCOMPARE(reading.r2, r2);
    QCOMPARE(reading.requ, requ);
    // The height is fixed at 276 whatever height was passed in: the rows give 275, 100 and 50.
    QCOMPARE(reading.r1Pointer.y(), 276.0);
    QVERIFY(qAbs(reading.r2Pointer.x() - r2PointerX) < 1e-3);
    // The Requ mark lies where the joining line crosses the Requ scale.
    const double q = r1 + r2 == 0 ? 0.0 : double(r1) * r2 / (r1 + r2);
    // The mark is half the unrounded Requ: for 40 and 191, q = 33.07 and the mark is 16.53. When
    // both readings are 0, q is set to 0 because 0 / 0 would not be a number.
    QVERIFY(qAbs(reading.mark - q / 2) < 1e-4);
    // The worked lines carry Requ unrounded, not the nearest ohm the picture shows.
    QVERIFY(qAbs(reading.requWorked - q) < 1e-9);
}

// QPointF belongs to QtCore, so even the pointer tests run without the GUI.
QTEST_GUILESS_MAIN(TestSeriesParallelCalculations)
#include "tst_series_parallel_calculations.moc"
