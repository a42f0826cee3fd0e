// Voltage, current and power ratios in decibels, named a gain or a loss, and their rows.
#pragma once

#include "toolbox/calculator_result.h"

// 20 log10((√Rin × Vout) / (√Rout × Vin)): the voltage gain across different impedances.
double voltageRatioDecibels(double Vin, double Rin, double Vout, double Rout);
// 20 log10((√Rout × Iout) / (√Rin × Iin)).
double currentRatioDecibels(double Iin, double Rin, double Iout, double Rout);
// 10 log10(Pout / Pin).
double powerRatioDecibels(double Pin, double Pout);

// "Voltage Gain" or "Voltage Loss" and the size of the gain or loss in decibels ("6.02dB"), or
// "No Voltage Gain or Loss" and "0dB"; while an input is 0 the name is "Voltage " and the value
// empty. The same for "Current " and "Power ".
CalculatorResults voltageRatioResults(double Vin, double Rin, double Vout, double Rout);
CalculatorResults currentRatioResults(double Iin, double Rin, double Iout, double Rout);
CalculatorResults powerRatioResults(double Pin, double Pout);
