// The heat-sink design: the heatsink-to-ambient thermal resistance a device needs, the
// junction and heatsink temperatures at a power, and the largest safe power, with the result
// rows and worked lines that show them. Temperatures are degrees Celsius and keep their sign; a
// temperature not yet entered is NaN (0 °C is a temperature like any other). Thermal
// resistances (°C/W) and the power (W) are magnitudes, and 0 means not entered, except the
// mica washer's, which may be left out. Heat flows from the junction to the ambient only when
// the junction is the hotter: with Tj not above Ta no power can be dissipated and no heat sink
// serves, and the results say so ("none: ...") instead of giving a value no device has.
#pragma once

#include "toolbox/calculator_result.h"

// Whether a temperature has been entered.
bool temperatureEntered(float celsius);

// The formulas are worked in double from the entries as typed (vb::asShown), so that a worked
// line's printed operands give its printed result.
// Øha = (Tj - Ta) / P - (Øjc + Øch + Ømw).
double heatsinkResistance(float Tj, float Ta, float P, float jc, float ch, float mw);
// Tj = Ta + P × (Øjc + Øca).
double junctionTemperature(float jc, float ca, float P, float Ta);
// The heatsink (case) temperature: Tj - Øjc × P.
double heatsinkTemperature(float jc, float ca, float P, float Ta);
// P = (Tj - Ta) / (Øjc + Øch + Ømw + Øha).
double maximumPower(float Tj, float Ta, float jc, float ch, float mw, float ha);

// The rows of each calculation; a value missing one of its inputs is empty. The thermal
// resistance reads "none: Ta is not below Tj" or, where the device alone already holds the
// junction at Tj or above, "none: no heat sink keeps Tj at this power"; the maximum power
// "none: Ta is not below Tj".
CalculatorResults heatsinkResistanceResults(float Tj, float Ta, float P, float jc, float ch,
                                            float mw);
CalculatorResults heatsinkTemperatureResults(float jc, float ca, float P, float Ta);
CalculatorResults maximumPowerResults(float Tj, float Ta, float jc, float ch, float mw, float ha);

// The worked lines, "" while an input is missing: the values put into the formula and its
// result with its sign ("Øha = (150 - 40)/15 - (2 + 0.50 + 1) = 3.83°C/W"); for the
// temperatures, the junction's. Where the result row reads "none", the line ends on it:
// "P = (25 - 145)/(3 + 2 + 1 + 14.20) = -5.94W, so none: Ta is not below Tj".
QString heatsinkResistanceLine(float Tj, float Ta, float P, float jc, float ch, float mw);
QString heatsinkTemperatureLine(float jc, float ca, float P, float Ta);
QString maximumPowerLine(float Tj, float Ta, float jc, float ch, float mw, float ha);
