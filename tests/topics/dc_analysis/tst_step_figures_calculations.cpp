// The figures a worked line carries so that its steps hold for the numbers as printed.
#include "common/format/carried_operand.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <QTest>
#include <limits>

// Tables of worked numbers against printed texts check the helpers that decide which figures a
// worked line shows. Each slot ending in _data fills the rows for the slot of the same name, which
// fetches its columns by name. Judging whether a number gives a printed result comes first, and
// the carried-operand test reuses that judgement to confirm that the text it got back really
// yields the result. The other two pairs cover a result restated in plain units and a typed
// entry's text. The slots share no state, so they can run in any order.
class TestStepFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepGivesItsResult_data();
    void stepGivesItsResult();
    void carriedOperandGivesThePrintedResult_data();
    void carriedOperandGivesThePrintedResult();
    void restatedNumberHasTheResultsFigures_data();
    void restatedNumberHasTheResultsFigures();
    void entryTextKeepsTheTypedFigures_data();
    void entryTextKeepsTheTypedFigures();
};

void TestStepFigures::stepGivesItsResult_data() {
    QTest::addColumn<double>("worked");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("gives");
    QTest::newRow("rounded to the last digit") << 7299.27 << QStringLiteral("7299.27") << true;
    // The last printed digit sets the tolerance: for "7300" it is the units digit, so the half
    // unit is 0.5 and 7299.27, being 0.73 away, does not give it.
    QTest::newRow("a whole number's last digit") << 7299.27 << QStringLiteral("7300") << false;
    // The last digit stands for 1E-8, and the difference of 1E-9 is inside its half, 5E-9. In the
    // next row the difference is 2E-8, which is outside.
    QTest::newRow("within half a unit") << 0.000200481 << QStringLiteral("0.00020048") << true;
    QTest::newRow("a unit off") << 0.0002005 << QStringLiteral("0.00020048") << false;
    // In exponent form the unit scales with the exponent: here it is 1E-40, so 6E-41 is too far,
    // while the 1E-41 of the next row is held.
    QTest::newRow("exponent form") << 2.0850046e-34 << QStringLiteral("2.085004E-34") << false;
    QTest::newRow("exponent form held") << 2.0850041e-34 << QStringLiteral("2.085004E-34") << true;
    // Brackets round a negative number belong to the number, so the sign is compared too; the next
    // row has the right digits and fails on the sign alone.
    QTest::newRow("negative bracketed") << -9.574e-06 << QStringLiteral("(-0.00000957)") << true;
    QTest::newRow("sign lost") << -9.574e-06 << QStringLiteral("9.57E-06") << false;
    QTest::newRow("unit after the number not read") << 8.555 << QStringLiteral("8.56V") << true;
    const double infinite = std::numeric_limits<double>::infinity();
    QTest::newRow("no value reads undefined") << infinite << QStringLiteral("undefined") << true;
    QTest::newRow("no value is no number") << infinite << QStringLiteral("7300") << false;
}

void TestStepFigures::stepGivesItsResult() {
    QFETCH(double, worked);
    QFETCH(QString, printed);
    QFETCH(bool, gives);
    QCOMPARE(workedGives(worked, printed), gives);
    // Read once and checked again and again, as a search for the figures checks it, the
    // result gives the same answer whatever was checked before.
    const PrintedResult once(printed);
    QCOMPARE(once.isGivenBy(worked), gives);
    QCOMPARE(once.isGivenBy(std::numeric_limits<double>::quiet_NaN()),
             printed.contains(QStringLiteral("undefined")));
    QCOMPARE(once.isGivenBy(worked), gives);
}

// In the second row -4700 × 0.0052125 is -24.49875, ten half units from -24.49880. One more digit
// gives -24.498797, which rounds to it, so the operand stops there.
void TestStepFigures::carriedOperandGivesThePrintedResult_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("operand");
    // 2500 × 0.00342 is 8.55, not the 8.56 the series drop prints.
    QTest::newRow("series drop") << 25.0 / 7300 << 2500.0 << QStringLiteral("8.56")
                                 << QStringLiteral("0.003425");
    // 4700 × 0.0052125 leaves 0.50125 of 25 V: the current needs eight figures.
    QTest::newRow("difference of close terms")
        << 25.0 / 4796.153846 << -4700.0 << QStringLiteral("-24.49880")
        << QStringLiteral("0.00521251");
}

void TestStepFigures::carriedOperandGivesThePrintedResult() {
    QFETCH(double, value);
    QFETCH(double, factor);
    QFETCH(QString, result);
    QFETCH(QString, operand);
    const QString carried = carriedToGive(value, result, [&](double v) { return factor * v; });
    QCOMPARE(carried, operand);
    // The carried text is read back as a number first, so the step is checked with the digits a
    // reader sees and not with the full value behind them.
    QVERIFY(workedGives(factor * ValueAsPrinted(carried), result));
}

// The result's text sets the number of figures: "200.48µA" has five, so the value in amps reads
// 0.00020048, also with five.
void TestStepFigures::restatedNumberHasTheResultsFigures_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QString>("restated");
    QTest::newRow("microamps") << 0.00020048110 << QStringLiteral("200.48µA")
                               << QStringLiteral("0.00020048");
    QTest::newRow("milliamps") << 0.0816673 << QStringLiteral("81.67mA")
                               << QStringLiteral("0.08167");
    QTest::newRow("exponent form")
        << 8.5848037e-07 << QStringLiteral("858.48nA") << QStringLiteral("8.5848E-07");
    QTest::newRow("negative") << -9.574127e-06 << QStringLiteral("-9.57µA")
                              << QStringLiteral("(-0.00000957)");
    // Exactly a half of the last figure: either rounding of the result reads as it.
    QTest::newRow("at a half") << -0.024975 << QStringLiteral("-24.98mA")
                               << QStringLiteral("(-0.024975)");
    // "7.30k" has three figures, yet no digit before the decimal point may be lost, so the number
    // stays 7300.
    QTest::newRow("a whole number keeps its figures")
        << 7300.0 << QStringLiteral("7.30k") << QStringLiteral("7300");
}

void TestStepFigures::restatedNumberHasTheResultsFigures() {
    QFETCH(double, value);
    QFETCH(QString, resultText);
    QFETCH(QString, restated);
    QCOMPARE(restatedNumber(value, resultText), restated);
}

void TestStepFigures::entryTextKeepsTheTypedFigures_data() {
    QTest::addColumn<float>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4700.0f << QStringLiteral("4700");
    QTest::newRow("two decimals as usual") << 163.2f << QStringLiteral("163.20");
    QTest::newRow("three decimals") << 1.732f << QStringLiteral("1.732");
    // Two decimals cannot hold the 5 of 1.405, nor the last 9 of 0.999, which would read as one;
    // both need the third decimal.
    QTest::newRow("a half the usual text would round") << 1.405f << QStringLiteral("1.405");
    QTest::newRow("just under a whole number") << 0.999f << QStringLiteral("0.999");
}

void TestStepFigures::entryTextKeepsTheTypedFigures() {
    QFETCH(float, entry);
    QFETCH(QString, text);
    QCOMPARE(entryText(entry), text);
}

QTEST_APPLESS_MAIN(TestStepFigures)
#include "tst_step_figures_calculations.moc"
