// The chart control: properties on the chart model, the view brought up to date from it.
#include "platform/graphics/chart.h"

#include "platform/forms/property_errors.h"
#include "platform/graphics/chart_backend.h"
#include "platform/graphics/clipboard.h"
#include "platform/values/vb_error.h"

#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

namespace vb {

namespace {

constexpr int MaxRows = 100000;
constexpr int MaxColumns = 1000;

// The chart's size when it has none of its own yet: the chart window's design size.
constexpr QSize DefaultChartSize(527, 341);

} // namespace

// backendFailure_ is declared before backend_ in the class, so it is already constructed when
// chartBackend writes the reason into it. Swapping the two members would break this.
Chart::Chart(QWidget* parent)
    : Control(parent)
    , backend_(chartBackend(backendFailure_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (backend_ == nullptr) {
        // Without the charts library the window still works; the chart says why it is empty.
        auto* message = new QLabel(backendFailure_, this);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        layout->addWidget(message);
        // view_ stays null from here on. Properties can still be set and read on the model, while
        // rebuild, Image and chart each test for the missing backend.
        return;
    }
    view_ = backend_->newView(this);
    layout->addWidget(view_);
    // Mouse events of a graphics view arrive at its viewport, so the filter goes there and not on
    // the view.
    view_->viewport()->installEventFilter(this);
    changed();
}

Chart::~Chart() = default;

void Chart::SetRowCount(int rows) {
    if (rows < 1 || rows > MaxRows)
        refuseProperty();
    resizeChart(model_, rows, model_.columnCount);
    // The current cell must stay inside the table, since the cell and label accessors index
    // without a check. With row 8 current, shrinking to 5 rows makes row 5 current.
    row_ = std::min(row_, rows);
    changed();
}

void Chart::SetColumnCount(int columns) {
    if (columns < 1 || columns > MaxColumns)
        refuseProperty();
    resizeChart(model_, model_.rowCount, columns);
    column_ = std::min(column_, columns);
    changed();
}

void Chart::SetRow(int row) {
    if (row < 1 || row > model_.rowCount)
        refuseProperty();
    row_ = row;
}

void Chart::SetColumn(int column) {
    if (column < 1 || column > model_.columnCount)
        refuseProperty();
    column_ = column;
}

std::optional<double>& Chart::currentCell() {
    // Values are stored row first and counted from 0, while row_ and column_ count from 1. The
    // index is valid because the setters refuse positions outside the table and each resize pulls
    // them back in.
    return model_.values[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)];
}

QString Chart::Data() const {
    const auto& cell =
        model_.values[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)];
    // Fifteen significant digits hide binary rounding, so a stored 0.1 + 0.2 reads as 0.3. Writing
    // the text back can therefore change the last bits of a value.
    return cell ? QString::number(*cell, 'g', 15) : QString();
}

void Chart::SetData(const QString& value) {
    const QString text = value.trimmed();
    if (text.isEmpty()) {
        // Blank text makes the cell empty, which is different from holding 0.
        currentCell().reset();
        changed();
        return;
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber) {
        // A number written out in full that does not fit a double overflows; other texts
        // are not numbers at all.
        static const QRegularExpression decimal(
            QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
        // Both kinds of text fail the conversion, so the pattern tells them apart: "1e400" matches
        // and is an overflow, "abc" does not and is a type mismatch.
        throw Error(decimal.match(text).hasMatch() ? ErrorNumber::Overflow
                                                   : ErrorNumber::TypeMismatch);
    }
    if (!std::isfinite(number)) // "inf", "nan"
        throw Error(ErrorNumber::Overflow);
    currentCell() = number;
    changed();
}

QString Chart::RowLabel() const {
    return model_.rowLabels[static_cast<std::size_t>(row_ - 1)];
}

void Chart::SetRowLabel(const QString& label) {
    model_.rowLabels[static_cast<std::size_t>(row_ - 1)] = label;
    changed();
}

QString Chart::ColumnLabel() const {
    return model_.columnLabels[static_cast<std::size_t>(column_ - 1)];
}

void Chart::SetColumnLabel(const QString& label) {
    model_.columnLabels[static_cast<std::size_t>(column_ - 1)] = label;
    changed();
}

void Chart::SetChartData(const ChartTable& table) {
    // Too many rows are refused before the model is touched, but surplus columns are cut off after
    // the fill: a table of 1200 columns keeps the first 1000 and raises no error.
    if (table.size() > MaxRows)
        refuseProperty();
    fillFromTable(model_, table);
    if (model_.columnCount > MaxColumns) {
        resizeChart(model_, model_.rowCount, MaxColumns);
    }
    row_ = std::min(row_, model_.rowCount);
    column_ = std::min(column_, model_.columnCount);
    changed();
}

void Chart::SetChartType(ChartKind kind) {
    model_.kind = kind;
    changed();
}

QString Chart::AxisTitle(ChartAxis axis) const {
    return axis == ChartAxis::X ? model_.xTitle : model_.yTitle;
}

void Chart::SetAxisTitle(ChartAxis axis, const QString& title) {
    (axis == ChartAxis::X ? model_.xTitle : model_.yTitle) = title;
    changed();
}

SeriesStyle& Chart::seriesStyle(int series) {
    if (series < 1)
        throw Error(ErrorNumber::SubscriptOutOfRange);
    // Indexing creates a default entry for a series that has none, which is how settings can be
    // made before the table has that series. The getters use find instead, so reading adds
    // nothing.
    return model_.series[series];
}

QColor Chart::SeriesPenColour(int series) const {
    if (series < 1)
        throw Error(ErrorNumber::SubscriptOutOfRange);
    const auto found = model_.series.find(series);
    if (found == model_.series.end() || !found->second.pen.colour)
        return QColor();
    return *found->second.pen.colour;
}

void Chart::SetSeriesPenColour(int series, const QColor& colour) {
    seriesStyle(series).pen.colour = colour;
    changed();
}

void Chart::SetSeriesPen(int series, ChartPenStyle style, double width) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with negative widths. Infinity needs the second test; 0 is accepted.
    if (!(width >= 0) || !std::isfinite(width))
        refuseProperty();
    ChartPen& pen = seriesStyle(series).pen;
    pen.style = style;
    pen.width = width;
    changed();
}

