// The equation editor in the program's own window list: opened from the menu and from a topic
// window's button, evaluating what the keypad and the keyboard build, with values entered
// through the real value-entry dialog.
#include "contents/korvane_tree_index.h"
#include "editors/EquationEditor.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"

#include <QMdiArea>

using editor_test::shownBoxes;
using editor_test::typeInto;

namespace {

// Position of the editor's entry in the menu, as open() passes it to openFromMenu. Inserting an
// entry before it means changing this number.
constexpr int EquationEditorItem = 0;
// Only the fixed start of the message box text. The tests add the prompt that follows it and then
// look for the reason, so a change of wording in the editor has to be matched here.
const QString EvaluationError = QStringLiteral("Equation evaluation error.");

// The keys of the keypad by caption, pressed in order.
void pressKeys(EquationEditor& editor, const QStringList& captions) {
    for (const QString& caption : captions) {
        // Captions are matched whole, blanks included: the plus key is " + " and not "+". The
        // search stops at the first key that fits.
        bool pressed = false;
        for (int i = 0; i < editor.Digits.Count() && !pressed; ++i) {
            // An index that raises an error is passed over and the search goes on. The flag is set
            // after Click, so a key whose click raises an error does not count as pressed and ends
            // in the check below.
            vb::skipOnError([&] {
                if (editor.Digits[i].Caption() == caption) {
                    editor.Digits[i].Click();
                    pressed = true;
                }
            });
        }
        // QVERIFY2 returns from this helper and not from the test that called it. The test is
        // marked as failed but carries on, so later failures in the same test may merely follow
        // from this one.
        QVERIFY2(pressed, qPrintable(caption));
    }
}

// Replaces the whole expression in one step, without keypad or keyboard, and then presses the
// Enter button. It checks nothing itself: the caller reads the result from Label4 and any message
// through shownBoxes.
void evaluate(EquationEditor& editor, const QString& expression) {
    editor.EquationTextBox->SetText(expression);
    editor.Enter->Click();
}

} // namespace

// Every test creates its own WindowSession as a local variable, and a test with a data table does
// so for each row. Values, results and messages are therefore built up within one test, and none
// should count on what another has left.
class TestEquationEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheMenuWithAnEmptyResult();
    void topicButtonOpensTheEditor();
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner runs
    // once for each row. The names in QFETCH must equal those given to addColumn, and the types
    // must agree.
    void enterShowsTheValue_data();
    void enterShowsTheValue();
    void aFailureSaysWhy_data();
    void aFailureSaysWhy();
    void enterKeyEvaluatesAndEditingClearsTheResult();
    void unknownNamesAreReported_data();
    void unknownNamesAreReported();
    void variablesWithoutValueAreNamed();
    void emptyValuesAreNamedOnlyWhereTheyCanCauseTheError_data();
    void emptyValuesAreNamedOnlyWhereTheyCanCauseTheError();
    void modKeyMakesAnExpression();
    void longResultsShowWhole_data();
    void longResultsShowWhole();
    void enteredValueReachesTheEngine();
    void keypadBuildsTheExpression_data();
    void keypadBuildsTheExpression();
    void keysActOnWhatTheBoxShows();
    void rounding_data();
    void rounding();
    void closingForgetsEverything();

private:
    // Points to the session of the running test, which is a local variable there and owns itself.
    // It must be set before open() is called and means nothing once that test has returned.
    probe::WindowSession* session_ = nullptr;
    EquationEditor* open();
};

// Goes through the menu as a user would. Callers check the result for null before using it, and
// calling it again while the editor is open gives the same window.
EquationEditor* TestEquationEditor::open() {
    return editor_test::openFromMenu<EquationEditor>(*session_, EquationEditorItem,
                                                     EquationEditor::formName());
}

