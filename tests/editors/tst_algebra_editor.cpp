// The algebra editor in the program's own window list: its samples, the passes that carry the
// results R1 to R8 from line to line, the keypad and the value-entry dialog, and the message
// a failing line gives.
#include "common/framework/equation_editor.h"
#include "editors/AlgebraEditor.h"
#include "platform/graphics/clipboard.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"

#include <QLabel>
#include <QMdiArea>

using editor_test::shownBoxes;

namespace {

const QStringList SampleResults = {"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"};

QStringList results(const AlgebraEditor& editor) {
    QStringList shown;
    for (int n = 0; n < AlgebraEditor::LineCount; ++n)
        shown.append(editor.Label4[n].Caption());
    return shown;
}

void pressKeys(AlgebraEditor& editor, const QStringList& captions) {
    for (const QString& caption : captions) {
        bool pressed = false;
        for (int i = 0; i < editor.Digits.Count() && !pressed; ++i) {
            vb::skipOnError([&] {
                if (editor.Digits[i].Caption() == caption) {
                    editor.Digits[i].Click();
                    pressed = true;
                }
            });
        }
        QVERIFY2(pressed, qPrintable(caption));
    }
}

// Writes a line through the keypad's entry box and "Enter", as a user picking the line does.
void writeLine(AlgebraEditor& editor, int line, const QString& text) {
    editor.Command1[line - 1].Click();
    editor.TextInputBox->SetText(text);
    editor.MoveTo->Click();
}

} // namespace

class TestAlgebraEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensEmptyWithEveryResultZero();
    void samplesInEitherOrder_data();
    void samplesInEitherOrder();
    void failingLineIsNamedOncePerRefresh();
    void linesAfterAFailingLineAreWorkedOut_data();
    void linesAfterAFailingLineAreWorkedOut();
    void enterWorksOutAndAnEditEmptiesTheResult();
    void oneRefreshShowsAgreeingResults();
    void unknownNamesAreReported();
    void longResultsShowWhole_data();
    void longResultsShowWhole();
    void emptyLinesGiveNoMessage();
    void textResultsShowWholeOrMarked_data();
    void textResultsShowWholeOrMarked();
    void everyFailingLineIsNamed();
    void anEditEmptiesTheResultsThatReadIt_data();
    void anEditEmptiesTheResultsThatReadIt();
    void resultsCountFromPassToPass();
    void comparisonsAndConstants();
    void resultsCarryTheirValue_data();
    void resultsCarryTheirValue();
    void enteredValueRefreshes();
    void keypadEditsThePickedLine();
    void cutCopyAndPaste();

private:
    probe::WindowSession* session_ = nullptr;
    AlgebraEditor* open();
};

AlgebraEditor* TestAlgebraEditor::open() {
    // No window opens it yet but by name, as the algebra topic's button will.
    OpenAlgebraEditor();
    vb::test::runPendingEvents();
    return qobject_cast<AlgebraEditor*>(session_->registry().loaded(AlgebraEditor::formName()));
}

void TestAlgebraEditor::opensEmptyWithEveryResultZero() {
    probe::WindowSession session;
    session_ = &session;
    shownBoxes(session);
    QVERIFY(AlgebraEditorAvailable());
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), editor->subWindow());
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(results(*editor), QStringList(AlgebraEditor::LineCount, QStringLiteral("0")));
    for (int i = 0; i < AlgebraEditor::ValueCount; ++i)
        QCOMPARE(editor->InputLabel[i].Caption(), QStringLiteral("0"));
    // Values (a to x, y to t) and results (R1 to R8) stand in the middle of their boxes.
    for (int i = 0; i < AlgebraEditor::ValueCount; ++i)
        QCOMPARE(editor_test::offCentre(editor->InputLabel[i]), QString());
    for (int n = 0; n < AlgebraEditor::LineCount; ++n)
        QCOMPARE(editor_test::offCentre(editor->Label4[n]), QString());
    for (int n = 0; n < AlgebraEditor::LineCount; ++n)
        QCOMPARE(editor->ExpressionTextBox[n].Text(), QString());
    QCOMPARE(editor->Clear[0].Caption(), QStringLiteral("Sample Expressions"));
    QCOMPARE(editor->Clear[1].Caption(), QStringLiteral("Sample Values"));
    QCOMPARE(editor->SelectButton[13].Caption(), QStringLiteral("t"));
    QVERIFY(!editor->MoveTo->Enabled());
}

