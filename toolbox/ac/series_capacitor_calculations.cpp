// The series capacitors' formula and result row.
#include "toolbox/ac/series_capacitor_calculations.h"

#include "common/format/unit_format.h"

// Adds the reciprocals of the values and inverts the sum, skipping each 0 so that it cannot make
// the sum infinite: 3, 6 and 0 give 1 / (1/3 + 1/6) = 2.
std::optional<double> seriesCapacitance(std::span<const double> values) {
    double sum = 0;
    for (const double C : values) {
        if (C != 0)
            sum = 1 / C + sum;
    }
    // This holds for an empty list, and also when opposite signs cancel.
    if (sum == 0)
        return std::nullopt;
    return 1 / sum;
}

std::optional<CalculatorResults> seriesCapacitorResults(std::span<const double> values) {
    const std::optional<double> equivalent = seriesCapacitance(values);
    if (!equivalent)
        return noResultRows();
    return CalculatorResults{
        {QStringLiteral("Equivalent Capacitance"), FormatCapacitance(*equivalent)}};
}
