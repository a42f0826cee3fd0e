// The algebra editor window.
#include "editors/AlgebraEditor.h"

#include "common/framework/activation.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "editors/editor_constants.h"
#include "editors/editor_toolbar.h"
#include "editors/expression_length.h"
#include "editors/expression_names.h"
#include "editors/fixed_size_window.h"
#include "editors/named_control.h"
#include "editors/result_label.h"
#include "editors/script_literal.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/image_list.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/clipboard.h"
#include "platform/values/vb_error.h"

#include <array>
#include <cmath>

namespace {

// Form_Load opens the window at this outer size and Form_Resize hands the same two numbers to
// keepFixedSize, so the control positions below can be plain constants.
constexpr double AlgebraOuterWidth = 13155; // twips
constexpr double AlgebraOuterHeight = 8520;
constexpr double AlgebraClientWidth = 13065;
constexpr double AlgebraToolbarHeight = 420;
constexpr double AlgebraKeySize = 375;
// A line that reads a result further down sees the value of the pass before, so one pass is not
// enough. Starting from results of 0 with the sample values, the second sample line gives -20 on
// the first pass (R1 alone) and -2836 from the second on. Four passes settle a chain of up to
// three such upward reads.
constexpr int RefreshPasses = 4;

constexpr double LineFontSize = 9.75;

constexpr vb::ColourValue AlgebraValueFieldColour = vb::rgb(128, 255, 255);
constexpr vb::ColourValue AlgebraWhiteColour = vb::rgb(255, 255, 255);
// These three are numbers for vb::standardColour, unlike the two above, which are colour values
// ready for SetBackColor.
constexpr int LineColour = 9;          // light blue
constexpr int AlgebraResultColour = 2; // green
constexpr int HighlightColour = 12;    // light red

// The fourteen values in field order, as their statements name them.
const std::array<QString, AlgebraEditor::ValueCount> ValueNames = {
    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
    QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("x"), QStringLiteral("y"),
    QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("p"), QStringLiteral("q"),
    QStringLiteral("s"), QStringLiteral("t"),
};
// The place of x in ValueNames. EvaluateAlgebraLines uses it to read the x field, so it must move
// if the order of the names changes.
constexpr int AlgebraXField = 6;
constexpr int AlgebraEnterKeyAscii = 13;

// Every name a line may read besides the engine's functions: the values, the two constants
// and the results.
const QStringList AlgebraKnownNames =
    QStringList{
        QStringLiteral("a"),  QStringLiteral("b"),  QStringLiteral("c"),  QStringLiteral("d"),
        QStringLiteral("m"),  QStringLiteral("n"),  QStringLiteral("x"),  QStringLiteral("y"),
        QStringLiteral("j"),  QStringLiteral("k"),  QStringLiteral("p"),  QStringLiteral("q"),
        QStringLiteral("s"),  QStringLiteral("t"),  QStringLiteral("R1"), QStringLiteral("R2"),
        QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("R6"),
        QStringLiteral("R7"), QStringLiteral("R8"),
    } +
    EditorConstantNames();
// Written out by hand and added to the message about unknown names; it has to be kept in step with
// AlgebraKnownNames.
const QString AlgebraNamesSentence =
    QStringLiteral("The values are a, b, c, d, m, n, x, y, j, k, p, q, s and t, the constants pi "
                   "and r, and the results R1 to R8.");

// Runs parallel to ValueNames: entry 3 is the value of d, 25. The same text goes into the field
// and into the statement "d = 25", so it must be a number the script engine can read.
const std::array<QString, AlgebraEditor::ValueCount> SampleValues = {
    QStringLiteral("-4"),   QStringLiteral("6"),     QStringLiteral("-4"), QStringLiteral("25"),
    QStringLiteral("0"),    QStringLiteral("5"),     QStringLiteral("10"), QStringLiteral("25.63"),
    QStringLiteral("19.3"), QStringLiteral("-56.2"), QStringLiteral("44"), QStringLiteral("-12"),
    QStringLiteral("250"),  QStringLiteral("-42"),
};

const std::array<QString, AlgebraEditor::LineCount> SampleExpressions = {
    QStringLiteral("3 * a + 2 * a"),
    QStringLiteral("R1 + R3 + R4 + R5 + R6 + R7 + R8"),
    QStringLiteral("a * (b + c)"),
    QStringLiteral("a * b + a * c"),
    QStringLiteral("(3 * a - 2 * b - 4) * (-a + 4 * b - 3)"),
    QStringLiteral("3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)"),
    QStringLiteral(
        "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)"),
    QStringLiteral("-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"),
};

const QString PickLinePrompt = QStringLiteral("Select Expression to Edit.");

// The keypad's keys by their index: caption, row top and left edge, width.
struct AlgebraKey {
    // The index the key has in Digits and in the cases of Digits_Click. The numbers have holes,
    // such as 17, 18 and 29, which createKeypad keeps as gaps.
    int index;
    // More than a label: for keys without a case of their own the caption is the text put into the
    // expression. The spaces in " * " and the open bracket in "Sqr(" are therefore part of the
    // input.
    const char* caption;
    // In twips, measured inside Frame, the parent of the keys.
    double top;
    double left;
    double width = AlgebraKeySize;
};

constexpr AlgebraKey AlgebraKeys[] = {
    {0, "0", 1200, 240},
    {1, "1", 1200, 720},
    {2, "2", 1200, 1200},
    {3, "3", 1200, 1680},
    {4, "4", 1200, 2160},
    {5, "5", 1200, 2640},
    {6, "6", 1200, 3120},
    {7, "7", 1200, 3600},
    {8, "8", 1200, 4080},
    {9, "9", 1200, 4560},
    {10, "a", 1200, 5040},
    {11, "b", 1200, 5520},
    {12, "c", 1200, 6000},
    {13, "d", 1200, 6480},
    {14, "m", 1200, 6960},
    {15, "n", 1200, 7440},
    {16, "x", 1680, 240},
    {19, "pi", 1680, 6000},
    {20, "r", 1680, 6480},
    {21, "y", 1680, 720},
    {22, "j", 1680, 1200},
    {23, "k", 1680, 1680},
    {24, "p", 1680, 2160},
    {25, "q", 1680, 2640},
    {26, "s", 1680, 3120},
    {27, "t", 1680, 3600},
    {28, "< Delete", 2640, 5880, 855},
    {30, "(", 2160, 4200},
    {31, ")", 2160, 4680},
    {42, "Sqr(", 2160, 240, 495},
    {44, ".", 2160, 840},
    {45, " + ", 2160, 1320},
    {46, " - ", 2160, 1800},
    {47, " * ", 2160, 2280},
    {48, " / ", 2160, 2760},
    {49, " \\ ", 2160, 3240},
    {50, "^", 2160, 3720},
    {52, "Cut", 2160, 6960, 615},
    {53, "Clear", 2640, 4920, 855},
    {54, "Space", 2160, 5160, 855},
    {58, "E", 1680, 6960},
    {59, "Paste", 2160, 7680, 615},
    {60, "Copy", 2160, 6120, 735},
};
// The upper bound of the loop in createKeypad. A row with a higher index would get no button, yet
// Form_Load would still try to caption it.
constexpr int AlgebraHighestKey = 60;

// The keys that Digits_Click handles by name; the others go through its default case. The values
// must equal the indexes in AlgebraKeys.
enum AlgebraKeyIndex {
    AlgebraDeleteKey = 28,
    AlgebraSquareRootKey = 42,
    AlgebraAddKey = 45,
    AlgebraSubtractKey = 46,
    AlgebraCutKey = 52,
    AlgebraClearKey = 53,
    AlgebraSpaceKey = 54,
    AlgebraExponentKey = 58,
    AlgebraPasteKey = 59,
    AlgebraCopyKey = 60,
};

// The values are the places of the three buttons in the Clear array, which follow from the order
// in which createControls adds them.
enum ClearButton { ExpressionsButton = 0, ValuesButton = 1, AllButton = 2 };

// Counts lines from 1, while the control arrays count from 0, so loops over the controls pass n +
// 1.
QString resultName(int line) {
    return QStringLiteral("R%1").arg(line);
}

// The line whose result a name is (R1 to R8, any letter case), or 0.
int resultLine(const QString& name) {
    // The length test tells the constant r, one character long, from a result name, and also turns
    // away names such as R10.
    if (name.size() != 2 || name.at(0).toLower() != QLatin1Char('r'))
        return 0;
    // digitValue gives -1 for a character that is no digit, so "Rx" fails the range test below
    // just as R0 and R9 do.
    const int line = name.at(1).digitValue();
    return line >= 1 && line <= AlgebraEditor::LineCount ? line : 0;
}

QString algebraNotesText() {
    const QStringList paragraphs = {
        QStringLiteral("The Algebra Editor is designed to enable modification and evaluation up to "
                       "eight levels of expression simplification and test each line "
                       "independently."),
        QStringLiteral("Your gradually simplified expressions can be typed directly into the eight "
                       "text boxes or can be edited via a series of mouse clicks. This enables the "
                       "algebra editor to be used on a whiteboard. Two values are also given as "
                       "constants, the first 'pi' the second 'r' used to convert radians and "
                       "degrees. "),
        QStringLiteral(
            "Normal mathematical rules of precedence apply, syntax errors of not closing "
            "brackets for example will generate an error. Variables R1 to R8 are "
            "reserved to enable the results of one line to be re-entered into another "
            "expression. This feature enables more complex expressions to be broken "
            "into smaller strings."),
        QStringLiteral("When using R1, R2 etc as counters begin with the upper text boxes, as "
                       "results are evaluated top to bottom. For example EQ1. 'R8' : EQ8 'R8 + 5' "
                       "see that R1 is always the previous R8 count."),
    };
    return paragraphs.join(NewLines);
}

} // namespace

