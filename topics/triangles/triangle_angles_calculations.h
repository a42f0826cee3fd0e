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
