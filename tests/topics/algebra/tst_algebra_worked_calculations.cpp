// The worked results of the first and second algebra windows, the linear equations and the
// introductory window: the Single steps, the values read back from their texts, the 32-bit
// answers of the simple equations and the exercises from random digits.
#include "common/shared_state.h"
#include "topics/algebra/algebra0_calculations.h"
#include "topics/algebra/algebra1_calculations.h"
#include "topics/algebra/algebra2_calculations.h"
#include "topics/algebra/linear_equations_calculations.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The largest finite Single, about 3.40282e+38. A coefficient of 2 or more takes it past the range
// of a Single, so a step done in float would come out as infinity instead of the finite figures
// the rows expect.
constexpr float Huge = std::numeric_limits<float>::max();

// Turns an answer that may be absent into comparable text. A plain double converts to a filled
// optional, so both kinds of result can go through here. The text has QString::number's default
// six significant digits, so expected values are written to that precision, such as 2.72226e+39.
QString shownOrNone(std::optional<double> value) {
    return value ? QString::number(*value) : QStringLiteral("none");
}

} // namespace

// Checks the calculation functions directly, with no window open. Qt Test pairs each test with the
// slot of the same name ending in _data and runs the test once per row. Each QFETCH must name a
// column of that table and use exactly its type, so a column and its fetch have to change
// together. Most tests compare finished texts, which puts rounding, brackets around negatives and
// the word for a missing answer under test along with the arithmetic.
class TestAlgebraWorkedCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every data row, not just once per test, so no row starts from
    // shared state left by an earlier one.
    void init() { ResetSharedState(); }

    void algebra1Results_data();
    void algebra1Results();
    void algebra2Results_data();
    void algebra2Results();
    void algebra2ReadBack_data();
    void algebra2ReadBack();
    void simpleEquations_data();
    void simpleEquations();
    void randomDigits_data();
    void randomDigits();
    void equation5_data();
    void equation5();
    void equation6_data();
    void equation6();
    void equation7_data();
    void equation7();
    void balance_data();
    void balance();
    void orderOfOperations_data();
    void orderOfOperations();
    void complexAnswer_data();
    void complexAnswer();
};

void TestAlgebraWorkedCalculations::algebra1Results_data() {
    QTest::addColumn<int>("example");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QString>("result");
    using E = Algebra1LikeTerms;
    // The enum is cast to int because the column was declared as int, and the f suffixes matter
    // for the same reason: a row's value must have its column's type. The numbers fit 8a + 5b: 8 ×
    // 9 + 5 × 6 = 102.
    QTest::newRow("addition") << int(E::Addition) << 9.0f << 6.0f << "102";
    QTest::newRow("subtraction") << int(E::Subtraction) << 9.0f << 6.0f << "-12";
    // With the row before it, this shows that a cancels out: the results fit -2b, giving -12 for b
    // = 6 and 6 for b = -3.
    QTest::newRow("subtraction, b negative") << int(E::Subtraction) << 9.0f << -3.0f << "6";
    QTest::newRow("addition and subtraction")
        << int(E::AdditionSubtraction) << 9.0f << 6.0f << "63";
    QTest::newRow("subtraction and addition")
        << int(E::SubtractionAddition) << 9.0f << 6.0f << "87";
    QTest::newRow("calculation line") << int(E::SubtractionCalculation) << 0.0f << 6.0f << "-12";
    QTest::newRow("fraction") << int(E::Addition) << 2.5f << 6.0f << "50";
    QTest::newRow("zero: no negative zero") << int(E::Subtraction) << 0.0f << -0.0f << "0";
    // Worked in double, a result beyond a Single's range is a number all the same.
    QTest::newRow("step beyond a Single") << int(E::Addition) << Huge << 0.0f << "2.72226e+39";
    // The result fits 11a - 2b. With a = Huge / 8, a term of 8a would just fit a Single, but 11a
    // is 11/8 of Huge, or 4.67888e+38, and does not.
    QTest::newRow("sum beyond a Single")
        << int(E::SubtractionAddition) << Huge / 8 << 0.0f << "4.67888e+38";
}

