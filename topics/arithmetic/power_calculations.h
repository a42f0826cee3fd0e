// The powers and indices window's results as pure functions: powers written out as products,
// their values in double precision, fractional indices, and the products and quotients of
// powers with different bases.
#pragma once

#include <QString>
#include <optional>

// The base text written |count| times between multiplication signs ("7 × 7 × 7"); the base
// alone for a count of 0 or 1.
QString powersExpandedProduct(const QString& baseText, int count);

// base to the power index in double precision from the base as entered (0.001 to the 4 is
// 1E-12, not the 1.00000019E-12 of its Single), in its general text ("2401"); no value when the
// power has no finite value (0 to a negative index, or beyond the range of a Double).
std::optional<QString> powersValueText(float base, int index);

// Whether 0^i1 × 0^i2 × 0^i3 (÷ in place of × when `divide`) has a value: not where 0 is
// raised to a negative index (1 over 0), nor where a power 0^i with i not 0 divides (a division
// by 0), though the sum of indices may be a whole number (0⁵ ÷ 0² ÷ 0¹ is not 0²).
bool powersOfZeroHaveValue(const int indices[3], bool divide);

// 1 / base to the power |index|, in its general text; no value for a base of 0.
std::optional<QString> powersReciprocalText(float base, int index);

// The root base to the power 1/index, as the window reads it back into single precision, in
// its general text ("1.414214"); "0" for an index of 0, whose root cannot be taken.
QString powersRootText(float base, int index);

// The powers of four bases with their own indices, and n1 × n2 over n3 ÷ n4, each worked in
// double from the values as entered and written as its value text (15^9 reads 38443359375,
// not a Single's 38443360000). A step that has no value reads "undefined" and the steps after
// it stay empty: a power of 0 to a negative index, the quotient when the fourth power is 0,
// and the whole when the quotient is 0.
struct PowersQuotient {
    QString powers[4];
    QString product;
    QString quotient;
    QString result;
};
PowersQuotient powersQuotient(const float bases[4], const int indices[4]);
