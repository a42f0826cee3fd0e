// The inductors' sums and worked lines: the reactance line, and three inductors in series
// (the part voltages add up to the supply) and in parallel (the branch currents add up to
// the total).
#include "common/shared_state.h"
#include "topics/reactive/inductors_calculations.h"

#include <QTest>

class TestInductorsCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void reactance_data();
    void reactance();
    void series();
    void parallel();
};

void TestInductorsCalculations::reactance_data() {
    QTest::addColumn<float>("f");
    QTest::addColumn<float>("L");
    QTest::addColumn<QString>("line");

    QTest::newRow("defaults") << 10000.0f << 0.25f << "XL = 2 × 3.1416 × 10000 × 0.25 = 15.71k";
    QTest::newRow("mains") << 50.0f << 1.0f << "XL = 2 × 3.1416 × 50 × 1 = 314.16R";
}

void TestInductorsCalculations::reactance() {
    QFETCH(float, f);
    QFETCH(float, L);
    QFETCH(QString, line);
    QCOMPARE(inductiveReactanceLine(f, L).flattened(), line);
}

void TestInductorsCalculations::series() {
    const InductorsCircuit c = inductorsInSeries(25, 10000, 0.0025f, 0.005f, 0.001f);
    QCOMPARE(c.total, 0.0085f);
    QVERIFY(qAbs(c.totalReactance - 533.8f) < 0.01f);
    QVERIFY(qAbs(c.current - 0.04683f) < 1e-5f);
    QVERIFY(qAbs(c.parts[0] - 7.353f) < 1e-3f);
    QVERIFY(qAbs(c.parts[0] + c.parts[1] + c.parts[2] - 25) < 1e-4f);
    const QList<WorkedLine> lines = seriesInductorLines(25, 10000, 0.0025f, 0.005f, 0.001f);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0].flattened(), QStringLiteral("L = 0.0025 + 0.005 + 0.001 = 0.0085 = 8.50mH"));
    QCOMPARE(lines[1].flattened(), QStringLiteral("I = 25/533.80 = 46.83mA"));
    QCOMPARE(lines[2].flattened(), QStringLiteral("V1 = 0.0468 × 157 = 7.35V"));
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
    QCOMPARE(lines.currents[0].flattened(), QStringLiteral("I = 25/39.25 = 636.94mA"));
    QCOMPARE(lines.currents[3].text, QStringLiteral("= 398.09mA"));
}

QTEST_APPLESS_MAIN(TestInductorsCalculations)
#include "tst_inductors_calculations.moc"
