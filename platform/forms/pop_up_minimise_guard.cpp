// Undoing a minimise that reaches a pop-up, and the frame minimised with it.
#include "platform/forms/pop_up_minimise_guard.h"

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vb {

PopUpMinimiseGuard::PopUpMinimiseGuard(MdiForm& frame)
    : QObject(&frame)
    , frame_(frame) {
    qApp->installEventFilter(this);
}

PopUpMinimiseGuard::~PopUpMinimiseGuard() {
    qApp->removeEventFilter(this);
}

bool PopUpMinimiseGuard::isPopUpOfFrame(const QWidget* window) const {
    if (window == nullptr || window == &frame_ || !window->isWindow())
        return false;
    // A pop-up stands in front of the frame or of another pop-up that does.
    for (const QWidget* owner = window->parentWidget(); owner != nullptr;
         owner = owner->parentWidget()) {
        if (owner == &frame_)
            return true;
    }
    return false;
}

bool PopUpMinimiseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (event->type() == QEvent::WindowActivate) {
        lastActive_ = window;
    } else if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
        // Seen before the frame's own handlers run: the pop-up in use is still open then.
        if (window == &frame_ && isPopUpOfFrame(lastActive_))
            restoreFrameLater();
        else if (isPopUpOfFrame(window))
            popUpMinimised(*window);
    }
    return false;
}

void PopUpMinimiseGuard::popUpMinimised(QWidget& popUp) {
    QPointer<QWidget> window = &popUp;
    QMetaObject::invokeMethod(
        this,
        [window] {
            if (!window)
                return;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            // A form closes as its close box closes it (a dialog without its entry, a panel);
            // a modal dialog waits for its answer and comes back.
            if (qobject_cast<Form*>(window) != nullptr)
                window->close();
            else
                window->show();
        },
        Qt::QueuedConnection);
    restoreFrameLater();
}

void PopUpMinimiseGuard::restoreFrameLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!frame_.isMinimized())
                return;
            frame_.setWindowState(frame_.windowState() & ~Qt::WindowMinimized);
            frame_.show();
            frame_.activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace vb
