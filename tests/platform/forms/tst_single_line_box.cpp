// A single-line text box: keys and what they leave, the selection, the length limit, undo,
// and the same picture as a stock QLineEdit draws for the same text. The keys' tables run on
// the box and on a stock QLineEdit alike: the box adds to Qt's editor, it changes nothing of it.
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

class TestSingleLineBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void keysEditAndSelect_data();
    void keysEditAndSelect();
    void behavesAsAStockLineEdit_data();
    void behavesAsAStockLineEdit();
    void lengthLimitRefusesWhatPassesIt_data();
    void lengthLimitRefusesWhatPassesIt();
    void pastedOrDroppedTextKeepsToTheLength_data();
    void pastedOrDroppedTextKeepsToTheLength();
    void editMenuOffersWhatCanBeDone();
    void inputMethodCommitIsTypedBesideItsComposition();
    void caretStaysInViewOfALongLine();
    void assistiveToolsReadTheText();
    void mouseSelectsAsQtsLineEditorDoes_data();
    void mouseSelectsAsQtsLineEditorDoes();
    void drawsAsQtsLineEditorDoes_data();
    void drawsAsQtsLineEditorDoes();
    void drawsTheCaretAsQtsLineEditorDoes_data();
    void drawsTheCaretAsQtsLineEditorDoes();

private:
    // Works a list of keys on the box, or on a stock QLineEdit when `box` is null: "type:TEXT"
    // types, "set:TEXT" sets the text as the program does, "lock" locks the box; the other
    // names are single keys.
    void press(QLineEdit& editor, vb::TextBox* box, const QStringList& keys);
    // A box of the form, or a stock QLineEdit beside it, as the row's "editor" column says;
    // `editor` is the line editor the keys go to.
    struct Subject {
        std::unique_ptr<vb::TextBox> box;
        std::unique_ptr<QLineEdit> stock;
        QLineEdit* editor = nullptr;
    };
    Subject makeSubject(const QString& kind);

    std::unique_ptr<vb::Form> form_;
};

namespace {

// Qt's own line editor, to compare the box's editor with: the same font, fully hinted (glyphs
// then advance by whole pixels, so that a scrolled line starts on a whole pixel wherever it is
// cut; the box's editor takes the hinted font too), the same palette, at `geometry`.
std::unique_ptr<QLineEdit> qtLineEditorLike(QWidget& editor, QWidget* parent,
                                            const QRect& geometry) {
    QFont font = editor.font();
    font.setHintingPreference(QFont::PreferFullHinting);
    editor.setFont(font);
    auto reference = std::make_unique<QLineEdit>(parent);
    reference->setGeometry(geometry);
    reference->setFont(font);
    reference->setPalette(editor.palette());
    return reference;
}

// A menu entry's words without its accelerator's "&" and the shortcut shown after a tab.
QString entryName(const QAction& entry) {
    return entry.text().section(u'\t', 0, 0).remove(u'&');
}

// Opens the editor's menu as the right button does, hands it to `use` while it is open, and
// returns what it offered: each entry's name, "+" when it was enabled and "-" when not.
QString onEditMenu(QLineEdit& editor, const std::function<void(QMenu&)>& use) {
    QString offered = QStringLiteral("no menu");
    QTimer::singleShot(0, &editor, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        QStringList names;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                names.append(entryName(*action) + (action->isEnabled() ? "+" : "-"));
        }
        offered = names.join(u' ');
        use(*menu);
        menu->close();
    });
    const QPoint middle = editor.rect().center();
    QContextMenuEvent opening(QContextMenuEvent::Mouse, middle, editor.mapToGlobal(middle));
    QCoreApplication::sendEvent(&editor, &opening);
    return offered;
}

} // namespace

void TestSingleLineBox::init() {
    form_ = std::make_unique<vb::Form>(QStringLiteral("host"), vb::Form::Kind::PopUp);
    form_->resize(300, 100);
    QGuiApplication::clipboard()->clear();
}

void TestSingleLineBox::cleanup() {
    form_.reset();
}

