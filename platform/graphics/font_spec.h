// A font as pictures and the printer describe it (name, size in points, styles), and its
// metrics. Text is laid out on a grid of dots: a picture's pixels (96 to the inch) or, on the
// printer, twips. The font takes a whole number of dots, as fonts on a screen do, and the
// metrics on that grid are the same whatever device the text is finally drawn on.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vb {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points; fractional sizes are kept
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// Font sizes run above 0 up to 2160 points; pictures and the printer refuse others.
bool isValidFontSize(double points);

// The lines of a text: it breaks at CR LF, LF or CR.
QStringList textLines(const QString& text);

// Dots to the inch of the grids text is laid out on.
constexpr double PictureDotsPerInch = 96.0;   // a picture's pixels, fifteen twips each
constexpr double PrinterDotsPerInch = 1440.0; // twips

// The font on a grid of `dotsPerInch`: its size is the nearest whole number of dots (at least
// one). Hinting is off, so that the font scaled to any device keeps its proportions, except in
// a font of a few dots, which is fitted to the grid and spaced a dot apart so that no glyph
// is lost in or merged with its neighbours; at that size a face whose glyphs blur (the
// picture's Comic face) is drawn in a plain sans face instead. Magnified (on paper), where the
// fitted shapes are lost, each letter of such a font is centred in its fitted room.
QFont layoutFont(const FontSpec& fontSpec, double dotsPerInch);

// Metrics in dots of that grid.
double textWidthDots(const FontSpec& fontSpec, const QString& line, double dotsPerInch);
double lineHeightDots(const FontSpec& fontSpec, double dotsPerInch);
double ascentDots(const FontSpec& fontSpec, double dotsPerInch);

} // namespace vb
