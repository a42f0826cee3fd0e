// The analogue multimeter window opened through the contents and worked through the
// value-entry dialog and its action button: each sub-topic's results, magnitudes and the limit
// on entry, connecting the meter, the defaults restored by the next set-up, and resizing.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/dc_analysis/AnalogueMeter.h"

#include <QPushButton>
#include <QTest>

namespace {

// Sub-topics 0 to 4 follow one another from this position, so the meter loading sub-topic (3)
// opens at 278 and the overload one (4) at 279.
constexpr int FirstPosition = 275; // sub-topic 0 of the analogue multimeter
constexpr int LoadingSubTopic = 3;
constexpr int OverloadSubTopic = 4;

// Takes a sub-topic number in place of a contents position. Some tests call open() a second time
// and go on reading the window returned by the first call, so they rely on a later sub-topic being
// set up in that same window.
struct Fixture : korvane::test::TopicFixture<AnalogueMeter> {
    AnalogueMeter& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Matches whole printed texts: "= 999k" and "999k" are two separate texts and neither stands for
// the other. A failing QVERIFY2 returns from this helper, not from its caller, so the test is
// marked as failed but its remaining lines still run.
void verifyShows(const vb::PictureBox& picture, const QStringList& texts) {
    const QStringList printed = printedTexts(picture);
    for (const QString& text : texts)
        QVERIFY2(printed.contains(text),
                 qPrintable(text + QStringLiteral(" in: ") + printed.join(QStringLiteral(" | "))));
}

// A text is found only where a whole printed text equals it, so a list given here has to follow
// the window's wording exactly. Lists that are also passed to verifyShows in the opposite state,
// as ConnectedOnly is, keep the wording tied to what is really printed.
void verifyLacks(const vb::PictureBox& picture, const QStringList& texts) {
    const QStringList printed = printedTexts(picture);
    for (const QString& text : texts)
        QVERIFY2(!printed.contains(text), qPrintable(text));
}

// The last two texts depend on the default entries: 100V at 10k per volt makes 1M, and the error
// is then 0.60. With other entries these texts differ even though the meter is connected.
const QStringList ConnectedOnly{"Effect of connecting", "a meter across R2.",
                                "Percentage error = 0.60", "Effective meter resistance = 1M"};
const QStringList ClampedOnly{"(clamped to ± 0.6V)", "Diode D1 conducts.", "Diode D2 conducts."};

} // namespace

// Each test makes its own Fixture, so no entry or connected meter carries over from one test to
// the next. The usual course is to open a sub-topic, type into an entry or click the button, let
// the pending events run, and then read the captions and the texts printed in the picture and the
// calculations.
class TestAnalogueMeter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void aNegativeEntryIsRefusedInWords();
    void aRangeNotAboveTheMovementsIsRefused();
    void noRangeBelowTheMovementsOwn_data();
    void noRangeBelowTheMovementsOwn();
    void thePeakToPeakInputIsLimitedTo200();
    void theButtonConnectsAndDisconnectsTheMeter();
    void aLargeMultiplierKeepsTheDiodesOff();
    void anotherSubTopicRestoresTheDefaults();
    void resizingKeepsTheMeterAndTheValues();
    void longValuesStandClearOfTheWires_data();
    void longValuesStandClearOfTheWires();
    void screenshots();
};

