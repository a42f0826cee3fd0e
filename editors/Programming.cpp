// The programming workbench window.
#include "editors/Programming.h"

#include "common/framework/activation.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "editors/InputTextForm.h"
#include "editors/fixed_size_window.h"
#include "editors/named_control.h"
#include "editors/program_file.h"
#include "editors/program_line_break.h"
#include "editors/program_listing.h"
#include "editors/program_pane.h"
#include "editors/program_pickers.h"
#include "editors/program_run.h"
#include "editors/sample_programs.h"
#include "editors/whole_characters.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/image_list.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/printer.h"
#include "platform/script/program_conversion.h"
#include "platform/script/script_object.h"
#include "platform/values/vb_error.h"
#include "shell/panel_centring.h"
#include "shell/toolbar_images.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

// The output object that programs reach as "Output": Show appends CR LF and the value's text to
// the run pane, Clear empties it. There is one for the whole program; each opening of the
// workbench points it at its run pane. What a program shows is gathered and added to the pane
// in batches (when the windows are painted, before a box is shown and when the run ends), so
// that a long run is not held up laying the pane out again for every line.
class ProgramOutput : public vb::ScriptObject {
public:
    // The output object outlives each workbench window. A QPointer turns null when the text box is
    // destroyed, so a late call finds no pane instead of a dangling one.
    QPointer<vb::TextBox> pane;

    // Moves the gathered text to the pane in one append. With the pane gone the text is dropped,
    // so it cannot turn up in a later window.
    void flush() {
        if (!pane.isNull())
            pane->AppendText(pending_);
        pending_.clear();
    }

    // The pane has just been emptied.
    void restart() {
        // Text still waiting goes too; otherwise lines shown before the clearing would reappear at
        // the next flush.
        pending_.clear();
        rowsShown_ = 0;
    }

    // Once a run has ended: when the pane, which keeps only its last `rowsKept` rows, has
    // dropped rows, a last row says how many.
    void tellDroppedRows(int rowsKept) {
        flush();
        // With 100,000 rows kept, the closing message takes one and leaves 99,999 for the program.
        // A run that showed 100,001 rows has therefore lost 2, while one that showed 99,999 has
        // lost none and gets no message.
        const qint64 dropped = rowsShown_ - (rowsKept - 1); // the last row is this one
        if (pane.isNull() || dropped <= 0)
            return;
        const QLocale english(QLocale::English);
        pane->AppendText(QStringLiteral("\r\n(The run pane keeps its last %1 rows: the first %2 "
                                        "rows the program showed were dropped.)")
                             .arg(english.toString(rowsKept), english.toString(dropped)));
        // A second call without new output then has nothing to report.
        rowsShown_ = 0;
    }

    // The position in this list is the member number invoke receives: 0 for Show, 1 for Clear. The
    // two must be kept in step.
    QStringList memberNames() const override {
        return {QStringLiteral("Show"), QStringLiteral("Clear")};
    }

    vb::ScriptValue invoke(int member, std::span<const vb::ScriptValue> arguments) override {
        // Show takes exactly one value and Clear none. The count is checked before the pane, so a
        // wrong call raises its error even when no window is open.
        const std::size_t wanted = member == 0 ? 1 : 0;
        if (arguments.size() != wanted)
            throw vb::Error(450, QStringLiteral("Wrong number of arguments or invalid property "
                                                "assignment"));
        if (pane.isNull())
            return {};
        if (member == 0) {
            const QString shown = arguments[0].toText();
            pending_ += QStringLiteral("\r\n");
            pending_ += shown;
            // One row for the line break put in front, plus one for each line feed inside the
            // text: a value of "a", CR LF, "b" counts as 2.
            rowsShown_ += 1 + shown.count(QLatin1Char('\n'));
            // 1 << 20 is 1,048,576 characters. This bounds the memory a loop of Show calls can
            // gather between paints.
            if (pending_.size() >= LargestBatch)
                flush();
        } else {
            restart();
            pane->SetText(QString());
        }
        return {};
    }

private:
    // Characters gathered before they go to the pane whatever the time.
    static constexpr qsizetype LargestBatch = 1 << 20;
    // Shown by the program but not yet in the pane; its rows are already counted in rowsShown_.
    QString pending_;
    // Rows added to the pane since it was last emptied.
    qint64 rowsShown_ = 0;
};

