// What the chart control needs of Qt Charts. Qt Charts and the OpenGL libraries it brings are
// large, and most sessions never show a chart, so the code that uses them lives in a library
// of its own (korvane_charts) that is loaded when the first chart is made.
#pragma once

#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture.h"

#include <QString>
#include <memory>

class QChart;
class QGraphicsView;
class QSize;
class QWidget;

namespace vb {

class ChartBackend {
public:
    virtual ~ChartBackend() = default;
    // A new, empty chart view, a child of `parent`.
    virtual QGraphicsView* newView(QWidget* parent) const = 0;
    // Makes the view show `model` in place of `shown`, what it showed (none: nothing yet).
    virtual void show(QGraphicsView* view, const ChartModel& model,
                      const ChartModel* shown) const = 0;
    // The Qt chart the view shows.
    virtual QChart* shownChart(QGraphicsView* view) const = 0;
    // The chart drawn at `sizePixels` as a picture's content; none for an empty size.
    virtual std::shared_ptr<const PictureContent> picture(const ChartModel& model,
                                                          const QSize& sizePixels) const = 0;
};

// The charts library's backend, loaded on first use. Nothing, with the reason in `failure`,
// when the library cannot be loaded.
const ChartBackend* chartBackend(QString& failure);

} // namespace vb

// The charts library's one entry point.
extern "C" const vb::ChartBackend* korvane_chart_backend();
