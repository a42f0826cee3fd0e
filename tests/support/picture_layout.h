// Where a picture's texts and shapes land, in its pixels, read from its draw list as the layout
// check reads it: for tests that hold a label inside its picture and clear of the labels beside
// it.
//
//     QVERIFY2(korvane::test::pictureLayoutFaults(*window.Picture1, {"IY", "Vby"}).isEmpty(), ...);
#pragma once

#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <variant>

namespace korvane::test {

inline QSizeF picturePixels(const vb::PictureBox& picture) {
    return {static_cast<double>(std::max(1, picture.width())),
            static_cast<double>(std::max(1, picture.height()))};
}

// The ink of every printing of `text` (or of every text starting with it, when `prefix`) on the
// picture, in drawing order.
inline QList<QRectF> textInks(const vb::PictureBox& picture, const QString& text,
                              bool prefix = false) {
    QList<QRectF> inks;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* shape = std::get_if<vb::TextShape>(&entry.shape);
        if (shape != nullptr && (prefix ? shape->text.startsWith(text) : shape->text == text))
            inks.append(vb::inkBounds(*shape, entry.scale, picturePixels(picture)));
    }
    return inks;
}

// The ink of the last printing of `text` (or of a text starting with it), or nothing.
inline std::optional<QRectF> textInk(const vb::PictureBox& picture, const QString& text,
                                     bool prefix = false) {
    const QList<QRectF> inks = textInks(picture, text, prefix);
    return inks.isEmpty() ? std::nullopt : std::optional<QRectF>(inks.last());
}

// Whether any of the inks `first` shares more than a pixel each way with any of `second`.
inline bool inksMeet(const QList<QRectF>& first, const QList<QRectF>& second) {
    for (const QRectF& ink : first) {
        for (const QRectF& near : second) {
            const QRectF common = ink.intersected(near);
            if (common.width() > 1.0 && common.height() > 1.0)
                return true;
        }
    }
    return false;
}

// Whether the ink of `text` stands clear of every printing of `other` (both must be printed).
inline bool textsApart(const vb::PictureBox& picture, const QString& text, const QString& other) {
    const QList<QRectF> inks = textInks(picture, text);
    const QList<QRectF> others = textInks(picture, other);
    return !inks.isEmpty() && !others.isEmpty() && !inksMeet(inks, others);
}

// Whether the glyphs of two printed texts ink any common pixel.
inline bool textsOverlap(const vb::PictureBox& picture, const QString& first,
                         const QString& second) {
    return inksMeet(textInks(picture, first), textInks(picture, second));
}

// The shapes a picture drew off its edges (more than a pixel out), by name: what the user
// loses of a figure or a label. The texts `besides` are not looked at.
inline QStringList shapesOffThePicture(const vb::PictureBox& picture,
                                       const QStringList& besides = {}) {
    const QSizeF pixels = picturePixels(picture);
    const QRectF area = QRectF(QPointF(0, 0), pixels).adjusted(-1, -1, 1, 1);
    QStringList off;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (std::holds_alternative<vb::PictureShape>(entry.shape))
            continue;
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text != nullptr && (text->text.trimmed().isEmpty() || besides.contains(text->text)))
            continue;
        const QRectF box = text != nullptr ? vb::inkBounds(*text, entry.scale, pixels)
                                           : vb::pixelBounds(entry, pixels);
        // Edge by edge: a straight line's rectangle has no width or no height.
        if (box.left() < area.left() || box.top() < area.top() || box.right() > area.right() ||
            box.bottom() > area.bottom())
            off << (text != nullptr
                        ? text->text
                        : QStringLiteral("a shape at %1,%2").arg(box.left()).arg(box.top()));
    }
    return off;
}

// Every shape drawn partly outside the picture, and each pair of the texts in `apart` whose
// ink overlaps.
inline QStringList pictureLayoutFaults(const vb::PictureBox& picture,
                                       const QStringList& apart = {}) {
    QStringList faults;
    for (const QString& shape : shapesOffThePicture(picture))
        faults << shape + QStringLiteral(" off the picture");
    for (const QString& first : apart) {
        for (const QString& second : apart) {
            if (first < second && textsOverlap(picture, first, second))
                faults << first + QStringLiteral(" over ") + second;
        }
    }
    return faults;
}

