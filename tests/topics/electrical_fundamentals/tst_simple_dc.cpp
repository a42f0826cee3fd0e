// The simple DC circuits window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, picture and worked lines, the pull-up and pull-down
// switches, defaults restored by the contents, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/electrical_fundamentals/SimpleDC.h"
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include <QPushButton>
#include <QTest>

namespace {

constexpr int FirstPosition = 22; // sub-topic 0 of the simple DC circuits topic

// The topic fixture opening this window's sub-topics by number.
struct Fixture : korvane::test::TopicFixture<SimpleDC> {
    // Sub-topics 0 to 4 sit at positions 22 to 26. Tests go on using the reference from an earlier
    // open after opening again, so the window has to remain the same object.
    SimpleDC& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Checks the circuit formulas directly, then the window that shows them. A window test opens a
// sub-topic by its number, may type a value into one of its input fields or click the switch
// button, lets pending events run, and then reads the texts printed in Picture1 (the circuit) and
// Calcbox (the working). Entered values and the switch behave differently when a sub-topic is
// opened again: the values return to their defaults, the switch keeps its position.
class TestSimpleDC : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculations();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void anEnteredValueRecalculatesAndTheContentsRestoresTheDefaults();
    void equalLoadHalvesTheLowerArm();
    void switchesFlipAndKeepTheirState();
    void screenshots();
    void aLongOutputVoltageStandsClearOfTheLoad();
    void aLongResistorValueStandsClearOfTheParts_data();
    void aLongResistorValueStandsClearOfTheParts();
};

void TestSimpleDC::calculations() {
    // The supply comes first, then the resistors: 100 + 470 + 220 = 790.
    const SeriesCircuit series = seriesCircuit(6.3f, 100, 470, 220);
    QCOMPARE(series.total, 790.0);
    // For doubles qFuzzyCompare allows about one part in 10^12. The float 6.3 widened as it stands
    // is 6.30000019 and would fail, so the supply has to be worked as the decimal 6.3.
    QVERIFY(qFuzzyCompare(series.drops[0] + series.drops[1] + series.drops[2], 6.3));
    const ParallelCircuit parallel = parallelCircuit(6.3f, 100, 470);
    QVERIFY(qFuzzyCompare(parallel.current, parallel.branch1 + parallel.branch2));
    // The arguments are supply, upper resistor, lower resistor and load. Two equal resistances in
    // parallel halve, so 2200 with 2200 gives 1100.
    const DividerCircuit loaded = loadedDivider(6.3f, 47000, 2200, 2200);
    QCOMPARE(loaded.lowerArm, 1100.0);
    QVERIFY(qFuzzyCompare(loaded.loadCurrent, loaded.output / 2200));
    // 10 × 1000 / (3000 + 1000) = 2.5.
    QCOMPARE(unloadedDivider(10, 3000, 1000).output, 2.5);
    // The flag means pressed: pressing takes the pull-down output from the supply to 0 and puts
    // the pull-up output at the supply.
    QCOMPARE(pullOutputs(5, false).pullDown, 5.0f);
    QCOMPARE(pullOutputs(5, true).pullDown, 0.0f);
    QCOMPARE(pullOutputs(5, true).pullUp, 5.0f);
}

// The length of fields also says how many input labels are visible. The picture and calculations
// columns list texts that must be present, not everything that is printed.
void TestSimpleDC::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    // 6.3/790 = 7.97 mA. The bare "6.30" and "790" are the top and bottom of a fraction, printed
    // as separate texts. The VR1 line carries more figures of the current (0.0079747) than the
    // lines for VR2 and VR3 do.
    QTest::newRow("series") << 0 << "Three Resistors in Series"
                            << QStringList{"6.30V", "100R", "470R", "220R"}
                            << QStringList{"Total R = 790R", "I = 7.97mA",
                                           "VR1 = 797.47mV", "VR2 = 3.75V",
                                           "VR3 = 1.75V",    "Battery Voltage = 6.30V"}
                            << QStringList{"Total Resistance = 100 + 470 + 220 = 790 = 790R",
                                           "6.30",
                                           "790",
                                           "= 0.00797 = 7.97mA",
                                           "VR1 = 0.0079747 × 100 = 0.79747 = 797.47mV",
                                           "VR2 = 0.00797 × 470 = 3.75 = 3.75V",
                                           "VR3 = 0.00797 × 220 = 1.75 = 1.75V"}
                            << 15;
    // 100 × 470 / 570 = 82.46 ohms. The branches take 6.3/100 = 63 mA and 6.3/470 = 13.40 mA,
    // which add up to the 76.40 mA total.
    QTest::newRow("parallel") << 1 << "Two Parallel Resistors"
                              << QStringList{"6.30V", "100R", "470R"}
                              << QStringList{"Requiv (R1 || R2) = 82.46R", "I1 = 63mA",
                                             "I2 = 13.40mA", "I = 76.40mA"}
                              << QStringList{"100 × 470", "100 + 470", "= 82.46 = 82.46R",
                                             "= 0.07640 = 76.40mA", "= 0.063 = 63mA"}
                              << 15;
    // 6.3 × 2200 / 49200 = 281.71 mV, and 6.3/49200 = 128.05 µA.
    QTest::newRow("potential divider")
        << 2 << "Potential Divider" << QStringList{"6.30V", "47k", "2.20k"}
        << QStringList{"Vin = 6.30V", "Ra = 47k", "Rb = 2.20k", "Vout = 281.71mV", "I = 128.05µA"}
        << QStringList{"47000 + 2200"} << 15;
    // The load in parallel with Rb gives 2200 × 100000 / 102200 = 2152.64 ohms. That pulls the
    // output down from the unloaded 281.71 mV to 275.91 mV and raises the supply current slightly.
    QTest::newRow("loaded divider")
        << 3 << "Loading a Potential Divider" << QStringList{"6.30V", "47k", "2.20k", "100k"}
        << QStringList{"RL = 100k", "Vout = 275.91mV", "I = 128.17µA", "Iout = 2.76µA"}
        << QStringList{"= 2152.64 = 2.15k"} << 15;
    // This sub-topic has no values to enter and no working, so both lists are empty and the four
    // input labels are expected to be hidden.
    QTest::newRow("pull up, pull down")
        << 4 << "Pull Up, Down Resistors" << QStringList{}
        << QStringList{"6.30V", "Vout.", "T1", "T2", "47k"} << QStringList{} << 7;
}

