// The page of the twelve rules of algebraic shorthand: three definitions, the values of a and
// b, and the rules 1 to step + 1, each as its shorthand and expansion; with the working shown,
// each rule is followed by the same rule worked with a and b. Draws on the current picture.
#pragma once

#include <cstdint>

void DrawShorthandRules(std::int16_t step, float a, float b, bool showWorking);
