// Preferred resistor values and the four-band colour code: the nearest preferred value and
// its difference, and the value and tolerance range the bands read.
#pragma once

#include "common/maths/preferred_values.h"
#include "toolbox/calculator_result.h"

#include <QString>
#include <QStringList>
#include <optional>

// "Nearest E12 value" (or E24) and "Difference" ((preferred - R) / R in %, signed: "-6%");
// values "" while R is 0.
CalculatorResults preferredValueResults(double R, PreferredSeries series);
// "5k: nearest E12 value 4.70k, difference -6%"; "" while R is 0.
QString preferredValueLine(double R, PreferredSeries series);

// The items of the four band lists: the digits' colours, the multipliers (black x1 to white
// x1G, then gold x0.1 and silver x0.01) and the tolerances.
QStringList digitBandItems();
QStringList multiplierBandItems();
QStringList toleranceBandItems();
// The band colour of a list item: a colour value; the tolerance list's "None" is the body's.
std::int32_t digitBandColour(int item);
std::int32_t multiplierBandColour(int item);
std::int32_t toleranceBandColour(int item);

// The value the first three bands read (list items, -1 where none is chosen): nothing until
// all three are chosen.
std::optional<double> colourCodeValue(int first, int second, int multiplier);
// The tolerance in % of a tolerance item, nothing for -1.
std::optional<double> toleranceOf(int item);

// "Resistor value" and "Range" ("4.47k to 4.94k"); "" until the bands they need are chosen.
CalculatorResults colourCodeResults(int first, int second, int multiplier, int tolerance);
// "47 × 100 = 4.70k ±5%"; "" until the first three bands are chosen.
QString colourCodeLine(int first, int second, int multiplier, int tolerance);
