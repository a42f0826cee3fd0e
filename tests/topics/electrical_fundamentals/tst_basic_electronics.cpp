// The basic electronics window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, picture and worked lines, the range limits, the slider of
// the variable resistor, the current bars with no current, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/electrical_fundamentals/BasicElectronics.h"
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include <QSlider>
#include <QTest>

namespace {

// Drives the basic electronics window the way a user would and reads back what it shows. A test
// builds its own Fixture, opens a sub-topic by its position in the contents, types values by input
// index and runs the pending events, so that queued redraws are done before anything is checked.
// Results are read from the window's stored values, its label captions and the texts and shapes
// recorded in the draw lists of Picture1 and Calcbox. Shared globals such as CurrentForm, SubTopic
// and ToolbarMask are checked along the way. The calculations test needs no window and calls the
// formulas directly.
constexpr int FirstPosition = 10; // sub-topic 0 of the basic electronics topic

// The topic fixture opening this window's sub-topics by number.
struct Fixture : korvane::test::TopicFixture<BasicElectronics> {
    // Opening another sub-topic on the same fixture gives back the same window, so a reference
    // taken from an earlier call stays usable; several tests rely on this.
    BasicElectronics& open(int subTopic) { return openPosition(FirstPosition + subTopic); }

    // The shown toolbar buttons by index, blank-separated ("1 2 3 6 7").
    QString shownButtons() const {
        QStringList shown;
        // Buttons are counted from 1, so the last index is ButtonCount() itself.
        for (int i = 1; i <= toolbar->ButtonCount(); ++i) {
            if (toolbar->Buttons(i).Visible())
                shown.append(QString::number(i));
        }
        return shown.join(QLatin1Char(' '));
    }
};

// Counts the boxes filled with their line colour and leaves out plain outlines, so the current
// bars and key squares can be told from other boxes in the drawing.
int filledBoxes(const vb::PictureBox& picture) {
    int count = 0;
    for (const vb::BoxShape& box : picture.drawList().boxes())
        count += box.filledWithLineColour ? 1 : 0;
    return count;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it supplies the rows for the slot of the same name without the ending.
class TestBasicElectronics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculations();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void measuringCircuitLimitsTheBatteryTo20V();
    void anEnteredResistanceRecalculatesAtOnce();
    void sliderFollowsTheTrackAndRedraws();
    void draggingUpdatesTheLabelAndTheReleaseRedraws();
    void enteredTrackBelow1kIsRaisedAndSetsTheSliderRange();
    void sliderShowsOnlyInTheVariableResistanceSubTopic();
    void noCurrentsDrawNoBars();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void screenshots();
    void longValuesKeepTheirLabelsInsideAndApart();
    void fullFigureValuesStandClearOfTheLines_data();
    void fullFigureValuesStandClearOfTheLines();
};

void TestBasicElectronics::calculations() {
    // 92 is the 47 ohms of R1 plus the 45 ohms of the lamp, in series across the battery.
    QVERIFY(qFuzzyCompare(lampCircuitCurrent(6.3f, 47), 6.3 / 92));
    // The meter reading is rounded to four places: 68.48mA reads 68.50mA.
    QCOMPARE(meteredLampCurrent(6.3f, 47), 0.0685);
    // The output is the battery's share for the track below the wiper: 6 / 16000 × 8000 = 3V half
    // way up, and nothing at the bottom.
    QCOMPARE(wiperVoltage(6, 16000, 8000), 3.0f);
    QCOMPARE(wiperVoltage(6, 16000, 0), 0.0f);
    // A positive number gets a blank where a minus sign would stand, so signed and unsigned
    // figures line up.
    QCOMPARE(signedNumber(25), QStringLiteral(" 25"));
    QCOMPARE(signedNumber(-3.5f), QStringLiteral("-3.5"));
    // The bars share one scale, here 2400 units per ampere: 0.02 gives 48, 0.03 gives 72 and the
    // difference of -0.01 gives -24. The first length is a whole number and compares exactly; the
    // other two are floats and need the fuzzy comparison.
    const std::optional<CurrentBars> bars = currentDifferenceBars(0.02f, 0.03f);
    QVERIFY(bars.has_value());
    QCOMPARE(bars->first, std::int16_t{48});
    QVERIFY(qFuzzyCompare(bars->second, 72.0f));
    QVERIFY(qFuzzyCompare(bars->difference, -24.0f));
    // With both values zero there is no largest size to scale to, so the functions return an empty
    // optional, and a caller must test it before drawing.
    QVERIFY(!currentDifferenceBars(0, 0).has_value());
    QVERIFY(!magnitudeScale(0, 0, 50).has_value());
}

// The number of entries in the fields column also says how many input labels must be visible. The
// picture and calculations columns name texts that must appear among those printed; they need not
// be complete, but each must match a whole printed text.
void TestBasicElectronics::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    // 6.30 / 92 = 0.06848. The voltages are worked from the current as printed: 0.0685 × 47 =
    // 3.2195, shown as 3.22V, and 0.0685 × 45 = 3.0825, shown as 3.08V.
    QTest::newRow("circuit voltages")
        << 0 << "Finding Circuit Voltages" << QStringList{"6.30V", "47R"}
        << QStringList{"I = 68.48mA", "VR1 = 3.22V", "V Lamp = 3.08V", "Lamp resistance = 45R"}
        << QStringList{"I =",
                       "6.30",
                       "47 + 45",
                       "= 0.06848 = 68.48mA",
                       "VR1 = 0.0685 × 47 = 3.22 = 3.22V",
                       "V Lamp = 0.0685 × 45 = 3.08 = 3.08V"};
    QTest::newRow("measuring, the meter rounds to four places")
        << 1 << "Measuring Voltage and Current" << QStringList{"6.30V", "47R"}
        << QStringList{"I = 68.50mA", "R1 = 47R", "Ammeter", "Voltmeter", "3.08V"}
        << QStringList{"= 0.06848, read to four places = 0.0685 = 68.50mA",
                       "Voltage across lamp = 0.0685 × 45 = 3.08 = 3.08V"};
    // The slider starts at 0, so there is no track below the wiper and the output is nought, which
    // the formatter writes in its smallest unit.
    QTest::newRow("variable resistance, wiper at the bottom")
        << 2 << "Variable Resistance" << QStringList{"6V", "16k"}
        << QStringList{"Battery Voltage = 6V", "VR1 = 16k", "VR1 slider position = 0R",
                       "Voltage output = 0µV"}
        << QStringList{"× 0 = 0µV"};
    // The double blanks are the separator followed by the blank that signedNumber puts before a
    // positive number. 6025 ohms are shown with two decimals as 6.03k.
    QTest::newRow("adding positive")
        << 3 << "Adding Positive Values" << QStringList{"25R", "1k", "5k"}
        << QStringList{"R1 = 25R", "R2 = 1k", "R3 = 5k", "Rtotal = 6.03k"}
        << QStringList{"25 +  1000 +  5000 =  6025 = 6.03k", "25R + 1k + 5k = 6.03k"};
    // The entries are shown as positive currents but enter the sum negated: -(0.02 + 0.03 + 0.04)
    // = -0.09.
    QTest::newRow("adding negative: the total is the negated sum")
        << 4 << "Adding Negative Values" << QStringList{"20mA", "30mA", "40mA"}
        << QStringList{"I1 = 20mA", "I3 = 40mA", "Itotal = -90mA", "-90mA"}
        << QStringList{"Itotal = (-0.02) + (-0.03) + (-0.04) = (-0.09) = -90mA"};
    // Both half cycles are drawn from the same two entries. The second changes the sign of each,
    // so the total turns from -30V to 30V.
    QTest::newRow("adding signed")
        << 5 << "Adding Signed Values" << QStringList{"20V", "-50V"}
        << QStringList{"v1 = 20V", "v2 = -50V", "vt = -30V", "v1 = -20V", "v2 = 50V", "vt = 30V"}
        << QStringList{"1st half of waveform.", "vt = 20 + (-50) = (-30) = -30V",
                       "2nd half of waveform.", "vt = (-20) + 50 = 30 = 30V"};
    QTest::newRow("algebraic currents")
        << 6 << "Algebraic Addition of Currents" << QStringList{"20mA", "30mA"}
        << QStringList{"I1 = 20mA", "I2 = 30mA", "Current through R = 50mA"}
        << QStringList{"Resultant Current = 0.02 + 0.03 = 0.05 = 50mA"};
    QTest::newRow("subtracting voltages")
        << 7 << "Subtracting Signed Voltages" << QStringList{"20V", "-50V"}
        << QStringList{"V1 = 20V", "V2 = -50V", "Potential Difference = 70V"}
        << QStringList{"20 - (-50) = 70 = 70V"};
    // The difference keeps its sign: 20mA less 30mA is -10mA.
    QTest::newRow("subtracting currents")
        << 8 << "Subtracting Negative Currents" << QStringList{"20mA", "30mA"}
        << QStringList{"I1 = 20mA", "I2 = 30mA", "Result = -10mA"}
        << QStringList{"0.02 - 0.03 = (-0.01) = -10mA"};
}

