// The oscillators topic window: positive feedback, the RF oscillator, the phase-shift and Wien
// bridge oscillators, the animated astable multivibrator, the unijunction transistor and its
// relaxation oscillator. Nothing in the contents opens it; it is opened by its name.
#pragma once

#include "common/framework/topic_window.h"

namespace vb {
class Timer;
}

class Oscillators : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Oscillators"); }
    static constexpr std::int16_t FormNumber = 29;

    Oscillators();

    // The values, given their defaults at every load; the set-up keeps them, so sub-topics
    // that share one see what another entered.
    struct Values {
        float AmplifierGain = 5;
        float InputVoltage = 0.2f; // volts, peak to peak
        float FeedbackPercent = 2.5f;
        float InductorL1 = 0.25f;   // henries
        float CapacitanceC = 1E-7f; // farads
        float ResistanceR = 2500;   // ohms
        float AppliedVoltage = 5;   // volts
        float FrequencyF = 1000;    // hertz
        float AstableR1 = 10000;
        float AstableR2 = 25000;
        float AstableC1 = 1E-6f;
        float AstableC2 = 1E-5f;
        std::int16_t Tr2TraceX = 0;
        std::int16_t Tr1TraceX = 0;
    };
    Values values;

    // The Wien bridge's mode and the astable's conducting transistor, kept for the run across
    // closing and reopening.
    struct KeptState {
        std::int16_t ForcedFrequency = 0; // -1 a frequency forced on the network
        std::int16_t Tr1Conducting = 0;   // -1 TR1 on
    };
    static KeptState& kept();

    // The astable's one-shot start and its animation step, running only while its sub-topic
    // is set up and the window is active.
    vb::Timer* Timer1;
    vb::Timer* Timer2;

    void Proc_1() override;

protected:
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Trigger_Click(int index) override;

private:
    std::vector<SubTopicRow> subTopicRows();
    void setUpAstable();
    void setUpUjtOscillator();
    QStringList wienCaptions() const;
    void Timer1_Timer();
    void Timer2_Timer();
    void drawAstableStep();

    void DrawPositiveFeedback();
    void DrawRfOscillator();
    void DrawPhaseShiftOscillator();
    void DrawWienBridgeOscillator();
    void DrawAstableMultivibrator();
    void DrawUnijunctionTransistor();
    void DrawUjtOscillator();
    void drawEmitterCharacteristic(std::int16_t x);
    // One charge and discharge of the UJT oscillator's capacitor as points, from picture x X;
    // X becomes the end of the charging curve.
    void DrawChargeCycle(std::int16_t& X);
};
