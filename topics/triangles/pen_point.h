// The point a triangle or angle picture's pen stands at after a line, phasor or text.
#pragma once

#include <cstdint>

struct PenPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
