// The picture surface: pen state, drawing operations, text and the on-screen rendering.
#include "platform/graphics/picture_box.h"

#include "platform/forms/property_errors.h"
#include "platform/graphics/drag_outline.h"
#include "platform/graphics/draw_renderer.h"
#include "platform/graphics/drawing_picture.h"
#include "platform/graphics/hidden_shapes.h"
#include "platform/graphics/redraw_damage.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/vb_error.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <unordered_map>

namespace vb {

namespace {

// Past this many shapes without a Cls (an animation that never clears), the drawing so far
// is kept as one bitmap, so that memory and redraw time stay bounded.
constexpr int MaxDrawListEntries = 20000;

// Pixel coordinates are 32-bit in the original; beyond that drawing overflows.
constexpr double MaxPixelCoordinate = 2147483647.0;

// Angles are accepted up to two pi either way; single-precision callers may pass a hair more.
constexpr double MaxAngle = 2 * std::numbers::pi + 1e-6;

constexpr int MaxDrawWidth = 32767;

QMdiSubWindow* subWindowOf(const QWidget& widget) {
    for (QWidget* parent = widget.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parent))
            return subWindow;
    }
    return nullptr;
}

QMdiArea* mdiAreaOf(const QWidget& widget) {
    const QMdiSubWindow* subWindow = subWindowOf(widget);
    return subWindow != nullptr ? subWindow->mdiArea() : nullptr;
}

// Only a picture the user sees on the window in front keeps an image of its drawing; one on
// a hidden window or a window behind is painted from its draw list when it has to be, so
// that a program with many windows open holds one image per shown picture, not one per
// picture.
bool isShownInFront(const QWidget& picture) {
    if (!picture.isVisible())
        return false;
    const QMdiArea* area = mdiAreaOf(picture);
    return area == nullptr || area->currentSubWindow() == subWindowOf(picture);
}

// Past this many shapes a picture in front keeps an image of its drawing, as painting the
// whole list again at each repaint would cost more than the image's room.
constexpr int MostShapesPaintedFromTheList = 2000;

// A picture in front keeps an image only where the image earns its room: a drawing that
// combines with the pixels beneath it (a draw mode other than copy pen, which only a bitmap
// shows), or a long one. Any other picture paints from its draw list the parts a paint asks
// for: the window's own surface already holds its pixels, so an image of them was a second
// copy, several megabytes with a few windows open.
bool keepsImage(const PictureBox& picture) {
    const DrawList& list = picture.drawList();
    return isShownInFront(picture) &&
           (list.size() > MostShapesPaintedFromTheList || list.usesRasterOperations());
}

// What a picture does when another window comes to the front, or its own does, or when it is
// hidden. Its drawing has not changed, so neither have its pixels on screen: a picture going
// behind or out of sight gives up its image without a repaint (a paint from its draw list
// shows the same pixels), and one coming to the front makes its image at its next paint. The
// parts a window uncovers are repainted at the client area's own request.
class ShownImageWatch : public QObject {
public:
    // `frontChanged` when the window in front changes, `hidden` when the picture is hidden
    // (itself or with its window).
    ShownImageWatch(QWidget& picture, std::function<void()> frontChanged,
                    std::function<void()> hidden)
        : QObject(&picture)
        , frontChanged_(std::move(frontChanged))
        , hidden_(std::move(hidden)) {
        setObjectName(QLatin1String(Name));
        picture.installEventFilter(this);
    }

    void frontWindowChanged() { frontChanged_(); }

    static constexpr const char* Name = "shownImageWatch";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            hidden_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> frontChanged_;
    std::function<void()> hidden_;
};

// The picture's watch, made the first time.
ShownImageWatch& shownImageWatch(QWidget& picture, const std::function<void()>& frontChanged,
                                 const std::function<void()>& hidden) {
    QObject* found = picture.findChild<QObject*>(QLatin1String(ShownImageWatch::Name),
                                                 Qt::FindDirectChildrenOnly);
    if (found != nullptr)
        return *static_cast<ShownImageWatch*>(found);
    return *new ShownImageWatch(picture, frontChanged, hidden); // owned by the picture
}

// A picture that goes behind another window or out of sight keeps its drawing as it stands
// until it is shown in front again, and such pictures hold most of what a session has drawn:
// its list gives up the room it grew into for entries to come (up to half again its size).
void releaseUnusedRoom(DrawList& list) {
    if (list.entries().capacity() > list.entries().size())
        list = DrawList(list); // a copy takes the room of its entries and no more
}

