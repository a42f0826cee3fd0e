// The calculations of the surface-area topic: a cone's sector angle, curved, base and total
// surface areas from its base diameter and slant height, a sphere's surface from its diameter,
// with lengths in centimetres, and the worked lines of the calculations picture. The lengths
// are Singles; the areas and the angle are worked out in double, so that a length beyond
// 10^19 cm gives a number (in exponent form), not "undefined", and a whole angle is whole.
#pragma once

#include "common/format/worked_line.h"

#include <QList>

struct MensurationConeSurface {
    float radius = 0;
    double sectorAngle = 0; // degrees; 0/0 (no cone at all) is not a number
    double curvedArea = 0;
    double baseArea = 0;
    double totalArea = 0;
};
MensurationConeSurface mensurationConeSurface(float diameter, float slantHeight);

// 4 × π × r².
double mensurationSphereSurface(float diameter);

// The worked lines, one under another:
//   cone    "Sector angle ø = 37.50/100 × 360 = 135°",
//           "Surface Area of Cone  3.142 × 37.50 × 100 = 11780.97cm² = 1.18m²",
//           "Area of Base = 3.142 × 37.50² = 4417.86cm²",
//           "Total Surface Area = 4417.86 + 11780.97 = 1.62m²"
//   sphere  "Surface Area = 4 × 3.142 × 37.50² = 1.77m²"
QList<WorkedLine> mensurationConeSurfaceWorking(float diameter, float slantHeight);
WorkedLine mensurationSphereSurfaceWorking(float diameter);
