// The algebra windows' results: the answers of the laws with their zero divisors, the results
// of the twelve rules of shorthand with those left out, the sign rules, reciprocal, truth
// table and number line of the mathematical rules, and the results of simplifying.
#include "common/shared_state.h"
#include "topics/algebra/laws_calculations.h"
#include "topics/algebra/mathematical_rules_calculations.h"
#include "topics/algebra/shorthand_rules_calculations.h"
#include "topics/algebra/simplifying_calculations.h"

#include <QTest>

// Checks the algebra calculation functions directly, without a window, by comparing the texts they
// return with literal ones. Most tests are pairs: a _data method fills a table, and Qt Test runs
// the method of the same name once for each row. The texts follow shared conventions: negative
// numbers stand in brackets, whole numbers have no decimals, and a result that cannot be given is
// either "undefined" or an empty optional, depending on the function. Lists are compared whole, so
// the order of the expected texts matters as much as their wording.
class TestAlgebraCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, so no row sees shared state
    // left by another.
    void init() { ResetSharedState(); }

    void lawAnswers_data();
    void lawAnswers();
    void answersWaitForCalculations();
    void shorthandResults_data();
    void shorthandResults();
    void shorthandResultsBeyondASingle();
    void resultsBeyondASingle_data();
    void resultsBeyondASingle();
    void signResults_data();
    void signResults();
    void reciprocal_data();
    void reciprocal();
    void inequalityStatements_data();
    void inequalityStatements();
    void numberLine_data();
    void numberLine();
    void simplifiedResults_data();
    void simplifiedResults();
    void simplifiedResultsBeyondASingle_data();
    void simplifiedResultsBeyondASingle();
};

// Every answer of the laws for a, b and c: sum, product, the non-associative four and the
// non-commutative four, and the distributive law's answer.
void TestAlgebraCalculations::lawAnswers_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QStringList>("answers");
    // With 12, 3 and 4 the grouping shows: 12 - (3 - 4) = 13 but (12 - 3) - 4 = 5, and 12 ÷ (3 ÷
    // 4) = 16 but (12 ÷ 3) ÷ 4 = 1. Backward order starts from c: 4 - 3 - 12 = -11 and 4 ÷ 3 ÷ 12
    // = 0.11. The last answer is 12 × (3 + 4) = 84.
    QTest::newRow("defaults") << 12.0f << 3.0f << 4.0f
                              << QStringList{"19", "144",   "13", "5",    "16", "1",
                                             "5",  "(-11)", "1",  "0.11", "84"};
    QTest::newRow("negative a") << -2.0f << 3.0f << 4.0f
                                << QStringList{"5",       "(-24)",   "(-1)", "(-9)",
                                               "(-2.67)", "(-0.17)", "(-9)", "3",
                                               "(-0.17)", "(-0.67)", "(-14)"};
    // A zero b reaches a divisor in each of the four divisions, while the sums, differences and
    // products stay ordinary numbers.
    QTest::newRow("zero b") << 12.0f << 0.0f << 4.0f
                            << QStringList{"16",        "0",         "16", "8",
                                           "undefined", "undefined", "8",  "(-8)",
                                           "undefined", "undefined", "48"};
    // In floating point -12 × 3 × 0 is -0, and so is 0 ÷ 3 ÷ -12. Both must read as a plain 0, not
    // as a bracketed negative.
    QTest::newRow("zero c: no negative zero")
        << -12.0f << 3.0f << 0.0f
        << QStringList{"(-9)",  "0", "(-15)",     "(-15)", "0",    "undefined",
                       "(-15)", "9", "undefined", "0",     "(-36)"};
    QTest::newRow("all zero") << 0.0f << 0.0f << 0.0f
                              << QStringList{"0",         "0",         "0", "0",
                                             "undefined", "undefined", "0", "0",
                                             "undefined", "undefined", "0"};
}

