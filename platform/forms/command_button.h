// A command button: a caption and the Click event (the user's click, or the code setting
// Value to True).
#pragma once

#include "platform/forms/control.h"

class QPushButton;

namespace vb {

class CommandButton : public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // Setting Value to True clicks the button from code: it raises Click.
    void SetValue(bool value);
    // The button Enter presses (Default) on its form, whatever button has the focus there.
    void SetDefault(bool isDefault);

Q_SIGNALS:
    void Click();

private:
    QPushButton* button_;
};

} // namespace vb
