// The linear equations window opened through the contents: the four simple equations for n1
// and Result with their 32-bit answers and a zero n1, the entries the set-up puts back, and
// the three exercises from random digits: their worked lines for given digits, the same
// exercise after a resize, a copy and a print, a new one on "New Values", and the conditions
// their draws keep to.
#include "common/framework/toolbar_action.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/graphics/printer.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/LinearEquations.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Sub-topics follow on from this position, so the three random exercises, 4 to 6, open at 508 to
// 510.
constexpr int FirstPosition = 504; // sub-topic 0 of the linear equations topic
// An index into the window's Trigger array. The two constants below are arguments of ToolbarAction
// instead, so the 1 here and the 1 of PrintButton do not clash.
constexpr int NewValuesButton = 1;
constexpr int CopyButton = 2;
constexpr int PrintButton = 1;

// Takes a sub-topic from 0 to 6 and turns it into a contents position, so sub-topic 4 opens 504 +
// 4 = 508. The tests keep the reference from their first open across later ones, so they rely on
// the same window being set up again and not replaced.
struct Fixture : korvane::test::TopicFixture<LinearEquations> {
    LinearEquations& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// The generator's next numbers, so that the exercise draws these digits (1 to 9).
void scriptDigits(const QList<int>& digits) {
    QList<float> numbers;
    // Each digit becomes the middle of its ninth of the range 0 to 1: 5 gives 4.5 / 9 = 0.5, 1
    // gives about 0.056 and 9 about 0.944. The middle keeps clear of the borders between digits,
    // where float rounding could tip a number into the neighbouring digit.
    for (const int digit : digits)
        numbers.append((static_cast<float>(digit) - 0.5f) / 9.0f);
    vb::scriptRandomForTests(numbers);
}

// Index 0 is n1 and index 1 is Result. The pending events run after the entry so that the caller
// reads the finished redraw. A QVERIFY that fails in here returns from this helper alone: the test
// is marked as failed, but the caller's next lines still run.
void enter(LinearEquations& window, int index, const QString& entry) {
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
}

// The exercise's texts, to compare one drawing with another.
QStringList exerciseTexts(const LinearEquations& window) {
    return printedTexts(*window.Picture1);
}

} // namespace

// Each test opens its own fixture and reads the page as the list of texts drawn in Picture1. The
// simple equations get their numbers through value entries, the exercises through scripted digits
// or the seeded generator, so the expected lines can be worked out by hand.
class TestLinearEquationsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so the unscripted draws start
    // from the same seed whichever tests run and in whatever order.
    void init() { vb::seedRandomForTests(11); }
    // Runs after a failed test as well, so a QVERIFY that returns early does not skip the reset.
    void cleanup() { vb::resetRandomForTests(); }

    void simpleEquations_data();
    void simpleEquations();
    void answersBeyondSixteenBits();
    void zeroN1IsRefused();
    void entryBeyondSixteenBitsIsHeldToItsRangeInWords();
    void defaultsBackAtEverySetUp();
    void randomExercises_data();
    void randomExercises();
    void redrawsKeepTheExercise();
    void drawsKeepTheirConditions();
    void screenshots();
};

