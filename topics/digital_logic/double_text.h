// Str of a number as a double, as the data files pages print their whole numbers and sums.
#pragma once

#include "platform/values/number_text.h"

#include <QString>

inline QString str(double number) {
    return vb::Str(number);
}
