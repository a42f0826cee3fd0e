// The number text of a value in the worked lines of the power supply and tariff pages: a
// Single's, or a result worked in double (common/format/double_result.h), which shows a
// Single's figures where it fits one.
#pragma once

#include "common/format/double_result.h"
#include "common/format/number_format.h"

#include <QString>

inline QString workedValueText(float value) {
    return FormatValue(value, 0);
}

inline QString workedValueText(double value) {
    return FormatValueOfResult(value, 0);
}
