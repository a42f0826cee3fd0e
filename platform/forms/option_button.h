// An option button: one of a group of exclusive choices (the option buttons that share a
// container). Selecting one, by the user or by setting Value to True, clears the others and
// raises Click on the one selected; a button that is cleared raises nothing. The group is one
// stop of the Tab key, at its chosen button; the arrow keys choose within it.
#pragma once

#include "platform/forms/control.h"

class QRadioButton;

namespace vb {

class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Value() const { return value_; }
    void SetValue(bool value);

Q_SIGNALS:
    void Click();

protected:
    bool event(QEvent* event) override;

private:
    void select();
    void showValue();
    // Tab reaches the group once: at its chosen button while that one can take the focus, at
    // each button it reaches while none is chosen. The arrow keys choose within the group.
    void updateGroupTabStops();

    QRadioButton* button_;
    bool value_ = false;
};

} // namespace vb
