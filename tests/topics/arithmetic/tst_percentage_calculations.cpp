// The percentages window's results in single precision: a decimal's percentage parts, a
// percentage as a decimal, the money tables year by year and the reliability product.
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "topics/arithmetic/percentage_calculations.h"

#include <QTest>
#include <cmath>

// Checks the figures behind the percentages window without opening it, by calling the calculation
// functions directly. Most slots have a partner ending in _data that fills a table of rows; Qt
// Test runs the slot once per row, and the slot fetches its columns by name and type. Results that
// are text are compared exactly, because they are shown as they stand, while worked numbers are
// compared within a tolerance chosen for their size. The money checks set two ways of working side
// by side: a table rounded to the penny each year and a formula rounded not at all.
class TestPercentageCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each row as well as before each slot without rows, so the reset
    // comes ahead of every check.
    void init() { ResetSharedState(); }

    void parts_data();
    void parts();
    void asDecimal_data();
    void asDecimal();
    void percentageOf();
    void moneyTable_data();
    void moneyTable();
    void compoundedSum_data();
    void compoundedSum();
    void wholePenceNote_data();
    void wholePenceNote();
    void reliability_data();
    void reliability();
};

void TestPercentageCalculations::parts_data() {
    QTest::addColumn<float>("decimal");
    QTest::addColumn<int>("whole");
    QTest::addColumn<float>("fractionLength");
    QTest::addColumn<QString>("wholePercent");
    QTest::addColumn<QString>("fractionPercent");
    QTest::addColumn<QString>("percent");
    // 14.0625 splits into 14 and 0.0625: 14 × 100 = 1400%, 0.0625 × 100 = 6.25%. The fraction
    // length is 400 for a whole unit, so 0.0625 × 400 = 25, and 0.36 in the next rows gives 144.
    QTest::newRow("default") << 14.0625f << 14 << 25.0f << "1400%"
                             << "6.25%"
                             << "1406.25%";
    // Worked on the decimal as entered: no Single rounding shows in the fractional part.
    QTest::newRow("14.36") << 14.36f << 14 << 144.0f << "1400%"
                           << "36%"
                           << "1436%";
    // With no whole part the text is still "0%" and not empty, and the fractional percentage
    // equals the full one.
    QTest::newRow("below one") << 0.36f << 0 << 144.0f << "0%"
                               << "36%"
                               << "36%";
    QTest::newRow("whole") << 3.0f << 3 << 0.0f << "300%"
                           << "0%"
                           << "300%";
    // 250 is also the largest decimal the window accepts for this sub-topic.
    QTest::newRow("the limit") << 250.0f << 250 << 0.0f << "25000%"
                               << "0%"
                               << "25000%";
}

void TestPercentageCalculations::parts() {
    QFETCH(float, decimal);
    QFETCH(float, fractionLength);
    const PercentageParts parts = percentageParts(decimal);
    // QTEST fetches the expected column itself, so "whole" needs no QFETCH; the cast gives the
    // value the column's type, which QTEST requires.
    QTEST(static_cast<int>(parts.whole), "whole");
    // The length may carry a Single's error: near 14 a decimal is held to within about 0.0000005,
    // which × 400 is about 0.0002, inside the 0.001 allowed.
    QVERIFY2(std::abs(parts.fractionLength - fractionLength) < 0.001f,
             qPrintable(QString::number(parts.fractionLength)));
    QTEST(parts.wholePercent, "wholePercent");
    QTEST(parts.fractionPercent, "fractionPercent");
    QTEST(parts.percent, "percent");
}

void TestPercentageCalculations::asDecimal_data() {
    QTest::addColumn<float>("percent");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("default") << 14.0625f << "0.140625";
    // Whole results are written without a decimal point or trailing zeros.
    QTest::newRow("100") << 100.0f << "1";
    QTest::newRow("0") << 0.0f << "0";
}

void TestPercentageCalculations::asDecimal() {
    QFETCH(float, percent);
    QTEST(percentageAsDecimal(percent), "decimal");
}

void TestPercentageCalculations::percentageOf() {
    QCOMPARE(percentageOfText(12.56f, 13), QStringLiteral("96.62"));
    QCOMPARE(percentageOfText(155, 55), QStringLiteral("281.82"));
    QCOMPARE(percentageOfText(100, 155), QStringLiteral("64.52"));
    QCOMPARE(percentageOfText(0, 13), QStringLiteral("0"));
    QCOMPARE(percentageOfText(12, 0), QString());
}

