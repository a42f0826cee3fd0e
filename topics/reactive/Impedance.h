// The impedance topic window: series RC, RL and RCL impedance with the impedance triangle or
// phasor diagram, parallel RC, RL and RCL impedance from the branch currents, and the
// conductance, susceptance and admittance of a parallel RC circuit.
#pragma once

#include "common/framework/topic_window.h"

class Impedance : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Impedance"); }
    static constexpr std::int16_t FormNumber = 21;

    Impedance();

    // Shared by all seven sub-topics; every set-up restores them.
    struct Values {
        float VoltageV = 50;      // volts
        float ResistorR = 100;    // ohms
        float CapacitorC = 1e-4f; // farads
        float FrequencyF = 50;    // hertz
        float InductorL = 0.5f;   // henries
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void RCSeriesImpedance();
    void RLSeriesImpedance();
    void RCLSeriesImpedance();
    void RCParallelImpedance();
    void RLParallelImpedance();
    void RCLParallelImpedance();
    void ConductanceSusceptanceAdmittance();
};
