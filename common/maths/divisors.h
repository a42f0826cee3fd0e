// Whole-number helpers the number windows share: the divisors of a number, its smallest prime
// factor and its prime factors, and Euclid's greatest common divisor with the lowest common
// multiple built on it.
#pragma once

#include <QList>
#include <cstdint>

// The divisors of n from 1 to n in increasing order; none for n of 0 or below.
QList<std::int32_t> divisorsOf(std::int32_t n);

// The smallest divisor of n above 1, which is prime; n itself for 1, 0 and below.
std::int32_t smallestPrimeFactor(std::int32_t n);

// The prime factors of n in increasing order, each as often as it divides n (12 gives
// 2, 2, 3); none for n of 1 or below.
QList<std::int32_t> primeFactorsOf(std::int32_t n);

// The distinct prime factors of n in increasing order (12 gives 2, 3).
QList<std::int32_t> distinctPrimeFactorsOf(std::int32_t n);

// The greatest common divisor of the magnitudes by Euclid's algorithm: gcd(2000, 4000) is
// 2000, gcd(n, 0) is |n|, gcd(0, 0) is 0.
std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b);

// The lowest common multiple of the magnitudes; 0 when either is 0.
std::int64_t lowestCommonMultiple(std::int64_t a, std::int64_t b);
