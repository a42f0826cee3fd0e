// The DC power window opened through the contents and worked through the value-entry dialog:
// each sub-topic's results and worked formulas, entered values, zero and negative currents,
// the defaults restored by the next set-up, and resizing.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/dc_analysis/DCpower.h"

#include <QTest>

namespace {

constexpr int PowerPosition = 143; // sub-topic 0 of the DC power topic

using DcPowerFixture = korvane::test::TopicFixture<DCpower>;

// The match is on a whole printed text, not on part of one: "1.50k" is not satisfied by "R =
// 1.50k", so an expected text must be written exactly as the picture prints it.
bool shows(const vb::PictureBox& picture, const QString& text) {
    return printedTexts(picture).contains(text);
}

// Stops at the first missing text. The QVERIFY2 returns from this helper only, so the calling test
// is marked as failed but still runs its remaining lines.
void verifyShows(const vb::PictureBox& picture, const QStringList& texts) {
    for (const QString& text : texts)
        QVERIFY2(shows(picture, text),
                 qPrintable(text + QStringLiteral(" in: ") + printedLine(picture)));
}

// The digits are given without a sign, so "0.02" enters -0.02. Pending events are run before
// returning, so the caller can read the labels and pictures straight away; if the entry itself
// fails, they are not run.
void enterNegativeCurrent(DCpower& window, int index, const QString& digits) {
    QVERIFY(vb::test::enterNegatedValue(window, index, digits));
    vb::test::runPendingEvents();
}

} // namespace

// Qt Test runs the slots in the order declared and calls a test once for each row of its _data
// function. Each run builds its own fixture, so no test depends on values entered by an earlier
// one.
class TestDcPower : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void theWheelsWorkedFormulasWithTheDefaults_data();
    void theWheelsWorkedFormulasWithTheDefaults();
    void aZeroInTheWheelIsRefused();
    void aNegativeCurrentKeepsItsSignWhereTheFormattersShowIt();
    void anEnteredValueIsNotCarriedIntoAnotherSubTopic();
    void raisingASeriesResistorRaisesItsPower();
    void resizingKeepsTheEnteredValues();
    void resultsBeyondASingleAreNumbers_data();
    void resultsBeyondASingleAreNumbers();
    void screenshots();
    void theVoltageArrowMakesRoomForALongR3();
    void aLongValueStandsClearOfTheCircuit_data();
    void aLongValueStandsClearOfTheCircuit();
};

// Every row relies on the default values of its sub-topic. The lists of buttons and fields must
// have equal lengths, because the test indexes both with one counter, and a row with two buttons
// also demands that the other two are hidden.
void TestDcPower::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculation");
    // A result line and where it stands: its place plus the sub-topic's shift.
    QTest::addColumn<QString>("placed");
    QTest::addColumn<int>("placedX");

    // The three wheel sub-topics start from the same circuit whichever pair is given: 30 V / 0.02
    // A = 1500 ohms and 30 V × 0.02 A = 0.6 W. These texts are therefore shared, and each row adds
    // only its own given values and formula.
    const QStringList oneResistor{"I = 20mA", "1.50k", "P = 600mW", "Power formula wheel"};
    QTest::newRow("V and I") << 0 << "DC Power V and I" << QStringList{"Voltage V", "Current I"}
                             << QStringList{"30V", "20mA"}
                             << oneResistor + QStringList{"V = 30V", "Power P = V × I"}
                             << "P = 30 × 0.02 = 0.60 = 600mW"
                             << "P = 600mW" << 400;
    QTest::newRow("I and R") << 1 << "DC Power I and R" << QStringList{"Current I", "Resistance R"}
                             << QStringList{"20mA", "1.50k"}
                             << oneResistor + QStringList{"R = 1.50k", "Power P = I² × R"}
                             << "V = 1500 × 0.02 = 30 = 30V"
                             << "P = 600mW" << 400;
    // The worked line squares the current only: 0.02² = 0.0004, and 1500 × 0.0004 = 0.6 W.
    QTest::newRow("V and R") << 2 << "DC Power V and R" << QStringList{"Voltage V", "Resistance R"}
                             << QStringList{"30V", "1.50k"}
                             << oneResistor + QStringList{"V = 30V", "R = 1.50k", "Power P ="}
                             << "P = 1500 × 0.02² = 0.60 = 600mW"
                             << "P = 600mW" << 400;
    // One current flows through all three resistors, so with 0.02² = 0.0004 the powers are 4, 8
    // and 12 mW, and their sum equals 0.0004 × 60 = 24 mW.
    QTest::newRow("series") << 3 << "Series Resistor Power" << QStringList{"I", "R1", "R2", "R3"}
                            << QStringList{"20mA", "10R", "20R", "30R"}
                            << QStringList{"I = 20mA",           "R1 = 10R",
                                           "P1 = 4mW",           "R2 = 20R",
                                           "P2 = 8mW",           "R3 = 30R",
                                           "P3 = 12mW",          "Total Circuit Power = 24mW",
                                           "I² × (R1 + R2 + R3)"}
                            << "P1 = 0.02² × 10 = 0.004 = 4mW"
                            << "Total Circuit Power = 24mW" << 460;
    // Each branch has the full 30 V, so the powers are 900/10 = 90 W, 900/20 = 45 W and 900/30 =
    // 30 W. The total is checked through the combined resistance, 60/11 = 5.45 ohms: 900 / 5.45 =
    // 165 W. The expected text has no division sign between 30² and 5.45.
    QTest::newRow("parallel") << 4 << "Parallel Resistor Power"
                              << QStringList{"V", "R1", "R2", "R3"}
                              << QStringList{"30V", "10R", "20R", "30R"}
                              << QStringList{"V = 30V",  "R1 = 10R",          "I1 = 3A",
                                             "P1 = 90W", "R2 = 20R",          "I2 = 1.50A",
                                             "P2 = 45W", "R3 = 30R",          "I3 = 1A",
                                             "P3 = 30W", "Total Power = 165W"}
                              << "Total P = 30² 5.45 = 165 = 165W"
                              << "Total Power = 165W" << 510;
}

