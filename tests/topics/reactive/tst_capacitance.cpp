// The capacitance window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, picture and worked lines, the switch and polarity buttons,
// the 12 V limit, the stepped waveforms and what a redraw shows of them, t1 cut to five time
// constants, and screenshots of every sub-topic.
#include "common/drawing/colour_numbers.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/reactive/Capacitance.h"

#include <QPushButton>
#include <QTest>

namespace {

// Drives the capacitance page through its seven sub-topics, typing into fields and clicking the
// trigger buttons, then checks stored values, captions, printed texts and the shapes recorded in
// the picture's draw list. The waveform tests turn the recorded points back into a list of steps
// and compare it with the list a sweep of a given length should give, so they test the drawing
// without comparing images. The test functions each open their own fixture, but within one test
// the entries and clicks build on each other. Pending events are run after an entry so that checks
// see the finished page.
constexpr int FirstPosition = 95; // sub-topic 0 of the capacitance topic
// The number of points in one curve. The step reader counts in multiples of it, so it has to match
// what the page draws or the points are split in the wrong places.
constexpr int CurvePoints = 161;

struct Fixture : korvane::test::TopicFixture<Capacitance> {
    // Turns a sub-topic number into a contents position: open(6) is position 101. Opening another
    // sub-topic goes on with the same window, as the tests keep using the reference from their
    // first call.
    Capacitance& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Compares whole texts, not parts of them, so a worked line printed in several pieces is listed in
// the tables piece by piece. It takes the list rather than the picture, which lets one call site
// use it for the picture and for the calculation box.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// The waveform steps on the picture, left to right as drawn: each is two curves of 161
// points, a charge starting with the red current, a discharge with the blue voltage.
struct Step {
    // The x of the step's first point, rounded to a whole number so that steps can be compared
    // exactly.
    int left = 0;
    bool charge = false;
    // QCOMPARE on two lists of steps needs this operator.
    bool operator==(const Step&) const = default;
};
// The draw list holds one flat run of points, so steps are told apart by counting alone: 2 × 161 =
// 322 points to a step. The colour of the first point in each group tells a charge from a
// discharge. This works only while the curves are the only points on the picture.
QList<Step> waveformSteps(const vb::PictureBox& picture) {
    const std::vector<vb::PointShape> points = picture.drawList().points();
    QList<Step> steps;
    // A group is taken only if it is complete: 644 points give steps at 0 and 322, and the loop
    // ends at 644. A shorter remainder at the end is ignored, and an empty picture gives an empty
    // list.
    for (std::size_t first = 0; first + 2 * CurvePoints <= points.size(); first += 2 * CurvePoints)
        steps.append(
            {qRound(points[first].at.x()), points[first].colour == vb::standardColour(LightRed)});
    return steps;
}

QList<Step> sweepOf(int count) {
    QList<Step> steps;
    // Steps are 50 apart from x 50 and alternate, the odd ones being charges: sweepOf(3) is a
    // discharge at 50, a charge at 100 and a discharge at 150.
    for (int k = 0; k < count; ++k)
        steps.append({50 + 50 * k, k % 2 == 1});
    return steps;
}

} // namespace

class TestCapacitance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void theChargingBatteryIsLimitedTo12V();
    void dischargingSwitchChangesOver();
    void cycleSwitchAndPolarity();
    void aLongR1ValueStaysOffTheChargingLoop_data();
    void aLongR1ValueStaysOffTheChargingLoop();
    void aLongValueStandsClearOfTheCircuit_data();
    void aLongValueStandsClearOfTheCircuit();
    void waveformsStepOnAndWipeAfterTheSixth();
    void redrawsRepeatTheStepsSinceTheLastWipe();
    void anEntryRestartsTheWaveforms();
    void axisTextsArePrintedOnceWhateverTheSteps();
    void t1IsHeldToFiveTimeConstants_data();
    void t1IsHeldToFiveTimeConstants();
    void theContentsRestoresTheDefaults();
    void screenshots();
};

