// Breaking a sampled curve where it jumps.
#include "editors/curve_gaps.h"

#include <cmath>

namespace {

// A jump read against one neighbouring step only (the range's first or last pair) must outdo
// it this many times: one step is weak evidence, and a smooth curve at the range's end can
// turn more sharply than the step before it.
constexpr double OneSidedFactor = 2;

// Whether the jump runs against a neighbouring step and outdoes it `factor` times over.
bool jumpsAgainst(double jump, double step, double factor) {
    return jump * step < 0 && std::fabs(jump) > factor * std::fabs(step);
}

bool breaksBetween(const std::vector<std::optional<double>>& samples, std::size_t k) {
    const double jump = *samples[k + 1] - *samples[k];
    if (jump == 0)
        return false;
    const bool hasBefore = k > 0 && samples[k - 1].has_value();
    const bool hasAfter = k + 2 < samples.size() && samples[k + 2].has_value();
    if (!hasBefore && !hasAfter)
        return false; // two lone samples say nothing of a jump
    const double factor = hasBefore && hasAfter ? 1.0 : OneSidedFactor;
    if (hasBefore && !jumpsAgainst(jump, *samples[k] - *samples[k - 1], factor))
        return false;
    if (hasAfter && !jumpsAgainst(jump, *samples[k + 2] - *samples[k + 1], factor))
        return false;
    return true;
}

} // namespace

std::vector<std::size_t> CurveBreaks(const std::vector<std::optional<double>>& samples) {
    std::vector<std::size_t> breaks;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        if (samples[k] && samples[k + 1] && breaksBetween(samples, k))
            breaks.push_back(k);
    }
    return breaks;
}
