#include "topics/graphs/grid_gaps.h"

#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/shared_state.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

QRectF labelGap(std::int16_t x, std::int16_t y, const QString& text, TextStyle style,
                bool rightAligned) {
    const QRectF ink = TextInkBox(x, y, text, style.size, style.bold, rightAligned ? 1 : 0);
    // The ink box is in the picture's frame; the grid is drawn in the drawing's.
    const double scale = YScale != 0 ? YScale : 1.0;
    const QRectF box(QPointF(ink.left() - XOffset, ink.top() / scale),
                     QPointF(ink.right() - XOffset, ink.bottom() / scale));
    return box.adjusted(-1, -1, 1, 1);
}

void gridLine(QPointF from, QPointF to, std::int32_t colour, std::span<const QRectF> gaps) {
    const bool upright = from.x() == to.x();
    const bool level = from.y() == to.y();
    const auto drawPiece = [&](QPointF a, QPointF b) {
        draw::line(0, static_cast<float>(a.x()), static_cast<float>(a.y()), -1,
                   static_cast<float>(b.x()), static_cast<float>(b.y()), colour);
    };
    if (upright == level) {
        drawPiece(from, to); // a slanting line, or a point
        return;
    }
    // The stretches of the line's own coordinate that the gaps it crosses cover.
    const double across = upright ? from.x() : from.y();
    const double start = upright ? std::min(from.y(), to.y()) : std::min(from.x(), to.x());
    const double end = upright ? std::max(from.y(), to.y()) : std::max(from.x(), to.x());
    std::vector<std::pair<double, double>> covered;
    for (const QRectF& gap : gaps) {
        const double low = upright ? gap.left() : gap.top();
        const double high = upright ? gap.right() : gap.bottom();
        if (across > low && across < high)
            covered.emplace_back(upright ? gap.top() : gap.left(),
                                 upright ? gap.bottom() : gap.right());
    }
    std::sort(covered.begin(), covered.end());
    const auto point = [&](double along) {
        return upright ? QPointF(across, along) : QPointF(along, across);
    };
    double next = start;
    for (const auto& [low, high] : covered) {
        if (low > next)
            drawPiece(point(next), point(std::min(low, end)));
        next = std::max(next, high);
        if (next >= end)
            return;
    }
    drawPiece(point(next), point(end));
}

namespace {

// The part of the segment from a to b inside the box, as the fractions of its length where it
// enters and leaves it (Liang-Barsky clipping); none when it passes outside.
std::optional<std::pair<double, double>> stretchInside(QPointF a, QPointF b, const QRectF& box) {
    double enter = 0;
    double leave = 1;
    const double delta[2] = {b.x() - a.x(), b.y() - a.y()};
    const double start[2] = {a.x(), a.y()};
    const double low[2] = {box.left(), box.top()};
    const double high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0) {
            if (start[axis] <= low[axis] || start[axis] >= high[axis])
                return std::nullopt;
            continue;
        }
        double t1 = (low[axis] - start[axis]) / delta[axis];
        double t2 = (high[axis] - start[axis]) / delta[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    if (enter >= leave)
        return std::nullopt;
    return std::make_pair(enter, leave);
}

} // namespace

void lineAroundGaps(std::int16_t style, QPointF from, QPointF to, std::int32_t colour,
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
        next = std::max(next, leave);
    }
    if (next < 1)
        drawPiece(next, 1);
}

bool lineMeetsAny(QPointF from, QPointF to, std::span<const QRectF> boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const QRectF& box) { return stretchInside(from, to, box).has_value(); });
}
