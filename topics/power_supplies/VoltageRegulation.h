// The voltage regulation topic window: a fixed three-terminal regulator and its overhead, an
// adjustable LM317 regulator, and a discrete series regulator set with a slider, with its
// current limit.
#pragma once

#include "common/framework/slider_panel.h"
#include "common/framework/topic_window.h"

class VoltageRegulation : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("VoltageRegulation"); }
    static constexpr std::int16_t FormNumber = 35;

    VoltageRegulation();

    struct Values {
        float UnregulatedVoltage = 8;   // volts
        float RegulatedVoltage = 5;     // volts
        float AdjustResistorVR1 = 2500; // ohms
        float RegulatorLoad = 1000;     // ohms
        // The slider's position, and the output voltage it sets (volts).
        std::int16_t SliderSetting = 0;
        float SliderVoltage = 0;
    };
    Values values;

    SliderPanel wiper;

protected:
    void resetValues() override { values = {}; }

private:
    void FixedRegulator();
    void VariableVoltageRegulator();
    void RegulatedVoltageSupply();

    void readSliderPosition();
    void sliderChanged();
    void holdRegulatedToInput(int index);
};
