// The field effect transistor topic window: the junction FET and the MOSFET in cross-section,
// negative and automatic biasing, and the depletion/enhancement and enhancement MOSFET
// characteristics with their bias points.
#pragma once

#include "common/framework/topic_window.h"

class FieldEffectTransistors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("FieldEffectTransistors"); }
    static constexpr std::int16_t FormNumber = 46;

    FieldEffectTransistors();

    // The values every set-up restores.
    struct Values {
        float GateBiasVolts = 2;          // the JFET's negative gate voltage, volts
        std::int16_t GateBiasTenths = 11; // the negative bias setting, tenths of a volt
        float DrainCurrent = 0.001f;      // amperes
        float SourceResistance = 5000;    // ohms
    };
    Values values;

    // Kept while the window is loaded, across set-ups: the JFET's depletion width, the
    // MOSFET's gate voltage and channel edge, and the two characteristics' VGS.
    std::int16_t DepletionWidth = 0;
    float MosfetGateVolts = 0;
    std::int16_t ChannelShift = 0;
    float DeMosfetVgs = 0;
    float EnMosfetVgs = 6;

protected:
    void resetValues() override { values = {}; }

private:
    void stepJfet(int index);
    void stepMosfet(int index);
    void stepNegativeBias(int index);
    void stepDepletionEnhancement(int index);
    void stepEnhancement(int index);
    QStringList biasCaptions() const;
    QStringList vgsCaptions() const;

    void ShowBasicJfet();
    void ShowBasicMosfet();
    void ShowNegativeBiasing();
    void ShowAutomaticBiasing();
    void ShowDepletionEnhancementMosfet();
    void ShowEnhancementMosfet();
};