// Builds the controls but leaves samples, key captions and script variables to Form_Load.
// ScriptControl1 is given the address of scriptHost_ and works through it.
AlgebraEditor::AlgebraEditor()
    : Form(formName(), Kind::Child)
    , ScriptControl1(&scriptHost_) {
    SetCaption(QStringLiteral("Algebra Editor"));
    SetSizable(false);
    createControls();
}

AlgebraEditor::~AlgebraEditor() = default;

// Creates the controls with fixed positions, each relative to its parent (the window, a panel,
// Frame or Picture1), and connects the signals at the end. The order of the add calls fixes the
// index in each control array, and the click handlers rely on those indexes.
void AlgebraEditor::createControls() {
    Toolbar1 = namedInEditorFont(new vb::Toolbar(this), QStringLiteral("Toolbar1"));
    Toolbar1->Move(0, 0, AlgebraClientWidth, AlgebraToolbarHeight);
    // Toolbar1_ButtonClick takes button 1 for the notes and button 2 for the editor, so the order
    // of these entries matters.
    fillEditorToolbar(*Toolbar1,
                      {{3, QStringLiteral("Notes")}, {4, QStringLiteral("Edit Expressions")}});
    connect(Toolbar1, &vb::Toolbar::ButtonClick, this, &AlgebraEditor::Toolbar1_ButtonClick);

    // One round builds a whole row, so the same index n leads to the edit button, expression,
    // result and R name of a line. The captions count from 1: index 2 is "Edit Expression 3." and
    // R3.
    for (int n = 0; n < LineCount; ++n) {
        const double top = 480 + 360 * n;
        auto* pick = Command1.add(
            namedInEditorFont(new vb::CommandButton(this), QStringLiteral("Command1")));
        pick->Move(120, top, 2055, 375);
        pick->SetCaption(QStringLiteral("Edit Expression %1.").arg(n + 1));
        auto* line = ExpressionTextBox.add(
            namedInEditorFont(new vb::TextBox(this), QStringLiteral("ExpressionTextBox")));
        line->Move(2280, top, 7935, 375);
        line->SetFontSize(LineFontSize);
        // The same bound as TextInputBox has, so an expression fits in either box when it is
        // copied between them.
        line->SetMaxLength(LongestExpression);
        line->SetFontBold(true);
        auto* result = Label4.add(namedInEditorFont(new vb::Label(this), QStringLiteral("Label4")));
        result->Move(10920, top, 1695, 375);
        result->SetBackColor(AlgebraWhiteColour);
        result->SetFontSize(LineFontSize);
        result->SetFontBold(true);
        CentreInBox(*result);
        auto* name = Label11.add(namedInEditorFont(new vb::Label(this), QStringLiteral("Label11")));
        name->Move(12720, top, 255, 255);
        name->SetCaption(resultName(n + 1));
    }
    ReFreshButton = namedInEditorFont(new vb::CommandButton(this), QStringLiteral("ReFreshButton"));
    // As tall as the eight rows together: the last row starts at 480 + 360 * 7 = 3000 and ends at
    // 3375, which is 480 + 2895.
    ReFreshButton->Move(10320, 480, 495, 2895);
    ReFreshButton->SetCaption(QStringLiteral("="));

    Panel3D1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    Panel3D1->Move(120, 3480, 2055, 3855);
    SSPanel1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel1"));
    SSPanel1->Move(10920, 3480, 2055, 3855);
    Label2 = namedInEditorFont(new vb::Label(Panel3D1), QStringLiteral("Label2"));
    Label2->Move(120, 120, 1215, 255);
    Label2->SetCaption(QStringLiteral("Variables"));
    Label3 = namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Label3"));
    Label3->Move(120, 120, 1215, 255);
    Label3->SetCaption(QStringLiteral("Variables"));
    // The first seven values go on the left panel and the rest on the right, while the index runs
    // on across both. Value 9, k, lands on SSPanel1 in row 9 % 7 = 2, at 480 + 960 = 1440.
    for (int i = 0; i < ValueCount; ++i) {
        vb::Panel3D* panel = i < 7 ? Panel3D1 : SSPanel1;
        const double top = 480 + 480 * (i % 7);
        auto* button = SelectButton.add(
            namedInEditorFont(new vb::CommandButton(panel), QStringLiteral("SelectButton")));
        button->Move(120, top, 375, 375);
        auto* field =
            InputLabel.add(namedInEditorFont(new vb::Label(panel), QStringLiteral("InputLabel")));
        field->Move(600, top, 1335, 375);
        field->SetBackColor(AlgebraValueFieldColour);
        CentreInBox(*field);
    }

    // Frame takes the same rectangle as Picture1 further down; the toolbar shows one and hides the
    // other.
    Frame = namedInEditorFont(new vb::Frame(this), QStringLiteral("Frame"));
    Frame->Move(2280, 3480, 8535, 3855);
    TextInputBox = namedInEditorFont(new vb::TextBox(Frame), QStringLiteral("TextInputBox"));
    TextInputBox->Move(120, 240, 8295, 495);
    TextInputBox->SetMaxLength(LongestExpression);
    TextInputBox->SetFontSize(12);
    Label6 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label6"));
    Label6->Move(240, 840, 2175, 255);
    Label6->SetCaption(PickLinePrompt);
    // Has to follow the creation of Frame, because the keys are made as its children.
    createKeypad();
    MoveTo = namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("MoveTo"));
    MoveTo->Move(6840, 2640, 1455, 375);
    MoveTo->SetCaption(QStringLiteral("Enter"));
    Label1 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label1"));
    Label1->Move(240, 2640, 4575, 255);
    Label8 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label8"));
    Label8->Move(240, 2895, 4575, 255);
    Label9 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label9"));
    Label9->Move(240, 3165, 8055, 255);
    Label10 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label10"));
    Label10->Move(240, 3420, 8055, 255);

    Picture1 = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Picture1"));
    Picture1->Move(2280, 3480, 8535, 3855);
    Picture1->SetBackColor(AlgebraWhiteColour);
    Label12 = namedInEditorFont(new vb::Label(Picture1), QStringLiteral("Label12"));
    Label12->Move(120, 120, 8175, 3495);
    Label12->SetBackColor(AlgebraWhiteColour);
    Label12->SetFontSize(9);
    Label12->SetWordWrap(true);

    Label7 = namedInEditorFont(new vb::Label(this), QStringLiteral("Label7"));
    Label7->Move(120, 7440, 5055, 495);
    const std::array<double, 3> clearLefts = {5160, 6840, 8520};
    const std::array<double, 3> clearWidths = {1575, 1575, 1455};
    // The buttons must be added in the order of the ClearButton values, which index the array
    // right after this loop.
    for (std::size_t i = 0; i < clearLefts.size(); ++i) {
        auto* button =
            Clear.add(namedInEditorFont(new vb::CommandButton(this), QStringLiteral("Clear")));
        button->Move(clearLefts[i], 7440, clearWidths[i], 495);
    }
    Clear[ExpressionsButton].SetCaption(QStringLiteral("Clear Expressions"));
    Clear[ValuesButton].SetCaption(QStringLiteral("Clear Values"));
    Clear[AllButton].SetCaption(QStringLiteral("Clear All"));
    SSPanel2 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel2"));
    SSPanel2->Move(10080, 7440, 2895, 495);
    auto* constants =
        Label5.add(namedInEditorFont(new vb::Label(SSPanel2), QStringLiteral("Label5")));
    constants->Move(120, 120, 975, 255);
    constants->SetCaption(QStringLiteral("Constants"));
    auto* values = Label5.add(namedInEditorFont(new vb::Label(SSPanel2), QStringLiteral("Label5")));
    values->Move(1080, 120, 1575, 255);
    values->SetCaption(EditorConstantsCaption());
    values->SetFontSize(8.25);

    Command1.connect(&vb::CommandButton::Click, this, [this](int index) { Command1_Click(index); });
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    // Change also comes when code sets a caption, so InputLabel_Change relies on IgnoreInputChange
    // to tell a new value from a bulk fill.
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
    Clear.connect(&vb::CommandButton::Click, this, [this](int index) { Clear_Click(index); });
    connect(MoveTo, &vb::CommandButton::Click, this, &AlgebraEditor::MoveTo_Click);
    // A result belongs to its line as it reads: an edit empties it, and every result worked
    // out from it, until "=" or Enter works the lines out.
    ExpressionTextBox.connect(&vb::TextBox::Change, this,
                              [this](int index) { emptyResultsFrom(index + 1); });
    // Enter in any of the eight boxes works out all lines, just as "=" does, so the handler needs
    // no line number.
    for (int n = 0; n < LineCount; ++n) {
        connect(&ExpressionTextBox[n], &vb::TextBox::KeyPress, this, [this](int& keyAscii) {
            if (keyAscii != AlgebraEnterKeyAscii)
                return;
            // The key code comes by reference; setting it to 0 swallows the Enter, as in Visual
            // Basic, so that the box does not handle it as well.
            keyAscii = 0;
            ReFreshButton_Click();
        });
    }
    connect(ReFreshButton, &vb::CommandButton::Click, this, &AlgebraEditor::ReFreshButton_Click);
}

