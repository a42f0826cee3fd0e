// A result worked in double, written in its unit as the page writes it: in the Single form
// wherever the value fits a Single, so that it keeps the figures the page has always shown
// (5E+14 V reads 500000000000kV, not the 499999993495.55kV of the Single's digits), and in the
// double form beyond (1E+60V).
#pragma once

#include "common/format/double_result.h"
#include "common/format/unit_format.h"

#include <QString>
#include <cstdint>

inline QString resultResistance(double value) {
    return fitsSingle(value) ? FormatResistance(static_cast<float>(value))
                             : FormatResistance(value);
}
inline QString resultConductance(double value) {
    return fitsSingle(value) ? FormatConductance(static_cast<float>(value))
                             : FormatConductance(value);
}
inline QString resultVoltage(double value) {
    return fitsSingle(value) ? FormatVoltage(static_cast<float>(value)) : FormatVoltage(value);
}
inline QString resultCurrent(double value) {
    return fitsSingle(value) ? FormatCurrent(static_cast<float>(value)) : FormatCurrent(value);
}
inline QString resultCapacitance(double value) {
    return fitsSingle(value) ? FormatCapacitance(static_cast<float>(value))
                             : FormatCapacitance(value);
}
inline QString resultTime(double value) {
    return fitsSingle(value) ? FormatTime(static_cast<float>(value)) : FormatTime(value);
}
inline QString resultFrequency(double value, std::int16_t plain) {
    return fitsSingle(value) ? FormatFrequency(static_cast<float>(value), plain)
                             : FormatFrequency(value, plain);
}
