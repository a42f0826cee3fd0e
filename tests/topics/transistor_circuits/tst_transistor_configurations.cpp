// The transistor configurations window opened through the contents: each sub-topic's values
// and worked lines, the upper and lower range limits, switch S1 and the chart step kept
// across sub-topics and reopening, the three chart sweeps, and screenshots.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_clearance.h"
#include "topics/transistor_circuits/TransistorConfigurations.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Contents positions run on from here by sub-topic, so the amplifier, sub-topic 4, is 259 and the
// input impedance, sub-topic 1, is 256. The long-value rows at the end write those sums out as
// plain numbers; if this base moves, they must move with it.
constexpr int FirstPosition = 255; // sub-topic 0 of the transistor configurations topic

// Registers the shared windows in its constructor, before a test can open a position, so that the
// registry knows them by the time the topic is loaded. Each test function builds its own fixture,
// and the window references it hands out are used only while that fixture lives.
struct Fixture : korvane::test::TopicFixture<TransistorConfigurations> {
    Fixture() { electrical::test::registerSharedWindows(registry); }
    TransistorConfigurations& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
    // The cast gives null when the registry returns null or something other than a Plotform, so a
    // test checks the first pointer it gets before reading the chart through it.
    Plotform* chart() { return qobject_cast<Plotform*>(registry.loaded(Plotform::formName())); }
};

// Matches one whole printed text, not a part of one: "Clipped" has to be printed as a piece of its
// own. The counterpart for the calculations box below looks for a substring instead, so the same
// words can pass there and fail here.
bool shows(const TransistorConfigurations& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// Searches the box's texts joined into one line, so a fragment such as "1.69mA" is enough.
bool calcsShow(const TransistorConfigurations& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// An empty message means that the entry must be accepted without a box. The responder has to
// exist, with its expectation set, before the value is entered, because the box comes up during
// the entry or the events run after it. The title is fixed to the range limit's, so the clamp
// test, whose boxes have other titles, sets up its own responder.
bool enterExpecting(TransistorConfigurations& window, int index, const QString& entry,
                    const QString& message) {
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// The limit itself is appended by each check, formatted as the window prints it: "12V", "650mV" or
// a bare "150".
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");
// Same wording as for the upper limit. The separate name marks the checks that enter a value below
// the range.
const QString AtLeast =
    QStringLiteral("Your input value is out of range and has been restricted to ");

} // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data is not run as
// a test but fills the table for the slot of the same name without the ending. Since the class
// sits in a .cpp file with Q_OBJECT, the .moc include at the end of the file has to stay.
class TestTransistorConfigurations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void followerAndImpedance();
    void toolbarOfEachSubTopic_data();
    void toolbarOfEachSubTopic();
    void biasingVoltageStatus();
    void commonEmitterWorkedLines();
    void clampsAreShownWithTheirNote_data();
    void clampsAreShownWithTheirNote();
    void stabilisationCurrentsAndLimits();
    void chartStepsCycleAndStay();
    void switchSurvivesReopening();
    void theRegionNamesStandClearOfTheTraces_data();
    void theRegionNamesStandClearOfTheTraces();
    void theEmitterWireRunsEitherSideOfItsLetter_data();
    void theEmitterWireRunsEitherSideOfItsLetter();
    void theBiasValueEndsShortOfTheAxis_data();
    void theBiasValueEndsShortOfTheAxis();
    void screenshots();
};

// Follows two sub-topics through one window. The follower's 3.2V input gives 3.20 - 0.6 = 2.60V,
// and an entry of 20 is held at 12V, so the picture must show 12 - 0.6 = 11.40V, not a value
// worked from 20.
void TestTransistorConfigurations::followerAndImpedance() {
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(0);
    QCOMPARE(window.Caption(),
             QStringLiteral("TRANSISTOR CONFIGURATIONS: Emitter Follower Configuration"));
    QVERIFY(calcsShow(window, QStringLiteral("Vout = 3.20 - 0.6 = 2.60V")));
    QVERIFY(enterExpecting(window, 0, QStringLiteral("20"), Restricted + QStringLiteral("12V")));
    QVERIFY(shows(window, QStringLiteral("11.40V")));

    // The reference taken for sub-topic 0 is used on after this call, so the test relies on a
    // change of sub-topic keeping the same window object.
    fixture.open(1);
    QVERIFY(calcsShow(window, QStringLiteral("Zin = (100 + 1) × 1000 = 101000 = 101k")));
    // A gain of 200 is accepted here, and so is none.
    QVERIFY(enterExpecting(window, 0, QStringLiteral("200"), QString()));
    QCOMPARE(window.values.GainHfe, 200.0f);
    // With no gain, (0 + 1) × 1000 leaves just the emitter resistor, hence 1k.
    QVERIFY(enterExpecting(window, 0, QStringLiteral("0"), QString()));
    QVERIFY(shows(window, QStringLiteral("Input Impedance = 1k")));
}

// The trigger button shows for sub-topics 3 and 5 and is hidden in the other rows. Those two are
// the ones whose tests click it, for switch S1 and for the chart step.
void TestTransistorConfigurations::toolbarOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<bool>("trigger");
    QTest::newRow("follower") << 0 << 15 << false;
    QTest::newRow("biasing voltage") << 2 << 7 << false;
    QTest::newRow("level shift") << 3 << 7 << true;
    QTest::newRow("common emitter") << 4 << 15 << false;
    QTest::newRow("stabilisation") << 5 << 31 << true;
}

