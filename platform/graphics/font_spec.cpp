// Fonts for laying out and drawing text, and their metrics.
#include "platform/graphics/font_spec.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MaxFontSize = 2160.0;
// Below this many dots the glyphs' smoothed edges run into each other: a decimal point
// melts into the digits beside it ("1.25A" reads "125A").
constexpr int SmallFontDots = 13;
// The gap a small font gets between every two glyphs, in dots.
constexpr double SmallFontSpacingDots = 1.0;

QFontMetricsF metricsOf(const FontSpec& fontSpec, double dotsPerInch) {
    return QFontMetricsF(layoutFont(fontSpec, dotsPerInch));
}

} // namespace

bool isValidFontSize(double points) {
    return points > 0 && points <= MaxFontSize;
}

QStringList textLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

QFont layoutFont(const FontSpec& fontSpec, double dotsPerInch) {
    QFont font(fontSpec.name);
    const long dots = std::lround(fontSpec.size * dotsPerInch / PointsPerInch);
    font.setPixelSize(static_cast<int>(std::clamp<long>(dots, 1, 1000000)));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    if (font.pixelSize() < SmallFontDots) {
        // A small font is fitted to the grid and spaced by a whole dot, so that every glyph
        // stays a mark of its own; its metrics include both, so the layout still matches.
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setLetterSpacing(QFont::AbsoluteSpacing, SmallFontSpacingDots);
    } else {
        font.setHintingPreference(QFont::PreferNoHinting);
    }
    return font;
}

double textWidthDots(const FontSpec& fontSpec, const QString& line, double dotsPerInch) {
    return metricsOf(fontSpec, dotsPerInch).horizontalAdvance(line);
}

double lineHeightDots(const FontSpec& fontSpec, double dotsPerInch) {
    return metricsOf(fontSpec, dotsPerInch).lineSpacing();
}

double ascentDots(const FontSpec& fontSpec, double dotsPerInch) {
    return metricsOf(fontSpec, dotsPerInch).ascent();
}

} // namespace vb
