// The program line entry dialog.
#include "editors/InputTextForm.h"

#include "editors/named_control.h"
#include "editors/whole_characters.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/installed_faces.h"

#include <QFont>

namespace {

// The two client sizes cover the inside of the window only; the constructor adds the borders and
// title bar to them.
constexpr double InputFormClientWidth = 6870; // twips
constexpr double InputFormClientHeight = 4605;
constexpr double InputFormKeySize = 255;
// The place of Delete in the key table. Its piece is empty, so Digits_Click must test for this
// index before it looks a piece up.
constexpr int InputFormDeleteKey = 18;
constexpr int EnterKey = 13; // the character code of Enter
// Indices 0 to 50. The table, the button array and the caption loop in Form_Load share this count,
// so a new key needs a higher count as well as its table entry.
constexpr int KeyCount = 51;

// Each key's caption, the piece it appends and its place.
struct InputFormKey {
    QString caption;
    // May differ from the caption: the comma key appends a comma and a space, and Space appends
    // one blank.
    QString piece;
    double top;
    double left;
    // Entries that give four values take this width; Delete (615) and Space (975) give their own.
    double width = InputFormKeySize;
};

// A key's position in this table is also its index in Digits and the number Digits_Click receives,
// so moving an entry changes which button carries it. The table is built afresh at each call.
std::vector<InputFormKey> keys() {
    std::vector<InputFormKey> table(KeyCount);
    for (int i = 0; i <= 9; ++i)
        table[i] = {QString::number(i), QString::number(i), 960, 120.0 + 360 * i};
    for (int i = 10; i <= 15; ++i) {
        const QString letter(QChar(u'A' + (i - 10)));
        table[i] = {letter, letter, 1320, 120.0 + 360 * (i - 10)};
    }
    // Carries on the row that A to F began: F stands at 120 + 360 * 5 = 1920, so G follows at 2280
    // and O ends at 5160, just before Delete at 5520.
    for (int i = 19; i <= 27; ++i) {
        const QString letter(QChar(u'G' + (i - 19)));
        table[i] = {letter, letter, 1320, 2280.0 + 360 * (i - 19)};
    }
    for (int i = 28; i <= 38; ++i) {
        const QString letter(QChar(u'P' + (i - 28)));
        table[i] = {letter, letter, 1680, 120.0 + 360 * (i - 28)};
    }
    table[16] = {QStringLiteral("."), QStringLiteral("."), 960, 3720};
    table[17] = {QStringLiteral("-"), QStringLiteral("-"), 960, 4080};
    table[InputFormDeleteKey] = {QStringLiteral("Delete"), QString(), 1320, 5520, 615};
    table[39] = {QStringLiteral(","), QStringLiteral(", "), 960, 4440};
    table[40] = {QStringLiteral("Space"), QStringLiteral(" "), 1680, 4080, 975};
    table[41] = {QStringLiteral(">"), QStringLiteral(">"), 960, 4800};
    table[42] = {QStringLiteral("<"), QStringLiteral("<"), 960, 5160};
    table[43] = {QStringLiteral("("), QStringLiteral("("), 1680, 5880};
    table[44] = {QStringLiteral("="), QStringLiteral(" = "), 960, 5880};
    table[45] = {QStringLiteral("+"), QStringLiteral(" + "), 1680, 5160};
    // A button shows "&&" as one ampersand; the piece is stored the same way.
    table[46] = {QStringLiteral("&&"), QStringLiteral(" && "), 1320, 6360};
    table[47] = {QStringLiteral("*"), QStringLiteral(" * "), 1680, 5520};
    table[48] = {QStringLiteral("/"), QStringLiteral(" / "), 960, 6240};
    table[49] = {QStringLiteral("\""), QStringLiteral("\""), 960, 5640};
    table[50] = {QStringLiteral(")"), QStringLiteral(")"), 1680, 6240};
    return table;
}

} // namespace

InputTextForm::InputTextForm()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("Program line entry"));
    QFont arial(vb::installedFace(QStringLiteral("Arial")));
    arial.setPointSizeF(8.25);
    setFont(arial);
    createControls();
    // Width less ScaleWidth is what the window frame takes up. The size must be settled before
    // setFixedSize, which freezes whatever it is at that moment.
    SetWidth(InputFormClientWidth + (Width() - ScaleWidth()));
    SetHeight(InputFormClientHeight + (Height() - ScaleHeight()));
    setFixedSize(size());
}

InputTextForm::~InputTextForm() = default;

