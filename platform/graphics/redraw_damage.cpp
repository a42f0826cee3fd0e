// The pixels a redraw changes on a picture's image.
#include "platform/graphics/redraw_damage.h"

#include "platform/graphics/shape_bounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vb {

namespace {

// Room around a shape's extent for anti-aliased edges and the rounding of fractional
// coordinates to pixels.
constexpr double DamageMarginPixels = 2;

// Past this many separate rectangles a clip costs more than it saves; their bounding
// rectangle is taken instead.
constexpr int MaxChangedRectangles = 32;

bool samePoint(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

struct SameShape {
    bool operator()(const LineShape& a, const LineShape& b) const {
        return samePoint(a.from, b.from) && samePoint(a.to, b.to) && a.colour == b.colour &&
               a.widthPixels == b.widthPixels && a.style == b.style;
    }
    bool operator()(const BoxShape& a, const BoxShape& b) const {
        return samePoint(a.corner1, b.corner1) && samePoint(a.corner2, b.corner2) &&
               a.colour == b.colour && a.widthPixels == b.widthPixels && a.style == b.style &&
               a.filledWithLineColour == b.filledWithLineColour && a.fillColour == b.fillColour &&
               a.fillStyle == b.fillStyle;
    }
    bool operator()(const CircleShape& a, const CircleShape& b) const {
        return samePoint(a.centre, b.centre) && a.radius == b.radius && a.aspect == b.aspect &&
               a.arc == b.arc && a.colour == b.colour && a.widthPixels == b.widthPixels &&
               a.style == b.style && a.fillColour == b.fillColour && a.fillStyle == b.fillStyle;
    }
    bool operator()(const PointShape& a, const PointShape& b) const {
        return samePoint(a.at, b.at) && a.colour == b.colour && a.sizePixels == b.sizePixels;
    }
    bool operator()(const TextShape& a, const TextShape& b) const {
        return samePoint(a.topLeft, b.topLeft) && a.text == b.text && a.font == b.font &&
               a.colour == b.colour && a.width == b.width && a.height == b.height &&
               a.dotsPerInch == b.dotsPerInch;
    }
    bool operator()(const PictureShape&, const PictureShape&) const { return false; }
    template <typename A, typename B>
    bool operator()(const A&, const B&) const {
        return false;
    }
};

// How far beyond its extent (as shape_bounds measures it) a shape may ink, in pixels.
struct OverhangOf {
    QSizeF extent;

    QSizeF pen(int widthPixels) const {
        const double reach = std::max(1, widthPixels) + DamageMarginPixels;
        return {reach, reach};
    }
    QSizeF operator()(const LineShape& line) const { return pen(line.widthPixels); }
    QSizeF operator()(const BoxShape& box) const { return pen(box.widthPixels); }
    QSizeF operator()(const CircleShape& circle) const { return pen(circle.widthPixels); }
    QSizeF operator()(const PointShape& point) const { return pen(point.sizePixels); }
    // Glyphs of italic and some decorative faces lean or hang out of the box they were
    // measured in, by up to about their height.
    QSizeF operator()(const TextShape&) const {
        return {extent.height() + DamageMarginPixels, extent.height() / 2 + DamageMarginPixels};
    }
    QSizeF operator()(const PictureShape&) const {
        return {DamageMarginPixels, DamageMarginPixels};
    }
};

// A circle's extent as a whole ellipse: an arc, its radii and its fill lie within it.
DrawEntry wholeEllipse(const DrawEntry& entry) {
    DrawEntry whole = entry;
    if (auto* circle = std::get_if<CircleShape>(&whole.shape))
        circle->arc.reset();
    return whole;
}

} // namespace

bool drawsSame(const DrawEntry& a, const DrawEntry& b) {
    return a.mode == b.mode && a.scale == b.scale && std::visit(SameShape{}, a.shape, b.shape);
}

QRect reachOf(const DrawEntry& entry, const QSize& picturePixels) {
    const bool isCircle = std::holds_alternative<CircleShape>(entry.shape);
    const QRectF extent =
        pixelBounds(isCircle ? wholeEllipse(entry) : entry, QSizeF(picturePixels));
    const QSizeF overhang = std::visit(OverhangOf{extent.size()}, entry.shape);
    const QRectF reach = extent.normalized().adjusted(-overhang.width(), -overhang.height(),
                                                      overhang.width(), overhang.height());
    const QRectF picture(QPointF(0, 0), QSizeF(picturePixels));
    if (!reach.intersects(picture))
        return {};
    return reach.intersected(picture).toAlignedRect();
}

QRegion changedPixels(std::span<const DrawEntry> shown, std::span<const DrawEntry> drawn,
                      const QSize& picturePixels) {
    // The reaches are gathered first and joined once: a region grown one rectangle at a time
    // cost more than the repaint it saved once a redraw changed hundreds of shapes.
    std::vector<QRect> reaches;
    const std::size_t longer = std::max(shown.size(), drawn.size());
    for (std::size_t index = 0; index < longer; ++index) {
        const bool inShown = index < shown.size();
        const bool inDrawn = index < drawn.size();
        if (inShown && inDrawn && drawsSame(shown[index], drawn[index]))
            continue;
        if (inShown)
            reaches.push_back(reachOf(shown[index], picturePixels));
        if (inDrawn)
            reaches.push_back(reachOf(drawn[index], picturePixels));
    }
    if (reaches.size() > static_cast<std::size_t>(MaxChangedRectangles)) {
        QRect bounds;
        for (const QRect& reach : reaches)
            bounds |= reach;
        return QRegion(bounds);
    }
    QRegion changed;
    for (const QRect& reach : reaches)
        changed += reach;
    if (changed.rectCount() > MaxChangedRectangles)
        return QRegion(changed.boundingRect());
    return changed;
}

} // namespace vb
