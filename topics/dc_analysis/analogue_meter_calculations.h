// The calculations of the analogue multimeter: the multiplier that makes a movement a
// voltmeter or an ohmmeter, the shunt that makes it an ammeter, how a voltmeter loads a
// divider, and the voltage across a diode-protected movement; with their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <array>

// The series multiplier for a range: range / FSD current - coil resistance, 0 for a range
// equal to the movement's own Ra × FSD. An FSD current of 0 gives an infinite multiplier. A
// multiplier beyond a Single's range (1E+30 V over 1E-30 A) is worked in double and stays a
// number; within it, it is the Single it has always been.
double analogueMeterMultiplier(float range, float fsdCurrent, float coilResistance);

// The shunt for a current range: FSD current / (range - FSD current) × coil resistance. A
// range equal to the FSD current needs no shunt at all: the result is infinite. A shunt beyond
// or below a Single's range (1E-30 A of a 1E+30 A range through 1k is 1E-57 ohms) is worked in
// double and stays a number; within it, it is the Single it has always been.
double analogueMeterShunt(float currentRange, float fsdCurrent, float coilResistance);

// "label = range over FSD", then "- Ra = Rm = Rm with its unit".
WorkedLine analogueMeterMultiplierLine(const QString& label, float range, float fsdCurrent,
                                       float coilResistance, double multiplier);
// "Resistance shunt Rs = FSD over (range - FSD)", then "× Ra = Rs = Rs with its unit".
WorkedLine analogueMeterShuntLine(float currentRange, float fsdCurrent, float coilResistance,
                                  double shunt);

// A divider of the fixed R1 over R2 across Vin, measured across R2 by a voltmeter whose range
// is Vin and whose sensitivity is given in ohms per volt.
struct AnalogueMeterLoading {
    float r1 = 10000;
    // In double: a meter of 1E30 ohms per volt on 1E30 V is 1E60 ohms, beyond a Single.
    double voutUnloaded = 0;
    double meterResistance = 0;
    double r2WithMeter = 0;
    double voutLoaded = 0;
    // Worked from the unrounded voltages, as the calculations show it: rounded to the figures
    // of its number text.
    float percentageError = 0;
};
AnalogueMeterLoading analogueMeterLoading(float vin, float r2, float ohmsPerVolt);

// The percentage error's text on the page: "0.90", "37.50", "0.012".
QString analogueMeterErrorText(const AnalogueMeterLoading& loading);

// The six calculation lines of the loading: both states, the meter's resistance and the
// error. Lines 1 and 4 have a fraction without " = " (their label ends in " × "); line 5's
// text goes 5 units after its fraction.
std::array<WorkedLine, 6> analogueMeterLoadingLines(float vin, float r2, float ohmsPerVolt,
                                                    const AnalogueMeterLoading& loading);

// The movement of the overload picture: a 1k coil behind the multiplier Rm, with diodes
// across it that conduct above 0.6 V.
struct AnalogueMeterOverload {
    float amplitude = 0;     // drawing units of the input wave: peak-to-peak / 5
    float movementVolts = 0; // 1000 / (Rm + 1000) × peak-to-peak
    bool clamped = false;
};
AnalogueMeterOverload analogueMeterOverload(float peakToPeak, float multiplier);
// "Volts across meter = Vpp × " over "1000" / "Rm + 1000", then "= Vm = Vm with its unit";
// the fraction has no " = ".
WorkedLine analogueMeterOverloadLine(float peakToPeak, float multiplier,
                                     const AnalogueMeterOverload& overload);

// The y offset of the overload picture's waves at step x (1 to 90): one cycle of sin(-4x°)
// scaled by the amplitude, its first half above the axis.
float analogueMeterWave(int x, float amplitude);