void TestBasicElectronics::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    BasicElectronics& window = fixture.open(subTopic);
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(SubTopic[BasicElectronics::FormNumber], subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("BASIC ELECTRONICS: ") + heading);
    // Labels past the end of the list must be hidden, and the second test keeps the list from
    // being read beyond its end.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // On failure the message lists the texts that were printed, which shows at once whether a
    // figure changed or a line is gone.
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join(" | ")));
    const QStringList lines = printedTexts(*window.Calcbox);
    for (const QString& expected : calculations)
        QVERIFY2(lines.contains(expected), qPrintable(expected + " in " + lines.join(" | ")));
    // The mask 15 goes with buttons 1 to 4, 6 and 7; button 5 stays hidden.
    QCOMPARE(ToolbarMask[BasicElectronics::FormNumber], 15);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 6 7"));
    // The call puts the theory text of the current sub-topic into the shared TopicNotes strings.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestBasicElectronics::measuringCircuitLimitsTheBatteryTo20V() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(1);
    vb::test::MessageBoxResponder boxes;
    // The answer is set up before the value is typed, because the message appears while the entry
    // is being handled.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been restricted "
                                       "to 20V"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("25")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The limited value replaces the typed one in the stored field, the label and the drawing
    // alike, so none of them still shows 25.
    QCOMPARE(window.values.BatteryVoltage, 20.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("20V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("V = 20V")));

    // The first sub-topic takes any battery voltage.
    fixture.open(0);
    // The same 25 is kept here, which shows that the limit belongs to the measuring sub-topic and
    // not to the battery voltage field itself.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("25")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BatteryVoltage, 25.0f);
    QVERIFY(boxes.allAnswered());
}

void TestBasicElectronics::anEnteredResistanceRecalculatesAtOnce() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(0);
    // Input 1 is R1. With 55 ohms the circuit has 55 + 45 = 100 ohms, so the current is 63mA and
    // R1 takes 0.063 × 55 = 3.465, shown as 3.47V.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("55")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.R1, 55.0f);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("I = 63mA")));
    QVERIFY(texts.contains(QStringLiteral("VR1 = 3.47V")));
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 0.063 = 63mA")));
}

