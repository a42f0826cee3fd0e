// The thyristor window opened through the contents and worked through its switches and the
// value-entry dialog: each sub-topic's results and buttons, the latch through a sequence of
// switch clicks, switches shared across sub-topics, redraws that change no state, the load
// limit, and screenshots.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_clearance.h"
#include "topics/power_supplies/SCR.h"

#include <QTest>

namespace {

// The five positions must stay consecutive: screenshots() reaches every sub-topic as BasicPosition
// + k for k from 0 to 4, and the long-value rows below use 159 and 161 as plain numbers.
constexpr int BasicPosition = 157; // sub-topic 0
constexpr int AlarmPosition = 158;
constexpr int DelayPosition = 159;
constexpr int PhasePosition = 160;
constexpr int TriacPosition = 161;

using Fixture = korvane::test::TopicFixture<SCR>;

// A text counts as shown only when a whole printed string equals it, so "6V" is not found inside a
// longer line. QVERIFY2 returns from this helper alone: after a miss the test is marked as failed,
// but the caller carries on with its next statement.
void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

// Gives the answer as a bool instead of failing, for checks that a text is absent or that its
// presence matches a data column.
bool shows(vb::PictureBox& picture, const QString& text) {
    return printedTexts(picture).contains(text);
}

// Pending events are run before returning, so callers read captions and drawn texts after the work
// the click left queued.
void click(SCR& window, int index) {
    korvane::test::clickButton(window.Trigger[index]);
    vb::test::runPendingEvents();
}

} // namespace

// Qt Test runs the private slots as tests and pairs each table with its test by name, so a renamed
// test needs its _data slot renamed too. Each test builds its own Fixture, which keeps switch and
// latch state from passing between tests.
class TestScr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void subTopicResults_data();
    void subTopicResults();
    void theLatchHoldsUntilReset_data();
    void theLatchHoldsUntilReset();
    void aSwitchLeftPressedReachesTheOtherCircuits();
    void redrawsChangeNoState();
    void theLoadIsLimitedTo1k();
    void triacEntries_data();
    void triacEntries();
    void screenshots();
};

// The length of "triggers" also says how many buttons are visible, and an empty "calcs" means the
// calculation box must be blank, not that it goes unchecked. The two rows with calculations expect
// a toolbar mask of 15, the three without expect 7.
void TestScr::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<QStringList>("triggers");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("basic") << BasicPosition << 7 << QStringList{"Reset SCR", "Trigger SCR"}
                           << QStringList{"6V", "0V", "SCR equivalent circuit."} << QStringList{};
    QTest::newRow("alarm") << AlarmPosition << 7 << QStringList{"Reset SCR", "Break Loop"}
                           << QStringList{"Alarm loop restored."} << QStringList{};
    // The delay is R1 × C1: 27000 × 0.00001 = 0.27 s, shown as 270ms.
    QTest::newRow("delay") << DelayPosition << 15 << QStringList{"Reset SCR"}
                           << QStringList{"Time Delay = 270ms", "C1 Charging Waveform."}
                           << QStringList{"Time Delay = 27000 × 0.00001 = 0.27 = 270ms"};
    QTest::newRow("phase") << PhasePosition << 7 << QStringList{}
                           << QStringList{"Load 0 to 1k", "Output across load"} << QStringList{};
    // 500 ohms gives 500 × 0.00001 = 0.005 s, or 5ms, and a firing angle of 90° out of 180°, hence
    // 50% conduction.
    QTest::newRow("triac") << TriacPosition << 15 << QStringList{}
                           << QStringList{"R,C time constant = R1 × C1 = 5ms", "× 100 ) = 50%",
                                          "500R"}
                           << QStringList{"× 100 ) = 50%"};
}

void TestScr::subTopicResults() {
    QFETCH(int, position);
    QFETCH(int, toolbar);
    QFETCH(QStringList, triggers);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    SCR& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[SCR::FormNumber], toolbar);
    // All three buttons are looked at in every row, so surplus ones must be hidden: with two
    // captions, Trigger[2] has to be invisible. Captions are compared only for the visible ones.
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(window.Trigger[k].Visible(), k < triggers.size());
        if (k < triggers.size())
            QCOMPARE(window.Trigger[k].Caption(), triggers[k]);
    }
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
    // verifyShows() passes on an empty list whatever is drawn, so blankness needs its own check.
    if (calcs.isEmpty())
        QVERIFY(printedTexts(*window.Calcbox).isEmpty());
}

void TestScr::theLatchHoldsUntilReset_data() {
    // Clicks on Trigger(0) (S1, reset) and Trigger(1) (S2, trigger), then whether the lamp's
    // conducting paths are drawn.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("lit");
    // Each click toggles its switch, so {1, 1} is a press and a release of S2.
    QTest::newRow("S2 pressed") << QList<int>{1} << true;
    QTest::newRow("S2 pressed and released") << QList<int>{1, 1} << true;
    QTest::newRow("then reset") << QList<int>{1, 1, 0} << false;
    QTest::newRow("reset released") << QList<int>{1, 1, 0, 0} << false;
    // With both switches down S2 sets the latch while S1 holds the output off. Releasing S1 in the
    // next row lights the lamp without another press of S2.
    QTest::newRow("both pressed") << QList<int>{1, 0} << false;
    QTest::newRow("both, S1 released first") << QList<int>{1, 0, 0} << true;
}

// A new fixture for every row makes each click sequence start from released switches and an
// unlatched thyristor.
void TestScr::theLatchHoldsUntilReset() {
    QFETCH(QList<int>, clicks);
    QFETCH(bool, lit);
    Fixture fixture;
    SCR& window = fixture.openPosition(BasicPosition);
    for (const int index : clicks)
        click(window, index);
    QCOMPARE(shows(*window.Picture1, QStringLiteral("TR1 base current.")), lit);
}

