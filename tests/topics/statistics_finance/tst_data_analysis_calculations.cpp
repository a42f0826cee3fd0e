// The data analysis statistics: the frequency table's sums, mean, mode (the largest of equal
// highest), the two medians, the standard deviation worked with rounded figures, and the sums
// of the other sub-topics: pie slices, reduced fractions, dice, class intervals and box plot,
// even distribution, sampling, correlation, moving average and seasonal trend.
#include "platform/values/random.h"
#include "topics/statistics_finance/data_analysis_calculations.h"
#include "topics/statistics_finance/hundredths_text.h"

#include <QTest>
#include <cmath>

class TestDataAnalysisCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frequencyTable_data();
    void frequencyTable();
    void median_data();
    void median();
    void randomDigitsFillTheTable();
    void randomDigitsRoundHalvesToEven();
    void equalValuesHaveNoDeviation();
    void deviationUsesTheRoundedMean();
    void pieClosesAt360();
    void reducedFraction_data();
    void reducedFraction();
    void diceRatio_data();
    void diceRatio();
    void classIntervals_data();
    void classIntervals();
    void classFrequenciesCountTheValues();
    void boxPlotPlacesTheMedianAt230();
    void evenDistribution_data();
    void evenDistribution();
    void evenDistributionActualRowIsRoundedOnce();
    void evenDistributionFraction_data();
    void evenDistributionFraction();
    void evenDistributionWorkedValue_data();
    void evenDistributionWorkedValue();
    void evenDistributionNearestValue_data();
    void evenDistributionNearestValue();
    void sampling_data();
    void sampling();
    void samplingLineWorksOutAsPrinted();
    void tableValuesHaveTwoDecimals_data();
    void tableValuesHaveTwoDecimals();
    void correlation_data();
    void correlation();
    void movingAverage_data();
    void movingAverage();
    void seasonalTrend();
};

void TestDataAnalysisCalculations::frequencyTable_data() {
    QTest::addColumn<std::vector<int>>("values");
    QTest::addColumn<int>("sumF");
    QTest::addColumn<int>("sumXF");
    QTest::addColumn<float>("mean");
    QTest::addColumn<int>("mode");
    QTest::newRow("one of each") << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10 << 45
                                 << 4.5f << 9;
    QTest::newRow("tie, largest wins") << std::vector<int>{2, 2, 7, 7, 3} << 5 << 21 << 4.2f << 7;
    QTest::newRow("single mode") << std::vector<int>{1, 1, 1, 9} << 4 << 12 << 3.0f << 1;
    QTest::newRow("out of range not counted") << std::vector<int>{-1, 10, 4} << 1 << 4 << 4.0f << 4;
    QTest::newRow("empty") << std::vector<int>{} << 0 << 0 << 0.0f << 9;
}

void TestDataAnalysisCalculations::frequencyTable() {
    QFETCH(std::vector<int>, values);
    QFETCH(int, sumF);
    QFETCH(int, sumXF);
    QFETCH(float, mean);
    QFETCH(int, mode);
    const DataAnalysisFrequencyTable table = dataAnalysisFrequencyTable(values);
    QCOMPARE(table.sumX, 45);
    QCOMPARE(table.sumF, sumF);
    QCOMPARE(table.sumXF, sumXF);
    QCOMPARE(table.mean, mean);
    QCOMPARE(table.mode, mode);
    QCOMPARE(table.estimatedMedian, (2 * mean + static_cast<float>(mode)) / 3);
    int added = 0;
    for (const int f : table.frequencies)
        added += f;
    QCOMPARE(added, sumF);
}

void TestDataAnalysisCalculations::median_data() {
    QTest::addColumn<std::vector<int>>("values");
    QTest::addColumn<float>("median");
    QTest::newRow("odd count") << std::vector<int>{9, 1, 5} << 5.0f;
    QTest::newRow("even count, halves") << std::vector<int>{4, 5, 0, 9} << 4.5f;
    QTest::newRow("even count, whole") << std::vector<int>{3, 3, 8, 1} << 3.0f;
    QTest::newRow("empty") << std::vector<int>{} << 0.0f;
}

