// The electrical machines' sums: the EMF of a simple and of a multi-turn generator, the
// marker that walks along a DC generator's output, the DC motor's speed from its back-EMF,
// and the stepper motor's coil sequence, with the worked lines of the calculations picture.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <cstdint>

// A single loop: 2 × (flux lines × L in metres × V) / 10^6, with L in centimetres; worked in
// double and held as a Single wherever a Single holds it (double_result.h), so that a huge or
// tiny EMF is still a number.
double machinesSimpleGeneratorEmf(float lengthCm, float fluxLines, float velocity);
// "E (EMF) = 2 × 2000000 × 0.05 × 20/1000000 = 4 = 4V" (the label without " = ").
WorkedLine machinesSimpleGeneratorLine(float lengthCm, float fluxLines, float velocity);

// A multi-turn armature over one quarter revolution.
struct MachinesQuarterTurn {
    float time = 0;        // t = 60 / (4 × rpm); 0 at standstill
    float perSecond = 0;   // 1 / t
    double averageEmf = 0; // 2 × flux lines × turns × (1 / t) / 10^8, as the EMF above
};
MachinesQuarterTurn machinesQuarterTurn(float turns, float fluxLines, std::int16_t rpm);
// The second line: "Average EMF = 2 × 2000000 × 100 × 200/100000000 = 800 = 800V".
// The quarter turns a second as the time's and the EMF's steps carry them: with the figures
// both need to work out from it as printed.
QString machinesPerSecondText(const MachinesQuarterTurn& q);
WorkedLine machinesAverageEmfLine(float turns, float fluxLines, const MachinesQuarterTurn& q);

// The x of the marker on the single-coil output after one more step: first 320, then 23
// further each time, back to 343 after 550.
std::int16_t machinesNextDcMarker(std::int16_t markerX);

// A DC motor against its design point (25 rev/s at 500 V, 2 A, Ra 0.5, R 200: back-EMF 99 V).
inline constexpr float MachinesDesignBackEmf = 500 - (200 + 0.5f) * 2;
struct MachinesMotorSpeed {
    float backEmf = 0;
    // The supply cannot drive the current through Ra and R: the IR drop alone exceeds it, so
    // the motor stands still (no back-EMF, no speed).
    bool stalled = false;
    double exactRevsPerSecond = 0; // the back-EMF's share of the design speed, unrounded
    double revsPerSecond = 0;      // rounded down; in double, so that no supply caps it
    double rpm = 0;
};
MachinesMotorSpeed machinesMotorSpeed(float supply, float current, float armature, float series);
// "New Back-EMF = ...", "New speed = 25 × 188.88/99 = 47.70, rounded down: 47 revs/sec",
// "rpm = 60 × 47 = 2820rpm".
QList<WorkedLine> machinesMotorSpeedLines(float supply, float current, float armature, float series,
                                          const MachinesMotorSpeed& m);

// The stepper's coil table: four rows "D-C-B-A" of levels.
inline constexpr int MachinesStepperRows = 4;
QString machinesStepperRow(int row);
// The row highlighted as the next step for the rotor at `angle` degrees: unchanged
// (`current`) for an angle off the eight stepping positions.
int machinesStepperNextStep(int angle, bool clockwise, int current);
// The levels now on the transistors D, C, B and A: the row before the next step in the
// direction of stepping.
QString machinesStepperLevels(int nextStep, bool clockwise);