void TestTransistorConfigurations::toolbarOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(int, toolbar);
    QFETCH(bool, trigger);
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(subTopic);
    // The mask is kept outside the window, indexed by the form's number, so it is read after the
    // sub-topic has been opened.
    QCOMPARE(int(ToolbarMask[TransistorConfigurations::FormNumber]), toolbar);
    QCOMPARE(window.Trigger[0].Visible(), trigger);
    QVERIFY(window.Panel3D1->Visible());
    // The theory text also goes to a variable outside the window, which must hold something once
    // the handler has run.
    window.TheoryButton();
    QVERIFY(!TopicNotes3.isEmpty());
}

// The window opens with a bias of 1.3V, low enough to clip the output. An entry of 9 is held at
// 5V, and the status then has to follow the restricted value to the other end.
void TestTransistorConfigurations::biasingVoltageStatus() {
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(2);
    QVERIFY(shows(window, QStringLiteral("Clipped")));
    QVERIFY(shows(window, QStringLiteral("= 1.30V")));
    QVERIFY(enterExpecting(window, 0, QStringLiteral("9"), Restricted + QStringLiteral("5V")));
    QVERIFY(shows(window, QStringLiteral("Saturated")));
}

// Traced from the opening values: 12 × 15000 / 115000 = 1.565217V at the base, less 0.6 is
// 0.96522V at the emitter. Over 1000 ohms that is 0.96522mA, which drops 5.41V across 5600 ohms
// and leaves 12 - 5.41 = 6.59V at the output.
void TestTransistorConfigurations::commonEmitterWorkedLines() {
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(4);
    QVERIFY(calcsShow(window, QStringLiteral("Emitter V = 1.565217 - 0.6 = 0.96522 = 965.22mV")));
    QVERIFY(shows(window, QStringLiteral("Output = 6.59V")));
}

// Below the 0.6V drop the transistor is cut off; a collector pulled below its emitter is
// saturated. Each clamp is said once, after the entry that caused it, and no voltage shown
// leaves the supply.
void TestTransistorConfigurations::clampsAreShownWithTheirNote_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("picture");

    QTest::newRow("follower fed 0.5V")
        << 0 << 0 << "0.5"
        << "Transistor Cut Off." << QStringList{"500mV", FormatVoltage(0)};
    // The base gets 12 × 1000 / 101000, about 0.119V, which is under the drop. No current flows,
    // so nothing is lost across R3 and the output stands at the full 12V.
    QTest::newRow("amplifier with R2 of 1k")
        << 4 << 1 << "1000"
        << "Transistor Cut Off." << QStringList{"Output = 12V", "Ie = " + FormatCurrent(0), "12V"};
    // The unsaturated sum would drop 0.965mA × 20000 = 19.3V across R3, more than the supply. The
    // current is therefore 12 / 21000 = 571.43µA, giving 571.43mV on R4 and 11.43V on R3.
    QTest::newRow("amplifier with R3 of 20k")
        << 4 << 2 << "20000"
        << "Transistor Saturated."
        << QStringList{"Output = 571.43mV", "Ie = 571.43µA", "11.43V", "R3 + R4",
                       "Emitter V = Emitter I × R4"};
    // Here 12 / 5601 = 2.14mA flows. R4 takes only 2.14mV of the supply, so the drop across R3
    // rounds to "12V".
    QTest::newRow("amplifier with R4 of 1R")
        << 4 << 3 << "1"
        << "Transistor Saturated."
        << QStringList{"Output = 2.14mV", "Ie = 2.14mA", "12V", "R3 + R4",
                       "Emitter V = Emitter I × R4"};
}

