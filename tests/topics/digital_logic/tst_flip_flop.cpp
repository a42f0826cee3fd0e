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

// The row of the table of states printed last, in the highlight colour, and that colour.
struct Highlight {
    QString row;
    bool inColour = false;
};
Highlight highlightedRow(const FlipFlop& window, int colour) {
    const std::vector<vb::TextShape> shapes = window.Picture1->drawList().texts();
    std::size_t title = 0;
    while (title < shapes.size() && shapes[title].text != QStringLiteral("Table of States"))
        ++title;
    // After the title: four header terms and four rows of four terms.
    const std::size_t first = title + 1 + 4 + 16;
    if (first + 4 > shapes.size())
        return {};
    Highlight highlight{{}, true};
    QStringList terms;
    for (std::size_t k = first; k < first + 4; ++k) {
        terms << shapes[k].text;
        highlight.inColour = highlight.inColour && shapes[k].colour == vb::standardColour(colour);
    }
    highlight.row = terms.join(QLatin1Char('-'));
    return highlight;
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
    void jkKeepsItsMasterAndSlaveBits();
    void timersStopOnDeactivationAndInOtherSubTopics();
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
    QTest::newRow("NAND hold") << 0 << QList<int>{1} << "0-0-no-change" << 1 << "No change" << 1;
    QTest::newRow("NOR set") << 1 << QList<int>{} << "1-0-1-0" << 4 << "" << 0;
    QTest::newRow("NOR forced") << 1 << QList<int>{1} << "1-1-0-0" << 4 << "Forced logic 0" << 2;
    QTest::newRow("NOR hold") << 1 << QList<int>{0} << "0-0-no-change" << 4 << "Opposite to Q" << 1;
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
    QVERIFY(shown.inColour);
    if (wordCount > 0)
        QCOMPARE(texts(window).count(words), wordCount);
    else
        QVERIFY(!texts(window).contains(QStringLiteral("No change")));
}

void TestFlipFlop::clockedLatchesShowUnknownWhileTheClockIsLow() {
    Fixture fixture;
    FlipFlop& window = fixture.openByName(2);
    QCOMPARE(window.Caption(), QStringLiteral("FLIP FLOPS:   Clocked RS Flip-flop."));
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
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(texts(window).contains(QStringLiteral("Inverted clock pulse.")));
    resize(window); // between pulses the outputs show no levels
    QVERIFY(!texts(window).contains(QStringLiteral("Clock pulse.")));

    click(window, 1); // S = R = 1
    QVERIFY(texts(window).contains(QStringLiteral("(0,0 and 1,1 are disallowed states.)")));
    QVERIFY(!window.Trigger[2].Enabled());
    click(window, 0); // S = 0, R = 1
    QVERIFY(window.Trigger[2].Enabled());
    click(window, 1); // S = R = 0
    QVERIFY(!window.Trigger[2].Enabled());
    fixture.openByName(5);
    QVERIFY(window.Trigger[2].Enabled());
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
