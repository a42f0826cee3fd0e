// The logic interfacing models: the NAND driver's truth table, the CMOS stage's two inputs
// and base currents, and the clock generator's four frequencies.
#include "common/format/unit_format.h"
#include "topics/digital_logic/logic_interfacing_calculations.h"

#include <QTest>

// The models are free functions, tested without a window. Currents and frequencies pass through
// the shared formatters and are compared as text, so the expected values are the rounded readings
// with their units.
class TestLogicInterfacingCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nandOutput_data();
    void nandOutput();
    void cmosStage_data();
    void cmosStage();
    void clockFrequency_data();
    void clockFrequency();
    void bufferVoltage();
};

void TestLogicInterfacingCalculations::nandOutput_data() {
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("output");
    QTest::newRow("0 0") << false << false << true;
    QTest::newRow("0 1") << false << true << true;
    QTest::newRow("1 0") << true << false << true;
    QTest::newRow("1 1") << true << true << false;
}

void TestLogicInterfacingCalculations::nandOutput() {
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, output);
    QCOMPARE(logicNandOutput(a, b), output);
}

void TestLogicInterfacingCalculations::cmosStage_data() {
    QTest::addColumn<bool>("fifteenVolts");
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("height");
    QTest::addColumn<QString>("current");
    // The pulse height is ten times the input voltage: 15V gives 150 and 3V gives 30.
    QTest::newRow("15 V") << true << 15.0f << 150.0f << QStringLiteral("14.40mA");
    QTest::newRow("3 V") << false << 3.0f << 30.0f << QStringLiteral("2.40mA");
}

void TestLogicInterfacingCalculations::cmosStage() {
    QFETCH(bool, fifteenVolts);
    QFETCH(float, input);
    QFETCH(float, height);
    QFETCH(QString, current);
    const LogicCmosInput stage = logicCmosInput(fifteenVolts);
    QCOMPARE(stage.inputVoltage, input);
    QCOMPARE(stage.pulseHeight, height);
    // The 0.6 is subtracted in float, matching the type of the field it is compared with.
    QCOMPARE(stage.resistorVoltage, input - 0.6f);
    // The current is worked out from the stage's own resistor voltage, so this checks the two
    // functions chained together.
    QCOMPARE(FormatCurrent(logicBaseCurrent(stage.resistorVoltage)), current);
}

void TestLogicInterfacingCalculations::clockFrequency_data() {
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("c1");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("10M 250n") << 1E7f << 2.5E-7f << QStringLiteral("400mHz");
    // 10M × 1µF = 10s, hence 0.1Hz, shown as 100mHz.
    QTest::newRow("10M 1u") << 1E7f << 1E-6f << QStringLiteral("100mHz");
    QTest::newRow("56k 250n") << 56000.0f << 2.5E-7f << QStringLiteral("71.43Hz");
    QTest::newRow("56k 1u") << 56000.0f << 1E-6f << QStringLiteral("17.86Hz");
    // R1 × C1 is zero here, so a plain reciprocal would divide by zero; the expected result is a
    // frequency of 0.
    QTest::newRow("no capacitor") << 56000.0f << 0.0f << QStringLiteral("0Hz");
}

void TestLogicInterfacingCalculations::clockFrequency() {
    QFETCH(float, r1);
    QFETCH(float, c1);
    QFETCH(QString, frequency);
    QCOMPARE(FormatFrequency(logicClockFrequency(r1, c1), 0), frequency);
}

void TestLogicInterfacingCalculations::bufferVoltage() {
    QCOMPARE(logicBufferVoltageText(false), QStringLiteral("0V"));
    QCOMPARE(logicBufferVoltageText(true), QStringLiteral("5V - 1.4V = 3.6V"));
}

QTEST_APPLESS_MAIN(TestLogicInterfacingCalculations)
#include "tst_logic_interfacing_calculations.moc"
