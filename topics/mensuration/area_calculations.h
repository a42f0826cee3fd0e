// The calculations of the area topic: the parallelogram, trapezium and triangle from lengths
// and an angle in whole degrees, the annulus, the closed cylinder's surface and the square
// pyramid's net, with lengths in centimetres, and the worked lines of the calculations
// picture. The lengths are Singles; the areas are worked out in double, so that the square of
// a length beyond 10^19 cm is a number (in exponent form), not "undefined".
#pragma once

#include <QString>
#include <QStringList>

// The vertical height of a side `slant` long leaning at `degrees` from the base.
float mensurationVerticalHeight(float slant, float degrees);
double mensurationParallelogramArea(float base, float slant, float degrees);
double mensurationTrapeziumArea(float base, float top, float height);

struct MensurationAnnulus {
    double outerArea = 0;
    double innerArea = 0;
    double area = 0; // outer less inner
};
MensurationAnnulus mensurationAnnulus(float outerRadius, float innerRadius);

struct MensurationCylinderSurface {
    double endArea = 0;
    double curvedArea = 0;
    double totalArea = 0; // both ends and the curved side
};
MensurationCylinderSurface mensurationCylinderSurface(float radius, float length);

// A square pyramid's net; its side triangles take `height` as their height.
struct MensurationPyramidNet {
    double baseArea = 0;
    double triangleArea = 0;
    double surfaceArea = 0; // rounded to the figure the worked line prints
};
MensurationPyramidNet mensurationPyramidNet(float baseSide, float height);

// The worked lines:
//   parallelogram  "height = Sin(60) × 14 = 12.12cm", "Area = 28 × 12.12 = 339.48cm²"
//   trapezium      "Area = (28 + 13) × 0.5 × 19 = 389.50cm²"
//   triangle       "height = Sin(60) × 14 = 12.12cm" (its area line is a fraction, below)
//   annulus        "Area within A = 3.14 × 33² = 3421.19cm²", "Area within B = ...",
//                  "Annulus area = 3421.19 - 1520.53 = 1900.66cm²"
// An area a later line works from ends its own line in cm² too where it reads in m²
// ("= 30790.75cm² = 3.08m²").
//   cylinder       "End Area = 3.14 × 10² = 314.16cm²", "Curved area = 2 × 3.14 × 10 × 15 =
//                  942.48cm²", "Total surface area = 942.48 + (314.16 × 2) = 1570.80cm²"
//   pyramid net    "Area base = 28 × 28 = 784cm²", "Area triangle a, b, c or d = (28 ÷ 2) ×
//                  43 = 602cm²", "Surface area = 784 + (602 × 4) = 3192cm²"
QStringList mensurationParallelogramWorking(float base, float slant, float degrees);
QString mensurationTrapeziumWorking(float base, float top, float height);
QString mensurationTriangleHeightWorking(float slant, float degrees);
// The triangle's area fraction: numerator "28 × 12.12" and the text after it " = 169.74cm²".
struct MensurationTriangleArea {
    double area = 0;
    QString numerator;
    QString result;
};
MensurationTriangleArea mensurationTriangleArea(float base, float slant, float degrees);
QStringList mensurationAnnulusWorking(float outerRadius, float innerRadius);
QStringList mensurationCylinderSurfaceWorking(float radius, float length);
QStringList mensurationPyramidNetWorking(float baseSide, float height);
