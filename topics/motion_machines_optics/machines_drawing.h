// What the machines drawings share: the single-precision degree factor of their arcs, the gap
// after a fraction on a line, and the tip of the line the pen has just drawn.
#pragma once

#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"

#include <QPointF>
#include <cstdint>

namespace machines_drawing {

// The text after a fraction or another item on the same line starts this far after it.
constexpr double ItemGap = 10;

inline std::int16_t afterLastItem(double gap = ItemGap) {
    return draw::afterLast(gap);
}

// The tip of the line DrawPhasor has just drawn without an arrowhead, in the caller's frame.
inline QPointF phasorTip() {
    return {TargetPicture().CurrentX() - XOffset, TargetPicture().CurrentY()};
}

} // namespace machines_drawing
