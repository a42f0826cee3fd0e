// The variable voltages window's calculations: the square wave's drawing commands and its
// steps, and the alternating output about 0V.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/variable_voltages_calculations.h"

#include <QTest>

// Checks the calculations by value, without a window: the drawing commands for a step, the step
// that follows it, and the voltage at a wiper position as FormatVoltage writes it. The _data slots
// supply the rows, and Qt Test runs the slot of the same name once for each row.
class TestVariableVoltagesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each row, so no row depends on shared state left by another.
    void init() { ResetSharedState(); }

    void squareWaveSteps_data();
    void squareWaveSteps();
    void alternatingOutput_data();
    void alternatingOutput();
};

void TestVariableVoltagesCalculations::squareWaveSteps_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<int>("next");

    QTest::newRow("nothing drawn yet") << 0 << "c12" << 1;
    QTest::newRow("the first half-period goes up") << 1 << "c12 u120 r25" << 2;
    QTest::newRow("the second comes down") << 2 << "c12 u120 r25 d120 r25" << 3;
    QTest::newRow("the last before starting over")
        << 10 << "c12" + QString(" u120 r25 d120 r25").repeated(5) << 11;
    // Eleven steps are five whole periods and one more half-period up. The next step is 1, since 0
    // stands only for the time before the first drawing.
    QTest::newRow("after the last the wave starts over")
        << int{SquareWaveSteps} << "c12" + QString(" u120 r25 d120 r25").repeated(5) + " u120 r25"
        << 1;
}

void TestVariableVoltagesCalculations::squareWaveSteps() {
    QFETCH(int, step);
    QFETCH(QString, wave);
    QFETCH(int, next);

    QCOMPARE(squareWave(step), wave);
    QCOMPARE(nextSquareWaveStep(static_cast<std::int16_t>(step)), next);
}

void TestVariableVoltagesCalculations::alternatingOutput_data() {
    QTest::addColumn<float>("battery");
    QTest::addColumn<float>("position");
    QTest::addColumn<QString>("output");

    QTest::newRow("wiper at the bottom: the lower battery") << 6.0f << 0.0f << "-6V";
    QTest::newRow("wiper at the top: the upper battery") << 6.0f << 47.0f << "6V";
    QTest::newRow("a whole ohm below the middle of the track") << 6.0f << 23.0f << "-127.66mV";
    // 23.5 / 47 is exactly a half, so 24 × 0.5 - 12 leaves 0.
    QTest::newRow("the middle of the track is 0V") << 12.0f << 23.5f << "0µV";
}

void TestVariableVoltagesCalculations::alternatingOutput() {
    QFETCH(float, battery);
    QFETCH(float, position);
    QFETCH(QString, output);

    // The leading :: is needed, since the bare name would mean this test slot. Comparing texts
    // leaves out float differences too small to be shown.
    QCOMPARE(FormatVoltage(::alternatingOutput(battery, 47, position)), output);
}

QTEST_GUILESS_MAIN(TestVariableVoltagesCalculations)
#include "tst_variable_voltages_calculations.moc"
