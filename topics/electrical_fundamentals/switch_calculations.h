// The switching circuits' calculations: the push-switch and change-over loads, and the three
// settings of a two-element heater, with their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QString>

// The bulb of the push-switch circuit, in ohms.
inline constexpr float BulbResistance = 42;
// The battery's internal resistance in the change-over circuit, in ohms.
inline constexpr float InternalResistance = 2;

// A constant as the drawings and worked lines print it ("42", "0.5").
QString constantText(float value);

// The current through the push switch's bulb.
float bulbCurrent(float bulbVoltage);
// "Circuit Current = 9/42 = 0.21 = 214.29mA"
WorkedLine pushSwitchWorkedLine(float bulbVoltage);

struct LoadedBattery {
    double current = 0;         // through the load
    double terminalVoltage = 0; // the battery's voltage under that load
};
// A battery with its internal resistance driving a load, worked in double from the entries as
// typed (1E11 volts over 27 ohms drives 3703703703.70A, not a Single's 3703703552).
LoadedBattery loadBattery(float emf, float load);

struct ChangeOverWorkedLines {
    WorkedLine current;         // "Current I = 9/25 + 2 = 0.33 = 333.33mA"
    WorkedLine emf;             // "E = 0.33 × (25 + 2) = 9 = 9V"
    WorkedLine terminalVoltage; // "PD across the load = 9 - (0.33 × 2) = 8.33V"
};
ChangeOverWorkedLines changeOverWorkedLines(float emf, float load);

enum class HeatSetting { Low = 1, Med = 2, High = 3 };
// How many element resistances the setting's equivalent resistance is: 2 for both elements
// in series, 1 for one element, 0.5 for both in parallel.
float elementFactor(HeatSetting setting);

// The resistance the supply sees at the setting.
float equivalentResistance(HeatSetting setting, float elementResistance);

struct HeaterPower {
    float equivalentResistance = 0;
    // In double: a huge supply's power is a number, not infinite; worked from the supply and
    // the equivalent resistance as they are shown.
    double power = 0;
};
// Low: both elements in series; Med: one element; High: both in parallel.
HeaterPower heaterPower(HeatSetting setting, float supplyVoltage, float elementResistance);

struct HeaterWorkedLines {
    WorkedLine equivalentResistance; // "Requiv = 62.50 × 2  = 125 = 125R"
    WorkedLine power;                // "Ptotal = 250 × 250/125 = 500W"
};
HeaterWorkedLines heaterWorkedLines(HeatSetting setting, float supplyVoltage,
                                    float elementResistance);
// The equivalent resistance beside the setting's circuit: "Requiv = Re1 × 2 = 125R".
QString heaterEquivalentText(HeatSetting setting, float elementResistance);
