// The diode applications window opened through the contents: the LED circuits through the
// value-entry dialog, the shared action states and their first-open effects, the display's
// count, the relay, and the opto-coupler's timers ticked by hand.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/long_value_clearance.h"
#include "topics/semiconductor_devices/DiodeApplications.h"

#include <QTest>

namespace {

constexpr int FirstPosition = 226; // sub-topic 0 of the diode applications topic

struct Fixture : korvane::test::TopicFixture<DiodeApplications> {
    DiodeApplications& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

bool shows(const DiodeApplications& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// The x (logical, before the drawing's shift) of the first text that reads `text`.
double xOf(const DiodeApplications& window, const QString& text) {
    for (const vb::TextShape& shape : window.Picture1->drawList().texts()) {
        if (shape.text == text)
            return shape.topLeft.x() - 60;
    }
    return -1;
}

} // namespace

class TestDiodeApplications : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void init() { vb::seedRandomForTests(29); }
    void cleanup() { vb::resetRandomForTests(); }
    void ledCircuitsThroughTheContents();
    void batteryIsLimitedAndTheSetUpRestoresTheDefaults();
    void firstOpenAtTheDisplayShowsTheDecimalPointAlone();
    void countStepsAndWraps();
    void relayFollowsTheSharedStates();
    void optoCouplerTicksOnlyWhileSetUpAndActive();
    void stateSurvivesClosingAndReopening();
    void screenshots();
};

void TestDiodeApplications::ledCircuitsThroughTheContents() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(0);
    QCOMPARE(window.Caption(), QStringLiteral("DIODE APPLICATIONS: Light Emitting Diode 1"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("390R"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Logic Input"));
    QVERIFY(!window.Trigger[1].Visible());
    QCOMPARE(ToolbarMask[DiodeApplications::FormNumber], 15);
    QVERIFY(shows(window, QStringLiteral("Vf = 0V")) && shows(window, QStringLiteral("If = 0µA")));
    QCOMPARE(DiodeApplications::kept().TriggerState1, std::int16_t(-1));
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(shows(window, QStringLiteral("If = 8.46mA")));
    QCOMPARE(DiodeApplications::kept().TriggerState1, std::int16_t(0));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("If = 33mA")));

    fixture.open(1);
    QVERIFY(shows(window, QStringLiteral("If = 10.51mA")));
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("VR = 6 - 1.9 = 4.10 = 4.10V")));
    window.TheoryButton();
    QVERIFY(!TopicNotes4.isEmpty());
}

void TestDiodeApplications::batteryIsLimitedAndTheSetUpRestoresTheDefaults() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(1);
    // Below its 1.9V drop the LED stays dark: no current and no current arrow.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("If = 0µA")));
    QVERIFY(!shows(window, QStringLiteral("If")));
    QVERIFY(shows(window, QStringLiteral("VR = ") + FormatVoltage(0)));
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("15"), QStringLiteral("12V")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12V"));
    QVERIFY(shows(window, QStringLiteral("If = 25.90mA")));
    fixture.open(1);
    QCOMPARE(window.values.BatteryV, 6.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6V"));
}

// Loading the window sets sub-topic 0 up first, which leaves its LED dark: the display then
// takes that as one step down.
void TestDiodeApplications::firstOpenAtTheDisplayShowsTheDecimalPointAlone() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(3);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(10));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("5V")), 1);
    QCOMPARE(xOf(window, QStringLiteral("5V")), 545.0);
    QCOMPARE(DiodeApplications::kept().TriggerState1, std::int16_t(0));
}

void TestDiodeApplications::countStepsAndWraps() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(3);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(0));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("5V")), 6);
    for (int k = 0; k < 9; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(9));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("5V")), 5);
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(8));
    // A resize redraws the same count.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(8));
}

void TestDiodeApplications::relayFollowsTheSharedStates() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(4);
    QVERIFY(shows(window, QStringLiteral("Diode Connected.")));
    QVERIFY(shows(window, QStringLiteral("-0.732V")));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Disconnect Diode"));
    korvane::test::clickButton(window.Trigger[1]);
    QVERIFY(shows(window, QStringLiteral("-301V")));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Connect Diode"));
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(shows(window, QStringLiteral("+6V")) && !shows(window, QStringLiteral("-301V")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("De-energize"));
}

