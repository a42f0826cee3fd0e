// The DC voltage topic window: the resistive voltage divider, unloaded and with a load that
// the "Add Load" button connects across the lower resistor.
#pragma once

#include "common/framework/topic_window.h"

#include <QStringList>

class DcVoltage : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DcVoltage"); }
    static constexpr std::int16_t FormNumber = 9;

    DcVoltage();

    // The values every set-up restores, in volts and ohms.
    struct Values {
        // The supply across R1 in series with R2; the output is taken across R2.
        float InputVoltage = 30;
        float R1 = 10000;
        float R2 = 4700;
        // The load the button connects across R2; -1 while it is connected.
        float LoadResistance = 10000;
        std::int16_t LoadConnected = 0;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawVoltageDivider();
    void DrawLoadedVoltageDivider();

    void drawCommonCircuit(std::int32_t supplyColour);
    void drawLoad(float loadParallel, std::int16_t loadX);
    void printLoadedCalculation();

    void toggleLoad(int index);
    QStringList loadCaptions() const;
};
