#include "topics/triangles/figure_labels.h"

#include "common/drawing/line_gaps.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/shared_state.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The box the text's glyphs take printed at (0, 0), in the drawing's own frame (before
// XOffset and YScale).
QRectF glyphBox(const QString& text, TextStyle style) {
    const QRectF ink = TextInkBox(0, 0, text, style.size, style.bold, 0);
    const double scale = YScale != 0 ? YScale : 1.0;
    return QRectF(QPointF(ink.left() - XOffset, ink.top() / scale),
                  QPointF(ink.right() - XOffset, ink.bottom() / scale));
}

QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 0);
}

// How far the centre of a box of these half sizes must stand from a line with this unit
// normal for the box to just touch it.
double reachAlong(QPointF normal, double halfWidth, double halfHeight) {
    return std::abs(normal.x()) * halfWidth + std::abs(normal.y()) * halfHeight;
}

QPointF printPointFor(QPointF centre, const QRectF& box) {
    return centre - box.center();
}

// The least and greatest distance from the origin of a box of these half sizes about `centre`.
std::pair<double, double> distanceRange(QPointF centre, double halfWidth, double halfHeight) {
    const double nearX = std::max(0.0, std::abs(centre.x()) - halfWidth);
    const double nearY = std::max(0.0, std::abs(centre.y()) - halfHeight);
    const double farX = std::abs(centre.x()) + halfWidth;
    const double farY = std::abs(centre.y()) + halfHeight;
    return {std::hypot(nearX, nearY), std::hypot(farX, farY)};
}

} // namespace

QPointF sideLabelPoint(QPointF from, QPointF to, QPointF inside, const QString& text,
                       TextStyle style, double gap) {
    const QRectF box = glyphBox(text, style);
    const QPointF along = unit(to - from);
    QPointF normal(-along.y(), along.x());
    const QPointF middle = (from + to) / 2;
    const QPointF towardsInside = inside - middle;
    if (normal.x() * towardsInside.x() + normal.y() * towardsInside.y() > 0)
        normal = -normal;
    const double reach = reachAlong(normal, box.width() / 2, box.height() / 2) + gap;
    return printPointFor(middle + normal * reach, box);
}

QPointF cornerLabelPoint(QPointF corner, QPointF first, QPointF second, const QString& text,
                         TextStyle style, double distance, double gap,
                         std::span<const QPointF> marks, double markRadius) {
    const QRectF box = glyphBox(text, style);
    const QPointF toFirst = unit(first - corner);
    const QPointF toSecond = unit(second - corner);
    const double halfWidth = box.width() / 2;
    const double halfHeight = box.height() / 2;
    const double opening = std::abs(toFirst.x() * toSecond.y() - toFirst.y() * toSecond.x());
    const bool sidesApart = toFirst.x() * toSecond.x() + toFirst.y() * toSecond.y() < 0;
    if (toFirst.isNull() || toSecond.isNull() || (opening < 0.05 && !sidesApart)) {
        // A flat figure: the corner has no opening to stand in, so the name stands beside
        // its line, a corner whose first side has no length on the other side from one whose
        // second side has none, so that two corners at one point keep apart.
        QPointF along = toFirst.isNull() ? toSecond : toFirst;
        if (along.isNull())
            along = QPointF(1, 0);
        QPointF across(along.y(), -along.x());
        if (toFirst.isNull())
            across = -across;
        const double reach = reachAlong(across, halfWidth, halfHeight) + gap;
        return printPointFor(corner + along * distance + across * reach, box);
    }
    QPointF bisector = unit(toFirst + toSecond);
    if (sidesApart && opening < 0.05) // a straight angle: stand off the line
        bisector = QPointF(toFirst.y(), -toFirst.x());
    // The centre's distance from each side is its distance along the bisector times the sine
    // of half the corner's angle.
    const double halfAngleSine = std::abs(toFirst.x() * bisector.y() - toFirst.y() * bisector.x());
    double along = distance;
    for (const QPointF side : {toFirst, toSecond}) {
        const QPointF normal(-side.y(), side.x());
        const double needed = reachAlong(normal, halfWidth, halfHeight) + gap;
        along = std::max(along, needed / halfAngleSine);
    }
    // Further along the bisector the name keeps its distance from both sides; it goes as far as
    // it must to stand clear of every angle mark, wholly within or beyond each.
    const auto clearOfMarks = [&](double at) {
        const QPointF centre = corner + bisector * at;
        return std::all_of(marks.begin(), marks.end(), [&](QPointF mark) {
            const auto [nearest, farthest] = distanceRange(centre - mark, halfWidth, halfHeight);
            return farthest <= markRadius - gap || nearest >= markRadius + gap;
        });
    };
    if (markRadius > 0) {
        constexpr double Step = 0.25;
        const double furthest = along + 4 * markRadius;
        double at = along;
        while (at <= furthest && !clearOfMarks(at))
            at += Step;
        if (at <= furthest)
            along = at;
    }
    return printPointFor(corner + bisector * along, box);
}

