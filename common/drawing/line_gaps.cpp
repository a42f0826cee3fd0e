/*
 * Draws a line in pieces so that it leaves out given rectangles. Each rectangle is turned into the
 * stretch of the line it covers, measured in fractions from 0 at the start to 1 at the end. The
 * stretches are sorted, and a walk along the line draws what lies between them. The same clipping
 * answers whether a line meets a rectangle at all.
 */
#include "common/drawing/line_gaps.h"

#include "common/drawing/sketch.h"

#include <algorithm>
#include <vector>

std::optional<std::pair<double, double>> stretchInside(QPointF from, QPointF to,
                                                       const QRectF& box) {
    // Liang-Barsky clipping: the segment's entry and exit fractions on each axis, narrowed.
    double enter = 0;
    double leave = 1;
    const double start[2] = {from.x(), from.y()};
    const double delta[2] = {to.x() - from.x(), to.y() - from.y()};
    const double low[2] = {box.left(), box.top()};
    const double high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        // A line with no extent on this axis would divide by zero below. Either it lies strictly
        // between the two sides, and this axis narrows nothing, or it misses the box; running
        // along an edge counts as a miss.
        if (delta[axis] == 0) {
            if (start[axis] <= low[axis] || start[axis] >= high[axis])
                return std::nullopt;
            continue;
        }
        const double a = (low[axis] - start[axis]) / delta[axis];
        const double b = (high[axis] - start[axis]) / delta[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Touching just a corner gives equal fractions and counts as outside. From (0, 0) to (100, 0),
    // a box around that line from x 20 to 50 gives 0.2 and 0.5.
    if (enter >= leave)
        return std::nullopt;
    return std::make_pair(enter, leave);
}

bool lineMeetsAny(QPointF from, QPointF to, std::span<const QRectF> boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const QRectF& box) { return stretchInside(from, to, box).has_value(); });
}

double lineAroundGaps(std::int16_t style, QPointF from, QPointF to, std::int32_t colour,
                      std::span<const QRectF> gaps) {
    std::vector<std::pair<double, double>> covered;
    for (const QRectF& gap : gaps) {
        if (const auto inside = stretchInside(from, to, gap))
            covered.push_back(*inside);
    }
    std::sort(covered.begin(), covered.end());
    const auto drawPiece = [&](double start, double end) {
        const QPointF a = from + (to - from) * start;
        const QPointF b = from + (to - from) * end;
        draw::line(style, static_cast<float>(a.x()), static_cast<float>(a.y()), -1,
                   static_cast<float>(b.x()), static_cast<float>(b.y()), colour);
    };
    double next = 0;
    for (const auto& [enter, leave] : covered) {
        if (enter > next)
            drawPiece(next, enter);
        // The maximum keeps the walk from stepping back when gaps overlap: after 0.2 to 0.5, a gap
        // from 0.3 to 0.4 leaves next at 0.5.
        next = std::max(next, leave);
    }
    if (next < 1)
        drawPiece(next, 1);
    return next;
}
