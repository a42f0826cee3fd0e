// Command buttons on QPushButton.
#include "platform/forms/command_button.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/form.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vb {

namespace {

// The form that holds a widget, or nullptr outside any form.
QWidget* formOf(const QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (qobject_cast<Form*>(parent) != nullptr)
            return parent;
    }
    return nullptr;
}

// The default button of the form that holds `button`, shown and enabled, or nullptr.
QPushButton* defaultButtonBeside(const QPushButton* button) {
    QWidget* form = formOf(button);
    if (form == nullptr)
        return nullptr;
    for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
        if (candidate->isDefault() && candidate->isVisible() && candidate->isEnabled())
            return candidate;
    }
    return nullptr;
}

// Enter on a focused button presses it, as Space does, unless its form has a default button:
// Enter is then that button's wherever the focus is.
class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QPushButton* button)
        : QObject(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto* button = static_cast<QPushButton*>(watched);
        QPushButton* pressed = defaultButtonBeside(button);
        (pressed != nullptr ? pressed : button)->click();
        return true;
    }
};

} // namespace

CommandButton::CommandButton(QWidget* parent)
    : Control(parent)
    , button_(new QPushButton(this)) {
    fillWith(button_);
    setFocusProxy(button_);
    connect(button_, &QPushButton::clicked, this,
            [this] { runEventHandler([this] { Q_EMIT Click(); }); });
    new EnterPressesButton(button_);
}

QString CommandButton::Caption() const {
    return button_->text();
}
void CommandButton::SetCaption(const QString& caption) {
    button_->setText(caption);
}

void CommandButton::SetValue(bool value) {
    if (value)
        Q_EMIT Click();
}

void CommandButton::SetDefault(bool isDefault) {
    button_->setDefault(isDefault);
    button_->setAutoDefault(isDefault);
}

} // namespace vb