void TestAlgebraWorkedCalculations::algebra1Results() {
    QFETCH(int, example);
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QString, result);
    const double value = algebra1LikeTermsResult(static_cast<Algebra1LikeTerms>(example), a, b);
    QCOMPARE(shownOrNone(value), result);
    // -0.0 == 0 is true, so either zero enters this branch and only signbit can tell them apart.
    if (value == 0)
        QVERIFY(!std::signbit(value));
    // The area does not depend on the row, so these two checks simply repeat with each one. The
    // second, 9 × Huge, is finite only when the product is formed in double.
    QCOMPARE(shownOrNone(algebra1Area(9, 6)), QStringLiteral("54"));
    QCOMPARE(shownOrNone(algebra1Area(Huge, 9)), QStringLiteral("3.06254e+39"));
}

void TestAlgebraWorkedCalculations::algebra2Results_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QStringList>("results"); // multiplication, division, both, further
    // Traced with a = 2 and b = 4, the division fits 2ab = 16, the combined form 0.9a² = 3.6, and
    // the further division 8 / (9ab) = 8 / 72 = 0.111111.
    QTest::newRow("defaults") << 2.0f << 4.0f << 6.0f
                              << QStringList{"-3072", "16", "3.6", "0.111111"};
    QTest::newRow("a negative") << -3.0f << 4.0f << 6.0f
                                << QStringList{"4608", "-24", "8.1", "-0.0740741"};
    QTest::newRow("example values")
        << 8.0f << 2.0f << 6.0f << QStringList{"-6144", "32", "57.6", "0.0555556"};
    // Only the further division has a in its divisor, so it alone has no answer here; the other
    // three are plain zeros.
    QTest::newRow("zero a: no divisor")
        << 0.0f << 4.0f << 6.0f << QStringList{"0", "0", "0", "none"};
    // Worked in double, results beyond a Single's range are numbers all the same.
    QTest::newRow("beyond a Single")
        << Huge << 4.0f << 6.0f
        << QStringList{"-5.22674e+41", "2.72226e+39", "1.04213e+77", "6.53053e-40"};
}

void TestAlgebraWorkedCalculations::algebra2Results() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QStringList, results);
    QCOMPARE(shownOrNone(algebra2MultiplicationResult(a, b, c)), results[0]);
    QCOMPARE(shownOrNone(algebra2DivisionResult(a, b)), results[1]);
    QCOMPARE(shownOrNone(algebra2MultiplicationDivisionResult(a)), results[2]);
    // Empty when a is 0. The test below looks at the optional before reading through it, so that
    // case falls to "none" without a dereference.
    const std::optional<double> further = algebra2FurtherDivisionResult(a, b);
    QCOMPARE(further && *further != 0 ? QString::number(*further, 'g', 6) : shownOrNone(further),
             results[3]);
}

void TestAlgebraWorkedCalculations::algebra2ReadBack_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    // The result comes from the text as displayed: 2 × 2.35 × 4 = 18.8. Digits lost when a was
    // rounded for display therefore stay lost, and the line agrees with the figures printed in it.
    QTest::newRow("rounded text") << "2.35"
                                  << "4"
                                  << "18.8";
    QTest::newRow("bracketed negative") << "(-3)"
                                        << "4"
                                        << "-24";
    QTest::newRow("both negative") << "(-3)"
                                   << "(-0.50)"
                                   << "3";
    QTest::newRow("exponent form") << "1.5E+20"
                                   << "2"
                                   << "6e+20";
    // A text that does not parse as a number gives no result rather than counting as 0.
    QTest::newRow("not a number") << "undefined"
                                  << "4"
                                  << "none";
    QTest::newRow("product beyond a Single") << "1E+30"
                                             << "1E+30"
                                             << "2e+60";
}

void TestAlgebraWorkedCalculations::algebra2ReadBack() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, result);
    QCOMPARE(shownOrNone(algebra2DivisionShownResult(a, b)), result);
}

