// The powers and indices window opened through the contents and worked through the
// value-entry dialog: each sub-topic's values and picture, the index range, the base field
// written by the drawings, the switch between bases and indices, and screenshots of every
// sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "topics/arithmetic/PowersIndices.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sub-topics take consecutive positions from here, so 0 to 4 are 491 to 495 and the standard form
// page, sub-topic 4, opens at 495.
constexpr int FirstPosition = 491; // sub-topic 0 of the powers and indices topic

struct Fixture : korvane::test::TopicFixture<PowersIndices> {
    // Can be called again on the same fixture to move between sub-topics; the tests below rely on
    // that to walk through all five and to come back to one.
    PowersIndices& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Checks that the first buttons carry the given captions and values and that no further input
// field shows. `fields` must be at least as long as `captions`, since both are read with the same
// index. A failed check returns from this helper only: the failure is recorded, but the calling
// test runs on.
void verifyButtons(PowersIndices& window, const QStringList& captions, const QStringList& fields) {
    for (int i = 0; i < captions.size(); ++i) {
        QVERIFY(window.SelectButton[i].Visible());
        QCOMPARE(window.SelectButton[i].Caption(), captions[i]);
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // Starts at the first unused field of four: with two captions, fields 2 and 3 must be hidden,
    // and with four the loop does not run.
    for (int i = static_cast<int>(captions.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
}

} // namespace

// Each test opens its own fixture and, where it has a `_data` partner, runs once for every row
// named there. The expected texts are compared as printed, so a change to number formatting or to
// the default values shows up in many rows at once.
class TestPowersIndices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLongExpandedProductBreaksIntoRows();
    void theOriginalFormStaysOnThePicture_data();
    void theOriginalFormStaysOnThePicture();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void indicesAreHeldToNine_data();
    void indicesAreHeldToNine();
    void theDrawingWritesTheBaseField();
    void theSecondButtonSwitchesBasesAndIndices();
    void zeroToANegativeIndexSaysUndefinedOnItsRow_data();
    void zeroToANegativeIndexSaysUndefinedOnItsRow();
    void screenshots();
};

// The rows hold what a sub-topic shows as soon as it is opened, before anything is entered, so
// they also pin the default values.
void TestPowersIndices::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");

    QTest::newRow("powers") << 0 << "Powers of a Number" << QStringList{"Base Number", "Index"}
                            << QStringList{"7", "4"}
                            << QStringList{"n = 7", "4", "= 7 × 7 × 7 × 7", "= 2401"};
    // The second field holds i of the index 1/i, so 7 and 4 give the fourth root of 7, which is
    // 1.626577 to seven figures.
    QTest::newRow("fractional index")
        << 1 << "Fractional Indices" << QStringList{"Base", "Index 1/i"} << QStringList{"7", "4"}
        << QStringList{"Index = 4", "N = 7", "= 1.626577", "Square root.   N"};
    // The indices add: 4 + 2 + 5 = 11, and 7 to the 11 is 1977326743.
    QTest::newRow("multiplying") << 2 << "Multiplying Numbers with Indices"
                                 << QStringList{"Base Number", "Index i1", "Index i2", "Index i3"}
                                 << QStringList{"7", "4", "2", "5"}
                                 << QStringList{"n1 = 7", "4 + 2 + 5", "11", "= 1977326743",
                                                "i1 + i2 + i3"};
    // The indices subtract: 4 - 2 - 5 = -3. A negative index is printed in brackets, and the power
    // is written as 1 over 7 × 7 × 7.
    QTest::newRow("dividing") << 3 << "Dividing Numbers with Indices"
                              << QStringList{"Base Number", "Index i1", "Index i2", "Index i3"}
                              << QStringList{"7", "4", "2", "5"}
                              << QStringList{"Difference of Indices = 7", "4 - 2 - 5", "(-3)", "1",
                                             "7 × 7 × 7"};
    // The four fields are indices, worked on the default bases 3, 5, 8 and 6: 81 × 25 = 2025,
    // 32768 ÷ 6 to the -3 = 7077888, and 2025 ÷ 7077888 = 0.0002861023.
    QTest::newRow("standard form")
        << 4 << "Multiplying and Dividing Standard Form or Index (SI) Numbers"
        << QStringList{"Index i1", "Index i2", "Index i3", "Index i4"}
        << QStringList{"4", "2", "5", "(-3)"}
        << QStringList{"= 3",  "(-3)",    "81 × 25",       "32768 ÷ 0.0046296296",
                       "2025", "7077888", "= 0.0002861023"};
}

void TestPowersIndices::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);

    Fixture fixture;
    PowersIndices& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("POWERS AND INDICES: ") + heading);
    // The expected mask is the same for all the sub-topics, so it is written here and not in a
    // column.
    QCOMPARE(ToolbarMask[PowersIndices::FormNumber], 7);
    verifyButtons(window, captions, fields);
    // Sub-topic 4 alone passes true; it is the page where the second trigger button switches
    // between bases and indices.
    verifyEditorButtons(window, subTopic == 4);
    verifyShows(*window.Picture1, picture);
    // The working belongs on `Picture1`; nothing may be printed in `Calcbox` for any sub-topic.
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    // The notes are read from `TopicNotes1` after this call, so the order of these two lines
    // matters.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());
}

