// The types of switching topic window: a push switch, a change-over switch, stair-case
// switching, a relay and the three-level switch of a cooker element, each worked with the
// window's action buttons.
#pragma once

#include "common/framework/topic_window.h"

#include <array>

class SwitchTypes : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SwitchTypes"); }
    static constexpr std::int16_t FormNumber = 6;

    SwitchTypes();

    // Stair-case: the switch the last click operated (0 to 3 for A to D); heater: the selector
    // (0 none, 1 Low, 2 Med, 3 High).
    std::int16_t SwitchPosition = 0;
    float BatteryVoltage = 9;
    float SupplyVoltage = 250;
    float ElementResistance = 62.5f;
    float LampResistance = 25;
    float BuzzerResistance = 3.25f;
    // -1 while S1 is pressed, the buzzer is switched in, or the heater is on.
    std::int16_t SwitchOn = 0;
    // The stair-case lamp, dark while -1.
    std::int16_t StairLampOff = 0;
    // Stair-case switches A to D, then the relay's push switch S1; each 0 or -1. They keep
    // their positions while the window stays loaded.
    std::array<std::int16_t, 5> SwitchStates{};

    // The three-level switch drawing.
    void sub4();

protected:
    void resetValues() override;

private:
    void DrawRelayContacts(std::int16_t X, std::int16_t Y, std::int16_t Energised);
    void DrawIntermediateSwitch(std::int16_t X, std::int16_t Crossed);
    void DrawPushSwitchCircuit();
    void DrawChangeOverCircuit();
    void DrawStairCaseCircuit();
    void DrawRelayCircuit();

    void operateStairCaseSwitch(int index);
    void clickHeater(int index);
    void drawElement(std::int16_t dx, std::int16_t dy, std::int32_t colour);
    void drawEquivalentCircuit();
};
