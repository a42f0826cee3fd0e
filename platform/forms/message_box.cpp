// Message and input boxes on QMessageBox and QInputDialog, with the responder hook.
#include "platform/forms/message_box.h"

#include "platform/forms/dialog_frame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <utility>

namespace vb {

namespace {

MessageBoxResponder& responder() {
    static MessageBoxResponder installed;
    return installed;
}

QString titleOrApplicationName(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// The buttons of each button group, left to right.
QList<ButtonSpec> buttonsOf(int style) {
    switch (style & 0x7) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort},
                {QMessageBox::Retry, vbRetry},
                {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// Room the window manager's title bar takes beside the title: its buttons, icon and margins.
constexpr int TitleBarExtra = 140;
// Room a message box takes beside its text, and an input box beside its text field: their
// margins (and a message box's icon).
constexpr int MessageBoxTextMargins = 60;

// The width a box needs to show its whole title in the window manager's title bar, whose font
// is commonly the bold form of the application's font.
int widthForTitle(const QString& title) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarExtra;
}

// A dialog's frame: a title and a close button, neither minimise nor maximise.
constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Gives a message box the width its title needs. QMessageBox sizes itself from its text when
// it is shown (and again at every layout request), so the room is asked for through the text:
// a text narrower than the title is given the title's width. A text as wide as the title or
// wider makes the box wide enough by itself, and is left to QMessageBox to wrap.
void makeRoomForTitle(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (text == nullptr)
        return;
    const int wanted = widthForTitle(box.windowTitle()) - MessageBoxTextMargins;
    const int textWidth = text->fontMetrics().boundingRect(QRect(), 0, text->text()).width();
    if (textWidth < wanted)
        text->setMinimumWidth(wanted);
}

// After a modal box closes no window is active: activation goes back to the window that
// was active before it. In a window with child windows, the child that was in front comes
// back in front and active, with the focus where it was: left to the platform, the focus
// returns to whatever control the window last knew, which may be in another child (one whose
// focused control was disabled meanwhile hands the focus on), and that child would come
// forward instead.
class ActivationRestorer {
public:
    ActivationRestorer()
        : owner_(QApplication::activeWindow())
        , focus_(QApplication::focusWidget()) {
        if (owner_ != nullptr) {
            area_ = owner_->findChild<QMdiArea*>();
            if (area_ != nullptr)
                child_ = area_->activeSubWindow();
        }
    }
    ~ActivationRestorer() {
        if (!owner_ || !owner_->isVisible())
            return;
        if (area_ && child_ && !child_->isHidden()) {
            area_->setActiveSubWindow(child_);
            child_->raise();
            if (canTakeFocus(focus_) && child_->isAncestorOf(focus_))
                focus_->setFocus(Qt::OtherFocusReason);
            else if (QWidget* form = child_->widget())
                form->setFocus(Qt::OtherFocusReason);
        } else if (canTakeFocus(focus_) && focus_->window() == owner_) {
            focus_->setFocus(Qt::OtherFocusReason);
        }
        owner_->activateWindow();
    }
    QWidget* owner() const { return owner_; }

private:
    static bool canTakeFocus(const QWidget* widget) {
        return widget != nullptr && widget->isVisible() && widget->isEnabled();
    }

    QPointer<QWidget> owner_;
    QPointer<QWidget> focus_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> child_;
};

int showMessageBox(const QString& prompt, int style, const QString& title) {
    ActivationRestorer restorer;
    // On the heap and watched: if the window that owns the box goes while it is open, the
    // box goes with it, and the answer is the one for closing the box.
    QPointer<QMessageBox> box =
        new QMessageBox(iconOf(style), titleOrApplicationName(title), prompt, QMessageBox::NoButton,
                        restorer.owner(), DialogFlags);
    makeRoomForTitle(*box);
    AskForDialogFrame(*box);
    const QList<ButtonSpec> specs = buttonsOf(style);
    for (const ButtonSpec& buttonSpec : specs)
        box->addButton(buttonSpec.button);
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < specs.size())
        box->setDefaultButton(specs[defaultIndex].button);
    box->exec();
    QMessageBox::StandardButton chosen = QMessageBox::NoButton;
    if (box != nullptr) {
        chosen = box->standardButton(box->clickedButton());
        delete box;
    }
    for (const ButtonSpec& buttonSpec : specs) {
        if (buttonSpec.button == chosen)
            return buttonSpec.result;
    }
    // Closed with Escape or the close box: Cancel where there is one, else the only button.
    for (const ButtonSpec& buttonSpec : specs) {
        if (buttonSpec.result == vbCancel)
            return vbCancel;
    }
    return specs.front().result;
}

QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    ActivationRestorer restorer;
    // On the heap and watched, as a message box is.
    QPointer<QInputDialog> dialog = new QInputDialog(restorer.owner(), DialogFlags);
    dialog->setWindowTitle(titleOrApplicationName(title));
    AskForDialogFrame(*dialog);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    // Wide enough for its title, and of one size: nothing to maximise.
    if (auto* field = dialog->findChild<QLineEdit*>())
        field->setMinimumWidth(widthForTitle(dialog->windowTitle()) - MessageBoxTextMargins);
    if (QLayout* layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    QString text;
    if (dialog != nullptr) {
        text = dialog->textValue();
        delete dialog;
    }
    return accepted ? text : QString();
}

} // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder replacement) {
    return std::exchange(responder(), std::move(replacement));
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    if (responder()) {
        MessageBoxRequest request;
        request.kind = MessageBoxRequest::Kind::Message;
        request.prompt = prompt;
        request.title = titleOrApplicationName(title);
        request.style = style;
        return responder()(request).button;
    }
    return showMessageBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (responder()) {
        MessageBoxRequest request;
        request.kind = MessageBoxRequest::Kind::Input;
        request.prompt = prompt;
        request.title = titleOrApplicationName(title);
        request.defaultText = defaultText;
        return responder()(request).text;
    }
    return showInputBox(prompt, title, defaultText);
}

} // namespace vb
