// The arithmetic of the random triangles.
#include "topics/triangles/triangle_angles_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <cmath>

// Dividing by the scale turns drawing units back into centimetres; a zero scale gives 0 instead of
// a division by zero.
int ScaledTriangle::centimetres(float drawnSide) const {
    return scale != 0 ? static_cast<int>(std::floor(drawnSide / scale)) : 0;
}

std::int16_t triangleRandomAngle(float random) {
    return vb::CInt(random * 125 + 25);
}

ScaledTriangle triangleFromTwoSides(float side1, float side2, std::int16_t a, float span,
                                    bool angleInScale) {
    ScaledTriangle t;
    t.a = a;
    // Counting the angle leaves the drawn sides short of the span: sides 6 and 4 with a = 60 and
    // span 350 give scale 5, so 30 and 20 units.
    const float total = std::abs(side1) + std::abs(side2) + (angleInScale ? a : 0);
    t.scale = total != 0 ? span / total : 0.0f;
    t.side1 = side1 * t.scale;
    t.side2 = side2 * t.scale;
    t.across = static_cast<float>(triangleCosine(a)) * t.side2;
    t.height = static_cast<float>(std::sqrt(static_cast<double>(t.side2) * t.side2 -
                                            static_cast<double>(t.across) * t.across));
    // Negative when the apex lies past the base's far end; the arctangent then makes c negative,
    // which hasNoNegativeAngle rejects.
    const float overhang = t.side1 - t.across;
    t.side3 = std::sqrt(overhang * overhang + t.height * t.height);
    // An apex straight above the base's far end makes a right angle there.
    t.c = overhang != 0 ? vb::CInt(vb::atanDegrees(t.height / overhang)) : std::int16_t{90};
    // The remainder, so the three whole angles add up to 180 whatever c's rounding: a = 60 and c =
    // 41 leave 79.
    t.b = static_cast<std::int16_t>(180 - (t.a + t.c));
    return t;
}

bool ScaledQuadrilateral::fitsTheRules() const {
    // With a and b at most 90, slope3 cannot be positive, which height4 relies on.
    return a <= 90 && b <= 90 && height4 > 0 && c <= 170;
}

int ScaledQuadrilateral::centimetres(float drawnSide) const {
    return scale != 0 ? static_cast<int>(std::floor(drawnSide / scale)) : 0;
}

ScaledQuadrilateral triangleQuadrilateral(float side1, float side2, float side3, std::int16_t a,
                                          std::int16_t b) {
    ScaledQuadrilateral q;
    q.a = a;
    q.b = b;
    const float total = std::abs(side1) + std::abs(side2) + std::abs(side3);
    q.scale = total != 0 ? 400 / total : 0.0f;
    q.side1 = side1 * q.scale;
    q.side2 = side2 * q.scale;
    q.side3 = side3 * q.scale;
    q.across2 = static_cast<float>(triangleCosine(a)) * q.side2;
    q.height2 = static_cast<float>(std::sqrt(static_cast<double>(q.side2) * q.side2 -
                                             static_cast<double>(q.across2) * q.across2));
    // Side 3 turns from side 2's direction by the angle b: 80 and 70 give -30, sloping down to the
    // right.
    q.slope3 = static_cast<float>(a + b - 180);
    q.rise3 = static_cast<float>(triangleSine(q.slope3)) * q.side3;
    q.run3 = static_cast<float>(
        std::sqrt(static_cast<double>(q.side3) * q.side3 - static_cast<double>(q.rise3) * q.rise3));
    // The absolute value takes side 3 as descending from the top of side 2.
    q.height4 = q.height2 - std::abs(q.rise3);
    // Negative when the top-right corner overhangs the base, which takes d past 90: -50 across a
    // height of 50 gives 135.
    q.across4 = q.side1 - (q.run3 + q.across2);
    // A top-right corner on the base makes no quadrilateral: the rules reject it.
    q.d = q.height4 != 0 ? vb::CInt(90 - vb::atanDegrees(q.across4 / q.height4)) : std::int16_t{0};
    q.c = static_cast<std::int16_t>(360 - a - b - q.d);
    q.side4 = std::sqrt(q.height4 * q.height4 + q.across4 * q.across4);
    return q;
}
