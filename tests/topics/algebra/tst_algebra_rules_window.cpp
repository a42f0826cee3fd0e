// The algebra rules window opened through the contents: one rule more at each "Next Example"
// and back to rule 1, the worked lines only in the drawing "Show calculations." makes, the
// entries stored as magnitudes, the print flag an entry clears, and a screenshot of the page
// with its worked values.
#include "common/shared_state.h"
#include "platform/graphics/text_face.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/AlgebraRules.h"

#include <QSet>
#include <QTest>
#include <variant>

namespace {

constexpr int Position = 471;

const QStringList Definitions = {"Numbers are constants or fixed amounts.",
                                 "Letters or alpha characters represent variables.",
                                 "Substitution is replacing variables with values."};

// The numbers of the rules the picture shows.
QStringList ruleNumbers(const vb::PictureBox& picture) {
    QStringList numbers;
    for (const QString& text : printedTexts(picture)) {
        if (text.endsWith(QLatin1String(".)")))
            numbers.append(text);
    }
    return numbers;
}

QStringList firstRules(int count) {
    QStringList numbers;
    for (int k = 1; k <= count; ++k)
        numbers.append(QString::number(k) + QStringLiteral(".)"));
    return numbers;
}

void nextExample(AlgebraRules& window, int times) {
    for (int k = 0; k < times; ++k)
        korvane::test::clickButton(window.Trigger[0]);
}

} // namespace

class TestAlgebraRulesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithRuleOne();
    void nextExampleStepsAndWraps();
    void workedLinesOfEveryRule();
    void workedLinesOfTheRulesShownOnly();
    void laterRedrawsDropTheWorkedLines();
    void aNegativeEntryIsRefusedInWords();
    void everyRuleIsInOneFace();
    void wholeNumbersAndZero();
    void screenshots();
};

void TestAlgebraRulesWindow::opensWithRuleOne() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    QCOMPARE(window.Caption(), QStringLiteral("ALGEBRA: Algebra Rules"));
    QCOMPARE(ToolbarMask[AlgebraRules::FormNumber], 15);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(1));
    ALGEBRA_VERIFY_SHOWS(
        *window.Picture1,
        (Definitions + QStringList{"Variable a = 1.30", "Variable b = 2.80", "a = 1 × a = 1a"}));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1.30"));
    QVERIFY(!window.InputLabel[2].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Next Example"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Equation Editor"));
    QVERIFY(window.Trigger[0].Enabled());
    QVERIFY(!window.Trigger[1].Enabled()); // no equation editor registered yet
    // Once an editor is registered, Trigger(1) opens it; the page keeps its rules.
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    fixture.openPosition(Position);
    QVERIFY(window.Trigger[1].Enabled());
    window.Trigger[1].Click();
    vb::test::runPendingEvents();
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(1));
    fixture.registry.unload(QStringLiteral("EquationEditor"));
    window.TheoryButton();
    QVERIFY(TopicNotes4.endsWith(QStringLiteral("5x². The numeral 5 is the coefficient.")));
}

void TestAlgebraRulesWindow::nextExampleStepsAndWraps() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    nextExample(window, 2);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(3));
    // A resize redraws the same rules; the contents opens the page at rule 1 again.
    algebra_test::resizeBy(window, 600);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(3));
    nextExample(window, 9);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(12));
    nextExample(window, 1);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(1));
    nextExample(window, 4);
    fixture.openPosition(Position);
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(1));
}

