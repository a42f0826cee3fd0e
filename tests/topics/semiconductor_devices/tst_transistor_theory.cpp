// The transistor theory window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results, the bias steps, switch S1, the saturation warning shown
// once, the entry limits, a zero current, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/long_value_clearance.h"
#include "tests/topics/semiconductor_devices/printed_text_search.h"
#include "topics/semiconductor_devices/TransistorTheory.h"

#include <QTest>

namespace {

// The eleven sub-topics take positions 232 to 242. The rows for long values near the end of the
// file give such positions outright, so they have to be changed together with this constant.
constexpr int FirstPosition = 232; // sub-topic 0 of the transistor theory topic

// Going from one sub-topic to another in the same Fixture keeps the window, which the tests on
// kept bias levels and on switch S1 rely on.
struct Fixture : korvane::test::TopicFixture<TransistorTheory> {
    TransistorTheory& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Tests that type a value follow one pattern: open a sub-topic, announce any message box expected,
// enter the value into a numbered field, run the pending events, and only then read the drawn
// texts or stored values.
class TestTransistorTheory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void biasStepsWithinTheirRangeAndLast();
    void switchAndSaturationShareS1();
    void saturationIsWarnedOncePerEntry();
    void entriesAreLimitedOrRaised();
    void zeroInputCurrentIsRefused();
    void closeCurrentsWorkOutFromThePrintedNumbers_data();
    void closeCurrentsWorkOutFromThePrintedNumbers();
    void currentsTooFarApartAreRefused_data();
    void currentsTooFarApartAreRefused();
    void theInputWaveStaysInItsArea_data();
    void theInputWaveStaysInItsArea();
    void theOutputRemarkFollowsTheOutputVoltage_data();
    void theOutputRemarkFollowsTheOutputVoltage();
    void screenshots();
};

// `fields` holds the captions of the entry fields in order, and its length also says how many
// fields may be visible. An empty `calculations` means that Calcbox must print nothing at all.
void TestTransistorTheory::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculations");

    QTest::newRow("construction") << 0 << "NPN Transistor Construction" << QStringList{}
                                  << QStringList{"NPN Transistor Symbol"} << QString();
    // The emitter current is the sum of the other two: 2 mA + 40 µA = 2.04 mA.
    QTest::newRow("principle") << 1 << "NPN Transistor Principle" << QStringList{}
                               << QStringList{"2.04mA", "40µA"}
                               << "IE = 0.002 + 0.00004 = 0.00204A = 2.04mA";
    // All three gains come from 10 µA and 1 mA: 1 mA / 10 µA = 100, 1 mA / 1.01 mA = 0.99 and 1.01
    // mA / 10 µA = 101.
    QTest::newRow("configurations")
        << 2 << "Transistor Configurations" << QStringList{"10µA", "1mA"}
        << QStringList{"Current gain = 100", "Current gain = 0.99", "Current gain = 101"}
        << "IB = 0.00101 - 0.001 = 0.00001 = 10µA";
    // The 9 µA base current times a gain of 100 gives 0.9 mA, which drops 3300 × 0.0009 = 2.97 V
    // and leaves 10.5 - 2.97 = 7.53 V.
    QTest::newRow("operating point")
        << 3 << "DC Operating Conditions" << QStringList{"100k", "3.30k"}
        << QStringList{"Base current = 9µA", "VC = 7.53V"}
        << "Collector voltage = 10.5 - (3300 × 0.0009) = 7.53V";
    QTest::newRow("switch open") << 4 << "Transistor Switch" << QStringList{}
                                 << QStringList{"Collector voltage = 12V"}
                                 << "Collector voltage = 0.0000012 × 10000000 = 12V";
    // The product of 15 V is more than the supply can give, so the default values already show the
    // distorted output, held at 12 V.
    QTest::newRow("signal amplifier")
        << 5 << "Simple Signal Amplifier" << QStringList{"150mV", "100"}
        << QStringList{"Output Distorted.", "Output = 12Vp-p"}
        << "Output amplitude = 0.15 × 100 = 15V, held at the supply: 12V";
    QTest::newRow("DC amplifier") << 6 << "DC Transistor Amplifier" << QStringList{"12V", "5mA"}
                                  << QStringList{"RC = 735.43R", "R2 = 2.40k"}
                                  << "VCE = 8.396 - 1.802 = 6.59 = 6.59V";
    // With w at 18840, 1 µF gives 1 / (18840 × 0.000001) = 53.08 ohms, and 10 µF a tenth of that,
    // 5.31.
    QTest::newRow("AC amplifier") << 7 << "AC Transistor Amplifier"
                                  << QStringList{"3kHz", "1µF", "10µF", "100µF"}
                                  << QStringList{"Xc in = 53.08R", "Xc out = 5.31R"}
                                  << "w = 2 × 3.14 × 3000 = 18840";
    // The four parameters are ratios of the four fields: 1.50 V / 2 mA = 750R, 5 mA / 2 mA = 2.50,
    // 5 mA / 12 V = 416.67µS, and 1.50 V / 12 V = 0.125, printed as 0.13.
    QTest::newRow("two port") << 8 << "Two Port Transistor Model"
                              << QStringList{"1.50V", "12V", "2mA", "5mA"}
                              << QStringList{" = 750R", " = 2.50", " = 416.67µS", " = 0.13"}
                              << "= 750R";
    // The same four values serve another model here: 12 V / 5 mA = 2.40k and 12 V / 1.50 V = 8.
    QTest::newRow("hybrid") << 9 << "Hybrid Circuit for Common Emitter Configuration"
                            << QStringList{"1.50V", "12V", "2mA", "5mA"}
                            << QStringList{" = 2.40k", "= 8", " = 5mA"} << "= 1.50V";
    QTest::newRow("equivalent") << 10 << "Equivalent NPN Transistor Circuit"
                                << QStringList{"56k", "12k", "2.20k"}
                                << QStringList{"= 697.10R", "= 1.15k", "= 1.30"} << "= 697.10R";
}

