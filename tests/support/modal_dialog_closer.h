// Closes the next modal dialog (a real message or input box) once it has become the active
// window, so that a test can show the program's real boxes without a user and without
// waiting for a timer.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vb::test {

class ModalDialogCloser : public QObject {
    Q_OBJECT
public:
    ModalDialogCloser();
    ~ModalDialogCloser() override;

    // True once a modal dialog became active and was closed.
    bool closedActiveDialog() const { return closedActive_; }
    // The title, width in pixels and window flags of the dialog closed.
    QString closedTitle() const { return closedTitle_; }
    int closedWidth() const { return closedWidth_; }
    Qt::WindowFlags closedFlags() const { return closedFlags_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeWhenActive(QDeadlineTimer giveUp);

    static constexpr int ActivePassesBeforeClosing = 4;
    // An X server on a busy machine can take seconds to make a new window active; a box that
    // is not active by then never will be.
    static constexpr int ActivationWaitMs = 20000;

    QPointer<QWidget> dialog_;
    int activePasses_ = 0;
    bool closedActive_ = false;
    QString closedTitle_;
    int closedWidth_ = 0;
    Qt::WindowFlags closedFlags_;
};

} // namespace vb::test