// `entries` go into the fields in order from button 0. `picture` lists texts that must then be
// printed and `absent` those that must not; a text may be listed twice, or in both lists.
void TestPowersIndices::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("index 1") << 0 << QStringList{"7", "1"} << QStringList{"= 7", "= 7"}
                             << QStringList{};
    QTest::newRow("index 0") << 0 << QStringList{"7", "0"} << QStringList{"= 1"}
                             << QStringList{"= 1"};
    QTest::newRow("nine nines") << 0 << QStringList{"9", "9"} << QStringList{"= 387420489"}
                                << QStringList{};
    // A base with decimals is padded to two places, 2.50, while the power keeps its own figures,
    // 6.25.
    QTest::newRow("two and a half")
        << 0 << QStringList{"2.5", "2"}
        << QStringList{"Base number = 2.50", "= 2.50 × 2.50", "= 6.25"} << QStringList{};
    // 7 to the -3 is worked as 1 over 7 × 7 × 7 = 343, then as a decimal.
    QTest::newRow("negative index")
        << 0 << QStringList{"7", "-3"}
        << QStringList{"7 × 7 × 7", "As a simplified fraction. =", "343",
                       "Decimal = 0.00291545189504373"}
        << QStringList{};
    // Zero to a negative index: 1 over 0, undefined, and the working stops there.
    QTest::newRow("zero base, negative index")
        << 0 << QStringList{"0", "-2"} << QStringList{"0 × 0", "= undefined"}
        << QStringList{"As a simplified fraction. =", "Decimal = "};
    // The root must come out as a plain 2, with no trailing figures from the fractional power.
    QTest::newRow("cube root of 8")
        << 1 << QStringList{"8", "3"} << QStringList{"= 2"} << QStringList{};
    QTest::newRow("square root of 2")
        << 1 << QStringList{"2", "2"} << QStringList{"= 1.414214"} << QStringList{};

    QTest::newRow("indices summing to 0")
        << 2 << QStringList{"7", "3", "-3", "0"} << QStringList{"= 1", "= 1", "3 + (-3) + 0"}
        << QStringList{};
    // Subtracting a negative index adds it: 2 - 3 - (-4) = 3, so the result is 7 cubed, 343.
    QTest::newRow("dividing to 3")
        << 3 << QStringList{"7", "2", "3", "-4"}
        << QStringList{"2 - 3 - (-4)", "= 7 × 7 × 7", "= 343"} << QStringList{};
    QTest::newRow("dividing to 0")
        << 3 << QStringList{"7", "1", "1", "0"} << QStringList{"= 1"} << QStringList{"= 1"};
    // 0 to a negative sum of indices is 1 over 0: the working ends "undefined".
    QTest::newRow("multiplying 0 to a negative sum")
        << 2 << QStringList{"0", "1", "-2", "-2"} << QStringList{"0 × 0 × 0", "= undefined"}
        << QStringList{};
    // The difference is 1 - 2 - 2 = -3, so three zeros are written out under the 1 before the
    // working ends.
    QTest::newRow("dividing 0 to a negative difference")
        << 3 << QStringList{"0", "1", "2", "2"} << QStringList{"0 × 0 × 0", "= undefined"}
        << QStringList{};
    // Powers of 0 that divide by 0 or raise 0 to a negative index have no value, though the
    // sum of indices is not negative: the original form says so and the working stops.
    QTest::newRow("dividing 0 by powers of 0")
        << 3 << QStringList{"0", "5", "2", "1"} << QStringList{"= undefined"}
        << QStringList{"= 0 × 0", "= 0"};
    // The sum is 4 - 2 + 1 = 3, which taken alone would give 0 × 0 × 0 = 0. Those texts are listed
    // as absent because 0 to the -2 already has no value.
    QTest::newRow("multiplying 0 by 0 to a negative index")
        << 2 << QStringList{"0", "4", "-2", "1"} << QStringList{"= undefined"}
        << QStringList{"= 0 × 0 × 0", "= 0"};
    // 0 to the 0 counts as 1 here, so dividing by it is allowed: 0 to the 5 ÷ 1 ÷ 1 = 0, written
    // as five zeros.
    QTest::newRow("dividing 0 by 0 to the 0")
        << 3 << QStringList{"0", "5", "0", "0"} << QStringList{"= 0 × 0 × 0 × 0 × 0", "= 0"}
        << QStringList{"= undefined"};
    QTest::newRow("0.001 to the 4")
        << 0 << QStringList{"0.001", "4"} << QStringList{"= 1E-12"} << QStringList{};
    // A base is shown with every figure it was typed with, on the page and in its field.
    QTest::newRow("a base of 0.999")
        << 0 << QStringList{"0.999", "2"}
        << QStringList{"Base number = 0.999", "= 0.999 × 0.999", "= 0.998001"}
        << QStringList{"Base number = 1", "= 1 × 1"};
    QTest::newRow("a root of 0.999")
        << 1 << QStringList{"0.999", "2"} << QStringList{"Base number = 0.999", "N = 0.999"}
        << QStringList{"Base number = 1"};
    QTest::newRow("multiplying 0.999")
        << 2 << QStringList{"0.999", "1", "1", "1"} << QStringList{"= 0.999 × 0.999 × 0.999"}
        << QStringList{"= 1 × 1 × 1"};
    // The difference is 3 - 1 - 1 = 1, so the result is the base itself and must not be rounded to
    // 1.
    QTest::newRow("dividing 0.999")
        << 3 << QStringList{"0.999", "3", "1", "1"} << QStringList{"= 0.999"} << QStringList{"= 1"};
    // 8 ÷ 6 is printed as 1.333, but the result is not worked from that text: 15 ÷ 1.333 would be
    // about 11.253, not 11.25.
    QTest::newRow("indices of 1") << 4 << QStringList{"1", "1", "1", "1"}
                                  << QStringList{"3 × 5", "8 ÷ 6", "15", "1.333", "= 11.25"}
                                  << QStringList{};
}

