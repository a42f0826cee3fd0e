// The sums of the slope and translation window.
#include "topics/graphs/slope_translation_calculations.h"

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// An entry printed with every figure a Single holds of it: as it was typed.
constexpr int GraphsEntryFigures = 7;

} // namespace

GraphsGradient graphsGradient(float distanceAB, float heightBC, bool falling) {
    GraphsGradient result;
    result.heightText = FormatCarried(heightBC, GraphsEntryFigures);
    result.distanceText = FormatCarried(distanceAB, GraphsEntryFigures);
    const float sign = falling ? -1.0f : 1.0f;
    if (distanceAB == 0.0f && heightBC == 0.0f) {
        result.gradientText = vb::UndefinedText;
        result.carriedGradientText = vb::UndefinedText;
        result.angleText = vb::UndefinedText;
        return result;
    }
    if (distanceAB == 0.0f) {
        // An upright side: the gradient has no finite value, the angle is a right angle.
        result.gradient = sign * INFINITY;
        result.angle = sign * 90.0f;
    } else {
        const double quotient =
            ValueAsPrinted(result.heightText) / ValueAsPrinted(result.distanceText);
        // Held as a Single, so that AB = BC gives exactly 45.
        const float angle = static_cast<float>(vb::atanDegrees(quotient));
        result.angle = sign * angle;
        result.gradient = sign * quotient;
    }
    // An upright side's gradient has no value: it reads "undefined", as an infinity would.
    result.gradientText =
        std::isinf(result.gradient) ? vb::UndefinedText : FormatDecimal(result.gradient, -1);
    result.angleText = FormatAngle(result.angle);
    result.carriedGradientText =
        std::isinf(result.gradient)
            ? vb::UndefinedText
            : carriedWhere(
                  result.gradient, std::max(LeastCarriedFigures, FiguresShown(result.angleText)),
                  [&](const QString& text) {
                      return readsAsWorked(result.angleText, vb::atanDegrees(ValueAsPrinted(text)));
                  });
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

namespace {

// The distance between two typed values, with every figure it has.
QString distanceText(float first, float second) {
    const double distance = std::fabs(ValueAsPrinted(plainKeepingFigures(first)) -
                                      ValueAsPrinted(plainKeepingFigures(second)));
    return FormatCarried(distance, GraphsEntryFigures);
}

} // namespace

GraphsSlope graphsSlope(float x1, float y1, float x2, float y2) {
    GraphsSlope result;
    const bool rises = y2 >= y1;
    const bool rightwards = x2 >= x1;
    result.dyText = distanceText(y1, y2);
    result.dxText = distanceText(x1, x2);
    const double dy = ValueAsPrinted(result.dyText);
    const double dx = ValueAsPrinted(result.dxText);
    result.dy = static_cast<float>(dy);
    result.dx = static_cast<float>(dx);
    if (dx == 0) {
        result.slopeText = vb::UndefinedText;
        return result;
    }
    // A level line has no direction up or down: its slope is 0, with no sign.
    if (dy == 0)
        result.sign.clear();
    else
        result.sign = rises == rightwards ? QStringLiteral("+") : QStringLiteral("-");
    result.slopeText = result.sign + FormatDecimal(dy / dx, -1);
    return result;
}

QString graphsDistanceLine(const QString& name, float first, float second) {
    return name + QStringLiteral(" distance = ") + plainKeepingFigures(second) +
           QStringLiteral(" to ") + plainKeepingFigures(first) + QStringLiteral(" = ") +
           distanceText(first, second);
}

QString graphsPointLabel(float x, float y) {
    // In the form the value fields show the coordinates: "2.5", as typed, never "2.50".
    return FormatDecimalKeepingFigures(x, 0) + QStringLiteral(",") +
           FormatDecimalKeepingFigures(y, 0);
}
