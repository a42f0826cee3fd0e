// The equation editor window.
#include "editors/EquationEditor.h"

#include "common/framework/activation.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "editors/editor_constants.h"
#include "editors/expression_length.h"
#include "editors/expression_names.h"
#include "editors/named_control.h"
#include "editors/result_label.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <array>
#include <optional>

namespace {

// Builds a calculator window in which an expression over six variables is typed or keyed, then
// worked out by the window's own script engine. Key presses go through the keypad text into the
// expression box, and the box's Change handler carries its text back to the keypad. Enter or a
// newly entered variable value leads to results(), which runs EvaluateEquation() to fill the
// result label or show a message. The window shares IgnoreInputChange and CurrentInputLabel with
// value entry: a changed field is sent to the engine while that flag is lowered. Loading has to
// declare the variables before a value is entered.
constexpr int EnterKeyAscii = 13;
// The client area is slightly larger than its contents: Panel3D1 ends at 7800 + 1455 = 9255 twips,
// and both panels end at 120 + 4095 = 4215, which leaves margins of 90 and 75.
constexpr double ClientWidth = 9345; // twips
constexpr double ClientHeight = 4290;
constexpr double KeySize = 375;
constexpr double WideKey = 495;
// Looked up by a key's row. The table below uses rows 1 to 4, so entry 0 is filler that lets the
// row number serve as the index.
constexpr std::array<double, 5> RowTop = {0, 840, 1320, 1800, 2280};

// The keypad's keys by their index: caption, tool tip, row and left edge, width.
struct Key {
    // Also the key's place in Digits and the number its click reports. Numbers may be skipped, but
    // not used twice: of two entries with one number, the later would replace the earlier.
    int index;
    // Doubles as the text a press appends, blanks included, for the keys Digits_Click() does not
    // handle in a case of their own.
    const char* caption;
    const char* toolTip;
    int row;
    double left;
    double width = KeySize;
};

// Numbers 14, 17 to 29 and 55 to 57 have no key. They become gaps in Digits, so that the numbers
// after them still hold.
constexpr Key Keys[] = {
    {0, "0", "Numeric 0", 1, 240},
    {1, "1", "Numeric 1", 1, 720},
    {2, "2", "Numeric 2", 1, 1200},
    {3, "3", "Numeric 3", 1, 1680},
    {4, "4", "Numeric 4", 1, 2160},
    {5, "5", "Numeric 5", 1, 2640},
    {6, "6", "Numeric 6", 1, 3120},
    {7, "7", "Numeric 7", 1, 3600},
    {8, "8", "Numeric 8", 1, 4080},
    {9, "9", "Numeric 9", 1, 4560},
    {10, "a", "Variable a", 1, 5040},
    {11, "b", "Variable b", 1, 5520},
    {12, "c", "Variable c", 1, 6000},
    {13, "d", "variable d", 1, 6480},
    {15, "x", "Variable x", 2, 240},
    {16, "y", "Variable y", 2, 720},
    {30, "(", "Open brackets", 3, 6000},
    {31, ")", "Close brackets", 3, 6480},
    {32, "Abs(", "The absolute value of a number.", 2, 1680, WideKey},
    {33, "Atn(", "Inverse trigonometric function of Tan.", 2, 2280, WideKey},
    {34, "Cos(", "Ratio of two sides of a right triangle.", 2, 2880, WideKey},
    {35, "Exp(", "Complements the action of Log.", 2, 3480, WideKey},
    {36, "Fix(", "Removes the fractional part of number.", 2, 4080, WideKey},
    {37, "Int(", "Removes the fractional part of number.", 2, 4680, WideKey},
    {38, "Log(", "See Graph Editor for format.", 2, 5280, WideKey},
    {39, "Rnd(", "Returns a value less than 1 but greater than or equal to zero.", 2, 6480,
     WideKey},
    {40, "Sgn(", "Returns value of the Sgn function.", 3, 240, WideKey},
    {41, "Sin(", "Ratio of two sides of a right triangle", 3, 840, WideKey},
    {42, "Sqr(", "Square root of a number.", 3, 1440, WideKey},
    {43, "Tan(", "Ratio of two sides of a right triangle.", 3, 2040, WideKey},
    {44, ".", "Decimal point.", 3, 2640},
    {45, " + ", "Addition sign.", 3, 3120},
    {46, " - ", "Subtraction sign.", 3, 3600},
    {47, " * ", "Multiplication sign.", 3, 4080},
    {48, " / ", "Divides two numbers and returns a floating-point result.", 3, 4560},
    {49, " \\ ", "Divides two numbers and returns an integer result", 3, 5040},
    {50, "^ ", "Raise a number to the power of an exponent", 3, 5520},
    {51, "Mod", "Divide two numbers and return only the remainder", 2, 5880, WideKey},
    {52, "<Delete", "Delete one character left.", 4, 3600, 1215},
    {53, "Clear", "Clear equation.", 4, 2640, 855},
    {54, "Space", "Insert Space", 4, 1680, 855},
    {58, "E", "To write expression in Exponent form.", 2, 1200},
    {59, " = ", "Equals sign.", 4, 1200},
};
// Bounds the loop in createControls(). A key with a higher number would get no button there, while
// Form_Load() would still try to caption it.
constexpr int HighestKey = 59;

// The keys that have their own case in Digits_Click(), since they do not simply append their
// caption. The values have to match the indices in Keys.
enum KeyIndex {
    AddKey = 45,
    SubtractKey = 46,
    ModKey = 51,
    DeleteKey = 52,
    ClearKey = 53,
    SpaceKey = 54,
    ExponentKey = 58
};

// The statement prefix each value field assigns through.
const std::array<QString, 6> ValueStatements = {
    QStringLiteral("A = "), QStringLiteral("B = "), QStringLiteral("C = "),
    QStringLiteral("D = "), QStringLiteral("x = "), QStringLiteral("y = "),
};
// Entry i here, in ValueStatements, in SelectButton and in InputLabel stands for the same
// variable. Entry 4, for example, is x: assigned through "x = " and shown in the fifth field.
const std::array<QString, 6> VariableCaptions = {
    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
    QStringLiteral("d"), QStringLiteral("x"), QStringLiteral("y"),
};
// Has to stay below VariableCaptions: objects at namespace scope in one file are initialised in
// the order they are defined.
const QStringList Variables(VariableCaptions.begin(), VariableCaptions.end());
const QString VariablesSentence = QStringLiteral("The variables are a, b, c, d, x and y, and the "
                                                 "constants ") +
                                  JoinedNames(EditorConstantNames()) + QLatin1Char('.');

// The errors a variable without a value can cause (an empty value counts as 0): only these are
// followed by the names of the variables that have none. "Expected ..." and other errors of
// the expression's wording are not, since no value mends them.
bool emptyValueCanCause(const vb::Error& failure) {
    using vb::ErrorNumber;
    // Overflow is listed beside division by zero because in VB 1 / 0 is a division by zero, but 0
    // / 0 is an overflow. Log(0) is an invalid procedure call.
    const int number = failure.number();
    return number == static_cast<int>(ErrorNumber::Overflow) ||
           number == static_cast<int>(ErrorNumber::DivisionByZero) ||
           number == static_cast<int>(ErrorNumber::InvalidProcedureCall);
}

const QString NotesText = QStringLiteral(
    "Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. ");
const QString ValidityText = QStringLiteral(
    "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c");

constexpr vb::ColourValue ValueFieldColour = vb::rgb(128, 255, 255);
constexpr vb::ColourValue ResultColour = vb::rgb(255, 255, 255);

} // namespace

