// The square root and rounding rows.
#include "toolbox/unlisted/rounding_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/format.h"

#include <cmath>

QString roundingPattern(int places) {
    return QStringLiteral("#.") + QString(places, QLatin1Char('#'));
}

CalculatorResults roundingSquareRootResults(double number) {
    const double root = std::sqrt(number);
    return {{QStringLiteral("Square root of N "), FormatDecimal(static_cast<float>(root), -1)}};
}

CalculatorResults roundingResults(double number, int places) {
    return {{QStringLiteral("To %1 decimal places").arg(places),
             vb::Format(number, roundingPattern(places))}};
}