// The buttons and fields lists run in step, and their length also says how many entry buttons the
// sub-topic shows. The calculation is text as printed: a fraction's top and bottom follow each
// other with a space and no bar, so "100 0.0001 - 1000" reads as 100/0.0001 less 1000.
void TestAnalogueMeter::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<bool>("trigger");
    QTest::newRow("voltmeter") << 0 << "Measuring Voltage (Voltmeter)"
                               << QStringList{"Ra", "FSD Current", "Voltage range"}
                               << QStringList{"1k", "100µA", "100V"}
                               << QStringList{"= 999k", "Voltage range 100V", "999k", "100µA FSD."}
                               << "Resistance multiplier Rm = 100 0.0001 - 1000 = 999000 = 999k"
                               << false;
    // The bottom of this fraction is the whole of "0.01 - 0.0001": 0.0001/0.0099 × 1000 = 10.10.
    // The same formula gives 111.11 for a range of 1mA.
    QTest::newRow("ammeter") << 1 << "Measuring Current (Ammeter)"
                             << QStringList{"Ra", "FSD Current", "Current range"}
                             << QStringList{"1k", "100µA", "10mA"}
                             << QStringList{"10.10R", "Current range.", "10mA", "111.11R"}
                             << "Resistance shunt Rs = 0.0001 0.01 - 0.0001 × 1000 = 10.10 = 10.10R"
                             << false;
    // 1.50/0.0001 is 15000, less the 1000 of the coil leaves 14k. The 3V in the picture is twice
    // the 1.50V entered for RV1.
    QTest::newRow("ohmmeter") << 2 << "Measuring Resistance (Ohmmeter)"
                              << QStringList{"Ra", "FSD Current", "RV1 Volts"}
                              << QStringList{"1k", "100µA", "1.50V"}
                              << QStringList{"= 14k", "3V", "1.50V", "1k coil resistance."}
                              << "Rm = 1.50 0.0001 - 1000 = 14000 = 14k" << false;
    // 100 × 15000/(10000 + 15000) is 60V. The picture starts with the meter disconnected, yet the
    // calculations already hold the error that connecting it causes.
    QTest::newRow("loading") << 3 << "Effect of Meter Loading"
                             << QStringList{"Vin", "R2", "Meter Ohms/volt"}
                             << QStringList{"100V", "15k", "10k"}
                             << QStringList{"With meter disconnected, Vout = 60V",
                                            "Meter Voltage range = 100V"}
                             << "Percentage error = 60 - 59.6421 60 × 100 = 0.60" << true;
    // 100 × 1000/(10000 + 1000) is 9.09V, well above 0.6V, so the default picture is the clamped
    // one.
    QTest::newRow("overload") << 4 << "Meter Overload Protection"
                              << QStringList{"Pk-Pk input", "Rm"} << QStringList{"100V", "10k"}
                              << QStringList{"= 9.09V", "(clamped to ± 0.6V)", "Diode D1 conducts.",
                                             "Peak-to-Peak measured AC voltage = 100V"}
                              << "Volts across meter = 100 × 1000 10000 + 1000 = 9.09 = 9.09V"
                              << false;
}

void TestAnalogueMeter::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculation);
    QFETCH(bool, trigger);
    Fixture fixture;
    AnalogueMeter& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("ANALOGUE MULTI-METER: ") + heading);
    QCOMPARE(ToolbarMask[AnalogueMeter::FormNumber], 15);
    // Goes through all four buttons so that those beyond the list are checked as hidden too: the
    // overload sub-topic has two entries, so buttons 2 and 3 must not show. Captions are compared
    // just for the buttons in use.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < buttons.size());
        if (i < buttons.size()) {
            QCOMPARE(window.SelectButton[i].Caption(), buttons[i]);
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
        }
    }
    QCOMPARE(window.Trigger[0].Visible(), trigger);
    QVERIFY(!window.Trigger[1].Visible());
    QVERIFY(!window.Trigger[2].Visible());
    verifyShows(*window.Picture1, picture);
    // Looks for the line within the joined text, because the box can hold more than one line of
    // working.
    QVERIFY2(printedLine(*window.Calcbox).contains(calculation),
             qPrintable(printedLine(*window.Calcbox)));
}

