// Grid lines that leave a gap where a label stands on the grid, so that the label reads on
// the picture's white and no grid line runs through its figures.
#pragma once

#include "common/drawing/line_gaps.h"
#include "common/drawing/text_style.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <span>

// The box a label's glyphs take printed at (x, y) in the current picture, in the drawing's own
// frame (before XOffset and YScale), widened by a unit each way: its left edge at x, or its
// right edge when `rightAligned`. Nothing is printed.
QRectF labelGap(std::int16_t x, std::int16_t y, const QString& text, TextStyle style,
                bool rightAligned = false);

// An upright or level line of a grid, in the drawing's own frame, drawn in pieces that leave
// out where it would cross one of `gaps`. A slanting line is drawn whole.
void gridLine(QPointF from, QPointF to, std::int32_t colour, std::span<const QRectF> gaps);
