// The RCL series topic window: the voltages of series RC, RL and RCL circuits combined by
// their phasors and charted over one cycle, and the right-angled triangle behind a series
// circuit: applied voltage, impedance and phase angle, and the sine and cosine split.
#pragma once

#include "common/framework/topic_window.h"

class RCLseries : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("RCLseries"); }
    static constexpr std::int16_t FormNumber = 15;

    RCLseries();

    // Each sub-topic's set-up gives the values it uses their defaults; the others keep theirs.
    struct Values {
        float ResistorVoltage = 5;   // VR, volts
        float CapacitorVoltage = 10; // VC, volts
        float InductorVoltage = 25;  // VL, volts
        float AppliedVoltage = 100;  // V, volts
        float SeriesResistance = 3000;
        float SeriesImpedance = 0; // written by the impedance triangles
        float InductiveReactance = 3500;
        float CapacitiveReactance = 5000;
        float PhaseAngle = 45; // degrees
    };
    Values values;

private:
    // The three circuits, drawn alike.
    enum class Circuit { RC, RL, RCL };

    void setUpDefaults();
    void DrawRcSeriesCircuit();
    void DrawRlSeriesCircuit();
    void DrawRclSeriesCircuit();
    void drawSeriesCircuit(Circuit circuit);
    void DrawSeriesRcVoltages();
    void DrawSeriesRcPhaseAngle();
    void DrawSeriesRlPhaseAngle();
    void drawPhaseAngleTriangle(bool inductive);
    void DrawSinCosVoltages();
};
