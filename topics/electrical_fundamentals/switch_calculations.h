// The switching circuits' calculations: the push-switch and change-over loads, and the three
// settings of a two-element heater.
#pragma once

// The bulb of the push-switch circuit, in ohms.
inline constexpr float BulbResistance = 42;
// The battery's internal resistance in the change-over circuit, in ohms.
inline constexpr float InternalResistance = 2;

struct LoadedBattery {
    float current = 0;         // through the load
    float terminalVoltage = 0; // the battery's voltage under that load
};
// A battery with its internal resistance driving a load.
LoadedBattery loadBattery(float emf, float load);

enum class HeatSetting { Low = 1, Med = 2, High = 3 };
struct HeaterPower {
    float equivalentResistance = 0;
    float power = 0;
};
// Low: both elements in series; Med: one element; High: both in parallel.
HeaterPower heaterPower(HeatSetting setting, float supplyVoltage, float elementResistance);
