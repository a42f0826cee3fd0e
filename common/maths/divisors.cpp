// Divisors, prime factors, greatest common divisor and lowest common multiple.
#include "common/maths/divisors.h"

#include <cstdlib>

// Trial division up to the square root finds both the divisors and the smallest prime factor. The
// prime factor list comes from dividing that factor out until 1 is left, and the lowest common
// multiple rests on Euclid's divisor.
QList<std::int32_t> divisorsOf(std::int32_t n) {
    QList<std::int32_t> small;
    QList<std::int32_t> large;
    // The 64-bit d keeps d * d from overflowing when n is near the 32-bit limit.
    for (std::int64_t d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        small.append(static_cast<std::int32_t>(d));
        // A square's root is its own partner and is listed once: 36 gets a single 6.
        if (d * d != n)
            large.prepend(static_cast<std::int32_t>(n / d));
    }
    return small + large;
}

std::int32_t smallestPrimeFactor(std::int32_t n) {
    if (n <= 1)
        return n;
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return static_cast<std::int32_t>(d);
    }
    return n;
}

QList<std::int32_t> primeFactorsOf(std::int32_t n) {
    QList<std::int32_t> factors;
    while (n > 1) {
        const std::int32_t p = smallestPrimeFactor(n);
        factors.append(p);
        n /= p;
    }
    return factors;
}

QList<std::int32_t> distinctPrimeFactorsOf(std::int32_t n) {
    QList<std::int32_t> distinct;
    for (const std::int32_t p : primeFactorsOf(n)) {
        // Equal factors arrive side by side, so comparing with the last one kept is enough.
        if (distinct.isEmpty() || distinct.last() != p)
            distinct.append(p);
    }
    return distinct;
}

std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b) {
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const std::int64_t remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

std::int64_t lowestCommonMultiple(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0)
        return 0;
    // Dividing before multiplying keeps the intermediate value small.
    return std::llabs(a) / greatestCommonDivisor(a, b) * std::llabs(b);
}
