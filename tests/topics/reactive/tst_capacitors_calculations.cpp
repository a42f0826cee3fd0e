// The capacitors' sums and worked lines: the reactance line (infinite at no frequency), and
// three capacitors in series (the total through its text, the part voltages adding up to the
// supply) and in parallel (the branch currents adding up to the total), and the lines with
// every entry at its largest or smallest.
#include "common/shared_state.h"
#include "topics/reactive/capacitors_calculations.h"

#include <QTest>

class TestCapacitorsCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void reactance_data();
    void reactance();
    void series();
    void parallel();
    void linesBeyondTheSingleRange_data();
    void linesBeyondTheSingleRange();
    void linesOfRoundEntries_data();
    void linesOfRoundEntries();
};

void TestCapacitorsCalculations::reactance_data() {
    QTest::addColumn<float>("f");
    QTest::addColumn<float>("C");
    QTest::addColumn<QString>("line");

    QTest::newRow("defaults") << 1000.0f << 1e-6f
                              << "Xc = 1/2 × 3.1416 × 1000 × 0.000001 = 159.15 = 159.15R";
    QTest::newRow("no frequency: infinite")
        << 0.0f << 1e-6f << "Xc = 1/2 × 3.1416 × 0 × 0.000001 = Infinity";
}

void TestCapacitorsCalculations::reactance() {
    QFETCH(float, f);
    QFETCH(float, C);
    QFETCH(QString, line);
    QCOMPARE(capacitiveReactanceLine(f, C).flattened(), line);
}

void TestCapacitorsCalculations::series() {
    const CapacitorsCircuit c = capacitorsInSeries(10, 1000, 1e-7f, 4.7e-8f, 1e-7f);
    QVERIFY(qAbs(c.total - 2.4227e-8f) < 1e-12f);
    QCOMPARE(c.totalText, QStringLiteral("24.23nF"));
    QVERIFY(qAbs(c.totalReactance - 6572.7f) < 0.5f);
    QVERIFY(qAbs(c.reactances[1] - 3388.0f) < 0.5f);
    QVERIFY(qAbs(c.current - 0.0015214f) < 1e-7f);
    QCOMPARE(c.partTexts[1], QStringLiteral("5.15V"));
    const SeriesCapacitorLines lines = seriesCapacitorLines(10, 1000, 1e-7f, 4.7e-8f, 1e-7f);
    QCOMPARE(lines.totalText, QStringLiteral("= 2.423E-08 = 24.23nF"));
    QCOMPARE(lines.lines[0].flattened(), QStringLiteral("I = 10/6572.71 = 0.00152 = 1.52mA"));
    QCOMPARE(lines.lines[1].flattened(), QStringLiteral("V1 = 1592.36 × 0.00152 = 2.42 = 2.42V"));
}

void TestCapacitorsCalculations::parallel() {
    const CapacitorsCircuit c = capacitorsInParallel(10, 1000, 1e-7f, 4.7e-8f, 1e-7f);
    QCOMPARE(c.total, 2.47e-7);
    QVERIFY(qAbs(c.totalReactance - 644.68f) < 0.01f);
    QVERIFY(qAbs(c.current - 0.015512f) < 1e-6f);
    const QList<WorkedLine> lines = parallelCapacitorLines(10, 1000, 1e-7f, 4.7e-8f, 1e-7f);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0].flattened(),
             QStringLiteral("C = 1E-07 + 4.7E-08 + 1E-07 = 0.000000247 = 247nF"));
    QCOMPARE(lines[1].flattened(), QStringLiteral("I = 10/644.68 = 0.01551 = 15.51mA"));
    QCOMPARE(lines[3].flattened(), QStringLiteral("I2 = 10/3387.99 = 0.00295 = 2.95mA"));
}

// Every entry at its largest or smallest: the reactances and currents lie beyond the Single
// range and the part voltages and branch currents are worked from their values, not printed 0
// after an undefined step.
void TestCapacitorsCalculations::linesBeyondTheSingleRange_data() {
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<float>("value"); // V and f; the capacitances are a millionth of it
    QTest::addColumn<QString>("line");
    QTest::newRow("series, all 1E30")
        << true << 1e30f << "V1 = 1.592357E-55 × 2.093333E+84 = 3.333333E+29V";
    QTest::newRow("series, all 1E-30")
        << true << 1e-30f << "V1 = 1.592357E+65 × 2.093333E-96 = 3.333333E-31V";
    QTest::newRow("parallel, all 1E30") << false << 1e30f << "I1 = 1E+30/1.5923567E-55 = 6.28E+84A";
    QTest::newRow("parallel, all 1E-30")
        << false << 1e-30f << "I1 = 1E-30/1.5923567E+65 = 6.28E-96A";
}

void TestCapacitorsCalculations::linesBeyondTheSingleRange() {
    QFETCH(bool, inSeries);
    QFETCH(float, value);
    QFETCH(QString, line);
    const float c = value * 1e-6f;
    const WorkedLine worked = inSeries ? seriesCapacitorLines(value, value, c, c, c).lines[1]
                                       : parallelCapacitorLines(value, value, c, c, c)[2];
    QCOMPARE(worked.flattened(), line);
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the lines
// are worked from the decimals the learner typed, so no binary residue reaches them
// (I1 = 100000000000/1592.36 = 62800000A, not 62799998.71A).
void TestCapacitorsCalculations::linesOfRoundEntries_data() {
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("parallel, V 99999999999: I1")
        << false << 99999999999.0f << 1000.0f << 2
        << "I1 = 100000000000/1592.3567 = 62800000 = 62800000A";
    QTest::newRow("parallel, F 99999999999: I")
        << false << 10.0f << 99999999999.0f << 1 << "I = 10/0.000006446788 = 1551160 = 1551160A";
    QTest::newRow("series, V 99999999999: V1")
        << true << 99999999999.0f << 1000.0f << 1
        << "V1 = 1592.356687898 × 15214432.98969 = 24226804123.71 = 24226800kV";
    QTest::newRow("series, F 0.3: I")
        << true << 1000000.0f << 0.3f << 0 << "I = 1000000/21909024.83 = 0.04564 = 45.64mA";
}

void TestCapacitorsCalculations::linesOfRoundEntries() {
    QFETCH(bool, inSeries);
    QFETCH(float, voltage);
    QFETCH(float, frequency);
    QFETCH(int, line);
    QFETCH(QString, text);
    const WorkedLine worked =
        inSeries ? seriesCapacitorLines(voltage, frequency, 1e-7f, 4.7e-8f, 1e-7f).lines[line]
                 : parallelCapacitorLines(voltage, frequency, 1e-7f, 4.7e-8f, 1e-7f)[line];
    QCOMPARE(worked.flattened(), text);
}

QTEST_APPLESS_MAIN(TestCapacitorsCalculations)
#include "tst_capacitors_calculations.moc"
