// Fractions, factorisations, common multiples and common factors of the number types window.
#include "topics/numbers/number_types_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/ordinary_form.h"
#include "common/maths/divisors.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

// Turns the numbers of a fraction or a pair of values into display text, a multiple or a list of
// factors. The functions share no state and can be called in any order; the prime and divisor
// searches are done by the common maths helpers, and the code here picks, orders and joins their
// results.
SimplifiedFraction simplifyFraction(std::int16_t numerator, std::int16_t denominator) {
    const std::int64_t divisor = greatestCommonDivisor(numerator, denominator);
    // Catches 0 over 0, whose divisor of 0 must not reach the divisions below.
    if (divisor <= 1) {
        return {FormatDecimal(numerator, -1), FormatDecimal(denominator, -1), divisor};
    }
    // For 10 over 15 the divisor is 5 and the terms become 2 and 3.
    return {FormatValue(static_cast<float>(numerator / divisor), 0),
            FormatValue(static_cast<float>(denominator / divisor), 0), divisor};
}

QString fractionDecimalText(std::int16_t numerator, std::int16_t denominator) {
    // Must come before the division; the cast then keeps 5 / 7 from being cut to 0 as an integer
    // quotient.
    if (denominator == 0)
        return {};
    return FormatOrdinary(static_cast<double>(numerator) / denominator);
}

QString factorisationLine(std::int32_t n) {
    const QList<std::int32_t> factors = primeFactorsOf(n);
    // Repeated primes are listed separately, so 4 gives two entries and only a prime gives one.
    if (factors.size() == 1)
        return QString::number(n) + QStringLiteral(" is a Prime Number");
    QStringList texts;
    for (const std::int32_t p : factors)
        texts.append(QString::number(p));
    return QString::number(n) + QStringLiteral(" = ") + texts.join(SpacedTimes);
}

QString primeProductText(std::int32_t n) {
    QList<std::int32_t> factors = primeFactorsOf(n);
    std::reverse(factors.begin(), factors.end());
    QStringList texts;
    for (const std::int32_t p : factors)
        texts.append(QString::number(p));
    return texts.join(SpacedTimes);
}

QString distinctPrimeFactorsText(std::int32_t n) {
    QStringList texts;
    for (const std::int32_t p : distinctPrimeFactorsOf(n))
        texts.append(QString::number(p));
    return texts.join(QStringLiteral(", "));
}

std::optional<std::int64_t> commonMultipleOf(float n1, float n2) {
    const auto wholeAndPositive = [](float n) { return n >= 1 && n == std::floor(n); };
    // Rejecting 2.5 here means the casts below drop no fraction; 4 and 6 go on to give 12.
    if (!wholeAndPositive(n1) || !wholeAndPositive(n2))
        return std::nullopt;
    return lowestCommonMultiple(static_cast<std::int64_t>(n1), static_cast<std::int64_t>(n2));
}

QList<std::int32_t> commonFactorsUpTo100(float n1, float n2) {
    const QList<std::int32_t> first = divisorsOf(vb::CInt(n1));
    const QList<std::int32_t> second = divisorsOf(vb::CInt(n2));
    QList<std::int32_t> common;
    // Keeps the order of the first list: 12 and 18 give 1, 2, 3, 6.
    for (const std::int32_t d : first) {
        if (d <= 100 && second.contains(d))
            common.append(d);
    }
    return common;
}
