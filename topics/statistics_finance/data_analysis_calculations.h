// The data analysis window's statistics: a frequency table of whole numbers 0 to 9 with its
// mean, mode and medians, and the seven steps to the standard deviation of twelve values.
#pragma once

#include <QString>
#include <array>
#include <vector>

// How often each of the values 0 to 9 occurs, and the measures found from the table.
struct DataAnalysisFrequencyTable {
    std::array<int, 10> frequencies = {};
    int sumX = 0;  // the values 0 to 9 of the table added: always 45
    int sumF = 0;  // the frequencies added: the number of values
    int sumXF = 0; // each value times its frequency, added
    float mean = 0;
    int mode = 0;              // among equal highest frequencies, the largest value
    float estimatedMedian = 0; // (2 × mean + mode) / 3, fair for a moderately skewed set
};
// `count` new whole numbers 0 to 9 from the shared random generator: each a uniform number in
// [0, 1) times 9, rounded halves to even, so 0 and 9 come about half as often as 1 to 8.
std::vector<int> dataAnalysisRandomDigits(int count);

// Values outside 0 to 9 are not counted. An empty set has the mean 0.
DataAnalysisFrequencyTable dataAnalysisFrequencyTable(const std::vector<int>& values);
// The middle of the sorted values: the average of the two middle ones when their number is
// even. An empty set gives 0.
float dataAnalysisMedian(std::vector<int> values);

// The standard deviation worked as the calculations panel shows it: the mean and every
// deviation rounded to 2 decimals (halves to even) before they are used, the variance over the
// number of values.
struct DataAnalysisDeviation {
    float total = 0;
    float mean = 0;                       // rounded to 2 decimals
    std::vector<float> deviations;        // value − mean, rounded to 2 decimals
    std::vector<float> squaredDeviations; // of the rounded deviations, not rounded
    float sumOfSquares = 0;               // of the squares as printed, to 4 decimals
    float variance = 0;
    float standardDeviation = 0;
};
DataAnalysisDeviation dataAnalysisDeviation(const std::vector<float>& values);
// A deviation as its row prints it: a sign before a positive one ("+1.25"), none before 0.
QString dataAnalysisDeviationText(float deviation);
// A squared deviation with every decimal it has (a deviation of two decimals squares to at most
// four: 0.33² is 0.1089), at least two, so that the printed squares add up to the total.
QString dataAnalysisSquareText(float square);

// ---- pie chart ----

// One slice of the pie: its share of the circle, the whole degrees its labels show and where
// it starts and ends. The whole degrees are the shares rounded so that the ten add up to 360
// (the largest remainders rounded up), and the slices are drawn with them, so each label is
// the angle of its slice.
struct DataAnalysisPieSlice {
    int value = 0;
    float angle = 0; // value × slice factor, in degrees
    int labelDegrees = 0;
    float startDegrees = 0;
    int endDegrees = 0;
};
struct DataAnalysisPie {
    int total = 0;
    float sliceFactor = 0; // 360 / total, degrees per unit of value
    std::vector<DataAnalysisPieSlice> slices;
};
// The slices of a pie of whole values of 1 and more, laid from 0 degrees (the first slice is
// drawn from 0.001, as a closed slice cannot start at 0) and closing at 360.
DataAnalysisPie dataAnalysisPie(const std::vector<int>& values);

// ---- probability ----

// A fraction numerator / denominator in its lowest terms (0 over d gives 0 over 1).
struct DataAnalysisFraction {
    int numerator = 0;
    int denominator = 1;
};
DataAnalysisFraction dataAnalysisReduced(int numerator, int denominator);

// The chance that every one of `dice` dice shows one chosen number: 1 over 6 to the power.
long long dataAnalysisDiceOutcomes(int dice);
// Successes over throws as the picture prints it: 0 without throws; rounded to four decimals
// for five or six dice, whose ratios are small.
float dataAnalysisSuccessRatio(int successes, int throws, int dice);

// ---- quartiles ----

// A value from a range as the quartile drawing makes it: Int((max − min) × r) + min, rounded
// halves to even.
int dataAnalysisRangeValue(float rangeMin, float rangeMax, float random);
// The values in descending order.
std::vector<int> dataAnalysisDescending(std::vector<int> values);

// ---- cumulative frequency and box plot ----