void TestAlgebraEditor::samplesInEitherOrder_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("expressions first") << 0 << 1;
    QTest::newRow("values first") << 1 << 0;
}

void TestAlgebraEditor::samplesInEitherOrder() {
    QFETCH(int, first);
    QFETCH(int, second);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    editor->Clear[first].Click();
    editor->Clear[second].Click();
    QCOMPARE(results(*editor), SampleResults);
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(editor->Clear[0].Caption(), QStringLiteral("Clear Expressions"));
    QCOMPARE(editor->Clear[1].Caption(), QStringLiteral("Clear Values"));
    QCOMPARE(editor->InputLabel[9].Caption(), QStringLiteral("-56.2"));
    // Clearing the values zeroes fields and results and runs no pass: a line that holds an
    // expression shows no result until "=" works it out.
    editor->Clear[1].Click();
    QCOMPARE(results(*editor), QStringList(AlgebraEditor::LineCount, QString()));
    QCOMPARE(editor->ExpressionTextBox[2].Text(), QStringLiteral("a * (b + c)"));
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("0"));
    QCOMPARE(editor->Label4[4].Caption(), QStringLiteral("12"));
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestAlgebraEditor::failingLineIsNamedOncePerRefresh() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Clear[0].Click();
    editor->Clear[1].Click();
    shownBoxes(session);
    writeLine(*editor, 3, QStringLiteral("a * (b + "));
    const QString message = QStringLiteral(
        "Expression evaluation error.: Please re-check your entry for Expression No. 3.\n\n");
    QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(message), qPrintable(boxes[0]));
    // The failing line shows no result, nor does line 2, which adds its R3; the other lines
    // are worked out.
    QStringList expected = SampleResults;
    expected[1] = QString();
    expected[2] = QString();
    QCOMPARE(results(*editor), expected);
    writeLine(*editor, 3, QStringLiteral("1 / 0"));
    boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(message + QStringLiteral("Division by zero")),
             qPrintable(boxes[0]));
    editor->ReFreshButton->Click();
    boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(message), qPrintable(boxes[0]));
    QCOMPARE(results(*editor), expected);
    writeLine(*editor, 3, QStringLiteral("a * (b + c)"));
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(results(*editor), SampleResults);
}

void TestAlgebraEditor::linesAfterAFailingLineAreWorkedOut_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("failing");
    QTest::newRow("a division by zero in line 3")
        << QStringList{"1 + 1", "", "1 / 0", "5"} << QStringList{"2", "", "", "5"} << 3;
    QTest::newRow("a line using the failed R")
        << QStringList{"1 / 0", "R1 + 1", "7"} << QStringList{"", "", "7"} << 1;
    QTest::newRow("a line using a good R after a failure")
        << QStringList{"4", "1 / 0", "R1 * 2"} << QStringList{"4", "", "8"} << 2;
    QTest::newRow("an unknown name") << QStringList{"2 * ab", "3"} << QStringList{"", "3"} << 1;
}

// A line that fails shows no result, and so does a line that uses its R; every other line is
// worked out from the values in force.
void TestAlgebraEditor::linesAfterAFailingLineAreWorkedOut() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, shown);
    QFETCH(int, failing);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    for (int n = 0; n < lines.size(); ++n)
        editor->ExpressionTextBox[n].SetText(lines[n]);
    shownBoxes(session);
    editor->ReFreshButton->Click();
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("Expression No. %1.").arg(failing)),
             qPrintable(boxes[0]));
    QCOMPARE(results(*editor).mid(0, shown.size()), shown);
}

void TestAlgebraEditor::enterWorksOutAndAnEditEmptiesTheResult() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Clear[0].Click();
    editor->Clear[1].Click();
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("-20"));
    auto* line = editor->ExpressionTextBox[0].findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("1 / 4"));
    // The old result does not stand beside the new expression.
    QCOMPARE(editor->Label4[0].Caption(), QString());
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("0.25"));
    QCOMPARE(shownBoxes(session), QStringList());
}

// One "=" works the lines out top to bottom, each R as soon as its line is: R2 adds this
// pass's R1 (the notes' counters still count: R8 + 5 grows by 5 an "=").
void TestAlgebraEditor::oneRefreshShowsAgreeingResults() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Clear[0].Click();
    editor->Clear[1].Click();
    QCOMPARE(results(*editor), SampleResults);
    editor->ExpressionTextBox[0].SetText(QStringLiteral("1 / 4"));
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("0.25"));
    QCOMPARE(editor->Label4[1].Caption(), QStringLiteral("-2815.75"));
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[1].Caption(), QStringLiteral("-2815.75"));
}

