// Where a text's glyphs stand in the current picture, for drawings that set texts and lines
// close to one another.
#pragma once

#include "platform/graphics/picture_box.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

// How far down from the top of its line a text's glyphs reach in the picture's current font,
// in picture units: the top of its highest ink and the bottom of its lowest.
struct InkRows {
    double top = 0;
    double bottom = 0;
};
InkRows TextInkRows(const vb::PictureBox& picture, const QString& text);

// How far right of where it is printed a text's glyphs reach in the picture's current font, in
// picture units: the left of its first ink and the right of its last.
struct InkColumns {
    double left = 0;
    double right = 0;
};
InkColumns TextInkColumns(const vb::PictureBox& picture, const QString& text);

// The height of one of the picture's pixels in its vertical units.
double PixelHeight(const vb::PictureBox& picture);

// Whether Text, printed at (X, Y) in Size (its left edge at X when Alignment is 0, its right
// edge when 1), would meet a text the current picture already shows, or come within Clearance
// units of one above or below. Nothing is printed.
bool TextRowTaken(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size,
                  std::int16_t Alignment, double Clearance = 0);

// Where a label may stand without covering a text the current picture already shows: the
// first of Y, Y + Step, Y + 2 Step and so on (Tries rows in all) at which Text, printed from
// X in Size (its left edge when Alignment is 0, its right edge when 1), meets no printed text;
// Y when every row is taken. Nothing is printed.
std::int16_t FreeTextRow(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size,
                         std::int16_t Alignment, std::int16_t Step, int Tries);

// Where a label may stand clear of all the current picture shows: the first of Y, Y + Step,
// Y + 2 Step and so on (Tries rows in all) at which Text, printed from X in Size (its left edge
// when Alignment is 0, its right edge when 1), stays inside the picture, keeps Gap units from
// every printed text beside it and its glyphs 2 units from any text's glyphs, and meets no
// stroke drawn so far (a line, a side of a box, an outline of a circle, an ellipse or an arc);
// none when every row is taken. Nothing is printed.
std::optional<std::int16_t> ClearTextRow(std::int16_t X, std::int16_t Y, const QString& Text,
                                         std::int16_t Size, std::int16_t Alignment,
                                         std::int16_t Step, int Tries, double Gap);

// Whether glyphs covering Ink (a rectangle in the picture's own units, as TextInkBox gives it)
// would come within Gap units of the glyphs of a text the current picture already shows.
bool InkNearShownText(const QRectF& Ink, double Gap);

// The rectangle Text's glyphs would cover printed at (X, Y) in Size, bold or not (its left edge
// at X when Alignment is 0, its right edge when 1), in the picture's own units. Nothing is
// printed; the picture's font is left set for Text.
QRectF TextInkBox(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Size, bool Bold,
                  std::int16_t Alignment);
