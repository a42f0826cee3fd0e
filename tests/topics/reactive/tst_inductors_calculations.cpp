// The inductors' sums and worked lines: the reactance line, three inductors in series (the
// part voltages add up to the supply) and in parallel (the branch currents add up to the
// total), and the current lines with every entry at its largest or smallest.
#include "common/format/carried_operand.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/reactive/inductors_calculations.h"

#include <QTest>

class TestInductorsCalculations : public QObject {
    Q_OBJECT
private slots:
    void oneTextForTheCurrent_data();
    void oneTextForTheCurrent();
    void init() { ResetSharedState(); }

    void reactance_data();
    void reactance();
    void series();
    void parallel();
    void currentsBeyondTheSingleRange_data();
    void currentsBeyondTheSingleRange();
    void linesOfRoundEntries_data();
    void linesOfRoundEntries();
};

void TestInductorsCalculations::reactance_data() {
    QTest::addColumn<float>("f");
    QTest::addColumn<float>("L");
    QTest::addColumn<QString>("line");

    QTest::newRow("defaults") << 10000.0f << 0.25f
                              << "XL = 2 × 3.1416 × 10000 × 0.25 = 15708 = 15.71k";
    QTest::newRow("mains") << 50.0f << 1.0f << "XL = 2 × 3.1416 × 50 × 1 = 314.16 = 314.16R";
    // Beyond the Single range the reactance keeps its value, in exponent form.
    QTest::newRow("all 1E30") << 1e30f << 1e30f << "XL = 2 × 3.1416 × 1E+30 × 1E+30 = 6.2832E+60R";
    QTest::newRow("all 1E-30") << 1e-30f << 1e-30f
                               << "XL = 2 × 3.1416 × 1E-30 × 1E-30 = 6.2832E-60R";
}

void TestInductorsCalculations::reactance() {
    QFETCH(float, f);
    QFETCH(float, L);
    QFETCH(QString, line);
    QCOMPARE(inductiveReactanceLine(f, L).flattened(), line);
}

void TestInductorsCalculations::series() {
    const InductorsCircuit c = inductorsInSeries(25, 10000, 0.0025f, 0.005f, 0.001f);
    QVERIFY(qAbs(c.total - 0.0085) < 1e-9);
    QVERIFY(qAbs(c.totalReactance - 533.8f) < 0.01f);
    QVERIFY(qAbs(c.current - 0.04683f) < 1e-5f);
    QVERIFY(qAbs(c.parts[0] - 7.353f) < 1e-3f);
    QVERIFY(qAbs(c.parts[0] + c.parts[1] + c.parts[2] - 25) < 1e-4f);
    const QList<WorkedLine> lines = seriesInductorLines(25, 10000, 0.0025f, 0.005f, 0.001f);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0].flattened(), QStringLiteral("L = 0.0025 + 0.005 + 0.001 = 0.0085 = 8.50mH"));
    QCOMPARE(lines[1].flattened(), QStringLiteral("I = 25/533.80 = 0.046834 = 46.83mA"));
    QCOMPARE(lines[2].flattened(), QStringLiteral("V1 = 0.046834 × 157 = 7.35 = 7.35V"));
    // The circuit's 14.71V: 0.04683 × 314 would give 14.70.
    QCOMPARE(lines[3].flattened(), QStringLiteral("V2 = 0.046834 × 314 = 14.71 = 14.71V"));
}

void TestInductorsCalculations::parallel() {
    const InductorsCircuit c = inductorsInParallel(25, 10000, 0.0025f, 0.005f, 0.001f);
    QVERIFY(qAbs(c.total - 0.000625f) < 1e-9f);
    QVERIFY(qAbs(c.totalReactance - 39.25f) < 1e-3f);
    QVERIFY(qAbs(c.current - 0.6369f) < 1e-4f);
    QVERIFY(qAbs(c.parts[0] - 0.1592f) < 1e-4f);
    QVERIFY(qAbs(c.parts[0] + c.parts[1] + c.parts[2] - c.current) < 1e-5f);
    const ParallelLines lines = parallelInductorLines(25, 10000, 0.0025f, 0.005f, 0.001f);
    QCOMPARE(lines.totalText, QStringLiteral(" = 0.000625 = 625µH"));
    QCOMPARE(lines.currents.size(), 4);
    QCOMPARE(lines.currents[0].flattened(), QStringLiteral("I = 25/39.25 = 0.63694 = 636.94mA"));
    QCOMPARE(lines.currents[3].text, QStringLiteral("= 0.39809 = 398.09mA"));
}

