// The logic interfacing window opened by its name (the contents has no entry for it): each
// sub-topic's switched states and values, the reset at every set-up, the action buttons
// shown, and screenshots.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/digital_logic/LogicInterfacing.h"

#include <QTest>

namespace {

using Fixture = korvane::test::TopicFixture<LogicInterfacing>;

// Matches one printed text in full, so "3V" is not satisfied by a longer text that merely contains
// it.
bool shows(const LogicInterfacing& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// Searches inside the printed line, for wording or values that are only part of what was printed.
bool showsPart(const LogicInterfacing& window, const QString& text) {
    return printedLine(*window.Picture1).contains(text);
}

// Runs the pending events before returning, so the caller can read the picture and captions
// straight after the click.
void click(LogicInterfacing& window, int index) {
    korvane::test::clickButton(window.Trigger[index]);
    vb::test::runPendingEvents();
}

} // namespace

// Each test body builds its own fixture, opens the window at a sub-topic from 0 to 3 (buffer
// stage, driver, CMOS input, clock generator) and switches states through the Trigger buttons.
// Results are read back from the texts printed in Picture1 and from the button captions, so the
// tests cover the path from a click to the redrawn picture.
class TestLogicInterfacing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bufferStageSwitchesTheSounder();
    void driverOutputIsLowOnlyForBothInputsHigh_data();
    void driverOutputIsLowOnlyForBothInputsHigh();
    void cmosInputStates();
    void clockFrequencies();
    void setUpResetsTheStatesAndButtons();
    void resizeKeepsTheState();
    void screenshots();
};

