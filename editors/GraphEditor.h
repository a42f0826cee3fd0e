// The graph editor: three expressions over nineteen named values, each evaluated for one x and
// plotted over a range of x as one series of a chart, typed or put together on a keypad, with
// a page of notes. The window's own script engine holds the values and evaluates the
// expressions.
#pragma once

#include "common/framework/drawing_stop.h"
#include "editors/dialog_script_host.h"
#include "editors/expression_names.h"
#include "editors/keypad_text.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "platform/script/script_engine.h"

#include <array>
#include <cstdint>
#include <optional>

class GraphEditor : public vb::Form {
    Q_OBJECT
    // The copy action reads it: 0 copies the chart, -1 the keypad's picture.
    Q_PROPERTY(int DummyTrig1 READ dummyTrig1)
public:
    static QString formName() { return QStringLiteral("GraphEditor"); }
    static constexpr int ValueCount = 19;
    static constexpr int ExpressionCount = 3;

    GraphEditor();
    ~GraphEditor() override;

    // The plotted range, each within -1000 to 1000.
    std::int32_t RangeX1 = -100;
    std::int32_t RangeX2 = 100;
    int GraphStatLines = 0;
    // The keypad's working text and the expression it edits.
    KeypadText keypad;
    int EditIndex = 0;
    bool EquationsCleared = false;
    bool ValuesCleared = false;
    QString CutText;
    // True (-1) while the keypad is shown in place of the chart.
    int DummyTrig1 = 0;
    int dummyTrig1() const { return DummyTrig1; }

    vb::Toolbar* Toolbar1;
    vb::ComboBox* Combo2;
    vb::CheckBox* Check2;
    vb::ControlArray<vb::Label> Label1;
    vb::ControlArray<vb::TextBox> EquationTextBox;
    vb::CommandButton* ReFreshButton;
    vb::ControlArray<vb::Label> Label4;
    vb::Panel3D* SSPanel1;
    vb::Label* Label3;
    vb::Label* Label7;
    vb::PictureBox* Picture1;
    vb::Chart* MSChart1;
    vb::Frame* Frame;
    vb::TextBox* TextInputBox;
    vb::Label* Label6;
    vb::ControlArray<vb::CommandButton> Digits;
    vb::CommandButton* MoveTo;
    vb::Label* Label9;
    vb::Panel3D* Panel3D1;
    vb::Label* Label2;
    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel;
    vb::CheckBox* Check1;
    vb::Label* Label8;
    vb::ComboBox* Combo1;
    vb::Panel3D* SSPanel3;
    vb::Label* Label10;
    vb::ControlArray<vb::CommandButton> Clear;
    vb::CommandButton* Examples;
    vb::Panel3D* SSPanel2;
    vb::ControlArray<vb::Label> Label5;
    vb::PictureBox* Calcbox;

    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Clear_Click(int index);
    void Combo2_Click();
    void Combo1_Click();
    void Check1_Click();
    void Check2_Click();
    void ReFreshButton_Click();
    void Examples_Click();
    void Toolbar1_ButtonClick(int index);
    void Digits_Click(int index);
    void MoveTo_Click();

    // Evaluates the three expressions and plots them, with the hourglass shown. An error that
    // ends the plot half way is logged and kept in drawingStoppedBy().
    void RedrawGraph();
    // The error that ended the last redraw's plot before its end ("error 6, Overflow"), or
    // empty when it plotted to the end.
    const QString& drawingStoppedBy() const { return drawingStop_.reason(); }
    // The same without the surrounding steps.
    void EvaluateAndPlot();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void createControls();
    void createKeypad();
    void SetupGraphEditor();
    void SetGraphDefaultValues();
    void SetGraphDefaultExpressions();
    void ShowGraphNotes();
    void ShowGraphOrKeypad();
    void CutSelection();
    void InsertCutText();
    void plotChart();
    // Plots the expressions over the range in force, or empties the chart when the range holds
    // nothing to plot (false then).
    bool plotOrEmptyChart();
    void emptyChart();
    // Works out the three results from the values in force and shows them; the expressions
    // that failed, each with its reason (expression 0: the values themselves failed).
    QList<FailedExpression> evaluateResults();
    void sendStatement(const QString& statement);

    DialogScriptHost scriptHost_;
    DrawingStop drawingStop_;
    vb::ScriptEngine ScriptControl1;
    // The expressions that read a name the editor does not know: they are not plotted.
    std::array<bool, ExpressionCount> unplottable_{};
};
