// A picture's logical coordinate system and the mapping from it onto a painter's rectangle.
#pragma once

#include <QPointF>
#include <QRectF>

namespace vb {

// The picture's scale: the logical coordinates of its top-left corner and its logical size.
// A negative width or height turns that axis round. A uniform scale maps both axes by the
// same factor, the largest that fits, and centres the logical space in the target, so that
// the drawing keeps its shape whatever the target's shape.
struct LogicalScale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
    bool uniform = false;

    bool operator==(const LogicalScale&) const = default;
};

// Where the logical space of a picture lands on a painter: the whole scale fills `target`, or
// with a uniform scale the largest centred part of it that keeps the logical shape.
class ScaleMapping {
public:
    ScaleMapping(const LogicalScale& scale, const QRectF& target);

    QPointF toTarget(const QPointF& logical) const;
    QPointF toLogical(const QPointF& targetPoint) const;

    // Painter units per logical unit, signed.
    double xFactor() const { return xFactor_; }
    double yFactor() const { return yFactor_; }

private:
    LogicalScale scale_;
    QPointF origin_; // where the scale's top-left corner lands
    double xFactor_;
    double yFactor_;
};

} // namespace vb
