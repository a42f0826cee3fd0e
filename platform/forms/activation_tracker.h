// Decides which form of the program is the active one and raises Form_Deactivate and
// Form_Activate when that changes.
//
// The rules, from how Qt 6.4 reports activation on the offscreen and X11 platforms:
// - Only the program's own forms count. Message boxes, input and file dialogs, menus and
//   other applications map to no form, so showing them changes nothing.
// - The frame's active window is its active child; the frame itself counts as the current
//   form only while it has no visible child. A switch between children made while a pop-up
//   is current is raised when the frame becomes active again.
// - Show, SetFocus and ZOrder activate at once in our own bookkeeping (and ask the platform
//   to follow); the platform's later report of the same activation changes nothing.
// - The platform may report activations late and out of order (an X server short of time can
//   report a window the program asked for after the window it asked for next). A report for a
//   window that the program asked to activate before its latest request, and that the
//   platform has not reported since, is that late answer: it changes nothing, and the window
//   of the latest request is asked for again. A report for a window with no request pending
//   is the user's (or the platform's) own doing and counts as usual.
// - A form hidden or unloaded while current gets no Form_Deactivate.
// - Transitions are queued and raised when control returns to the event loop, in order, one
//   at a time: Deactivate of the old form, then Activate of the new one. A handler that
//   activates another form is handled after the current transition.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <vector>

class QMdiSubWindow;

namespace vb {

class Form;
class MdiForm;

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    explicit ActivationTracker(MdiForm& frame);
    ~ActivationTracker() override;

    // The current form, or the frame while it has no visible child, or nothing.
    QWidget* current() const { return current_; }
    Form* currentForm() const;

    // Show, ZOrder (explicitFocus false) or SetFocus (true) made the form the active one.
    void requestActivation(Form& form, bool explicitFocus = false);
    // The form is about to be hidden or unloaded: it gets no Deactivate if it is current.
    void formLeaving(Form& form);
    // After the form has gone: the next window becomes active (the topmost visible child for
    // a child, the frame for a pop-up).
    void activateNextAfter(Form& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One queued request: a window to make current, or (no target) whatever window the
    // platform reports as active when the request is handled.
    struct Request {
        bool fromPlatform = false;
        QPointer<QWidget> target;
    };

    // An activation the program asked the platform for, numbered in the order asked, whose
    // report has not come yet.
    struct PendingAsk {
        QPointer<QWidget> window;
        quint64 order = 0;
    };

    // Asks the platform to activate the window, recording the request.
    void askPlatformToActivate(QWidget& window);
    // True when the platform's report that `window` became active answers a request that a
    // later request to another window overtook. Takes the window's pending request away.
    bool isOvertakenReport(QWidget* window);
    // Whether a request to activate `window` awaits the platform's report.
    bool awaitsReport(const QWidget& window) const;
    void subWindowActivated(QMdiSubWindow* subWindow);
    void enqueue(Request request);
    void processQueue();
    QWidget* resolve(QWidget* window) const;
    QWidget* pendingOrCurrent() const;
    bool isPopUpForm(const QWidget* widget) const;
    void switchTo(QWidget* target);

    MdiForm& frame_;
    QPointer<QWidget> current_;
    std::deque<Request> queue_;
    std::vector<PendingAsk> pendingAsks_; // one at most per window
    quint64 asksMade_ = 0;
    QPointer<QWidget> lastAsked_;
    bool scheduled_ = false;
    bool processing_ = false;
};

} // namespace vb
