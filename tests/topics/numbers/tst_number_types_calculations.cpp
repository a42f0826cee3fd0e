// The number types window's results: fractions in lowest terms and as decimals, the
// factorisation table, prime-factor products and lists, the common multiple search and the
// common factors.
#include "common/shared_state.h"
#include "topics/numbers/number_types_calculations.h"

#include <QTest>

using Numbers = QList<std::int32_t>;

// Tests free functions directly, with no window. Qt Test runs each test once for each row of the
// matching _data function, which first declares the columns and then streams one value for each
// column in the same order. The expected results are finished texts, so the checks cover the order
// of factors, the separators and the brackets round a negative as well as the arithmetic.
class TestNumberTypesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each row as well as before each test, so a row starts from reset
    // shared state whatever ran before it.
    void init() { ResetSharedState(); }

    void fraction_data();
    void fraction();
    void factorisationLine_data();
    void factorisationLine();
    void primeTexts_data();
    void primeTexts();
    void commonMultiple_data();
    void commonMultiple();
    void commonFactors_data();
    void commonFactors();
};

void TestNumberTypesCalculations::fraction_data() {
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    // The rows must stream exactly this type: Qt Test checks a value's type against its column's,
    // so a plain 1, which is an int, would be rejected. String literals are the exception and
    // arrive as QString.
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<QString>("simplifiedNumerator");
    QTest::addColumn<QString>("simplifiedDenominator");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("defaults") << 5 << 7 << qint64(1) << "5"
                              << "7"
                              << ".714285714285714";
    QTest::newRow("6 over 8") << 6 << 8 << qint64(2) << "3"
                              << "4"
                              << ".75";
    // The sixteenth decimal of 1 / 6 is a 6, so the fifteenth goes up to 7: the text is rounded to
    // fifteen places, not cut off.
    QTest::newRow("example") << 1 << 6 << qint64(1) << "1"
                             << "6"
                             << ".166666666666667";
    // The divisor stays positive and the sign stays with the numerator, in brackets: -6 / 2 = -3
    // and 8 / 2 = 4. The decimal carries its sign without brackets.
    QTest::newRow("negative") << -6 << 8 << qint64(2) << "(-3)"
                              << "4"
                              << "-.75";
    // The whole greatest common divisor, even above 1000.
    QTest::newRow("2000 over 4000") << 2000 << 4000 << qint64(2000) << "1"
                                    << "2"
                                    << ".5";
    QTest::newRow("ordinary form, not exponent form") << 1 << 30000 << qint64(1) << "1"
                                                      << "30000"
                                                      << ".000033333333333";
    // The greatest common divisor of 5 and 0 is 5, so the pair still reduces to 1 over 0, but it
    // has no decimal and that text is empty.
    QTest::newRow("zero denominator") << 5 << 0 << qint64(5) << "1"
                                      << "0"
                                      << "";
    QTest::newRow("zero numerator") << 0 << 5 << qint64(5) << "0"
                                    << "1"
                                    << "0";
    // The divisor is itself 0 here, so the numbers cannot be divided by it; both are shown as 0.
    QTest::newRow("both zero") << 0 << 0 << qint64(0) << "0"
                               << "0"
                               << "";
}

void TestNumberTypesCalculations::fraction() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(qint64, divisor);
    QFETCH(QString, simplifiedNumerator);
    QFETCH(QString, simplifiedDenominator);
    QFETCH(QString, decimal);
    // The columns are int but the functions are given 16-bit values, so a row's numbers must lie
    // between -32768 and 32767 or the cast would change them before the call.
    const auto n = static_cast<std::int16_t>(numerator);
    const auto d = static_cast<std::int16_t>(denominator);
    const SimplifiedFraction simplified = simplifyFraction(n, d);
    QCOMPARE(simplified.divisor, divisor);
    QCOMPARE(simplified.numerator, simplifiedNumerator);
    QCOMPARE(simplified.denominator, simplifiedDenominator);
    QCOMPARE(fractionDecimalText(n, d), decimal);
}

void TestNumberTypesCalculations::factorisationLine_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("line");
    QTest::newRow("2") << 2 << "2 is a Prime Number";
    QTest::newRow("19") << 19 << "19 is a Prime Number";
    QTest::newRow("4") << 4 << "4 = 2 × 2";
    QTest::newRow("12") << 12 << "12 = 2 × 2 × 3";
    QTest::newRow("15") << 15 << "15 = 3 × 5";
    QTest::newRow("16") << 16 << "16 = 2 × 2 × 2 × 2";
    QTest::newRow("18") << 18 << "18 = 2 × 3 × 3";
    QTest::newRow("20") << 20 << "20 = 2 × 2 × 5";
}

