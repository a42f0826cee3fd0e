// The constants the calculators compute with: Single constants widened to Double, so that
// the results are the ones the formulas give with them.
#pragma once

// 2 × π formed from Singles (6.2831855).
inline constexpr double TwoPi = static_cast<double>(2.0f * 3.1415927f);
