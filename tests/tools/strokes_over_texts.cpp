// The strokes drawn through a picture's texts.
#include "tests/tools/strokes_over_texts.h"

#include "platform/forms/convert.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/graphics/text_face.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace layout {

namespace {

struct Segment {
    QPointF from;
    QPointF to;

    QPointF at(double fraction) const { return from + fraction * (to - from); }
};

// A piece of a shape's outline where the pen draws, with what drew it and when.
struct Stroke {
    Segment segment;
    QString shape;
    vb::ColourValue colour = 0;
    int order = 0; // the place of its shape in the draw list
};

// An area a filled shape paints in one colour, in the picture's pixels.
struct Fill {
    QPolygonF area;
    QRectF bounds;
    bool rectangle = false;
    vb::ColourValue colour = 0;
    int order = 0;
    QString shape; // what painted it

    bool contains(const QPointF& point) const {
        return bounds.contains(point) && (rectangle || area.containsPoint(point, Qt::OddEvenFill));
    }
    bool contains(const QRectF& box) const {
        return contains(box.topLeft()) && contains(box.topRight()) && contains(box.bottomLeft()) &&
               contains(box.bottomRight());
    }
    bool contains(const QPolygonF& polygon) const {
        return std::ranges::all_of(polygon,
                                   [this](const QPointF& point) { return contains(point); });
    }
    // Whether the fill paints anything inside the rectangle.
    bool overlaps(const QRectF& box) const {
        if (box.isEmpty() || !bounds.intersects(box))
            return false;
        return rectangle || !area.intersected(QPolygonF(box)).boundingRect().isEmpty();
    }
};

struct ShownText {
    QString text;
    QRectF ink;
    int order = 0;
    const vb::TextShape* shape = nullptr;
};

// A text's ink less the tolerance: what a stroke must reach to be seen crossing it.
QRectF inkInside(const QRectF& ink) {
    return ink.adjusted(PixelTolerance, PixelTolerance, -PixelTolerance, -PixelTolerance);
}

// A text's ink and the touching gap round it: a filled area that reaches it reads as joined
// to the glyphs, as a text would.
QRectF inkReach(const QRectF& ink) {
    return ink.adjusted(-TouchingGap, -TouchingGap, TouchingGap, TouchingGap);
}

// The part of the segment inside the rectangle, as the fractions of its length where it
// enters and leaves it (Liang-Barsky clipping); nothing when it passes outside.
std::optional<std::pair<double, double>> partInside(const Segment& segment, const QRectF& box) {
    if (box.isEmpty())
        return std::nullopt;
    double enter = 0;
    double leave = 1;
    const QPointF& a = segment.from;
    const double dx = segment.to.x() - a.x();
    const double dy = segment.to.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                        box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return std::make_pair(enter, leave);
}

// Whether a stroke is a text's own bar: an overbar (the logic sign of an inverted signal, a
// recurring decimal) or an underline, level along the top or the bottom of its ink and no
// wider than the text and a character either side.
bool decorates(const Segment& segment, const QRectF& ink) {
    const QPointF& a = segment.from;
    const QPointF& b = segment.to;
    if (std::abs(a.y() - b.y()) > PixelTolerance)
        return false;
    const double y = (a.y() + b.y()) / 2;
    const double edge = 0.25 * ink.height();
    const bool alongAnEdge = y <= ink.top() + edge || y >= ink.bottom() - edge;
    const double reach = ink.height();
    const bool asWide = std::min(a.x(), b.x()) >= ink.left() - reach &&
                        std::max(a.x(), b.x()) <= ink.right() + reach;
    return alongAnEdge && asWide;
}

// Whether a filled box is a text's own bar, drawn as a thin box rather than a line: level
// along the top or the bottom of its ink, as a stroke that decorates it is.
bool decorates(const Fill& fill, const QRectF& ink) {
    if (!fill.rectangle || fill.bounds.height() > 2 * PixelTolerance)
        return false;
    const double y = fill.bounds.center().y();
    return decorates(Segment{{fill.bounds.left(), y}, {fill.bounds.right(), y}}, ink);
}

// The colour the pen draws a shape's outline in; none when it draws none.
std::optional<vb::ColourValue> outlineColour(const vb::Shape& shape) {
    if (const auto* line = std::get_if<vb::LineShape>(&shape))
        return line->style == vb::DrawStyle::Transparent ? std::nullopt
                                                         : std::optional(line->colour);
    if (const auto* box = std::get_if<vb::BoxShape>(&shape))
        return box->style == vb::DrawStyle::Transparent ? std::nullopt : std::optional(box->colour);
    if (const auto* circle = std::get_if<vb::CircleShape>(&shape))
        return circle->style == vb::DrawStyle::Transparent ? std::nullopt
                                                           : std::optional(circle->colour);
    return std::nullopt;
}

// The square a point paints, as wide as the pen that set it.
Fill pointFill(const vb::PointShape& point, const vb::DrawEntry& entry, const QSizeF& pixels,
               int order) {
    const QRectF square = vb::pixelBounds(entry, pixels);
    return Fill{QPolygonF(square), square, true, point.colour, order, shapeName(entry.shape)};
}

// The area a shape paints solid, in one colour: a filled box, a whole circle, an ellipse or a
// pie closed by its radii, painted with a solid fill, or a point.
std::optional<Fill> solidFillOf(const vb::DrawEntry& entry, const QSizeF& pixels, int order) {
    if (const auto* point = std::get_if<vb::PointShape>(&entry.shape))
        return pointFill(*point, entry, pixels, order);
    std::optional<vb::ColourValue> colour;
    const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
    if (box != nullptr && opaque(*box))
        colour = box->filledWithLineColour ? box->colour : box->fillColour;
    const auto* circle = std::get_if<vb::CircleShape>(&entry.shape);
    if (circle != nullptr && circle->isClosed() && circle->fillStyle == vb::FillStyle::Solid)
        colour = circle->fillColour;
    const QList<QPolygonF> outlines = vb::pixelOutlines(entry, pixels);
    if (!colour || outlines.isEmpty() || outlines.first().size() < 3)
        return std::nullopt;
    const QPolygonF& area = outlines.first();
    return Fill{
        area,           area.boundingRect(),
        box != nullptr, *colour,
        order,          QStringLiteral("a filled ") + shapeName(entry.shape).section(u' ', 1)};
}

double cross(const QPointF& a, const QPointF& b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Where the segment crosses the edges of `area`, as fractions of its length.
QList<double> edgeCrossings(const Segment& segment, const QPolygonF& area) {
    QList<double> fractions;
    const QPointF along = segment.to - segment.from;
    for (qsizetype i = 0; i < area.size(); ++i) {
        const QPointF& start = area[i];
        const QPointF edge = area[(i + 1) % area.size()] - start;
        const double denominator = cross(along, edge);
        if (denominator == 0)
            continue; // parallel: the pieces either side tell inside from outside
        const QPointF offset = start - segment.from;
        const double t = cross(offset, edge) / denominator;
        const double u = cross(offset, along) / denominator;
        if (t > 0 && t < 1 && u >= 0 && u <= 1)
            fractions << t;
    }
    return fractions;
}

// The pieces of a stroke that a fill drawn after it leaves showing.
QList<Stroke> uncoveredParts(const Stroke& stroke, const Fill& fill) {
    const Segment& segment = stroke.segment;
    if (!vb::touches(QRectF(segment.from, segment.to).normalized(), fill.bounds))
        return {stroke};
    QList<double> cuts = edgeCrossings(segment, fill.area);
    cuts << 0 << 1;
    std::sort(cuts.begin(), cuts.end());
    QList<Stroke> pieces;
    for (qsizetype i = 1; i < cuts.size(); ++i) {
        if (cuts[i] <= cuts[i - 1] || fill.contains(segment.at((cuts[i - 1] + cuts[i]) / 2)))
            continue;
        Stroke piece = stroke;
        piece.segment = {segment.at(cuts[i - 1]), segment.at(cuts[i])};
        pieces << piece;
    }
    return pieces;
}

// The colour a picture shows at `point` before the entry at `order` is drawn: the last solid
// fill painted over it, or the picture's back colour.
QColor colourBeneath(const QList<Fill>& fills, const vb::PictureBox& picture, const QPointF& point,
                     int order) {
    for (auto fill = fills.crbegin(); fill != fills.crend(); ++fill) {
        if (fill->order < order && fill->contains(point))
            return vb::toQColor(fill->colour);
    }
    return vb::toQColor(picture.BackColor());
}

// The last fill painted at `point` before the entry at `order`, among `fills`; none where the
// picture's back colour shows.
const Fill* fillBeneath(const QList<const Fill*>& fills, const QPointF& point, int order) {
    for (auto fill = fills.crbegin(); fill != fills.crend(); ++fill) {
        if ((*fill)->order < order && (*fill)->contains(point))
            return *fill;
    }
    return nullptr;
}

// Where to look at what is painted round a text: every pixel of its reach, edges included,
// and the middle of each fill that reaches it, however small.
QList<QPointF> samplesOf(const QRectF& reach, const QList<const Fill*>& fills) {
    QList<QPointF> samples;
    for (double y = reach.top();; y = std::min(y + 1, reach.bottom())) {
        for (double x = reach.left();; x = std::min(x + 1, reach.right())) {
            samples << QPointF(x, y);
            if (x >= reach.right())
                break;
        }
        if (y >= reach.bottom())
            break;
    }
    for (const Fill* fill : fills) {
        const QPointF middle = fill->bounds.center();
        samples << QPointF(std::clamp(middle.x(), reach.left(), reach.right()),
                           std::clamp(middle.y(), reach.top(), reach.bottom()));
    }
    return samples;
}

// The outlines of a text's glyphs in the picture's pixels, set at its ink and as wide (the
// drawn glyphs are fitted to the pixel grid, the outlines are not): a round glyph in a round fill
// keeps clear of it where the corners of its ink box do not.
QPainterPath glyphOutlines(const ShownText& text) {
    const vb::TextShape& shape = *text.shape;
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, 0), vb::layoutFont(shape.font, shape.dotsPerInch, shape.text),
                   shape.text);
    const QRectF drawn = glyphs.boundingRect();
    if (drawn.isEmpty())
        return glyphs;
    // Fitted to the ink's width alone: the measured height of a short sign (a minus) can
    // exceed its glyph's several times.
    const double scale = text.ink.width() / drawn.width();
    QTransform fit;
    fit.translate(text.ink.left(), text.ink.top());
    fit.scale(scale, scale);
    fit.translate(-drawn.left(), -drawn.top());
    return fit.map(glyphs);
}

