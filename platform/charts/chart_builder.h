// Builds the Qt chart that shows a chart model: line and bar charts over a category axis
// labelled from the row labels, a pie of the first series, statistic lines, titles, legend.
// The chart control on screen and the chart's pictures are both built here.
#pragma once

#include "platform/graphics/chart_model.h"

class QChart;

namespace vb {

// A new chart showing `model`; the caller owns it (or hands it to a view or scene).
QChart* buildChart(const ChartModel& model);

} // namespace vb
