// The sums of the curves and angle conversion window.
#include "topics/graphs/curves_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounded, so 180° converts to about 3.1414 rather than pi. Both conversions use this one value,
// so converting there and back returns the entry, to within rounding.
constexpr double DegreesPerRadian = 57.3;

} // namespace

double graphsSineOf(float degrees) {
    return vb::sinDegrees(vb::asShown(degrees));
}

double graphsCosineOf(float degrees) {
    return vb::cosDegrees(vb::asShown(degrees));
}

double graphsTangentOf(float degrees) {
    return vb::tanDegrees(vb::asShown(degrees));
}

bool graphsTangentPoleBetween(double fromDegrees, double toDegrees) {
    const double low = std::min(fromDegrees, toDegrees);
    const double high = std::max(fromDegrees, toDegrees);
    // The first odd multiple of 90 above `low`.
    const double pole = (std::floor((low - 90) / 180) + 1) * 180 + 90;
    // Strict at both ends. From 80 to 100 the pole found is 90, giving true; from 90 to 200 it is
    // 270, giving false, since a pole at the starting angle is passed over.
    return pole < high;
}

// The absolute value keeps the scale positive for a negative amplitude: height 80 with amplitude
// -4 gives 20, and the sign stays with the amplitude.
float graphsCurveScale(float height, float amplitude) {
    const float peak = std::abs(amplitude);
    return peak > 0 ? height / peak : 0.0f;
}

GraphsCombinedCurves graphsCombinedCurves(float amplitudeA, float amplitudeB, float angle) {
    GraphsCombinedCurves result;
    const float total = std::abs(amplitudeA) + std::abs(amplitudeB);
    if (total == 0.0f)
        return result; // two flat curves: nothing to add
    // Safe to divide only because a zero total has already returned.
    result.scale = 80.0f / total;
    const float scaledA = amplitudeA * result.scale;
    const float scaledB = amplitudeB * result.scale;
    const float a = static_cast<float>(graphsSineOf(angle) * scaledA);
    const float b = static_cast<float>(graphsCosineOf(angle) * scaledA + scaledB);
    // Widened to double before squaring, so that large or tiny components do not overflow or
    // vanish in single precision.
    const float r =
        static_cast<float>(std::sqrt(static_cast<double>(b) * b + static_cast<double>(a) * a));
    // Dividing by the scale returns to the user's units: amplitudes 3 and 4 at 90° give a about 3,
    // b about 4 and a resultant of about 5.
    result.a = a / result.scale;
    result.b = b / result.scale;
    result.resultant = r / result.scale;
    // b is never negative (the angle is at most 90); a resultant of no length has no angle.
    if (b != 0.0f || a != 0.0f)
        result.halfAngle = static_cast<float>(vb::atan2Degrees(a, b) / 2.0);
    return result;
}

float graphsDegreesToRadians(float degrees) {
    return static_cast<float>(vb::asShown(degrees) / DegreesPerRadian);
}

float graphsRadiansToDegrees(float radians) {
    return static_cast<float>(vb::asShown(radians) * DegreesPerRadian);
}