void TestAlgebraWorkedCalculations::simpleEquations_data() {
    QTest::addColumn<int>("n1");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("answers"); // n1x, x + n1, x - n1, x ÷ n1
    // Traced: 2 / 5 = 0.40, 2 - 5 = -3, 2 + 5 = 7 and 2 × 5 = 10. Negative answers carry brackets.
    QTest::newRow("defaults") << 5 << 2 << QStringList{"0.40", "(-3)", "7", "10"};
    QTest::newRow("n1 negative") << -3 << 2 << QStringList{"(-0.67)", "5", "(-1)", "(-6)"};
    // 1 / 30 is shown with three decimals, where 0.40 above has two; two would leave only 0.03.
    QTest::newRow("below 0.1") << 30 << 1 << QStringList{"0.033", "(-29)", "31", "30"};
    QTest::newRow("n1 zero") << 0 << 2 << QStringList{"none", "2", "2", "0"};
    QTest::newRow("beyond 16 bits")
        << -30000 << 30000 << QStringList{"(-1)", "60000", "0", "(-900000000)"};
    // The product 32767 × -32768 = -1073709056 still fits 32 bits. The quotient, about -1.00003,
    // rounds to a whole number and is shown without decimals.
    QTest::newRow("16-bit extremes")
        << 32767 << -32768 << QStringList{"(-1)", "(-65535)", "(-1)", "(-1073709056)"};
}

void TestAlgebraWorkedCalculations::simpleEquations() {
    QFETCH(int, n1);
    QFETCH(int, result);
    QFETCH(QStringList, answers);
    // The columns are int because QFETCH needs the declared type. The narrowing loses nothing as
    // long as the rows stay within -32768 to 32767.
    const auto first = static_cast<std::int16_t>(n1);
    const auto second = static_cast<std::int16_t>(result);
    QCOMPARE(linearEquationsDivided(first, second).value_or(QStringLiteral("none")), answers[0]);
    QCOMPARE(linearEquationsLessN1(first, second), answers[1]);
    QCOMPARE(linearEquationsPlusN1(first, second), answers[2]);
    QCOMPARE(linearEquationsTimesN1(first, second), answers[3]);
}

void TestAlgebraWorkedCalculations::randomDigits_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("digit");
    QTest::newRow("zero") << 0.0f << 1;
    QTest::newRow("just below a ninth") << 0.111f << 1;
    // The rows fit the whole part of 9r, plus 1. The small addition puts r clearly above the
    // boundary, so the rounding of 1/9 to a Single cannot decide the digit.
    QTest::newRow("a ninth") << 1.0f / 9 + 1e-6f << 2;
    QTest::newRow("middle") << 0.5f << 5;
    // The largest Single below 1. It must still give 9, since a 10 would not be a digit.
    QTest::newRow("just below one") << 0.99999994f << 9;
}

void TestAlgebraWorkedCalculations::randomDigits() {
    QFETCH(float, r);
    QFETCH(int, digit);
    // The braces reject a narrowing conversion, so this compiles only while the function returns
    // an integer type that fits an int.
    QCOMPARE(int{linearEquationsDigit(r)}, digit);
}

void TestAlgebraWorkedCalculations::equation5_data() {
    QTest::addColumn<QList<int>>("n");
    QTest::addColumn<QStringList>("texts"); // K, S, N, x
    // Traced: K = 7 - 3 = 4, S = -(5 + 2) = -7 and x = -7 / 4 = -1.75. In each row the first
    // number is greater than the third, which keeps the divisor K above 0.
    QTest::newRow("example") << QList<int>{7, 5, 3, 2} << QStringList{"4", "-7", "(-7)", "(-1.75)"};
    QTest::newRow("whole answer") << QList<int>{9, 8, 1, 8}
                                  << QStringList{"8", "-16", "(-16)", "(-2)"};
    QTest::newRow("smallest") << QList<int>{2, 1, 1, 1} << QStringList{"1", "-2", "(-2)", "(-2)"};
}

void TestAlgebraWorkedCalculations::equation5() {
    QFETCH(QList<int>, n);
    QFETCH(QStringList, texts);
    const auto s = [&](int k) { return static_cast<std::int16_t>(n[k]); };
    const LinearEquations5 solved = linearEquations5(s(0), s(1), s(2), s(3));
    QCOMPARE(
        (QStringList{solved.coefficient, solved.signedSum, solved.bracketedSum, solved.solution}),
        texts);
}

