// The AC power topic window: an amplifier's gain in decibels, power levels as ratios, the
// powers of series RC and RL circuits, the reactive power of a capacitor and of an inductor,
// and power factor correction of an inductive load with its wattmeter and current phasors.
#pragma once

#include "common/framework/topic_window.h"

class ACpower : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ACpower"); }
    static constexpr std::int16_t FormNumber = 32;

    ACpower();

    struct Values {
        float PowerIn = 0.001f;      // watts
        float PowerOut = 10;         // watts
        float Vrms = 100;            // volts; the series circuits write their supply voltage
        float Irms = 0.02f;          // amperes
        float ResistanceR = 1000;    // ohms
        float CapacitanceC = 1e-7f;  // farads
        float SupplyFrequency = 895; // hertz
        float InductanceL = 0.25f;   // henries
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void AmplifierPowerGain();
    void PowerLevelsInDecibels();
    void RCseriesPower();
    void RLseriesPower();
    void CapacitiveReactivePower();
    void InductiveReactivePower();
    void PowerFactorCorrection();

    void setUpPowerFactorCorrection();
    void drawSeriesPower(bool inductive);
    void drawReactivePower(bool inductive);
};
