// The conductor window opened through the contents: the switch, lamp and electron-flow
// animation, redraws that keep the state, the meter probe, the cable drum with its worked
// lines and range limit, and screenshots of every sub-topic.
#include "common/framework/toolbar_action.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "topics/electrical_fundamentals/Conductor.h"

#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Plays the conductor window through its four sub-topics: the switched lamp circuit, the
// insulator, the meter probe and the cable drum. Tests open a sub-topic by its position, click the
// trigger button or type a value, then read the window's state and the recorded drawing. The
// animation is stepped by hand with TriggerTick, so no test waits for the timer. Much of the
// checking is about state that must survive: redraws, printing, a change of focus and other
// windows' drawing settings must not alter the switch, the electrons or the shared drawing
// globals. Random numbers are seeded for each test to make the scattered electrons repeatable.
constexpr int ConductorPosition = 5; // sub-topic 0 of the conductor topic

// The conductor window with the shared windows its toolbar opens.
class ConductorFixture : public korvane::test::TopicFixture<Conductor> {
public:
    // The base class is built first, so its registry already exists when the windows are added
    // here.
    ConductorFixture() { electrical::test::registerSharedWindows(registry); }
};

// Later calls on one fixture show another sub-topic in the same window, so references from earlier
// calls stay valid.
Conductor& openSubTopic(ConductorFixture& fixture, int subTopic) {
    return fixture.openPosition(ConductorPosition + subTopic);
}

// The electrons and every other circle of the picture, as centre and colour.
QStringList circles(const vb::PictureBox& picture) {
    // Each circle becomes a string, in drawing order, so two drawings can be compared as lists and
    // a difference is readable in the test output.
    QStringList found;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        found.append(QStringLiteral("%1,%2 r%3 c%4")
                         .arg(circle.centre.x())
                         .arg(circle.centre.y())
                         .arg(circle.radius)
                         .arg(circle.colour));
    }
    return found;
}

// Qt's default locale set to one that writes a decimal comma, while the object lives.
class GermanLocale {
public:
    // saved_ is built before this body runs, and a QLocale made without arguments is a copy of the
    // default, so it holds the former locale when the German one is set.
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(saved_); }
    // A copy would restore the locale a second time, at whatever moment it was destroyed.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    QLocale saved_;
};

// Whether a line of the picture starts at the point, in picture units.
bool hasLineFrom(const vb::PictureBox& picture, QPointF from) {
    // Only the starting end of a line is compared, within half a unit on both axes; a line drawn
    // the other way round is not found.
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (qAbs(line.from.x() - from.x()) < 0.5 && qAbs(line.from.y() - from.y()) < 0.5)
            return true;
    }
    return false;
}

} // namespace

// The slots are grouped by sub-topic: the switch and its animation, the meter probe, the cable
// drum, then the notes and screenshots.
class TestConductor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and table row. The seed is set once per run and not at each opening,
    // so the electrons are the same from run to run, yet a second scatter within one test still
    // differs from the first.
    void init() { vb::seedRandomForTests(7); }
    void cleanup() { vb::resetRandomForTests(); }

    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();

    void theSwitchStartsAndStopsTheCurrent();
    void activationRestartsOnlyACurrentThatCanFlow_data();
    void activationRestartsOnlyACurrentThatCanFlow();
    void aTickDrawsInTheWindowsOwnFrame();
    void dashesMoveOnePhaseATickAcrossSubTopics();
    void ticksOutsideTheConductorCircuitDrawNothing();
    void redrawsShowTheStateTheUserLeft();
    void theInsulatorSwitchTogglesOnlyWhenClicked();
    void printingAndCopyingKeepTheSwitch_data();
    void printingAndCopyingKeepTheSwitch();

    void theProbeStepsAlongTheBatteryAndBack();

    void cableRunWorkedLines();
    void cableRmIsLimitedToOneOhm();
    void supplyVoltageIsReadWithAPointInAnyLocale();
    void noCableLengthLeavesTheSupplyVoltage();

    void notesOfTheConductor();
    void screenshots();
};

// An empty trigger text means that the button is hidden. The animated column says whether the
// timer runs right after opening.
void TestConductor::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("valuesShown");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("animated");

    // Only this circuit starts with a current flowing, so it is the one row with a running timer.
    QTest::newRow("conductor") << 0 << "CONDUCTOR AND INSULATOR: Conductor"
                               << "S1 Open" << false << 7 << true;
    QTest::newRow("insulator") << 1 << "CONDUCTOR AND INSULATOR: Insulator"
                               << "S1 Closed" << false << 7 << false;
    QTest::newRow("meter") << 2 << "CONDUCTOR AND INSULATOR: Measuring an Electric Current"
                           << "Step Volts" << false << 7 << false;
    // The cable drum is the row with entered values: its four select buttons are shown, and its
    // mask is 15 instead of 7.
    QTest::newRow("cable") << 3 << "CONDUCTOR AND INSULATOR: Conductor Resistance" << QString()
                           << true << 15 << false;
}