void TestSingleLineBox::press(QLineEdit& editor, vb::TextBox* box, const QStringList& keys) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Key Keys[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
        {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    };
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(&editor, key.mid(5));
        } else if (key.startsWith(QLatin1String("key:"))) {
            // One key that types the whole text, as a compose key or an emoji picker does.
            QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, key.mid(4), Qt::NoModifier);
        } else if (key == QLatin1String("Redo")) {
            // Ctrl+Y or Ctrl+Shift+Z, as the desktop has it.
            const QKeyCombination redo = QKeySequence(QKeySequence::Redo)[0];
            QTest::keyClick(&editor, redo.key(), redo.keyboardModifiers());
        } else if (key.startsWith(QLatin1String("clip:"))) {
            QGuiApplication::clipboard()->setText(key.mid(5));
        } else if (key.startsWith(QLatin1String("set:"))) {
            if (box != nullptr)
                box->SetText(key.mid(4));
            else
                editor.setText(key.mid(4));
        } else if (key == QLatin1String("lock")) {
            if (box != nullptr)
                box->SetLocked(true);
            else
                editor.setReadOnly(true);
        } else {
            const auto found = std::find_if(std::begin(Keys), std::end(Keys), [&](const Key& k) {
                return key == QLatin1String(k.name);
            });
            QVERIFY2(found != std::end(Keys), qPrintable(key));
            QTest::keyClick(&editor, found->key, found->modifiers);
        }
        // Painted after each key as on the screen: Qt's editor scrolls as it paints.
        editor.grab();
    }
}

TestSingleLineBox::Subject TestSingleLineBox::makeSubject(const QString& kind) {
    Subject subject;
    if (kind == QLatin1String("box")) {
        subject.box = std::make_unique<vb::TextBox>(form_.get());
        subject.box->setGeometry(10, 10, 200, 24);
        subject.editor = subject.box->findChild<QLineEdit*>();
    } else {
        subject.stock = std::make_unique<QLineEdit>(form_.get());
        subject.stock->setGeometry(10, 40, 200, 24);
        subject.editor = subject.stock.get();
    }
    return subject;
}

// In a row's caret column: wherever a stock QLineEdit on this desktop leaves it.
constexpr int AsAStockEditor = -1;