void TestTransistorTheory::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculations);

    Fixture fixture;
    TransistorTheory& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("TRANSISTOR THEORY: ") + heading);
    QCOMPARE(window.Panel3D1->Visible(), subTopic != 0);
    // All four fields are looked at, not just those listed, so a field left visible by mistake
    // fails as well. Captions are read only within the list's length.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(anyContains(texts, expected), qPrintable(expected + " in " + texts.join(" | ")));
    const QString line = printedLine(*window.Calcbox);
    // Subscript markup is drawn as subscripts, never as its own text.
    QVERIFY(!anyContains(texts, QStringLiteral("sub(")) && !line.contains(QStringLiteral("sub(")));
    if (calculations.isEmpty())
        QVERIFY(line.isEmpty());
    else
        QVERIFY2(line.contains(calculations), qPrintable(calculations + " in " + line));
    // The construction page prints no calculations and has mask 7; the other sub-topics have 15.
    QCOMPARE(ToolbarMask[TransistorTheory::FormNumber], subTopic == 0 ? 7 : 15);
    // Button 0 has two uses, the bias step of the principle and switch S1 of the transistor
    // switch; button 1 belongs to the principle alone.
    QCOMPARE(window.Trigger[0].Visible(), subTopic == 1 || subTopic == 4);
    QCOMPARE(window.Trigger[1].Visible(), subTopic == 1);
    QVERIFY(!window.Trigger[2].Visible());
    // YScale is shared outside the window, and must stand at 1.25 after any of the sub-topics has
    // been drawn.
    QCOMPARE(YScale, 1.25f);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// The three configurations' currents: a difference of two close currents carries the decimal
// places its result needs, so that it neither vanishes nor changes sign on the page
// ("IB = 0.000890 - 0.001 = 0.00001" read as a negative base current).
void TestTransistorTheory::closeCurrentsWorkOutFromThePrintedNumbers_data() {
    QTest::addColumn<QString>("collector");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("defaults") << QString()
                              << QStringList{"IE = 0.001 + 0.00001 = 0.00101 = 1.01mA",
                                             "IB = 0.00101 - 0.001 = 0.00001 = 10µA",
                                             "IC = 0.00101 - 0.00001 = 0.001 = 1mA"};
    // Seven decimal places are needed here: 0.0008899 - 0.0008799 = 0.00001. Cut to fewer places,
    // the two currents would no longer give the 10 µA back.
    QTest::newRow("collector current of four figures")
        << QStringLiteral("0.0008799")
        << QStringList{"IE = 0.0008799 + 0.00001 = 0.0008899 = 889.90µA",
                       "IB = 0.0008899 - 0.0008799 = 0.00001 = 10µA",
                       "IC = 0.0008899 - 0.00001 = 0.0008799 = 879.90µA"};
}

