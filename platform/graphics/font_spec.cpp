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

QFontMetricsF metricsOf(const FontSpec& spec, double dotsPerInch) {
    return QFontMetricsF(layoutFont(spec, dotsPerInch));
}

} // namespace

bool isValidFontSize(double points) {
    return points > 0 && points <= MaxFontSize;
}

QStringList textLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

QFont layoutFont(const FontSpec& spec, double dotsPerInch) {
    QFont font(spec.name);
    const long dots = std::lround(spec.size * dotsPerInch / PointsPerInch);
    font.setPixelSize(static_cast<int>(std::clamp<long>(dots, 1, 1000000)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textWidthDots(const FontSpec& spec, const QString& line, double dotsPerInch) {
    return metricsOf(spec, dotsPerInch).horizontalAdvance(line);
}

double lineHeightDots(const FontSpec& spec, double dotsPerInch) {
    return metricsOf(spec, dotsPerInch).lineSpacing();
}

double ascentDots(const FontSpec& spec, double dotsPerInch) {
    return metricsOf(spec, dotsPerInch).ascent();
}

} // namespace vb
