// The on-screen keypads of the equation, graph and algebra editors stop at their box's bound as
// typing does: a key that would carry the expression past it is refused with the box's message,
// and the box and the keypad keep the text they had.
#include "common/framework/equation_editor.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/expression_length.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"

namespace {

constexpr int EquationEditorItem = 0;
constexpr int GraphEditorItem = 2;
// The key "7" has the same index on every keypad.
constexpr int SevenKey = 7;
// The graph editor's key that loads equation 1 into its keypad box.
constexpr int GraphFirstEditKey = 55;

const QString TooLong = QStringLiteral(
    "Text Too Long: The text was not put in: this box holds at most 1,000 characters.");

// An editor's keypad and the box its keys write to.
struct Keypad {
    vb::ControlArray<vb::CommandButton>* keys = nullptr;
    vb::TextBox* box = nullptr;
    KeypadText* text = nullptr;
};

} // namespace

class TestKeypadBound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyPastTheBoundIsRefusedWithAMessage_data();
    void keyPastTheBoundIsRefusedWithAMessage();

private:
    // Opens the editor and puts `start` in its keypad's box as the editor's own means do.
    static Keypad openWith(probe::WindowSession& session, const QString& editor,
                           const QString& start);
};

Keypad TestKeypadBound::openWith(probe::WindowSession& session, const QString& editor,
                                 const QString& start) {
    if (editor == QLatin1String("equation")) {
        auto* window = editor_test::openFromMenu<EquationEditor>(session, EquationEditorItem,
                                                                 EquationEditor::formName());
        if (window == nullptr)
            return {};
        window->EquationTextBox->SetText(start);
        return {&window->Digits, window->EquationTextBox, &window->keypad};
    }
    if (editor == QLatin1String("graph")) {
        auto* window = editor_test::openFromMenu<GraphEditor>(session, GraphEditorItem,
                                                              GraphEditor::formName());
        if (window == nullptr)
            return {};
        window->EquationTextBox[0].SetText(start);
        window->Digits[GraphFirstEditKey].SetValue(true); // equation 1 into the keypad
        return {&window->Digits, window->TextInputBox, &window->keypad};
    }
    OpenAlgebraEditor();
    vb::test::runPendingEvents();
    auto* window =
        qobject_cast<AlgebraEditor*>(session.registry().loaded(AlgebraEditor::formName()));
    if (window == nullptr)
        return {};
    window->ExpressionTextBox[0].SetText(start);
    window->Command1[0].SetValue(true); // line 1 into the keypad
    return {&window->Digits, window->TextInputBox, &window->keypad};
}

void TestKeypadBound::keyPastTheBoundIsRefusedWithAMessage_data() {
    QTest::addColumn<QString>("editor");
    QTest::newRow("equation editor") << "equation";
    QTest::newRow("graph editor") << "graph";
    QTest::newRow("algebra editor") << "algebra";
}

void TestKeypadBound::keyPastTheBoundIsRefusedWithAMessage() {
    QFETCH(QString, editor);
    probe::WindowSession session;
    const QString start(LongestExpression - 1, QLatin1Char('1'));
    const Keypad keypad = openWith(session, editor, start);
    QVERIFY(keypad.box != nullptr);
    QCOMPARE(keypad.box->Text(), start);
    editor_test::shownBoxes(session);

    // The last character the box holds goes in without a word.
    (*keypad.keys)[SevenKey].SetValue(true);
    const QString full = start + QLatin1Char('7');
    QCOMPARE(keypad.box->Text(), full);
    QCOMPARE(editor_test::shownBoxes(session), QStringList());

    // One more is refused, with the message typing gives, and nothing is cut or lost.
    (*keypad.keys)[SevenKey].SetValue(true);
    QCOMPARE(keypad.box->Text(), full);
    QCOMPARE(editor_test::shownBoxes(session), QStringList{TooLong});
    QCOMPARE(keypad.text->EditText.trimmed(), full);
}

KORVANE_TEST_MAIN(TestKeypadBound)
#include "tst_keypad_bound.moc"
