// The transistor configurations topic window: the emitter follower and its input impedance,
// the bias voltage and clipping, the DC level shift with switch S1, the common emitter
// amplifier, and three bias circuits compared on a chart.
#pragma once

#include "common/framework/topic_window.h"

class TransistorConfigurations : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TransistorConfigurations"); }
    static constexpr std::int16_t FormNumber = 44;

    TransistorConfigurations();

    struct Values {
        float DCBiasVin = 3.2f; // volts
        float GainHfe = 100;
        float EmitterRe = 1000; // ohms
        float BiasVoltage = 1.3f;
        float ResistorR1 = 100000;
        float ResistorR2 = 15000;
        float ResistorR4 = 1000;
        float ResistorR3 = 5600;
        float SupplyVs = 12;
        float VoltageVbe = 0.65f;
    };
    Values values;

    // The switch position and the chart step, kept for the run across closing and reopening.
    struct KeptState {
        std::int16_t SwitchS1Up = 0; // -1 up (emitter), 0 down (base)
        std::int16_t GraphStep = 0;  // 0 hFE spread, 1 Vs change, 2 VBE spread
    };
    static KeptState& kept();

protected:
    void resetValues() override { values = {}; }
    void InputLabel_Change(int index) override;

private:
    void flipSwitch(int index);
    void nextGraph(int index);
    QStringList switchCaptions() const;
    QStringList graphCaptions() const;

    void DrawEmitterFollower();
    void DrawInputImpedance();
    void drawInputImpedanceArrow(const QString& value);
    void drawBufferLoadDivider(float emitterRe);
    void DrawBiasingVoltage();
    void DrawDcLevelShift();
    void DrawCommonEmitterAmplifier();
    void DrawBiasStabilisation();
    void drawBiasChart(float ie1);
};
