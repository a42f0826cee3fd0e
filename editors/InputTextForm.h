// The program line entry dialog: one line composed on an on-screen keyboard or the real one,
// handed to the workbench when OK is pressed. It closes, committing nothing, when the user
// turns to another window.
#pragma once

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <functional>

class InputTextForm : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("InputTextForm"); }
    InputTextForm();
    ~InputTextForm() override;

    // Where a committed line goes: the workbench that opened the dialog.
    std::function<void(const QString&)> commitLine;

    vb::Frame* Input_Value_Box;
    vb::Label* Message;
    vb::ControlArray<vb::CommandButton> Digits;
    vb::TextBox* InputValue;
    vb::CommandButton* Cancel;
    vb::CommandButton* OK;
    vb::CheckBox* Check1;
    vb::Label* Label1;

    void Digits_Click(int index);
    void OK_Click();
    void Cancel_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void createControls();
    bool committing_ = false;
};