// Enters one value that forces a clamp, then checks the box, the picture, the absence of negative
// readings and finally a plain redraw. The order matters, since the redraw must find the clamped
// state that the entry left behind.
void TestTransistorConfigurations::clampsAreShownWithTheirNote() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QStringList, picture);
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(subTopic);
    {
        // The inner block ends this responder's life before noBoxes is made, so the two never
        // exist together and the answered box cannot count towards the redraw.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(title, vb::vbOK, QString());
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    for (const QString& text : picture)
        QVERIFY2(shows(window, text), qPrintable(text + " in " + printedLine(*window.Picture1)));
    // Saturated, the base no longer sets the emitter: the picture's formula says so.
    if (title == QStringLiteral("Transistor Saturated."))
        QVERIFY(!shows(window, QStringLiteral("Emitter V = Base V - 0.6")));
    // Finds a minus sign directly before a digit, at the start of a text or after "= ", as in "=
    // -7.30V". A subtraction such as "Base V - 0.6" does not match, because a space follows its
    // minus sign.
    const QRegularExpression negative(QStringLiteral("(^|= )-\\d"));
    for (const QString& text : printedTexts(*window.Picture1))
        QVERIFY2(!negative.match(text).hasMatch(), qPrintable(text));
    // A redraw for a resize shows the same without the box (an unexpected box fails).
    vb::test::MessageBoxResponder noBoxes;
    window.results();
    vb::test::runPendingEvents();
    QVERIFY(noBoxes.allAnswered());
}

// Checks the opening currents and then both ends of the supply and gain ranges, and the lower end
// for the base-emitter voltage. The gain is held between 50 and 150 here, though the impedance
// sub-topic takes 200 and 0 for the same field.
void TestTransistorConfigurations::stabilisationCurrentsAndLimits() {
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(5);
    // These are the three currents for 12V, 0.65V and a gain of 100, the same set as the
    // "defaults" row of the calculation tests.
    for (const char* current : {"= 1.93mA", "= 1.90mA", "1.69mA"})
        QVERIFY2(calcsShow(window, QString::fromUtf8(current)), current);
    QVERIFY(enterExpecting(window, 0, QStringLiteral("20"), Restricted + QStringLiteral("15V")));
    QCOMPARE(window.values.SupplyVs, 15.0f);
    QVERIFY(enterExpecting(window, 0, QStringLiteral("2"), AtLeast + QStringLiteral("3V")));
    QCOMPARE(window.values.SupplyVs, 3.0f);
    QVERIFY(enterExpecting(window, 1, QStringLiteral("0.5"), AtLeast + QStringLiteral("650mV")));
    QCOMPARE(window.values.VoltageVbe, 0.65f);
    QVERIFY(enterExpecting(window, 2, QStringLiteral("200"), Restricted + QStringLiteral("150")));
    QCOMPARE(window.values.GainHfe, 150.0f);
    QVERIFY(enterExpecting(window, 2, QStringLiteral("0"), AtLeast + QStringLiteral("50")));
    QCOMPARE(window.values.GainHfe, 50.0f);
    // The drawing leaves its own circuit's resistors in the common emitter's values.
    QCOMPARE(window.values.ResistorR3, 2700.0f);
    // Opening the amplifier has to put its own R3 back. With 2700 left in place its output would
    // read 12 - 0.96522mA × 2700 = 9.39V instead of 6.59V.
    fixture.open(4);
    QCOMPARE(window.values.ResistorR3, 5600.0f);
}

