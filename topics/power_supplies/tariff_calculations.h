// The energy and cost window's formulas: charge and charge period, an element's energy and its
// cost, a metered load, and the energy to heat a tank of water.
#pragma once

#include <QString>

// The results are worked in double and held as Singles wherever a Single holds them
// (double_result.h): a huge supply over a tiny element, or a tiny current over a long time,
// gives results beyond a Single's range, or below its smallest value, that are still numbers.
struct TariffCharge {
    double charge = 0; // coulombs
    double hours = 0;  // charge period
};
TariffCharge tariffCharge(float current, float seconds, float ampHours);

struct TariffEnergy {
    double current = 0;   // amperes, supply over element
    double power = 0;     // watts
    double work = 0;      // joules
    double wattHours = 0; // watt-hours
    double units = 0;     // kWh
    double costPence = 0; // units × pence per unit
};
TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit);

struct TariffMeter {
    double power = 0;    // watts
    double loadOhms = 0; // volts over current
    double wattHours = 0;
    double reading = 0; // kWh on the meter
};
TariffMeter tariffMeter(float current, float volts, float seconds);

// The energy to heat `litres` of water through `rise` degrees at `efficiency` percent, in kWh.
double tariffWaterHeatingKwh(float litres, float rise, float efficiency);
// The drawn height of the water surface in a 200-litre tank whose bottom is at 200.
int tariffWaterLevel(float litres);

// The number of an energy's kilowatt-hour text: the units a meter counts ("0.00147" of
// "0.00147kWh"), so that the units and the kilowatt-hours read as one number.
QString tariffUnitsNumber(double wattHours);

// The cost of the energy in pounds, to the penny as money is paid ("£1.07").
QString tariffCostText(const TariffEnergy& energy);
// Where the cost rounds to nothing though energy was used, the words that say why its £0 is no
// slip ("The cost is less than half a penny."); empty otherwise.
QString tariffCostRemark(const TariffEnergy& energy);

// The calculation lines the window prints, as text.
QString tariffChargeLine(float current, float seconds);
QString tariffPowerLine(double current, float elementOhms);
QString tariffWorkLine(float seconds, const TariffEnergy& energy);
QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy);
