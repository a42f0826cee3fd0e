// Whether the strokes a picture already shows run through a place.
#include "common/drawing/stroke_crossing.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/line_gaps.h"
#include "platform/graphics/shape_bounds.h"

#include <QPolygonF>
#include <QSizeF>
#include <algorithm>
#include <variant>

namespace {

// Whether the shape's pen draws an outline: texts, points and pictures have none, and a
// transparent draw style shows none.
bool drawsOutline(const vb::Shape& shape) {
    if (const auto* line = std::get_if<vb::LineShape>(&shape))
        return line->style != vb::DrawStyle::Transparent;
    if (const auto* box = std::get_if<vb::BoxShape>(&shape))
        return box->style != vb::DrawStyle::Transparent;
    if (const auto* circle = std::get_if<vb::CircleShape>(&shape))
        return circle->style != vb::DrawStyle::Transparent;
    return false;
}

} // namespace

bool StrokeThroughBox(const QRectF& Box) {
    const vb::PictureBox& picture = TargetPicture();
    // Outlines are followed in the picture's pixels, each in the scale it was drawn in; the
    // box is taken there in the scale in force now.
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const QRectF box =
        QRectF(picture.pixelPosition(Box.topLeft()), picture.pixelPosition(Box.bottomRight()))
            .normalized();
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        // Following an outline costs far more than bounding it, and most shapes lie elsewhere.
        if (!drawsOutline(entry.shape) || !vb::touches(vb::pixelOutlineBounds(entry, pixels), box))
            continue;
        for (const QPolygonF& outline : vb::pixelOutlines(entry, pixels))
            for (qsizetype i = 1; i < outline.size(); ++i)
                if (stretchInside(outline[i - 1], outline[i], box))
                    return true;
    }
    return false;
}
