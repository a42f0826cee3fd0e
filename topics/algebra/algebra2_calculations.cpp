// The results of the second algebra window.
#include "topics/algebra/algebra2_calculations.h"

#include "platform/values/number_text.h"
#include "topics/algebra/algebra_single_calculations.h"

#include <cmath>

// Evaluates the examples in double, either from Singles passed through vb::asShown or from numbers
// parsed out of value texts by algebra2ReadBack. Results that have no number come back as nullopt,
// and unsignedZero clears a negative zero wherever a sign could produce one.
double algebra2MultiplicationResult(float a, float b, float c) {
    return unsignedZero(-64 * vb::asShown(a) * vb::asShown(b) * vb::asShown(c));
}

double algebra2DivisionResult(float a, float b) {
    return unsignedZero(2 * vb::asShown(a) * vb::asShown(b));
}

std::optional<double> algebra2ReadBack(const QString& text) {
    QString number = text.trimmed();
    // Both brackets must be present; a lone one stays and makes the conversion fail.
    if (number.startsWith(QLatin1Char('(')) && number.endsWith(QLatin1Char(')')))
        number = number.mid(1, number.size() - 2);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> algebra2DivisionShownResult(const QString& a, const QString& b) {
    const std::optional<double> shownA = algebra2ReadBack(a);
    const std::optional<double> shownB = algebra2ReadBack(b);
    if (!shownA || !shownB)
        return std::nullopt;
    return unsignedZero(2 * *shownA * *shownB);
}

double algebra2MultiplicationDivisionResult(float a) {
    const double shown = vb::asShown(a);
    return shown * shown * 9 / 10;
}

std::optional<double> algebra2FurtherDivisionResult(float a, float b) {
    // For a = 2 and b = 3 the divisor is 54 / 4 = 13.5, and 4 ÷ 2 is already folded into the 2
    // divided by it.
    const double divisor = 9 * vb::asShown(a) * vb::asShown(b) / 4;
    if (divisor == 0)
        return std::nullopt;
    return unsignedZero(2 / divisor);
}
