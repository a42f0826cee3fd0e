// Text shrunk to fit its room, down to the smallest legible size, then marked with "…".
#include "platform/forms/fitted_text.h"

#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>

namespace vb {

namespace {

constexpr double PointStep = 0.5;
const QString Mark = QStringLiteral("…");

QFont atPoints(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

// The smallest font the text may be shown in: the legible size, or the font's own when that is
// smaller already.
QFont smallestOf(const QFont& font) {
    const double points = font.pointSizeF();
    return points > SmallestLegiblePoints ? atPoints(font, SmallestLegiblePoints) : font;
}

// Whether the text, wrapped between words, fits the room in `font`: no row, and so no word,
// wider than the room, and the rows no taller than it.
bool wrapsInto(const QFont& font, const QString& text, int width, int height) {
    const QRectF needed = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, width, 1.0e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= width && needed.height() <= height;
}

// The start of the text, ended with the mark, that the longest `fits` accepts; the mark alone
// when none does.
QString longestMarkedStart(const QString& text, const std::function<bool(const QString&)>& fits) {
    const auto marked = [&](qsizetype length) {
        // A character outside the Basic Multilingual Plane is kept whole or left out whole.
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        return text.left(length).trimmed() + Mark;
    };
    qsizetype low = 0; // marked(low) fits, or low is 0
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(marked(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return marked(low);
}

} // namespace

QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    double points = font.pointSizeF();
    QFont fitted = font;
    while (points > SmallestLegiblePoints && !fits(fitted)) {
        points = std::max(SmallestLegiblePoints, points - PointStep);
        fitted = atPoints(font, points);
    }
    return fitted;
}

FittedText FitTextToWidth(const QFont& font, const QString& text, double width) {
    const auto fitsIn = [&](const QFont& candidate) {
        return QFontMetricsF(candidate).horizontalAdvance(text) <= width;
    };
    const QFont fitted = LargestFittingFont(font, fitsIn);
    if (text.isEmpty() || fitsIn(fitted))
        return {fitted, text, false};
    const QFont smallest = smallestOf(font);
    QString shown = QFontMetricsF(smallest).elidedText(text, Qt::ElideRight, width);
    if (shown.isEmpty())
        shown = Mark;
    return {smallest, shown, true};
}

FittedText FitWrappedText(const QFont& font, const QString& text, int width, int height) {
    const auto fitsIn = [&](const QFont& candidate) {
        return wrapsInto(candidate, text, width, height);
    };
    const QFont fitted = LargestFittingFont(font, fitsIn);
    if (text.isEmpty() || fitsIn(fitted))
        return {fitted, text, false};
    const QFont smallest = smallestOf(font);
    const QString shown = longestMarkedStart(text, [&](const QString& candidate) {
        return wrapsInto(smallest, candidate, width, height);
    });
    return {smallest, shown, true};
}

void MarkedTextToolTip::update(QWidget& control, bool marked, const QString& whole) {
    if (marked) {
        if (!marked_)
            own_ = control.toolTip();
        marked_ = true;
        control.setToolTip(whole);
    } else if (marked_) {
        marked_ = false;
        control.setToolTip(own_);
    }
}

} // namespace vb
