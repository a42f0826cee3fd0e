// Small drawing helpers the number systems window's drawings share.
#pragma once

#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace number_systems_drawing {

// Lines of text one under another from (x, y), `spacing` units apart, in one style.
inline void drawLines(std::int16_t x, std::int16_t y, std::int16_t spacing,
                      const QStringList& lines, TextStyle style) {
    for (const QString& line : lines) {
        draw::text(x, y, line, style);
        y = static_cast<std::int16_t>(y + spacing);
    }
}

} // namespace number_systems_drawing
