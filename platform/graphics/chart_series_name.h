// The name a chart gives a series: the one the legend shows and the copied table heads.
#pragma once

#include <QString>

namespace vb {

struct ChartModel;

// The name of series `column` (from 1): its label, or "C" and its number when it has none.
QString seriesName(const ChartModel& model, int column);

} // namespace vb