void TestPowersIndices::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, absent);

    Fixture fixture;
    PowersIndices& window = fixture.open(subTopic);
    for (int i = 0; i < entries.size(); ++i) {
        vb::test::MessageBoxResponder none;
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        // Each entry is finished before the next is typed, so the window passes through mixed
        // states: in sub-topic 2 a new base first stands with the default indices 4, 2 and 5.
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, picture);
    // The wanted texts are passed as well because a row can name one text in both lists, as "index
    // 0" does with "= 1".
    verifyAbsent(*window.Picture1, absent, picture);
}

// `button` counts from 0, so button 1 of sub-topic 0 is the index. `restrictedTo` is the limit as
// it is printed, and is empty when the entry is within range.
void TestPowersIndices::indicesAreHeldToNine_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12") << 0 << 1 << "12"
                        << "9"
                        << "9"
                        << "Index = 9";
    // An entry below the range goes to the nearer end, -9, and keeps its brackets in the field and
    // in the sum. The other two indices stay at their defaults, 4 and 5.
    QTest::newRow("-15") << 2 << 2 << "-15"
                         << "(-9)"
                         << "(-9)"
                         << "4 + (-9) + 5";
    // The limit itself is a valid entry and passes unchanged.
    QTest::newRow("9 passes") << 0 << 1 << "9"
                              << ""
                              << "9"
                              << "Index = 9";
    QTest::newRow("standard form") << 4 << 3 << "10"
                                   << "9"
                                   << "9"
                                   << "9";
}

void TestPowersIndices::indicesAreHeldToNine() {
    QFETCH(int, subTopic);
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);
    QFETCH(QString, shown);

    Fixture fixture;
    PowersIndices& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, button, entry, restrictedTo));
    QCOMPARE(window.InputLabel[button].Caption(), field);
    verifyShows(*window.Picture1, {shown});
}

