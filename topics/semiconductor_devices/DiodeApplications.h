// The diode applications topic window: an LED switched by a logic inverter, an LED on a
// battery, an animated opto-coupler, a counting seven-segment display and a relay's
// protection diode.
#pragma once

#include "common/framework/topic_window.h"

namespace vb {
class Timer;
}

class DiodeApplications : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DiodeApplications"); }
    static constexpr std::int16_t FormNumber = 41;

    DiodeApplications();

    struct Values {
        float SeriesR1 = 390; // ohms
        float BatteryV = 6;   // volts
    };
    Values values;

    // The two action states shared by every sub-topic (the logic input, the opto-coupler's
    // data level and the relay's energizing; the LED left dark and the protection diode
    // connected) and the display's count, kept for the run across closing and reopening.
    struct KeptState {
        std::int16_t TriggerState0 = 0;
        std::int16_t TriggerState1 = 0;
        std::int16_t SegmentCount = 0;
    };
    static KeptState& kept();

    // The opto-coupler's start delay and animation step, running only while its sub-topic is
    // set up and the window is active.
    vb::Timer* Timer1;
    vb::Timer* Timer2;

    void Proc_1() override;

protected:
    void resetValues() override { values = {}; }
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void setUpLogicLed();
    void flipLogicInput(int index);
    void startOptoCoupler();
    void takeCountRequests();
    void stepCount(int index);
    void flipRelayState(int index);
    QStringList relayCaptions() const;
    void Timer1_Timer();
    void Timer2_Timer();

    void DrawLightEmittingDiode1();
    void DrawLightEmittingDiode2();
    void ShowOptoCoupler();
    void DrawOptoCouplerCircuit();
    void DrawSevenSegmentDisplay();
    void DrawRelayProtectionDiode();
};
