// Where a plotted curve is broken: a function sampled at steps of x jumps across a pole (tan x
// at 90 degrees, 1/(x - 0.5) at 0.5) between two samples, and a line joining them would draw a
// wall the function never has.
#pragma once

#include <optional>
#include <vector>

// The samples of one curve in order of x, with cells emptied where the curve breaks. Two
// neighbours jump across a pole when their signs differ, each is larger than the neighbour on
// its own far side, and the jump outdoes both of those steps. A chart's line breaks only at an
// empty cell, so the one of the two nearer the pole (the larger) is emptied; the other is
// emptied too where it dwarfs every sample away from a pole, so that one point close to the
// pole does not squash the rest of the curve flat. A sample already empty stays empty.
std::vector<std::optional<double>> CurveWithPoleGaps(std::vector<std::optional<double>> samples);
