// 3-D panels: bevels drawn in the classic highlight and shadow colours, and the caption.
#include "platform/forms/panel_3d.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QMouseEvent>
#include <QPainter>

namespace vb {

namespace {

int checkedBevel(int bevel) {
    if (bevel < Panel3D::None || bevel > Panel3D::Raised)
        throw Error(ErrorNumber::InvalidPropertyValue);
    return bevel;
}

// Draws one bevel of the given width inside rect and returns the rect inside it.
QRect drawBevel(QPainter& painter, QRect rect, int bevel, int width) {
    if (bevel == Panel3D::None)
        return rect;
    const QColor light = toQColor(static_cast<ColourValue>(0x80000014));
    const QColor dark = toQColor(static_cast<ColourValue>(0x80000010));
    const QColor topLeft = bevel == Panel3D::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel3D::Raised ? dark : light;
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

Panel3D::Panel3D(QWidget* parent)
    : Control(parent) {}

void Panel3D::SetCaption(const QString& caption) {
    // Every redraw of a topic window sets its caption panel again, mostly to the same text:
    // only a new text is worth repainting (and fitting to the panel again).
    if (caption == caption_)
        return;
    caption_ = caption;
    toolTip_.update(*this, FittedCaption().shortened, caption_);
    update();
}

void Panel3D::SetAlignment(int alignment) {
    if (alignment < LeftTop || alignment > CenterBottom)
        throw Error(ErrorNumber::InvalidPropertyValue);
    alignment_ = alignment;
    update();
}

void Panel3D::SetBevelOuter(int bevel) {
    bevelOuter_ = checkedBevel(bevel);
    update();
}

void Panel3D::SetBevelInner(int bevel) {
    bevelInner_ = checkedBevel(bevel);
    update();
}

void Panel3D::SetBevelWidth(int width) {
    if (width < 0 || width > 30)
        throw Error(ErrorNumber::InvalidPropertyValue);
    bevelWidth_ = width;
    update();
}

void Panel3D::SetForeColor(ColourValue colour) {
    foreColor_ = colour;
    update();
}

void Panel3D::SetBackColor(ColourValue colour) {
    backColor_ = colour;
    update();
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    QRect inside = drawBevel(painter, rect(), bevelOuter_, bevelWidth_);
    inside = drawBevel(painter, inside.adjusted(1, 1, -1, -1), bevelInner_, bevelWidth_);
    if (caption_.isEmpty())
        return;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    painter.setPen(toQColor(foreColor_));
    const FittedText fitted = FittedCaption();
    painter.setFont(fitted.font);
    // A caption longer than the panel wraps onto further lines rather than being cut off.
    painter.drawText(captionRect(),
                     horizontal[alignment_ / 3] | vertical[alignment_ % 3] | Qt::TextWordWrap,
                     fitted.shown);
}

QRect Panel3D::captionRect() const {
    // Inside both bevels, with a little room on either side.
    const int bevels =
        (bevelOuter_ != None ? bevelWidth_ : 0) + 1 + (bevelInner_ != None ? bevelWidth_ : 0);
    return rect().adjusted(bevels + 2, bevels, -bevels - 2, -bevels);
}

FittedText Panel3D::FittedCaption() const {
    const QRect room = captionRect();
    if (caption_.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return {font(), caption_, false};
    return FitWrappedText(font(), caption_, room.width(), room.height());
}

void Panel3D::resizeEvent(QResizeEvent* event) {
    Control::resizeEvent(event);
    if (!caption_.isEmpty())
        toolTip_.update(*this, FittedCaption().shortened, caption_);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    Control::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runEventHandler([this] { Q_EMIT Click(); });
}

} // namespace vb