void TestSingleLineBox::keysEditAndSelect_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("lengthAfter");
    for (const char* editor : {"box", "stock"}) {
        const auto row = [editor](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", editor, name) << QString::fromLatin1(editor);
        };
        const QString smile = QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                "b"); // a, a surrogate pair, b

        row("typing at the caret") << "12" << 1 << 0 << QStringList{"type:ab"} << "1ab2" << 3 << 0;
        row("typing replaces the selection")
            << "12345" << 1 << 2 << QStringList{"type:x"} << "1x45" << 2 << 0;
        row("Left and Right") << "abc" << 3 << 0 << QStringList{"Left", "Left", "Right"} << "abc"
                              << 2 << 0;
        // Where the caret goes depends on the desktop (Qt asks the platform's theme): the box
        // does as a stock editor does on the same desktop.
        row("Left after a selection")
            << "abcdef" << 1 << 3 << QStringList{"Left"} << "abcdef" << AsAStockEditor << 0;
        row("Right after a selection")
            << "abcdef" << 1 << 3 << QStringList{"Right"} << "abcdef" << AsAStockEditor << 0;
        row("Shift+Left selects back")
            << "abc" << 3 << 0 << QStringList{"Shift+Left", "Shift+Left"} << "abc" << 1 << 2;
        row("Shift+Left takes back a Shift+Right")
            << "abc" << 0 << 0 << QStringList{"Shift+Right", "Shift+Right", "Shift+Left"} << "abc"
            << 0 << 1;
        row("Home and End") << "abc" << 1 << 0 << QStringList{"End"} << "abc" << 3 << 0;
        row("Home") << "abc" << 2 << 0 << QStringList{"Home"} << "abc" << 0 << 0;
        row("Shift+Home selects to the start")
            << "abcd" << 3 << 0 << QStringList{"Shift+Home"} << "abcd" << 0 << 3;
        row("Shift+End selects to the end")
            << "abcd" << 1 << 0 << QStringList{"Shift+End"} << "abcd" << 1 << 3;
        row("Ctrl+Right to the next word")
            << "12 + 34" << 0 << 0 << QStringList{"Ctrl+Right"} << "12 + 34" << 3 << 0;
        row("Ctrl+Right over an operator")
            << "12 + 34" << 3 << 0 << QStringList{"Ctrl+Right"} << "12 + 34" << 5 << 0;
        row("Ctrl+Left to the word before")
            << "12 + 34" << 7 << 0 << QStringList{"Ctrl+Left", "Ctrl+Left"} << "12 + 34" << 3 << 0;
        row("Ctrl+Delete to the next word")
            << "12 + 34" << 0 << 0 << QStringList{"Ctrl+Delete"} << "+ 34" << 0 << 0;
        row("Backspace") << "abc" << 2 << 0 << QStringList{"Backspace"} << "ac" << 1 << 0;
        row("Backspace at the start")
            << "abc" << 0 << 0 << QStringList{"Backspace"} << "abc" << 0 << 0;
        row("Backspace takes the selection")
            << "abcd" << 1 << 2 << QStringList{"Backspace"} << "ad" << 1 << 0;
        row("Delete") << "abc" << 1 << 0 << QStringList{"Delete"} << "ac" << 1 << 0;
        row("Delete at the end") << "abc" << 3 << 0 << QStringList{"Delete"} << "abc" << 3 << 0;
        row("Delete takes a surrogate pair whole")
            << smile << 1 << 0 << QStringList{"Delete"} << "ab" << 1 << 0;
        row("Backspace takes a surrogate pair whole")
            << smile << 3 << 0 << QStringList{"Backspace"} << "ab" << 1 << 0;
        row("Right steps over a surrogate pair")
            << smile << 1 << 0 << QStringList{"Right"} << smile << 3 << 0;
        row("Ctrl+A selects everything")
            << "abc" << 1 << 0 << QStringList{"Ctrl+A"} << "abc" << 0 << 3;
        row("cut, then paste at the end")
            << "abcd" << 1 << 2 << QStringList{"Ctrl+X", "End", "Ctrl+V"} << "adbc" << 4 << 0;
        row("copy leaves the text")
            << "abcd" << 0 << 2 << QStringList{"Ctrl+C", "End", "Ctrl+V"} << "abcdab" << 6 << 0;
        row("undo a typed run") << "12" << 2 << 0 << QStringList{"type:345", "Ctrl+Z"} << "12" << 2
                                << 0;
        row("undo, then redo") << "12" << 2 << 0 << QStringList{"type:345", "Ctrl+Z", "Redo"}
                               << "12345" << 5 << 0;
        row("undo a run of Backspaces")
            << "12345" << 5 << 0 << QStringList{"Backspace", "Backspace", "Backspace", "Ctrl+Z"}
            << "12345" << 5 << 0;
        row("undo a run of Deletes")
            << "12345" << 1 << 0 << QStringList{"Delete", "Delete", "Ctrl+Z"} << "12345" << 1 << 0;
        row("redo a run of Backspaces")
            << "12345" << 5 << 0 << QStringList{"Backspace", "Backspace", "Ctrl+Z", "Redo"} << "123"
            << 3 << 0;
        row("undo gives back the replaced selection")
            << "12345" << 1 << 3 << QStringList{"type:x", "Ctrl+Z"} << "12345" << 1 << 3;
        row("a caret move ends a typed run")
            << "" << 0 << 0 << QStringList{"type:ab", "Left", "type:c", "Ctrl+Z"} << "ab" << 1 << 0;
        row("undo twice") << "" << 0 << 0
                          << QStringList{"type:ab", "Left", "type:c", "Ctrl+Z", "Ctrl+Z"} << "" << 0
                          << 0;
        row("undo a paste") << "abcd" << 0 << 2 << QStringList{"Ctrl+C", "End", "Ctrl+V", "Ctrl+Z"}
                            << "abcd" << 4 << 0;
        row("undo a cut") << "abcd" << 1 << 2 << QStringList{"Ctrl+X", "Ctrl+Z"} << "abcd" << 1
                          << 2;
        row("a new edit ends redo")
            << "12" << 2 << 0 << QStringList{"type:3", "Ctrl+Z", "type:4", "Redo"} << "124" << 3
            << 0;
        row("nothing to undo after the program sets the text")
            << "12" << 2 << 0 << QStringList{"type:3", "set:new", "Ctrl+Z"} << "new" << 3 << 0;
        row("a locked box keeps its text")
            << "abc" << 1 << 0 << QStringList{"lock",   "Backspace", "Delete", "type:x",
                                              "Ctrl+A", "Ctrl+X",    "Ctrl+V", "Ctrl+Z"}
            << "abc" << 0 << 3;
        row("a locked box still moves and selects")
            << "abc" << 0 << 0 << QStringList{"lock", "End", "Shift+Left"} << "abc" << 2 << 1;
    }
}

