// The power supply window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results, the ripple's "Result error." shown once for the entry and
// never for a redraw, the limits the values set each other, the transformer's two drawings,
// every set-up restoring the defaults, and screenshots.
#include "common/drawing/colour_numbers.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/power_supplies/PowerSupply.h"

#include <QTest>

namespace {

// The eight positions must stay consecutive and in this order, because the screenshots count
// through them from HalfWavePosition.
constexpr int HalfWavePosition = 163; // sub-topic 0
constexpr int BridgePosition = 164;
constexpr int CharacteristicsPosition = 165;
constexpr int RegulationPosition = 166;
constexpr int SeriesResistorPosition = 167;
constexpr int DiodeCurrentPosition = 168;
constexpr int RatingPosition = 169;
constexpr int TurnsPosition = 170;

using Fixture = korvane::test::TopicFixture<PowerSupply>;

// The line breaks are part of the message, so the wording and the breaks must both change here if
// the window's text does.
const QString RippleError = QStringLiteral("The calculated ripple voltage is greater than\nthe "
                                           "available voltage across the load.\nincrease the value "
                                           "of C1.");

// A text counts only if it equals a whole printed text, so "V" would not match "8V". On a miss the
// failure message lists what was drawn, and only this helper returns; the calling test goes on to
// its next statement.
void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

// The message of a value held at most to the limit ("8V"), or, after "+", at least to it.
QString limitMessage(const QString& limit) {
    // Both directions give the same words. The "+" only tells a reader of the table that the value
    // was raised, and it is stripped here: "+1V" ends in "restricted to 1V".
    if (limit.startsWith(u'+'))
        return QStringLiteral("Your input value is out of range and has been restricted to ") +
               limit.mid(1);
    return QStringLiteral("Your input value is out of range and has been restricted to ") + limit;
}

} // namespace

// Covers eight circuits that share one window. Most tests open a position, type one or more
// entries, run the pending events, and then compare field captions and printed texts, or the
// geometry of drawn lines against text boxes. Entries use a field's index within its sub-topic, so
// the same index means different quantities in different circuits: 2 is the load on the half wave
// but the Zener voltage on the regulation circuit. A responder with no message queued marks a step
// where no box is expected.
class TestPowerSupply : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void stepsWorkFromTheirPrintedNumbers_data();
    void stepsWorkFromTheirPrintedNumbers();
    void theRippleErrorComesOncePerEntry_data();
    void theRippleErrorComesOncePerEntry();
    void valuesLimitEachOther_data();
    void valuesLimitEachOther();
    void aBridgeBelowItsDiodeDropsGivesNoOutput();
    void theZenerCurrentIsNeverNegative_data();
    void theZenerCurrentIsNeverNegative();
    void theRatedZenerHeldAtItsLimitCarriesNothing_data();
    void theRatedZenerHeldAtItsLimitCarriesNothing();
    void theTransformerStepsUp();
    void theLoadCurrentPathPassesBesideR1();
    void theLoadStandsClearOfALongZenerValue_data();
    void theLoadStandsClearOfALongZenerValue();
    void aLongValueStandsClearOfItsNeighbours_data();
    void aLongValueStandsClearOfItsNeighbours();
    void theCharacteristicsScaleReadsClear_data();
    void theCharacteristicsScaleReadsClear();
    void turnsPerVoltEntries_data();
    void turnsPerVoltEntries();
    void everySetUpRestoresTheDefaults();
    void screenshots();
    void aHugeValueKeepsTheResultsInsideThePicture();
};

