// The solutions of the linear equations.
#include "topics/algebra/linear_equations_calculations.h"

#include "common/format/number_format.h"

#include <cmath>
#include <numeric>

namespace {

// F: a number stored as a Single, then written by FormatValue.
QString shown(double value) {
    // Narrowing comes before formatting, so the text is that of the stored Single, not of the
    // double.
    const auto single = static_cast<float>(value);
    // Drops the sign of a negative zero, which 0 ÷ -5 produces.
    return FormatValue(single == 0 ? 0.0f : single, 0);
}

QString plain(double value) {
    const auto single = static_cast<float>(value);
    return FormatDecimal(single == 0 ? 0.0f : single, -1);
}

// A 32-bit whole number as FormatDecimal writes a whole number, every digit kept.
QString wholeNumber(std::int64_t value) {
    // The 64-bit parameter lets even the lowest 32-bit value be negated without overflow.
    if (value < 0)
        return QStringLiteral("(-") + QString::number(-value) + QStringLiteral(")");
    return QString::number(value);
}

// A shown number read back: a bracketed (negative) text reads as 0, as the exercise expects.
double readBack(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

std::optional<QString> linearEquationsDivided(std::int16_t n1, std::int16_t result) {
    // Tested before the division, so a zero n1 yields no text at all.
    if (n1 == 0)
        return std::nullopt;
    return shown(static_cast<double>(result) / n1);
}

QString linearEquationsLessN1(std::int16_t n1, std::int16_t result) {
    return wholeNumber(std::int32_t{result} - n1);
}

QString linearEquationsPlusN1(std::int16_t n1, std::int16_t result) {
    return wholeNumber(std::int32_t{result} + n1);
}

QString linearEquationsTimesN1(std::int16_t n1, std::int16_t result) {
    // Widening to 32 bits is enough: the largest product, -32768 × -32768, is 1073741824.
    return wholeNumber(std::int32_t{result} * n1);
}

std::int16_t linearEquationsDigit(float r) {
    // Needs r from 0 up to but not including 1: 0.5 gives 4.5, floored to 4, then 5, whereas r = 1
    // would give 10.
    return static_cast<std::int16_t>(std::floor(r * 9.0f) + 1);
}

LinearEquations5 linearEquations5(std::int16_t n1, std::int16_t n2, std::int16_t n3,
                                  std::int16_t n4) {
    // n1 must exceed n3: a negative difference is written in brackets, which readBack turns into
    // 0, the divisor of the solution below. For 5x + 3 = 2x - 4, K is 3 and the sum is -7, so x is
    // -7 ÷ 3.
    const QString k = shown(n1 - n3);
    const int sum = -(n2 + n4);
    return {.coefficient = k,
            .signedSum = QString::number(sum),
            .bracketedSum = plain(sum),
            .solution = plain(sum / readBack(k))};
}

LinearEquations6 linearEquations6(std::int16_t n1, std::int16_t n2, std::int16_t x) {
    const QString n3 = shown(static_cast<double>(n1) * x - static_cast<double>(x) / n2);
    // The later steps start from the printed n3, so its rounding carries through. With n1 = 3, n2
    // = 3 and x = 1, n3 prints as 2.67 and the right side becomes 8.01, not 8.
    const double q = static_cast<float>(readBack(n3));
    return {.n3 = n3,
            .shownN3 = shown(q),
            .n2 = shown(n2),
            .n1 = shown(n1),
            .n1TimesN2 = shown(static_cast<double>(n1) * n2),
            .n1TimesN2Less1 = shown(static_cast<double>(n1) * n2 - 1),
            .rightTimesN2 = shown(q * n2)};
}

LinearEquations7 linearEquations7(std::int16_t n1, std::int16_t n2, std::int16_t n3) {
    // Neither n1 nor n3 may be 0, since both divide below. For x ÷ 4 = 5 ÷ 6 the multiple is 12,
    // the coefficient 3 and the right-hand side 10.
    const auto multiple = static_cast<float>(std::lcm(int{n1}, int{n3}));
    const double coefficient = static_cast<double>(multiple) / n1;
    const double rightHandSide = static_cast<double>(multiple) * n2 / n3;
    return {.multiple = shown(multiple),
            .coefficient = shown(coefficient),
            .rightHandSide = shown(rightHandSide),
            .solution = plain(rightHandSide / coefficient),
            .n1 = shown(n1),
            .n2 = shown(n2),
            .n3 = shown(n3)};
}
