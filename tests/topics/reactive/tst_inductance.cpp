// The inductance window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, picture and worked lines, the switched coil with its chain
// of ring ticks, the stepped RL waveforms and what a redraw or a second set-up shows of them,
// t1 cut to five time constants, and screenshots of every sub-topic and of the ring steps.
#include "common/drawing/colour_numbers.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/reactive/Inductance.h"

#include <QPushButton>
#include <QTest>

namespace {

// Drives the real inductance window through a fixture that each test builds for itself, and checks
// the result from recorded shapes and printed texts, not by comparing images. A test opens a
// sub-topic, clicks the trigger button or enters a value, fires the ring timers by hand or runs
// the pending events, then reads the picture back. The helpers rings() and segments() reduce the
// draw list to small values, and sweepOf() builds the expected segments in the same form. Some
// tests also read or set state shared between windows, such as the current picture, the drawing
// offset and the toolbar mask.
constexpr int FirstPosition = 107; // sub-topic 0 of the inductance topic
// Points in one plotted curve. segments() depends on this number: two curves make one segment of
// 322 points, so a change in the plotting step has to be matched here.
constexpr int CurvePoints = 161;

struct Fixture : korvane::test::TopicFixture<Inductance> {
    // Sub-topics sit at consecutive positions, so the waveforms, sub-topic 3, are at 107 + 3 =
    // 110. Tests call this a second time to set a sub-topic up again, and go on using the window
    // reference they already hold.
    Inductance& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Each expected text must equal one whole printed text; other texts on the picture are ignored.
// The failure message lists everything that was printed. QVERIFY2 returns from this helper alone,
// so the calling test runs on after a failure, although Qt has recorded it.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// The field rings on the left of the coil, in drawing order: their vertical half-axes and
// whether they were drawn in grey (growing) or white (erasing).
struct Ring {
    int radius = 0;
    // False stands for any colour other than grey, because rings() tests for grey alone.
    bool grey = false;
    bool operator==(const Ring&) const = default;
};
QList<Ring> rings(const vb::PictureBox& picture) {
    QList<Ring> found;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        // Arcs are skipped, and so are circles centred away from x = 160, which keeps other round
        // shapes out of the list. The half-unit tolerance allows for centres that are not whole
        // numbers.
        if (!circle.arc && qAbs(circle.centre.x() - 160) < 0.5)
            found.append({qRound(circle.radius), circle.colour == vb::standardColour(Grey)});
    }
    return found;
}

// The RL segments on the picture, as drawn: a build-up starts with the magenta VL trace, a
// decay with the green IL trace.
struct Segment {
    int left = 0;
    bool building = false;
    // Lets QCOMPARE match a whole list of segments against sweepOf(), order included.
    bool operator==(const Segment&) const = default;
};
// Takes the points in blocks of two curves and keeps the x and the colour of each block's first
// point. This holds as long as the curve points come first in the draw list and without others
// between them: one extra point in front would shift every block.
QList<Segment> segments(const vb::PictureBox& picture) {
    const std::vector<vb::PointShape> points = picture.drawList().points();
    QList<Segment> found;
    // The bound admits complete blocks only. With 644 points the loop stops at 0 and 322 and gives
    // two segments; with 500 points it gives one and leaves the rest uncounted.
    for (std::size_t first = 0; first + 2 * CurvePoints <= points.size(); first += 2 * CurvePoints)
        found.append(
            {qRound(points[first].at.x()), points[first].colour == vb::standardColour(Magenta)});
    return found;
}

// The expected sweep: segments start 50 units apart from x = 50 and alternate between build-up and
// decay. sweepOf(3, false) gives a decay at 50, a build-up at 100 and a decay at 150.
QList<Segment> sweepOf(int count, bool firstBuilding) {
    QList<Segment> found;
    for (int k = 0; k < count; ++k)
        found.append({50 + 50 * k, (k % 2 == 0) == firstBuilding});
    return found;
}

} // namespace

