// The number conversion window's results: rounding to decimal places with its two refusals,
// significant figures with the range a number stands for, exponent form, and standard form
// both ways.
#include "common/shared_state.h"
#include "topics/numbers/number_conversion_calculations.h"

#include <QTest>

// Qt Test runs a slot ending in _data first to fill the table, then runs the slot of the same name
// once for each row. Column names join the two, so a column renamed in one must be renamed in the
// QFETCH of the other.
class TestNumberConversionCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each data row, not once for a table, so shared state left by one
    // row cannot reach the next.
    void init() { ResetSharedState(); }

    void rounding_data();
    void rounding();
    void significantFigures_data();
    void significantFigures();
    void theNumberIsEchoedInOrdinaryForm_data();
    void theNumberIsEchoedInOrdinaryForm();
    void exponentToOrdinary_data();
    void exponentToOrdinary();
    void standardToOrdinary_data();
    void standardToOrdinary();
    void ordinaryToStandard_data();
    void ordinaryToStandard();
};

void TestNumberConversionCalculations::rounding_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<RoundingOutcome>("outcome");
    QTest::addColumn<QString>("line");
    const auto rounded = RoundingOutcome::Rounded;
    // The double nearest 1.2345 lies slightly below it (about 1.23449999999999993), so rounding
    // the stored binary value would give 1.234. The expected 1.235 needs the rounding to go by the
    // decimal figures.
    QTest::newRow("defaults") << 1.2345 << 3 << rounded << "Rounded to 3 Decimal Places = 1.235";
    QTest::newRow("4 places") << 1.2345 << 4 << rounded << "Rounded to 4 Decimal Places = 1.2345";
    QTest::newRow("0 places") << 1.2345 << 0 << rounded << "Rounded to 0 Decimal Places = 1";
    // The answer keeps the places asked for.
    QTest::newRow("carry to a whole number keeps its places")
        << 1.996 << 2 << rounded << "Rounded to 2 Decimal Places = 2.00";
    QTest::newRow("trailing zeros kept")
        << 1.2001 << 3 << rounded << "Rounded to 3 Decimal Places = 1.200";
    // 0.125 is exact in binary, a true tie: it goes up to .13, where rounding half to even would
    // give .12.
    QTest::newRow("below 1") << 0.125 << 2 << rounded << "Rounded to 2 Decimal Places = .13";
    QTest::newRow("example") << 1.99567 << 3 << rounded << "Rounded to 3 Decimal Places = 1.996";
    QTest::newRow("too many places") << 1.2345 << 5 << RoundingOutcome::TooManyPlaces << "";
    // 7 has no decimals, so 2 places are also more than it has. The row fixes which of the two
    // refusals is reported.
    QTest::newRow("whole number") << 7.0 << 2 << RoundingOutcome::WholeNumber << "";
    QTest::newRow("a million and a half")
        << 1234567.5 << 1 << rounded << "Rounded to 1 Decimal Places = 1234567.5";
}

void TestNumberConversionCalculations::rounding() {
    QFETCH(double, number);
    QFETCH(int, places);
    QFETCH(RoundingOutcome, outcome);
    QFETCH(QString, line);
    const Rounding rounding = roundToPlaces(number, static_cast<std::int16_t>(places));
    QCOMPARE(rounding.outcome, outcome);
    QCOMPARE(rounding.resultLine, line);
}

void TestNumberConversionCalculations::significantFigures_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("corrected");
    // The range is half a unit of the number's last decimal place to either side, whatever figures
    // are asked for: 1.2345 has the unit 0.0001, so the ends are 1.2345 - 0.00005 and 1.2345 +
    // 0.00005.
    QTest::newRow("defaults") << 1.2345 << 3 << "1.23445"
                              << "1.23455"
                              << "1.23";
    QTest::newRow("whole number") << 6842.0 << 2 << "6841.5"
                                  << "6842.5"
                                  << "6800";
    // Held in double, the ends show every figure.
    QTest::newRow("example") << 6842.561 << 5 << "6842.5605"
                             << "6842.5615"
                             << "6842.6";
    // Zeros before the first non-zero digit are not counted: the two figures kept of 0.0456 are 4
    // and 5, and the 6 after them raises the 5.
    QTest::newRow("below 1") << 0.0456 << 2 << ".04555"
                             << ".04565"
                             << ".046";
    // A zero that is one of the figures asked for stays: 1.20 stands for 1.20 ± 0.005.
    QTest::newRow("significant zeros kept") << 1.2045 << 3 << "1.20445"
                                            << "1.20455"
                                            << "1.20";
    // The carry turns .00099 into .00100 and moves the first figure one place left. The last place
    // kept has to move with it, or the answer would show three figures instead of two.
    QTest::newRow("a carry below 1 keeps its figures") << 0.000999 << 2 << ".0009985"
                                                       << ".0009995"
                                                       << ".0010";
    QTest::newRow("more figures than it has") << 6842.0 << 6 << "6841.5"
                                              << "6842.5"
                                              << "6842";
    QTest::newRow("carry past the first figure") << 9.9996 << 3 << "9.99955"
                                                 << "9.99965"
                                                 << "10.0";
    QTest::newRow("carry of a whole number") << 9999.0 << 2 << "9998.5"
                                             << "9999.5"
                                             << "10000";
    // Zero has no first significant figure to count from, so it is a case of its own: a plain 0,
    // with the half unit of a whole number to either side.
    QTest::newRow("zero") << 0.0 << 3 << "-.5"
                          << ".5"
                          << "0";
    QTest::newRow("below 0.0001 in plain digits") << 0.00001234 << 2 << ".000012335"
                                                  << ".000012345"
                                                  << ".000012";
    QTest::newRow("large in plain digits") << 12345678.0 << 3 << "12345677.5"
                                           << "12345678.5"
                                           << "12300000";
    // Low is the lower value, not the one of smaller size, so for a negative number it is the end
    // farther from zero.
    QTest::newRow("negative") << -2.345 << 2 << "-2.3455"
                              << "-2.3445"
                              << "-2.3";
}