namespace {

const QString ProgramFilter = QStringLiteral("QBK Text Files (*.QBK *.qbk)");
const QString ProgramSuffix = QStringLiteral("QBK");
const QString PrintFailure = QStringLiteral("There was a problem printing to your printer.");
const QString WorkbenchTitle = QStringLiteral("BASIC Programming");

constexpr double ToolbarHeight = 420;
constexpr double LeftMargin = 1000; // twips on the page
constexpr double TopMargin = 1000;
constexpr int CommentWidth = 100; // characters
// The rows the run pane keeps: a program that shows without end neither fills the memory nor
// makes the next RUN wait while the pane is emptied.
constexpr int RunPaneRows = 100000;

// The values start at 1 and follow the order of the tips list in createControls, which numbers its
// buttons i + 1. A button added to one must be added at the same place in the other.
enum ToolbarButton {
    OpenButton = 1,
    SaveAsButton,
    PrintProgramButton,
    PrintRunButton,
    CutButton,
    CopyButton,
    PasteButton,
    ProgramButton,
    NotesButton
};

// Handed out by reference so that Form_Load can fill it the first time. Until a workbench has
// loaded, the pointer is empty.
std::shared_ptr<ProgramOutput>& programOutput() {
    static std::shared_ptr<ProgramOutput> output;
    return output;
}

// Strips blanks only. Tabs and line breaks stay, which QString::trimmed would also remove, so
// blank rows around a printed program are kept. Text of nothing but blanks gives an empty string.
QString withoutSurroundingSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

// ShowProgrammingNotes reads paragraphs 0 to 3 by number, so the list must keep at least these
// four.
QStringList notesParagraphs() {
    return {
        QStringLiteral(
            "This topic has been developed as an easy introduction to BASIC programming. There "
            "are two work areas or panes. The upper is where you type or load your program and "
            "below is the run pane that outputs your results. Each can be printed separately for "
            "debugging or for a hard copy of the program run. This topic is not intended as a "
            "sophisticated user interface, just as an easy way to begin programming that avoids "
            "all the more complicated bits. However, as we shall see it is capable of running "
            "some very complex program code. To get an idea of what statements and functions "
            "are available, hover your mouse pointer over each button for a brief description."),
        QStringLiteral(
            "Behind this simple interface lies a powerful language, VBScript. VBScript code can "
            "be typed straight into the upper pane and run: its statements, procedures and "
            "arrays, and its standard functions for numbers, text, dates and formatting. Dates "
            "are written day first (dd/mm/yyyy) with times on the 24-hour clock, and money in "
            "pounds, whatever the computer's language settings. Left out are the parts that "
            "work with objects: classes, With blocks, CreateObject, GetObject, LoadPicture, "
            "regular expressions, Eval, Execute and GetRef; the functions that work on the bytes "
            "of a text: AscB, ChrB, InStrB, LeftB, LenB, MidB and RightB; and GetLocale, "
            "SetLocale, ScriptEngine and the ScriptEngine version functions. VBScript is a "
            "cut-down version of a larger language; its "
            "language reference describes every statement and function, and many tutorials "
            "offer example code that can be copied, pasted here and run."),
        QStringLiteral(
            "All the main BASIC programming structures are covered in the sample code, including "
            "notes to explain how each of the programs work. You can print these out for "
            "reference. Begin by using the sample code as templates for your own programs "
            "before saving as files."),
        QStringLiteral(
            "For those who already understand programming. This user interface is also an "
            "extremely powerful mathematical tool. Whereby VBScript loops, conditional blocks and "
            "the huge range of functions can be used to quickly produce results from those more "
            "involved mathematical investigations."),
    };
}

} // namespace

// The text as last opened or saved, against which unsaved work is judged. Being static, it and the
// two below last from one opening of the workbench to the next.
QString Programming::LastOpenedText;
QString Programming::LastProgramFolder;
// What the Paste button inserts. Cut and Copy fill it and put the same text on the clipboard.
QString Programming::CopyBuffer;

Programming::Programming()
    : Form(formName(), Kind::Child)
    , ScriptControl1(std::make_unique<vb::ScriptEngine>(&host_)) {
    SetCaption(WorkbenchTitle);
    SetSizable(false);
    createControls();
}

Programming::~Programming() = default;

