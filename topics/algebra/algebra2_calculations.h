// The results of the second algebra window: each example's value for a, b and c, worked in
// double from the values as entered, so that a result beyond a Single's range is still a
// number, and the numbers read back from value texts.
#pragma once

#include <QString>
#include <optional>

// -64 × a × b × c.
double algebra2MultiplicationResult(float a, float b, float c);
// 2 × a × b.
double algebra2DivisionResult(float a, float b);
// The number a value text stands for, as the calculations read it back: "2.35" is 2.35 and
// the bracketed "(-3)" is -3; none for a text that is no number.
std::optional<double> algebra2ReadBack(const QString& text);
// 2 × a' × b' for the numbers the texts of a and b read back as; none when one is no number.
std::optional<double> algebra2DivisionShownResult(const QString& a, const QString& b);
// a² × 9 ÷ 10.
double algebra2MultiplicationDivisionResult(float a);
// (4 ÷ 2) ÷ ((9 × a × b) ÷ 4); none when a × b is 0, a zero divisor.
std::optional<double> algebra2FurtherDivisionResult(float a, float b);
