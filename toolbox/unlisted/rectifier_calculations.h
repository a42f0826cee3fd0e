// The capacitor-smoothed rectifier: peak load voltage and peak-to-peak ripple of a half-wave
// circuit (one diode drop, ripple at 50 Hz) or a full-wave bridge (two drops, the series
// resistance twice, ripple at 100 Hz), and the result rows that show them.
#pragma once

#include "toolbox/calculator_result.h"

enum class RectifierWave { Half, Full };

struct RectifierVoltages {
    double peak = 0;
    double ripple = 0; // never above the peak
};

// Below the diode drops no current flows: both voltages are 0.
RectifierVoltages rectifierVoltages(RectifierWave wave, double Vin, double Rs, double Rload,
                                    double C);

// "Peak load voltage " and "Voltage ripple p-p"; both values empty while an input is 0.
CalculatorResults rectifierResults(RectifierWave wave, double Vin, double Rs, double Rload,
                                   double C);
