// Command buttons on QPushButton.
#include "platform/forms/command_button.h"

#include "platform/forms/event_handler.h"

#include <QPushButton>

namespace vb {

CommandButton::CommandButton(QWidget* parent)
    : Control(parent)
    , button_(new QPushButton) {
    fillWith(button_);
    setFocusProxy(button_);
    connect(button_, &QPushButton::clicked, this,
            [this] { runEventHandler([this] { Q_EMIT Click(); }); });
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