void TestCapacitance::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("triggers");

    // This sub-topic takes the voltage at y as the rounded .63 of the battery, giving 6.30V. The
    // time constant sub-topic further down works the exponential itself, and the same 10V gives
    // 6.32V there.
    QTest::newRow("charging") << 0 << "Capacitor Charging" << QStringList{"10V", "10k", "10µF"}
                              << QStringList{"T = 100ms", "V @ y = 6.30V", "V = 10V", "R = 10k",
                                             "C = 10µF"}
                              << QStringList{"Voltage at y = 10 × .63 = 6.30 = 6.30V",
                                             "Time to y = 10000 × 0.00001 = 0.10 = 100ms"}
                              << 0;
    QTest::newRow("discharging") << 1 << "Capacitor Discharging" << QStringList{"10k", "10µF"}
                                 << QStringList{"6V", "R1 = 10k", "C1 = 10µF", "t = 100ms",
                                                "Charging waveform across C"}
                                 << QStringList{"t = 10000 × 0.00001 = 0.10 = 100ms"} << 1;
    // The two currents differ because charge and discharge run through different resistors: 10V /
    // 1k = 10mA and 10V / 5k = 2mA.
    QTest::newRow("charge cycle") << 2 << "Capacitor Charge & Discharge Cycle"
                                  << QStringList{"10V", "1k", "5k"}
                                  << QStringList{"Initial Charge I1 = 10mA",
                                                 "Initial Discharge I2 = 2mA",
                                                 "Battery Voltage = 10V"}
                                  << QStringList{"= 0.01 = 10mA", "= 0.002 = 2mA"} << 2;
    // 300 × 8 × (2 - 1) is 2400, and 1.13 × 2 is 2.26. Their quotient 1061.95 is in picofarads,
    // shown as 1.06nF.
    QTest::newRow("plate value")
        << 3 << "Calculating Capacitor Value" << QStringList{"300cm²", "2mm", "8"}
        << QStringList{"Capacitance = 1.06nF", "Mica", "8.0", "Capacitor plates"}
        << QStringList{"= 1061.95 = 1.06nF", "300 × 8 × (2 - 1)", "1.13 × 2"} << 0;
    // The charge carried into C = Q/V is 0.00001 × 10 as typed, 0.0001 (the Single product,
    // 0.0000999999975, lies below 0.0001 and so read "0.0001").
    QTest::newRow("charge") << 4 << "Calculating Capacitor Charge"
                            << QStringList{"10µF", "10V", "100ms"}
                            << QStringList{"= 100µC", "= 500µJ", "= 5mW", "= 1mA",
                                           "Period of Charge t = 100ms"}
                            << QStringList{"Q = 0.00001 × 10 = 0.0001 = 100µC", "= 0.001 = 1mA",
                                           "= 0.005 = 5mW", "0.0001"}
                            << 0;
    // The empty calculations list is itself an expectation: the test then requires the calculation
    // box to be blank. The two values at one time constant are 63% of 10V and 37% of 1mA.
    QTest::newRow("waveforms") << 5 << "Capacitor Charging Waveforms"
                               << QStringList{"10V", "10k", "10µF"}
                               << QStringList{"IC = 1mA", "C,R Time constant 100ms",
                                              "Full Charge 500ms", "VC @ 1 × time const = 6.30V",
                                              "IC @ 1 × time const = 370µA"}
                               << QStringList{} << 1;
    QTest::newRow("time constant")
        << 6 << "Calculating RC Time Constant" << QStringList{"10V", "10k", "10µF", "100ms"}
        << QStringList{"C,R Time constant 100ms", "Leakage path. R = 10k", "100ms", "t1"}
        << QStringList{"Time Constant T = 10000 × 0.00001 = 0.10 = 100ms", "t1/T = 1",
                       ") = 6.32 = 6.32V", "= 0.001 = 1mA"}
        << 0;
}

void TestCapacitance::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, triggers);

    Fixture fixture;
    Capacitance& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("CAPACITANCE: ") + heading);
    // All four labels are looked at, not only those in use, so a field left visible from another
    // sub-topic is caught. The length of the row's list says how many should show.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    const QStringList lines = printedTexts(*window.Calcbox);
    verifyTexts(lines, calculations);
    // Checking an empty list of expected texts passes whatever is printed, so the blank box needs
    // this check of its own.
    if (calculations.isEmpty())
        QVERIFY(lines.isEmpty());
    // Calcs is off only while the waveforms step on.
    QCOMPARE(ToolbarMask[Capacitance::FormNumber], subTopic == 5 ? 7 : 15);
    // The trigger count works like the field count: buttons below it must show and the rest must
    // be hidden.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(window.Trigger[k].Visible(), k < triggers);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

void TestCapacitance::theChargingBatteryIsLimitedTo12V() {
    Fixture fixture;
    Capacitance& window = fixture.open(0);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been restricted "
                                       "to 12V"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("15")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The limit must reach the stored value as well as the field and the picture, since the
    // results are worked from the stored one.
    QCOMPARE(window.values.BatteryVoltage, 12.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("V = 12V")));

    // The charge cycle takes the same 15 V unchanged.
    fixture.open(2);
    // No further message is queued: the 12V limit belongs to the charging sub-topic, so 15V has to
    // go through here without a box.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("15")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BatteryVoltage, 15.0f);
    QVERIFY(boxes.allAnswered());
}

