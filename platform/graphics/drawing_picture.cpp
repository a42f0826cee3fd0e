// Pictures that replay a drawing.
#include "platform/graphics/drawing_picture.h"

#include "platform/graphics/draw_renderer.h"

#include <QPainter>

namespace vb {

namespace {

class DrawingContent : public PictureContent {
public:
    explicit DrawingContent(DrawingSnapshot snapshot)
        : snapshot_(std::move(snapshot)) {}

    QSize sizePixels() const override { return snapshot_.sizePixels; }

    void paint(QPainter& painter, const QRectF& target) const override {
        const RenderTarget renderTarget =
            makeRenderTarget(painter, target, QSizeF(snapshot_.sizePixels));
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        renderBackground(painter, snapshot_.backColour, snapshot_.background, renderTarget);
        for (const DrawEntry& entry : snapshot_.drawList.entries())
            renderEntry(painter, entry, renderTarget);
        painter.restore();
    }

private:
    DrawingSnapshot snapshot_;
};

} // namespace

Picture pictureOfDrawing(DrawingSnapshot snapshot) {
    if (snapshot.sizePixels.isEmpty())
        return {};
    return Picture(std::make_shared<const DrawingContent>(std::move(snapshot)));
}

} // namespace vb
