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

// A rectangle by its edges, in pixels. Every redraw asks whether each earlier shape lies under
// each opaque box it draws, so this test stays free of the general rectangle's bookkeeping.
struct Edges {
    double left;
    double top;
    double right;
    double bottom;

    Edges widened(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    bool isEmpty() const { return !(left < right) || !(top < bottom); }
    Edges intersected(const Edges& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool contains(const Edges& other) const {
        return left <= other.left && other.right <= right && top <= other.top &&
               other.bottom <= bottom;
    }
};

Edges pixelEdges(const ScaleMapping& map, const QPointF& a, const QPointF& b) {
    const QPointF from = map.toTarget(a);
    const QPointF to = map.toTarget(b);
    return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
            std::max(from.y(), to.y())};
}

// Where an opaque box paints every pixel (its interior and its outline), or nothing for any
// other shape.
std::optional<Edges> opaqueArea(const DrawEntry& entry, const ScaleMapping& map) {
    const auto* box = std::get_if<BoxShape>(&entry.shape);
    if (box == nullptr || entry.mode != DrawMode::CopyPen)
        return std::nullopt;
    if (!box->filledWithLineColour && box->fillStyle != FillStyle::Solid)
        return std::nullopt;
    return pixelEdges(map, box->corner1, box->corner2).widened(box->widthPixels / 2.0);
}

// The pixels a shape may touch; nothing for the shapes that are never dropped.
std::optional<Edges> pixelBounds(const Shape& shape, const ScaleMapping& map) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return pixelEdges(map, box->corner1, box->corner2).widened(box->widthPixels / 2.0);
    if (const auto* line = std::get_if<LineShape>(&shape))
        return pixelEdges(map, line->from, line->to).widened(line->widthPixels / 2.0 + EdgePixels);
    if (const auto* point = std::get_if<PointShape>(&shape))
        return pixelEdges(map, point->at, point->at).widened(point->sizePixels / 2.0 + EdgePixels);
    if (const auto* text = std::get_if<TextShape>(&shape)) {
        const QPointF topLeft = map.toTarget(text->topLeft);
        const Edges measured{topLeft.x(), topLeft.y(),
                             topLeft.x() + text->width * std::abs(map.xFactor()),
                             topLeft.y() + text->height * std::abs(map.yFactor())};
        return measured.widened(EdgePixels);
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
    const std::optional<Edges> cover = opaqueArea(entries.back(), map);
    if (!cover || cover->isEmpty())
        return std::nullopt;
    const Edges picture{pixelArea.left(), pixelArea.top(), pixelArea.right(), pixelArea.bottom()};
    const auto hidden = [&](const DrawEntry& entry) {
        if (!(entry.scale == scale))
            return false;
        std::optional<Edges> bounds = pixelBounds(entry.shape, map);
        if (!bounds)
            return false;
        // What lies beyond the picture never shows. With a uniform scale the margins may
        // differ at another size, so nothing is taken as beyond it.
        if (!scale.uniform) {
            bounds = bounds->intersected(picture);
            if (bounds->isEmpty())
                return false;
        }
        return cover->contains(*bounds);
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
