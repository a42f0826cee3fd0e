// The whole-number helpers: divisors, smallest prime factors, prime factorisations, Euclid's
// greatest common divisor and the lowest common multiple, each checked against brute force.
#include "common/maths/divisors.h"

#include <QTest>

using Numbers = QList<std::int32_t>;

// Checks the divisor and factor helpers in two ways: tables of chosen cases, and a sweep that
// works out the divisors of 1 to 2000 by plain trial division. The table tests come in pairs,
// where the _data function supplies rows and its partner runs once per row. Lists are compared
// whole, so order and repeats count as well as content.
class TestDivisors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void divisors_data();
    void divisors();
    void primeFactors_data();
    void primeFactors();
    void agreesWithTrialDivisionUpTo2000();
    void gcdAndLcm_data();
    void gcdAndLcm();
};

void TestDivisors::divisors_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<Numbers>("expected");
    QTest::newRow("64") << 64 << Numbers{1, 2, 4, 8, 16, 32, 64};
    // In a square the root pairs with itself (6 x 6), and must be listed once, not twice.
    QTest::newRow("square 36") << 36 << Numbers{1, 2, 3, 4, 6, 9, 12, 18, 36};
    QTest::newRow("prime 97") << 97 << Numbers{1, 97};
    QTest::newRow("1") << 1 << Numbers{1};
    // Every whole number divides 0, so no finite list would be complete; the expected answer is an
    // empty list.
    QTest::newRow("0 has none") << 0 << Numbers{};
    QTest::newRow("negative has none") << -12 << Numbers{};
}

void TestDivisors::divisors() {
    QFETCH(int, n);
    QFETCH(Numbers, expected);
    QCOMPARE(divisorsOf(n), expected);
}

void TestDivisors::primeFactors_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<Numbers>("factors");
    QTest::addColumn<Numbers>("distinct");
    QTest::newRow("30") << 30 << 2 << Numbers{2, 3, 5} << Numbers{2, 3, 5};
    QTest::newRow("64") << 64 << 2 << Numbers{2, 2, 2, 2, 2, 2} << Numbers{2};
    // Once both 2s are divided out, 197 is left. It is prime and far above its own square root of
    // about 14, so a search that stops at the root must still add the remainder.
    QTest::newRow("788") << 788 << 2 << Numbers{2, 2, 197} << Numbers{2, 197};
    QTest::newRow("3480") << 3480 << 2 << Numbers{2, 2, 2, 3, 5, 29} << Numbers{2, 3, 5, 29};
    QTest::newRow("prime 97") << 97 << 97 << Numbers{97} << Numbers{97};
    QTest::newRow("square of a prime") << 961 << 31 << Numbers{31, 31} << Numbers{31};
    QTest::newRow("97020 above 16 bits")
        << 97020 << 2 << Numbers{2, 2, 3, 3, 5, 7, 7, 11} << Numbers{2, 3, 5, 7, 11};
    // 1 has no prime factors, so both lists are empty, yet the smallest factor is given as 1. For
    // 0 it is given as 0.
    QTest::newRow("1") << 1 << 1 << Numbers{} << Numbers{};
    QTest::newRow("0") << 0 << 0 << Numbers{} << Numbers{};
}

void TestDivisors::primeFactors() {
    QFETCH(int, n);
    QFETCH(int, smallest);
    QFETCH(Numbers, factors);
    QFETCH(Numbers, distinct);
    QCOMPARE(smallestPrimeFactor(n), smallest);
    QCOMPARE(primeFactorsOf(n), factors);
    QCOMPARE(distinctPrimeFactorsOf(n), distinct);
}

void TestDivisors::agreesWithTrialDivisionUpTo2000() {
    for (std::int32_t n = 1; n <= 2000; ++n) {
        Numbers expected;
        for (std::int32_t d = 1; d <= n; ++d) {
            if (n % d == 0)
                expected.append(d);
        }
        QCOMPARE(divisorsOf(n), expected);
        std::int64_t product = 1;
        for (const std::int32_t p : primeFactorsOf(n)) {
            // A prime has exactly two divisors, 1 and itself. With the product check below, this
            // proves a full prime factorisation without a second factoring routine; for n = 1 the
            // empty product stays 1.
            QCOMPARE(divisorsOf(p).size(), 2);
            product *= p;
        }
        QCOMPARE(product, static_cast<std::int64_t>(n));
        // The divisors climb from 1, so the one at index 1 is the smallest above 1 and must be
        // prime. The list for n = 1 has no index 1, hence the separate case.
        QCOMPARE(smallestPrimeFactor(n), n == 1 ? 1 : expected.value(1));
    }
}

void TestDivisors::gcdAndLcm_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("gcd");
    QTest::addColumn<qint64>("lcm");
    // The casts are needed because Qt Test checks each value's type against its column, and a
    // plain int is not a qint64.
    QTest::newRow("16 and 24") << qint64(16) << qint64(24) << qint64(8) << qint64(48);
    QTest::newRow("30 and 36") << qint64(30) << qint64(36) << qint64(6) << qint64(180);
    QTest::newRow("beyond 1000") << qint64(2000) << qint64(4000) << qint64(2000) << qint64(4000);
    QTest::newRow("coprime") << qint64(7) << qint64(13) << qint64(1) << qint64(91);
    QTest::newRow("signs ignored") << qint64(-6) << qint64(8) << qint64(2) << qint64(24);
    QTest::newRow("one zero") << qint64(5) << qint64(0) << qint64(5) << qint64(0);
    // The divisor is 0 here, so a multiple worked out as product over divisor would divide by zero
    // without a case of its own.
    QTest::newRow("both zero") << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("990 and 980") << qint64(990) << qint64(980) << qint64(10) << qint64(97020);
}

void TestDivisors::gcdAndLcm() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, gcd);
    QFETCH(qint64, lcm);
    QCOMPARE(greatestCommonDivisor(a, b), gcd);
    QCOMPARE(greatestCommonDivisor(b, a), gcd);
    QCOMPARE(lowestCommonMultiple(a, b), lcm);
}

QTEST_APPLESS_MAIN(TestDivisors)
#include "tst_divisors.moc"
