// Whole numbers: CInt, CLng and CLngLng rounding halves to even with the overflow error, Int,
// Fix, Round to decimals, and the 16- and 32-bit range checks.
#include "platform/values/whole_numbers.h"
#include "tests/platform/values/error_of.h"

#include <QTest>
#include <limits>

using korvane::test::errorOf;

// Checks how Double and Single values become whole or rounded numbers, and which inputs raise
// error 6 instead. The conversions round first and test the range afterwards, so the rows crowd
// around the limits of the 16-, 32- and 64-bit types. Most slots read their rows from the _data
// slot of the same name, while clngLng holds its few cases inline.
class TestWholeNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cint_data();
    void cint();
    void clng_data();
    void clng();
    void clngLng();
    void intAndFix_data();
    void intAndFix();
    void roundToDecimals_data();
    void roundToDecimals();
    void checkedArithmetic_data();
    void checkedArithmetic();
};

void TestWholeNumbers::cint_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("error");
    QTest::newRow("2.5 rounds to 2, halves to even") << 2.5 << 2 << 0;
    QTest::newRow("3.5 rounds to 4") << 3.5 << 4 << 0;
    QTest::newRow("0.5 rounds to 0") << 0.5 << 0 << 0;
    QTest::newRow("1.5 rounds to 2") << 1.5 << 2 << 0;
    QTest::newRow("-2.5 rounds to -2") << -2.5 << -2 << 0;
    QTest::newRow("-3.5 rounds to -4") << -3.5 << -4 << 0;
    QTest::newRow("2.4999 rounds down") << 2.4999 << 2 << 0;
    QTest::newRow("2.5001 rounds up") << 2.5001 << 3 << 0;
    QTest::newRow("largest") << 32767.4 << 32767 << 0;
    // Halfway between 32767 and 32768, the even neighbour is 32768, one past the 16-bit maximum.
    // At the lower end the same rule helps: -32768.5 goes to -32768, which still fits.
    QTest::newRow("32767.5 rounds past the range") << 32767.5 << 0 << 6;
    QTest::newRow("-32768.5 rounds to the even -32768") << -32768.5 << -32768 << 0;
    QTest::newRow("-32768.6 is outside") << -32768.6 << 0 << 6;
    QTest::newRow("40000 is an overflow") << 40000.0 << 0 << 6;
    QTest::newRow("infinity is an overflow") << std::numeric_limits<double>::infinity() << 0 << 6;
    // A NaN makes every ordered comparison false, so a range check written only as "too small or
    // too large" would let it through.
    QTest::newRow("not a number is an overflow")
        << std::numeric_limits<double>::quiet_NaN() << 0 << 6;
}

void TestWholeNumbers::cint() {
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(int, error);
    // The marker 99 shows that a failing conversion throws before the assignment; the whole column
    // is ignored in those rows.
    std::int16_t result = 99;
    QCOMPARE(errorOf([&] { result = vb::CInt(value); }), error);
    QCOMPARE(int(result), error == 0 ? whole : 99);
}

void TestWholeNumbers::clng_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<int>("error");
    QTest::newRow("halves to even") << 1000000.5 << qint64(1000000) << 0;
    QTest::newRow("largest") << 2147483647.4 << qint64(2147483647) << 0;
    QTest::newRow("past the largest") << 2147483647.5 << qint64(0) << 6;
    // The tie goes to the even -2147483648, the lowest 32-bit value, so a check made before
    // rounding would wrongly refuse it.
    QTest::newRow("lowest by even rounding") << -2147483648.5 << qint64(-2147483648LL) << 0;
    QTest::newRow("three thousand million") << 3e9 << qint64(0) << 6;
}

void TestWholeNumbers::clng() {
    QFETCH(double, value);
    QFETCH(qint64, whole);
    QFETCH(int, error);
    std::int32_t result = 99;
    QCOMPARE(errorOf([&] { result = vb::CLng(value); }), error);
    QCOMPARE(qint64(result), error == 0 ? whole : qint64(99));
}

void TestWholeNumbers::clngLng() {
    // The 64-bit limit is about 9.223e18, so 9.2e18 fits and 9.3e18 does not. A Double holds
    // 9.2e18 exactly, which allows an exact comparison.
    QCOMPARE(vb::CLngLng(9.2e18), std::int64_t(9200000000000000000LL));
    QCOMPARE(vb::CLngLng(-4.5), std::int64_t(-4));
    QCOMPARE(errorOf([] { vb::CLngLng(9.3e18); }), 6);
    QCOMPARE(errorOf([] { vb::CLngLng(-1e19); }), 6);
}