void Programming::createControls() {
    // Positions and sizes in this method are in twips. The panes, the notes label and the picker
    // buttons are all made once here and afterwards only shown, hidden, enabled or disabled.
    Toolbar1 = named(new vb::Toolbar(this), QStringLiteral("Toolbar1"));
    Toolbar1->Move(0, 0, FixedWidth, ToolbarHeight);
    Toolbar1->SetImageList(workbenchToolbarImages());
    const QStringList tips = {"Open", "Save As", "Print Program", "Print Run", "Cut",
                              "Copy", "Paste",   "Program",       "Notes"};
    for (int i = 0; i < tips.size(); ++i)
        Toolbar1->AddButton({}, i + 1).SetToolTipText(tips.at(i));
    connect(Toolbar1, &vb::Toolbar::ButtonClick, this, &Programming::Toolbar1_ButtonClick);
    Combo1 = named(new vb::ComboBox(this, vb::ComboBox::DropdownList), QStringLiteral("Combo1"));
    Combo1->Move(5280, 0, 4335, 360);
    connect(Combo1, &vb::ComboBox::Click, this, &Programming::Combo1_Click);

    Program = named(new vb::TextBox(this, vb::TextBox::Lines::Multi), QStringLiteral("Program"));
    Program->Move(1560, 480, 10695, 5295);
    Program->SetFontName(QStringLiteral("Arial"));
    Program->SetFontSize(9);
    // Rows are not wrapped, and are numbered, so that the row an error names is the row a
    // student counts.
    Program->SetScrollBars(vb::TextBox::ScrollBars::Both);
    Program->SetLineNumbers(true);
    // The pane starts empty, named by its greyed placeholder.
    if (auto* editor = Program->findChild<QPlainTextEdit*>())
        editor->setPlaceholderText(ProgrammingPanePlaceholder);
    // Typing and pasting keep to the length Open and Save keep to.
    Program->SetMaxLength(LongestProgramText);
    connect(Program, &vb::TextBox::LengthRefused, this, &Programming::refuseLongProgram);
    connect(Program, &vb::TextBox::Change, this, &Programming::Program_Change);
    RunProg = named(new vb::TextBox(this, vb::TextBox::Lines::Multi), QStringLiteral("RunProg"));
    RunProg->Move(1560, 5880, 10695, 4125);
    RunProg->SetFontName(QStringLiteral("Arial"));
    RunProg->SetFontSize(9);
    RunProg->SetScrollBars(vb::TextBox::ScrollBars::Vertical);
    // The same number is passed to tellDroppedRows after a run; if the two differed, the count of
    // dropped rows would be wrong.
    RunProg->SetMaxRows(RunPaneRows);
    RunProg->SetText(RunPaneStart);
    // Lies over the area of both panes, from 480 down past the end of the run pane. showPanes
    // decides which of them is seen.
    Label1 = named(new vb::Label(this), QStringLiteral("Label1"));
    Label1->Move(1560, 480, 10695, 9615);
    Label1->SetBackColor(vb::rgb(255, 255, 255));
    Label1->SetFontName(QStringLiteral("Arial"));
    Label1->SetFontSize(11.25);
    Label1->SetWordWrap(true);

    addPickerButtons(StateMents, QStringLiteral("StateMents"), StatementButtons());
    StateMents.connect(&vb::CommandButton::Click, this,
                       [this](int index) { StateMents_Click(index); });
    addPickerButtons(Functions, QStringLiteral("Functions"), FunctionButtons());
    Functions.connect(&vb::CommandButton::Click, this,
                      [this](int index) { Functions_Click(index); });

    RunButton = named(new vb::CommandButton(this), QStringLiteral("RunButton"));
    RunButton->Move(120, 6240, 1305, 525);
    RunButton->SetCaption(QStringLiteral("RUN"));
    RunButton->SetToolTipText(QStringLiteral("Executes the program."));
    connect(RunButton, &vb::CommandButton::Click, this, &Programming::RunButton_Click);
    SSPanel1 = named(new vb::Panel3D(this), QStringLiteral("SSPanel1"));
    SSPanel1->Move(120, 6840, 1335, 3255);
    SSPanel1->SetCaption(
        QStringLiteral("Apply the powerful features of VBScript to your project."));
    SSPanel2 = named(new vb::Panel3D(this), QStringLiteral("SSPanel2"));
    SSPanel2->Move(12360, 7680, 1695, 2415);
    SSPanel2->SetCaption(QStringLiteral("BASIC Programming"));
}

// Serves statement and function buttons alike: any type with index, left, top, width, caption and
// toolTip will do.
template <typename Button>
void Programming::addPickerButtons(vb::ControlArray<vb::CommandButton>& array, const QString& name,
                                   const std::vector<Button>& buttons) {
    // The buttons are numbered as the pickers' tables number them; an unused number is a gap.
    std::vector<const Button*> byIndex;
    // Sorting pointers leaves the caller's table in its own order and copies no entries. They are
    // used only within this call, while the table is alive.
    for (const Button& button : buttons)
        byIndex.push_back(&button);
    std::sort(byIndex.begin(), byIndex.end(),
              [](const Button* a, const Button* b) { return a->index < b->index; });
    int next = 0;
    for (const Button* button : byIndex) {
        // Keeps array position equal to button number. For numbers 0, 1 and 3, next is 2 when
        // button 3 comes up, so one gap is added and the button lands at 3, the number its click
        // will report.
        for (; next < button->index; ++next)
            array.addGap();
        auto* control = array.add(named(new vb::CommandButton(this), name));
        control->Move(button->left, button->top, button->width, PickerButtonHeight);
        control->SetFontName(QStringLiteral("Arial"));
        control->SetFontSize(8);
        control->SetCaption(button->caption);
        control->SetToolTipText(button->toolTip);
        next = button->index + 1;
    }
}

// ---- loading, activation, size and closing ----

