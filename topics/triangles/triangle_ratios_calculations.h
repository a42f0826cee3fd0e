// The arithmetic of the right-angled triangle lessons: the angle from two sides, the sides
// from a side and an angle, the distance to the meeting point of two tangents, and the worked
// lines of the Pythagoras lesson.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The angle at the base between the adjacent side and the hypotenuse, in degrees. With no
// adjacent side a positive opposite stands upright (90); with no sides at all there is no
// angle.
std::optional<float> triangleRatioAngle(float opposite, float adjacent);

// The third side of a right-angled triangle: the hypotenuse from the two short sides, a short
// side from the hypotenuse and the other short side (0 when the given side is the longer).
float triangleHypotenuse(float opposite, float adjacent);
float triangleShortSide(float hypotenuse, float otherSide);

// sin, cos and tan of an angle in degrees, exact at the exact angles (sin 30° = 0.5,
// cos 90° = 0); the tangent of 90° is not a number, so its lesson holds the angle below 90°.
double triangleSine(float degrees);
double triangleCosine(float degrees);
double triangleTangent(float degrees);

// The distance from a circle's centre to the point where two tangents meet, for a radius and
// the angle at the centre between a radius to a tangent point and the line to that point:
// radius / sin(90 - angle).
float triangleTangentDistance(float radius, float centreAngle);

// The Pythagoras lesson's worked lines for sides a (opposite) and b (adjacent), the entries
// printed as typed: the three squared lines ("a² = 5² - 4² = 9", "b² = 5² - 3² = 16",
// "c² = 3² + 4² = 25"), and for each of a, b and c the term under its root ("5² - 4²") and the
// side it gives ("3"). Each step works out from its numbers as printed: the hypotenuse is
// carried with the figures that give a and b back from it; where a side is so small beside
// the other that no figures of c show it, its lines say so in words.
struct TrianglePythagorasLines {
    QStringList squares;
    QStringList rootTerms;
    QStringList rootResults;
};
TrianglePythagorasLines trianglePythagorasLines(float opposite, float adjacent);

// "Third angle = 180 - (36.87 + 90) = 53.13".
QString triangleThirdAngleLine(float angle);
