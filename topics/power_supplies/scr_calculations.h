// The thyristor window's formulas: the latch of the SCR circuits, the R1 C1 delay, the firing
// angle of the phase controller and the triac controller's time constant and conduction time.
#pragma once

#include <QString>

// A latch as the SCR circuits hold it: reset (S1) clears it, trigger (S2) sets it, in that
// order; the output is on when reset is not pressed and the latch is set.
struct ScrLatch {
    bool latched = false;
    bool on = false;
};
ScrLatch scrLatch(bool resetPressed, bool triggerPressed, bool latched);

// R1 × C1, in seconds: worked in double and held as a Single wherever a Single holds it
// (double_result.h), so that a huge or tiny delay is still a number.
double scrTimeDelay(float ohms, float farads);
QString scrTimeDelayLine(float ohms, float farads);

// The phase controller's firing angle in whole degrees: 0.18° for each ohm of load.
int scrFiringAngle(float loadOhms);

struct ScrTriac {
    float timeConstant = 0;      // seconds, R1 × 10µF
    float rampLength = 0;        // drawn units, half a unit a degree
    float triggerAngle = 0;      // degrees
    float conductionPercent = 0; // the time it conducts, in per cent of each half cycle
};
ScrTriac scrTriac(float r1Ohms);
QString scrTimeConstantLine(float r1Ohms, const ScrTriac& triac);
// The end of the conduction time line, after its fraction: "× 100 ) = 50%".
QString scrConductionEnding(const ScrTriac& triac);
