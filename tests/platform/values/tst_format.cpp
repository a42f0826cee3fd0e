// Format patterns: digit placeholders, decimal rounding with halves away from zero, the
// Scientific form, and a Single rounded once from the Double it widens to, showing at most its
// seven digits.
#include "platform/values/format.h"
#include "tests/platform/values/decimal_comma_locale.h"

#include <QTest>
#include <limits>

// Every test function runs under both locale rows. The tables hold one expected text with a
// decimal point and no column for the locale, so a Format that took its point from Qt's default
// locale would fail in the comma row.
class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    // Qt Test calls init() before and cleanup() after each data row of each test, also when the
    // test fails. The pairing matters: apply() saves the C library locale that restore() puts
    // back.
    void init() { locale_.apply(); }
    void cleanup() { locale_.restore(); }

    void singlePatterns_data();
    void singlePatterns();
    void doublePatterns_data();
    void doublePatterns();
    void wholeNumberArgument();

private:
    korvane::test::DecimalCommaLocale locale_;
};

// Each row gives a Single, a pattern and the whole text expected. The QFETCH types in
// singlePatterns() must be the column types here, and the float column is what makes the test call
// Format with a Single rather than a Double.
void TestFormat::singlePatterns_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const float infinity = std::numeric_limits<float>::infinity();

    QTest::newRow("0.00 pads") << 4.7f << "0.00"
                               << "4.70";
    QTest::newRow("0.00 of 12.5") << 12.5f << "0.00"
                                  << "12.50";
    QTest::newRow("0.00 of zero") << 0.0f << "0.00"
                                  << "0.00";
    QTest::newRow("0.00 rounds 2.999 up") << 2.999f << "0.00"
                                          << "3.00";
    // 0.125 is held exactly in binary, so this is a true half at the third decimal: away from zero
    // gives 0.13, where half to even would give 0.12.
    QTest::newRow("0.00 half away: 0.125") << 0.125f << "0.00"
                                           << "0.13";
    QTest::newRow("0.00 half away: 0.375") << 0.375f << "0.00"
                                           << "0.38";
    QTest::newRow("0.00 half away, negative") << -0.125f << "0.00"
                                              << "-0.13";
    // Rounding works from the widened value. Cut to seven digits first, it would read 1.005 and
    // then round up to 1.01.
    QTest::newRow("Single 1.005 is 1.00499999523, so 1.00") << 1.005f << "0.00"
                                                            << "1.00";
    QTest::newRow("Single 2.675 is 2.67499995, so 2.67") << 2.675f << "0.00"
                                                         << "2.67";
    QTest::newRow("Single 1.115 is 1.11500001, so 1.12") << 1.115f << "0.00"
                                                         << "1.12";
    QTest::newRow("Single 0.005 is below the half") << 0.005f << "0.00"
                                                    << "0.00";
    // Seven digits would read 3421.195 and a second rounding would make 3421.20; one rounding of
    // about 3421.1946 gives 3421.19.
    QTest::newRow("Single rounded once: 3421.1946 is not 3421.195") << 3421.1946f << "0.00"
                                                                    << "3421.19";
    QTest::newRow("Single rounded once: 4417.8647") << 4417.8647f << "0.00"
                                                    << "4417.86";
    QTest::newRow("Single rounded once in Scientific") << 1.2345f << "0.000E+00"
                                                       << "1.235E+00";
    QTest::newRow("Single rounded once, below the half") << 1.23449f << "0.000E+00"
                                                         << "1.234E+00";
    QTest::newRow("0.00 negative") << -12.5f << "0.00"
                                   << "-12.50";
    // The sign is dropped when rounding leaves only zeros: -0.001 becomes 0.00, not -0.00.
    QTest::newRow("0.00 no negative zero") << -0.001f << "0.00"
                                           << "0.00";
    // The Single holds 12345678 exactly, but the eighth digit is beyond what a Single shows: the
    // text is 1234568 and a filling 0.
    QTest::newRow("0.00 large at seven digits") << 12345678.0f << "0.00"
                                                << "12345680.00";
    QTest::newRow("0.00 of 10^10") << 1e10f << "0.00"
                                   << "10000000000.00";
    QTest::newRow("0.0####### of 2.5") << 2.5f << "0.0#######"
                                       << "2.5";
    QTest::newRow("0.0####### of 0.125") << 0.125f << "0.0#######"
                                         << "0.125";
    QTest::newRow("0.0####### keeps one decimal") << 7.0f << "0.0#######"
                                                  << "7.0";
    // The pattern allows eight decimals, yet the seven-digit limit stops the text at seven.
    QTest::newRow("0.0####### of a third") << 1.0f / 3.0f << "0.0#######"
                                           << "0.3333333";
    // Zeros right after the point do not count toward the seven digits, so 123 still shows, down
    // to the seventh decimal.
    QTest::newRow("0.0####### small") << 0.0000123f << "0.0#######"
                                      << "0.0000123";
    QTest::newRow("0.0####### too small") << 1e-9f << "0.0#######"
                                          << "0.0";
    QTest::newRow("#0.00") << 12.5f << "#0.00"
                           << "12.50";
    QTest::newRow("#0.00 below 1") << 0.5f << "#0.00"
                                   << "0.50";
    QTest::newRow("#0.00 negative") << -3.0f << "#0.00"
                                    << "-3.00";
    QTest::newRow("#0.0 half away") << 5.25f << "#0.0"
                                    << "5.3";
    QTest::newRow("0.0") << 2.25f << "0.0"
                         << "2.3";
    // A # place may be left out but the point may not, so a whole number ends in a bare point.
    QTest::newRow("0.## whole keeps the point") << 2.0f << "0.##"
                                                << "2.";
    QTest::newRow("0.## one decimal") << 2.5f << "0.##"
                                      << "2.5";
    QTest::newRow("0.## rounds") << 2.345f << "0.##"
                                 << "2.35";
    QTest::newRow("#.0# of 6.2") << 6.2f << "#.0#"
                                 << "6.2";
    QTest::newRow("#.0# of 100") << 100.0f << "#.0#"
                                 << "100.0";
    QTest::newRow("#.0# no zero before the point") << 0.5f << "#.0#"
                                                   << ".5";
    // The # before the point writes nothing for a whole part of 0, while the 0 after it holds one
    // decimal.
    QTest::newRow("#.0# of zero") << 0.0f << "#.0#"
                                  << ".0";
    QTest::newRow("#.0# of 4.3841") << 4.3841f << "#.0#"
                                    << "4.38";
    QTest::newRow("#. whole") << 5.0f << "#."
                              << "5.";
    QTest::newRow("#. rounds half away") << 4.5f << "#."
                                         << "5.";
    QTest::newRow("#.## below 1") << 0.4f << "#.##"
                                  << ".4";
    QTest::newRow("literal after the digits") << 2.25f << "0.0x"
                                              << "2.3x";
    QTest::newRow("Scientific") << 1234.0f << "Scientific"
                                << "1.23E+03";
    QTest::newRow("Scientific negative small") << -0.000512f << "Scientific"
                                               << "-5.12E-04";
    QTest::newRow("Scientific of zero") << 0.0f << "Scientific"
                                        << "0.00E+00";
    // 9.999 rounds to 10.00 at two decimals, so the mantissa goes back to 1.00 and the exponent
    // rises from 0 to 1.
    QTest::newRow("Scientific rounds into the next power") << 9.999f << "Scientific"
                                                           << "1.00E+01";
    QTest::newRow("Scientific half away") << 1.235f << "Scientific"
                                          << "1.24E+00";
    QTest::newRow("Scientific small") << 0.0125f << "scientific"
                                      << "1.25E-02";
    // E- writes no sign for a positive exponent, where E+ does: 1234 is 1.2E03 here.
    QTest::newRow("exponent pattern E-") << 1234.0f << "0.0E-00"
                                         << "1.2E03";
    QTest::newRow("empty pattern is the general text") << 0.25f << ""
                                                       << "0.25";
    // Values that are not finite give the word whatever the pattern or the sign.
    QTest::newRow("infinity") << infinity << "0.00"
                              << "undefined";
    QTest::newRow("minus infinity") << -infinity << "Scientific"
                                    << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0.00"
                                  << "undefined";
}