// Walks all indexes from 0 to the highest key, not the rows of the table, so that the position of
// a button in Digits equals its key index whatever the order of the rows.
void AlgebraEditor::createKeypad() {
    for (int index = 0; index <= AlgebraHighestKey; ++index) {
        const AlgebraKey* key = nullptr;
        for (const AlgebraKey& candidate : AlgebraKeys) {
            if (candidate.index == index)
                key = &candidate;
        }
        if (key == nullptr) {
            // Without the gap later buttons would move down: "pi", key 19, would end up at index
            // 17, and the named cases in Digits_Click would act for the wrong keys.
            Digits.addGap();
            continue;
        }
        auto* button =
            Digits.add(namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("Digits")));
        button->Move(key->left, key->top, key->width, AlgebraKeySize);
    }
    // The keys the design captions; the others are captioned at loading.
    Digits[AlgebraCopyKey].SetCaption(QStringLiteral("Copy"));
    Digits[AlgebraDeleteKey].SetCaption(QStringLiteral("< Delete"));
    Digits[AlgebraDeleteKey].SetToolTipText(QStringLiteral("Delete one character left."));
    Digits[AlgebraPasteKey].SetCaption(QStringLiteral("Paste"));
    Digits.connect(&vb::CommandButton::Click, this, [this](int index) { Digits_Click(index); });
}

