// AC voltage and current in R, C, L and series RCL: the opposition found by AC Ohm's law, the
// series voltages and their wave scale, and two phased voltages combined by the parallelogram.
#pragma once

#include "common/format/worked_line.h"

#include <vector>

// V / I as the worked line shows it: "R = 50/0.10 = 500 = 500R". A zero current has no finite
// opposition: the line shows the formatters' infinite text.
WorkedLine oppositionWorkedLine(const QString& name, float voltage, float current);

// Worked in double: a voltage beyond a Single's range (1E+30 A through 1E+30 ohms) keeps its
// value, and within the range it is the Single the page has always shown.
struct SeriesVoltages {
    double vr = 0;
    double vl = 0;
    double vc = 0;
};
SeriesVoltages seriesVoltages(float current, float r, float xl, float xc);

// The three voltage waves' amplitudes, scaled so that together they span at most 100 units
// and rounded down; with no voltage at all there is no scale and the waves are flat.
struct SeriesWaveAmplitudes {
    float vr = 0;
    float vl = 0;
    float vc = 0;
};
SeriesWaveAmplitudes seriesWaveAmplitudes(const SeriesVoltages& voltages);

// "VR = 0.10 × 200 = 20 = 20V", then VL and VC.
std::vector<WorkedLine> seriesRclWorkedLines(float current, float r, float xl, float xc);

// Va at its phase plus Vb at its phase: the resultant's magnitude and its phase in degrees,
// the angle taken from both components.
struct PhasedSum {
    float magnitude = 0;
    float phase = 0;
};
PhasedSum addPhasedVoltages(float va, float phaseA, float vb, float phaseB);
