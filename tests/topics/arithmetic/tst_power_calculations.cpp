// The powers and indices window's results: products written out, powers and reciprocals in
// double precision, fractional indices read back in single precision, and quotients of powers
// with their own bases.
#include "common/shared_state.h"
#include "topics/arithmetic/power_calculations.h"

#include <QTest>

class TestPowerCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }

    void expandedProduct_data();
    void expandedProduct();
    void powers_data();
    void powers();
    void roots_data();
    void roots();
    void quotient_data();
    void quotient();
    void powersOfZero_data();
    void powersOfZero();
};

void TestPowerCalculations::expandedProduct_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("product");
    QTest::newRow("four") << 4 << "7 × 7 × 7 × 7";
    QTest::newRow("negative three") << -3 << "7 × 7 × 7";
    QTest::newRow("one") << 1 << "7";
    QTest::newRow("zero") << 0 << "7";
}

void TestPowerCalculations::expandedProduct() {
    QFETCH(int, count);
    QTEST(powersExpandedProduct(QStringLiteral("7"), count), "product");
}

void TestPowerCalculations::powers_data() {
    QTest::addColumn<float>("base");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reciprocal");
    QTest::newRow("7 to the 4") << 7.0f << 4 << "2401"
                                << "0.00041649312786339";
    QTest::newRow("7 to the 11") << 7.0f << 11 << "1977326743"
                                 << "5.05733310663062E-10";
    QTest::newRow("9 to the 9") << 9.0f << 9 << "387420489"
                                << "2.5811747917132E-09";
    QTest::newRow("2.5 squared") << 2.5f << 2 << "6.25"
                                 << "0.16";
    QTest::newRow("zero index") << 7.0f << 0 << "1"
                                << "1";
    QTest::newRow("negative index") << 7.0f << -3 << "0.00291545189504373"
                                    << "0.00291545189504373";
    // Round decimals a Single holds only nearly: the powers are those of the decimals as
    // entered (0.001 to the 4 is 1E-12, not 1.00000018998982E-12).
    QTest::newRow("0.001 to the 4") << 0.001f << 4 << "1E-12"
                                    << "1000000000000";
    QTest::newRow("0.3 squared") << 0.3f << 2 << "0.09"
                                 << "11.1111111111111";
    QTest::newRow("0.02 to the -9") << 0.02f << -9 << "1.953125E+15"
                                    << "1.953125E+15";
    QTest::newRow("99999999999 squared") << 99999999999.0f << 2 << "1E+22"
                                         << "1E-22";
}

void TestPowerCalculations::powers() {
    QFETCH(float, base);
    QFETCH(int, index);
    QTEST(powersValueText(base, index).value(), "value");
    QTEST(powersReciprocalText(base, index).value(), "reciprocal");
    // Zero to a negative index has no value.
    QVERIFY(!powersValueText(0, -2).has_value());
    QVERIFY(!powersReciprocalText(0, -2).has_value());
}

void TestPowerCalculations::roots_data() {
    QTest::addColumn<float>("base");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("root");
    QTest::newRow("fourth root of 7") << 7.0f << 4 << "1.626577";
    QTest::newRow("cube root of 8") << 8.0f << 3 << "2";
    QTest::newRow("square root of 2") << 2.0f << 2 << "1.414214";
    QTest::newRow("index 0") << 7.0f << 0 << "0";
}

void TestPowerCalculations::roots() {
    QFETCH(float, base);
    QFETCH(int, index);
    QTEST(powersRootText(base, index), "root");
}

void TestPowerCalculations::quotient_data() {
    QTest::addColumn<QList<float>>("bases");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("defaults") << QList<float>{3, 5, 8, 6}
                              << QList<int>{4, 2, 5, -3}
                              // 6 to the -3 is carried into the quotient with the figures
                              // it needs: 32768 ÷ 0.00463 would give 7077235, and 32768 ÷
                              // 0.00462963 7077887.43.
                              << QStringList{"81",   "25",      "32768",       "0.0046296296",
                                             "2025", "7077888", "0.0002861023"};
    QTest::newRow("indices of 1") << QList<float>{2, 3, 4, 8} << QList<int>{1, 1, 1, 1}
                                  << QStringList{"2", "3", "4", "8", "6", "0.50", "12"};
    // A zero fourth power cannot divide: the quotient has no value and the steps stop there.
    QTest::newRow("fourth power 0") << QList<float>{2, 3, 4, 0} << QList<int>{1, 1, 1, 2}
                                    << QStringList{"2", "3", "4", "0", "6", "undefined", ""};
    // A quotient of 0 cannot divide the product.
    QTest::newRow("third power 0") << QList<float>{2, 3, 0, 5} << QList<int>{1, 1, 2, 1}
                                   << QStringList{"2", "3", "0", "5", "6", "0", "undefined"};
    // 0 to a negative index has no value: nothing is worked from it.
    QTest::newRow("0 to a negative index") << QList<float>{0, 3, 4, 5} << QList<int>{-2, 1, 1, 1}
                                           << QStringList{"undefined", "3", "4", "5", "", "", ""};
    // Worked in double, every figure of 15^9 shows. The powers and the quotient carry the
    // figures that give it: 38443359375 ÷ 0.0751 would be 511895597536.62.
    QTest::newRow("a product past a Single's figures")
        << QList<float>{3, 5, 8, 6} << QList<int>{9, 9, -9, -9}
        << QStringList{"19683",       "1953125",         "7.45058059692E-09", "9.92290301275E-08",
                       "38443359375", "0.0750846862793", "512000000000"};
}

void TestPowerCalculations::quotient() {
    QFETCH(QList<float>, bases);
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, texts);
    const PowersQuotient result = powersQuotient(bases.constData(), indices.constData());
    const QStringList actual{result.powers[0], result.powers[1], result.powers[2], result.powers[3],
                             result.product,   result.quotient,  result.result};
    QCOMPARE(actual, texts);
}

// 0^i1 × 0^i2 × 0^i3, or ÷: a negative index is 1 over 0, and a divisor 0^i (i not 0) is a
// division by 0, whatever the sum of the indices.
void TestPowerCalculations::powersOfZero_data() {
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<bool>("divide");
    QTest::addColumn<bool>("hasValue");
    QTest::newRow("a product") << QList<int>{4, 2, 5} << false << true;
    QTest::newRow("a product with a negative index") << QList<int>{4, -2, 1} << false << false;
    QTest::newRow("a product with 0 to the 0") << QList<int>{0, 0, 3} << false << true;
    QTest::newRow("a quotient, 5 - 2 - 1") << QList<int>{5, 2, 1} << true << false;
    QTest::newRow("a quotient, 4 - 2 - 5") << QList<int>{4, 2, 5} << true << false;
    QTest::newRow("a quotient by 0 to the 0") << QList<int>{5, 0, 0} << true << true;
    QTest::newRow("a quotient of 0 to a negative index") << QList<int>{-1, 0, 0} << true << false;
}

void TestPowerCalculations::powersOfZero() {
    QFETCH(QList<int>, indices);
    QFETCH(bool, divide);
    const int values[3] = {indices[0], indices[1], indices[2]};
    QTEST(powersOfZeroHaveValue(values, divide), "hasValue");
}

QTEST_GUILESS_MAIN(TestPowerCalculations)
#include "tst_power_calculations.moc"
