// The DC voltage topic window: the resistive voltage divider, unloaded and with a load that
// the "Add Load" button connects across the lower resistor.
#pragma once

#include "common/framework/topic_window.h"

class DcVoltage : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DcVoltage"); }
    static constexpr std::int16_t FormNumber = 9;

    DcVoltage();

    // -1 while the load is connected; every set-up disconnects it.
    std::int16_t LoadConnected = 0;
    // Values in ohms, volts and amperes; the current, output and parallel resistance are
    // results of the last drawing.
    float R1 = 10000;
    float R2 = 4700;
    float DividerCurrent = 0;
    float InputVoltage = 30;
    float OutputVoltage = 0;
    float LoadResistance = 10000;
    float LoadParallel = 0;

protected:
    void resetValues() override;
    void Trigger_Click(int index) override;

private:
    void DrawVoltageDivider();
    void DrawLoadedVoltageDivider();

    void drawCommonCircuit(std::int32_t supplyColour);
    void drawLoad();
    void printLoadedCalculation();
};
