// The types of switching window opened through the contents and worked through its action
// buttons and the value-entry dialog: the push switch, the change-over switch, the stair-case
// switches and the relay keeping their state across redraws, the heater's three settings, and
// screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/electrical_fundamentals/SwitchTypes.h"
#include "topics/electrical_fundamentals/switch_calculations.h"

#include <QTest>

namespace {

// The other sub-topics are reached by adding 1 to 4 to this position, so a change in the order of
// the contents needs only this number changed, provided the five stay together and in order.
constexpr int PushSwitchPosition = 28; // sub-topic 0 of the types of switching topic

using SwitchTypesFixture = korvane::test::TopicFixture<SwitchTypes>;

// Pending events are run before returning, so that callers read captions and printed texts after
// the work queued by the click has been handled.
void click(SwitchTypes& window, int trigger) {
    window.Trigger[trigger].Click();
    vb::test::runPendingEvents();
}

// The list lookup matches a complete printed text, not a part of one, so the expected string must
// be exactly what was printed as one piece.
bool pictureShows(const SwitchTypes& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

} // namespace

// Each test that needs a window opens its own through a local fixture, so clicks and entries in
// one test do not reach the window of the next.
class TestSwitchTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculations();
    void pushSwitchClosesAndReleases();
    void changeOverSwitchesTheLoad();
    void stairCaseLampFollowsEverySwitch();
    void relayKeepsItsStateAcrossARedraw();
    void heaterSettings();
    void choosingASubTopicAgainRestoresTheDefaults();
    void aLongBatteryVoltageStandsClearOfTheLamp_data();
    void aLongBatteryVoltageStandsClearOfTheLamp();
    void screenshots();
};

// Checks the numbers behind the drawings without a window. For the lamp, 9/(25 + 2) = 0.3333A and
// 9 - 0.6667 = 8.3333V, both inexact in a float, hence the tolerances.
void TestSwitchTypes::calculations() {
    const LoadedBattery lamp = loadBattery(9, 25);
    QVERIFY(qAbs(lamp.current - 1.0f / 3) < 1e-6f);
    QVERIFY(qAbs(lamp.terminalVoltage - 8.3333f) < 1e-3f);
    QCOMPARE(heaterPower(HeatSetting::Low, 250, 62.5f).power, 500.0);
    QCOMPARE(heaterPower(HeatSetting::Med, 250, 62.5f).power, 1000.0);
    QCOMPARE(heaterPower(HeatSetting::High, 250, 62.5f).equivalentResistance, 31.25f);
    QCOMPARE(heaterPower(HeatSetting::High, 250, 62.5f).power, 2000.0);
}

void TestSwitchTypes::pushSwitchClosesAndReleases() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition);
    QCOMPARE(window.Caption(), QStringLiteral("TYPES OF SWITCHING: Push Switch"));
    QCOMPARE(ToolbarMask[SwitchTypes::FormNumber], 15);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Close S1"));
    QVERIFY(window.Trigger[0].Visible());
    // This sub-topic uses one action button; the other three must be hidden, not merely disabled.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!window.Trigger[k].Visible());
    QVERIFY(pictureShows(window, QStringLiteral("I = 0µA")));
    // In the box the fraction's two parts are read back as neighbouring texts with no slash, so
    // 0/42 appears here as 0 42.
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("Circuit Current = 0 42 = 0 = 0µA"));

    // The caption names what the next click will do, so it changes to Release once the switch is
    // closed. The bulb then has the full 9V across its 42 ohms.
    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release S1"));
    QVERIFY(pictureShows(window, QStringLiteral("I = 214.29mA")));
    QCOMPARE(printedLine(*window.Calcbox),
             QStringLiteral("Circuit Current = 9 42 = 0.21429 = 214.29mA"));
    click(window, 0);
    QVERIFY(pictureShows(window, QStringLiteral("I = 0µA")));
}