void TestDcPower::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculation);
    QFETCH(QString, placed);
    QFETCH(int, placedX);

    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("DC POWER: ") + heading);
    QCOMPARE(ToolbarMask[DCpower::FormNumber], 15);
    // All four button slots are checked, so one left visible by mistake fails too. The inner test
    // keeps the index inside the two lists.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < buttons.size());
        if (i < buttons.size()) {
            QCOMPARE(window.SelectButton[i].Caption(), buttons[i]);
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
        }
    }
    verifyShows(*window.Picture1, picture);
    // The calculations are searched as one joined string, because a worked formula can be spread
    // over several printed texts: the "= 0.60 = 600mW" ending is a text of its own.
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(calculation), qPrintable(calcs));
    // Without this flag a missing result line would pass, since the loop would then compare
    // nothing. If the text is printed more than once, every copy must stand at the expected x.
    bool found = false;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.text == placed) {
            QCOMPARE(text.topLeft.x(), double(placedX));
            found = true;
        }
    }
    QVERIFY(found);
}

// Only sub-topics 0 to 2 have the formula wheel; 3 and 4 are the series and parallel circuits.
void TestDcPower::theWheelsWorkedFormulasWithTheDefaults_data() {
    QTest::addColumn<int>("subTopic");
    for (int k = 0; k < 3; ++k)
        QTest::addRow("sub-topic %d", k) << k;
}

// Each of the four quantities can be worked out from three pairs of the others, so each result
// must be printed exactly three times. The counts compare whole texts, which works because the
// result is printed apart from its formula.
void TestDcPower::theWheelsWorkedFormulasWithTheDefaults() {
    QFETCH(int, subTopic);
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + subTopic);
    const QStringList calcs = printedTexts(*window.Calcbox);
    // P: 30 × 0.02, 1500 × 0.02² and 30² / 1500 all give 0.6.
    QCOMPARE(calcs.count(QStringLiteral("= 0.60 = 600mW")), 3);
    // R: 30 / 0.02, 0.6 / 0.02² and 30² / 0.6 all give 1500.
    QCOMPARE(calcs.count(QStringLiteral("= 1500 = 1.50k")), 3);
    // V: 1500 × 0.02, 0.6 / 0.02 and the root of 1500 × 0.6 = 900 all give 30.
    QCOMPARE(calcs.count(QStringLiteral("= 30 = 30V")), 3);
    // I: 30 / 1500, 0.6 / 30 and the root of 0.6 / 1500 = 0.0004 all give 0.02.
    QCOMPARE(calcs.count(QStringLiteral("= 0.02 = 20mA")), 3);
    // The wheel is the same in every sub-topic: its four letters and its twelve formulas.
    for (const char* text : {"P", "V", "R", "I", "V × I", "R × I²", "R × I", "R × P"})
        QVERIFY2(shows(*window.Picture1, QString::fromUtf8(text)), text);
}

