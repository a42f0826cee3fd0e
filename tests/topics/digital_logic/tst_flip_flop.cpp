// The flip-flops window opened by its name (the contents has no entry for it): the RS tables
// of states, the clocked latches, the clock pulse ticked by hand through the T type, the
// master-slave and the JK, the timers stopping, and screenshots.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/forms/timer.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/digital_logic/FlipFlop.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

using Fixture = korvane::test::TopicFixture<FlipFlop>;

QStringList texts(const FlipFlop& window) {
    return printedTexts(*window.Picture1);
}

void click(FlipFlop& window, int index) {
    korvane::test::clickButton(window.Trigger[index]);
    vb::test::runPendingEvents();
}

void resize(FlipFlop& window) {
    window.SetWidth(window.Width() - 40);
    vb::test::runPendingEvents();
}

// The window draws with its logical space moved 50 right and stretched 1.28 down.
constexpr double DrawingXOffset = 50;
constexpr double DrawingYScale = 1.28;

// The row of the table of states printed in the highlight colour, its terms in order across
// the table, and whether each lies inside the table's border.
struct Highlight {
    QString row;
    bool insideTable = true;
};
Highlight highlightedRow(const FlipFlop& window, int colour) {
    constexpr double TableLeft = 423;
    constexpr double TableRight = 563;
    std::vector<vb::TextShape> terms;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        const double y = text.topLeft.y() / DrawingYScale;
        const double left = text.topLeft.x() - DrawingXOffset;
        const bool inRows = y >= 50 && y <= 110;
        const bool inColumns = left + text.width > TableLeft && left < TableRight;
        if (inRows && inColumns && text.colour == vb::standardColour(colour))
            terms.push_back(text);
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const auto& a, const auto& b) { return a.topLeft.x() < b.topLeft.x(); });
    Highlight highlight;
    QStringList row;
    for (const vb::TextShape& term : terms) {
        row << term.text;
        const double left = term.topLeft.x() - DrawingXOffset;
        highlight.insideTable =
            highlight.insideTable && left >= TableLeft && left + term.width <= TableRight;
    }
    highlight.row = row.join(QLatin1Char('-'));
    return highlight;
}

// The logic level (a "0" or "1") drawn last at the drawing's point (x, y).
QString levelAt(const FlipFlop& window, double x, double y) {
    const QPointF at(x + DrawingXOffset, y * DrawingYScale);
    QString level;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        const QPointF centre = text.topLeft + QPointF(text.width / 2, text.height / 2);
        const bool digit = text.text == QStringLiteral("0") || text.text == QStringLiteral("1");
        if (digit && std::abs(centre.x() - at.x()) < 16 && std::abs(centre.y() - at.y()) < 16)
            level = text.text;
    }
    return level;
}

// One full clock pulse, both ticks.
void pulse(FlipFlop& window) {
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(window.Timer2->TriggerTick());
}

} // namespace

class TestFlipFlop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rsTablesOfStates_data();
    void rsTablesOfStates();
    void clockedLatchesShowUnknownWhileTheClockIsLow();
    void tTypeChangesOncePerPulseAtTheTrailingEdge();
    void masterSlavePulseAndDisallowedStates();
    void jkFirstTogglePulseShowsTheGatesThatSetIt();
    void jkKeepsItsMasterAndSlaveBits();
    void timersStopOnDeactivationAndInOtherSubTopics();
    void jkPulseCutShortStillToggles_data();
    void jkPulseCutShortStillToggles();
    void screenshots();
};

