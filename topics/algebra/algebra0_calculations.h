// The numbers of the introductory algebra window, each worked in Single as the window stores
// it and written as it prints: FormatValue for the worked values, the general number text for
// the balance's results and the complex equation's answer.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// FormatValue of a Single result; none when it is beyond the Single range or no number.
std::optional<QString> algebra0Value(double value);

// One side of the balance, N1 × (N2 + N3) ÷ N4 worked as (N2 + N3) × N1 / N4, in double so
// that a side beyond a Single's range is still a number.
double algebra0BalanceSide(double n1, double n2, double n3, double n4);
// A side's text: its general number text, or "undefined" where the divisor is 0.
QString algebra0BalanceText(double side);
// A side as its weight shows it (FormatValue), or the general text where there is no number.
QString algebra0WeightText(double side);
// The beam's tilt in degrees: 5 when the left side is the larger, -5 when the right is, else 0.
std::int16_t algebra0Tilt(double left, double right);

// The order of operations E(A + B) / C × A + (D^exponent + 6) - 7, step by step.
struct Algebra0Operations {
    float sum;      // S = A + B
    float power;    // P = D^exponent
    float product;  // M = S × E
    float quotient; // Q = M / C
    float scaled;   // R = Q × A
    float total;    // T = R + P + 6
    float answer;   // T - 7
};
Algebra0Operations algebra0Operations(float a, float b, float c, float d, std::int16_t e,
                                      std::int16_t exponent);

// The complex equation's answer (N5 - N2 × N4) / K as the general number text without a zero
// before the point (.44, -.44); none when K is 0 or the quotient leaves the Single range.
std::optional<QString> algebra0ComplexAnswer(float n2, float n4, float n5, float k);
