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

// Comic Neue's "=" has its bars under two dots apart in a small font, so they blur into one
// grey band whatever the hinting.
bool blursWhenSmall(const QString& name) {
    return name.compare(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("Comic Neue"), Qt::CaseInsensitive) == 0;
}

// A fitted sans face keeps both bars. One dot smaller, it is as wide as the Comic face and
// its digits stand no higher, so fraction bars and neighbouring texts stay clear of them.
void useSmallTextStandIn(QFont& font) {
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, font.pixelSize() - 1));
}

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
        // stays a mark of its own; its metrics include all of this, so the layout matches.
        if (blursWhenSmall(fontSpec.name))
            useSmallTextStandIn(font);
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
