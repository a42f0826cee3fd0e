// The first algebra window opened through the contents: the transposed formula with its area
// and sides, the sides held to 9cm, the like-terms results on the picture and in the
// calculations picture, negative and fractional values, the defaults back at every set-up,
// and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/Algebra1.h"

#include <QTest>

namespace {

// Drives an Algebra1 window through simulated input and reads back what it shows. A test builds a
// Fixture, opens a sub-topic, enters values, and then compares captions and the texts printed in
// Picture1 and Calcbox. The expected texts are literals worked from the defaults a = 9 and b = 6,
// so a changed default breaks many of them at once. Tests that open a second sub-topic go on using
// the reference from the first open, so they depend on the window object staying the same.
constexpr int FirstPosition = 473; // sub-topic 0 of the first algebra topic

struct Fixture : korvane::test::TopicFixture<Algebra1> {
    // Sub-topics lie at consecutive positions, so sub-topic 4 opens position 477.
    Algebra1& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

class TestAlgebra1Window : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void sidesHeldToNineCentimetres();
    void negativeAndFractionalValues();
    void defaultsBackAtEverySetUp();
    void screenshots();
};

void TestAlgebra1Window::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("formula transformation")
        << 0 << "ALGEBRA 1: Formula Transformation" << QStringList{"9cm", "6cm"}
        << QStringList{"Area c = 54cm²", "Side a = 9cm", "Side b = 6cm", "c = a × b",
                       "Example 2. Now to make b the subject."}
        << QStringList{"1). 9 =", "4). 9 × 6 = 54", "5). 54 = 9 × 6", "1). 9 × 6 = 54", "3). 6 ="};
    // With a = 9 and b = 6, 8a + 5b is 72 + 30 = 102. The calculations first keep 1 × 6 and 4 × 6
    // apart, then join them as 5 × 6.
    QTest::newRow("addition") << 1 << "ALGEBRA 1: Algebra Addition" << QStringList{"9", "6"}
                              << QStringList{"Variable a = 9", "Variable b = 6", "= 8a + 5b",
                                             "= 102"}
                              << QStringList{"= (8 × 9 ) + (1 × 6) + (4 × 6)", "= 8 × 9 + 5 × 6",
                                             "= 102"};
    // Only b takes part, so there is a single field: 42 - 54 = -12, with the negative result in
    // brackets.
    QTest::newRow("subtraction") << 2 << "ALGEBRA 1: Algebra Subtraction" << QStringList{"6"}
                                 << QStringList{"Variable b = 6", "= -2b", "= (-12)"}
                                 << QStringList{"= (7 × 6) - (9 × 6)", "= -2 × 6", "= (-12)"};
    QTest::newRow("addition and subtraction")
        << 3 << "ALGEBRA 1: Algebra Addition and Subtraction" << QStringList{"9"}
        << QStringList{"Variable a = 9", "= 7a", "= 63"}
        << QStringList{"= (8 + 3 - 4) × 9", "= 7 × 9", "= 63"};
    QTest::newRow("subtraction and addition")
        << 4 << "ALGEBRA 1: Algebra Subtraction and Addition" << QStringList{"9", "6"}
        << QStringList{"Variable a = 9", "Variable b = 6", "= 11a - 2b", "= 87"}
        << QStringList{"= (7 + 4) × 9 - 2 × 6", "= 11 × 9 - 2 × 6", "= 87"};
}

void TestAlgebra1Window::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Algebra1& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[Algebra1::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The number of fields is also the index just past the last one in use, so this catches a
    // button left showing for a value the sub-topic does not have.
    QVERIFY(!window.SelectButton[static_cast<int>(fields.size())].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, picture);
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox, calculations);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());
    // The notes are read after TheoryButton has run. The comparison works both ways: TopicNotes4
    // must be empty for sub-topic 0 and filled for sub-topics 1 to 4.
    QCOMPARE(TopicNotes4.isEmpty(), subTopic == 0);
}

void TestAlgebra1Window::sidesHeldToNineCentimetres() {
    Fixture fixture;
    Algebra1& window = fixture.open(0);
    // An entry of 12 is over the limit, and the stored value must end at 9 as well as the caption.
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("12"), QStringLiteral("9cm")));
    QCOMPARE(window.values.VariableA, 9.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("9cm"));
    // The limit itself is accepted. The area of 81 also needs side a to be still 9 from the entry
    // before.
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("9"), QString()));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Area c = 81cm²", "Side b = 9cm"}));
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("4.5"), QString()));
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox, (QStringList{"4). 9 × 4.50 = 40.50"}));
}

void TestAlgebra1Window::negativeAndFractionalValues() {
    Fixture fixture;
    Algebra1& window = fixture.open(2);
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("3"));
    // The minus is pressed after the digit and turns the 3 into -3. The result is then -21 + 27 =
    // 6, without brackets because it is positive.
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Variable b = (-3)", "= 6"}));
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox, (QStringList{"= (7 × (-3)) - (9 × (-3))", "= 6"}));

    // Opening the addition also restores b to 6 after the -3 above: 8 × 2.5 + 5 × 6 = 50, where a
    // leftover -3 would give 5.
    fixture.open(1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2.5")));
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Variable a = 2.50", "= 50"}));
}

void TestAlgebra1Window::defaultsBackAtEverySetUp() {
    Fixture fixture;
    Algebra1& window = fixture.open(4);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("3")));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 21")));
    // A resize must redraw with the entered a = 3 (33 - 12 = 21). Only the new set-up below may
    // bring back 99 - 12 = 87.
    algebra_test::resizeBy(window, 600);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 21")));
    fixture.open(4);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 87")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("9"));
}

void TestAlgebra1Window::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        Algebra1& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("algebra1_%1").arg(k)));
        QVERIFY(saveScreenshot(*window.Calcbox, QStringLiteral("algebra1_%1_calcbox").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestAlgebra1Window)
#include "tst_algebra1_window.moc"
