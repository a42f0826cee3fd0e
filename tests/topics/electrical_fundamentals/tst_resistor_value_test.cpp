// The resistor value test: the question a seeded generator chooses, its colour bands and
// legend, the answer, a redraw that keeps the question, "Next Value", and a screenshot.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/electrical_fundamentals/ResistorValueTest.h"
#include "topics/electrical_fundamentals/resistor_value_calculations.h"

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

constexpr int Position = 20;

// The generator seeded for the fixture's life (the fixture itself comes after, so that the
// window is unloaded before the generator is reset).
struct SeededRandom {
    // A fixed seed makes whatever is drawn before the scripted numbers the same on every run.
    SeededRandom() { vb::seedRandomForTests(11); }
    ~SeededRandom() { vb::resetRandomForTests(); }
};

// Base classes are built from left to right and destroyed in reverse, so this order of bases is
// what keeps the generator seeded around the window. Swapping them would reset it while the window
// is still there.
struct Fixture : SeededRandom, korvane::test::TopicFixture<ResistorValueTest> {
    ResistorValueTest& open() { return openPosition(Position); }
};

// The random numbers that choose the table index and the power of ten.
// (The last index and power are reached just below 1: the generator never gives 1 itself.)
QList<float> choosing(int index, int power) {
    return {std::min(static_cast<float>(index) / 24, 0.999f),
            std::min(static_cast<float>(power) / 6, 0.999f)};
}

// A question from the user's "Next Value", with the generator giving the numbers that
// choose the index and the power.
void askQuestion(ResistorValueTest& window, int index, int power) {
    vb::scriptRandomForTests(choosing(index, power));
    korvane::test::clickButton(window.Trigger[0]);
}

// The two spaces after the equals sign are part of the text: the ohms text itself starts with a
// space, as the answers in questions_data show.
const QString Answer4k7 = QStringLiteral("Resistor value =  4.7kOhms or 4.70k");

} // namespace

// Covers the question first as plain functions, then through the open window. The window tests
// share one path: open the fixture, script a question with askQuestion, click Answer where needed,
// and read back what the picture box printed. Trigger[0] asks the next question and Trigger[1]
// shows the answer, so their order within a test decides which state is on the screen.
class TestResistorValueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void questions_data();
    void questions();
    void snappingToTheNearerTableValue();
    void openedWithASeededGenerator();
    void aRedrawKeepsTheQuestionAndItsAnswer();
    void nextValueAsksANewQuestion();
    void legendRowsInTheirOwnColours();
    void screenshot();
};

// The bands read as two digits and a power of ten: resistance = (10 × first + second) ×
// 10^multiplier. A multiplier of -1 is the gold band.
void TestResistorValueTest::questions_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("power");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("answer");

    // Table entry 17 is 4.7, and 4.7 × 10^3 = 4700 = 47 × 10^2, so the multiplier band is one less
    // than the power.
    QTest::newRow("4.7k: yellow violet red") << 17 << 3 << 4700.0f << 4 << 7 << 2 << " 4.7kOhms";
    // Power 4 is ignored for entry 0: the question is 1 ohm, shown as 10 × 0.1.
    QTest::newRow("the empty entry is 1 ohm whatever the power")
        << 0 << 4 << 1.0f << 1 << 0 << -1 << " 1ohms";
    QTest::newRow("below 10 ohms the multiplier is gold")
        << 5 << 0 << 1.5f << 1 << 5 << -1 << " 1.5ohms";
    QTest::newRow("10 ohms: brown black black") << 1 << 1 << 10.0f << 1 << 0 << 0 << " 10ohms";
    // 5.1 has no exact binary form, so a second digit taken by plain truncation could come out as
    // 0 instead of 1.
    QTest::newRow("5.1 x 100 held as a Single") << 18 << 2 << 510.0f << 5 << 1 << 1 << " 510ohms";
    QTest::newRow("the largest, 9.1M: white brown green")
        << 24 << 6 << 9100000.0f << 9 << 1 << 5 << " 9.1MOhms";
}

void TestResistorValueTest::questions() {
    QFETCH(int, index);
    QFETCH(int, power);
    QFETCH(float, resistance);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(QString, answer);

    const QList<float> r = choosing(index, power);
    const ResistorQuestion question = pickResistorQuestion(r[0], r[1]);
    QCOMPARE(question.resistance, resistance);
    const ColourBands bands = colourBands(question);
    QCOMPARE(bands.first, first);
    QCOMPARE(bands.second, second);
    QCOMPARE(bands.multiplier, multiplier);
    QCOMPARE(formatOhmsText(question.resistance), answer);
}

// 4500 lies exactly between the neighbours 4300 and 4700. The decade is the power of ten of the
// snapped value: 4700 = 4.7 × 10^3 gives 3, and 9.1 stays in decade 0 although it is the top of
// the table.
void TestResistorValueTest::snappingToTheNearerTableValue() {
    QCOMPARE(snapToE24(4500).resistance, 4300.0f); // the midpoint goes down
    QCOMPARE(snapToE24(4600).resistance, 4700.0f);
    QCOMPARE(snapToE24(4600).decade, 3);
    QCOMPARE(snapToE24(9.1f).decade, 0);
}

