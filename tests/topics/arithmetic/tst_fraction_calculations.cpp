// The fractions window's results: decimals read digit by digit as fractions, the common
// denominator, mixed numbers in lowest terms, the pie's radius step and the quotient texts.
#include "common/shared_state.h"
#include "topics/arithmetic/fraction_calculations.h"

#include <QTest>

// Checks the arithmetic behind the fractions window without opening it, by calling the free
// functions of fraction_calculations.h and comparing what they return. Most tests are tables: a
// _data slot lists inputs with the results worked out by hand, and the slot of the same name runs
// once for each row. The rows gather around the places where a result changes its form: values
// beyond 64 bits, quotients that only look whole once rounded, steps that round to 0, and
// denominators of 0, which yield an empty optional.
class TestFractionCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test and before each row of a table, so no row depends on
    // what an earlier one left in the shared state.
    void init() { ResetSharedState(); }

    void decimalAsFraction_data();
    void decimalAsFraction();
    void decimalBeyondAFraction_data();
    void decimalBeyondAFraction();
    void commonDenominator_data();
    void commonDenominator();
    void factorLine();
    void mixedNumber_data();
    void mixedNumber();
    void zeroDenominatorHasNoMixedNumber();
    void pieRadiusStep_data();
    void pieRadiusStep();
    void quotientTexts_data();
    void quotientTexts();
};

// "improper" is the whole number formed by all the digits, and "divisor" is the greatest common
// divisor of it and the denominator. "simplifiedNumerator" belongs to the part after the point
// alone, "simplifiedImproper" to the whole value.
void TestFractionCalculations::decimalAsFraction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("improper");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<qint64>("simplifiedNumerator");
    QTest::addColumn<qint64>("simplifiedDenominator");
    QTest::addColumn<qint64>("simplifiedImproper");
    // 1.25 is 125/100. Divided by 25 that is 5/4, and the part after the point, 25/100, becomes
    // 1/4.
    QTest::newRow("default 1.25") << "1.25" << qint64(125) << qint64(100) << qint64(25) << qint64(1)
                                  << qint64(4) << qint64(5);
    QTest::newRow("0.25") << "0.25" << qint64(25) << qint64(100) << qint64(25) << qint64(1)
                          << qint64(4) << qint64(1);
    // 4625/1000 divided by 125 gives 37/8, which is 4 and 5/8.
    QTest::newRow("4.625") << "4.625" << qint64(4625) << qint64(1000) << qint64(125) << qint64(5)
                           << qint64(8) << qint64(37);
    // Euclid's divisor, not the greatest one up to 1000.
    QTest::newRow("0.03125") << "0.03125" << qint64(3125) << qint64(100000) << qint64(3125)
                             << qint64(1) << qint64(32) << qint64(1);
    // The digits 0, 0 and 5 read as the number 5, while the denominator still counts both places:
    // 5/100 = 1/20.
    QTest::newRow("leading zeros vanish")
        << "0.05" << qint64(5) << qint64(100) << qint64(5) << qint64(1) << qint64(20) << qint64(1);
    QTest::newRow("nothing cancels")
        << "0.7" << qint64(7) << qint64(10) << qint64(1) << qint64(7) << qint64(10) << qint64(7);
    // A Single could not hold these eight figures exactly. Reading the digits from the text keeps
    // them all.
    QTest::newRow("eight decimals")
        << "0.12345679" << qint64(12345679) << qint64(100000000) << qint64(1) << qint64(12345679)
        << qint64(100000000) << qint64(12345679);
    // A small value's text carries an exponent: its places are written out first.
    QTest::newRow("1.234568E-10") << "1.234568E-10" << qint64(1234568) << qint64(10000000000000000)
                                  << qint64(8) << qint64(154321) << qint64(1250000000000000)
                                  << qint64(154321);
    // 25/1000000 = 1/40000.
    QTest::newRow("0.000025") << "0.000025" << qint64(25) << qint64(1000000) << qint64(25)
                              << qint64(1) << qint64(40000) << qint64(1);
}

void TestFractionCalculations::decimalAsFraction() {
    QFETCH(QString, text);
    const DecimalAsFraction fraction = fractionFromDecimalText(text);
    QVERIFY(!fraction.whole);
    // The casts are needed because QTEST compares only with a column of exactly the same type, and
    // std::int64_t and qint64 are different types on some platforms.
    QTEST(static_cast<qint64>(fraction.improperNumerator), "improper");
    QTEST(static_cast<qint64>(fraction.denominator), "denominator");
    QTEST(static_cast<qint64>(fraction.divisor), "divisor");
    QTEST(static_cast<qint64>(fraction.simplifiedNumerator), "simplifiedNumerator");
    QTEST(static_cast<qint64>(fraction.simplifiedDenominator), "simplifiedDenominator");
    QTEST(static_cast<qint64>(fraction.simplifiedImproperNumerator), "simplifiedImproper");
}