void Programming::Form_Load() {
    // The first opening creates the object; later ones only point it at their new run pane.
    std::shared_ptr<ProgramOutput>& output = programOutput();
    if (!output)
        output = std::make_shared<ProgramOutput>();
    output->pane = RunProg;
    // Lets the script host bring the pane up to date before the user looks at it. The lambda
    // captures nothing and asks for the shared object each time, so it does not depend on this
    // window.
    host_.beforeUserSees = [] {
        if (const std::shared_ptr<ProgramOutput>& shown = programOutput())
            shown->flush();
    };
    showPanes(true);
    ShowProgrammingNotes();
    // Filling and selecting can raise the list's Click event. The flag makes Combo1_Click ignore
    // it, so no sample is loaded over the pane during loading.
    fillingSamples_ = true;
    for (const QString& name : SampleNames())
        Combo1->AddItem(name);
    vb::skipOnError([this] { Combo1->SetListIndex(0); });
    fillingSamples_ = false;
}

void Programming::Form_Activate() {
    vb::skipOnError([] { ActivateToolForm(); });
    centreInMainWindow(*this);
}

void Programming::Form_Resize() {
    keepFixedSize(*this, FixedWidth, FixedHeight);
}

// Setting cancel keeps the window open. During a run no save question is asked yet: the later
// Unload comes through here again with the engine idle, and asks it then.
void Programming::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    if (ScriptControl1->isRunning()) {
        // A run is stopped first; the window closes once the run has returned.
        ScriptControl1->requestStop();
        closeAfterRun_ = true;
        cancel = true;
        return;
    }
    const SaveReason reason =
        mode == UnloadMode::MdiFormClosing ? SaveReason::Quitting : SaveReason::Closing;
    // A false answer means the user cancelled, or chose to save and the save did not happen.
    // Either way the window stays with the program in it.
    if (hasUnsavedWork() && !AskToSaveProgram(reason))
        cancel = true;
}

// ---- running ----

void Programming::setControlsEnabled(bool enabled) {
    // The program pane is not among these, so its text can be edited while a run is going on.
    // RunButton_Click allows for that before it marks an error row.
    Toolbar1->SetEnabled(enabled);
    Combo1->SetEnabled(enabled);
    RunButton->SetEnabled(enabled);
    // Picker numbers can have gaps with no button behind them. Wrapping each step by itself lets
    // one number fail without leaving the rest unchanged.
    for (int i = 0; i < StateMents.Count(); ++i)
        vb::skipOnError([&] { StateMents[i].SetEnabled(enabled); });
    for (int i = 0; i < Functions.Count(); ++i)
        vb::skipOnError([&] { Functions[i].SetEnabled(enabled); });
}