// Qt Test runs these slots in the order declared, and a slot whose name ends in _data supplies the
// rows for the test of the same name.
class TestInductance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void theSwitchGrowsAndCollapsesTheRings();
    void aRedrawShowsWhatTheLastClickLeft();
    void ticksDrawOnlyOnThisWindow();
    void waveformsStepOnFromABuildUp();
    void anEntryStartsTheSweepWithADecay();
    void theWaveformValuesStayOnThePicture_data();
    void theWaveformValuesStayOnThePicture();
    void axisTextsArePrintedOnceWhateverTheSteps();
    void t1IsHeldToFiveTimeConstants_data();
    void t1IsHeldToFiveTimeConstants();
    void screenshots();
};

void TestInductance::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<bool>("trigger");

    // The current is 100 / 25 = 4A, and stopping it in 250µs gives -0.25 × 4 / 0.00025 = -4000V.
    QTest::newRow("storing energy")
        << 0 << "Storing Energy in an Inductor" << QStringList{"100V", "250mH", "25R", "250µs"}
        << QStringList{"I2 = 4A", "Back EMF. = -4kV", "Applied V = 100V"}
        << QStringList{"= (-4000) = -4kV", "100 ÷ 25"} << true;
    // 0.25 × (0.6 - 0.3) / 0.00025 = 300V, and the second worked line goes back from 300V to the
    // 250mH entered.
    QTest::newRow("induced voltage")
        << 1 << "Calculating an Induced Voltage" << QStringList{"250mH", "300mA", "600mA", "250µs"}
        << QStringList{"Induced Voltage = 300V", "I2 - I1"}
        << QStringList{"= 300 = 300V", "= 0.25 = 250mH"} << false;
    // The power is the stored energy spread over the time: 0.01125J / 0.00025s = 45W.
    QTest::newRow("inductive energy")
        << 2 << "Calculating Inductive Energy" << QStringList{"250mH", "300mA", "250µs"}
        << QStringList{"Energy Stored = 11.25mJ", "Average power = 45W"}
        << QStringList{"Energy stored = .5 × 0.25 × 0.30² = 0.01125 = 11.25mJ", "= 45 = 45W"}
        << false;
    // This sub-topic has no time entry. T = 0.25 / 500 = 500µs, and the steady current is 100 /
    // 500 = 200mA, of which 63% is 126mA.
    QTest::newRow("waveforms") << 3 << "Inductive Circuit Waveforms"
                               << QStringList{"100V", "250mH", "500R"}
                               << QStringList{"IL = 200mA", "VL @ 1× time const = 37V",
                                              "IL @ 1× time const = 126mA",
                                              "L,R Time constant 500µs"}
                               << QStringList{"= 0.0005 = 500µs",
                                              "VL @ 1× time constant = 100 × .37 = 37 = 37V"}
                               << true;
    // Five time constants of 500µs make the 2.50ms to steady state. At t1 = 250µs the ratio is
    // 0.5, so the coil still has 100 × e^-0.5 = 60.65V.
    QTest::newRow("time constant")
        << 4 << "Calculating RL Time Constant" << QStringList{"100V", "250mH", "500R", "250µs"}
        << QStringList{"To Steady State 2.50ms", "VL @ 1× t const = 37V", "t1"}
        << QStringList{"t1/T = 0.5", "= 60.65V", "= 0.20 = 200mA", ") = 0.07869A = 78.69mA"} << false;
}

void TestInductance::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(bool, trigger);

    Fixture fixture;
    Inductance& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("INDUCTANCE: ") + heading);
    // Entry fields beyond those the sub-topic uses must be hidden: the waveforms show three, so
    // fields 3 and 4 must not be visible. The caption is read inside the size check because the
    // list has no entry for a hidden field.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[Inductance::FormNumber], 15);
    QCOMPARE(window.Trigger[0].Visible(), trigger);
    // The other two trigger buttons stay hidden on all five sub-topics, including those that show
    // the first one.
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    // Both shared note texts must be filled after the call; their wording is not checked here.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

