// The field effect transistor models: the bias steps and their limits, the negative-bias
// levels and clipped drain trace, the automatic bias and the two bias points.
#include "topics/semiconductor_devices/field_effect_calculations.h"

#include <QTest>
#include <cmath>

class TestFieldEffectCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jfetStepsAreLimitedSeparately();
    void mosfetStepsStopAtTheirEnds();
    void negativeBias_data();
    void negativeBias();
    void drainTraceIsClipped();
    void automaticBias();
    void sourceVoltageLine_data();
    void sourceVoltageLine();
    void gateToSourceLine_data();
    void gateToSourceLine();
    void biasPoints_data();
    void biasPoints();
};

void TestFieldEffectCalculations::jfetStepsAreLimitedSeparately() {
    FetJfetBias bias;
    bias = fetJfetStep(bias, 1);
    QCOMPARE(bias.depletionWidth, std::int16_t(5));
    QCOMPARE(bias.gateVolts, 2.5f);
    for (int k = 0; k < 10; ++k)
        bias = fetJfetStep(bias, 1);
    QCOMPARE(bias.depletionWidth, std::int16_t(40));
    QCOMPARE(bias.gateVolts, 4.0f);
    for (int k = 0; k < 8; ++k)
        bias = fetJfetStep(bias, -1);
    QCOMPARE(bias.depletionWidth, std::int16_t(0));
    QCOMPARE(bias.gateVolts, 0.0f);
    QCOMPARE(fetJfetStep(bias, -1).depletionWidth, std::int16_t(0));
}

void TestFieldEffectCalculations::mosfetStepsStopAtTheirEnds() {
    FetMosfetBias up;
    for (int k = 0; k < 7; ++k)
        up = fetMosfetStep(up, 1);
    QCOMPARE(up.gateVolts, 1.0f);
    QCOMPARE(up.channelShift, std::int16_t(-10));
    FetMosfetBias down;
    down = fetMosfetStep(down, -1);
    QVERIFY(down.gateVolts < 0);
    for (int k = 0; k < 10; ++k)
        down = fetMosfetStep(down, -1);
    QCOMPARE(down.gateVolts, -1.6f);
    QCOMPARE(down.channelShift, std::int16_t(16));
}

void TestFieldEffectCalculations::negativeBias_data() {
    QTest::addColumn<int>("tenths");
    QTest::addColumn<float>("gate");
    QTest::addColumn<float>("drain");
    QTest::newRow("default 11") << 11 << -1.1f << 2.55f;
    QTest::newRow("setting 0") << 0 << 0.0f << 1.45f;
    QTest::newRow("setting 20") << 20 << -2.0f << 3.45f;
}

void TestFieldEffectCalculations::negativeBias() {
    QFETCH(int, tenths);
    QFETCH(float, gate);
    QFETCH(float, drain);
    const FetNegativeBias bias = fetNegativeBias(static_cast<std::int16_t>(tenths));
    QVERIFY(qFuzzyCompare(bias.gateVoltage + 10, gate + 10));
    QVERIFY(qFuzzyCompare(bias.drainVoltage, drain));
    QCOMPARE(bias.quiescentOffset, 4.0f * static_cast<float>(tenths));
    QCOMPARE(fetNegativeBiasStep(20, 1), std::int16_t(20));
    QCOMPARE(fetNegativeBiasStep(0, -1), std::int16_t(0));
}

void TestFieldEffectCalculations::drainTraceIsClipped() {
    // At setting 0 the half of each cycle that would rise above the 0 V line lies on it.
    QCOMPARE(fetNegativeBiasSample(270, 0).output, 0.0f);
    // The input crosses its axis exactly at the half and whole cycle.
    QCOMPARE(fetNegativeBiasSample(180, 0).input, 0.0f);
    QCOMPARE(fetNegativeBiasSample(360, 0).input, 0.0f);
    QCOMPARE(fetNegativeBiasSample(90, 0).input, -40.0f);
    QVERIFY(fetNegativeBiasSample(90, 0).output < -39);
    // At setting 20 (offset 80) the tops stop at the supply line.
    QCOMPARE(fetNegativeBiasSample(90, 80).output, -85.0f);
}

void TestFieldEffectCalculations::automaticBias() {
    const FetAutomaticBias bias = fetAutomaticBias(0.001f, 5000);
    QCOMPARE(bias.sourceVoltage, 5.0);
    QVERIFY(qFuzzyCompare(static_cast<float>(bias.gateSourceVoltage), -4.9999f));
    const QList<WorkedLine> lines = fetAutomaticBiasLines(0.001f, 5000, bias);
    QCOMPARE(lines[0].text, QStringLiteral("VRS = 0.001 × 5000 = 5 = 5V"));
    // No source resistance leaves the gate 100 µV positive of the source.
    const FetAutomaticBias none = fetAutomaticBias(0.001f, 0);
    QVERIFY(qFuzzyCompare(static_cast<float>(none.gateSourceVoltage), 1e-4f));
}

