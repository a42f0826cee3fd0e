// The 16-bit sum of two coordinates, raising error 6 (Overflow) past -32768..32767.
#pragma once

#include "platform/values/whole_numbers.h"

#include <cstdint>

inline std::int16_t sum16(std::int64_t a, std::int64_t b) {
    return vb::checkedInteger(a + b);
}
