// Breaking a sampled curve at its poles.
#include "editors/curve_gaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A sample beside a pole counts as a spike, and is left out, when it is this many times the
// largest sample away from any pole: a chart scaled to it would show the rest as a flat line.
constexpr double SpikeFactor = 10;

// Whether the curve crosses a pole between samples k and k + 1 (both present): the signs flip,
// both sides grow towards the gap, and the jump outdoes the steps beside it.
bool poleBetween(const std::vector<std::optional<double>>& samples, std::size_t k) {
    const double a = *samples[k];
    const double b = *samples[k + 1];
    if (!(a * b < 0))
        return false;
    const double jump = std::fabs(b - a);
    bool compared = false; // two lone samples of opposite sign say nothing of a pole
    if (k > 0 && samples[k - 1]) {
        compared = true;
        const double before = *samples[k - 1];
        if (std::fabs(a) <= std::fabs(before) || jump <= std::fabs(a - before))
            return false;
    }
    if (k + 2 < samples.size() && samples[k + 2]) {
        compared = true;
        const double after = *samples[k + 2];
        if (std::fabs(b) <= std::fabs(after) || jump <= std::fabs(after - b))
            return false;
    }
    return compared;
}

} // namespace

std::vector<std::optional<double>> CurveWithPoleGaps(std::vector<std::optional<double>> samples) {
    std::vector<bool> besidePole(samples.size(), false);
    std::vector<std::size_t> poles; // a pole lies between sample k and k + 1
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        if (samples[k] && samples[k + 1] && poleBetween(samples, k)) {
            poles.push_back(k);
            besidePole[k] = true;
            besidePole[k + 1] = true;
        }
    }
    if (poles.empty())
        return samples;

    double largestAway = 0;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (samples[k] && !besidePole[k])
            largestAway = std::max(largestAway, std::fabs(*samples[k]));
    }
    // A chart's line breaks only at an empty cell, and x has one cell per sample: the sample
    // nearer the pole (the larger) is left empty, and the other too where it is a spike.
    for (const std::size_t k : poles) {
        std::optional<double>& before = samples[k];
        std::optional<double>& after = samples[k + 1];
        if (!before || !after)
            continue; // emptied already for the pole next to this one
        std::optional<double>& nearer = std::fabs(*before) >= std::fabs(*after) ? before : after;
        std::optional<double>& farther = &nearer == &before ? after : before;
        nearer.reset();
        if (std::fabs(*farther) > SpikeFactor * largestAway)
            farther.reset();
    }
    return samples;
}
