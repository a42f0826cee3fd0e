// The oscillators window's models: positive feedback around an amplifier, the tuned RF
// oscillator, the phase-shift ladder, the Wien network at its natural or a forced frequency,
// the astable multivibrator's periods, and the unijunction transistor and its relaxation
// oscillator.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <optional>

// ---- positive feedback ----

// The voltages are worked in double: the Single the page has always shown where it fits one,
// the finite value beyond (1E+30 V through a gain of 1E+30 is 1E+60V, not undefined).
struct OscillatorFeedback {
    double originalOutput = 0; // Vo
    double scaleOutput = 1;    // Vo, or 1 when Vo is 0
    double feedback = 0;       // Vf, as its plain number text reads
    QString feedbackText;      // that text
    double effectiveInput = 0; // Vi
    // False when the loop gain Av × ß is 1 or more: the amplifier then oscillates on its own and
    // the closed-loop formula has no meaning (beyond 1 it would give a negative gain).
    bool gainFormed = true;
    float newGain = 0;    // Av', 0 when it is not formed
    double newOutput = 0; // Vn, worked from Av' as its line carries it
    double waveScale = 0; // units per volt: the original output 40 units high
};
OscillatorFeedback oscillatorFeedback(float input, float gain, float feedbackPercent);
// The six lines of the calculations picture; the second and fourth are fractions.
QList<WorkedLine> oscillatorFeedbackLines(float input, float gain, float feedbackPercent,
                                          const OscillatorFeedback& f);

// ---- RF oscillator ----

// 1 / (2π √(L C)); none when L C is not positive.
std::optional<float> oscillatorRfFrequency(float inductance, float capacitance);

// ---- phase shift ----

std::optional<float> oscillatorPhaseShiftFrequency(float resistance, float capacitance);
// The phase of one RC section at the frequency, in degrees.
float oscillatorSectionPhase(float frequency, float resistance, float capacitance);

// ---- Wien bridge ----

double oscillatorWienNaturalFrequency(float resistance, float capacitance);
struct OscillatorWienForced {
    double reactance = 0;   // Xc
    double seriesArm = 0;   // Z1
    double parallelArm = 0; // Z2
    double current = 0;     // I
    double output = 0;      // Vout
    float waveScale = 0;    // k
};
OscillatorWienForced oscillatorWienForced(float resistance, float capacitance, float frequency,
                                          float vin);

// ---- astable multivibrator ----

// The periods and the frequency are worked in double: the Single the page has always shown
// where it fits one, the finite value beyond (0.7 × 1E+30F × 1E+30R is 7E+59s, not undefined).
struct OscillatorAstable {
    double t1 = 0;
    double t2 = 0;
    double frequency = 0;
    float width1 = 0; // the half-periods scaled to 100 units in all
    float width2 = 0;
};
OscillatorAstable oscillatorAstable(float r1, float c1, float r2, float c2);
QList<WorkedLine> oscillatorAstableLines(float r1, float c1, float r2, float c2,
                                         const OscillatorAstable& a);

// ---- unijunction transistor ----

float oscillatorUjtPeakVoltage(float vbb);  // 0.7 VBB + 0.6
float oscillatorUjtBase2Current(float vbb); // VBB / 10k

// The relaxation oscillator's period and frequency; both 0 where the peak point does not lie
// above the 2.5 V valley (the capacitor never reaches it) but the supply is 2 V or more.
// Worked in double as the astable's periods are.
struct OscillatorUjtTiming {
    double period = 0;
    double frequency = 0;
};
OscillatorUjtTiming oscillatorUjtTiming(float vbb, float r1, float c1);
