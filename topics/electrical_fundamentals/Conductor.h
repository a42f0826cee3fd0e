// The conductor and insulator topic window: current flowing through a conductor to a lamp
// (animated), stopped by an insulator, measured by a meter stepped along a battery, and
// lowered by the resistance of a drum of cable.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/electrical_fundamentals/conductor_calculations.h"

#include <array>

namespace vb {
class Timer;
}

class Conductor : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Conductor"); }
    static constexpr std::int16_t FormNumber = 2;
    // The free electrons drawn along the conductor, one every 8 units from x 55 to 325.
    static constexpr int ElectronCount = 34;

    Conductor();

    void Proc_1() override;

    // The cable-drum values with their defaults: ohms per metre, centimetres, volts and ohms.
    using Values = CableRun;
    Values values;

    // State the set-up does not reset: each sub-topic's own set-up and clicks work it.
    // Switch S1 of the conductor and insulator circuits: -1 closed, 0 open.
    std::int16_t SwitchClosed = 0;
    // The battery tap the meter's probe rests on: 50, 100, ... 300.
    std::int16_t ProbePosition = FirstProbePosition;
    // The phase of the electron-flow animation, 1 to 3 once it has ticked.
    std::int16_t DashPhase = 0;

    vb::Timer* Timer1;

protected:
    void resetValues() override { values = {}; }
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void Timer1_Timer();

    void setUpConductor();
    void clickConductorSwitch(int index);
    void toggleSwitch();
    void clickInsulatorSwitch(int index);
    void setUpMeasurement();
    void stepProbe(int index);
    QStringList switchCaptions() const;

    void DrawConductorCircuit();
    void DrawInsulatorCircuit();
    void DrawCurrentMeasurement();
    void DrawTappedCell(std::int16_t X, std::int16_t Y);
    void DrawCableResistance();

    void drawCurrentLoop();
    void drawLamp();

    // Heights of the free electrons (0 to 1 across the conductor), drawn afresh when the
    // sub-topic is set up, so that every redraw shows the same ones.
    std::array<float, ElectronCount> electronHeights_{};
};
