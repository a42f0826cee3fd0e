/*
 * Breaks grid lines around the labels that stand on them. Label boxes are measured first and
 * converted to the drawing's frame with the shared XOffset and YScale; the line drawing then takes
 * those boxes and draws only the stretches between them. A box therefore fits only lines drawn
 * under the same offset and scale it was measured with.
 */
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
    // Across, only the offset is removed; down, only the scale: with XOffset 10 and YScale 2, an
    // ink corner at (60, 100) becomes (50, 50).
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
        // A line running exactly along a box's edge is not broken.
        if (across > low && across < high)
            covered.emplace_back(upright ? gap.top() : gap.left(),
                                 upright ? gap.bottom() : gap.right());
    }
    // Ordered by where they begin, so one forward pass can handle gaps that overlap.
    std::sort(covered.begin(), covered.end());
    const auto point = [&](double along) {
        return upright ? QPointF(across, along) : QPointF(along, across);
    };
    // The point up to which the line is already drawn or covered. From 0 to 100 with gaps 20 to 40
    // and 30 to 50, the pieces are 0 to 20 and 50 to 100.
    double next = start;
    for (const auto& [low, high] : covered) {
        if (low > next)
            drawPiece(point(next), point(std::min(low, end)));
        // The maximum stops a gap lying inside an earlier one from moving the position back.
        next = std::max(next, high);
        if (next >= end)
            return;
    }
    drawPiece(point(next), point(end));
}