// A 64-bit integer ends a little above 9.22 × 10^18, so 10^18 is the largest power of ten that
// fits as a denominator. That puts the limit at 18 decimal places.
void TestFractionCalculations::decimalBeyondAFraction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("tooManyPlaces");
    QTest::addColumn<qint64>("wholePart");
    // The value is recognised as whole but is too large for wholePart, which stays 0. Code that
    // uses wholePart cannot take a 0 with whole set as proof that the value is zero.
    QTest::newRow("a large value is whole") << "1.5E+30" << true << false << qint64(0);
    // 1.5 × 10^7 does fit, so wholePart carries it.
    QTest::newRow("an exponent within 64 bits") << "1.5E+07" << true << false << qint64(15000000);
    // 1.5E-30 needs 31 places.
    QTest::newRow("beyond 18 places") << "1.5E-30" << false << true << qint64(0);
    QTest::newRow("18 places") << "1E-18" << false << false << qint64(0);
}

// Values whose digits no 64-bit fraction holds: named as whole, or as beyond a fraction, never
// worked with numbers that have wrapped round.
void TestFractionCalculations::decimalBeyondAFraction() {
    QFETCH(QString, text);
    const DecimalAsFraction fraction = fractionFromDecimalText(text);
    QTEST(fraction.whole, "whole");
    QTEST(fraction.tooManyPlaces, "tooManyPlaces");
    QTEST(static_cast<qint64>(fraction.wholePart), "wholePart");
    // The last row alone gets here: 1E-18 is exactly 1/10^18, the smallest step a fraction can
    // still express.
    if (!fraction.whole && !fraction.tooManyPlaces) {
        QCOMPARE(fraction.denominator, std::int64_t(1000000000000000000));
        QCOMPARE(fraction.simplifiedNumerator, std::int64_t(1));
    }
}

// Expected values are least common multiples: 40 for 5 and 8, and 30 × 29 = 870 because the two
// share no factor. A denominator of 0 gives 0, not an error.
void TestFractionCalculations::commonDenominator_data() {
    QTest::addColumn<float>("d1");
    QTest::addColumn<float>("d2");
    QTest::addColumn<float>("common");
    QTest::newRow("defaults") << 5.0f << 8.0f << 40.0f;
    QTest::newRow("equal") << 3.0f << 3.0f << 3.0f;
    QTest::newRow("one divides the other") << 4.0f << 12.0f << 12.0f;
    QTest::newRow("870") << 30.0f << 29.0f << 870.0f;
    // Beyond a hundred multiples of either: the true least common multiple.
    QTest::newRow("101 and 103") << 101.0f << 103.0f << 10403.0f;
    QTest::newRow("a zero") << 0.0f << 8.0f << 0.0f;
}

void TestFractionCalculations::commonDenominator() {
    QFETCH(float, d1);
    QFETCH(float, d2);
    QTEST(fractionCommonDenominator(d1, d2), "common");
}

void TestFractionCalculations::factorLine() {
    // The first argument multiplies n1 and the second n2. For denominators 5 and 8 the common one
    // is 40, so n1 takes 40 / 5 = 8 and n2 takes 40 / 8 = 5.
    QCOMPARE(fractionFactorLine(8, 5), QStringLiteral("n1 = n1 × 8 : n2 = n2 × 5"));
    QCOMPARE(fractionFactorLine(103, 101), QStringLiteral("n1 = n1 × 103 : n2 = n2 × 101"));
    // A factor keeps the two decimals its value text has.
    QCOMPARE(fractionFactorLine(10100.0f / 103.0f, 1),
             QStringLiteral("n1 = n1 × 98.06 : n2 = n2 × 1"));
}

// "quotientOnly" marks a result without a fractional part. In those rows the columns after
// "wholeText" are fillers, since mixedNumber() returns before it compares them.
void TestFractionCalculations::mixedNumber_data() {
    QTest::addColumn<float>("numerator");
    QTest::addColumn<float>("denominator");
    QTest::addColumn<bool>("quotientOnly");
    QTest::addColumn<QString>("quotientText");
    QTest::addColumn<QString>("wholeText");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<bool>("showsSimplified");
    // The quotients are Singles written to two decimals: 21/40 is stored as 0.52499998 and
    // 57/40 as 1.42499995, under their halves.
    QTest::newRow("lowest terms") << 21.0f << 40.0f << false << "0.52"
                                  << ""
                                  << "21/40" << qint64(1) << "21/40" << false;
    // 57/40 is 1 and 17/40. Nothing cancels, yet showsSimplified is true because taking out the
    // whole part already changed the fraction. For 21/40 above neither happens, so there is no
    // simpler form to show.
    QTest::newRow("57/40") << 57.0f << 40.0f << false << "1.42"
                           << "1"
                           << "17/40" << qint64(1) << "17/40" << true;
    // 12 and 40 share the divisor 4, which leaves 3/10.
    QTest::newRow("12/40") << 12.0f << 40.0f << false << "0.30"
                           << ""
                           << "12/40" << qint64(4) << "3/10" << true;
    QTest::newRow("16/5") << 16.0f << 5.0f << false << "3.20"
                          << "3"
                          << "1/5" << qint64(1) << "1/5" << true;
    QTest::newRow("whole 80/40") << 80.0f << 40.0f << true << "2"
                                 << ""
                                 << "" << qint64(1) << "" << false;
    QTest::newRow("zero") << 0.0f << 40.0f << true << "0"
                          << ""
                          << "" << qint64(1) << "" << false;
    // Its quotient reads 2 at two decimals, but it is not whole.
    QTest::newRow("1999/1000") << 1999.0f << 1000.0f << false << "2"
                               << "1"
                               << "999/1000" << qint64(1) << "999/1000" << true;
    // A quotient below 0.0001 is still a proper fraction.
    QTest::newRow("tiny quotient") << 2.0f << 40000.0f << false << "0.00005"
                                   << ""
                                   << "2/40000" << qint64(2) << "1/20000" << true;
}