void TestAlgebraEditor::unknownNamesAreReported() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    writeLine(*editor, 1, QStringLiteral("2 * ab + 1"));
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("Name not known: 'ab'.")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("the results R1 to R8")), qPrintable(boxes[0]));
    QCOMPARE(editor->Label4[0].Caption(), QString());
}

void TestAlgebraEditor::longResultsShowWhole_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("ending");
    QTest::newRow("small, with its exponent") << "-1 / 3000000"
                                              << "E-07";
    QTest::newRow("large, with its exponent") << "2 ^ 100 / 3"
                                              << "E+29";
    QTest::newRow("a long fraction") << "-2 / 3"
                                     << "7";
}

// The label shows the whole text of the result, with fewer digits where it is narrow.
void TestAlgebraEditor::longResultsShowWhole() {
    QFETCH(QString, expression);
    QFETCH(QString, ending);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    writeLine(*editor, 1, expression);
    const QString shown = editor->Label4[0].Caption();
    QVERIFY2(QFontMetricsF(editor->Label4[0].font()).horizontalAdvance(shown) <=
                 editor->Label4[0].width(),
             qPrintable(shown));
    QVERIFY2(shown.endsWith(ending), qPrintable(shown));
    editor_test::expectSameNumber(shown, expression);
}

void TestAlgebraEditor::textResultsShowWholeOrMarked_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("marked"); // ends in "…", the whole text in the tool tip
    QTest::newRow("a date and time") << "Now" << false;
    QTest::newRow("a date long ago")
        << "DateSerial(1999, 12, 31) + TimeSerial(23, 59, 59)" << false;
    QTest::newRow("a truth value") << "1 = 1" << false;
    QTest::newRow("a 303-character text") << "\"abc\" & String(300, \"x\")" << true;
    QTest::newRow("a text just too long") << "String(40, \"W\")" << true;
}

// A text result is never cut without a mark: shown whole, at a smaller size of the label's font
// where it needs one, or ended with "…" and whole in the tool tip.
void TestAlgebraEditor::textResultsShowWholeOrMarked() {
    QFETCH(QString, expression);
    QFETCH(bool, marked);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    writeLine(*editor, 1, expression);
    vb::Label& label = editor->Label4[0];
    vb::ScriptEngine engine;
    const QString whole = engine.Eval(expression).toText();
    const QString shown = label.ShownText();
    // What the label draws fits it: the text at the size the label shows it in, never below the
    // smallest legible size.
    const QLabel* drawn = label.findChild<QLabel*>();
    QVERIFY(drawn != nullptr);
    QVERIFY2(QFontMetricsF(drawn->font()).horizontalAdvance(shown) <= label.width(),
             qPrintable(shown));
    QVERIFY2(drawn->font().pointSizeF() >= vb::SmallestLegiblePoints,
             qPrintable(QString::number(drawn->font().pointSizeF())));
    // Whatever it draws, the label holds the whole result.
    if (expression != QLatin1String("Now"))
        QCOMPARE(label.Caption(), whole);
    if (marked) {
        QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
        QVERIFY(whole.startsWith(shown.chopped(1)));
        QCOMPARE(label.ToolTipText(), whole);
    } else {
        // A date is compared by its length: Now moves on between the two readings.
        if (expression == QLatin1String("Now"))
            QCOMPARE(shown.size(), whole.size());
        else
            QCOMPARE(shown, whole);
        QCOMPARE(label.ToolTipText(), QString());
    }
    // A later number takes the mark's tool tip with the text.
    writeLine(*editor, 1, QStringLiteral("2"));
    QCOMPARE(label.Caption(), QStringLiteral("2"));
    QCOMPARE(label.ToolTipText(), QString());
}

// One message names every line that failed, each with its own reason; the lines between are
// worked out.
void TestAlgebraEditor::everyFailingLineIsNamed() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->ExpressionTextBox[0].SetText(QStringLiteral("foo + 1"));
    editor->ExpressionTextBox[1].SetText(QStringLiteral("2 * pi"));
    editor->ExpressionTextBox[2].SetText(QStringLiteral("a b"));
    shownBoxes(session);
    editor->ReFreshButton->Click();
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral(
                 "Expression evaluation error.: Please re-check your entries for Expressions No. "
                 "1 and 3.\n\nExpression No. 1. Name not known: 'foo'. The values are ")),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].endsWith(QStringLiteral("\n\nExpression No. 3. Expected end of statement.")),
             qPrintable(boxes[0]));
    QCOMPARE(results(*editor).mid(0, 3), (QStringList{"", "6.284", ""}));
}

