// The texts the area and surface pages print beside their pictures: bold lines and labels,
// grey lines and grey headings.
#pragma once

#include "common/drawing/colour_numbers.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"

#include <QString>
#include <cstdint>

inline void boldLine(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    draw::text(x, y, text, boldText(colour));
}

// A picture's label: bold, as its caption is.
inline void label(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                  std::int16_t size = 8) {
    draw::text(x, y, text, boldText(colour, size));
}

inline void greyLine(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, plainText(Grey));
}

inline void greyHeading(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, underlinedText(Grey));
}
