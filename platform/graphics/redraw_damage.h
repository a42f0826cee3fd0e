// What a redraw changes on a picture's image: the pixels that may differ between the drawing
// the image shows and the one drawn since, so that only those are rasterised again.
#pragma once

#include "platform/graphics/draw_list.h"

#include <QRectF>
#include <QRegion>
#include <QSize>
#include <span>

namespace vb {

// Whether two entries draw the same pixels on the same picture: the same shape, scale and draw
// mode, compared exactly (a hair's difference can move a pixel). Pasted pictures never count
// as the same, since their content cannot be compared cheaply.
bool drawsSame(const DrawEntry& a, const DrawEntry& b);

// Every pixel an entry can touch on a picture of `picturePixels`: its extent with the pen, the
// caps, a text's overhanging glyphs and the rounding to whole pixels. Empty when it is wholly
// outside the picture.
QRect reachOf(const DrawEntry& entry, const QSize& picturePixels);

// The pixels of a picture of `picturePixels` that may differ between `shown` and `drawn`, both
// drawn over the same background: the reach of every entry whose counterpart at the same place
// in the other list draws something else. Empty when the drawings are the same.
QRegion changedPixels(std::span<const DrawEntry> shown, std::span<const DrawEntry> drawn,
                      const QSize& picturePixels);

} // namespace vb
