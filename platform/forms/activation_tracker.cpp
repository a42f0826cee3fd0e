// Activation bookkeeping: maps the platform's active window to a form and raises transitions.
#include "platform/forms/activation_tracker.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace vb {

ActivationTracker::ActivationTracker(MdiForm& frame)
    : QObject(&frame)
    , frame_(frame) {
    qApp->installEventFilter(this);
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this,
            &ActivationTracker::subWindowActivated);
}

ActivationTracker::~ActivationTracker() {
    qApp->removeEventFilter(this);
}

Form* ActivationTracker::currentForm() const {
    return qobject_cast<Form*>(current_.data());
}

bool ActivationTracker::isPopUpForm(const QWidget* widget) const {
    const auto* form = qobject_cast<const Form*>(widget);
    return form != nullptr && form->subWindow() == nullptr;
}

QWidget* ActivationTracker::pendingOrCurrent() const {
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
        if (!it->fromPlatform && it->target)
            return it->target;
    }
    return current_;
}

void ActivationTracker::requestActivation(Form& form, bool explicitFocus) {
    if (form.frame() != &frame_)
        return;
    if (form.subWindow() == nullptr) {
        form.raise();
        askPlatformToActivate(form);
        enqueue({false, &form});
        return;
    }
    // A child shown or raised while a pop-up is current becomes the frame's active child;
    // it is raised when the frame becomes active again, unless the code gives it the focus.
    if (!explicitFocus && isPopUpForm(pendingOrCurrent()))
        return;
    if (frame_.isVisible())
        askPlatformToActivate(frame_);
    enqueue({false, &form});
}

void ActivationTracker::formLeaving(Form& form) {
    // Requests for the leaving form are dropped, and a current form that leaves is no longer
    // current, so that neither it nor a queued transition raises its Deactivate.
    for (auto& request : queue_) {
        if (request.target == &form)
            request.target = nullptr;
    }
    if (current_ == &form)
        current_ = nullptr;
    std::erase_if(pendingAsks_, [&form](const PendingAsk& ask) { return ask.window == &form; });
}

void ActivationTracker::askPlatformToActivate(QWidget& window) {
    lastAsked_ = &window;
    ++asksMade_;
    std::erase_if(pendingAsks_, [&window](const PendingAsk& ask) {
        return ask.window == nullptr || ask.window == &window;
    });
    // The platform reports only a change: asking for the active window brings no report. With
    // no other answer awaited, the platform holds that window active already, and asking again
    // would only cost a round trip to the display (every set-up shows its window).
    if (QApplication::activeWindow() == &window) {
        if (pendingAsks_.empty())
            return;
    } else {
        pendingAsks_.push_back({&window, asksMade_});
    }
    window.activateWindow();
}

bool ActivationTracker::awaitsReport(const QWidget& window) const {
    return std::any_of(pendingAsks_.cbegin(), pendingAsks_.cend(),
                       [&window](const PendingAsk& ask) { return ask.window == &window; });
}

bool ActivationTracker::isOvertakenReport(QWidget* window) {
    const auto pending =
        std::find_if(pendingAsks_.begin(), pendingAsks_.end(),
                     [window](const PendingAsk& ask) { return ask.window == window; });
    if (pending == pendingAsks_.end())
        return false;
    const bool overtaken = pending->order < asksMade_;
    pendingAsks_.erase(pending);
    return overtaken;
}

void ActivationTracker::activateNextAfter(Form& form) {
    if (form.frame() != &frame_ || current_ != nullptr || !frame_.isVisible())
        return;
    if (form.subWindow() != nullptr) {
        // The topmost visible child that remains, or the frame itself.
        const auto windows = frame_.mdiArea()->subWindowList(QMdiArea::StackingOrder);
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            QMdiSubWindow* sub = *it;
            if (sub != form.subWindow() && !sub->isHidden()) {
                frame_.mdiArea()->setActiveSubWindow(sub);
                break;
            }
        }
    }
    if (!frame_.isActiveWindow())
        askPlatformToActivate(frame_);
    enqueue({false, &frame_});
}

void ActivationTracker::subWindowActivated(QMdiSubWindow* subWindow) {
    if (subWindow == nullptr || subWindow->isHidden())
        return; // transient, or a hidden child that QMdiArea still calls active
    auto* form = qobject_cast<Form*>(subWindow->widget());
    if (form == nullptr || isPopUpForm(pendingOrCurrent()))
        return;
    enqueue({false, form});
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (isOvertakenReport(window)) {
        // The platform now holds the wrong window active: the latest request stands. While
        // that request still awaits its report, the report follows and puts it right; asking
        // again would only wait for the display to catch up (at start-up, behind its taking
        // in the frame's first picture).
        if (lastAsked_ && lastAsked_->isVisible() && !awaitsReport(*lastAsked_))
            askPlatformToActivate(*lastAsked_);
        return false;
    }
    enqueue({true, nullptr});
    return false;
}

void ActivationTracker::enqueue(Request request) {
    queue_.push_back(std::move(request));
    if (scheduled_ || processing_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &ActivationTracker::processQueue, Qt::QueuedConnection);
}

QWidget* ActivationTracker::resolve(QWidget* window) const {
    if (window == nullptr)
        return nullptr;
    if (window == &frame_) {
        QMdiSubWindow* sub = frame_.mdiArea()->activeSubWindow();
        if (sub != nullptr && !sub->isHidden()) {
            if (auto* form = qobject_cast<Form*>(sub->widget()))
                return form;
        }
        return &frame_;
    }
    auto* form = qobject_cast<Form*>(window);
    if (form == nullptr || form->frame() != &frame_ || !form->isLoaded())
        return nullptr; // a message box, a dialog, a menu: not a form of the program
    if (form->subWindow() != nullptr && form->subWindow()->isHidden())
        return nullptr;
    if (form->subWindow() == nullptr && form->isHidden())
        return nullptr;
    return form;
}

void ActivationTracker::processQueue() {
    scheduled_ = false;
    processing_ = true;
    while (!queue_.empty()) {
        const Request request = queue_.front();
        queue_.pop_front();
        QWidget* target =
            request.fromPlatform ? resolve(QApplication::activeWindow()) : resolve(request.target);
        if (request.fromPlatform && target == nullptr)
            continue;
        if (!request.fromPlatform && request.target == nullptr)
            continue; // the form left before its turn
        if (target != nullptr)
            switchTo(target);
    }
    processing_ = false;
    // A window an activation shows or maximises asks for its repaint by posted events, which
    // would otherwise wait behind the paint the window system asks for next and then paint it
    // all again (at start-up, the whole sponsor page a second time).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void ActivationTracker::switchTo(QWidget* target) {
    if (target == current_)
        return;
    QPointer<QWidget> old = current_;
    current_ = target;
    if (auto* oldForm = qobject_cast<Form*>(old.data()); oldForm && oldForm->isLoaded())
        runEventHandler([oldForm] { oldForm->raiseDeactivate(); });
    if (auto* form = qobject_cast<Form*>(target); form && current_ == target)
        runEventHandler([form] { form->raiseActivate(); });
}

} // namespace vb