// ---- opening, activation and size ----

void AlgebraEditor::Form_Load() {
    // Sets the size first, because the centring below reads Width(). In a main window 20000 twips
    // wide the left edge becomes 10000 - 6577.5 = 3422.5.
    vb::skipOnError([this] { Move(Left(), Top(), AlgebraOuterWidth, AlgebraOuterHeight); });
    if (const vb::MdiForm* main = frame())
        vb::skipOnError([&] { Move(main->Width() / 2 - Width() / 2, main->Height() / 10); });
    // Set before the sample values go into their fields. Otherwise a caption change could start a
    // full refresh while the remaining fields are still unset.
    IgnoreInputChange = True;
    // Enter on the keypad stays off until Command1_Click or Digits_Click turns it on.
    MoveTo->SetEnabled(false);
    Picture1->SetVisible(false);
    Label12->SetVisible(false);
    // Declares the values and results before any statement assigns to them. The names repeat
    // ValueNames and R1 to R8, so a new value or line has to be added here too. The constants are
    // not in this list; SetAlgebraSampleValues sends their statements.
    sendStatement(QStringLiteral("Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, "
                                 "R4, R5, R6, R7, R8"));
    Label1->SetCaption(QStringLiteral("Notes:  Include all numerical operators."));
    Label8->SetCaption(QStringLiteral("Radians and degrees multiply or divide by r [57.3]."));
    Label9->SetCaption(QStringLiteral("Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are "
                                      "resulting variables : R3 + 5 as +5 Counter."));
    Label10->SetCaption(QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 "
                                       "[FALSE]    e.g. a / b = a * b / c = TRUE or FALSE"));
    Label7->SetCaption(
        QStringLiteral("To simplify, enter each stage of expression and compare the results.") +
        QChar(10) + QStringLiteral("Click upper textboxes to edit directly from the keyboard."));
    SetAlgebraSampleExpressions();
    SetAlgebraSampleValues();
    // Captions the keys from the table, leaving out the three that createKeypad has captioned
    // already. Going through the rows, not the indexes, avoids the gaps in Digits.
    for (const AlgebraKey& key : AlgebraKeys) {
        if (key.index != AlgebraCopyKey && key.index != AlgebraDeleteKey &&
            key.index != AlgebraPasteKey)
            Digits[key.index].SetCaption(QString::fromLatin1(key.caption));
    }
    YScale = 1.0f;
    Label12->SetCaption(algebraNotesText());
    // Comes last, since it shows the window and works out the lines, which needs the declared
    // names, the samples and the constants in place.
    SetupAlgebraEditor();
}