void TestInductance::theSwitchGrowsAndCollapsesTheRings() {
    Fixture fixture;
    Inductance& window = fixture.open(0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Build Current"));
    korvane::test::clickButton(window.Trigger[0]);
    // The switch state is a 16-bit integer in the Visual Basic manner, where True is -1, so a
    // comparison with 1 would fail.
    QCOMPARE(window.S1Closed, std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Current Decay"));
    // The click itself draws no ring; the rings come from the timer ticks.
    QVERIFY(rings(*window.Picture1).isEmpty());
    // The ticks are fired by hand, so the test does not wait for real time. Each timer must be
    // running when its turn comes and stopped after its own tick, which keeps a ring from being
    // drawn twice.
    for (int tick = 0; tick < 4; ++tick) {
        QVERIFY(window.Timer1[tick]->isRunning());
        QCOMPARE(window.Timer1[tick]->Interval(), Inductance::RingTickMs);
        QVERIFY(window.Timer1[tick]->TriggerTick());
        QVERIFY(!window.Timer1[tick]->isRunning());
    }
    // After the fourth tick nothing may be left running, so the last tick must not start the chain
    // again.
    for (vb::Timer* timer : window.Timer1)
        QVERIFY(!timer->isRunning());
    const QList<Ring> grown = rings(*window.Picture1);
    QCOMPARE(grown.size(), 4);
    QList<int> radii;
    for (const Ring& ring : grown) {
        QVERIFY(ring.grey);
        radii.append(ring.radius);
    }
    // The order matters as much as the sizes: the field grows from the innermost ring outwards.
    QCOMPARE(radii, (QList<int>{16, 32, 50, 63}));
    // The picture has to be saved before the next click, because the decay erases these rings.
    QVERIFY(saveScreenshot(window, QStringLiteral("inductance_rings_grown")));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Build Current"));
    for (vb::Timer* timer : window.Timer1)
        QVERIFY(timer->TriggerTick());
    // The four white rings are now all that the list holds, so the grey ones of the build-up are
    // no longer among the recorded shapes.
    radii.clear();
    for (const Ring& ring : rings(*window.Picture1)) {
        QVERIFY(!ring.grey);
        radii.append(ring.radius);
    }
    // The same four sizes in reverse: the field collapses from the outermost ring inwards.
    QCOMPARE(radii, (QList<int>{63, 50, 32, 16}));
    QVERIFY(window.Trigger[0].Visible());
    QVERIFY(saveScreenshot(window, QStringLiteral("inductance_rings_collapsed")));
}

void TestInductance::aRedrawShowsWhatTheLastClickLeft() {
    Fixture fixture;
    Inductance& window = fixture.open(0);
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("I1")));
    // Fewer points than one curve needs shows that no current curve is drawn before the first
    // click.
    QVERIFY(window.Picture1->drawList().points().size() < CurvePoints);
    korvane::test::clickButton(window.Trigger[0]);
    // All ticks are fired first, so that the rings are on the picture and the redraw has something
    // to leave out.
    for (vb::Timer* timer : window.Timer1)
        timer->TriggerTick();
    // Calling results() directly redraws the sub-topic without a click, so the switch and its
    // caption must come through unchanged.
    window.results();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Current Decay"));
    verifyTexts(printedTexts(*window.Picture1), {"I1", "+", "-"});
    QVERIFY(rings(*window.Picture1).isEmpty());
    // Both current curves, the growth highlighted in blue.
    const std::vector<vb::PointShape> points = window.Picture1->drawList().points();
    // Exactly one curve's worth of blue points: the growth alone is highlighted, and it is drawn
    // once.
    int blue = 0;
    for (const vb::PointShape& point : points)
        blue += point.colour == vb::standardColour(LightBlue) ? 1 : 0;
    QCOMPARE(blue, CurvePoints);
    // The contents sets the coil up afresh: no current is shown, the switch stays as it was.
    fixture.open(0);
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("I1")));
    QCOMPARE(window.S1Closed, std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Current Decay"));
}