void TestLogicInterfacing::bufferStageSwitchesTheSounder() {
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(0);
    QCOMPARE(window.Caption(), QStringLiteral("LOGIC INTERFACING: Logic Buffer Stage"));
    QVERIFY(shows(window, QStringLiteral("Voltage across R1 = 0V")));
    QVERIFY(!showsPart(window, QStringLiteral("Sound would continue")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Schmitt Input 0"));
    // The cast gives QCOMPARE the same type on both sides.
    QCOMPARE(int(ToolbarMask[LogicInterfacing::FormNumber]), 7);

    click(window, 0);
    QVERIFY(shows(window, QStringLiteral("Voltage across R1 = 5V - 1.4V = 3.6V")));
    QVERIFY(shows(window, QStringLiteral("1.4V")));
    QVERIFY(showsPart(window, QStringLiteral("Sound would continue")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Schmitt Input 1"));
    // A second click returns to the first state, which shows that the button alternates between
    // two states.
    click(window, 0);
    QVERIFY(shows(window, QStringLiteral("Voltage across R1 = 0V")));
}

void TestLogicInterfacing::driverOutputIsLowOnlyForBothInputsHigh_data() {
    QTest::addColumn<int>("clicksA");
    QTest::addColumn<int>("clicksB");
    QTest::addColumn<QString>("output");
    // The set-up leaves A at 1 and B at 0.
    QTest::newRow("A 1 B 0") << 0 << 0 << QStringLiteral("1");
    // One click flips an input, so the click counts follow from the starting levels: B needs one
    // to reach 1, and A needs one to reach 0.
    QTest::newRow("A 1 B 1") << 0 << 1 << QStringLiteral("0");
    QTest::newRow("A 0 B 1") << 1 << 1 << QStringLiteral("1");
    QTest::newRow("A 0 B 0") << 1 << 0 << QStringLiteral("1");
}

void TestLogicInterfacing::driverOutputIsLowOnlyForBothInputsHigh() {
    QFETCH(int, clicksA);
    QFETCH(int, clicksB);
    QFETCH(QString, output);
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(1);
    QVERIFY(window.Trigger[1].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Input A"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Input B"));
    for (int k = 0; k < clicksA; ++k)
        click(window, 0);
    for (int k = 0; k < clicksB; ++k)
        click(window, 1);
    // The levels are drawn input A, input B, then the gate output.
    const QStringList texts = printedTexts(*window.Picture1);
    // The anchored pattern keeps only texts that are exactly one digit, 0 or 1, and drops labels
    // that merely contain one.
    const QStringList levels = texts.filter(QRegularExpression(QStringLiteral("^[01]$")));
    // Guards the lookups below, which count back from the end and would go out of range with fewer
    // than three levels.
    QVERIFY(levels.size() >= 3);
    QCOMPARE(levels.last(), output);
    // A starts at 1, so no clicks means 1; B starts at 0, so one click means 1.
    QCOMPARE(levels.at(levels.size() - 3),
             clicksA == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(levels.at(levels.size() - 2),
             clicksB == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestLogicInterfacing::cmosInputStates() {
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(2);
    QVERIFY(!window.Trigger[1].Visible());
    // The resistor gets the input less 0.6V: 15 - 0.6 = 14.40V, and after the click 3 - 0.6 =
    // 2.40V.
    QVERIFY(showsPart(window, QStringLiteral("14.40mA")));
    QVERIFY(showsPart(window, QStringLiteral("14.40V")));
    QVERIFY(shows(window, QStringLiteral("15V")));
    // The caption names the input a click would switch to, not the present one, unlike the buffer
    // stage's button, which names the current state.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("3V Input"));
    click(window, 0);
    QVERIFY(showsPart(window, QStringLiteral("2.40mA")));
    QVERIFY(showsPart(window, QStringLiteral("2.40V")));
    QVERIFY(shows(window, QStringLiteral("3V")));
    // The old reading must be gone, so the redraw has to replace the earlier texts and not add to
    // them.
    QVERIFY(!showsPart(window, QStringLiteral("14.40")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("15V Input"));
}

void TestLogicInterfacing::clockFrequencies() {
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(3);
    // The frequency is 1 / (R1 × C1): 10M × 250nF = 2.5s, hence 0.4Hz.
    QVERIFY(shows(window, QStringLiteral("Frequency = 400mHz")));
    QVERIFY(shows(window, QStringLiteral("R1 = 10M")));
    QVERIFY(shows(window, QStringLiteral("C1 = 250nF")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("R1 = 56kOhms"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("C1 = 1µF"));
    click(window, 0);
    // Only R1 has changed: 56k × 250nF = 0.014s, hence 71.43Hz.
    QVERIFY(shows(window, QStringLiteral("Frequency = 71.43Hz")));
    click(window, 1);
    // The clicks add up, so both new values now apply: 56k × 1µF = 0.056s, hence 17.86Hz.
    QVERIFY(shows(window, QStringLiteral("Frequency = 17.86Hz")));
    QVERIFY(shows(window, QStringLiteral("R1 = 56k")));
    QVERIFY(shows(window, QStringLiteral("C1 = 1µF")));
    QVERIFY(showsPart(window, QStringLiteral("56000 × 0.000001")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("R1 = 10MOhms"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("C1 = 250nF"));
}

void TestLogicInterfacing::setUpResetsTheStatesAndButtons() {
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(3);
    click(window, 0);
    click(window, 1);
    // Both values were switched above, so 400mHz can return only if the set-up restores R1 and C1
    // together. The window reference stays in use, which relies on the same window being reopened.
    fixture.openByName(3);
    QVERIFY(shows(window, QStringLiteral("Frequency = 400mHz")));
    fixture.openByName(0);
    QVERIFY(shows(window, QStringLiteral("Voltage across R1 = 0V")));
    QVERIFY(!window.Trigger[1].Visible());
    QVERIFY(!window.Trigger[2].Visible());
}

void TestLogicInterfacing::resizeKeepsTheState() {
    Fixture fixture;
    LogicInterfacing& window = fixture.openByName(2);
    click(window, 0);
    // The width change must redraw with the 3V input still selected; going through the set-up
    // again would bring back 15V and 14.40mA.
    window.SetWidth(window.Width() - 100);
    vb::test::runPendingEvents();
    QVERIFY(showsPart(window, QStringLiteral("2.40mA")));
}

void TestLogicInterfacing::screenshots() {
    Fixture fixture;
    // Opening a sub-topic resets it, so the first image shows the starting state and the second
    // the state after one click.
    for (int k = 0; k < 4; ++k) {
        LogicInterfacing& window = fixture.openByName(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("logic_interfacing_%1").arg(k)));
        click(window, 0);
        QVERIFY(saveScreenshot(window, QStringLiteral("logic_interfacing_%1_switched").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestLogicInterfacing)
#include "tst_logic_interfacing.moc"
