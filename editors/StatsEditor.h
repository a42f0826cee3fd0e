// The statistics editor: a table of up to 16 rows of data (a value, a label or a class x1 to
// x2, and its frequency), drawn as one of seven charts, with a page of notes on each kind of
// chart. The cells take whole numbers through the value-entry dialog.
#pragma once

#include "common/framework/drawing_stop.h"
#include "editors/stats_calculations.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/toolbar.h"
#include "platform/graphics/picture_box.h"

#include <array>
#include <cstdint>

class StatsEditor : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("StatsEditor"); }
    // The window's form number: its SubTopic entry holds the chart type.
    static constexpr std::int16_t FormNumber = 126;
    static constexpr int RowCount = 16;

    // The chart types, in the order of Combo1's items.
    enum ChartType {
        FrequencyPolygon = 0,
        GroupedPolygon = 1,
        BarChart = 2,
        Histogram = 3,
        UnequalHistogram = 4,
        CumulativeFrequency = 5,
        PieChart = 6,
    };
    static constexpr int ChartTypeCount = 7;

    StatsEditor();
    ~StatsEditor() override;

    QString TopicTitle;
    std::int16_t TopicNumber = 0;
    // Rows 0 to LastRow are shown and charted.
    int LastRow = 12;
    // The column of the cell being edited: 0 Values, 1 Values1, 2 Freq.
    int CellColumn = 0;
    // The table as the last redraw read it; index LastRow + 1 is the last row's neighbour.
    std::array<float, RowCount + 1> XValues{};
    std::array<float, RowCount + 1> X2Values{};
    std::array<std::int32_t, RowCount + 1> FreqValues{};

    vb::Toolbar* Toolbar1;
    vb::ComboBox* Combo1;
    vb::PictureBox* Picture1;
    vb::Label* Label9;
    vb::Panel3D* SSPanel1;
    vb::Label* Label2;
    vb::ControlArray<vb::Label> Nlabel;
    vb::ControlArray<vb::Label> Values;
    vb::ControlArray<vb::Label> Values1;
    vb::ControlArray<vb::Label> Freq;
    vb::Label* Label1;
    vb::ComboBox* Combo2;
    vb::Panel3D* SSPanel2;
    vb::PictureBox* Calcbox;

    // The chart type of SubTopic(126).
    static int chartType();

    void Combo1_Click();
    void Combo2_Click();
    void Values_Click(int index);
    void Values1_Click(int index);
    void Freq_Click(int index);
    void Values_Change(int index);
    void Values1_Change(int index);
    void Freq_Change(int index);
    void Picture1_Click();
    void Toolbar1_ButtonClick(int index);

    // Reads the shown rows into the arrays and draws the chart of the current type. An error
    // that ends the chart half way is logged and kept in drawingStoppedBy().
    void DrawStatsChart();
    // The error that ended the last chart before its end ("error 6, Overflow"), or empty when
    // it was drawn to the end.
    const QString& drawingStoppedBy() const { return drawingStop_.reason(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void createControls();
    void createTable();
    void SetupStatsEditor();
    void LayoutStatsTable();
    void SetDefaultStatsData();
    void ShowStatsNotes();
    void OpenStatsCellInput(const QString& heading, int row);
    void FillEqualClasses();
    void cellClicked(int column, int row);
    void classCellChanged(vb::ControlArray<vb::Label>& cells, int row);
    // False when the row's class ends below its start (x2 less than x1).
    bool classInOrder(int row) const;
    // Shows LastRow in Combo2 without raising its Click.
    void showRowCount();
    // Writes a cell's text as the program's own change, which no change handler takes up.
    void writeCell(vb::Label& cell, const QString& text);

    // The seven charts and what they share.
    void DrawStatsPolygon();
    void DrawStatsGrouped();
    void DrawStatsBar();
    void DrawStatsHistogram();
    void DrawStatsUnequal();
    void DrawStatsCumulative();
    void DrawStatsPie();
    void openChart(const QString& chartName, double calcboxHeight);
    void closeChart();
    void drawTicks(double left, double spacing, std::int32_t colour);
    // Draws the box plot above the cumulative polygon; gives the bottom of its labels that took
    // a row below the plot, or 0 when none did.
    double drawBoxPlot(const FiveStatistics& statistics, const ClassAxis& axis);
    QList<int> shownFrequencies() const;
    int labelSize() const;

    DrawingStop drawingStop_;
};