void TestBasicElectronics::sliderFollowsTheTrackAndRedraws() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(2);
    // The slider counts in ohms along the 16k track, with a tick at each tenth of it.
    QCOMPARE(window.wiper.slider().Min(), 0);
    QCOMPARE(window.wiper.slider().Max(), 16000);
    QCOMPARE(window.wiper.slider().TickFrequency(), 1600);

    // Setting the value from code counts as a finished move, so the drawing follows as well as the
    // label: 6 / 16000 × 8000 = 3V.
    window.wiper.slider().SetValue(8000);
    vb::test::runPendingEvents();
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("8k"));
    QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(QStringLiteral("Voltage output = 3V")), qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains(QStringLiteral("VR1 slider position = 8k")));
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("× 8000 = 3V")));
    // One drawing, not one nested in another: each line is printed once.
    QCOMPARE(texts.count(QStringLiteral("Voltage output = 3V")), 1);

    window.wiper.slider().SetValue(16000);
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Voltage output = 6V")));

    // Returning to the sub-topic keeps the wiper where it was left.
    fixture.open(2);
    // The wiper position outlives the reopening, unlike an entered battery voltage, which goes
    // back to its default.
    QCOMPARE(window.wiper.slider().Value(), 16000);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Voltage output = 6V")));
}

