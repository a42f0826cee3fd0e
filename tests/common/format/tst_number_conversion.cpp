// Number-system conversions: powers of ten, binary strings, BCD, hexadecimal and octal
// digits through DigitArray, and ratios in lowest terms.
#include "common/format/number_conversion.h"
#include "common/shared_state.h"
#include "tests/platform/values/decimal_comma_locale.h"
#include "tests/platform/values/error_of.h"

#include <QTest>
#include <limits>

using korvane::test::errorOf;

// Drives the number-system conversions from tables of input and expected output. Qt Test runs a
// test once per row of its _data slot, and the rows of initTestCase_data multiply that, so a
// conversion is repeated under different locales. init and cleanup bracket each of those runs:
// they set up the shared state and DigitArray, apply the locale and restore it afterwards. The
// hexadecimal, octal and ratio conversions run inside errorOf, whose number is compared with the
// row's error column, where 0 stands for a call that returned.
class TestNumberConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    // Runs before each row. DigitArray is filled after the reset, so it holds its entries whatever
    // the reset clears.
    void init() {
        ResetSharedState();
        FillDigitArray();
        locale_.apply();
    }
    // Also runs after a failed row, so a locale doesn't leak into the next test.
    void cleanup() { locale_.restore(); }

    void digitArray();
    void nextPowerOfTen_data();
    void nextPowerOfTen();
    void incrementBinary_data();
    void incrementBinary();
    void decimalToBcd_data();
    void decimalToBcd();
    void decimalToBinary_data();
    void decimalToBinary();
    void decimalToHex_data();
    void decimalToHex();
    void decimalToOctal_data();
    void decimalToOctal();
    void reduceRatio_data();
    void reduceRatio();

private:
    korvane::test::DecimalCommaLocale locale_;
};

// An entry is a hexadecimal digit followed by its four bits: index 10 holds A and 1010, which is 8
// + 2.
void TestNumberConversion::digitArray() {
    QCOMPARE(DigitArray[0], QString("00000"));
    QCOMPARE(DigitArray[1], QString("10001"));
    QCOMPARE(DigitArray[2], QString("20010"));
    QCOMPARE(DigitArray[10], QString("A1010"));
    QCOMPARE(DigitArray[15], QString("F1111"));
}

// The result is the first power of ten strictly above the value, but at least 1: 5 gives 10, while
// 10 itself gives 100. From 10^12 up nothing is written.
void TestNumberConversion::nextPowerOfTen_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("result");
    // No power of ten is negative, so finding -7 afterwards shows that the result was not written.
    // It has to match the start value in nextPowerOfTen.
    const float unchanged = -7.0f;
    QTest::newRow("below 1") << 0.5f << 1.0f;
    QTest::newRow("negative") << -3.0f << 1.0f;
    QTest::newRow("1 gives 10") << 1.0f << 10.0f;
    QTest::newRow("5") << 5.0f << 10.0f;
    QTest::newRow("10 gives 100") << 10.0f << 100.0f;
    QTest::newRow("99.9") << 99.9f << 100.0f;
    QTest::newRow("a power gives ten times itself") << 10000.0f << 100000.0f;
    QTest::newRow("just below 10^12") << 9.99e11f << 1e12f;
    QTest::newRow("10^12 leaves the result") << 1e12f << unchanged;
    QTest::newRow("not a number leaves the result")
        << std::numeric_limits<float>::quiet_NaN() << unchanged;
}

void TestNumberConversion::nextPowerOfTen() {
    QFETCH(float, value);
    QFETCH(float, result);
    float written = -7.0f;
    NextPowerOfTen(value, written);
    QCOMPARE(written, result);
}

// Adds 1 to a string of bits. Leading zeros keep their places, so 001111 (15) becomes 010000 (16)
// at the same width; a string of ones grows by a digit.
void TestNumberConversion::incrementBinary_data() {
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("incremented");
    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("1 grows") << "1"
                             << "10";
    QTest::newRow("001111") << "001111"
                            << "010000";
    QTest::newRow("111111 grows") << "111111"
                                  << "1000000";
    QTest::newRow("0111") << "0111"
                          << "1000";
    QTest::newRow("111") << "111"
                         << "1000";
    QTest::newRow("last digit 0") << "10101010"
                                  << "10101011";
    QTest::newRow("sixteen ones") << QString(16, '1') << "1" + QString(16, '0');
    QTest::newRow("empty") << ""
                           << "1";
}

void TestNumberConversion::incrementBinary() {
    QFETCH(QString, bits);
    QFETCH(QString, incremented);
    // The string is changed in place; bits is this run's own copy, so the table row is untouched.
    IncrementBinary(bits);
    QCOMPARE(bits, incremented);
}