void TestPowerSupply::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // One diode drops 0.6V, so the current is (100 - 0.6) / (5 + 1500) = 0.0660465A. The load gets
    // 100 - 0.93023 = 99.07V, and the ripple is 0.0660465 / (50 × 0.0001) = 13.21V.
    QTest::newRow("half wave") << HalfWavePosition << QStringList{"100V", "5R", "1.50k", "100µF"}
                               << QStringList{"Peak Current Load = 66.05mA",
                                              "Voltage Ripple p-p = 13.21V",
                                              "Peak voltage Load = 99.07V"}
                               << QStringList{
                                      "Voltage drop Rs = 0.0660465 × 5 = 0.33023 = 330.23mV",
                                      "Peak load Voltage = 100 - (0.33023 + 0.6) = 99.07 = "
                                      "99.07V",
                                      "= 0.06605 = 66.05mA", "0.066047", "= 13.21 = 13.21V"};
    // Two diodes conduct in turn with the load, so it gets 100 - 1.2 = 98.80V and 65.87mA. The
    // ripple divides by 100 rather than the half wave's 50, giving 0.06587 / (100 × 0.0001) =
    // 6.59V.
    QTest::newRow("bridge") << BridgePosition << QStringList{"100V", "1.50k", "100µF"}
                            << QStringList{"V load peak = 98.80V", "V Ripple p-p = 6.59V"}
                            << QStringList{"Vload = 100 - (2 × 0.6) = 98.80 = 98.80V",
                                           "= 0.06587 = 65.87mA", "0.06587", "= 6.59 = 6.59V"};
    QTest::newRow("characteristics") << CharacteristicsPosition << QStringList{"5.10V"}
                                     << QStringList{"Zener Diode Symbol.", "25mA", "8V"}
                                     << QStringList{"Volts drop across R1 = 12 - 5.10 = 6.90V"};
    // R1 takes what the Zener does not: 100 - 5.10 = 94.90V, and 94.90 / 500 = 189.80mA.
    QTest::newRow("regulation") << RegulationPosition << QStringList{"100V", "500R", "5.10V"}
                                << QStringList{"I = 189.80mA", "R1 voltage drop = 94.90V"}
                                << QStringList{"= 0.1898 = 189.80mA"};
    // The resistor carries the load and Zener currents together, 72 + 47 = 119mA, so its value is
    // 94.90 / 0.119 = 797.48R.
    QTest::newRow("series resistor")
        << SeriesResistorPosition << QStringList{"100V", "5.10V", "72mA", "47mA"}
        << QStringList{"Resistor value = 797.48R", "Total Current Iin = 119mA"}
        << QStringList{"Total current Iin = 0.072 + 0.047 = 0.119 = 119mA", "= 797.48 = 797.48R"};
    // Here 72mA is the total, not the load as in the row above: 72 - 25 = 47mA is left for the
    // Zener, and the resistor is 94.90 / 0.072 = 1318.06R.
    QTest::newRow("diode current")
        << DiodeCurrentPosition << QStringList{"100V", "5.10V", "72mA", "25mA"}
        << QStringList{"Zener Current = 47mA", "Zener Power = 239.70mW"}
        << QStringList{"= 1318.06 = 1.32k", "Zener Power = 5.10 × 0.047 = 0.2397 = 239.70mW"};
    // R1 passes (100 - 12) / 1000 = 88mA. The 5k load takes only 2.40mA and leaves the Zener its
    // most, 85.60mA, which sets the rating at 12 × 0.0856 = 1.03W. The 1k load takes 12mA and
    // leaves 76mA, and both pairs add up to 88mA.
    QTest::newRow("rating") << RatingPosition << QStringList{"100V", "12V", "1k", "5k"}
                            << QStringList{"Power rating ZD1 = 1.03W", "Iz(max) = 85.60mA",
                                           "Iload(min) = 2.40mA"}
                            << QStringList{"Check ..Total I = 0.076 + 0.012 or...0.0856 + 0.0024 "
                                           "= 88mA",
                                           "Power rating ZD1 = 12 × 0.0856 = 1.03W"};
    // 250 : 38 is divided by 2 to give 125 : 19. At 5 turns a volt the primary has 250 × 5 = 1250
    // turns and the secondary 190.
    QTest::newRow("turns") << TurnsPosition << QStringList{"250V", "38V", "5"}
                           << QStringList{"Primary-to-Secondary Turns Ratio = 125 : 19",
                                          "Primary Turns = 1250"}
                           << QStringList{"Secondary Turns Required = 38 × 5 = 190"};
}

void TestPowerSupply::subTopicResults() {
    QFETCH(int, position);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[PowerSupply::FormNumber], 15);
    // All four buttons are looked at, so a field left visible from a sub-topic with more fields
    // would fail as well as a missing one.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
}