void TestInductance::ticksDrawOnlyOnThisWindow() {
    Fixture fixture;
    Inductance& window = fixture.open(0);
    korvane::test::clickButton(window.Trigger[0]);
    // A second picture and an unusual offset stand in for another window that drew last. A tick
    // has to reach its own picture although the shared drawing state points elsewhere.
    vb::PictureBox other;
    CurrentPicture = &other;
    XOffset = 120;
    QVERIFY(window.Timer1[0]->TriggerTick());
    QVERIFY(other.drawList().isEmpty());
    QCOMPARE(rings(*window.Picture1).size(), 1);
    // The tick must also leave the shared picture and offset as it found them, or the other
    // window's next drawing would land in the wrong place.
    QCOMPARE(CurrentPicture.data(), &other);
    QCOMPARE(XOffset, std::int16_t{120});
    // After a sub-topic change the remaining ticks draw on the new drawing.
    fixture.open(1);
    // The first tick started this timer, and it is still running after the change of sub-topic.
    QVERIFY(window.Timer1[1]->TriggerTick());
    // One ring, not two: the ring of the first tick went with the old drawing.
    QCOMPARE(rings(*window.Picture1).size(), 1);
}

void TestInductance::waveformsStepOnFromABuildUp() {
    Fixture fixture;
    Inductance& window = fixture.open(3);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 OFF : S2 ON"));
    QCOMPARE(segments(*window.Picture1), sweepOf(1, true));
    // Setting the sub-topic up again shows the same first segment.
    fixture.open(3);
    QCOMPARE(segments(*window.Picture1), sweepOf(1, true));
    // Five clicks add to the segment shown on opening, which makes six, starting at x = 50 to 300.
    for (int k = 0; k < 5; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(segments(*window.Picture1), sweepOf(6, true));
    // A change of width must bring back the whole sweep, not just its first or latest segment.
    window.SetWidth(window.Width() - 200);
    vb::test::runPendingEvents();
    QCOMPARE(segments(*window.Picture1), sweepOf(6, true));
    // The sweep is full at six segments, so the next step clears it and starts again at the left.
    // The sixth was a decay, so the new one is a build-up.
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(segments(*window.Picture1), sweepOf(1, true));
    // On this sub-topic the stored time is the time constant, 0.25 / 500 = 0.0005s.
    QCOMPARE(window.values.SwitchTime, 0.0005f);
}

void TestInductance::anEntryStartsTheSweepWithADecay() {
    Fixture fixture;
    Inductance& window = fixture.open(3);
    korvane::test::clickButton(window.Trigger[0]);
    // Field 2 is the resistance, so the steady current becomes 100 / 1000 = 100mA. The two
    // segments drawn so far give way to a single decay at the left.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    QCOMPARE(segments(*window.Picture1), sweepOf(1, false));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 ON : S2 OFF"));
    verifyTexts(printedTexts(*window.Picture1), {"IL = 100mA"});
}

// The column of values beside the waveform circuit moves left for a value printed with all
// its figures, so that every line of it ends on the picture.
void TestInductance::theWaveformValuesStayOnThePicture_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Values this large or small are printed in exponent form with seven figures, which makes the
    // text much longer than the usual one with a unit prefix.
    QTest::newRow("huge") << "123456789012345678901234567890"
                          << "Applied V = 1.234568E+29V";
    QTest::newRow("tiny") << "0.0000000000000000000000000000123456789"
                          << "Applied V = 1.234568E-29V";
}

void TestInductance::theWaveformValuesStayOnThePicture() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    Inductance& window = fixture.open(3);
    QVERIFY(vb::test::enterValue(window, 0, typed));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {shown});
    // Returns the shapes that leave the picture, so an empty list is the pass and a failure names
    // them.
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
}

// Each marker's caption stands once on the picture however many steps the sweep has drawn:
// printed again at each step it would lie over itself and thicken.
void TestInductance::axisTextsArePrintedOnceWhateverTheSteps() {
    Fixture fixture;
    Inductance& window = fixture.open(3);
    // The first pass checks the picture as opened and the next five each add a segment, so the
    // count is tested from one segment to a full sweep of six.
    for (int clicks = 0; clicks < 6; ++clicks) {
        if (clicks > 0)
            korvane::test::clickButton(window.Trigger[0]);
        const QStringList texts = printedTexts(*window.Picture1);
        // Two markers carry this caption, so two is the right count at every step.
        QCOMPARE(texts.count(QStringLiteral("1 Time Constant.")), 2);
    }
}

