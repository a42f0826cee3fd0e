// Where the shapes of a draw list land on their picture: the rectangle each covers, in the
// picture's pixels, the outline its pen follows there, and the ink of a text. Layout checks and
// the picture's text printing read them.
#pragma once

#include "platform/graphics/draw_list.h"

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

namespace vb {

// The rectangle a shape covers on a picture of `picturePixels`, mapped through the scale it
// was drawn in: the line's or arc's extent without the pen, a text's measured box, a
// picture's area. Empty for a shape that covers nothing.
QRectF pixelBounds(const DrawEntry& entry, const QSizeF& picturePixels);

// The outline of a shape on a picture of `picturePixels`, as polylines in its pixels along the
// middle of its edge, where its pen draws when its draw style shows one: a line; the four
// sides of a box; the outline of a circle or an ellipse, or of an arc from its start angle
// anticlockwise to its end with the radii that close a pie, followed as the painter draws it.
// A closed outline ends where it starts, and bounds what a fill paints. None for a point, a
// text or a picture.
QList<QPolygonF> pixelOutlines(const DrawEntry& entry, const QSizeF& picturePixels);

// A rectangle that holds every point of the shape's outline (above), found without following
// it: a shape whose rectangle is clear of a place has no outline there. Empty for a shape
// without an outline.
QRectF pixelOutlineBounds(const DrawEntry& entry, const QSizeF& picturePixels);

// The rectangle a text's glyphs ink on the picture, narrower and lower than its measured box
// (which holds the line's leading and the glyphs' side bearings).
QRectF inkBounds(const TextShape& text, const LogicalScale& scale, const QSizeF& picturePixels);

// Whether two rectangles share any point; a line's zero-width rectangle counts.
bool touches(const QRectF& a, const QRectF& b);

// Whether printing `text` again would only repeat what the picture shows: the same text in
// the same font and colour already stands at that place, drawn in the same scale, and
// nothing drawn after it covers any of it. Smoothed glyphs drawn again on themselves thicken.
bool repeatsShownText(const DrawList& list, const TextShape& text, const LogicalScale& scale,
                      const QSizeF& picturePixels);

} // namespace vb
