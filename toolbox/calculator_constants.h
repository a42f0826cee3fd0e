// The constants the calculators compute with.
#pragma once

#include <numbers>

// 2 × π, the π a page prints as its symbol: a learner who works "2π × f × C" on a calculator
// takes the true π, and a Single's 3.1415927 would show in a large result's eighth figure
// (159154938663.01T for 159154943091.90T).
inline constexpr double TwoPi = 2 * std::numbers::pi;
