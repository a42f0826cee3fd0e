// FormatValue, FormatDecimal, FormatAngle and FormatScientific, under the C and a
// decimal-comma locale.
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "tests/platform/values/decimal_comma_locale.h"

#include <QTest>
#include <limits>

// Pins the text that floats and doubles turn into: fixed decimals, plain digits or exponent form,
// brackets or a minus, or "undefined". The tables are repeated for the locale rows of
// initTestCase_data with the same expected text, so a decimal comma must not reach the output. Two
// switches steer the formatters: the plain argument, and the shared FullPrecision, which some
// tests set just before the call. init resets the shared state and applies the locale before a
// row, and cleanup restores the locale after it.
class TestNumberFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    void init() {
        ResetSharedState();
        locale_.apply();
    }
    void cleanup() { locale_.restore(); }

    void formatValue_data();
    void formatValue();
    void formatValueIgnoresFullPrecision();
    void formatValueOfDouble_data();
    void formatValueOfDouble();
    void formatDecimal_data();
    void formatDecimal();
    void formatDecimalKeepingFigures_data();
    void formatDecimalKeepingFigures();
    void formatAngle_data();
    void formatAngle();
    void formatScientific_data();
    void formatScientific();

private:
    korvane::test::DecimalCommaLocale locale_;
};

// With plain at 0 a value gets two decimals, a result ending in .00 loses them, and a negative
// goes in brackets. Smaller values move on to three decimals, then to their significant figures;
// the largest and smallest take exponent form. A plain other than 0 skips the fixed decimals.
void TestNumberFormat::formatValue_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("plain");
    QTest::addColumn<QString>("text");
    const float infinity = std::numeric_limits<float>::infinity();

    QTest::newRow("4.7") << 4.7f << 0 << "4.70";
    QTest::newRow("12.5") << 12.5f << 0 << "12.50";
    QTest::newRow("100 drops .00") << 100.0f << 0 << "100";
    QTest::newRow("4700 drops .00") << 4700.0f << 0 << "4700";
    QTest::newRow("0.5") << 0.5f << 0 << "0.50";
    QTest::newRow("zero") << 0.0f << 0 << "0";
    QTest::newRow("negative zero") << -0.0f << 0 << "0";
    QTest::newRow("negative bracketed") << -4.7f << 0 << "(-4.70)";
    QTest::newRow("negative whole") << -2.0f << 0 << "(-2)";
    QTest::newRow("pi") << 3.1415927f << 0 << "3.14";
    QTest::newRow("0.1 stays at two decimals") << 0.1f << 0 << "0.10";
    // The choice of decimals depends on the value rounded to two: 0.099 becomes 0.10 and stays
    // there, while 0.094 becomes 0.09, falls below 0.1 and is written with three decimals instead.
    QTest::newRow("0.099 reads 0.10 on the text") << 0.099f << 0 << "0.10";
    QTest::newRow("0.0995 reads 0.10 on the text") << 0.0995f << 0 << "0.10";
    QTest::newRow("0.094 takes three decimals") << 0.094f << 0 << "0.094";
    QTest::newRow("0.0123 to three decimals") << 0.0123f << 0 << "0.012";
    QTest::newRow("0.05 without trailing zeros") << 0.05f << 0 << "0.05";
    // 0.0125 has no exact binary form, so the tie exists just in the decimal figures. It goes to
    // the even digit: 0.012 here, 0.014 for 0.0135.
    QTest::newRow("0.0125 half to even") << 0.0125f << 0 << "0.012";
    QTest::newRow("0.0135 half to even") << 0.0135f << 0 << "0.014";
    // Rounding comes before the .00 is dropped: 0.995 becomes 1.00, then 1.
    QTest::newRow("0.995 rounds to 1") << 0.995f << 0 << "1";
    QTest::newRow("2.999 loses its .00") << 2.999f << 0 << "3";
    QTest::newRow("1000000") << 1000000.0f << 0 << "1000000";
    // The value is rounded to a Single's seven digits, 1.234568E+08, and the remaining places are
    // filled with zeros.
    QTest::newRow("seven digits, then two decimals") << 123456789.0f << 0 << "123456800";
    QTest::newRow("10^10") << 1e10f << 0 << "10000000000";
    // From 10^15 up the plain text would be mostly invented digits: exponent form.
    QTest::newRow("just below 10^15: plain") << 9.999999e14f << 0 << "999999900000000";
    QTest::newRow("10^15: exponent form") << 1e15f << 0 << "1E+15";
    QTest::newRow("1E30 entry") << 1e30f << 0 << "1E+30";
    QTest::newRow("huge, seven digits") << 5.7735027e26f << 0 << "5.773503E+26";
    QTest::newRow("huge negative, bracketed") << -1e30f << 0 << "(-1E+30)";
    QTest::newRow("plain: huge") << 1e30f << -1 << "1E+30";
    QTest::newRow("no negative zero: -0.002") << -0.002f << 0 << "(-0.002)";
    QTest::newRow("0.0006 to three decimals") << 0.0006f << 0 << "0.001";
    // Three decimals would give 0.000, since the tie goes to the even 0. The value's own figures
    // are shown instead, so it doesn't read as zero.
    QTest::newRow("0.0005 is a half to even 0: general text") << 0.0005f << 0 << "0.0005";
    QTest::newRow("0.0004 general text") << 0.0004f << 0 << "0.0004";
    QTest::newRow("0.00012805 general text, unrounded") << 0.00012805f << 0 << "0.00012805";
    // Below 0.0001 the general text's figures are still written plain, down to 10^-6.
    QTest::newRow("0.0001 held below it: plain") << 0.0001f << 0 << "0.0001";
    QTest::newRow("0.000025") << 0.000025f << 0 << "0.000025";
    // 1 / 12345 is 8.100446E-05; the seven figures are kept and just the point moves.
    QTest::newRow("tiny result keeps seven figures") << 1.0f / 12345.0f << 0 << "0.00008100446";
    QTest::newRow("negative general text") << -0.00003f << 0 << "(-0.00003)";
    QTest::newRow("10^-6: plain") << 1e-6f << 0 << "0.000001";
    QTest::newRow("below 10^-6: exponent form") << 2.5e-7f << 0 << "2.5E-07";
    QTest::newRow("plain: tiny") << 8.100446e-5f << -1 << "0.00008100446";
    // Without fixed decimals 4.7 gets no added zero, against 4.70 with plain at 0. Both -1 and 1
    // switch this on.
    QTest::newRow("plain: 4.7") << 4.7f << -1 << "4.7";
    QTest::newRow("plain: negative") << -4.7f << 1 << "(-4.7)";
    QTest::newRow("plain: 0.625") << 0.625f << -1 << "0.625";
    QTest::newRow("plain: 100") << 100.0f << -1 << "100";
    QTest::newRow("plain: large, its figures in place") << 12345678.0f << -1 << "12345680";
    QTest::newRow("plain: 1.2345E+07") << 12345000.0f << 1 << "12345000";
    QTest::newRow("infinity") << infinity << 0 << "undefined";
    // Infinity has to be caught before the sign is looked at, or this would read (undefined).
    QTest::newRow("minus infinity, without brackets") << -infinity << 0 << "undefined";
    QTest::newRow("plain: infinity") << infinity << -1 << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0 << "undefined";
}

