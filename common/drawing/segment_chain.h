// A curve drawn as a chain of short straight lines between successive points, the way every
// wave of the topic windows is drawn. The loop counts whole steps, so a chain of 360 steps
// draws exactly 360 segments whatever the step's width.
#pragma once

#include <QPointF>
#include <cstdint>
#include <functional>

namespace draw {

// The point of step i (0 for the start), in the caller's frame.
using ChainPoint = std::function<QPointF(int step)>;

// Segments from point(i - 1) to point(i) for i = 1 to steps, solid lines of the given style
// in colour; a segment that fails to draw is skipped on its own.
void segmentChain(int steps, const ChainPoint& point, std::int32_t colour, std::int16_t style = 0);

} // namespace draw
