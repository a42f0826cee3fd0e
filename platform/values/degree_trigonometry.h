// Trigonometry on angles in degrees, in double precision and exact at the exact angles.
//
// Every window that takes or shows an angle in degrees goes through these, so that a learner
// reads sin 180° = 0, cos 90° = 0 and sin 30° = 0.5, never the residue a rounded degree
// factor leaves (cos 90° = -4.371139E-08).
#pragma once

namespace vb {

// Sine and cosine of an angle in degrees. Exactly 0, 1 or -1 at every multiple of 90°, and
// exactly 0.5 or -0.5 where the value is a half (sin 30°, cos 60°, sin 210°, cos 240°, ...);
// at 45° and its odd multiples the nearest double to ±√½. Any other angle is computed in double
// after reducing it to one turn, so sin 720.5° equals sin 0.5°. Not-a-number and infinities
// give not-a-number.
double sinDegrees(double degrees);
double cosDegrees(double degrees);

// Whether the tangent of the angle exists: false at the odd multiples of 90° (90°, 270°,
// -90°, 450°, ...) and for an angle that is not a finite number.
bool tangentDefined(double degrees);

// Tangent of an angle in degrees: exactly 0 at multiples of 180°, exactly 1 or -1 at the odd
// multiples of 45°; not-a-number where tangentDefined is false (a window refuses such an angle
// at entry or shows "undefined").
double tanDegrees(double degrees);

// The angle in radians and in degrees, with π in double precision.
double radiansFromDegrees(double degrees);
double degreesFromRadians(double radians);

// Inverse functions giving degrees, exact at the ratios of the exact angles: asin 0.5 = 30,
// acos 0 = 90, atan 1 = 45, atan2(0, -1) = 180. A ratio outside -1..1 for asin and acos gives
// not-a-number. atan2Degrees is in -180..180 like std::atan2, with (0, 0) giving 0.
double asinDegrees(double ratio);
double acosDegrees(double ratio);
double atanDegrees(double ratio);
double atan2Degrees(double y, double x);

} // namespace vb