// The same figures are entered with and without a minus sign, so the sign alone accounts for the
// refusal.
void TestAnalogueMeter::aNegativeEntryIsRefusedInWords() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(1);
    // Both the stored value and its label are kept from before the entry, since a refusal must
    // leave the two unchanged and in agreement.
    const float inForce = window.values.currentRange;
    const QString field = window.InputLabel[2].Caption();
    {
        // The inner block limits the responder to the refused entry; the accepted one further down
        // runs without it.
        vb::test::MessageBoxResponder boxes;
        // The expectation has to be in place before the value is entered, because the entry is
        // what brings the message up.
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than or equal to 0"));
        QVERIFY(vb::test::enterNegatedValue(window, 2, QStringLiteral("0.001")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.currentRange, inForce);
    QCOMPARE(window.InputLabel[2].Caption(), field);
    // The same current entered without its sign is taken.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0.001")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.currentRange, 0.001f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("1mA"));
    verifyShows(*window.Picture1, {"111.11R"});
}

void TestAnalogueMeter::aRangeNotAboveTheMovementsIsRefused() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(1);
    const QString field = window.InputLabel[2].Caption();
    // Kept to show that the refused entry did not reach the working either: a recalculation with
    // 100µA would divide by 0.
    const QString calculation = printedLine(*window.Calcbox);
    // A shunt carries the current beyond the movement's own: at the movement's 100µA there is
    // none to carry, and the shunt's formula divides by 0.
    vb::test::MessageBoxResponder boxes;
    // The wording is "greater than", without "or equal to": a range of exactly 100µA is refused as
    // well.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 100µA"));
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("100"), QStringLiteral("µA")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[2].Caption(), field);
    QCOMPARE(printedLine(*window.Calcbox), calculation);
}

// The 1k, 100µA movement reads 100mV at full scale by itself: no voltage range below that, and
// no current range below its 100µA, has a multiplier or a shunt. Whichever value would break
// this is held, with the range message naming the value it is held to, or refused where no
// value would do, with the range message naming the bound.
void TestAnalogueMeter::noRangeBelowTheMovementsOwn_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    // This message serves in both directions: a range of 50mV is raised to 100mV, while an Ra of
    // 2M is lowered to 1M.
    const QString atMost =
        QStringLiteral("Your input value is out of range and has been restricted to ");
    // A range below the movement's own full-scale voltage is raised to it and used: the
    // message says so.
    QTest::newRow("voltage range of 50mV") << 0 << 2 << "50"
                                           << "mVolts" << atMost + "100mV"
                                           << "100mV"
                                           << "Voltage range 100mV";
    // 1/0.0001 - 1000 = 9000, a multiplier above 0, so nothing is held.
    QTest::newRow("voltage range of 1V passes") << 0 << 2 << "1" << QString() << QString() << "1V"
                                                << "9k";
    // 100V over 100µA is 1M in total. An Ra of that size leaves nothing for the multiplier, hence
    // 0R.
    QTest::newRow("Ra of 2M for the 100V range")
        << 0 << 0 << "2000000" << QString() << atMost + "1M"
        << "1M"
        << "= 0R";
    // The bound is the current that 100V drives through the 1k coil alone, 100mA, and the
    // multiplier is again 0R.
    QTest::newRow("FSD of 1A for the 100V range") << 0 << 1 << "1" << QString() << atMost + "100mA"
                                                  << "100mA"
                                                  << "= 0R";
    // The ohmmeter has the same lower bound as the voltmeter: 100µA through 1k needs 100mV.
    QTest::newRow("ohmmeter cell of 50mV") << 2 << 2 << "50"
                                           << "mVolts" << atMost + "100mV"
                                           << "100mV"
                                           << "= 0R";
    // A current range at or below the movement's has no shunt at all: refused, the 10mA kept.
    QTest::newRow("current range of 50µA")
        << 1 << 2 << "50"
        << "µA" << QStringLiteral("Your input value is out of range and must be greater than 100µA")
        << "10mA"
        << "10.10R";
    // An FSD current at or above the current range leaves the shunt nothing to carry (its formula
    // divides by 0 when they are equal): refused, the 100µA kept.
    const QString belowRange =
        QStringLiteral("Your input value is out of range and must be less than 10mA");
    QTest::newRow("FSD of 20mA for the 10mA range") << 1 << 1 << "20"
                                                    << "mA" << belowRange << "100µA"
                                                    << "10.10R";
    QTest::newRow("FSD equal to the 10mA range") << 1 << 1 << "10"
                                                 << "mA" << belowRange << "100µA"
                                                 << "10.10R";
    // 0.009/(0.01 - 0.009) × 1000 = 9000: the shunt still has 1mA to carry, so the entry stands.
    QTest::newRow("FSD of 9mA for the 10mA range passes") << 1 << 1 << "9"
                                                          << "mA" << QString() << "9mA"
                                                          << "9k";
}

