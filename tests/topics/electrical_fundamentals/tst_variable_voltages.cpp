// The variable voltages window opened through the contents and worked through the value-entry
// dialog, its switch button and its slider: the battery limit with its message, the square
// wave's cycle kept across redraws, the slider trace of the variable and alternating outputs,
// and screenshots of every sub-topic.
#include "common/drawing/colour_numbers.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/electrical_fundamentals/VariableVoltages.h"
#include "topics/electrical_fundamentals/variable_voltages_calculations.h"

#include <QImage>
#include <QTest>
#include <cstdlib>

namespace {

// Drives the window as a user would and compares what it then shows and stores. A fixture opens a
// sub-topic by its contents position, this constant plus 0 to 3, and hands back the window; the
// test then clicks, types or moves the slider, and reads window.values, window.trace, the captions
// and the texts printed on Picture1. Opening a position sets the sub-topic up afresh, so the
// expected steps and readings count from there. Only the drawing commands of squareWave are
// checked without a window.
constexpr int DcVoltagePosition = 34; // sub-topic 0 of the variable voltages topic

using VariableVoltagesFixture = korvane::test::TopicFixture<VariableVoltages>;

// A colour's perceived brightness, 0 to 255: readable text differs from its background by
// at least 125 of it.
int brightness(const QColor& colour) {
    // The weights add up to 1000, so white gives 255 and black 0; pure blue gives 114 × 255 / 1000
    // = 29. The sum is made before the integer division, so the remainder is dropped only once.
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
}

// Presses the switch button and lets the queued events run, so that the captions and values read
// next are those after the press.
void click(VariableVoltages& window) {
    window.Trigger[0].Click();
    vb::test::runPendingEvents();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and takes a slot ending in _data
// as the source of rows for the slot of the same name. A test that needs the window builds its own
// fixture, so none relies on what an earlier one did.
class TestVariableVoltages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void squareWaveText();
    void batteryVoltageIsLimited();
    void squareWaveCycle();
    void redrawsKeepTheSquareWave();
    void variableOutputFollowsTheSlider();
    void alternatingOutputSwingsAboutZero();
    void sliderReadingIsReadable_data();
    void sliderReadingIsReadable();
    void screenshots();
    void aLongBatteryVoltageStandsClearOfVR1();
    void aLongBatteryVoltageStandsClearOfTheBattery_data();
    void aLongBatteryVoltageStandsClearOfTheBattery();
};

void TestVariableVoltages::squareWaveText() {
    // A wave of n half-periods is a start command and n pairs of a vertical move and r25, the odd
    // ones going up and the even ones down. Step 11 is odd, so it ends going up.
    QCOMPARE(squareWave(1), QStringLiteral("c12 u120 r25"));
    QCOMPARE(squareWave(3), QStringLiteral("c12 u120 r25 d120 r25 u120 r25"));
    QVERIFY(squareWave(11).endsWith(QStringLiteral("d120 r25 u120 r25")));
    QCOMPARE(squareWave(11).count(QStringLiteral("r25")), 11);
}

void TestVariableVoltages::batteryVoltageIsLimited() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition);
    QCOMPARE(window.Caption(), QStringLiteral("VARIABLE VOLTAGES: DC Voltage"));
    QCOMPARE(ToolbarMask[VariableVoltages::FormNumber], 7);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6V"));
    // A plain DC voltage has nothing to slide or switch, so both controls stay hidden in this
    // sub-topic.
    QVERIFY(!window.wiper.slider().Visible() && !window.Trigger[0].Visible());
    vb::test::MessageBoxResponder boxes;
    // The answer is arranged before the entry, since the box comes up while the entry is being
    // handled.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to 9V"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("15")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The limit has to reach the stored value, the field and the picture; the 15 typed must be
    // left in none of them.
    QCOMPARE(window.values.BatteryVoltage, 9.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("9V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("9V")));
}

void TestVariableVoltages::squareWaveCycle() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + 1);
    QVERIFY(window.Trigger[0].Visible());
    // The set-up draws the first half-period with S1 pressed.
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{1});
    // The caption names what the next press does, not the present state: with S1 closed it offers
    // to open it.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Open S1"));
    click(window);
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{2});
    QCOMPARE(window.values.SwitchS1, std::int16_t{0});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Close S1"));
    // Nine more presses lead from step 2 to step 11, the last of the cycle. Odd steps have S1
    // closed, even ones have it open.
    for (int k = 3; k <= 11; ++k)
        click(window);
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{11});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Open S1"));
    click(window); // the twelfth drawing starts over
    // The cycle goes back to 1, not 0. Steps 11 and 1 both have S1 closed (-1), so this is the one
    // press that does not change the switch.
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{1});
    QCOMPARE(window.values.SwitchS1, std::int16_t{-1});
    // Choosing the sub-topic again restarts the cycle.
    click(window);
    // The press before this left step 2, so a 1 here can come only from the set-up.
    fixture.openPosition(DcVoltagePosition + 1);
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{1});
}

