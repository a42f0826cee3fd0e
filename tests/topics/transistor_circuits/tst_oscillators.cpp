// The oscillators window opened by its name (the contents has no entry for it): each
// sub-topic's results, the Wien bridge's two modes, the range limits, the astable's timers
// ticked by hand, the state kept across reopening, and screenshots.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/transistor_circuits/Oscillators.h"

#include <QTest>

namespace {

using Fixture = korvane::test::TopicFixture<Oscillators>;

// Looks only at what is printed on the drawing, so a text that appears just in the worked lines
// does not satisfy it.
bool shows(const Oscillators& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// Searches the worked-lines box instead of the drawing. Expected texts can be the tail of a line,
// such as "= 1.59k", so they tie down a result without its whole working.
bool calcsShow(const Oscillators& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

int count(const Oscillators& window, const QString& text) {
    return printedTexts(*window.Picture1).count(text);
}

} // namespace

// Qt Test runs the private slots as tests in declaration order. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. Each test builds its own
// Fixture and opens sub-topics by number, 0 to 6.
class TestOscillators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void feedbackAndItsLimit();
    void tunedAndPhaseShiftFrequencies();
    void wienBridgeModes();
    void astableTimersRunOnlyWhileSetUpAndActive();
    void astableTicksSwapAndRestartTheTraces();
    void unijunctionAndItsOscillator();
    void stateSurvivesReopening();
    void aLongValueStandsClearOfItsNeighbours_data();
    void aLongValueStandsClearOfItsNeighbours();
    void aLongValueIsCrossedByNoLine_data();
    void aLongValueIsCrossedByNoLine();
    void screenshots();
};

void TestOscillators::feedbackAndItsLimit() {
    Fixture fixture;
    Oscillators& window = fixture.openByName(0);
    QCOMPARE(window.Caption(), QStringLiteral("OSCILLATORS: Positive Feedback"));
    // 5/(1 - 5 × 0.025) = 5/0.875 = 5.714286, shown with two decimals on the drawing and in full
    // in the worked line, where 0.20 × 5.714286 gives 1.142857.
    QVERIFY(shows(window, QStringLiteral("Original gain Av was 5 now increased to 5.71")));
    QVERIFY(calcsShow(window, QStringLiteral("New Output = 0.20 × 5.714286 = 1.142857 = 1.14V")));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("2.50%"));
    // A gain of 40 at 2.5% makes the loop gain 1: the amplifier oscillates, with no new gain.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("40")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window,
                  QStringLiteral("Original gain Av was 40: Av × ß is 1 or more, it oscillates")));
    QVERIFY(!calcsShow(window, QStringLiteral("undefined")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("5")));
    vb::test::runPendingEvents();
    // The first text is typed and the second is the limit that must replace it, so 150% ends up
    // stored as 100.
    QVERIFY(
        korvane::test::enterLimitedValue(window, 2, QStringLiteral("150"), QStringLiteral("100")));
    QCOMPARE(window.values.FeedbackPercent, 100.0f);
    // QCOMPARE needs both sides to be of one type, hence the cast to int here and the explicit
    // std::int16_t values in the astable tests.
    QCOMPARE(int(ToolbarMask[Oscillators::FormNumber]), 15);
}

void TestOscillators::tunedAndPhaseShiftFrequencies() {
    Fixture fixture;
    Oscillators& window = fixture.openByName(1);
    // 0.25H with 1E-7F gives 1/(2π × √(0.25 × 1E-7)) = 1006.58Hz, which prints as 1.01kHz.
    QVERIFY(shows(window, QStringLiteral("f = 1.01kHz")));
    QVERIFY(calcsShow(window, QStringLiteral("1E-07")));
    // The returned reference is ignored because moving to another sub-topic keeps the same window;
    // window stays valid until the form is unloaded.
    fixture.openByName(2);
    QVERIFY(shows(window, QStringLiteral("f = 259.90Hz")));
    // At 1/(2π × R × C × √6) the reactance is √6 times R, so each section shifts by arctan(√6) =
    // 67.79°. R and C cancel out, which is why the same three angles must still be there after the
    // resistance changes to 1000.
    QCOMPARE(count(window, QStringLiteral("67.79°")), 3);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    QCOMPARE(count(window, QStringLiteral("67.79°")), 3);
    // The resistance entered here is the Wien bridge's too, until the UJT oscillator resets it.
    fixture.openByName(3);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1k"));
    fixture.openByName(6);
    fixture.openByName(3);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2.50k"));
}