// After an entry the stored number and the field's text differ in form: the value is 2.5 and the
// field reads 2.50, as on the picture.
void TestPowersIndices::theDrawingWritesTheBaseField() {
    Fixture fixture;
    PowersIndices& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2.5")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BaseNumber, 2.5f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2.50"));
    verifyShows(*window.Picture1, {QStringLiteral("n1 = 2.50")});
    // The flag must still be set once the entry and its pending events are done.
    QCOMPARE(IgnoreInputChange, True);
}

// Follows one window through several switches. Each step changes a value away from its default
// first, so that the next switch can be seen to restore it.
void TestPowersIndices::theSecondButtonSwitchesBasesAndIndices() {
    Fixture fixture;
    PowersIndices& window = fixture.open(4);
    // The caption names the set the button leads to, not the one on show: "Base Values" stands
    // there while the indices are being edited.
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Base Values"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2")));
    vb::test::runPendingEvents();
    // The indices are held as 16-bit integers, and `QCOMPARE` needs both sides to be of the same
    // type.
    QCOMPARE(window.values.Index1, std::int16_t{2});

    korvane::test::clickButton(window.Trigger[1]);
    verifyButtons(window, {"Base n1", "Base n2", "Base n3", "Base n4"}, {"3", "5", "8", "6"});
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Index Values"));
    // Switching starts from the defaults again.
    QCOMPARE(window.values.Index1, std::int16_t{4});
    // Button 1 now writes the base n2; before the switch the same button wrote the index i2.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2.5")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BaseN2, 2.5f);
    verifyShows(*window.Picture1, {QStringLiteral("= 2.50")});

    korvane::test::clickButton(window.Trigger[1]);
    verifyButtons(window, {"Index i1", "Index i2", "Index i3", "Index i4"},
                  {"4", "2", "5", "(-3)"});
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Base Values"));
    // Going back drops the 2.5 entered above, so n2 is 5 again.
    QCOMPARE(window.values.BaseN2, 5.0f);

    // The switch stays while the window is loaded, whatever sub-topic is chosen between.
    korvane::test::clickButton(window.Trigger[1]);
    // The returned windows are not kept: the check below reads the reference taken at the start,
    // so it depends on the window staying loaded through both calls.
    fixture.open(0);
    fixture.open(4);
    verifyButtons(window, {"Base n1", "Base n2", "Base n3", "Base n4"}, {"3", "5", "8", "6"});
}

// `row` is a text printed on the line that raises 0 to the index, `undefinedTexts` is how many
// times "= undefined" must be printed, and `bases` tells whether the entries are bases instead of
// indices.
void TestPowersIndices::zeroToANegativeIndexSaysUndefinedOnItsRow_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("bases");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("undefinedTexts");
    QTest::newRow("a power") << 0 << false << QStringList{"0", "-3"} << "n = 0" << 1;
    // The sum is 1 - 2 - 2 = -3, so the combined power is 0 to the -3.
    QTest::newRow("a product of powers")
        << 2 << false << QStringList{"0", "1", "-2", "-2"} << "= 0" << 1;
    QTest::newRow("a quotient of powers")
        << 3 << false << QStringList{"0", "1", "2", "2"} << "= 0" << 1;
    // n4 says it has no value on its own row, and the fraction it stands in says so beside it.
    QTest::newRow("standard form") << 4 << true << QStringList{"3", "5", "8", "0"} << "n4" << 2;
}

// 0 to a negative index is 1 over 0: the row that raises 0 to it says "undefined", and no
// later row works on with it.
void TestPowersIndices::zeroToANegativeIndexSaysUndefinedOnItsRow() {
    QFETCH(int, subTopic);
    QFETCH(bool, bases);
    QFETCH(QStringList, entries);
    QFETCH(QString, row);
    QFETCH(int, undefinedTexts);
    Fixture fixture;
    PowersIndices& window = fixture.open(subTopic);
    // The switch must come before the entries: it puts the defaults back, and without it the four
    // numbers would be taken as indices.
    if (bases)
        korvane::test::clickButton(window.Trigger[1]);
    for (int i = 0; i < entries.size(); ++i) {
        vb::test::MessageBoxResponder none;
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    // The row's inked area is the measure for all the checks below, so the test stops here if the
    // text is not found and reports what was printed instead.
    const std::optional<QRectF> power = korvane::test::textInk(*window.Picture1, row);
    QVERIFY2(power.has_value(), qPrintable(printedTexts(*window.Picture1).join(u'|')));
    const QList<QRectF> undefined =
        korvane::test::textInks(*window.Picture1, QStringLiteral("= undefined"));
    QCOMPARE(undefined.size(), undefinedTexts);
    // At least one "= undefined" must have its middle between the top and bottom of the row. With
    // a row from 100 to 120, a text centred at 110 is level with it.
    const bool level = std::any_of(undefined.begin(), undefined.end(), [&](const QRectF& ink) {
        return ink.center().y() > power->top() && ink.center().y() < power->bottom();
    });
    QVERIFY2(level, qPrintable(printedTexts(*window.Picture1).join(u'|')));
    // y grows downwards, so a text that starts past the row's bottom belongs to a later row. With
    // a row ending at 120, one starting at 125 fails.
    for (const QRectF& ink : undefined)
        QVERIFY2(ink.top() <= power->bottom(), "a row below the power works on with it");
}

// One fixture goes through the five sub-topics in turn and saves them as powers_indices_0 to
// powers_indices_4.
void TestPowersIndices::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        PowersIndices& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("powers_indices_%1").arg(k)));
    }
}

