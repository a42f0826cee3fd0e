// The variable voltages topic window: a steady battery voltage, a voltage switched by a push
// button into a square wave, and a potentiometer moved with a slider that traces the output
// against time, from one battery or from two in series.
#pragma once

#include "common/framework/topic_window.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"

class VariableVoltages : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("VariableVoltages"); }
    static constexpr std::int16_t FormNumber = 7;
    // The half-periods of the square wave before it starts over.
    static constexpr std::int16_t SquareWaveSteps = 11;

    VariableVoltages();

    float BatteryVoltage = 6;
    float VariableResistance = 47; // the whole track of VR1, in ohms
    std::int16_t SwitchS1 = 0;     // -1 while S1 is pressed
    QString OutputVoltageText;
    std::int16_t TraceStarted = 0;
    std::int16_t SquareWaveStep = 0; // half-periods drawn, 0 to 11

    // The slider trace: the newest point and the one before it.
    std::int16_t TraceX = 0;
    std::int16_t TracePrevX = 0;
    std::int16_t TraceY = 0;
    std::int16_t TracePrevY = 0;

    vb::Slider* Slider1;
    vb::Label* Label1;
    vb::Label* Label2;

    // The square-wave text of a step: "c12" and one half-period per step, up first.
    static QString squareWave(int step);

protected:
    void resetValues() override;
    void Slider1_Change();

private:
    void createSliderControls();
    void setUpSliderControls(bool shown);
    void advanceSquareWave();

    void DrawDcVoltage();
    void DrawSwitchingDcVoltage();
    void DrawVariableDcVoltage();
    void DrawAlternatingDcVoltage();

    void traceVariableOutput(float position, const QString& positionText);
    void traceAlternatingOutput(float position, const QString& positionText);
};
