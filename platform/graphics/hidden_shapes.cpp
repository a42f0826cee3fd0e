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
    bool contains(const QPointF& point) const {
        return left <= point.x() && point.x() <= right && top <= point.y() && point.y() <= bottom;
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

// The logical points that fix where a shape lies, each within its pixel bounds; none for the
// shapes that are never dropped.
struct AnchorPoints {
    QPointF points[2];
    int count = 0;
};

AnchorPoints anchorPoints(const Shape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return {{box->corner1, box->corner2}, 2};
    if (const auto* line = std::get_if<LineShape>(&shape))
        return {{line->from, line->to}, 2};
    if (const auto* point = std::get_if<PointShape>(&shape))
        return {{point->at}, 1};
    if (const auto* text = std::get_if<TextShape>(&shape))
        return {{text->topLeft}, 1};
    return {};
}

// The logical rectangle under pixel edges `pixels`, `marginPixels` wider on every side (or
// narrower, for a negative margin).
Edges logicalEdges(const ScaleMapping& map, const Edges& pixels, double marginPixels) {
    const QPointF a = map.toLogical(QPointF(pixels.left, pixels.top));
    const QPointF b = map.toLogical(QPointF(pixels.right, pixels.bottom));
    const double dx = marginPixels / std::abs(map.xFactor());
    const double dy = marginPixels / std::abs(map.yFactor());
    return {std::min(a.x(), b.x()) - dx, std::min(a.y(), b.y()) - dy, std::max(a.x(), b.x()) + dx,
            std::max(a.y(), b.y()) + dy};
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
    // Most shapes lie away from the box: a point that fixes where one lies shows on the picture
    // outside it. That is seen in logical units, without working out the shape's pixels, with
    // a pixel to spare for rounding: the box's area taken wider and the picture narrower, so
    // that a shape is only ever kept by this test, never dropped.
    const bool quickTest = map.xFactor() != 0 && map.yFactor() != 0;
    const Edges coverArea = quickTest ? logicalEdges(map, *cover, 1) : Edges{};
    const Edges shownArea = quickTest ? logicalEdges(map, picture, -1) : Edges{};
    const auto showsOutsideCover = [&](const QPointF& point) {
        return !coverArea.contains(point) && (scale.uniform || shownArea.contains(point));
    };
    const auto hidden = [&](const DrawEntry& entry) {
        if (!(entry.scale == scale))
            return false;
        if (quickTest) {
            const AnchorPoints anchors = anchorPoints(entry.shape);
            for (int i = 0; i < anchors.count; ++i) {
                if (showsOutsideCover(anchors.points[i]))
                    return false;
            }
        }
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
