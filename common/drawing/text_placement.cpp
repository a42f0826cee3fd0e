// Where a text's glyphs stand in the current picture.
#include "common/drawing/text_placement.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/stroke_crossing.h"
#include "common/shared_state.h"
#include "platform/graphics/text_face.h"
#include "platform/values/whole_numbers.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>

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

namespace {

// The box a text would take printed at (X, Y) in the picture's current font, and whether it
// meets a text already shown. A line's box holds leading above and below the glyphs: its
// middle is what inks.
QRectF inked(const QRectF& line) {
    return line.adjusted(0, line.height() / 5, 0, -line.height() / 5);
}

bool rowTaken(vb::PictureBox& picture, double left, std::int16_t y, double width, double height,
              double clearance = 0, double gap = 0) {
    const double margin = clearance * std::abs(YScale);
    const QRectF box =
        inked(QRectF(left, PictureY(y), width, height)).adjusted(-gap, -margin, gap, margin);
    for (const vb::TextShape& shown : picture.drawList().texts())
        if (box.intersects(inked(QRectF(shown.topLeft, QSizeF(shown.width, shown.height)))))
            return true;
    return false;
}

// Whether a text's box at this row leaves the picture or meets a stroke drawn so far: a line,
// a side of a box or a piece of a circle's, an ellipse's or an arc's outline.
bool rowCrossed(const vb::PictureBox& picture, double left, std::int16_t y, double width,
                double height) {
    const QRectF box = inked(QRectF(left, PictureY(y), width, height));
    const QRectF shown =
        QRectF(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(), picture.ScaleHeight())
            .normalized();
    return !shown.contains(box) || StrokeThroughBox(box);
}

} // namespace

bool TextRowTaken(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size,
                  std::int16_t Alignment, double Clearance) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, false);
    const QString trimmed = TrimBlanks(Text);
    const double width = picture.TextWidth(trimmed);
    const double left = PictureX(X) - (Alignment == 1 ? width : 0);
    return rowTaken(picture, left, Y, width, picture.TextHeight(trimmed), Clearance);
}

namespace {

// Whether Text's box, its left edge at `left` and its top at row y, may stand there.
using RowTest = std::function<bool(vb::PictureBox& picture, double left, std::int16_t y,
                                   double width, double height)>;

// The first of Y, Y + Step, Y + 2 Step ... (Tries rows in all) at which Text, printed from X in
// Size (its left edge when Alignment is 0, its right edge when 1), passes `fits`; none when no
// row does.
std::optional<std::int16_t> firstFittingRow(std::int16_t X, std::int16_t Y, const QString& Text,
                                            std::int16_t Size, std::int16_t Alignment,
                                            std::int16_t Step, int Tries, const RowTest& fits) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, false);
    const QString trimmed = TrimBlanks(Text);
    const double width = picture.TextWidth(trimmed);
    const double height = picture.TextHeight(trimmed);
    const double left = PictureX(X) - (Alignment == 1 ? width : 0);
    for (int row = 0; row < Tries; ++row) {
        const std::int16_t y = vb::checkedInteger(std::int64_t{Y} + std::int64_t{row} * Step);
        if (fits(picture, left, y, width, height))
            return y;
    }
    return std::nullopt;
}

} // namespace

std::int16_t FreeTextRow(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size,
                         std::int16_t Alignment, std::int16_t Step, int Tries) {
    return firstFittingRow(X, Y, Text, Size, Alignment, Step, Tries,
                           [](vb::PictureBox& picture, double left, std::int16_t y, double width,
                              double height) { return !rowTaken(picture, left, y, width, height); })
        .value_or(Y);
}

std::optional<std::int16_t> ClearTextRow(std::int16_t X, std::int16_t Y, const QString& Text,
                                         std::int16_t Size, std::int16_t Alignment,
                                         std::int16_t Step, int Tries, double Gap) {
    // Glyphs nearer than this to another text's, above or below as well as beside, touch it.
    constexpr double GlyphGap = 2;
    return firstFittingRow(
        X, Y, Text, Size, Alignment, Step, Tries,
        [&](vb::PictureBox& picture, double left, std::int16_t y, double width, double height) {
            return !rowTaken(picture, left, y, width, height, 0, Gap) &&
                   !rowCrossed(picture, left, y, width, height) &&
                   !InkNearShownText(TextInkBox(X, y, Text, Size, false, Alignment), GlyphGap);
        });
}

namespace {

// The rectangle a shown text's glyphs cover, in the picture's units: laid out on its own grid of
// dots, as it was printed.
QRectF shownInk(const vb::PictureBox& picture, const vb::TextShape& text) {
    const QFontMetricsF metrics(vb::layoutFont(text.font, text.dotsPerInch, text.text));
    const QRectF ink = metrics.tightBoundingRect(text.text);
    const double pixelsPerDot = vb::PictureDotsPerInch / text.dotsPerInch;
    const double across =
        pixelsPerDot * std::abs(picture.ScaleWidth()) / std::max(1, picture.width());
    const double down = pixelsPerDot * PixelHeight(picture);
    const double baseline = text.topLeft.y() + vb::ascentDots(text.font, text.dotsPerInch) * down;
    return QRectF(QPointF(text.topLeft.x() + ink.left() * across, baseline + ink.top() * down),
                  QPointF(text.topLeft.x() + ink.right() * across, baseline + ink.bottom() * down));
}

// Whether a shown text's glyphs could reach `room`: they stay within the box it was laid out in
// widened by half its height each way, so a text whose box is far from the room needs no
// measuring (measuring lays the text out again, the dearest step of a label search).
bool mayReach(const vb::TextShape& text, const QRectF& room) {
    if (text.width <= 0 || text.height <= 0)
        return true;
    const double margin = text.height / 2;
    const QRectF reach = QRectF(text.topLeft, QSizeF(text.width, text.height)).normalized();
    return room.intersects(reach.adjusted(-margin, -margin, margin, margin));
}

} // namespace

bool InkNearShownText(const QRectF& Ink, double Gap) {
    const vb::PictureBox& picture = TargetPicture();
    const QRectF room = Ink.adjusted(-Gap, -Gap, Gap, Gap);
    for (const vb::TextShape& shown : picture.drawList().texts())
        if (mayReach(shown, room) && room.intersects(shownInk(picture, shown)))
            return true;
    return false;
}

QRectF TextInkBox(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size, bool Bold,
                  std::int16_t Alignment) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, Bold);
    const QString trimmed = TrimBlanks(Text);
    const double width = RoundedTextWidth(picture, trimmed);
    const double left = PictureX(X) - (Alignment == 1 ? width : 0);
    const double top = PictureY(Y);
    const InkColumns columns = TextInkColumns(picture, trimmed);
    const InkRows rows = TextInkRows(picture, trimmed);
    return QRectF(QPointF(left + columns.left, top + rows.top),
                  QPointF(left + columns.right, top + rows.bottom));
}
