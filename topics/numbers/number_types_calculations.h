// The number types window's results as pure functions: a fraction in lowest terms and as a
// decimal, the factorisation lines, prime-factor products, and the common multiple and common
// factors of two numbers.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// A fraction divided by the greatest common divisor of its terms, the terms as the window
// writes them ("(-3)" for a negative one); divisor 1 (or 0 for 0 over 0) when it does not
// simplify.
struct SimplifiedFraction {
    QString numerator;
    QString denominator;
    std::int64_t divisor = 1;
};
SimplifiedFraction simplifyFraction(std::int16_t numerator, std::int16_t denominator);

// The fraction's decimal to fifteen significant figures, without a zero before the point
// (".714285714285714", "-.75", "3.33333333333333E-05"); empty for a denominator of 0.
QString fractionDecimalText(std::int16_t numerator, std::int16_t denominator);

// A line of the factorisation table: "12 = 2 × 2 × 3", or "7 is a Prime Number".
QString factorisationLine(std::int32_t n);

// The prime factors of n from the largest down, each as often as it divides n, between
// multiplication signs: "5 × 3 × 2" for 30; empty for 1 and below.
QString primeProductText(std::int32_t n);

// The distinct prime factors between commas: "2, 3, 5" for 30; empty for 1 and below.
QString distinctPrimeFactorsText(std::int32_t n);

// The lowest common multiple of two whole numbers of 1 or more; none when either is not.
std::optional<std::int64_t> commonMultipleOf(float n1, float n2);

// The factors from 1 to 100 of both numbers (each taken as a whole number), increasing; the
// last of them is the highest common factor.
QList<std::int32_t> commonFactorsUpTo100(float n1, float n2);