void TestDataAnalysisCalculations::median() {
    QFETCH(std::vector<int>, values);
    QFETCH(float, median);
    QCOMPARE(dataAnalysisMedian(values), median);
}

// A hundred seeded digits fill a table of a hundred, and the end values come about half as
// often as the inner ones.
void TestDataAnalysisCalculations::randomDigitsFillTheTable() {
    vb::seedRandomForTests(78);
    const DataAnalysisFrequencyTable table =
        dataAnalysisFrequencyTable(dataAnalysisRandomDigits(100));
    QCOMPARE(table.sumF, 100);
    const DataAnalysisFrequencyTable large =
        dataAnalysisFrequencyTable(dataAnalysisRandomDigits(90000));
    QCOMPARE(large.sumF, 90000);
    const double inner = (large.sumF - large.frequencies[0] - large.frequencies[9]) / 8.0;
    QVERIFY(std::abs(large.frequencies[0] / inner - 0.5) < 0.05);
    QVERIFY(std::abs(large.frequencies[9] / inner - 0.5) < 0.05);
    vb::resetRandomForTests();
}

void TestDataAnalysisCalculations::randomDigitsRoundHalvesToEven() {
    // 0.5 × 9 = 4.5 goes to the even 4, not 5; the others to the nearest whole number.
    vb::scriptRandomForTests({0.5f, 0.25f, 0.75f, 0.99f, 0.0f});
    QCOMPARE(dataAnalysisRandomDigits(5), (std::vector<int>{4, 2, 7, 9, 0}));
    vb::resetRandomForTests();
}

void TestDataAnalysisCalculations::equalValuesHaveNoDeviation() {
    const DataAnalysisDeviation d = dataAnalysisDeviation(std::vector<float>(12, 6.0f));
    QCOMPARE(d.total, 72.0f);
    QCOMPARE(d.mean, 6.0f);
    for (const float deviation : d.deviations)
        QCOMPARE(deviation, 0.0f);
    QCOMPARE(d.sumOfSquares, 0.0f);
    QCOMPARE(d.standardDeviation, 0.0f);
}

// A mean that is not whole is rounded to 2 decimals, and the deviations use that figure.
void TestDataAnalysisCalculations::deviationUsesTheRoundedMean() {
    const std::vector<float> values{1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10}; // total 62
    const DataAnalysisDeviation d = dataAnalysisDeviation(values);
    QCOMPARE(d.total, 62.0f);
    QCOMPARE(d.mean, 5.17f);
    QCOMPARE(d.deviations.front(), -4.17f);
    QCOMPARE(d.deviations.back(), 4.83f);
    float sum = 0;
    for (const float v : values)
        sum += (v - 5.17f) * (v - 5.17f);
    QVERIFY(qAbs(d.sumOfSquares - sum) < 1e-3f);
    QVERIFY(qAbs(d.variance - sum / 12) < 1e-3f);
    QVERIFY(qAbs(d.standardDeviation - std::sqrt(sum / 12)) < 1e-3f);
}

