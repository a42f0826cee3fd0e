// The flip-flops topic window: the NAND and NOR RS latches with their tables of states, the
// clocked RS, D and T types, the master-slave RS and the JK, their inputs switched by the
// action buttons and the T type, master-slave and JK clocked by a two-tick pulse. Nothing in
// the contents opens it; it is opened by its name.
#pragma once

#include "common/framework/topic_window.h"

#include <array>

namespace vb {
class Timer;
}

class FlipFlop : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("FlipFlop"); }
    static constexpr std::int16_t FormNumber = 81;

    FlipFlop();

    // The input levels (-1 logic 1, 0 logic 0); every set-up starts from -1, 0, 0. In the T
    // type InputC is the stored state: -1 while Q is 0.
    std::int16_t InputA = -1;
    std::int16_t InputB = 0;
    std::int16_t InputC = 0;
    // The JK's master and slave bits (-1 logic 1), kept through every set-up.
    std::array<std::int16_t, 2> ToggleState{0, 0};
    // The master-slave RS's master and slave bits (-1 logic 1), kept through every set-up:
    // S = R = 0 holds them.
    std::array<std::int16_t, 2> MasterSlaveState{0, 0};
    // What the JK's steering gates give the master during the pulse in progress.
    bool JkSetGate = false;
    bool JkResetGate = false;

    // The clock pulse: Timer1 draws its rising edge, Timer2 its trailing edge.
    vb::Timer* Timer1;
    vb::Timer* Timer2;

    void Proc_1() override;

protected:
    void Form_Deactivate() override;
    void Trigger_Click(int index) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void drawToggleRisingEdge();
    void drawToggleTrailingEdge();
    void drawToggleCaption();
    void drawMasterSlaveClockLabels();
    void drawMasterSlaveEdgeLevels(bool trailing);
    void drawJkEdgeLevels(bool trailing);

    void DrawNandRsFlipFlop();
    void DrawNorRsFlipFlop();
    void DrawClockedRsFlipFlop();
    void DrawDTypeFlipFlop();
    void DrawTTypeFlipFlop();
    void DrawMasterSlaveFlipFlop();
    void DrawJkFlipFlop();
};