// Shows the window, works out the samples once and then clears everything, so the editor opens
// with empty lines, zero values and two buttons that offer the samples. The steps are guarded one
// by one: a failure in one does not keep the next from running.
void AlgebraEditor::SetupAlgebraEditor() {
    vb::skipOnError([this] { Show(); });
    CurrentForm = this;
    for (int i = 0; i < ValueCount; ++i)
        SelectButton[i].SetCaption(ValueNames[static_cast<std::size_t>(i)]);
    vb::skipOnError([this] { RefreshAlgebraLines(); });
    vb::skipOnError([this] { Clear_Click(AllButton); });
}

void AlgebraEditor::Form_Activate() {
    // Guarded on its own, so the window is still centred when this call fails.
    vb::skipOnError([] { ActivateToolForm(); });
    centreInMainWindow(*this);
}

void AlgebraEditor::Form_Resize() {
    keepFixedSize(*this, AlgebraOuterWidth, AlgebraOuterHeight);
}

// Leaves cancel untouched, so this handler never holds up the closing; it just switches the
// toolbar buttons off.
void AlgebraEditor::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    Q_UNUSED(cancel);
    Q_UNUSED(mode);
    vb::skipOnError([] { ToolbarButtonsOff(); });
}

// ---- values ----

void AlgebraEditor::sendStatement(const QString& statement) {
    // A statement the engine refuses is dropped without a message, and the variable is then not
    // assigned. Code that must report a failure calls ScriptControl1 directly, as
    // EvaluateAlgebraLines does.
    vb::skipOnError([&] { ScriptControl1.ExecuteStatement(statement); });
}

// Opens the number entry for one value. The target field and InputType are set before
// OpenInputForm is called, and changes are ignored while it opens.
void AlgebraEditor::SelectButton_Click(int index) {
    CurrentForm = this;
    IgnoreInputChange = True;
    CurrentInputLabel = &InputLabel[index];
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("CalcForm")); });
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("Plotform")); });
    // The window may not be loaded, so the pointer is tested before Visible() is asked.
    if (vb::Form* notes = LoadedSharedWindow(QStringLiteral("Theory")); notes && notes->Visible())
        notes->ZOrder(0);
    InputType = QStringLiteral("Decimal No.");
    OpenInputForm(InputType, static_cast<std::int16_t>(index));
    // From here on a change of the field counts as a new value and reaches the script engine
    // through InputLabel_Change.
    IgnoreInputChange = False;
}

// Carries a new value into the engine and works out the lines again: caption 2.5 in field 3 sends
// "d = 2.5". RefreshAlgebraLines leaves IgnoreInputChange True, so a further change counts only
// once the flag is False again, as SelectButton_Click leaves it.
void AlgebraEditor::InputLabel_Change(int index) {
    if (IgnoreInputChange != False)
        return;
    sendStatement(ValueNames.at(static_cast<std::size_t>(index)) + QStringLiteral(" = ") +
                  InputLabel[index].Caption());
    vb::skipOnError([this] { RefreshAlgebraLines(); });
}

// ---- evaluation ----

void AlgebraEditor::RefreshAlgebraLines() {
    IgnoreInputChange = False;
    {
        const vb::Hourglass busy;
        XOffset = 0;
        YScale = 1.0f;
        // A failing line fails every pass alike: it is reported once for the refresh, as the
        // last pass, whose results stand, found it.
        QList<FailedExpression> failed;
        // Each pass replaces the failures of the one before. A line that counts on itself advances
        // once per pass, so with R8 at 0 "R8 + 5" stands at 20 after a refresh, while "=" adds 5
        // at a time.
        for (int pass = 0; pass < RefreshPasses; ++pass)
            failed = EvaluateAlgebraLines();
        reportFailures(failed);
        XOffset = 0;
        YScale = 1.0f;
        CurrentForm = this;
    }
    // Ends with changes ignored, so later bulk fills of the value fields, as by the Clear buttons,
    // do not start a refresh of their own.
    IgnoreInputChange = True;
}

