// The roots window opened through the contents and worked through the value-entry dialog:
// each sub-topic's values, picture and calculation lines, the cube's field written by its
// drawing, the defaults restored by the contents, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "topics/arithmetic/Roots.h"

#include <QTest>

namespace {

// Puts a live Roots window through its three sub-topics: 0 is a square root, 1 the root of a
// product of three factors, 2 a cube root. Tests open a sub-topic through Fixture, enter text by
// field index, run the pending events and then read the labels, the drawn shapes and the stored
// values. The first two sub-topics fill the calculation box, while the cube root leaves it empty
// and does its working in the picture. That difference runs through the data rows, where cube rows
// have an empty calculations list.
constexpr int FirstPosition = 398; // sub-topic 0 of the roots topic

struct Fixture : korvane::test::TopicFixture<Roots> {
    // The cube root, sub-topic 2, is therefore opened at 398 + 2 = 400.
    Roots& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

class TestRoots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void theCubeWritesItsOwnField();
    void theHeightLabelClearsTheCube_data();
    void theHeightLabelClearsTheCube();
    void factorsAreHeldToAMillion();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void screenshots();
};

void TestRoots::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    // The check line multiplies the root as printed: 1.594 × 1.594 = 2.540836, which rounds to the
    // 2.54 entered.
    QTest::newRow("square root") << 0 << "ROOTS: Square Roots" << QStringList{"2.54"}
                                 << QStringList{"Number ... 2.54", "2.54", "Square root = 1.593738",
                                                "when N² = n"}
                                 << QStringList{"Check.", "= 1.594 × 1.594 = 2.54"};
    // The product is 5 × 2.30 × 9.40 = 108.10 and its root 10.397, printed as 10.40.
    QTest::newRow("root of a product")
        << 1 << "ROOTS: Square Root of a Product" << QStringList{"5", "2.30", "9.40"}
        << QStringList{"a = 5", "b = 2.30", "c = 9.40", "5 × 2.30 × 9.40", "= 10.40", "a × b × c"}
        << QStringList{"5 × 2.30 × 9.40", "108.10", "= 10.40"};
    // The side is printed with two decimals, 1.36, but multiplied out with three, because 1.36
    // cubed is only about 2.515. The 64 ^(1 / 3) text is expected here although the volume is
    // 2.54, so it does not follow the entry.
    QTest::newRow("cube root") << 2 << "ROOTS: Cube Roots" << QStringList{"2.54cm³"}
                               << QStringList{"Cube number = 2.54cm³", "Side = 1.36cm", "1.36cm",
                                              "1.364 × 1.364 × 1.364", "64 ^(1 / 3)"}
                               << QStringList{};
}

void TestRoots::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Roots& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Calculations only for the square roots; never a chart.
    QCOMPARE(ToolbarMask[Roots::FormNumber], subTopic < 2 ? 15 : 7);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyEditorButtons(window);
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
    // Compares emptiness in both directions: a cube root must leave the box blank, which an empty
    // list of expected texts does not say by itself.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

void TestRoots::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    // The check line prints 5.20, and 5.20 × 5.20 = 27.04 counts as 27 at the precision of the
    // number entered.
    QTest::newRow("27") << 0 << QStringList{"27"} << QStringList{"Square root = 5.196152"}
                        << QStringList{"= 5.20 × 5.20 = 27"};
    QTest::newRow("zero") << 0 << QStringList{"0"} << QStringList{"Square root = 0"}
                          << QStringList{"= 0 × 0 = 0"};
    // The factor keeps both its decimals, 0.05, while the root of 0.05, about 0.2236, is printed
    // as 0.22.
    QTest::newRow("small factor") << 1 << QStringList{"0.05", "1", "1"}
                                  << QStringList{"0.05 × 1 × 1", "= 0.22"}
                                  << QStringList{"0.05", "= 0.22"};
    // The product under the second root carries the figures its root is worked to: with
    // 0.022 the line would not work out to its 0.15.
    QTest::newRow("product of 0.001")
        << 1 << QStringList{"0.001", "2.30", "9.40"} << QStringList{"0.001 × 2.30 × 9.40", "= 0.15"}
        << QStringList{"0.0216", "= 0.15"};
    // The factors are printed as 0.30, but their product keeps three decimals: 0.3 × 0.3 × 0.3 =
    // 0.027, whose root is 0.164.
    QTest::newRow("product of 0.3")
        << 1 << QStringList{"0.3", "0.3", "0.3"} << QStringList{"0.30 × 0.30 × 0.30", "= 0.16"}
        << QStringList{"0.027", "= 0.16"};
    QTest::newRow("64") << 2 << QStringList{"64"}
                        << QStringList{"Side = 4cm", "4 × 4 × 4", "Cube number = 64cm³"}
                        << QStringList{};
    // The cube root of a million is 100 once stored in single precision.
    QTest::newRow("a million") << 2 << QStringList{"1000000"}
                               << QStringList{"Side = 1m", "Cube number = 1000000cm³",
                                              "100 × 100 × 100"}
                               << QStringList{};
    // 500 has no whole cube root: 7.937 is printed as 7.94.
    QTest::newRow("500") << 2 << QStringList{"500"}
                         << QStringList{"Cube number = 500cm³", "Side = 7.94cm"} << QStringList{};
}

