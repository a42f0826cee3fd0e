// The switching circuits' calculations.
#include "topics/electrical_fundamentals/switch_calculations.h"

#include <cmath>

LoadedBattery loadBattery(float emf, float load) {
    LoadedBattery result;
    result.current = emf / (load + InternalResistance);
    result.terminalVoltage = emf - InternalResistance * result.current;
    return result;
}

HeaterPower heaterPower(HeatSetting setting, float supplyVoltage, float elementResistance) {
    HeaterPower result;
    switch (setting) {
    case HeatSetting::Low:
        result.equivalentResistance = elementResistance * 2;
        break;
    case HeatSetting::Med:
        result.equivalentResistance = elementResistance;
        break;
    case HeatSetting::High:
        result.equivalentResistance = elementResistance * 0.5f;
        break;
    }
    result.power = static_cast<float>(std::pow(static_cast<double>(supplyVoltage), 2.0) /
                                      static_cast<double>(result.equivalentResistance));
    return result;
}
