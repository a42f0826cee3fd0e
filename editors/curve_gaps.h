// Where a plotted curve is broken: a function sampled at steps of x jumps between two samples
// (tan x across 90 degrees, 1/(x - 0.5) across 0.5, the drop of a sawtooth x Mod 20), and a
// line joining them would draw a wall the function never has. Every sample that has a value
// is still plotted; only the line between the two is left out.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The places k, in order, where the line of the samples (in order of x) breaks between sample
// k and sample k + 1, both of which hold values. It breaks where the curve turns back on
// itself across the gap: the jump runs against the step on each side of it and outdoes each
// of them (with one side only, at the end of the range, twice over). The rule reads the steps
// alone, never the sign of the values, so a curve breaks alike above and below zero. Where a
// sample has no value the chart leaves its cell empty, which breaks the line already.
std::vector<std::size_t> CurveBreaks(const std::vector<std::optional<double>>& samples);