void TestAlgebraRulesWindow::workedLinesOfEveryRule() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    nextExample(window, 11);
    algebra_test::showCalculations();
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(12));
    const QString rule12 = QStringLiteral("= 1.30 × 2.80 + 1.30 × 2.80 + 1.30 × 2.80 + "
                                          "1.30 × 2.80 + 1.30 × 2.80 = 18.20");
    ALGEBRA_VERIFY_SHOWS(
        *window.Picture1,
        (QStringList{"= 1 × 1.30", "= 1.30", "= -1 × 1.30", "= -1.30", "= .5 × 1.30 = 0.65",
                     "= 1.30 × 2.80 = 3.64", "= 1.30 × 1.30 × 1.30 × 1.30 = 2.86",
                     "= 1.30 × 1.30 = 1.69", "= 2 × 2 × 1.30 × 1.30 = 6.76",
                     "= 3 × 1.30 × 2.80 × 2.80 = 30.58", "= 1.07",
                     "= 2 × 1.30 = 1.30 + 1.30 = 2.60", "= 1.30² + 1.30² + 1.30² = 5.07", rule12}));
    QCOMPARE(algebra_test::placeOf(*window.Picture1, rule12),
             QPointF(270, 275 * TopicWindow::DrawingYScale));
}

void TestAlgebraRulesWindow::workedLinesOfTheRulesShownOnly() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    nextExample(window, 2);
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"= 1.30", "= -1.30", "= .5 × 1.30 = 0.65"}));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("3.64")));
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(3));
}

// The worked lines go with the next redraw of any kind; "Next Example" also adds a rule, and
// "Next Example" leaves the calculations box off a printed page.
void TestAlgebraRulesWindow::laterRedrawsDropTheWorkedLines() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    nextExample(window, 3);
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 1.30 × 2.80 = 3.64")));
    algebra_test::resizeBy(window, -900);
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("3.64")));

    // A press after the user's own resize: the set-up resizes the window back and still ends
    // with the worked lines.
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 1.30 × 2.80 = 3.64")));
    QCOMPARE(CalcsButtonOn, std::int16_t{-1});
    // Clicked from code: a mouse click here would also activate the window, whose activation
    // sets the flag again.
    window.Trigger[0].SetValue(true);
    vb::test::runPendingEvents();
    QCOMPARE(ruleNumbers(*window.Picture1), firstRules(5));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("3.64")));
    QCOMPARE(CalcsButtonOn, std::int16_t{0});

    algebra_test::showCalculations();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2")));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Variable b = 2")));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("= 1.30 × 2 =")));
}

// The rules are worked for values of 0 and up: a negative entry is refused in words and the
// value in force stays, never silently made positive.
void TestAlgebraRulesWindow::aNegativeEntryIsRefusedInWords() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input range limited."), vb::vbOK,
        QStringLiteral("Your input value is out of range and must be greater than or equal to 0"));
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("6"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.VariableA, 1.3f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1.30"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Variable a = 1.30")));
}

void TestAlgebraRulesWindow::wholeNumbersAndZero() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("6")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("7")));
    vb::test::runPendingEvents();
    nextExample(window, 3);
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"Variable a = 6", "Variable b = 7", "= 6 × 7 = 42"}));

    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    nextExample(window, 5);
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"= .5 × 0 = 0", "= 0"}));
    // Zero has no sign: -1 × 0 is 0, never "-0".
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("= -0")));
}

// The shorthand of every rule is drawn in one face: a text holding the division sign is drawn
// in a plainer one, so the sign stands on its own.
void TestAlgebraRulesWindow::everyRuleIsInOneFace() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    nextExample(window, 11);
    QSet<QString> faces;
    QStringList shown;
    for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr || !text->font.bold || text->font.size < 10 ||
            text->text == QStringLiteral("÷"))
            continue;
        const QString face = vb::layoutFont(text->font, text->dotsPerInch, text->text).family();
        faces.insert(face);
        shown.append(text->text + QStringLiteral(": ") + face);
    }
    QVERIFY(!shown.isEmpty());
    QVERIFY2(faces.size() == 1, qPrintable(shown.join(" | ")));
}

void TestAlgebraRulesWindow::screenshots() {
    korvane::test::TopicFixture<AlgebraRules> fixture;
    AlgebraRules& window = fixture.openPosition(Position);
    QVERIFY(saveScreenshot(window, QStringLiteral("algebra_rules")));
    nextExample(window, 11);
    algebra_test::showCalculations();
    QVERIFY(saveScreenshot(window, QStringLiteral("algebra_rules_calculations")));
}

KORVANE_TEST_MAIN(TestAlgebraRulesWindow)
#include "tst_algebra_rules_window.moc"