void TestSingleLineBox::keysEditAndSelect() {
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(int, startAfter);
    QFETCH(int, lengthAfter);
    const Subject subject = makeSubject(editor);
    QLineEdit& line = *subject.editor;
    if (subject.box != nullptr) {
        subject.box->SetText(text);
        subject.box->SetSelStart(selStart);
        subject.box->SetSelLength(selLength);
    } else {
        line.setText(text);
        line.setSelection(selStart, selLength);
    }
    form_->show();
    press(line, subject.box.get(), keys);
    const auto caretOrStart = [](const QLineEdit& edit) {
        return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    };
    if (startAfter == AsAStockEditor) {
        const Subject stock = makeSubject(QStringLiteral("stock"));
        stock.editor->setText(text);
        stock.editor->setSelection(selStart, selLength);
        stock.editor->show();
        press(*stock.editor, nullptr, keys);
        startAfter = caretOrStart(*stock.editor);
    }
    QCOMPARE(line.text(), after);
    QCOMPARE(caretOrStart(line), startAfter);
    QCOMPARE(line.selectionLength(), lengthAfter);
    if (subject.box != nullptr) {
        QCOMPARE(subject.box->Text(), after);
        QCOMPARE(subject.box->SelStart(), startAfter);
        QCOMPARE(subject.box->SelLength(), lengthAfter);
    }
}

void TestSingleLineBox::behavesAsAStockLineEdit_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    // Whether the text's start and the caret are in view after the keys.
    QTest::addColumn<bool>("startInView");
    // The X primary selection after the keys; a null text when the row does not look at it.
    QTest::addColumn<QString>("primary");
    const QString longText(300, QLatin1Char('8'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const char* editor : {"box", "stock"}) {
        const auto row = [editor](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", editor, name) << QString::fromLatin1(editor);
        };
        row("typing at Home in a long text keeps it in view")
            << longText << QStringList{"End", "Home", "type:abc"} << "abc" + longText << true
            << QString();
        row("pasting at Home in a long text keeps it in view")
            << longText << QStringList{"End", "Home", "clip:abc", "Ctrl+V"} << "abc" + longText
            << true << QString();
        row("Ctrl+Backspace takes the word before the caret")
            << "12 + 345" << QStringList{"End", "Ctrl+Backspace"} << "12 + " << false << QString();
        row("Shift+End puts the selection in the primary selection")
            << "7 * 6" << QStringList{"Home", "Right", "Shift+End"} << "7 * 6" << false << " * 6";
        row("Ctrl+A puts the selection in the primary selection")
            << "7 * 6" << QStringList{"Ctrl+A"} << "7 * 6" << false << "7 * 6";
        row("Ctrl+Shift+Left puts the selection in the primary selection")
            << "sin(30) + cos" << QStringList{"End", "Ctrl+Shift+Left"} << "sin(30) + cos" << false
            << "cos";
        row("one Ctrl+Z takes back typing over a selection")
            << "12345"
            << QStringList{"Home", "Right", "Shift+Right", "Shift+Right", "type:xy", "Ctrl+Z"}
            << "12345" << false << QString();
        row("a character beyond the first 65,536 typed as one key")
            << "ab" << QStringList{"End", "Left", "key:" + emoji} << "a" + emoji + "b" << false
            << QString();
    }
}

