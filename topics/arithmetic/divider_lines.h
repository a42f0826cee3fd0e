// The two divider lines the percentage and powers pages draw above and below a worked example.
#pragma once

#include "common/drawing/draw_macro.h"
#include "common/drawing/sketch.h"

#include <cstdint>

inline void drawDividers(std::int16_t upperY, std::int16_t lowerY, std::int32_t colour) {
    draw::step(DrawDivider, upperY, colour);
    draw::step(DrawDivider, lowerY, colour);
}
