// The number conversion window's results: rounding to decimal places with its two refusals,
// significant figures with the range a number stands for, exponent form, and standard form
// both ways.
#include "common/shared_state.h"
#include "topics/numbers/number_conversion_calculations.h"

#include <QTest>

Q_DECLARE_METATYPE(RoundingOutcome)

class TestNumberConversionCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }

    void rounding_data();
    void rounding();
    void significantFigures_data();
    void significantFigures();
    void exponentToOrdinary_data();
    void exponentToOrdinary();
    void standardToOrdinary_data();
    void standardToOrdinary();
    void ordinaryToStandard_data();
    void ordinaryToStandard();
};

void TestNumberConversionCalculations::rounding_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<RoundingOutcome>("outcome");
    QTest::addColumn<QString>("line");
    const auto rounded = RoundingOutcome::Rounded;
    QTest::newRow("defaults") << 1.2345f << 3 << rounded << "Rounded to  3 Decimal Places = 1.235";
    QTest::newRow("4 places") << 1.2345f << 4 << rounded << "Rounded to  4 Decimal Places = 1.2345";
    QTest::newRow("0 places") << 1.2345f << 0 << rounded << "Rounded to  0 Decimal Places = 1";
    QTest::newRow("carry to a whole number")
        << 1.996f << 2 << rounded << "Rounded to  0 Decimal Places = 2";
    QTest::newRow("trailing zeros dropped")
        << 1.2001f << 3 << rounded << "Rounded to  1 Decimal Places = 1.2";
    QTest::newRow("example") << 1.99567f << 3 << rounded << "Rounded to  3 Decimal Places = 1.996";
    QTest::newRow("too many places") << 1.2345f << 5 << RoundingOutcome::TooManyPlaces << "";
    QTest::newRow("whole number") << 7.0f << 2 << RoundingOutcome::WholeNumber << "";
    QTest::newRow("a million and more") << 1234567.5f << 1 << RoundingOutcome::WholeNumber << "";
}

void TestNumberConversionCalculations::rounding() {
    QFETCH(float, number);
    QFETCH(int, places);
    QFETCH(RoundingOutcome, outcome);
    QFETCH(QString, line);
    const Rounding rounding = roundToPlaces(number, static_cast<std::int16_t>(places));
    QCOMPARE(rounding.outcome, outcome);
    QCOMPARE(rounding.resultLine, line);
}

void TestNumberConversionCalculations::significantFigures_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("defaults") << 1.2345f << 3 << "1.23445"
                              << "1.23455"
                              << "1.23";
    QTest::newRow("whole number") << 6842.0f << 2 << "6841.5"
                                  << "6842.5"
                                  << "6800";
    // Held in single precision, the ends show seven figures.
    QTest::newRow("example") << 6842.561f << 5 << "6842.561"
                             << "6842.562"
                             << "6842.6";
    QTest::newRow("below 1") << 0.0456f << 2 << ".04555"
                             << ".04565"
                             << ".046";
    QTest::newRow("zeros dropped") << 1.2045f << 3 << "1.20445"
                                   << "1.20455"
                                   << "1.2";
    QTest::newRow("more figures than it has") << 6842.0f << 6 << "6841.5"
                                              << "6842.5"
                                              << "6842";
    QTest::newRow("carry past the first figure") << 9.9996f << 3 << "9.99955"
                                                 << "9.99965"
                                                 << "10";
    QTest::newRow("carry of a whole number") << 9999.0f << 2 << "9998.5"
                                             << "9999.5"
                                             << "10000";
    QTest::newRow("zero") << 0.0f << 3 << "-.5"
                          << ".5"
                          << "0";
    QTest::newRow("below 0.0001 in plain digits") << 0.00001234f << 2 << "1.2335E-05"
                                                  << "1.2345E-05"
                                                  << ".000012";
    QTest::newRow("large in plain digits") << 12345678.0f << 3 << "1.234568E+07"
                                           << "1.234568E+07"
                                           << "12300000";
    QTest::newRow("negative") << -2.345f << 2 << "-2.3455"
                              << "-2.3445"
                              << "-2.3";
}

void TestNumberConversionCalculations::significantFigures() {
    QFETCH(float, number);
    QFETCH(int, figures);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, corrected);
    const SignificantFigures result = correctToFigures(number, static_cast<std::int16_t>(figures));
    QCOMPARE(result.low, low);
    QCOMPARE(result.high, high);
    QCOMPARE(result.corrected, corrected);
}

void TestNumberConversionCalculations::exponentToOrdinary_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ordinary");
    QTest::newRow("default") << "123E-2"
                             << " 1.23";
    QTest::newRow("large") << "12.3E+6"
                           << " 12300000";
    QTest::newRow("small stays in exponent form") << "5E-6"
                                                  << " 5E-06";
    QTest::newRow("limit") << "1E+11"
                           << " 100000000000";
    QTest::newRow("negative") << "-6.5E5"
                              << "-650000";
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
    QTest::newRow("whole base") << 5.0 << 2 << false << "500";
    QTest::newRow("base below 1") << 0.5 << 1 << true << "5";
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
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<int>("index");
    QTest::newRow("default") << 129.85f << "129.85" << 1.2985 << 2;
    QTest::newRow("example") << 46256.25f << "46256.25" << 4.625625 << 4;
    QTest::newRow("below 1") << 0.2356f << "0.2356" << 2.356 << -1;
    QTest::newRow("small") << 0.0004516f << "0.0004516" << 4.516 << -4;
    QTest::newRow("1") << 1.0f << "1" << 1.0 << 0;
    QTest::newRow("10") << 10.0f << "10" << 1.0 << 1;
    QTest::newRow("5") << 5.0f << "5" << 5.0 << 0;
    QTest::newRow("zero taken as 1.23456") << 0.0f << "1.23456" << 1.23456 << 0;
}

void TestNumberConversionCalculations::ordinaryToStandard() {
    QFETCH(float, value);
    QFETCH(QString, numberText);
    QFETCH(double, mantissa);
    QFETCH(int, index);
    const StandardForm form = toStandardForm(value);
    QCOMPARE(form.numberText, numberText);
    QCOMPARE(form.mantissa, mantissa);
    QCOMPARE(static_cast<int>(form.index), index);
}

QTEST_APPLESS_MAIN(TestNumberConversionCalculations)
#include "tst_number_conversion_calculations.moc"