void TestWholeNumbers::intAndFix_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("intValue");
    QTest::addColumn<double>("fixValue");
    QTest::newRow("positive") << 2.5 << 2.0 << 2.0;
    QTest::newRow("negative: Int rounds down, Fix towards zero") << -2.5 << -3.0 << -2.0;
    QTest::newRow("whole") << -7.0 << -7.0 << -7.0;
}

void TestWholeNumbers::intAndFix() {
    QFETCH(double, value);
    QFETCH(double, intValue);
    QFETCH(double, fixValue);
    QCOMPARE(vb::Int(value), intValue);
    QCOMPARE(vb::Fix(value), fixValue);
    // The Single overloads share the table because 2.5, -2.5 and -7 are exact in both types; a new
    // row needs the same property.
    QCOMPARE(vb::Int(static_cast<float>(value)), static_cast<float>(intValue));
    QCOMPARE(vb::Fix(static_cast<float>(value)), static_cast<float>(fixValue));
}

void TestWholeNumbers::roundToDecimals_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<float>("rounded");
    // The nearest Single to 0.0125 lies slightly above it, so rounding the stored binary value
    // would give 0.013. The expected 0.012 needs the value treated as the decimal tie 12.5
    // thousandths, which goes to the even 12.
    QTest::newRow("0.0125 to 3: half to even") << 0.0125f << 3 << 0.012f;
    QTest::newRow("0.0135 to 3: half to even") << 0.0135f << 3 << 0.014f;
    QTest::newRow("0.0123 to 3") << 0.0123f << 3 << 0.012f;
    QTest::newRow("2.5 to whole") << 2.5f << 0 << 2.0f;
    QTest::newRow("3.5 to whole") << 3.5f << 0 << 4.0f;
    QTest::newRow("to four decimals") << 1.23456f << 4 << 1.2346f;
    QTest::newRow("0.0005 to 3 is 0") << 0.0005f << 3 << 0.0f;
    QTest::newRow("0.0006 to 3") << 0.0006f << 3 << 0.001f;
    // The stored Single is slightly nearer zero than -2.675, yet the result is that of the decimal
    // tie: 267.5 hundredths go to the even 268.
    QTest::newRow("negative") << -2.675f << 2 << -2.68f;
    // In thousandths, 9999.6 rounds to 10000, which carries through every nine.
    QTest::newRow("carry into a new digit") << 9.9996f << 3 << 10.0f;
}

void TestWholeNumbers::roundToDecimals() {
    QFETCH(float, value);
    QFETCH(int, decimals);
    QFETCH(float, rounded);
    QCOMPARE(vb::Round(value, decimals), rounded);
}

void TestWholeNumbers::checkedArithmetic_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("integerError");
    QTest::addColumn<int>("longError");
    QTest::newRow("within both") << qint64(32767) << 0 << 0;
    QTest::newRow("lowest Integer") << qint64(-32768) << 0 << 0;
    QTest::newRow("one past the Integer range") << qint64(32768) << 6 << 0;
    QTest::newRow("one below the Integer range") << qint64(-32769) << 6 << 0;
    // The value is one past the largest 32-bit number, 2147483647, while its negative in the next
    // row is still in range.
    QTest::newRow("past the Long range") << qint64(2147483648LL) << 6 << 6;
    QTest::newRow("lowest Long") << qint64(-2147483648LL) << 6 << 0;
}

void TestWholeNumbers::checkedArithmetic() {
    QFETCH(qint64, value);
    QFETCH(int, integerError);
    QFETCH(int, longError);
    // The inner comparison checks that a value in range comes back unchanged. When the check
    // throws, that comparison never finishes and errorOf supplies the number. Should it fail, it
    // returns from the lambda only, but Qt Test still records the failure.
    QCOMPARE(errorOf([&] { QCOMPARE(qint64(vb::checkedInteger(value)), value); }), integerError);
    QCOMPARE(errorOf([&] { QCOMPARE(qint64(vb::checkedLong(value)), value); }), longError);
}

QTEST_GUILESS_MAIN(TestWholeNumbers)
#include "tst_whole_numbers.moc"