// The steps build on each other: S2 pressed in the basic circuit arrives as a broken loop in the
// alarm circuit, and S1 pressed there arrives as a pressed switch in the delay circuit. The same
// window reference serves throughout, as openPosition() only changes its sub-topic.
void TestScr::aSwitchLeftPressedReachesTheOtherCircuits() {
    Fixture fixture;
    SCR& window = fixture.openPosition(BasicPosition);
    click(window, 1);
    // A caption names what the next click will do, so "Release S2" means that S2 is down.
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Release S2"));
    fixture.openPosition(AlarmPosition);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Reset Loop"));
    verifyShows(*window.Picture1, {"Alarm loop broken.", "Alarm."});
    // Restoring the loop leaves the alarm raised until S1 resets it.
    click(window, 1);
    verifyShows(*window.Picture1, {"Alarm loop restored.", "Alarm."});
    // S1 is deliberately left down after this click; the "Release S1" caption checked at the end
    // depends on it.
    click(window, 0);
    // "Alarm loop restored." may still be drawn here, since only a text that is exactly "Alarm."
    // counts.
    QVERIFY(!shows(*window.Picture1, QStringLiteral("Alarm.")));
    fixture.openPosition(DelayPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release S1"));
}

// Two clicks leave S2 released and the latch set, a state that cannot be worked out from the
// switches alone: a redraw that forgot the earlier latch would put the lamp out.
void TestScr::redrawsChangeNoState() {
    Fixture fixture;
    SCR& window = fixture.openPosition(BasicPosition);
    click(window, 1);
    click(window, 1);
    for (int k = 0; k < 3; ++k) {
        // Each pass narrows the window from its current width, so all three are real size changes,
        // and running the events inside the loop handles each one separately.
        window.SetWidth(window.Width() - 50);
        vb::test::runPendingEvents();
    }
    QVERIFY(!window.SwitchS1Pressed);
    QVERIFY(!window.SwitchS2Pressed);
    QVERIFY(window.ScrLatched);
    verifyShows(*window.Picture1, {"TR1 base current.", "6V"});
}

void TestScr::theLoadIsLimitedTo1k() {
    Fixture fixture;
    SCR& window = fixture.openPosition(PhasePosition);
    vb::test::MessageBoxResponder boxes;
    // The message is registered before the value is entered, because the box comes up in answer to
    // the entry.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to 1k"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1500")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // Both the stored value and its label must hold the limit, not the typed 1500. At 1000 ohms
    // the firing angle reaches 180°, the end of the half cycle.
    QCOMPARE(window.values.PhaseLoadResistance, 1000.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1k"));
}

// The time constant is the entry × 0.00001: 250 gives 0.0025 s = 2.50ms, 1000 gives 10ms and 1
// gives 10µs. At 250 the firing angle is 45°, and (180 - 45) / 180 is the 75%.
void TestScr::triacEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("picture");
    // 75% is the share of each half cycle the triac conducts, and says so: the power share at
    // a 45° firing angle is larger (90.9%).
    QTest::newRow("250") << "250"
                         << QStringList{"R,C time constant = R1 × C1 = 2.50ms", "× 100 ) = 75%",
                                        "Conduction time = 100 - ("};
    QTest::newRow("1000") << "1000" << QStringList{"R,C time constant = R1 × C1 = 10ms"};
    // The charge ramps are as short as they get: the negative half drops at its start.
    QTest::newRow("1") << "1" << QStringList{"R,C time constant = R1 × C1 = 10µs"};
}

// None of the entries is 500, so the "500R" looked for below cannot be the R1 value just typed.
void TestScr::triacEntries() {
    QFETCH(QString, entry);
    QFETCH(QStringList, picture);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    SCR& window = fixture.openPosition(TriacPosition);
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1, picture);
    // The load shown is the phase controller's default: this sub-topic has no load entry.
    verifyShows(*window.Picture1, {"500R"});
    // No charge ramp runs through the graph's caption.
    verifyShows(*window.Picture1, {"Capacitor charge."});
    // The caption has been confirmed as drawn just above, so an empty list here speaks of a
    // caption that is really in the picture.
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {"Capacitor charge."});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestScr::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        SCR& window = fixture.openPosition(BasicPosition + k);
        QVERIFY(saveScreenshot(window, QStringLiteral("scr_%1").arg(k)));
    }
}

// The cells must follow the order of the columns that addLongValueColumns() sets up. The test
// itself fetches only the position; the other cells are left to crowdingAfterEntry(), which is
// handed nothing but the window and its picture.
void TestScr::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    QTest::newRow("time delay, huge R1")
        << 159 << 0 << huge << QString() << QStringLiteral("1.234568E+29R")
        << QStringList{QStringLiteral("D1")} << true;
    QTest::newRow("time delay, tiny R1")
        << 159 << 0 << tiny << QString() << QStringLiteral("1.234568E-29R")
        << QStringList{QStringLiteral("D1")} << true;
    QTest::newRow("triac, tiny R1")
        << 161 << 0 << tiny << QString() << QStringLiteral("1.234568E-29R")
        << QStringList{QStringLiteral("G")} << true;
}

// A long R1 value stays clear of the LED and of the diac's lead to the gate.
void TestScr::longValuesStandClearOfTheirNeighbours() {
    QFETCH(int, position);
    Fixture fixture;
    SCR& window = fixture.openPosition(position);
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

KORVANE_TEST_MAIN(TestScr)
#include "tst_scr.moc"
