// The graph editor in the program's own window list: opened from the menu, evaluating and
// plotting its three expressions, values entered through the real value-entry dialog, the
// samples, the statistic lines, the keypad and the clear/default toggles.
#include "editors/GraphEditor.h"
#include "platform/graphics/clipboard.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"

#include <QMdiArea>
#include <cmath>

using editor_test::shownBoxes;

namespace {

// The number open() hands to openFromMenu to pick the editor's menu entry.
constexpr int GraphEditorItem = 2;
// A recorded box reads as its title, ": " and then its message. This prefix therefore ends in a
// colon and a space, and RecheckPrompt follows it directly when a single expression has failed.
const QString EvaluationTitle = QStringLiteral("Expression evaluation error.: ");
const QString RecheckPrompt = QStringLiteral("Please re-check your entry for Expression No. ");

// Index 0 holds the result of Expression No. 1. The strings are the full captions, not the text as
// cut to the label's width. A plain result keeps a place for the sign, so 2560 reads " =  2560"
// with two spaces and -40 reads " = -40" with one.
QStringList results(const GraphEditor& editor) {
    QStringList shown;
    for (int n = 0; n < GraphEditor::ExpressionCount; ++n)
        shown.append(editor.Label4[n].Caption());
    return shown;
}

// Lets the tests check values, row labels, line breaks and pens as data, with no need to look at
// the drawing.
const vb::ChartModel& chart(const GraphEditor& editor) {
    return editor.MSChart1->model();
}

// Rows and series count from 1 here, as on the chart control, while the model's values count from
// 0: cell(editor, 101, 1) reads values[100][0]. An empty optional is a gap in the curve. QCOMPARE
// on two optionals uses plain ==, without the tolerance it gives to bare doubles, so the expected
// values compared this way are whole numbers.
std::optional<double> cell(const GraphEditor& editor, int row, int series) {
    return chart(editor)
        .values.at(static_cast<std::size_t>(row - 1))
        .at(static_cast<std::size_t>(series - 1));
}

// The chart holds nothing: one row, no values.
bool chartIsEmpty(const GraphEditor& editor) {
    // An emptied chart still has one row, so the row count alone can't tell it from a one-row
    // plot; the cells have to be looked at too.
    if (editor.MSChart1->RowCount() != 1)
        return false;
    for (int series = 1; series <= GraphEditor::ExpressionCount; ++series) {
        // Tests whether a value is present, not whether it is nonzero: a plotted 0 makes the chart
        // non-empty.
        if (cell(editor, 1, series))
            return false;
    }
    return true;
}

// The message boxes shown, each cut to its first line.
QStringList firstLines(const QStringList& boxes) {
    // Drops the reasons that follow the prompt after a blank line, so a test can check which
    // expressions are named without fixing the wording of the reasons. A box without a line break
    // stays whole.
    QStringList lines;
    for (const QString& box : boxes)
        lines.append(box.section(QLatin1Char('\n'), 0, 0));
    return lines;
}

// Row numbers count from 1. A label that isn't negative starts with a space in the place of the
// sign: " 99" but "-100".
QString rowLabel(const GraphEditor& editor, int row) {
    return chart(editor).rowLabels.at(static_cast<std::size_t>(row - 1));
}

// Finds each key by its exact caption, spaces included, so the plus key has to be asked for as " +
// ". The search stops at the first match, which keeps one caption from clicking two keys.
void pressKeys(GraphEditor& editor, const QStringList& captions) {
    for (const QString& caption : captions) {
        bool pressed = false;
        for (int i = 0; i < editor.Digits.Count() && !pressed; ++i) {
            if (editor.Digits[i].Caption() == caption) {
                editor.Digits[i].Click();
                pressed = true;
            }
        }
        // A caption that no key bears fails the test and leaves this helper, so the remaining keys
        // are not pressed. The return ends only the helper: the calling test runs on to its own
        // checks.
        QVERIFY2(pressed, qPrintable(caption));
    }
}

} // namespace

// Each test builds its own WindowSession, opens the editor from the menu, works its controls and
// then compares captions, chart model and recorded message boxes. No editor is carried from one
// test to the next, so each starts from the default expressions and values.
class TestGraphEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheDefaultsPlotted();
    // Qt Test runs a slot ending in _data before the test of the same name and then calls that
    // test once for each row; the two names must stay paired.
    void aCurveIsBrokenWhereItJumps_data();
    void aCurveIsBrokenWhereItJumps();
    void sumsReachTheEngine();
    void rangeAndFormatChecks();
    void enteredValuesReachTheEngine();
    void rangeIsLimited();
    void emptyRangeIsRefusedWithAMessage_data();
    void emptyRangeIsRefusedWithAMessage();
    void clearValuesRecomputesEveryResult();
    void failingExpressionIsAGapInTheChart();
    void enterWorksOutAndAnEditEmptiesTheResult();
    void unknownNamesAreReportedAndNotPlotted();
    void longResultsShowWhole();
    void constantsAndTexts_data();
    void constantsAndTexts();
    void everyFailingExpressionIsNamed();
    void modKeyMakesAnExpression();
    void failingCellIsAGap();
    void samplesSetExpressionsAndRange();
    void statisticLinesPerSeries();
    void keypadBuildsAndMovesAnExpression();
    void cutAndPasteKeepTheirOwnText();
    void clearAndDefaultToggles();
    void viewsAndTheCopyFlag();

