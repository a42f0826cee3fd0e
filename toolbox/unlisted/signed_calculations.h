// Adding and subtracting lists of signed numbers, and their result rows.
#pragma once

#include "toolbox/calculator_result.h"

#include <optional>
#include <span>

// The sum of the values.
double signedSum(std::span<const double> values);
// The first value less every later one, left to right; a value not entered counts as 0.
double signedDifference(std::span<const std::optional<double>> values);

// "Total" and the sum as a plain decimal ((-30.14) when negative).
CalculatorResults signedSumResults(std::span<const double> values);
// "Number of values " with the count, and the difference as a plain decimal.
CalculatorResults signedDifferenceResults(std::span<const std::optional<double>> values);
