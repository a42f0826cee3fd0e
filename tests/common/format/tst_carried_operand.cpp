// Operands carried into worked lines, their figures, magnitudes and lines that stop at an
// undefined step, under the C and a decimal-comma locale.
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/restated_result.h"
#include "common/format/worked_steps.h"
#include "common/shared_state.h"
#include "tests/platform/values/decimal_comma_locale.h"

#include <QTest>
#include <limits>

// Checks the texts by which worked calculations carry a number from one line to the next: how many
// figures it shows, when it is bracketed, and how a line ends once a step has no value. Most tests
// are tables that feed a value or a printed text to one function and compare the result exactly.
// Some functions are also checked against each other, as when a restated result must show enough
// of the figures its prefixed text has. Before each test the shared state is reset and a locale
// applied, and afterwards the locale is restored; the expected texts keep the decimal point under
// each of them.
class TestCarriedOperand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs every test function once for each row added here, so the tables below need no
    // locale column of their own.
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    void init() {
        ResetSharedState();
        locale_.apply();
    }
    // Qt Test calls this after a failed test as well, so one failure does not leave its locale in
    // place for the tests that follow.
    void cleanup() { locale_.restore(); }

    void formatCarried_data();
    void formatCarried();
    void singleCarriedAsItStands_data();
    void singleCarriedAsItStands();
    void figuresShown_data();
    void figuresShown();
    void magnitudeOf_data();
    void magnitudeOf();
    void exponentWithFigures_data();
    void exponentWithFigures();
    void valueAsPrinted_data();
    void valueAsPrinted();
    void workedSteps_data();
    void workedSteps();
    void workedStepsTakeNothingAfterUndefined();
    void restatedResult_data();
    void restatedResult();
    void carriedTerm_data();
    void carriedTerm();
    void singleCarriedTerm();

private:
    korvane::test::DecimalCommaLocale locale_;
};

void TestCarriedOperand::formatCarried_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("text");
    const double infinity = std::numeric_limits<double>::infinity();

    // The page's two or three decimals would print 0.003, 0.002, 0.05, 0.13, 0.15, 0.017.
    QTest::newRow("3.42mA, not 0.003") << 7.5 / 2193.0 << 3 << "0.00342";
    QTest::newRow("2.26mA, not 0.002") << 0.0022575 << 3 << "0.00226";
    QTest::newRow("49.6mA, not 0.05") << 0.0496 << 3 << "0.0496";
    QTest::newRow("0.125 keeps its third figure") << 0.125 << 3 << "0.125";
    QTest::newRow("0.1249 to three figures, not 0.12") << 0.1249 << 3 << "0.125";
    QTest::newRow("17.32mA, not 0.017") << 0.017320508 << 3 << "0.0173";
    QTest::newRow("negative bracketed") << -0.00153 << 3 << "(-0.00153)";
    // Where the page's own text has the figures, or is the value, it is kept.
    QTest::newRow("1428.57 as the page prints it") << 1428.5714 << 3 << "1428.57";
    // Three is the least number of figures, not a limit for whole numbers: 7300 is not cut back to
    // its first three digits.
    QTest::newRow("whole 7300") << 7300.0 << 3 << "7300";
    QTest::newRow("exact 0.05 reads 0.05") << 0.05 << 3 << "0.05";
    // Widened to double, this value is about 0.0500000007. Taken literally it would not be exact
    // and would read 0.0500, as 0.0499996 does below.
    QTest::newRow("a Single's 0.05 reads 0.05") << static_cast<double>(0.05f) << 3 << "0.05";
    // The page's form has two decimals, so 2.5 gains a zero here, while shorter values such as
    // 0.002 gain none.
    QTest::newRow("exact 2.5 in the page's form") << 2.5 << 3 << "2.50";
    QTest::newRow("exact 0.002") << 0.002 << 3 << "0.002";
    QTest::newRow("exact 25") << 25.0 << 3 << "25";
    QTest::newRow("zero") << 0.0 << 3 << "0";
    QTest::newRow("negative whole") << -120000.0 << 3 << "(-120000)";
    QTest::newRow("huge keeps exponent form") << 1e30 << 3 << "1E+30";
    // All seven digits are kept although three figures are asked for; only the exponent is written
    // out as leading zeros.
    QTest::newRow("tiny is written with its digits in place") << 8.333334e-06 << 3 << "0.000008333334";
    // Rounded zeros are figures; a value that is that short shows no more.
    QTest::newRow("0.0499996 keeps its zeros") << 0.0499996 << 3 << "0.0500";
    QTest::newRow("0.0035 drops the zero") << 0.0035 << 3 << "0.0035";
    // The zero tells the reader that the value was rounded: 25.004 reads 25.0, while an exact 25
    // reads 25.
    QTest::newRow("25.004 shows a third figure") << 25.004 << 3 << "25.0";
    // The figures are counted after rounding. 0.0009996 rounds up to 0.001, whose three figures
    // are 1, 0 and 0, hence 0.00100.
    QTest::newRow("rounds up past a power of ten") << 0.0009996 << 3 << "0.00100";
    // The fifth figure is a 5, so the fourth goes up from 4 to 5; rounding half to even would give
    // 0.001234.
    QTest::newRow("halves away from zero") << 0.0012345 << 4 << "0.001235";
    // More figures where the result shows more; never fewer than three.
    QTest::newRow("four figures for a four-figure result") << 7.5 / 2193.0 << 4 << "0.003420";
    // A request below three is raised to three, so a caller may pass the figure count of a short
    // result such as 2mA unchecked.
    QTest::newRow("asking one figure gives three") << 0.0034246575 << 1 << "0.00342";
    QTest::newRow("infinity") << infinity << 3 << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3 << "undefined";
}

