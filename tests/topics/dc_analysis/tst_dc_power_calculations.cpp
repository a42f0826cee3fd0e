// The DC power calculations as tables: power from two quantities, the power wheel's worked
// formulas, and the powers of resistors in series and in parallel.
#include "topics/dc_analysis/dc_power_calculations.h"

#include <QTest>
#include <cmath>

// Checks the power calculations against fixed numbers and against the text of their worked lines.
// Qt Test runs a slot that has a matching _data slot once per table row, and the slot fetches its
// columns by name, so names and types must agree in both. Numeric tests compare quantities, while
// the wheel, series and parallel tests compare printed strings character by character. Each slot
// builds its circuits afresh from its own inputs, so the tests share no state and need no order.
class TestDcPowerCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void powerFromTwoQuantities_data();
    void powerFromTwoQuantities();
    void wheelLinesOfTheDefaults();
    void wheelLinesWithANegativeCurrent();
    void wheelLinesOfRoundDecimals_data();
    void wheelLinesOfRoundDecimals();
    void seriesPowers_data();
    void seriesPowers();
    void parallelPowersOfTheDefaults();
    void raisingOneParallelResistorLowersItsPower();
};

void TestDcPowerCalculations::powerFromTwoQuantities_data() {
    QTest::addColumn<DcPowerCircuit>("circuit");
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("i");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("p");
    // The first three rows reach one circuit from its three pairs of quantities: 30 / 0.02 = 1500
    // ohms and 30 × 0.02 = 0.6 W. All three must give the same four values.
    QTest::newRow("V and I defaults")
        << dcPowerFromVoltageAndCurrent(30, 0.02f) << 30.0f << 0.02f << 1500.0f << 0.6f;
    QTest::newRow("I and R defaults")
        << dcPowerFromCurrentAndResistance(0.02f, 1500) << 30.0f << 0.02f << 1500.0f << 0.6f;
    QTest::newRow("V and R defaults")
        << dcPowerFromVoltageAndResistance(30, 1500) << 30.0f << 0.02f << 1500.0f << 0.6f;
    // The sign follows the arithmetic: 30 / -0.02 = -1500 and 30 × -0.02 = -0.6. Nothing is made
    // positive on the way.
    QTest::newRow("negative current gives negative R and P")
        << dcPowerFromVoltageAndCurrent(30, -0.02f) << 30.0f << -0.02f << -1500.0f << -0.6f;
    // With R given, a zero current needs no division: V = 0 × 1500 = 0 and R keeps its 1500.
    QTest::newRow("zero current through R gives zeros")
        << dcPowerFromCurrentAndResistance(0, 1500) << 0.0f << 0.0f << 1500.0f << 0.0f;
    // I = 12 / 1 = 12 and P = 12² / 1 = 144.
    QTest::newRow("V and R with 1 ohm")
        << dcPowerFromVoltageAndResistance(12, 1) << 12.0f << 12.0f << 1.0f << 144.0f;
}

void TestDcPowerCalculations::powerFromTwoQuantities() {
    QFETCH(DcPowerCircuit, circuit);
    QFETCH(float, v);
    QFETCH(float, i);
    QFETCH(float, r);
    QFETCH(float, p);
    // QCOMPARE wants the same type on both sides, hence the casts. On floats it compares with a
    // relative tolerance, so an expected 0 is met only by an exact 0.
    QCOMPARE(static_cast<float>(circuit.v), v);
    QCOMPARE(static_cast<float>(circuit.i), i);
    QCOMPARE(static_cast<float>(circuit.r), r);
    QCOMPARE(static_cast<float>(circuit.p), p);
}