void TestResistorValueTest::openedWithASeededGenerator() {
    Fixture fixture;
    ResistorValueTest& window = fixture.open();
    // Replaces whatever question the window opened with, so the checks below can name exact
    // colours.
    askQuestion(window, 17, 3);
    QCOMPARE(window.TestResistance, 4700.0f);
    QCOMPARE(window.Caption(), QStringLiteral("RESISTOR VALUE TEST: Select Random Value"));
    const QStringList texts = printedTexts(*window.Picture1);
    for (const char* expected :
         {"What is Resistor Value ?", "YELLOW", "VIOLET", "RED", "Silver", "Colour Code."})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    // The pointer to the notes belongs to the gold multiplier, which nextValueAsksANewQuestion
    // checks; a red one must not show it. The answer must stay hidden until it is asked for.
    QVERIFY(!texts.contains(QStringLiteral("See topic Notes.")));
    QVERIFY(!texts.contains(Answer4k7));

    QCOMPARE(ToolbarMask[ResistorValueTest::FormNumber], 7);
    QVERIFY(window.Trigger[0].Visible() && window.Trigger[1].Visible());
    QVERIFY(!window.Trigger[2].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Next Value"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Answer"));

    // Showing the answer adds its line to the picture and must leave the question as it was.
    korvane::test::clickButton(window.Trigger[1]);
    QVERIFY(printedTexts(*window.Picture1).contains(Answer4k7));
    QCOMPARE(window.TestResistance, 4700.0f);
}

void TestResistorValueTest::aRedrawKeepsTheQuestionAndItsAnswer() {
    Fixture fixture;
    ResistorValueTest& window = fixture.open();
    askQuestion(window, 17, 3);
    korvane::test::clickButton(window.Trigger[1]);
    // A resize, print or copy redraws: the question on the screen stays, answered.
    window.SetWidth(window.Width() - 300);
    // Lets the resize take effect before results() is called directly, so the picture goes through
    // a further redraw.
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(window.TestResistance, 4700.0f);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(Answer4k7));
    // Exactly one copy: a redraw that added to the old drawing instead of replacing it would print
    // the answer twice.
    QCOMPARE(texts.count(Answer4k7), 1);
}

void TestResistorValueTest::nextValueAsksANewQuestion() {
    Fixture fixture;
    ResistorValueTest& window = fixture.open();
    askQuestion(window, 17, 3);
    korvane::test::clickButton(window.Trigger[1]);
    // Entry 0 gives 1 ohm whatever the power, so this question differs from 4.7k in value and in
    // bands, and it also needs the gold multiplier.
    askQuestion(window, 0, 2);
    QCOMPARE(window.TestResistance, 1.0f);
    // A new question has to clear the answered state, or its own answer would be on the screen
    // from the start.
    QVERIFY(!window.answerShown());
    QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(!texts.contains(Answer4k7));
    for (const char* expected : {"BROWN", "BLACK", "Gold", "See topic Notes.",
                                 "Third band coloured gold, multiplier of 0.1"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    korvane::test::clickButton(window.Trigger[1]);
    QVERIFY(
        printedTexts(*window.Picture1).contains(QStringLiteral("Resistor value =  1ohms or 1R")));
}

void TestResistorValueTest::legendRowsInTheirOwnColours() {
    Fixture fixture;
    ResistorValueTest& window = fixture.open();
    askQuestion(window, 17, 3);
    // The texts are matched exactly, so the trailing spaces in some of them are needed.
    const struct {
        const char* text;
        vb::ColourValue colour;
    } rows[] = {{"0 Black", vb::rgb(0, 0, 0)},       {"1 BROWN ", vb::rgb(126, 64, 56)},
                {"4 YELLOW ", vb::rgb(255, 255, 0)}, {"7 VIOLET ", vb::rgb(175, 18, 175)},
                {"5% = Gold", vb::rgb(215, 90, 0)},  {"10% = Silver", vb::rgb(221, 219, 219)}};
    const std::vector<vb::TextShape> shapes = window.Picture1->drawList().texts();
    for (const auto& row : rows) {
        const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const vb::TextShape& s) {
            return s.text == QString::fromUtf8(row.text);
        });
        // Checked before the iterator is used, as a missing legend row would leave it at the end
        // of the list.
        QVERIFY2(found != shapes.end(), row.text);
        QCOMPARE(found->colour, row.colour);
    }
}

// Takes three pictures from one window: the 4.7k question, the same question answered, and the 1
// ohm question with its gold band.
void TestResistorValueTest::screenshot() {
    Fixture fixture;
    ResistorValueTest& window = fixture.open();
    askQuestion(window, 17, 3);
    QVERIFY(saveScreenshot(window, QStringLiteral("resistor_value_test_0")));
    korvane::test::clickButton(window.Trigger[1]);
    QVERIFY(saveScreenshot(window, QStringLiteral("resistor_value_test_answer")));
    askQuestion(window, 0, 2);
    QVERIFY(saveScreenshot(window, QStringLiteral("resistor_value_test_gold")));
}

KORVANE_TEST_MAIN(TestResistorValueTest)
#include "tst_resistor_value_test.moc"