void TestCarriedOperand::formatCarried() {
    QFETCH(double, value);
    QFETCH(int, figures);
    QFETCH(QString, text);
    QCOMPARE(FormatCarried(value, figures), text);
}

// A Single is carried as the number it stands for, not its binary value: an entry of
// 99999999999 is held as 99999997952, and 120/0.001 worked in Singles as 119999.98. Rounded to
// fewer figures than a Single holds, the Single itself is rounded, once.
void TestCarriedOperand::singleCarriedAsItStands_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("text");
    QTest::newRow("an entry of 99999999999") << 99999999999.0f << 3 << "100000000000";
    QTest::newRow("120/0.001 in Singles") << 120.0f / 0.001f << 3 << "120000";
    // Nine figures of the binary value would show 0.300000012. The digits beyond what a Single can
    // hold must not reach the text.
    QTest::newRow("0.3 with many figures, in the page's form") << 0.3f << 9 << "0.30";
    QTest::newRow("0.0125 with eleven figures") << 0.0125f << 11 << "0.0125";
    // 6/130 is 0.0461538461. Rounded to seven figures first it would be 0.04615385, and rounding
    // that to six would give 0.0461539, so the order of rounding can be seen in the last digit.
    QTest::newRow("six figures rounded once") << 6.0f / 130.0f << 6 << "0.0461538";
    QTest::newRow("negative") << -99999999999.0f << 3 << "(-100000000000)";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 3 << "undefined";
}

void TestCarriedOperand::singleCarriedAsItStands() {
    QFETCH(float, value);
    QFETCH(int, figures);
    QFETCH(QString, text);
    QCOMPARE(FormatCarried(value, figures), text);
    // A restated result ends with the same number.
    QCOMPARE(FormatRestatedEnding(value, QStringLiteral("1V")),
             QStringLiteral("= ") + FormatCarried(value, 1) + QStringLiteral(" = 1V"));
}

void TestCarriedOperand::figuresShown_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("figures");
    QTest::newRow("25V") << "25V" << 2;
    QTest::newRow("16.10 keeps its zero") << "16.10" << 4;
    // Counting starts at the first digit that is not zero and goes on to the last one printed:
    // 0.00342 gives 3, while the closing zeros of 16.10 and 7300 count and give 4 each.
    QTest::newRow("leading zeros are not figures") << "0.00342" << 3;
    QTest::newRow("1.50k") << "1.50k" << 3;
    QTest::newRow("bracketed negative") << "(-4.70)" << 3;
    // Counting stops at the E; the digits of the exponent say nothing about precision.
    QTest::newRow("exponent form: the mantissa") << "2.5E-05" << 2;
    QTest::newRow("a whole number's zeros count") << "7300" << 4;
    QTest::newRow("the first number of a line") << "V = 3.42mA" << 3;
    QTest::newRow("no number") << "undefined" << 0;
    // There is no digit other than zero to start counting from, so "0" gives the same answer as a
    // text without a number. The count alone cannot tell the two apart.
    QTest::newRow("zero has none") << "0" << 0;
}

