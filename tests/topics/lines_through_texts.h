// Which of a picture's lines run through the glyphs of its texts: for the mathematics pages'
// tests that keep a figure's strokes off its labels.
#pragma once

#include "platform/graphics/logical_scale.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace korvane::test {

// Whether the segment from a to b passes through the rectangle's inside.
inline bool segmentCrosses(QPointF a, QPointF b, const QRectF& box) {
    // Clipped to the box one side at a time (Liang-Barsky).
    double enter = 0;
    double leave = 1;
    const double delta[2] = {b.x() - a.x(), b.y() - a.y()};
    const double start[2] = {a.x(), a.y()};
    const double low[2] = {box.left(), box.top()};
    const double high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0) {
            if (start[axis] <= low[axis] || start[axis] >= high[axis])
                return false;
            continue;
        }
        double t1 = (low[axis] - start[axis]) / delta[axis];
        double t2 = (high[axis] - start[axis]) / delta[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return enter < leave;
}

// Each line or box side of the picture (in any colour but `ignoredColour`) that runs through the
// glyphs of a text whose wording holds one of `labels` (every text when none are named), as "text:
// x1,y1 x2,y2" in pixels. A glyph box is shrunk a pixel each way, so that a line that only grazes a
// letter's edge does not count.
inline QStringList linesThroughTexts(const vb::PictureBox& picture, const QStringList& labels = {},
                                     std::optional<vb::ColourValue> ignoredColour = std::nullopt) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const QRectF target(QPointF(0, 0), pixels);
    QList<std::pair<QString, QRectF>> inks;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr || text->text.trimmed().isEmpty())
            continue;
        const bool named = labels.isEmpty() ||
                           std::any_of(labels.cbegin(), labels.cend(), [&](const QString& label) {
                               return text->text.contains(label);
                           });
        if (named)
            inks.append(
                {text->text, vb::inkBounds(*text, entry.scale, pixels).adjusted(1, 1, -1, -1)});
    }
    // The strokes: every line, and the four sides of every outlined (not filled) box.
    QList<QLineF> strokes;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const vb::ScaleMapping mapping(entry.scale, target);
        if (const auto* line = std::get_if<vb::LineShape>(&entry.shape)) {
            if (!(ignoredColour && line->colour == *ignoredColour))
                strokes.append({mapping.toTarget(line->from), mapping.toTarget(line->to)});
        } else if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape)) {
            if (box->filledWithLineColour || (ignoredColour && box->colour == *ignoredColour))
                continue;
            const QPointF a = mapping.toTarget(box->corner1);
            const QPointF c = mapping.toTarget(box->corner2);
            const QPointF b(c.x(), a.y());
            const QPointF d(a.x(), c.y());
            strokes += {{a, b}, {b, c}, {c, d}, {d, a}};
        }
    }
    QStringList crossings;
    for (const QLineF& stroke : strokes) {
        for (const auto& [words, ink] : inks) {
            if (!ink.isEmpty() && segmentCrosses(stroke.p1(), stroke.p2(), ink))
                crossings.append(QStringLiteral("%1: %2,%3 %4,%5")
                                     .arg(words)
                                     .arg(stroke.x1())
                                     .arg(stroke.y1())
                                     .arg(stroke.x2())
                                     .arg(stroke.y2()));
        }
    }
    return crossings;
}

} // namespace korvane::test
