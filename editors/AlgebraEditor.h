// The algebra editor: up to eight lines, each a stage of simplifying one expression, evaluated
// with the same fourteen values by the window's own script engine, so that stages that agree
// show equal results. Each line's result is also a variable, R1 to R8, for the other lines.
#pragma once

#include "editors/dialog_script_host.h"
#include "editors/expression_names.h"
#include "editors/keypad_text.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/graphics/picture_box.h"
#include "platform/script/script_engine.h"

#include <array>
#include <optional>

class AlgebraEditor : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AlgebraEditor"); }
    static constexpr int LineCount = 8;
    static constexpr int ValueCount = 14;

    AlgebraEditor();
    ~AlgebraEditor() override;

    // The keypad's working text and the line it edits; fresh at every loading.
    KeypadText keypad;
    int EditIndex = 0;
    QString CutText;
    bool ExpressionsCleared = true;
    bool ValuesCleared = true;

    vb::Toolbar* Toolbar1;
    vb::ControlArray<vb::CommandButton> Command1;
    vb::ControlArray<vb::TextBox> ExpressionTextBox;
    vb::CommandButton* ReFreshButton;
    vb::ControlArray<vb::Label> Label4;
    vb::ControlArray<vb::Label> Label11;
    vb::Panel3D* Panel3D1;
    vb::Panel3D* SSPanel1;
    vb::Label* Label2;
    vb::Label* Label3;
    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel;
    vb::Frame* Frame;
    vb::TextBox* TextInputBox;
    vb::Label* Label6;
    vb::ControlArray<vb::CommandButton> Digits;
    vb::CommandButton* MoveTo;
    vb::Label* Label1;
    vb::Label* Label8;
    vb::Label* Label9;
    vb::Label* Label10;
    vb::PictureBox* Picture1;
    vb::Label* Label12;
    vb::Label* Label7;
    vb::ControlArray<vb::CommandButton> Clear;
    vb::Panel3D* SSPanel2;
    vb::ControlArray<vb::Label> Label5;

    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Command1_Click(int index);
    void Digits_Click(int index);
    void MoveTo_Click();
    void ReFreshButton_Click();
    void Clear_Click(int index);
    void Toolbar1_ButtonClick(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;

private:
    void createControls();
    void createKeypad();
    void SetupAlgebraEditor();
    void RefreshAlgebraLines();
    // One pass over the lines, top to bottom; the lines that failed, each with its reason
    // (line 0: the value of x). A line that failed only for want of another line's result is
    // among them only when no line failed of itself: the message names the lines to change.
    QList<FailedExpression> EvaluateAlgebraLines();
    // Works out one line, shows its result and gives its R the value; the reason it failed
    // (the line then shows no result), or nothing. `dependent` tells whether it failed only for
    // want of another line's result.
    QString evaluateLine(int line, bool& dependent);
    void reportFailures(const QList<FailedExpression>& failures);
    // Empties the result of the edited line and of every line that reads it, directly or
    // through another line's result.
    void emptyResultsFrom(int editedLine);
    void CutSelection();
    void InsertCutText(const QString& text);
    void SetAlgebraSampleValues();
    void SetAlgebraSampleExpressions();
    void highlightEditedLine();
    void emptyLines();
    void zeroValuesAndResults();
    void sendStatement(const QString& statement);

    DialogScriptHost scriptHost_;
    vb::ScriptEngine ScriptControl1;
    // The lines whose R holds no result of their expression: the last working out failed.
    std::array<bool, LineCount> resultMissing_{};
};
