// The one-cycle chart of the RCL windows: its unit, its table and the chart window filled
// with it.
#include "topics/reactive/phase_chart.h"

#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/single_result.h"

#include <cmath>

PhaseChartUnit phaseChartVoltageUnit(float resultant) {
    if (resultant >= 1)
        return {1, QStringLiteral("V")};
    if (resultant >= 0.001f)
        return {1000, QStringLiteral("mV")};
    return {1000000, Micro + QStringLiteral("V")};
}

PhaseChartUnit phaseChartCurrentUnit(float deciding) {
    PhaseChartUnit unit{1, QStringLiteral("A")};
    if (!(deciding > 1))
        unit = {1000, QStringLiteral("mA")};
    if (0.001f >= deciding)
        unit = {1000000, Micro + QStringLiteral("A")};
    return unit;
}

PhaseChart phaseChart(const PhaseChartUnit& unit, const std::vector<PhaseChartSeries>& series) {
    PhaseChart chart;
    chart.unit = unit.unit;
    for (const PhaseChartSeries& s : series)
        chart.colours.push_back(s.colour);
    chart.colours.push_back(0);
    for (int angle = 0; angle < PhaseChartRows; ++angle) {
        // A whole number of degrees, as the value formatter writes it; formatting 361 of them
        // at every redraw was a fifth of the set-up of a sub-topic with a chart.
        chart.rowLabels.append(QString::number(angle) + DegreeSign);
        const double sine = vb::sinDegrees(angle);
        const double cosine = vb::cosDegrees(angle);
        std::vector<float> row;
        for (const PhaseChartSeries& s : series)
            row.push_back(singleOrZero(s.value(sine, cosine) * unit.multiplier));
        chart.rows.push_back(std::move(row));
    }
    return chart;
}

void fillPhaseChart(const QList<ChartStripText>& strip, const PhaseChart& chart,
                    const QString& caption) {
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    if (plotform == nullptr || plotPicture == nullptr)
        return;
    plotform->SetCaption(caption);
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    // The strip is printed at its base size whatever the screen's font step, which is kept as
    // a whole number.
    const float keptFontStep = FontStep == 0 ? 0.0f : static_cast<float>(vb::CInt(FontStep));
    FontStep = 0;
    for (const ChartStripText& line : strip)
        draw::text(line.x, line.y, line.text, plainText(line.colour));
    FontStep = keptFontStep;

    vb::ChartTable table;
    for (int row = 0; row < PhaseChartRows; ++row) {
        QVariantList cells{QVariant(), chart.rowLabels[row]};
        for (float value : chart.rows[static_cast<std::size_t>(row)])
            cells.append(value);
        table.append(cells);
    }
    CurrentForm = plotform;
    SetupChart(table, chart.colours, PhaseChartRows - 1,
               static_cast<std::int16_t>(chart.colours.size()), QStringLiteral("Degrees"),
               chart.unit);
}