void TestAlgebraCalculations::lawAnswers() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QStringList, answers);
    // The last argument true asks for worked answers; answersWaitForCalculations covers false. The
    // distributive answer takes no such flag.
    const AlgebraSumAndProduct sumAndProduct = algebraSumAndProduct(a, b, c, true);
    const AlgebraNonAssociative grouped = algebraNonAssociative(a, b, c, true);
    const AlgebraNonCommutative ordered = algebraNonCommutative(a, b, c, true);
    const QStringList got = {sumAndProduct.sum,
                             sumAndProduct.product,
                             grouped.subtractGrouped,
                             grouped.subtractInOrder,
                             grouped.divideGrouped,
                             grouped.divideInOrder,
                             ordered.subtractForward,
                             ordered.subtractBackward,
                             ordered.divideForward,
                             ordered.divideBackward,
                             algebraDistributiveAnswer(a, b, c)};
    QCOMPARE(got, answers);
}

// A finite result beyond a Single's range is worked in double and shown in exponent form:
// it is a number, not "undefined".
void TestAlgebraCalculations::resultsBeyondASingle_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("distributive");
    // A Single ends near 3.4E+38, so 1E+20 × 1E+20 × 4 would overflow to infinity if it were
    // worked in float. The distributive answer is 1E+20 × (1E+20 + 4), where the 4 is lost in the
    // shown digits.
    QTest::newRow("above its range") << 1e20f << 1e20f << 4.0f << "4E+40"
                                     << "1E+40";
    QTest::newRow("above, negative") << -1e20f << 1e20f << 1.0f << "(-1E+40)"
                                     << "(-1E+40)";
    // The product of 1E-60 would round to 0 in a Single. The distributive answer, 1E-30 × (1E-30 +
    // 1), stays within its range.
    QTest::newRow("below its smallest") << 1e-30f << 1e-30f << 1.0f << "1E-60"
                                        << "1E-30";
}

void TestAlgebraCalculations::resultsBeyondASingle() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QString, product);
    QFETCH(QString, distributive);
    QCOMPARE(algebraSumAndProduct(a, b, c, true).product, product);
    QCOMPARE(algebraDistributiveAnswer(a, b, c), distributive);
}

void TestAlgebraCalculations::answersWaitForCalculations() {
    // These are the default values, whose answers are known from lawAnswers, so a "?" can only
    // come from the flag being false.
    const AlgebraNonCommutative hidden = algebraNonCommutative(12, 3, 4, false);
    QCOMPARE((QStringList{hidden.subtractForward, hidden.subtractBackward, hidden.divideForward,
                          hidden.divideBackward}),
             (QStringList{"?", "?", "?", "?"}));
    QCOMPARE(algebraSumAndProduct(12, 3, 4, false).product, QStringLiteral("?"));
}

// The results of rules 1 to 12; an empty text is a result left out.
void TestAlgebraCalculations::shorthandResults_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QStringList>("results");
    // The rows fit these forms from rule 3 on: a ÷ 2, ab, a to the fourth, a², 4a², 3ab², the
    // fourth root of a, 2a, 3a² and 5ab. For rule 8, 3 × 1.3 × 2.8² = 30.576 shows as 30.58. Rules
    // 1 and 2 give no result in any row.
    QTest::newRow("defaults") << 1.3f << 2.8f
                              << QStringList{"",     "",      "0.65", "3.64", "2.86", "1.69",
                                             "6.76", "30.58", "1.07", "2.60", "5.07", "18.20"};
    QTest::newRow("whole numbers")
        << 6.0f << 7.0f
        << QStringList{"", "", "3", "42", "1296", "36", "144", "882", "1.57", "12", "108", "210"};
    QTest::newRow("a = 3, results by FormatValue")
        << 3.0f << 1.0f
        << QStringList{"", "", "1.50", "3", "81", "9", "36", "9", "1.32", "6", "27", "15"};
    // The fourth root of 0 exists, so rule 9 gives "0" here and is not left out.
    QTest::newRow("zero a") << 0.0f << 2.8f << QStringList{"",  "",  "0", "0", "0", "0",
                                                           "0", "0", "0", "0", "0", "0"};
    // Only rule 9 drops out for a negative a. The even powers turn positive: a to the fourth and
    // 4a² are both 16 for a = -2.
    QTest::newRow("negative a: no fourth root")
        << -2.0f << 1.0f
        << QStringList{"", "", "(-1)", "(-2)", "16", "4", "16", "(-6)", "", "(-4)", "12", "(-10)"};
}

