// Builds the Qt chart that shows a chart model: line and bar charts over a category axis
// labelled from the row labels, a pie of the first series, statistic lines, titles, legend.
// The chart control on screen and the chart's pictures are both built here.
#pragma once

#include "platform/graphics/chart_model.h"

class QChart;

namespace vb {

// A new chart showing `model`; the caller owns it (or hands it to a view or scene).
QChart* buildChart(const ChartModel& model);

// Makes `chart`, built for `shown`, show `model` in place where a line chart's values and row
// labels are all that changed and each series breaks into as many pieces: the series take
// the new points and the axes their new ranges and labels, and the chart draws as one built
// for `model` would. False, with the chart left as it was, for any other change.
bool updateChart(QChart* chart, const ChartModel& shown, const ChartModel& model);

} // namespace vb