// Each step gives its printed result when worked from its numbers exactly as printed: an entry
// shows every figure it was typed with, and an earlier result is carried with the figures its
// step needs.
void TestPowerSupply::stepsWorkFromTheirPrintedNumbers_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries"); // "index=keys" or "index=keys@unit"
    QTest::addColumn<QStringList>("calcs");
    // 0.0660465/(50 × 0.0022) is 0.60042; the capacitor printed as 0.002 gave 0.66.
    QTest::newRow("half wave 2200µF")
        << HalfWavePosition << QStringList{"3=2200@µF"}
        << QStringList{"0.0660465", "50 × 0.0022", "= 0.60042 = 600.42mV"};
    // 99.4 / 1502.1234 = 0.066173A, and 0.066173 × 2.1234 = 0.14051V. With the resistor printed as
    // 2.12 the same step would give 0.14029.
    QTest::newRow("half wave Rs of 2.1234")
        << HalfWavePosition << QStringList{"1=2.1234"}
        << QStringList{"Voltage drop Rs = 0.066173 × 2.1234 = 0.14051 = 140.51mV"};
    // The drop a difference leaves is carried with the figures the difference needs.
    QTest::newRow("half wave Rs of 1M")
        << HalfWavePosition << QStringList{"1=1000000"}
        << QStringList{"Peak load Voltage = 100 - (99.25112 + 0.6) = 0.14888 = 148.88mV"};
    // Beyond them, the load's voltage is its current times the load.
    QTest::newRow("half wave Rs of 99999999999")
        << HalfWavePosition << QStringList{"1=99999999999"}
        << QStringList{"Peak load Voltage = 9.94E-10 × 1500 = 0.000001491 = 1.49µV"};
    QTest::newRow("bridge 24V, 100R, 2200µF")
        << BridgePosition << QStringList{"0=24", "1=100", "2=2200@µF"}
        << QStringList{"Vload = 24 - (2 × 0.6) = 22.80 = 22.80V", "= 0.228 = 228mA", "100 × 0.0022",
                       "= 1.04 = 1.04V"};
    // Near this size neighbouring float values are 8192 apart, so the 1.2V drop shows up in
    // 99999999998.80 only if the step is worked out more finely than in float.
    QTest::newRow("bridge 99999999999V")
        << BridgePosition << QStringList{"0=99999999999"}
        << QStringList{"Vload = 100000000000 - (2 × 0.6) = 99999999998.80 = 100000000kV",
                       "= 66666666.67 = 66666666.67A"};
    // 94.90 / 0.999 = 94.99, whereas a resistor printed as 1 would give 94.90.
    QTest::newRow("regulation R1 of 0.999")
        << RegulationPosition << QStringList{"1=0.999"} << QStringList{"0.999", "= 94.99 = 94.99A"};
    QTest::newRow("diode current total of 56.24mA")
        << DiodeCurrentPosition << QStringList{"2=0.05624"}
        << QStringList{"0.05624", "= 1687.41 = 1.69k",
                       "Zener Current = 0.05624 - 0.025 = 0.03124 = 31.24mA",
                       "Zener Power = 5.10 × 0.03124 = 0.15932 = 159.32mW"};
    // The 5k load takes 0.003342 / 5000 = 6.684E-07A. The Zener gets the rest of R1's current,
    // 0.099996A, and 0.003342 × 0.099996 = 0.00033419W.
    QTest::newRow("rating output of 3.342mV")
        << RatingPosition << QStringList{"1=0.003342"}
        << QStringList{"= 6.684E-07A = 668.40nA",
                       "Power rating ZD1 = 0.003342 × 0.099996 = 0.00033419W = 334.19µW"};
    // 250 × 7.7987 = 1949.675 and 38 × 7.7987 = 296.3506, so turns are shown to two places and not
    // rounded to whole ones.
    QTest::newRow("turns 7.7987 a volt")
        << TurnsPosition << QStringList{"2=7.7987"}
        << QStringList{"Primary Turns = 250 × 7.7987 = 1949.68",
                       "Secondary Turns Required = 38 × 7.7987 = 296.35"};
}

void TestPowerSupply::stepsWorkFromTheirPrintedNumbers() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(position);
    for (const QString& entry : entries) {
        // "3=2200@µF" splits into index 3, keys 2200 and unit µF. With no "@" the unit comes out
        // empty, and the entry is made without naming one.
        const int index = entry.section(u'=', 0, 0).toInt();
        const QString keys = entry.section(u'=', 1).section(u'@', 0, 0);
        const QString unit = entry.section(u'@', 1);
        QVERIFY(unit.isEmpty() ? vb::test::enterValue(window, index, keys)
                               : vb::test::enterValue(window, index, keys, unit));
        // Run after each entry, not once at the end, so that the next entry meets the limits and
        // results that this one has left.
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Calcbox, calcs);
}