// The set-up values are n1 = 5 and Result = 2, so the answers are 2 / 5 = 0.40, 2 - 5 = -3, 2 + 5
// = 7 and 2 × 5 = 10. Negative numbers are expected in brackets. The lists hold a selection of the
// page's texts, not the whole page.
void TestLinearEquationsWindow::simpleEquations_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("n1x") << 0 << "LINEAR EQUATIONS: Simple Linear Equation n1x"
                         << QStringList{"n1 = 5",
                                        "Result = 2",
                                        "5x = 2",
                                        "divide each side by 5",
                                        "Cancel 5s",
                                        "x = 0.40",
                                        "Equation 1. n1x = Result"};
    QTest::newRow("x + n1") << 1 << "LINEAR EQUATIONS: Simple Linear Equation x + n1"
                            << QStringList{"x + 5 = 2", "x + 5 - 5 = 2 - 5", "x = (-3)",
                                           "There is only one unknown variable"};
    QTest::newRow("x - n1") << 2 << "LINEAR EQUATIONS: Simple Linear Equation x - n1"
                            << QStringList{"x - 5 = 2", "add 5 to each side.", "x - 5 + 5 = 2 + 5",
                                           "x = 7"};
    // This row has pieces such as "= 2" and "× 5 = 2 × 5" because the fraction in front of them is
    // not part of the same text.
    QTest::newRow("x ÷ n1") << 3 << "LINEAR EQUATIONS: Simple Linear Equation x ÷ n1"
                            << QStringList{"= 2",         "multiply each side by 5",
                                           "× 5 = 2 × 5", "cancel 5s",
                                           "x = 10",      "Equation 4.",
                                           "= Result",    "Same as n × Result."};
}

void TestLinearEquationsWindow::simpleEquations() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    Fixture fixture;
    LinearEquations& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[LinearEquations::FormNumber], 7);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Number n1"));
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Result"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5"));
    // The "New Values" button belongs to the random exercises, where randomExercises() expects it
    // to be visible.
    QVERIFY(!window.Trigger[1].Visible());
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, texts);
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    window.TheoryButton();
    QCOMPARE(TopicNotes1,
             QStringLiteral("A linear equation is one whose graph is a straight line."));
    QVERIFY(TopicNotes4.isEmpty());
}

