// The magnetism sums: the flux density at a pole, the closed magnetic circuit and the one with
// an air gap (with the results that cannot be formed), the force on conductors, and the EMFs a
// moving magnet and a coil's own field induce, with their worked lines.
#include "common/shared_state.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <QTest>
#include <cmath>

class TestMagnetismCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }
    void pole_data();
    void pole();
    void circuit_data();
    void circuit();
    void theTotalReluctanceKeepsSevenDigits();
    void circuitLines();
    void circuitLinesWithoutFlux();
    void circuitStepsHoldAsPrinted_data();
    void circuitStepsHoldAsPrinted();
    void force_data();
    void force();
    void induction_data();
    void induction();
    void backEmf_data();
    void backEmf();
    void linesOfRoundEntries_data();
    void linesOfRoundEntries();
};

void TestMagnetismCalculations::pole_data() {
    QTest::addColumn<float>("area");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 40.0f << "B = 0.01/0.004 = 2.50 = 2.50T";
    QTest::newRow("one square metre") << 10000.0f << "B = 0.01/1 = 0.01 = 0.01T";
    // No area: an infinite density, not the flux over one square metre.
    QTest::newRow("no area (refused by the window)") << 0.0f << "B = 0.01/0 = undefined";
}

void TestMagnetismCalculations::pole() {
    QFETCH(float, area);
    QFETCH(QString, line);
    const MagnetismPole p = magnetismPole(0.01f, area);
    QCOMPARE(magnetismPoleLine(0.01f, p).flattened(), line);
}

void TestMagnetismCalculations::circuit_data() {
    QTest::addColumn<bool>("airGap");
    QTest::addColumn<float>("fluxLines");
    QTest::addColumn<float>("fieldStrength");
    QTest::addColumn<float>("coreSize");
    QTest::addColumn<int>("turns");
    QTest::addColumn<float>("total");
    QTest::addColumn<float>("ampereTurns");
    QTest::addColumn<float>("current");
    QTest::newRow("closed, defaults")
        << false << 280000.0f << 14.0f << 20.0f << 280 << 0.00125f << 278.44f << 0.99443f;
    QTest::newRow("air gap, defaults")
        << true << 280000.0f << 14.0f << 20.0f << 280 << 0.02625f << 5847.26f << 20.883f;
    // No turns: the current cannot be formed.
    QTest::newRow("closed, no turns")
        << false << 280000.0f << 14.0f << 20.0f << 0 << 0.00125f << 278.44f << INFINITY;
    // A division by 0 on the way (no core, no permeability of no flux, no field strength)
    // leaves the reluctance, the ampere-turns and the current without a value.
    QTest::newRow("closed, no core")
        << false << 280000.0f << 14.0f << 0.0f << 280 << INFINITY << INFINITY << INFINITY;
    QTest::newRow("closed, no flux")
        << false << 0.0f << 14.0f << 20.0f << 280 << INFINITY << INFINITY << INFINITY;
    QTest::newRow("air gap, no flux")
        << true << 0.0f << 14.0f << 20.0f << 280 << INFINITY << INFINITY << INFINITY;
    QTest::newRow("air gap, no field strength")
        << true << 280000.0f << 0.0f << 20.0f << 280 << INFINITY << INFINITY << INFINITY;
}

void TestMagnetismCalculations::circuit() {
    QFETCH(bool, airGap);
    QFETCH(float, fluxLines);
    QFETCH(float, fieldStrength);
    QFETCH(float, coreSize);
    QFETCH(int, turns);
    QFETCH(float, total);
    QFETCH(float, ampereTurns);
    QFETCH(float, current);
    const MagnetismCircuit c = magnetismCircuit(fluxLines, 25, fieldStrength, coreSize,
                                                static_cast<std::int16_t>(turns), airGap);
    if (std::isinf(total)) {
        QVERIFY2(std::isinf(c.totalReluctance), qPrintable(QString::number(c.totalReluctance)));
        QVERIFY2(std::isinf(c.ampereTurns), qPrintable(QString::number(c.ampereTurns)));
    } else {
        QVERIFY2(qAbs(c.totalReluctance - total) <= 1e-6f,
                 qPrintable(QString::number(c.totalReluctance)));
        QVERIFY2(qAbs(c.ampereTurns - ampereTurns) <= 0.01f,
                 qPrintable(QString::number(c.ampereTurns)));
    }
    if (std::isinf(current))
        QVERIFY(std::isinf(c.current) && c.current > 0);
    else
        QVERIFY2(qAbs(c.current - current) <= 1e-4f, qPrintable(QString::number(c.current)));
}

