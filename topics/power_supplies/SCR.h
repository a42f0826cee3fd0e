// The thyristor topic window: the SCR's latching action and its two-transistor model, an
// alarm latch, a delayed switch, half-wave phase control and the triac fired by a diac.
#pragma once

#include "common/framework/topic_window.h"

class SCR : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SCR"); }
    static constexpr std::int16_t FormNumber = 33;

    SCR();

    struct Values {
        float DelayCapacitor = 1e-5f;    // farads
        float DelayResistor = 27000;     // ohms
        float PhaseLoadResistance = 500; // ohms
        float TriacResistorR1 = 500;     // ohms
    };
    Values values;

    // The push-buttons S1 (reset) and S2 (trigger), pressed or not, and the latches of the
    // first two circuits: they last as long as the window, across its sub-topics.
    bool SwitchS1Pressed = false;
    bool SwitchS2Pressed = false;
    bool ScrLatched = false;
    bool AlarmLatched = false;

protected:
    void resetValues() override { values = {}; }

private:
    void BasicScrOperation();
    void SimpleAlarmLatch();
    void TimeDelayScrSwitch();
    void ScrPhaseControl();
    void TriacAndDiac();

    void pressSwitch(int index);
    void setTriggerCaption(int index, const QString& caption);
};