void TestEquationEditor::opensFromTheMenuWithAnEmptyResult() {
    probe::WindowSession session;
    session_ = &session;
    // Called for its effect, not for its list: boxes shown while the session started are taken
    // away here, so the check further down concerns the opening of the editor alone.
    shownBoxes(session);
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->Caption(), QStringLiteral("Equation Editor"));
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), editor->subWindow());
    QCOMPARE(editor->Label4->Caption(), QString());
    QCOMPARE(editor->EquationTextBox->Text(), QString());
    QCOMPARE(shownBoxes(session), QStringList());
    // Samples of the control arrays by index. Index 4 of the variable buttons is x, which is the
    // same 4 that other tests hand to enterValue to give x a value.
    QCOMPARE(editor->SelectButton[4].Caption(), QStringLiteral("x"));
    QCOMPARE(editor->Digits[51].Caption(), QStringLiteral("Mod"));
    QCOMPARE(editor->Digits[13].ToolTipText(), QStringLiteral("variable d"));
    // A second choice of the item shows the same window as it was.
    evaluate(*editor, QStringLiteral("2 * 3"));
    // Brings another window to the front first, so that choosing the menu item again has to return
    // to the editor. The 6 still standing in the label shows that the window was kept and not
    // built anew.
    session.contents().Show();
    vb::test::runPendingEvents();
    QCOMPARE(open(), editor);
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("6"));
}

void TestEquationEditor::topicButtonOpensTheEditor() {
    probe::WindowSession session;
    QString error;
    vb::Form* topic = session.openPosition(387, error);
    QVERIFY2(topic != nullptr, qPrintable(error));
    // -1 stands for "no such button". The loop looks at caption and visibility because the
    // triggers share one object name; a hidden button with the right caption must not be taken,
    // since a user could not click it.
    int button = -1;
    const auto triggers = topic->findChildren<vb::CommandButton*>(QStringLiteral("Trigger"));
    for (const vb::CommandButton* trigger : triggers) {
        if (trigger->Caption() == QLatin1String("Equation Editor") && trigger->Visible())
            button = trigger->Index();
    }
    QVERIFY(button >= 0);
    QVERIFY2(session.clickTrigger(*topic, button, error), qPrintable(error));
    vb::test::runPendingEvents();
    // The editor is looked up in the registry instead of through open(), which would open it from
    // the menu and so hide a topic button that does nothing.
    auto* editor =
        qobject_cast<EquationEditor*>(session.registry().loaded(EquationEditor::formName()));
    QVERIFY(editor != nullptr);
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), editor->subWindow());
}

void TestEquationEditor::enterShowsTheValue_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::newRow("true comparison") << "1 + 2 = 2 + 1"
                                     << "True";
    QTest::newRow("false comparison") << "1 + 2 = 5"
                                      << "False";
    QTest::newRow("variable without a value is 0") << "a + 1"
                                                   << "1";
    QTest::newRow("integer division and Mod") << "17 \\ 5 + 17 Mod 5"
                                              << "5";
    // Sqr is the square root here: 4 + 2 = 6.
    QTest::newRow("a function key's text") << "Sqr(16) + Abs(-2)"
                                           << "6";
    QTest::newRow("exponent form") << "1.5E3+1"
                                   << "1501";
    QTest::newRow("empty") << ""
                           << "";
    // The constants the algebra and graph editors give their expressions, the same numbers.
    QTest::newRow("the constant pi") << "2 * pi"
                                     << "6.284";
    QTest::newRow("the constant r") << "r"
                                    << "57.3";
    // The constants are short decimals, and the result shows it: 2 * pi giving 6.284 means pi is
    // 3.142, so this is 1.571 * 57.3 = 90.0183. A more exact pi or r would break these rows.
    QTest::newRow("radians to degrees") << "pi / 2 * r"
                                        << "90.0183";
}