void TestAnalogueMeter::noRangeBelowTheMovementsOwn() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    Fixture fixture;
    AnalogueMeter& window = fixture.open(subTopic);
    vb::test::MessageBoxResponder boxes;
    // The box is expected before the entry, and just for rows with a message; for the others
    // allAnswered() has no expectation left to wait for.
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(unit.isEmpty() ? vb::test::enterValue(window, index, entry)
                           : vb::test::enterValue(window, index, entry, unit));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyShows(*window.Picture1, {shown});
    // The working prints a negative number in brackets, as in (-500), so "(-" would give away a
    // multiplier or shunt below 0.
    QVERIFY2(!printedLine(*window.Calcbox).contains(QStringLiteral("(-")),
             qPrintable(printedLine(*window.Calcbox)));
}

// An input above the limit is held to it and used, not refused: the label, the stored value and
// the picture all have to show 200V, and 200 × 1000/11000 gives 18.18V.
void TestAnalogueMeter::thePeakToPeakInputIsLimitedTo200() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(OverloadSubTopic);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to 200V"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("250")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("200V"));
    QCOMPARE(window.values.vin, 200.0f);
    verifyShows(*window.Picture1, {"Peak-to-Peak measured AC voltage = 200V", "= 18.18V"});
}

void TestAnalogueMeter::theButtonConnectsAndDisconnectsTheMeter() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(LoadingSubTopic);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Connect Meter"));
    verifyLacks(*window.Picture1, ConnectedOnly);
    // Taken while the meter is disconnected, for comparison once it is connected.
    const QString calculations = printedLine(*window.Calcbox);

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Disconnect Meter"));
    // The 59.64V is looked for twice, as part of the Vout sentence and as a text of its own, since
    // verifyShows matches whole texts.
    verifyShows(*window.Picture1,
                ConnectedOnly + QStringList{"With meter connected, Vout = 59.64V", "59.64V"});
    // The calculations work out both states whichever is shown.
    QCOMPARE(printedLine(*window.Calcbox), calculations);

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Connect Meter"));
    verifyShows(*window.Picture1, {"With meter disconnected, Vout = 60V"});

    // Choosing the sub-topic again disconnects the meter.
    korvane::test::clickButton(window.Trigger[0]);
    // The click before this leaves the meter connected. Without it the checks that follow would
    // pass even if opening the sub-topic reset nothing.
    fixture.open(LoadingSubTopic);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Connect Meter"));
    verifyLacks(*window.Picture1, ConnectedOnly);
}

// 100 × 1000/(200000 + 1000) is 0.49751V. That is below the 0.6V clamp, so neither the clamp's
// text nor either diode's may be printed.
void TestAnalogueMeter::aLargeMultiplierKeepsTheDiodesOff() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(OverloadSubTopic);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("200000")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1, {"= 497.51mV"});
    verifyLacks(*window.Picture1, ClampedOnly);
}

