// The arithmetic of the circle lessons: chord, arc, sector, segment and cyclic-quadrilateral
// lengths and areas, and the names of the angles.
#pragma once

#include <QString>
#include <cstdint>

// Pi as the circle lessons compute with it (single precision).
inline constexpr float CirclePi = 3.1415927f;

// The chord between two radii `degrees` apart: 2 r sin(degrees / 2), worked in double from the
// radius and angle as printed.
double circleChordLength(float radius, float degrees);
// The area of the whole circle, pi r², in double: a huge radius's area is beyond a Single.
double circleArea(float radius);
// The length of an arc of `degrees`, degrees / 360 × 2 pi r, with pi as its line prints it
// (3.141593).
double circleArcLength(float radius, float degrees);
// The area of a sector of `degrees`: r² × (degrees / 360 × pi), pi as printed (3.141593).
float circleSectorArea(float radius, float degrees);
// The circle and a sector of it where the lines write the sign π: worked with pi in full.
double circleAreaWithFullPi(float radius);
double circleSectorAreaWithFullPi(float radius, float degrees);
// The isosceles triangle of two radii `degrees` apart: r² × sin(degrees) × 0.5.
float circleTriangleArea(float radius, float degrees);
// A side of the cyclic quadrilateral on the circle of radius 100 cm between two position
// angles: the difference of the angles (the absolute one, so the positions may come in any
// order) and the chord across it, 200 sin(degrees / 2) centimetres, unrounded: its text rounds
// it to the nearest centimetre (70° gives 114.7cm, shown 1.15m).
float circleDegreesBetween(float from, float to);
double circleCyclicSide(float degrees);
// An angle in whole degrees, to the nearest one (80.61 reads 81), halves away from zero.
std::int32_t circleWholeDegrees(float degrees);

// "Subtended angle is acute.", "... a right angle.", "... reflex." and so on, by the angle's
// kind.
QString circleSubtendedKind(float degrees);
// The same for the circumference angle: "Circumference angle is obtuse.".
QString circleCircumferenceKind(float degrees);