void TestFlipFlop::rsTablesOfStates_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("wordCount");
    // The set-up leaves the first level flag at 1: R in the NAND latch, S in the NOR.
    QTest::newRow("NAND reset") << 0 << QList<int>{} << "0-1-0-1" << 1 << "" << 0;
    QTest::newRow("NAND forced") << 0 << QList<int>{0} << "1-1-1-1" << 1 << "Forced logic 1" << 2;
    QTest::newRow("NAND set") << 0 << QList<int>{0, 1} << "1-0-1-0" << 1 << "" << 0;
    QTest::newRow("NAND hold") << 0 << QList<int>{1} << "0-0-no change" << 1 << "No change" << 1;
    QTest::newRow("NOR set") << 1 << QList<int>{} << "1-0-1-0" << 4 << "" << 0;
    QTest::newRow("NOR forced") << 1 << QList<int>{1} << "1-1-0-0" << 4 << "Forced logic 0" << 2;
    QTest::newRow("NOR hold") << 1 << QList<int>{0} << "0-0-no change" << 4 << "Opposite to Q" << 1;
}

void TestFlipFlop::rsTablesOfStates() {
    QFETCH(int, subTopic);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, row);
    QFETCH(int, highlight);
    QFETCH(QString, words);
    QFETCH(int, wordCount);
    Fixture fixture;
    FlipFlop& window = fixture.openByName(subTopic);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Set"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Reset"));
    QVERIFY(!window.Trigger[2].Visible());
    QCOMPARE(int(ToolbarMask[FlipFlop::FormNumber]), 7);
    for (const int index : clicks)
        click(window, index);
    const Highlight shown = highlightedRow(window, highlight);
    QCOMPARE(shown.row, row);
    QVERIFY(shown.insideTable);
    if (wordCount > 0)
        QCOMPARE(texts(window).count(words), wordCount);
    else
        QVERIFY(!texts(window).contains(QStringLiteral("No change")));
}

void TestFlipFlop::clockedLatchesShowUnknownWhileTheClockIsLow() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(2);
    QCOMPARE(window.Caption(), QStringLiteral("FLIP FLOPS: Clocked RS Flip-flop"));
    QCOMPARE(window.Trigger[2].Caption(), QStringLiteral("Clock"));
    QCOMPARE(texts(window).count(QStringLiteral("?")), 2);
    click(window, 2); // the clock to 1: set
    QCOMPARE(texts(window).count(QStringLiteral("?")), 0);
    QVERIFY(!window.Timer1->Enabled());
    click(window, 1); // R too: both outputs forced to 0
    QCOMPARE(texts(window).count(QStringLiteral("?")), 0);
    click(window, 0); // only R: reset
    QCOMPARE(texts(window).count(QStringLiteral("?")), 0);
    click(window, 1); // neither: no change can be told
    QCOMPARE(texts(window).count(QStringLiteral("?")), 2);

    fixture.openByName(3);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Data"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Clock"));
    QCOMPARE(texts(window).count(QStringLiteral("?")), 2);
    click(window, 1);
    QCOMPARE(texts(window).count(QStringLiteral("?")), 0);
}

void TestFlipFlop::tTypeChangesOncePerPulseAtTheTrailingEdge() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(4);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Toggle"));
    QCOMPARE(window.InputA, std::int16_t(-1));
    QCOMPARE(window.InputC, std::int16_t(0)); // Q at 1
    resize(window);
    QCOMPARE(window.InputC, std::int16_t(0)); // a redraw changes nothing

    const QStringList before = texts(window);
    click(window, 0);
    QCOMPARE(texts(window), before); // nothing until the rising edge
    QVERIFY(window.Timer1->Enabled());
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(texts(window).contains(QStringLiteral("Toggle Clock Pulse.")));
    QVERIFY(!window.Timer1->Enabled() && window.Timer2->Enabled());
    QCOMPARE(window.InputC, std::int16_t(0));
    resize(window); // between the edges
    QCOMPARE(window.InputC, std::int16_t(0));
    QVERIFY(window.Timer2->TriggerTick());
    QCOMPARE(window.InputC, std::int16_t(-1)); // Q 1 -> 0
    QCOMPARE(window.InputA, std::int16_t(0));
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
    resize(window);
    QCOMPARE(window.InputC, std::int16_t(-1));

    click(window, 0);
    pulse(window);
    QCOMPARE(window.InputC, std::int16_t(0)); // back to Q 1
}