// Makes one pass over the eight lines and returns what failed, without showing a message; the
// callers decide when to report.
QList<FailedExpression> AlgebraEditor::EvaluateAlgebraLines() {
    XOffset = 0;
    try {
        // Sent directly and not through sendStatement, so that an x the engine refuses ends the
        // pass with a reason. No line is worked out then, and the results shown stay as they were.
        ScriptControl1.ExecuteStatement(QStringLiteral("x = ") +
                                        InputLabel[AlgebraXField].Caption());
    } catch (const vb::Error& failure) {
        // Lines count from 1, so 0 marks a failure that belongs to no line.
        return {FailedExpression{0, failure.description()}};
    }
    // Top to bottom, each line's R as soon as it is worked out: a line sees this pass's
    // results above it, and the results before for itself and the lines below (R8 + 5 counts).
    QList<FailedExpression> failed;
    // Lines that fail merely because they read a missing result are kept apart from those with a
    // fault of their own.
    QList<FailedExpression> dependents;
    for (int line = 1; line <= LineCount; ++line) {
        bool dependent = false;
        const QString reason = evaluateLine(line, dependent);
        // Recorded before the next line is worked out, so lines below see this pass's state. The
        // flag is needed because a line that could not be evaluated leaves its old R in the
        // engine, where another line would read it as current.
        resultMissing_[static_cast<std::size_t>(line - 1)] = !reason.isEmpty();
        if (!reason.isEmpty())
            (dependent ? dependents : failed).append(FailedExpression{line, reason});
    }
    return failed.isEmpty() ? dependents : failed;
}

// Works out one line, counted from 1, stores its R and shows it. The return value is the reason
// for a failure, and an empty text means success. dependent turns true only when the reason is
// another line's missing result.
QString AlgebraEditor::evaluateLine(int line, bool& dependent) {
    dependent = false;
    vb::Label& result = Label4[line - 1];
    // Emptied first, so the early returns below leave no old result beside a line that failed.
    result.SetCaption(QString());
    const QString expression = ExpressionTextBox[line - 1].Text();
    // Checked before the engine gets the expression, so that a mistyped name is reported by name
    // together with the list of valid ones.
    const QStringList unknown = UnknownNames(expression, AlgebraKnownNames);
    if (!unknown.isEmpty())
        return UnknownNamesReason(unknown) + QLatin1Char(' ') + AlgebraNamesSentence;
    for (const QString& name : NamesRead(expression)) {
        const int used = resultLine(name);
        // A line may read its own R even when that result is missing; otherwise a counter such as
        // "R8 + 5" could not start again after a failure. The test used > 0 comes first because
        // ordinary names give 0, which would index below the array.
        dependent = used > 0 && used != line && resultMissing_[static_cast<std::size_t>(used - 1)];
        if (dependent)
            return QStringLiteral("R%1 has no result: Expression No. %1 could not be worked out.")
                .arg(used);
    }
    // Evaluating, storing and showing share one handler, so a failure in any of the three counts
    // as a failure of the line.
    try {
        const vb::ScriptValue value = ScriptControl1.Eval(expression);
        // The result goes back as the value itself, not as the rounded text the label shows:
        // 1 / 3 carried into R5 makes R5 * 3 exactly 1, and a text stays a text.
        ScriptControl1.ExecuteStatement(resultName(line) + QStringLiteral(" = ") +
                                        scriptLiteral(value));
        ShowResult(result, value);
    } catch (const vb::Error& failure) {
        // The fallback text is needed because the caller takes an empty reason for success; an
        // error without a description would otherwise pass unnoticed.
        return failure.description().isEmpty() ? QStringLiteral("It cannot be worked out.")
                                               : failure.description() + QLatin1Char('.');
    }
    return {};
}

// Marks the edited line and all lines that depend on it, directly or through others, and then
// empties their labels. Only the labels change: the engine keeps the R values, and resultMissing_
// stays as it is until the next pass.
void AlgebraEditor::emptyResultsFrom(int editedLine) {
    std::array<bool, LineCount> emptied{};
    emptied[static_cast<std::size_t>(editedLine - 1)] = true;
    // A line that reads an emptied result is emptied in turn, until no more are: R2 reading R1
    // empties with line 1, and so does R3 reading R2.
    for (bool more = true; more;) {
        more = false;
        for (int line = 1; line <= LineCount; ++line) {
            if (emptied[static_cast<std::size_t>(line - 1)])
                continue;
            for (const QString& name : NamesRead(ExpressionTextBox[line - 1].Text())) {
                const int used = resultLine(name);
                // Values, constants and function names give 0 here and are passed over before the
                // subtraction.
                if (used > 0 && emptied[static_cast<std::size_t>(used - 1)]) {
                    emptied[static_cast<std::size_t>(line - 1)] = true;
                    more = true;
                    break;
                }
            }
        }
    }
    for (int line = 1; line <= LineCount; ++line) {
        if (emptied[static_cast<std::size_t>(line - 1)])
            Label4[line - 1].SetCaption(QString());
    }
}

