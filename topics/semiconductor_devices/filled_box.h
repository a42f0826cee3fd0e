// A filled box of the field-effect pictures: its corner, width, height and colour.
#pragma once

#include "common/drawing/sketch.h"

#include <QString>
#include <cstdint>

inline void box(float x, float y, float w, float h, std::int32_t colour) {
    draw::line(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
}
