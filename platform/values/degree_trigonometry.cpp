// Degree trigonometry: a table at the multiples of 30° and 45°, double precision elsewhere.
#include "degree_trigonometry.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace vb {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// The angle reduced to one turn, 0 <= angle < 360. fmod is exact, so a multiple of 30° stays
// one exactly.
double reduced(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0)
        angle += 360.0;
    return angle >= 360.0 ? 0.0 : angle;
}

bool isMultipleOf(double angle, double step) {
    return std::fmod(angle, step) == 0.0;
}

// The sine of a reduced angle where it is one of the exact values, else nothing.
std::optional<double> exactSine(double angle) {
    static const double rootThreeHalves = std::sqrt(3.0) / 2.0;
    static const double rootHalf = std::sqrt(0.5);
    if (isMultipleOf(angle, 30.0)) {
        static const double byThirty[12] = {
            0.0, 0.5,  rootThreeHalves,  1.0,  rootThreeHalves,  0.5,
            0.0, -0.5, -rootThreeHalves, -1.0, -rootThreeHalves, -0.5};
        return byThirty[static_cast<int>(angle / 30.0)];
    }
    if (isMultipleOf(angle, 45.0)) // 45, 135, 225 or 315: the multiples of 90 were above
        return angle < 180.0 ? rootHalf : -rootHalf;
    return std::nullopt;
}

double sineOfReduced(double angle) {
    if (const auto exact = exactSine(angle))
        return *exact;
    return std::sin(angle / DegreesPerRadian);
}

// An inverse function's angle, with the rounding of π taken off a whole number of degrees
// (atan √3 comes out 60.00000000000001). That rounding is a fraction of the angle itself, so
// an angle near 0 is left as it is: 6.7E-31° is a small angle, not none.
double snappedToWholeDegree(double degrees) {
    const double whole = std::round(degrees);
    return whole != 0 && std::fabs(degrees - whole) < 1e-11 ? whole : degrees;
}

} // namespace

double sinDegrees(double degrees) {
    if (!std::isfinite(degrees))
        return NotANumber;
    return sineOfReduced(reduced(degrees));
}

double cosDegrees(double degrees) {
    if (!std::isfinite(degrees))
        return NotANumber;
    const double angle = reduced(degrees);
    if (isMultipleOf(angle, 15.0)) // cos a = sin(a + 90), exact for these angles
        return sineOfReduced(reduced(angle + 90.0));
    return std::cos(angle / DegreesPerRadian);
}

bool tangentDefined(double degrees) {
    if (!std::isfinite(degrees))
        return false;
    const double angle = reduced(degrees);
    return !(angle == 90.0 || angle == 270.0);
}

double tanDegrees(double degrees) {
    if (!tangentDefined(degrees))
        return NotANumber;
    const double angle = reduced(degrees);
    if (isMultipleOf(angle, 180.0))
        return 0.0;
    if (isMultipleOf(angle, 45.0)) // 45 and 225 rise, 135 and 315 fall
        return angle == 45.0 || angle == 225.0 ? 1.0 : -1.0;
    return std::tan(angle / DegreesPerRadian);
}

double radiansFromDegrees(double degrees) {
    return degrees / DegreesPerRadian;
}

double degreesFromRadians(double radians) {
    return radians * DegreesPerRadian;
}

double asinDegrees(double ratio) {
    if (ratio == 0.0)
        return 0.0;
    if (std::fabs(ratio) == 1.0)
        return 90.0 * ratio;
    if (std::fabs(ratio) == 0.5)
        return 60.0 * ratio;
    return snappedToWholeDegree(degreesFromRadians(std::asin(ratio)));
}

double acosDegrees(double ratio) {
    const double angle = 90.0 - asinDegrees(ratio);
    return std::isnan(angle) ? angle : snappedToWholeDegree(angle);
}

double atanDegrees(double ratio) {
    if (ratio == 0.0)
        return 0.0;
    if (ratio == 1.0 || ratio == -1.0)
        return 45.0 * ratio;
    if (std::isinf(ratio))
        return ratio > 0 ? 90.0 : -90.0;
    return snappedToWholeDegree(degreesFromRadians(std::atan(ratio)));
}

double atan2Degrees(double y, double x) {
    if (std::isnan(y) || std::isnan(x))
        return NotANumber;
    if (y == 0.0)
        return x < 0.0 ? 180.0 : 0.0;
    if (x == 0.0)
        return y > 0.0 ? 90.0 : -90.0;
    if (std::fabs(y) == std::fabs(x)) {
        const double quarter = x > 0.0 ? 45.0 : 135.0;
        return y > 0.0 ? quarter : -quarter;
    }
    return snappedToWholeDegree(degreesFromRadians(std::atan2(y, x)));
}

} // namespace vb