void TestVariableVoltages::redrawsKeepTheSquareWave() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + 1);
    click(window);
    click(window);
    // The two presses led to step 3. The resize and results() draw the picture again; had either
    // counted as a press, the step would now be 4 or 5.
    window.resize(window.width() + 30, window.height());
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(window.values.SquareWaveStep, std::int16_t{3});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Open S1"));
}

void TestVariableVoltages::variableOutputFollowsTheSlider() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + 2);
    QVERIFY(window.wiper.slider().Visible() && window.wiper.reading().Visible());
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("0R"));
    // 47 is the whole track, so the output is the full 6V of the battery. TraceY goes negative for
    // a positive output, here -60.
    window.wiper.slider().SetValue(47);
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("47R"));
    QCOMPARE(window.trace.OutputVoltageText, QStringLiteral("6V"));
    QCOMPARE(window.trace.TraceY, std::int16_t{-60});
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Voltage output = 6V")));
    // The output is the battery's share by position: 6 × 23 / 47 = 2.936, shown as 2.94V.
    window.wiper.slider().SetValue(23);
    QCOMPARE(window.trace.OutputVoltageText, QStringLiteral("2.94V"));
    QCOMPARE(window.trace.TraceX, std::int16_t{5});
    // The trace stops advancing at the end of the time axis.
    for (int k = 0; k < 60; ++k)
        window.wiper.slider().SetValue(k % 2 == 0 ? 10 : 20);
    // From 5 to 250 takes 49 moves of 5, so 60 moves run well past the end of the axis. The loop
    // alternates 10 and 20 so that each call really changes the slider's position.
    QCOMPARE(window.trace.TraceX, std::int16_t{250});
    QVERIFY(saveScreenshot(window, QStringLiteral("variable_voltages_2_trace")));
}

void TestVariableVoltages::alternatingOutputSwingsAboutZero() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + 3);
    // The set-up puts the slider at 23, the whole position next below the middle of the track at
    // 23.5.
    QCOMPARE(window.wiper.slider().Value(), 23);
    window.wiper.slider().SetValue(0);
    QCOMPARE(window.trace.OutputVoltageText, QStringLiteral("-6V"));
    window.wiper.slider().SetValue(47);
    QCOMPARE(window.trace.OutputVoltageText, QStringLiteral("6V"));
    // The output spans -6V to 6V over 47 ohms: 12 × 23 / 47 - 6 = -0.12766V. No whole position of
    // the slider gives exactly 0V.
    window.wiper.slider().SetValue(23);
    QCOMPARE(window.trace.OutputVoltageText, QStringLiteral("-127.66mV"));
}

// The reading stands on a different background in each of these sub-topics, so a text colour that
// reads well on one could be lost on the other. int{} gives the colours the exact type of the
// column, which Qt Test insists on.
void TestVariableVoltages::sliderReadingIsReadable_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("background");
    QTest::newRow("variable output, on light red") << 2 << int{LightRed};
    QTest::newRow("alternating output, on blue") << 3 << int{Blue};
}

