// What the magnetism drawings share: arcs in degrees, boxes and texts in the picture's own
// terms, a filled circle, a plotted point, worked pieces set side by side, and the magnets' size.
#pragma once

#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <QString>
#include <cstdint>

namespace electromagnetism_drawing {

// The magnets' size in the picture's logical units, and their poles' and tags' widths.
inline constexpr double MagnetWidth = 137;
inline constexpr double MagnetHeight = 33;
inline constexpr double PoleWidth = 25;
inline constexpr double TagSize = 17;

inline void arc(float style, float x, float y, float radius, std::int32_t colour, float fromDegrees,
                float toDegrees, float aspect = 0) {
    draw::circle(style, x, y, radius, colour, vb::radiansFromDegrees(fromDegrees),
                 vb::radiansFromDegrees(toDegrees), aspect);
}

inline void box(float x, float y, float width, float height, std::int32_t colour,
                const QString& option = QStringLiteral("BF")) {
    draw::line(0, x, y, 0, width, height, colour, option);
}

inline void text(float x, float y, const QString& words, std::int32_t colour, std::int16_t size = 8,
                 bool bold = false) {
    draw::text(vb::CInt(x), vb::CInt(y), words, {colour, size, bold, false});
}

// A filled circle: the fill colour taken directly as a standard colour.
inline void filledCircle(vb::PictureBox& picture, float x, float y, float radius,
                         std::int32_t outline, std::int32_t fill) {
    vb::skipOnError([&] {
        picture.SetFillColor(vb::standardColour(fill));
        picture.SetFillStyle(vb::FillStyle::Solid);
    });
    draw::circle(0, x, y, radius, outline);
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
}

// A single point plotted by the picture itself at a logical point.
inline void plotPoint(vb::PictureBox& picture, double x, double y, std::int32_t colour) {
    vb::skipOnError([&] {
        picture.PSet(vb::PicturePoint{x + XOffset, y * YScale}, vb::standardColour(colour));
    });
}

// A fraction, then each further piece 10 units after the one before.
inline void drawPieces(std::int16_t x, std::int16_t y, const MagnetismLine& pieces,
                       TextStyle style) {
    for (int k = 0; k < pieces.size(); ++k) {
        const std::int16_t at = k == 0 ? x : draw::afterLast(10);
        draw::workedLine(at, y, pieces[k], style);
    }
}

inline QString squareCm() {
    return QStringLiteral("core size cm") + Squared;
}

inline QString coreSizeCm() {
    return QStringLiteral("Core size cm") + Squared;
}

} // namespace electromagnetism_drawing