// The slices' whole degrees add up to 360, each its share rounded up or down (the largest
// remainders up), and each slice is drawn over the degrees its label shows.
void TestDataAnalysisCalculations::pieClosesAt360() {
    const std::vector<std::vector<int>> pies = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 351},           // whole shares
        {1, 1, 1, 1, 1, 1, 1},                      // 51.43 each: three of them 52
        {37, 82, 5, 64, 19, 91, 23, 48, 77, 12},    // random values 1 to 100
        {100, 100, 100, 100, 100, 100, 1, 1, 1, 1}, // the slices of 1 under a degree
    };
    for (const std::vector<int>& values : pies) {
        const DataAnalysisPie pie = dataAnalysisPie(values);
        int sum = 0;
        int end = 0;
        for (const DataAnalysisPieSlice& slice : pie.slices) {
            const double exact = 360.0 * slice.value / pie.total;
            QVERIFY2(slice.labelDegrees == std::floor(exact) ||
                         slice.labelDegrees == std::ceil(exact),
                     qPrintable(QString::number(exact)));
            sum += slice.labelDegrees;
            QCOMPARE(slice.endDegrees, end + slice.labelDegrees);
            end = slice.endDegrees;
        }
        QCOMPARE(sum, 360);
        QCOMPARE(pie.slices.back().endDegrees, 360);
        QCOMPARE(pie.slices.front().startDegrees, 0.001f);
    }
    const DataAnalysisPie sevenths = dataAnalysisPie({1, 1, 1, 1, 1, 1, 1});
    QCOMPARE(sevenths.slices[0].labelDegrees, 52);
    QCOMPARE(sevenths.slices[2].labelDegrees, 52);
    QCOMPARE(sevenths.slices[3].labelDegrees, 51);
    QVERIFY(dataAnalysisPie({}).slices.empty());
}

void TestDataAnalysisCalculations::reducedFraction_data() {
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("reducedNumerator");
    QTest::addColumn<int>("reducedDenominator");
    QTest::newRow("2/8") << 2 << 8 << 1 << 4;
    QTest::newRow("6/8") << 6 << 8 << 3 << 4;
    QTest::newRow("3/8 stays") << 3 << 8 << 3 << 8;
    QTest::newRow("8/8") << 8 << 8 << 1 << 1;
    QTest::newRow("no hits") << 0 << 8 << 0 << 1;
}

void TestDataAnalysisCalculations::reducedFraction() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    const DataAnalysisFraction f = dataAnalysisReduced(numerator, denominator);
    QTEST(f.numerator, "reducedNumerator");
    QTEST(f.denominator, "reducedDenominator");
}

void TestDataAnalysisCalculations::diceRatio_data() {
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("throws");
    QTest::addColumn<int>("dice");
    QTest::addColumn<float>("ratio");
    QTest::newRow("no throws") << 0 << 0 << 2 << 0.0f;
    QTest::newRow("four dice in full") << 1 << 3 << 4 << 1.0f / 3.0f;
    QTest::newRow("five dice to four places") << 1 << 3 << 5 << 0.3333f;
    QTest::newRow("six dice to four places") << 2 << 3 << 6 << 0.6667f;
}

void TestDataAnalysisCalculations::diceRatio() {
    QFETCH(int, successes);
    QFETCH(int, throws);
    QFETCH(int, dice);
    QTEST(dataAnalysisSuccessRatio(successes, throws, dice), "ratio");
    QCOMPARE(dataAnalysisDiceOutcomes(6), 46656LL);
    QCOMPARE(dataAnalysisDiceOutcomes(2), 36LL);
}

