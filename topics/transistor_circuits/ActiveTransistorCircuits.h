// The active transistor circuits topic window: sensor dividers with an LDR or a thermistor, a
// light operated transistor switch, and relay circuits switched by light or temperature, each
// shown bright or dark, hot or cold.
#pragma once

#include "common/framework/topic_window.h"

class ActiveTransistorCircuits : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ActiveTransistorCircuits"); }
    static constexpr std::int16_t FormNumber = 45;

    ActiveTransistorCircuits();

    // The condition shown, kept for the run across sub-topics, closing and reopening: bright
    // light for the LDR circuits, hot for the thermistor ones.
    struct KeptState {
        bool BrightOrHot = false;
    };
    static KeptState& kept();

private:
    void switchCondition(int index);
    QStringList lightCaptions() const;
    QStringList heatCaptions() const;

    void DrawLdrPullUpDown();
    void DrawThermistorPullUpDown();
    void drawSensorDividers(bool thermistor);
    void DrawLightOperatedSwitch();
    void DrawLdrRelayCircuit();
    void DrawThermistorSwitch();
    void drawRelayCircuit(bool thermistor);
};
