// The types of switching topic window: a push switch, a change-over switch, stair-case
// switching, a relay and the three-level switch of a cooker element, each worked with the
// window's action buttons.
#pragma once

#include "common/framework/topic_window.h"

#include <QStringList>
#include <array>

class SwitchTypes : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SwitchTypes"); }
    static constexpr std::int16_t FormNumber = 6;

    SwitchTypes();

    // The values every set-up restores, in volts and ohms.
    struct Values {
        // The push and change-over switches' battery, and the change-over switch's loads.
        float BatteryVoltage = 9;
        float LampResistance = 25;
        float BuzzerResistance = 3.25f;
        // The heater's AC supply (RMS) and each of its two elements.
        float SupplyVoltage = 250;
        float ElementResistance = 62.5f;
        // -1 while S1 is pressed, the buzzer is switched in, or the heater is on.
        std::int16_t SwitchOn = 0;
    };
    Values values;

    // Kept while the window stays loaded (the set-up does not restore them):
    // Stair-case: the switch the last click operated (0 to 3 for A to D); heater: the selector
    // (0 none, 1 Low, 2 Med, 3 High), which the heater's own set-up clears.
    std::int16_t SwitchPosition = 0;
    // The stair-case lamp, dark while -1.
    std::int16_t StairLampOff = 0;
    // Stair-case switches A to D, then the relay's push switch S1; each 0 or -1.
    std::array<std::int16_t, 5> SwitchStates{};

protected:
    void resetValues() override { values = {}; }

private:
    void DrawPushSwitchCircuit();
    void DrawChangeOverCircuit();
    void DrawStairCaseCircuit();
    void DrawRelayCircuit();
    void DrawThreeLevelSwitch();
    void drawEquivalentCircuit();

    void setUpHeater();
    void toggleSwitch(int index);
    void operateStairCaseSwitch(int index);
    void pressRelaySwitch(int index);
    void clickHeater(int index);

    QStringList pushSwitchCaptions() const;
    QStringList changeOverCaptions() const;
    QStringList relayCaptions() const;
    QStringList heaterCaptions() const;
};
