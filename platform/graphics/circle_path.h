// The outline of a circle shape: a whole circle or ellipse, an arc of it, or a pie closed by
// radii. The painter strokes and fills this path, and the layout checks follow its strokes, so
// that both read the arc's angles the same way.
#pragma once

#include "platform/graphics/draw_list.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace vb {

// The outline of the ellipse that fills `ellipse`, or of its arc from the start angle
// anticlockwise (as seen on the picture) to the end angle, with a radius from `centre` to each
// end whose angle is negative.
QPainterPath circlePath(const QRectF& ellipse, const QPointF& centre,
                        const std::optional<ArcAngles>& arc);

} // namespace vb
