// Lines that leave gaps where they would pass through a label, so that every figure a line
// meets stays legible on the picture's white.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// The part of the segment from `from` to `to` inside `box`, as the fractions of its length
// where it enters and leaves it; none when it passes outside.
std::optional<std::pair<double, double>> stretchInside(QPointF from, QPointF to, const QRectF& box);

// Whether the line from `from` to `to` passes through one of the boxes.
bool lineMeetsAny(QPointF from, QPointF to, std::span<const QRectF> boxes);

// A line of any slant from `from` to `to`, in the drawing's own frame and the given
// draw::line style, drawn in pieces that leave out where it would pass through one of `gaps`.
// Returns how far along the line, as a fraction of its length, the last gap ends (0 when the
// line is drawn whole), so that a caller knows whether its end is drawn.
double lineAroundGaps(std::int16_t style, QPointF from, QPointF to, std::int32_t colour,
                      std::span<const QRectF> gaps);
