// An option button: one of a group of exclusive choices (the option buttons that share a
// container). Selecting one, by the user or by setting Value to True, clears the others and
// raises Click on the one selected; a button that is cleared raises nothing.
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

private:
    void select();
    void showValue();

    QRadioButton* button_;
    bool value_ = false;
};

} // namespace vb
