// The number text of the area and surface calculations' worked lines: a Single's, or a result
// worked out in double with the double's own digits (4/3 π 37.5³ reads 220893.23).
#pragma once

#include "common/format/number_format.h"

#include <QString>

inline QString printedNumber(float value) {
    return FormatValue(value, 0);
}

inline QString printedNumber(double value) {
    return FormatValue(value, 0);
}