private:
    // Points to the session on the stack of the running test, so it is valid only while that test
    // runs. A test must set it before it calls open() or enter().
    probe::WindowSession* session_ = nullptr;
    GraphEditor* open();
    // The index is the field's place in InputLabel: 0 is a, 6 is x, 7 and 8 are the range ends x1
    // and x2, and 9 is k(0).
    bool enter(GraphEditor& editor, int index, const QString& keys);
};

// The tests check the pointer against null before using it, so a window that fails to open ends
// the test there.
GraphEditor* TestGraphEditor::open() {
    return editor_test::openFromMenu<GraphEditor>(*session_, GraphEditorItem,
                                                  GraphEditor::formName());
}

// Goes through the session's value entry rather than setting a caption, so the editor reacts as it
// does to a user: results and chart follow without a click on ReFreshButton. The reason for a
// failure goes to the log, and the caller only gets false to put in QVERIFY.
bool TestGraphEditor::enter(GraphEditor& editor, int index, const QString& keys) {
    QString error;
    const bool entered = session_->enterValue(editor, index, keys, {}, error);
    if (!entered)
        qWarning("%s", qPrintable(error));
    return entered;
}

void TestGraphEditor::constantsAndTexts_data() {
    QTest::addColumn<QString>("expression");
    // An empty text here doesn't mean an empty result: it marks the long-text row, which the test
    // checks in its own branch.
    QTest::addColumn<QString>("shown");
    // The constants the equation and algebra editors give their expressions, the same numbers.
    QTest::newRow("pi") << "2 * pi"
                        << " =  6.284";
    // r is the divisor that turns degrees into radians, as in Sin((x + 45) / r) among the samples.
    QTest::newRow("r") << "r"
                       << " =  57.3";
    // A text too long for the label ends in "…".
    QTest::newRow("a 303-character text") << "\"abc\" & String(300, \"x\")"
                                          << "";
}

void TestGraphEditor::constantsAndTexts() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->EquationTextBox[0].SetText(expression);
    shownBoxes(session);
    editor->ReFreshButton->Click();
    const vb::Label& label = editor->Label4[0];
    // The row with the long text: "abc" and 300 times x make 303 characters after the " = ".
    if (shown.isEmpty()) {
        const QString whole = QStringLiteral(" = abc") + QString(300, QLatin1Char('x'));
        // Caption and tooltip keep the whole text; only ShownText, what the label has room for, is
        // cut and ends in the ellipsis.
        QCOMPARE(label.Caption(), whole);
        QVERIFY2(label.ShownText().startsWith(QStringLiteral(" = abc")),
                 qPrintable(label.ShownText()));
        QVERIFY2(label.ShownText().endsWith(QStringLiteral("…")), qPrintable(label.ShownText()));
        QCOMPARE(label.ToolTipText(), whole);
    } else {
        QCOMPARE(label.Caption(), shown);
    }
    // The label that tells the user the constants is checked for every row, whatever the
    // expression.
    QCOMPARE(editor->Label5[1].Caption(), QStringLiteral("pi = 3.142 : r = 57.30"));
}

// One message names every expression that failed, each with its own reason.
void TestGraphEditor::everyFailingExpressionIsNamed() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Two different kinds of failure with a good expression between them: an unknown name, and two
    // names with no operator, which is a syntax error.
    editor->EquationTextBox[0].SetText(QStringLiteral("foo + 1"));
    editor->EquationTextBox[1].SetText(QStringLiteral("2 * pi"));
    editor->EquationTextBox[2].SetText(QStringLiteral("a b"));
    // Reading the boxes also empties the record. This call throws away what came before, so the
    // next one returns only the boxes of the click.
    shownBoxes(session);
    editor->ReFreshButton->Click();
    const QStringList boxes = shownBoxes(session);
    // Two failures still make one box, not one box each.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(EvaluationTitle +
                                 QStringLiteral("Please re-check your entries for "
                                                "Expressions No. 1 and 3.\n\nExpression "
                                                "No. 1. Name not known: 'foo'. The values")),
             qPrintable(boxes[0]));
    // The reason for No. 3 ends the message, so nothing is said after it.
    QVERIFY2(boxes[0].endsWith(QStringLiteral("\n\nExpression No. 3. Expected end of statement.")),
             qPrintable(boxes[0]));
    // Expression 2 keeps its result although the ones on both sides of it failed.
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" = "), QStringLiteral(" =  6.284"),
                                            QStringLiteral(" = ")}));
}