void TestAlgebraEditor::anEditEmptiesTheResultsThatReadIt_data() {
    QTest::addColumn<QStringList>("lines"); // empty: the samples
    QTest::addColumn<int>("edited");
    QTest::addColumn<QStringList>("shown"); // after one key in the edited line
    QTest::newRow("R2 sums R1") << QStringList() << 1
                                << QStringList{"", "", "-8", "-8", "-700", "-700", "-700", "-700"};
    QTest::newRow("R2 sums R3 too")
        << QStringList() << 3 << QStringList{"-20", "", "", "-8", "-700", "-700", "-700", "-700"};
    QTest::newRow("a line nothing reads")
        << QStringList() << 2 << QStringList{"-20", "", "-8", "-8", "-700", "-700", "-700", "-700"};
    QTest::newRow("through another result, in any letter case")
        << QStringList{"4", "r1 * 2", "R2 + 1", "7", "", "", "", ""} << 1
        << QStringList{"", "", "", "7", "", "", "", ""};
    QTest::newRow("a result read above its line")
        << QStringList{"R3 + 1", "5", "2", "", "", "", "", ""} << 3
        << QStringList{"", "5", "", "", "", "", "", ""};
}

// An edit empties the edited line's result and every result worked out from it, directly or
// through another result; "=" then works them all out again.
void TestAlgebraEditor::anEditEmptiesTheResultsThatReadIt() {
    QFETCH(QStringList, lines);
    QFETCH(int, edited);
    QFETCH(QStringList, shown);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    if (lines.isEmpty()) {
        editor->Clear[0].Click();
        editor->Clear[1].Click();
    } else {
        for (int n = 0; n < lines.size(); ++n)
            editor->ExpressionTextBox[n].SetText(lines[n]);
    }
    // Twice: a line that reads a result below it has this pass's result from the second on.
    editor->ReFreshButton->Click();
    editor->ReFreshButton->Click();
    const QStringList before = results(*editor);
    shownBoxes(session);
    editor_test::typeInto(editor->ExpressionTextBox[edited - 1], QStringLiteral(" "));
    QCOMPARE(results(*editor), shown);
    editor->ReFreshButton->Click();
    editor->ReFreshButton->Click();
    QCOMPARE(results(*editor), before);
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestAlgebraEditor::emptyLinesGiveNoMessage() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    writeLine(*editor, 2, QStringLiteral("R1 + 4"));
    editor->ReFreshButton->Click();
    QCOMPARE(shownBoxes(session), QStringList());
    // An empty line's result is Empty, which counts as 0 where another line uses it.
    QCOMPARE(editor->Label4[0].Caption(), QString());
    QCOMPARE(editor->Label4[1].Caption(), QStringLiteral("4"));
}

void TestAlgebraEditor::resultsCountFromPassToPass() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    writeLine(*editor, 8, QStringLiteral("R8 + 5"));
    QCOMPARE(editor->Label4[7].Caption(), QStringLiteral("20"));
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[7].Caption(), QStringLiteral("25"));
    // A line above sees what line 8 held before the pass.
    writeLine(*editor, 1, QStringLiteral("R8"));
    QCOMPARE(editor->Label4[7].Caption(), QStringLiteral("45"));
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("40"));
}

void TestAlgebraEditor::comparisonsAndConstants() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    writeLine(*editor, 1, QStringLiteral("1 + 2 = 2 + 1"));
    writeLine(*editor, 2, QStringLiteral("1 + 2 = 5"));
    writeLine(*editor, 3, QStringLiteral("pi + r"));
    writeLine(*editor, 4, QStringLiteral("R1 And Not R2"));
    QCOMPARE(results(*editor).mid(0, 4), (QStringList{"True", "False", "60.442", "True"}));
    editor->Clear[1].Click(); // sample values
    editor->Clear[1].Click(); // and cleared again: pi and r stay
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[2].Caption(), QStringLiteral("60.442"));
    QCOMPARE(shownBoxes(session), QStringList());
}

