// The inductor's sums and worked lines: the back EMF, the induced voltage whichever current
// is larger and its check, the stored energy and average power, the RL waveform lines, and
// t1 against the RL time constant.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/reactive/inductance_calculations.h"

#include <QTest>

// Checks the inductance sums as plain functions, with no window: each test passes values in and
// compares the returned numbers and the exact text of the worked lines. The rows pair the default
// entries with edge cases such as a zero time, equal currents or a current whose square exceeds a
// Single. For t1 the functions form a chain: the time constant goes into the exponential rise, and
// its result feeds the values at t1 and the lines that print them.
class TestInductanceCalculations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, so no row depends on shared state
    // left by the one before.
    void init() { ResetSharedState(); }

    void backEmf_data();
    void backEmf();
    void inducedVoltage_data();
    void inducedVoltage();
    void energyAndPower_data();
    void energyAndPower();
    void waveformLines();
    void timeConstant_data();
    void timeConstant();
};

void TestInductanceCalculations::backEmf_data() {
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("text");

    // 100 / 25 = 4A, and -0.25 × 4 / 0.00025 = -4000V.
    QTest::newRow("defaults: 4 A stopped in 250 µs") << 0.00025f << "0.00025"
                                                     << " = (-4000) = -4kV";
    // The windows refuse a time of 0: the sums divide by nothing and say so, without a sign.
    QTest::newRow("no switch time: undefined") << 0.0f << "0"
                                               << "= undefined";
}

void TestInductanceCalculations::backEmf() {
    QFETCH(float, t);
    QFETCH(QString, denominator);
    QFETCH(QString, text);
    QCOMPARE(dischargeCurrent(100, 25), 4.0f);
    // The inductance is the last argument here, while inducedVoltageLines() takes it first. All
    // are plain floats, so the compiler would not notice a swap.
    const FollowingFraction line = backEmfLine(100, 25, t, 0.25f);
    QCOMPARE(line.label, QStringLiteral("Back EMF = -0.25 × "));
    QCOMPARE(line.numerator, QStringLiteral("100 ÷ 25"));
    QCOMPARE(line.denominator, denominator);
    // The comparison is exact, blanks included: the undefined text of this line has no leading
    // space, while those of the induced voltage and the power have one.
    QCOMPARE(line.text, text);
}

void TestInductanceCalculations::inducedVoltage_data() {
    QTest::addColumn<float>("I1");
    QTest::addColumn<float>("I2");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("check");

    // 0.25 × 0.30 / 0.00025 = 300V. The check goes back: 0.30 / 0.00025 = 1200A per second, and
    // 300 / 1200 = 0.25H.
    QTest::newRow("defaults: I2 larger, the magnitude shown")
        << 0.3f << 0.6f << 0.00025f << "0.60 - 0.30"
        << " = 300 = 300V"
        << " = 0.25 = 250mH";
    // The larger current is put first in the difference, so swapping the two entries gives the
    // same texts.
    QTest::newRow("I1 larger") << 0.6f << 0.3f << 0.00025f << "0.60 - 0.30"
                               << " = 300 = 300V"
                               << " = 0.25 = 250mH";
    // Equal currents change nothing: no voltage, and no inductance to find from it.
    QTest::newRow("no change: no voltage, no check")
        << 0.3f << 0.3f << 0.00025f << "0.30 - 0.30"
        << " = 0 = " + FormatVoltage(0) << QStringLiteral(" = undefined");
    // Without a time there is no voltage, and so the check made from it is undefined too.
    QTest::newRow("no time: undefined") << 0.3f << 0.6f << 0.0f << "0.60 - 0.30"
                                        << " = undefined"
                                        << " = undefined";
}

void TestInductanceCalculations::inducedVoltage() {
    QFETCH(float, I1);
    QFETCH(float, I2);
    QFETCH(float, t);
    QFETCH(QString, difference);
    QFETCH(QString, voltage);
    QFETCH(QString, check);
    // The first line works the voltage and the second the check; both show the same difference of
    // currents.
    const QList<FollowingFraction> lines = inducedVoltageLines(0.25f, I1, I2, t);
    QCOMPARE(lines[0].numerator, difference);
    QCOMPARE(lines[0].text, voltage);
    QCOMPARE(lines[1].numerator, difference);
    QCOMPARE(lines[1].text, check);
}

void TestInductanceCalculations::energyAndPower_data() {
    QTest::addColumn<float>("I");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("power");

    // .5 × 0.25 × 0.3² = 0.01125J, and spread over 0.00025s that is 45W.
    QTest::newRow("defaults") << 0.3f << 0.00025f << "= 11.25mJ"
                              << " = 45 = 45W";
    QTest::newRow("a negative current stores the same energy") << -0.3f << 0.00025f << "= 11.25mJ"
                                                               << " = 45 = 45W";
    // The energy does not depend on the time, so it is still worked when the power cannot be.
    QTest::newRow("no time: the power is undefined") << 0.3f << 0.0f << "= 11.25mJ"
                                                     << " = undefined";
    // I² is beyond the Single range: the energy and the power are still finite numbers.
    QTest::newRow("a current beyond the Single's square") << 1e30f << 0.00025f << "= 1.25E+59J"
                                                          << " = 5E+62 = 5E+62W";
}

