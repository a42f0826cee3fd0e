// Readers for the symbol tests on top of the drawing tests' picture fixture: the shapes of
// one kind as short texts, the pixel colour shown at a logical point, and the colours the
// symbols use by name.
#pragma once

#include "common/drawing/text_placement.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "tests/common/drawing/drawing_fixture.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <cmath>

namespace symbols_test {

using namespace drawing_test;

inline QString standard(int number) {
    return colour(vb::standardColour(number));
}

inline const QString ButtonFace = colour(vb::SystemButtonFace);

inline QStringList boxes(const vb::PictureBox& picture) {
    QStringList texts;
    for (const vb::BoxShape& box : picture.drawList().boxes())
        texts << describe(box);
    return texts;
}

inline QStringList circles(const vb::PictureBox& picture) {
    QStringList texts;
    for (const vb::CircleShape& circle : picture.drawList().circles())
        texts << describe(circle);
    return texts;
}

// The printed texts with their top-left corners: "'R1'@(12,30)".
inline QStringList placedTexts(const vb::PictureBox& picture) {
    QStringList texts;
    for (const vb::TextShape& text : picture.drawList().texts())
        texts << "'" + text.text + "'@" + point(text.topLeft);
    return texts;
}

// The rectangle a printed text's glyphs cover, in logical units. The picture's font is left
// set for the text.
inline QRectF inkBox(vb::PictureBox& picture, const vb::TextShape& text) {
    picture.SetFontName(text.font.name);
    picture.SetFontSize(text.font.size);
    picture.SetFontBold(text.font.bold);
    const InkColumns columns = TextInkColumns(picture, text.text);
    const InkRows rows = TextInkRows(picture, text.text);
    return QRectF(QPointF(text.topLeft.x() + columns.left, text.topLeft.y() + rows.top),
                  QPointF(text.topLeft.x() + columns.right, text.topLeft.y() + rows.bottom));
}

// The picture as shown, one pixel to a logical unit (the fixture's scale).
inline QImage render(const vb::PictureBox& picture) {
    return picture.Image().toImage(QSize(701, 420), 1.0);
}

// The colour shown at the pixel that holds the logical point (x, y).
inline QString pixel(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)))
        .name();
}

} // namespace symbols_test
