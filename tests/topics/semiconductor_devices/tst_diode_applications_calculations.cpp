// The diode applications models: the two LED currents and their worked lines, the display's
// count and lit segments, and the opto-coupler's interval ranges.
#include "common/format/unit_format.h"
#include "topics/semiconductor_devices/diode_applications_calculations.h"

#include <QTest>
#include <cmath>

// Pins the diode application models to hand-worked numbers, with no window involved. Qt Test runs
// each private slot by itself, first calling the slot of the same name ending in _data to build
// its rows, then the test once per row. The LED tests feed a model's result back into the function
// that words the working, so the figures and their printed text are checked as a pair. No state
// passes between tests, so they can run in any order or alone.
class TestDiodeApplicationsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ledCurrents();
    void batteryLedLines_data();
    void batteryLedLines();
    void countWrapsRound();
    void litSegments_data();
    void litSegments();
    void optoIntervalsCoverTheirRanges();
    void optoLevels_data();
    void optoLevels();
};

void TestDiodeApplicationsCalculations::ledCurrents() {
    QCOMPARE(diodeLogicLedCurrent(390, false), 0.0f);
    // The expected figures are (5 - 1.7) / R: 3.3 / 390 = 0.0084615 A and 3.3 / 100 = 0.033 A. The
    // result is a float, so it is held to within 1 µA instead of compared exactly.
    QVERIFY(std::fabs(diodeLogicLedCurrent(390, true) - 0.0084615f) < 1e-6f);
    QVERIFY(std::fabs(diodeLogicLedCurrent(100, true) - 0.033f) < 1e-6f);
    // When dark, the line puts the LED drop at 0 and the output at 5, so 5 - 0 - 5 leaves nothing
    // across the resistor. When lit, the terms become 1.7 and 0. The current is passed in, not
    // worked out by the line function.
    QCOMPARE(diodeLogicLedLine(390, false, 0).flattened(),
             QStringLiteral("Iforward = 5 - 0 - 5/390 = 0µA"));
    QCOMPARE(diodeLogicLedLine(390, true, diodeLogicLedCurrent(390, true)).flattened(),
             QStringLiteral("Iforward = 5 - 1.7 - 0/390 = 0.00846A = 8.46mA"));
    // The resistor as typed: 0.1719, not 0.17, beside 19.20A.
    QCOMPARE(diodeLogicLedLine(0.1719f, true, diodeLogicLedCurrent(0.1719f, true)).flattened(),
             QStringLiteral("Iforward = 5 - 1.7 - 0/0.1719 = 19.20A"));
}

void TestDiodeApplicationsCalculations::batteryLedLines_data() {
    // Column types must match the QFETCH types exactly, so the battery values carry the f suffix:
    // a plain 6.0 would be a double and stop the test on a type mismatch.
    QTest::addColumn<float>("battery");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("6 V, the default") << 6.0f << "VR = 6 - 1.9 = 4.10 = 4.10V"
                                      << "If = 4.10/390 = 0.01051 = 10.51mA";
    QTest::newRow("12 V, the limit") << 12.0f << "VR = 12 - 1.9 = 10.10 = 10.10V"
                                     << "If = 10.10/390 = 0.02590 = 25.90mA";
    QTest::newRow("2 V, just above the drop") << 2.0f << "VR = 2 - 1.9 = 0.10 = 100mV"
                                              << "If = 0.10/390 = 0.0002564102 = 256.41µA";
    // The battery as typed, and the current worked from the drop as the If line prints it.
    QTest::newRow("5.125 V") << 5.125f << "VR = 5.125 - 1.9 = 3.22 = 3.22V"
                             << "If = 3.225/390 = 0.00827 = 8.27mA";
    // 9.995 - 1.9 = 8.095 shows as 8.10 in the VR line, but the If line divides the unrounded
    // 8.095: 8.095 / 390 = 0.02076. Dividing 8.10 would give 0.02077 and contradict the exact
    // working.
    QTest::newRow("9.995 V") << 9.995f << "VR = 9.995 - 1.9 = 8.10 = 8.10V"
                             << "If = 8.095/390 = 0.02076 = 20.76mA";
    // Below the drop the model must give zero, not the negative 1 - 1.9 = -0.9 V. The zero texts
    // are built with the formatters, so these rows follow their way of writing zero.
    QTest::newRow("1 V, below the drop: dark")
        << 1.0f << "VR = " + FormatVoltage(0) + " (below 1.9V LD1 does not conduct)"
        << "If = 0/390 = 0 = " + FormatCurrent(0);
    QTest::newRow("1.9 V, at the drop: dark")
        << 1.9f << "VR = " + FormatVoltage(0) + " (below 1.9V LD1 does not conduct)"
        << "If = 0/390 = 0 = " + FormatCurrent(0);
}