void TestNumberConversionCalculations::significantFigures() {
    QFETCH(double, number);
    QFETCH(int, figures);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, corrected);
    const SignificantFigures result = correctToFigures(number, static_cast<std::int16_t>(figures));
    QCOMPARE(result.low, low);
    QCOMPARE(result.high, high);
    QCOMPARE(result.corrected, corrected);
}

void TestNumberConversionCalculations::theNumberIsEchoedInOrdinaryForm_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    // A number that is not negative has a space where the minus sign would stand.
    QTest::newRow("defaults") << 1.2345 << " 1.2345";
    // The results are in ordinary form; the number they came from is too.
    QTest::newRow("below 0.0001") << 0.00004567 << " .00004567";
    QTest::newRow("negative, small") << -0.00001234 << "-.00001234";
    QTest::newRow("large") << 12345678.0 << " 12345678";
}

void TestNumberConversionCalculations::theNumberIsEchoedInOrdinaryForm() {
    QFETCH(double, number);
    QFETCH(QString, text);
    // The echo has to be there even when the rounding gives no result: 12345678 is a whole number,
    // the kind roundToPlaces refuses.
    QCOMPARE(roundToPlaces(number, 2).numberText, text);
    QCOMPARE(correctToFigures(number, 2).numberText, text);
}

void TestNumberConversionCalculations::exponentToOrdinary_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ordinary");
    QTest::newRow("default") << "123E-2"
                             << " 1.23";
    QTest::newRow("large") << "12.3E+6"
                           << " 12300000";
    QTest::newRow("small in ordinary form too") << "5E-6"
                                                << " .000005";
    QTest::newRow("limit") << "1E+11"
                           << " 100000000000";
    QTest::newRow("negative") << "-6.5E5"
                              << "-650000";
    // A text with no digits before the E counts as 0 and is converted like any other; no failure
    // is signalled to the caller.
    QTest::newRow("not a number") << "E5"
                                  << " 0";
}

void TestNumberConversionCalculations::exponentToOrdinary() {
    QFETCH(QString, text);
    QFETCH(QString, ordinary);
    QCOMPARE(exponentToOrdinaryText(text), ordinary);
}

void TestNumberConversionCalculations::standardToOrdinary_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("point");
    QTest::addColumn<QString>("ordinary");
    QTest::newRow("defaults") << 2.123456 << 3 << true << "2123.456";
    QTest::newRow("index 4") << 4.3 << 4 << true << "43000";
    QTest::newRow("negative index") << 4.3 << -2 << true << ".043";
    QTest::newRow("index 0") << 4.3 << 0 << true << "4.3";
    // The check for a decimal point and the conversion are independent: 5 has no point, yet the
    // conversion still gives 5 × 100 = 500.
    QTest::newRow("whole base") << 5.0 << 2 << false << "500";
    QTest::newRow("base below 1") << 0.5 << 1 << true << "5";
    QTest::newRow("a small number in ordinary form")
        << 2.123456 << -9 << true << ".000000002123456";
}

void TestNumberConversionCalculations::standardToOrdinary() {
    QFETCH(double, base);
    QFETCH(int, index);
    QFETCH(bool, point);
    QFETCH(QString, ordinary);
    QCOMPARE(hasDecimalPoint(base), point);
    QCOMPARE(ordinaryOfStandardForm(base, static_cast<std::int16_t>(index)), ordinary);
}

void TestNumberConversionCalculations::ordinaryToStandard_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<int>("index");
    QTest::newRow("default") << 129.85 << "129.85" << 1.2985 << 2;
    QTest::newRow("example") << 46256.25 << "46256.25" << 4.625625 << 4;
    // The index counts the places the point moves: one to the right for 0.2356, so -1, and two to
    // the left for 129.85, so 2.
    QTest::newRow("below 1") << 0.2356 << "0.2356" << 2.356 << -1;
    QTest::newRow("small") << 0.0004516 << "0.0004516" << 4.516 << -4;
    QTest::newRow("1") << 1.0 << "1" << 1.0 << 0;
    // The mantissa is at least 1 and below 10, so an exact power of ten must move up an index: 10
    // is 1 × 10 to the power 1, not 10 with index 0.
    QTest::newRow("10") << 10.0 << "10" << 1.0 << 1;
    QTest::newRow("5") << 5.0 << "5" << 5.0 << 0;
    QTest::newRow("eight digits kept") << 12345678.0 << "12345678" << 1.2345678 << 7;
    // Zero has no standard form. The calculation puts 1.23456 in its place, in the text as well as
    // the mantissa, so the two still agree.
    QTest::newRow("zero taken as 1.23456") << 0.0 << "1.23456" << 1.23456 << 0;
}

void TestNumberConversionCalculations::ordinaryToStandard() {
    QFETCH(double, value);
    QFETCH(QString, numberText);
    QFETCH(double, mantissa);
    QFETCH(int, index);
    const StandardForm form = toStandardForm(value);
    QCOMPARE(form.numberText, numberText);
    // QCOMPARE on doubles allows a relative difference of about one part in 10 to the power 12, so
    // the last-bit error of scaling by ten does not fail a row.
    QCOMPARE(form.mantissa, mantissa);
    QCOMPARE(static_cast<int>(form.index), index);
}

QTEST_APPLESS_MAIN(TestNumberConversionCalculations)
#include "tst_number_conversion_calculations.moc"
