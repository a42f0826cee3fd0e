// The degree and radian conversions and their rows.
#include "toolbox/unlisted/angle_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace {

// The Single a converted angle is shown as: the double result rounded to a Single's 7
// significant digits first, so that the Single's own binary rounding cannot move the last digit
// shown (350° is 6.1086524 radians, where the Single nearest it would read 6.108653). A value
// no Single holds stays as the plain conversion makes it.
float shownSingle(double value) {
    bool inRange = false;
    const float rounded = vb::CStrSingleDigits(value).toFloat(&inRange);
    return inRange ? rounded : static_cast<float>(value);
}

} // namespace

// The conversions run with π in double, so that every digit shown is the angle's own; the tests
// run on the double result in this order: format, then zero, then range.
CalculatorResults angleRadiansResults(double degrees) {
    const double radians = vb::radiansFromDegrees(degrees);
    QString text = FormatDecimal(shownSingle(radians), -1);
    if (degrees == 0)
        text.clear();
    if (std::fabs(radians) > 6.29)
        text = QStringLiteral("error");
    return {{QStringLiteral("Radians "), text}};
}

CalculatorResults angleDegreesResults(double radians) {
    const double degrees = vb::degreesFromRadians(radians);
    QString text = FormatAngle(shownSingle(degrees));
    if (radians == 0)
        text.clear();
    if (degrees > 360)
        text = QStringLiteral("error");
    return {{QStringLiteral("Degrees "), text}};
}