void TestBasicElectronics::draggingUpdatesTheLabelAndTheReleaseRedraws() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(2);
    // The drag is played on the Qt slider inside the wrapper, since being held down is a state of
    // that control.
    auto* slider = window.wiper.slider().findChild<QSlider*>();
    QVERIFY(slider != nullptr);
    // The slider must be marked as held before its value changes; otherwise the change would count
    // as a finished move and redraw at once.
    slider->setSliderDown(true);
    slider->setValue(4000);
    vb::test::runPendingEvents();
    // While the pointer is dragged only the label follows it.
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("4k"));
    // The drawing still shows the output for the wiper at 0, although the label already reads 4k.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Voltage output = 0µV")));
    // Letting go is what brings the drawing up to date: 6 / 16000 × 4000 = 1.50V.
    slider->setSliderDown(false);
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(QStringLiteral("Voltage output = 1.50V")),
             qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains(QStringLiteral("VR1 slider position = 4k")));
}

void TestBasicElectronics::enteredTrackBelow1kIsRaisedAndSetsTheSliderRange() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(2);
    // The wiper is first put at 8000, which lies beyond the end of the track that is about to be
    // entered.
    window.wiper.slider().SetValue(8000);
    vb::test::runPendingEvents();
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("out of range"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("500")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // 500 ohms is raised to 1000. The slider's range and its ticks of a tenth are then set from
    // the raised value, not from the typed one.
    QCOMPARE(window.values.R1, 1000.0f);
    QCOMPARE(window.wiper.slider().Max(), 1000);
    QCOMPARE(window.wiper.slider().TickFrequency(), 100);
    // The wiper is held to the shorter track: at its top the output is the battery voltage.
    QCOMPARE(window.wiper.slider().Value(), 1000);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("Voltage output = 6V")));
    // The entry moves the wiper as well as changing the track, and still the output is printed
    // once: the two changes must not draw over each other.
    QCOMPARE(texts.count(QStringLiteral("Voltage output = 6V")), 1);
}

void TestBasicElectronics::sliderShowsOnlyInTheVariableResistanceSubTopic() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(0);
    // The reading is hidden here but already holds its text, so it is right when the slider first
    // appears.
    QVERIFY(!window.wiper.slider().Visible() && !window.wiper.reading().Visible());
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("0R"));
    fixture.open(2);
    QVERIFY(window.wiper.slider().Visible() && window.wiper.name().Visible() &&
            window.wiper.reading().Visible());
    // Leaving the sub-topic must hide the controls again, because the same window serves all nine
    // sub-topics.
    fixture.open(3);
    QVERIFY(!window.wiper.slider().Visible() && !window.wiper.name().Visible());
}

void TestBasicElectronics::noCurrentsDrawNoBars() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(8);
    QCOMPARE(filledBoxes(*window.Picture1), 6); // three bars and the three key squares
    // The currents are cleared one after the other. After the first, 30mA is still there to set a
    // scale; after the second there is none.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.I1, 0.0f);
    QCOMPARE(window.values.I2, 0.0f);
    // With no scale the bars are left out, while the key and the result text are still drawn.
    QCOMPARE(filledBoxes(*window.Picture1), 3); // the key only
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Result = 0µA")));
}

void TestBasicElectronics::choosingTheSubTopicAgainRestoresTheDefaults() {
    Fixture fixture;
    BasicElectronics& window = fixture.open(2);
    // R1 is one field shared by the sub-topics, but its default differs: 16k as the track here, 47
    // ohms in the lamp circuit. Opening a sub-topic therefore has to set it.
    QCOMPARE(window.values.R1, 16000.0f);
    fixture.open(0);
    QCOMPARE(window.values.R1, 47.0f);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("9")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BatteryVoltage, 9.0f);
    fixture.open(0);
    // The entered 9V is gone, and the label is set again together with the value.
    QCOMPARE(window.values.BatteryVoltage, 6.3f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6.30V"));
}