// A line's result reaches R1 as the value itself: no digit is lost to the label's rounded text,
// and a text stays a text.
void TestAlgebraEditor::resultsCarryTheirValue_data() {
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    // ("~": the label shows the number to as many digits as it has room for.)
    QTest::newRow("a third times 3") << "1 / 3"
                                     << "R1 * 3"
                                     << "~"
                                     << "1";
    QTest::newRow("root 2 squared") << "2 ^ 0.5"
                                    << "R1 ^ 2"
                                    << "1.4142135623731"
                                    << "2";
    QTest::newRow("a text joined") << "\"ab\""
                                   << "R1 & \"c\""
                                   << "ab"
                                   << "abc";
    QTest::newRow("a text holding quotes") << "\"say \"\"hi\"\"\""
                                           << "Len(R1)"
                                           << "say \"hi\""
                                           << "8";
    QTest::newRow("a text of digits") << "\"007\""
                                      << "TypeName(R1)"
                                      << "007"
                                      << "String";
    QTest::newRow("a comparison") << "1 + 2 = 3"
                                  << "TypeName(R1)"
                                  << "True"
                                  << "Boolean";
}

void TestAlgebraEditor::resultsCarryTheirValue() {
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    writeLine(*editor, 1, line1);
    writeLine(*editor, 2, line2);
    if (shown1 == QLatin1String("~"))
        editor_test::expectSameNumber(editor->Label4[0].Caption(), line1);
    else
        QCOMPARE(editor->Label4[0].Caption(), shown1);
    QCOMPARE(editor->Label4[1].Caption(), shown2);
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestAlgebraEditor::enteredValueRefreshes() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    writeLine(*editor, 1, QStringLiteral("a * 2 + t"));
    QString error;
    QVERIFY2(session.enterValue(*editor, 0, QStringLiteral("-3.5"), {}, error), qPrintable(error));
    QCOMPARE(editor->InputLabel[0].Caption(), QStringLiteral("(-3.5)"));
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("-7"));
    QVERIFY2(session.enterValue(*editor, 13, QStringLiteral("10"), {}, error), qPrintable(error));
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("3"));
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestAlgebraEditor::keypadEditsThePickedLine() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Before any line is picked the keypad edits line 1.
    pressKeys(*editor, {"1", ".", "2", "E", " - ", "5"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("1.2E-5"));
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Edit Expression 1."));
    QVERIFY(editor->MoveTo->Enabled());
    pressKeys(*editor, {"Clear", "Sqr(", "9", ")", " * ", "pi"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral(" Sqr(9) * pi"));
    editor->MoveTo->Click();
    QCOMPARE(editor->ExpressionTextBox[0].Text(), QStringLiteral("Sqr(9) * pi"));
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral("9.426"));
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Select Expression to Edit."));
    QCOMPARE(editor->TextInputBox->Text(), QString());
    // Picking a line brings its text into the box and names it.
    editor->Command1[0].Click();
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("Sqr(9) * pi"));
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Edit Expression 1."));
    pressKeys(*editor, {"< Delete", "< Delete", "r"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("Sqr(9) * r"));
    editor->Command1[5].Click();
    pressKeys(*editor, {"< Delete"});
    QCOMPARE(editor->TextInputBox->Text(), QString());
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Edit Expression 6."));
    QCOMPARE(editor->ExpressionTextBox[5].ForeColor(), vb::standardColour(12));
    QCOMPARE(editor->ExpressionTextBox[0].ForeColor(), vb::standardColour(9));
}

void TestAlgebraEditor::cutCopyAndPaste() {
    probe::WindowSession session;
    session_ = &session;
    AlgebraEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Command1[1].Click();
    editor->TextInputBox->SetText(QStringLiteral("a + b"));
    editor->TextInputBox->SetSelStart(0);
    editor->TextInputBox->SetSelLength(1);
    pressKeys(*editor, {"Copy"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("a + b"));
    QCOMPARE(editor->CutText, QStringLiteral("a"));
    // Paste puts the text in front of a selection, which stays.
    editor->TextInputBox->SetSelStart(4);
    editor->TextInputBox->SetSelLength(1);
    pressKeys(*editor, {"Paste"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("a + ab"));
    QCOMPARE(editor->keypad.EditText, QStringLiteral("a + ab"));
    editor->TextInputBox->SetSelStart(1);
    editor->TextInputBox->SetSelLength(4);
    pressKeys(*editor, {"Cut"});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("ab"));
    QCOMPARE(editor->CutText, QStringLiteral(" + a"));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral(" + a"));
    QCOMPARE(editor->keypad.EditText, QStringLiteral("ab"));
}

KORVANE_TEST_MAIN(TestAlgebraEditor)
#include "tst_algebra_editor.moc"