void TestFractionCalculations::mixedNumber() {
    QFETCH(float, numerator);
    QFETCH(float, denominator);
    const std::optional<MixedFraction> mixed = fractionMixedNumber(numerator, denominator);
    QVERIFY(mixed.has_value());
    QCOMPARE(mixed->quotient, numerator / denominator);
    QTEST(mixed->quotientOnly, "quotientOnly");
    QTEST(mixed->quotientText, "quotientText");
    QTEST(mixed->wholeText, "wholeText");
    // A whole result has no remainder to compare, so the row ends here.
    if (mixed->quotientOnly)
        return;
    QTEST(mixed->remainderText + QLatin1Char('/') + mixed->denominatorText, "remainder");
    QTEST(static_cast<qint64>(mixed->divisor), "divisor");
    QTEST(mixed->simplifiedNumeratorText + QLatin1Char('/') + mixed->simplifiedDenominatorText,
          "simplified");
    QTEST(mixed->showsSimplified, "showsSimplified");
}

// Each of the four functions divides by its second argument and must report 0 there as an empty
// optional. A caller has to test the result before using it.
void TestFractionCalculations::zeroDenominatorHasNoMixedNumber() {
    QVERIFY(!fractionMixedNumber(3, 0).has_value());
    QVERIFY(!fractionQuotientText(3, 0).has_value());
    QVERIFY(!fractionPercentText(3, 0).has_value());
    QVERIFY(!fractionDivisionAnswer(3, 0).has_value());
}

// The step is 360 degrees divided by the denominator and rounded to a whole degree: 360 / 7 =
// 51.43 gives 51. A step of 0 means that no radii are drawn.
void TestFractionCalculations::pieRadiusStep_data() {
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("step");
    QTest::newRow("fifths") << 5 << 72;
    QTest::newRow("eighths") << 8 << 45;
    QTest::newRow("sevenths round") << 7 << 51;
    QTest::newRow("40ths") << 40 << 9;
    // 360 / 720 is exactly 0.5, which rounds to the even 0, while 360 / 719 is just above a half
    // and gives 1. The two rows pin the limit from both sides.
    QTest::newRow("720ths, a half to even") << 720 << 0;
    QTest::newRow("719ths") << 719 << 1;
    QTest::newRow("870ths: no radii") << 870 << 0;
    QTest::newRow("zero") << 0 << 0;
}

void TestFractionCalculations::pieRadiusStep() {
    QFETCH(int, denominator);
    QTEST(fractionPieRadiusStep(static_cast<std::int16_t>(denominator)), "step");
}

void TestFractionCalculations::quotientTexts_data() {
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("d");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("percent");
    // The decimal text has no 0 before the point, the percentage text does where it is below one:
    // ".4" here, but "0.003%" for 1/30000.
    QTest::newRow("2/5") << 2.0f << 5.0f << ".4"
                         << "40%";
    QTest::newRow("7/4") << 7.0f << 4.0f << "1.75"
                         << "175%";
    // Worked in double, in ordinary form to fifteen places.
    QTest::newRow("1/3") << 1.0f << 3.0f << ".333333333333333"
                         << "33.33%";
    QTest::newRow("2/3") << 2.0f << 3.0f << ".666666666666667"
                         << "66.67%";
    // Four zeros and eleven threes make the fifteen places. The percentage, 0.00333, would read
    // 0.00 at two decimals, so it is given a third.
    QTest::newRow("1/30000 in ordinary form") << 1.0f << 30000.0f << ".000033333333333"
                                              << "0.003%";
    QTest::newRow("0/5") << 0.0f << 5.0f << "0"
                         << "0%";
}

void TestFractionCalculations::quotientTexts() {
    QFETCH(float, n);
    QFETCH(float, d);
    // value() throws on an empty optional, so this table can take no row with a denominator of 0.
    // Those cases are in zeroDenominatorHasNoMixedNumber().
    QTEST(fractionQuotientText(n, d).value(), "quotient");
    QTEST(fractionPercentText(n, d).value(), "percent");
}

// Nothing here needs a window, so the guiless main is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestFractionCalculations)
#include "tst_fraction_calculations.moc"