// A value in exponent form is long: the results column moves left to end inside the picture,
// and a level at 0V is labelled clear of "0V".
void TestBasicElectronics::longValuesKeepTheirLabelsInsideAndApart() {
    Fixture fixture;
    BasicElectronics& lamp = fixture.open(0);
    // The text of R1 does not depend on the battery voltage, so any shift of its left edge comes
    // from the column moving and not from a longer text.
    const std::optional<QRectF> before =
        korvane::test::textInk(*lamp.Picture1, QStringLiteral("R1 = 47R"));
    QVERIFY(before.has_value());
    // A 1 followed by 30 zeros still fits a float, and the label writes it with an exponent.
    QVERIFY(vb::test::enterValue(lamp, 0, QStringLiteral("1") + QString(30, QLatin1Char('0'))));
    vb::test::runPendingEvents();
    QCOMPARE(lamp.InputLabel[0].Caption(), QStringLiteral("1E+30V"));
    const std::optional<QRectF> after =
        korvane::test::textInk(*lamp.Picture1, QStringLiteral("R1 = 47R"));
    QVERIFY(after.has_value());
    QVERIFY(after->left() < before->left());

    // This is the same window object as lamp, now showing the signed voltages.
    BasicElectronics& levels = fixture.open(7);
    // 1E-30V is so close to nought that its level falls on the 0V line, which is where the two
    // labels would collide.
    QVERIFY(vb::test::enterValue(
        levels, 0, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
    vb::test::runPendingEvents();
    QCOMPARE(levels.InputLabel[0].Caption(), QStringLiteral("1E-30V"));
    QVERIFY(korvane::test::textsApart(*levels.Picture1, QStringLiteral("1E-30V"),
                                      QStringLiteral("0V")));
}

// Values typed with all their figures print as wide as a field's text gets: no wire, arrow or
// level line runs through them, and none runs into another text. A "-" before an entry makes
// it negative through the keypad.
void TestBasicElectronics::fullFigureValuesStandClearOfTheLines_data() {
    const QString huge = korvane::test::fullFigureHuge();
    const QString tiny = korvane::test::fullFigureTiny();
    QTest::addColumn<int>("subTopic");
    // The number before the equals sign is the input index, counted from 0; the rest is typed as
    // it stands.
    QTest::addColumn<QStringList>("entries"); // "index=text"
    QTest::newRow("series resistors: the left wire outside a long R1")
        << 3 << QStringList{"0=" + huge};
    QTest::newRow("series resistors: the right wire outside a tiny R3")
        << 3 << QStringList{"2=" + tiny};
    QTest::newRow("negative currents: a long total left of its arrow")
        << 4 << QStringList{"2=" + huge};
    // The entries are negated in the sum, so a huge negative I1 outweighs the other two currents
    // and turns the total positive.
    QTest::newRow("negative currents: a negative I1 gives a positive total")
        << 4 << QStringList{"0=-" + huge};
    // The level rows cover both voltages and both signs of V2, since the place of a label depends
    // on where its level lies.
    QTest::newRow("signed voltages: a long V1 level") << 7 << QStringList{"0=" + huge};
    QTest::newRow("signed voltages: a long V2 level") << 7 << QStringList{"1=" + huge};
    QTest::newRow("signed voltages: a long negative V2 level") << 7 << QStringList{"1=-" + huge};
}

void TestBasicElectronics::fullFigureValuesStandClearOfTheLines() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    Fixture fixture;
    BasicElectronics& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterEntries(window, entries));
    // The check returns a list of faults rather than a yes or no, so a failing row names each
    // clash it found.
    const QStringList faults = korvane::test::fullFigureLayoutFaults(*window.Picture1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestBasicElectronics::screenshots() {
    Fixture fixture;
    // One fixture goes through sub-topics 0 to 8 and saves the window and its worked lines
    // separately, for example basic_electronics_3 and basic_electronics_3_calcs.
    for (int k = 0; k < 9; ++k) {
        BasicElectronics& window = fixture.open(k);
        const QString name = QStringLiteral("basic_electronics_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestBasicElectronics)
#include "tst_basic_electronics.moc"
