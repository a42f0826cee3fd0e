// The sums of the graphing window.
#include "topics/graphs/graphing_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float GridOriginX = 295;
constexpr float GridOriginY = 164;
constexpr float GridUnit = 12;
constexpr float TipLength = 51;
constexpr float TangentLength = 75;
// How far the horizontal dimension arrow and its label reach past the stroke's end on its
// side, and the gap the figure keeps from the picture's edges.
constexpr float DimensionArrowReach = 18;
constexpr float EdgeGap = 2;

QString gridSquares(int units) {
    return FormatValue(static_cast<float>(std::abs(units)) / GridUnit, 0);
}

// How far a figure reaching `reach` units both ways along a line from the point at picture
// height `pointY` (and `extraAbove` or `extraBelow` further up or down) must slide along that
// line to keep off the picture's top and bottom: positive in the line's own direction, whose
// sine is `rise`; 0 where it fits.
float slideOntoPicture(float pointY, float rise, float reach, float extraAbove, float extraBelow,
                       float pictureHeight) {
    if (rise == 0)
        return 0;
    const float top = pointY - std::abs(rise) * reach - extraAbove;
    const float bottom = pointY + std::abs(rise) * reach + extraBelow;
    float down = 0;
    if (top < EdgeGap)
        down = EdgeGap - top;
    else if (bottom > pictureHeight - EdgeGap)
        down = pictureHeight - EdgeGap - bottom;
    // A step of t along the line moves the figure -t * rise down the picture.
    return -down / rise;
}

} // namespace

float graphsWrappedTangentAngle(float degrees) {
    if (degrees > 360)
        degrees = 0;
    if (degrees < 0)
        degrees = 360;
    return degrees;
}

GraphsTangent graphsTangent(float x, float y, float degrees, float pictureHeight) {
    GraphsTangent result;
    result.pointX = vb::CInt(GridUnit * x + GridOriginX);
    result.pointY = vb::CInt(-GridUnit * y + GridOriginY);
    const double cosine = vb::cosDegrees(degrees);
    const double sine = vb::sinDegrees(degrees);
    const auto rise = static_cast<float>(sine);
    // The horizontal dimension arrow lies past the second stroke's end: below the figure up
    // to 180 degrees, above it past that.
    const bool arrowBelow = static_cast<int>(degrees) <= 180;
    const float tipSlide =
        slideOntoPicture(result.pointY, rise, TipLength, arrowBelow ? 0 : DimensionArrowReach,
                         arrowBelow ? DimensionArrowReach : 0, pictureHeight);
    const float lineSlide =
        slideOntoPicture(result.pointY, rise, TangentLength, 0, 0, pictureHeight);
    result.forwardLength = vb::CInt(TangentLength + lineSlide);
    result.backwardLength = vb::CInt(TangentLength - lineSlide);
    const float across = static_cast<float>(TipLength * cosine);
    const float up = static_cast<float>(TipLength * sine);
    // The strokes slide by whole units, so that their changes stay those of the unmoved figure.
    const std::int16_t slideAcross = vb::CInt(tipSlide * cosine);
    const std::int16_t slideUp = vb::CInt(tipSlide * sine);
    result.middleY = static_cast<std::int16_t>(result.pointY - slideUp);
    result.x1 = static_cast<std::int16_t>(vb::CInt(result.pointX + across) + slideAcross);
    result.y1 = static_cast<std::int16_t>(vb::CInt(result.pointY - up) - slideUp);
    result.x2 = static_cast<std::int16_t>(vb::CInt(result.pointX - across) + slideAcross);
    result.y2 = static_cast<std::int16_t>(vb::CInt(result.pointY + up) - slideUp);
    const int dx = std::abs(result.x1 - result.x2);
    const int dy = std::abs(result.y1 - result.y2);
    result.horizontalText = gridSquares(dx);
    result.verticalText = gridSquares(dy);
    if (dx == 0) {
        result.gradientText = vb::UndefinedText; // an upright tangent has no gradient
        return result;
    }
    // Rising to the right in the first and third quarters, falling in the other two; a level
    // tangent's gradient is 0, with no sign.
    const int whole = static_cast<int>(degrees);
    const bool rising = whole <= 90 || (whole > 180 && whole <= 270);
    const QString sign = dy == 0 ? QString() : rising ? QStringLiteral("+") : QStringLiteral("-");
    result.gradientText = sign + FormatValue(static_cast<float>(dy) / static_cast<float>(dx), 0);
    return result;
}

bool graphsPointOnCurve(float x, float y) {
    const double u = GridUnit * static_cast<double>(x);
    const double curveY = -(97 - u * u / 100) / GridUnit;
    return std::abs(y - curveY) <= 0.5;
}

namespace {

// A difference of two coordinates as the lesson rounds it: through its short text.
double shownDifference(float a, float b) {
    return vb::CStr(std::max(a, b) - std::min(a, b)).toDouble();
}

} // namespace

bool graphsChordIsVertical(float x1, float y1, float x2, float y2) {
    return shownDifference(x1, x2) == 0 && shownDifference(y1, y2) != 0;
}

namespace {

// The change from one typed value to another, worked from them as printed.
double typedChange(float from, float to) {
    return ValueAsPrinted(graphsEntryText(to)) - ValueAsPrinted(graphsEntryText(from));
}

} // namespace

QString graphsEntryText(float value) {
    return FormatDecimalKeepingFigures(value, 0);
}

std::optional<float> graphsChordAngle(float x1, float y1, float x2, float y2) {
    const double dy = typedChange(y1, y2);
    const double dx = typedChange(x1, x2);
    if (dx == 0 && dy == 0)
        return std::nullopt;
    if (dx == 0)
        return 90.0f;
    return static_cast<float>(vb::atanDegrees(dy / dx));
}

GraphsChordSteps graphsChordSteps(float x1, float y1, float x2, float y2) {
    const auto change = [](float from, float to) {
        return graphsEntryText(to) + QStringLiteral(" - ") + graphsEntryText(from);
    };
    const double rise = typedChange(y1, y2);
    const double run = typedChange(x1, x2);
    return {change(y1, y2),
            change(x1, x2),
            FormatCarried(rise, 7),
            FormatCarried(run, 7),
            FormatCarried(std::abs(rise), 7),
            FormatCarried(std::abs(run), 7)};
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
        hours == 0 ? vb::UndefinedText : FormatDecimal(static_cast<float>(miles / hours), -1);
    return result;
}

GraphsIntersection graphsIntersection(float m, float c) {
    GraphsIntersection result;
    // m and c as typed, as their fields show them (1.5, not 1.50).
    result.mText = graphsEntryText(m);
    result.cText = graphsEntryText(c);
    const double divisor = ValueAsPrinted(result.mText) + 1;
    if (divisor == 0) {
        result.xText = vb::UndefinedText;
        result.yText = vb::UndefinedText;
        result.noPoint = c == 0 ? QStringLiteral("The lines are one line and meet at every point.")
                                : QStringLiteral("The lines are parallel and never meet.");
        return result;
    }
    const double q = ValueAsPrinted(result.cText) / divisor;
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

QString graphsRoundedTerm(double term) {
    // std::round takes halves away from zero, as the learner rounds by hand.
    return FormatValue(std::round(term), 0);
}
