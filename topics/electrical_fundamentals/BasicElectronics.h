// The basic electronics topic window: the lamp circuit with its voltages and meters, the
// variable resistor with its slider, and the arithmetic of signed values.
#pragma once

#include "common/framework/slider_panel.h"
#include "common/framework/topic_window.h"

class BasicElectronics : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("BasicElectronics"); }
    static constexpr std::int16_t FormNumber = 3;

    BasicElectronics();

    // The window's values in volts, amperes and ohms. R1 is the variable resistor's whole
    // track in the variable-resistance sub-topic.
    struct Values {
        float R1 = 47;
        float BatteryVoltage = 6.3f;
        float SupplyVoltage = 6;
        float SeriesR1 = 25;
        float SeriesR2 = 1000;
        float SeriesR3 = 5000;
        float I1 = 0.02f;
        float I2 = 0.03f;
        float I3 = 0.04f;
        float V1 = 20;
        float V2 = -50;
    };
    Values values;

    // The wiper of the variable resistor, with its name and position beside it. The set-up
    // leaves its position alone: returning to the sub-topic finds the wiper where it was.
    SliderPanel wiper;

protected:
    void resetValues() override { values = {}; }

private:
    void setUpVariableResistance();
    void hideNotes();

    void DrawCircuitVoltages();
    void DrawMeasuringCircuit();
    void DrawVariableResistance();
    void DrawAddingPositive();
    void DrawAddingNegative();
    void DrawAddingSigned();
    void DrawAlgebraicCurrents();
    void DrawSubtractingVoltages();
    void DrawSubtractingCurrents();
};
