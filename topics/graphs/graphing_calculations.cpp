// The sums of the graphing window.
#include "topics/graphs/graphing_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DegreeFactor = 0.017453292f;
constexpr float GridOriginX = 295;
constexpr float GridOriginY = 164;
constexpr float GridUnit = 12;
constexpr float TipLength = 51;

QString gridSquares(int units) {
    return FormatValue(static_cast<float>(std::abs(units)) / GridUnit, 0);
}

} // namespace

float graphsWrappedTangentAngle(float degrees) {
    if (degrees > 360)
        degrees = 0;
    if (degrees < 0)
        degrees = 360;
    return degrees;
}

GraphsTangent graphsTangent(float x, float y, float degrees) {
    GraphsTangent result;
    result.pointX = vb::CInt(GridUnit * x + GridOriginX);
    result.pointY = vb::CInt(-GridUnit * y + GridOriginY);
    const float radians = degrees * DegreeFactor;
    const float across = TipLength * std::cos(radians);
    const float up = TipLength * std::sin(radians);
    result.x1 = vb::CInt(result.pointX + across);
    result.y1 = vb::CInt(result.pointY - up);
    result.x2 = vb::CInt(result.pointX - across);
    result.y2 = vb::CInt(result.pointY + up);
    const int dx = std::abs(result.x1 - result.x2);
    const int dy = std::abs(result.y1 - result.y2);
    result.horizontalText = gridSquares(dx);
    result.verticalText = gridSquares(dy);
    if (dx == 0) {
        result.gradientText = vb::InfinityText;
        return result;
    }
    // Rising to the right in the first and third quarters, falling in the other two.
    const int whole = static_cast<int>(degrees);
    const bool rising = whole <= 90 || (whole > 180 && whole <= 270);
    result.gradientText = (rising ? QStringLiteral("+") : QStringLiteral("-")) +
                          FormatValue(static_cast<float>(dy) / static_cast<float>(dx), 0);
    return result;
}

std::optional<float> graphsChordAngle(float x1, float y1, float x2, float y2) {
    // Each difference passes through its short text, as the lesson rounds it.
    const double dy = vb::CStr(std::max(y1, y2) - std::min(y1, y2)).toDouble();
    const double dx = vb::CStr(std::max(x1, x2) - std::min(x1, x2)).toDouble();
    if (dx == 0 && dy == 0)
        return std::nullopt;
    if (dx == 0)
        return 90.0f;
    return static_cast<float>(std::atan(dy / dx) / static_cast<double>(DegreeFactor));
}

double graphsClockHours(float clockTime) {
    const double hours = std::floor(clockTime / 100.0);
    return hours + (clockTime - hours * 100) / 60;
}

bool graphsIsClockTime(float clockTime) {
    return clockTime - std::floor(clockTime / 100.0) * 100 < 60;
}

float graphsClockTimeX(float clockTime) {
    return static_cast<float>(60 * (graphsClockHours(clockTime) - 9) + 51);
}

GraphsJourney graphsJourney(float startTime, float endTime, float startMiles, float endMiles) {
    GraphsJourney result;
    // The miles as the grid reads them back: 12 units to 10 miles, in single precision.
    const float startY = -GridUnit * (startMiles / 10) + 308;
    const float endY = -GridUnit * (endMiles / 10) + 308;
    const float miles = std::abs(startY - endY) / GridUnit * 10;
    const double hours = std::abs(graphsClockHours(endTime) - graphsClockHours(startTime));
    result.milesText = FormatValue(miles, 0);
    result.hoursText = FormatValue(static_cast<float>(hours), 0);
    result.speedText =
        hours == 0 ? vb::InfinityText : FormatDecimal(static_cast<float>(miles / hours), -1);
    return result;
}

GraphsIntersection graphsIntersection(float m, float c) {
    GraphsIntersection result;
    const float divisor = m + 1;
    if (divisor == 0) {
        const QString nowhere = c == 0 ? vb::UndefinedText : vb::InfinityText;
        return {nowhere, nowhere};
    }
    const float q = c / divisor;
    result.xText = vb::Format(-q, QStringLiteral("0.00"));
    result.yText = vb::Format(q, QStringLiteral("0.00"));
    return result;
}

QList<float> graphsQuadraticColumns(std::int16_t range) {
    const float step = range > 20 ? static_cast<float>(range) / 10 : 1.0f;
    QList<float> columns;
    float v = 0;
    for (int k = 1; k <= 13; ++k) {
        v += step;
        columns.append(v);
    }
    return columns;
}

QString graphsWholePart(double term) {
    return FormatValue(static_cast<float>(std::floor(term)), 0);
}