void TestGraphEditor::opensWithTheDefaultsPlotted() {
    probe::WindowSession session;
    session_ = &session;
    // Empties the record before the editor opens, so that the later check for no boxes speaks of
    // the opening itself.
    shownBoxes(session);
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->Caption(), QStringLiteral("Graph Editor"));
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), editor->subWindow());
    QCOMPARE(shownBoxes(session), QStringList());
    // The defaults at x = 10. The first is 256 * 10 = 2560. The third, with a = -4, b = 6 and c =
    // -4, is 400 + 60 - 4 = 456.
    QCOMPARE(results(*editor),
             (QStringList{QStringLiteral(" =  2560"), QStringLiteral(" =  36824.6267231697"),
                          QStringLiteral(" =  456")}));
    // On opening, a negative value stands in brackets.
    QCOMPARE(editor->InputLabel[7].Caption(), QStringLiteral("(-100)"));
    QCOMPARE(editor->InputLabel[8].Caption(), QStringLiteral("100"));
    // Results and values stand in the middle of their boxes.
    for (int n = 0; n < GraphEditor::ExpressionCount; ++n)
        QCOMPARE(editor_test::offCentre(editor->Label4[n]), QString());
    QCOMPARE(editor_test::offCentre(editor->InputLabel[0]), QString());
    QCOMPARE(editor_test::offCentre(editor->InputLabel[9]), QString());
    // The k values start at index 9, so k(6) is at 9 + 6 = 15.
    QCOMPARE(editor->SelectButton[15].Caption(), QStringLiteral("k(6)"));
    // 200 rows from x = -100 to 99, a label every 20 rows.
    QCOMPARE(editor->MSChart1->RowCount(), 200);
    // Row n holds x = -100 + (n - 1). The range end x2 = 100 is left out, which makes 200 rows and
    // not 201.
    QCOMPARE(rowLabel(*editor, 1), QStringLiteral("-100"));
    QCOMPARE(rowLabel(*editor, 200), QStringLiteral(" 99"));
    QCOMPARE(editor->MSChart1->DivisionsPerLabel(), 20);
    QCOMPARE(editor->MSChart1->DivisionsPerTick(), 20);
    QVERIFY(!editor->MSChart1->CategoryAuto());
    QCOMPARE(editor->MSChart1->AxisTitle(vb::ChartAxis::X), QStringLiteral("Range x = x1 to x2"));
    // k(5) * x * q(2) = 256 x; the third series is -a x^2 + b x + c.
    QCOMPARE(cell(*editor, 1, 1), std::optional<double>(-25600));
    // With a = -4 the square term is positive: 39204 + 594 - 4 = 39794 at x = 99.
    QCOMPARE(cell(*editor, 200, 3), std::optional<double>(4 * 99 * 99 + 6 * 99 - 4));
    // Drawing leaves the clipboard to the user.
    QVERIFY(!vb::Clipboard::GetText().contains(QStringLiteral("-25600")));
    // Nothing can be moved until the keypad has an expression in work.
    QVERIFY(!editor->MoveTo->Enabled());
    QVERIFY(!editor->Frame->Visible());
}

void TestGraphEditor::sumsReachTheEngine() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    // g and h are sums the editor makes from its value fields. The third expression shows that
    // both can be read together: 108 + 4.7 = 112.7.
    editor->EquationTextBox[0].SetText(QStringLiteral("g"));
    editor->EquationTextBox[1].SetText(QStringLiteral("h"));
    editor->EquationTextBox[2].SetText(QStringLiteral("g + h"));
    editor->ReFreshButton->Click();
    // 108 and the Single sum of -5.3, 2 and 8.
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" =  108"), QStringLiteral(" =  4.7"),
                                            QStringLiteral(" =  112.7")}));
    // The record isn't emptied earlier in this test, so this also covers the opening.
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestGraphEditor::rangeAndFormatChecks() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Checking this box divides the range by ten and plots in steps of .01: -10 up to 10 gives 20
    // / .01 = 2000 rows.
    editor->Check1->SetValue(vb::CheckBox::Checked);
    QCOMPARE(editor->MSChart1->RowCount(), 2000);
    // The label spacing grows with the rows, 200 for 2000 as 20 for 200, so the axis keeps the
    // same number of labels.
    QCOMPARE(editor->MSChart1->DivisionsPerLabel(), 200);
    QCOMPARE(rowLabel(*editor, 1), QStringLiteral("-10"));
    // Row 1001 is -10 + 1000 * .01 and must read exactly 0. An x built by adding .01 again and
    // again would gather rounding errors and show a tiny remainder here.
    QCOMPARE(rowLabel(*editor, 1001), QStringLiteral(" 0"));
    QCOMPARE(rowLabel(*editor, 1002), QStringLiteral(" .01"));
    QCOMPARE(rowLabel(*editor, 2000), QStringLiteral(" 9.99"));
    // The results are still for the x field's value, not the last plotted x.
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral(" =  2560"));
    // The second box shows results with two decimals, 36824.6267 as 36824.63, and without the
    // extra space for the sign.
    editor->Check2->SetValue(vb::CheckBox::Checked);
    QCOMPARE(results(*editor),
             (QStringList{QStringLiteral(" = 2560.00"), QStringLiteral(" = 36824.63"),
                          QStringLiteral(" = 456.00")}));
    // A range of 5 rows labels every row.
    editor->Check1->SetValue(vb::CheckBox::Unchecked);
    // x1 goes in first, giving 0 to 100, and then x2, so the range is never empty on the way and
    // no message comes up.
    QVERIFY(enter(*editor, 7, QStringLiteral("0")));
    QVERIFY(enter(*editor, 8, QStringLiteral("5")));
    QCOMPARE(editor->MSChart1->RowCount(), 5);
    // The longer ranges have a label every tenth of their rows. A tenth of 5 is less than 1, and
    // the spacing must not fall to 0.
    QCOMPARE(editor->MSChart1->DivisionsPerLabel(), 1);
    QCOMPARE(rowLabel(*editor, 5), QStringLiteral(" 4"));
}

