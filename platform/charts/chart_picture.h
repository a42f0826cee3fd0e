// A picture of a chart: a copy of the chart's model drawn at its natural size and replayed,
// as vectors, at whatever size and resolution it is painted.
#pragma once

#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture.h"

#include <QSize>
#include <memory>

namespace vb {

// The picture's content; none for an empty size.
std::shared_ptr<const PictureContent> pictureOfChart(const ChartModel& model,
                                                     const QSize& sizePixels);

} // namespace vb