// The button's caption names the sweep that the next click will draw, not the one on show: while
// the gain spread is charted it reads "Graph Vs Change". Three clicks lead back to the start.
void TestTransistorConfigurations::chartStepsCycleAndStay() {
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(5);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Graph Vs Change"));
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    // One row for each whole gain from 50 to 150, both ends included.
    QCOMPARE(int(plot->MSChart1->model().rowLabels.size()), 101);
    QCOMPARE(plot->MSChart1->model().xTitle, QStringLiteral("IE for spread of hFE values."));
    QCOMPARE(plot->MSChart1->model().yTitle, QStringLiteral("mA"));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Graph VBE Spread"));
    // The model is read only until the next click, after which the chart is looked up again, so
    // nothing here depends on the chart window or its model outliving a change of sweep.
    const vb::ChartModel& model = fixture.chart()->MSChart1->model();
    QCOMPARE(int(model.rowLabels.size()), 14);
    QCOMPARE(model.rowLabels.front(), QStringLiteral("3V"));
    QCOMPARE(model.rowLabels.back(), QStringLiteral("16V"));
    // Each row holds three values, one for each of the circuit's currents.
    QCOMPARE(int(model.values.front().size()), 3);

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Graph hFE Spread"));
    QCOMPARE(fixture.chart()->MSChart1->model().rowLabels.back(), QStringLiteral("850mV"));
    // Another sub-topic and back: the step stays.
    fixture.open(0);
    fixture.open(5);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Graph hFE Spread"));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Graph Vs Change"));
}

// The window is held by pointer because it is unloaded halfway and opened again. The switch
// position has to come from the kept state, as the window that was clicked is gone by then.
void TestTransistorConfigurations::switchSurvivesReopening() {
    Fixture fixture;
    TransistorConfigurations* window = &fixture.open(3);
    QCOMPARE(window->Trigger[0].Caption(), QStringLiteral("S1 UP"));
    QVERIFY(shows(*window, QStringLiteral("7.5")));
    korvane::test::clickButton(window->Trigger[0]);
    QCOMPARE(window->Trigger[0].Caption(), QStringLiteral("S1 DOWN"));
    // The kept field reads -1 while the caption says "S1 DOWN", so go by the value and not by the
    // field's name.
    QCOMPARE(TransistorConfigurations::kept().SwitchS1Up, std::int16_t(-1));
    // Pending events are run after the unload so that the old window is finished with before the
    // new one is opened. The old pointer must not be used in between.
    fixture.registry.unload(TransistorConfigurations::formName());
    vb::test::runPendingEvents();
    window = &fixture.open(3);
    QCOMPARE(window->Trigger[0].Caption(), QStringLiteral("S1 DOWN"));
    QCOMPARE(printedTexts(*window->Picture1).count(QStringLiteral("6.8")), 2);
}

// Whatever the bias, the input and output traces leave the two regions' names clear.
void TestTransistorConfigurations::theRegionNamesStandClearOfTheTraces_data() {
    QTest::addColumn<QString>("bias");
    QTest::newRow("5V, the limit") << "5";
    QTest::newRow("3V") << "3";
    QTest::newRow("1V") << "1";
}

// Checks both names at every bias, because a shift in level moves the traces as a whole and a name
// can be crossed even when its region is not the one cutting the output.
void TestTransistorConfigurations::theRegionNamesStandClearOfTheTraces() {
    QFETCH(QString, bias);
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, bias));
    vb::test::runPendingEvents();
    for (const QString& name : {QStringLiteral("Output Waveform Saturation Region."),
                                QStringLiteral("Output Waveform Clipping Region.")})
        QVERIFY2(korvane::test::linesThroughText(*window.Picture1, name) == 0, qPrintable(name));
}

// Shifting the bias level: the emitter's wire to S1 leaves the transistor's "e" clear, with
// S1 either way.
void TestTransistorConfigurations::theEmitterWireRunsEitherSideOfItsLetter_data() {
    QTest::addColumn<int>("clicks");
    QTest::newRow("S1 up") << 0;
    QTest::newRow("S1 down") << 1;
}

void TestTransistorConfigurations::theEmitterWireRunsEitherSideOfItsLetter() {
    QFETCH(int, clicks);
    Fixture fixture;
    TransistorConfigurations& window = fixture.open(3);
    for (int k = 0; k < clicks; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    // Makes sure that the letter is printed at all, so that the count of zero below speaks about a
    // letter that is there.
    QVERIFY(shows(window, QStringLiteral("e")));
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("e")), 0);
}

void TestTransistorConfigurations::theBiasValueEndsShortOfTheAxis_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    // The longest text of the three rows, with seven figures and an exponent. The value is still
    // well above the smallest normal Single, about 1.2E-38, so it does not fade to 0.
    QTest::newRow("tiny") << QStringLiteral("0.0000000000000000000000000000123456789")
                          << QStringLiteral("= 1.234568E-29V");
    QTest::newRow("usual") << QStringLiteral("1.3") << QStringLiteral("= 1.30V");
    QTest::newRow("top") << QStringLiteral("5") << QStringLiteral("= 5V");
}