QRectF labelBox(QPointF printPoint, const QString& text, TextStyle style) {
    return glyphBox(text, style).translated(printPoint).adjusted(-1, -1, 1, 1);
}

void lineAroundLabels(std::int16_t style, QPointF from, QPointF to, std::int32_t colour,
                      std::span<const QRectF> labels) {
    lineAroundGaps(style, from, to, colour, labels);
}

QList<FigureLabel> polygonLabels(std::span<const QPointF> corners,
                                 std::span<const FigureText> cornerTexts,
                                 std::span<const FigureText> sideTexts,
                                 std::span<const QLineF> others, double markRadius) {
    QList<FigureLabel> labels;
    const std::size_t count = corners.size();
    if (count < 3)
        return labels;
    QPointF inside(0, 0);
    for (const QPointF corner : corners)
        inside += corner;
    inside /= static_cast<double>(count);
    for (std::size_t k = 0; k < count && k < cornerTexts.size(); ++k) {
        const TextStyle style = plainText(cornerTexts[k].colour);
        const QPointF before = corners[(k + count - 1) % count];
        const QPointF after = corners[(k + 1) % count];
        labels.append({cornerLabelPoint(corners[k], before, after, cornerTexts[k].text, style, 12,
                                        2, corners, markRadius),
                       cornerTexts[k].text, style});
    }
    for (std::size_t k = 0; k < count && k < sideTexts.size(); ++k) {
        const TextStyle style = plainText(sideTexts[k].colour);
        const QPointF from = corners[k];
        const QPointF to = corners[(k + 1) % count];
        QPointF at = sideLabelPoint(from, to, inside, sideTexts[k].text, style);
        const QRectF box = labelBox(at, sideTexts[k].text, style);
        const bool crossed = std::any_of(others.begin(), others.end(), [&](const QLineF& line) {
            return lineMeetsBox(line.p1(), line.p2(), box);
        });
        if (crossed) // inside the side: a point beyond the side stands for the figure's inside
            at = sideLabelPoint(from, to, from + to - inside, sideTexts[k].text, style);
        labels.append({at, sideTexts[k].text, style});
    }
    return labels;
}

QList<QRectF> boxesOf(const QList<FigureLabel>& labels) {
    QList<QRectF> boxes;
    for (const FigureLabel& label : labels)
        boxes.append(labelBox(label.at, label.text, label.style));
    return boxes;
}

void drawLabels(const QList<FigureLabel>& labels) {
    for (const FigureLabel& label : labels)
        draw::text(static_cast<std::int16_t>(std::lround(label.at.x())),
                   static_cast<std::int16_t>(std::lround(label.at.y())), label.text, label.style);
}

bool lineMeetsBox(QPointF from, QPointF to, const QRectF& box) {
    return stretchInside(from, to, box).has_value();
}

QPointF endShortOf(QPointF from, QPointF to, std::span<const QRectF> labels) {
    double end = 1;
    for (const QRectF& label : labels) {
        if (const auto inside = stretchInside(from, to, label))
            end = std::min(end, inside->first);
    }
    return from + (to - from) * end;
}