// The back colour, background picture and `entries`, at the picture's size.
void renderDrawing(QPainter& painter, const PictureBox& picture,
                   std::span<const DrawEntry> entries) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const RenderTarget target = makeRenderTarget(painter, QRectF(QPointF(0, 0), pixels), pixels);
    renderBackground(painter, picture.BackColor(), picture.Picture(), target);
    for (const DrawEntry& entry : entries)
        renderEntry(painter, entry, target);
}

// The painters kept open on the images of shown pictures between one paint and the next: a
// redraw adds its shapes one by one, and opening a painter for each shape cost a third of
// drawing them. A picture's painter is closed before its image is shown, replaced or dropped.
class ImagePainters {
public:
    QPainter& on(const PictureBox& picture, QImage& image) {
        std::unique_ptr<QPainter>& painter = painters_[&picture];
        if (!painter)
            painter = std::make_unique<QPainter>(&image);
        return *painter;
    }

    void close(const PictureBox& picture) { painters_.erase(&picture); }

private:
    std::unordered_map<const PictureBox*, std::unique_ptr<QPainter>> painters_;
};

ImagePainters& imagePainters() {
    // Never destroyed: a painter must not be ended after the application's teardown.
    static auto* const painters = new ImagePainters;
    return *painters;
}

// The drawing a shown picture's image holds while the picture is cleared and drawn again (a
// redraw): the new shapes are only listed, and the paint that follows rasterises the pixels
// where they differ from the old ones. A redraw that changes one value then repaints that
// value, and one that changes nothing repaints nothing.
struct ShownDrawing {
    ColourValue backColour = 0;
    DrawList entries;
    // The pixels found changed once the redraw had drawn, for the paint that follows as long
    // as nothing is drawn in between.
    std::optional<QRegion> changed;
};

class ShownDrawings {
public:
    const ShownDrawing* of(const PictureBox& picture) const {
        const auto found = drawings_.find(&picture);
        return found != drawings_.end() ? &found->second : nullptr;
    }

    void keep(const PictureBox& picture, ShownDrawing drawing) {
        drawings_.insert_or_assign(&picture, std::move(drawing));
    }

    void drop(const PictureBox& picture) { drawings_.erase(&picture); }

    void noteChanges(const PictureBox& picture, const QRegion& changed) {
        if (const auto found = drawings_.find(&picture); found != drawings_.end())
            found->second.changed = changed;
    }

    // The picture was drawn on since its changes were found.
    void forgetChanges(const PictureBox& picture) {
        if (const auto found = drawings_.find(&picture); found != drawings_.end())
            found->second.changed.reset();
    }

private:
    std::unordered_map<const PictureBox*, ShownDrawing> drawings_;
};

ShownDrawings& shownDrawings() {
    static auto* const drawings = new ShownDrawings;
    return *drawings;
}

// The back colour, background picture and those of `entries` that reach into `area`, drawn
// on the pixels of `area` alone.
void renderDrawingWithin(QPainter& painter, const PictureBox& picture,
                         std::span<const DrawEntry> entries, const QRegion& area) {
    const QSize size(std::max(1, picture.width()), std::max(1, picture.height()));
    const QSizeF pixels(size);
    const RenderTarget target = makeRenderTarget(painter, QRectF(QPointF(0, 0), pixels), pixels);
    painter.setClipRegion(area);
    renderBackground(painter, picture.BackColor(), picture.Picture(), target);
    for (const DrawEntry& entry : entries) {
        if (area.intersects(reachOf(entry, size)))
            renderEntry(painter, entry, target);
    }
}

QSize pictureSize(const PictureBox& picture) {
    return QSize(std::max(1, picture.width()), std::max(1, picture.height()));
}

// The pixels where a picture's drawing differs from the one its image shows.
QRegion changedSinceShown(const PictureBox& picture, const ShownDrawing& shown) {
    if (shown.changed)
        return *shown.changed;
    if (shown.backColour != picture.BackColor())
        return QRegion(QRect(QPoint(0, 0), pictureSize(picture)));
    return changedPixels(shown.entries.entries(), picture.drawList().entries(),
                         pictureSize(picture));
}