// The engine is handed the address of scriptHost_. The class declares the host before the engine,
// so the host is constructed first and destroyed last; swapping the two members would break that.
EquationEditor::EquationEditor()
    : Form(formName(), Kind::Child)
    , ScriptControl1(&scriptHost_) {
    SetCaption(QStringLiteral("Equation Editor"));
    SetSizable(false);
    createControls();
}

EquationEditor::~EquationEditor() = default;

// Each control is created under a parent and kept as a raw pointer that this class does not
// delete. The handlers are connected last, when the controls they use exist.
void EquationEditor::createControls() {
    Picture1 = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 7575, 4095);
    Picture1->SetBackColor(vb::SystemButtonFace);
    Frame = namedInEditorFont(new vb::Frame(Picture1), QStringLiteral("Frame"));
    Frame->Move(120, -120, 7335, 3615);
    EquationTextBox = namedInEditorFont(new vb::TextBox(Frame), QStringLiteral("EquationTextBox"));
    EquationTextBox->Move(120, 240, 7095, 375);
    EquationTextBox->SetMaxLength(LongestExpression);

    // Goes through the numbers rather than the table because Digits is filled by position. Each
    // number adds a button or a gap, so that Digits[30] is the key numbered 30 although only
    // sixteen keys come before it.
    for (int index = 0; index <= HighestKey; ++index) {
        const Key* key = nullptr;
        for (const Key& candidate : Keys) {
            if (candidate.index == index)
                key = &candidate;
        }
        if (key == nullptr) {
            Digits.addGap();
            continue;
        }
        auto* button =
            Digits.add(namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("Digits")));
        // Key 15, "x", is on row 2 and so goes to 240, 1320 at the default size of 375 by 375.
        button->Move(key->left, RowTop[static_cast<std::size_t>(key->row)], key->width, KeySize);
    }
    Digits.connect(&vb::CommandButton::Click, this, [this](int index) { Digits_Click(index); });

    Enter = namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("Enter"));
    // Shares row 4 of the keypad: the Delete key ends at 3600 + 1215 = 4815, 105 twips to the
    // left.
    Enter->Move(4920, 2280, 1455, 375);
    Enter->SetCaption(QStringLiteral("Enter"));
    Label1 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label1"));
    Label1->Move(240, 2760, 6975, 255);
    Label5 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label5"));
    Label5->Move(240, 3120, 6975, 255);

    Rounding = namedInEditorFont(new vb::CommandButton(Picture1), QStringLiteral("Rounding"));
    Rounding->Move(2520, 3600, 1335, 375);
    Rounding->SetCaption(QStringLiteral("Rounding"));
    Label3 = namedInEditorFont(new vb::Label(Picture1), QStringLiteral("Label3"));
    Label3->Move(4200, 3720, 735, 255);
    Label3->SetCaption(QStringLiteral("Result."));
    Label4 = namedInEditorFont(new vb::Label(Picture1), QStringLiteral("Label4"));
    Label4->Move(5040, 3600, 2295, 375);
    Label4->SetBackColor(ResultColour);
    Label4->SetFontName(QStringLiteral("Arial"));
    Label4->SetFontSize(9);
    CentreInBox(*Label4);

    Panel3D1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    Panel3D1->Move(7800, 120, 1455, 4095);
    Label2 = namedInEditorFont(new vb::Label(Panel3D1), QStringLiteral("Label2"));
    Label2->Move(120, 120, 1215, 255);
    Label2->SetCaption(QStringLiteral("Variables"));
    Label2->SetFontName(QStringLiteral("Arial"));
    Label2->SetFontSize(9);
    // The button and the field of a variable are added in the same pass, which gives them the same
    // index. Rows are 480 twips apart, from 480 for a to 480 + 480 * 5 = 2880 for y.
    for (int i = 0; i < static_cast<int>(VariableCaptions.size()); ++i) {
        auto* button = SelectButton.add(
            namedInEditorFont(new vb::CommandButton(Panel3D1), QStringLiteral("SelectButton")));
        button->Move(120, 480 + 480 * i, 375, 375);
        auto* field = InputLabel.add(
            namedInEditorFont(new vb::Label(Panel3D1), QStringLiteral("InputLabel")));
        field->Move(600, 480 + 480 * i, 735, 375);
        field->SetBackColor(ValueFieldColour);
        CentreInBox(*field);
    }

    connect(Enter, &vb::CommandButton::Click, this, &EquationEditor::Enter_Click);
    connect(Rounding, &vb::CommandButton::Click, this, &EquationEditor::Rounding_Click);
    connect(EquationTextBox, &vb::TextBox::Change, this, &EquationEditor::EquationTextBox_Change);
    connect(EquationTextBox, &vb::TextBox::KeyPress, this,
            [this](int& keyAscii) { EquationTextBox_KeyPress(keyAscii); });
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
}