void TestCarriedOperand::figuresShown() {
    QFETCH(QString, printed);
    QFETCH(int, figures);
    QCOMPARE(FiguresShown(printed), figures);
}

void TestCarriedOperand::magnitudeOf_data() {
    QTest::addColumn<QString>("operand");
    QTest::addColumn<QString>("text");
    // The brackets are replaced by bars and the minus sign stays inside them: the text shows the
    // magnitude being taken, not its result.
    QTest::newRow("bracketed negative") << "(-120000)"
                                        << "|-120000|";
    QTest::newRow("positive") << "12"
                              << "|12|";
    QTest::newRow("blanks trimmed") << " (-0.45) "
                                    << "|-0.45|";
}

void TestCarriedOperand::magnitudeOf() {
    QFETCH(QString, operand);
    QFETCH(QString, text);
    QCOMPARE(MagnitudeOf(operand), text);
}

void TestCarriedOperand::exponentWithFigures_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight figures of a large number") << 6.283185307e40 << 8 << "6.2831853E+40";
    // The figure count is an upper limit here: nine are asked for and two are shown, whereas
    // FormatCarried may keep rounded zeros.
    QTest::newRow("trailing zeros dropped") << 2.5e-30 << 9 << "2.5E-30";
    QTest::newRow("a small negative one bracketed")
        << -7.450580596923828e-09 << 6 << "(-7.45058E-09)";
    QTest::newRow("a whole mantissa") << 1e20 << 12 << "1E+20";
}

// A number carried with more figures than FormatCarried gives, in its exponent form.
void TestCarriedOperand::exponentWithFigures() {
    QFETCH(double, value);
    QFETCH(int, figures);
    QFETCH(QString, text);
    QCOMPARE(ExponentWithFigures(value, figures), text);
}

void TestCarriedOperand::valueAsPrinted_data() {
    QTest::addColumn<QString>("operand");
    QTest::addColumn<double>("value");
    QTest::newRow("three figures") << "0.00342" << 0.00342;
    QTest::newRow("bracketed negative") << "(-0.00153)" << -0.00153;
    QTest::newRow("a trailing zero") << "2.50" << 2.5;
    QTest::newRow("exponent form") << "1E+30" << 1e30;
    QTest::newRow("a unit after it") << "25V" << 25.0;
    // The value read back is the rounded one the reader sees, 0.00342, not the 0.0034246575 that
    // went in, so a step worked from it agrees with the printed line.
    QTest::newRow("the carried text of a long quotient") << FormatCarried(0.0034246575) << 0.00342;
}

void TestCarriedOperand::valueAsPrinted() {
    QFETCH(QString, operand);
    QFETCH(double, value);
    QCOMPARE(ValueAsPrinted(operand), value);
}

void TestCarriedOperand::workedSteps_data() {
    QTest::addColumn<double>("quarter"); // a quarter revolution's rate, 0 at standstill
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stopped");
    // The figures agree along the line: 4 × 3000 / 60 = 200 quarter revolutions a second, and
    // 1/200 s is 5ms.
    QTest::newRow("every step defined") << 200.0 << "t = 60/(4 × 3000) = 1/200 = 5ms" << false;
    QTest::newRow("a division by 0 ends the line") << 0.0 << "t = 60/(4 × 0) = undefined" << true;
}

void TestCarriedOperand::workedSteps() {
    QFETCH(double, quarter);
    QFETCH(QString, text);
    QFETCH(bool, stopped);
    const QString speed = quarter == 0 ? QStringLiteral("0") : QStringLiteral("3000");
    WorkedSteps line(QStringLiteral("t = 60/(4 × ") + speed + u')');
    // 1 / quarter is worked out even at standstill, since arguments are evaluated before the call,
    // and is then infinite. The line has already stopped at the step before, so that value adds no
    // second "undefined".
    line.then(QStringLiteral("1/200"), quarter != 0).thenValue(QStringLiteral("5ms"), 1 / quarter);
    QCOMPARE(line.text(), text);
    QCOMPARE(line.stopped(), stopped);
}

void TestCarriedOperand::workedStepsTakeNothingAfterUndefined() {
    WorkedSteps line(QStringLiteral("ø = tan⁻¹ 0/0"));
    // The first step is marked as having no value and ends the line. The steps after it are
    // defined, and 1.0 is finite, so a line that went on would show them.
    line.then(QStringLiteral("tan⁻¹ (0)"), false).then(QStringLiteral("0°"));
    line.thenValue(QStringLiteral("1"), 1.0);
    QCOMPARE(line.text(), QStringLiteral("ø = tan⁻¹ 0/0 = undefined"));
    QVERIFY(line.stopped());
}

