// The arithmetic of the random triangles.
#include "topics/triangles/triangle_angles_calculations.h"

#include "platform/values/whole_numbers.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <cmath>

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
    const float total = std::abs(side1) + std::abs(side2) + (angleInScale ? a : 0);
    t.scale = total != 0 ? span / total : 0.0f;
    t.side1 = side1 * t.scale;
    t.side2 = side2 * t.scale;
    t.across = static_cast<float>(triangleCosine(a)) * t.side2;
    t.height = static_cast<float>(std::sqrt(static_cast<double>(t.side2) * t.side2 -
                                            static_cast<double>(t.across) * t.across));
    const float overhang = t.side1 - t.across;
    t.side3 = std::sqrt(overhang * overhang + t.height * t.height);
    // An apex straight above the base's far end makes a right angle there.
    t.c = overhang != 0 ? vb::CInt(std::atan(t.height / overhang) / TriangleDegreesToRadians)
                        : std::int16_t{90};
    t.b = static_cast<std::int16_t>(180 - (t.a + t.c));
    return t;
}
