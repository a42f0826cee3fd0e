// The degree and radian conversions and their rows.
#include "toolbox/unlisted/angle_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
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

// The figures a small angle in radians shows at least: as many as 0.087 (5°) and 0.79 (45°)
// show, so that 0.37° reads 0.0065, not 0.006.
constexpr int LeastRadianFigures = 2;
// Below this the number's text is its general text, which shows all its figures.
constexpr double SmallestPlainRadians = 0.0001;

// The radians as a plain number: FormatDecimal's text, which rounds a value below 0.1 to three
// decimals, taken to two significant figures where those decimals leave only one.
QString radiansText(float radians) {
    const QString text = FormatDecimal(radians, -1);
    const double magnitude = std::fabs(static_cast<double>(radians));
    if (FullPrecision != False || magnitude < SmallestPlainRadians ||
        FiguresShown(text) >= LeastRadianFigures)
        return text;
    const int decimals =
        LeastRadianFigures - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
    const QString digits = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
    return radians < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

} // namespace

// The conversions run with π in double, so that every digit shown is the angle's own; the tests
// run on the double result in this order: format, then zero, then range.
CalculatorResults angleRadiansResults(double degrees) {
    const double radians = vb::radiansFromDegrees(degrees);
    QString text = radiansText(shownSingle(radians));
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
