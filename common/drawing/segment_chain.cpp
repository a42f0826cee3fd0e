// The segment chains of the drawn waves.
#include "common/drawing/segment_chain.h"

#include "common/drawing/sketch.h"

namespace draw {

// With steps 3, point is called once each for 0 to 3, giving three joined segments; with steps 0
// or less only point(0) is called and nothing is drawn.
void segmentChain(int steps, const ChainPoint& point, std::int32_t colour, std::int16_t style) {
    QPointF previous = point(0);
    for (int i = 1; i <= steps; ++i) {
        const QPointF next = point(i);
        line(style, static_cast<float>(previous.x()), static_cast<float>(previous.y()), -1,
             static_cast<float>(next.x()), static_cast<float>(next.y()), colour);
        previous = next;
    }
}

} // namespace draw
