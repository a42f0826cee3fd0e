// Capacitors in series: the equivalent capacitance of the values that count, and its row.
#pragma once

#include "toolbox/calculator_result.h"

#include <optional>
#include <span>

// 1 / (1/C1 + 1/C2 + ...) over the values that are not 0; nothing when none is.
std::optional<double> seriesCapacitance(std::span<const double> values);

// "Equivalent Capacitance" and its value; "Result" and no value when no value counts, so that
// no answer outlives the values it came from.
std::optional<CalculatorResults> seriesCapacitorResults(std::span<const double> values);
