// The answers of the laws of arithmetic: each side of a law evaluated from the Single values
// in double precision and written as a plain number, or "?" while the worked values are not
// shown. A zero divisor gives "undefined"; a finite result beyond a Single's range does not
// (1E+20 × 1E+20 × 4 is 4E+40).
#pragma once

#include <QString>

// The answer text of a result: "?" unless shown, else the result by FormatDecimal (plain).
QString algebraAnswerText(double result, bool shown);

// a + (b + c) and (a + b) + c, a(bc) and (ab)c, and every order of the commutative law: one
// sum and one product.
struct AlgebraSumAndProduct {
    QString sum;
    QString product;
};
AlgebraSumAndProduct algebraSumAndProduct(float a, float b, float c, bool shown);

// a - (b - c), (a - b) - c, a ÷ (b ÷ c) and (a ÷ b) ÷ c.
struct AlgebraNonAssociative {
    QString subtractGrouped; // a - (b - c)
    QString subtractInOrder; // (a - b) - c
    QString divideGrouped;   // a ÷ (b ÷ c)
    QString divideInOrder;   // (a ÷ b) ÷ c
};
AlgebraNonAssociative algebraNonAssociative(float a, float b, float c, bool shown);

// a - b - c, c - a - b (shown as c - b - a, the same value), a ÷ b ÷ c and c ÷ b ÷ a, each
// from left to right.
struct AlgebraNonCommutative {
    QString subtractForward;  // a - b - c
    QString subtractBackward; // c - a - b
    QString divideForward;    // a ÷ b ÷ c
    QString divideBackward;   // c ÷ b ÷ a
};
AlgebraNonCommutative algebraNonCommutative(float a, float b, float c, bool shown);

// (b + c) × a, written whether or not the worked values are shown.
QString algebraDistributiveAnswer(float a, float b, float c);