void TestDataAnalysisCalculations::classIntervals_data() {
    QTest::addColumn<float>("range");
    QTest::addColumn<QList<int>>("bounds"); // lower and upper of each of the ten classes
    QTest::newRow("10: one or two values each")
        << 10.0f << QList<int>{0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
    QTest::newRow("25: 2.5 a class, rounded")
        << 25.0f
        << QList<int>{0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 25};
    QTest::newRow("100") << 100.0f << QList<int>{0,  10, 11, 20, 21, 30, 31, 40, 41, 50,
                                                 51, 60, 61, 70, 71, 80, 81, 90, 91, 100};
    QTest::newRow("480") << 480.0f << QList<int>{0,   48,  49,  96,  97,  144, 145, 192, 193, 240,
                                                 241, 288, 289, 336, 337, 384, 385, 432, 433, 480};
}

// The classes run from 0 to the range without a gap or an overlap: every whole value is
// counted once.
void TestDataAnalysisCalculations::classIntervals() {
    QFETCH(float, range);
    QFETCH(QList<int>, bounds);
    std::vector<int> everyValue;
    for (int v = 0; v <= static_cast<int>(range); ++v)
        everyValue.push_back(v);
    const std::vector<DataAnalysisClass> classes = dataAnalysisClasses(range, everyValue);
    QCOMPARE(classes.size(), std::size_t(10));
    QList<int> got;
    int counted = 0;
    for (const DataAnalysisClass& c : classes) {
        got << c.lower << c.upper;
        QCOMPARE(c.count, c.upper - c.lower + 1);
        counted += c.count;
    }
    QCOMPARE(got, bounds);
    QCOMPARE(counted, static_cast<int>(everyValue.size()));
    QCOMPARE(dataAnalysisClasses(range, {}).back().cumulative, 0); // no division by zero
}

// The table's frequencies are the values counted: the cumulative column ends at the number of
// values (1000, not 1002), and the polygon passes a quarter, half and three quarters of them in
// the classes of the box plot's quartiles, as one data set.
void TestDataAnalysisCalculations::classFrequenciesCountTheValues() {
    std::vector<int> values;
    for (int k = 1; k <= 1000; ++k)
        values.push_back(k / 4); // 0 to 250, ascending
    const std::vector<DataAnalysisClass> classes = dataAnalysisClasses(250, values);
    QCOMPARE(classes.back().cumulative, 1000);
    int running = 0;
    for (const DataAnalysisClass& c : classes) {
        QCOMPARE(c.frequency, c.count);
        running += c.frequency;
        QCOMPARE(c.cumulative, running);
    }
    const DataAnalysisBoxPlot box = dataAnalysisBoxPlot(values);
    const std::array<int, 3> share = {250, 500, 750};
    for (std::size_t q = 0; q < 3; ++q) {
        const int quartile = box.values[q + 1];
        for (const DataAnalysisClass& c : classes) {
            if (quartile < c.lower || quartile > c.upper)
                continue;
            QVERIFY2(c.cumulative - c.frequency <= share[q] && share[q] <= c.cumulative,
                     qPrintable(QStringLiteral("quartile %1 in %2 to %3: %4 to %5")
                                    .arg(quartile)
                                    .arg(c.lower)
                                    .arg(c.upper)
                                    .arg(c.cumulative - c.frequency)
                                    .arg(c.cumulative)));
        }
    }
}

void TestDataAnalysisCalculations::boxPlotPlacesTheMedianAt230() {
    std::vector<int> values;
    for (int k = 1; k <= 1000; ++k)
        values.push_back(k / 4); // 0 to 250, ascending
    const DataAnalysisBoxPlot box = dataAnalysisBoxPlot(values);
    QCOMPARE(box.values, (std::array<int, 5>{0, 62, 125, 187, 250}));
    QCOMPARE(box.x[2], 230);
    QVERIFY(box.x[0] < box.x[1] && box.x[1] < box.x[2] && box.x[3] < box.x[4]);
    // 1100 units over the sum 624: 125 sits 220 from 0.
    QCOMPARE(box.x[2] - box.x[0], 220);
    const DataAnalysisBoxPlot zero = dataAnalysisBoxPlot(std::vector<int>(1000, 0));
    QCOMPARE(zero.x, (std::array<int, 5>{230, 230, 230, 230, 230}));
}

void TestDataAnalysisCalculations::evenDistribution_data() {
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("random");
    QTest::addColumn<float>("actual");
    QTest::addColumn<int>("roundedDown");
    QTest::newRow("0 gives the lower value") << -25.0f << 50.0f << 0.0f << -25.0f << -25;
    QTest::newRow("just below 1") << -25.0f << 50.0f << 0.9999f << 49.9925f << 50;
    QTest::newRow("0.37") << -25.0f << 50.0f << 0.37f << 2.75f << 3;
    QTest::newRow("lower above upper") << 50.0f << -25.0f << 0.9999f << -24.9925f << -24;
}

void TestDataAnalysisCalculations::evenDistribution() {
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(float, random);
    QFETCH(float, actual);
    QVERIFY(qAbs(dataAnalysisActualValue(lower, upper, random) - actual) < 1e-3f);
    QTEST(dataAnalysisRoundedDownValue(lower, upper, random), "roundedDown");
}

// The actual method's row is the value rounded once to the nearest whole number: 47.497 is 47,
// where rounding it to 47.50 first made 48.
void TestDataAnalysisCalculations::evenDistributionActualRowIsRoundedOnce() {
    QCOMPARE(dataAnalysisRowValue(19.79f, 50, 0.91716f, false), 47);
    QCOMPARE(dataAnalysisRowValue(0.6037f, -0.00561f, 0.16235f, false), 1);
    QCOMPARE(dataAnalysisRowValue(-25, 50, 0.5f, false), 13);
}

void TestDataAnalysisCalculations::evenDistributionFraction_data() {
    QTest::addColumn<float>("random");
    QTest::addColumn<QString>("printed");
    // Between -25 and 50: three figures give both rows' numbers (40.75 -> 41, 41.63 -> 41).
    QTest::newRow("three figures") << 0.87666f << ".877";
    // 66.001/76 rounded down is 41, and 76 × .868 - 25 or 76 × .8684 - 25 are below 41.
    QTest::newRow("five figures to reach the row's whole number") << 0.8684342f << ".86843";
    QTest::newRow("a half, as the page writes it") << 0.5f << ".50";
    QTest::newRow("none") << 0.0f << "0";
}

// The fraction a row prints works out, by either method, to the whole number the row shows.
void TestDataAnalysisCalculations::evenDistributionFraction() {
    QFETCH(float, random);
    const float lower = -25;
    const float upper = 50;
    const QString text = dataAnalysisFractionText(lower, upper, random);
    QTEST(text, "printed");
    for (const bool roundedDown : {false, true})
        QCOMPARE(dataAnalysisRowValue(lower, upper, text.toFloat(), roundedDown),
                 dataAnalysisRowValue(lower, upper, random, roundedDown));
}

void TestDataAnalysisCalculations::evenDistributionWorkedValue_data() {
    QTest::addColumn<double>("worked");
    QTest::addColumn<int>("wholePart");
    QTest::addColumn<QString>("printed");
    QTest::newRow("two decimals") << 48.112 << 48 << "48.11";
    QTest::newRow("negative") << -19.1912 << -20 << "-19.19";
    // Two decimals would read 41.00 and 21.00, whose whole parts are not the row's.
    QTest::newRow("just below a whole number") << 40.996 << 40 << "40.996";
    QTest::newRow("just below a negative whole number") << -20.0004 << -21 << "-20.0004";
}

// The rounded-down row's value reads as its worked value, and its whole part is the row's.
void TestDataAnalysisCalculations::evenDistributionWorkedValue() {
    QFETCH(double, worked);
    QFETCH(int, wholePart);
    QTEST(dataAnalysisWorkedValueText(worked, wholePart), "printed");
}

void TestDataAnalysisCalculations::evenDistributionNearestValue_data() {
    QTest::addColumn<double>("worked");
    QTest::addColumn<int>("nearest");
    QTest::addColumn<QString>("printed");
    QTest::newRow("the default row: -25 + 75 × .0174") << -23.695 << -24 << "-23.70";
    QTest::newRow("two decimals") << 48.112 << 48 << "48.11";
    // Two decimals would read 47.50, which is nearest 48, not the row's 47.
    QTest::newRow("just below a half") << 47.498 << 47 << "47.498";
    QTest::newRow("just above a negative half") << -20.4996 << -20 << "-20.4996";
}

// The actual-value row's value reads as its worked value and rounds to the row's number.
void TestDataAnalysisCalculations::evenDistributionNearestValue() {
    QFETCH(double, worked);
    QFETCH(int, nearest);
    QTEST(dataAnalysisNearestValueText(worked, nearest), "printed");
}

void TestDataAnalysisCalculations::sampling_data() {
    QTest::addColumn<std::vector<int>>("sales");
    QTest::addColumn<float>("tolerance");
    QTest::addColumn<float>("p");
    QTest::addColumn<float>("tailArea");
    QTest::addColumn<int>("tableRow");
    QTest::addColumn<float>("probability");
    // SD of {1, 3} is 1; P = 0.5 × √2 = 0.71, z 0.7.
    QTest::newRow("P 0.71") << std::vector<int>{1, 3} << 0.5f << 0.71f << 0.242f << 7 << 51.6f;
    // SD of {1, 3, 1, 3} is 1; P = 0.675 × 2 = 1.35 takes z 1.3.
    QTest::newRow("P 1.35") << std::vector<int>{1, 3, 1, 3} << 0.675f << 1.35f << 0.0968f << 13
                            << 80.64f;
    QTest::newRow("P beyond the table")
        << std::vector<int>{1, 3, 1, 3} << 1.6f << 3.2f << 0.0f << -1 << 100.0f;
    QTest::newRow("equal sales") << std::vector<int>{6, 6, 6, 6, 6} << 0.8f << 0.0f << 0.0f << -1
                                 << 100.0f;
}

void TestDataAnalysisCalculations::sampling() {
    QFETCH(std::vector<int>, sales);
    QFETCH(float, tolerance);
    QFETCH(float, p);
    QFETCH(float, tailArea);
    QFETCH(int, tableRow);
    QFETCH(float, probability);
    const DataAnalysisSample s = dataAnalysisSample(sales, tolerance);
    QVERIFY2(qAbs(s.p - p) < 1e-4f, qPrintable(QString::number(s.p)));
    QCOMPARE(s.tailArea, tailArea);
    QCOMPARE(s.tableRow, tableRow);
    QVERIFY2(qAbs(s.probability - probability) < 1e-3f, qPrintable(QString::number(s.probability)));
    QCOMPARE(dataAnalysisTailAreas()[0], 0.5f);
    QCOMPARE(dataAnalysisTailAreas()[30], 0.00135f);
}

// P's line prints √N and the standard deviation with two figures more than P, and P is worked
// from them: with √6 and the SD printed 2.45 and 1.07, 0.80 × 2.45 / 1.07 is 1.83, not the 1.84
// the exact values give.
void TestDataAnalysisCalculations::samplingLineWorksOutAsPrinted() {
    const DataAnalysisSample s = dataAnalysisSample({9, 7, 8, 6, 7, 6}, 0.8f);
    QCOMPARE(s.rootText, QStringLiteral("2.4495"));
    QCOMPARE(s.deviationText, QStringLiteral("1.0672"));
    QVERIFY2(qAbs(s.p - 1.84f) < 1e-4f, qPrintable(QString::number(s.p)));
    QVERIFY(std::abs(0.8 * s.rootText.toDouble() / s.deviationText.toDouble() - 1.84) <= 0.005);
}

// A table's column reads in one form: every value with two decimals.
void TestDataAnalysisCalculations::tableValuesHaveTwoDecimals_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 15.3f << "15.30";
    QTest::newRow("whole") << 13.0f << "13.00";
    QTest::newRow("two decimals") << 2.49f << "2.49";
    QTest::newRow("rounded") << 45.434f << "45.43";
    QTest::newRow("negative") << -1.5f << "-1.50";
    QTest::newRow("rounds to nothing") << -0.004f << "0.00";
}