void TestVariableVoltages::sliderReadingIsReadable() {
    QFETCH(int, subTopic);
    QFETCH(int, background);
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + subTopic);
    window.wiper.slider().SetValue(30);
    vb::test::runPendingEvents();
    vb::Label& reading = window.wiper.reading();
    QVERIFY(!reading.Caption().isEmpty());
    QCOMPARE(reading.BackColor(), vb::standardColour(background));
    // The colours set on the label are compared first and the painted pixels after them, since a
    // widget can be painted in other colours than those it was given.
    const QColor back = vb::toQColor(reading.BackColor());
    QVERIFY2(std::abs(brightness(vb::toQColor(reading.ForeColor())) - brightness(back)) >= 125,
             qPrintable(vb::toQColor(reading.ForeColor()).name()));

    // Drawn as set: the text's pixels stand out from the background as much.
    const QImage image = reading.grab().toImage();
    // Pixels on the edges of the letters can be blended with the background and fall short of 125,
    // so only strong ones are counted. More than 10 are asked for, so that a stray pixel does not
    // pass for text.
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(brightness(image.pixelColor(x, y)) - brightness(back)) >= 125)
                ++textPixels;
        }
    }
    QVERIFY2(textPixels > 10, qPrintable(QString::number(textPixels)));
}

void TestVariableVoltages::aLongBatteryVoltageStandsClearOfVR1() {
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition + 2);
    // 29 noughts after the point and then a 1 make 1E-30. It is printed in exponent form, and so
    // takes more room than the 6V the field starts with.
    QVERIFY(vb::test::enterValue(
        window, 0, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1E-30V"));
    QVERIFY(korvane::test::textsApart(*window.Picture1, QStringLiteral("1E-30V"),
                                      QStringLiteral("VR1")));
}

// A battery voltage typed with all its figures is as wide as a field's text gets: under the
// battery's left it would run over the battery's wire and its "-", so it ends short of them.
void TestVariableVoltages::aLongBatteryVoltageStandsClearOfTheBattery_data() {
    QTest::addColumn<QString>("entry");
    // A huge voltage is limited with a message; a tiny one is taken with all its figures.
    QTest::newRow("tiny") << korvane::test::fullFigureTiny();
}

void TestVariableVoltages::aLongBatteryVoltageStandsClearOfTheBattery() {
    QFETCH(QString, entry);
    VariableVoltagesFixture fixture;
    VariableVoltages& window = fixture.openPosition(DcVoltagePosition);
    // An entry is written as the field's number, an equals sign and the text to type, here for
    // field 0.
    QVERIFY(korvane::test::enterEntries(window, {QStringLiteral("0=") + entry}));
    const QStringList faults = korvane::test::fullFigureLayoutFaults(*window.Picture1);
    // The faults come back as texts and are joined into the message, so a failure tells what
    // collides.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestVariableVoltages::screenshots() {
    VariableVoltagesFixture fixture;
    for (int k = 0; k < 4; ++k) {
        VariableVoltages& window = fixture.openPosition(DcVoltagePosition + k);
        if (k == 1) {
            // Six presses after the set-up's own drawing lead to step 7, a wave of three and a
            // half periods.
            for (int step = 0; step < 6; ++step)
                click(window);
        }
        if (k == 3) {
            // Positions on both sides of 23.5 make the trace cross 0V, and 47 and 0 take it to
            // both peaks.
            for (const int value : {30, 40, 47, 35, 20, 5, 0, 15})
                window.wiper.slider().SetValue(value);
        }
        // The names end in _0 to _3, which keeps them apart from the _2_trace picture saved by the
        // slider test.
        QVERIFY(saveScreenshot(window, QStringLiteral("variable_voltages_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestVariableVoltages)
#include "tst_variable_voltages.moc"