void TestAlgebraCalculations::shorthandResults() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QStringList, results);
    QStringList got;
    // Rules count from 1, so entry 0 of the list belongs to rule 1. A missing result becomes an
    // empty text, which keeps the later rules in their places.
    for (int rule = 1; rule <= 12; ++rule)
        got.append(algebraShorthandResult(rule, a, b).value_or(QString()));
    QCOMPARE(got, results);
}

// Results beyond a Single's range are numbers all the same: worked in double, they show in
// exponent form (-7 × (1.234568E+29)² is -1.066911E+59).
void TestAlgebraCalculations::shorthandResultsBeyondASingle() {
    QStringList got;
    // The fourth root of 1E+30 is 10 to the power 7.5, about 31622776.60. It is back in ordinary
    // range and shows with two decimals, while its neighbours need exponents.
    for (int rule = 1; rule <= 12; ++rule)
        got.append(algebraShorthandResult(rule, 1e30f, 1e10f).value_or(QString()));
    QCOMPARE(got, (QStringList{"", "", "5E+29", "1E+40", "1E+120", "1E+60", "4E+60", "3E+50",
                               "31622776.60", "2E+30", "3E+60", "5E+40"}));
}

void TestAlgebraCalculations::signResults_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("quotient");
    QTest::newRow("defaults") << 25.0f << -30.0f << "(-750)"
                              << "(-0.83)";
    QTest::newRow("both negative") << -6.0f << -3.0f << "18"
                                   << "2";
    QTest::newRow("zero b") << 25.0f << 0.0f << "0"
                            << "undefined";
    // A negative number over zero gives minus infinity and 0 over 0 gives not-a-number in floating
    // point; both must read "undefined". The product -25 × 0 is a negative zero and must read "0".
    QTest::newRow("negative over zero") << -25.0f << 0.0f << "0"
                                        << "undefined";
    QTest::newRow("0 over 0") << 0.0f << 0.0f << "0"
                              << "undefined";
}

void TestAlgebraCalculations::signResults() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QString, product);
    QFETCH(QString, quotient);
    const AlgebraSignResults results = algebraSignResults(a, b);
    QCOMPARE(results.product, product);
    QCOMPARE(results.quotient, quotient);
}

void TestAlgebraCalculations::reciprocal_data() {
    QTest::addColumn<float>("n");
    QTest::addColumn<QString>("text");
    // The reciprocal shown is the one n × 1/n = 1 is worked with: (-256.35) × (-0.00390).
    QTest::newRow("default") << -256.35f << "(-0.00390)";
    QTest::newRow("quarter") << 4.0f << "0.25";
    QTest::newRow("an eighth") << 8.0f << "0.125";
    // The rows show three significant figures rather than two decimals: 0.333 here, and 0.00390
    // for the default, which two decimals would reduce to 0.00. Trailing zeros go in 0.25 and 400.
    QTest::newRow("a third") << 3.0f << "0.333";
    QTest::newRow("small n") << 0.0025f << "400";
    QTest::newRow("zero: none") << 0.0f << "";
    // The input is itself a valid, very small Single, but 1E+39 is above a Single's range. Here
    // the result is left out, unlike the products, which go on in double.
    QTest::newRow("beyond a Single: none") << 1e-39f << "";
}

void TestAlgebraCalculations::reciprocal() {
    QFETCH(float, n);
    QFETCH(QString, text);
    // Both a missing reciprocal and an empty text compare equal to "", so the rows with "" do not
    // tell the two apart.
    QCOMPARE(algebraReciprocalText(n).value_or(QString()), text);
}