void TestDataAnalysisCalculations::tableValuesHaveTwoDecimals() {
    QFETCH(float, value);
    QTEST(twoDecimals(value), "text");
}

void TestDataAnalysisCalculations::correlation_data() {
    QTest::addColumn<std::vector<float>>("x");
    QTest::addColumn<std::vector<float>>("y");
    QTest::addColumn<float>("r");
    QTest::addColumn<bool>("defined");
    QTest::newRow("linear") << std::vector<float>{1, 2, 3} << std::vector<float>{2, 4, 6} << 1.0f
                            << true;
    QTest::newRow("negative keeps its sign")
        << std::vector<float>{1, 2, 3} << std::vector<float>{6, 4, 2} << -1.0f << true;
    QTest::newRow("no spread") << std::vector<float>{2, 2, 2} << std::vector<float>{1, 2, 3} << 0.0f
                               << false;
}

void TestDataAnalysisCalculations::correlation() {
    QFETCH(std::vector<float>, x);
    QFETCH(std::vector<float>, y);
    QFETCH(float, r);
    const DataAnalysisCorrelation c = dataAnalysisCorrelation(x, y);
    QVERIFY(qAbs(c.r - r) < 1e-5f);
    QTEST(c.defined, "defined");
    // The check identities of the sums.
    QVERIFY(qAbs(c.sumX + c.sumY - c.sumXPlusY) < 1e-3f);
    QVERIFY(qAbs(c.sumX2 + c.sumY2 + 2 * c.sumXY - c.sumXPlusY2) < 1e-2f);
}