// The button names the load it would switch to. The window opens on the 25 ohm lamp, so the
// caption is Buzzer, and after the click it is Lamp while the figures are those of the 3.25 ohm
// buzzer.
void TestSwitchTypes::changeOverSwitchesTheLoad() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + 1);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Buzzer"));
    QVERIFY(pictureShows(window, QStringLiteral("Circuit Current I = 333.33mA")));
    QVERIFY(pictureShows(window, QStringLiteral("Loaded battery voltage PD = 8.33V")));
    QVERIFY(
        printedTexts(*window.Calcbox).contains(QStringLiteral("E = 0.333 × (25 + 2) = 9 = 9V")));
    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Lamp"));
    QVERIFY(pictureShows(window, QStringLiteral("Circuit Current I = 1.71A")));
    QVERIFY(pictureShows(window, QStringLiteral("Loaded battery voltage PD = 5.57V")));
}

// Flipping any one switch must change the lamp, so two flips bring it back. The test compares
// against the state found on opening instead of assuming which way the switches start.
void TestSwitchTypes::stairCaseLampFollowsEverySwitch() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + 2);
    QCOMPARE(ToolbarMask[SwitchTypes::FormNumber], 7);
    for (int k = 0; k <= 3; ++k)
        QVERIFY(window.Trigger[k].Visible() && window.Trigger[k].Enabled());
    QCOMPARE(window.Trigger[3].Caption(), QStringLiteral("Changeover"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Intermediate"));
    const auto opening = window.SwitchStates;
    const std::int16_t lamp = window.StairLampOff;

    // Buttons and switches are numbered in opposite directions: button 3 works switch 0 and button
    // 0 works switch 3.
    click(window, 3); // the leftmost button operates A
    QCOMPARE(window.SwitchPosition, std::int16_t{0});
    // A switch state alternates between 0 and -1, so the expected value is the opposite of the
    // opening one.
    QCOMPARE(window.SwitchStates[0], static_cast<std::int16_t>(opening[0] == 0 ? -1 : 0));
    QVERIFY(window.StairLampOff != lamp);
    click(window, 0); // the rightmost operates D
    QCOMPARE(window.SwitchPosition, std::int16_t{3});
    QCOMPARE(window.StairLampOff, lamp);
    // Redrawing (a resize) shows the same switches.
    const auto afterClicks = window.SwitchStates;
    // Changing the width forces a redraw without any click. Drawing must only read the switch
    // states; if it toggled or reset them, the two comparisons below would fail.
    window.resize(window.width() + 30, window.height());
    vb::test::runPendingEvents();
    QCOMPARE(window.SwitchStates, afterClicks);
    QCOMPARE(window.StairLampOff, lamp);
    // This sub-topic has no calculation, so the box must hold no text.
    QVERIFY(printedLine(*window.Calcbox).isEmpty());
}

// Element 4 of SwitchStates holds the relay's state, with -1 while S1 is pressed. The caption must
// follow it.
void TestSwitchTypes::relayKeepsItsStateAcrossARedraw() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + 3);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Press S1"));
    click(window, 0);
    QCOMPARE(window.SwitchStates[4], std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release S1"));
    window.resize(window.width() + 30, window.height());
    vb::test::runPendingEvents();
    // Calling results directly repeats the drawing step once more; it too must leave the relay and
    // its caption as they were.
    window.results();
    QCOMPARE(window.SwitchStates[4], std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release S1"));
    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Press S1"));
}

void TestSwitchTypes::heaterSettings() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + 4);
    QCOMPARE(window.Caption(), QStringLiteral("TYPES OF SWITCHING: Three-level Switch"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("ON"));
    // The three setting buttons are visible from the start but stay disabled until the heater is
    // switched on.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(window.Trigger[k].Visible() && !window.Trigger[k].Enabled());
    // The calculations box lists all three settings at once, even while the heater is off. The
    // shorter power strings are whole printed texts there, separate from the fraction before them.
    const QStringList calcs = printedTexts(*window.Calcbox);
    for (const char* expected :
         {"Requiv = 62.50 × 2  = 125 = 125R", "Requiv = 62.50 = 62.50R",
          "Requiv = 62.50 × 0.5  = 31.25 = 31.25R", "= 500W", "= 1000 = 1kW", "= 2000 = 2kW"})
        QVERIFY2(calcs.contains(QString::fromUtf8(expected)),
                 qPrintable(QString::fromUtf8(expected) + " in " + calcs.join('|')));
    // No setting is chosen yet, so the picture shows no equivalent resistance. The joined line is
    // searched here, which finds the word inside any longer text.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("Requiv")));

    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("OFF"));
    QVERIFY(window.Trigger[2].Enabled());
    // The expected texts are UTF-8 literals because of the × sign; they are converted before
    // comparing and also serve directly as failure messages.
    struct Case {
        int trigger;
        const char* requiv;
        const char* power;
    };
    // High has to come last: the checks after switching off expect its text to be still on the
    // picture.
    for (const Case& setting :
         {Case{1, "Requiv = Re1 × 2 = 125R", "= 500W"}, Case{2, "Requiv = Re1 = 62.50R", "= 1kW"},
          Case{3, "Requiv = Re1 × 0.5 = 31.25R", "= 2kW"}}) {
        click(window, setting.trigger);
        QVERIFY2(pictureShows(window, QString::fromUtf8(setting.requiv)), setting.requiv);
        QVERIFY2(pictureShows(window, QString::fromUtf8(setting.power)), setting.power);
    }
    // Switched off, the chosen setting stays drawn and the setting buttons are disabled.
    click(window, 0);
    QVERIFY(pictureShows(window, QStringLiteral("Requiv = Re1 × 0.5 = 31.25R")));
    QVERIFY(!window.Trigger[3].Enabled());
}