// Brings a shown picture's image up to its drawing after a redraw, rasterising only what
// changed; returns the pixels it changed.
QRegion redrawChanges(QImage& image, const PictureBox& picture, const ShownDrawing& shown) {
    const std::span<const DrawEntry> drawn = picture.drawList().entries();
    QPainter painter(&image);
    if (shown.backColour != picture.BackColor()) {
        renderDrawing(painter, picture, drawn);
        return QRegion(QRect(QPoint(0, 0), pictureSize(picture)));
    }
    const QRegion changed = changedSinceShown(picture, shown);
    if (!changed.isEmpty())
        renderDrawingWithin(painter, picture, drawn, changed);
    return changed;
}

// Once a redraw of a shown picture has drawn (the event loop runs again), only the pixels it
// changed are repainted: entering one value repaints that value, not the whole picture and
// whatever the window system copies with it, and a redraw that changes nothing repaints
// nothing.
void repaintChangesAfterRedraw(PictureBox& picture) {
    QMetaObject::invokeMethod(
        &picture,
        [&picture] {
            const ShownDrawing* shown = shownDrawings().of(picture);
            if (shown == nullptr)
                return; // painted since
            if (!isShownInFront(picture)) {
                picture.update(); // it paints from its draw list
                return;
            }
            const QRegion changed = changedSinceShown(picture, *shown);
            if (changed.isEmpty()) {
                shownDrawings().drop(picture); // the image shows this drawing already
                return;
            }
            shownDrawings().noteChanges(picture, changed);
            picture.update(changed);
        },
        Qt::QueuedConnection);
}