void TestTransistorTheory::closeCurrentsWorkOutFromThePrintedNumbers() {
    QFETCH(QString, collector);
    QFETCH(QStringList, lines);
    Fixture fixture;
    TransistorTheory& window = fixture.open(2);
    // Field 1 is the collector current; the base current stays at 10 µA in both rows.
    if (!collector.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 1, collector));
        vb::test::runPendingEvents();
    }
    const QString printed = printedLine(*window.Calcbox);
    for (const QString& line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + " in " + printed));
}

// IB and IC may stand a hundred thousand times apart at most: past that IE = IC + IB could not
// show the smaller current, and the differences giving it back would read as nothing. A current
// beyond is refused with the bound, both currents kept; one within is taken and its lines hold.
void TestTransistorTheory::currentsTooFarApartAreRefused_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: taken
    QTest::addColumn<QString>("line");    // a line the calculations show after it
    // Typed as digits, as the dialog takes them.
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    const QString tiny = QStringLiteral("0.") + QString(29, u'0') + u'1';
    // The bound is worked out from the current that is not being typed: with IC at 1 mA, IB may go
    // up to 0.001 × 100000 = 100 A, and down to 0.001 / 100000 = 10 nA.
    QTest::newRow("huge IB over 1mA")
        << 0 << huge << QStringLiteral("must be less than 100A, a hundred thousand times IC")
        << QString();
    QTest::newRow("tiny IB under 1mA")
        << 0 << tiny << QStringLiteral("must be greater than 10nA, a hundred-thousandth of IC")
        << QString();
    // With IB at 10 µA the same rule gives 1 A as the upper bound for IC and 100 pA as the lower.
    QTest::newRow("huge IC over 10µA")
        << 1 << huge << QStringLiteral("must be less than 1A, a hundred thousand times IB")
        << QString();
    QTest::newRow("tiny IC under 10µA")
        << 1 << tiny << QStringLiteral("must be greater than 100pA, a hundred-thousandth of IB")
        << QString();
    // 1 A over 10 µA is a ratio of exactly 100000, which is still taken. The sum then needs five
    // decimal places, 1.00001, for the difference to give IB back.
    QTest::newRow("IC exactly a hundred thousand times IB")
        << 1 << QStringLiteral("1") << QString()
        << QStringLiteral("IB = 1.00001 - 1 = 0.00001 = 10µA");
    QTest::newRow("IC fifty thousand times IB")
        << 1 << QStringLiteral("0.5") << QString()
        << QStringLiteral("IB = 0.50001 - 0.50 = 0.00001 = 10µA");
    // Zero is no ratio at all and is taken despite lying under the lower bound of 100 pA: IE is
    // then IB alone, and their difference is printed as a plain 0.
    QTest::newRow("no collector current")
        << 1 << QStringLiteral("0") << QString() << QStringLiteral("IC = 0.00001 - 0.00001 = 0");
}

void TestTransistorTheory::currentsTooFarApartAreRefused() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, line);
    Fixture fixture;
    TransistorTheory& window = fixture.open(2);
    // The stored currents and the field's caption are noted before the entry, for comparing after
    // a refusal.
    const float base = window.values.BaseCurrent;
    const float collector = window.values.CollectorCurrent;
    const QString fieldBefore = window.InputLabel[field].Caption();
    vb::test::MessageBoxResponder boxes;
    // The expected box has to be announced before the value is entered, since it may come up at
    // any time from then on.
    if (!refusal.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, refusal);
    // This has to succeed for refused values as well: it reports on the typing into the dialog,
    // while the refusal is seen from the message box.
    QVERIFY(vb::test::enterValue(window, field, typed));
    vb::test::runPendingEvents();
    QVERIFY2(boxes.allAnswered(), qPrintable(boxes.shown().join(u'\n')));
    // Counting the boxes shown also catches a message that was not expected, which matters for the
    // rows that are to be taken without one.
    QVERIFY2(boxes.shown().size() == (refusal.isEmpty() ? 0 : 1),
             qPrintable(boxes.shown().join(u'\n')));
    if (!refusal.isEmpty()) {
        // Both currents are compared, not just the one typed, as a refusal must leave the other
        // alone too.
        QCOMPARE(window.values.BaseCurrent, base);
        QCOMPARE(window.values.CollectorCurrent, collector);
        QCOMPARE(window.InputLabel[field].Caption(), fieldBefore);
        // A refused row stops here, as its `line` column is empty.
        return;
    }
    const QString printed = printedLine(*window.Calcbox);
    QVERIFY2(printed.contains(line), qPrintable(line + " in " + printed));
}

