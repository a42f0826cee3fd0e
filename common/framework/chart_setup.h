// Filling a window's chart (MSChart1 of CurrentForm) with a table of values: rows, series,
// axis titles, series colours, category-axis label spacing and data. The clipboard is the
// user's: filling a chart leaves it alone.
#pragma once

#include "platform/graphics/chart_model.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The line colour of a series by its colour code (the standard colour numbers 0 to 15, in the
// chart's own shades); none for a code the table does not have, which leaves the series in
// the chart's own colour.
std::optional<QColor> ChartColourTable(std::int16_t code);

// The rows between two category-axis labels (and ticks) for a chart of `rows` rows: every row
// up to 20, about ten labels beyond, a label every 90 rows for 360 (degrees).
int ChartLabelSpacing(int rows);

// Fills MSChart1 of CurrentForm. `seriesColour` holds the colour code of series 1 to `cols`
// in order (element 0 for series 1); a list too short for the series is error 9. Every row of
// `data` shows; `rows` sets the label spacing. Errors end the set-up at the failing step.
void SetupChart(const vb::ChartTable& data, const std::vector<std::int16_t>& seriesColour,
                std::int16_t rows, std::int16_t cols, const QString& xTitle, const QString& yTitle);