void TestPowerSupply::theRippleErrorComesOncePerEntry_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    // At 1µF the half wave's ripple works out at 0.0660465 / (50 × 0.000001) = 1320.93V against a
    // load of 99.07V. The bridge's is 658.67V against 98.80V.
    QTest::newRow("half wave") << HalfWavePosition << 3;
    QTest::newRow("bridge") << BridgePosition << 2;
}

void TestPowerSupply::theRippleErrorComesOncePerEntry() {
    QFETCH(int, position);
    QFETCH(int, index);
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(position);
    {
        // Each of the three steps has its own responder in its own block, so it is gone before the
        // next one is made and a box is judged against the step that caused it.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Result error."), vb::vbOK, RippleError);
        QVERIFY(vb::test::enterValue(window, index, QStringLiteral("1")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        // The calculation lines are complete when the box shows.
        QVERIFY(!printedTexts(*window.Calcbox).isEmpty());
    }
    {
        vb::test::MessageBoxResponder noBoxes;
        // The ripple is still too large at this point. A resize and a direct call of results both
        // go over the same values again, and neither may bring the box back.
        window.SetWidth(window.Width() - 200);
        vb::test::runPendingEvents();
        window.results();
        vb::test::runPendingEvents();
    }
    {
        // A capacitor large enough again: no box.
        vb::test::MessageBoxResponder noBoxes;
        // At 100µF the ripple is back to 13.21V on the half wave and 6.59V on the bridge, below
        // the load's voltage.
        QVERIFY(vb::test::enterValue(window, index, QStringLiteral("100")));
        vb::test::runPendingEvents();
    }
}

// Each row types one value that breaks a limit and names the box it brings up and the caption it
// leaves. The limit may be fixed, as for the curve's 1V to 8V, or be another field's present
// value, so the rows depend on the defaults of their sub-topic.
void TestPowerSupply::valuesLimitEachOther_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("field");
    QTest::newRow("curve zener above 8")
        << CharacteristicsPosition << 0 << "12" << QStringList{"8V"} << "8V";
    QTest::newRow("curve zener below 1")
        << CharacteristicsPosition << 0 << "0.5" << QStringList{"+1V"} << "1V";
    QTest::newRow("zener above input")
        << RegulationPosition << 2 << "150" << QStringList{"100V"} << "100V";
    // The field just typed is the one that gives way: the input is raised to the Zener's 5.10V,
    // and the Zener is not lowered to 3V.
    QTest::newRow("input below zener")
        << SeriesResistorPosition << 0 << "3" << QStringList{"+5.10V"} << "5.10V";
    QTest::newRow("zener current above load")
        << SeriesResistorPosition << 3 << "0.1" << QStringList{"72mA"} << "72mA";
    // The 72mA here is the total current. In the row above the same figure is the load current,
    // and it is the Zener's current that is held to it.
    QTest::newRow("load above total")
        << DiodeCurrentPosition << 3 << "0.09" << QStringList{"72mA"} << "72mA";
    // The power rating's Zener must still conduct at the smallest load (1k): R1 then supplies
    // (Vin - Vout) / 1000 and the load takes Vout / 1000.
    QTest::newRow("output above input")
        << RatingPosition << 1 << "120" << QStringList{"50V"} << "50V";
    // At 60V R1 would pass 40mA while the 1k load needs 60mA. At 50V both are 50mA, so the Zener
    // is just left with nothing.
    QTest::newRow("output the smallest load would starve")
        << RatingPosition << 1 << "60" << QStringList{"50V"} << "50V";
    // A 12V output puts 12mA through the 1k load, and R1 needs another 12V to pass that much, so
    // the input cannot be below 24V.
    QTest::newRow("input too low for the output at the smallest load")
        << RatingPosition << 0 << "20" << QStringList{"+24V"} << "24V";
    // R1 passes 88mA at the defaults, and 12 / 0.088 = 136.36R is the load that takes all of it.
    QTest::newRow("minimum load that would take more than R1 supplies")
        << RatingPosition << 2 << "100" << QStringList{"136.36R"} << "136.36R";
    // The upper limit for the smallest load is the largest load, 5k, just as the next row raises
    // the largest load to the smallest.
    QTest::newRow("minimum above maximum")
        << RatingPosition << 2 << "6000" << QStringList{"5k"} << "5k";
    QTest::newRow("maximum below minimum")
        << RatingPosition << 3 << "500" << QStringList{"+1k"} << "1k";
    // Below 1V the input is raised to 1V, whatever the regulator's own limit says.
    QTest::newRow("input below 1V") << HalfWavePosition << 0 << "0.5" << QStringList{"+1V"} << "1V";
}

void TestPowerSupply::valuesLimitEachOther() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QStringList, limits);
    QFETCH(QString, field);
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(position);
    vb::test::MessageBoxResponder boxes;
    for (const QString& limit : limits)
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, limitMessage(limit));
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // An expected box that never came fails here, so a value that was altered without telling the
    // user would not pass.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