void TestConductor::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QString, trigger);
    QFETCH(bool, valuesShown);
    QFETCH(int, mask);
    QFETCH(bool, animated);

    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, subTopic);
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(SubTopic[Conductor::FormNumber], subTopic);
    QCOMPARE(window.Caption(), caption);
    // One column checks two things: whether the button is visible and, if so, its caption.
    QCOMPARE(window.Trigger[0].Visible(), !trigger.isEmpty());
    if (!trigger.isEmpty())
        QCOMPARE(window.Trigger[0].Caption(), trigger);
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window.SelectButton[i].Visible(), valuesShown);
    QCOMPARE(ToolbarMask[Conductor::FormNumber], mask);
    QCOMPARE(window.Timer1->isRunning(), animated);
    // The interval holds for every sub-topic, even where the timer is stopped.
    QCOMPARE(window.Timer1->Interval(), 200);
}

void TestConductor::theSwitchStartsAndStopsTheCurrent() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 0);
    // SwitchClosed holds -1 for closed and 0 for open. While it is closed the button reads S1
    // Open, so the caption names what a click will do.
    QCOMPARE(window.SwitchClosed, -1);
    QVERIFY(window.Timer1->isRunning());

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.SwitchClosed, 0);
    // Opening the switch must stop the timer as well as change the flag, or the dashes would keep
    // moving in a dead circuit.
    QVERIFY(!window.Timer1->isRunning());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 Closed"));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.SwitchClosed, -1);
    QVERIFY(window.Timer1->isRunning());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 Open"));
}

// Regaining focus must not simply start the timer: it may run only in the conductor circuit and
// only with the switch closed.
void TestConductor::activationRestartsOnlyACurrentThatCanFlow_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("openTheSwitch");
    QTest::addColumn<bool>("runsAgain");

    QTest::newRow("conductor, switch closed") << 0 << false << true;
    QTest::newRow("conductor, switch open") << 0 << true << false;
    QTest::newRow("insulator") << 1 << false << false;
    QTest::newRow("cable drum") << 3 << false << false;
}

void TestConductor::activationRestartsOnlyACurrentThatCanFlow() {
    QFETCH(int, subTopic);
    QFETCH(bool, openTheSwitch);
    QFETCH(bool, runsAgain);

    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, subTopic);
    if (openTheSwitch)
        korvane::test::clickButton(window.Trigger[0]);
    // Moving the focus to the contents window makes the conductor window inactive, which has to
    // stop its timer.
    electrical::test::contentsWindow(fixture.registry).SetFocus();
    vb::test::runPendingEvents();
    // Checked before going back, so that a timer that never stopped cannot pass for one that was
    // restarted.
    QVERIFY(!window.Timer1->isRunning());
    window.SetFocus();
    vb::test::runPendingEvents();
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(window.Timer1->isRunning(), runsAgain);
}

void TestConductor::aTickDrawsInTheWindowsOwnFrame() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 0);
    // What another window left behind.
    XOffset = 7;
    YScale = 3;
    // Anything the tick draws through the shared picture would land in Calcbox, where the check
    // below would find it.
    CurrentPicture = window.Calcbox;
    // The picture is emptied so that the line looked for below can only come from the tick.
    window.Picture1->Cls();

    QVERIFY(window.Timer1->TriggerTick());
    // The top-right segment starts at (342, 75): 50 to the right, 1.28 times as low.
    QVERIFY(hasLineFrom(*window.Picture1, QPointF(392, 96)));
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    // The tick has to put back the drawing settings it found, because they belong to whichever
    // window set them.
    QCOMPARE(XOffset, 7);
    QCOMPARE(YScale, 3.0f);
    QCOMPARE(CurrentPicture.data(), window.Calcbox);
}

void TestConductor::dashesMoveOnePhaseATickAcrossSubTopics() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 0);
    // Phase 0 stands for no tick yet. After that the phase goes 1, 2, 3 and back to 1.
    QCOMPARE(window.DashPhase, 0);
    QList<int> phases;
    for (int tick = 0; tick < 4; ++tick) {
        window.Timer1->TriggerTick();
        phases.append(window.DashPhase);
    }
    // The brackets around the list are needed, since the macro would otherwise split its arguments
    // at the commas inside the braces.
    QCOMPARE(phases, (QList<int>{1, 2, 3, 1}));
    // A visit to the insulator does not reset the phase: it was 1 before, so the next tick gives
    // 2.
    openSubTopic(fixture, 1);
    openSubTopic(fixture, 0);
    window.Timer1->TriggerTick();
    QCOMPARE(window.DashPhase, 2);
}

