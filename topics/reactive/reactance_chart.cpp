// The reactance chart: its table of 51 rows and the chart window filled with it.
#include "topics/reactive/reactance_chart.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/sketch.h"
#include "common/format/number_conversion.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <limits>

namespace {

// fillReactanceChart indexes the labels and values by this count, so a chart handed to it needs at
// least 51 of each. The divisor 50 in reactanceChart and the 50 given to SetupChart are written
// out separately and have to change with it.
constexpr int ChartRows = 51;

} // namespace

float chartTopFrequency(float frequency) {
    float top = 0;
    if (frequency < 1e12f) {
        NextPowerOfTen(frequency, top);
        return top;
    }
    // Held in double so that the power can pass the Single range: 5e12 gives 1e13, while 2e38
    // drives the power to 1e39, which no Single holds, and 2e38 itself is returned.
    double power = 1e12;
    while (power <= frequency)
        power *= 10;
    // Beyond the Single range the frequency itself is the top.
    return power > std::numeric_limits<float>::max() ? frequency : static_cast<float>(power);
}

ReactanceChart reactanceChart(const std::function<float(float frequency)>& reactance,
                              float frequency) {
    ReactanceChart chart;
    chart.topFrequency = chartTopFrequency(frequency);
    chart.atFrequency = reactance(frequency);
    chart.unit = QStringLiteral("Ohms");
    // The value at the supply frequency picks one unit for the whole table. The larger threshold
    // is tested second so that it overrides the first: 2500000 ends as 2.5 Mohms.
    if (chart.atFrequency >= 1000) {
        chart.scale = 1000;
        chart.unit = QStringLiteral("kOhms");
    }
    if (chart.atFrequency >= 1000000) {
        chart.scale = 1000000;
        chart.unit = QStringLiteral("Mohms");
    }
    // With a top of 1000 the step is 20, so the rows run from 20 to 1020. Starting one step up
    // avoids 0 Hz, where a capacitor's reactance would divide by 0.
    const float step = chart.topFrequency / 50;
    // Row i holds the reactance one step above i steps, and is labelled with that frequency.
    float rowFrequency = step;
    for (int row = 0; row < ChartRows; ++row) {
        chart.rowLabels.append(FormatFrequency(rowFrequency, 0));
        chart.values.append(reactance(rowFrequency) / chart.scale);
        rowFrequency += step;
    }
    return chart;
}

void fillReactanceChart(const QList<ChartStripText>& strip, const ReactanceChart& chart,
                        const QString& caption) {
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    // Leaves before any shared drawing state is changed.
    if (plotform == nullptr || plotPicture == nullptr)
        return;
    CurrentForm = plotform;
    CurrentPicture = plotPicture;
    // These shared settings are not put back here, unlike FontStep.
    YScale = 1;
    XOffset = 0;
    if (!caption.isEmpty())
        plotform->SetCaption(caption);
    // The strip is printed at its base size whatever the screen's font step.
    const float keptFontStep = FontStep;
    FontStep = 0;
    for (const ChartStripText& line : strip)
        draw::text(line.x, line.y, line.text, plainText(line.colour));
    FontStep = keptFontStep;

    vb::ChartTable table;
    for (int row = 0; row < ChartRows; ++row)
        table.append({QVariant(), chart.rowLabels[row], chart.values[row]});
    // One series colour and the closing 0, hence the 2 passed below.
    const std::vector<std::int16_t> seriesColours{LightBlue, 0};
    CurrentForm = plotform;
    SetupChart(table, seriesColours, 50, 2, QStringLiteral("Frequency"), chart.unit);
}