void InputTextForm::createControls() {
    Input_Value_Box = named(new vb::Frame(this), QStringLiteral("Input_Value_Box"));
    Input_Value_Box->Move(120, 0, 6615, 4455);
    Message = named(new vb::Label(Input_Value_Box), QStringLiteral("Message"));
    Message->Move(240, 360, 5895, 495);
    Message->SetWordWrap(true);
    // Buttons are added in table order with no gaps, which keeps array index and table index
    // equal. Captions wait for Form_Load.
    for (const InputFormKey& key : keys()) {
        auto* button =
            Digits.add(named(new vb::CommandButton(Input_Value_Box), QStringLiteral("Digits")));
        button->Move(key.left, key.top, key.width, InputFormKeySize);
    }
    Digits.connect(&vb::CommandButton::Click, this, [this](int index) { Digits_Click(index); });
    InputValue = named(new vb::TextBox(Input_Value_Box), QStringLiteral("InputValue"));
    InputValue->Move(120, 2040, 5175, 375);
    InputValue->SetBackColor(vb::rgb(255, 255, 255));
    InputValue->SetFontName(QStringLiteral("Arial"));
    InputValue->SetFontSize(9);
    InputValue->SetFontBold(true);
    Cancel = named(new vb::CommandButton(Input_Value_Box), QStringLiteral("Cancel"));
    Cancel->Move(120, 2520, 855, 375);
    Cancel->SetCaption(QStringLiteral("Cancel"));
    Cancel->SetFontSize(9);
    OK = named(new vb::CommandButton(Input_Value_Box), QStringLiteral("OK"));
    OK->Move(1200, 2520, 1935, 375);
    OK->SetCaption(QStringLiteral("OK"));
    OK->SetFontSize(9);
    OK->SetDefault(true);
    Check1 = named(new vb::CheckBox(Input_Value_Box), QStringLiteral("Check1"));
    Check1->Move(3840, 2520, 1335, 255);
    Check1->SetCaption(QStringLiteral("Lower Case"));
    Label1 = named(new vb::Label(Input_Value_Box), QStringLiteral("Label1"));
    Label1->Move(120, 3240, 5295, 975);
    Label1->SetWordWrap(true);
    // Enter commits the line, as the default button does.
    connect(InputValue, &vb::TextBox::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii != EnterKey)
            return;
        // By the Visual Basic convention a zero here uses the key up, so the text box does not act
        // on Enter as well.
        keyAscii = 0;
        OK_Click();
    });
    connect(OK, &vb::CommandButton::Click, this, &InputTextForm::OK_Click);
    connect(Cancel, &vb::CommandButton::Click, this, &InputTextForm::Cancel_Click);
}

void InputTextForm::Form_Load() {
    InputValue->SetText(QString());
    const std::vector<InputFormKey> table = keys();
    for (int i = 0; i < KeyCount; ++i)
        Digits[i].SetCaption(table[static_cast<std::size_t>(i)].caption);
}

void InputTextForm::Form_Activate() {
    ZOrder(0);
}

void InputTextForm::Form_Deactivate() {
    // A commit can put up a message box, for instance when the program would grow too long, and
    // that takes the focus from this dialog. Without the flag the form would unload halfway
    // through OK_Click.
    if (committing_)
        return; // the commit unloads the dialog itself
    Unload();
}

// On-screen keys work at the end of the line, wherever the caret is: a piece is appended there and
// Delete takes the last character from there.
void InputTextForm::Digits_Click(int index) {
    if (index == InputFormDeleteKey) {
        InputValue->SetText(withoutLastCharacter(InputValue->Text()));
        return;
    }
    QString piece = keys()[static_cast<std::size_t>(index)].piece;
    // Lowers only what the on-screen keys add; text already in the box, or typed on the real
    // keyboard, keeps its case.
    if (Check1->Value() == 1)
        piece = piece.toLower();
    // Turns the stored " && " into " & ", as the doubled form is needed only on a button face.
    piece.replace(QStringLiteral("&&"), QStringLiteral("&"));
    InputValue->SetText(InputValue->Text() + piece);
}

void InputTextForm::OK_Click() {
    committing_ = true;
    // An empty line, or a dialog nobody has given a commitLine, simply closes.
    if (!InputValue->Text().isEmpty() && commitLine) {
        const vb::Hourglass busy;
        commitLine(InputValue->Text());
    }
    committing_ = false;
    Unload();
}

void InputTextForm::Cancel_Click() {
    SetMousePointer(DefaultPointer);
    Unload();
}