// The fill that shows against a text, as what the check names: a text reads cleanly on one
// colour, the colour painted under the middle of its ink, all round its glyphs to the touching
// gap (looked for over the ink's box, then on the glyphs where the box finds another colour). Where
// another colour is painted there (a fill drawn before the text in another colour than the one
// under the text's middle, or the text running off the fill it is written on), the fill painted
// there, or else the one under the middle, shows against the glyphs.
std::optional<QString> fillUnder(const QList<Fill>& allFills, const vb::PictureBox& picture,
                                 const ShownText& text) {
    const QRectF reach = inkReach(text.ink);
    QList<const Fill*> fills; // those drawn before the text that reach it, in drawing order
    for (const Fill& fill : allFills) {
        if (fill.order < text.order && fill.bounds.intersects(reach) && !decorates(fill, text.ink))
            fills << &fill;
    }
    if (fills.isEmpty())
        return std::nullopt;
    const auto colourAt = [&](const Fill* fill) {
        return fill != nullptr ? vb::toQColor(fill->colour) : vb::toQColor(picture.BackColor());
    };
    const Fill* middle = fillBeneath(fills, text.ink.center(), text.order);
    const QColor background = colourAt(middle);
    std::optional<QPainterPath> glyphs; // drawn only where another colour is painted
    for (const QPointF& sample : samplesOf(reach, fills)) {
        const Fill* beneath = fillBeneath(fills, sample, text.order);
        if (colourAt(beneath) == background)
            continue;
        if (!glyphs)
            glyphs = glyphOutlines(text);
        const QRectF near(sample - QPointF(TouchingGap, TouchingGap),
                          QSizeF(2 * TouchingGap, 2 * TouchingGap));
        if (glyphs->intersects(near))
            return (beneath != nullptr ? beneath : middle)->shape;
    }
    return std::nullopt;
}