void TestCapacitance::dischargingSwitchChangesOver() {
    Fixture fixture;
    Capacitance& window = fixture.open(1);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Discharge C1"));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("37%")));
    korvane::test::clickButton(window.Trigger[0]);
    // The caption names what the next click will do, not the present state: once the switch is at
    // 0 and C1 is discharging, the button offers to charge it.
    QCOMPARE(window.values.SwitchS1, std::int16_t{0});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Charge C1"));
    verifyTexts(printedTexts(*window.Picture1),
                {"37%", "0%", "t", "Discharging waveform across C"});
    // The falling curve starts at the top of the voltage axis.
    const std::vector<vb::PointShape> points = window.Picture1->drawList().points();
    // The point list is copied after the click, and the exact count shows that the discharge curve
    // has replaced what was drawn before instead of being added to it.
    QCOMPARE(static_cast<int>(points.size()), CurvePoints);
    // Recorded y values are the drawing's own multiplied by 1.28, and y grows downwards: the curve
    // starts at 80 × 1.28 = 102.4 and has fallen to 177.5 × 1.28 = 227.2 at its end.
    QVERIFY(qAbs(points.front().at.y() - 80 * 1.28) < 0.01);
    QVERIFY(qAbs(points.back().at.y() - 177.5 * 1.28) < 0.1);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Discharge C1"));
}

void TestCapacitance::cycleSwitchAndPolarity() {
    Fixture fixture;
    Capacitance& window = fixture.open(2);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Discharge C"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Reverse Charge"));
    // Fetches the points anew at each call, since a click redraws the picture. The first point
    // belongs to the charge curve and the last to the discharge curve, so two colours tell which
    // half is active and which is grey.
    auto curveColours = [&] {
        const std::vector<vb::PointShape> points = window.Picture1->drawList().points();
        return QList<vb::ColourValue>{points.front().colour, points.back().colour};
    };
    const vb::ColourValue grey = vb::standardColour(7);
    QCOMPARE(curveColours(), (QList<vb::ColourValue>{vb::standardColour(9), grey}));
    verifyTexts(printedTexts(*window.Picture1), {"I1"});

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Charge C"));
    QCOMPARE(curveColours(), (QList<vb::ColourValue>{grey, vb::standardColour(12)}));
    verifyTexts(printedTexts(*window.Picture1), {"I2"});

    // Reversed, the curves lie below the time axis at y 185.
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.values.BatteryPolarity, std::int16_t{0});
    // Every point is tested, so both halves of the cycle have to be turned over, not just the
    // active one.
    for (const vb::PointShape& point : window.Picture1->drawList().points())
        QVERIFY(point.at.y() > 185 * 1.28);
    QCOMPARE(window.Picture1->drawList().points().front().sizePixels, 2);
}

void TestCapacitance::aLongR1ValueStaysOffTheChargingLoop_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tiny") << "0." + QString(29, '0') + "1"
                          << "1E-30R";
    QTest::newRow("huge") << "1" + QString(30, '0') << "1E+30R";
    QTest::newRow("all its figures") << "123456789012345678901234567890"
                                     << "1.234568E+29R";
    // An empty entry means that nothing is typed, so this row checks the layout with the default
    // value.
    QTest::newRow("default") << QString() << "1k";
}

// R1's value stands under the resistor, next to the top right corner of the charging
// current's loop: a long value starts right of the loop, not over its corner, and one too long
// to end before the junction's wire stands above R1.
void TestCapacitance::aLongR1ValueStaysOffTheChargingLoop() {
    QFETCH(const QString, typed);
    QFETCH(const QString, shown);
    Fixture fixture;
    Capacitance& window = fixture.open(2);
    if (!typed.isEmpty())
        QVERIFY(vb::test::enterValue(window, 1, typed));
    vb::test::runPendingEvents();
    // Exactly one copy of the text must be printed: with none, the line check below would have
    // nothing to test, and with two it would be unclear which one it speaks for.
    QCOMPARE(printedTextBoxes(*window.Picture1, shown).size(), 1);
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, shown), 0);
}

