// The rectangles the shapes of a draw list cover on their picture.
#include "platform/graphics/shape_bounds.h"

#include "platform/graphics/circle_path.h"
#include "platform/graphics/text_face.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb {

namespace {

constexpr int ArcSamples = 64;

QRectF spanning(const QPointF& a, const QPointF& b) {
    return QRectF(a, b).normalized();
}

ScaleMapping mappingOf(const LogicalScale& scale, const QSizeF& picturePixels) {
    return ScaleMapping(scale, QRectF(QPointF(0, 0), picturePixels));
}

// Grows `bounds` (left, top, right, bottom) to take in `at`.
void takeIn(double (&bounds)[4], const QPointF& at) {
    bounds[0] = std::min(bounds[0], at.x());
    bounds[1] = std::min(bounds[1], at.y());
    bounds[2] = std::max(bounds[2], at.x());
    bounds[3] = std::max(bounds[3], at.y());
}

// An arc's extent: its points from the start angle anticlockwise to the end, and the centre
// when a radius closes either end.
QRectF arcBounds(const QPointF& centre, double halfWidth, double halfHeight, const ArcAngles& arc) {
    const double start = std::abs(arc.start);
    double end = std::abs(arc.end);
    if (end <= start)
        end += 2 * std::numbers::pi;
    double bounds[4] = {centre.x() + halfWidth * std::cos(start),
                        centre.y() - halfHeight * std::sin(start), 0, 0};
    bounds[2] = bounds[0];
    bounds[3] = bounds[1];
    for (int i = 1; i <= ArcSamples; ++i) {
        const double angle = start + (end - start) * i / ArcSamples;
        takeIn(bounds, QPointF(centre.x() + halfWidth * std::cos(angle),
                               centre.y() - halfHeight * std::sin(angle)));
    }
    if (arc.start < 0 || arc.end < 0)
        takeIn(bounds, centre);
    return QRectF(QPointF(bounds[0], bounds[1]), QPointF(bounds[2], bounds[3]));
}

// The ellipse a circle shape is drawn on, in the picture's pixels.
struct PixelEllipse {
    QPointF centre;
    double halfWidth;
    double halfHeight;

    QRectF rect() const {
        return QRectF(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth,
                      2 * halfHeight);
    }
};

PixelEllipse pixelEllipse(const CircleShape& circle, const ScaleMapping& map) {
    // The radius is measured along x, and the circle is round in pixels.
    const double radius = std::abs(circle.radius * map.xFactor());
    const double aspect = std::abs(circle.aspect);
    return {map.toTarget(circle.centre), aspect <= 1 ? radius : radius / aspect,
            aspect <= 1 ? radius * aspect : radius};
}

QRectF circleBounds(const CircleShape& circle, const ScaleMapping& map) {
    const PixelEllipse ellipse = pixelEllipse(circle, map);
    if (circle.arc)
        return arcBounds(ellipse.centre, ellipse.halfWidth, ellipse.halfHeight, *circle.arc);
    return ellipse.rect();
}

struct BoundsOf {
    const ScaleMapping& map;

    QRectF operator()(const LineShape& line) const {
        return spanning(map.toTarget(line.from), map.toTarget(line.to));
    }
    QRectF operator()(const BoxShape& box) const {
        return spanning(map.toTarget(box.corner1), map.toTarget(box.corner2));
    }
    QRectF operator()(const CircleShape& circle) const { return circleBounds(circle, map); }
    QRectF operator()(const PointShape& point) const {
        const QPointF at = map.toTarget(point.at);
        const double half = point.sizePixels / 2.0;
        return QRectF(at.x() - half, at.y() - half, point.sizePixels, point.sizePixels);
    }
    QRectF operator()(const TextShape& text) const {
        const QPointF topLeft = map.toTarget(text.topLeft);
        const QPointF size(text.width * std::abs(map.xFactor()),
                           text.height * std::abs(map.yFactor()));
        return QRectF(topLeft, QSizeF(size.x(), size.y()));
    }
    QRectF operator()(const PictureShape& shape) const {
        return spanning(map.toTarget(shape.area.topLeft()), map.toTarget(shape.area.bottomRight()));
    }
};

QPolygonF closedOutline(const QRectF& box) {
    return QPolygonF{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                     box.topLeft()};
}

struct OutlinesOf {
    const ScaleMapping& map;

    QList<QPolygonF> operator()(const LineShape& line) const {
        return {QPolygonF{map.toTarget(line.from), map.toTarget(line.to)}};
    }
    QList<QPolygonF> operator()(const BoxShape& box) const {
        return {closedOutline(spanning(map.toTarget(box.corner1), map.toTarget(box.corner2)))};
    }
    QList<QPolygonF> operator()(const CircleShape& circle) const {
        const PixelEllipse ellipse = pixelEllipse(circle, map);
        const QRectF rect = ellipse.rect();
        if (!std::isfinite(rect.left() + rect.top() + rect.width() + rect.height()))
            return {};
        // Flattened to chords that stray less than half a pixel from the curve.
        return circlePath(rect, ellipse.centre, circle.arc).toSubpathPolygons();
    }
    template <typename Unoutlined>
    QList<QPolygonF> operator()(const Unoutlined&) const {
        return {};
    }
};

// A rectangle every point of a shape's outline lies in: a line's ends and a box's corners
// span it, and a circle's or arc's outline, flattened from curves that stray outward from the
// ellipse by well under a thousandth of its radius, stays in its whole ellipse grown by that
// and a pixel. A pie's radii end at the centre, inside it.
struct OutlineBoundsOf {
    const ScaleMapping& map;

