/*
 * Measures printed text and uses the result to keep lines and values from running into each other.
 * A label's box is first brought back from screen units to the drawing's own frame, so that it can
 * be compared with line coordinates. Lines are then tested against that box at 200 even steps,
 * while the text placers need only the printed width and a right-hand limit.
 */
#include "topics/transistor_circuits/label_clearance.h"

#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/shared_state.h"
#include "platform/values/vb_error.h"

#include <algorithm>

QRectF inkInDrawing(std::int16_t x, std::int16_t y, const QString& text, TextStyle style,
                    bool rightAligned, bool centred) {
    QRectF box;
    draw::step([&] {
        QRectF ink = TextInkBox(x, y, text, style.size, style.bold, rightAligned ? 1 : 0);
        // A centred text is centred on its printed width.
        if (centred)
            ink.translate(-draw::textWidth(text, style) / 2.0, 0);
        // Only heights are scaled, so 128 at a scale of 1.28 returns to 100; a scale of zero
        // counts as 1 to avoid dividing by it.
        const double scale = YScale != 0 ? YScale : 1.0;
        box = QRectF(QPointF(ink.left() - XOffset, ink.top() / scale),
                     QPointF(ink.right() - XOffset, ink.bottom() / scale));
    });
    return box;
}

QPointF endShortOf(QPointF from, QPointF to, const QRectF& box) {
    const QRectF kept = box.adjusted(-1.5, -1.5, 1.5, 1.5);
    constexpr int Steps = 200;
    for (int step = 1; step <= Steps; ++step) {
        const double t = static_cast<double>(step) / Steps;
        // The end is one step before the first hit, and a hit at step 1 gives the starting point
        // itself.
        if (kept.contains(from + t * (to - from)))
            return from + std::max(0.0, t - 1.0 / Steps) * (to - from);
    }
    return to;
}

void lineAround(std::int16_t style, QPointF from, QPointF to, const QRectF& box,
                std::int32_t colour) {
    const QRectF kept = box.adjusted(-1.5, -1.5, 1.5, 1.5);
    constexpr int Steps = 200;
    int enter = -1;
    int leave = -1;
    for (int step = 0; step <= Steps; ++step) {
        if (kept.contains(from + (static_cast<double>(step) / Steps) * (to - from))) {
            if (enter < 0)
                enter = step;
            leave = step;
        }
    }
    const auto piece = [&](double t0, double t1) {
        const QPointF a = from + t0 * (to - from);
        const QPointF b = from + t1 * (to - from);
        draw::line(style, static_cast<float>(a.x()), static_cast<float>(a.y()), -1,
                   static_cast<float>(b.x()), static_cast<float>(b.y()), colour);
    };
    if (enter < 0) {
        piece(0, 1);
        return;
    }
    // If steps 80 to 119 are inside, the pieces cover 0 to 0.395 and 0.6 to 1. A piece with no
    // length is left out.
    if (enter > 1)
        piece(0, static_cast<double>(enter - 1) / Steps);
    if (leave < Steps - 1)
        piece(static_cast<double>(leave + 1) / Steps, 1);
}

std::int16_t endingBy(std::int16_t x, std::int16_t limit, const QString& text, TextStyle style) {
    // With a limit of 212 and a width of 70 the start is 142.
    const int start = limit - draw::textWidth(text, style);
    return static_cast<std::int16_t>(std::min<int>(x, start));
}

void baseWireValue(std::int16_t x, std::int16_t y, std::int16_t limit, std::int16_t wireX,
                   const QString& text, TextStyle style) {
    if (x + draw::textWidth(text, style) <= limit)
        draw::text(x, y, text, style);
    else
        draw::text(wireX, static_cast<std::int16_t>(y - 22), text, style);
}
