// A value rounded to two decimals as the data analysis pages print it (2.5, 6.66).
#pragma once

#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <QString>

inline QString twoDecimals(float value) {
    return vb::CStr(vb::Round(value, 2));
}