// The level runs from 0 to 11 and is held at both ends; the set-up of the sub-topic does not reset
// it.
void TestTransistorTheory::biasStepsWithinTheirRangeAndLast() {
    Fixture fixture;
    TransistorTheory& window = fixture.open(1);
    QCOMPARE(window.BiasLevel, std::int16_t(0));
    // At level 0 no amplification is worked out, so its absence shows that the window starts
    // unbiased.
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("Amplification")));
    // A press down at level 0 must leave it there and not go negative.
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.BiasLevel, std::int16_t(0));
    // Twelve presses from 0 are one more than the range allows, so the last of them checks the
    // upper end. Level 11 prints 22mA, and level 10 prints 20mA further on.
    for (int k = 0; k < 12; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.BiasLevel, std::int16_t(11));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("22mA")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Increase Bias"));
    // A resize redraws the same level; another sub-topic and back keeps it.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(window.BiasLevel, std::int16_t(11));
    // Stepping down to 10 before leaving makes the level differ from both ends, so a return to 0
    // or to 11 would be noticed.
    korvane::test::clickButton(window.Trigger[1]);
    fixture.open(2);
    fixture.open(1);
    QCOMPARE(window.BiasLevel, std::int16_t(10));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("20mA")));
}

// Trigger0State is shared by the principle, the operating point and the switch, so what one
// sub-topic leaves there is seen by the next one opened.
void TestTransistorTheory::switchAndSaturationShareS1() {
    Fixture fixture;
    TransistorTheory& window = fixture.open(4);
    // The caption names what a click will do, not the present state: "Close S1" means that S1 is
    // open.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Close S1"));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Open S1"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Collector current = 46.15mA")));
    // S1 left closed counts as one bias step when the principle is set up, and opens.
    fixture.open(1);
    // The window is new and no bias step has been made, so the level of 1 comes from the closed
    // switch alone.
    QCOMPARE(window.BiasLevel, std::int16_t(1));
    QCOMPARE(window.Trigger0State, std::int16_t(0));
    fixture.open(4);
    // Setting up the principle cleared the shared state, so the switch is found open again.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Close S1"));
}

// Saturation follows from the entered collector resistor: 0.9 mA through 20000 ohms would drop 18
// V, more than the 10.5 V available, so the collector is held at zero.
void TestTransistorTheory::saturationIsWarnedOncePerEntry() {
    Fixture fixture;
    TransistorTheory& window = fixture.open(3);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Transistor Saturated."), vb::vbOK,
                            QStringLiteral("Large values of IB will drive the transistor into "
                                           "saturation,\ni.e. collector clamped to zero volts. "
                                           "Reduce Rc value."));
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("20000")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // Zero volts is printed with the smallest unit, hence "0µV" and not "0V".
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("VC = 0µV")));
    // Saturated, the formula beside the current is the one that gives it: Rc alone sets it.
    QVERIFY(printedTexts(*window.Picture1)
                .contains(QStringLiteral("Collector current IC = (9V + 1.5V) / Rc (saturated)")));
    // The formula with the gain must be gone, because IB × 100 would give 0.9 mA, which the
    // saturated stage cannot carry.
    QVERIFY(!printedTexts(*window.Picture1)
                 .contains(QStringLiteral("Collector current IC = IB × 100")));
    // Saturation leaves -1 in the state that switch S1 reads, which is why the switch sub-topic
    // opened below finds S1 closed and offers to open it.
    QCOMPARE(window.Trigger0State, std::int16_t(-1));
    {
        // A resize redraws the saturated stage without warning again.
        vb::test::MessageBoxResponder boxes;
        window.SetWidth(window.Width() - 300);
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    fixture.open(4);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Open S1"));
}