void TestSimpleDC::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    Fixture fixture;
    SimpleDC& window = fixture.open(subTopic);
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(window.Caption(), QStringLiteral("SIMPLE DC CIRCUITS: ") + heading);
    // Goes over the four labels rather than the expected list, so a label left visible from
    // another sub-topic is caught. The caption is read only where the row has an entry for it.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join(" | ")));
    const QStringList lines = printedTexts(*window.Calcbox);
    for (const QString& expected : calculations)
        QVERIFY2(lines.contains(expected), qPrintable(expected + " in " + lines.join(" | ")));
    // With an empty list the loop above checks nothing, so an empty calculation box needs its own
    // test.
    if (calculations.isEmpty())
        QVERIFY(lines.isEmpty());
    QCOMPARE(ToolbarMask[SimpleDC::FormNumber], mask);
    // The first button is the switch, which only the pull-up and pull-down sub-topic has.
    QCOMPARE(window.Trigger[0].Visible(), subTopic == 4);
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    // The notes are shared globals, filled by this call, so they are read only after it.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestSimpleDC::anEnteredValueRecalculatesAndTheContentsRestoresTheDefaults() {
    Fixture fixture;
    SimpleDC& window = fixture.open(0);
    // Field 3 is R3 here: 100 + 470 + 430 = 1000, a total that prints as a round 1k.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("430")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.R3, 430.0f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Total R = 1k")));
    // A resize redraws with the entered values.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Total R = 1k")));
    // Opening the sub-topic again stands for choosing it in the contents, which has to put R3 back
    // to 220 in the value, the label and the picture alike.
    fixture.open(0);
    QCOMPARE(window.values.R3, 220.0f);
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("220R"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Total R = 790R")));
}

void TestSimpleDC::equalLoadHalvesTheLowerArm() {
    Fixture fixture;
    SimpleDC& window = fixture.open(3);
    // In this sub-topic field 3 is the load, not R3. With RL equal to Rb, the lower arm is 2200/2
    // = 1100.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("2200")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.RL, 2200.0f);
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 1100 = 1.10k")));
}