// A character yields a blank and four bits, so the result starts with a blank: 45 gives 0100 for
// the 4 and 0101 for the 5.
void TestNumberConversion::decimalToBcd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bcd");
    QTest::newRow("45") << "45"
                        << " 0100 0101";
    // Outer blanks are dropped, otherwise they would add groups of their own.
    QTest::newRow("blanks around 9") << "  9 "
                                     << " 1001";
    QTest::newRow("0") << "0"
                       << " 0000";
    QTest::newRow("98678") << "98678"
                           << " 1001 1000 0110 0111 1000";
    // The minus and the point fill groups too: four characters, four groups, two of them 0000.
    QTest::newRow("sign and point count as 0") << "-7.5"
                                               << " 0000 0111 0000 0101";
}

void TestNumberConversion::decimalToBcd() {
    QFETCH(QString, text);
    QFETCH(QString, bcd);
    QCOMPARE(DecimalToBcd(text), bcd);
}

// The number is rounded to a whole magnitude, then fitted to the width: zeros are added on the
// left, or digits cut from the left.
void TestNumberConversion::decimalToBinary_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("binary");
    QTest::newRow("5 padded to 6") << "5" << 6 << "000101";
    // 300 is 100101100 in nine digits; the last six are 101100, or 44, which is 300 - 256.
    QTest::newRow("300 cut to its last 6") << "300" << 6 << "101100";
    // 2.5 and 3.5 both lie halfway and go to the even neighbour, 2 and 4.
    QTest::newRow("magnitude of -2.5 rounds to 2") << "-2.5" << 4 << "0010";
    QTest::newRow("3.5 rounds to 4") << "3.5" << 4 << "0100";
    // 3000000000 exceeds 2147483647, the largest Long, and gives zeros at the requested width
    // rather than an error.
    QTest::newRow("beyond 32 bits converts as 0") << "3000000000" << 8 << "00000000";
    QTest::newRow("beyond a Double converts as 0") << "1e400" << 8 << "00000000";
    QTest::newRow("no number converts as 0") << "abc" << 4 << "0000";
    QTest::newRow("width 0 is empty") << "5" << 0 << "";
    // Zero and negative widths differ: 0 cuts everything away, -1 neither pads nor cuts.
    QTest::newRow("negative width keeps every digit") << "5" << -1 << "101";
    QTest::newRow("zero") << "0" << 4 << "0000";
    QTest::newRow("255 in 8") << "255" << 8 << "11111111";
    QTest::newRow("65535 in 16") << "65535" << 16 << QString(16, '1');
    QTest::newRow("largest Long") << "2147483647" << 32 << "0" + QString(31, '1');
}

void TestNumberConversion::decimalToBinary() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, binary);
    QCOMPARE(DecimalToBinary(text, static_cast<std::int16_t>(width)), binary);
}

void TestNumberConversion::decimalToHex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("error");
    QTest::newRow("10.5") << "10.5"
                          << "A.8" << 0;
    QTest::newRow("255") << "255"
                         << "FF" << 0;
    // A fraction has as many digits as 3 bits per character of its text fill, every one of
    // them cut from the fraction's own bits, none padded.
    QTest::newRow("0.1: two true digits") << "0.1"
                                          << "0.19" << 0;
    // Digits are cut, not rounded, as 0.1 above shows: 0.1 x 16 = 1.6 gives 1, then 0.6 x 16 = 9.6
    // gives 9, where rounding would give A.
    QTest::newRow("10.7") << "10.7"
                          << "A.B3" << 0;
    QTest::newRow("255.9") << "255.9"
                           << "FF.E6" << 0;
    // The fraction .89 has three characters, so nine bits, which reach into a third digit: 0.89 x
    // 16 = 14.24 gives E, 0.24 x 16 = 3.84 gives 3, 0.84 x 16 = 13.44 gives D.
    QTest::newRow("1234567.89") << "1234567.89"
                                << "12D687.E3D" << 0;
    QTest::newRow("negative converts its magnitude") << "-10.5"
                                                     << "A.8" << 0;
    QTest::newRow("Str text of 10.5") << " 10.5"
                                      << "A.8" << 0;
    QTest::newRow("156.7589") << "156.7589"
                              << "9C.C247" << 0;
    QTest::newRow("0.5") << "0.5"
                         << "0.8" << 0;
    QTest::newRow("0") << "0"
                       << "0" << 0;
    QTest::newRow("32768 no longer overflows") << "32768"
                                               << "8000" << 0;
    QTest::newRow("past a Single's digits: 16777217") << "16777217"
                                                      << "1000001" << 0;
    QTest::newRow("123456789, every digit") << "123456789"
                                            << "75BCD15" << 0;
    // This is 2^53 + 1. A Double would turn it into 2^53 and the final 1 would vanish.
    QTest::newRow("past a Double's digits") << "9007199254740993"
                                            << "20000000000001" << 0;
    QTest::newRow("largest 64-bit number") << "18446744073709551615"
                                           << "FFFFFFFFFFFFFFFF" << 0;
    QTest::newRow("exponent text") << "1.5E+03"
                                   << "5DC" << 0;
    // One more than the 2^64 - 1 of the row above, and the conversion raises error 6 instead of
    // returning a text.
    QTest::newRow("beyond 64 bits") << "18446744073709551616"
                                    << "" << 6;
    QTest::newRow("beyond 64 bits, exponent text") << "1E+20"
                                                   << "" << 6;
}

