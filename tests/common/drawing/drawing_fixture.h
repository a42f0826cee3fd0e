// A picture on the logical scale of a topic window (701 units wide), made the current picture,
// and readers that turn what it drew into short texts that table tests compare whole.
#pragma once

#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>

namespace drawing_test {

// A number as the texts below show it: 6 significant digits, so single-precision noise
// (127.99999 for 100 x 1.28) reads as the value meant.
inline QString num(double value) {
    if (std::abs(value) < 5e-5)
        value = 0;
    return QString::number(value, 'g', 6);
}

inline QString point(const QPointF& at) {
    return "(" + num(at.x()) + "," + num(at.y()) + ")";
}

inline QString colour(vb::ColourValue value) {
    return vb::toQColor(value).name();
}

// The pen a line or outline was drawn with, shown only where it is not the standard one.
inline QString penSuffix(int widthPixels, vb::DrawStyle style) {
    QString text;
    if (widthPixels != 1)
        text += " w" + QString::number(widthPixels);
    if (style != vb::DrawStyle::Solid)
        text += " s" + QString::number(static_cast<int>(style));
    return text;
}

inline QString describe(const vb::LineShape& line) {
    return "L" + point(line.from) + "-" + point(line.to) + " " + colour(line.colour) +
           penSuffix(line.widthPixels, line.style);
}

inline QString describe(const vb::BoxShape& box) {
    QString text = (box.filledWithLineColour ? "BF" : "B") + point(box.corner1) + "-" +
                   point(box.corner2) + " " + colour(box.colour) +
                   penSuffix(box.widthPixels, box.style);
    if (!box.filledWithLineColour && box.fillStyle != vb::FillStyle::Transparent)
        text += " fill " + colour(box.fillColour);
    return text;
}

inline QString describe(const vb::CircleShape& circle) {
    QString text = "C" + point(circle.centre) + " r" + num(circle.radius);
    if (circle.aspect != 1)
        text += " a" + num(circle.aspect);
    if (circle.arc)
        text += " arc " + num(circle.arc->start) + ".." + num(circle.arc->end);
    text += " " + colour(circle.colour) + penSuffix(circle.widthPixels, circle.style);
    if (circle.isClosed() && circle.fillStyle == vb::FillStyle::Solid)
        text += " fill " + colour(circle.fillColour);
    return text;
}

inline QString describe(const vb::TextShape& shape) {
    QString text = "T" + point(shape.topLeft) + " '" + shape.text + "' " + colour(shape.colour) +
                   " " + num(shape.font.size) + "pt";
    if (shape.font.bold)
        text += " bold";
    if (shape.font.underline)
        text += " underline";
    return text;
}

inline QString describe(const vb::PointShape& shape) {
    return "P" + point(shape.at);
}

inline QString describe(const vb::PictureShape&) {
    return "picture";
}

// Every shape drawn since the last Cls, in order.
inline QStringList shapes(const vb::PictureBox& picture) {
    QStringList texts;
    for (const vb::DrawEntry& entry : picture.drawList().entries())
        texts << std::visit([](const auto& shape) { return describe(shape); }, entry.shape);
    return texts;
}

inline QStringList lines(const vb::PictureBox& picture) {
    QStringList texts;
    for (const vb::LineShape& line : picture.drawList().lines())
        texts << describe(line);
    return texts;
}

// The pen a picture is left with: draw style, width, fill style, fore colour.
inline QString pen(const vb::PictureBox& picture) {
    return QString("style %1 width %2 fill %3 %4")
        .arg(picture.DrawStyle())
        .arg(picture.DrawWidth())
        .arg(picture.FillStyle())
        .arg(colour(picture.ForeColor()));
}

inline const QString StandardPen = QStringLiteral("style 0 width 1 fill 1 #000000");

// A fresh picture of a topic window's size and scale, current, with XOffset 0, YScale 1 and
// FontStep 0. Each test makes its own.
class DrawingFixture {
public:
    DrawingFixture()
        : picture_(std::make_unique<vb::PictureBox>()) {
        ResetSharedState();
        picture_->resize(701, 420);
        picture_->SetScaleWidth(701);
        picture_->SetScaleHeight(420);
        CurrentPicture = picture_.get();
        YScale = 1.0f;
    }
    ~DrawingFixture() { ResetSharedState(); }
    DrawingFixture(const DrawingFixture&) = delete;
    DrawingFixture& operator=(const DrawingFixture&) = delete;

    vb::PictureBox& picture() { return *picture_; }

private:
    std::unique_ptr<vb::PictureBox> picture_;
};

// The width of a text in the printers' font at `points`, measured on the same picture (its
// font is put back afterwards).
inline double textWidth(vb::PictureBox& picture, const QString& text, double points,
                        bool bold = false) {
    const vb::FontSpec saved{picture.FontName(), picture.FontSize(), picture.FontBold(),
                             picture.FontItalic(), picture.FontUnderline()};
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(points);
    picture.SetFontBold(bold);
    picture.SetFontItalic(false);
    const double width = picture.TextWidth(text);
    picture.SetFontName(saved.name);
    picture.SetFontSize(saved.size);
    picture.SetFontBold(saved.bold);
    picture.SetFontItalic(saved.italic);
    return width;
}

// Rounded to a whole unit, halves to even, as the printers round.
inline int printedWidth(vb::PictureBox& picture, const QString& text, double points,
                        bool bold = false) {
    return static_cast<int>(std::nearbyint(textWidth(picture, text, points, bold)));
}

// The height of one line of the printers' font at `points`, rounded.
inline int lineHeight(vb::PictureBox& picture, double points) {
    const double saved = picture.FontSize();
    const QString savedName = picture.FontName();
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(points);
    const double height = picture.TextHeight("X");
    picture.SetFontSize(saved);
    picture.SetFontName(savedName);
    return static_cast<int>(std::nearbyint(height));
}

} // namespace drawing_test
