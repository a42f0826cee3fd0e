// The draw list of a picture.
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

void DrawList::add(Shape shape, const LogicalScale& scale, DrawMode mode) {
    entries_.push_back(DrawEntry{std::move(shape), scale, mode});
}

void DrawList::dropEntriesHiddenByLast(const QRectF& pixelArea) {
    if (entries_.size() < 2)
        return;
    const LogicalScale scale = entries_.back().scale;
    const ScaleMapping map(scale, pixelArea);
    const std::optional<QRectF> cover = opaqueArea(entries_.back(), map);
    if (!cover || cover->isEmpty())
        return;
    const auto hidden = [&](const DrawEntry& entry) {
        if (!(entry.scale == scale))
            return false;
        const std::optional<QRectF> bounds = pixelBounds(entry.shape, map);
        return bounds && cover->contains(*bounds);
    };
    const auto earlier = entries_.end() - 1;
    entries_.erase(std::remove_if(entries_.begin(), earlier, hidden), earlier);
}

bool DrawList::usesRasterOperations() const {
    return std::any_of(entries_.cbegin(), entries_.cend(),
                       [](const DrawEntry& entry) { return entry.mode != DrawMode::CopyPen; });
}

QStringList DrawList::printedTexts() const {
    QStringList result;
    for (const TextShape& text : texts())
        result << text.text;
    return result;
}

} // namespace vb
