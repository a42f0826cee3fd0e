// The solutions of the linear equations: the four simple equations from n1 and Result, and
// the three exercises from random digits 1 to 9, each number written as the window prints it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// n1x = Result: Result ÷ n1 by FormatValue; none when n1 is 0.
std::optional<QString> linearEquationsDivided(std::int16_t n1, std::int16_t result);
// x + n1 = Result, x - n1 = Result and x ÷ n1 = Result, worked in 32 bits and written as
// FormatDecimal writes a whole number, every digit kept: every pair of 16-bit values has its
// answer.
QString linearEquationsLessN1(std::int16_t n1, std::int16_t result);
QString linearEquationsPlusN1(std::int16_t n1, std::int16_t result);
QString linearEquationsTimesN1(std::int16_t n1, std::int16_t result);

// A random digit 1 to 9 from the generator's next number r: the whole part of r × 9, plus 1.
std::int16_t linearEquationsDigit(float r);

// n1x + n2 = n3x - n4, for n1 > n3: the coefficient K of x, the right-hand side S with its
// minus sign, the same in brackets N, and x.
struct LinearEquations5 {
    QString coefficient;  // K: n1 - n3
    QString signedSum;    // S: -(n2 + n4), as -7
    QString bracketedSum; // N: -(n2 + n4), as (-7)
    QString solution;     // x = S ÷ K
};
LinearEquations5 linearEquations5(std::int16_t n1, std::int16_t n2, std::int16_t n3,
                                  std::int16_t n4);

// n1x - x ÷ n2 = n3 with the answer x: n3 as shown (two decimals) and the numbers of the
// steps, worked from the shown n3 (Q).
struct LinearEquations6 {
    QString n3;             // F(n1 × x - x ÷ n2)
    QString shownN3;        // F(Q)
    QString n2;             // F(n2)
    QString n1;             // F(n1)
    QString n1TimesN2;      // F(n1 × n2)
    QString n1TimesN2Less1; // F(n1 × n2 - 1)
    QString rightTimesN2;   // F(Q × n2)
};
LinearEquations6 linearEquations6(std::int16_t n1, std::int16_t n2, std::int16_t x);

// x ÷ n1 = n2 ÷ n3, multiplied by the least common multiple M of n1 and n3.
struct LinearEquations7 {
    QString multiple;      // F(M)
    QString coefficient;   // F(M ÷ n1)
    QString rightHandSide; // F(M × n2 ÷ n3)
    QString solution;      // x, FormatDecimal plain
    QString n1;            // F(n1), F(n2), F(n3) for the check
    QString n2;
    QString n3;
};
LinearEquations7 linearEquations7(std::int16_t n1, std::int16_t n2, std::int16_t n3);