// The order of the statements depends on the values: "<" comes before ">" when v1 is the smaller,
// otherwise ">" comes first. The forms with "=" follow in the same order.
void TestAlgebraCalculations::inequalityStatements_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("defaults") << 25.0f << -30.0f
                              << QStringList{"25 > (-30) is TRUE", "25 < (-30) is FALSE",
                                             "25 >= (-30) is TRUE", "25 <= (-30) is FALSE"};
    QTest::newRow("less") << -5.0f << 2.5f
                          << QStringList{"(-5) < 2.50 is TRUE", "(-5) > 2.50 is FALSE",
                                         "(-5) <= 2.50 is TRUE", "(-5) >= 2.50 is FALSE"};
    // Equal values take the ">" first order. Both strict statements are false and both inclusive
    // ones true.
    QTest::newRow("equal") << 7.0f << 7.0f
                           << QStringList{"7 > 7 is FALSE", "7 < 7 is FALSE", "7 >= 7 is TRUE",
                                          "7 <= 7 is TRUE"};
    // With two decimals both sides would read 1.00, and "1.00 < 1.00 is TRUE" would look wrong, so
    // the statements show more figures.
    QTest::newRow("two decimals would read the same")
        << 1.001f << 1.004f
        << QStringList{"1.001 < 1.004 is TRUE", "1.001 > 1.004 is FALSE", "1.001 <= 1.004 is TRUE",
                       "1.001 >= 1.004 is FALSE"};
    // Beside a whole number, 1.001 still shows its figures: it is not 1.
    QTest::newRow("three decimals beside a whole number")
        << 1.001f << 2.0f
        << QStringList{"1.001 < 2 is TRUE", "1.001 > 2 is FALSE", "1.001 <= 2 is TRUE",
                       "1.001 >= 2 is FALSE"};
    // The sign turns the order round: -1.004 is less than -1.001 although its digits are larger.
    QTest::newRow("negative, three decimals")
        << -1.004f << -1.001f
        << QStringList{"(-1.004) < (-1.001) is TRUE", "(-1.004) > (-1.001) is FALSE",
                       "(-1.004) <= (-1.001) is TRUE", "(-1.004) >= (-1.001) is FALSE"};
    // Neighbouring Singles that eight decimals still round alike.
    QTest::newRow("beyond eight decimals") << 0.09000002592802048f << 0.09000003337860107f
                                           << QStringList{"0.0900000259 < 0.0900000334 is TRUE",
                                                          "0.0900000259 > 0.0900000334 is FALSE",
                                                          "0.0900000259 <= 0.0900000334 is TRUE",
                                                          "0.0900000259 >= 0.0900000334 is FALSE"};
}

void TestAlgebraCalculations::inequalityStatements() {
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(QStringList, statements);
    QCOMPARE(algebraInequalityStatements(v1, v2), statements);
}

// The positions fit 3 × value + 328, with the label 23 to the left: 25 gives 403 and 380, -30
// gives 238 and 215.
void TestAlgebraCalculations::numberLine_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<double>("lineX");
    QTest::addColumn<int>("labelX"); // -1: left out
    QTest::newRow("v1 default") << 25.0f << 403.0 << 380;
    QTest::newRow("v2 default") << -30.0f << 238.0 << 215;
    QTest::newRow("right end") << 100.0f << 628.0 << 605;
    QTest::newRow("from the sign rules") << 500.0f << 1828.0 << 1805;
    // The label would stand at 60305, above the 32767 that its 16-bit type can hold, so it is left
    // out. The line position is a double and is still given.
    QTest::newRow("beyond a coordinate") << 20000.0f << 60328.0 << -1;
}

void TestAlgebraCalculations::numberLine() {
    QFETCH(float, value);
    QFETCH(double, lineX);
    QFETCH(int, labelX);
    QCOMPARE(algebraNumberLineX(value), lineX);
    const std::optional<std::int16_t> label = algebraMarkerLabelX(value);
    // The -1 stands for a missing label only in this table. A row whose label truly fell at -1
    // could not be told from a missing one.
    QCOMPARE(label.has_value() ? int{*label} : -1, labelX);
}

