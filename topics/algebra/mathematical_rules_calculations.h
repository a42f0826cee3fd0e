// The results of the mathematical rules: the sign rules' product and quotient, the
// reciprocal, the truth table of two values and the places on the number line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// a × b and a ÷ b, worked in double, as plain numbers; a zero divisor gives "undefined".
struct AlgebraSignResults {
    QString product;
    QString quotient;
};
AlgebraSignResults algebraSignResults(float a, float b);

// 1 ÷ n with the figures its product with n is worked from (0.125, 0.333, 4); none when n is 0
// or the reciprocal leaves the Single range.
std::optional<QString> algebraReciprocalText(float n);

// The texts of the two values of the inequalities: plain numbers, with as many more decimals
// as it takes for two different values to read differently (1.001 and 1.004, not 1 and 1).
struct AlgebraInequalityTexts {
    QString v1;
    QString v2;
};
AlgebraInequalityTexts algebraInequalityTexts(float v1, float v2);

// The four statements of the truth table, top to bottom, from the stored values written by
// algebraInequalityTexts: v1 op v2 " is TRUE" or " is FALSE".
QStringList algebraInequalityStatements(float v1, float v2);

// The number line: 3 units for each unit of value, 0 at x 328.
inline constexpr float AlgebraNumberLineScale = 3;
inline constexpr float AlgebraNumberLineZero = 328;
// Where a marker's line stands.
double algebraNumberLineX(float value);
// Where a marker's label starts (23 units left of its line), rounded; none when it is beyond
// the range of a coordinate.
std::optional<std::int16_t> algebraMarkerLabelX(float value);