// The picture's texts as they show and the strokes as they show, read in drawing order; every
// solid fill, and the texts a fill drawn after them paints part of.
struct Drawing {
    QList<ShownText> texts;
    QList<Stroke> strokes;
    QList<Fill> fills;
    QList<StrokeOverText> textsPaintedPartly;
};

Drawing readDrawing(const vb::PictureBox& picture) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    Drawing drawing;
    int order = 0;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        ++order;
        if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            // A text in the colour it is printed on, all over its ink, does not show.
            const QRectF ink = vb::inkBounds(*text, entry.scale, pixels);
            const bool shows =
                std::ranges::any_of(std::array{ink.center(), ink.topLeft(), ink.topRight(),
                                               ink.bottomLeft(), ink.bottomRight()},
                                    [&](const QPointF& point) {
                                        return vb::toQColor(text->colour) !=
                                               colourBeneath(drawing.fills, picture, point, order);
                                    });
            if (shows && !text->text.trimmed().isEmpty())
                drawing.texts.append({text->text.trimmed(), ink, order, text});
            continue;
        }
        // A solid fill paints out what is under it: texts wholly, strokes where they run.
        if (const std::optional<Fill> fill = solidFillOf(entry, pixels, order)) {
            drawing.texts.removeIf(
                [&](const ShownText& shown) { return fill->contains(shown.ink); });
            for (const ShownText& shown : drawing.texts) {
                if (fill->overlaps(inkReach(shown.ink)) && !decorates(*fill, shown.ink))
                    drawing.textsPaintedPartly << StrokeOverText{
                        shown.text, picture.objectName(), fill->shape, QStringLiteral("over")};
            }
            QList<Stroke> showing;
            for (const Stroke& stroke : drawing.strokes)
                showing << uncoveredParts(stroke, *fill);
            drawing.strokes = showing;
            drawing.fills << *fill;
        }
        const std::optional<vb::ColourValue> colour = outlineColour(entry.shape);
        if (!colour)
            continue;
        for (const QPolygonF& outline : vb::pixelOutlines(entry, pixels)) {
            for (qsizetype i = 1; i < outline.size(); ++i)
                drawing.strokes.append(
                    {{outline[i - 1], outline[i]}, shapeName(entry.shape), *colour, order});
        }
    }
    return drawing;
}

} // namespace

