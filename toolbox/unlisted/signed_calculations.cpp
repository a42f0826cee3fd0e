// The signed-number sums and differences and their rows.
#include "toolbox/unlisted/signed_calculations.h"

#include "toolbox/plain_number_text.h"

// Folds a list of numbers into one total or difference, which the row functions turn into text.
double signedSum(std::span<const double> values) {
    double sum = 0;
    for (const double value : values) {
        if (value != 0)
            sum += value;
    }
    return sum;
}

double signedDifference(std::span<const std::optional<double>> values) {
    // An empty list has no front() to read and no subspan(1) to take.
    if (values.empty())
        return 0;
    // Values 10, not entered and 4 give 10 - 0 - 4 = 6.
    double difference = values.front().value_or(0);
    for (const std::optional<double>& value : values.subspan(1))
        difference -= value.value_or(0);
    return difference;
}

CalculatorResults signedSumResults(std::span<const double> values) {
    return {{QStringLiteral("Total"), plainNumberText(signedSum(values), -1)}};
}

CalculatorResults signedDifferenceResults(std::span<const std::optional<double>> values) {
    // The count is the length of the list, values not entered included.
    return {{QStringLiteral("Number of values ") + QString::number(values.size()),
             plainNumberText(signedDifference(values), -1)}};
}