void TestSwitchTypes::choosingASubTopicAgainRestoresTheDefaults() {
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + 4);
    // The entry for field 0 replaces the 250V supply. On the low setting the power becomes 100 ×
    // 100/125 = 80W, which proves that the entry took effect before the reset is tested.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 80W")));
    click(window, 0);
    // Opening the same position again must undo both the typed supply and the ON click: the supply
    // returns to 250V, the heater is off and no setting stays selected.
    fixture.openPosition(PushSwitchPosition + 4);
    QCOMPARE(window.values.SupplyVoltage, 250.0f);
    QCOMPARE(window.values.SwitchOn, std::int16_t{0});
    QCOMPARE(window.SwitchPosition, std::int16_t{0});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("ON"));
}

// A battery voltage typed with all its figures is as wide as a field's text gets: it stands
// right of the battery where the room before the lamp holds it, else left of the battery.
void TestSwitchTypes::aLongBatteryVoltageStandsClearOfTheLamp_data() {
    // The sub-topic number is an offset from PushSwitchPosition, so 0 is the push switch and 1 the
    // change-over circuit.
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("entry");
    QTest::newRow("push switch, huge") << 0 << korvane::test::fullFigureHuge();
    QTest::newRow("change-over, huge") << 1 << korvane::test::fullFigureHuge();
    QTest::newRow("change-over, tiny") << 1 << korvane::test::fullFigureTiny();
}

void TestSwitchTypes::aLongBatteryVoltageStandsClearOfTheLamp() {
    QFETCH(int, subTopic);
    QFETCH(QString, entry);
    SwitchTypesFixture fixture;
    SwitchTypes& window = fixture.openPosition(PushSwitchPosition + subTopic);
    // The number before the equals sign selects the field, here the battery voltage. The result is
    // checked so that a refused entry cannot pass as a good layout.
    QVERIFY(korvane::test::enterEntries(window, {QStringLiteral("0=") + entry}));
    // The layout check returns a list of descriptions, and an empty list means the text fits.
    // Joining them puts every fault found into one failure message.
    const QStringList faults = korvane::test::fullFigureLayoutFaults(*window.Picture1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestSwitchTypes::screenshots() {
    SwitchTypesFixture fixture;
    for (int k = 0; k < 5; ++k) {
        SwitchTypes& window = fixture.openPosition(PushSwitchPosition + k);
        // The push switch, the change-over switch and the relay are pictured after one click; the
        // stair-case circuit is pictured as it opens.
        if (k == 0 || k == 1 || k == 3)
            click(window, 0);
        // The order matters: the heater must be switched on first, since the setting buttons are
        // disabled while it is off. Button 3 then selects the high setting.
        if (k == 4) {
            click(window, 0);
            click(window, 3);
        }
        // Each sub-topic gives two images, the whole window and the calculations box alone, for
        // example switch_types_0 and switch_types_0_calcs.
        const QString name = QStringLiteral("switch_types_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestSwitchTypes)
#include "tst_switch_types.moc"