void TestPercentageCalculations::moneyTable_data() {
    QTest::addColumn<double>("initial");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("reduce");
    QTest::addColumn<QList<double>>("openings");
    QTest::addColumn<double>("closing");
    // Each year from the pennies of the year before: £1113.03 and its £61.22 make £1174.25,
    // and a half penny rounds up (1055 × 5.5% = 58.025 gives 58.03).
    QTest::newRow("interest") << 1000.0 << 5.5f << 5 << false
                              << QList<double>{1000, 1055, 1113.03, 1174.25, 1238.83} << 1306.97;
    // The change is rounded before it is taken off: 945 × 5.5% = 51.975 becomes 51.98 and leaves
    // 893.02.
    QTest::newRow("depreciation") << 1000.0 << 5.5f << 5 << true
                                  << QList<double>{1000, 945, 893.02, 843.90, 797.49} << 753.63;
    // No years gives an empty table that closes at the initial sum.
    QTest::newRow("no years") << 1000.0 << 5.5f << 0 << false << QList<double>{} << 1000.0;
    QTest::newRow("no interest") << 1000.0 << 0.0f << 2 << false << QList<double>{1000, 1000}
                                 << 1000.0;
    QTest::newRow("all written off")
        << 1000.0 << 100.0f << 3 << true << QList<double>{1000, 0, 0} << 0.0;
    // The function sets no limit at 100%: 1000 - 1500 = -500, and 150% of -500 taken off again
    // gives -500 + 750 = 250. The window itself restricts the depreciation rate to 100.
    QTest::newRow("beyond all") << 1000.0 << 150.0f << 2 << true << QList<double>{1000, -500}
                                << 250.0;
    // A Single holds 7 figures: the sums of a billion pounds lost their last pounds.
    QTest::newRow("a billion, every penny")
        << 1e9 << 5.5f << 5 << false
        << QList<double>{1e9, 1055000000, 1113025000, 1174241375, 1238824650.63} << 1306960006.41;
    QTest::newRow("a billion written down")
        << 1e9 << 5.5f << 5 << true
        << QList<double>{1e9, 945000000, 893025000, 843908625, 797493650.62} << 753631499.84;
    // A sum typed with pence keeps them: a Single would hold £123456.78 as £123456.80.
    QTest::newRow("six figures and pence")
        << 123456.78 << 5.5f << 2 << false << QList<double>{123456.78, 130246.90} << 137410.48;
}

void TestPercentageCalculations::moneyTable() {
    QFETCH(double, initial);
    QFETCH(float, rate);
    QFETCH(int, years);
    QFETCH(bool, reduce);
    QFETCH(QList<double>, openings);
    QFETCH(double, closing);
    const MoneyTable table = percentageMoneyTable(initial, rate, years, reduce);
    // QCOMPARE leaves the slot when it fails, so the loop cannot index past the end of a shorter
    // table.
    QCOMPARE(table.years.size(), openings.size());
    for (qsizetype k = 0; k < openings.size(); ++k) {
        // 1e-6 is far below a penny yet wider than the spacing of doubles near a thousand million,
        // about 1e-7.
        QVERIFY2(std::abs(table.years[k].opening - openings[k]) < 1e-6,
                 qPrintable(QString::number(table.years[k].opening, 'f', 6)));
        // Each change is whole pence.
        const double scaled = table.years[k].change * 100.0;
        QVERIFY2(std::abs(scaled - std::round(scaled)) < 1e-6, qPrintable(QString::number(scaled)));
    }
    QVERIFY2(std::abs(table.closing - closing) < 1e-6,
             qPrintable(QString::number(table.closing, 'f', 6)));
}

// The formula's sum, from the decimals as entered: a Single's binary error (0.3 is held as
// 0.300000012) leaves no trace, and the sum is not rounded to the penny year by year as the
// table rounds it.
void TestPercentageCalculations::compoundedSum_data() {
    QTest::addColumn<double>("initial");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("reduce");
    QTest::addColumn<double>("sum");
    // 1.055 to the fifth is 1.306960006, so the formula gives £1306.96 where the yearly table
    // reaches £1306.97.
    QTest::newRow("defaults") << 1000.0 << 5.5f << 5 << false << 1000 * std::pow(1.055, 5);
    QTest::newRow("defaults written down")
        << 1000.0 << 5.5f << 5 << true << 1000 * std::pow(0.945, 5);
    // A sum below a penny shows up rounding at once: to the nearest penny 0.001 would become 0.
    QTest::newRow("a tenth of a penny")
        << 0.001 << 5.5f << 5 << false << 0.001 * std::pow(1.055, 5);
    QTest::newRow("a tenth of a penny written down")
        << 0.001 << 5.5f << 5 << true << 0.001 * std::pow(0.945, 5);
    // 0.02 as a Single is 0.01999999955. Used as held for eight years, it would shift the sum by
    // about 4 parts in 10^11, more than the check allows.
    QTest::newRow("0.3 at 0.02%") << 0.3 << 0.02f << 8 << false << 0.3 * std::pow(1.0002, 8);
    QTest::newRow("a million at 0.3%")
        << 1000000.0 << 0.3f << 8 << false << 1e6 * std::pow(1.003, 8);
    QTest::newRow("no years") << 0.02 << 5.5f << 0 << false << 0.02;
    QTest::newRow("all written off") << 1000.0 << 100.0f << 3 << true << 0.0;
}