// The results of the six expressions, in the order of the sub-topics; an empty text is a
// result left out.
void TestAlgebraCalculations::simplifiedResults_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QStringList>("results");
    // With 5, 7 and 3, the last three results fit 5a - 5b = -10, 3a + 9b = 78 and 2a + 4b - 8c =
    // 14. The first two fit 8a² + 13ac - 5c² = 350 and 4a² + 3ab - 7b² = -138.
    QTest::newRow("defaults") << 5.0f << 7.0f << 3.0f
                              << QStringList{"350", "(-138)", "120", "(-10)", "78", "14"};
    // Changing only c shows which expressions use it: the first, third and sixth results move, the
    // other three stay as in the defaults.
    QTest::newRow("c = 4") << 5.0f << 7.0f << 4.0f
                           << QStringList{"380", "(-138)", "210", "(-10)", "78", "6"};
    QTest::newRow("fractional a") << 2.5f << 7.0f << 3.0f
                                  << QStringList{"102.50",   "(-265.50)", "120",
                                                 "(-22.50)", "70.50",     "9"};
    QTest::newRow("zero a") << 0.0f << 7.0f << 3.0f
                            << QStringList{"(-45)", "(-343)", "120", "(-35)", "63", "4"};
    QTest::newRow("negative a") << -2.0f << 7.0f << 3.0f
                                << QStringList{"(-91)", "(-369)", "120", "(-45)", "57", "0"};
}

void TestAlgebraCalculations::simplifiedResults() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QStringList, results);
    // The array fixes which result belongs to which text, so it must keep the order of the rows.
    // The same list stands in simplifiedResultsBeyondASingle.
    const AlgebraExpression expressions[] = {
        AlgebraExpression::RemovingBrackets1, AlgebraExpression::RemovingBrackets2,
        AlgebraExpression::RemovingBrackets3, AlgebraExpression::Factorising1,
        AlgebraExpression::Factorising2,      AlgebraExpression::Factorising3};
    QStringList got;
    for (const AlgebraExpression expression : expressions)
        got.append(algebraSimplifiedResult(expression, a, b, c));
    QCOMPARE(got, results);
}

// Results beyond a Single's range are numbers all the same: worked in double, they show in
// exponent form (-7 × (1.234568E+29)² is -1.066911E+59).
void TestAlgebraCalculations::simplifiedResultsBeyondASingle_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QStringList>("results");
    // The square of 1E+25 is already beyond a Single, giving 8E+50 and 4E+50. The smaller terms,
    // such as the -35 beside 5E+25, vanish in the shown digits, and 120 stays because the third
    // expression does not use a.
    QTest::newRow("a of 1E25") << 1e25f << 7.0f
                               << QStringList{"8E+50", "4E+50", "120", "5E+25", "3E+25", "2E+25"};
    // The first and third results keep their default values because b does not enter them. The
    // others show up to seven significant digits.
    QTest::newRow("b of 1.234568E+29")
        << 5.0f << 1.2345679e29f
        << QStringList{"350",          "(-1.066911E+59)", "120", "(-6.17284E+29)",
                       "1.111111E+30", "4.938272E+29"};
}

void TestAlgebraCalculations::simplifiedResultsBeyondASingle() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QStringList, results);
    const AlgebraExpression expressions[] = {
        AlgebraExpression::RemovingBrackets1, AlgebraExpression::RemovingBrackets2,
        AlgebraExpression::RemovingBrackets3, AlgebraExpression::Factorising1,
        AlgebraExpression::Factorising2,      AlgebraExpression::Factorising3};
    QStringList got;
    // c stays at the default 3, which is why 120 appears in both rows.
    for (const AlgebraExpression expression : expressions)
        got.append(algebraSimplifiedResult(expression, a, b, 3));
    QCOMPARE(got, results);
}

// No application object is created, as the tests only call functions that return numbers and
// texts. A test that needs a window would not fit under this macro.
QTEST_APPLESS_MAIN(TestAlgebraCalculations)
#include "tst_algebra_calculations.moc"
