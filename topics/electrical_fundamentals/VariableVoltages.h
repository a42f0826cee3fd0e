// The variable voltages topic window: a steady battery voltage, a voltage switched by a push
// button into a square wave, and a potentiometer moved with a slider that traces the output
// against time, from one battery or from two in series.
#pragma once

#include "common/framework/slider_panel.h"
#include "common/framework/topic_window.h"

class VariableVoltages : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("VariableVoltages"); }
    static constexpr std::int16_t FormNumber = 7;

    VariableVoltages();

    struct Values {
        float BatteryVoltage = 6;
        float VariableResistance = 47;   // the whole track of VR1, in ohms
        std::int16_t SwitchS1 = 0;       // -1 while S1 is pressed
        std::int16_t SquareWaveStep = 0; // half-periods drawn, 0 to SquareWaveSteps
    };
    Values values;

    // The slider's trace of the output against time: the newest point and the one before it.
    // Each drawing of a slider sub-topic starts it again; the set-up leaves it alone.
    struct Trace {
        QString OutputVoltageText;
        std::int16_t TraceStarted = 0;
        std::int16_t TraceX = 0;
        std::int16_t TracePrevX = 0;
        std::int16_t TraceY = 0;
        std::int16_t TracePrevY = 0;
    };
    Trace trace;

    // The wiper of VR1 with its name and position; its position lasts as long as the window.
    SliderPanel wiper;

protected:
    void resetValues() override { values = {}; }

private:
    void setUpSquareWave();
    void pressS1(int index);
    void advanceSquareWave();
    QStringList switchCaptions() const;
    void setUpVariableOutput();
    void setUpAlternatingOutput();

    void DrawDcVoltage();
    void DrawSwitchingDcVoltage();
    void DrawVariableDcVoltage();
    void DrawAlternatingDcVoltage();
    void DrawSliderCircuitValues();

    void traceSlider();
    void traceVariableOutput(float position, const QString& positionText);
    void traceAlternatingOutput(float position, const QString& positionText);
};