// What the first users found wrong in the program's boxes, worked on a box and on a stock
// QLineEdit: the same keys leave the same text, keep the same part in view and make the same
// primary selection.
void TestSingleLineBox::behavesAsAStockLineEdit() {
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(bool, startInView);
    QFETCH(QString, primary);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!primary.isNull() && !clipboard->supportsSelection())
        QSKIP("this platform has no primary selection: the row runs under X11");
    const Subject subject = makeSubject(editor);
    QLineEdit& line = *subject.editor;
    if (subject.box != nullptr)
        subject.box->SetText(text);
    else
        line.setText(text);
    form_->show();
    line.setFocus();
    line.grab(); // Qt's editor scrolls as it paints
    press(line, subject.box.get(), keys);
    QCOMPARE(line.text(), after);
    if (subject.box != nullptr)
        QCOMPARE(subject.box->Text(), after);
    if (startInView) {
        line.grab();
        const QRect caret = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(line.rect().contains(caret.center()), qPrintable(QString::number(caret.x())));
        const QRect inside = line.contentsRect();
        QCOMPARE(line.cursorPositionAt(QPoint(inside.left() + 3, inside.center().y())), 0);
    }
    if (!primary.isNull())
        QCOMPARE(clipboard->text(QClipboard::Selection), primary);
}

void TestSingleLineBox::lengthLimitRefusesWhatPassesIt_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("toldOfRefusals");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("refusals");
    // A box whose window is not told of refusals says so itself, once for each key refused.
    QTest::newRow("typing stops at the limit, with a word for each refused key")
        << 4 << false << QStringList{"type:123456"} << "1234" << 2;
    QTest::newRow("a window told of refusals hears each")
        << 4 << true << QStringList{"type:123456"} << "1234" << 2;
    QTest::newRow("a key in place of a selection fits")
        << 4 << true << QStringList{"type:1234", "Shift+Left", "type:9"} << "1239" << 0;
    QTest::newRow("room made by Backspace is used")
        << 3 << true << QStringList{"type:123", "Backspace", "type:45"} << "124" << 1;
    QTest::newRow("undo after a refusal takes back what went in")
        << 3 << true << QStringList{"type:1234", "Ctrl+Z"} << "" << 1;
}

void TestSingleLineBox::lengthLimitRefusesWhatPassesIt() {
    QFETCH(int, maxLength);
    QFETCH(bool, toldOfRefusals);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(int, refusals);
    vb::TextBox box(form_.get());
    box.SetMaxLength(maxLength);
    int refused = 0;
    vb::test::MessageBoxResponder boxes;
    if (toldOfRefusals) {
        connect(&box, &vb::TextBox::LengthRefused, this, [&refused] { ++refused; });
    } else {
        for (int refusal = 0; refusal < refusals; ++refusal)
            boxes.expectMessage(
                QStringLiteral("Text Too Long"), vb::vbOK,
                QStringLiteral("this box holds at most %1 characters").arg(maxLength));
        refused = refusals;
    }
    form_->show();
    press(*box.findChild<QLineEdit*>(), &box, keys);
    QCOMPARE(box.Text(), after);
    QCOMPARE(refused, refusals);
    QVERIFY(boxes.allAnswered());
}

void TestSingleLineBox::pastedOrDroppedTextKeepsToTheLength_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<bool>("taken");
    for (const char* way : {"menu", "drop"}) {
        QTest::addRow("%s, to the length", way) << way << 6 << 4 << true;
        QTest::addRow("%s, past the length", way) << way << 6 << 5 << false;
        QTest::addRow("%s, past the editor's own length", way) << way << 0 << 32766 << false;
    }
}

