// The general text (CStr) and Str form of numbers, under the C and a decimal-comma locale.
#include "platform/values/number_text.h"
#include "tests/platform/values/decimal_comma_locale.h"

#include <QTest>
#include <clocale>
#include <limits>

// localeRowIsInForce() is declared first, so it runs first, and shows that the locale of the row
// took hold. Without it the other tests could pass in the comma row while still running under the
// C locale.
class TestNumberText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    void init() { locale_.apply(); }
    void cleanup() { locale_.restore(); }

    void localeRowIsInForce();
    void generalTextOfSingle_data();
    void generalTextOfSingle();
    void generalTextOfDouble_data();
    void generalTextOfDouble();
    void singleDigitsOfDouble_data();
    void singleDigitsOfDouble();
    void valueAsShown_data();
    void valueAsShown();
    void doubleRoundedToSingleDigits_data();
    void doubleRoundedToSingleDigits();
    void strForm_data();
    void strForm();
    void wholeNumbers();

private:
    korvane::test::DecimalCommaLocale locale_;
};

void TestNumberText::localeRowIsInForce() {
    QFETCH_GLOBAL(bool, decimalComma);
    QCOMPARE(QLocale().toString(1.5), decimalComma ? QString("1,5") : QString("1.5"));
    // The C library is checked only where apply() could set de_DE.UTF-8; on a system without that
    // locale the comma row changes Qt's default alone.
    if (locale_.systemLocaleApplied())
        QCOMPARE(std::localeconv()->decimal_point, ",");
}

void TestNumberText::generalTextOfSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("zero") << 0.0f << "0";
    // -0.0 equals 0 but carries a sign bit, so the sign cannot be taken from that bit alone.
    QTest::newRow("negative zero shows no sign") << -0.0f << "0";
    QTest::newRow("whole") << 100.0f << "100";
    QTest::newRow("negative whole") << -3.0f << "-3";
    QTest::newRow("12.5") << 12.5f << "12.5";
    QTest::newRow("zero before the point") << 0.25f << "0.25";
    QTest::newRow("0.1 is not 0.100000001") << 0.1f << "0.1";
    QTest::newRow("4.7 is not 4.69999981") << 4.7f << "4.7";
    QTest::newRow("seven digits of a third") << 1.0f / 3.0f << "0.3333333";
    QTest::newRow("seven digits of pi") << 3.14159265f << "3.141593";
    QTest::newRow("a million plain") << 1000000.0f << "1000000";
    QTest::newRow("largest plain") << 9999999.0f << "9999999";
    // 10^7 needs an eighth digit before the point, one more than a Single shows, so the exponent
    // form begins here; 9999999 in the row above is still plain.
    QTest::newRow("10^7 in exponent form") << 1e7f << "1E+07";
    QTest::newRow("12345678 rounds to seven digits") << 12345678.0f << "1.234568E+07";
    QTest::newRow("123456789") << 123456789.0f << "1.234568E+08";
    QTest::newRow("largest Single") << std::numeric_limits<float>::max() << "3.402823E+38";
    QTest::newRow("0.0004 plain") << 0.0004f << "0.0004";
    QTest::newRow("0.00012805 plain") << 0.00012805f << "0.00012805";
    QTest::newRow("-0.00025 plain") << -0.00025f << "-0.00025";
    // The Single is about 9.99999975E-05. The lower limit of the plain form is held against that
    // value, not its rounded digits, so it takes the exponent form although the mantissa reads 1.
    // The Double 0.0001 lies just above and stays plain.
    QTest::newRow("Single 0.0001 is held just below it") << 0.0001f << "1E-04";
    QTest::newRow("0.000025") << 0.000025f << "2.5E-05";
    QTest::newRow("1E-05") << 1e-5f << "1E-05";
    QTest::newRow("negative small") << -5e-6f << "-5E-06";
    QTest::newRow("smallest normal") << std::numeric_limits<float>::min() << "1.175494E-38";
    QTest::newRow("denormal") << std::numeric_limits<float>::denorm_min() << "1.401298E-45";
    QTest::newRow("infinity is no number") << infinity << "undefined";
    QTest::newRow("minus infinity is no number") << -infinity << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "undefined";
}

void TestNumberText::generalTextOfSingle() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(vb::CStr(value), text);
}

void TestNumberText::generalTextOfDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fifteen digits of a third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("2123.456") << 2.123456 * 1000.0 << "2123.456";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    // The same rule as for a Single, with fifteen digits in place of seven: 10^15 would need
    // sixteen.
    QTest::newRow("10^15 in exponent form") << 1e15 << "1E+15";
    QTest::newRow("Double 0.0001 is plain") << 0.0001 << "0.0001";
    QTest::newRow("small with fifteen digits") << 1.0 / 30000.0 << "3.33333333333333E-05";
    QTest::newRow("three exponent digits") << 1e100 << "1E+100";
    QTest::newRow("small three exponent digits") << -2.5e-300 << "-2.5E-300";
    QTest::newRow("infinity is no number")
        << std::numeric_limits<double>::infinity() << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "undefined";
}

