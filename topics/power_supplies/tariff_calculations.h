// The energy and cost window's formulas: charge and charge period, an element's energy and its
// cost, a metered load, and the energy to heat a tank of water.
#pragma once

#include <QString>

struct TariffCharge {
    float charge = 0; // coulombs
    float hours = 0;  // charge period
};
TariffCharge tariffCharge(float current, float seconds, float ampHours);

// The power and what follows from it are Singles where they fit one and doubles only beyond
// (a huge supply over a small element): a finite result is always a number.
struct TariffEnergy {
    float current = 0;    // amperes, supply over element
    double power = 0;     // watts
    double work = 0;      // joules
    double wattHours = 0; // watt-hours
    double units = 0;     // kWh
    double costPence = 0; // units × pence per unit
};
TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit);

struct TariffMeter {
    float power = 0;    // watts
    float loadOhms = 0; // volts over current
    float wattHours = 0;
    float reading = 0; // kWh on the meter
};
TariffMeter tariffMeter(float current, float volts, float seconds);

// The energy to heat `litres` of water through `rise` degrees at `efficiency` percent, in kWh.
float tariffWaterHeatingKwh(float litres, float rise, float efficiency);
// The drawn height of the water surface in a 200-litre tank whose bottom is at 200.
int tariffWaterLevel(float litres);

// A result of TariffEnergy as a number: within the Single range by the Single form, beyond it
// in exponent form.
QString tariffNumberText(double value);
QString tariffDecimalText(double value);

// The calculation lines the window prints, as text.
QString tariffChargeLine(float current, float seconds);
QString tariffPowerLine(float current, float elementOhms);
QString tariffWorkLine(float seconds, const TariffEnergy& energy);
QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy);
