// The preferred resistor values.
#include "common/maths/preferred_values.h"

#include <cmath>

// Both series come from one E24 table, and the nearest value is found by scaling a decade's values
// to the resistance and keeping the smallest ratio. The tables are static, so the spans handed out
// stay valid.
const std::array<double, 25>& e24Values() {
    static const std::array<double, 25> values{0,   1,   1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2,
                                               2.2, 2.4, 2.7, 3,   3.3, 3.6, 3.9, 4.3, 4.7,
                                               5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    return values;
}

std::span<const double> preferredDecade(PreferredSeries series) {
    static const std::array<double, 12> e12 = [] {
        std::array<double, 12> values{};
        // Odd indexes 1, 3, ... 23 give 1, 1.2, ... 8.2.
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = e24Values()[2 * k + 1];
        return values;
    }();
    if (series == PreferredSeries::E12)
        return e12;
    return std::span<const double>(e24Values()).subspan(1);
}

std::optional<double> nearestPreferredValue(double resistance, PreferredSeries series) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(resistance > 0) || !std::isfinite(resistance))
        return std::nullopt;
    const int decade = static_cast<int>(std::floor(std::log10(resistance)));
    // A value as its two digits (10 to 91, or 100 for the next decade's first) times a power
    // of ten, so that 2.2 in the hundreds is exactly 220.
    const auto inDecade = [decade](double value) {
        const double digits = std::round(value * 10);
        // Dividing by a whole power of ten avoids multiplying by an inexact 0.1: 4.7 in decade 0
        // is 47 / 10.
        return decade >= 1 ? digits * std::pow(10.0, decade - 1)
                           : digits / std::pow(10.0, 1 - decade);
    };
    // The search starts from the next decade's first value, which the series lacks: 9.8 is nearer
    // 10 (ratio 1.02) than 9.1 (1.08).
    double best = inDecade(10);
    double bestRatio = best / resistance;
    for (const double value : preferredDecade(series)) {
        const double candidate = inDecade(value);
        const double ratio =
            candidate > resistance ? candidate / resistance : resistance / candidate;
        if (ratio < bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}
