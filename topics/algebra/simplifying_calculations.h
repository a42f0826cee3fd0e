// The results of simplifying: each sub-topic's expression evaluated for a, b and c in double
// precision from the values as entered, with its constants as written, and written by
// FormatValue: a result beyond a Single's range shows in exponent form (8E+50).
#pragma once

#include <QString>

// The expressions, in the order of the sub-topics.
enum class AlgebraExpression {
    RemovingBrackets1, // 8a² + 13ca - 5c², from the last step
    RemovingBrackets2, // 7b(a - b) - 4a(b - a)
    RemovingBrackets3, // (3c + 3)(4c - 2)
    Factorising1,      // 5a - 5b
    Factorising2,      // 3a + 9b
    Factorising3,      // 2a + 4b - 8c
};

// The result's text.
QString algebraSimplifiedResult(AlgebraExpression expression, float a, float b, float c);