// Fed 1V, the bridge's two conducting diodes need 1.2V: the load has nothing, and there is no
// ripple to warn of.
void TestPowerSupply::aBridgeBelowItsDiodeDropsGivesNoOutput() {
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(BridgePosition);
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1")));
    vb::test::runPendingEvents();
    QVERIFY(noBoxes.allAnswered());
    // The zeros are built with the program's own formatters, so the test depends on the result
    // being nothing and not on how a zero is written.
    verifyShows(*window.Picture1,
                {"V load peak = " + FormatVoltage(0), "I load peak = " + FormatCurrent(0),
                 "V Ripple p-p = " + FormatVoltage(0)});
    // This looks for the words inside the whole printed line, where the check above needs a
    // separate text to match from end to end.
    QVERIFY(printedLine(*window.Calcbox)
                .contains("Vload = " + FormatVoltage(0) + " (below 2 × 0.6V no diode conducts)"));
}

// Lowering the total current below the load's 25mA holds the load current to the new total:
// the Zener then carries nothing rather than a negative current.
void TestPowerSupply::theZenerCurrentIsNeverNegative_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("loadField");
    QTest::addColumn<float>("loadCurrent");
    QTest::addColumn<QStringList>("results");

    // 50 - 25 = 25mA is left for the Zener, and 5.10 × 0.025 = 127.50mW. The load stays as it was,
    // so the empty limit means that no message is expected.
    QTest::newRow("total above the load")
        << "0.05" << QString() << "25mA" << 0.025f
        << QStringList{"Zener Current = 25mA", "Iz = 25mA", "Zener Power = 127.50mW"};
    // The boundary: the load may take the whole total without a message, because only a load above
    // the total is changed.
    QTest::newRow("total equal to the load")
        << "0.025" << QString() << "25mA" << 0.025f
        << QStringList{"Zener Current = " + FormatCurrent(0), "Zener Power = " + FormatPower(0)};
    QTest::newRow("total below the load")
        << "0.01"
        << "10mA"
        << "10mA" << 0.01f
        << QStringList{"Zener Current = " + FormatCurrent(0), "IL = 10mA",
                       "Zener Power = " + FormatPower(0)};
    // Unlike a zero divisor, a total of 0 is accepted, and the load current follows it down to 0.
    QTest::newRow("no total current") << "0" << FormatCurrent(0) << FormatCurrent(0) << 0.0f
                                      << QStringList{"Zener Current = " + FormatCurrent(0)};
}

void TestPowerSupply::theZenerCurrentIsNeverNegative() {
    QFETCH(QString, total);
    QFETCH(QString, limit);
    QFETCH(QString, loadField);
    QFETCH(float, loadCurrent);
    QFETCH(QStringList, results);
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(DiodeCurrentPosition);
    vb::test::MessageBoxResponder boxes;
    if (!limit.isEmpty())
        // The message names the load current, the field that changed, not the total typed.
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("The load current may not exceed the total current: "
                                           "Load Current has been restricted to ") +
                                limit);
    // Field 2 is typed but field 3 is checked below, since the total is kept as entered and the
    // load current is what gives way.
    QVERIFY(vb::test::enterValue(window, 2, total));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[3].Caption(), loadField);
    // The stored value is compared as well as the caption, so a limit that changed only what is
    // shown would fail.
    QCOMPARE(window.values.LoadCurrent, loadCurrent);
    verifyShows(*window.Picture1, results);
}