void TestGraphEditor::enteredValuesReachTheEngine() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->EquationTextBox[0].SetText(QStringLiteral("g"));
    editor->EquationTextBox[1].SetText(QStringLiteral("k(0) * 10"));
    editor->EquationTextBox[2].SetText(QStringLiteral("a"));
    // A negative value shows in brackets; the engine and the sum g read it as -4.
    QVERIFY(enter(*editor, 9, QStringLiteral("-4")));
    QCOMPARE(editor->InputLabel[9].Caption(), QStringLiteral("(-4)"));
    // Field 0 is the value a, which the third expression shows unchanged.
    QVERIFY(enter(*editor, 0, QStringLiteral("-2.5")));
    // The two entries alone brought these results. g was 108 with k(0) = 5; with k(0) = -4 it is 9
    // less, 99.
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" =  99"), QStringLiteral(" = -40"),
                                            QStringLiteral(" = -2.5")}));
    QCOMPARE(shownBoxes(session), QStringList());
    // x1 takes the entered whole number as the range start.
    QVERIFY(enter(*editor, 7, QStringLiteral("-7")));
    QCOMPARE(editor->RangeX1, -7);
    // From -7 up to but not including 100 makes 107 rows.
    QCOMPARE(editor->MSChart1->RowCount(), 107);
    QCOMPARE(rowLabel(*editor, 1), QStringLiteral("-7"));
}

void TestGraphEditor::rangeIsLimited() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    QVERIFY(enter(*editor, 8, QStringLiteral("1500")));
    // The limit is applied to the stored range end as well as to the caption, so the plot and the
    // field agree.
    QCOMPARE(editor->RangeX2, 1000);
    QCOMPARE(editor->InputLabel[8].Caption(), QStringLiteral("1000"));
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("Input range limited.")));
    // The chart is drawn for the limited range: 1000 - (-100) = 1100 rows.
    QCOMPARE(editor->MSChart1->RowCount(), 1100);
}

void TestGraphEditor::emptyRangeIsRefusedWithAMessage_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The boundary case: since x2 itself isn't plotted, equal ends leave no row at all.
    QTest::newRow("x2 = x1") << 8 << "-100"
                             << "There is nothing to plot from x1 = -100 to x2 = -100: make x2 "
                                "greater than x1.";
    // Here x1 is raised above the x2 in force, so the message has to quote one entered end and one
    // default end.
    QTest::newRow("x1 above x2") << 7 << "300"
                                 << "There is nothing to plot from x1 = 300 to x2 = 100: make x2 "
                                    "greater than x1.";
}

// A range with nothing in it says so and empties the chart: no curve stands for a range no
// longer in force. The results are worked out all the same.
void TestGraphEditor::emptyRangeIsRefusedWithAMessage() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    QVERIFY(enter(*editor, field, value));
    // Compares the whole list, so a second box would fail the test too.
    QCOMPARE(shownBoxes(session), QStringList{QStringLiteral("Range x = x1 to x2: ") + message});
    QVERIFY(chartIsEmpty(*editor));
    QCOMPARE(results(*editor).first(), QStringLiteral(" =  2560"));
}

void TestGraphEditor::failingExpressionIsAGapInTheChart() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    // Changed together with the failing expression, so that the chart can show whether it was
    // redrawn: the old curve has -25600 in the first row, the new one -200.
    editor->EquationTextBox[0].SetText(QStringLiteral("x * 2"));
    editor->EquationTextBox[2].SetText(QStringLiteral("(1 +"));
    editor->ReFreshButton->Click();
    QCOMPARE(firstLines(shownBoxes(session)),
             QStringList{EvaluationTitle + RecheckPrompt + QStringLiteral("3.")});
    // The failing expression shows no result rather than one of earlier values.
    QCOMPARE(results(*editor),
             (QStringList{QStringLiteral(" =  20"), QStringLiteral(" =  36824.6267231697"),
                          QStringLiteral(" = ")}));
    // The chart shows the expressions in force: 2 x, not the 256 x of before; the failing one
    // has no cells.
    QCOMPARE(cell(*editor, 1, 1), std::optional<double>(-200));
    QCOMPARE(cell(*editor, 1, 3), std::nullopt);
    // An empty expression shows " = " and plots nothing.
    editor->EquationTextBox[2].SetText(QString());
    editor->ReFreshButton->Click();
    // An empty expression is no error: the box seen above for "(1 +" doesn't come again.
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(editor->Label4[2].Caption(), QStringLiteral(" = "));
    QCOMPARE(cell(*editor, 1, 1), std::optional<double>(-200));
    QCOMPARE(cell(*editor, 1, 3), std::nullopt);
}