void TestDataAnalysisCalculations::movingAverage_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("firstAverageWeek");
    QTest::newRow("odd N: week i - 2") << 5 << 3;
    QTest::newRow("even N: week i - 3") << 6 << 3;
}

void TestDataAnalysisCalculations::movingAverage() {
    QFETCH(int, points);
    QFETCH(int, firstAverageWeek);
    std::vector<float> data;
    for (int i = 0; i <= 20; ++i)
        data.push_back(static_cast<float>(i)); // week i holds i
    const DataAnalysisMovingAverage ma = dataAnalysisMovingAverage(data, points);
    QCOMPARE(ma.windowSums[static_cast<std::size_t>(points - 1)], 0.0f);
    // Weeks 1 to N add up to N(N + 1) / 2.
    QCOMPARE(ma.windowSums[static_cast<std::size_t>(points)], points * (points + 1) / 2.0f);
    QCOMPARE(ma.windowSums[20], static_cast<float>(points * (41 - points)) / 2);
    QCOMPARE(ma.averages[static_cast<std::size_t>(firstAverageWeek - 1)], 0.0f);
    QCOMPARE(ma.averages[static_cast<std::size_t>(firstAverageWeek)], (points + 1) / 2.0f);
    QCOMPARE(ma.averages.size(), data.size());
}