// On the charging and discharging circuits a long battery voltage ends before the battery, and
// a long C1 value moves the VC arrow or R1 right instead of running into them.
void TestCapacitance::aLongValueStandsClearOfTheCircuit_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("neighbour");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    // The battery row uses the tiny value because this sub-topic cuts the battery to 12V: a huge
    // entry would raise a message and leave a short text.
    QTest::newRow("charging battery") << 0 << 0 << tiny << "1.234568E-29V"
                                      << "IC";
    // The capacitance field is in microfarads, so the 1.234568E+29 typed is shown as E+23 in
    // farads, and the tiny one goes from E-29 to E-35.
    QTest::newRow("charging C1 huge") << 0 << 2 << huge << "1.234568E+23F"
                                      << "VC";
    QTest::newRow("charging C1 tiny") << 0 << 2 << tiny << "1.234568E-35F"
                                      << "VC";
    QTest::newRow("discharging C1") << 1 << 1 << huge << "1.234568E+23F"
                                    << "R1";
}

void TestCapacitance::aLongValueStandsClearOfTheCircuit() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, neighbour);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Capacitance& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, index, typed));
    vb::test::runPendingEvents();
    QCOMPARE(printedTextBoxes(*window.Picture1, shown).size(), 1);
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, shown), 0);
    // Being clear of lines is not enough, since the value could still lie over the neighbouring
    // label, so the two texts are compared as well.
    QVERIFY(korvane::test::textsApart(*window.Picture1, shown, neighbour));
}

void TestCapacitance::waveformsStepOnAndWipeAfterTheSixth() {
    Fixture fixture;
    Capacitance& window = fixture.open(5);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 ON : S2 OFF"));
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(1));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 OFF : S2 ON"));
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(2));
    // With the opening step and the click above, four more clicks fill the sweep to six. The next
    // click wipes the picture and draws the first step of a new sweep, so one step is left and not
    // none.
    for (int k = 0; k < 4; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(6));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(1));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 ON : S2 OFF"));
}

void TestCapacitance::redrawsRepeatTheStepsSinceTheLastWipe() {
    Fixture fixture;
    Capacitance& window = fixture.open(5);
    for (int k = 0; k < 3; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(4));
    // A redraw must give back all four steps without adding a fifth or moving the switch on, so
    // the steps are checked after a resize and again after a direct results() call.
    window.SetWidth(window.Width() - 200);
    vb::test::runPendingEvents();
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(4));
    window.results();
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(4));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 OFF : S2 ON"));
    // Loading again does not add a step.
    fixture.open(5);
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(1));
}

void TestCapacitance::anEntryRestartsTheWaveforms() {
    Fixture fixture;
    Capacitance& window = fixture.open(5);
    korvane::test::clickButton(window.Trigger[0]);
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    // The entry drops the three steps drawn so far, as curves for the old resistor would not fit
    // the new scale: 10V / 1000 ohms gives 10mA, and 1000 × 10µF gives 10ms.
    QCOMPARE(waveformSteps(*window.Picture1), sweepOf(1));
    verifyTexts(printedTexts(*window.Picture1), {"IC = 10mA", "C,R Time constant 10ms"});
}

// Each marker's caption stands once on the picture however many steps the sweep has drawn:
// printed again at each step it would lie over itself and thicken.
void TestCapacitance::axisTextsArePrintedOnceWhateverTheSteps() {
    Fixture fixture;
    Capacitance& window = fixture.open(5);
    // Five clicks take the sweep from one step to six. It stops there because a sixth click would
    // wipe the picture and begin again.
    for (int clicks = 0; clicks < 6; ++clicks) {
        if (clicks > 0)
            korvane::test::clickButton(window.Trigger[0]);
        const QStringList texts = printedTexts(*window.Picture1);
        // Two markers share this wording, so two copies is the right count at every step.
        QCOMPARE(texts.count(QStringLiteral("1 Time Constant.")), 2);
    }
}

