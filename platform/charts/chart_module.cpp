// The charts library's entry point: chart views and chart pictures on Qt Charts.
#include "platform/charts/chart_builder.h"
#include "platform/charts/chart_picture.h"
#include "platform/graphics/chart_backend.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>

namespace vb {

namespace {

class QtChartsBackend final : public ChartBackend {
public:
    QGraphicsView* newView(QWidget* parent) const override {
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        // A chart's items move and change together whenever its data change: an index of
        // where they stand cost more to keep up than it saved in finding the few hundred of
        // them.
        view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
        return view;
    }

    void show(QGraphicsView* view, const ChartModel& model,
              const ChartModel* shown) const override {
        auto* chartView = static_cast<QChartView*>(view);
        QChart* old = chartView->chart();
        // New values for a chart of the same series, titles and styles go into the chart
        // shown: a new chart would make every axis label, series and legend item again. Its
        // layout is brought up to date at once, not at the next turn of the event loop: a
        // repaint queued already (a dialog over the chart closing) would draw the chart as it
        // stood, and the new layout draw it all again.
        if (shown != nullptr && updateChart(old, *shown, model)) {
            old->layout()->activate();
            return;
        }
        chartView->setChart(buildChart(model));
        delete old;
    }

    QChart* shownChart(QGraphicsView* view) const override {
        return static_cast<QChartView*>(view)->chart();
    }

    std::shared_ptr<const PictureContent> picture(const ChartModel& model,
                                                  const QSize& sizePixels) const override {
        return pictureOfChart(model, sizePixels);
    }
};

} // namespace

} // namespace vb

extern "C" Q_DECL_EXPORT const vb::ChartBackend* korvane_chart_backend() {
    static const vb::QtChartsBackend backend;
    return &backend;
}