// Before a picture in front is cleared for a redraw: the screen (and its image, where it keeps
// one) goes on showing the drawing so far until the paint that follows the redraw.
void keepShownDrawing(PictureBox& picture, ColourValue shownBackColour) {
    if (!isShownInFront(picture) || shownDrawings().of(picture) != nullptr)
        return;
    imagePainters().close(picture);
    shownDrawings().keep(picture, ShownDrawing{shownBackColour, picture.drawList(), std::nullopt});
    repaintChangesAfterRedraw(picture);
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : Control(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() {
    // The widget's own destruction hides it: its watch goes first, with the picture.
    delete findChild<QObject*>(QLatin1String(ShownImageWatch::Name), Qt::FindDirectChildrenOnly);
    imagePainters().close(*this);
    shownDrawings().drop(*this);
}

void PictureBox::SetBackColor(ColourValue colour) {
    keepShownDrawing(*this, backColour_);
    backColour_ = colour;
    drawList_.clear();
    shownDrawings().forgetChanges(*this);
    update();
}

void PictureBox::SetFillStyle(int style) {
    fillStyle_ = fillStyleFromNumber(style);
}

void PictureBox::SetDrawStyle(int style) {
    drawStyle_ = drawStyleFromNumber(style);
}

void PictureBox::SetDrawWidth(int width) {
    if (width < 1 || width > MaxDrawWidth)
        refuseProperty();
    drawWidth_ = width;
}

void PictureBox::SetDrawMode(int mode) {
    drawMode_ = drawModeFromNumber(mode);
}

LogicalScale PictureBox::logicalScale() const {
    if (userScale_)
        return *userScale_;
    const QSize pixels = pixelSize();
    return LogicalScale{0, 0, static_cast<double>(pixels.width()),
                        static_cast<double>(pixels.height()), uniformScale_};
}

void PictureBox::SetUniformScale(bool uniform) {
    uniformScale_ = uniform;
    if (userScale_)
        userScale_->uniform = uniform;
    invalidateBacking();
}

LogicalScale& PictureBox::userScale() {
    if (!userScale_)
        userScale_ = logicalScale();
    return *userScale_;
}

void PictureBox::SetScaleLeft(double left) {
    if (!std::isfinite(left))
        refuseProperty();
    userScale().left = left;
}

void PictureBox::SetScaleTop(double top) {
    if (!std::isfinite(top))
        refuseProperty();
    userScale().top = top;
}

void PictureBox::SetScaleWidth(double width) {
    if (width == 0 || !std::isfinite(width))
        refuseProperty();
    userScale().width = width;
}

void PictureBox::SetScaleHeight(double height) {
    if (height == 0 || !std::isfinite(height))
        refuseProperty();
    userScale().height = height;
}

QSize PictureBox::pixelSize() const {
    return QSize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::Cls() {
    keepShownDrawing(*this, backColour_);
    drawList_.clear();
    shownDrawings().forgetChanges(*this);
    const LogicalScale scale = logicalScale();
    current_ = QPointF(scale.left, scale.top);
    if (shownDrawings().of(*this) == nullptr)
        update(); // else the pixels the redraw changes are repainted once it has drawn
}

QPointF PictureBox::resolve(const PicturePoint& point, const QPointF& origin) const {
    const QPointF given(point.x, point.y);
    return point.step ? origin + given : given;
}

void PictureBox::checkDrawable(const QPointF& logical) const {
    const ScaleMapping map(logicalScale(), QRectF(QPointF(0, 0), QSizeF(pixelSize())));
    const QPointF pixels = map.toTarget(logical);
    const auto fits = [](double value) {
        return std::isfinite(value) && std::abs(value) <= MaxPixelCoordinate;
    };
    if (!fits(pixels.x()) || !fits(pixels.y()))
        throw Error(ErrorNumber::Overflow);
}

void PictureBox::Line(PicturePoint from, PicturePoint to, std::optional<ColourValue> colour,
                      BoxOption option) {
    drawLine(resolve(from, current_), to, colour, option);
}

void PictureBox::LineTo(PicturePoint to, std::optional<ColourValue> colour, BoxOption option) {
    drawLine(current_, to, colour, option);
}

void PictureBox::drawLine(const QPointF& from, const PicturePoint& to,
                          std::optional<ColourValue> colour, BoxOption option) {
    const QPointF end = resolve(to, from);
    checkDrawable(from);
    checkDrawable(end);
    const ColourValue lineColour = colour.value_or(foreColour_);
    const vb::DrawStyle style = effectiveDrawStyle(drawStyle_, drawWidth_);
    if (option == BoxOption::None) {
        addShape(LineShape{from, end, lineColour, drawWidth_, style}, drawMode_);
    } else {
        const bool filled = option == BoxOption::FilledBox;
        addShape(BoxShape{from, end, lineColour, drawWidth_, filled ? vb::DrawStyle::Solid : style,
                          filled, fillColour_, fillStyle_},
                 drawMode_);
    }
    current_ = end;
}

void PictureBox::Circle(PicturePoint centre, double radius, std::optional<ColourValue> colour,
                        std::optional<double> startAngle, std::optional<double> endAngle,
                        std::optional<double> aspect) {
    const QPointF at = resolve(centre, current_);
    checkDrawable(at);
    if (!std::isfinite(radius))
        throw Error(ErrorNumber::Overflow);
    checkDrawable(at + QPointF(radius, 0));
    const double shape = aspect.value_or(1.0);
    if (!std::isfinite(shape))
        throw Error(ErrorNumber::InvalidProcedureCall);

    std::optional<ArcAngles> arc;
    if (startAngle || endAngle) {
        arc = ArcAngles{startAngle.value_or(0.0), endAngle.value_or(2 * std::numbers::pi)};
        const auto inRange = [](double angle) { return std::abs(angle) <= MaxAngle; };
        if (!inRange(arc->start) || !inRange(arc->end))
            throw Error(ErrorNumber::InvalidProcedureCall);
    }
    addShape(CircleShape{at, std::abs(radius), std::abs(shape), arc, colour.value_or(foreColour_),
                         drawWidth_, effectiveDrawStyle(drawStyle_, drawWidth_), fillColour_,
                         fillStyle_},
             drawMode_);
    current_ = at;
}

void PictureBox::PSet(PicturePoint at, std::optional<ColourValue> colour) {
    const QPointF point = resolve(at, current_);
    checkDrawable(point);
    addShape(PointShape{point, colour.value_or(foreColour_), drawWidth_}, drawMode_);
    current_ = point;
}

void PictureBox::SetFontSize(double points) {
    if (!isValidFontSize(points))
        refuseProperty();
    font_.size = points;
}

double PictureBox::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : textLines(text))
        widest = std::max(widest, textWidthDots(font_, line, PictureDotsPerInch));
    return widest * std::abs(logicalScale().width) / pixelSize().width();
}

double PictureBox::TextHeight(const QString& text) const {
    const double height = lineHeightDots(font_, PictureDotsPerInch) * textLines(text).size();
    return height * std::abs(logicalScale().height) / pixelSize().height();
}

void PictureBox::Print(const QString& text) {
    for (const QString& line : textLines(text)) {
        checkDrawable(current_);
        const double lineHeight = TextHeight(QString());
        const TextShape shape{current_, line, font_, foreColour_, TextWidth(line), lineHeight};
        if (!line.isEmpty() &&
            !repeatsShownText(drawList_, shape, logicalScale(), QSizeF(pixelSize())))
            addShape(shape);
        current_ = QPointF(ScaleLeft(), current_.y() + lineHeight);
    }
}

void PictureBox::SetPicture(const vb::Picture& picture) {
    background_ = picture;
    invalidateBacking();
}

vb::Picture PictureBox::Image() const {
    return pictureOfDrawing(DrawingSnapshot{backColour_, background_, drawList_, pixelSize()});
}

QImage PictureBox::toImage() const {
    return Image().toImage();
}

vb::Picture PictureBox::ImageWithControls() const {
    QList<QWidget*> shown;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<Control*>(child) != nullptr && !child->isHidden())
            shown.append(child);
    }
    if (shown.isEmpty())
        return Image();
    QImage image = Image().toImage(pixelSize());
    QPainter painter(&image);
    for (QWidget* child : shown)
        child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return vb::Picture(image);
}

