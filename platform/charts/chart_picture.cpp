// Chart pictures: the chart laid out at its natural size, recorded once, replayed scaled.
#include "platform/charts/chart_picture.h"

#include "platform/charts/chart_builder.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <optional>

namespace vb {

namespace {

class ChartContent : public PictureContent {
public:
    ChartContent(const ChartModel& model, const QSize& size)
        : model_(model)
        , size_(size) {}

    QSize sizePixels() const override { return size_; }

    void paint(QPainter& painter, const QRectF& target) const override {
        const QPicture& recording = this->recording();
        // Playing a recording back, Qt scales it from the screen's resolution to the device's
        // own; the scale here takes that out again and stretches it to the target.
        const QPaintDevice* device = painter.device();
        const double dpiX = double(recording.logicalDpiX()) / device->logicalDpiX();
        const double dpiY = double(recording.logicalDpiY()) / device->logicalDpiY();
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        painter.translate(target.topLeft());
        painter.scale(target.width() / size_.width() * dpiX,
                      target.height() / size_.height() * dpiY);
        painter.drawPicture(0, 0, recording);
        painter.restore();
    }

private:
    const QPicture& recording() const {
        if (!recording_) {
            QGraphicsScene scene;
            QChart* chart = buildChart(model_);
            scene.addItem(chart); // the scene owns the chart
            chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size_)));
            chart->layout()->activate();
            // Laid out, the chart may stand crowded labels on end, which lays it out anew.
            chart->layout()->activate();
            recording_.emplace();
            QPainter recorder(&*recording_);
            recorder.setRenderHint(QPainter::Antialiasing);
            recorder.fillRect(QRectF(QPointF(0, 0), QSizeF(size_)), Qt::white);
            const QRectF area(QPointF(0, 0), QSizeF(size_));
            scene.render(&recorder, area, area);
        }
        return *recording_;
    }

    ChartModel model_;
    QSize size_;
    mutable std::optional<QPicture> recording_; // made on first paint, then reused
};

} // namespace

std::shared_ptr<const PictureContent> pictureOfChart(const ChartModel& model,
                                                     const QSize& sizePixels) {
    if (sizePixels.isEmpty())
        return nullptr;
    return std::make_shared<const ChartContent>(model, sizePixels);
}

} // namespace vb