void TestDcPower::aZeroInTheWheelIsRefused() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition);
    // Enters 0 in one field, expects the range message with the given rule, and checks that the
    // field still shows its former value. The expectation is set before the entry, since the
    // message comes up in response to it.
    const auto refuseZero = [&](int index, const QString& kept, const QString& rule) {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and ") + rule);
        QVERIFY(vb::test::enterValue(window, index, QStringLiteral("0")));
        vb::test::runPendingEvents();
        // Proves that the message really appeared; the unchanged caption alone would also fit a
        // zero that was silently ignored.
        QVERIFY(boxes.allAnswered());
        QCOMPARE(window.InputLabel[index].Caption(), kept);
    };
    // A zero current would make R = V/0; the current in force stays, and so does R.
    refuseZero(1, QStringLiteral("20mA"), QStringLiteral("must be greater than 0"));
    verifyShows(*window.Picture1, {"P = 600mW", "1.50k"});
    // Through a resistance, a zero current would make every formula of R read 0/0.
    fixture.openPosition(PowerPosition + 1);
    // The current is field 0 here, not field 1, and the rule is worded differently because this
    // sub-topic accepts negative currents and refuses only zero.
    refuseZero(0, QStringLiteral("20mA"), QStringLiteral("must not be 0"));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("undefined")));
}

void TestDcPower::aNegativeCurrentKeepsItsSignWhereTheFormattersShowIt() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition);
    // Beside a positive voltage a negative current would give R = V/I a negative resistance:
    // refused, and the current in force stays.
    {
        // The braces end the responder's life after this one message, so it does not reach the
        // entries further down, which expect no message.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than 0"));
        enterNegativeCurrent(window, 1, QStringLiteral("0.02"));
        QVERIFY(boxes.allAnswered());
    }
    // Checks the stored value as well as the caption, so a refused entry that changed only one of
    // them is caught.
    QCOMPARE(window.values.I, 0.02f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("20mA"));
    verifyShows(*window.Picture1, {"I = 20mA", "1.50k", "P = 600mW"});

    // Through a resistance the current may flow either way: V takes its sign, P does not, and
    // the roots that give V and I write the minus before them.
    fixture.openPosition(PowerPosition + 1);
    enterNegativeCurrent(window, 0, QStringLiteral("0.02"));
    QCOMPARE(window.values.I, -0.02f);
    // V = 1500 × -0.02 = -30. QCOMPARE allows a small relative difference between floats, so
    // rounding in the product does not matter.
    QCOMPARE(window.values.V, -30.0f);
    const QString calculations = printedLine(*window.Calcbox);
    QVERIFY2(calculations.contains(QStringLiteral("P = (-30) × (-0.02) = 0.60 = 600mW")),
             qPrintable(calculations));
    // The root of 1500 × 0.6 = 900 is 30 and has no sign of its own, so the minus in front is what
    // makes the line agree with V = -30.
    QVERIFY2(calculations.contains(QStringLiteral("V = - 1500 × 0.60 = (-30) = -30V")),
             qPrintable(calculations));
    // Likewise 0.6 / 1500 = 0.0004, whose root is 0.02, with the minus written before it.
    QVERIFY2(calculations.contains(QStringLiteral("I = - 0.60 1500 = (-0.02) = -20mA")),
             qPrintable(calculations));

    // In the series circuit the current is only squared, so the powers stay positive: (-0.02)² ×
    // 10 = 0.004. The brackets show that the minus is squared as well.
    fixture.openPosition(PowerPosition + 3);
    enterNegativeCurrent(window, 0, QStringLiteral("0.02"));
    verifyShows(*window.Picture1, {"I = -20mA", "P1 = 4mW", "Total Circuit Power = 24mW"});
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("(-0.02)² × 10 = 0.004 = 4mW")));
}

void TestDcPower::anEnteredValueIsNotCarriedIntoAnotherSubTopic() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("60")));
    vb::test::runPendingEvents();
    // 60 V with the default 20 mA gives 60 × 0.02 = 1.2 W and 60 / 0.02 = 3000 ohms.
    verifyShows(*window.Picture1, {"V = 60V", "P = 1.20W", "3k"});
    // The window reference from the first opening is used again below, so the test relies on the
    // fixture showing the new sub-topic in the same window. Field 0 is the voltage in both
    // sub-topics, so a 60 V left over would show here.
    fixture.openPosition(PowerPosition + 2);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("30V"));
    verifyShows(*window.Picture1, {"V = 30V", "P = 600mW"});
    // Choosing the same sub-topic again restores its defaults too.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("3000")));
    vb::test::runPendingEvents();
    // 30 / 3000 = 0.01 A, and 30 × 0.01 = 0.3 W.
    verifyShows(*window.Picture1, {"P = 300mW", "I = 10mA"});
    fixture.openPosition(PowerPosition + 2);
    verifyShows(*window.Picture1, {"P = 600mW", "I = 20mA"});
}

// The same change, R2 from 20 to 40 ohms, has opposite effects: in series the current is fixed and
// I² × R rises, in parallel the voltage is fixed and V² / R falls.
void TestDcPower::raisingASeriesResistorRaisesItsPower() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + 3);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("40")));
    vb::test::runPendingEvents();
    // 0.0004 × 40 = 16 mW, and 4 + 16 + 12 = 32 mW.
    verifyShows(*window.Picture1, {"P2 = 16mW", "Total Circuit Power = 32mW"});

    fixture.openPosition(PowerPosition + 4);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("40")));
    vb::test::runPendingEvents();
    // 30 / 40 = 0.75 A and 900 / 40 = 22.5 W, so the total drops from 165 W to 90 + 22.5 + 30 =
    // 142.5 W.
    verifyShows(*window.Picture1, {"I2 = 750mA", "P2 = 22.50W", "Total Power = 142.50W"});
}