void TestOscillators::wienBridgeModes() {
    Fixture fixture;
    // The RF oscillator has to be opened first: its 1006.58Hz is the frequency the forced mode
    // picks up below. The bridge's own 636.62Hz, 1/(2π × 2500 × 1E-7), does not replace it.
    Oscillators& window = fixture.openByName(1);
    fixture.openByName(3);
    QVERIFY(shows(window, QStringLiteral("f = 636.62Hz")));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Resistance R"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Change Freq"));
    // The button's caption names the mode a click leads to, not the current one. The same entries
    // change meaning with the mode: entry 0 is the resistance in one and the input voltage in the
    // other.
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("RC values"));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Voltage Vin"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5V"));
    // The forced frequency starts from the last one worked out, the RF oscillator's.
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1.01kHz"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("3")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.AppliedVoltage, 3.0f);
    // At 1000Hz the reactance is 1/(2π × 1000 × 1E-7) = 1591.55. The arms' magnitudes, 2963.6 and
    // 1342.573, are simply added, so 3V drives 0.0006966714A, and that current through the
    // parallel arm gives 0.93533V.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    QVERIFY(calcsShow(window, QStringLiteral("= 1.59k")));
    QVERIFY(calcsShow(window, QStringLiteral("= 935.33mV")));
    // The parallel arm's root covers its denominator alone, and the current and the arm are
    // carried into the output with the figures they are worked with.
    QVERIFY(calcsShow(window, QStringLiteral("√(2500 ² + 1591.55²)")));
    QVERIFY(calcsShow(window, QStringLiteral("0.0006966714 × 1342.573 = 0.93533V = 935.33mV")));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Resistance R"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Change Freq"));
}

void TestOscillators::astableTimersRunOnlyWhileSetUpAndActive() {
    Fixture fixture;
    Oscillators& window = fixture.openByName(4);
    // t1 = 0.7 × 1E-6 × 10000 = 7ms and t2 = 0.7 × 1E-5 × 25000 = 175ms, so the frequency is
    // 1/0.182 = 5.49Hz.
    QVERIFY(shows(window, QStringLiteral("= 7ms")));
    QVERIFY(shows(window, QStringLiteral("= 5.49Hz")));
    QVERIFY(window.Timer1->Enabled() && window.Timer2->Enabled());
    // Timer1 switches itself off on its first tick, while Timer2 carries on.
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(!window.Timer1->Enabled() && window.Timer2->Enabled());

    fixture.addLoggingForm(QStringLiteral("Other"), vb::Form::Kind::Child);
    // Showing another form takes the activation from this window, which must stop both timers. The
    // pending events have to run before the timers are checked, here and after the window is shown
    // again.
    fixture.registry.form(QStringLiteral("Other"))->Show();
    vb::test::runPendingEvents();
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
    window.Show();
    vb::test::runPendingEvents();
    QVERIFY(window.Timer2->Enabled());
    fixture.openByName(5);
    QVERIFY(!window.Timer1->Enabled() && !window.Timer2->Enabled());
    // TriggerTick returns false for a disabled timer and does not tick it, so a stopped astable
    // cannot be advanced by hand either.
    QVERIFY(!window.Timer2->TriggerTick());
}

