// The equation editor: one expression over the variables a, b, c, d, x and y, typed or put
// together on a keypad, evaluated by the window's own script engine when "Enter" is pressed
// or a variable gets a value.
#pragma once

#include "editors/dialog_script_host.h"
#include "editors/keypad_text.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/text_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/script/script_engine.h"

class EquationEditor : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("EquationEditor"); }
    EquationEditor();
    ~EquationEditor() override;

    // Evaluates the expression and shows its value.
    void results();

    // The keypad's working text, fresh at every loading.
    KeypadText keypad;

    vb::PictureBox* Picture1;
    vb::Frame* Frame;
    vb::TextBox* EquationTextBox;
    vb::ControlArray<vb::CommandButton> Digits;
    vb::CommandButton* Enter;
    vb::Label* Label1;
    vb::Label* Label5;
    vb::CommandButton* Rounding;
    vb::Label* Label3;
    vb::Label* Label4;
    vb::Panel3D* Panel3D1;
    vb::Label* Label2;
    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel;

    void Enter_Click();
    void EquationTextBox_Change();
    // Enter in the expression works it out, as the "Enter" key of the keypad does.
    void EquationTextBox_KeyPress(int& keyAscii);
    void Digits_Click(int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Rounding_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void createControls();
    void SetupEquationEditor();
    void EvaluateEquation();
    void reportEvaluationError(const QString& reason);
    // The variables the expression reads that have no value yet, as written.
    QStringList variablesWithoutValue(const QString& expression);

    DialogScriptHost scriptHost_;
    vb::ScriptEngine ScriptControl1;
};
