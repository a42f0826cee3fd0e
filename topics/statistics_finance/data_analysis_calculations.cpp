// The data analysis window's statistics.
#include "topics/statistics_finance/data_analysis_calculations.h"

#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

std::vector<int> dataAnalysisRandomDigits(int count) {
    std::vector<int> digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(vb::CInt(static_cast<double>(vb::Rnd()) * 9));
    return digits;
}

DataAnalysisFrequencyTable dataAnalysisFrequencyTable(const std::vector<int>& values) {
    DataAnalysisFrequencyTable table;
    for (const int value : values)
        if (value >= 0 && value <= 9)
            ++table.frequencies[static_cast<std::size_t>(value)];
    int highest = 0;
    for (int x = 0; x <= 9; ++x) {
        const int f = table.frequencies[static_cast<std::size_t>(x)];
        table.sumX += x;
        table.sumF += f;
        table.sumXF += x * f;
        if (f >= highest) {
            highest = f;
            table.mode = x;
        }
    }
    table.mean = static_cast<float>(table.sumXF) / static_cast<float>(std::max(table.sumF, 1));
    table.estimatedMedian = (2 * table.mean + static_cast<float>(table.mode)) / 3;
    return table;
}

float dataAnalysisMedian(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n % 2 == 1)
        return static_cast<float>(values[n / 2]);
    return static_cast<float>(values[n / 2 - 1] + values[n / 2]) / 2;
}

DataAnalysisDeviation dataAnalysisDeviation(const std::vector<float>& values) {
    DataAnalysisDeviation out;
    if (values.empty())
        return out;
    const auto twoDecimals = [](double v) { return static_cast<float>(vb::Round(v, 2)); };
    for (const float v : values)
        out.total += twoDecimals(v);
    const auto n = static_cast<float>(values.size());
    out.mean = twoDecimals(out.total / n);
    for (const float v : values) {
        const float d = twoDecimals(twoDecimals(v) - out.mean);
        out.deviations.push_back(d);
        out.squaredDeviations.push_back(d * d);
        out.sumOfSquares += d * d;
    }
    out.variance = out.sumOfSquares / n;
    out.standardDeviation = std::sqrt(out.variance);
    return out;
}
