// Where a picture's texts and shapes land, in its pixels, read from its draw list as the layout
// check reads it: for tests that hold a label inside its picture and clear of the labels beside
// it.
//
//     QVERIFY2(korvane::test::pictureLayoutFaults(*window.Picture1, {"IY", "Vby"}).isEmpty(), ...);
#pragma once

#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"

#include <QList>
#include <QMap>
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

// Whether the ink of `text` stands clear of every printing of `other`.
inline bool textsApart(const vb::PictureBox& picture, const QString& text, const QString& other) {
    const QList<QRectF> inks = textInks(picture, text);
    const QList<QRectF> others = textInks(picture, other);
    if (inks.isEmpty() || others.isEmpty())
        return false;
    for (const QRectF& ink : inks) {
        for (const QRectF& near : others) {
            const QRectF common = ink.intersected(near);
            if (common.width() > 1.0 && common.height() > 1.0)
                return false;
        }
    }
    return true;
}

// Every shape drawn partly outside the picture (by its text, or "a shape"), and each pair of
// the texts in `apart` whose ink overlaps, a pixel's tolerance allowed.
inline QStringList pictureLayoutFaults(const vb::PictureBox& picture,
                                       const QStringList& apart = {}) {
    const QSizeF pixels(picture.width(), picture.height());
    const QRectF area = QRectF(QPointF(0, 0), pixels).adjusted(-1, -1, 1, 1);
    QStringList faults;
    QMap<QString, QRectF> inkOf;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        const QRectF box = text != nullptr ? vb::inkBounds(*text, entry.scale, pixels)
                                           : vb::pixelBounds(entry, pixels);
        const QString name = text != nullptr ? text->text : QStringLiteral("a shape");
        if (!box.isEmpty() && !area.contains(box))
            faults << name + QStringLiteral(" off the picture");
        if (text != nullptr && apart.contains(text->text))
            inkOf.insert(text->text, box);
    }
    for (const QString& first : apart) {
        for (const QString& second : apart) {
            const QRectF common = inkOf.value(first).intersected(inkOf.value(second));
            if (first < second && common.width() > 1 && common.height() > 1)
                faults << first + QStringLiteral(" over ") + second;
        }
    }
    return faults;
}

} // namespace korvane::test