// The last argument of enterLimitedValue is the limit that the message should state; an empty one
// marks a value to be taken as typed.
void TestTransistorTheory::entriesAreLimitedOrRaised() {
    Fixture fixture;
    TransistorTheory& window = fixture.open(5);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("0.7"),
                                             QStringLiteral("500mV")));
    // 0.7 V is over the limit, and the limit itself becomes the stored value; the entry is not
    // dropped.
    QCOMPARE(window.values.SignalInputVoltage, 0.5f);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("20"), QString()));
    QCOMPARE(window.values.VoltageGain, std::int16_t(20));
    // With the input now at 0.5 V, a gain of 20 gives 10 V, under the 12 V supply, so this output
    // is not held as the default one is.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Output = 10Vp-p")));

    fixture.open(6);
    // Together the entries below show both ends of the DC amplifier's two ranges: 6 V to 18 V for
    // the supply and 1 mA to 20 mA for the emitter current.
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("20"), QStringLiteral("18V")));
    QCOMPARE(window.values.SupplyVcc, 18.0f);
    // Below the design's least, a supply or current is raised with the range message, and the
    // field shows the value in use.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("3"), QStringLiteral("6V")));
    // The caption is read as well as the picture, since the field must show the raised 6V and not
    // the 3 that was typed.
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Vcc = 6V")));
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("0.0005"),
                                             QStringLiteral("1mA")));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1mA"));
    QCOMPARE(window.values.EmitterCurrent, 0.001f);
    // 30 mA is brought down to 20 mA, the upper end, after 0.5 mA was raised to 1 mA, the lower
    // one.
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("0.03"),
                                             QStringLiteral("20mA")));
    QCOMPARE(window.values.EmitterCurrent, 0.02f);
}

// Both models divide by the input current, as in 1.50 V / 2 mA = 750R, so a zero has no result. It
// is refused and the former current stays, where the amplifier's entries are moved to the nearest
// limit.
void TestTransistorTheory::zeroInputCurrentIsRefused() {
    Fixture fixture;
    for (int subTopic : {8, 9}) {
        TransistorTheory& window = fixture.open(subTopic);
        const float current = window.values.InputCurrent;
        // A new responder in each pass makes the message due again for the second sub-topic.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be "
                                           "greater than 0"));
        QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        QCOMPARE(window.values.InputCurrent, current);
        // Picture and calculations are searched together, as a division by zero could show in
        // either of them.
        const QString all = printedLine(*window.Picture1) + printedLine(*window.Calcbox);
        QVERIFY2(!all.contains(QStringLiteral("undefined")), qPrintable(all));
        // The shared scale and offset must be back at 1.25 and 0 after the refusal, so that the
        // interrupted entry leaves nothing behind for later drawing.
        QCOMPARE(YScale, 1.25f);
        QCOMPARE(XOffset, std::int16_t(0));
    }
}

// Up to its 0.5 V limit, the simple amplifier's input sine stays between the circuit and the
// note on the current gain.
void TestTransistorTheory::theInputWaveStaysInItsArea_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("default 150mV") << QString();
    QTest::newRow("500mV, the limit") << "0.5";
}

void TestTransistorTheory::theInputWaveStaysInItsArea() {
    QFETCH(QString, input);
    Fixture fixture;
    TransistorTheory& window = fixture.open(5);
    if (!input.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 0, input));
        vb::test::runPendingEvents();
    }
    // The two texts bound the wave's area, so a wave that grew out of it would show as lines
    // through one of them.
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1,
                                             QStringLiteral("Transistor current gain uses the "
                                                            "symbol h")),
             0);
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("Input")), 0);
}

