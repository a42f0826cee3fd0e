// The RCL parallel topic window: the branch currents of parallel RC, RL and RCL circuits
// combined by their phasors and charted over one cycle, and the three branch currents of an
// RCL circuit drawn as waveforms against the common voltage.
#pragma once

#include "common/framework/topic_window.h"

class RCLparallel : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("RCLparallel"); }
    static constexpr std::int16_t FormNumber = 16;

    RCLparallel();

    struct Currents {
        float CapacitorCurrent = 0.085f; // IC, amperes
        float ResistorCurrent = 0.2f;    // IR
        float InductorCurrent = 0.18f;   // IL
    };
    // The waveforms' circuit; its set-up restores these.
    struct Circuit {
        float AppliedVoltage = 100;       // volts; the circuits show 5 V or 10 V here
        float BranchResistance = 1000;    // ohms
        float CapacitiveReactance = 2500; // ohms
        float InductiveReactance = 5000;  // ohms
    };
    Currents currents;
    Circuit circuit;

protected:
    // Every set-up restores the three currents.
    void resetValues() override { currents = {}; }

private:
    void setUpWaveforms();
    void DrawRcParallelCircuit();
    void DrawRlParallelCircuit();
    void drawTwoBranchCircuit(bool inductive);
    void DrawRclParallelCircuit();
    void DrawRclWaveforms();
    void DrawPhaseWaveform(float X, float Y, float Amplitude, float Offset, int Kind,
                           std::int32_t Colour);
};