void AlgebraEditor::reportFailures(const QList<FailedExpression>& failures) {
    // No message box appears when nothing failed, so callers can pass on the list without testing
    // it.
    if (failures.isEmpty())
        return;
    vb::MsgBox(RecheckMessage(failures), vb::vbOKOnly,
               QStringLiteral("Expression evaluation error."));
}

// Makes a single pass, unlike RefreshAlgebraLines, so a counter line moves on by one step per
// click or Enter. A line that reads a result further down may need a second click to catch up.
void AlgebraEditor::ReFreshButton_Click() {
    reportFailures(EvaluateAlgebraLines());
}

// ---- lines and keypad ----

void AlgebraEditor::highlightEditedLine() {
    // Repaints all eight lines, which also takes the highlight off the line edited before.
    for (int n = 0; n < LineCount; ++n) {
        const bool edited = n == EditIndex;
        ExpressionTextBox[n].SetForeColor(
            vb::standardColour(edited ? HighlightColour : LineColour));
        Label4[n].SetForeColor(vb::standardColour(edited ? HighlightColour : AlgebraResultColour));
    }
}

// Picks a line for editing. The expression goes into both the edit box and keypad.EditText,
// because the keys extend the latter and then write it over the whole box.
void AlgebraEditor::Command1_Click(int index) {
    TextInputBox->SetText(QString());
    // Must be set before highlightEditedLine, which compares against it; MoveTo_Click later uses
    // it to find the line to write to.
    EditIndex = index;
    highlightEditedLine();
    TextInputBox->SetText(ExpressionTextBox[index].Text());
    keypad.EditText = ExpressionTextBox[index].Text();
    MoveTo->SetEnabled(true);
    Label6->SetCaption(Command1[EditIndex].Caption());
}

// Handles the keys in two ways. Most change keypad.EditText and reach the box after the length
// check at the end; Cut, Paste and Copy work on the box itself and return early.
void AlgebraEditor::Digits_Click(int index) {
    highlightEditedLine();
    MoveTo->SetEnabled(true);
    // A key that would carry the expression past the box's bound is refused with the box's
    // own message, and the keypad keeps the text the box holds.
    const KeypadText before = keypad;
    switch (index) {
    case AlgebraSquareRootKey:
        keypad.append(Digits[index].Caption());
        // The space goes in front of the whole text, not before the root: "a + " becomes " a +
        // Sqr(". MoveTo_Click trims it off when the line is entered.
        keypad.EditText.prepend(QLatin1Char(' '));
        break;
    case AlgebraAddKey:
        keypad.appendSign(QLatin1Char('+'));
        break;
    case AlgebraSubtractKey:
        keypad.appendSign(QLatin1Char('-'));
        break;
    case AlgebraSpaceKey:
        keypad.append(QStringLiteral(" "));
        break;
    case AlgebraExponentKey:
        keypad.startExponent();
        break;
    case AlgebraDeleteKey:
        keypad.deleteLast();
        break;
    case AlgebraClearKey:
        keypad.clear();
        break;
    case AlgebraCutKey:
        CutSelection();
        // Takes the text back from the box, so that the next key builds on what remains after the
        // cut and does not bring the removed part back.
        keypad.EditText = TextInputBox->Text();
        return;
    case AlgebraPasteKey:
        // Inserts the text last cut or copied with these keys; the system clipboard is not read
        // here.
        InsertCutText(CutText);
        // Also right when the paste was refused for its length, since the box then still holds its
        // former text.
        keypad.EditText = TextInputBox->Text();
        return;
    case AlgebraCopyKey:
        // Copy fills CutText alone, while Cut also places the text on the clipboard.
        CutText = TextInputBox->SelText();
        return;
    default:
        // Digits, letters, brackets and the remaining operators add their caption as it stands,
        // spaces included.
        keypad.append(Digits[index].Caption());
        break;
    }
    if (!TextInputBox->AdmitsText(keypad.EditText)) {
        // Puts back the whole KeypadText, not just EditText, so that anything else the key changed
        // in it is undone too.
        keypad = before;
        return;
    }
    Label6->SetCaption(Command1[EditIndex].Caption());
    TextInputBox->SetText(keypad.EditText);
}

// Reads text, start and length before the box is changed. In "a * b" with start 2 and length 2, "*
// " is cut and "a b" remains. With nothing selected the text stays the same, but CutText and the
// clipboard become empty.
void AlgebraEditor::CutSelection() {
    const QString text = TextInputBox->Text();
    const int start = TextInputBox->SelStart();
    const int length = TextInputBox->SelLength();
    CutText = text.mid(start, length);
    vb::Clipboard::SetText(CutText);
    TextInputBox->SetText(text.left(start) + text.mid(start + length));
}

void AlgebraEditor::InsertCutText(const QString& text) {
    const QString current = TextInputBox->Text();
    const int caret = TextInputBox->SelStart();
    // Inserts at the start of the selection and removes nothing, so selected text stays behind the
    // pasted part.
    const QString pasted = current.left(caret) + text + current.mid(caret);
    // A paste that would be too long is refused as a whole and never shortened.
    if (!TextInputBox->AdmitsText(pasted))
        return;
    TextInputBox->SetText(pasted);
    // Places the caret behind the inserted text, so a second paste follows the first: caret 2 and
    // "R1 " give 5.
    TextInputBox->SetSelStart(caret + static_cast<int>(text.size()));
}

