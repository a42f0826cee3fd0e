// The sums of the curves and angle conversion window: a sine, cosine or tangent curve read at
// an angle, two sine curves combined into their resultant, and degrees to radians and back.
#pragma once

#include <QString>

// The sine, cosine and tangent of an angle in degrees as entered (0.3°, not the 0.300000012°
// its Single holds), converted with the lessons' single-precision factor; the product is kept
// wide, so that 180° reads a tiny value, not 0.
double graphsSineOf(float degrees);
double graphsCosineOf(float degrees);
double graphsTangentOf(float degrees);
// Whether the tangent has a pole (an odd multiple of 90°) strictly between two angles in
// degrees, given either way round: a curve drawn from one to the other is broken there.
bool graphsTangentPoleBetween(double fromDegrees, double toDegrees);

// The display scale of a curve of this peak amplitude drawn with its peak `height` units from
// the axis, whatever the angle it is read at; 0 for a curve of no amplitude.
float graphsCurveScale(float height, float amplitude);

// Two sine curves A and B, B shifted by an angle, added: the components a = sin(angle) × A and
// b = cos(angle) × A + B, the resultant amplitude and its angle, in the user's units, and the
// drawing scale with which the two amplitudes together span 80 units (0 when both are 0).
struct GraphsCombinedCurves {
    float scale = 0;
    float a = 0;
    float b = 0;
    float resultant = 0;
    float halfAngle = 0; // half the resultant angle, the resultant curve's shift in units
};

GraphsCombinedCurves graphsCombinedCurves(float amplitudeA, float amplitudeB, float angle);

// An angle as entered converted with 57.3 degrees to the radian, both ways.
float graphsDegreesToRadians(float degrees);
float graphsRadiansToDegrees(float radians);