void TestFlipFlop::masterSlavePulseAndDisallowedStates() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(5);
    QVERIFY(window.Trigger[2].Enabled());
    QVERIFY(!texts(window).contains(QStringLiteral("Clock pulse.")));
    click(window, 2);
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(texts(window).contains(QStringLiteral("Clock pulse.")));
    QCOMPARE(levelAt(window, 250, 75), QStringLiteral("1")); // the master set
    QCOMPARE(levelAt(window, 250, 153), QStringLiteral("0"));
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(texts(window).contains(QStringLiteral("Inverted clock pulse.")));
    QCOMPARE(levelAt(window, 490, 92), QStringLiteral("1"));
    QCOMPARE(levelAt(window, 490, 135), QStringLiteral("0"));
    resize(window); // between pulses the outputs show no levels
    QVERIFY(!texts(window).contains(QStringLiteral("Clock pulse.")));

    // S = R = 0 may be clocked: it holds the outputs.
    click(window, 0);
    QVERIFY(window.Trigger[2].Enabled());
    QVERIFY(!texts(window).contains(QStringLiteral("(1,1 is a disallowed state.)")));
    click(window, 2);
    pulse(window);
    QCOMPARE(levelAt(window, 490, 92), QStringLiteral("1"));
    QCOMPARE(levelAt(window, 490, 135), QStringLiteral("0"));
    click(window, 1); // S = 0, R = 1: reset
    click(window, 2);
    pulse(window);
    QCOMPARE(levelAt(window, 250, 75), QStringLiteral("0"));
    QCOMPARE(levelAt(window, 490, 92), QStringLiteral("0"));
    QCOMPARE(levelAt(window, 490, 135), QStringLiteral("1"));
    click(window, 0); // S = R = 1: the one state the latch must not be clocked in
    QVERIFY(texts(window).contains(QStringLiteral("(1,1 is a disallowed state.)")));
    QVERIFY(!window.Trigger[2].Enabled());
    fixture.openByName(5);
    QVERIFY(window.Trigger[2].Enabled());
}

// The first toggle pulse of a new window: the J gate sets the master (S = 1, R = 0), which
// is what the master's Q and then the output show.
void TestFlipFlop::jkFirstTogglePulseShowsTheGatesThatSetIt() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(6);
    click(window, 1); // J = K = 1
    click(window, 2);
    QVERIFY(window.Timer1->TriggerTick());
    for (const bool trailing : {false, true}) {
        QCOMPARE(levelAt(window, 165, 75), QStringLiteral("1"));
        QCOMPARE(levelAt(window, 165, 135), QStringLiteral("0"));
        QCOMPARE(levelAt(window, 320, 75), QStringLiteral("1"));
        QCOMPARE(levelAt(window, 320, 135), QStringLiteral("0"));
        if (trailing) {
            QCOMPARE(levelAt(window, 545, 75), QStringLiteral("1"));
            QCOMPARE(levelAt(window, 545, 135), QStringLiteral("0"));
        } else {
            QVERIFY(window.Timer2->TriggerTick());
        }
    }
    // The next pulse resets through the K gate.
    click(window, 2);
    pulse(window);
    QCOMPARE(levelAt(window, 165, 75), QStringLiteral("0"));
    QCOMPARE(levelAt(window, 165, 135), QStringLiteral("1"));
    QCOMPARE(levelAt(window, 545, 75), QStringLiteral("0"));
}