// The box holds "12": the menu's Paste and a drop put a text in only whole, and a text the box
// cannot hold is refused with the box's message; what went in is one step for undo.
void TestSingleLineBox::pastedOrDroppedTextKeepsToTheLength() {
    QFETCH(QString, way);
    QFETCH(int, maxLength);
    QFETCH(int, pasted);
    QFETCH(bool, taken);
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    box.SetMaxLength(maxLength);
    box.SetText(QStringLiteral("12"));
    form_->show();
    auto* editor = box.findChild<QLineEdit*>();
    const QString clip(pasted, QLatin1Char('7'));
    vb::test::MessageBoxResponder boxes;
    if (!taken)
        boxes.expectMessage(QStringLiteral("Text Too Long"), vb::vbOK,
                            QStringLiteral("this box holds at most"));
    if (way == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(clip);
        editor->setCursorPosition(2);
        const QString offered = onEditMenu(*editor, [](QMenu& menu) {
            for (QAction* entry : menu.actions()) {
                if (entryName(*entry) == QLatin1String("Paste"))
                    entry->trigger();
            }
        });
        QVERIFY2(offered.contains(QLatin1String("Paste+")), qPrintable(offered));
    } else {
        QMimeData data;
        data.setText(clip);
        const QPoint end(editor->width() - 3, editor->height() / 2);
        // A drag comes in first: the application hands a drop to the widget the drag entered.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &drop);
        QCOMPARE(drop.isAccepted(), taken);
    }
    QVERIFY(boxes.allAnswered());
    QCOMPARE(box.Text(), taken ? QStringLiteral("12") + clip : QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.Text(), QStringLiteral("12"));
}

// The menu offers what can be done: nothing to undo, copy or cut until there is; a locked box
// offers only Copy and Select All.
void TestSingleLineBox::editMenuOffersWhatCanBeDone() {
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    form_->show();
    box.SetText(QStringLiteral("12"));
    auto* editor = box.findChild<QLineEdit*>();
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    const auto offered = [editor] { return onEditMenu(*editor, [](QMenu&) {}); };
    QCOMPARE(offered(), QStringLiteral("Undo- Redo- Cut- Copy- Paste+ Delete- Select All+"));
    QTest::keyClicks(editor, QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(offered(), QStringLiteral("Undo+ Redo- Cut+ Copy+ Paste+ Delete+ Select All-"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(offered(), QStringLiteral("Undo- Redo+ Cut- Copy- Paste+ Delete- Select All+"));
    box.SetLocked(true);
    QCOMPARE(offered(), QStringLiteral("Copy- Select All+"));
}

// A commit that comes with a new composition is typed (a step to undo), and the composition
// waits at the caret without entering the text.
void TestSingleLineBox::inputMethodCommitIsTypedBesideItsComposition() {
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    form_->show();
    box.SetText(QStringLiteral("1"));
    auto* editor = box.findChild<QLineEdit*>();
    QInputMethodEvent composing(QStringLiteral("e"), {});
    composing.setCommitString(QString::fromUtf8("\xC3\xA9"));
    QCoreApplication::sendEvent(editor, &composing);
    QCOMPARE(box.Text(), QString::fromUtf8("1\xC3\xA9"));
    QCOMPARE(box.SelStart(), 2);
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("x"));
    QCoreApplication::sendEvent(editor, &done);
    QCOMPARE(box.Text(), QString::fromUtf8("1\xC3\xA9x"));
    // The composition is over: nothing of it is drawn.
    const auto reference = qtLineEditorLike(*editor, form_.get(), editor->geometry());
    reference->setText(box.Text());
    QVERIFY(editor->grab().toImage() == reference->grab().toImage());
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.Text(), QStringLiteral("1"));
}

// A long line shows its end with the caret at the right edge; Home brings its start back; typing
// at the end keeps the caret in view.
void TestSingleLineBox::caretStaysInViewOfALongLine() {
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 120, 24);
    form_->show();
    auto* editor = box.findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(box.focusProxy(), editor); // the keys go to Qt's editor
    const auto firstCharacterInView = [editor] {
        editor->grab(); // Qt's editor scrolls as it paints
        const QRect inside = editor->contentsRect();
        return editor->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
    };
    const QString longText = QString(5000, QLatin1Char('8'));
    box.SetText(longText);
    const int inView = firstCharacterInView();
    QVERIFY2(inView > 4900 && inView < 5000, qPrintable(QString::number(inView)));
    const QRect caret = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(editor->rect().contains(caret.center()));
    QVERIFY2(caret.x() > editor->width() / 2, qPrintable(QString::number(caret.x())));

    QTest::keyClick(editor, Qt::Key_Home);
    QCOMPARE(firstCharacterInView(), 0);
    QTest::keyClick(editor, Qt::Key_End);
    QCOMPARE(firstCharacterInView(), inView);
    QTest::keyClicks(editor, QStringLiteral("1 + "));
    QVERIFY(firstCharacterInView() > inView);
    QVERIFY(
        editor->rect().contains(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
    // Backspaces at the end bring the text back to the right edge, not short of it.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(firstCharacterInView(), inView);
    // A text that fits again starts at the left.
    box.SetText(QStringLiteral("12"));
    QCOMPARE(firstCharacterInView(), 0);
}

// Assistive tools read the box's text as editable text, not a password, and edit it as the
// user may.
void TestSingleLineBox::assistiveToolsReadTheText() {
    vb::TextBox box(form_.get());
    QWidget* editor = box.focusProxy();
    box.SetText(QStringLiteral("7 * 6"));
    // Assistive tools read the text, not a hidden password.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("7 * 6"));
    QVERIFY(!read->state().passwordEdit);
    QVERIFY(read->state().editable);
    QAccessibleTextInterface* characters = read->textInterface();
    QVERIFY(characters != nullptr);
    QCOMPARE(characters->characterCount(), 5);
    QCOMPARE(characters->text(2, 5), QStringLiteral("* 6"));
    box.SetSelStart(1);
    box.SetSelLength(3);
    QCOMPARE(characters->selectionCount(), 1);
    int start = -1;
    int end = -1;
    characters->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(1, 4));
    QCOMPARE(characters->cursorPosition(), 4);
    // A character's place on the screen, and the character at a place, agree.
    box.setGeometry(10, 10, 150, 24);
    form_->show();
    const QRect third = characters->characterRect(2);
    QVERIFY(!third.isEmpty());
    QVERIFY(QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()).contains(third));
    QCOMPARE(characters->offsetAtPoint(third.center()), 2);
    QVERIFY(characters->characterRect(0).right() < third.left());
    QAccessibleEditableTextInterface* editing = read->editableTextInterface();
    QVERIFY(editing != nullptr);
    editing->replaceText(0, 1, QStringLiteral("8"));
    QCOMPARE(box.Text(), QStringLiteral("8 * 6"));
    box.SetLocked(true);
    // Qt's own accessible line editor: read-only is said, and edits through it are refused.
    QVERIFY(read->state().readOnly);
    editing->insertText(0, QStringLiteral("9"));
    QCOMPARE(box.Text(), QStringLiteral("8 * 6"));
}

