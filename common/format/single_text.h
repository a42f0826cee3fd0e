// The texts of a Single that the worked lines and fields of most windows print: its value
// text, its decimal number text, its plain decimal text and its plain text with the figures it
// was typed with. Each takes a float, so that a double argument is shown as the Single it is
// stored as.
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

// FormatDecimal's text with plain 0, a "Decimal No." field's: a whole number as FormatValue
// writes it (7), any other with up to eight decimals (2.5, 0.0125).
inline QString decimalNumberText(float value) {
    return FormatDecimal(value, 0);
}

// FormatDecimalKeepingFigures' general text: a typed value with every figure it was typed with
// (1.001, not 1).
inline QString plainKeepingFigures(float value) {
    return FormatDecimalKeepingFigures(value, -1);
}