void TestEquationEditor::enterShowsTheValue() {
    QFETCH(QString, expression);
    QFETCH(QString, result);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    evaluate(*editor, expression);
    QCOMPARE(editor->Label4->Caption(), result);
    // A successful evaluation must be silent as well as right, so a box fails the row even when
    // the label is correct.
    QCOMPARE(shownBoxes(session), QStringList());
}

// The reason is searched for anywhere in the message, so a row needs just the telling part of it.
// For the unknown function that is its name.
void TestEquationEditor::aFailureSaysWhy_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("reason");
    QTest::newRow("division by zero") << "1 / 0"
                                      << "Division by zero";
    QTest::newRow("a missing operand") << "1 + * 2"
                                       << "Expected expression";
    QTest::newRow("an unknown function") << "NoSuchFunction(1)"
                                         << "NoSuchFunction";
}

void TestEquationEditor::aFailureSaysWhy() {
    QFETCH(QString, expression);
    QFETCH(QString, reason);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Puts a result in the label first. Without it the last check would pass even if a failed
    // evaluation left the label untouched.
    evaluate(*editor, QStringLiteral("7 * 6"));
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("42"));
    shownBoxes(session);
    evaluate(*editor, expression);
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(EvaluationError + QStringLiteral(": Please re-check your entry")),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(reason), qPrintable(boxes[0]));
    // The old result does not stand beside the expression that failed.
    QCOMPARE(editor->Label4->Caption(), QString());
}

void TestEquationEditor::enterKeyEvaluatesAndEditingClearsTheResult() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Key events go to the QLineEdit inside the control, since that is the widget that handles
    // typing.
    auto* line = editor->EquationTextBox->findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    typeInto(*editor->EquationTextBox, QStringLiteral("7 * 6"));
    QCOMPARE(editor->Label4->Caption(), QString());
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("42"));
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("7 * 6"));
    // One more character is a new expression: the result of the old one goes.
    QTest::keyClicks(line, QStringLiteral("0"));
    QCOMPARE(editor->Label4->Caption(), QString());
    // Key_Enter is the key of the numeric pad and Key_Return the main one; Qt reports them
    // separately, so both are tried. The added 0 has made the expression 7 * 60, hence 420.
    QTest::keyClick(line, Qt::Key_Enter);
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("420"));
    // The keypad edits the expression as typing does.
    pressKeys(*editor, {QStringLiteral(" + ")});
    QCOMPARE(editor->Label4->Caption(), QString());
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestEquationEditor::unknownNamesAreReported_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("named");
    QTest::newRow("two letters") << "2 * ab + 1"
                                 << "'ab'";
    QTest::newRow("a word") << "foo*2"
                            << "'foo'";
    // The escapes need QStringLiteral to become the intended characters. The row makes sure a name
    // is recognised by its letters and not by the ASCII range.
    QTest::newRow("letters outside ASCII")
        << QStringLiteral("2 * \u4e2d\u00e9 + 1") << QStringLiteral("'\u4e2d\u00e9'");
    // A single letter is not enough to be a variable: q is reported as well. The names come in the
    // order in which they stand in the expression.
    QTest::newRow("two of them") << "q + ab"
                                 << "'q' and 'ab'";
}

// A name that is not one of the six variables is reported, never taken as 0.
void TestEquationEditor::unknownNamesAreReported() {
    QFETCH(QString, expression);
    QFETCH(QString, named);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    evaluate(*editor, expression);
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(EvaluationError + QStringLiteral(": Please re-check your entry")),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(named), qPrintable(boxes[0]));
    // Besides the names it rejects, the message must list those it accepts. Adding a variable or
    // constant to the editor means changing this sentence too.
    QVERIFY2(boxes[0].contains(QStringLiteral(
                 "The variables are a, b, c, d, x and y, and the constants pi and r.")),
             qPrintable(boxes[0]));
    QCOMPARE(editor->Label4->Caption(), QString());
}