// Entries held to the limits that leave the rating's Zener just conducting at the smallest
// load: its current there is nothing, neither a negative current nor a power without its sign.
void TestPowerSupply::theRatedZenerHeldAtItsLimitCarriesNothing_data() {
    // The rows set two lists side by side: each entry is made in turn, and the boxes are expected
    // in the order of the limits.
    QTest::addColumn<QStringList>("entries"); // field=value, entered in turn
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("ratingLine");
    // The smallest load is held to the largest (5k), then the input to 12 × 6k/5k.
    QTest::newRow("input held to the lowest at a 5k smallest load")
        << QStringList{"2=1000000", "0=0.001"} << QStringList{"5k", "+14.40V"}
        << QStringList{"Iz(min) = " + FormatCurrent(0), "Iz(max) = " + FormatCurrent(0),
                       "Power rating ZD1 = " + FormatPower(0)}
        << "Power rating ZD1 = 12 × 0 = " + FormatPower(0);
    // 136.36R takes all 88mA, but the 5k load still takes only 2.40mA, so the largest current and
    // the rating stay at their default values.
    QTest::newRow("smallest load held to the lowest at 100V")
        << QStringList{"2=1"} << QStringList{"136.36R"}
        << QStringList{"Iz(min) = " + FormatCurrent(0), "Iz(max) = 85.60mA"}
        << "Power rating ZD1 = 12 × 0.0856 = 1.03W";
    // At 50V the 1k load takes all of R1's 50mA. The 5k load takes 10mA, which leaves 40mA in the
    // Zener and 50 × 0.04 = 2W.
    QTest::newRow("output held to the highest at a 1k smallest load")
        << QStringList{"1=99"} << QStringList{"50V"}
        << QStringList{"Iz(min) = " + FormatCurrent(0), "Iz(max) = 40mA"}
        << "Power rating ZD1 = 50 × 0.04 = 2W";
}

void TestPowerSupply::theRatedZenerHeldAtItsLimitCarriesNothing() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, limits);
    QFETCH(QStringList, picture);
    QFETCH(QString, ratingLine);
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(RatingPosition);
    vb::test::MessageBoxResponder boxes;
    for (const QString& limit : limits)
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, limitMessage(limit));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'=');
        QVERIFY(vb::test::enterValue(window, parts[0].toInt(), parts[1]));
        vb::test::runPendingEvents();
    }
    QVERIFY(boxes.allAnswered());
    // The limits come from divisions that need not come out exact, so this also checks that no
    // tiny remainder is printed as a current.
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, {ratingLine});
}

// The Zener rating circuit: the load current's path runs down beside R1, not through its
// name and value (nor through its own name).
void TestPowerSupply::theLoadCurrentPathPassesBesideR1() {
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(RatingPosition);
    const vb::PictureBox& picture = *window.Picture1;
    // The drawn lines carry colour values, not the program's colour numbers, so Magenta is
    // converted before the comparison.
    const vb::ColourValue magenta = vb::standardColour(Magenta);
    int labels = 0;
    for (const QString& label :
         {QStringLiteral("R1"), QStringLiteral("1k"), QStringLiteral("Iload.")}) {
        // A label may be drawn more than once: the smallest load is also 1k by default, so each
        // place where the text appears is tested.
        for (const QRectF& box : printedTextBoxes(picture, label)) {
            ++labels;
            for (const vb::LineShape& line : picture.drawList().lines()) {
                if (line.colour == magenta)
                    QVERIFY2(!korvane::test::segmentCrosses(line.from, line.to, box),
                             qPrintable(label));
            }
        }
    }
    // With no box found, the loops above would test nothing and still pass; the count makes sure
    // that labels were really there.
    QVERIFY(labels >= 3);
}

// The Zener rating circuit: ZD1's value stands between the diode and the load current's path,
// which moves right with the load and the output's name for a value too long for the room, so
// that neither the path nor the load's wire runs through it or through the names beside them.
void TestPowerSupply::theLoadStandsClearOfALongZenerValue_data() {
    QTest::addColumn<QString>("vout");
    QTest::addColumn<QString>("value");
    // An empty entry leaves the window at its default of 12V, so the usual layout is held to the
    // same rule as the long values.
    QTest::newRow("the default") << QString() << "12V";
    // Twenty-nine zeros and a 1 put the digit in the thirtieth decimal place, which is shown as
    // 1E-30V.
    QTest::newRow("1E-30V") << QStringLiteral("0.") + QString(29, u'0') + u'1' << "1E-30V";
    QTest::newRow("12.35V") << "12.345"
                            << "12.35V";
    QTest::newRow("1.234568E-20V") << QStringLiteral("0.") + QString(19, u'0') + "1234568"
                                   << "1.234568E-20V";
}