void TestRoots::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Roots& window = fixture.open(subTopic);
    // Entries go in one at a time with the events run after each, so the window works through
    // every intermediate state, such as a new first factor beside two default ones.
    for (int i = 0; i < entries.size(); ++i) {
        vb::test::MessageBoxResponder none;
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
}

void TestRoots::theCubeWritesItsOwnField() {
    Fixture fixture;
    Roots& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("8")));
    vb::test::runPendingEvents();
    // The stored value is the bare number, while the label carries the unit as well. Both are
    // checked because the drawing rewrites the label.
    QCOMPARE(window.values.RootNumber, 8.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("8cm³"));
    verifyShows(*window.Picture1, {QStringLiteral("Side = 2cm")});
    // A redraw of its own draws the same.
    window.results();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("8cm³"));
    verifyShows(*window.Picture1, {QStringLiteral("Side = 2cm")});
    // The shared flag must read True once the drawing has written the label, both after the entry
    // and after the direct call to results().
    QCOMPARE(IgnoreInputChange, True);
}

void TestRoots::theHeightLabelClearsTheCube_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("side");
    QTest::newRow("defaults") << "2.54"
                              << "1.36cm";
    // The cube root of 99999 is 46.416, so the label has one character more than 1.36cm and
    // reaches further towards the cube.
    QTest::newRow("a wide side") << "99999"
                                 << "46.42cm";
}

// The height's label, centred on its arrow, ends left of the cube's front face.
void TestRoots::theHeightLabelClearsTheCube() {
    QFETCH(QString, volume);
    QFETCH(QString, side);
    Fixture fixture;
    Roots& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, volume));
    vb::test::runPendingEvents();
    const vb::DrawList& drawn = window.Picture1->drawList();
    // The front face is expected to be the only box drawn. The test takes the first box as the
    // face, so drawing another one would call for a different way to find it.
    QCOMPARE(drawn.boxes().size(), std::size_t{1});
    // The corners may come in any order; normalized() makes left less than right and top less than
    // bottom, which the comparisons below depend on.
    const QRectF face =
        QRectF(drawn.boxes().front().corner1, drawn.boxes().front().corner2).normalized();
    int besideTheFace = 0;
    for (const vb::TextShape& text : drawn.texts()) {
        // The side can be printed in more than one place. Only a text that is exactly the side,
        // and whose top lies between the top and bottom of the face, is taken as the height's
        // label.
        if (text.text != side || text.topLeft.y() < face.top() || text.topLeft.y() > face.bottom())
            continue;
        ++besideTheFace;
        QVERIFY2(text.topLeft.x() + text.width < face.left(),
                 qPrintable(QStringLiteral("%1 + %2 against %3")
                                .arg(text.topLeft.x())
                                .arg(text.width)
                                .arg(face.left())));
    }
    // A count of 0 would mean that the loop compared nothing, and more than 1 that the filter no
    // longer singles out the height's label.
    QCOMPARE(besideTheFace, 1);
}

// Larger factors run the worked line under one root off the picture.
void TestRoots::factorsAreHeldToAMillion() {
    Fixture fixture;
    Roots& window = fixture.open(1);
    // Field 2 is the factor c. The text typed is far above the limit, and the last argument is the
    // limit expected in its place.
    QVERIFY(korvane::test::enterLimitedValue(window, 2, QStringLiteral("88888888"),
                                             QStringLiteral("1000000")));
    // The stored factor is checked as well, since the calculations work from it and not from the
    // label.
    QCOMPARE(window.values.FactorC, 1000000.0f);
}

void TestRoots::choosingTheSubTopicAgainRestoresTheDefaults() {
    Fixture fixture;
    Roots& window = fixture.open(1);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("7")));
    vb::test::runPendingEvents();
    // Makes sure the 7 was stored, so that the 2.30 found below must come from opening the
    // sub-topic again.
    QCOMPARE(window.values.FactorB, 7.0f);
    fixture.open(1);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("2.30"));
    QCOMPARE(window.values.FactorB, 2.3f);
}

void TestRoots::screenshots() {
    Fixture fixture;
    // Covers all three sub-topics with one fixture and saves them as roots_0 to roots_2; a further
    // sub-topic would need a higher bound here.
    for (int k = 0; k < 3; ++k) {
        Roots& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("roots_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestRoots)
#include "tst_roots.moc"
