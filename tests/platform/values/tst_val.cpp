// Reading numbers from text: Val, the whole-text conversions and the Single range check.
#include "platform/values/val.h"
#include "tests/platform/values/decimal_comma_locale.h"
#include "tests/platform/values/error_of.h"

#include <QTest>
#include <cmath>
#include <limits>

using korvane::test::errorOf;

// Feeds text to vb::Val, vb::parseNumber, vb::CDbl and vb::CSng and compares the value or the
// error number that comes back. Each _data slot fills a table, and Qt Test hands its rows one by
// one to the slot of the same name. The shared locale_ is applied before a row and restored after
// it, so the expected values have to hold under whatever locale is in force.
class TestVal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows added from this slot are global in Qt Test: every test function runs again for each of
    // them, singleRange included, although it has no table of its own.
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    void init() { locale_.apply(); }
    // Qt Test calls this after a failed row too, so a changed locale does not leak into the next
    // one.
    void cleanup() { locale_.restore(); }

    void val_data();
    void val();
    void valOverflowIsError6_data();
    void valOverflowIsError6();
    void parseNumber_data();
    void parseNumber();
    void conversionErrors_data();
    void conversionErrors();
    void singleRange();

private:
    korvane::test::DecimalCommaLocale locale_;
};

void TestVal::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12.5" << 12.5;
    QTest::newRow("leading blanks, trailing letters") << "  42abc" << 42.0;
    QTest::newRow("tab and line feed are blanks") << "\t\n9" << 9.0;
    QTest::newRow("sign and exponent") << "-3.5e2x" << -350.0;
    QTest::newRow("exponent with d") << "1.5D3" << 1500.0;
    QTest::newRow("negative exponent") << "1e-2" << 0.01;
    QTest::newRow("exponent without digits is left out") << "2E" << 2.0;
    // An E counts only when digits follow it, so Val stops after the 2. The same shape is refused
    // by parseNumber, which has to use up the whole text.
    QTest::newRow("exponent sign without digits") << "2E+" << 2.0;
    QTest::newRow("no digit before the point") << ".5" << 0.5;
    QTest::newRow("negative, no digit before the point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("comma is not a decimal separator") << "1,5" << 1.0;
    QTest::newRow("blank inside ends the number") << "12 34" << 12.0;
    // Blanks are skipped before the sign but not after it, so no digit is reached and the result
    // is 0.
    QTest::newRow("blank after the sign") << "- 5" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("hexadecimal prefix is not read") << "0x1A" << 0.0;
    QTest::newRow("underflow reads 0") << "1e-400" << 0.0;
    QTest::newRow("many leading zeros") << "0000000000000000000000000012" << 12.0;
    // The 1 stands at decimal place 401, which makes 1e-401. That is below the smallest Double,
    // about 4.9e-324, and reads as 0 without an error.
    QTest::newRow("tiny with many zeros") << "0." + QString(400, '0') + "1" << 0.0;
}

void TestVal::val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(vb::Val(text), value);
}

void TestVal::valOverflowIsError6_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("1e400") << "1e400";
    // The exponent, 5e21, does not even fit a 64-bit integer, yet the outcome must still be the
    // overflow error.
    QTest::newRow("huge exponent") << "1E5000000000000000000000";
    // This is 1e400 written out, so overflow has to be noticed without any exponent in the text.
    QTest::newRow("four hundred digits") << "1" + QString(400, '0');
    QTest::newRow("negative") << "-9.9e999";
}

void TestVal::valOverflowIsError6() {
    QFETCH(QString, text);
    QCOMPARE(errorOf([&] { vb::Val(text); }), 6);
}

void TestVal::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12.5" << true << 12.5;
    QTest::newRow("blanks around") << "  -3 " << true << -3.0;
    QTest::newRow("exponent") << "1e5" << true << 100000.0;
    QTest::newRow("exponent with D") << "2.5D-3" << true << 0.0025;
    QTest::newRow("no digit before the point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("trailing E") << "1E" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("decimal comma") << "1,5" << false << 0.0;
    // Here overflow yields an empty optional, just as malformed text does; only the conversions
    // tell the two apart, with 6 and 13.
    QTest::newRow("beyond the Double range") << "1e999" << false << 0.0;
}

void TestVal::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed = vb::parseNumber(text);
    QCOMPARE(parsed.has_value(), isNumber);
    // The 0.0 in the refused rows is a filler and is not compared.
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void TestVal::conversionErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("doubleError");
    QTest::addColumn<int>("singleError");
    QTest::newRow("number") << " 3.25 " << 0 << 0;
    QTest::newRow("not a number is a type mismatch") << "abc" << 13 << 13;
    QTest::newRow("trailing E is a type mismatch") << "1E" << 13 << 13;
    QTest::newRow("beyond Double") << "1e999" << 6 << 6;
    // The largest Single is about 3.4e38, so 1e39 fits a Double but fails as a Single.
    QTest::newRow("beyond Single only") << "1e39" << 0 << 6;
}

void TestVal::conversionErrors() {
    QFETCH(QString, text);
    QFETCH(int, doubleError);
    QFETCH(int, singleError);
    QCOMPARE(errorOf([&] { vb::CDbl(text); }), doubleError);
    QCOMPARE(errorOf([&] { vb::CSng(text); }), singleError);
    // Only text that converts can be compared: for "abc" Val gives 0 while CDbl raises 13, and for
    // "1e999" the error would escape the test.
    if (doubleError == 0)
        QCOMPARE(vb::CDbl(text), vb::Val(text));
}

void TestVal::singleRange() {
    QCOMPARE(vb::CSng(1.5), 1.5f);
    QCOMPARE(errorOf([] { vb::CSng(1e39); }), 6);
    QCOMPARE(errorOf([] { vb::CSng(-1e39); }), 6);
    // Infinity passes through although the finite 1e39 is refused, so the range check must not be
    // reduced to a plain comparison with the largest Single.
    QCOMPARE(vb::CSng(std::numeric_limits<double>::infinity()),
             std::numeric_limits<float>::infinity());
    QVERIFY(std::isnan(vb::CSng(std::numeric_limits<double>::quiet_NaN())));
    // Too small is not an error: 1e-50 lies below the smallest Single, about 1.4e-45, and becomes
    // 0.
    QCOMPARE(vb::CSng(1e-50), 0.0f);
}

QTEST_GUILESS_MAIN(TestVal)
#include "tst_val.moc"
