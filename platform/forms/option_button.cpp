// Option buttons: exclusive within their container, Click on selection.
#include "platform/forms/option_button.h"

#include "platform/forms/event_handler.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace vb {

OptionButton::OptionButton(QWidget* parent)
    : Control(parent)
    , button_(new QRadioButton) {
    fillWith(button_);
    setFocusProxy(button_);
    // Each button sits in its own control, so Qt's own exclusivity cannot see the group.
    button_->setAutoExclusive(false);
    connect(button_, &QRadioButton::clicked, this, [this] {
        runEventHandler([this] {
            if (value_) {
                showValue(); // clicking the selected button leaves it selected
                return;
            }
            select();
        });
    });
}

QString OptionButton::Caption() const {
    return button_->text();
}
void OptionButton::SetCaption(const QString& caption) {
    button_->setText(caption);
}

void OptionButton::showValue() {
    const QSignalBlocker blocker(button_);
    button_->setChecked(value_);
}

void OptionButton::SetValue(bool value) {
    if (value == value_)
        return;
    if (value) {
        select();
        return;
    }
    value_ = false;
    showValue();
}

void OptionButton::select() {
    const QWidget* group = parentWidget();
    if (group != nullptr) {
        for (OptionButton* other : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->value_) {
                other->value_ = false;
                other->showValue();
            }
        }
    }
    value_ = true;
    showValue();
    Q_EMIT Click();
}

} // namespace vb
