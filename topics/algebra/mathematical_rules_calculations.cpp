// The results of the mathematical rules.
#include "topics/algebra/mathematical_rules_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>
#include <limits>

namespace {

constexpr double LabelShift = 23;

QString plainNumber(double value) {
    if (value == 0)
        value = 0; // a negative zero reads as 0
    return FormatDecimal(value, -1);
}

} // namespace

AlgebraSignResults algebraSignResults(float a, float b) {
    // In double: a product beyond the Single range is still a number; a zero divisor is not.
    return {plainNumber(double(a) * b), plainNumber(double(a) / b)};
}

std::optional<QString> algebraReciprocalText(float n) {
    if (n == 0)
        return std::nullopt;
    const float reciprocal = 1.0f / n;
    if (!std::isfinite(reciprocal))
        return std::nullopt;
    // The figures the product n × 1/n = 1 is worked with, where two decimals would hide some
    // (0.125, not 0.13): the reciprocal shown is the one the product uses.
    return FormatCarried(1.0 / vb::asShown(n));
}

AlgebraInequalityTexts algebraInequalityTexts(float v1, float v2) {
    // Each value with the figures it was entered with (1.001, not 1).
    const AlgebraInequalityTexts entered{FormatDecimalKeepingFigures(v1, -1),
                                         FormatDecimalKeepingFigures(v2, -1)};
    if (v1 == v2 || entered.v1 != entered.v2)
        return entered;
    // Two values a Single's seven figures do not tell apart: every digit it holds.
    return {QString::number(v1, 'g', 9), QString::number(v2, 'g', 9)};
}

QStringList algebraInequalityStatements(float v1, float v2) {
    const AlgebraInequalityTexts texts = algebraInequalityTexts(v1, v2);
    const QString& left = texts.v1;
    const QString& right = texts.v2;
    const auto statement = [&](const char* op, bool truth) {
        return left + QStringLiteral(" ") + QLatin1String(op) + QStringLiteral(" ") + right +
               (truth ? QStringLiteral(" is TRUE") : QStringLiteral(" is FALSE"));
    };
    if (v1 < v2)
        return {statement("<", true), statement(">", false), statement("<=", true),
                statement(">=", false)};
    if (v1 > v2)
        return {statement(">", true), statement("<", false), statement(">=", true),
                statement("<=", false)};
    return {statement(">", false), statement("<", false), statement(">=", true),
            statement("<=", true)};
}

double algebraNumberLineX(float value) {
    return static_cast<double>(AlgebraNumberLineScale) * value + AlgebraNumberLineZero;
}

std::optional<std::int16_t> algebraMarkerLabelX(float value) {
    const double x = std::nearbyint(algebraNumberLineX(value) - LabelShift);
    if (!(x >= std::numeric_limits<std::int16_t>::min() &&
          x <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(x);
}