// A result restated in its base unit before its prefixed text shows that text's figures, so
// that the two read as one value.
void TestCarriedOperand::restatedResult_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QString>("text");
    // 318.47mA shows five figures, so 50/157 = 0.318471... is restated with five as well, 0.31847.
    QTest::newRow("318.47mA, not 0.32") << 50.0 / 157.0 << "318.47mA"
                                        << " = 0.31847 = 318.47mA";
    QTest::newRow("16.89mA, not 0.017") << 0.01689 << "16.89mA"
                                        << " = 0.01689 = 16.89mA";
    QTest::newRow("2mA stays 0.002") << 0.002 << "2mA"
                                     << " = 0.002 = 2mA";
    QTest::newRow("the page's own text where it has the figures") << 84.3448 << "84.34R"
                                                                  << " = 84.34 = 84.34R";
    // Only the restated number gets brackets; the prefixed text is joined on as it was passed,
    // with its plain minus sign.
    QTest::newRow("negative keeps its sign") << -0.05764 << "-57.64mA"
                                             << " = (-0.05764) = -57.64mA";
    QTest::newRow("no value") << std::numeric_limits<double>::quiet_NaN() << "undefined"
                              << " = undefined = undefined";
}

void TestCarriedOperand::restatedResult() {
    QFETCH(double, value);
    QFETCH(QString, resultText);
    QFETCH(QString, text);
    QCOMPARE(FormatRestated(value, resultText), text);
    // The restated number carries the figures of the result it restates.
    const QString number = text.section(QStringLiteral(" = "), 1, 1);
    // The text starts with the separator, so section 1 is the restated number. At most three
    // figures are demanded of it: 0.31847 has five, and for 2mA one is enough, which 0.002 has.
    QVERIFY(FiguresShown(number) >= std::min(FiguresShown(resultText), 3) || !qIsFinite(value));
}

// A term of a sum or difference carries the decimal places its result needs: two close
// currents printed to three figures would differ by nothing or change sign.
void TestCarriedOperand::carriedTerm_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QString>("text");
    QTest::newRow("emitter current two decades above the base current")
        << 0.00088990 << 1e-05 << "10µA"
        << "0.0008899";
    // Taken with the row above, the printed terms give 0.0008899 - 0.0008799 = 0.00001, which is
    // the 10µA of the result, so a reader can check the subtraction.
    QTest::newRow("collector current of that difference") << 0.00087990 << 1e-05 << "10µA"
                                                          << "0.0008799";
    // An exact term is not padded with zeros to the decimal places of the result, 0.0008899, which
    // has more of them.
    QTest::newRow("an exact term smaller than the result as it reads")
        << 1e-05 << 0.0008899 << "889.90µA"
        << "0.00001";
    QTest::newRow("an exact negative term as it reads") << -0.0049 << -0.0048 << "-4.80mA"
                                                        << "(-0.0049)";
}

void TestCarriedOperand::carriedTerm() {
    QFETCH(double, term);
    QFETCH(double, result);
    QFETCH(QString, resultText);
    QFETCH(QString, text);
    QCOMPARE(FormatCarriedTerm(term, result, resultText), text);
}

// A Single term is carried as the number it stands for, with the figures a double term gets.
void TestCarriedOperand::singleCarriedTerm() {
    // The Single holds 99999997952, so passing its binary value on would print a term 2047 below
    // the entry it stands for.
    QCOMPARE(FormatCarriedTerm(99999999999.0f, 1e11 - 5.1, QStringLiteral("100000000kV")),
             QStringLiteral("100000000000"));
    // The result is a thousand times smaller than the term, yet the term stays 0.30; further
    // places would bring out the tail of the binary 0.300000012.
    QCOMPARE(FormatCarriedTerm(0.3f, 0.0003, QStringLiteral("300µA")), QStringLiteral("0.30"));
    QCOMPARE(FormatCarriedTerm(0.00088990f, 1e-05, QStringLiteral("10µA")),
             QStringLiteral("0.0008899"));
}

// Nothing here draws or measures text on a picture, so the tests run on a core application without
// a GUI.
QTEST_GUILESS_MAIN(TestCarriedOperand)
#include "tst_carried_operand.moc"