void TestNumberText::generalTextOfDouble() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vb::CStr(value), text);
}

void TestNumberText::singleDigitsOfDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Narrowed to float, 1E+60 would overflow to infinity, so the digits have to be taken from the
    // double itself.
    QTest::newRow("beyond the Single range") << 1e60 << "1E+60";
    // 1e30f is about 1.000000015E+30 and its square about 1.00000003E+60; the excess lies beyond
    // the seventh digit.
    QTest::newRow("a Single's rounding does not show") << double(1e30f) * double(1e30f) << "1E+60";
    QTest::newRow("below the Single range") << -2.5e-50 << "-2.5E-50";
    QTest::newRow("seven digits of a third") << 1.0 / 3.0 << "0.3333333";
    QTest::newRow("ordinary") << 14.36 << "14.36";
    // An exact half at the eighth figure rounds away from 0, as a learner rounds it.
    QTest::newRow("an exact half") << 4666666500000000.0 << "4.666667E+15";
    // 46666665 has eight digits and ends in 5: away from 0 gives 4.666667, while half to even
    // would give 4.666666.
    QTest::newRow("an exact negative half") << -46666665.0 << "-4.666667E+07";
    // Rounding gives 10000000, which has eight digits, so the form has to fit the number after the
    // carry: 1E+07.
    QTest::newRow("a carry into a new figure") << 9999999.5 << "1E+07";
    QTest::newRow("infinity is no number")
        << std::numeric_limits<double>::infinity() << "undefined";
}

void TestNumberText::singleDigitsOfDouble() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vb::CStrSingleDigits(value), text);
}

// asShown gives the number that the Single's seven digits spell, rather than the Single widened:
// 14.36f widens to about 14.35999966, while its text reads 14.36.
void TestNumberText::valueAsShown_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<double>("shown");
    QTest::newRow("14.36, not 14.3599996566772") << 14.36f << 14.36;
    QTest::newRow("0.1") << 0.1f << 0.1;
    QTest::newRow("pi to seven digits") << 3.14159265f << 3.141593;
    QTest::newRow("large") << 1e30f << 1e30;
    QTest::newRow("small negative") << -2.5e-5f << -2.5e-5;
    QTest::newRow("zero") << 0.0f << 0.0;
}

void TestNumberText::valueAsShown() {
    QFETCH(float, value);
    QFETCH(double, shown);
    QCOMPARE(vb::asShown(value), shown);
}

// A result worked in double is rounded once, not first to the Single nearest it: that Single
// may read a unit lower in its seventh figure (the Single nearest 1E+28 reads 9.999999E+27).
void TestNumberText::doubleRoundedToSingleDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("1E+30/100") << 1e30 / 100 << 1e28;
    QTest::newRow("1E+30/1505") << 1e30 / 1505 << 6.644518e26;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.3;
    // The digits after the seventh are 50001, just over a half, so the magnitude grows by one
    // unit, from 2.000000 to 2.000001.
    QTest::newRow("half rounds away") << -2.00000050001 << -2.000001;
    QTest::newRow("zero") << 0.0 << 0.0;
    // Infinity comes back as it is, where the text functions answer with a word.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                              << std::numeric_limits<double>::infinity();
}

void TestNumberText::doubleRoundedToSingleDigits() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(vb::roundedToSingleDigits(value), rounded);
}

// Str keeps a place for the sign, a blank when the number is not negative, and drops the 0 before
// the point. The row for 0.25 shows both: a blank and then .25.
void TestNumberText::strForm_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5f << " 12.5";
    QTest::newRow("no zero before the point") << 0.25f << " .25";
    QTest::newRow("negative fraction") << -0.5f << "-.5";
    QTest::newRow("negative whole") << -3.0f << "-3";
    QTest::newRow("zero") << 0.0f << " 0";
    QTest::newRow("negative zero") << -0.0f << " 0";
    QTest::newRow("exponent form keeps its sign place") << 1e-5f << " 1E-05";
    QTest::newRow("negative exponent form") << -2.5e-5f << "-2.5E-05";
    QTest::newRow("large") << 12345678.0f << " 1.234568E+07";
    // The word takes no blank in front, unlike a number that is not negative.
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "undefined";
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "undefined";
}

void TestNumberText::strForm() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(vb::Str(value), text);
}

void TestNumberText::wholeNumbers() {
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int before the minus
    // applies. All ten digits show: an integer is not held to the seven of a Single.
    QCOMPARE(vb::CStr(std::int32_t{-2147483647 - 1}), QString("-2147483648"));
    QCOMPARE(vb::Str(5), QString(" 5"));
    QCOMPARE(vb::Str(-7), QString("-7"));
    // The literals here are doubles, so these two lines test Str on a Double; strForm() covers the
    // Single.
    QCOMPARE(vb::Str(1.23), QString(" 1.23"));
    QCOMPARE(vb::Str(-0.625), QString("-.625"));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
