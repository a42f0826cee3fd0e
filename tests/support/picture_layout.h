// Where a picture's drawing lands, read from its draw list as the layout check reads it:
// shapes that run off the picture and named texts whose ink overlaps.
//
//     QVERIFY2(pictureLayoutFaults(*window.Picture1, {"IY", "Vby"}).isEmpty(), ...);
#pragma once

#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"

#include <QMap>
#include <QRectF>
#include <QStringList>
#include <variant>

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
