// The calculations of the volume topic: each solid's area and volume in single precision from
// lengths in centimetres, and the worked lines of the calculations picture.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>

// π as the volume drawings use it, in single precision.
inline constexpr float MensurationPi = 3.1415927f;

// An area in cm² that a later step of the worked lines works from, as the line that finds it
// ends: in cm², the unit the later step uses, and then in m² where the area formatter writes
// it so ("314.16cm²", "30790.75cm² = 3.08m²").
QString mensurationCarriedArea(double squareCentimetres);

float mensurationCylinderEndArea(float radius);
float mensurationCylinderVolume(float radius, float length);
// The prism's end is a right-angled triangle whose base and height are both `base`.
float mensurationPrismEndArea(float base);
float mensurationPrismVolume(float base, float length);
// A square pyramid: height / 3 × base².
float mensurationPyramidVolume(float base, float height);
float mensurationConeBaseArea(float radius);
float mensurationConeVolume(float radius, float height);
// In double with π in full, so that the default sphere's 220893.23 keeps its hundredths.
double mensurationSphereVolume(float diameter);

// The worked lines, one after the other, as the calculations picture prints them:
//   cylinder  "End Area = 3.14 × 2.50² = 19.63cm²", "Volume = 19.63 × 4 = 78.54cm³"
//             ("End Area = 3.14 × 99² = 30790.75cm² = 3.08m²" where the area reaches m²)
//   prism     "End Area = 5 × 5/2 = 12.50cm²", "Volume = 12.50 × 4 = 50cm³"
//   pyramid   "Volume = 1/3 × 25 × 10 = 83.33cm³"
//   cone      "base area = 3.14 × 2.50² = 19.63cm²", "Volume = 19.63 × 10/3 = 65.45cm³"
//   sphere    "Volume = 4/3 × 3.142 × 37.50³ = 220893.23cm³"
QList<WorkedLine> mensurationCylinderWorking(float radius, float length);
QList<WorkedLine> mensurationPrismWorking(float base, float length);
QList<WorkedLine> mensurationPyramidWorking(float base, float height);
QList<WorkedLine> mensurationConeWorking(float radius, float height);
QList<WorkedLine> mensurationSphereWorking(float diameter);
