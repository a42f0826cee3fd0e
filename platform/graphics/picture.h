// A finished drawing that can be painted at any size on any device: the image of a picture
// box, a chart, or a plain bitmap. Pictures are values: copies share the same content.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <memory>

class QPainter;

namespace vb {

// What a picture shows. Implementations paint themselves into any rectangle of any painter,
// so the screen, the clipboard bitmap and the printed page all come from one drawing.
class PictureContent {
public:
    virtual ~PictureContent() = default;
    // The natural size, in pixels of fifteen twips.
    virtual QSize sizePixels() const = 0;
    virtual void paint(QPainter& painter, const QRectF& target) const = 0;
};

class Picture {
public:
    Picture() = default; // the null picture: nothing to show
    explicit Picture(const QImage& image);
    explicit Picture(std::shared_ptr<const PictureContent> content);

    bool isNull() const { return content_ == nullptr; }

    // The natural size in pixels; an empty size for the null picture.
    QSize size() const;

    // Paints the picture stretched into `target`. The null picture paints nothing.
    void paint(QPainter& painter, const QRectF& target) const;

    // A bitmap of the picture at its natural size, or at `size` pixels with the given
    // device pixel ratio (a 2x bitmap of a 100 x 50 size has 200 x 100 pixels).
    QImage toImage() const;
    QImage toImage(const QSize& size, qreal devicePixelRatio = 1.0) const;

private:
    std::shared_ptr<const PictureContent> content_;
};

// An empty bitmap for a drawing of `size` pixels at the given device pixel ratio, at fifteen
// twips to the pixel; a null image when it would be too large to hold.
QImage newDrawingImage(const QSize& size, qreal devicePixelRatio);

} // namespace vb