void TestOscillators::astableTicksSwapAndRestartTheTraces() {
    Fixture fixture;
    Oscillators& window = fixture.openByName(4);
    // Each Timer2 tick swaps the conducting transistor, so Tr1Conducting goes from 0 to -1 (true)
    // and back to 0, and also moves the traces right from their start at 50.
    QVERIFY(window.Timer2->TriggerTick());
    QCOMPARE(Oscillators::kept().Tr1Conducting, std::int16_t(-1));
    QCOMPARE(count(window, QStringLiteral("ON")), 1);
    // The order in which the two states are printed tells which transistor is on: with Tr1
    // conducting, ON comes before OFF.
    QVERIFY(printedTexts(*window.Picture1).indexOf(QStringLiteral("ON")) <
            printedTexts(*window.Picture1).indexOf(QStringLiteral("OFF")));
    QVERIFY(window.values.Tr2TraceX > 50);
    const std::int16_t afterOne = window.values.Tr2TraceX;
    QVERIFY(window.Timer2->TriggerTick());
    QCOMPARE(Oscillators::kept().Tr1Conducting, std::int16_t(0));
    QVERIFY(window.values.Tr2TraceX > afterOne);

    // A redraw advances nothing: the state stays, the traces start again at the left.
    window.SetWidth(window.Width() - 100);
    vb::test::runPendingEvents();
    QCOMPARE(Oscillators::kept().Tr1Conducting, std::int16_t(0));
    QCOMPARE(window.values.Tr2TraceX, std::int16_t(50));

    int ticks = 0;
    // The limit of 20 ends the loop should the trace stop advancing.
    while (window.values.Tr2TraceX <= 480 && ticks < 20) {
        QVERIFY(window.Timer2->TriggerTick());
        ++ticks;
    }
    // The two half-period widths are about 3.85 and 96.15, 100 together. Eight ticks bring the
    // trace from 50 to about 450; the ninth passes 480 if the wide half comes next, otherwise the
    // tenth does.
    QVERIFY(ticks >= 9 && ticks <= 10);
    QVERIFY(window.Timer2->TriggerTick());
    // The tick after passing 480 starts again at the left, so even a wide step ends near 50 + 96 =
    // 146, below 160.
    QVERIFY(window.values.Tr2TraceX < 160);
}

void TestOscillators::unijunctionAndItsOscillator() {
    Fixture fixture;
    Oscillators& window = fixture.openByName(5);
    // 0.6 + 0.7 × 5 = 4.10V, with 0.7 being RB1's 7k out of the 10k total. The same 10k across 5V
    // gives the 500µA below.
    QVERIFY(shows(window, QStringLiteral("= Vd + (η × VBB) = 4.10V")));
    QVERIFY(shows(window, QStringLiteral("RB2 = 3kOhms")));
    QVERIFY(shows(window, QStringLiteral("RB1 = 7kOhms")));
    QVERIFY(calcsShow(window, QStringLiteral("= 500µA")));
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("60"), QStringLiteral("50V")));
    // The typed 60 is cut to 50, so the peak is 0.6 + 0.7 × 50 = 35.60V; using 60 would give
    // 42.60V.
    QVERIFY(calcsShow(window, QStringLiteral("35.60V")));

    fixture.openByName(6);
    // Opening the oscillator puts the voltage back to 5, although the previous sub-topic left it
    // at 50.
    QCOMPARE(window.values.AppliedVoltage, 5.0f);
    // 2500 × 1E-7 × ln((5 - 2.5)/(5 - 4.1)) = 255.41µs, and its inverse is 3.92kHz.
    QVERIFY(shows(window, QStringLiteral(") = 255.41µs")));
    QVERIFY(calcsShow(window, QStringLiteral("= 3.92kHz")));
    // At 2.6V the peak is 0.6 + 0.7 × 2.6 = 2.42V, below the 2.5V valley, so the period is 0.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2.6")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral(") = 0µs")));
    // Without a period there is nothing to invert: the line says so, never 1/0 = 0Hz.
    QVERIFY(calcsShow(window, QStringLiteral("Frequency = 0Hz (the UJT never fires)")));
}

void TestOscillators::stateSurvivesReopening() {
    Fixture fixture;
    // A pointer, because unloading ends this window's life and the later open supplies another to
    // point at.
    Oscillators* window = &fixture.openByName(3);
    korvane::test::clickButton(window->Trigger[0]);
    QVERIFY(vb::test::enterValue(*window, 0, QStringLiteral("7")));
    vb::test::runPendingEvents();
    fixture.registry.unload(Oscillators::formName());
    vb::test::runPendingEvents();
    window = &fixture.openByName(3);
    // The bridge's mode is kept outside the window and so outlasts it, unlike the 7V typed above.
    QCOMPARE(window->Trigger[0].Caption(), QStringLiteral("RC values"));
    // The values come back at their defaults with each load.
    QCOMPARE(window->InputLabel[0].Caption(), QStringLiteral("5V"));
}

