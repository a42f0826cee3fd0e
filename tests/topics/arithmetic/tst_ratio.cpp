// The ratio window opened through the contents and worked through the value-entry dialog:
// each sub-topic's values, picture and calculation lines, parts of zero, the defaults
// restored by the contents, and screenshots of both sub-topics.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "topics/arithmetic/Ratio.h"

#include <QTest>
#include <algorithm>

namespace {

// Types values into a live Ratio window and then inspects what it drew. A test builds a Fixture,
// opens a sub-topic, enters text by field index and runs the pending events before it reads the
// picture, the calculation box or the window's values. The data rows carry the sub-topic and the
// texts expected, so a new case is usually just a new row. ToolbarMask, InputType and the
// TopicNotes strings are globals outside the window, so what a test reads there depends on the
// calls made before it.
constexpr int FirstPosition = 436; // sub-topic 0 of the ratio topic

struct Fixture : korvane::test::TopicFixture<Ratio> {
    // Sub-topics sit at consecutive positions, so open(1) goes to 436 + 1 = 437.
    Ratio& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Qt Test runs these slots in the order declared and finds a test's rows through the slot of the
// same name ending in _data, so the two must be renamed together. Each test holds its Fixture as a
// local variable, so a row starts with a fixture of its own.
class TestRatio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneShareOfNearlyAllStaysOnThePicture();
    void dwarfedPartsKeepTheirLabelsApart_data();
    void dwarfedPartsKeepTheirLabelsApart();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void partsOfNoLengthAreNotMeasured();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void screenshots();
};

void TestRatio::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    // The fields are a, b and c, and 25 + 12 + 5 gives the 42 parts.
    QTest::newRow("ratio") << 0 << "RATIO: Ratio" << QStringList{"25", "12", "5"}
                           << QStringList{"Part a. = 25",      "a + b + c = 42 parts",
                                          "42 parts",          "25 parts",
                                          "12 parts",          "5 parts",
                                          "Ratio 25 : 12 : 5"}
                           << QStringList{"25", "42", "12", "5", "= 1"};
    // The quantity takes field 0 here, which moves a, b and c to fields 1 to 3. The share of a is
    // 500 ÷ 42 × 25 = 297.62, and the three rounded shares still add up to 500.
    QTest::newRow("proportional parts")
        << 1 << "RATIO: Proportional Parts Quantity Division" << QStringList{"500", "25", "12", "5"}
        << QStringList{"Quantity. = 500", "a. = 25 parts", "25 parts", "× c"}
        << QStringList{"a.)",
                       "500",
                       "42",
                       "× 25 = 297.62",
                       "× 12 = 142.86",
                       "× 5 = 59.52",
                       "Total Quantity = 297.62 + 142.86 + 59.52 = 500"};
}

void TestRatio::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Ratio& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Print, copy, notes and calculations; no chart.
    QCOMPARE(ToolbarMask[Ratio::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    // The fields this sub-topic leaves unused must be hidden: with three captions index 3 is
    // checked, with four the loop does nothing.
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestRatio::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    // One part is "1 part".
    QTest::newRow("equal parts") << 0 << QStringList{"1", "1", "1"}
                                 << QStringList{"Ratio 1 : 1 : 1", "3 parts", "1 part"}
                                 << QStringList{"1", "3", "= 1"};
    QTest::newRow("one part each") << 1 << QStringList{"500", "1", "1", "1"}
                                   << QStringList{"a. = 1 part", "1 part"} << QStringList{};
    // Only two entries are typed, so c keeps its default of 5 and the total is 25 + 0 + 5 = 30
    // parts.
    QTest::newRow("a part of 0") << 0 << QStringList{"25", "0"}
                                 << QStringList{"Ratio 25 : 0 : 5", "25 parts", "30 parts"}
                                 << QStringList{};
    // The parts add up to 23, so the first share is 125 ÷ 23 × 5 = 27.17.
    QTest::newRow("the notes' example")
        << 1 << QStringList{"125", "5", "8", "10"} << QStringList{"Quantity. = 125"}
        << QStringList{"× 5 = 27.17", "× 8 = 43.48", "× 10 = 54.35",
                       "Total Quantity = 27.17 + 43.48 + 54.35 = 125"};
    // Nothing to share by: the shares have no value, and no total is made up.
    QTest::newRow("no parts") << 1 << QStringList{"500", "0", "0", "0"}
                              << QStringList{"a. = 0 parts"} << QStringList{"× 0 = undefined"};
}

void TestRatio::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Ratio& window = fixture.open(subTopic);
    // Set after the window is opened, so that opening cannot replace it, and before the first
    // entry, so that a change made by the dialog or the redraw shows up in the comparison below.
    InputType = QStringLiteral("Length.");
    for (int i = 0; i < entries.size(); ++i) {
        vb::test::MessageBoxResponder none;
        // The position in the list is the field index, so a row can stop early but cannot skip a
        // field. Fields past the end of the list keep their defaults.
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    // The dialog was opened with the window's keyword; InputType is the one set before.
    QCOMPARE(InputType, QStringLiteral("Length."));
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
}

// A part of 0 has no box and no arrow; with no parts at all there is no bar to measure, and
// nothing is drawn beyond the picture.
void TestRatio::partsOfNoLengthAreNotMeasured() {
    Fixture fixture;
    Ratio& window = fixture.open(0);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // The list is searched for a whole text, so the total's "30 parts" does not count as "0
    // parts".
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("0 parts")));
    // With b already 0, these two entries bring the sum of the parts to 0, the case where a length
    // cannot be worked out by division.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    // Whole texts are compared, so a label with a leading space has to be looked for separately.
    QVERIFY(!texts.contains(QStringLiteral("0 parts")) &&
            !texts.contains(QStringLiteral(" 0 parts")));
    // A line may be drawn in either direction, so the larger x of its two ends is the one held to
    // the picture's width.
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        QVERIFY(std::max(line.from.x(), line.to.x()) <= window.Picture1->ScaleWidth());
    QVERIFY(window.Picture1->drawList().boxes().empty());
}