void TestAlgebraWorkedCalculations::equation6_data() {
    QTest::addColumn<QList<int>>("n"); // n1, n2, x
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("example") << QList<int>{7, 2, 3}
                             << QStringList{"19.50", "19.50", "14", "13", "39"};
    // n3 = (1 × 3 - 1) × 2 / 3 = 1.333, shown as 1.33. The last text is 1.33 × 3 = 3.99, not 4,
    // because it continues from the rounded figure on show.
    QTest::newRow("rounded n3") << QList<int>{1, 3, 2}
                                << QStringList{"1.33", "1.33", "3", "2", "3.99"};
}

void TestAlgebraWorkedCalculations::equation6() {
    QFETCH(QList<int>, n);
    QFETCH(QStringList, texts);
    const auto s = [&](int k) { return static_cast<std::int16_t>(n[k]); };
    const LinearEquations6 solved = linearEquations6(s(0), s(1), s(2));
    QCOMPARE((QStringList{solved.n3, solved.shownN3, solved.n1TimesN2, solved.n1TimesN2Less1,
                          solved.rightTimesN2}),
             texts);
}

void TestAlgebraWorkedCalculations::equation7_data() {
    QTest::addColumn<QList<int>>("n");
    QTest::addColumn<QStringList>("texts"); // M, M / n1, M × n2 / n3, x
    // M is the least common multiple of n1 and n3, here 4 for 2 and 4. Then 4 / 2 = 2, 4 × 3 / 4 =
    // 3 and x = 3 / 2 = 1.50.
    QTest::newRow("example") << QList<int>{2, 3, 4} << QStringList{"4", "2", "3", "1.50"};
    QTest::newRow("equal n1 and n3") << QList<int>{4, 3, 4} << QStringList{"4", "1", "3", "3"};
    QTest::newRow("coprime") << QList<int>{3, 2, 5} << QStringList{"15", "5", "6", "1.20"};
}

void TestAlgebraWorkedCalculations::equation7() {
    QFETCH(QList<int>, n);
    QFETCH(QStringList, texts);
    const auto s = [&](int k) { return static_cast<std::int16_t>(n[k]); };
    const LinearEquations7 solved = linearEquations7(s(0), s(1), s(2));
    QCOMPARE(
        (QStringList{solved.multiple, solved.coefficient, solved.rightHandSide, solved.solution}),
        texts);
}

void TestAlgebraWorkedCalculations::balance_data() {
    QTest::addColumn<QList<float>>("n"); // N1 to N4
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("weight");
    // The side fits N1 × (N2 + N3) / N4 = 5 × 14 / 6. The same value is checked in two forms:
    // seven significant digits, and a weight rounded to two decimals with brackets when negative.
    QTest::newRow("defaults") << QList<float>{5, 10, 4, 6} << "11.66667"
                              << "11.67";
    QTest::newRow("cancelled") << QList<float>{5, 10, 4, 5} << "14"
                               << "14";
    QTest::newRow("negative") << QList<float>{-5, 10, 4, 6} << "-11.66667"
                              << "(-11.67)";
    QTest::newRow("zero divisor") << QList<float>{5, 10, 4, 0} << "undefined"
                                  << "undefined";
    QTest::newRow("zero divisor, negative") << QList<float>{-5, 10, 4, 0} << "undefined"
                                            << "undefined";
    // 0 / 0 has no value, and it must read the same as a nonzero number over 0, with no sign or
    // brackets.
    QTest::newRow("nothing over nothing") << QList<float>{0, 10, 4, 0} << "undefined"
                                          << "undefined";
    // Beyond a Single's range a side is still a number.
    QTest::newRow("beyond a Single") << QList<float>{1e30f, 1e30f, 4, 6} << "1.666667E+59"
                                     << "1.666667E+59";
}

