// The outline of a control being dragged, and the widget it is dropped on.
#include "platform/graphics/drag_outline.h"

#include <QWidget>

namespace vb {

DragOutline::DragOutline(QWidget& source, const QPointF& pressPosition)
    : window_(source.window())
    , outline_(new QRubberBand(QRubberBand::Rectangle, source.window()))
    , pressPosition_(pressPosition) {
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The outline is a child of the window, so the place of a nested source is converted to window
    // coordinates.
    outline_->setGeometry(QRect(source.mapTo(window_, QPoint(0, 0)), source.size()));
    outline_->show();
    outline_->raise();
}

DragOutline::~DragOutline() {
    // The window may have deleted its child already, or drop may have; the pointer is then null
    // and this does nothing.
    delete outline_.data();
}

void DragOutline::follow(const QPointF& globalPosition) {
    if (outline_.isNull() || window_.isNull())
        return;
    // With the mouse at (100, 80) in the window and a press at (10, 5), the corner goes to (90,
    // 75).
    const QPointF topLeft = window_->mapFromGlobal(globalPosition) - pressPosition_;
    outline_->move(topLeft.toPoint());
}

QWidget* DragOutline::drop(const QPointF& globalPosition) {
    // Removed before the lookup, so childAt cannot find the outline itself.
    delete outline_.data();
    if (window_.isNull())
        return nullptr;
    const QPoint inWindow = window_->mapFromGlobal(globalPosition).toPoint();
    if (!window_->rect().contains(inWindow))
        return nullptr;
    QWidget* target = window_->childAt(inWindow);
    return target != nullptr ? target : window_.data();
}

QRect DragOutline::outlineGeometry() const {
    return outline_.isNull() ? QRect() : outline_->geometry();
}

} // namespace vb
