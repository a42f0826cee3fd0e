// Keeps a minimise that reaches a pop-up from hiding the whole program.
//
// Pop-ups (dialogs, message boxes, panels) stand in front of the frame and offer no minimise
// button; a window manager can still minimise one (a key of its own, a request from another
// program), and one that minimises a window with its whole family takes the frame with it,
// leaving the screen empty. The guard undoes that: a pop-up form that is minimised closes, as
// its close box closes it (the value dialog is cancelled, a panel closed); a minimised dialog
// comes back as it was; and a frame minimised while one of its pop-ups was the window in use
// comes back in its former state.
#pragma once

#include <QObject>
#include <QPointer>

namespace vb {

class MdiForm;

class PopUpMinimiseGuard : public QObject {
public:
    explicit PopUpMinimiseGuard(MdiForm& frame);
    ~PopUpMinimiseGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isPopUpOfFrame(const QWidget* window) const;
    void popUpMinimised(QWidget& popUp);
    void restoreFrameLater();

    MdiForm& frame_;
    // The window the platform made active last: a pop-up while the user works in it.
    QPointer<QWidget> lastActive_;
};

} // namespace vb
