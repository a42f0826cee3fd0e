// Pictures: bitmaps and drawings that paint at any size.
#include "platform/graphics/picture.h"

#include <QPainter>
#include <cmath>

namespace vb {

namespace {

// Holds a bitmap or other content behind one shared pointer, which the null picture leaves empty.
// Size, painting and conversion to a bitmap all forward to that content. Conversion draws on a
// canvas from newDrawingImage and passes on its null image on failure.
constexpr double DotsPerMeterAt96Dpi = 96.0 / 0.0254;

class ImageContent : public PictureContent {
public:
    explicit ImageContent(const QImage& image)
        : image_(image) {}

    // A 200 x 100 image with a device pixel ratio of 2 reports 100 x 50.
    QSize sizePixels() const override {
        return (QSizeF(image_.size()) / image_.devicePixelRatio()).toSize();
    }

    void paint(QPainter& painter, const QRectF& target) const override {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image_);
        painter.restore();
    }

private:
    QImage image_;
};

} // namespace

Picture::Picture(const QImage& image) {
    if (!image.isNull())
        content_ = std::make_shared<ImageContent>(image);
}

Picture::Picture(std::shared_ptr<const PictureContent> content)
    : content_(std::move(content)) {}

QSize Picture::size() const {
    return content_ ? content_->sizePixels() : QSize();
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (content_)
        content_->paint(painter, target);
}

QImage Picture::toImage() const {
    return toImage(size());
}

QImage Picture::toImage(const QSize& size, qreal devicePixelRatio) const {
    if (!content_)
        return {};
    QImage image = newDrawingImage(size, devicePixelRatio);
    if (image.isNull())
        return {};
    // A new QImage starts with uninitialised pixels, and content may leave some unpainted.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The image carries its ratio, so the painter's units are those of `size`, not device pixels.
    content_->paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage newDrawingImage(const QSize& size, qreal devicePixelRatio) {
    // The negated test also refuses a NaN ratio.
    if (size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    // Rounded up so that a fractional ratio cuts nothing off: 101 at 1.5 is 151.5, giving 152
    // pixels.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(devicePixelRatio);
    image.setDotsPerMeterX(static_cast<int>(std::lround(DotsPerMeterAt96Dpi)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(DotsPerMeterAt96Dpi)));
    return image;
}

} // namespace vb