void TestDiodeApplicationsCalculations::batteryLedLines() {
    QFETCH(float, battery);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const DiodeBatteryLed led = diodeBatteryLed(battery, 390);
    // The lit flag and the current must agree in every row, including 1.9 V exactly, where the
    // current is zero and the LED counts as dark.
    QCOMPARE(led.lit, led.current > 0);
    QVERIFY(led.current >= 0 && led.resistorVoltage >= 0);
    const QList<WorkedLine> lines = diodeBatteryLedLines(battery, 390, led);
    QCOMPARE(lines[0].flattened(), first);
    QCOMPARE(lines[1].flattened(), second);
}

void TestDiodeApplicationsCalculations::countWrapsRound() {
    // The count has eleven states, 0 to 10, so stepping up from 10 gives 0 and stepping down from
    // 0 gives 10. A wrap at 9 would lose the decimal-point state.
    QCOMPARE(diodeSegmentStep(9, 1), std::int16_t(10));
    QCOMPARE(diodeSegmentStep(10, 1), std::int16_t(0));
    QCOMPARE(diodeSegmentStep(0, -1), std::int16_t(10));
    QCOMPARE(diodeSegmentStep(4, -1), std::int16_t(3));
}

void TestDiodeApplicationsCalculations::litSegments_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("segments");
    QTest::newRow("0") << 0 << "ABCDEF";
    QTest::newRow("1") << 1 << "BC";
    QTest::newRow("6 leaves A dark") << 6 << "CDEFG";
    QTest::newRow("8") << 8 << "ABCDEFG";
    QTest::newRow("9 leaves D dark") << 9 << "ABCFG";
    QTest::newRow("10, the decimal point alone") << 10 << "";
}

void TestDiodeApplicationsCalculations::litSegments() {
    QFETCH(int, count);
    QFETCH(QString, segments);
    const std::array<bool, 7> lit = diodeLitSegments(static_cast<std::int16_t>(count));
    QString shown;
    // Index 0 is segment A and index 6 is G, so the letters are gathered in alphabetical order and
    // the expected strings must be written that way too. For count 1, indexes 1 and 2 are lit and
    // give "BC".
    for (int k = 0; k < 7; ++k) {
        if (lit[static_cast<std::size_t>(k)])
            shown += QChar(u'A' + k);
    }
    QCOMPARE(shown, segments);
}

void TestDiodeApplicationsCalculations::optoIntervalsCoverTheirRanges() {
    QCOMPARE(diodeOptoIntervals(0, 0).startDelay, 100);
    QCOMPARE(diodeOptoIntervals(0, 0).step, 20);
    // An argument just under 1 gives the top of each range. The results fit 100 + 200 × 0.99999 =
    // 299.998 and 20 + 500 × 0.99999 = 519.995, both cut down to whole numbers, so 300 and 520 are
    // not reached here.
    QCOMPARE(diodeOptoIntervals(0.99999f, 0.99999f).startDelay, 299);
    QCOMPARE(diodeOptoIntervals(0.99999f, 0.99999f).step, 519);
}

// The lit LED makes the phototransistor pull its collector to 0V: the output is the inverse of
// the input, 0 while the package is lit.
void TestDiodeApplicationsCalculations::optoLevels_data() {
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<bool>("inverterOutput");
    QTest::addColumn<bool>("ledLit");
    QTest::addColumn<bool>("output");
    QTest::newRow("pulse: input 1, LED lit, output 0") << true << false << true << false;
    QTest::newRow("gap: input 0, LED dark, output 1") << false << true << false << true;
}

void TestDiodeApplicationsCalculations::optoLevels() {
    QFETCH(bool, pulse);
    QFETCH(bool, inverterOutput);
    QFETCH(bool, ledLit);
    QFETCH(bool, output);
    const DiodeOptoLevels levels = diodeOptoLevels(pulse);
    // The input level simply repeats the pulse; the other three levels come from the row, where
    // the LED follows the pulse and both the inverter output and the final output oppose it.
    QCOMPARE(levels.input, pulse);
    QCOMPARE(levels.inverterOutput, inverterOutput);
    QCOMPARE(levels.ledLit, ledLit);
    QCOMPARE(levels.output, output);
}

// The models need no application object or event loop, so this main creates none.
QTEST_APPLESS_MAIN(TestDiodeApplicationsCalculations)
#include "tst_diode_applications_calculations.moc"
