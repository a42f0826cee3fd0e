// Check boxes on QCheckBox.
#include "platform/forms/check_box.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace vb {

namespace {

// Only 1 and 2 have cases of their own; 0 falls to the default, and SetValue has refused
// everything outside 0 to 2 before it calls this.
Qt::CheckState stateOf(int value) {
    switch (value) {
    case CheckBox::Checked:
        return Qt::Checked;
    case CheckBox::Grayed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

CheckBox::CheckBox(QWidget* parent)
    : Control(parent)
    , box_(new QCheckBox(this)) {
    fillWith(box_);
    setFocusProxy(box_);
    // The user toggles between unchecked and checked; the code may also set greyed.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) {
        runEventHandler([this, checked] {
            // Stored before Click is raised, so that a handler reading Value() sees the new state.
            value_ = checked ? Checked : Unchecked;
            Q_EMIT Click();
        });
    });
}

QString CheckBox::Caption() const {
    return box_->text();
}
void CheckBox::SetCaption(const QString& caption) {
    box_->setText(caption);
}

void CheckBox::SetValue(int value) {
    if (value < Unchecked || value > Grayed)
        throw Error(ErrorNumber::InvalidPropertyValue);
    // Setting the value it already has raises no Click, so a handler that sets the same value
    // again does not loop.
    if (value == value_)
        return;
    value_ = value;
    {
        const QSignalBlocker blocker(box_);
        // Going from 2 back to 0 or 1 turns the third state off again, so the user's next clicks
        // do not reach grey.
        box_->setTristate(value == Grayed);
        box_->setCheckState(stateOf(value));
    }
    Q_EMIT Click();
}

} // namespace vb