void TestConductor::ticksOutsideTheConductorCircuitDrawNothing() {
    ConductorFixture fixture;
    for (int subTopic = 1; subTopic <= 3; ++subTopic) {
        Conductor& window = openSubTopic(fixture, subTopic);
        const int drawn = window.Picture1->drawList().size();
        // These sub-topics leave the timer off. It is switched on here by force to show that the
        // tick itself checks which sub-topic is open.
        window.Timer1->SetEnabled(true);
        QVERIFY(window.Timer1->TriggerTick());
        QCOMPARE(window.Picture1->drawList().size(), drawn);
        // The phase is still 0 because this fixture has never ticked in the conductor circuit.
        QCOMPARE(window.DashPhase, 0);
    }
}

void TestConductor::redrawsShowTheStateTheUserLeft() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 0);
    // The switch is opened first, so the state differs from the one the sub-topic starts with and
    // a redraw that fell back to the start would show.
    korvane::test::clickButton(window.Trigger[0]);
    const QStringList before = circles(*window.Picture1);

    // A resize, print or copy redraws.
    window.results();
    QCOMPARE(window.SwitchClosed, 0);
    QVERIFY(!window.Timer1->isRunning());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 Closed"));
    // The same circles in the same order: a redraw reuses the stored positions instead of drawing
    // new random ones.
    QCOMPARE(circles(*window.Picture1), before);

    // The electrons are scattered afresh only when the sub-topic is chosen again.
    openSubTopic(fixture, 0);
    // Choosing the sub-topic again is a fresh start, with new positions and the switch closed.
    QVERIFY(circles(*window.Picture1) != before);
    QCOMPARE(window.SwitchClosed, -1);
}

void TestConductor::theInsulatorSwitchTogglesOnlyWhenClicked() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 1);
    // The starting state is read rather than assumed, so the test checks the change and not a
    // fixed value.
    const std::int16_t shown = window.SwitchClosed;
    window.results();
    window.results();
    QCOMPARE(window.SwitchClosed, shown);
    korvane::test::clickButton(window.Trigger[0]);
    // The click turns closed into open or the reverse, depending on what was read above.
    QCOMPARE(window.SwitchClosed, shown != 0 ? 0 : -1);
    // The switch moves, but no current can flow through an insulator, so the timer stays off.
    QVERIFY(!window.Timer1->isRunning());
}

void TestConductor::printingAndCopyingKeepTheSwitch_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("conductor") << 0;
    QTest::newRow("insulator") << 1;
}

void TestConductor::printingAndCopyingKeepTheSwitch() {
    QFETCH(int, subTopic);

    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, subTopic);
    // One click leaves the opening state, so a print or copy that reset the switch would be
    // noticed.
    korvane::test::clickButton(window.Trigger[0]);
    const std::int16_t switchClosed = window.SwitchClosed;
    const bool animated = window.Timer1->isRunning();
    const QStringList drawn = circles(*window.Picture1);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString pdfPath = directory.filePath(QStringLiteral("conductor.pdf"));
    // Sends the print to a PDF file in the temporary directory. The path is captured by value, the
    // new printer is handed over to the caller, and the call returns the source that was set
    // before.
    const TopicPrinterSource previous = SetTopicPrinterSource([pdfPath] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(pdfPath);
        return printer;
    });
    ToolbarAction(1);
    // The former source is put back straight after printing, so that no later print goes to this
    // file.
    SetTopicPrinterSource(previous);
    ToolbarAction(2);
    vb::test::runPendingEvents();

    // A file with content shows that something was really printed, so the checks below are not met
    // just because nothing happened.
    QVERIFY(QFileInfo(pdfPath).size() > 0);
    QCOMPARE(window.SwitchClosed, switchClosed);
    QCOMPARE(window.Timer1->isRunning(), animated);
    QCOMPARE(circles(*window.Picture1), drawn);
}

void TestConductor::theProbeStepsAlongTheBatteryAndBack() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 2);
    // 50 is the position at the 0V end, where the probe starts and to which it must return.
    QCOMPARE(window.ProbePosition, 50);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("0µV")));
    QCOMPARE(window.Picture1->ToolTipText(),
             QStringLiteral("Switch meter probe to each voltage tapping point."));
    QStringList readings;
    for (int step = 0; step < 6; ++step) {
        korvane::test::clickButton(window.Trigger[0]);
        // The meter reading is the last text drawn, so last() picks it out; text added after it in
        // the drawing would break this.
        readings.append(printedTexts(*window.Picture1).last());
    }
    // The voltage formatter writes nought volts in its smallest unit.
    QCOMPARE(readings, (QStringList{"1.50V", "3V", "4.50V", "6V", "7.50V", "0µV"}));
    // Five clicks climb by 1.50V to 7.50V and the sixth goes back to the start, in position as
    // well as in reading.
    QCOMPARE(window.ProbePosition, 50);
}

