// Closing real modal boxes in tests once they are active.
#include "tests/support/modal_dialog_closer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace vb::test {

ModalDialogCloser::ModalDialogCloser() {
    qApp->installEventFilter(this);
}

ModalDialogCloser::~ModalDialogCloser() {
    qApp->removeEventFilter(this);
}

bool ModalDialogCloser::eventFilter(QObject* watched, QEvent* event) {
    if (dialog_ == nullptr && event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isModal()) {
            dialog_ = dialog;
            closeWhenActive(QDeadlineTimer(ActivationWaitMs));
        }
    }
    return false;
}

void ModalDialogCloser::closeWhenActive(QDeadlineTimer giveUp) {
    // Checked once per event pass; a dialog that never becomes active is closed when the wait
    // runs out, so that the test cannot hang (and closedActiveDialog() says so).
    QMetaObject::invokeMethod(
        this,
        [this, giveUp] {
            auto* dialog = qobject_cast<QDialog*>(dialog_.data());
            if (dialog == nullptr)
                return;
            const bool active = QApplication::activeWindow() == dialog;
            if (active)
                ++activePasses_;
            // Kept open for a few passes once active, so that whatever the activation set
            // going (queued handlers) runs while the box is still the active window.
            if ((!active || activePasses_ < ActivePassesBeforeClosing) && !giveUp.hasExpired()) {
                closeWhenActive(giveUp);
                return;
            }
            closedActive_ = active;
            closedTitle_ = dialog->windowTitle();
            closedWidth_ = dialog->width();
            closedFlags_ = dialog->windowFlags();
            dialog->reject();
        },
        Qt::QueuedConnection);
}

} // namespace vb::test
