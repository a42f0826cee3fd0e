// The charts library's entry point: chart views and chart pictures on Qt Charts.
#include "platform/charts/chart_builder.h"
#include "platform/charts/chart_picture.h"
#include "platform/graphics/chart_backend.h"

#include <QChart>
#include <QChartView>

namespace vb {

namespace {

class QtChartsBackend final : public ChartBackend {
public:
    QGraphicsView* newView(QWidget* parent) const override {
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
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
