// A value rounded to two decimals as the data analysis pages print it in their tables: always
// with both decimals, so that a column reads in one form (2.50, 13.00, 6.66, -1.50).
#pragma once

#include "platform/values/whole_numbers.h"

#include <QString>
#include <cmath>

inline QString twoDecimals(float value) {
    const double rounded = vb::Round(value, 2);
    // A value that rounds to nothing has no sign.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}
