// The square root and rounding rows.
#include "toolbox/unlisted/rounding_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/format.h"
#include "platform/values/val.h"

#include <cmath>

// Builds the square root and rounding rows; one count of places sets both the rounding row's name
// and its format pattern.
QString roundingPattern(int places) {
    return QStringLiteral("0.") + QString(places, QLatin1Char('0'));
}

QString roundingName(int places) {
    return places == 1 ? QStringLiteral("To 1 decimal place")
                       : QStringLiteral("To %1 decimal places").arg(places);
}

CalculatorResults roundingSquareRootResults(double number) {
    const double root = std::sqrt(number);
    return {{QStringLiteral("Square root of N "), FormatDecimal(static_cast<float>(root), -1)}};
}

CalculatorResults roundingResults(double number, int places) {
    QString rounded = vb::Format(number, roundingPattern(places));
    // The text already rounded is tested, not the number: to one place, -0.04 loses its minus,
    // while -0.06 rounds to -0.1 and keeps it.
    if (rounded.startsWith(u'-') && vb::Val(rounded) == 0)
        rounded.remove(0, 1);
    return {{roundingName(places), rounded}};
}
