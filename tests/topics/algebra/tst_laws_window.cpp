// The laws window opened through the contents: each law with "?" in place of its answers, the
// answers in the drawing "Show calculations." makes and in that one only (also when the
// toolbar's set-up resizes a window the user had resized), values kept across sub-topics and
// set-ups, the equation editor's button, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/Laws.h"

#include <QTest>

namespace {

constexpr int FirstPosition = 465; // sub-topic 0 of the laws topic

struct Fixture : korvane::test::TopicFixture<Laws> {
    Laws& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

class TestLawsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersOnlyWithCalculations_data();
    void answersOnlyWithCalculations();
    void laterRedrawsShowPlaceholders();
    void pressAfterManualResizeShowsAnswers();
    void valuesSurviveSubTopicsAndSetUps();
    void negativeAndZeroDivisorValues();
    void editorButtonAndPanel();
    void longValuesKeepTheExamplesClear_data();
    void longValuesKeepTheExamplesClear();
    void screenshots();
};

void TestLawsWindow::answersOnlyWithCalculations_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("associative") << 0 << "LAWS: Associative Laws"
                                 << QStringList{"12 + (3 + 4) =", "(12 + 3) + 4 =", "?"}
                                 << QStringList{"19", "144"};
    QTest::newRow("non associative")
        << 1 << "LAWS: Non Associative Laws" << QStringList{"12 - (3 - 4) =", "12 ÷ (3 ÷ 4) =", "?"}
        << QStringList{"13", "5", "16", "1"};
    QTest::newRow("commutative") << 2 << "LAWS: Commutative Laws"
                                 << QStringList{"4 + 3 + 12 =", "12 × 4 × 3 =", "?"}
                                 << QStringList{"19", "144"};
    QTest::newRow("non commutative")
        << 3 << "LAWS: Non Commutative Laws" << QStringList{"4 - 3 - 12 =", "4 ÷ 3 ÷ 12 =", "?"}
        << QStringList{"5", "(-11)", "1", "0.11"};
    QTest::newRow("distributive") << 4 << "LAWS: Distributive Laws"
                                  << QStringList{"12 × (3 + 4 ) =", "?"}
                                  << QStringList{"12 × 3 + 12 × 4 =", "3 × 12 + 4 × 12 =", "84"};
}

void TestLawsWindow::answersOnlyWithCalculations() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, placeholders);
    QFETCH(QStringList, answers);

    Fixture fixture;
    Laws& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[Laws::FormNumber], 15);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, placeholders);
    for (const QString& answer : answers)
        QVERIFY2(!printedTexts(*window.Picture1).contains(answer), qPrintable(answer));

    algebra_test::showCalculations();
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, answers);
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("?")));
    QCOMPARE(window.Caption(), caption);
}

// Answers appear in the drawing the button makes only: a resize, an entry and another
// sub-topic bring the placeholders back, and the answers of the associative law show twice.
void TestLawsWindow::laterRedrawsShowPlaceholders() {
    Fixture fixture;
    Laws& window = fixture.open(0);
    algebra_test::showCalculations();
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("19")), 2);
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("144")), 2);

    algebra_test::resizeBy(window, -900);
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("?")), 4);

    algebra_test::showCalculations();
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("5")));
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"12 + (3 + 5) =", "?"}));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("20")));
}

// The user's own size differs from the size the set-up gives the window: the set-up's resize
// redraws first, and the drawing the set-up ends with must still show the answers.
void TestLawsWindow::pressAfterManualResizeShowsAnswers() {
    Fixture fixture;
    Laws& window = fixture.open(4);
    algebra_test::resizeBy(window, 1200);
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"12 × 3 + 12 × 4 =", "84"}));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("?")));
    algebra_test::resizeBy(window, -1200);
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("?")), 2);
}

void TestLawsWindow::valuesSurviveSubTopicsAndSetUps() {
    Fixture fixture;
    Laws& window = fixture.open(0);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2")));
    vb::test::runPendingEvents();
    fixture.open(2);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2"));
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"Variable a = 2", "2 + 3 + 4 =", "9", "24"}));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("9")), 3);
    QVERIFY(!window.InputLabel[3].Visible());
}

void TestLawsWindow::negativeAndZeroDivisorValues() {
    Fixture fixture;
    Laws& window = fixture.open(0);
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("2"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Variable a = (-2)", "(-2) + (3 + 4) ="}));

    // a ÷ b ÷ c and c ÷ b ÷ a divide by every value: a 0 is refused, the 3 in force stays.
    fixture.open(3);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must not be 0"));
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"(-2) ÷ 3 ÷ 4 =", "4 ÷ 3 ÷ (-2) ="}));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("undefined")));

    // a divides nothing in a ÷ (b ÷ c) and (a ÷ b) ÷ c: 0 is taken, and both answers are 0.
    fixture.open(1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    algebra_test::showCalculations();
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("undefined")), 0);
}

void TestLawsWindow::editorButtonAndPanel() {
    Fixture fixture;
    Laws& window = fixture.open(0);
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    // No editor is registered yet: the button stays off.
    QVERIFY(!window.Trigger[0].Enabled());
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    window.TheoryButton();
    QCOMPARE(TopicNotes1,
             QStringLiteral("The associative law applies to addition and multiplication."));

    // Once an editor is registered, the button opens it and the drawing stays as it was.
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    fixture.open(1);
    QVERIFY(window.Trigger[0].Enabled());
    const QStringList before = printedTexts(*window.Picture1);
    window.Trigger[0].Click();
    vb::test::runPendingEvents();
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(printedTexts(*window.Picture1), before);
    fixture.registry.unload(QStringLiteral("EquationEditor"));

    fixture.open(3);
    window.TheoryButton();
    QCOMPARE(TopicNotes4, QStringLiteral("When using a calculator, ensure you input your values "
                                         "in the correct order."));
}

// Values printed with all their figures make the worked rows long: the example notes beside
// them move right, clear of every row and still on the picture, with or without the answers.
void TestLawsWindow::longValuesKeepTheExamplesClear_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("third");
    QTest::addColumn<bool>("calculations");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString negative = QStringLiteral("-1000000000000000000000000000000");
    QTest::newRow("associative") << 0 << huge << false;
    QTest::newRow("associative, answers") << 0 << negative << true;
    QTest::newRow("non associative") << 1 << huge << false;
    QTest::newRow("commutative") << 2 << huge << false;
    QTest::newRow("non commutative, answers") << 3 << huge << true;
}

void TestLawsWindow::longValuesKeepTheExamplesClear() {
    QFETCH(int, subTopic);
    QFETCH(QString, third);
    QFETCH(bool, calculations);
    Fixture fixture;
    Laws& window = fixture.open(subTopic);
    const QString huge = QStringLiteral("123456789012345678901234567890");
    QVERIFY(vb::test::enterValue(window, 0, huge));
    QVERIFY(vb::test::enterValue(window, 1, huge));
    QVERIFY(vb::test::enterValue(window, 2, third));
    vb::test::runPendingEvents();
    if (calculations)
        algebra_test::showCalculations();
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(" | "))));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
}

void TestLawsWindow::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        Laws& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("laws_%1").arg(k)));
        algebra_test::showCalculations();
        QVERIFY(saveScreenshot(window, QStringLiteral("laws_%1_calculations").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestLawsWindow)
#include "tst_laws_window.moc"
