// The arithmetic of the circle lessons.
#include "topics/triangles/circle_angles_calculations.h"

#include "platform/values/number_text.h"
#include "topics/triangles/angle_kind_calculations.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <cmath>
#include <numbers>

// Works out chords, arcs, areas and angle wording for a circle from its radius and an angle in
// degrees. Most results start from the values as displayed, so that they agree with the printed
// working. The functions keep no state and can be called in any order.
double circleChordLength(float radius, float degrees) {
    return vb::asShown(radius) * triangleSine(degrees / 2) * 2;
}

double circleArea(float radius) {
    // Worked from the numbers the line prints, pi as 3.141593: the Single pi's further binary
    // digits would show in a huge area's eighth figure (314159274.10m² for a radius of 1000000).
    const double shownRadius = vb::asShown(radius);
    return shownRadius * shownRadius * vb::asShown(CirclePi);
}

double circleArcLength(float radius, float degrees) {
    // The fraction of the turn times the circumference: 90° at radius 10 gives 0.25 * 2 * 3.141593
    // * 10, about 15.708.
    return vb::asShown(degrees) / 360 * 2 * vb::asShown(CirclePi) * vb::asShown(radius);
}

float circleSectorArea(float radius, float degrees) {
    const double shownRadius = vb::asShown(radius);
    // Multiplied in double and rounded to float just once, at the end.
    return static_cast<float>(shownRadius * shownRadius *
                              (vb::asShown(degrees) / 360 * vb::asShown(CirclePi)));
}

double circleAreaWithFullPi(float radius) {
    const double shownRadius = vb::asShown(radius);
    return std::numbers::pi * shownRadius * shownRadius;
}

double circleSectorAreaWithFullPi(float radius, float degrees) {
    return vb::asShown(degrees) / 360 * circleAreaWithFullPi(radius);
}

float circleTriangleArea(float radius, float degrees) {
    // Half r² sin: radius 10 at 30° gives 25. The cast keeps the square from being rounded to
    // float.
    return static_cast<float>(static_cast<double>(radius) * radius * (triangleSine(degrees) * 0.5));
}

float circleDegreesBetween(float from, float to) {
    // No wrap at 360: 350 and 10 are 340 apart.
    return std::abs(to - from);
}

std::int32_t circleWholeDegrees(float degrees) {
    // Halves round away from zero, so 2.5 becomes 3.
    return static_cast<std::int32_t>(std::lround(degrees));
}

double circleCyclicSide(float degrees) {
    // The chord formula with the radius fixed at 100: 60° gives 100.
    return 200 * triangleSine(degrees / 2);
}

QString circleSubtendedKind(float degrees) {
    return QStringLiteral("Subtended angle is ") + angleKindName(angleKindOf(degrees)) +
           QStringLiteral(".");
}

QString circleCircumferenceKind(float degrees) {
    return QStringLiteral("Circumference angle is ") + angleKindName(angleKindOf(degrees)) +
           QStringLiteral(".");
}