// ---- loading and activation ----

void EquationEditor::Form_Load() {
    // Adds the thickness of the window's border to the wanted client size. If the window is 120
    // twips wider than its client area, the width becomes 9345 + 120 = 9465.
    vb::skipOnError([this] { SetWidth(ClientWidth + (Width() - ScaleWidth())); });
    vb::skipOnError([this] { SetHeight(ClientHeight + (Height() - ScaleHeight())); });
    // Without a main frame the window stays where it is. In a frame 15000 wide and 10000 high it
    // moves to 3000, 2000.
    if (const vb::MdiForm* main = frame())
        vb::skipOnError([&] { Move(main->Width() / 2 - 4500, main->Height() / 5); });
    CurrentPicture = Picture1;
    IgnoreInputChange = True;
    // Each statement stands on its own: one the engine refuses leaves the others in place.
    vb::skipOnError(
        [this] { ScriptControl1.ExecuteStatement(QStringLiteral("Public a, b, c, d, y, x")); });
    for (const QString& statement : EditorConstantStatements())
        vb::skipOnError([&] { ScriptControl1.ExecuteStatement(statement); });
    Label1->SetCaption(NotesText);
    Label5->SetCaption(ValidityText);
    // The captions have to be set before the first click, since Digits_Click() reads them back as
    // the text to append.
    for (const Key& key : Keys) {
        Digits[key.index].SetCaption(QString::fromLatin1(key.caption));
        Digits[key.index].SetToolTipText(QString::fromLatin1(key.toolTip));
    }
    YScale = 1.0f;
    SetupEquationEditor();
}

