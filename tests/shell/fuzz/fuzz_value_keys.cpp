// Fuzz target: any key sequence typed into the real value-entry dialog for any quantity
// keyword. The first byte chooses the keyword (or a heading outside the vocabulary) and
// FullPrecision; every later byte is one action of a user:
//   0x20-0x7f  the key of that character, as a key event with its text
//   0x80-0xff  the key of the UTF-16 code unit the next two bytes make (surrogates too)
//   0x00-0x1f  an editing key, a shortcut, a paste, an input method's commit, a keypad key,
//              a unit button, OK, Cancel or opening the dialog again (see Action)
// Message boxes are answered at once. Whatever is typed, nothing crashes, the box holds only
// characters the keyword accepts while nothing but the keyboard, pastes, unit prefixes and unit
// buttons have changed it, a typed key the keyword accepts edits the box as it edits typed text
// (after a unit prefix too), and the preview never shows an infinity or a NaN.
#include "common/framework/quantity_keyword.h"
#include "common/shared_state.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/message_box.h"
#include "shell/input_form.h"
#include "tests/support/fuzz/fuzz_entry.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The actions of the control bytes 0x00-0x1f; the ones marked (+n) read n more bytes.
enum Action : std::uint8_t {
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    ShiftLeft,
    ShiftRight,
    ShiftHome,
    ShiftEnd,
    SelectAll,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Return,
    KeypadEnter,
    Escape,
    Tab,
    DeleteWordBack,
    DeleteWordForward,
    SetClipboard, // (+1 count, then that many bytes as Latin-1 text)
    InputMethod,  // (+1 count, then that many bytes as Latin-1 text) committed
    MultiCharKey, // (+2) one key event whose text is two characters
    AltKey,       // (+1) a character key with Alt held
    KeypadKey,    // (+1) the keypad key of that number, when a user could click it
    UnitButton,   // (+1) unit button 1 to 3, when a user could click it
    OkButton,
    CancelButton,
    OpenAgain, // (+1) the value button again, for the keyword of that byte
    ActionCount
};

constexpr int KeywordChoices = 38; // the 37 keywords and one heading outside the vocabulary

// Made once and never destroyed: libFuzzer ends the process, and destroying Qt objects
// after Qt's own statics have gone crashes.
QApplication* application = nullptr;
vb::test::ValueEntryFixture* fixture = nullptr;

// Reads the input one byte at a time; past its end every byte is 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size) {}
    bool atEnd() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    QString latin1(int count) {
        QString text;
        for (int i = 0; i < count && !atEnd(); ++i)
            text += QChar(next());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

QString keywordName(std::uint8_t choice) {
    const int index = choice % KeywordChoices;
    if (index < int(quantityKeywords().size()))
        return quantityKeywords()[std::size_t(index)].name;
    return QStringLiteral("Frequency"); // no full stop: outside the vocabulary
}

QLineEdit* valueBox(InputForm& dialog) {
    return dialog.InputValue->findChild<QLineEdit*>();
}

bool clickable(const vb::CommandButton& button) {
    return button.isVisibleTo(button.window()) && button.Enabled();
}

void click(vb::CommandButton& button) {
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
}

// The key a keyboard reports for a character: its capital for letters, else its code.
Qt::Key keyOf(QChar c) {
    if (c.isLowSurrogate() || c.isHighSurrogate())
        return Qt::Key_unknown;
    return Qt::Key(c.toUpper().unicode());
}

void typeCharacter(QLineEdit* box, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, box, keyOf(c), QString(c), modifiers);
}

// The characters the box may hold for the dialog's heading: what the keyboard may enter, in
// the form it enters them.
QString acceptedCharacters(const QString& heading) {
    const QuantityKeyword* keyword = findQuantityKeyword(heading);
    if (keyword == nullptr)
        return QStringLiteral("0123456789.-");
    if (!keyword->typedLettersInCapitals)
        return keyword->typedCharacters;
    return keyword->typedCharacters + keyword->typedCharacters.toUpper();
}

// The text a key that the keyword accepts leaves in the box: the selection, or nothing at the
// cursor, replaced by the character in the form the keyword keeps it.
QString textAfterAcceptedKey(const QLineEdit& box, QChar c, const QString& heading) {
    const QuantityKeyword* keyword = findQuantityKeyword(heading);
    const QChar kept = keyword != nullptr && keyword->typedLettersInCapitals ? c.toUpper() : c;
    QString text = box.text();
    const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    return text.replace(start, box.selectedText().size(), kept);
}

// Types one character. A unit prefix the keyword does not take as a character ("4.7" then "k")
// chooses a unit button, which writes the value in its base unit in digits a key could have
// typed: the box stays keyboard text either way. A character the keyword accepts edits the box
// as it edits any typed text, after a unit prefix as before one.
bool typeByKeyboard(InputForm& dialog, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QLineEdit* box = valueBox(dialog);
    const QString heading = dialog.Heading->Caption();
    const bool accepted = acceptedCharacters(heading).contains(c);
    const QString expected = textAfterAcceptedKey(*box, c, heading);
    const bool checked =
        accepted && modifiers == Qt::NoModifier && expected.size() <= InputForm::MaxValueLength;
    typeCharacter(box, c, modifiers);
    if (checked && InputForm::loadedInstance() == &dialog)
        fuzzCheck(box->text() == expected, "a typed key edits the box as it edits typed text");
    return true;
}

void openDialog(std::uint8_t keywordChoice) {
    auto& window = fixture->window();
    window.setInput(0, QStringLiteral("X"), keywordName(keywordChoice), 1.0f);
    vb::test::clickValueButton(window, 0);
}