void TestMagnetismCalculations::theTotalReluctanceKeepsSevenDigits() {
    // H = 13 gives µ = 1076.923 and an iron reluctance of 0.00116071..; with the gap's 0.025
    // the sum 0.026160714.. is cut to seven significant digits (the gap's Single, 0.0250000004,
    // no longer lifts it to 0.02616072).
    const MagnetismCircuit c = magnetismCircuit(280000, 25, 13, 20, 280, true);
    QCOMPARE(c.totalReluctance, static_cast<double>(0.02616071f));
    QVERIFY(c.totalReluctance != c.ironReluctance + c.airReluctance);
}

void TestMagnetismCalculations::circuitLines() {
    const MagnetismCircuit closed = magnetismCircuit(280000, 25, 14, 20, 280, false);
    const QList<MagnetismLine> lines =
        magnetismCircuitLines(280000, 25, 14, 20, 280, false, closed);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0][0].flattened(),
             QStringLiteral("Flux density (B) = 280000/20 = 14000 lines per cm²"));
    QCOMPARE(lines[2].size(), 2);
    QCOMPARE(lines[2][1].flattened(), QStringLiteral("× 25/20 = 0.00125"));
    QCOMPARE(lines[4][0].text, QStringLiteral("= 0.99443A = 994.43mA"));
    const MagnetismCircuit gap = magnetismCircuit(280000, 25, 14, 20, 280, true);
    const QList<MagnetismLine> gapLines = magnetismCircuitLines(280000, 25, 14, 20, 280, true, gap);
    QCOMPARE(gapLines.size(), 7);
    QCOMPARE(gapLines[4][0].text, QStringLiteral("Total reluctance = 0.025 + 0.00125 = 0.02625"));
    QCOMPARE(gapLines[6][0].text, QStringLiteral("= 20.88A"));
}

// Each step works out from its operands as printed: H with the figures its field holds, the
// current from the ampere-turns as their line prints them, and "per" in the density's unit with
// or without the air gap.
void TestMagnetismCalculations::circuitStepsHoldAsPrinted_data() {
    QTest::addColumn<bool>("airGap");
    QTest::addColumn<float>("fieldStrength");
    QTest::addColumn<short>("turns");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("flattened");
    QTest::newRow("H below 1") << false << 0.999f << short{280} << 1
                               << "permeability (µ) = 14000/0.999 = 14014.01";
    QTest::newRow("H of four decimals")
        << false << 4.5978f << short{280} << 1 << "permeability (µ) = 14000/4.5978 = 3044.93";
    QTest::newRow("air gap: density per cm²")
        << true << 14.0f << short{280} << 0 << "Flux density (B) = 280000/20 = 14000 lines per cm²";
    QTest::newRow("air gap: current from the printed ampere-turns")
        << true << 14.0f << short{32766} << 6 << "Current I = 5847.26/32766 = 0.17846A = 178.46mA";
}

void TestMagnetismCalculations::circuitStepsHoldAsPrinted() {
    QFETCH(bool, airGap);
    QFETCH(float, fieldStrength);
    QFETCH(short, turns);
    QFETCH(int, line);
    QFETCH(QString, flattened);
    const MagnetismCircuit c = magnetismCircuit(280000, 25, fieldStrength, 20, turns, airGap);
    const QList<MagnetismLine> lines =
        magnetismCircuitLines(280000, 25, fieldStrength, 20, turns, airGap, c);
    QCOMPARE(lines[line][0].flattened(), flattened);
}

