// The AC measurements: RMS, peak and peak-to-peak conversions, two sine voltages combined,
// the instantaneous value at a phase angle, and frequency and period, with the worked lines
// that show them.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <vector>

// The text of an angle inside a function's own brackets, "Sin(-90)", "Sin(0.999)": the angle with
// every figure it was entered with, without the brackets set round a negative value, which would
// double them ("Sin((-90))").
QString functionArgumentText(float degrees);

// The angle of a phasor from its parts across (y) and along (x) the 0° line, in degrees, in
// its own quadrant. A phasor of 0 points nowhere: its angle has no value (not a number, which
// the formatters show as "undefined").
double phasorAngle(double y, double x);
// "Resultant Phase = tan⁻¹" for a resultant's angle worked from its parts va/vb (y/x): the
// arctangent alone gives -90 to 90 degrees, so a resultant with a negative x part, in the second
// or third quadrant, has 180 added or taken ("Resultant Phase = 180 + tan⁻¹ …").
QString resultantPhaseLabel(double va, double vb);

// Where an angle falls on one drawn cycle of 0° to 360°: angles outside it come round into it,
// so that -90° marks the 270° point.
float angleOnOneCycle(float degrees);

// One sine voltage converted to its other two measures.
struct SineLevels {
    float rms = 0;
    float peak = 0;
    float peakToPeak = 0;
};

// From an RMS, a peak or a peak-to-peak value, with the factors the worked lines show.
SineLevels levelsFromRms(float rms);
SineLevels levelsFromPeak(float peak);
SineLevels levelsFromPeakToPeak(float peakToPeak);

// "Peak = 100/.707 = 141.44 = 141.44V", "Peak-to-Peak = 141.44 × 2 = 282.89 = 282.89V".
std::vector<WorkedLine> rmsWorkedLines(float rms);
// The peak-to-peak those lines end on, worked from the peak as they print it.
QString rmsPeakToPeakText(float rms);
// "Peak-to-Peak = 100 × 2 = 200 = 200V", "RMS = 100 × .707 = 70.70 = 70.72V".
std::vector<WorkedLine> peakWorkedLines(float peak);
// "Peak = 100/2 = 50 = 50V", "RMS = 100 × 0.5/1.414 = 35.36 = 35.36V".
std::vector<WorkedLine> peakToPeakWorkedLines(float peakToPeak);

// V1 at 0 degrees plus V2 displaced by the phase difference.
struct CombinedVoltages {
    float va = 0;             // V2 × sin(phase): the quadrature part
    float vb = 0;             // V1 + V2 × cos(phase): the in-phase part
    float combined = 0;       // the resultant's magnitude
    float resultantPhase = 0; // degrees
};
CombinedVoltages combineVoltages(float v1, float v2, float phaseDegrees);

// The three drawn waves, their amplitudes scaled so that V1 and V2 together span 80 units;
// each shift is half its angle (half a unit per degree).
struct CombinedWaves {
    float v1Amplitude = 0;
    float v2Amplitude = 0;
    float resultantAmplitude = 0;
    float v2Shift = 0;
    float resultantShift = 0;
};
CombinedWaves combinedWaves(float v1, float v2, float phaseDegrees);

// The instantaneous value of a sine wave at a phase angle and the time it takes to get there.
struct AngularValue {
    float period = 0;      // 1 / frequency
    float timeToAngle = 0; // t1 = phase / 360 × period
    float value = 0;       // Vpeak × sin(phase)
};
AngularValue angularValue(float peak, float frequency, float phaseDegrees);

// Frequency from the period, and the period of a cycle and of half a cycle from a frequency.
float frequencyOfPeriod(float period);
struct SinePeriods {
    float period = 0;
    float halfPeriod = 0;
};
SinePeriods periodsOfFrequency(float frequency);

// The worked lines of the combined voltages: Va, Vb, the root term of Pythagoras with its
// result, and the arctangent (a fraction printed without " = " after its label).
struct CombiningWorkedLines {
    WorkedLine va;      // "Va = 200 × Sin 60 = 173.21"
    WorkedLine vb;      // "Vb = 100 + 200 × Cos 60 = 200"
    QString rootTerm;   // "173.21² + 200²"
    QString rootResult; // " = 264.58"
    WorkedLine phase;   // "Resultant Phase = tansup(-1)" 173.21 over 200, " = 40.89°"
    // The resultant as these lines work it out, for the picture to print alike.
    QString combinedText; // "264.58V"
    QString phaseText;    // "40.89°"
};
CombiningWorkedLines combiningWorkedLines(float v1, float v2, float phaseDegrees);

// "t = 1/50 = 0.02 = 20ms"; "t1 = 0.02 × " 60 over 360 " = 0.003 = 3.33ms" (its label
// printed without " = "); "V(ø) = 100 × Sin(60) = 86.60 = 86.60V".
std::vector<WorkedLine> angularWorkedLines(float peak, float frequency, float phaseDegrees);
// The same lines with the texts of the period, t1 and V(ø) they end on, which the picture
// prints as well: t1 is worked from the period as printed, so both show it alike.
struct AngularWork {
    std::vector<WorkedLine> lines;
    QString period;
    QString timeToAngle;
    QString value;
};
AngularWork angularWork(float peak, float frequency, float phaseDegrees);

// "f = 1/0.002 = 500 = 500Hz".
WorkedLine frequencyWorkedLine(float period);

// "Period of Half Cycle = 1/50 × 2 = 0.01 = 10ms", "Period of Sine Wave = 1/50 = 0.02 = 20ms".
std::vector<WorkedLine> periodWorkedLines(float frequency);