// The bias value rides beside the axis at the bias level; it ends before the axis and its
// "0V" and "+5V" labels however many figures it is printed with.
void TestTransistorConfigurations::theBiasValueEndsShortOfTheAxis() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);

    Fixture fixture;
    TransistorConfigurations& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    const std::optional<QRectF> value = korvane::test::textInk(*window.Picture1, shown);
    const std::optional<QRectF> zero =
        korvane::test::textInk(*window.Picture1, QStringLiteral("0V"));
    const std::optional<QRectF> top =
        korvane::test::textInk(*window.Picture1, QStringLiteral("+5V"));
    // Has to come before the comparisons, which read through the optionals; a text that is not
    // found would leave nothing to read.
    QVERIFY(value.has_value() && zero.has_value() && top.has_value());
    QVERIFY2(value->right() < zero->left(), "the bias value runs into the 0V label");
    QVERIFY2(value->right() < top->left(), "the bias value runs past the +5V label");
    QVERIFY2(value->left() >= 0, "the bias value runs off the picture");
    QCOMPARE(korvane::test::linesThroughTexts(*window.Picture1, {shown}), QStringList());
}

// Saves one picture for each of the six sub-topics, then one for each chart sweep. The chart is
// saved before the click, so chart0 is the sweep on show when the loop begins and the last click
// goes round to it again.
void TestTransistorConfigurations::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 6; ++k) {
        TransistorConfigurations& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("transistor_configurations_%1").arg(k)));
    }
    TransistorConfigurations& window = fixture.open(5);
    for (int step = 0; step < 3; ++step) {
        Plotform* plot = fixture.chart();
        QVERIFY(plot != nullptr);
        plot->Show();
        vb::test::runPendingEvents();
        QVERIFY(
            saveScreenshot(*plot, QStringLiteral("transistor_configurations_chart%1").arg(step)));
        korvane::test::clickButton(window.Trigger[0]);
    }
}

// The values in a row must follow the order of the columns that addLongValueColumns declares. The
// fourth is the title of the box the entry raises, and it is empty where none is due.
void TestTransistorConfigurations::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    // With R1 near 1.23E+29, the base gets 12 × 15000 / 1.23E+29 = 1.458E-24V, far under 0.6V,
    // hence the cut-off box.
    QTest::newRow("huge R1") << 259 << 0 << huge << QStringLiteral("Transistor Cut Off.")
                             << QStringLiteral("1.458E-24V") << QStringList{QStringLiteral("b")}
                             << true;
    QTest::newRow("tiny R2") << 259 << 1 << tiny << QStringLiteral("Transistor Cut Off.")
                             << QStringLiteral("1.481481E-33V") << QStringList{QStringLiteral("b")}
                             << true;
    const QStringList impedanceNeighbours{
        QStringLiteral("RSource"), QStringLiteral("10k"),           QStringLiteral("Re"),
        QStringLiteral("b"),       QStringLiteral("impedance Zin"), QStringLiteral("Zin")};
    // The printed impedance is (1.234568E+29 + 1) × 1000 = 1.234568E+32. The rows for Re multiply
    // by 101 instead, so the same entry reads 1.246914E+31 there.
    QTest::newRow("huge hFE") << 256 << 0 << huge << QString() << QStringLiteral("1.234568E+32R")
                              << impedanceNeighbours << true;
    QTest::newRow("huge Re") << 256 << 1 << huge << QString() << QStringLiteral("1.246914E+31R")
                             << impedanceNeighbours << true;
    QTest::newRow("huge Re, its label")
        << 256 << 1 << huge << QString() << QStringLiteral("1.234568E+29R")
        << QStringList{QStringLiteral("RLoad")} << true;
    QTest::newRow("tiny Re") << 256 << 1 << tiny << QString() << QStringLiteral("1.246914E-27R")
                             << impedanceNeighbours << true;
}

// A base voltage printed with all its figures rises over the base wire rather than running
// into the transistor's "b"; a long input impedance stands under its name, clear of Re.
void TestTransistorConfigurations::longValuesStandClearOfTheirNeighbours() {
    // Only the position is fetched here. The helper is given no entry, so the rest of the row is
    // left for it to take from the current test data.
    QFETCH(int, position);
    Fixture fixture;
    TransistorConfigurations& window = fixture.openPosition(position);
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

KORVANE_TEST_MAIN(TestTransistorConfigurations)
#include "tst_transistor_configurations.moc"