void PictureBox::addShape(Shape shape, vb::DrawMode mode) {
    drawList_.add(std::move(shape), logicalScale(), mode);
    if (auto trimmed =
            withoutShapesHiddenByLast(drawList_, QRectF(QPointF(0, 0), QSizeF(pixelSize()))))
        drawList_ = std::move(*trimmed);
    // A redraw in progress repaints what it changed once it has drawn (the paint compares
    // the drawings); asking for a repaint for each of thousands of shapes cost more than
    // listing them.
    const bool redrawing = shownDrawings().of(*this) != nullptr;
    if (redrawing)
        shownDrawings().forgetChanges(*this);
    if (redrawing)
        return;
    if (!backing_.isNull()) {
        QPainter& painter = imagePainters().on(*this, backing_);
        const QSize pixels = pixelSize();
        renderEntry(
            painter, drawList_.entries().back(),
            makeRenderTarget(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), QSizeF(pixels)));
    }
    const QRect reach = reachOf(drawList_.entries().back(), pixelSize());
    const bool flattening = drawList_.size() > MaxDrawListEntries;
    flattenIfLong();
    if (flattening || !backing_.isNull())
        update();
    else
        update(reach); // painted from the list: only where the new shape inks
}

void PictureBox::flattenIfLong() {
    if (drawList_.size() <= MaxDrawListEntries)
        return;
    const LogicalScale scale = logicalScale();
    const vb::Picture flat(Image().toImage(pixelSize(), devicePixelRatioF()));
    drawList_.clear();
    // The image is the whole picture, margins of a uniform scale included: it fills it.
    LogicalScale whole = scale;
    whole.uniform = false;
    drawList_.add(PictureShape{QRectF(scale.left, scale.top, scale.width, scale.height), flat},
                  whole);
}

void PictureBox::invalidateBacking() {
    imagePainters().close(*this);
    shownDrawings().drop(*this);
    backing_ = QImage();
    update();
}

