// AC theory: Ohm's law on an AC circuit, two out-of-phase currents combined, instantaneous
// voltage and current of R, C and L, current phasors added by their components, and the
// oscilloscope-reading exercise, with the worked lines that show them.
#pragma once

#include "common/format/worked_line.h"

#include <vector>

// "Current = " 50 over 1500 " = 0.03333 = 33.33mA", "Voltage = 0.033333 × 1500 = 50 = 50V",
// "Resistance = " 50 over 0.0333333 " = 1500 = 1.50k": the entries as typed, the current carried
// into the other two with two figures more than they show.
std::vector<WorkedLine> acOhmsLawWorkedLines(float voltage, float resistance);

// Current 2 split against current 1; the root line is printed under a square-root sign.
struct CombiningCurrentsWorkedLines {
    WorkedLine ia;      // "Ia = 0.013 × Sin 60 = 0.011"
    WorkedLine ib;      // "Ib = 0.008 + 0.013 × Cos 60 = 0.014"
    QString rootTerm;   // "0.011² + 0.014²"
    QString rootResult; // " = 0.018 = 18.06mA"
    WorkedLine phase;   // "Resultant Phase = tansup(-1)" Ia over Ib, " = 36.84°"
};
CombiningCurrentsWorkedLines combiningCurrentsWorkedLines(float current1, float current2,
                                                          float phaseDegrees);

// The component whose voltage and current the wave sub-topics show.
enum class ReactiveComponent { Resistor, Capacitor, Inductor };

// The voltage and current at a phase angle: for R both V sin and I sin; for C the voltage
// lags (-V cos); for L the current lags (-I cos).
struct InstantaneousValues {
    float voltage = 0;
    float current = 0;
};
InstantaneousValues instantaneousValues(ReactiveComponent component, float peakVoltage,
                                        float peakCurrent, float phaseDegrees);

// The two wave amplitudes in drawing units, together 75 units: the voltage in volts against
// the current in milliamperes. Without a finite scale both are 0 (flat waves).
struct ComponentWaveAmplitudes {
    float voltage = 0;
    float current = 0;
};
ComponentWaveAmplitudes componentWaveAmplitudes(float peakVoltage, float peakCurrent);

// "V @ 60° = 50 × Sin(60) = 43.30 = 43.30V", then the current's line.
std::vector<WorkedLine> instantaneousWorkedLines(ReactiveComponent component, float peakVoltage,
                                                 float peakCurrent, float phaseDegrees);

// Two currents at their own phase angles added by their components; the phase is the angle
// of the two component sums.
struct PhasorSum {
    float resultant = 0;
    float phase = 0; // degrees
};
PhasorSum addCurrentPhasors(float currentA, float phaseA, float currentB, float phaseB);

// The component lines "ra = ...", "ia = ...", "rb = ...", "ib = ...", the root term with its
// result, and the arctangent line (its label printed without " = ").
struct CurrentPhasorWorkedLines {
    std::vector<WorkedLine> components;
    QString rootTerm;   // "(0.006 + 0.004)² + (0.006 + (-0.012))²"
    QString rootResult; // " = 11.42mA"
    WorkedLine phase;
};
CurrentPhasorWorkedLines currentPhasorWorkedLines(float currentA, float phaseA, float currentB,
                                                  float phaseB);

// The oscilloscope exercise's switch settings and trace, made from four random numbers in
// [0, 1).
struct OscilloscopeSettings {
    float traceAmplitude = 0;   // units above and below the centre line, 10 up to 90
    float cycleCount = 0;       // twice the cycles the trace shows, 2 up to 12
    float timePerDivision = 0;  // seconds: 1000 down to 0.000001 in decades
    float voltsPerDivision = 0; // volts: 0.001 up to 10 in decades
};
OscilloscopeSettings oscilloscopeSettings(float r1, float r2, float r3, float r4);

// What the screen shows for the settings: a horizontal division is 27 units, a vertical one
// 20, and the trace always spans 180 units.
struct OscilloscopeReading {
    float cycleWidth = 0;        // units of one cycle
    float period = 0;            // seconds
    float verticalDivisions = 0; // the peak, in divisions
    float peakVoltage = 0;
};
OscilloscopeReading oscilloscopeReading(const OscilloscopeSettings& settings);

// The worked answer: TIME/DIV, divisions per cycle, the frequency fraction, VOLTS/DIV, the
// vertical divisions peak to peak and the peak-to-peak amplitude.
std::vector<WorkedLine> oscilloscopeWorkedLines(const OscilloscopeSettings& settings);
