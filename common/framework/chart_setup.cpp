// Chart set-up: the colour table, the label spacing and the filling of the current window's
// chart.
#include "common/framework/chart_setup.h"

#include "common/framework/controls_by_name.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

// Fills the current window's chart in one pass, with SetupChart driving two lookups that touch no
// shared state. ChartColourTable turns each series' code into a pen colour or nothing, and
// ChartLabelSpacing turns the row count into a label interval. The target is whatever CurrentForm
// points to at the call, so it must be set first.
std::optional<QColor> ChartColourTable(std::int16_t code) {
    switch (code) {
    case 0:
        return QColor(0, 0, 0);
    case 1:
        return QColor(5, 13, 168);
    case 2:
        return QColor(65, 196, 57);
    case 3:
        return QColor(75, 129, 95);
    case 4:
        return QColor(137, 3, 17);
    case 5:
        return QColor(139, 48, 169);
    case 6:
        return QColor(132, 134, 51);
    case 9:
        return QColor(38, 53, 242);
    case 12:
        return QColor(255, 0, 0);
    case 15:
        return QColor(255, 255, 255);
    default:
        return std::nullopt;
    }
}

int ChartLabelSpacing(int rows) {
    // Tested before the general rule, which would give 36 for 360 rows instead of 90.
    if (rows == 360)
        return 90;
    if (rows > 20)
        return vb::CInt(rows / 10.0); // halves to even: 25 rows give 2
    return 1;
}

void SetupChart(const vb::ChartTable& data, const std::vector<std::int16_t>& seriesColour,
                std::int16_t rows, std::int16_t cols, const QString& xTitle,
                const QString& yTitle) {
    auto& chart = ControlByName<vb::Chart>(CurrentForm, QStringLiteral("MSChart1"));
    chart.SetRowCount(rows);
    chart.SetColumnCount(cols);
    chart.SetAxisTitle(vb::ChartAxis::X, xTitle);
    chart.SetAxisTitle(vb::ChartAxis::Y, yTitle);
    for (int series = 1; series <= chart.ColumnCount(); ++series) {
        // Series count from 1 and the list from 0, so this guards the read below. With 3 columns
        // and 2 colours, series 1 and 2 are coloured before series 3 throws, and the data is never
        // set.
        if (static_cast<std::size_t>(series) > seriesColour.size())
            throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange);
        if (const std::optional<QColor> colour =
                ChartColourTable(seriesColour[static_cast<std::size_t>(series - 1)]))
            chart.SetSeriesPenColour(series, *colour);
    }
    // Labels and ticks share one interval, so every tick carries a label.
    const int spacing = ChartLabelSpacing(chart.RowCount());
    chart.SetCategoryAuto(false);
    chart.SetDivisionsPerLabel(spacing);
    chart.SetDivisionsPerTick(spacing);
    chart.SetLabelTick(true);
    // Every row of the table shows, whatever the row count given: the count only spaces the
    // labels.
    chart.SetChartData(data);
}
