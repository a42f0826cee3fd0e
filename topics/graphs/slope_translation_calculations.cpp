// The sums of the slope and translation window.
#include "topics/graphs/slope_translation_calculations.h"

#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"

#include <cmath>

GraphsGradient graphsGradient(float distanceAB, float heightBC, bool falling) {
    GraphsGradient result;
    const float sign = falling ? -1.0f : 1.0f;
    if (distanceAB == 0.0f && heightBC == 0.0f) {
        result.gradientText = vb::UndefinedText;
        result.angleText = vb::UndefinedText;
        return result;
    }
    if (distanceAB == 0.0f) {
        // An upright side: the gradient has no finite value, the angle is a right angle.
        result.gradient = sign * INFINITY;
        result.angle = sign * 90.0f;
    } else {
        result.gradient = heightBC / distanceAB;
        // Held as a Single, so that AB = BC gives exactly 45.
        const float angle = static_cast<float>(vb::atanDegrees(result.gradient));
        result.angle = sign * angle;
        result.gradient = sign * result.gradient;
    }
    // An upright side's gradient has no value: it reads "undefined", as an infinity would.
    result.gradientText =
        std::isinf(result.gradient) ? vb::UndefinedText : plainDecimal(result.gradient);
    result.angleText = FormatAngle(result.angle);
    return result;
}

float graphsTriangleScale(float distanceAB, float heightBC) {
    const float total = std::abs(distanceAB) + std::abs(heightBC);
    if (total == 0)
        return 0.0f;
    float scale = 400.0f / total;
    if (std::abs(distanceAB) * scale > GraphsLongestDistance)
        scale = GraphsLongestDistance / std::abs(distanceAB);
    if (std::abs(heightBC) * scale > GraphsLongestHeight)
        scale = GraphsLongestHeight / std::abs(heightBC);
    return scale;
}

GraphsSlope graphsSlope(float x1, float y1, float x2, float y2) {
    GraphsSlope result;
    const bool rises = y2 >= y1;
    const bool rightwards = x2 >= x1;
    result.dy = std::abs(y2 - y1);
    result.dx = std::abs(x2 - x1);
    if (result.dx == 0.0f) {
        result.slopeText = vb::UndefinedText;
        return result;
    }
    // A level line has no direction up or down: its slope is 0, with no sign.
    if (result.dy == 0.0f)
        result.sign.clear();
    else
        result.sign = rises == rightwards ? QStringLiteral("+") : QStringLiteral("-");
    result.slopeText = result.sign + plainDecimal(result.dy / result.dx);
    return result;
}

QString graphsDistanceLine(const QString& name, float first, float second) {
    return name + QStringLiteral(" distance = ") + plainDecimal(second) + QStringLiteral(" to ") +
           plainDecimal(first) + QStringLiteral(" = ") + FormatValue(std::abs(first - second), 0);
}

QString graphsPointLabel(float x, float y) {
    return plainDecimal(x) + QStringLiteral(",") + plainDecimal(y);
}
