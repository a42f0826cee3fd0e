// The frame around the control that has the keyboard focus.
#include "platform/forms/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace vb {

namespace {

// The frame: two pixels of the text colour around the marked control, with nothing in the
// middle, so that the control shows and takes its clicks as before.
class RingWidget : public QWidget {
public:
    explicit RingWidget(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QString::fromLatin1(FocusRingName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void surround(const QRect& area) {
        const QRect outer =
            area.adjusted(-FocusRingWidth, -FocusRingWidth, FocusRingWidth, FocusRingWidth);
        setGeometry(outer);
        const QRect local(QPoint(0, 0), outer.size());
        setMask(QRegion(local).subtracted(QRegion(
            local.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth))));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::WindowText));
    }
};

// The widget that holds the frame: the content of the window the control is in (an MDI child's
// form, or the top-level window), so that the frame is never cut off by a small container.
QWidget* ringHolderFor(QWidget* control) {
    QWidget* holder = control->parentWidget();
    while (holder != nullptr && !holder->isWindow() &&
           qobject_cast<QMdiSubWindow*>(holder->parentWidget()) == nullptr)
        holder = holder->parentWidget();
    return holder;
}

// Menus and the menu bar show their own highlight; a window or an MDI child's frame is no
// control.
bool isMarkedControl(const QWidget* widget) {
    return widget != nullptr && !widget->isWindow() &&
           qobject_cast<const QMenu*>(widget) == nullptr &&
           qobject_cast<const QMenuBar*>(widget) == nullptr &&
           qobject_cast<const QMdiSubWindow*>(widget) == nullptr &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

constexpr auto FollowerName = "keyboardFocusRingFollower";

class FocusRingFollower : public QObject {
public:
    FocusRingFollower()
        : QObject(qApp) {
        setObjectName(QString::fromLatin1(FollowerName));
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { mark(now); });
    }

protected:
    // The marked control, or a container between it and the frame's holder, moved, was
    // resized, shown or hidden: the frame follows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched != ring_)
                place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void mark(QWidget* now) {
        for (const QPointer<QWidget>& widget : std::as_const(watched_)) {
            if (widget)
                widget->removeEventFilter(this);
        }
        watched_.clear();
        marked_ = isMarkedControl(now) ? now : nullptr;
        if (marked_) {
            QWidget* holder = ringHolderFor(marked_);
            for (QWidget* w = marked_; w != nullptr && w != holder; w = w->parentWidget()) {
                w->installEventFilter(this);
                watched_.append(w);
            }
        }
        place();
    }

    void place() {
        QWidget* holder = marked_ ? ringHolderFor(marked_) : nullptr;
        if (holder == nullptr || !marked_->isVisible()) {
            if (ring_)
                ring_->hide();
            return;
        }
        if (!ring_ || ring_->parentWidget() != holder) {
            delete ring_;
            ring_ = new RingWidget(holder);
        }
        ring_->surround(QRect(marked_->mapTo(holder, QPoint(0, 0)), marked_->size()));
    }

    QPointer<QWidget> marked_;
    QList<QPointer<QWidget>> watched_;
    QPointer<RingWidget> ring_;
};

} // namespace

void FollowKeyboardFocus() {
    if (qApp->findChild<QObject*>(QString::fromLatin1(FollowerName), Qt::FindDirectChildrenOnly) ==
        nullptr)
        new FocusRingFollower; // the application owns it
}

} // namespace vb
