// The power supply window's formulas: half-wave and bridge rectifiers with their ripple, the
// Zener regulator's currents, series resistor and power rating, and a transformer's turns.
#pragma once

#include <QString>

// The diode drop of a silicon rectifier, volts.
inline constexpr float PowerSupplyDiodeDrop = 0.6f;

// The results are worked in double and held as Singles wherever a Single holds them
// (double_result.h): a huge source over a tiny load, or a tiny capacitor, gives currents and
// ripples beyond a Single's range, or below its smallest value, that are still numbers.
struct PowerSupplyRectifier {
    double peakCurrent = 0; // amperes through the load
    double seriesDrop = 0;  // across Rs (half-wave only)
    double peakLoadVoltage = 0;
    double ripple = 0; // peak-to-peak volts
    // The ripple is more than the load has: smoothing fails.
    bool rippleTooLarge() const { return ripple > peakLoadVoltage; }
};
// The diode conducts once the source passes its drop; the current then divides the rest
// between Rs and the load.
PowerSupplyRectifier powerSupplyHalfWave(float source, float seriesOhms, float loadOhms,
                                         float farads);
// Two diodes conduct in series at a time: a source no higher than their two drops leaves the
// load without voltage, current or ripple.
PowerSupplyRectifier powerSupplyBridge(float source, float loadOhms, float farads);

// Where the capacitor's discharge meets the next charging peak: the first step (1 to 22, 8
// degrees each) whose sine of height `sineHeight` rises to the ripple band's lower edge, or 0.
int powerSupplyRippleEnd(float drawnPeak, float drawnRipple, float sineHeight);

struct PowerSupplyZenerRegulation {
    double drop = 0;    // across R1
    double current = 0; // through R1
};
PowerSupplyZenerRegulation powerSupplyZenerRegulation(float vin, float zener, float r1);

struct PowerSupplyZenerSeries {
    double inputCurrent = 0;
    double resistor = 0;
    double drop = 0;
};
PowerSupplyZenerSeries powerSupplyZenerSeries(float vin, float zener, float loadCurrent,
                                              float zenerCurrent);

struct PowerSupplyZenerCurrent {
    double drop = 0;
    double r1 = 0;
    double zenerCurrent = 0;
    double zenerPower = 0;
};
PowerSupplyZenerCurrent powerSupplyZenerCurrent(float vin, float zener, float totalCurrent,
                                                float loadCurrent);

struct PowerSupplyZenerRating {
    double averageLoad = 0;
    double zenerMinimum = 0, zenerMaximum = 0;
    double loadMinimum = 0, loadMaximum = 0;
    double rating = 0; // watts
};
// A regulator with R1 of 1000 ohms feeding a load between its two resistances.
PowerSupplyZenerRating powerSupplyZenerRating(float vin, float vout, float minimumLoad,
                                              float maximumLoad);
// The Zener of that regulator keeps conducting at the smallest load only while the load takes
// no more than R1 supplies: Vout / Rload(min) <= (Vin - Vout) / R1. Each bound holds two of the
// three values and gives the limit of the third.
float powerSupplyZenerLowestLoad(float vin, float vout); // Vout × R1 / (Vin - Vout)
float powerSupplyZenerHighestOutput(float vin, float minimumLoad);
float powerSupplyZenerLowestInput(float vout, float minimumLoad);

struct PowerSupplyTurns {
    double primary = 0;
    double secondary = 0;
    // The turns as shown, scaled to whole numbers and reduced by their common divisor; a pair
    // too large for that, cut to whole numbers and reduced as far as a Single allows.
    double ratioPrimary = 0;
    double ratioSecondary = 0;
};
PowerSupplyTurns powerSupplyTurns(float primaryVolts, float secondaryVolts, float turnsPerVolt);
QString powerSupplyRatioLine(const PowerSupplyTurns& turns);