void TestInductance::t1IsHeldToFiveTimeConstants_data() {
    QTest::addColumn<QString>("t1Before"); // entered in msec before the entry, or none
    // The field being entered: 1 is the inductance, 2 the resistance and 3 is t1.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message"); // none where the entry passes
    QTest::addColumn<float>("t1");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("calculations");
    // Two messages for two causes: this one when the t1 typed is itself too long, the next when a
    // new L or R shortens T beneath a t1 already entered.
    const QString restricted =
        QStringLiteral("Your input value is out of range and has been restricted to ");
    const QString heldByLr =
        QStringLiteral("t1 may not exceed five time constants (5T): t1 has been restricted to ");
    // At 5T the coil has 100 × e^-5 = 0.67379V left and the current is 0.20 × (1 - e^-5) =
    // 0.19865A. The 100mH row shares these lines because V and R are unchanged.
    const QStringList atFiveT{"t1/T = 5", "= 0.67379V = 673.79mV", ") = 0.19865A = 198.65mA"};
    // T = 250mH / 500R = 500µs: the current is steady at 2.50ms.
    QTest::newRow("t1 10ms beyond 5T")
        << QString() << 3 << "10"
        << "msec" << restricted + "2.50ms" << 0.0025f << "2.50ms" << atFiveT;
    // The limit itself is allowed: 2.5ms equals 5T and passes without a message.
    QTest::newRow("t1 at 5T passes") << QString() << 3 << "2.5"
                                     << "msec" << QString() << 0.0025f << "2.50ms" << atFiveT;
    QTest::newRow("t1 within 5T passes")
        << QString() << 3 << "1"
        << "msec" << QString() << 0.001f << "1ms" << QStringList{"t1/T = 2", ") = 0.17293A = 172.93mA"};
    // T falls to 0.25 / 1000 = 250µs, so 5T is 1.25ms and the earlier 2ms is cut. The steady
    // current halves to 100mA as well.
    QTest::newRow("R 1k brings 5T below t1 2ms")
        << "2" << 2 << "1"
        << "kOhms" << heldByLr + "1.25ms" << 0.00125f << "1.25ms"
        << QStringList{"t1/T = 5", ") = 0.09933A = 99.33mA"};
    // T falls to 0.1 / 500 = 200µs, so 5T is 1ms.
    QTest::newRow("L 100mH brings 5T below t1 2ms")
        << "2" << 1 << "100"
        << "mH" << heldByLr + "1ms" << 0.001f << "1ms" << atFiveT;
}

// t1 is worked no later than five time constants, and the field shows the t1 worked with:
// an entry beyond is held with the range message, never replaced unsaid.
void TestInductance::t1IsHeldToFiveTimeConstants() {
    QFETCH(QString, t1Before);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(float, t1);
    QFETCH(QString, field);
    QFETCH(QStringList, calculations);
    Fixture fixture;
    Inductance& window = fixture.open(4);
    // The earlier t1 of 2ms lies below the 2.50ms limit of the default values, so it goes in
    // before any message is expected.
    if (!t1Before.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 3, t1Before, QStringLiteral("msec")));
        vb::test::runPendingEvents();
    }
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(vb::test::enterValue(window, index, entry, unit));
    vb::test::runPendingEvents();
    // Fails if the expected message never appeared, so a t1 cut without a word does not pass.
    QVERIFY(boxes.allAnswered());
    // The held t1 must agree in the entry field, the stored value, the worked lines and the
    // picture.
    QCOMPARE(window.InputLabel[3].Caption(), field);
    QCOMPARE(window.values.SwitchTime, t1);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    verifyTexts(printedTexts(*window.Picture1), {field});
}

// One fixture serves all five sub-topics in turn, saved as inductance_0 to inductance_4. The test
// checks that each picture is saved, not what it looks like.
void TestInductance::screenshots() {
    Fixture fixture;
    for (int subTopic = 0; subTopic <= 4; ++subTopic) {
        Inductance& window = fixture.open(subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("inductance_%1").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestInductance)
#include "tst_inductance.moc"
