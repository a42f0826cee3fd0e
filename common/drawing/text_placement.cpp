// Where a text's glyphs stand in the current picture.
#include "common/drawing/text_placement.h"

#include "common/drawing/drawing_target.h"
#include "platform/graphics/text_face.h"
#include "platform/values/whole_numbers.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>

InkRows TextInkRows(const vb::PictureBox& picture, const QString& text) {
    const vb::FontSpec font{picture.FontName(), picture.FontSize(), picture.FontBold(),
                            picture.FontItalic(), picture.FontUnderline()};
    const QFontMetricsF metrics(vb::layoutFont(font, vb::PictureDotsPerInch, text));
    const QRectF ink = metrics.tightBoundingRect(text);
    // Text is drawn with its baseline one ascent below the top of its line.
    const double baseline = vb::ascentDots(font, vb::PictureDotsPerInch);
    const double unitsPerDot = PixelHeight(picture);
    return InkRows{(baseline + ink.top()) * unitsPerDot, (baseline + ink.bottom()) * unitsPerDot};
}

InkColumns TextInkColumns(const vb::PictureBox& picture, const QString& text) {
    const vb::FontSpec font{picture.FontName(), picture.FontSize(), picture.FontBold(),
                            picture.FontItalic(), picture.FontUnderline()};
    const QFontMetricsF metrics(vb::layoutFont(font, vb::PictureDotsPerInch, text));
    const QRectF ink = metrics.tightBoundingRect(text);
    const double unitsPerDot = std::abs(picture.ScaleWidth()) / std::max(1, picture.width());
    return InkColumns{ink.left() * unitsPerDot, ink.right() * unitsPerDot};
}

double PixelHeight(const vb::PictureBox& picture) {
    return std::abs(picture.ScaleHeight()) / std::max(1, picture.height());
}

std::int16_t FreeTextRow(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size,
                         std::int16_t Alignment, std::int16_t Step, int Tries) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, false);
    const QString trimmed = TrimBlanks(Text);
    const double width = picture.TextWidth(trimmed);
    const double height = picture.TextHeight(trimmed);
    const double left = PictureX(X) - (Alignment == 1 ? width : 0);
    // A line's box holds leading above and below the glyphs: its middle is what inks.
    const auto inked = [](const QRectF& line) {
        return line.adjusted(0, line.height() / 5, 0, -line.height() / 5);
    };
    for (int row = 0; row < Tries; ++row) {
        const std::int16_t y = vb::checkedInteger(std::int64_t{Y} + std::int64_t{row} * Step);
        const QRectF box = inked(QRectF(left, PictureY(y), width, height));
        bool taken = false;
        for (const vb::TextShape& shown : picture.drawList().texts()) {
            const QRectF shownBox = inked(QRectF(shown.topLeft, QSizeF(shown.width, shown.height)));
            taken = taken || box.intersects(shownBox);
        }
        if (!taken)
            return y;
    }
    return Y;
}
