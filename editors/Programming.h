// The programming workbench: a program written in the teaching language (or in the script
// language itself) in the programming pane, run with RUN through the window's own script
// engine, its output in the run pane; samples, pickers that insert statements and functions,
// notes, and a toolbar that opens, saves and prints programs and cuts, copies and pastes.
#pragma once

#include "editors/dialog_script_host.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/script/script_engine.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace vb {
class Printer;
} // namespace vb

class ProgramOutput;

class Programming : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Programming"); }
    static constexpr double FixedWidth = 14235; // twips
    static constexpr double FixedHeight = 10665;

    Programming();
    ~Programming() override;

    // Inserts the text at the programming pane's caret (a selection follows it) and puts the
    // caret after it.
    void InsertProgramText(const QString& text);
    // Prints the programming pane (source 0) or the run pane (any other) on the printer.
    void PrintCode(vb::Printer& printer, int source);

    // Kept from one opening of the window to the next. The text last opened or saved: what the
    // pane is compared with before its text is replaced or the window closes.
    static QString LastOpenedText;
    static QString CopyBuffer;
    // The folder the last program was saved to or opened from, where Save As and Open both
    // start; empty before the first (the user's home folder then).
    static QString LastProgramFolder;
    int PickedStatement = 0;

    vb::Toolbar* Toolbar1;
    vb::ComboBox* Combo1;
    vb::TextBox* Program;
    vb::TextBox* RunProg;
    vb::Label* Label1;
    vb::ControlArray<vb::CommandButton> StateMents;
    vb::ControlArray<vb::CommandButton> Functions;
    vb::CommandButton* RunButton;
    vb::Panel3D* SSPanel1;
    vb::Panel3D* SSPanel2;

    // The script code of the last RUN.
    QString ConvertProg;

    void RunButton_Click();
    void Combo1_Click();
    void Toolbar1_ButtonClick(int index);
    void StateMents_Click(int index);
    void Functions_Click(int index);
    // A line committed in the line entry dialog, or a template button's name.
    void InputLabel_Change(const QString& line);

    bool isRunning() const { return ScriptControl1->isRunning(); }
    DialogScriptHost& scriptHost() { return host_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;

private:
    void createControls();
    void ShowProgrammingNotes();
    void showPanes(bool panes);
    // The save question, asked before a sample or an opened program replaces the pane's text,
    // before the window closes or before the whole program quits, when the pane holds work that
    // is not saved; false when the user cancelled.
    enum class SaveReason { PickingSample, Opening, Closing, Quitting };
    bool AskToSaveProgram(SaveReason reason);
    // True when the pane holds the user's work and differs from the text last opened or saved.
    bool hasUnsavedWork() const;
    // The picker shows "Sample Code." once the pane no longer holds the sample it names.
    void Program_Change();
    // Says that a text was not put into the pane because the program would be too long.
    void refuseLongProgram();
    void showPickedSample();
    // A committed line or a template: on a row of its own unless the caret's row is blank.
    void insertStatement(const QString& statement);
    // Save As; false when nothing was saved (cancelled or failed).
    bool SaveProgram();
    void OpenProgram();
    // The pane now holds the text of the file at `path`, just saved or opened.
    void holdFile(const QString& path);
    // Whether the pane holds the text of the file saved or opened last, unedited.
    bool holdsFileUnedited() const;
    // The title names the file the pane holds, marked "*" once its text is edited; a pane
    // replaced by a sample names none.
    void showTitle();
    // Where Save As and Open start.
    static QString programFolder();
    void PrintProgramDialog(int source);
    void CutProgramText();
    void OpenProgramLineEntry(int statement);
    void setControlsEnabled(bool enabled);
    template <typename Button>
    void addPickerButtons(vb::ControlArray<vb::CommandButton>& array, const QString& name,
                          const std::vector<Button>& buttons);
    // A listing line broken into pieces that fit the width in twips, at spaces where it can.
    static QStringList wrappedToWidth(const vb::Printer& printer, const QString& line,
                                      double width);

    // Puts the run pane's row as an error names it under the caret, selected.
    void showErrorRow(int row);

    DialogScriptHost host_;
    // Made afresh for each RUN, so that a run sees only what the pane holds.
    std::unique_ptr<vb::ScriptEngine> ScriptControl1;
    bool closeAfterRun_ = false;
    bool fillingSamples_ = false;
    // The file saved or opened last while this window is open; empty before any, and once a
    // sample has replaced its text.
    QString programFile_;
};
