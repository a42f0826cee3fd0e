// The results of the second algebra window.
#include "topics/algebra/algebra2_calculations.h"

#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

namespace {

// A Single step: none when it overflows, and a negative zero reads as 0.
std::optional<float> single(double value) {
    const float result = algebraToSingle(value);
    if (!std::isfinite(result))
        return std::nullopt;
    return result == 0 ? 0.0f : result;
}

// value × factor as a Single, none once any step has failed.
std::optional<float> times(std::optional<float> value, double factor) {
    if (!value)
        return std::nullopt;
    return single(double{*value} * factor);
}

} // namespace

std::optional<float> algebra2MultiplicationResult(float a, float b, float c) {
    return times(times(single(-64.0 * a), b), c);
}

std::optional<float> algebra2DivisionResult(float a, float b) {
    return times(single(2.0 * a), b);
}

std::optional<double> algebra2ReadBack(const QString& text) {
    QString number = text.trimmed();
    if (number.startsWith(QLatin1Char('(')) && number.endsWith(QLatin1Char(')')))
        number = number.mid(1, number.size() - 2);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> algebra2DivisionShownResult(const QString& a, const QString& b) {
    const std::optional<double> shownA = algebra2ReadBack(a);
    const std::optional<double> shownB = algebra2ReadBack(b);
    if (!shownA || !shownB)
        return std::nullopt;
    return single(2 * *shownA * *shownB);
}

std::optional<float> algebra2MultiplicationDivisionResult(float a) {
    return single(std::pow(double{a}, 2) * 9 / 10);
}

std::optional<float> algebra2FurtherDivisionResult(float a, float b) {
    const std::optional<float> divisor = times(times(single(9.0 * a), b), 0.25);
    if (!divisor || *divisor == 0)
        return std::nullopt;
    return single(2.0 / *divisor);
}
