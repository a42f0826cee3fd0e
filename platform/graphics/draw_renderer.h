// Paints draw-list entries on any painter. The picture box's screen image, its bitmaps and the
// printed page all come through these functions, so they show the same drawing.
#pragma once

#include "platform/forms/convert.h"
#include "platform/graphics/draw_list.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace vb {

// Where a picture lands on a painter.
struct RenderTarget {
    QRectF rect;               // the whole picture, in painter units
    QSizeF picturePixels;      // the picture's own size in pixels (line widths and fonts follow it)
    bool snapToPixels = false; // painter units are whole device pixels: keep thin lines crisp
};

// The target for a picture of `picturePixels` painted into `rect`; thin lines are snapped to
// the pixel grid when the picture is painted one to one on a pixel device.
RenderTarget makeRenderTarget(const QPainter& painter, const QRectF& rect,
                              const QSizeF& picturePixels);

// The back colour over the whole picture, then the background picture at its natural size
// in the top-left corner.
void renderBackground(QPainter& painter, ColourValue backColour, const Picture& background,
                      const RenderTarget& target);

// Paints one entry in its draw mode. The raster operations of the modes other than copy pen
// show only on a bitmap painter; see pictureOfDrawing for the other devices.
void renderEntry(QPainter& painter, const DrawEntry& entry, const RenderTarget& target);

} // namespace vb
