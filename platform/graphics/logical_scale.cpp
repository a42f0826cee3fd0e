// Mapping a logical scale onto painter coordinates.
#include "platform/graphics/logical_scale.h"

#include <algorithm>
#include <cmath>

namespace vb {

ScaleMapping::ScaleMapping(const LogicalScale& scale, const QRectF& target)
    : scale_(scale)
    , xFactor_(target.width() / scale.width)
    , yFactor_(target.height() / scale.height) {
    if (scale.uniform) {
        const double factor = std::min(std::abs(xFactor_), std::abs(yFactor_));
        xFactor_ = std::copysign(factor, xFactor_);
        yFactor_ = std::copysign(factor, yFactor_);
    }
    // The room the logical space leaves over is shared equally on both sides: none when it
    // fills the target.
    origin_ = QPointF(target.left() + (target.width() - scale.width * xFactor_) / 2,
                      target.top() + (target.height() - scale.height * yFactor_) / 2);
}

QPointF ScaleMapping::toTarget(const QPointF& logical) const {
    return {origin_.x() + (logical.x() - scale_.left) * xFactor_,
            origin_.y() + (logical.y() - scale_.top) * yFactor_};
}

QPointF ScaleMapping::toLogical(const QPointF& targetPoint) const {
    return {scale_.left + (targetPoint.x() - origin_.x()) / xFactor_,
            scale_.top + (targetPoint.y() - origin_.y()) / yFactor_};
}

} // namespace vb
