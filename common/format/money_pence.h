// Sums of money held to the penny, as every page that works with money rounds them.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// A sum of money to the penny, a half penny rounded away from nothing as a calculator rounds
// it: a double holds 1055 × 0.055 as 58.024999999999999, which stands for 58.025 and so gives
// 58.03. A sum within a few of the double's last places of a half penny is taken as that half
// (never further than a quarter of a penny: past a billion pounds those places are pennies).
inline double RoundToPence(double pounds) {
    const double hundredths = pounds * 100;
    const double below = std::floor(hundredths);
    const double nearHalf =
        std::min(0.25, 4 * std::numeric_limits<double>::epsilon() * std::fabs(hundredths));
    if (std::fabs(hundredths - below - 0.5) <= nearHalf)
        return (hundredths < 0 ? below : below + 1) / 100;
    return std::round(hundredths) / 100;
}