void TestFormat::singlePatterns() {
    QFETCH(float, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(vb::Format(value, pattern), text);
}

void TestFormat::doublePatterns_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // The double nearest 1.005 is a little below it, but its fifteen digits read 1.00500000000000,
    // a half that rounds up. The same number as a Single gives 1.00 in singlePatterns_data().
    QTest::newRow("Double 1.005 at fifteen digits gives 1.01") << 1.005 << "0.00"
                                                               << "1.01";
    QTest::newRow("fifteen digits, eight decimals") << 0.123456789 << "0.0#######"
                                                    << "0.12345679";
    QTest::newRow("Scientific three exponent digits") << 1e100 << "Scientific"
                                                      << "1.00E+100";
    QTest::newRow("Scientific tiny") << 1e-40 << "Scientific"
                                     << "1.00E-40";
    // Twelve digits fit in the fifteen a Double shows, so none is replaced by a 0 as in the Single
    // row for 12345678.
    QTest::newRow("large Double keeps its digits") << 123456789012.0 << "0.00"
                                                   << "123456789012.00";
}

void TestFormat::doublePatterns() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(vb::Format(value, pattern), text);
}

// An int argument follows the same patterns as the floating types: 7 gains two decimals and -1234
// becomes -1.23E+03.
void TestFormat::wholeNumberArgument() {
    QCOMPARE(vb::Format(7, QStringLiteral("0.00")), QString("7.00"));
    QCOMPARE(vb::Format(-1234, QStringLiteral("Scientific")), QString("-1.23E+03"));
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