QString shapeName(const vb::Shape& shape) {
    struct Namer {
        QString operator()(const vb::LineShape&) const { return QStringLiteral("a line"); }
        QString operator()(const vb::BoxShape&) const { return QStringLiteral("a box"); }
        QString operator()(const vb::CircleShape& circle) const {
            return circle.arc ? QStringLiteral("an arc") : QStringLiteral("a circle");
        }
        QString operator()(const vb::PointShape&) const { return QStringLiteral("a point"); }
        QString operator()(const vb::TextShape& text) const {
            return QStringLiteral("\"%1\"").arg(text.text);
        }
        QString operator()(const vb::PictureShape&) const { return QStringLiteral("a picture"); }
    };
    return std::visit(Namer{}, shape);
}

bool opaque(const vb::BoxShape& box) {
    return box.filledWithLineColour || box.fillStyle == vb::FillStyle::Solid;
}

bool textsTouch(const QRectF& a, const QRectF& b) {
    const double across = std::max(a.left() - b.right(), b.left() - a.right());
    const double down = std::max(a.top() - b.bottom(), b.top() - a.bottom());
    return std::max(across, down) <= TouchingGap;
}

QString StrokeOverText::fault() const {
    return QStringLiteral("\"%1\" in %2").arg(text, picture);
}

QString StrokeOverText::described() const {
    return QStringLiteral("%1 (drawn %2 it: %3)").arg(fault(), relation, shape);
}

QList<StrokeOverText> strokesOverTexts(const vb::PictureBox& picture) {
    const Drawing drawing = readDrawing(picture);
    // A stroke drawn before the text, in the colour it was drawn on, does not show under it.
    const auto shows = [&](const Stroke& stroke, const ShownText& text, double at) {
        return stroke.order > text.order ||
               vb::toQColor(stroke.colour) !=
                   colourBeneath(drawing.fills, picture, stroke.segment.at(at), stroke.order);
    };
    QList<StrokeOverText> crossed = drawing.textsPaintedPartly;
    for (const ShownText& text : drawing.texts) {
        const QRectF inside = inkInside(text.ink);
        const auto through = std::ranges::find_if(drawing.strokes, [&](const Stroke& stroke) {
            const auto part = partInside(stroke.segment, inside);
            return part && !decorates(stroke.segment, text.ink) &&
                   shows(stroke, text, (part->first + part->second) / 2);
        });
        if (through != drawing.strokes.end()) {
            crossed << StrokeOverText{text.text, picture.objectName(), through->shape};
            continue;
        }
        if (const std::optional<QString> under = fillUnder(drawing.fills, picture, text))
            crossed << StrokeOverText{text.text, picture.objectName(), *under,
                                      QStringLiteral("under")};
    }
    return crossed;
}

} // namespace layout