void TestGraphEditor::enterWorksOutAndAnEditEmptiesTheResult() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    QCOMPARE(results(*editor).last(), QStringLiteral(" =  456"));
    // The line edit inside the control gets real key events, so the test covers the path of a
    // typing user, which SetText doesn't take.
    auto* line = editor->EquationTextBox[2].findChild<QLineEdit*>();
    QVERIFY(line != nullptr);
    // With the old text selected, the first key typed replaces it.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("3 * x^2 - 50 * x"));
    // The old result goes as soon as the text changes, before Return, so it never stands beside an
    // expression it doesn't belong to.
    QCOMPARE(results(*editor).last(), QStringLiteral(" = "));
    QTest::keyClick(line, Qt::Key_Return);
    // At x = 10: 300 - 500 = -200.
    QCOMPARE(results(*editor).last(), QStringLiteral(" = -200"));
    // The chart follows: at x = -100, 30000 + 5000.
    QCOMPARE(cell(*editor, 1, 3), std::optional<double>(35000));
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestGraphEditor::unknownNamesAreReportedAndNotPlotted() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    // If ab were read as 0, the result would be 1 and the curve a flat line at 1. The name has to
    // be reported and the cell left empty.
    editor->EquationTextBox[0].SetText(QStringLiteral("2 * ab + 1"));
    editor->ReFreshButton->Click();
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("Name not known: 'ab'.")), qPrintable(boxes[0]));
    // The message also tells which names may be used.
    QVERIFY2(boxes[0].contains(QStringLiteral("the arrays k(0) to k(6)")), qPrintable(boxes[0]));
    QCOMPARE(results(*editor).first(), QStringLiteral(" = "));
    QCOMPARE(cell(*editor, 1, 1), std::nullopt);
    // The range ends are values an expression may read.
    editor->EquationTextBox[0].SetText(QStringLiteral("x2 - x1"));
    editor->ReFreshButton->Click();
    QCOMPARE(shownBoxes(session), QStringList());
    // 100 - (-100) = 200.
    QCOMPARE(results(*editor).first(), QStringLiteral(" =  200"));
}

// The label shows the whole text of the result, its exponent always.
void TestGraphEditor::longResultsShowWhole() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->EquationTextBox[0].SetText(QStringLiteral("x / 3000000"));
    editor->ReFreshButton->Click();
    const QString shown = results(*editor).first();
    // Measured in the label's own font: the text must fit the width, because a number that lost
    // its end would lose the exponent and read a million times too large.
    QVERIFY2(QFontMetricsF(editor->Label4[0].font()).horizontalAdvance(shown) <=
                 editor->Label4[0].width(),
             qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("E-06")), qPrintable(shown));
    // mid(3) takes off the " = ", leaving the number to compare with 10 / 3000000, the expression
    // at x = 10.
    editor_test::expectSameNumber(shown.mid(3), QStringLiteral("10 / 3000000"));
}

void TestGraphEditor::modKeyMakesAnExpression() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Examples->Click();
    // "Edit 1." loads the first expression and "Clear" empties it. The Mod key has no spaces in
    // its caption but puts them around the word itself; without them the text would run together
    // as xMod3.
    pressKeys(*editor, {QStringLiteral("Edit 1."), QStringLiteral("Clear"), QStringLiteral("x"),
                        QStringLiteral("Mod"), QStringLiteral("3")});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("x Mod 3"));
}

void TestGraphEditor::failingCellIsAGap() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    editor->EquationTextBox[0].SetText(QStringLiteral("1 / x"));
    editor->ReFreshButton->Click();
    // The x field holds 10, so the result itself is good. A failure at a single plotted x makes a
    // gap and no message.
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(rowLabel(*editor, 101), QStringLiteral(" 0"));
    QCOMPARE(cell(*editor, 101, 1), std::nullopt); // not the previous drawing's 0
    // The rows beside the gap are x = -1 and x = 1, and both keep their values.
    QCOMPARE(cell(*editor, 100, 1), std::optional<double>(-1));
    QCOMPARE(cell(*editor, 102, 1), std::optional<double>(1));
    // With the x field at 0 the first expression fails: its message, and the chart of the
    // expression in force, a gap at 0 again.
    editor->EquationTextBox[0].SetText(QStringLiteral("2 / x"));
    // Field 6 is x. Entering it evaluates the new text as well, so no click on ReFreshButton is
    // needed.
    QVERIFY(enter(*editor, 6, QStringLiteral("0")));
    QCOMPARE(shownBoxes(session), QStringList{EvaluationTitle + RecheckPrompt +
                                              QStringLiteral("1.\n\nDivision by zero.")});
    // 2 / -1 = -2 shows that the chart was redrawn for the new expression; 1 / x had -1 here.
    QCOMPARE(cell(*editor, 100, 1), std::optional<double>(-2));
    QCOMPARE(cell(*editor, 101, 1), std::nullopt);
}

