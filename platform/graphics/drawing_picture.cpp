// Pictures that replay a drawing.
#include "platform/graphics/drawing_picture.h"

#include "platform/graphics/draw_renderer.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

class DrawingContent : public PictureContent {
public:
    explicit DrawingContent(DrawingSnapshot snapshot)
        : snapshot_(std::move(snapshot)) {}

    QSize sizePixels() const override { return snapshot_.sizePixels; }

    void paint(QPainter& painter, const QRectF& target) const override {
        if (snapshot_.drawList.usesRasterOperations() && !paintsOnBitmap(painter)) {
            paintThroughBitmap(painter, target);
            return;
        }
        paintDirectly(painter, target);
    }

private:
    static bool paintsOnBitmap(const QPainter& painter) {
        const QPaintEngine* engine = painter.paintEngine();
        return engine != nullptr && engine->type() == QPaintEngine::Raster;
    }

    // A printer or a PDF has no raster operations: the drawing is made on a bitmap of the
    // target's size in device pixels, as fine as the device allows up to a bound that keeps
    // its memory small, and the bitmap is painted instead.
    void paintThroughBitmap(QPainter& painter, const QRectF& target) const {
        const QRectF onDevice = painter.deviceTransform().mapRect(target);
        const QSizeF natural(snapshot_.sizePixels);
        const double finest =
            std::min(onDevice.width() / natural.width(), onDevice.height() / natural.height());
        const double ratio = std::clamp(finest, 1.0, MaxBitmapRatio);
        const QSize bitmapSize(static_cast<int>(std::ceil(natural.width() * ratio)),
                               static_cast<int>(std::ceil(natural.height() * ratio)));
        QImage bitmap(bitmapSize, QImage::Format_ARGB32_Premultiplied);
        if (bitmap.isNull())
            return;
        {
            QPainter bitmapPainter(&bitmap);
            paintDirectly(bitmapPainter, QRectF(QPointF(0, 0), QSizeF(bitmapSize)));
        }
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, bitmap);
        painter.restore();
    }

    void paintDirectly(QPainter& painter, const QRectF& target) const {
        const RenderTarget renderTarget =
            makeRenderTarget(painter, target, QSizeF(snapshot_.sizePixels));
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        renderBackground(painter, snapshot_.backColour, snapshot_.background, renderTarget);
        for (const DrawEntry& entry : snapshot_.drawList.entries())
            renderEntry(painter, entry, renderTarget);
        painter.restore();
    }

    // At most four bitmap pixels to a picture pixel each way.
    static constexpr double MaxBitmapRatio = 4.0;

    DrawingSnapshot snapshot_;
};

} // namespace

Picture pictureOfDrawing(DrawingSnapshot snapshot) {
    if (snapshot.sizePixels.isEmpty())
        return {};
    return Picture(std::make_shared<const DrawingContent>(std::move(snapshot)));
}

} // namespace vb