void TestNumberFormat::formatValue() {
    QFETCH(float, value);
    QFETCH(int, plain);
    QFETCH(QString, text);
    QCOMPARE(FormatValue(value, static_cast<std::int16_t>(plain)), text);
}

// FullPrecision doesn't reach this function: 4.7 still gets its two decimals, whereas
// FormatDecimal follows the setting.
void TestNumberFormat::formatValueIgnoresFullPrecision() {
    FullPrecision = True;
    QCOMPARE(FormatValue(4.7f, 0), QString("4.70"));
}

// A double argument picks the double overload. It keeps more digits than a Single at ordinary
// sizes, but still shows seven figures for tiny values and in exponent form.
void TestNumberFormat::formatValueOfDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("plain");
    QTest::addColumn<QString>("text");
    // Near 220893 neighbouring Singles lie 1/64 apart, so .23 needs a double.
    QTest::newRow("hundredths a Single cannot hold") << 220893.23 << 0 << "220893.23";
    QTest::newRow("a whole entry in full, plain") << 123456789.0 << -1 << "123456789";
    QTest::newRow("small, three decimals") << 0.0123 << 0 << "0.012";
    QTest::newRow("tiny, seven digits") << 5.74083267742584e-26 << 0 << "5.740833E-26";
    QTest::newRow("below 0.0001, seven digits plain")
        << 5.74083267742584e-5 << 0 << "0.00005740833";
    // 0.1 / 777 is about 0.00012870013, which three decimals would show as 0.000.
    QTest::newRow("below 0.0005, seven digits") << 0.1 / 777.0 << 0 << "0.0001287001";
    // A double's fifteen figures reach only one decimal from 10^13, and none from 10^14.
    QTest::newRow("from 10^13, one decimal") << 1e11 / 0.003 << 0 << "33333333333333.3";
    // Fourteen whole digits leave one of a double's fifteen figures for the decimals: .04 becomes
    // .0 and is dropped.
    QTest::newRow("from 10^13, a whole tenth") << 12345678901234.04 << 0 << "12345678901234";
    QTest::newRow("from 10^14, no decimals") << 123456789012345.6 << 0 << "123456789012346";
    // Thirteen whole digits and two decimals make exactly fifteen figures.
    QTest::newRow("just below 10^13, two decimals") << 9999999999999.25 << 0 << "9999999999999.25";
    QTest::newRow("just below 10^15: the double's digits")
        << 999999012345678.0 << 0 << "999999012345678";
    QTest::newRow("10^15: exponent form") << 1e15 << 0 << "1E+15";
    // A plain of -1 doesn't hold back the exponent form from 10^15 up.
    QTest::newRow("huge within a Single, seven digits") << 1.2345678901e20 << -1 << "1.234568E+20";
    QTest::newRow("huge negative, bracketed") << -3e25 << 0 << "(-3E+25)";
    QTest::newRow("beyond a Single") << 1e60 << 0 << "1E+60";
    QTest::newRow("negative beyond a Single, bracketed") << -2.5e-50 << 0 << "(-2.5E-50)";
    // 1e30f is slightly more than 10^30, so the product isn't exactly 10^60; seven figures hide
    // the difference.
    QTest::newRow("beyond a Single, seven digits")
        << double(1e30f) * double(1e30f) << -1 << "1E+60";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << "undefined";
}

