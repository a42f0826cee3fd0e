// Rendering of lines, boxes, circles, points, texts and pictures from the draw list.
#include "platform/graphics/draw_renderer.h"

#include "platform/graphics/circle_path.h"
#include "platform/graphics/text_face.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vb {

namespace {

constexpr double HatchSpacingPixels = 8.0;

// The mapping of one entry's logical scale onto the target, with the painter units that one
// picture pixel takes along each axis.
struct Frame {
    ScaleMapping map;
    double unitsPerPixelX;
    double unitsPerPixelY;
    QRectF visible;
    bool snap;

    double unitsPerPixel() const { return (unitsPerPixelX + unitsPerPixelY) / 2; }
};

Frame frameFor(const DrawEntry& entry, const RenderTarget& target) {
    const double pixelsX = std::max(1.0, target.picturePixels.width());
    const double pixelsY = std::max(1.0, target.picturePixels.height());
    return Frame{ScaleMapping(entry.scale, target.rect), std::abs(target.rect.width()) / pixelsX,
                 std::abs(target.rect.height()) / pixelsY, target.rect.normalized(),
                 target.snapToPixels};
}

// A coordinate on the pixel grid: a pen of odd width runs through the middle of the pixel
// the coordinate falls in, one of even width along its edge.
double snapped(double value, double penWidth, bool snap) {
    if (!snap)
        return value;
    const bool oddWidth = std::lround(penWidth) % 2 == 1;
    return std::round(value) + (oddWidth ? 0.5 : 0.0);
}

QPointF snapped(const QPointF& point, double penWidth, bool snap) {
    return {snapped(point.x(), penWidth, snap), snapped(point.y(), penWidth, snap)};
}

QPen makePen(ColourValue colour, int widthPixels, DrawStyle style, double unitsPerPixel) {
    QPen pen(toQColor(colour));
    pen.setWidthF(widthPixels * unitsPerPixel);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(widthPixels == 1 ? Qt::SquareCap : Qt::RoundCap);
    // Dash patterns are in pen widths; broken styles only ever have a width of one pixel.
    switch (style) {
    case DrawStyle::Dash:
        pen.setDashPattern({18, 6});
        break;
    case DrawStyle::Dot:
        pen.setDashPattern({3, 3});
        break;
    case DrawStyle::DashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case DrawStyle::DashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        return pen;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

double penWidthUnits(int widthPixels, const Frame& frame) {
    return widthPixels * frame.unitsPerPixel();
}

// The lines of a hatched fill style across `box`, spaced on the picture's grid so that
// neighbouring areas' hatching lines up.
std::vector<QLineF> hatchLines(const QRectF& box, FillStyle style, double spacing,
                               const Frame& frame) {
    const double offset = frame.snap ? 0.5 : 0.0;
    const QPointF origin = frame.visible.topLeft() + QPointF(offset, offset);
    const auto firstStep = [spacing](double from, double originValue) {
        return originValue + std::ceil((from - originValue) / spacing) * spacing;
    };
    std::vector<QLineF> lines;
    const bool horizontal = style == FillStyle::HorizontalLine || style == FillStyle::Cross;
    const bool vertical = style == FillStyle::VerticalLine || style == FillStyle::Cross;
    const bool upward = style == FillStyle::UpwardDiagonal || style == FillStyle::DiagonalCross;
    const bool downward = style == FillStyle::DownwardDiagonal || style == FillStyle::DiagonalCross;
    if (horizontal) {
        for (double y = firstStep(box.top(), origin.y()); y <= box.bottom(); y += spacing)
            lines.emplace_back(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    if (vertical) {
        for (double x = firstStep(box.left(), origin.x()); x <= box.right(); x += spacing)
            lines.emplace_back(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    if (upward) { // lines x + y = c, rising to the right
        const double originSum = origin.x() + origin.y();
        for (double c = firstStep(box.left() + box.top(), originSum);
             c <= box.right() + box.bottom(); c += spacing)
            lines.emplace_back(QPointF(c - box.bottom(), box.bottom()),
                               QPointF(c - box.top(), box.top()));
    }
    if (downward) { // lines x - y = c, falling to the right
        const double originDifference = origin.x() - origin.y();
        for (double c = firstStep(box.left() - box.bottom(), originDifference);
             c <= box.right() - box.top(); c += spacing)
            lines.emplace_back(QPointF(c + box.top(), box.top()),
                               QPointF(c + box.bottom(), box.bottom()));
    }
    return lines;
}

void drawClippedLines(QPainter& painter, const QPainterPath& area, const QPen& pen,
                      const std::vector<QLineF>& lines) {
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(pen);
    for (const QLineF& line : lines)
        painter.drawLine(line);
}

// Whether the painter draws one to one on the pixels of an image, in copy pen: there a hatch
// can be drawn on a small tile and laid on the image unchanged. A widget's painter draws on
// its window's image on screen, the whole window high, where the tile saves the most.
bool drawsOnImagePixels(const QPainter& painter, const Frame& frame) {
    const QPaintDevice* device = painter.device();
    return frame.snap && device != nullptr &&
           (device->devType() == QInternal::Image || device->devType() == QInternal::Widget) &&
           device->devicePixelRatio() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Qt clips every line to a curved area at a cost that grows with the height of the whole
// image, which made hatching a large picture slow. The lines are drawn instead on a
// transparent tile that holds them whole, shifted by whole pixels and cut where the image
// cuts them, so that the same path clips the same lines to the same pixels; the part of the
// tile around the area is then laid on the picture.
void drawHatchOnTile(QPainter& painter, const QPainterPath& area, const QRectF& box,
                     const QPen& pen, const std::vector<QLineF>& lines) {
    constexpr int MarginPixels = 2;
    const QTransform& toDevice = painter.worldTransform();
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    QRectF extent = box;
    for (const QLineF& line : lines)
        extent |= QRectF(line.p1(), line.p2()).normalized();
    const QRect tileRect = toDevice.mapRect(extent)
                               .toAlignedRect()
                               .adjusted(-MarginPixels, -MarginPixels, MarginPixels, MarginPixels)
                               .intersected(device);
    const QRect shownRect = toDevice.mapRect(box)
                                .toAlignedRect()
                                .adjusted(-MarginPixels, -MarginPixels, MarginPixels, MarginPixels)
                                .intersected(tileRect);
    QImage tile(tileRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (shownRect.isEmpty() || tile.isNull()) {
        drawClippedLines(painter, area, pen, lines);
        return;
    }
    tile.fill(Qt::transparent);
    {
        QPainter tilePainter(&tile);
        tilePainter.setRenderHint(QPainter::Antialiasing, false);
        tilePainter.setWorldTransform(toDevice *
                                      QTransform::fromTranslate(-tileRect.left(), -tileRect.top()));
        drawClippedLines(tilePainter, area, pen, lines);
    }
    painter.resetTransform();
    painter.drawImage(shownRect.topLeft(), tile, shownRect.translated(-tileRect.topLeft()));
}

// Parallel lines across `area`, clipped to it: the hatched fill styles.
void hatch(QPainter& painter, const QPainterPath& area, FillStyle style, const QColor& colour,
           const Frame& frame) {
    const QRectF box = area.boundingRect().intersected(frame.visible);
    const double spacing = HatchSpacingPixels * frame.unitsPerPixel();
    if (box.isEmpty() || !(spacing > 0) || !std::isfinite(spacing))
        return;
    QPen pen(colour);
    pen.setWidthF(frame.unitsPerPixel());
    pen.setCapStyle(Qt::FlatCap);
    const std::vector<QLineF> lines = hatchLines(box, style, spacing, frame);
    painter.save();
    if (drawsOnImagePixels(painter, frame))
        drawHatchOnTile(painter, area, box, pen, lines);
    else
        drawClippedLines(painter, area, pen, lines);
    painter.restore();
}

void fillArea(QPainter& painter, const QPainterPath& area, ColourValue colour, FillStyle style,
              const Frame& frame) {
    if (style == FillStyle::Transparent)
        return;
    if (style == FillStyle::Solid) {
        painter.fillPath(area, toQColor(colour));
        return;
    }
    hatch(painter, area, style, toQColor(colour), frame);
}

void stroke(QPainter& painter, const QPainterPath& outline, const QPen& pen) {
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void renderShape(QPainter& painter, const LineShape& line, const Frame& frame) {
    if (line.style == DrawStyle::Transparent)
        return;
    const QPen pen = makePen(line.colour, line.widthPixels, line.style, frame.unitsPerPixel());
    painter.setPen(pen);
    painter.drawLine(snapped(frame.map.toTarget(line.from), pen.widthF(), frame.snap),
                     snapped(frame.map.toTarget(line.to), pen.widthF(), frame.snap));
}

void renderShape(QPainter& painter, const BoxShape& box, const Frame& frame) {
    const QRectF corners =
        QRectF(frame.map.toTarget(box.corner1), frame.map.toTarget(box.corner2)).normalized();
    const double penWidth = penWidthUnits(box.widthPixels, frame);
    // The interior covers the pixels the outline runs through, from corner to corner.
    QRectF interior = corners;
    if (frame.snap) {
        interior =
            QRectF(QPointF(std::round(corners.left()), std::round(corners.top())),
                   QPointF(std::round(corners.right()) + 1, std::round(corners.bottom()) + 1));
    }
    QRectF outline(snapped(corners.topLeft(), penWidth, frame.snap),
                   snapped(corners.bottomRight(), penWidth, frame.snap));
    if (box.style == DrawStyle::InsideSolid && box.widthPixels > 1) {
        const double inset = std::min({penWidth / 2, outline.width() / 2, outline.height() / 2});
        outline.adjust(inset, inset, -inset, -inset);
    }

    QPainterPath interiorPath;
    interiorPath.addRect(interior);
    if (box.filledWithLineColour)
        fillArea(painter, interiorPath, box.colour, FillStyle::Solid, frame);
    else
        fillArea(painter, interiorPath, box.fillColour, box.fillStyle, frame);

    if (box.style == DrawStyle::Transparent)
        return;
    QPainterPath outlinePath;
    outlinePath.addRect(outline);
    stroke(painter, outlinePath,
           makePen(box.colour, box.widthPixels, box.style, frame.unitsPerPixel()));
}

void renderShape(QPainter& painter, const CircleShape& circle, const Frame& frame) {
    const double penWidth = penWidthUnits(circle.widthPixels, frame);
    const QPointF centre = snapped(frame.map.toTarget(circle.centre), penWidth, frame.snap);
    // The radius is measured along x; the circle is round in pixels, whatever the scale.
    const double pixelsPerUnitX = std::abs(frame.map.xFactor()) / frame.unitsPerPixelX;
    const double radiusPixels = std::abs(circle.radius) * pixelsPerUnitX;
    const double aspect = std::abs(circle.aspect);
    const double halfWidthPixels = aspect <= 1 ? radiusPixels : radiusPixels / aspect;
    const double halfHeightPixels = aspect <= 1 ? radiusPixels * aspect : radiusPixels;
    const double halfWidth = halfWidthPixels * frame.unitsPerPixelX;
    const double halfHeight = halfHeightPixels * frame.unitsPerPixelY;
    const QRectF ellipse(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth,
                         2 * halfHeight);

    if (circle.isClosed())
        fillArea(painter, circlePath(ellipse, centre, circle.arc), circle.fillColour,
                 circle.fillStyle, frame);
    if (circle.style == DrawStyle::Transparent)
        return;
    QRectF outlineEllipse = ellipse;
    if (circle.style == DrawStyle::InsideSolid && circle.widthPixels > 1 && circle.isClosed()) {
        const double inset = std::min({penWidth / 2, halfWidth, halfHeight});
        outlineEllipse.adjust(inset, inset, -inset, -inset);
    }
    stroke(painter, circlePath(outlineEllipse, centre, circle.arc),
           makePen(circle.colour, circle.widthPixels, circle.style, frame.unitsPerPixel()));
}

void renderShape(QPainter& painter, const PointShape& point, const Frame& frame) {
    const QPointF at = frame.map.toTarget(point.at);
    const QColor colour = toQColor(point.colour);
    if (frame.snap && point.sizePixels == 1) {
        painter.fillRect(QRectF(std::round(at.x()), std::round(at.y()), 1, 1), colour);
        return;
    }
    const double diameter = penWidthUnits(point.sizePixels, frame);
    const QPointF centre = snapped(at, diameter, frame.snap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

// Qt widens an absolute letter spacing by the ratio of the device's resolution to the
// screen's, although the painter is already scaled from dots to the device. Undone here, the
// spacing stays the dot it was measured as; otherwise a printed page spreads small text a
// letter's width apart.
QFont fontForDevice(QFont font, const QPaintDevice* device) {
    if (font.letterSpacing() == 0 || device == nullptr || device->logicalDpiX() <= 0)
        return font;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi =
        screen != nullptr ? std::round(screen->logicalDotsPerInchX()) : PictureDotsPerInch;
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          font.letterSpacing() * screenDpi / device->logicalDpiX());
    return font;
}

// Whether a dot of the picture's grid covers more than a device pixel and a half, as on a
// printer's page or a picture stretched well beyond its size.
bool isMagnified(const QPainter& painter) {
    constexpr double MagnifiedDevicePixelsPerDot = 1.5;
    const QTransform transform = painter.combinedTransform();
    return std::hypot(transform.m11(), transform.m12()) > MagnifiedDevicePixelsPerDot;
}

// A small text's layout font is fitted to the grid of dots: its letters are widened to whole
// dots, and their advances with them, some by a good part of a dot. Magnified, as on paper,
// the fitted shapes give way to the face's own, narrower in some letters than their fitted
// advances: drawn from the left of each advance they would stand unevenly apart ("Am ps").
// Each letter's own shape is centred in the room the fitted font gives it, where it stands on
// the screen; the letters go in one run, so that the page keeps the text as text.
void drawFittedTextMagnified(QPainter& painter, const QFont& fitted, const QString& text) {
    QFont unfitted = fitted;
    unfitted.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont ownShapes = QRawFont::fromFont(unfitted);
    QTextLayout layout(text, fitted);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const double end = line.naturalTextWidth();
    for (QGlyphRun run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        QList<QPointF> positions = run.positions();
        const QList<QPointF> ownAdvances = ownShapes.advancesForGlyphIndexes(glyphs);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const double next = i + 1 < positions.size() ? positions[i + 1].x() : end;
            const double room = next - positions[i].x();
            positions[i].rx() += (room - ownAdvances.value(i).x()) / 2;
        }
        run.setPositions(positions);
        run.setRawFont(ownShapes);
        run.setUnderline(false); // drawn once under the whole text, not under each letter
        painter.drawGlyphRun(QPointF(0, -line.ascent()), run);
    }
    if (fitted.underline()) {
        const QFontMetricsF metrics(unfitted);
        const double thickness = metrics.lineWidth();
        painter.fillRect(QRectF(0, metrics.underlinePos() - thickness / 2, end, thickness),
                         painter.pen().color());
    }
}

void renderShape(QPainter& painter, const TextShape& text, const Frame& frame) {
    // The text is drawn in its layout font, scaled from its grid of dots to the painter, so
    // that it takes the room it was measured to take on every device.
    const double dotsPerPixel = text.dotsPerInch / PictureDotsPerInch;
    const double scaleX = frame.unitsPerPixelX / dotsPerPixel;
    const double scaleY = frame.unitsPerPixelY / dotsPerPixel;
    const QPointF topLeft = frame.map.toTarget(text.topLeft);
    double x = topLeft.x();
    double baseline = topLeft.y() + ascentDots(text.font, text.dotsPerInch) * scaleY;
    if (frame.snap) {
        x = std::round(x);
        baseline = std::round(baseline);
    }
    painter.translate(x, baseline);
    painter.scale(scaleX, scaleY);
    const QFont font = layoutFont(text.font, text.dotsPerInch, text.text);
    painter.setPen(toQColor(text.colour));
    if (font.hintingPreference() == QFont::PreferFullHinting && isMagnified(painter)) {
        drawFittedTextMagnified(painter, font, text.text);
        return;
    }
    painter.setFont(fontForDevice(font, painter.device()));
    painter.drawText(QPointF(0, 0), text.text);
}

void renderShape(QPainter& painter, const PictureShape& shape, const Frame& frame) {
    const QRectF area(frame.map.toTarget(shape.area.topLeft()),
                      frame.map.toTarget(shape.area.bottomRight()));
    shape.picture.paint(painter, area.normalized());
}

QPainter::CompositionMode compositionOf(DrawMode mode) {
    switch (mode) {
    case DrawMode::MergePen:
        return QPainter::RasterOp_SourceOrDestination;
    case DrawMode::MaskNotPen:
        return QPainter::RasterOp_NotSourceAndDestination;
    case DrawMode::CopyPen:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace

RenderTarget makeRenderTarget(const QPainter& painter, const QRectF& rect,
                              const QSizeF& picturePixels) {
    const auto isWhole = [](double value) { return value == std::round(value); };
    const QTransform transform = painter.worldTransform();
    const bool oneToOne = std::abs(rect.width() - picturePixels.width()) < 1e-9 &&
                          std::abs(rect.height() - picturePixels.height()) < 1e-9;
    const bool wholeShift = transform.type() <= QTransform::TxTranslate &&
                            isWhole(transform.dx()) && isWhole(transform.dy()) &&
                            isWhole(rect.left()) && isWhole(rect.top());
    return RenderTarget{rect, picturePixels, oneToOne && wholeShift};
}

void renderBackground(QPainter& painter, ColourValue backColour, const Picture& background,
                      const RenderTarget& target) {
    painter.fillRect(target.rect, toQColor(backColour));
    if (background.isNull())
        return;
    const double unitsPerPixelX = target.rect.width() / std::max(1.0, target.picturePixels.width());
    const double unitsPerPixelY =
        target.rect.height() / std::max(1.0, target.picturePixels.height());
    const QSizeF size(background.size().width() * unitsPerPixelX,
                      background.size().height() * unitsPerPixelY);
    painter.save();
    painter.setClipRect(target.rect, Qt::IntersectClip);
    background.paint(painter, QRectF(target.rect.topLeft(), size));
    painter.restore();
}

void renderEntry(QPainter& painter, const DrawEntry& entry, const RenderTarget& target) {
    if (target.rect.width() == 0 || target.rect.height() == 0)
        return; // nothing of the picture shows
    const Frame frame = frameFor(entry, target);
    if (const auto* line = std::get_if<LineShape>(&entry.shape);
        line != nullptr && entry.mode == DrawMode::CopyPen) {
        // A line changes only the pen and the smoothing. Drawings hold thousands of lines, and
        // putting those two back by hand costs a fraction of saving the whole painter state.
        const QPen pen = painter.pen();
        const bool smoothed = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        renderShape(painter, *line, frame);
        painter.setRenderHint(QPainter::Antialiasing, smoothed);
        painter.setPen(pen);
        return;
    }
    painter.save();
    // Shapes are drawn without antialiasing: the drawings erase a shape by drawing it again in
    // the background colour, which leaves a fringe of blended pixels when edges are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (entry.mode != DrawMode::CopyPen)
        painter.setCompositionMode(compositionOf(entry.mode));
    std::visit([&](const auto& shape) { renderShape(painter, shape, frame); }, entry.shape);
    painter.restore();
}

} // namespace vb
