// The results of the first algebra window: the rectangle's area and the like-terms examples,
// each worked in Single as the window stores them.
#pragma once

#include <optional>

// c = a × b; none when it leaves the Single range.
std::optional<float> algebra1Area(float a, float b);

// The like-terms examples, in the order of their sub-topics.
enum class Algebra1LikeTerms {
    Addition,               // 8a + b + 4b = 8a + 5b
    Subtraction,            // 7b - 9b
    AdditionSubtraction,    // 8a + 3a - 4a = 7a
    SubtractionAddition,    // 7a - 2b + 4a = (7a - 2b) + 4a
    SubtractionCalculation, // -2 × b, the calculations' last line of the subtraction
};

// The example's value for a and b; none when a step leaves the Single range.
std::optional<float> algebra1LikeTermsResult(Algebra1LikeTerms example, float a, float b);