struct DataAnalysisClass {
    int lower = 0;
    int upper = 0;
    int count = 0;      // values that fall in the class
    int frequency = 0;  // the count: the table's frequency is the values counted
    int cumulative = 0; // running total of the frequencies
};
// Ten contiguous classes of width about range / 10 from 0 to the range, their counts of
// `values` and the running totals, which end at the number of values.
std::vector<DataAnalysisClass> dataAnalysisClasses(float range, const std::vector<int>& values);
// The five positions of a box plot of ascending values (the 1st, 250th, 500th, 750th and
// 1000th of 1000): each scaled so the five add up to about 1100 units, placed with the median
// at x 230. Without values, or with a sum of 0, every mark stands at 230.
struct DataAnalysisBoxPlot {
    std::array<int, 5> values = {};
    std::array<int, 5> x = {};
};
DataAnalysisBoxPlot dataAnalysisBoxPlot(const std::vector<int>& ascending);

// ---- continuous even distribution ----

// (upper − lower) × r + lower: from lower up to but not including upper.
float dataAnalysisActualValue(float lower, float upper, float random);
// Int(lower + (upper + 1 − lower) × r): every whole number from lower to upper alike.
int dataAnalysisRoundedDownValue(float lower, float upper, float random);
// The whole number a row of the distribution shows for the random fraction: the value rounded
// down (`roundedDown`), or the actual value rounded to the nearest whole number (halves away from
// 0).
int dataAnalysisRowValue(float lower, float upper, float random, bool roundedDown);
// The random fraction as the rows of both methods print it, short without the leading 0
// (".877"): at least three significant figures, and more where fewer would work out to another
// whole number than either method's row shows.
QString dataAnalysisFractionText(float lower, float upper, float random);
// The value a rounded-down row works out to, with two decimals, or more where two would round
// it up to the next whole number (47.996 to 48.00, whose whole part is not the row's 47).
QString dataAnalysisWorkedValueText(double worked, int wholePart);
// The value an actual-value row works out to, with two decimals, or more where two would round
// to another nearest whole number than the row's (47.498 to 47.50, which reads 48, not 47).
QString dataAnalysisNearestValueText(double worked, int nearest);

// ---- sampling theory ----

// The upper-tail areas of the standard normal distribution for z = 0.0 to 3.0 in tenths.
const std::array<float, 31>& dataAnalysisTailAreas();
struct DataAnalysisSample {
    float mean = 0;
    float sumOfSquares = 0;
    float standardDeviation = 0; // over the number of shops
    bool spread = false;         // the sales differ, so P can be found
    float p = 0;                 // tolerance × √N / SD, as two decimals show it
    // The operands of P as its line prints them: √N and the SD carry two figures more than P
    // shows, and P is worked from them as printed ("0.80 × 4.8990 / 2.9718 = 1.32").
    QString rootText;
    QString deviationText;
    float tailArea = 0;    // the table's entry for P cut to one decimal; 0 beyond 3.0
    int tableRow = -1;     // that entry's row in tenths of P (11 for a P of 1.19); -1 beyond
    float probability = 0; // per cent: (1 − 2 × tail area) × 100
};
// A sample of sales with the tolerance tested about its mean. Equal sales (no spread), or a P
// of 3.1 or more, lie beyond the table: the sample is taken as the population, 100%.
DataAnalysisSample dataAnalysisSample(const std::vector<int>& sales, float tolerance);

// ---- correlation ----

// The sums are exact for values of two decimals: the squares and products to four.
struct DataAnalysisCorrelation {
    double sumX = 0, sumY = 0, sumX2 = 0, sumY2 = 0, sumXY = 0, sumXPlusY = 0, sumXPlusY2 = 0;
    float r = 0;          // worked from the sums as printed (two decimals), with its sign
    bool defined = false; // false when either variable does not vary
};
DataAnalysisCorrelation dataAnalysisCorrelation(const std::vector<float>& x,
                                                const std::vector<float>& y);

// ---- moving average ----

struct DataAnalysisMovingAverage {
    std::vector<float> windowSums; // element i (points to weeks): the points weeks ending at i
    std::vector<float> averages;   // element i: the average placed at week i, 0 where none
};
// `data` holds weeks 0 to W; each window of `points` weeks ending at week i (points to W) is
// summed, and its average is placed at week i − points div 2, the middle of its range.
DataAnalysisMovingAverage dataAnalysisMovingAverage(const std::vector<float>& data, int points);

// ---- seasonality ----

struct DataAnalysisTrend {
    float sumY = 0, sumX = 0, sumXY = 0, sumX2 = 0;
    float slope = 0;     // m, rounded to 2 decimals
    float intercept = 0; // c, from the rounded m, rounded to 2 decimals
    std::vector<float> trend;
    std::vector<float> deviations;
    std::array<float, 4> correction = {}; // the average deviation of each quarter of the year
};
// The least-squares trend t = m·x + c of quarterly data against the quarter index x = 0, 1, ...
DataAnalysisTrend dataAnalysisTrend(const std::vector<float>& data);