// Each pair of printed texts whose glyph rows meet, as "first / second": each text keeps its
// line box less a quarter of its height above and below (its leading) and a unit each side,
// in the picture's own units.
inline QStringList textsOverEachOther(const vb::PictureBox& picture) {
    const auto& texts = picture.drawList().texts();
    const auto glyphs = [](const vb::TextShape& text) {
        const QRectF line(text.topLeft, QSizeF(text.width, text.height));
        return line.adjusted(1, line.height() / 4, -1, -line.height() / 4);
    };
    QStringList pairs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (glyphs(texts[i]).intersects(glyphs(texts[j])))
                pairs << texts[i].text + QStringLiteral(" / ") + texts[j].text;
    return pairs;
}

// Whether the segment from `a` to `b` passes through `box` (clipped to it, Liang-Barsky).
inline bool segmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    double enter = 0;
    double leave = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double towards[] = {-dx, dx, -dy, dy};
    const double room[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                           box.bottom() - a.y()};
    for (int side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0)
                return false; // parallel to this side and outside it
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

// The lines drawn through the glyphs of every printing of `text` (its line box less a quarter of
// its height above and below and a unit each side), in the picture's own units: a wire or a
// trace that crosses a label.
inline int linesThroughText(const vb::PictureBox& picture, const QString& text) {
    int crossings = 0;
    for (const vb::TextShape& shape : picture.drawList().texts()) {
        if (shape.text != text)
            continue;
        const QRectF line(shape.topLeft, QSizeF(shape.width, shape.height));
        const QRectF glyphs = line.adjusted(1, line.height() / 4, -1, -line.height() / 4);
        for (const vb::LineShape& drawn : picture.drawList().lines())
            crossings += segmentMeetsBox(drawn.from, drawn.to, glyphs) ? 1 : 0;
    }
    return crossings;
}

// Whether every line's two ends lie on the picture (a unit's tolerance), in its own units.
inline bool linesOnThePicture(const vb::PictureBox& picture) {
    const QRectF area(-1, -1, picture.ScaleWidth() + 2, picture.ScaleHeight() + 2);
    for (const vb::LineShape& line : picture.drawList().lines())
        if (!area.contains(line.from) || !area.contains(line.to))
            return false;
    return true;
}

// Each line that runs through a printed text's glyph rows (its line box less its leading, as
// textsOverEachOther counts them), as "text / from-to"; texts named in `allowed` (an axis
// label a line may end on) are passed over.
inline QStringList linesThroughGlyphRows(const vb::PictureBox& picture,
                                         const QStringList& allowed = {}) {
    QStringList crossings;
    for (const vb::TextShape& text : picture.drawList().texts()) {
        if (allowed.contains(text.text) || text.text.trimmed().isEmpty())
            continue;
        const QRectF line(text.topLeft, QSizeF(text.width, text.height));
        const QRectF glyphs = line.adjusted(1, line.height() / 4, -1, -line.height() / 4);
        for (const vb::LineShape& shape : picture.drawList().lines()) {
            // Clipped to the glyph rows (Liang-Barsky): any part left means the line runs there.
            const QPointF d = shape.to - shape.from;
            double enter = 0;
            double leave = 1;
            const auto clip = [&](double p, double q) {
                if (p == 0)
                    return q >= 0;
                const double t = q / p;
                if (p < 0)
                    enter = std::max(enter, t);
                else
                    leave = std::min(leave, t);
                return enter <= leave;
            };
            if (clip(-d.x(), shape.from.x() - glyphs.left()) &&
                clip(d.x(), glyphs.right() - shape.from.x()) &&
                clip(-d.y(), shape.from.y() - glyphs.top()) &&
                clip(d.y(), glyphs.bottom() - shape.from.y()) && leave - enter > 1e-9)
                crossings << QStringLiteral("%1 / (%2,%3)-(%4,%5)")
                                 .arg(text.text)
                                 .arg(shape.from.x())
                                 .arg(shape.from.y())
                                 .arg(shape.to.x())
                                 .arg(shape.to.y());
        }
    }
    return crossings;
}

} // namespace korvane::test
