// The outline of a circle, an ellipse, an arc or a pie.
#include "platform/graphics/circle_path.h"

#include <cmath>
#include <numbers>

namespace vb {

QPainterPath circlePath(const QRectF& ellipse, const QPointF& centre,
                        const std::optional<ArcAngles>& arc) {
    QPainterPath path;
    if (!arc) {
        path.addEllipse(ellipse);
        return path;
    }
    const double toDegrees = 180.0 / std::numbers::pi;
    const double start = std::abs(arc->start);
    double sweep = std::abs(arc->end) - start;
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    if (arc->start < 0) {
        path.moveTo(centre); // arcTo joins the centre to the arc: the first radius
    } else {
        path.arcMoveTo(ellipse, start * toDegrees);
    }
    path.arcTo(ellipse, start * toDegrees, sweep * toDegrees);
    if (arc->end < 0)
        path.lineTo(centre);
    if (arc->start < 0 && arc->end < 0)
        path.closeSubpath();
    return path;
}

} // namespace vb
