// The charts library's entry point: chart views and chart pictures on Qt Charts.
#include "platform/charts/chart_builder.h"
#include "platform/charts/chart_picture.h"
#include "platform/graphics/chart_backend.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>

namespace vb {

namespace {

class QtChartsBackend final : public ChartBackend {
public:
    QGraphicsView* newView(QWidget* parent) const override {
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        // A chart is rebuilt whole when its data change, so every item of its scene is
        // replaced at once: an index of where the items stand cost more to keep up than it
        // saved in finding the few hundred of them.
        view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
        return view;
    }

    void show(QGraphicsView* view, const ChartModel& model) const override {
        auto* chartView = static_cast<QChartView*>(view);
        QChart* old = chartView->chart();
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