void TestNumberFormat::formatValueOfDouble() {
    QFETCH(double, value);
    QFETCH(int, plain);
    QFETCH(QString, text);
    QCOMPARE(FormatValue(value, static_cast<std::int16_t>(plain)), text);
}

// Here plain works the other way round than in FormatValue: set, it asks for two decimals (2.50),
// and at 0 the value shows the decimals it has (2.5).
void TestNumberFormat::formatDecimal_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("plain");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");
    QTest::newRow("-3 bracketed") << -3.0f << 0 << false << "(-3)";
    QTest::newRow("whole") << 7.0f << 0 << false << "7";
    QTest::newRow("2.25 with plain") << 2.25f << -1 << false << "2.25";
    QTest::newRow("2.25 without plain") << 2.25f << 0 << false << "2.25";
    QTest::newRow("2.5 with plain: two decimals") << 2.5f << -1 << false << "2.50";
    QTest::newRow("2.5 without plain: as many as it has") << 2.5f << 0 << false << "2.5";
    QTest::newRow("0.125") << 0.125f << 0 << false << "0.125";
    // A Single's seven figures run out before the eight decimals do.
    QTest::newRow("a third, eight decimals at most") << 1.0f / 3.0f << 0 << false << "0.3333333";
    QTest::newRow("negative fraction") << -2.5f << 0 << false << "(-2.5)";
    // A value the eight decimals would show as 0.0 keeps its figures in exponent form.
    QTest::newRow("too small for eight decimals") << 1e-9f << 0 << false << "1E-09";
    QTest::newRow("large whole by FormatValue") << 12345678.0f << 0 << false << "12345680";
    // FullPrecision overrides plain: the same 2.5 with plain at -1 reads 2.50 when it is off.
    QTest::newRow("full precision") << 2.5f << -1 << true << "2.5";
    QTest::newRow("full precision negative") << -1234.5f << 0 << true << "(-1234.5)";
    // Full precision turns to exponent form at this size; with it off the same number reads
    // 12345680.
    QTest::newRow("full precision large") << 12345678.0f << 0 << true << "1.234568E+07";
    QTest::newRow("full precision small, written out") << 2.5e-5f << 0 << true << "0.000025";
    QTest::newRow("just below 10^15") << 9.999999e14f << 0 << false << "999999900000000";
    QTest::newRow("10^15 in exponent form") << 1e15f << 0 << false << "1E+15";
    QTest::newRow("huge negative") << -1e30f << 0 << false << "(-1E+30)";
    QTest::newRow("huge, full precision") << 1e30f << 0 << true << "1E+30";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 0 << false
                              << "undefined";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0 << true
                                  << "undefined";
}