void TestConductor::cableRunWorkedLines() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 3);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Cable Rm"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("100m"));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("250V"));
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("30R"));
    // The cable resistance counts both conductors: 0.000025 × 100 × 2 = 0.005 ohms. The current is
    // 250 / 30.005 = 8.3319A, printed with enough figures that × 30 gives 249.96V; 8.33 would give
    // 249.90V.
    const QStringList calculations = printedTexts(*window.Calcbox);
    QVERIFY(calculations.contains(
        QStringLiteral("Total Cable Resistance = (0.000025 × 100) × 2 = 0.005 = 0.005R")));
    QVERIFY(calculations.contains(QStringLiteral("Vout = 8.3319 × 30 = 249.96 = 249.96V")));
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY(picture.contains(QStringLiteral("Cable Drum Length (L) = 100m")));
    // The length is doubled in the drawing too, as the current goes out and back.
    QVERIFY(picture.contains(QStringLiteral("Effective Length = 200m")));
}

void TestConductor::cableRmIsLimitedToOneOhm() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 3);
    vb::test::MessageBoxResponder boxes;
    // Set up before the entry, because the message appears while the value is being taken in.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been restricted "
                                       "to 1R"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("5")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.resistancePerMetre, 1.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1R"));
    // The worked line uses the limited 1 ohm per metre: 1 × 100 × 2 = 200, not the 1000 that the
    // typed 5 would give.
    QVERIFY(printedTexts(*window.Calcbox)
                .contains(QStringLiteral("Total Cable Resistance = (1 × 100) × 2 = 200 = 200R")));
}

void TestConductor::supplyVoltageIsReadWithAPointInAnyLocale() {
    // Declared before the fixture so that the window is created, used and destroyed under the
    // German locale; locals are destroyed in reverse order.
    const GermanLocale commaLocale;
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 3);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("12.5")));
    vb::test::runPendingEvents();
    // In German a point groups thousands and a comma marks decimals, so reading the entry by the
    // default locale would not give 12.5. The label must be written with a point as well.
    QCOMPARE(window.values.supplyVoltage, 12.5f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("12.50V"));
}

void TestConductor::noCableLengthLeavesTheSupplyVoltage() {
    ConductorFixture fixture;
    Conductor& window = openSubTopic(fixture, 3);
    // A length of 0 is accepted as an entry. The cable then has no resistance, the current is 250
    // / 30, shown as 8.33, and the load gets the full 250V.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.lengthCm, 0.0f);
    QVERIFY(
        printedTexts(*window.Calcbox).contains(QStringLiteral("Vout = 8.33 × 30 = 250 = 250V")));
}

void TestConductor::notesOfTheConductor() {
    ConductorFixture fixture;
    // TheoryButton fills the shared TopicNotes strings for the sub-topic that is open, so the
    // sub-topic has to be opened first.
    openSubTopic(fixture, 0).TheoryButton();
    QVERIFY(TopicNotes1.startsWith(QStringLiteral("For an electric current to flow")));
    QVERIFY(TopicNotes2.contains(
        QStringLiteral("up to as much as 1000°C which is white hot and emits visible light.")));
    QVERIFY(!TopicNotes3.isEmpty() && !TopicNotes4.isEmpty());
    // For the other sub-topics it is enough that the first and the last note have some text.
    for (int subTopic = 1; subTopic <= 3; ++subTopic) {
        openSubTopic(fixture, subTopic).TheoryButton();
        QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
    }
}

void TestConductor::screenshots() {
    ConductorFixture fixture;
    for (int k = 0; k < 4; ++k) {
        Conductor& window = openSubTopic(fixture, k);
        // Two ticks are made by hand so that the picture shows the moving dashes without waiting
        // for the timer.
        if (k == 0) {
            window.Timer1->TriggerTick();
            window.Timer1->TriggerTick();
        }
        const QString name = QStringLiteral("conductor_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        // The worked lines are saved for the cable drum only, the sub-topic that works with
        // entered values.
        if (k == 3) {
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
        }
    }
}

// As the test class is defined in this .cpp file, its .moc file has to be included after this.
KORVANE_TEST_MAIN(TestConductor)
#include "tst_conductor.moc"