void TestAlgebraWorkedCalculations::balance() {
    QFETCH(QList<float>, n);
    QFETCH(QString, text);
    QFETCH(QString, weight);
    const double side = algebra0BalanceSide(n[0], n[1], n[2], n[3]);
    QCOMPARE(algebra0BalanceText(side), text);
    QCOMPARE(algebra0WeightText(side), weight);
    // The expected tilt is 5 for a side above 11.66667, -5 below it and 0 when equal or not a
    // number. The comparison is made in double on the unrounded side, so the defaults row expects
    // -5: 70 / 6 = 11.6666667 is slightly less than 11.66667, although both print alike.
    QCOMPARE(int{algebra0Tilt(side, 11.66667f)},
             std::isnan(side)
                 ? 0
                 : (side > double{11.66667f} ? 5 : (side < double{11.66667f} ? -5 : 0)));
}

void TestAlgebraWorkedCalculations::orderOfOperations_data() {
    QTest::addColumn<QList<int>>("operands"); // A, B, C, D, E, exponent
    QTest::addColumn<QStringList>("steps");   // S, P, M, Q, R, T, answer
    // Traced: 3 + 2 = 5, 2³ = 8, 5 × 5 = 25, 25 / 4 = 6.25 and 6.25 × 3 = 18.75. T adds 8 and 6 to
    // give 32.75, and taking off 7 leaves 25.75.
    QTest::newRow("example") << QList<int>{3, 2, 4, 2, 5, 3}
                             << QStringList{"5", "8", "25", "6.25", "18.75", "32.75", "25.75"};
    QTest::newRow("smallest answer") << QList<int>{1, 1, 8, 1, 1, 1}
                                     << QStringList{"2", "1", "2", "0.25", "0.25", "7.25", "0.25"};
    QTest::newRow("largest answer")
        << QList<int>{8, 8, 1, 8, 8, 4}
        << QStringList{"16", "4096", "128", "128", "1024", "5126", "5119"};
    QTest::newRow("two thirds") << QList<int>{1, 1, 3, 1, 1, 1}
                                << QStringList{"2", "1", "2", "0.67", "0.67", "7.67", "0.67"};
}

void TestAlgebraWorkedCalculations::orderOfOperations() {
    QFETCH(QList<int>, operands);
    QFETCH(QStringList, steps);
    const auto f = [&](int k) { return static_cast<float>(operands[k]); };
    const Algebra0Operations worked =
        algebra0Operations(f(0), f(1), f(2), f(3), static_cast<std::int16_t>(operands[4]),
                           static_cast<std::int16_t>(operands[5]));
    QStringList shown;
    // This order must match the order of the texts in each row, as the two lists are compared
    // position by position.
    for (const float value : {worked.sum, worked.power, worked.product, worked.quotient,
                              worked.scaled, worked.total, worked.answer})
        shown.append(algebra0Value(value).value_or(QStringLiteral("none")));
    QCOMPARE(shown, steps);
}

void TestAlgebraWorkedCalculations::complexAnswer_data() {
    QTest::addColumn<QList<float>>("n"); // N2, N4, N5, K
    QTest::addColumn<QString>("answer");
    // Traced: (23 - 4 × 3) / 25 = 11 / 25 = .44, written without a leading zero.
    QTest::newRow("defaults") << QList<float>{4, 3, 23, 25} << ".44";
    QTest::newRow("negative") << QList<float>{4, 3, 1, 25} << "-.44";
    QTest::newRow("N4 1") << QList<float>{4, 1, 23, 25} << ".76";
    QTest::newRow("whole") << QList<float>{4, 3, 62, 25} << "2";
    QTest::newRow("zero") << QList<float>{4, 3, 12, 25} << "0";
    QTest::newRow("zero coefficient") << QList<float>{4, 3, 23, 0} << "none";
    // 1e30 / 1e-30 is about 1e60. Unlike the algebra 1 and 2 results, a quotient outside the range
    // of a Single counts as no answer here.
    QTest::newRow("beyond a Single") << QList<float>{0, 0, 1e30f, 1e-30f} << "none";
}

void TestAlgebraWorkedCalculations::complexAnswer() {
    QFETCH(QList<float>, n);
    QFETCH(QString, answer);
    QCOMPARE(algebra0ComplexAnswer(n[0], n[1], n[2], n[3]).value_or(QStringLiteral("none")),
             answer);
}

// Creates no application object, so the functions tested here must not need an event loop, fonts
// or widgets.
QTEST_APPLESS_MAIN(TestAlgebraWorkedCalculations)
#include "tst_algebra_worked_calculations.moc"