// The expanded product of a long base breaks into rows that stay on the picture, and the
// rows together still hold every factor.
void TestPowersIndices::aLongExpandedProductBreaksIntoRows() {
    Fixture fixture;
    PowersIndices& window = fixture.open(2);
    // A 1 and thirty zeros make 1E+30, which fits a float, whose largest value is about 3.4E+38,
    // and is long enough when printed to force a break.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1") + QString(30, QLatin1Char('0'))));
    vb::test::runPendingEvents();
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    // The rows stand one under another where the first begins.
    std::optional<double> rowsX;
    int factors = 0;
    int rows = 0;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        // The first row is known by its "= " and the space after the number, and it sets the x
        // position for the rest. Texts drawn before it are passed over while `rowsX` is empty.
        if (text.text.startsWith(QStringLiteral("= 1E+30 ")))
            rowsX = text.topLeft.x();
        // A later row counts if it starts within 1 unit of the first and holds a ×, which keeps
        // out other texts that happen to stand at the same x.
        if (!rowsX || std::abs(text.topLeft.x() - *rowsX) > 1 || !text.text.contains(u'×'))
            continue;
        ++rows;
        factors += static_cast<int>(text.text.count(QStringLiteral("1E+30")));
    }
    // With a single row the count of factors would prove nothing about the breaking.
    QVERIFY(rows > 1);
    QCOMPARE(factors, 11); // 4 + 2 + 5
}

// Thirty digits and a decimal with 28 zeros after the point give the longest printed forms: both
// bases are shown to seven figures with an exponent, twelve characters in all.
void TestPowersIndices::theOriginalFormStaysOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("shownBase");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("multiplying, huge base") << 2 << huge << QStringLiteral("1.234568E+29");
    QTest::newRow("multiplying, tiny base") << 2 << tiny << QStringLiteral("1.234568E-29");
    QTest::newRow("dividing, huge base") << 3 << huge << QStringLiteral("1.234568E+29");
    QTest::newRow("dividing, tiny base") << 3 << tiny << QStringLiteral("1.234568E-29");
    // The one base short enough to stay on the label's row; it tests the other side of the last
    // check.
    QTest::newRow("multiplying, short base") << 2 << QStringLiteral("7") << QStringLiteral("7");
}

// "Original form." and the three powers stay on the picture and clear of the other texts,
// however long the base is written; a short base keeps them on the label's row.
void TestPowersIndices::theOriginalFormStaysOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(QString, base);
    QFETCH(QString, shownBase);
    Fixture fixture;
    PowersIndices& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, 0, base));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    const QStringList off = korvane::test::shapesOffThePicture(picture);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    const QStringList over = korvane::test::textsOverEachOther(picture);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(" | ")));
    const QList<QRectF> labels = printedTextBoxes(picture, QStringLiteral("Original form."));
    const QList<QRectF> firstPowers = printedTextBoxes(picture, shownBase);
    QCOMPARE(labels.size(), 1);
    // `last()` may not be called on an empty list, so this check has to come first.
    QVERIFY(!firstPowers.isEmpty());
    // The base can be printed in more than one place, so the last box found is compared with the
    // label. Tops less than 1 unit apart count as the same row.
    const bool sameRow = std::abs(firstPowers.last().top() - labels.first().top()) < 1;
    // Checked both ways: "7" has one character and must share the label's row, while
    // "1.234568E+29" has twelve and must stand on another.
    QCOMPARE(sameRow, shownBase.size() < 3);
}

KORVANE_TEST_MAIN(TestPowersIndices)
#include "tst_powers_indices.moc"
