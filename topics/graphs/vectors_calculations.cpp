// The sums of the vectors window.
#include "topics/graphs/vectors_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// Widens the differences to double before squaring, so the squares cannot overflow 32-bit
// arithmetic. For 100 and -80 the root of 16400 is about 128.06, giving 128.
std::int32_t roundedDistance(std::int32_t dx, std::int32_t dy) {
    const double x = dx;
    const double y = dy;
    return vb::CLng(std::sqrt(x * x + y * y));
}

} // namespace

GraphsBearings graphsBearings(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by,
                              std::int32_t cx, std::int32_t cy) {
    GraphsBearings result;
    result.dx1 = bx - ax;
    result.dy1 = by - ay;
    result.dx2 = cx - bx;
    result.dy2 = cy - by;
    result.ab = roundedDistance(result.dx1, result.dy1);
    result.bc = roundedDistance(result.dx2, result.dy2);
    // The two displacements add up to the one from A to C. Its sign against C to A is lost in
    // squaring, and CA is rounded once from the exact sums, not built from the rounded AB and BC.
    result.ca = roundedDistance(result.sumX(), result.sumY());
    return result;
}

QString graphsSignedText(double value) {
    // `Str` leaves a blank in the sign place of a number that is not negative; it must go before
    // the plus is put in front. A minus is already among the digits.
    const QString digits = vb::Str(value).trimmed();
    return value > 0 ? QStringLiteral("+") + digits : digits;
}

QString graphsSquaredTerm(std::int32_t value) {
    const QString base =
        value < 0 ? QStringLiteral("(") + vb::CStr(value) + QStringLiteral(")") : vb::CStr(value);
    return base + QStringLiteral("²");
}

QString graphsWholeNumber(std::int32_t value) {
    return vb::CStr(value);
}

GraphsResultant graphsVectorResultant(float lengthOA, float angleOA, float lengthOB,
                                      float angleOB) {
    GraphsResultant result;
    const double oa = vb::asShown(lengthOA);
    const double ob = vb::asShown(lengthOB);
    // sin(90 - A) is cos A and sin(B + 90) is cos B, so both horizontal parts are plain cosines.
    const float xA = static_cast<float>(oa * vb::sinDegrees(90.0 - angleOA));
    const float xB = static_cast<float>(ob * vb::sinDegrees(angleOB + 90.0));
    const float yA = static_cast<float>(oa * vb::cosDegrees(90.0 - angleOA));
    const float yB = static_cast<float>(ob * vb::cosDegrees(angleOB + 90.0));
    result.x = xA + xB;
    // yB holds -sin B times the length, so subtracting it adds the upward parts. OA 3 at 0° and OB
    // 4 at 90° give about x 3, y 4, length 5.
    result.y = yA - yB;
    // Squared in double, so that a long vector does not overflow on the way to its length.
    const double x = result.x;
    const double y = result.y;
    result.length = static_cast<float>(std::sqrt(x * x + y * y));
    // A resultant straight up or down has no arctangent: its direction is read from Y alone.
    if (result.x == 0.0f && result.y == 0.0f)
        result.hasPhase = false;
    else if (result.x == 0.0f)
        result.phase = result.y > 0 ? 90.0f : -90.0f;
    else {
        result.phase = static_cast<float>(vb::atanDegrees(double(result.y) / result.x));
        // The arctangent covers only -90 to 90 and cannot tell opposite directions apart. For x
        // -1, y 1 it gives -45, turned here to 135.
        if (result.x < 0)
            result.phase += 180.0f;
    }
    return result;
}

float graphsParallelogramScale(float lengthOA, float lengthOB, float resultant) {
    // Magnitudes keep a negative length from cancelling another. Lengths 3, 4 and 5 total 12, so
    // the scale is 25.
    const float total = std::abs(lengthOA) + std::abs(lengthOB) + std::abs(resultant);
    return total > 0 ? 300.0f / total : 0.0f;
}
