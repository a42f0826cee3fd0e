// The sums of the slope and translation window: the gradient and angle of a right-angled
// triangle, the slope of the line through two points, and the texts of the grid lessons.
#pragma once

#include <QString>

// The gradient n = BC / AB of a triangle and its angle θ = arctan n in degrees, as texts; a
// falling slope (depression) shows both negative. A zero distance AB makes the slope upright:
// the gradient reads "undefined" at 90°; with the height 0 as well neither can be formed and
// both read "undefined". The sides print as typed and the gradient is worked in double from
// them, so that 1E+30 over 1E-30 is 1E+60, not undefined; carried into the angle's line it
// shows the figures that give the angle back.
struct GraphsGradient {
    double gradient = 0;
    float angle = 0;
    QString heightText;          // "15"
    QString distanceText;        // "0.999"
    QString gradientText;        // "15.02", "(-0.75)"
    QString carriedGradientText; // "0.39423" in tan⁻¹(0.39423) = 21.52°
    QString angleText;
};

GraphsGradient graphsGradient(float distanceAB, float heightBC, bool falling);

// The longest sides the picture holds: AB across from A at x 350, BC up from A at y 200 or
// down from A at y 110 (before the picture's vertical scale).
inline constexpr float GraphsLongestDistance = 320;
inline constexpr float GraphsLongestHeight = 236;

// The drawing scale of the triangle: its two short sides together are 400 units long, unless
// that makes one longer than the picture holds, when that side is drawn at its longest; 0 when
// both are 0.
float graphsTriangleScale(float distanceAB, float heightBC);

// The slope of the line from (x1, y1) to (x2, y2): the vertical and horizontal distances, the
// sign of its direction and the slope's text with its sign ("-1.50", "+2"); a level line's
// slope is "0", without a sign. An upright line (dy over 0) and two equal points have the
// slope "undefined", without a sign. The distances are worked from the points as typed and
// printed with every figure they have (0.024 - (-3) = 3.024), the slope from them.
struct GraphsSlope {
    float dy = 0;
    float dx = 0;
    QString dyText;
    QString dxText;
    QString sign;
    QString slopeText;
};

GraphsSlope graphsSlope(float x1, float y1, float x2, float y2);

// "Vertical distance = 6 to (-6) = 12": from the second value to the first, and the distance,
// each as typed.
QString graphsDistanceLine(const QString& name, float first, float second);

// A grid point as its label shows it, in its value fields' form: "5,(-6)", "2.5,0.024".
QString graphsPointLabel(float x, float y);