void TestNumberConversion::decimalToHex() {
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QFETCH(int, error);
    // No conversion gives this text. If the call raises an error the assignment never happens, and
    // stale must still be there.
    QString result = QStringLiteral("stale");
    QCOMPARE(errorOf([&] { result = DecimalToHex(text); }), error);
    QCOMPARE(result, error == 0 ? hex : QStringLiteral("stale"));
}

// An octal digit is three bits, so a fraction gets at most one digit per character of its text,
// the point included: .12 gives 075, from 0.96, 7.68 and 5.44.
void TestNumberConversion::decimalToOctal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("octal");
    QTest::addColumn<int>("error");
    QTest::newRow("Str of 12.5") << " 12.5"
                                 << "14.4" << 0;
    QTest::newRow("459.12") << "459.12"
                            << "713.075" << 0;
    QTest::newRow("0.1") << "0.1"
                         << "0.06" << 0;
    QTest::newRow("8") << "8"
                       << "10" << 0;
    QTest::newRow("0.5") << "0.5"
                         << "0.4" << 0;
    QTest::newRow("Str of 0.5") << " .5"
                                << "0.4" << 0;
    QTest::newRow("32768 no longer overflows") << "32768"
                                               << "100000" << 0;
    QTest::newRow("beyond 24 bits") << "16777216"
                                    << "100000000" << 0;
    QTest::newRow("1234567.89, no digit lost") << "1234567.89"
                                               << "4553207.707" << 0;
    QTest::newRow("exponent text") << "1.5E+03"
                                   << "2734" << 0;
    // The point and eight decimals call for nine octal digits, and the call raises error 9.
    QTest::newRow("fraction needing nine digits") << "0.12345678"
                                                  << "" << 9;
    QTest::newRow("beyond 64 bits") << "1E+20"
                                    << "" << 6;
}

void TestNumberConversion::decimalToOctal() {
    QFETCH(QString, text);
    QFETCH(QString, octal);
    QFETCH(int, error);
    QString result = QStringLiteral("stale");
    QCOMPARE(errorOf([&] { result = DecimalToOctal(text); }), error);
    QCOMPARE(result, error == 0 ? octal : QStringLiteral("stale"));
}

// Both numbers are divided by their greatest common divisor: 460 and 24 share 4, leaving 115 and
// 6. A also loses its sign, while B keeps it.
void TestNumberConversion::reduceRatio_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("reducedA");
    QTest::addColumn<float>("reducedB");
    QTest::addColumn<int>("error");
    QTest::newRow("460 : 24") << 460.0f << 24.0f << 115.0f << 6.0f << 0;
    QTest::newRow("9 : 4 stays") << 9.0f << 4.0f << 9.0f << 4.0f << 0;
    QTest::newRow("2000 : 4000, no divisor limit") << 2000.0f << 4000.0f << 1.0f << 2.0f << 0;
    QTest::newRow("3000 : 3000") << 3000.0f << 3000.0f << 1.0f << 1.0f << 0;
    QTest::newRow("5 : 5") << 5.0f << 5.0f << 1.0f << 1.0f << 0;
    QTest::newRow("0 : 5") << 0.0f << 5.0f << 0.0f << 1.0f << 0;
    QTest::newRow("B keeps its sign") << 7.0f << -14.0f << 1.0f << -2.0f << 0;
    QTest::newRow("A loses its sign") << -6.0f << 4.0f << 3.0f << 2.0f << 0;
    QTest::newRow("turns 190 : 1250") << 190.0f << 1250.0f << 19.0f << 125.0f << 0;
    QTest::newRow("large primes") << 1000003.0f << 2000006.0f << 1.0f << 2.0f << 0;
    // The reduction works on whole numbers, so 2.5 counts as 2, the even neighbour.
    QTest::newRow("rounded through the text, halves to even") << 2.5f << 1.0f << 2.0f << 1.0f << 0;
    // 0.3 rounds to 0 as well, yet this is no failure: the result is 0 : 1. A B of exactly 0
    // raises error 11.
    QTest::newRow("both round to 0") << 0.0f << 0.3f << 0.0f << 1.0f << 0;
    QTest::newRow("B of 0 fails, nothing changes") << 5.0f << 0.0f << 5.0f << 0.0f << 11;
    QTest::newRow("quotient beyond a Long fails") << 1e10f << 1.0f << 1e10f << 1.0f << 6;
}

void TestNumberConversion::reduceRatio() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, reducedA);
    QFETCH(float, reducedB);
    QFETCH(int, error);
    // ReduceRatio writes through a and b. The two comparisons after it also run for a failed call,
    // so the rows with an error check that both arguments kept their values.
    QCOMPARE(errorOf([&] { ReduceRatio(a, b); }), error);
    QCOMPARE(a, reducedA);
    QCOMPARE(b, reducedB);
}

QTEST_GUILESS_MAIN(TestNumberConversion)
#include "tst_number_conversion.moc"
