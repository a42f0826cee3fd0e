// The data analysis window's statistics: a frequency table of whole numbers 0 to 9 with its
// mean, mode and medians, and the seven steps to the standard deviation of twelve values.
#pragma once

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
    float sumOfSquares = 0;
    float variance = 0;
    float standardDeviation = 0;
};
DataAnalysisDeviation dataAnalysisDeviation(const std::vector<float>& values);
