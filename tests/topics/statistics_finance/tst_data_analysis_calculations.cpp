// The data analysis statistics: the frequency table's sums, mean, mode (the largest of equal
// highest), the two medians, and the standard deviation worked with rounded figures.
#include "platform/values/random.h"
#include "topics/statistics_finance/data_analysis_calculations.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(std::vector<int>)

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

QTEST_APPLESS_MAIN(TestDataAnalysisCalculations)
#include "tst_data_analysis_calculations.moc"