void TestNumberTypesCalculations::factorisationLine() {
    QFETCH(int, n);
    QFETCH(QString, line);
    // The leading :: reaches the free function; without it the name would find this test's own
    // member, which takes no argument.
    QCOMPARE(::factorisationLine(n), line);
}

// The two texts run in opposite orders: 180 gives 5 × 3 × 3 × 2 × 2, falling and with repeats, but
// 2, 3, 5, rising and each prime once.
void TestNumberTypesCalculations::primeTexts_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("distinct");
    QTest::newRow("30") << 30 << "5 × 3 × 2"
                        << "2, 3, 5";
    QTest::newRow("36") << 36 << "3 × 3 × 2 × 2"
                        << "2, 3";
    QTest::newRow("64") << 64 << "2 × 2 × 2 × 2 × 2 × 2"
                        << "2";
    QTest::newRow("180") << 180 << "5 × 3 × 3 × 2 × 2"
                         << "2, 3, 5";
    QTest::newRow("788") << 788 << "197 × 2 × 2"
                         << "2, 197";
    QTest::newRow("3480") << 3480 << "29 × 5 × 3 × 2 × 2 × 2"
                          << "2, 3, 5, 29";
    // A multiple beyond 16 bits is factorised too.
    QTest::newRow("97020") << 97020 << "11 × 7 × 7 × 5 × 3 × 3 × 2 × 2"
                           << "2, 3, 5, 7, 11";
    QTest::newRow("1") << 1 << ""
                       << "";
    // Dividing 0 by 2 gives 0 again, so a loop that divides out factors needs its own way to stop
    // here.
    QTest::newRow("0") << 0 << ""
                       << "";
}

void TestNumberTypesCalculations::primeTexts() {
    QFETCH(int, n);
    QFETCH(QString, product);
    QFETCH(QString, distinct);
    QCOMPARE(primeProductText(n), product);
    QCOMPARE(distinctPrimeFactorsText(n), distinct);
}

void TestNumberTypesCalculations::commonMultiple_data() {
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<qint64>("multiple"); // -1: none
    QTest::newRow("defaults") << 30.0f << 36.0f << qint64{180};
    QTest::newRow("21 and 39") << 21.0f << 39.0f << qint64{273};
    QTest::newRow("34 and 45") << 34.0f << 45.0f << qint64{1530};
    QTest::newRow("990 and 980") << 990.0f << 980.0f << qint64{97020};
    // Beyond a hundred multipliers of either number.
    QTest::newRow("1000 and 36") << 1000.0f << 36.0f << qint64{9000};
    QTest::newRow("1000 and 999") << 1000.0f << 999.0f << qint64{999000};
    QTest::newRow("101 and 1") << 101.0f << 1.0f << qint64{101};
    QTest::newRow("equal numbers") << 12.0f << 12.0f << qint64{12};
    QTest::newRow("one zero") << 0.0f << 5.0f << qint64{-1};
    // 0.0078125 is 1/128, which a float holds exactly, and 1000 is 128000 times it. No multiple is
    // expected because the number is a fraction, not because of rounding.
    QTest::newRow("fraction") << 0.0078125f << 1000.0f << qint64{-1};
}

void TestNumberTypesCalculations::commonMultiple() {
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(qint64, multiple);
    const std::optional<std::int64_t> found = commonMultipleOf(n1, n2);
    // -1 can stand for no result because a common multiple of two positive numbers is positive.
    // The swapped call below must agree, so the order of the numbers may not matter.
    QCOMPARE(found.value_or(-1), multiple);
    QCOMPARE(commonMultipleOf(n2, n1).value_or(-1), multiple);
}

void TestNumberTypesCalculations::commonFactors_data() {
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<Numbers>("common");
    QTest::newRow("defaults") << 16.0f << 24.0f << Numbers{1, 2, 4, 8};
    QTest::newRow("example") << 100.0f << 56.0f << Numbers{1, 2, 4};
    QTest::newRow("coprime") << 7.0f << 13.0f << Numbers{1};
    QTest::newRow("12 and 18") << 12.0f << 18.0f << Numbers{1, 2, 3, 6};
    QTest::newRow("zero") << 0.0f << 24.0f << Numbers{};
    // Factors above 100 are never common.
    QTest::newRow("beyond 100") << 300.0f << 600.0f << Numbers{1,  2,  3,  4,  5,  6,  10, 12,
                                                               15, 20, 25, 30, 50, 60, 75, 100};
}

void TestNumberTypesCalculations::commonFactors() {
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(Numbers, common);
    // The lists must match in order too, so the factors have to come out rising. For 300 and 600
    // the list stops at 100, although 150 and 300 also divide both.
    QCOMPARE(commonFactorsUpTo100(n1, n2), common);
}

// The functions need no application object, so this main creates none. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_APPLESS_MAIN(TestNumberTypesCalculations)
#include "tst_number_types_calculations.moc"