void TestNumberFormat::formatDecimal() {
    QFETCH(float, value);
    QFETCH(int, plain);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    FullPrecision = fullPrecision ? True : False;
    // The first overload writes through its argument, and a leftover stale would show that it
    // hadn't. The second returns its text, which must agree with the first.
    QString result = QStringLiteral("stale");
    FormatDecimal(value, result, static_cast<std::int16_t>(plain));
    QCOMPARE(result, text);
    QCOMPARE(FormatDecimal(value, static_cast<std::int16_t>(plain)), text);
}

// A field's text: FormatDecimal's unless that reads as another number than the value.
void TestNumberFormat::formatDecimalKeepingFigures_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // FormatDecimal would round the tie to the even 0.002, which is another number than 0.0025, so
    // the value's own figures are used.
    QTest::newRow("two decimals would read 0.002") << 0.0025f << "0.0025";
    QTest::newRow("two decimals would read 1") << 1.001f << "1.001";
    QTest::newRow("negative, bracketed") << -1.001f << "(-1.001)";
    // 2.50 is still the number 2.5, so the added zero stays.
    QTest::newRow("two decimals that say it all") << 2.5f << "2.50";
    QTest::newRow("whole") << 7.0f << "7";
    QTest::newRow("negative whole") << -4.0f << "(-4)";
    QTest::newRow("exponent form") << 3e38f << "3E+38";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "undefined";
}

void TestNumberFormat::formatDecimalKeepingFigures() {
    QFETCH(float, value);
    QFETCH(QString, text);
    // plain is fixed at -1, so the text being judged is the one with two decimals.
    QCOMPARE(FormatDecimalKeepingFigures(value, -1), text);
}

// Angles take two decimals, drop a .00 and keep a minus instead of brackets, with the degree sign
// at the end. FullPrecision leaves out the rounding to two decimals.
void TestNumberFormat::formatAngle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");
    QTest::newRow("90") << 90.0f << false << "90°";
    QTest::newRow("90.5") << 90.5f << false << "90.50°";
    QTest::newRow("45") << 45.0f << false << "45°";
    QTest::newRow("33.69") << 33.69f << false << "33.69°";
    QTest::newRow("negative keeps its minus") << -12.5f << false << "-12.50°";
    QTest::newRow("negative whole") << -205.0f << false << "-205°";
    QTest::newRow("115.70995") << 115.70995f << false << "115.71°";
    QTest::newRow("48.59038") << 48.59038f << false << "48.59°";
    QTest::newRow("-122.0054 rounds half away") << -122.0054f << false << "-122.01°";
    // An angle that is not zero never reads 0.00°: it keeps the figures that show it.
    QTest::newRow("tiny negative keeps its figures") << -0.001f << false << "-0.001°";
    QTest::newRow("below a hundredth") << 0.004f << false << "0.004°";
    QTest::newRow("below a thousandth") << 0.0003945f << false << "0.0003945°";
    QTest::newRow("zero") << 0.0f << false << "0°";
    QTest::newRow("full precision") << 90.5f << true << "90.5°";
    QTest::newRow("full precision a third") << 1.0f / 3.0f << true << "0.3333333°";
    QTest::newRow("full precision whole") << 33.0f << true << "33°";
    // No degree sign follows when there is no number to show.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false
                                  << "undefined";
}

void TestNumberFormat::formatAngle() {
    QFETCH(float, value);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    FullPrecision = fullPrecision ? True : False;
    QString result;
    FormatAngle(value, result);
    QCOMPARE(result, text);
}

// The mantissa has two decimals: 1234 is 1.234 x 10^3, so 1.23E+03. Negative values keep a minus,
// unlike the bracketed ones of FormatValue.
void TestNumberFormat::formatScientific_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");
    QTest::newRow("1234") << 1234.0f << false << "1.23E+03";
    QTest::newRow("negative small") << -0.000512f << false << "-5.12E-04";
    // The .00 stays even for zero, where FormatValue would drop it.
    QTest::newRow("zero") << 0.0f << false << "0.00E+00";
    QTest::newRow("full precision changes nothing") << 1234.0f << true << "1.23E+03";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << false << "undefined";
}

void TestNumberFormat::formatScientific() {
    QFETCH(float, value);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    FullPrecision = fullPrecision ? True : False;
    QString result;
    FormatScientific(value, result);
    QCOMPARE(result, text);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
