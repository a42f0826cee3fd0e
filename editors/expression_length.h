// How long an expression the equation, graph and algebra editors' boxes hold.
#pragma once

// Far more than any formula a learner writes, and short enough that a box this full still
// answers each key at once; a longer entry is refused with a message naming this figure.
constexpr int LongestExpression = 1000;