void TestDcPower::resizingKeepsTheEnteredValues() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + 4);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("60")));
    vb::test::runPendingEvents();
    window.resize(window.width() + 120, window.height() + 60);
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("60V"));
    // Doubling the voltage multiplies the power by four: 4 × 165 = 660 W. Had the resize restored
    // the defaults, 30 V and 165 W would be shown.
    verifyShows(*window.Picture1, {"V = 60V", "Total Power = 660W"});
}

void TestDcPower::theVoltageArrowMakesRoomForALongR3() {
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + 4);
    // A 1 followed by 30 zeros, which the label shortens to 1E+30R, still much wider than the
    // default 30R.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("1") + QString(30, QLatin1Char('0'))));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("1E+30R"));
    QVERIFY(
        korvane::test::textsApart(*window.Picture1, QStringLiteral("V"), QStringLiteral("1E+30R")));
}

// Each row names the field to fill, the text it should produce and the nearest text it might run
// into. For the resistors this is the next branch's value when the entry is huge and the next
// branch's name when it is tiny.
void TestDcPower::aLongValueStandsClearOfTheCircuit_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("neighbour");
    // Both entries have more digits than are shown: 1.23456789... is rounded to seven significant
    // digits, giving 1.234568 with an exponent of +29 or -29.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    // The series loop's current goes above the circuit when it would cross the loop's side.
    QTest::newRow("series current") << 3 << 0 << huge << "I = 1.234568E+29A"
                                    << "R1";
    // A long resistor value pushes the branches after it along, with their names.
    QTest::newRow("parallel R1 huge") << 4 << 1 << huge << "1.234568E+29R"
                                      << "20R";
    QTest::newRow("parallel R1 tiny") << 4 << 1 << tiny << "1.234568E-29R"
                                      << "R2";
    QTest::newRow("parallel R2 huge") << 4 << 2 << huge << "1.234568E+29R"
                                      << "30R";
    QTest::newRow("parallel R2 tiny") << 4 << 2 << tiny << "1.234568E-29R"
                                      << "R3";
}

void TestDcPower::aLongValueStandsClearOfTheCircuit() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, neighbour);
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // The value must be in the picture before its position means anything, so this comes ahead of
    // the layout checks.
    QVERIFY2(shows(*window.Picture1, shown), qPrintable(printedLine(*window.Picture1)));
    QVERIFY(korvane::test::textsApart(*window.Picture1, shown, neighbour));
    // Only lines crossing the long value count here, whereas the check after it covers every
    // shape, as moving branches along to make room could push the last one over the edge.
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {shown});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral("; "))));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
}

// Saves two images for each of the five sub-topics, such as dc_power_0 and dc_power_0_calcs.
// Nothing is compared; the test fails only if an image cannot be saved.
void TestDcPower::screenshots() {
    DcPowerFixture fixture;
    for (int k = 0; k < 5; ++k) {
        DCpower& window = fixture.openPosition(PowerPosition + k);
        const QString name = QStringLiteral("dc_power_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// 1E30 and 1E-30 typed in full: a result beyond a Single's range is a number in exponent form in
// the picture, never "undefined".
void TestDcPower::resultsBeyondASingleAreNumbers_data() {
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    // R = V / I = 1E30 / 1E-30 = 1E60, far above the largest Single of about 3.4E38. The next row
    // swaps the entries and gives 1E-60, below the smallest one, which would become zero. Each
    // entry by itself fits in a Single.
    QTest::newRow("V and I: the resistor labelled 1E+60R") << 0 << huge << tiny << "1E+60R";
    QTest::newRow("V and I: the resistor labelled 1E-60R") << 0 << tiny << huge << "1E-60R";
}

void TestDcPower::resultsBeyondASingleAreNumbers() {
    QFETCH(int, subTopic);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    DcPowerFixture fixture;
    DCpower& window = fixture.openPosition(PowerPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, 0, first));
    QVERIFY(vb::test::enterValue(window, 1, second));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    // Searches the picture and the calculations together. An empty optional means that neither
    // printed an undefined result; otherwise the text found becomes the failure message.
    const std::optional<QString> undefined = printedUndefined({window.Picture1, window.Calcbox});
    QVERIFY2(!undefined, qPrintable(undefined.value_or(QString())));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file, and
// it must come after the class.
KORVANE_TEST_MAIN(TestDcPower)
#include "tst_dc_power.moc"