// Every entry at 1E30 or 1E-30: the reactances lie beyond the Single range, and the current
// through them is worked from their values, not set to 0 after an undefined step.
void TestInductorsCalculations::currentsBeyondTheSingleRange_data() {
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<float>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("series, all 1E30") << true << 1e30f << "I = 1E+30/1.884E+61 = 5.307856E-32A";
    QTest::newRow("series, all 1E-30") << true << 1e-30f << "I = 1E-30/1.884E-59 = 5.307856E+28A";
    QTest::newRow("parallel, all 1E30") << false << 1e30f << "I1 = 1E+30/6.28E+60 = 1.592357E-31A";
    QTest::newRow("parallel, all 1E-30")
        << false << 1e-30f << "I1 = 1E-30/6.28E-60 = 1.592357E+29A";
}

void TestInductorsCalculations::currentsBeyondTheSingleRange() {
    QFETCH(bool, inSeries);
    QFETCH(float, entry);
    QFETCH(QString, line);
    const WorkedLine worked =
        inSeries ? seriesInductorLines(entry, entry, entry, entry, entry)[1]
                 : parallelInductorLines(entry, entry, entry, entry, entry).currents[1];
    QCOMPARE(worked.flattened(), line);
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the lines
// are worked from the decimals the learner typed, so no binary residue reaches them
// (I = 25/5338000000, not 25/5337999815.23).
void TestInductorsCalculations::linesOfRoundEntries_data() {
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("l1");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("series, F 99999999999: I")
        << true << 99999999999.0f << 0.0025f << 1 << "I = 25/5338000000 = 4.683402E-09 = 4.68nA";
    QTest::newRow("series, F 99999999999: V1") << true << 99999999999.0f << 0.0025f << 2
                                               << "V1 = 4.683402E-09 × 1570000000 = 7.35 = 7.35V";
    QTest::newRow("parallel, F 1000000, L1 0.3: I1")
        << false << 1000000.0f << 0.3f << 1 << "I1 = 25/1884000 = 0.00001327 = 13.27µA";
    QTest::newRow("parallel, F 99999999999: I1")
        << false << 99999999999.0f << 0.0025f << 1 << "I1 = 25/1570000000 = 1.592E-08 = 15.92nA";
    QTest::newRow("parallel, F 0.3: I")
        << false << 0.3f << 0.0025f << 0 << "I = 25/0.0011775 = 21231.42A";
}

void TestInductorsCalculations::linesOfRoundEntries() {
    QFETCH(bool, inSeries);
    QFETCH(float, frequency);
    QFETCH(float, l1);
    QFETCH(int, line);
    QFETCH(QString, text);
    const WorkedLine worked =
        inSeries ? seriesInductorLines(25, frequency, l1, 0.005f, 0.001f)[line]
                 : parallelInductorLines(25, frequency, l1, 0.005f, 0.001f).currents[line];
    QCOMPARE(worked.flattened(), text);
}

// The current is one text on the series page: its line restates it in amperes with the figures
// each part voltage carries it with, and each part voltage is the circuit's own, current times
// reactance, as the picture prints it. Once the part voltages were worked from the current
// rounded to its text's figures, and moved: "V2 = 0.04683 × 314 = 14.70V" for the 14.71V of
// 0.046834 × 314.
void TestInductorsCalculations::oneTextForTheCurrent_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("l1");
    QTest::newRow("defaults") << 25.0f << 10000.0f << 0.0025f;
    QTest::newRow("mains") << 230.0f << 50.0f << 1.0f;
    QTest::newRow("F 99999999999") << 25.0f << 99999999999.0f << 0.0025f;
    QTest::newRow("small current") << 25.0f << 10000.0f << 2.5f;
}

void TestInductorsCalculations::oneTextForTheCurrent() {
    QFETCH(float, voltage);
    QFETCH(float, frequency);
    QFETCH(float, l1);
    const SeriesInductorWork work = seriesInductorWork(voltage, frequency, l1, 0.005f, 0.001f);
    const QString currentLine = work.lines[1].flattened();
    QVERIFY(currentLine.endsWith(QStringLiteral(" = ") + work.currentText));
    const QString restated = currentLine.section(QStringLiteral(" = "), -2, -2);
    const InductorsCircuit circuit = inductorsInSeries(voltage, frequency, l1, 0.005f, 0.001f);
    for (int k = 0; k < 3; ++k) {
        const QString line = work.lines[k + 2].flattened();
        QCOMPARE(line.section(QLatin1Char(' '), 2, 2), restated);
        QCOMPARE(work.partTexts[k], FormatVoltage(circuit.parts[k]));
        QVERIFY2(line.endsWith(QStringLiteral(" = ") + work.partTexts[k]), qPrintable(line));
    }
}

QTEST_APPLESS_MAIN(TestInductorsCalculations)
#include "tst_inductors_calculations.moc"
