// The preferred resistor values: the E24 series, the E12 series (every other E24 value), and
// the preferred value nearest a resistance.
#pragma once

#include <array>
#include <optional>
#include <span>

// The E24 series at index 1 to 24; index 0 is empty and reads 0.
const std::array<double, 25>& e24Values();

enum class PreferredSeries { E12, E24 };

// The values of one decade of a series, from 1 to below 10 (1, 1.1, 1.2, ... 9.1 for E24).
std::span<const double> preferredDecade(PreferredSeries series);

// The preferred value nearest `resistance` on a ratio scale (the smaller quotient of the
// two), in ohms; nothing for a resistance that is not above 0 or not finite.
std::optional<double> nearestPreferredValue(double resistance, PreferredSeries series);
