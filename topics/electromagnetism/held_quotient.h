// A quotient of the electromagnetism calculations, held to a Single where it fits one.
#pragma once

#include "common/format/double_result.h"

// a / b, or `unformed` when the quotient cannot be formed (a zero divisor): the value a failing
// division leaves behind.
inline double quotient(double a, double b, double unformed = 0) {
    if (b == 0)
        return unformed;
    return singleWhereItFits(a / b);
}
