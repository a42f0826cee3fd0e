// The inductance topic window: a switched coil storing energy with its growing and collapsing
// field, the voltage induced by a change of current, the energy of an inductor, the stepped
// RL waveforms and the RL time constant.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/reactive/waveform_sweep.h"

#include <array>

namespace vb {
class Timer;
}

class Inductance : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Inductance"); }
    static constexpr std::int16_t FormNumber = 19;
    static constexpr int RingTickMs = 250;

    Inductance();

    struct Values {
        float SupplyVoltage = 100;      // volts
        float CoilInductance = 0.25f;   // henries
        float DischargeResistance = 25; // R2 of the switched coil, ohms
        float SwitchTime = 0.00025f;    // seconds: switch time, time of change, t1
        float CurrentI1 = 0.3f;         // amperes
        float CurrentI2 = 0.6f;         // amperes
        float SeriesResistance = 500;   // ohms
    };
    Values values;
    // -1: S1 closed and S2 open, the current building up; 0: S1 open, S2 closed. It lasts as
    // long as the window, across sub-topics.
    std::int16_t S1Closed = 0;
    // The RL waveforms drawn since the last wipe.
    WaveformSweep sweep;
    // The chain of ring ticks: each draws one pair of field rings and starts the next.
    std::array<vb::Timer*, 4> Timer1{};

protected:
    void resetValues() override;
    void SelectButton_Click(int index) override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;

private:
    static constexpr int SwitchedCoilSubTopic = 0;
    static constexpr int WaveformSubTopic = 3;
    static constexpr int TimeT1Field = 3; // of the time constant sub-topic

    void workSwitch(int index);
    void addWaveformSegment(int index);
    QStringList switchCaptions() const;
    QStringList waveformCaptions() const;
    void Timer1_Timer(int index);

    void DrawStoringEnergy();
    void DrawInducedVoltage();
    void DrawInductiveEnergy();
    void DrawInductiveWaveforms();
    void DrawRLTimeConstant();
    void holdT1ToSteadyState(int index);
    void showT1Field();

    void drawSwitchedCurrent();
    void DrawGrowthDecayCurves();
    void DrawCoilWindings();
    void takeWaveformSegment(int position);
    void DrawRLSegment(std::int16_t building, std::int16_t x);
    void DrawRLCycle(std::int16_t& x, const QString& resistanceText);

    // Whether S1 has been worked in the switched coil since its set-up: until then the
    // drawing shows no current.
    bool switchWorked_ = false;
    // S1Closed before the sweep's first segment, and whether a click has added one since.
    std::int16_t sweepStart_ = 0;
    bool sweepClicked_ = false;
};
