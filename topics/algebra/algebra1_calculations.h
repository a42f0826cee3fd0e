// The results of the first algebra window: the rectangle's area and the like-terms examples,
// each worked in double from the values as entered, so that a result beyond a Single's range
// is still a number.
#pragma once

// c = a × b.
double algebra1Area(float a, float b);

// The like-terms examples, in the order of their sub-topics.
enum class Algebra1LikeTerms {
    Addition,               // 8a + b + 4b = 8a + 5b
    Subtraction,            // 7b - 9b
    AdditionSubtraction,    // 8a + 3a - 4a = 7a
    SubtractionAddition,    // 7a - 2b + 4a = (7a - 2b) + 4a
    SubtractionCalculation, // -2 × b, the calculations' last line of the subtraction
};

// The example's value for a and b; a zero result is +0, never -0.
double algebra1LikeTermsResult(Algebra1LikeTerms example, float a, float b);
