// The arithmetic of the random triangles: a triangle from two sides and the angle between
// them, drawn to a fixed size, with its third side and its other two angles in whole degrees.
#pragma once

#include <cstdint>

struct ScaledTriangle {
    float scale = 0;  // drawing units per centimetre
    float side1 = 0;  // the base, in drawing units
    float side2 = 0;  // the side at angle a, in drawing units
    float across = 0; // how far side 2 reaches along the base (negative: behind the start)
    float height = 0; // how far the apex stands above the base
    float side3 = 0;  // from the apex to the base's far end, in drawing units
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;

    // A triangle whose apex overhangs the base's far end has a negative angle c: the lesson
    // draws another one.
    bool hasNoNegativeAngle() const { return a >= 0 && b >= 0 && c >= 0; }
    // A side in whole centimetres, rounded down.
    int centimetres(float drawnSide) const;
};

// The angle a drawn from a random number in [0, 1): 25 to 150 whole degrees.
std::int16_t triangleRandomAngle(float random);

// The triangle of sides side1 and side2 (centimetres) with angle a between them, scaled so that
// the two sides (and, when `angleInScale`, the angle in degrees as well) add up to `span`
// drawing units.
ScaledTriangle triangleFromTwoSides(float side1, float side2, std::int16_t a, float span,
                                    bool angleInScale);

// A quadrilateral from three sides (centimetres) and the two angles a and b at the ends of
// side 2, scaled so that the three sides add up to 400 drawing units: side 1 the base, side 2
// rising from its left end at angle a, side 3 leaving the top of side 2 at angle b, and side 4
// closing it back to the base's right end.
struct ScaledQuadrilateral {
    float scale = 0;
    float side1 = 0, side2 = 0, side3 = 0, side4 = 0; // drawing units
    float across2 = 0, height2 = 0;                   // the extents of side 2
    float slope3 = 0;                                 // side 3's slope in degrees (0 or less)
    float rise3 = 0, run3 = 0;                        // the extents of side 3 (rise up)
    float height4 = 0, across4 = 0; // the top-right corner's height, and its distance to the
                                    // base's right end
    std::int16_t a = 0, b = 0, c = 0, d = 0;

    // The lesson's rules: a and b at most 90, the top-right corner above the base, c at most
    // 170.
    bool fitsTheRules() const;
    int centimetres(float drawnSide) const;
};

ScaledQuadrilateral triangleQuadrilateral(float side1, float side2, float side3, std::int16_t a,
                                          std::int16_t b);
