// A picture's logical coordinate system and the mapping from it onto a painter's rectangle.
#pragma once

#include <QPointF>
#include <QRectF>

namespace vb {

// The picture's scale: the logical coordinates of its top-left corner and its logical size.
// A negative width or height turns that axis round.
struct LogicalScale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;

    bool operator==(const LogicalScale&) const = default;
};

// Where the logical space of a picture lands on a painter: the whole scale fills `target`.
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
    QRectF target_;
    double xFactor_;
    double yFactor_;
};

} // namespace vb