void TestGraphEditor::samplesSetExpressionsAndRange() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Set beforehand so that the sample has something to undo; with the tenfold division left on,
    // its range would shrink to a tenth.
    editor->Check1->SetValue(vb::CheckBox::Checked);
    editor->Combo2->SetListIndex(8);
    QCOMPARE(editor->Check1->Value(), int(vb::CheckBox::Unchecked));
    // The curves shifted by 45 degrees either way, not by 45 radians.
    QCOMPARE(editor->EquationTextBox[1].Text(), QStringLiteral("Sin((x + 45) / r)"));
    QCOMPARE(editor->EquationTextBox[2].Text(), QStringLiteral("Sin((x - 45) / r)"));
    // From -360 up to but not including 360 makes 720 rows, so x = 0 is in row 361.
    QCOMPARE(editor->MSChart1->RowCount(), 720);
    QCOMPARE(rowLabel(*editor, 1), QStringLiteral("-360"));
    QCOMPARE(rowLabel(*editor, 720), QStringLiteral(" 359"));
    QCOMPARE(rowLabel(*editor, 361), QStringLiteral(" 0"));
    // At x = 0 the second curve is sin(45 / 57.3) and the third the same with its sign turned,
    // hence the plus in the next check. The values are rounded fractions, so a tolerance replaces
    // the exact comparison.
    QVERIFY(std::abs(*cell(*editor, 361, 2) - std::sin(45 / 57.3)) < 1e-9);
    QVERIFY(std::abs(*cell(*editor, 361, 3) + std::sin(45 / 57.3)) < 1e-9);
    QVERIFY(std::abs(*cell(*editor, 316, 2)) < 1e-12); // x = -45
    QCOMPARE(editor->InputLabel[6].Caption(), QStringLiteral("1"));
    // "Sample Equations." resets x and the range and keeps the expressions.
    editor->Combo2->SetListIndex(0);
    QCOMPARE(editor->EquationTextBox[1].Text(), QStringLiteral("Sin((x + 45) / r)"));
    QCOMPARE(editor->InputLabel[6].Caption(), QStringLiteral("10"));
    // After a reset the caption is a plain -100, without the brackets it has on opening.
    QCOMPARE(editor->InputLabel[7].Caption(), QStringLiteral("-100"));
    QCOMPARE(editor->MSChart1->RowCount(), 200);
    editor->Combo2->SetListIndex(4);
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" =  16"), QStringLiteral(" =  2"),
                                            QStringLiteral(" = -4")}));
    // The first reading of the boxes in this test, so it covers the opening and all three samples
    // chosen.
    QCOMPARE(shownBoxes(session), QStringList());
}

// The line of a series is broken where the curve jumps, between two rows that both keep their
// values: every x plotted, no wall drawn across the jump, alike above and below zero.
void TestGraphEditor::aCurveIsBrokenWhereItJumps_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QList<int>>("brokenAfterX");
    // The values are -2 at x = 0 and 2 at x = 1; the break belongs between them, after x = 0.
    QTest::newRow("1 / (x - 0.5): between 0 and 1, where it runs off to infinity")
        << "1 / (x - 0.5)" << QList<int>{0};
    // Mod takes the sign of its left operand. Below zero, -80 gives -10 and -79 gives -29, so the
    // drop comes after the multiple of 20. Above zero, 19 gives 9 and 20 gives -10, so it comes
    // before. From -1 to 0 the value goes from -11 to -10, so there is no break.
    QTest::newRow("x Mod 20 - 10: at every drop of the sawtooth, on both sides of zero")
        << "x Mod 20 - 10" << QList<int>{-100, -80, -60, -40, -20, 19, 39, 59, 79};
}

void TestGraphEditor::aCurveIsBrokenWhereItJumps() {
    QFETCH(QString, expression);
    QFETCH(QList<int>, brokenAfterX);
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->EquationTextBox[0].SetText(expression);
    shownBoxes(session);
    editor->ReFreshButton->Click();
    // The default range: row 1 is x = -100, row 200 is x = 99.
    QCOMPARE(editor->MSChart1->RowCount(), 200);
    QCOMPARE(rowLabel(*editor, 101), QStringLiteral(" 0"));
    // A separate engine works out the expected values, so the plot is not compared with the
    // editor's own figures.
    vb::ScriptEngine engine;
    for (int row = 1; row <= 200; ++row) {
        // Row 101 is x = 0, as checked just above.
        const int x = row - 101;
        // Puts the number in place of each letter x, in brackets so that a negative one stays a
        // single operand. This works only for expressions in which x appears as the variable
        // alone: a row with Exp would be torn apart.
        const QString atX =
            QString(expression).replace(QLatin1Char('x'), QStringLiteral("(%1)").arg(x));
        const double expected = engine.Eval(atX).toDouble();
        const std::optional<double> plotted = cell(*editor, row, 1);
        // Must come before the value is read below: a gap has nothing to read. It is also half of
        // the rule under test, that a break costs no point.
        QVERIFY2(plotted, qPrintable(QStringLiteral("x = %1 is not plotted").arg(x)));
        // The tolerance is relative, so it suits small and large values alike. Where the expected
        // value is 0, as for x Mod 20 - 10 at x = 10, the plotted one has to be exactly 0.
        QVERIFY2(std::abs(*plotted - expected) <= 1e-12 * std::abs(expected),
                 qPrintable(QStringLiteral("x = %1 plots %2").arg(x).arg(*plotted)));
    }
    QList<int> brokenAfter;
    // Breaks are kept under the series number, counted from 1. A series without an entry has no
    // breaks and leaves the list empty, which then fails against the expected one.
    const auto found = chart(*editor).lineBreaks.find(1);
    if (found != chart(*editor).lineBreaks.end()) {
        // A break is stored as the row it follows; taking off 101 turns the row into its x.
        for (const int row : found->second)
            brokenAfter.append(row - 101);
    }
    QCOMPARE(brokenAfter, brokenAfterX);
}