void TestPowerSupply::theLoadStandsClearOfALongZenerValue() {
    QFETCH(QString, vout);
    QFETCH(QString, value);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(RatingPosition);
    if (!vout.isEmpty())
        QVERIFY(vb::test::enterValue(window, 1, vout));
    vb::test::runPendingEvents();
    // The value must first be found as printed. Without this a changed format would leave no such
    // text for a line to cross, and the test would pass for nothing.
    verifyShows(*window.Picture1, {value});
    const QStringList labels{value, "Vout", "Iload.", "Regulated Output"};
    QStringList crossed;
    for (const QString& crossing : korvane::test::linesThroughTexts(*window.Picture1, labels)) {
        // The part of each result before the colon is the text it concerns, so only crossings of
        // exactly these labels are counted.
        if (labels.contains(crossing.section(QLatin1Char(':'), 0, 0)))
            crossed << crossing;
    }
    // The crossings are gathered before this check, so that a failure names them all and not just
    // the first.
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(" | ")));
}

// A value printed with all its figures stands clear of the labels and wires beside it: C1's
// value on the rectifiers, and on the Zener regulators the diode's value and the Zener current,
// which move the output or the load and its current's name right.
void TestPowerSupply::aLongValueStandsClearOfItsNeighbours_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("neighbour");
    // Huge entries go where nothing caps them, the capacitors and the total current. Zener
    // voltages and currents use the tiny one, since a huge entry would be held to the input
    // voltage or the load current and the long text would never appear.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    // The capacitor is typed in microfarads, so 1.234568E+29 is shown as 1.234568E+23F. A
    // capacitor this large leaves next to no ripple, so no ripple box is due.
    QTest::newRow("half wave C1") << HalfWavePosition << 3 << huge << "1.234568E+23F"
                                  << "1.50k";
    QTest::newRow("bridge C1") << BridgePosition << 2 << huge << "1.234568E+23F"
                               << "1.50k";
    QTest::newRow("regulation ZD1") << RegulationPosition << 2 << tiny << "1.234568E-29V"
                                    << "ZD1";
    QTest::newRow("series resistor ZD1") << SeriesResistorPosition << 1 << tiny << "1.234568E-29V"
                                         << "Load";
    QTest::newRow("series resistor Iz") << SeriesResistorPosition << 3 << tiny << "1.234568E-29A"
                                        << "IL = 72mA";
    // The total is typed but the Zener current is what is looked at: taking 25mA from
    // 1.234568E+29A does not change the figures shown.
    QTest::newRow("diode current Iz") << DiodeCurrentPosition << 2 << huge << "Iz = 1.234568E+29A"
                                      << "IL = 25mA";
}

void TestPowerSupply::aLongValueStandsClearOfItsNeighbours() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, neighbour);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(position);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    // Text against text is checked here, then lines against the text, and last whether it runs off
    // the picture. A layout could pass one of these and fail another.
    QVERIFY(korvane::test::textsApart(picture, shown, neighbour));
    QStringList crossed;
    for (const QString& crossing : korvane::test::linesThroughTexts(picture, {shown})) {
        if (crossing.section(QLatin1Char(':'), 0, 0) == shown)
            crossed << crossing;
    }
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(" | ")));
    const QStringList off = korvane::test::shapesOffThePicture(picture, {});
    // Only reports that mention the long value count, so other shapes over the edge do not decide
    // this test.
    QVERIFY2(off.filter(shown).isEmpty(), qPrintable(off.join(" | ")));
}

// The characteristic's scale labels stand clear of the breakdown line and the Zener-voltage
// marker wherever the knee falls, from 1V to 8V: the reverse currents right of the current
// axis, a voltage label the knee would cross just before it; and the breakdown line ends above
// the circuit's VReverse where it would reach it.
void TestPowerSupply::theCharacteristicsScaleReadsClear_data() {
    QTest::addColumn<QString>("zener");
    // 1 and 8 are the ends of the permitted range, so the knee is tried at both extremes and no
    // entry is limited. The same string serves as the row's name and as the keys typed.
    for (const char* volts : {"1", "1.5", "2", "4", "6", "8"})
        QTest::newRow(volts) << QString::fromLatin1(volts);
}

