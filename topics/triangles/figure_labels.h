// Where the one-letter and one-figure labels of a polygon's sides and corners stand, so that
// they read beside their side or inside their corner and no side runs through them.
#pragma once

#include "common/drawing/text_style.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <span>

// The point at which to print `text` (its top-left, as draw::text takes it) so that its
// glyphs stand off the middle of the side from `from` to `to`, on the side away from `inside`
// (a point within the figure), `gap` units clear of the side. Drawing frame units.
QPointF sideLabelPoint(QPointF from, QPointF to, QPointF inside, const QString& text,
                       TextStyle style, double gap = 3);

// The point at which to print `text` so that its glyphs stand inside the corner at `corner`
// between its sides to `first` and `second`, on the corner's bisector, at least `distance`
// units from the corner and `gap` units clear of both sides. With angle marks of
// `markRadius` drawn about the points `marks` (the corner's own among them), the glyphs stand
// no further out along the bisector than they must to keep `gap` units clear of every mark,
// wholly within or beyond each.
QPointF cornerLabelPoint(QPointF corner, QPointF first, QPointF second, const QString& text,
                         TextStyle style, double distance = 12, double gap = 2,
                         std::span<const QPointF> marks = {}, double markRadius = 0);

// The box the glyphs of `text` printed at `printPoint` take, a unit wider each way, in the
// drawing's own frame.
QRectF labelBox(QPointF printPoint, const QString& text, TextStyle style);

// A line from `from` to `to` in the given draw::line style, drawn in pieces that leave out
// where it would pass through one of `labels` (boxes in the drawing's own frame), so that a
// guide through a figure leaves its labels legible.
void lineAroundLabels(std::int16_t style, QPointF from, QPointF to, std::int32_t colour,
                      std::span<const QRectF> labels);

// A label of a polygon's corner or side, in plain text of its colour.
struct FigureText {
    QString text;
    std::int32_t colour;
};

// A label placed: where it is printed, what and how.
struct FigureLabel {
    QPointF at;
    QString text;
    TextStyle style;
};

// The labels of a convex polygon: each corner's inside its corner, each side's outside it,
// side k running from corner k to corner k + 1 (the last back to the first). A side's label
// that one of `others` (lines of the drawing beside the polygon) would run through stands
// inside its side instead. Where every corner has an angle mark of `markRadius`, the corners'
// names keep off all the marks (cornerLabelPoint).
QList<FigureLabel> polygonLabels(std::span<const QPointF> corners,
                                 std::span<const FigureText> cornerTexts,
                                 std::span<const FigureText> sideTexts,
                                 std::span<const QLineF> others = {}, double markRadius = 0);
QList<QRectF> boxesOf(const QList<FigureLabel>& labels);
void drawLabels(const QList<FigureLabel>& labels);

// Whether the line from `from` to `to` passes through the box.
bool lineMeetsBox(QPointF from, QPointF to, const QRectF& box);

// Where a line from `from` towards `to` must end to stop short of the first of `labels` it
// would meet: `to` when it meets none.
QPointF endShortOf(QPointF from, QPointF to, std::span<const QRectF> labels);
