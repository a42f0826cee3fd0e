// Fonts for laying out and drawing text, and their metrics.
#include "platform/graphics/font_spec.h"

#include "platform/forms/installed_faces.h"
#include "platform/graphics/text_face.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vb {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MaxFontSize = 2160.0;
// Below this many dots the glyphs' smoothed edges run into each other: a decimal point
// melts into the digits beside it ("1.25A" reads "125A"). Such a font is drawn without
// smoothing, fitted to the grid and spaced a dot apart.
constexpr int SmallFontDots = 13;
// The gap a small font gets between every two glyphs, in dots.
constexpr double SmallFontSpacingDots = 1.0;
// Below this many dots the Comic face's full stop is a faint speck pressed against a "1"
// ("1.50k" reads "150k") and its "=" bars blur into one band.
constexpr int ComicLegibleDots = 16;
// Characters the Comic face draws too small to tell apart at the sizes pictures use: its
// "÷" is a "+" whose dots touch the bar.
constexpr QChar ComicIllegible[] = {QChar(0x00F7)};

bool isComicFace(const QString& name) {
    return name.compare(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("Comic Neue"), Qt::CaseInsensitive) == 0;
}

bool holdsComicIllegible(const QString& text) {
    for (const QChar c : ComicIllegible) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// A fitted sans face keeps every full stop, bar and dot. One dot smaller, it is as wide as
// the Comic face and its digits stand no higher, so fraction bars and neighbouring texts
// stay clear of them.
void useStandIn(QFont& font) {
    font.setFamily(installedFace(QStringLiteral("Arial")));
    font.setPixelSize(std::max(1, font.pixelSize() - 1));
    font.setHintingPreference(QFont::PreferFullHinting);
}

QFont buildLayoutFont(const FontSpec& fontSpec, double dotsPerInch, bool standInForText) {
    QFont font(installedFace(fontSpec.name));
    const long dots = std::lround(fontSpec.size * dotsPerInch / PointsPerInch);
    font.setPixelSize(static_cast<int>(std::clamp<long>(dots, 1, 1000000)));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    const bool small = font.pixelSize() < SmallFontDots;
    font.setHintingPreference(small ? QFont::PreferFullHinting : QFont::PreferNoHinting);
    if (isComicFace(fontSpec.name) && (font.pixelSize() < ComicLegibleDots || standInForText))
        useStandIn(font);
    if (small) {
        // Its metrics include the spacing, so the layout matches what is drawn.
        font.setLetterSpacing(QFont::AbsoluteSpacing, SmallFontSpacingDots);
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

// A layout font with its metrics and the widths of the texts measured in it. A redraw
// measures and draws the same few fonts hundreds of times; building the font, its metrics and
// the shaping of a text anew each time cost more than drawing it.
struct LaidOutFont {
    FontSpec requested;
    double dotsPerInch;
    bool standInForText; // the Comic face's stand-in for a text it cannot draw legibly
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
};

// Bounds that keep the cache small however many distinct fonts and texts a session shows.
constexpr qsizetype MaxCachedFonts = 64;
constexpr qsizetype MaxCachedWidthsPerFont = 4096;

class LaidOutFonts {
public:
    LaidOutFonts() {
        // A font installed or removed changes what a family name resolves to.
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                             [this] { fonts_.clear(); });
    }

    LaidOutFont& find(const FontSpec& requested, double dotsPerInch, const QString& text) {
        const bool standIn = isComicFace(requested.name) && holdsComicIllegible(text);
        for (const std::unique_ptr<LaidOutFont>& known : fonts_) {
            if (known->dotsPerInch == dotsPerInch && known->standInForText == standIn &&
                known->requested == requested)
                return *known;
        }
        if (qsizetype(fonts_.size()) >= MaxCachedFonts)
            fonts_.clear();
        const QFont font = buildLayoutFont(requested, dotsPerInch, standIn);
        fonts_.push_back(std::unique_ptr<LaidOutFont>(
            new LaidOutFont{requested, dotsPerInch, standIn, font, QFontMetricsF(font), {}}));
        return *fonts_.back();
    }

private:
    std::vector<std::unique_ptr<LaidOutFont>> fonts_;
};

LaidOutFont& laidOutFont(const FontSpec& fontSpec, double dotsPerInch, const QString& text) {
    // Never destroyed: fonts must not outlive the application's font system at exit.
    static auto* const fonts = new LaidOutFonts;
    return fonts->find(fontSpec, dotsPerInch, text);
}

} // namespace

bool isValidFontSize(double points) {
    return points > 0 && points <= MaxFontSize;
}

QStringList textLines(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

QFont layoutFont(const FontSpec& fontSpec, double dotsPerInch, const QString& text) {
    return laidOutFont(fontSpec, dotsPerInch, text).font;
}

QFont layoutFont(const FontSpec& fontSpec, double dotsPerInch) {
    return layoutFont(fontSpec, dotsPerInch, QString());
}

double textWidthDots(const FontSpec& fontSpec, const QString& line, double dotsPerInch) {
    LaidOutFont& font = laidOutFont(fontSpec, dotsPerInch, line);
    const auto known = font.widths.constFind(line);
    if (known != font.widths.cend())
        return *known;
    if (font.widths.size() >= MaxCachedWidthsPerFont)
        font.widths.clear();
    const double width = font.metrics.horizontalAdvance(line);
    font.widths.insert(line, width);
    return width;
}

double lineHeightDots(const FontSpec& fontSpec, double dotsPerInch) {
    return laidOutFont(fontSpec, dotsPerInch, QString()).metrics.lineSpacing();
}

double ascentDots(const FontSpec& fontSpec, double dotsPerInch) {
    return laidOutFont(fontSpec, dotsPerInch, QString()).metrics.ascent();
}

} // namespace vb
