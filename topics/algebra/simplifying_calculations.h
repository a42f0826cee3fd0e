// The results of simplifying: each sub-topic's expression evaluated for a, b and c in double
// precision with its constants as written, rounded to a Single and written by FormatValue.
#pragma once

#include <QString>
#include <optional>

// The expressions, in the order of the sub-topics.
enum class AlgebraExpression {
    RemovingBrackets1, // 8a² + 13ca - 5c², from the last step
    RemovingBrackets2, // 7b(a - b) - 4a(b - a)
    RemovingBrackets3, // (3c + 3)(4c - 2)
    Factorising1,      // 5a - 5b
    Factorising2,      // 3a + 9b
    Factorising3,      // 2a + 4b - 8c
};

// The result's text; none when it leaves the Single range (its line is then left out).
std::optional<QString> algebraSimplifiedResult(AlgebraExpression expression, float a, float b,
                                               float c);