void Programming::RunButton_Click() {
    // A second run must not start inside the first: further down the engine is replaced, which
    // would destroy the one still running.
    if (ScriptControl1->isRunning())
        return;
    programOutput()->restart();
    RunProg->SetText(QString());
    // A copy taken at the start. Error rows are worked out from it, as it is the text that was
    // run, whatever the pane holds by the end.
    const QString paneText = Program->Text();
    ConvertProg = vb::ConvertProgram(paneText);
    // Comes before the controls are disabled, so this early return has nothing to restore. The run
    // pane has already been emptied.
    if (const std::optional<QString> nothing = NothingToRunMessage(paneText, ConvertProg)) {
        vb::MsgBox(*nothing, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Nothing to run"));
        return;
    }
    // A new engine for each run: no procedure or variable of an earlier program is left to run
    // in place of what the pane holds.
    ScriptControl1 = std::make_unique<vb::ScriptEngine>(&host_);
    setControlsEnabled(false);
    try {
        // Output has to be known to the engine before the code that names it is added.
        ScriptControl1->AddObject(QStringLiteral("Output"), programOutput(), true);
        if (!ConvertProg.isEmpty())
            ScriptControl1->AddCode(ConvertProg);
        ScriptControl1->Run(QStringLiteral("Main"));
        programOutput()->tellDroppedRows(RunPaneRows);
    } catch (const vb::Error& error) {
        // Done in both outcomes. It also flushes, so everything shown before the error is in the
        // pane when the message box opens.
        programOutput()->tellDroppedRows(RunPaneRows);
        // The details are read from the current engine. The controls stay disabled while the boxes
        // below are open, so RUN cannot replace that engine meanwhile.
        const vb::ScriptErrorInfo& info = ScriptControl1->Error();
        // Three cases: the user's own stop, an error the engine has details for, and an error with
        // no script details (number 0), for which only the exception's number and text are
        // reported.
        if (info.Number == static_cast<int>(vb::ScriptErrorNumber::UserInterrupt)) {
            // The user chose to stop the run: what it showed stays, and nothing more is said.
        } else if (info.Number != 0) {
            vb::MsgBox(ErrorReport(paneText, info), vb::vbOKOnly,
                       QStringLiteral("Error in program"));
            // If the text was edited during the run, the row number may now belong to another
            // line, so nothing is selected.
            if (paneText == Program->Text())
                showErrorRow(ErrorRow(paneText, info));
        } else {
            vb::MsgBox(QStringLiteral("ERROR # ") + QString::number(error.number()) + CrLf +
                           error.description(),
                       vb::vbOKOnly);
        }
    }
    // Reached after a normal end and after a vb::Error alike, since the catch block does not
    // return.
    setControlsEnabled(true);
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        // Form_QueryUnload put this close off. A zero timer unloads the form from the event loop,
        // after this click handler has returned, and not while its own members are in use. With
        // this as context, the call lapses if the form is gone first.
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
}

void Programming::showErrorRow(int row) {
    // Zero or less means the error has no row in the pane.
    if (row <= 0)
        return;
    const PaneRow found = RowOfPane(Program->Text(), row);
    // The notes may be covering the panes, and the selection would then not be seen.
    showPanes(true);
    // Start before length: by the Visual Basic convention, moving the start drops the selected
    // length.
    Program->SetSelStart(found.start);
    Program->SetSelLength(found.length);
    Program->SetFocus();
}

// ---- samples, notes and panes ----

void Programming::Combo1_Click() {
    if (fillingSamples_)
        return;
    const int index = Combo1->ListIndex();
    // Entry 0 stands for no sample, and -1 for nothing selected.
    if (index <= 0)
        return;
    showPanes(true);
    // When the user declines, the pane keeps its text and the list goes back to entry 0, so that
    // it does not name a sample that was never loaded.
    if (hasUnsavedWork() && !AskToSaveProgram(SaveReason::PickingSample)) {
        showPickedSample();
        return;
    }
    // The pane no longer holds the file it held.
    programFile_.clear();
    // Setting the text raises Change, and Program_Change must not judge the list selection while
    // the sample is being put in.
    fillingSamples_ = true;
    Program->SetText(SampleProgram(index));
    fillingSamples_ = false;
    showTitle();
}

// Keeps one rule: the list names a sample only while the pane holds exactly that sample's text.
// One character typed into a sample sends the list back to entry 0.
void Programming::showPickedSample() {
    const int index = Combo1->ListIndex();
    if (index <= 0 || Program->Text() == SampleProgram(index))
        return;
    fillingSamples_ = true;
    vb::skipOnError([this] { Combo1->SetListIndex(0); });
    fillingSamples_ = false;
}

void Programming::Program_Change() {
    if (!fillingSamples_)
        showPickedSample();
    // Runs at each change, so the asterisk in the title comes with the first edit and goes again
    // when the text is brought back to what was saved.
    showTitle();
}

void Programming::refuseLongProgram() {
    vb::MsgBox(QStringLiteral("The text was not put in: the program would be longer than the "
                              "%1 characters the workbench holds.")
                   .arg(QLocale(QLocale::English).toString(LongestProgramText)),
               vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Program Too Long"));
}

void Programming::ShowProgrammingNotes() {
    const QStringList paragraphs = notesParagraphs();
    TopicNotes1 = paragraphs.at(0);
    TopicNotes2 = paragraphs.at(1);
    TopicNotes3 = paragraphs.at(2);
    TopicNotes4 = paragraphs.at(3);
    QStringList parts = paragraphs;
    parts.append(QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN."));
    parts.append(QStringLiteral("Keep a VBScript language reference at hand: the upper pane "
                                "runs its statements and functions, apart from the object "
                                "parts named above."));
    // Two line breaks leave a blank row between paragraphs.
    Label1->SetCaption(parts.join(CrLf + CrLf));
}

// The panes and the notes share the same space, so one side is hidden whenever the other is shown.
void Programming::showPanes(bool panes) {
    Program->SetVisible(panes);
    RunProg->SetVisible(panes);
    Label1->SetVisible(!panes);
}

void Programming::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case OpenButton:
        OpenProgram();
        break;
    case SaveAsButton:
        SaveProgram();
        break;
    case PrintProgramButton:
        // The argument picks the text to print: 0 for the program, anything else, here -1, for the
        // run pane.
        PrintProgramDialog(0);
        break;
    case PrintRunButton:
        PrintProgramDialog(-1);
        break;
    case CutButton:
        CutProgramText();
        break;
    case CopyButton:
        CopyBuffer = Program->SelText();
        vb::Clipboard::SetText(CopyBuffer);
        break;
    case PasteButton:
        InsertProgramText(CopyBuffer);
        break;
    case ProgramButton:
        showPanes(true);
        break;
    case NotesButton:
        showPanes(false);
        break;
    default:
        break;
    }
}

// ---- editing ----

void Programming::InsertProgramText(const QString& text) {
    // Read before SetText, which replaces the whole text and can move the caret. Afterwards the
    // caret is put behind the insertion: at 10 with 4 characters inserted, it goes to 14.
    const int caret = Program->SelStart();
    const QString inserted = InsertedAtCaret(Program->Text(), caret, text);
    // The length is tested on the finished text before the pane is touched, so a refused insertion
    // leaves program and caret as they were.
    if (ProgramTooLong(inserted)) {
        refuseLongProgram();
        return;
    }
    Program->SetText(inserted);
    Program->SetSelStart(caret + static_cast<int>(text.size()));
}

void Programming::insertStatement(const QString& statement) {
    // The new caret comes back with the text, because what is inserted need not be just the
    // statement, and so its place cannot be reckoned from the statement's length.
    const PaneInsertion inserted =
        StatementInserted(Program->Text(), Program->SelStart(), statement);
    if (ProgramTooLong(inserted.text)) {
        refuseLongProgram();
        return;
    }
    Program->SetText(inserted.text);
    Program->SetSelStart(inserted.caret);
}

// The selection is read in full before the text is replaced. With "ABCDEF", start 2 and length 3,
// the buffer gets "CDE", the pane "ABF", and the caret stays at 2.
void Programming::CutProgramText() {
    const QString text = Program->Text();
    const int start = Program->SelStart();
    const int length = Program->SelLength();
    CopyBuffer = text.mid(start, length);
    vb::Clipboard::SetText(CopyBuffer);
    Program->SetText(text.left(start) + text.mid(start + length));
    Program->SetSelStart(start);
}

void Programming::StateMents_Click(int index) {
    // Must be set before anything else: InputLabel_Change reads it, at once for a template but
    // only when the dialog commits for the others.
    PickedStatement = index;
    const StatementButton* statement = FindStatementButton(index);
    if (statement == nullptr)
        return;
    // A template needs no typing and goes straight in. Other actions, blocks included, first ask
    // for a line in the dialog.
    if (statement->action == StatementButton::Action::Template)
        InputLabel_Change(statement->start);
    else
        OpenProgramLineEntry(index);
}

void Programming::Functions_Click(int index) {
    for (const FunctionButton& button : FunctionButtons()) {
        if (button.index == index)
            InsertProgramText(button.inserted);
    }
}

// The meeting point of both routes: a template's own text, and the line handed over by the dialog.
// A block is built by BlockAppended from the whole program and the line as typed; any other
// statement goes in at the caret with its outer blanks removed.
void Programming::InputLabel_Change(const QString& line) {
    const StatementButton* statement = FindStatementButton(PickedStatement);
    if (statement != nullptr && statement->action == StatementButton::Action::Block) {
        const QString appended = BlockAppended(Program->Text(), PickedStatement, line);
        if (ProgramTooLong(appended))
            refuseLongProgram();
        else
            Program->SetText(appended);
    } else {
        insertStatement(StatementInsertion(PickedStatement, withoutSurroundingSpaces(line)));
    }
}

void Programming::OpenProgramLineEntry(int statement) {
    const StatementButton* button = FindStatementButton(statement);
    auto* dialog = vb::forms().form<InputTextForm>(InputTextForm::formName());
    if (button == nullptr || dialog == nullptr)
        return;
    // The callback stays in the dialog and may outlast this window. Through the QPointer, a commit
    // after the workbench has gone does nothing.
    const QPointer<Programming> workbench(this);
    dialog->commitLine = [workbench](const QString& line) {
        if (!workbench.isNull())
            workbench->InputLabel_Change(line);
    };
    // Shown before it is filled, because the dialog's Form_Load empties the entry box and would
    // wipe out a text set earlier.
    dialog->Show();
    // Over the workbench, where the user is looking, not over the menus.
    CentreOverWindow(*dialog, *this);
    dialog->InputValue->SetText(QString());
    dialog->InputValue->SetFocus();
    dialog->Input_Value_Box->SetCaption(button->start);
    QString example = button->example;
    // Examples are stored with "&&", like button captions; the user is to see the single "&" to
    // type.
    example.replace(QStringLiteral("&&"), QStringLiteral("&"));
    dialog->Message->SetCaption(QStringLiteral("EXAMPLE : ") + example);
    // The line begins with the statement's opening and a blank, and the caret goes to the end, so
    // the user types only the rest.
    dialog->InputValue->SetText(button->start + QLatin1Char(' '));
    dialog->InputValue->SetSelStart(static_cast<int>(dialog->InputValue->Text().size()));
    dialog->Label1->SetCaption(LineEntryNote());
}

// ---- files ----

bool Programming::hasUnsavedWork() const {
    // Both tests must hold: the text differs from what was last opened or saved, and it is of a
    // kind worth asking about.
    const QString text = Program->Text();
    return text != LastOpenedText && SaveQuestionNeeded(text);
}

// True means the caller may go on and replace or close the program; false means it must stop.
bool Programming::AskToSaveProgram(SaveReason reason) {
    // The title names what is about to happen to the program.
    const QString question = QStringLiteral("Do you want to save your existing program?");
    // Starts as Cancel, so that without an answer the program is kept.
    int answer = vb::vbCancel;
    switch (reason) {
    case SaveReason::Quitting:
        answer = vb::MsgBox(QStringLiteral("Your program has changes that are not saved. Do you "
                                           "want to save it before Korvane closes?"),
                            vb::vbYesNoCancel + vb::vbQuestion, QStringLiteral("Quit Korvane?"));
        break;
    case SaveReason::Closing:
        answer =
            vb::MsgBox(question, vb::vbYesNoCancel, QStringLiteral("Close BASIC Programming?"));
        break;
    case SaveReason::Opening:
        answer = vb::MsgBox(question, vb::vbYesNoCancel, QStringLiteral("Open Program?"));
        break;
    case SaveReason::PickingSample:
        answer = vb::MsgBox(question, vb::vbYesNoCancel, QStringLiteral("New Program or Change?"));
        break;
    }
    switch (answer) {
    case vb::vbYes:
        // Work the user wanted kept and that was not saved is not given up.
        return SaveProgram();
    case vb::vbNo:
        return true;
    default:
        return false;
    }
}

// Returns true only once the file has been written. Too long a text, a cancelled file dialog and a
// failed write all give false, which AskToSaveProgram passes on so that the work is not discarded.
bool Programming::SaveProgram() {
    // What could not be opened again is not saved.
    if (const std::optional<QString> tooLong = ProgramTooLong(Program->Text())) {
        vb::MsgBox(QStringLiteral("The program was not saved.") + CrLf + *tooLong,
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Save Program"));
        return false;
    }
    vb::FileDialogRequest request;
    request.kind = vb::FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save Program As");
    request.folder = programFolder();
    request.filter = ProgramFilter;
    request.defaultSuffix = ProgramSuffix;
    request.confirmOverwrite = true;
    const QString path = vb::ChooseFile(request);
    if (path.isEmpty())
        return false;
    // A value here is the reason for the failure. The remembered text, folder and file change only
    // below it, so after a failed write the program still counts as unsaved.
    if (const std::optional<QString> failure = WriteProgramFile(path, Program->Text())) {
        vb::MsgBox(QStringLiteral("The program was not saved.") + CrLf + *failure,
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Save Program"));
        return false;
    }
    // Comes before holdFile, whose title compares the pane with this text; the other way round, a
    // file just saved would be marked as edited.
    LastOpenedText = Program->Text();
    LastProgramFolder = QFileInfo(path).absolutePath();
    holdFile(path);
    return true;
}

void Programming::holdFile(const QString& path) {
    programFile_ = path;
    showTitle();
}

bool Programming::holdsFileUnedited() const {
    return !programFile_.isEmpty() && Program->Text() == LastOpenedText;
}

void Programming::showTitle() {
    // As a desktop editor does, so that the student sees which file the pane holds and
    // whether it holds more than was saved.
    QString title = WorkbenchTitle;
    // A file LOOPS.QBK gives "LOOPS.QBK - BASIC Programming", with an asterisk in front once
    // edited. With no file, the plain title stands.
    if (!programFile_.isEmpty()) {
        const QString edited = holdsFileUnedited() ? QString() : QStringLiteral("*");
        title = edited + QFileInfo(programFile_).fileName() + QStringLiteral(" - ") + title;
    }
    // This runs at each keystroke, and the caption seldom changes, so it is set only when it
    // differs.
    if (title != Caption())
        SetCaption(title);
}

void Programming::OpenProgram() {
    showPanes(true);
    // Asked before a file is chosen, so a user who cancels here sees no file dialog.
    if (hasUnsavedWork() && !AskToSaveProgram(SaveReason::Opening))
        return;
    vb::FileDialogRequest request;
    request.kind = vb::FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("Open Program");
    request.folder = programFolder();
    request.filter = ProgramFilter;
    const QString path = vb::ChooseFile(request);
    if (path.isEmpty())
        return;
    QString failure;
    std::optional<QString> text = ReadProgramFile(path, failure);
    if (text) {
        // Too long a text is turned into a failure like any other, so one message below serves
        // both and the pane keeps its program.
        if (const std::optional<QString> tooLong = ProgramTooLong(*text)) {
            failure = *tooLong;
            text.reset();
        }
    }
    if (!text) {
        vb::MsgBox(QStringLiteral("The program could not be opened.") + CrLf + failure,
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Open Program"));
        return;
    }
    // Set before the pane's text, since SetText raises Change and the title is then compared with
    // it. That same Change sends the sample list back to entry 0, unless the file holds the picked
    // sample's exact text.
    LastOpenedText = *text;
    LastProgramFolder = QFileInfo(path).absolutePath();
    Program->SetText(LastOpenedText);
    holdFile(path);
}

QString Programming::programFolder() {
    // The folder may have been removed since it was last used; the home folder then takes its
    // place.
    if (!LastProgramFolder.isEmpty() && QDir(LastProgramFolder).exists())
        return LastProgramFolder;
    return QDir::homePath();
}

// ---- printing ----

void Programming::PrintProgramDialog(int source) {
    std::unique_ptr<vb::Printer> printer = ChooseProgramPrinter();
    if (printer == nullptr)
        return;
    try {
        // Each copy is a document of its own, as PrintCode closes with EndDoc.
        for (int copy = 0; copy < printer->Copies(); ++copy) {
            const vb::Hourglass busy;
            PrintCode(*printer, source);
        }
    } catch (const vb::Error&) {
        // Gives up the document in progress before the box is shown, and the remaining copies are
        // not tried.
        printer->KillDoc();
        vb::MsgBox(PrintFailure, vb::vbOKOnly);
    }
}

void Programming::PrintCode(vb::Printer& printer, int source) {
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(10);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    printer.SetForeColor(vb::rgb(0, 0, 0));
    printer.SetCurrentX(LeftMargin);
    printer.SetCurrentY(1250);
    // The file's name heads only the file's own text: an edited program, or the run pane,
    // is not what the file holds.
    printer.Print(source == 0 && holdsFileUnedited() ? Caption() : WorkbenchTitle);
    printer.SetCurrentX(6500);
    printer.SetCurrentY(1550);
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    printer.Print(QStringLiteral("Date: ") + locale.toString(now.date(), QLocale::ShortFormat) +
                  QStringLiteral("    Time: ") + locale.toString(now.time(), QLocale::ShortFormat));

    // The run pane's text gets a line break at its end, which the loop below turns into one more
    // empty line.
    const QString text = source == 0 ? withoutSurroundingSpaces(Program->Text())
                                     : withoutSurroundingSpaces(RunProg->Text()) + CrLf;
    const double rightEdge = printer.ScaleWidth() - LeftMargin / 2;
    printer.SetCurrentY(2100);
    for (const QString& line : text.split(CrLf)) {
        QStringList pieces;
        if (line.contains(QStringLiteral("REM"))) {
            // Comments print smaller from here on, broken at spaces.
            printer.SetFontSize(9);
            pieces = BreakCommentLine(line, CommentWidth);
        } else {
            // Measured in the printer's current font, so lines that follow a comment are wrapped
            // for the smaller size they will print in.
            pieces = wrappedToWidth(printer, line, rightEdge - LeftMargin);
        }
        for (const QString& piece : pieces) {
            // Tested before printing, with the height of a capital and a descender, so no piece
            // runs over the foot of the page. The first page starts its text at 2100, below the
            // heading; later pages start at the top margin.
            if (printer.CurrentY() + printer.TextHeight(QStringLiteral("Ag")) >
                printer.ScaleHeight()) {
                printer.NewPage();
                printer.SetCurrentY(TopMargin);
            }
            // Set again for each piece, as printing and a new page both move the position.
            printer.SetCurrentX(LeftMargin);
            printer.Print(piece);
        }
    }
    printer.EndDoc();
}

// Cuts a line into pieces no wider than width, measured with the printer's font. The cuts fall on
// whole characters, so one made of several code units is not split.
QStringList Programming::wrappedToWidth(const vb::Printer& printer, const QString& line,
                                        double width) {
    QStringList pieces;
    CharacterBoundaries characters(line);
    qsizetype start = 0;
    // The first test asks for more than one character left. A single character wider than the page
    // is thus put out as it is, and the loop cannot run for ever.
    while (characters.after(start) < line.size() && printer.TextWidth(line.mid(start)) > width) {
        // The longest run of whole characters that fits, broken at its last space when it has
        // one.
        qsizetype fits = characters.after(start);
        for (qsizetype next = characters.after(fits);
             fits < line.size() && printer.TextWidth(line.mid(start, next - start)) <= width;
             next = characters.after(next))
            fits = next;
        // In "AB CD EF" with room for 7 characters, the search back from index 6 finds the space
        // at 5: the piece is "AB CD" and the next starts at 6 with "EF". The space itself is
        // dropped.
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '), fits - 1);
        // A space at start itself does not count, as breaking there would give an empty piece.
        if (space > start) {
            pieces.append(line.mid(start, space - start));
            start = space + 1;
        } else {
            // One unbroken word: "ABCDEFGH" with room for 5 gives "ABCDE", then "FGH".
            pieces.append(line.mid(start, fits - start));
            start = fits;
        }
    }
    // Appended even when empty, so an empty line still yields one piece and prints as a blank row.
    pieces.append(line.mid(start));
    return pieces;
}