// The gate-to-source voltage is minus the source-to-gate difference: the minus stands before
// the bracket of the difference, and a negative difference is bracketed once.
// VRS from the entries as typed: 1.00 × 5000 read 5005 and 0.001 × 1 read 0.000999.
void TestFieldEffectCalculations::sourceVoltageLine_data() {
    QTest::addColumn<float>("drainCurrent");
    QTest::addColumn<float>("sourceResistance");
    QTest::addColumn<QString>("line");
    QTest::newRow("1.001A through 5k") << 1.001f << 5000.0f << "VRS = 1.001 × 5000 = 5005 = 5.01kV";
    QTest::newRow("1mA through 0.999R")
        << 0.001f << 0.999f << "VRS = 0.001 × 0.999 = 0.000999 = 999µV";
    QTest::newRow("3.147mA through 5.572R")
        << 0.003147f << 5.572f << "VRS = 0.003147 × 5.572 = 0.01753508 = 17.54mV";
    // Beyond a Single's range the product is still a number, not "undefined".
    QTest::newRow("1E+30A through 1E+30R")
        << 1E30f << 1E30f << "VRS = 1E+30 × 1E+30 = 1E+60 = 1E+60V";
}

void TestFieldEffectCalculations::sourceVoltageLine() {
    QFETCH(float, drainCurrent);
    QFETCH(float, sourceResistance);
    QFETCH(QString, line);
    const FetAutomaticBias bias = fetAutomaticBias(drainCurrent, sourceResistance);
    QCOMPARE(fetAutomaticBiasLines(drainCurrent, sourceResistance, bias)[0].text, line);
}

void TestFieldEffectCalculations::gateToSourceLine_data() {
    QTest::addColumn<float>("drainCurrent");
    QTest::addColumn<QString>("line");
    // The difference carries at least three figures: 4.9999 is 5.00, not a bare 5.
    QTest::newRow("defaults: 1mA")
        << 0.001f << "Gate to Source voltage = -(5 - 0.0001) = -(5.00) = -5V";
    QTest::newRow("a source of 1mV: the difference is 900µV, not 0.001")
        << 2e-07f << "Gate to Source voltage = -(0.001 - 0.0001) = -(0.0009) = -900µV";
    QTest::newRow("no drain current")
        << 0.0f << "Gate to Source voltage = -(0 - 0.0001) = -(-0.0001) = 100µV";
}

void TestFieldEffectCalculations::gateToSourceLine() {
    QFETCH(float, drainCurrent);
    QFETCH(QString, line);
    const FetAutomaticBias bias = fetAutomaticBias(drainCurrent, 5000);
    QCOMPARE(fetAutomaticBiasLines(drainCurrent, 5000, bias)[1].text, line);
}

void TestFieldEffectCalculations::biasPoints_data() {
    QTest::addColumn<bool>("enhancementOnly");
    QTest::addColumn<float>("vgs");
    QTest::addColumn<float>("heldVgs");
    QTest::addColumn<float>("drainMa");
    QTest::addColumn<int>("shift");
    QTest::newRow("D/E at 0 V") << false << 0.0f << 0.0f << 4.0f << 0;
    QTest::newRow("D/E beyond +3 V") << false << 3.5f << 3.0f << 7.0f << 30;
    QTest::newRow("D/E at -3 V") << false << -3.0f << -3.0f << 1.0f << -30;
    QTest::newRow("E at 6 V") << true << 6.0f << 6.0f << 4.0f << 0;
    // The enhancement scale's volts stand 12 units apart.
    QTest::newRow("E below 3 V") << true << 2.5f << 3.0f << 1.0f << -36;
    QTest::newRow("E at 4.5 V") << true << 4.5f << 4.5f << 2.5f << -18;
    QTest::newRow("E at 9 V") << true << 9.0f << 9.0f << 7.0f << 36;
}

void TestFieldEffectCalculations::biasPoints() {
    QFETCH(bool, enhancementOnly);
    QFETCH(float, vgs);
    QFETCH(float, heldVgs);
    QFETCH(float, drainMa);
    QFETCH(int, shift);
    const FetBiasPoint point =
        enhancementOnly ? fetEnhancementPoint(vgs) : fetDepletionEnhancementPoint(vgs);
    QCOMPARE(point.vgs, heldVgs);
    QCOMPARE(point.drainMa, drainMa);
    QCOMPARE(int(point.markerShift), shift);
}

QTEST_APPLESS_MAIN(TestFieldEffectCalculations)
#include "tst_field_effect_calculations.moc"
