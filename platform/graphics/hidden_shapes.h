// The shapes of a drawing that a later opaque box hides entirely.
#pragma once

#include "platform/graphics/draw_list.h"

#include <QRectF>
#include <optional>

namespace vb {

// When the last entry of `list` is an opaque box (filled, in copy pen), the list without the
// earlier lines, boxes, points and texts of the same scale whose part within the picture
// lies wholly beneath it, as they would show on a picture of `pixelArea`; nothing when it hides
// none. A window that paints over its drawing instead of clearing it so keeps no hidden shapes.
std::optional<DrawList> withoutShapesHiddenByLast(const DrawList& list, const QRectF& pixelArea);

} // namespace vb
