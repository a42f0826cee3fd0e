// Which shapes of a draw list an opaque box has painted over.
#include "platform/graphics/hidden_shapes.h"

#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// Room left around a line, point or text for the rounding of its pixels and the overhang of
// its glyphs. Shapes are drawn without anti-aliasing, so a box covers exactly the pixels of
// another box of the same corners and pen.
constexpr double EdgePixels = 2;

QRectF pixelRect(const ScaleMapping& map, const QPointF& a, const QPointF& b) {
    return QRectF(map.toTarget(a), map.toTarget(b)).normalized();
}

QRectF widened(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

// Where an opaque box paints every pixel (its interior and its outline), or nothing for any
// other shape.
std::optional<QRectF> opaqueArea(const DrawEntry& entry, const ScaleMapping& map) {
    const auto* box = std::get_if<BoxShape>(&entry.shape);
    if (box == nullptr || entry.mode != DrawMode::CopyPen)
        return std::nullopt;
    if (!box->filledWithLineColour && box->fillStyle != FillStyle::Solid)
        return std::nullopt;
    return widened(pixelRect(map, box->corner1, box->corner2), box->widthPixels / 2.0);
}

// The pixels a shape may touch; nothing for the shapes that are never dropped.
std::optional<QRectF> pixelBounds(const Shape& shape, const ScaleMapping& map) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return widened(pixelRect(map, box->corner1, box->corner2), box->widthPixels / 2.0);
    if (const auto* line = std::get_if<LineShape>(&shape))
        return widened(pixelRect(map, line->from, line->to), line->widthPixels / 2.0 + EdgePixels);
    if (const auto* point = std::get_if<PointShape>(&shape))
        return widened(pixelRect(map, point->at, point->at), point->sizePixels / 2.0 + EdgePixels);
    if (const auto* text = std::get_if<TextShape>(&shape)) {
        const QPointF topLeft = map.toTarget(text->topLeft);
        const QSizeF size(text->width * std::abs(map.xFactor()),
                          text->height * std::abs(map.yFactor()));
        return widened(QRectF(topLeft, size), EdgePixels);
    }
    return std::nullopt;
}

} // namespace

std::optional<DrawList> withoutShapesHiddenByLast(const DrawList& list, const QRectF& pixelArea) {
    const std::vector<DrawEntry>& entries = list.entries();
    if (entries.size() < 2)
        return std::nullopt;
    const LogicalScale scale = entries.back().scale;
    const ScaleMapping map(scale, pixelArea);
    const std::optional<QRectF> cover = opaqueArea(entries.back(), map);
    if (!cover || cover->isEmpty())
        return std::nullopt;
    const auto hidden = [&](const DrawEntry& entry) {
        if (!(entry.scale == scale))
            return false;
        std::optional<QRectF> bounds = pixelBounds(entry.shape, map);
        // What lies beyond the picture never shows. With a uniform scale the margins may
        // differ at another size, so nothing is taken as beyond it.
        if (bounds && !scale.uniform)
            bounds = bounds->intersected(pixelArea);
        return bounds && cover->contains(*bounds);
    };
    const auto last = entries.end() - 1;
    if (std::none_of(entries.begin(), last, hidden))
        return std::nullopt;
    DrawList trimmed;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry == last || !hidden(*entry))
            trimmed.add(entry->shape, entry->scale, entry->mode);
    }
    return trimmed;
}

} // namespace vb
