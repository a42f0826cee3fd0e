// The calculations of the compound measures topic: density, mass and volume from the triangle
// M over D × V, speed, distance and time from D over S × T, worked in double from the values
// as typed, with the result's text and the worked line. Units: grams, cm³, g/cm³, miles, mph and
// seconds.
#pragma once

#include "common/format/worked_line.h"

#include <QString>

enum class MensurationMeasure { Density, Mass, Volume, Speed, Distance, Time };

// The measure worked out from the sub-topic's two given values, in the order the value
// fields hold them: mass and volume, density and volume, mass and density, distance and time,
// speed and time, distance and speed. Worked in double from the values as typed, so that a
// result beyond a Single's range (1E+30 / 1E-30) is still a number. A zero divisor gives an
// infinite result (or no number, for 0 / 0), which the formatters write as "undefined".
double mensurationCompoundResult(MensurationMeasure measure, float first, float second);

// A text with its number, where that is in exponent form below 1 (1E-04mph, 8.333333E-06),
// written in decimals (0.0001mph, 0.000008333333); a number so small that it would take more
// than fifteen zeros after the point (only an extreme entry gives one) keeps its exponent form.
QString mensurationInDecimals(const QString& text);

// The result with its unit: "2g/cm³", "192g", "35.83mph", "10.18hours"; a small one in
// decimals ("0.0005miles").
QString mensurationCompoundResultText(MensurationMeasure measure, float first, float second);

// The worked line of the calculations picture:
//   density   D = 70/35 = 2 = 2g/cm³
//   mass      M = 15.36 × 12.50 = 192 = 192g
//   speed     S = 125/3.49 = 35.83 = 35.83mph (the time in hours)
//   distance  D = 65 × (2500 / 3600) = 45.14 = 45.14miles
//   time      T = 560/55 = 10.18 = 10.18hours (the quotient in hours, the text of the seconds)
WorkedLine mensurationCompoundWorking(MensurationMeasure measure, float first, float second);