// The tolerance is relative, so the same check suits a tenth of a penny and a million pounds. For
// a sum of 0 it shrinks to nothing, which is why the comparison is <= and the written-off row must
// come to exactly 0. Seventeen figures in the failure text tell any two doubles apart.
void TestPercentageCalculations::compoundedSum() {
    QFETCH(double, initial);
    QFETCH(float, rate);
    QFETCH(int, years);
    QFETCH(bool, reduce);
    QFETCH(double, sum);
    const double worked = percentageCompoundedSum(initial, rate, years, reduce);
    // A Single's error is a few parts in 10^8; double rounding is far below 10^-12.
    QVERIFY2(std::abs(worked - sum) <= std::abs(sum) * 1e-12,
             qPrintable(QString::number(worked, 'g', 17)));
}

// The formula's sum and the table's, as printed: a note only where they read as two sums.
void TestPercentageCalculations::wholePenceNote_data() {
    QTest::addColumn<double>("initial");
    QTest::addColumn<float>("rate");
    QTest::addColumn<bool>("reduce");
    QTest::addColumn<QString>("note");
    QTest::newRow("interest, a penny apart")
        << 1000.0 << 5.5f << false
        << "The table adds each year's interest in whole pence, so it ends at £1306.97.";
    // The formula gives 753.6315 and the table 753.63; both print as 753.63, so there is nothing
    // to explain.
    QTest::newRow("depreciation, alike") << 1000.0 << 5.5f << true << QString();
    QTest::newRow("no interest, alike") << 1000.0 << 0.0f << false << QString();
}

void TestPercentageCalculations::wholePenceNote() {
    QFETCH(double, initial);
    QFETCH(float, rate);
    QFETCH(bool, reduce);
    QFETCH(QString, note);
    // The sums are compared as printed text, so a difference too small to be seen brings no note.
    const QString formula = FormatValue(percentageCompoundedSum(initial, rate, 5, reduce), 0);
    const QString table = FormatValue(percentageMoneyTable(initial, rate, 5, reduce).closing, 0);
    // The leading :: is needed because the slot of the same name would otherwise hide the
    // function.
    QCOMPARE(::wholePenceNote(formula, table, QStringLiteral("adds each year's interest")), note);
}

void TestPercentageCalculations::reliability_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QList<float>>("factors");
    QTest::addColumn<float>("percent");
    // 0.8 × 0.95 × 0.75 × 0.89 = 0.5073, which is 50.73%.
    QTest::newRow("defaults") << 0.50730f << QList<float>{0.8f, 0.95f, 0.75f, 0.89f} << 50.73f;
    QTest::newRow("example") << 0.848425f << QList<float>{0.95f, 0.97f, 0.99f, 0.93f} << 84.84f;
    QTest::newRow("all 0.99") << 0.960596f << QList<float>{0.99f, 0.99f, 0.99f, 0.99f} << 96.06f;
    QTest::newRow("all halves") << 0.0625f << QList<float>{0.5f, 0.5f, 0.5f, 0.5f} << 6.25f;
    // One factor of 0 brings the product to 0, whatever the others are.
    QTest::newRow("one failed") << 0.0f << QList<float>{0.9f, 0.0f, 0.9f, 0.9f} << 0.0f;
    QTest::newRow("totally reliable") << 1.0f << QList<float>{1, 1, 1, 1} << 100.0f;
}

void TestPercentageCalculations::reliability() {
    QFETCH(float, factor);
    QFETCH(QList<float>, factors);
    QFETCH(float, percent);
    const Reliability result =
        percentageReliability(factors[0], factors[1], factors[2], factors[3]);
    QVERIFY2(std::abs(result.factor - factor) < 0.00001f,
             qPrintable(QString::number(result.factor)));
    // QCOMPARE allows floats a relative difference of about 1 in 100000, so the percentage has to
    // be rounded to two decimals: an unrounded 84.8425 would not match 84.84.
    QCOMPARE(result.percent, percent);
}

// The calculations need no window, so the test runs on a core application without a GUI.
QTEST_GUILESS_MAIN(TestPercentageCalculations)
#include "tst_percentage_calculations.moc"