void unloadDialog() {
    if (InputForm::loadedInstance() != nullptr) {
        fixture->host.registry.unload(InputForm::formName());
        vb::test::runPendingEvents();
    }
}

// Carries out one action on the open dialog. Returns false when it may have put text in the
// box past the keyboard (a keypad key).
bool act(InputForm& dialog, std::uint8_t byte, ByteReader& input) {
    QLineEdit* box = valueBox(dialog);
    if (byte >= 0x20 && byte < 0x80)
        return typeByKeyboard(dialog, QChar(byte));
    if (byte >= 0x80) {
        const int high = input.next();
        return typeByKeyboard(dialog, QChar(char16_t((high << 8) | input.next())));
    }
    const auto key = [box](Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box, code, modifiers);
    };
    switch (Action(byte % ActionCount)) {
    case Backspace:
        key(Qt::Key_Backspace);
        break;
    case Delete:
        key(Qt::Key_Delete);
        break;
    case Left:
        key(Qt::Key_Left);
        break;
    case Right:
        key(Qt::Key_Right);
        break;
    case Home:
        key(Qt::Key_Home);
        break;
    case End:
        key(Qt::Key_End);
        break;
    case ShiftLeft:
        key(Qt::Key_Left, Qt::ShiftModifier);
        break;
    case ShiftRight:
        key(Qt::Key_Right, Qt::ShiftModifier);
        break;
    case ShiftHome:
        key(Qt::Key_Home, Qt::ShiftModifier);
        break;
    case ShiftEnd:
        key(Qt::Key_End, Qt::ShiftModifier);
        break;
    case SelectAll:
        key(Qt::Key_A, Qt::ControlModifier);
        break;
    case Undo:
        key(Qt::Key_Z, Qt::ControlModifier);
        break;
    case Redo:
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Cut:
        key(Qt::Key_X, Qt::ControlModifier);
        break;
    case Copy:
        key(Qt::Key_C, Qt::ControlModifier);
        break;
    case Paste:
        key(Qt::Key_V, Qt::ControlModifier);
        break;
    case Return:
        key(Qt::Key_Return);
        break;
    case KeypadEnter:
        key(Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Escape:
        key(Qt::Key_Escape);
        break;
    case Tab:
        key(Qt::Key_Tab);
        break;
    case DeleteWordBack:
        key(Qt::Key_Backspace, Qt::ControlModifier);
        break;
    case DeleteWordForward:
        key(Qt::Key_Delete, Qt::ControlModifier);
        break;
    case SetClipboard:
        QApplication::clipboard()->setText(input.latin1(input.next() % 16));
        break;
    case InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(input.latin1(input.next() % 8));
        QApplication::sendEvent(box, &event);
        break;
    }
    case MultiCharKey: {
        const QString text = input.latin1(2);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    }
    case AltKey:
        return typeByKeyboard(dialog, QChar(input.next()), Qt::AltModifier);
    case KeypadKey: {
        vb::CommandButton& button = dialog.Digits[input.next() % InputForm::DigitKeyCount];
        if (!clickable(button))
            return true;
        click(button);
        return false;
    }
    case UnitButton: {
        // A unit button writes the value in plain digits, as a prefix key does.
        vb::CommandButton* button = dialog.MultOption(input.next() % 3 + 1);
        if (clickable(*button))
            click(*button);
        return true;
    }
    case OkButton:
        click(*dialog.OK);
        break;
    case CancelButton:
        click(*dialog.Cancel);
        break;
    case OpenAgain:
        openDialog(input.next());
        break;
    case ActionCount:
        break;
    }
    return true;
}

void checkDialog(const InputForm& dialog, bool onlyKeyboard) {
    const QString accepted = acceptedCharacters(dialog.Heading->Caption());
    if (onlyKeyboard) {
        for (const QChar c : dialog.InputValue->Text())
            fuzzCheck(accepted.contains(c), "the box holds only characters the keyword accepts");
    }
    const QString preview = dialog.OutputValue->Caption();
    fuzzCheck(!preview.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                  !preview.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
              "the preview never shows an infinity or a NaN");
}

} // namespace

void prepareFuzzTarget() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_value_keys";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    vb::configureApplication();
    // Every box is answered with its first button, as a user clicking OK does.
    vb::setMessageBoxResponder([](const vb::MessageBoxRequest&) { return vb::MessageBoxAnswer{}; });
    fixture = new vb::test::ValueEntryFixture(1);
}

void runFuzzInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    unloadDialog();
    QApplication::clipboard()->clear();
    const std::uint8_t first = input.next();
    FullPrecision = (first / KeywordChoices) % 2 == 0 ? False : True;
    NewLines = QStringLiteral("\n\n");
    openDialog(first);
    bool onlyKeyboard = true;
    while (!input.atEnd()) {
        const std::uint8_t byte = input.next();
        InputForm* dialog = InputForm::loadedInstance();
        if (dialog == nullptr) {
            // Closed by a commit or a cancel: only opening it again does anything.
            if (byte == OpenAgain) {
                openDialog(input.next());
                onlyKeyboard = true;
            }
            continue;
        }
        if (byte == OpenAgain)
            onlyKeyboard = true; // a fresh entry starts from an empty box
        if (!act(*dialog, byte, input))
            onlyKeyboard = false;
        if (InputForm* open = InputForm::loadedInstance())
            checkDialog(*open, onlyKeyboard);
    }
    unloadDialog();
}