void TestSimpleDC::switchesFlipAndKeepTheirState() {
    Fixture fixture;
    SimpleDC& window = fixture.open(4);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Press Switch"));
    QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("6.30V")));
    // At rest the pull-down output carries the supply, which leaves the zero for the pull-up one.
    // Zero volts is printed in the smallest unit, as 0µV.
    QVERIFY(texts.contains(QStringLiteral("0µV")));

    korvane::test::clickButton(window.Trigger[0]);
    // Pressed is stored as -1 in a 16-bit integer, not as 1. The cast is needed because QCOMPARE
    // wants the same type on both sides.
    QCOMPARE(window.SwitchPressed, std::int16_t(-1));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release Switch"));

    // The state survives another sub-topic and a return from the contents.
    fixture.open(0);
    fixture.open(4);
    QCOMPARE(window.SwitchPressed, std::int16_t(-1));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Release Switch"));
    // The button toggles, so a second click has to bring back both the state and the caption the
    // test began with.
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.SwitchPressed, std::int16_t(0));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Press Switch"));
}

// A tiny load gives an output voltage in exponent form, too long to centre on its arrow
// beside RL's value.
void TestSimpleDC::aLongOutputVoltageStandsClearOfTheLoad() {
    Fixture fixture;
    SimpleDC& window = fixture.open(3);
    // Types 29 zeros after the point and then a 1, which is 1E-30.
    QVERIFY(vb::test::enterValue(
        window, 3, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
    vb::test::runPendingEvents();
    // Confirms that the entry was accepted before the layout is judged; otherwise the check below
    // would look for texts that were never printed.
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("1E-30R"));
    // So small a load swamps Rb, so the output is close to 6.3 × 1E-30 / 47000 = 1.340426E-34 V.
    QVERIFY(korvane::test::textsApart(*window.Picture1, QStringLiteral("1E-30R"),
                                      QStringLiteral("1.340426E-34V")));
}

// A resistor value with all its figures is the widest its label gets: the meters, branches,
// terminals and current paths beside the resistor make room for it.
void TestSimpleDC::aLongResistorValueStandsClearOfTheParts_data() {
    // The field is the index of the input label: 0 is the supply and the resistors follow from 1.
    // The neighbour is a text printed beside the changed resistor that its longer value could run
    // into.
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("neighbour");
    // Thirty digits, so the value prints as 1.234568E+29 after rounding to seven figures.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    // Twenty-eight zeros put the first digit in the 29th decimal place, giving 1.234568E-29. The
    // minus exponent gives a text as long as the huge one.
    const QString tiny =
        QStringLiteral("0.") + QString(28, QLatin1Char('0')) + QStringLiteral("123456789");
    const QString hugeR = QStringLiteral("1.234568E+29R");
    const QString tinyR = QStringLiteral("1.234568E-29R");
    QTest::newRow("series R2 and its meter") << 0 << 2 << huge << hugeR << "VR2";
    QTest::newRow("series R3 and its meter") << 0 << 3 << tiny << tinyR << "VR3";
    QTest::newRow("parallel R1 and R2's path") << 1 << 1 << huge << hugeR << "470R";
    // The tiny Rb also sets the neighbour: 6.3 × 1.234568E-29 / 47000 = 1.654846E-33 V, so two
    // long texts stand side by side.
    QTest::newRow("divider Rb and the output") << 2 << 2 << tiny << tinyR << "1.654846E-33V";
    QTest::newRow("loaded Rb and the load") << 3 << 2 << huge << hugeR << "100k";
    // A huge load draws next to no current, so the output goes back to the unloaded 281.71 mV.
    QTest::newRow("loaded RL and the output") << 3 << 3 << huge << hugeR << "281.71mV";
}

void TestSimpleDC::aLongResistorValueStandsClearOfTheParts() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QString, neighbour);
    Fixture fixture;
    SimpleDC& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[field].Caption(), value);
    QVERIFY(korvane::test::textsApart(*window.Picture1, value, neighbour));
    // Two texts can be clear of each other while a wire still runs through one of them, so lines
    // crossing the value are looked for separately and listed in the failure message.
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {value});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
    // Making room must not be bought by pushing parts over the edge of the picture.
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

// Saves two images for each of the five sub-topics, the window and its calculation box; the box of
// the last one is empty. A failed save ends the run at that sub-topic.
void TestSimpleDC::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        SimpleDC& window = fixture.open(k);
        const QString name = QStringLiteral("simple_dc_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestSimpleDC)
#include "tst_simple_dc.moc"
