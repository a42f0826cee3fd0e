// Resistors in series and in parallel and capacitors in parallel, over the values of a list
// that count (those not 0): the equivalent, its result row and the worked line.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>
#include <optional>
#include <span>

// R1 + R2 + ... ; nothing when no value counts.
std::optional<double> seriesResistance(std::span<const double> values);
// 1 / (1/R1 + 1/R2 + ...); nothing when no value counts.
std::optional<double> parallelResistance(std::span<const double> values);
// C1 + C2 + ... ; nothing when no value counts.
std::optional<double> parallelCapacitance(std::span<const double> values);

// "Equivalent Resistance" or "Equivalent Capacitance" and its value; "Result" and no value
// when no value counts, so that no answer outlives the values it came from.
std::optional<CalculatorResults> seriesResistorResults(std::span<const double> values);
std::optional<CalculatorResults> parallelResistorResults(std::span<const double> values);
std::optional<CalculatorResults> parallelCapacitorResults(std::span<const double> values);

// "R = 100R + 470R + 220R = 790R", "1/R = 1/1k + 1/2k + 1/2k, R = 500R",
// "C = 47nF + 100nF = 147nF"; "" when no value counts.
QString seriesResistorLine(std::span<const double> values);
QString parallelResistorLine(std::span<const double> values);
QString parallelCapacitorLine(std::span<const double> values);