void EquationEditor::SetupEquationEditor() {
    vb::skipOnError([this] { Show(); });
    CurrentPicture = Picture1;
    for (int i = 0; i < SelectButton.Count(); ++i)
        SelectButton[i].SetCaption(VariableCaptions[static_cast<std::size_t>(i)]);
    // Besides a first evaluation, this leaves IgnoreInputChange raised, the state in which the
    // window waits for input.
    vb::skipOnError([this] { results(); });
}

void EquationEditor::Form_Activate() {
    vb::skipOnError([] { ActivateToolForm(); });
}

// ---- values ----

void EquationEditor::SelectButton_Click(int index) {
    CurrentPicture = Picture1;
    IgnoreInputChange = True;
    CurrentInputLabel = &InputLabel[index];
    OpenInputFormCaptioned(SelectButton[index].Caption(), QStringLiteral("Decimal No."));
    // Lowered after the form has been opened, so that a later change of the field passes the test
    // in InputLabel_Change().
    IgnoreInputChange = False;
}

void EquationEditor::InputLabel_Change(int index) {
    if (IgnoreInputChange != False)
        return;
    // A value the engine refuses leaves the variable as it was; the expression is evaluated
    // again all the same.
    vb::skipOnError([&] {
        // With index 0 and the caption 5, the engine receives "A = 5".
        ScriptControl1.ExecuteStatement(ValueStatements.at(static_cast<std::size_t>(index)) +
                                        InputLabel[index].Caption());
    });
    results();
}

// ---- evaluation ----

void EquationEditor::Enter_Click() {
    // Done here and not in results(), so an evaluation started by a new variable value leaves the
    // keypad's mode alone.
    keypad.ExponentMode = false;
    results();
}

void EquationEditor::results() {
    CurrentPicture = Picture1;
    IgnoreInputChange = False;
    {
        // Lives until the inner block closes, so it also covers the time a message about a failed
        // evaluation is open.
        const vb::Hourglass busy;
        XOffset = 0;
        YScale = 1.0f;
        EvaluateEquation();
        XOffset = 0;
        YScale = 1.0f;
    }
    IgnoreInputChange = True;
}