void TestDiodeApplications::optoCouplerTicksOnlyWhileSetUpAndActive() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(2);
    QVERIFY(!window.Panel3D1->Visible());
    QCOMPARE(ToolbarMask[DiodeApplications::FormNumber], 7);
    // The set-up shows the circuit at once, at the present level.
    QVERIFY(shows(window, QStringLiteral("Opto Coupler.")));
    QVERIFY(window.Timer1->Enabled() && window.Timer2->Enabled());
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(!window.Timer1->Enabled() && window.Timer2->Enabled());

    QSet<int> steps;
    QSet<int> delays;
    for (int k = 0; k < 400; ++k) {
        const std::int16_t before = DiodeApplications::kept().TriggerState0;
        QVERIFY(window.Timer2->TriggerTick());
        QCOMPARE(DiodeApplications::kept().TriggerState0, std::int16_t(~before));
        const int step = window.Timer2->Interval();
        const int delay = window.Timer1->Interval();
        QVERIFY2(step >= 20 && step <= 519, qPrintable(QString::number(step)));
        QVERIFY2(delay >= 100 && delay <= 299, qPrintable(QString::number(delay)));
        steps.insert(step);
        delays.insert(delay);
    }
    QVERIFY(steps.size() > 100 && delays.size() > 50);
    // The package is yellow exactly while the input shows 1 (the level 0 after a tick).
    const bool pulse = DiodeApplications::kept().TriggerState0 == 0;
    const QStringList texts = printedTexts(*window.Picture1);
    QCOMPARE(texts.count(QStringLiteral("Opto Coupler.")), 1);
    // A redraw (resize, print, copy) shows the circuit at the same level, moving nothing on.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(DiodeApplications::kept().TriggerState0 == 0, pulse);
    QVERIFY(shows(window, QStringLiteral("Opto Coupler.")));

    // Another window becoming active stops both; coming back starts them again.
    fixture.addLoggingForm(QStringLiteral("Other"), vb::Form::Kind::Child);
    fixture.registry.form(QStringLiteral("Other"))->Show();
    vb::test::runPendingEvents();
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
    QVERIFY(!window.Timer2->TriggerTick());
    window.Show();
    vb::test::runPendingEvents();
    QVERIFY(window.Timer1->Enabled() && window.Timer2->Enabled());
    // Another sub-topic's set-up stops them too.
    fixture.open(0);
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
}

void TestDiodeApplications::stateSurvivesClosingAndReopening() {
    Fixture fixture;
    DiodeApplications& window = fixture.open(3);
    korvane::test::clickButton(window.Trigger[0]);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(1));
    fixture.registry.unload(DiodeApplications::formName());
    vb::test::runPendingEvents();
    // Reloading sets sub-topic 3 up again first (the contents still hold it): no request is
    // pending, so the count is as it was left.
    DiodeApplications& reloaded = fixture.open(3);
    QCOMPARE(DiodeApplications::kept().SegmentCount, std::int16_t(1));
    QCOMPARE(printedTexts(*reloaded.Picture1).count(QStringLiteral("5V")), 2);
}

void TestDiodeApplications::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        DiodeApplications& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("diode_applications_%1").arg(k)));
    }
}

void TestDiodeApplications::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    QTest::newRow("huge R1") << 227 << 1 << huge << QString() << QStringLiteral("1.234568E+29R")
                             << QStringList{QStringLiteral("4.10V")} << true;
    QTest::newRow("tiny battery") << 227 << 0 << tiny << QString()
                                  << QStringLiteral("1.234568E-29V") << QStringList{} << true;
}

// A long R1 value keeps clear of the voltage arrows, which stand after it, and a long battery
// voltage ends left of the battery's plates.
void TestDiodeApplications::longValuesStandClearOfTheirNeighbours() {
    QFETCH(int, position);
    Fixture fixture;
    DiodeApplications& window = fixture.openPosition(position);
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

KORVANE_TEST_MAIN(TestDiodeApplications)
#include "tst_diode_applications.moc"