void TestDcPowerCalculations::wheelLinesOfTheDefaults() {
    // The twelve lines come in threes: 0 to 2 work out P, 3 to 5 R, 6 to 8 V and 9 to 11 I. The
    // indices below depend on that order.
    const auto lines = dcPowerWheelLines(dcPowerFromVoltageAndCurrent(30, 0.02f));
    using Form = DcPowerWheelLine::Form;
    QCOMPARE(lines[0].numerator, QStringLiteral("P = 30 × 0.02"));
    QCOMPARE(lines[1].numerator, QStringLiteral("30 ²"));
    QCOMPARE(lines[1].denominator, QStringLiteral(" 1500"));
    QCOMPARE(lines[2].numerator, QStringLiteral("P = 1500 × 0.02²"));
    // Three routes to one power: 30 × 0.02, 900 / 1500 and 1500 × 0.0004 all give 0.6.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(lines[k].ending, QStringLiteral("= 0.60 = 600mW"));
    QCOMPARE(lines[4].numerator, QStringLiteral("0.60"));
    QCOMPARE(lines[4].denominator, QStringLiteral("0.02²"));
    QCOMPARE(lines[5].numerator, QStringLiteral("30²"));
    for (int k = 3; k < 6; ++k)
        QCOMPARE(lines[k].ending, QStringLiteral("= 1500 = 1.50k"));
    QCOMPARE(lines[8].form, Form::SquareRoot);
    // √(1500 × 0.60) = √900 = 30, the voltage the circuit started from.
    QCOMPARE(lines[8].numerator, QStringLiteral("1500 × 0.60"));
    for (int k = 6; k < 9; ++k)
        QCOMPARE(lines[k].ending, QStringLiteral("= 30 = 30V"));
    QCOMPARE(lines[11].form, Form::RootFraction);
    QCOMPARE(lines[11].label, QStringLiteral("I"));
    // For the root form, 0.6 / 1500 = 0.0004, whose root is 0.02.
    for (int k = 9; k < 12; ++k)
        QCOMPARE(lines[k].ending, QStringLiteral("= 0.02 = 20mA"));
}

void TestDcPowerCalculations::wheelLinesWithANegativeCurrent() {
    // Through a resistance a negative current gives a negative voltage and a positive power;
    // the roots that give V and I are marked negative, so their lines read "V = -√…".
    const auto lines = dcPowerWheelLines(dcPowerFromCurrentAndResistance(-0.02f, 1500));
    QCOMPARE(lines[0].numerator, QStringLiteral("P = (-30) × (-0.02)"));
    QCOMPARE(lines[0].ending, QStringLiteral("= 0.60 = 600mW"));
    QCOMPARE(lines[3].ending, QStringLiteral("= 1500 = 1.50k"));
    // The plain number keeps its brackets when negative, but the restated value with its unit does
    // not.
    QCOMPARE(lines[6].ending, QStringLiteral("= (-30) = -30V"));
    QCOMPARE(lines[9].ending, QStringLiteral("= (-0.02) = -20mA"));
    for (std::size_t k = 0; k < lines.size(); ++k)
        QCOMPARE(lines[k].negativeRoot, k == 8 || k == 11);
    const auto positive = dcPowerWheelLines(dcPowerFromCurrentAndResistance(0.02f, 1500));
    QVERIFY(!positive[8].negativeRoot && !positive[11].negativeRoot);
    // A zero current (which the window refuses) leaves the resistance undefined, never a kept
    // value.
    const auto open = dcPowerWheelLines(dcPowerFromVoltageAndCurrent(30, 0));
    // The power is 30 × 0 = 0 and is still printed with a unit, whereas 30 / 0 has no value and is
    // put in words.
    QCOMPARE(open[0].ending, QStringLiteral("= 0 = 0µW"));
    QCOMPARE(open[3].ending, QStringLiteral("= undefined = undefined"));
}

// The entries are Singles (0.02 is held as 0.0199999996): the lines are worked from the decimals
// the learner typed, so no binary digits appear in them ("50000001.12" for 1000000/0.02).
void TestDcPowerCalculations::wheelLinesOfRoundDecimals_data() {
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("i");
    QTest::addColumn<QString>("powerLine");
    QTest::addColumn<QString>("powerEnding");
    QTest::addColumn<QString>("resistanceEnding");
    QTest::addColumn<QString>("voltageLine");
    // 1000000 / 0.02 = 50000000 exactly in decimals, and that same figure must turn up again in
    // the voltage line.
    QTest::newRow("1000000 V at 20mA") << 1000000.0f << 0.02f << "P = 1000000 × 0.02"
                                       << "= 20000 = 20kW"
                                       << "= 50000000 = 50M"
                                       << "V = 50000000 × 0.02";
    QTest::newRow("1000000 V at 300mA") << 1000000.0f << 0.3f << "P = 1000000 × 0.30"
                                        << "= 300000 = 300kW"
                                        << "= 3333333.33 = 3.33M"
                                        << "V = 3333333.33 × 0.30";
    // A float holds about seven figures, so 99999999999 prints as 100000000000. Then P = 1E+11 ×
    // 1E-13 = 0.01 and R = 1E+11 / 1E-13 = 1E+24, which is 1000000000000 times the largest prefix
    // used, T.
    QTest::newRow("99999999999 V at 1E-13 A")
        << 99999999999.0f << 1e-13f << "P = 100000000000 × 1E-13"
        << "= 0.01 = 10mW"
        << "= 1E+24 = 1000000000000T"
        << "V = 1E+24 × 1E-13";
}