void EquationEditor::EvaluateEquation() {
    XOffset = 0;
    // A result belongs to the expression as it now reads: none unless it is worked out.
    Label4->SetCaption(QString());
    const QString expression = EquationTextBox->Text();
    // Names are checked before the engine sees the expression, so an unknown name gives a message
    // and the result label stays empty.
    const QStringList unknown = UnknownNames(expression, Variables + EditorConstantNames());
    if (!unknown.isEmpty()) {
        reportEvaluationError(UnknownNamesReason(unknown) + QLatin1Char(' ') + VariablesSentence);
        return;
    }
    try {
        ShowResult(*Label4, ScriptControl1.Eval(expression));
    } catch (const vb::Error& failure) {
        // The engine's reason ("Division by zero", a function it does not know) tells the
        // learner what to change, and so do the variables the expression reads before they
        // have a value, where their want of one can cause that error.
        QString reason;
        // For "1 / a" with a still empty, the reason grows from "Division by zero." to "Division
        // by zero. a has no value yet."
        if (!failure.description().isEmpty())
            reason = failure.description() + QLatin1Char('.');
        const QStringList empty =
            emptyValueCanCause(failure) ? variablesWithoutValue(expression) : QStringList();
        if (!empty.isEmpty())
            reason += QLatin1Char(' ') + JoinedNames(empty) +
                      (empty.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have")) +
                      QStringLiteral(" no value yet.");
        // Trimmed because the sentence about empty variables starts with a blank, which would lead
        // the text if the engine gave no description.
        reportEvaluationError(reason.trimmed());
    }
}

QStringList EquationEditor::variablesWithoutValue(const QString& expression) {
    QStringList empty;
    for (const QString& name : NamesRead(expression)) {
        if (!Variables.contains(name, Qt::CaseInsensitive))
            continue;
        bool valueless = false;
        // The flag starts as false, so a name that fails to evaluate is not reported as lacking a
        // value.
        vb::skipOnError([&] { valueless = ScriptControl1.Eval(name).isEmpty(); });
        if (valueless)
            empty.append(name);
    }
    return empty;
}

void EquationEditor::reportEvaluationError(const QString& reason) {
    QString prompt = QStringLiteral("Please re-check your entry");
    if (!reason.isEmpty())
        prompt += QStringLiteral(".\n\n") + reason;
    vb::MsgBox(prompt, vb::vbOKOnly, QStringLiteral("Equation evaluation error."));
}

void EquationEditor::Rounding_Click() {
    // A result beyond the Single range is left as it is.
    std::optional<float> result;
    // CSng raises an error for a number too large for a Single, which leaves the optional unset. A
    // caption of 3.14159 becomes 3.14.
    vb::skipOnError([&] { result = vb::CSng(vb::Val(Label4->Caption())); });
    if (result)
        Label4->SetCaption(vb::CStr(vb::Round(*result, 2)));
}

// ---- keypad ----

void EquationEditor::EquationTextBox_Change() {
    // Typed text reaches the keypad here, so the next key pressed extends what the box shows.
    keypad.EditText = EquationTextBox->Text();
    // A result belongs to the expression it was worked from: a changed expression has none
    // until Enter works it out.
    Label4->SetCaption(QString());
}

void EquationEditor::EquationTextBox_KeyPress(int& keyAscii) {
    if (keyAscii != EnterKeyAscii)
        return;
    // Zero cancels the keystroke, as in VB, so the box does not also process the Enter key.
    keyAscii = 0;
    Enter_Click();
}

void EquationEditor::Digits_Click(int index) {
    // A key that would carry the expression past the box's bound is refused with the box's
    // own message, and the keypad keeps the text the box holds.
    const KeypadText before = keypad;
    switch (index) {
    case ExponentKey:
        keypad.startExponent();
        break;
    case AddKey:
        keypad.appendSign(QLatin1Char('+'));
        break;
    case SubtractKey:
        keypad.appendSign(QLatin1Char('-'));
        break;
    case SpaceKey:
        keypad.append(QStringLiteral(" "));
        break;
    case ModKey:
        // An operator between blanks, as " + " and " * " are: "7Mod3" is no expression.
        keypad.append(QStringLiteral(" Mod "));
        break;
    case ClearKey:
        keypad.clear();
        // Empties the result directly, without relying on the box to report a change.
        Label4->SetCaption(QString());
        break;
    case DeleteKey:
        keypad.deleteLast();
        break;
    default:
        keypad.append(Digits[index].Caption());
        break;
    }
    // The blanks are dropped before the length test, so those in front, as when " + " is the first
    // key pressed, do not count towards the bound.
    const QString shown = withoutLeadingBlanks(keypad.EditText);
    if (!EquationTextBox->AdmitsText(shown)) {
        keypad = before;
        return;
    }
    EquationTextBox->SetText(shown);
}