// The positive feedback's input voltage stands centred on its arrow, clear of the input stage;
// the UJT oscillator's C1 value clear of Rout's.
void TestOscillators::aLongValueStandsClearOfItsNeighbours_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("neighbour");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("input voltage huge") << 0 << 0 << huge << "1.234568E+29V"
                                        << "Input stage";
    QTest::newRow("input voltage tiny") << 0 << 0 << tiny << "1.234568E-29V"
                                        << "Input stage";
    // Capacitances are typed in microfarads, so the exponent drops by 6: 1.234568E+29 typed
    // becomes 1.234568E+23F, and the tiny one goes from E-29 to E-35. Both still fit a Single and
    // print in the long exponent form.
    QTest::newRow("UJT C1 huge") << 6 << 2 << huge << "1.234568E+23F"
                                 << "250R";
    QTest::newRow("UJT C1 tiny") << 6 << 2 << tiny << "1.234568E-35F"
                                 << "250R";
}

void TestOscillators::aLongValueStandsClearOfItsNeighbours() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, neighbour);
    Fixture fixture;
    Oscillators& window = fixture.openByName(subTopic);
    QVERIFY(vb::test::enterValue(window, index, typed));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    QVERIFY(korvane::test::textsApart(picture, shown, neighbour));
}

// The phase-shift ladder's values leave gaps in the dotted section marks and the output arrow,
// the Wien bridge's C2 value in its output arrow, the RF tank widens for L1's value, and the
// UJT oscillator's circuit moves right for R1's and C1's.
void TestOscillators::aLongValueIsCrossedByNoLine_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("phase shift C tiny") << 2 << 1 << tiny << "1.234568E-35F";
    QTest::newRow("phase shift C huge") << 2 << 1 << huge << "1.234568E+23F";
    QTest::newRow("RF tank L1 huge") << 1 << 0 << huge << "1.234568E+29H";
    QTest::newRow("RF tank L1 tiny") << 1 << 0 << tiny << "1.234568E-29H";
    QTest::newRow("Wien bridge C tiny") << 3 << 1 << tiny << "1.234568E-35F";
    QTest::newRow("UJT R1 huge") << 6 << 1 << huge << "1.234568E+29R";
    QTest::newRow("UJT C1 huge") << 6 << 2 << huge << "1.234568E+23F";
    QTest::newRow("UJT C1 tiny") << 6 << 2 << tiny << "1.234568E-35F";
}

void TestOscillators::aLongValueIsCrossedByNoLine() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture fixture;
    Oscillators& window = fixture.openByName(subTopic);
    QVERIFY(vb::test::enterValue(window, index, typed));
    vb::test::runPendingEvents();
    // The value must be on the drawing first: a text that was not printed would have no line
    // through it, and the check below would pass for nothing.
    QVERIFY(shows(window, shown));
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {shown});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
}

void TestOscillators::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 7; ++k) {
        Oscillators& window = fixture.openByName(k);
        if (k == 4) {
            // Six ticks draw three full periods, taking the traces to about 350, short of the
            // restart past 480.
            for (int tick = 0; tick < 6; ++tick)
                QVERIFY(window.Timer2->TriggerTick());
        }
        QVERIFY(saveScreenshot(window, QStringLiteral("oscillators_%1").arg(k)));
        if (k == 3) {
            korvane::test::clickButton(window.Trigger[0]);
            QVERIFY(saveScreenshot(window, QStringLiteral("oscillators_3_forced")));
            // Goes back to the RC mode, since the forced mode would otherwise be kept.
            korvane::test::clickButton(window.Trigger[0]);
        }
    }
}

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
KORVANE_TEST_MAIN(TestOscillators)
#include "tst_oscillators.moc"