void TestGraphEditor::statisticLinesPerSeries() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Combo1->SetListIndex(5); // "Trend."
    QCOMPARE(editor->GraphStatLines, 16);
    // One entry for each series in order: the colour and pen style differ from series to series,
    // so the three trend lines can be told apart.
    const std::array<std::pair<QColor, vb::ChartPenStyle>, 3> expected = {{
        {QColor(255, 0, 0), vb::ChartPenStyle::Dotted},
        {QColor(0, 255, 0), vb::ChartPenStyle::DashDot},
        {QColor(0, 0, 255), vb::ChartPenStyle::Dashed},
    }};
    for (int series = 1; series <= 3; ++series) {
        // Looked up by the series number itself, without the minus 1 that cell() needs for the
        // values.
        const vb::StatisticLines& lines = chart(*editor).series.at(series).statistics;
        QCOMPARE(lines.flags, 16);
        QCOMPARE(lines.colour, expected[static_cast<std::size_t>(series - 1)].first);
        // The styles are kept by flag, here the 16 that the list entry has just set.
        QCOMPARE(lines.styles.at(16), expected[static_cast<std::size_t>(series - 1)].second);
    }
    // The first list entry takes the statistic lines off all three series again.
    editor->Combo1->SetListIndex(0);
    for (int series = 1; series <= 3; ++series)
        QCOMPARE(editor->MSChart1->StatLineFlags(series), 0);
}

void TestGraphEditor::keypadBuildsAndMovesAnExpression() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Examples->Click();
    QVERIFY(editor->Frame->Visible());
    // The same plus key is pressed twice with different effect. Right after "2E" it is the sign of
    // the exponent and goes in without spaces, giving 2E+5; after the 5 it is the operator and
    // keeps them.
    pressKeys(*editor, {QStringLiteral("Edit 2."), QStringLiteral("Clear"), QStringLiteral("2"),
                        QStringLiteral("E"), QStringLiteral(" + "), QStringLiteral("5"),
                        QStringLiteral(" + "), QStringLiteral("k(3)")});
    QVERIFY(editor->MoveTo->Enabled());
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("2E+5 + k(3)"));
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Equation No. 2."));
    QCOMPARE(editor->MoveTo->Caption(), QStringLiteral("Move to Equ. 2."));
    editor->MoveTo->Click();
    QCOMPARE(editor->EquationTextBox[1].Text(), QStringLiteral("2E+5 + k(3)"));
    // The move ends the editing: the label asks for a new choice and the working text is empty.
    QCOMPARE(editor->Label6->Caption(), QStringLiteral("Select Graph Expression to Edit."));
    // "y =" shows the chart again and evaluates.
    editor->ReFreshButton->Click();
    QVERIFY(!editor->Frame->Visible());
    // 2E+5 is 200000, and k(3) adds its 14.
    QCOMPARE(editor->Label4[1].Caption(), QStringLiteral(" =  200014"));
    // An empty working text moved empties the box.
    editor->MoveTo->Click();
    QCOMPARE(editor->EquationTextBox[1].Text(), QString());
}

void TestGraphEditor::cutAndPasteKeepTheirOwnText() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    editor->Examples->Click();
    pressKeys(*editor, {QStringLiteral("Edit 1.")});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("k(5) * (x * q(2))"));
    editor->TextInputBox->SetSelStart(0);
    // The first 7 characters are "k(5) * ", the last space included.
    editor->TextInputBox->SetSelLength(7);
    pressKeys(*editor, {QStringLiteral("Cut")});
    QCOMPARE(editor->CutText, QStringLiteral("k(5) * "));
    QCOMPARE(vb::Clipboard::GetText(), QStringLiteral("k(5) * "));
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("(x * q(2))"));
    // Paste takes the window's own cut, not the clipboard's text.
    vb::Clipboard::SetText(QStringLiteral("elsewhere"));
    // Puts the cursor at the end: "(x * q(2))" is 10 characters long.
    editor->TextInputBox->SetSelStart(10);
    pressKeys(*editor, {QStringLiteral("Paste")});
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("(x * q(2))k(5) * "));
    // The keypad holds its own copy of the working text, which must follow each change in the box
    // or the next key would build on old text.
    QCOMPARE(editor->keypad.EditText, QStringLiteral("(x * q(2))k(5) * "));
    // Nothing selected: an empty cut, and Paste inserts nothing.
    editor->TextInputBox->SetSelStart(0);
    editor->TextInputBox->SetSelLength(0);
    // The empty cut replaces the earlier one. If CutText were left alone, this Paste would insert
    // "k(5) * " a second time.
    pressKeys(*editor, {QStringLiteral("Cut"), QStringLiteral("Paste")});
    QCOMPARE(editor->CutText, QString());
    QCOMPARE(editor->TextInputBox->Text(), QStringLiteral("(x * q(2))k(5) * "));
}