void TestDataAnalysisCalculations::seasonalTrend() {
    // Quarter i holds 2i + 1 plus a seasonal swing that cancels over each year.
    const std::array<float, 4> swing = {-1, 1, -2, 2};
    std::vector<float> data;
    for (int i = 0; i < 12; ++i)
        data.push_back(2.0f * static_cast<float>(i) + 1 + swing[static_cast<std::size_t>(i % 4)]);
    const DataAnalysisTrend t = dataAnalysisTrend(data);
    QCOMPARE(t.sumX, 66.0f);
    QCOMPARE(t.sumX2, 506.0f);
    QVERIFY(qAbs(t.slope - 2.06f) < 1e-4f); // the swing rises within the year
    float total = 0;
    for (const float d : t.deviations)
        total += d;
    QVERIFY(qAbs(total) <= 12 * 0.005f + 1e-4f);
    QCOMPARE(t.trend[0], t.intercept);
    QVERIFY(t.correction[3] > 0 && t.correction[2] < 0);
    // Four quarters: each factor is that quarter's single deviation.
    const DataAnalysisTrend year = dataAnalysisTrend({1, 2, 3, 4});
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(year.correction[k], year.deviations[k]);
}

QTEST_APPLESS_MAIN(TestDataAnalysisCalculations)
#include "tst_data_analysis_calculations.moc"
