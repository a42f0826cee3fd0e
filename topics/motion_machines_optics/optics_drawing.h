// What the optics drawings share: the signs their labels use (common/drawing/signs.h),
// coordinates made whole as the drawings make them, and labels kept inside the picture.
#pragma once

#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/optics_calculations.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace optics_drawing {

// The whole number a coordinate or length becomes (halves to even); 0 when it is beyond the
// 16-bit range, and the drawing step that uses it then fails on its own.
inline std::int16_t whole(double value) {
    std::int16_t result = 0;
    vb::skipOnError([&] { result = vb::CInt(value); });
    return result;
}

// How far up its incident ray, drawn at `incident` degrees from a surface at y 250, the light
// source stands: 240 units, or nearer for a steep ray, so that the source's own rays (20
// long) stay below the top of the picture.
inline double lightSourceDistance(double incident) {
    return std::min(240.0, 225.0 / std::max(0.1, vb::sinDegrees(incident)));
}

// Where a label meant to be printed from (x, y) is printed so that it stands wholly inside the
// picture: moved left off the right edge and up off the bottom edge as far as that needs.
inline QPoint labelInside(int x, int y, const QString& text, TextStyle style) {
    constexpr int RowHeight = 15;
    return {std::min(x, draw::rightEdge() - draw::textWidth(text, style) - 2),
            std::min(y, draw::bottomEdge() - RowHeight)};
}

// A label printed from (x, y), or as near as keeps it wholly inside the picture.
inline void textInside(int x, int y, const QString& text, TextStyle style) {
    const QPoint at = labelInside(x, y, text, style);
    draw::text(whole(at.x()), whole(at.y()), text, style);
}

} // namespace optics_drawing