void TestInductanceCalculations::energyAndPower() {
    QFETCH(float, I);
    QFETCH(float, t);
    QFETCH(QString, energy);
    QFETCH(QString, power);
    // Only the end of the energy text is compared, so its working is left out here; the power text
    // is compared whole.
    QVERIFY(inductiveEnergyLine(0.25f, I).text.endsWith(energy));
    QCOMPARE(inductivePowerLine(0.25f, I, t).text, power);
}

void TestInductanceCalculations::waveformLines() {
    const QList<WorkedLine> lines = rlWaveformLines(100, 0.25f, 500);
    QCOMPARE(lines[0].flattened(),
             QStringLiteral("L,R Time constant tc = 0.25/500 = 0.0005 = 500µs"));
    // The lines use the rounded factors .37 and .63, so they give 37V and 126mA where the
    // exponential gives 36.79V and 126.42mA.
    QCOMPARE(lines[1].flattened(), QStringLiteral("VL @ 1× time constant = 100 × .37 = 37 = 37V"));
    QCOMPARE(lines[2].flattened(),
             QStringLiteral("IL @ 1× time constant = 0.20 × .63 = 0.126 = 126mA"));
}

void TestInductanceCalculations::timeConstant_data() {
    QTest::addColumn<float>("t1");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<float>("coilVoltage");
    QTest::addColumn<float>("current");
    QTest::addColumn<QString>("voltageRest");
    QTest::addColumn<QString>("currentRest");

    // 100 V across 500 R and 250 mH: T = 500 µs and a steady 200 mA.
    QTest::newRow("defaults: half a time constant")
        << 0.00025f << "0.5" << 60.653f << 0.078694f << " = 60.65V"
        << ") = 0.07869A = 78.69mA";
    QTest::newRow("one time constant: 37% and 63%")
        << 0.0005f << "1" << 36.788f << 0.126424f << " = 36.79V"
        << ") = 0.12642A = 126.42mA";
    // 10ms would be twenty time constants; the ratio is held at 5, and the values follow from
    // that.
    QTest::newRow("t1 cut to five time constants")
        << 0.01f << "5" << 0.67379f << 0.198652f << " = 0.67379V = 673.79mV"
        << ") = 0.19865A = 198.65mA";
    QTest::newRow("at the instant S1 closes: all V across L, no current")
        << 0.0f << "0" << 100.0f << 0.0f << " = 100V"
        << ") = " + FormatCurrent(0);
}

void TestInductanceCalculations::timeConstant() {
    QFETCH(float, t1);
    QFETCH(QString, ratio);
    QFETCH(float, coilVoltage);
    QFETCH(float, current);
    QFETCH(QString, voltageRest);
    QFETCH(QString, currentRest);
    // The limit of five time constants is applied in this step. Every later call takes this result
    // and not the raw t1, so the printed ratio and the values agree.
    const TimeConstantResult result = exponentialRiseAt(100, rlTimeConstant(0.25f, 500), t1);
    const QList<WorkedLine> lines = rlTimeConstantLines(100, 0.25f, 500, result);
    QCOMPARE(lines[1].flattened(), "t1/T = " + ratio);
    QCOMPARE(lines[2].flattened(),
             QStringLiteral("Steady State Current IL = 100/500 = 0.20 = 200mA"));

    const RlValuesAtT1 atT1 = rlValuesAtT1(100, 500, result);
    // The expected figures are rounded to about five digits, so they are compared within a
    // tolerance and not exactly.
    QVERIFY(qAbs(atT1.coilVoltage - coilVoltage) < 1e-3f);
    QVERIFY(qAbs(atT1.current - current) < 1e-6f);
    // The coil's voltage and the resistor's always make up the supply.
    QVERIFY(qAbs(atT1.coilVoltage + atT1.current * 500 - 100) < 1e-3f);

    const ExponentLine voltageLine = rlCoilVoltageAtT1Line(100, result, atT1);
    QCOMPARE(voltageLine.richText, "VL @ t1 = 100 × e sup(-" + ratio + ")");
    QCOMPARE(voltageLine.rest, voltageRest);
    const ExponentLine currentLine = rlCurrentAtT1Line(100, 500, result, atT1);
    // The inner bracket closes the exponent; the one opened before the 1 is closed at the start of
    // the rest, which is why that text begins with a bracket.
    QCOMPARE(currentLine.richText, "IL @ t1 = 0.20 × (1 - e sup(-" + ratio + ")");
    QCOMPARE(currentLine.rest, currentRest);
}

// Runs the tests without creating an application object, which is enough because no window or
// event loop is used.
QTEST_APPLESS_MAIN(TestInductanceCalculations)
#include "tst_inductance_calculations.moc"