// The window's own example fails in a fresh window: the message says which variables have no
// value yet.
void TestEquationEditor::variablesWithoutValueAreNamed() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    // In a fresh window a, b and c all count as 0, so the very first division is 0 / 0 and fails.
    evaluate(*editor, QStringLiteral("a / b = a * b / c"));
    QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("a, b and c have no value yet.")),
             qPrintable(boxes[0]));
    QString error;
    // Indexes 0, 1 and 2 are a, b and c. Confirming a value evaluates the expression again, so
    // each entry made while b is still empty can add a box; that is why the last box is examined
    // below and not their number.
    QVERIFY2(session.enterValue(*editor, 0, QStringLiteral("2"), {}, error), qPrintable(error));
    QVERIFY2(session.enterValue(*editor, 2, QStringLiteral("4"), {}, error), qPrintable(error));
    boxes = shownBoxes(session);
    QVERIFY(!boxes.isEmpty());
    // The singular "has" matters: with a and c filled in, b must be named alone and no longer as
    // part of a list.
    QVERIFY2(boxes.last().contains(QStringLiteral(" b has no value yet.")),
             qPrintable(boxes.last()));
    QVERIFY2(session.enterValue(*editor, 1, QStringLiteral("2"), {}, error), qPrintable(error));
    // a / b = 1 and a * b / c = 1.
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("True"));
}

void TestEquationEditor::emptyValuesAreNamedOnlyWhereTheyCanCauseTheError_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("reason"); // the whole of what follows the prompt
    // A missing "*": no value mends it, so none is named.
    QTest::newRow("2a") << "2a"
                        << "Expected end of statement.";
    QTest::newRow("a missing bracket") << "(a + 1"
                                       << "Expected ')'.";
    // An empty value is 0: it can divide by zero or overflow.
    QTest::newRow("a division by an empty value") << "1 / a"
                                                  << "Division by zero. a has no value yet.";
    // Zero divided by zero is reported as Overflow and not as Division by zero. Both variables are
    // empty here, so both are named.
    QTest::newRow("0 / 0 of empty values") << "a / b"
                                           << "Overflow. a and b have no value yet.";
    QTest::newRow("an empty value outside a function's domain")
        << "Log(c)"
        << "Invalid procedure call or argument. c has no value yet.";
}

void TestEquationEditor::emptyValuesAreNamedOnlyWhereTheyCanCauseTheError() {
    QFETCH(QString, expression);
    QFETCH(QString, reason);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    evaluate(*editor, expression);
    // Compares the complete list and the complete text, unlike the tests that look for a part. A
    // second box fails here, and so does a needless sentence about empty values after a syntax
    // error.
    QCOMPARE(shownBoxes(session),
             QStringList{EvaluationError + QStringLiteral(": Please re-check your entry.\n\n") +
                         reason});
}

void TestEquationEditor::modKeyMakesAnExpression() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    // Three keys and no Space: the Mod key brings the blanks on both sides itself. Without them
    // the text would be 7Mod3.
    pressKeys(*editor, {QStringLiteral("7"), QStringLiteral("Mod"), QStringLiteral("3")});
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("7 Mod 3"));
    editor->Enter->Click();
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("1"));
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestEquationEditor::longResultsShowWhole_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("exponent"); // the end the label must show
    // About -3.33E-07. Cutting the text at the label's edge would lose the exponent and make a
    // tiny number look like -3.33.
    QTest::newRow("small, with its exponent") << "-1 / 3000000"
                                              << "E-07";
    QTest::newRow("large, with its exponent") << "2 ^ 100 / 3"
                                              << "E+29";
    QTest::newRow("a long fraction") << "-2 / 3"
                                     << "";
}