// The changed range gives a multiplier of 10/0.0001 - 1000 = 99k. Were that carried into the
// overload picture as Rm, it would show 100 × 1000/100000 = 1V in place of 9.09V.
void TestAnalogueMeter::anotherSubTopicRestoresTheDefaults() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(0);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("10")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1, {"= 99k"});
    // The voltmeter's multiplier does not become the overload picture's Rm.
    fixture.open(OverloadSubTopic);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("10k"));
    verifyShows(*window.Picture1, {"= 9.09V"});
    // Nor does the voltage range become RV1's volts.
    fixture.open(2);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("1.50V"));
    // Back at the first sub-topic, the 10V typed earlier must have given way to the default 100V.
    fixture.open(0);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("100V"));
}

// The 10 ohms per volt is chosen away from the default so that a resize which set the values up
// afresh would be noticed. The meter is then 100 × 10 = 1k, R2 beside it falls to 937.5 ohms, and
// Vout is 100 × 937.5/10937.5 = 8.57V; the defaults would give 59.64V and 1M.
void TestAnalogueMeter::resizingKeepsTheMeterAndTheValues() {
    Fixture fixture;
    AnalogueMeter& window = fixture.open(LoadingSubTopic);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("10")));
    vb::test::runPendingEvents();
    korvane::test::clickButton(window.Trigger[0]);
    window.resize(window.width() + 120, window.height() + 60);
    // The size change is handled through events, so they have to run before the picture is read.
    vb::test::runPendingEvents();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Disconnect Meter"));
    verifyShows(*window.Picture1,
                {"With meter connected, Vout = 8.57V", "Effective meter resistance = 1k"});
}

// Values typed with all their figures print as wide as a field's text gets: the ammeter's
// current range ends before the shunt's wires, and the ohmmeter's battery voltage moves left
// of the battery's wire rather than running into RV1.
void TestAnalogueMeter::longValuesStandClearOfTheWires_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("value"); // the value printed in full
    // Both rows enter the same number. The ammeter prints it as it is, the ohmmeter prints twice
    // RV1's volts, and 2 × 1.234568 is 2.469136.
    QTest::newRow("ammeter, long current range") << 1 << "1.234568E+29A";
    QTest::newRow("ohmmeter, long RV1 volts") << 2 << "2.469136E+29V";
}

void TestAnalogueMeter::longValuesStandClearOfTheWires() {
    QFETCH(int, subTopic);
    QFETCH(QString, value);
    Fixture fixture;
    AnalogueMeter& window = fixture.open(subTopic);
    // The 2 is the entry's index: the current range for the ammeter and RV1's volts for the
    // ohmmeter.
    QVERIFY(korvane::test::enterEntries(window, {"2=" + korvane::test::fullFigureHuge()}));
    const vb::PictureBox& picture = *window.Picture1;
    // Must come first: the checks for texts off the picture and for overlaps search lists for this
    // value, and would find nothing to object to if it had not been printed at all.
    QVERIFY(printedTexts(picture).contains(value));
    QCOMPARE(korvane::test::linesThroughText(picture, value), 0);
    QVERIFY2(!korvane::test::shapesOffThePicture(picture).contains(value),
             qPrintable(korvane::test::shapesOffThePicture(picture).join('|')));
    // Here filter() keeps the entries that merely contain the value, so an overlap is caught
    // whatever else its entry says.
    const QStringList overlaps = korvane::test::textsOverEachOther(picture).filter(value);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('|')));
}

void TestAnalogueMeter::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        AnalogueMeter& window = fixture.open(k);
        // The meter is connected before the picture is saved, so the loading screenshot shows the
        // state with more in it; the other sub-topics are saved as they open.
        if (k == LoadingSubTopic)
            korvane::test::clickButton(window.Trigger[0]);
        // The number in the name is the sub-topic's, giving analogue_meter_0 to analogue_meter_4,
        // each with a second image for its calculations.
        const QString name = QStringLiteral("analogue_meter_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestAnalogueMeter)
#include "tst_analogue_meter.moc"