    QRectF operator()(const LineShape& line) const { return BoundsOf{map}(line); }
    QRectF operator()(const BoxShape& box) const { return BoundsOf{map}(box); }
    QRectF operator()(const CircleShape& circle) const {
        const PixelEllipse ellipse = pixelEllipse(circle, map);
        const double margin = 1 + std::max(ellipse.halfWidth, ellipse.halfHeight) / 1000;
        return ellipse.rect().adjusted(-margin, -margin, margin, margin);
    }
    template <typename Unoutlined>
    QRectF operator()(const Unoutlined&) const {
        return {};
    }
};

// Whether `entry` touches `box`. An arc lies within its whole ellipse, so an ellipse clear of
// the box spares sampling the arc.
bool entryTouches(const DrawEntry& entry, const ScaleMapping& map, const QRectF& box) {
    if (const auto* circle = std::get_if<CircleShape>(&entry.shape); circle && circle->arc) {
        CircleShape whole = *circle;
        whole.arc.reset();
        if (!touches(circleBounds(whole, map), box))
            return false;
    }
    return touches(std::visit(BoundsOf{map}, entry.shape), box);
}

bool sameText(const TextShape& a, const TextShape& b) {
    return a.topLeft == b.topLeft && a.text == b.text && a.font == b.font && a.colour == b.colour &&
           a.dotsPerInch == b.dotsPerInch;
}

// Whether `entry` is `text` printed in `scale` as the picture prints its texts.
bool isShownText(const DrawEntry& entry, const TextShape& text, const LogicalScale& scale) {
    const auto* shown = std::get_if<TextShape>(&entry.shape);
    return shown != nullptr && entry.mode == DrawMode::CopyPen && sameText(*shown, text) &&
           entry.scale == scale;
}

} // namespace

QRectF pixelBounds(const DrawEntry& entry, const QSizeF& picturePixels) {
    const ScaleMapping map = mappingOf(entry.scale, picturePixels);
    return std::visit(BoundsOf{map}, entry.shape);
}

QList<QPolygonF> pixelOutlines(const DrawEntry& entry, const QSizeF& picturePixels) {
    const ScaleMapping map = mappingOf(entry.scale, picturePixels);
    return std::visit(OutlinesOf{map}, entry.shape);
}

QRectF pixelOutlineBounds(const DrawEntry& entry, const QSizeF& picturePixels) {
    const ScaleMapping map = mappingOf(entry.scale, picturePixels);
    return std::visit(OutlineBoundsOf{map}, entry.shape);
}

QRectF inkBounds(const TextShape& text, const LogicalScale& scale, const QSizeF& picturePixels) {
    const ScaleMapping map = mappingOf(scale, picturePixels);
    // Laid out on its own grid of dots, the text is scaled from it to the picture's pixels.
    const double pixelsPerDot = PictureDotsPerInch / text.dotsPerInch;
    const QFontMetricsF metrics(layoutFont(text.font, text.dotsPerInch, text.text));
    const QRectF ink = metrics.tightBoundingRect(text.text);
    const QPointF topLeft = map.toTarget(text.topLeft);
    const double baseline = topLeft.y() + ascentDots(text.font, text.dotsPerInch) * pixelsPerDot;
    return QRectF(topLeft.x() + ink.left() * pixelsPerDot, baseline + ink.top() * pixelsPerDot,
                  ink.width() * pixelsPerDot, ink.height() * pixelsPerDot);
}

bool touches(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

bool repeatsShownText(const DrawList& list, const TextShape& text, const LogicalScale& scale,
                      const QSizeF& picturePixels) {
    const std::vector<DrawEntry>& entries = list.entries();
    // Mostly the text stands nowhere yet, and a look for it, without mapping any shape to the
    // picture, answers: a drawing with many texts paid for every shape at every text.
    if (std::none_of(entries.cbegin(), entries.cend(),
                     [&](const DrawEntry& entry) { return isShownText(entry, text, scale); }))
        return false;
    const QRectF box = pixelBounds(DrawEntry{text, scale, DrawMode::CopyPen}, picturePixels);
    // From the newest entry back: anything covering the text's place after the same text
    // was drawn means the text must be drawn again to show. Entries mostly share one scale,
    // so its mapping is made once per run of them.
    LogicalScale mappedScale = scale;
    ScaleMapping map = mappingOf(scale, picturePixels);
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (isShownText(*entry, text, scale))
            return true;
        if (!(entry->scale == mappedScale)) {
            mappedScale = entry->scale;
            map = mappingOf(mappedScale, picturePixels);
        }
        if (entryTouches(*entry, map, box))
            return false;
    }
    return false;
}

} // namespace vb