// The label shows the whole text of the result, never a cut one: fewer digits where it is
// narrow, the exponent always.
void TestEquationEditor::longResultsShowWhole() {
    QFETCH(QString, expression);
    QFETCH(QString, exponent);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    evaluate(*editor, expression);
    const QString shown = editor->Label4->Caption();
    // Measures the caption in the label's own font, so the check follows the real width on the
    // machine that runs it and not a fixed count of characters.
    QVERIFY2(QFontMetricsF(editor->Label4->font()).horizontalAdvance(shown) <=
                 editor->Label4->width(),
             qPrintable(shown));
    QVERIFY2(shown.endsWith(exponent), qPrintable(shown));
    // The text shown is the value to its digits.
    editor_test::expectSameNumber(shown, expression);
}

void TestEquationEditor::enteredValueReachesTheEngine() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    // The expression is typed before the value is entered, because confirming the value is what
    // evaluates it below: -2.5 * 2 = -5.
    typeInto(*editor->EquationTextBox, QStringLiteral("a * 2"));
    QString error;
    QVERIFY2(session.enterValue(*editor, 0, QStringLiteral("-2.5"), {}, error), qPrintable(error));
    // A negative value is shown in brackets.
    QCOMPARE(editor->InputLabel[0].Caption(), QStringLiteral("(-2.5)"));
    // The value evaluates the expression at once, without "Enter".
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("-5"));
    // Both stand in the middle of their boxes.
    QCOMPARE(editor_test::offCentre(editor->InputLabel[0]), QString());
    QCOMPARE(editor_test::offCentre(*editor->Label4), QString());
    // Index 4 is x, so the next expression is 4 / -2.5 = -1.6. It needs both values, which shows
    // that the second entry did not displace the first.
    QVERIFY2(session.enterValue(*editor, 4, QStringLiteral("4"), {}, error), qPrintable(error));
    evaluate(*editor, QStringLiteral("x / a"));
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("-1.6"));
    QCOMPARE(shownBoxes(session), QStringList());
    // A value confirmed while the expression is invalid shows the message; the value holds.
    editor->EquationTextBox->SetText(QStringLiteral("x +"));
    QVERIFY2(session.enterValue(*editor, 4, QStringLiteral("8"), {}, error), qPrintable(error));
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].startsWith(EvaluationError + QStringLiteral(": Please re-check your entry")));
    // Evaluating x alone reads the stored value back: 8 and not the earlier 4, although the
    // evaluation that followed its entry failed.
    evaluate(*editor, QStringLiteral("x"));
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("8"));
}

void TestEquationEditor::keypadBuildsTheExpression_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    // After E the sign key gives a bare + without its blanks, since the sign may belong to the
    // exponent.
    QTest::newRow("exponent") << QStringList{"1", ".", "5", "E", "3", " + "} << "1.5E3+";
    // Mod already ends in a blank and the Space key adds another, so two blanks before the 2 are
    // expected.
    QTest::newRow("Mod between blanks, as an operator")
        << QStringList{"7", "Mod", "Space", "2"} << "7 Mod  2";
    // Deletes one character and not the whole key: "a + " loses just its last blank.
    QTest::newRow("delete after a sign") << QStringList{"a", " + ", "<Delete"} << "a +";
    QTest::newRow("delete on empty") << QStringList{"<Delete"} << "";
    // The function key types its opening bracket, and the closing one is a key press of its own.
    // The power key carries a blank behind it but none in front.
    QTest::newRow("function keys leave the bracket open")
        << QStringList{"Sin(", "x", ")", "^ ", "2"} << "Sin(x)^ 2";
    QTest::newRow("a leading sign loses its blank") << QStringList{" - ", "b"} << "- b";
}

void TestEquationEditor::keypadBuildsTheExpression() {
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    pressKeys(*editor, keys);
    QCOMPARE(editor->EquationTextBox->Text(), shown);
}