// No flux: the permeability is 0, and every line worked from 1/0 stops at "undefined".
void TestMagnetismCalculations::circuitLinesWithoutFlux() {
    const MagnetismCircuit gap = magnetismCircuit(0, 25, 14, 20, 280, true);
    const QList<MagnetismLine> lines = magnetismCircuitLines(0, 25, 14, 20, 280, true, gap);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[1][0].flattened(), QStringLiteral("permeability (µ) = 0/14 = 0"));
    QCOMPARE(lines[2][0].flattened(), QStringLiteral("Reluctance (iron) = 1/0 "));
    QCOMPARE(lines[2][1].text, QStringLiteral("= undefined"));
    QCOMPARE(lines[4][0].text, QStringLiteral("Total reluctance = 0.025 + undefined = undefined"));
    QCOMPARE(lines[5][0].flattened(),
             QStringLiteral("Ampere turns = 0 × undefined/1.257 = undefined"));
    QCOMPARE(lines[6][0].text, QStringLiteral("= undefined"));
}

void TestMagnetismCalculations::force_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 10.0f << "F = (3 × 10 × 0.25) × 5 = 37.50 Newtons";
    QTest::newRow("current off") << 0.0f << "F = (3 × 0 × 0.25) × 5 = 0 Newtons";
    // Beyond a Single the force is still a number, in exponent form.
    QTest::newRow("beyond a Single") << 3e38f << " × 0.25) × 5 = 1.125E+39 Newtons";
}

void TestMagnetismCalculations::force() {
    QFETCH(float, current);
    QFETCH(QString, line);
    QVERIFY2(magnetismForceLine(3, 25, current, 5).endsWith(line),
             qPrintable(magnetismForceLine(3, 25, current, 5)));
    QCOMPARE(magnetismLengthInMetres(25), QStringLiteral("0.25"));
}

void TestMagnetismCalculations::induction_data() {
    QTest::addColumn<float>("time");
    QTest::addColumn<QString>("emfLine");
    QTest::addColumn<QString>("currentNumerator");
    QTest::addColumn<QString>("currentText");
    // The current is the coil's EMF, negative as the line above gives it, over the resistance.
    QTest::newRow("defaults") << 0.003f << "EMF across coil = -280 × 3.33333 = -933.33V"
                              << "(-933.3333)"
                              << " = -37.33A";
    // No change of flux drives nothing, and 0 has no sign.
    QTest::newRow("no time") << 0.0f << "EMF across coil = -280 × 0 = 0µV"
                             << "0"
                             << " = 0µA";
}

void TestMagnetismCalculations::induction() {
    QFETCH(float, time);
    QFETCH(QString, emfLine);
    QFETCH(QString, currentNumerator);
    QFETCH(QString, currentText);
    const MagnetismInduction m = magnetismInduction(0.01f, time, 280, 20);
    const QList<WorkedLine> lines = magnetismInductionLines(0.01f, time, 280, 20, m);
    QCOMPARE(lines[1].text, emfLine);
    QCOMPARE(lines[2].numerator, currentNumerator);
    QCOMPARE(lines[2].text, currentText);
}

void TestMagnetismCalculations::backEmf_data() {
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<QString>("emfText");
    QTest::addColumn<QString>("currentText");
    QTest::newRow("defaults") << 0.003f << 20.0f << " = -933.33V"
                              << " = -46.67A";
    QTest::newRow("no time") << 0.0f << 20.0f << " = 0µV"
                             << " = 0µA";
    QTest::newRow("no resistance") << 0.003f << 0.0f << " = -933.33V"
                                   << " = undefined";
}