void TestCapacitance::t1IsHeldToFiveTimeConstants_data() {
    QTest::addColumn<QString>("t1Before"); // entered in msec before the entry, or none
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message"); // none where the entry passes
    QTest::addColumn<float>("t1");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("voltageLine");
    const QString restricted =
        QStringLiteral("Your input value is out of range and has been restricted to ");
    // When a new R or C shortens 5T, the value cut is t1 and not the one typed, so the message has
    // to say so in words of its own.
    const QString heldByRc =
        QStringLiteral("t1 may not exceed five time constants (5T): t1 has been restricted to ");
    // T = 10k × 10µF = 100ms: the charge is complete at 500ms.
    QTest::newRow("t1 5s beyond 5T") << QString() << 3 << "5"
                                     << "sec" << restricted + "500ms" << 0.5f << "500ms"
                                     << ") = 9.93 = 9.93V";
    QTest::newRow("t1 2s beyond 5T") << QString() << 3 << "2"
                                     << "sec" << restricted + "500ms" << 0.5f << "500ms"
                                     << ") = 9.93 = 9.93V";
    // The limit itself is allowed: 500ms equals 5T and passes without a message. The voltage is 10
    // × (1 - e^-5) = 9.93V, the same as for the entries that are cut.
    QTest::newRow("t1 at 5T passes") << QString() << 3 << "500"
                                     << "msec" << QString() << 0.5f << "500ms"
                                     << ") = 9.93 = 9.93V";
    QTest::newRow("t1 within 5T passes") << QString() << 3 << "200"
                                         << "msec" << QString() << 0.2f << "200ms"
                                         << ") = 8.65 = 8.65V";
    // With 1k the time constant is 10ms and 5T is 50ms, so a t1 of 400ms is cut to 50ms. That is
    // again five time constants, hence the same 9.93V.
    QTest::newRow("R 1k brings 5T below t1 400ms")
        << "400" << 1 << "1"
        << "kOhms" << heldByRc + "50ms" << 0.05f << "50ms"
        << ") = 9.93 = 9.93V";
    QTest::newRow("C 1µF brings 5T below t1 400ms") << "400" << 2 << "1"
                                                    << "µF" << heldByRc + "50ms" << 0.05f << "50ms"
                                                    << ") = 9.93 = 9.93V";
    // With 100k the time constant is 1s, so 400ms lies far below 5T and stays. The voltage is 10 ×
    // (1 - e^-0.4) = 3.30V.
    QTest::newRow("R 100k leaves t1 400ms") << "400" << 1 << "100"
                                            << "kOhms" << QString() << 0.4f << "400ms"
                                            << ") = 3.30 = 3.30V";
}

// t1 is worked no later than five time constants, and the field shows the t1 worked with:
// an entry beyond is held with the range message, never replaced unsaid.
void TestCapacitance::t1IsHeldToFiveTimeConstants() {
    QFETCH(QString, t1Before);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(float, t1);
    QFETCH(QString, field);
    QFETCH(QString, voltageLine);
    Fixture fixture;
    Capacitance& window = fixture.open(6);
    // The earlier t1 goes in before the responder is set up. At 400ms it is under the default 5T
    // of 500ms, so it raises no message.
    if (!t1Before.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 3, t1Before, QStringLiteral("msec")));
        vb::test::runPendingEvents();
    }
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(vb::test::enterValue(window, index, entry, unit));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // QCOMPARE allows floats a small relative difference, so a limit worked out as 5 × R × C need
    // not match the literal to the last bit.
    QCOMPARE(window.values.ChargeTime, t1);
    QCOMPARE(window.InputLabel[3].Caption(), field);
    verifyTexts(printedTexts(*window.Picture1), {field});
    verifyTexts(printedTexts(*window.Calcbox), {voltageLine});
    if (field == QStringLiteral("500ms")) {
        // The marker stands at the end of the charge half, x 170.
        bool marker = false;
        // Looks through all lines for an upright one at x 170 that starts at y 240, scaled by
        // 1.28. The x values are compared unscaled.
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            marker = marker || (qAbs(line.from.x() - 170) < 0.5 && qAbs(line.to.x() - 170) < 0.5 &&
                                qAbs(line.from.y() - 240 * 1.28) < 1);
        QVERIFY(marker);
    }
}

void TestCapacitance::theContentsRestoresTheDefaults() {
    Fixture fixture;
    Capacitance& window = fixture.open(0);
    QCOMPARE(window.values.ChargeTime, 0.1f);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    // Shows that the entry took effect, 1000 × 10µF being 10ms; without this the restored defaults
    // below could be values that had never changed.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("T = 10ms")));
    fixture.open(4);
    QCOMPARE(window.values.ResistorOhms, 10000.0f);
    QCOMPARE(window.values.ChargeTime, 0.1f);
}

void TestCapacitance::screenshots() {
    Fixture fixture;
    // The bound is inclusive: sub-topics 0 to 6 make seven pictures, and the number in each name
    // is the sub-topic.
    for (int subTopic = 0; subTopic <= 6; ++subTopic) {
        Capacitance& window = fixture.open(subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("capacitance_%1").arg(subTopic)));
    }
}

// The moc code for the Q_OBJECT class above is included last because it needs the full class
// definition.
KORVANE_TEST_MAIN(TestCapacitance)
#include "tst_capacitance.moc"