void TestSingleLineBox::mouseSelectsAsQtsLineEditorDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("toX");
    const QString expression = QStringLiteral("12.5 + sin(30)");
    const QString longLine = QString(200, QLatin1Char('5')) + QStringLiteral(" * (x + 1)");
    QTest::newRow("a click places the caret") << expression << "click" << 31 << 0;
    QTest::newRow("a click past the end") << expression << "click" << 140 << 0;
    QTest::newRow("a click at the start") << expression << "click" << 1 << 0;
    QTest::newRow("Shift+click selects from the caret") << expression << "shift-click" << 45 << 0;
    QTest::newRow("a drag selects") << expression << "drag" << 20 << 70;
    QTest::newRow("a drag back selects") << expression << "drag" << 70 << 12;
    QTest::newRow("a double-click selects a number") << expression << "double-click" << 75 << 0;
    QTest::newRow("a double-click on an operator") << expression << "double-click" << 42 << 0;
    QTest::newRow("a click on a scrolled line") << longLine << "click" << 20 << 0;
    QTest::newRow("a drag on a scrolled line") << longLine << "drag" << 100 << 10;
}

// Whatever the mouse does, the caret and the selection end where Qt's editor of the same size,
// font and text puts them.
void TestSingleLineBox::mouseSelectsAsQtsLineEditorDoes() {
    QFETCH(QString, text);
    QFETCH(QString, action);
    QFETCH(int, x);
    QFETCH(int, toX);
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    QWidget* editor = box.focusProxy();
    const auto reference = qtLineEditorLike(*editor, form_.get(), QRect(10, 40, 150, 24));
    form_->show();
    box.SetText(text);
    reference->setText(text);
    editor->grab(); // Qt's editor scrolls as it paints
    reference->grab();
    const auto act = [&](QWidget* widget) {
        const int y = widget->height() / 2;
        if (action == QLatin1String("click")) {
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        } else if (action == QLatin1String("shift-click")) {
            QTest::keyClick(widget, Qt::Key_Home);
            QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, y));
        } else if (action == QLatin1String("drag")) {
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            QTest::mouseMove(widget, QPoint((x + toX) / 2, y));
            QTest::mouseMove(widget, QPoint(toX, y));
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(toX, y));
        } else {
            QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        }
    };
    act(editor);
    act(reference.get());
    const auto selection = [](const QLineEdit& line) {
        return QStringLiteral("caret %1, selected %2 from %3")
            .arg(line.cursorPosition())
            .arg(line.selectionLength())
            .arg(line.selectionStart());
    };
    QCOMPARE(selection(*static_cast<QLineEdit*>(editor)), selection(*reference));
}