void PictureBox::rebuildBacking() {
    imagePainters().close(*this);
    shownDrawings().drop(*this);
    backing_ = newDrawingImage(pixelSize(), devicePixelRatioF());
    if (backing_.isNull())
        return;
    QPainter painter(&backing_);
    renderDrawing(painter, *this, drawList_.entries());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // A window coming to the front or going behind, and a picture hidden, change which
    // pictures keep an image.
    const auto giveUpImage = [this] {
        if (shownDrawings().of(*this) != nullptr) {
            invalidateBacking(); // a redraw waiting for its repaint is shown whole
            return;
        }
        imagePainters().close(*this);
        backing_ = QImage();
        releaseUnusedRoom(drawList_);
    };
    ShownImageWatch& watch = shownImageWatch(
        *this,
        [this, giveUpImage] {
            if (shownDrawings().of(*this) != nullptr || !isShownInFront(*this))
                giveUpImage();
        },
        giveUpImage);
    if (QMdiArea* area = mdiAreaOf(*this))
        connect(area, &QMdiArea::subWindowActivated, &watch, &ShownImageWatch::frontWindowChanged,
                Qt::UniqueConnection);
    imagePainters().close(*this); // the image is shown, replaced or dropped below
    if (keepsImage(*this)) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = pixelSize();
        const QSize expected(static_cast<int>(std::ceil(pixels.width() * ratio)),
                             static_cast<int>(std::ceil(pixels.height() * ratio)));
        if (backing_.isNull() || backing_.size() != expected ||
            backing_.devicePixelRatio() != ratio) {
            rebuildBacking();
        } else if (const ShownDrawing* shown = shownDrawings().of(*this)) {
            // Painted before the redraw's own repaint (a window moved over it): the changes
            // outside this paint are shown by another.
            const QRegion notPainted = redrawChanges(backing_, *this, *shown) - event->region();
            shownDrawings().drop(*this);
            if (!notPainted.isEmpty())
                update(notPainted);
        }
    } else {
        backing_ = QImage();
        if (const ShownDrawing* shown = shownDrawings().of(*this)) {
            // Painted before the redraw's own repaint: the changes outside this paint are
            // shown by another (a picture behind shows them as it is uncovered).
            const QRegion notPainted = isShownInFront(*this)
                                           ? changedSinceShown(*this, *shown) - event->region()
                                           : QRegion();
            shownDrawings().drop(*this);
            if (!notPainted.isEmpty())
                update(notPainted);
        }
    }
    QPainter painter(this);
    if (!backing_.isNull()) {
        painter.drawImage(QPointF(0, 0), backing_);
        return;
    }
    // Straight from the draw list, the shapes that reach the parts this paint asks for.
    renderDrawingWithin(painter, *this, drawList_.entries(), event->region());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    Control::resizeEvent(event);
    invalidateBacking();
    placeChildren();
}

QPointF PictureBox::logicalPosition(const QPointF& pixelPosition) const {
    const ScaleMapping map(logicalScale(), QRectF(QPointF(0, 0), QSizeF(pixelSize())));
    return map.toLogical(pixelPosition);
}

QPointF PictureBox::pixelPosition(const QPointF& logical) const {
    const ScaleMapping map(logicalScale(), QRectF(QPointF(0, 0), QSizeF(pixelSize())));
    return map.toTarget(logical);
}

void PictureBox::SetDragMode(int mode) {
    if (mode != 0 && mode != 1)
        throw Error(ErrorNumber::InvalidPropertyValue);
    dragMode_ = mode;
}

void PictureBox::PlaceChild(Control& child, double left, double top) {
    const QPointF logical(left, top);
    auto placed = std::find_if(placedChildren_.begin(), placedChildren_.end(),
                               [&](const PlacedChild& entry) { return entry.child == &child; });
    if (placed == placedChildren_.end())
        placedChildren_.push_back({&child, logical});
    else
        placed->logical = logical;
    child.move(pixelPosition(logical).toPoint());
}

void PictureBox::placeChildren() {
    std::erase_if(placedChildren_, [](const PlacedChild& entry) { return entry.child.isNull(); });
    for (const PlacedChild& entry : placedChildren_)
        entry.child->move(pixelPosition(entry.logical).toPoint());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (dragMode_ == 1) {
        if (event->button() == Qt::LeftButton)
            drag_ = std::make_unique<DragOutline>(*this, event->position());
        return;
    }
    const QPointF at = logicalPosition(event->position());
    Q_EMIT MouseDown(mouseButtonValue(event->button()), shiftStateValue(event->modifiers()), at.x(),
                     at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (dragMode_ == 1) {
        if (drag_)
            drag_->follow(event->globalPosition());
        return;
    }
    const QPointF at = logicalPosition(event->position());
    Q_EMIT MouseMove(mouseButtonValue(event->buttons()), shiftStateValue(event->modifiers()),
                     at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (dragMode_ == 1) {
        if (drag_ && event->button() == Qt::LeftButton)
            dropAt(event->globalPosition());
        return;
    }
    const QPointF at = logicalPosition(event->position());
    Q_EMIT MouseUp(mouseButtonValue(event->button()), shiftStateValue(event->modifiers()), at.x(),
                   at.y());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

// The drop goes to the control under the mouse; only a picture answers it.
void PictureBox::dropAt(const QPointF& globalPosition) {
    QWidget* under = drag_->drop(globalPosition);
    drag_.reset();
    while (under != nullptr && qobject_cast<Control*>(under) == nullptr)
        under = under->parentWidget();
    auto* target = qobject_cast<PictureBox*>(under);
    if (target == nullptr)
        return;
    const QPointF at = target->logicalPosition(target->mapFromGlobal(globalPosition));
    Q_EMIT target->DragDrop(this, at.x(), at.y());
}

} // namespace vb