void TestEquationEditor::keysActOnWhatTheBoxShows() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Typed text and keypad must share one state. The keys continue from the typed 2, and the
    // blanks in front of it are dropped.
    typeInto(*editor->EquationTextBox, QStringLiteral("   2"));
    pressKeys(*editor, {QStringLiteral(" * "), QStringLiteral("3")});
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("2 * 3"));
    editor->Enter->Click();
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("6"));
    // "Enter" ends an exponent, so the next sign is spaced again.
    pressKeys(*editor, {QStringLiteral("E")});
    editor->Enter->Click();
    pressKeys(*editor, {QStringLiteral(" + ")});
    // Compare 1.5E3+ in the keypad table: there the sign follows an E with no evaluation between
    // them and gets no blanks.
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("2 * 3E + "));
    pressKeys(*editor, {QStringLiteral("Clear")});
    QCOMPARE(editor->EquationTextBox->Text(), QString());
    QCOMPARE(editor->Label4->Caption(), QString());
    // "<Delete" takes a typed emoji whole, not half of it.
    typeInto(*editor->EquationTextBox, QStringLiteral("1 + "));
    // The emoji takes two UTF-16 units. One key event carries the whole string, whereas keyClicks
    // would send it unit by unit.
    QTest::sendKeyEvent(QTest::Click, editor->EquationTextBox->findChild<QLineEdit*>(),
                        Qt::Key_unknown, QStringLiteral("\U0001F600"), Qt::NoModifier);
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("1 + \U0001F600"));
    pressKeys(*editor, {QStringLiteral("<Delete")});
    QCOMPARE(editor->EquationTextBox->Text(), QStringLiteral("1 + "));
}

void TestEquationEditor::rounding_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("pi") << "3.14159"
                        << "3.14";
    // The double nearest to 2.675 lies slightly below it, so plain rounding of the binary value
    // would give -2.67. The expected -2.68 holds the rounding to the decimal digits as shown.
    QTest::newRow("negative") << "-2.675"
                              << "-2.68";
    // A Single carries about seven significant digits. They are used up before the decimal point
    // here, so no decimals remain.
    QTest::newRow("beyond seven digits") << "1234567.891"
                                         << "1234568";
    // A result no Single can hold is left as it is.
    QTest::newRow("beyond a Single") << "10 ^ 300"
                                     << "1E+300";
    // The label reads True at this point, which is no number; rounding puts 0 in its place.
    QTest::newRow("true") << "1 = 1"
                          << "0";
    QTest::newRow("empty") << ""
                           << "0";
}

void TestEquationEditor::rounding() {
    QFETCH(QString, expression);
    QFETCH(QString, rounded);
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    evaluate(*editor, expression);
    // Rounding works on a result already shown, so the evaluation has to come first.
    editor->Rounding->Click();
    QCOMPARE(editor->Label4->Caption(), rounded);
}

void TestEquationEditor::closingForgetsEverything() {
    probe::WindowSession session;
    session_ = &session;
    EquationEditor* editor = open();
    QVERIFY(editor != nullptr);
    QString error;
    // Gives the window something to forget in each place checked below: a value for b, and then,
    // through the keys, a text in the keypad and its exponent mode, which E switches on.
    QVERIFY2(session.enterValue(*editor, 1, QStringLiteral("9"), {}, error), qPrintable(error));
    pressKeys(*editor, {QStringLiteral("b"), QStringLiteral("E")});
    QVERIFY(editor->Unload());
    // Lets the closing finish before the editor is opened again, so that the new window is not
    // mixed up with the old one.
    vb::test::runPendingEvents();
    editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->InputLabel[1].Caption(), QString());
    QCOMPARE(editor->keypad.EditText, QString());
    QVERIFY(!editor->keypad.ExponentMode);
    // The empty label does not prove that the value itself is gone. If b were still 9, this would
    // show 10.
    evaluate(*editor, QStringLiteral("b + 1"));
    QCOMPARE(editor->Label4->Caption(), QStringLiteral("1"));
}

// Supplies the main function for the test class. The .moc include after it is needed because a
// class with Q_OBJECT is declared in a source file and not in a header.
KORVANE_TEST_MAIN(TestEquationEditor)
#include "tst_equation_editor.moc"