void TestRatio::choosingTheSubTopicAgainRestoresTheDefaults() {
    Fixture fixture;
    Ratio& window = fixture.open(1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("40")));
    vb::test::runPendingEvents();
    // Shows that the entry was taken; without this the 500 found below could be a default that
    // never changed.
    QCOMPARE(window.values.TotalQuantity, 40.0f);
    // The result is dropped and the checks go on through the first reference, so the test relies
    // on the contents reusing the same window.
    fixture.open(1);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("500"));
    QCOMPARE(window.values.TotalQuantity, 500.0f);
}

void TestRatio::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 2; ++k) {
        Ratio& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("ratio_%1").arg(k)));
    }
}

// A share that is nearly the whole quantity stands as a column below the top of the picture.
void TestRatio::oneShareOfNearlyAllStaysOnThePicture() {
    Fixture fixture;
    Ratio& window = fixture.open(1);
    // Field 1 is a, and the entry is 1 followed by 30 zeros. In single precision adding 12 and 5
    // to it changes nothing, so a takes practically the whole quantity and its column gets the
    // greatest height.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1") + QString(30, QLatin1Char('0'))));
    vb::test::runPendingEvents();
    // y grows downwards from 0 at the top edge. Either corner of a box may be the upper one, so
    // the smaller y is tested.
    for (const vb::BoxShape& box : window.Picture1->drawList().boxes())
        QVERIFY2(std::min(box.corner1.y(), box.corner2.y()) >= 0,
                 qPrintable(QString::number(box.corner1.y())));
}

void TestRatio::dwarfedPartsKeepTheirLabelsApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString allFigures = QStringLiteral("123456789012345678901234567890");
    // Against 1E+30 the lengths of b and c shrink to almost nothing, so their labels would fall on
    // the same spot if each simply stood at its own part.
    QTest::newRow("bar: a dwarfs b and c") << 0 << 0 << huge << "12 parts"
                                           << "5 parts";
    // Field 2 is b in this sub-topic, because field 0 holds the quantity. The labels compared are
    // those of the neighbouring columns b and a.
    QTest::newRow("columns: a huge b") << 1 << 2 << huge << "1E+30 parts"
                                       << "25 parts";
    QTest::newRow("columns: a huge c") << 1 << 3 << huge << "1E+30 parts"
                                       << "12 parts";
    // A label with all its figures is too wide for its column even when set smaller.
    QTest::newRow("columns: a full-figure a beside b")
        << 1 << 1 << allFigures << "1.234568E+29 parts"
        << "12 parts";
    QTest::newRow("columns: a full-figure b beside c")
        << 1 << 2 << allFigures << "1.234568E+29 parts"
        << "5 parts";
}

// A part far larger than the others: no two parts' labels stand on each other.
void TestRatio::dwarfedPartsKeepTheirLabelsApart() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Fixture fixture;
    Ratio& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, first, second));
}

KORVANE_TEST_MAIN(TestRatio)
#include "tst_ratio.moc"
