// The degree and radian conversions and their rows.
#include "toolbox/unlisted/angle_calculations.h"

#include "common/format/number_format.h"

// The tests run on the double product in this order: format, then zero, then range.
CalculatorResults angleRadiansResults(double degrees) {
    const double radians = degrees * RadiansPerDegree;
    QString text = FormatDecimal(static_cast<float>(radians), -1);
    if (degrees == 0)
        text.clear();
    if (radians > 6.29)
        text = QStringLiteral("error");
    return {{QStringLiteral("Radians "), text}};
}

CalculatorResults angleDegreesResults(double radians) {
    const double degrees = radians * AngleDegreesPerRadian;
    QString text = FormatAngle(static_cast<float>(degrees));
    if (radians == 0)
        text.clear();
    if (degrees > 360)
        text = QStringLiteral("error");
    return {{QStringLiteral("Degrees "), text}};
}