// The long rows give the printed form along with the entry, rounded to seven figures with an
// exponent: 123456789012345678901234567890 becomes 1.234568E+29V. The short row makes sure that an
// everyday value is also placed properly.
void TestTransistorTheory::theOutputRemarkFollowsTheOutputVoltage_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("huge") << QStringLiteral("123456789012345678901234567890")
                          << QStringLiteral("1.234568E+29V");
    QTest::newRow("tiny") << QStringLiteral("0.0000000000000000000000000000123456789")
                          << QStringLiteral("1.234568E-29V");
    QTest::newRow("usual") << QStringLiteral("6") << QStringLiteral("6V");
}

// The output voltage is printed centred on the output port's arrow; the "(Emitter or
// collector)" remark beside it keeps to its right however long the voltage is.
void TestTransistorTheory::theOutputRemarkFollowsTheOutputVoltage() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);

    Fixture fixture;
    TransistorTheory& window = fixture.open(8);
    // Field 1 is the output voltage, which opens at 12 V.
    QVERIFY(vb::test::enterValue(window, 1, entry));
    vb::test::runPendingEvents();
    // Positions are measured on the drawn ink, because the width of the voltage changes with its
    // length.
    const std::optional<QRectF> voltage = korvane::test::textInk(*window.Picture1, shown);
    const std::optional<QRectF> remark =
        korvane::test::textInk(*window.Picture1, QStringLiteral("(Emitter or"));
    const std::optional<QRectF> remarkEnd =
        korvane::test::textInk(*window.Picture1, QStringLiteral("collector)"));
    // All three must have been found before they are dereferenced below.
    QVERIFY(voltage.has_value() && remark.has_value() && remarkEnd.has_value());
    QVERIFY2(voltage->right() < remark->left(), "the remark runs into the output voltage");
    // The remark is printed as two texts, and both have to start to the right of the voltage.
    QVERIFY2(voltage->right() < remarkEnd->left(), "the remark runs into the output voltage");
    // Moving the remark right for a long voltage must not push it over the picture's edge.
    QVERIFY2(remark->right() <= window.Picture1->width(), "the remark runs off the picture");
}

void TestTransistorTheory::screenshots() {
    Fixture fixture;
    // All eleven sub-topics go through one window. Calcbox is saved as a picture of its own, under
    // the same name with "_calcs" added.
    for (int k = 0; k < 11; ++k) {
        TransistorTheory& window = fixture.open(k);
        const QString name = QStringLiteral("transistor_theory_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// The first column is an absolute contents position: 242 is sub-topic 10, the equivalent circuit,
// and 239 is sub-topic 7, the AC amplifier. The field, the entry, the printed value and the
// neighbouring texts follow.
void TestTransistorTheory::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    QTest::newRow("huge R1") << 242 << 0 << huge << QString() << QStringLiteral("1.234568E+29R")
                             << QStringList{QStringLiteral("R2"), QStringLiteral("12k")} << true;
    QTest::newRow("tiny R2") << 242 << 1 << tiny << QString() << QStringLiteral("1.234568E-29R")
                             << QStringList{QStringLiteral("h"), QStringLiteral("ie")} << true;
    // The capacitor is entered in microfarads, so the entry that prints as 1.234568E+29R for a
    // resistor prints here as 1.234568E+23F, a millionth of it.
    QTest::newRow("amplifier, huge Cin")
        << 239 << 1 << huge << QString() << QStringLiteral("1.234568E+23F")
        << QStringList{QStringLiteral("Cin")} << true;
}

// The amplifier's Cin and input terminals move left for a long Cin value, which then ends before
// the bias wire. The equivalent circuit's lower network spreads for long values: R2 stands after
// R1's value, and hie with all that follows after R2's value. The upper circuit's R1 and R2
// values still reach the next resistor's body, so those rows leave lines aside.
void TestTransistorTheory::longValuesStandClearOfTheirNeighbours() {
    // Only the position is fetched here, to open the window. The helper is handed no other column,
    // so it takes the rest of the current row by itself.
    QFETCH(int, position);
    Fixture fixture;
    TransistorTheory& window = fixture.openPosition(position);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print what
    // stands too close.
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

// The class is declared with Q_OBJECT in this source file, so its generated moc code has to be
// included after the class definition, as done below.
KORVANE_TEST_MAIN(TestTransistorTheory)
#include "tst_transistor_theory.moc"