void TestFlipFlop::jkKeepsItsMasterAndSlaveBits() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(6);
    QVERIFY(texts(window).contains(QStringLiteral("Clocked R-S Flip-flop.")));
    click(window, 1); // J = K = 1
    QVERIFY(texts(window).contains(QStringLiteral("Output Toggles.")));
    // A new window's toggle pulses show 1, 0, 1 at the output (its last two levels, Q and
    // NOT Q).
    for (const std::int16_t expected : {-1, 0, -1}) {
        click(window, 2);
        pulse(window);
        QCOMPARE(window.ToggleState[0], expected);
        QCOMPARE(window.ToggleState[1], expected);
        const QStringList shown = texts(window);
        QCOMPARE(shown.at(shown.size() - 2),
                 expected != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    click(window, 0); // J = 0, K = 1: reset
    click(window, 2);
    pulse(window);
    QCOMPARE(window.ToggleState[1], std::int16_t(0));
    click(window, 1); // J = K = 0: hold
    QVERIFY(texts(window).contains(QStringLiteral("No change both AND gates inhibited.")));
    click(window, 2);
    pulse(window);
    QCOMPARE(window.ToggleState[1], std::int16_t(0));
    // The bits survive a set-up; J = 1, K = 0 then sets.
    fixture.openByName(6);
    QCOMPARE(window.ToggleState[1], std::int16_t(0));
    click(window, 2);
    pulse(window);
    QCOMPARE(window.ToggleState[1], std::int16_t(-1));
}

void TestFlipFlop::timersStopOnDeactivationAndInOtherSubTopics() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(6);
    click(window, 2);
    QVERIFY(window.Timer1->TriggerTick());
    fixture.addLoggingForm(QStringLiteral("Other"), vb::Form::Kind::Child);
    fixture.registry.form(QStringLiteral("Other"))->Show();
    vb::test::runPendingEvents();
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());

    window.Show();
    vb::test::runPendingEvents();
    click(window, 2);
    QVERIFY(window.Timer1->TriggerTick());
    fixture.openByName(1);
    const QStringList before = texts(window);
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(!window.Timer2->Enabled());
    QCOMPARE(texts(window), before);
}

void TestFlipFlop::jkPulseCutShortStillToggles_data() {
    QTest::addColumn<bool>("risingEdgeDrawn");
    QTest::newRow("cut before the rising edge") << false;
    QTest::newRow("cut between the edges") << true;
}

// A clock pulse cut short by turning to another window completes at once, so that with
// J = K = 1 the output toggles on every pulse, the cut one included.
void TestFlipFlop::jkPulseCutShortStillToggles() {
    QFETCH(bool, risingEdgeDrawn);
    Fixture fixture;
    FlipFlop& window = fixture.openByName(6);
    click(window, 1); // J = K = 1
    QList<std::int16_t> outputs;
    const auto fullPulse = [&] {
        click(window, 2);
        pulse(window);
        outputs.append(window.ToggleState[1]);
    };
    fullPulse();
    fullPulse();
    click(window, 2);
    if (risingEdgeDrawn)
        QVERIFY(window.Timer1->TriggerTick());
    fixture.addLoggingForm(QStringLiteral("Other"), vb::Form::Kind::Child);
    fixture.registry.form(QStringLiteral("Other"))->Show();
    vb::test::runPendingEvents();
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
    outputs.append(window.ToggleState[1]);
    window.Show();
    vb::test::runPendingEvents();
    fullPulse();
    fullPulse();
    QCOMPARE(outputs, (QList<std::int16_t>{-1, 0, -1, 0, -1}));
}

void TestFlipFlop::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 7; ++k) {
        FlipFlop& window = fixture.openByName(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_%1").arg(k)));
    }
    FlipFlop& window = fixture.openByName(4);
    click(window, 0);
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_4_rising")));
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_4_trailing")));
    fixture.openByName(5);
    click(window, 2);
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_5_rising")));
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_5_trailing")));
    fixture.openByName(6);
    click(window, 1);
    click(window, 2);
    pulse(window);
    QVERIFY(saveScreenshot(window, QStringLiteral("flip_flop_6_toggled")));
}

KORVANE_TEST_MAIN(TestFlipFlop)
#include "tst_flip_flop.moc"