void TestSingleLineBox::drawsAsQtsLineEditorDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("a short text") << "7 * 6 + 1" << 9 << 0;
    QTest::newRow("a short text, part selected") << "7 * 6 + 1" << 2 << 3;
    QTest::newRow("a long text at its end")
        << QString(300, QLatin1Char('4')) + "(x + 1)" << 307 << 0;
    QTest::newRow("a long text, caret at its start") << QString(300, QLatin1Char('4')) << 0 << 0;
    QTest::newRow("a long text, the end selected")
        << "(1.5 + 2) * " + QString(200, QLatin1Char('3')) << 200 << 12;
}

// Unfocused, so that no caret blinks: the same pixels as a Qt line editor of the same size, font
// and text.
void TestSingleLineBox::drawsAsQtsLineEditorDoes() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    form_->show();
    box.SetText(text);
    box.SetSelStart(selStart);
    box.SetSelLength(selLength);
    QWidget* editor = box.focusProxy();
    // Fully hinted glyphs advance by whole pixels, so that a scrolled line starts on a whole
    // pixel wherever it is cut.
    QFont font = editor->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    editor->setFont(font);
    const QFontMetricsF metrics(font);
    for (const QChar character : text)
        QCOMPARE(metrics.horizontalAdvance(character),
                 std::round(metrics.horizontalAdvance(character)));
    const auto reference = qtLineEditorLike(*editor, form_.get(), QRect(10, 40, 150, 24));
    reference->setText(text);
    reference->setCursorPosition(selStart);
    if (selLength > 0)
        reference->setSelection(selStart, selLength);
    reference->show();
    const QImage drawn = editor->grab().toImage();
    const QImage expected = reference->grab().toImage();
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY(drawn == expected);
}

void TestSingleLineBox::drawsTheCaretAsQtsLineEditorDoes_data() {
    drawsAsQtsLineEditorDoes_data();
}

// Focused, the caret where Qt's editor draws it (and, with a selection, drawn or not as the style
// says), each picture taken as its editor takes the focus.
void TestSingleLineBox::drawsTheCaretAsQtsLineEditorDoes() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    vb::TextBox box(form_.get());
    box.setGeometry(10, 10, 150, 24);
    QWidget* editor = box.focusProxy();
    const auto reference = qtLineEditorLike(*editor, form_.get(), QRect(10, 40, 150, 24));
    form_->show();
    form_->activateWindow(); // an X11 display without a window manager activates only when asked
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    box.SetText(text);
    box.SetSelStart(selStart);
    box.SetSelLength(selLength);
    reference->setText(text);
    reference->setCursorPosition(selStart);
    if (selLength > 0)
        reference->setSelection(selStart, selLength);
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    const QImage drawn = editor->grab().toImage();
    reference->setFocus();
    QTRY_VERIFY(reference->hasFocus());
    const QImage expected = reference->grab().toImage();
    QVERIFY(drawn == expected);
}

KORVANE_TEST_MAIN(TestSingleLineBox)
#include "tst_single_line_box.moc"