void TestDcPowerCalculations::wheelLinesOfRoundDecimals() {
    QFETCH(float, v);
    QFETCH(float, i);
    QFETCH(QString, powerLine);
    QFETCH(QString, powerEnding);
    QFETCH(QString, resistanceEnding);
    QFETCH(QString, voltageLine);
    const auto lines = dcPowerWheelLines(dcPowerFromVoltageAndCurrent(v, i));
    QCOMPARE(lines[0].numerator, powerLine);
    QCOMPARE(lines[0].ending, powerEnding);
    QCOMPARE(lines[3].ending, resistanceEnding);
    QCOMPARE(lines[6].numerator, voltageLine);
}

void TestDcPowerCalculations::seriesPowers_data() {
    QTest::addColumn<float>("i");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("total");
    // 0.02² × 10 = 0.0004 × 10 = 0.004. The total row uses 60, the sum of the 10, 20 and 30 ohms
    // in the test.
    QTest::newRow("defaults") << 0.02f << "0.02² × 10 = 0.004 = 4mW"
                              << "0.02² × 60 = 0.024 = 24mW";
    // The brackets put the sign under the square, so the results equal those of the positive
    // current.
    QTest::newRow("negative current") << -0.02f << "(-0.02)² × 10 = 0.004 = 4mW"
                                      << "(-0.02)² × 60 = 0.024 = 24mW";
    QTest::newRow("zero current") << 0.0f << "0² × 10 = 0 = 0µW"
                                  << "0² × 60 = 0 = 0µW";
}

void TestDcPowerCalculations::seriesPowers() {
    QFETCH(float, i);
    QFETCH(QString, first);
    QFETCH(QString, total);
    const DcSeriesPowers series = dcSeriesPowers(i, 10, 20, 30);
    QCOMPARE(dcSeriesPowerWorking(i, 10, series.powers[0]), first);
    QCOMPARE(dcSeriesPowerWorking(i, 60, series.total), total);
    const double sum = series.powers[0] + series.powers[1] + series.powers[2];
    // The tolerance scales with the total, and <= rather than < lets the zero-current row pass,
    // where both sides are 0.
    QVERIFY(std::fabs(sum - series.total) <= 1e-12 * std::fabs(series.total));
}

void TestDcPowerCalculations::parallelPowersOfTheDefaults() {
    const DcParallelPowers parallel = dcParallelPowers(30, 10, 20, 30);
    QCOMPARE(parallel.currents[0], 3.0);
    QCOMPARE(parallel.currents[1], 1.5);
    QCOMPARE(parallel.currents[2], 1.0);
    QCOMPARE(parallel.powers[0], 90.0);
    QCOMPARE(parallel.powers[1], 45.0);
    QCOMPARE(parallel.powers[2], 30.0);
    // 1/10 + 1/20 + 1/30 = 11/60, so the combined resistance is 60/11.
    QVERIFY(std::fabs(parallel.combined - 60.0 / 11) < 1e-12);
    QCOMPARE(parallel.total, 165.0);
    // The combined resistance, 5.4545..., is carried with the figures the total shows.
    const DcParallelPowerWorking total =
        dcParallelPowerWorking(30, parallel.combined, parallel.total);
    QCOMPARE(total.numerator, QStringLiteral("30²"));
    // Two decimals are enough here: 900 / 5.45 = 165.1, which still reads 165.
    QCOMPARE(total.denominator, QStringLiteral("5.45"));
    QCOMPARE(total.ending, QStringLiteral("= 165 = 165W"));
}

void TestDcPowerCalculations::raisingOneParallelResistorLowersItsPower() {
    const DcParallelPowers before = dcParallelPowers(30, 10, 20, 30);
    const DcParallelPowers after = dcParallelPowers(30, 10, 40, 30);
    // Doubling the second resistor halves its current from 1.5 to 0.75 A and its power from 45 to
    // 22.5 W.
    QVERIFY(after.currents[1] < before.currents[1]);
    QVERIFY(after.powers[1] < before.powers[1]);
    // The first branch still has the full 30 V across 10 ohms, so its 90 W must not move. The
    // total falls by the second branch's loss alone, from 165 to 142.5.
    QCOMPARE(after.powers[0], before.powers[0]);
    QVERIFY(after.total < before.total);
}

// The tests need no window, so this main starts without the GUI. The moc include below it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDcPowerCalculations)
#include "tst_dc_power_calculations.moc"
