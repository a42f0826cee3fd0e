// Message and input boxes on QMessageBox and QInputDialog, with the responder hook.
#include "platform/forms/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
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

// After a modal box closes no window is active: activation goes back to the window that
// was active before it.
class ActivationRestorer {
public:
    ActivationRestorer()
        : owner_(QApplication::activeWindow()) {}
    ~ActivationRestorer() {
        if (owner_ && owner_->isVisible())
            owner_->activateWindow();
    }
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};

// A box sizes itself to its prompt, and a window manager cuts a title wider than the box
// ("Er... m"): the box is kept wide enough for its whole title and the title bar's buttons.
void keepTitleWhole(QMessageBox& box) {
    constexpr int TitleBarButtonsPx = 120;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int wanted =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsPx;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int showMessageBox(const QString& prompt, int style, const QString& title) {
    ActivationRestorer restorer;
    // On the heap and watched: if the window that owns the box goes while it is open, the
    // box goes with it, and the answer is the one for closing the box.
    QPointer<QMessageBox> box = new QMessageBox(iconOf(style), titleOrApplicationName(title),
                                                prompt, QMessageBox::NoButton, restorer.owner());
    const QList<ButtonSpec> specs = buttonsOf(style);
    for (const ButtonSpec& buttonSpec : specs)
        box->addButton(buttonSpec.button);
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < specs.size())
        box->setDefaultButton(specs[defaultIndex].button);
    keepTitleWhole(*box);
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
    bool accepted = false;
    const QString text = QInputDialog::getText(restorer.owner(), titleOrApplicationName(title),
                                               prompt, QLineEdit::Normal, defaultText, &accepted);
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