void TestPowerSupply::theCharacteristicsScaleReadsClear() {
    QFETCH(QString, zener);
    Fixture fixture;
    vb::test::MessageBoxResponder boxes;
    PowerSupply& window = fixture.openPosition(CharacteristicsPosition);
    QVERIFY(vb::test::enterValue(window, 0, zener));
    vb::test::runPendingEvents();
    // These are the labels that must stay clear; lines through other texts of the drawing are
    // passed over below.
    const QStringList scale{"2V",   "4V",   "6V",   "8V",   "5mA",
                            "10mA", "15mA", "20mA", "25mA", "Reverse"};
    QStringList crossed;
    for (const QString& crossing : korvane::test::linesThroughTexts(*window.Picture1, scale)) {
        if (scale.contains(crossing.section(QLatin1Char(':'), 0, 0)))
            crossed << crossing;
    }
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(" | ")));
}

void TestPowerSupply::theTransformerStepsUp() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(TurnsPosition);
    // The default secondary of 38V is below the 250V primary, so 300V turns the transformer round:
    // 300 × 5 = 1500 turns, and 250 : 300 reduces by 50 to 5 : 6.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("300")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1,
                {"Secondary Turns = 1500", "Primary-to-Secondary Turns Ratio = 5 : 6", "300V"});
}

// No turns a volt leaves no transformer and no ratio: the entry is refused and the field keeps
// the value in force; a huge one still reduces to the voltages' ratio.
void TestPowerSupply::turnsPerVoltEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("0 refused") << "0" << true << "5"
                               << "125 : 19";
    // A zero typed with decimals must be refused too, so the test is on the value and not on the
    // text "0".
    QTest::newRow("0.00 refused") << "0.00" << true << "5"
                                  << "125 : 19";
    QTest::newRow("a fraction of a turn") << "0.5" << false << "0.50"
                                          << "125 : 19";
    // The turns themselves would be 2.5E+32 and 3.8E+31, far beyond a 64-bit integer, yet 250 : 38
    // must still come out as 125 : 19.
    QTest::newRow("1E+30") << "1000000000000000000000000000000" << false << "1E+30"
                           << "125 : 19";
}

void TestPowerSupply::turnsPerVoltEntries() {
    QFETCH(QString, entry);
    QFETCH(bool, refused);
    QFETCH(QString, field);
    QFETCH(QString, ratio);
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(TurnsPosition);
    vb::test::MessageBoxResponder boxes;
    if (refused)
        boxes.expectMessage(
            QStringLiteral("Input range limited."), vb::vbOK,
            QStringLiteral("Your input value is out of range and must be greater than 0"));
    QVERIFY(vb::test::enterValue(window, 2, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // After a refusal the field shows the earlier 5 and not a limit, unlike an entry that is held
    // to its range.
    QCOMPARE(window.InputLabel[2].Caption(), field);
    verifyShows(*window.Picture1, {"Primary-to-Secondary Turns Ratio = " + ratio});
}

void TestPowerSupply::everySetUpRestoresTheDefaults() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PowerSupply& window = fixture.openPosition(RegulationPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("50")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.SourceVoltage, 50.0f);
    // The regulation and series resistor circuits share SourceVoltage, so without a fresh set-up
    // the 50V typed in one would carry over into the other.
    fixture.openPosition(SeriesResistorPosition);
    QCOMPARE(window.values.SourceVoltage, 100.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100V"));
}

// A huge input voltage moves the results column left, so its long lines end inside the picture.
void TestPowerSupply::aHugeValueKeepsTheResultsInsideThePicture() {
    Fixture fixture;
    PowerSupply& window = fixture.openPosition(HalfWavePosition);
    const std::optional<QRectF> before =
        korvane::test::textInk(*window.Picture1, QStringLiteral("Series Resistor = 5R"));
    // The optional is checked before it is used: reading an empty one further down would be
    // undefined, and a missing text should fail as a plain test failure.
    QVERIFY(before.has_value());
    // A 1 and thirty zeros is shown as 1E+30V. The series resistor's line is the one measured
    // because its own text does not change with the input, so a new left edge means that the
    // column has moved.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1") + QString(30, QLatin1Char('0'))));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1E+30V"));
    const std::optional<QRectF> after =
        korvane::test::textInk(*window.Picture1, QStringLiteral("Series Resistor = 5R"));
    QVERIFY(after.has_value());
    QVERIFY(after->left() < before->left());
}

void TestPowerSupply::screenshots() {
    Fixture fixture;
    // k runs through the eight positions and gives each picture its number. Each sub-topic prints
    // calculations, so both the window and its calculation box are saved each time.
    for (int k = 0; k < 8; ++k) {
        PowerSupply& window = fixture.openPosition(HalfWavePosition + k);
        const QString name = QStringLiteral("power_supply_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestPowerSupply)
#include "tst_power_supply.moc"
