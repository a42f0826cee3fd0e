// The simple DC circuits topic window: resistors in series and in parallel, the potential
// divider unloaded and loaded, and pull-up and pull-down resistors.
#pragma once

#include "common/framework/topic_window.h"

class SimpleDC : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SimpleDC"); }
    static constexpr std::int16_t FormNumber = 5;

    SimpleDC();

    // The window's values in volts and ohms.
    struct Values {
        float BatteryVoltage = 6.3f;
        float R1 = 100;
        float R2 = 470;
        float R3 = 220;
        float Ra = 47000;
        float Rb = 2200;
        float RL = 100000;
    };
    Values values;
    // The switches of the pull-up and pull-down circuits: -1 pressed, 0 released. The set-up
    // leaves it alone, so it lasts as long as the window.
    std::int16_t SwitchPressed = 0;

protected:
    void resetValues() override { values = {}; }

private:
    void flipSwitches(int index);
    QStringList switchCaptions() const;

    void DrawSeriesResistors();
    void DrawParallelResistors();
    void DrawPotentialDivider();
    void DrawLoadedDivider();
    void DrawPullUpDown();
};
