// The active transistor circuits window opened through the contents: the condition each
// sub-topic shows, the button that switches it, the condition carried across sub-topics and
// reopening, and screenshots of both conditions of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/transistor_circuits/ActiveTransistorCircuits.h"

#include <QTest>

namespace {

// Sub-topics 0 to 4 therefore open at contents positions 262 to 266.
constexpr int FirstPosition = 262; // sub-topic 0 of the active transistor circuits topic

struct Fixture : korvane::test::TopicFixture<ActiveTransistorCircuits> {
    ActiveTransistorCircuits& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Matches a whole printed text, not part of one: looking for "R" does not find "VR1", and a value
// must be given with its label, as in "Dark = 499.95µV".
bool shows(const ActiveTransistorCircuits& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

} // namespace

// Drives the window as a user would, by opening a sub-topic, clicking Trigger[0] and reading back
// what was printed in the picture and the calculation box. Each test function builds its own
// Fixture and expects to start in the dark or cold condition. Inside one Fixture the condition
// persists, so the number of clicks made so far decides what the next sub-topic shows.
class TestActiveTransistorCircuits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conditionsOfEachSubTopic_data();
    void conditionsOfEachSubTopic();
    void conditionCarriesOverAndSurvivesReopening();
    void theRelayCircuitsVariableResistorIsNamedOnce_data();
    void theRelayCircuitsVariableResistorIsNamedOnce();
    void toolbarNeverOffersTheChart();
    void screenshots();
};

void TestActiveTransistorCircuits::conditionsOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondCaption");
    // The caption names the condition a click will bring, not the one on show: the dark picture,
    // with 12 / 10010000 = 1.20µA, goes with a button reading "Light".
    QTest::newRow("LDR dividers") << 0 << "I = 1.20µA"
                                  << "Light"
                                  << "I = 1.09mA"
                                  << "Dark";
    QTest::newRow("thermistor dividers") << 1 << "Temperature COLD"
                                         << "Hot"
                                         << "Temperature HOT"
                                         << "Cold";
    QTest::newRow("light switch") << 2 << "Dark Junction = 5V"
                                  << "Light"
                                  << "Light Junction = 454.55mV"
                                  << "Dark";
    QTest::newRow("LDR relay") << 3 << "Dark = 499.95µV"
                               << "Light"
                               << "Light = 2.50V"
                               << "Dark";
    QTest::newRow("thermistor switch") << 4 << "Cold = 4.12V"
                                       << "Hot"
                                       << "Hot = 652.17mV"
                                       << "Cold";
}

void TestActiveTransistorCircuits::conditionsOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QString, first);
    QFETCH(QString, firstCaption);
    QFETCH(QString, second);
    QFETCH(QString, secondCaption);
    Fixture fixture;
    ActiveTransistorCircuits& window = fixture.open(subTopic);
    QVERIFY2(shows(window, first), qPrintable(first));
    QCOMPARE(window.Trigger[0].Caption(), firstCaption);
    QVERIFY(!window.Trigger[1].Visible());
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY2(shows(window, second), qPrintable(second));
    // The old text must be gone as well, which shows that the picture was redrawn and not printed
    // over.
    QVERIFY(!shows(window, first));
    QCOMPARE(window.Trigger[0].Caption(), secondCaption);
    QVERIFY(!printedLine(*window.Calcbox).isEmpty());
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());
}

// The relay circuits draw VR1 as a blank white body named beside it: the resistor symbol
// prints no white "R" of its own there, where the wiper's arrow runs.
void TestActiveTransistorCircuits::theRelayCircuitsVariableResistorIsNamedOnce_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("LDR relay") << 3;
    QTest::newRow("thermistor switch") << 4;
}

void TestActiveTransistorCircuits::theRelayCircuitsVariableResistorIsNamedOnce() {
    QFETCH(int, subTopic);
    Fixture fixture;
    const ActiveTransistorCircuits& window = fixture.open(subTopic);
    // Finding VR1 first proves that the circuit was drawn; on an empty picture the check for a
    // missing "R" would pass without meaning anything.
    QVERIFY(shows(window, QStringLiteral("VR1")));
    QVERIFY(!shows(window, QStringLiteral("R")));
}

void TestActiveTransistorCircuits::conditionCarriesOverAndSurvivesReopening() {
    Fixture fixture;
    // A pointer rather than a reference, because the window is unloaded below and the variable
    // must then be set to the newly opened one.
    ActiveTransistorCircuits* window = &fixture.open(0);
    korvane::test::clickButton(window->Trigger[0]);
    fixture.open(1);
    // One condition serves both kinds of sensor: bright, chosen on the LDR page, becomes hot on
    // the thermistor page. The same window is read here, since opening another sub-topic keeps it
    // loaded.
    QVERIFY(shows(*window, QStringLiteral("Temperature HOT")));
    QCOMPARE(window->Trigger[0].Caption(), QStringLiteral("Cold"));
    fixture.registry.unload(ActiveTransistorCircuits::formName());
    // Events left by the unload are handled before the window is opened again; the old pointer
    // must not be used from here on.
    vb::test::runPendingEvents();
    window = &fixture.open(4);
    QVERIFY(shows(*window, QStringLiteral("Hot = 652.17mV")));
    QVERIFY(shows(*window, QStringLiteral("Transistor biased OFF.")));
}

void TestActiveTransistorCircuits::toolbarNeverOffersTheChart() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        fixture.open(k);
        // Checked after every opening, so a sub-topic that changes the mask cannot hide behind a
        // later one. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(int(ToolbarMask[ActiveTransistorCircuits::FormNumber]), 15);
    }
}

void TestActiveTransistorCircuits::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        ActiveTransistorCircuits& window = fixture.open(k);
        for (int condition = 0; condition < 2; ++condition) {
            QVERIFY(saveScreenshot(
                window, QStringLiteral("active_transistor_circuits_%1_%2").arg(k).arg(condition)));
            // The click after each shot makes two per sub-topic, which returns the condition to
            // where it began. Suffix 0 is thus the dark or cold picture for every sub-topic and
            // suffix 1 the bright or hot one; a single click would swap them on every other
            // sub-topic.
            korvane::test::clickButton(window.Trigger[0]);
        }
    }
}

KORVANE_TEST_MAIN(TestActiveTransistorCircuits)
#include "tst_active_transistor_circuits.moc"
