// Lines kept clear of the labels they pass: a label's ink box in the drawing's frame, a line
// that stops short of a label, and one drawn in two pieces around it.
#pragma once

#include "common/drawing/text_style.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

// The box a text's glyphs take printed at (x, y), in the drawing's frame (before XOffset and
// YScale): its left edge at x, its right edge when `rightAligned`, or centred on x when
// `centred`. Nothing is printed.
QRectF inkInDrawing(std::int16_t x, std::int16_t y, const QString& text, TextStyle style,
                    bool rightAligned = false, bool centred = false);

// Where a line from `from` towards `to` ends: short of `box` where it would run into it, at
// `to` where it passes clear.
QPointF endShortOf(QPointF from, QPointF to, const QRectF& box);

// A line from `from` to `to` in this style (as draw::line takes it), drawn in two pieces that
// leave out where it would run through `box`; whole where it passes clear.
void lineAround(std::int16_t style, QPointF from, QPointF to, const QRectF& box,
                std::int32_t colour);

// Where a text meant to start at x starts so that it ends by `limit` (a wire or label on its
// right): x, or as far left as that needs.
std::int16_t endingBy(std::int16_t x, std::int16_t limit, const QString& text, TextStyle style);

// A value on a transistor's base wire, meant to start at (x, y) and end by `limit`, short of
// the transistor's "b": one too long for that room rises 22 units, over the wire, and starts
// at `wireX`, just right of the bias divider's wire.
void baseWireValue(std::int16_t x, std::int16_t y, std::int16_t limit, std::int16_t wireX,
                   const QString& text, TextStyle style);
