// The two texts of a Single that the worked lines of most windows print: its value text and
// its plain decimal text. Both take a float, so a double argument is shown as the Single it
// is stored as.
#pragma once

#include "common/format/number_format.h"

#include <QString>

// FormatValue's text with plain 0: two decimals and no trailing ".00" (4.70, 12.50, 0.012).
inline QString valueText(float value) {
    return FormatValue(value, 0);
}

// FormatDecimal's general text: every figure a Single shows (2.5, 0.0125, 7).
inline QString plainDecimal(float value) {
    return FormatDecimal(value, -1);
}