void TestGraphEditor::clearAndDefaultToggles() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    // Clear[1] switches the values and Clear[0] the expressions. The caption names what the next
    // click will do, so it turns with each click.
    editor->Clear[1].Click();
    QCOMPARE(editor->Clear[1].Caption(), QStringLiteral("Default Values"));
    QCOMPARE(editor->InputLabel[7].Caption(), QStringLiteral("0"));
    // (Expression 2 divides by d, which is now 0.)
    editor->EquationTextBox[1].SetText(QStringLiteral("d + m + n + x + k(6) + q(1)"));
    // The added pi shows that clearing the values leaves the constants alone: the other terms are
    // 0 and 3.142 remains.
    editor->EquationTextBox[2].SetText(QStringLiteral("-a * x^2 + b * x + c + pi"));
    editor->ReFreshButton->Click();
    // Every variable 0 but pi; the range too is 0 to 0, as its fields show: nothing to plot.
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" =  0"), QStringLiteral(" =  0"),
                                            QStringLiteral(" =  3.142")}));
    QVERIFY(chartIsEmpty(*editor));
    // Only the range is reported: with the division by d replaced, the three expressions all
    // evaluate.
    QCOMPARE(firstLines(shownBoxes(session)),
             QStringList{QStringLiteral("Range x = x1 to x2: There is nothing to plot from x1 = 0 "
                                        "to x2 = 0: make x2 greater than x1.")});
    editor->Clear[1].Click();
    QCOMPARE(editor->Clear[1].Caption(), QStringLiteral("Clear Values"));
    QCOMPARE(editor->InputLabel[7].Caption(), QStringLiteral("-100"));
    QCOMPARE(editor->MSChart1->RowCount(), 200);
    // The defaults come back for the other values as well as the range; -5.3 is one of the three
    // that make up h.
    QCOMPARE(editor->InputLabel[16].Caption(), QStringLiteral("-5.3"));
    editor->Clear[0].Click();
    QCOMPARE(editor->Clear[0].Caption(), QStringLiteral("Default Equat."));
    QCOMPARE(editor->EquationTextBox[0].Text(), QString());
    editor->ReFreshButton->Click();
    // Three empty expressions give three bare " = ".
    QCOMPARE(results(*editor), QStringList(3, QStringLiteral(" = ")));
    editor->Clear[0].Click();
    editor->ReFreshButton->Click();
    QCOMPARE(editor->Label4[0].Caption(), QStringLiteral(" =  2560"));
}

// New values change the results: each is worked out again (silently), so that no result of
// the old values stays beside the new ones, also when one expression fails.
void TestGraphEditor::clearValuesRecomputesEveryResult() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    shownBoxes(session);
    QCOMPARE(results(*editor).last(), QStringLiteral(" =  456"));
    // The click itself evaluates again; ReFreshButton isn't used until later.
    editor->Clear[1].Click();
    // Expression 2 divides by d, now 0; expressions 1 and 3 read 0 with every value 0.
    QCOMPARE(results(*editor), (QStringList{QStringLiteral(" =  0"), QStringLiteral(" = "),
                                            QStringLiteral(" =  0")}));
    QCOMPARE(shownBoxes(session), QStringList());
    QVERIFY(chartIsEmpty(*editor));
    editor->ReFreshButton->Click();
    // Asked for with the button, the same state is reported in two boxes: first the failed
    // expression, then the empty range.
    QCOMPARE(firstLines(shownBoxes(session)),
             (QStringList{EvaluationTitle + RecheckPrompt + QStringLiteral("2."),
                          QStringLiteral("Range x = x1 to x2: There is nothing to plot from x1 = "
                                         "0 to x2 = 0: make x2 greater than x1.")}));
    QCOMPARE(results(*editor).last(), QStringLiteral(" =  0"));
    QVERIFY(chartIsEmpty(*editor));
    // Going back to the defaults also recomputes without a box, although the state before it had
    // two faults to report.
    editor->Clear[1].Click();
    QCOMPARE(results(*editor).last(), QStringLiteral(" =  456"));
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestGraphEditor::viewsAndTheCopyFlag() {
    probe::WindowSession session;
    session_ = &session;
    GraphEditor* editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->property("DummyTrig1").toInt(), 0);
    editor->Examples->Click();
    // The flag is -1, the Visual Basic True, while the keypad is shown.
    QCOMPARE(editor->property("DummyTrig1").toInt(), -1);
    QCOMPARE(editor->Examples->Caption(), QStringLiteral("Graphs"));
    QVERIFY(!editor->MSChart1->Visible());
    // Button 1 puts the help text in place of the keypad; button 2, further down, goes back to the
    // chart and clears the flag.
    editor->Toolbar1_ButtonClick(1);
    QVERIFY(editor->Label9->Visible());
    QVERIFY(!editor->Frame->Visible());
    QVERIFY(editor->Label9->Caption().startsWith(
        QStringLiteral("Example expressions to illustrate use of operators")));
    editor->Toolbar1_ButtonClick(2);
    QCOMPARE(editor->property("DummyTrig1").toInt(), 0);
    QVERIFY(editor->MSChart1->Visible());
    QVERIFY(!editor->Label9->Visible());
    // Closing and opening again starts from the defaults, the keypad state included.
    editor->Examples->Click();
    editor->CutText = QStringLiteral("kept?");
    QVERIFY(editor->Unload());
    // Lets the events of the closing run first, so that the menu opens a new editor. The old
    // pointer must not be used after Unload; open() replaces it.
    vb::test::runPendingEvents();
    editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->DummyTrig1, 0);
    QCOMPARE(editor->CutText, QString());
    QVERIFY(!editor->Frame->Visible());
}

// The class is declared in a .cpp file with Q_OBJECT, so the .moc file has to be included at the
// end for its meta-object code to be compiled.
KORVANE_TEST_MAIN(TestGraphEditor)
#include "tst_graph_editor.moc"