// The entries fit in 16 bits but the answers do not. If the sum were cut to 16 bits, 60000 would
// come out as 60000 - 65536 = -5536, and the product -90000 as -24464.
void TestLinearEquationsWindow::answersBeyondSixteenBits() {
    Fixture fixture;
    LinearEquations& window = fixture.open(1);
    enter(window, 0, QStringLiteral("-30000"));
    enter(window, 1, QStringLiteral("30000"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = 60000")));
    // The set-up puts 5 and 2 back at each open, so both values have to be entered again for each
    // equation.
    fixture.open(2);
    enter(window, 0, QStringLiteral("30000"));
    enter(window, 1, QStringLiteral("30000"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = 60000")));
    fixture.open(3);
    enter(window, 0, QStringLiteral("-300"));
    enter(window, 1, QStringLiteral("300"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = (-90000)")));

    // A negative n1 in the first equation.
    fixture.open(0);
    // Result is back at 2 from the set-up, so x = 2 / (-3), shown as (-0.67).
    enter(window, 0, QStringLiteral("-3"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"divide each side by (-3)", "x = (-0.67)"}));
}

void TestLinearEquationsWindow::zeroN1IsRefused() {
    Fixture fixture;
    LinearEquations& window = fixture.open(0);
    // Taken before the refused entry, to show afterwards that the drawing has not changed in any
    // text.
    const QStringList before = printedTexts(*window.Picture1);
    {
        // 0x = 2 has no answer: each side would be divided by 0.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must not be 0"));
        enter(window, 0, QStringLiteral("0"));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5"));
    QCOMPARE(printedTexts(*window.Picture1), before);
    // After the refusal the window still takes entries. 1 / 30 = 0.0333 is expected as 0.033, with
    // a third decimal, where two would leave 0.03.
    enter(window, 1, QStringLiteral("1"));
    enter(window, 0, QStringLiteral("30"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = 0.033")));
}

void TestLinearEquationsWindow::entryBeyondSixteenBitsIsHeldToItsRangeInWords() {
    Fixture fixture;
    LinearEquations& window = fixture.open(1);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(
            QStringLiteral("Input range limited."), vb::vbOK,
            QStringLiteral("Your input value is out of range and has been restricted to 32767"));
        // 32767 is the largest 16-bit value. An unchecked conversion of 40000 would typically wrap
        // to 40000 - 65536 = -25536, so the stored number and the field are both compared with the
        // limit.
        enter(window, 0, QStringLiteral("40000"));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.NumberN1, std::int16_t{32767});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("32767"));
}

void TestLinearEquationsWindow::defaultsBackAtEverySetUp() {
    Fixture fixture;
    LinearEquations& window = fixture.open(0);
    // 4x = 2 gives 0.50, which proves that the entry took effect. After the next open x - 5 = 2
    // must give 7; an n1 still at 4 would give 6.
    enter(window, 0, QStringLiteral("4"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = 0.50")));
    fixture.open(2);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("x = 7")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5"));
}

void TestLinearEquationsWindow::randomExercises_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QStringList>("texts");
    // The digits are n1 to n4 in order: 7x + 5 = 3x - 2 becomes 4x = -7, so x = -1.75.
    QTest::newRow("n1x + n2 = n3x - n4")
        << 4 << QList<int>{7, 5, 3, 2}
        << QStringList{"7x + 5 = 3x - 2", "7x - 3x = (-5) - 2",
                       "4x = (-7)",       "divide -7 by 4",
                       "x = (-1.75)",     "n1 = 7",
                       "n4 = 2",          "Using random variable values. Find x"};
    // Here n3 is not one of the digits but follows from a whole answer: with x = 3, 7 × 3 - 3 / 2
    // = 19.50. Multiplying by 2 gives 14x - x = 39, and 39 / 13 leads back to 3.
    QTest::newRow("n1x - x ÷ n2 = n3") << 5 << QList<int>{7, 2, 9, 3}
                                       << QStringList{"7x -",
                                                      "= 19.50",
                                                      "Multiply each side by 2",
                                                      ") = 19.50 × 2",
                                                      "14x -",
                                                      "= 39",
                                                      "14x - x = 13x = 39",
                                                      "39",
                                                      "13",
                                                      "= 3",
                                                      "n3 = 19.50"};
    // From x ÷ 2 = 3 ÷ 4, the least common multiple 4 gives 2x = 3 and x = 1.50. The fourth digit,
    // 9, appears in none of the expected texts.
    QTest::newRow("x ÷ n1 = n2 ÷ n3")
        << 6 << QList<int>{2, 3, 4, 9}
        << QStringList{"4x",     "4 × 3",         "Multiply by LCM of 2 and 4",
                       "2x = 3", "Divide 3 by 2", "x = 1.50",
                       "Check.", "3 × 2",         "= 1.50"};
}

void TestLinearEquationsWindow::randomExercises() {
    QFETCH(int, subTopic);
    QFETCH(QList<int>, digits);
    QFETCH(QStringList, texts);
    Fixture fixture;
    // The script has to be in place before the window opens, since opening the sub-topic already
    // draws the first exercise.
    scriptDigits(digits);
    LinearEquations& window = fixture.open(subTopic);
    QCOMPARE(ToolbarMask[LinearEquations::FormNumber], 7);
    // The exercise makes its own numbers, so the button for entering n1 is hidden and "New Values"
    // takes its place.
    QVERIFY(!window.SelectButton[0].Visible());
    QVERIFY(window.Trigger[1].Visible());
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("New Values"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, texts);
    // The exercises are shifted 60 units right.
    QCOMPARE(algebra_test::placeOf(*window.Picture1,
                                   QStringLiteral("Using random variable values. Find x"))
                 .x(),
             140.0);
    window.TheoryButton();
    QVERIFY(TopicNotes1.startsWith(QStringLiteral("Shown are linear equations")));
}

void TestLinearEquationsWindow::redrawsKeepTheExercise() {
    Fixture fixture;
    scriptDigits({7, 5, 3, 2});
    LinearEquations& window = fixture.open(4);
    const QStringList exercise = exerciseTexts(window);
    // Pins the scripted exercise first, so that the comparisons below are made with a known page
    // and not with two equally wrong ones.
    QVERIFY(exercise.contains(QStringLiteral("7x + 5 = 3x - 2")));

    algebra_test::resizeBy(window, 700);
    QCOMPARE(exerciseTexts(window), exercise);
    ToolbarAction(CopyButton);
    vb::test::runPendingEvents();
    QCOMPARE(exerciseTexts(window), exercise);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString pdfPath = directory.filePath(QStringLiteral("linear_equations.pdf"));
    // Printing asks this source for its printer, so the page goes to a PDF file in the temporary
    // directory. The path is captured by value, so the function does not depend on the local
    // variable.
    const TopicPrinterSource previous = SetTopicPrinterSource([pdfPath] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(pdfPath);
        return printer;
    });
    ToolbarAction(PrintButton);
    // Put back before the next check, because a failing QCOMPARE returns at once and would leave
    // the replacement in force for later tests.
    SetTopicPrinterSource(previous);
    vb::test::runPendingEvents();
    QCOMPARE(exerciseTexts(window), exercise);

    // The same window must still be able to change its exercise: 9x + 1 = 8x - 9 gives x = -10.
    scriptDigits({9, 1, 8, 9});
    korvane::test::clickButton(window.Trigger[NewValuesButton]);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"9x + 1 = 8x - 9", "x = (-10)"}));
}

// n1 is always above n3 in the first exercise, and the second never has n1 = n2 = 1, whatever
// the draws; a run of draws that never meets the condition still ends with one that does.
void TestLinearEquationsWindow::drawsKeepTheirConditions() {
    Fixture fixture;
    LinearEquations& window = fixture.open(4);
    // These presses use the generator seeded in init(), so a failure comes back with the same
    // draws. The message names the n1 and n3 that broke the rule.
    for (int press = 0; press < 200; ++press) {
        korvane::test::clickButton(window.Trigger[NewValuesButton]);
        QVERIFY2(
            window.exercise.n1 > window.exercise.n3,
            qPrintable(QStringLiteral("%1 %2").arg(window.exercise.n1).arg(window.exercise.n3)));
    }
    // Equal digits every time: the capped retries still end above.
    QList<int> equal;
    // Four digits for each of RandomRetries attempts, so that the script does not run out while
    // the draw is being retried.
    for (int k = 0; k < 4 * LinearEquations::RandomRetries; ++k)
        equal.append(5);
    scriptDigits(equal);
    korvane::test::clickButton(window.Trigger[NewValuesButton]);
    QVERIFY(window.exercise.n1 > window.exercise.n3);
    // The digits 5, 5, 5, 5 end as n1 = 6 with the other three unchanged, which is the smallest
    // step that puts n1 above n3.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("6x + 5 = 5x - 5")));

    fixture.open(5);
    for (int press = 0; press < 200; ++press) {
        korvane::test::clickButton(window.Trigger[NewValuesButton]);
        // Multiplied by n2, the equation's left side is (n1 × n2 - 1)x. With n1 = n2 = 1 that is
        // 0x, and there would be no single answer to find.
        QVERIFY(window.exercise.n1 != 1 || window.exercise.n2 != 1);
        QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("= 0")));
    }
    QList<int> ones;
    for (int k = 0; k < 4 * LinearEquations::RandomRetries; ++k)
        ones.append(1);
    // With nothing but ones to draw, the retries alone cannot meet the condition. The check leaves
    // open which of the two numbers is changed.
    scriptDigits(ones);
    korvane::test::clickButton(window.Trigger[NewValuesButton]);
    QVERIFY(window.exercise.n1 != 1 || window.exercise.n2 != 1);
}

void TestLinearEquationsWindow::screenshots() {
    Fixture fixture;
    // Covers sub-topics 0 to 6. The last three draw random digits, and the seed from init() gives
    // them the same ones on each run.
    for (int k = 0; k < 7; ++k) {
        LinearEquations& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("linear_equations_%1").arg(k)));
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its generated meta-object code has to be
// included below, after the class.
KORVANE_TEST_MAIN(TestLinearEquationsWindow)
#include "tst_linear_equations_window.moc"
