// The chart control: a line, bar or pie chart of a table of values on Qt Charts, with the
// properties of the original chart control. Rows (categories) and columns (series) are
// numbered from 1. The chart on screen follows the model at the next turn of the event loop
// (or when it is shown), so that filling thousands of cells one by one costs one redraw, and
// filling it again with what it shows costs none.
#pragma once

#include "platform/forms/control.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture.h"

#include <QColor>
#include <QString>
#include <optional>
#include <set>

class QChart;
class QGraphicsView;

namespace vb {

class ChartBackend;

class Chart : public Control {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Counts of rows (1 to 100000) and series (1 to 1000); other counts raise error 380 and
    // leave the table as it was. Cells and labels that remain are kept; new cells are empty.
    int RowCount() const { return model_.rowCount; }
    void SetRowCount(int rows);
    int ColumnCount() const { return model_.columnCount; }
    void SetColumnCount(int columns);

    // The current cell, which Data, RowLabel and ColumnLabel read and write; a row or column
    // outside the table raises error 380.
    int Row() const { return row_; }
    void SetRow(int row);
    int Column() const { return column_; }
    void SetColumn(int column);

    // The current cell's value as text: empty for an empty cell. A text that is not a number
    // raises error 13, a number too large to hold error 6; the cell keeps its value.
    QString Data() const;
    void SetData(const QString& value);
    QString RowLabel() const;
    void SetRowLabel(const QString& label);
    QString ColumnLabel() const;
    void SetColumnLabel(const QString& label);

    // The whole table at once (rules in chart_model.h): every row of it shows, whatever the
    // row count was, and the counts become those of the table.
    void SetChartData(const ChartTable& table);

    ChartKind ChartType() const { return model_.kind; }
    void SetChartType(ChartKind kind);

    QString AxisTitle(ChartAxis axis) const;
    void SetAxisTitle(ChartAxis axis, const QString& title);

    // Series are numbered from 1; a number below 1 raises error 9. A series that the table
    // does not have yet keeps its settings for when it comes.
    QColor SeriesPenColour(int series) const; // invalid while the chart chooses the colour
    void SetSeriesPenColour(int series, const QColor& colour);
    void SetSeriesPen(int series, ChartPenStyle style, double width);

    // Breaks the line of `series` after each of the rows `rowsAfter` (from 1), between two
    // cells that may both hold values; every other pair of neighbouring values is joined, as
    // before any break was set. A series below 1 raises error 9, a row outside 1 to one
    // before the last error 380, and the breaks are then left as they were.
    void SetLineBreaks(int series, const std::set<int>& rowsAfter);

    // Category-axis spacing; a spacing below 1 raises error 380.
    bool CategoryAuto() const { return model_.categoryScale.automatic; }
    void SetCategoryAuto(bool automatic);
    int DivisionsPerLabel() const { return model_.categoryScale.divisionsPerLabel; }
    void SetDivisionsPerLabel(int rows);
    int DivisionsPerTick() const { return model_.categoryScale.divisionsPerTick; }
    void SetDivisionsPerTick(int rows);
    bool LabelTick() const { return model_.categoryScale.labelTick; }
    void SetLabelTick(bool onTicks);

    bool ShowLegend() const { return model_.showLegend; }
    void SetShowLegend(bool show);

    // Statistic lines of a series: flags of StatisticFlag (0 to 31, else error 380), their
    // colour, and the pen style of each.
    int StatLineFlags(int series) const;
    void SetStatLineFlags(int series, int flags);
    void SetStatLineColour(int series, const QColor& colour);
    void SetStatLineStyle(int series, int flag, ChartPenStyle style);

    // Puts the chart on the clipboard: its picture as it is now (drawn when it is pasted), with
    // its data as text beside it.
    void EditCopy();

    // The chart as a picture at the control's size, for printing and copying.
    vb::Picture Image() const;

    const ChartModel& model() const { return model_; }
    // The chart on screen, brought up to date first; none when the charts library is missing.
    QChart* chart();

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void changed();
    void refresh();
    void rebuild();
    SeriesStyle& seriesStyle(int series);
    std::optional<double>& currentCell();

    ChartModel model_;
    int row_ = 1;
    int column_ = 1;
    QString backendFailure_; // why there is no backend
    const ChartBackend* backend_;
    QGraphicsView* view_ = nullptr;
    bool refreshQueued_ = false;
    std::optional<ChartModel> shownModel_; // what the view shows; none before the first build
};

} // namespace vb
