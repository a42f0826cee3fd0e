// Layout checks the mathematics window tests share: what a picture drew off its edges, and
// whether two of its texts ink over each other.
#pragma once

#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <variant>

// The shapes a picture drew off its edges (more than a pixel out), by name: what the user
// loses of a figure or a label. The texts `besides` are not looked at.
inline QStringList shapesOffThePicture(const vb::PictureBox& picture,
                                       const QStringList& besides = {}) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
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

// Whether the glyphs of the two printed texts ink any common pixel.
inline bool textsOverlap(const vb::PictureBox& picture, const QString& first,
                         const QString& second) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    QList<QRectF> firstInk;
    QList<QRectF> secondInk;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr)
            continue;
        if (text->text == first)
            firstInk << vb::inkBounds(*text, entry.scale, pixels);
        else if (text->text == second)
            secondInk << vb::inkBounds(*text, entry.scale, pixels);
    }
    for (const QRectF& a : firstInk)
        for (const QRectF& b : secondInk) {
            const QRectF common = a.intersected(b);
            if (common.width() > 1 && common.height() > 1)
                return true;
        }
    return false;
}