void TestMagnetismCalculations::backEmf() {
    QFETCH(float, time);
    QFETCH(float, resistance);
    QFETCH(QString, emfText);
    QFETCH(QString, currentText);
    const MagnetismBackEmf b = magnetismBackEmf(0.01f, time, 280, resistance);
    const QList<WorkedLine> lines = magnetismBackEmfLines(0.01f, time, 280, resistance, b);
    QCOMPARE(lines[0].text, emfText);
    QCOMPARE(lines[1].text, currentText);
}

// The entries are Singles (1000000 over 0.004 m² is held as 249999984, 0.3 as 0.300000012):
// the steps are worked from the decimals the learner typed and a step held as a Single enters
// a line as the number it shows, so no binary residue reaches the lines.
void TestMagnetismCalculations::linesOfRoundEntries_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pole, flux 1000000")
        << magnetismPoleLine(1000000, magnetismPole(1000000, 40)).flattened()
        << "B = 1000000/0.004 = 250000000 = 250000000T";
    const MagnetismCircuit wideGap = magnetismCircuit(280000, 25, 14, 400, 280, true);
    QTest::newRow("air gap, core 400: total reluctance")
        << magnetismCircuitLines(280000, 25, 14, 400, 280, true, wideGap)[4][0].flattened()
        << "Total reluctance = 0.00125 + 0.00125 = 0.0025";
    const MagnetismCircuit shortPath = magnetismCircuit(280000, 0.7f, 0.02f, 20, 280, false);
    QTest::newRow("closed, L 0.7, H 0.02: current")
        << magnetismCircuitLines(280000, 0.7f, 0.02f, 20, 280, false, shortPath)[4][0].flattened()
        << "Current I = 0.01113763/280 = 0.00003978A = 39.78µA";
    const MagnetismInduction m = magnetismInduction(0.3f, 0.001f, 280, 0.02f);
    QTest::newRow("induction, flux 0.3, time 0.001: EMF")
        << magnetismInductionLines(0.3f, 0.001f, 280, 0.02f, m)[1].flattened()
        << "EMF across coil = -280 × 300 = -84000V = -84kV";
    QTest::newRow("induction, flux 0.3, time 0.001: current")
        << magnetismInductionLines(0.3f, 0.001f, 280, 0.02f, m)[2].flattened()
        << "I = (-84000)/0.02 + 5 = -16733.07A";
    // Past a Single's seven figures each step is the double's own, never the Single's binary
    // digits (333333344 for 1000000/0.003), and each line carries the one above as it reads.
    const MagnetismInduction huge = magnetismInduction(1000000, 0.003f, 280, 20);
    const QList<WorkedLine> hugeLines = magnetismInductionLines(1000000, 0.003f, 280, 20, huge);
    QTest::newRow("induction, flux 1000000: rate")
        << hugeLines[0].flattened()
        << "Average rate of flux change = 1000000/0.003 = 333333333.33Wb/sec";
    QTest::newRow("induction, flux 1000000: EMF")
        << hugeLines[1].flattened()
        << "EMF across coil = -280 × 333333333.33 = -93333330000V = -93333333.33kV";
    QTest::newRow("induction, flux 1000000: current")
        << hugeLines[2].flattened() << "I = (-93333333333.33)/20 + 5 = -3733333333.33A";
    const MagnetismBackEmf large = magnetismBackEmf(40000, 0.003f, 280, 20);
    QTest::newRow("back EMF, flux 40000: current")
        << magnetismBackEmfLines(40000, 0.003f, 280, 20, large)[1].flattened()
        << "I = (-3733333333.33)/20 = -186666666.67A";
    const MagnetismBackEmf b = magnetismBackEmf(99999999999.0f, 0.3f, 280, 0.02f);
    QTest::newRow("back EMF, flux 99999999999: current")
        << magnetismBackEmfLines(99999999999.0f, 0.3f, 280, 0.02f, b)[1].flattened()
        << "I = (-93333333333333.3)/0.02 = -4.666667E+15A";
}

void TestMagnetismCalculations::linesOfRoundEntries() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

QTEST_APPLESS_MAIN(TestMagnetismCalculations)
#include "tst_magnetism_calculations.moc"