void AlgebraEditor::MoveTo_Click() {
    Label6->SetCaption(PickLinePrompt);
    // Setting the text fires Change, which empties the results that depend on this line; the
    // refresh below works them out again.
    ExpressionTextBox[EditIndex].SetText(TextInputBox->Text().trimmed());
    vb::skipOnError([this] { RefreshAlgebraLines(); });
    // The keypad text and the box are emptied together, so the next key starts a new expression.
    keypad.EditText.clear();
    TextInputBox->SetText(QString());
}

// ---- samples and clearing ----

void AlgebraEditor::emptyLines() {
    // Clears the keypad text along with the lines, so that a later key does not revive the old
    // expression. The R variables in the engine are not touched here; zeroValuesAndResults resets
    // those.
    keypad.EditText.clear();
    TextInputBox->SetText(QString());
    for (int n = 0; n < LineCount; ++n) {
        ExpressionTextBox[n].SetText(QString());
        Label4[n].SetCaption(QString());
        // Takes the highlight off as well, though EditIndex keeps its value.
        ExpressionTextBox[n].SetForeColor(vb::standardColour(LineColour));
        Label4[n].SetForeColor(vb::standardColour(AlgebraResultColour));
    }
}

void AlgebraEditor::zeroValuesAndResults() {
    for (int i = 0; i < ValueCount; ++i) {
        InputLabel[i].SetCaption(QStringLiteral("0"));
        // Sent explicitly, because InputLabel_Change does nothing while IgnoreInputChange is set.
        sendStatement(ValueNames[static_cast<std::size_t>(i)] + QStringLiteral(" = 0"));
    }
    // Every R is 0 again; a line that holds an expression shows no result until "=".
    for (int n = 0; n < LineCount; ++n) {
        sendStatement(resultName(n + 1) + QStringLiteral(" = 0"));
        // Read from the expression boxes, so when the lines are to be emptied too, that has to
        // happen first.
        const bool empty = ExpressionTextBox[n].Text().trimmed().isEmpty();
        Label4[n].SetCaption(empty ? QStringLiteral("0") : QString());
    }
    // All results now exist in the engine with the value 0, so no line may be refused for reading
    // a missing one.
    resultMissing_.fill(false);
}

// The first two buttons are switches whose caption names what the next click does; the third
// always clears. The two flags record what is cleared at present, so they have to change together
// with the captions.
void AlgebraEditor::Clear_Click(int index) {
    switch (index) {
    case ExpressionsButton:
        ExpressionsCleared = !ExpressionsCleared;
        if (!ExpressionsCleared) {
            SetAlgebraSampleExpressions();
            Clear[ExpressionsButton].SetCaption(QStringLiteral("Clear Expressions"));
            // Needed because filling in the expressions only empties the result labels.
            RefreshAlgebraLines();
        } else {
            Clear[ExpressionsButton].SetCaption(QStringLiteral("Sample Expressions"));
            // Empties the lines and keeps the values, so other expressions can be tried with them.
            emptyLines();
        }
        break;
    case ValuesButton:
        ValuesCleared = !ValuesCleared;
        if (!ValuesCleared) {
            SetAlgebraSampleValues();
            RefreshAlgebraLines();
            Clear[ValuesButton].SetCaption(QStringLiteral("Clear Values"));
        } else {
            Clear[ValuesButton].SetCaption(QStringLiteral("Sample Values"));
            zeroValuesAndResults();
        }
        break;
    case AllButton:
        // The lines go first: zeroValuesAndResults then finds them empty and shows 0 for each
        // result. In the other order emptyLines would blank those zeros again.
        emptyLines();
        zeroValuesAndResults();
        // With both flags set, the next click on either of the other buttons brings its samples
        // back.
        ExpressionsCleared = true;
        ValuesCleared = true;
        Clear[ExpressionsButton].SetCaption(QStringLiteral("Sample Expressions"));
        Clear[ValuesButton].SetCaption(QStringLiteral("Sample Values"));
        break;
    default:
        break;
    }
}

void AlgebraEditor::SetAlgebraSampleValues() {
    for (int i = 0; i < ValueCount; ++i) {
        const auto field = static_cast<std::size_t>(i);
        InputLabel[i].SetCaption(SampleValues[field]);
        // Sends the value itself, since the caption change is ignored while IgnoreInputChange is
        // set. Working out the lines is left to the caller.
        sendStatement(ValueNames[field] + QStringLiteral(" = ") + SampleValues[field]);
    }
    // Form_Load relies on this loop as well: it runs before the first refresh, so expressions can
    // use the constants from the start.
    for (const QString& statement : EditorConstantStatements())
        sendStatement(statement);
    SetMousePointer(DefaultPointer);
}

void AlgebraEditor::SetAlgebraSampleExpressions() {
    for (int n = 0; n < LineCount; ++n)
        ExpressionTextBox[n].SetText(SampleExpressions[static_cast<std::size_t>(n)]);
}

// Swaps the notes and the editing frame, which lie in the same place, so exactly one of them is
// visible after button 1 or 2. Other buttons change nothing, and an expression being edited is
// kept while the notes are shown.
void AlgebraEditor::Toolbar1_ButtonClick(int index) {
    const bool notes = index == 1;
    if (index != 1 && index != 2)
        return;
    Picture1->SetVisible(notes);
    Label12->SetVisible(notes);
    Frame->SetVisible(!notes);
}