void Chart::SetCategoryAuto(bool automatic) {
    model_.categoryScale.automatic = automatic;
    changed();
}

void Chart::SetDivisionsPerLabel(int rows) {
    if (rows < 1)
        refuseProperty();
    model_.categoryScale.divisionsPerLabel = rows;
    changed();
}

void Chart::SetDivisionsPerTick(int rows) {
    if (rows < 1)
        refuseProperty();
    model_.categoryScale.divisionsPerTick = rows;
    changed();
}

void Chart::SetLabelTick(bool onTicks) {
    model_.categoryScale.labelTick = onTicks;
    changed();
}

void Chart::SetShowLegend(bool show) {
    model_.showLegend = show;
    changed();
}

void Chart::SetLineBreaks(int series, const std::set<int>& rowsAfter) {
    if (series < 1)
        throw Error(ErrorNumber::SubscriptOutOfRange);
    // The set is sorted, so checking its first and last elements covers the rest. With 5 rows,
    // breaks after rows 1 to 4 are accepted; with a single row, only an empty set is.
    if (!rowsAfter.empty() && (*rowsAfter.begin() < 1 || *rowsAfter.rbegin() >= model_.rowCount))
        refuseProperty();
    // An empty set removes the series' entry, so clearing the breaks leaves no empty record behind
    // in the model.
    if (rowsAfter.empty())
        model_.lineBreaks.erase(series);
    else
        model_.lineBreaks[series] = rowsAfter;
    changed();
}

int Chart::StatLineFlags(int series) const {
    if (series < 1)
        throw Error(ErrorNumber::SubscriptOutOfRange);
    const auto found = model_.series.find(series);
    return found == model_.series.end() ? 0 : found->second.statistics.flags;
}

void Chart::SetStatLineFlags(int series, int flags) {
    // Checked before seriesStyle, which may add an entry, so refused flags leave the model as it
    // was.
    if (flags < 0 || flags > AllStatistics)
        refuseProperty();
    seriesStyle(series).statistics.flags = flags;
    changed();
}

void Chart::SetStatLineColour(int series, const QColor& colour) {
    seriesStyle(series).statistics.colour = colour;
    changed();
}

void Chart::SetStatLineStyle(int series, int flag, ChartPenStyle style) {
    if (flag < 0 || flag > AllStatistics)
        refuseProperty();
    seriesStyle(series).statistics.styles[flag] = style;
    changed();
}

void Chart::EditCopy() {
    Clipboard::SetPicture(Image(), chartDataText(model_));
}

vb::Picture Chart::Image() const {
    if (backend_ == nullptr)
        return {};
    // A control with no width or height yet is drawn at 527 by 341, so a picture can be asked for
    // before the chart is laid out.
    std::shared_ptr<const PictureContent> content =
        backend_->picture(model_, size().isEmpty() ? DefaultChartSize : size());
    return content != nullptr ? Picture(std::move(content)) : Picture();
}

QChart* Chart::chart() {
    if (backend_ == nullptr)
        return nullptr;
    // Done at once instead of waiting for the queued refresh. That refresh, when it comes, finds
    // the model already shown and does nothing unless there were further changes.
    rebuild();
    return backend_->shownChart(view_);
}

// Setters call this after altering the model. The first call queues one refresh and later calls
// return early until it runs, so 1000 cells set in a loop post a single refresh.
void Chart::changed() {
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    // The queued call belongs to this object, so it is dropped if the chart is destroyed before
    // the event loop reaches it.
    QMetaObject::invokeMethod(this, &Chart::refresh, Qt::QueuedConnection);
}

void Chart::refresh() {
    // Cleared even when the chart is hidden; otherwise later changes would never queue a refresh
    // again.
    refreshQueued_ = false;
    if (isVisible()) // a hidden chart is brought up to date when it is shown
        rebuild();
}

void Chart::rebuild() {
    // A window that fills its chart afresh at every redraw mostly fills it with what it shows.
    if (backend_ == nullptr || shownModel_ == model_)
        return;
    // The backend also gets the model shown before, or null at the first build. The copy is
    // replaced only after show returns, because the pointer refers to it.
    backend_->show(view_, model_, shownModel_ ? &*shownModel_ : nullptr);
    shownModel_ = model_;
}

void Chart::showEvent(QShowEvent* event) {
    // Builds directly, not through the queue, so that changes made while hidden are in the view
    // before it is first painted.
    rebuild();
    Control::showEvent(event);
}

bool Chart::eventFilter(QObject* watched, QEvent* event) {
    // The chart looks the same in a window in front or behind, but the view passes the
    // window's activation on to the chart, which then repaints the whole of itself: twice for
    // every value entered, as the value-entry dialog opens and closes.
    if (view_ != nullptr && watched == view_->viewport() &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        return true;
    if (view_ != nullptr && watched == view_->viewport() &&
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release is noted and then passed on to the base filter, not swallowed; other buttons
        // raise no Click.
        if (mouse->button() == Qt::LeftButton)
            Q_EMIT Click();
    }
    return Control::eventFilter(watched, event);
}

} // namespace vb
