// Mapping a logical scale onto painter coordinates.
#include "platform/graphics/logical_scale.h"

namespace vb {

ScaleMapping::ScaleMapping(const LogicalScale& scale, const QRectF& target)
    : scale_(scale)
    , target_(target)
    , xFactor_(target.width() / scale.width)
    , yFactor_(target.height() / scale.height) {}

QPointF ScaleMapping::toTarget(const QPointF& logical) const {
    return {target_.left() + (logical.x() - scale_.left) * xFactor_,
            target_.top() + (logical.y() - scale_.top) * yFactor_};
}

QPointF ScaleMapping::toLogical(const QPointF& targetPoint) const {
    return {scale_.left + (targetPoint.x() - target_.left()) / xFactor_,
            scale_.top + (targetPoint.y() - target_.top()) / yFactor_};
}

} // namespace vb
