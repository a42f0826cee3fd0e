// The component testing window opened through the contents and worked with its action button
// and its two timers, ticked directly: the seeded resistor and its bands, kept by a resize and
// a print; the capacitor's charge and discharge; the stepped test cases; the diode probe; the
// logic probe's blinking pulse and single pulse; and what a tick leaves of another window's
// drawing state.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/dc_analysis/ComponentTesting.h"

#include <QTest>

namespace {

constexpr int FirstPosition = 283; // sub-topic 0 of component testing
constexpr int Capacitors = 1;
constexpr int Diodes = 2;
constexpr int NpnTransistor = 4;
constexpr int DiodeProbe = 6;
constexpr int LogicProbe = 7;

// The generator seeded for the fixture's life (the fixture comes after it, so that the window
// is unloaded before the generator is reset).
struct SeededRandom {
    SeededRandom() { vb::seedRandomForTests(23); }
    ~SeededRandom() { vb::resetRandomForTests(); }
};

struct Fixture : SeededRandom, korvane::test::TopicFixture<ComponentTesting> {
    ComponentTesting& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// The numbers that choose a supply of 13 V (0.4 x 30 + 1) and E24 entry `index` x 10^power.
QList<float> choosingResistor(int index, int power) {
    return {0.4f, std::min(static_cast<float>(index) / 24, 0.999f),
            std::min(static_cast<float>(power) / 6, 0.999f)};
}

// The capacitor test charging the capacitor a random real `random` picks: the set-up charges
// one, a click discharges it and the next click charges the chosen one.
ComponentTesting& charging(Fixture& fixture, float random) {
    ComponentTesting& window = fixture.open(1);
    korvane::test::clickButton(window.Trigger[0]);
    vb::scriptRandomForTests({random});
    korvane::test::clickButton(window.Trigger[0]);
    return window;
}

void verifyShows(const vb::PictureBox& picture, const QStringList& texts) {
    const QStringList printed = printedTexts(picture);
    for (const QString& text : texts)
        QVERIFY2(printed.contains(text),
                 qPrintable(text + QStringLiteral(" in: ") + printed.join(QStringLiteral(" | "))));
}

void click(ComponentTesting& window, int times = 1) {
    for (int k = 0; k < times; ++k)
        korvane::test::clickButton(window.Trigger[0]);
}

// The filled boxes of a colour, as drawn on the picture.
int filledBoxesOf(const vb::PictureBox& picture, vb::ColourValue colour) {
    int count = 0;
    for (const vb::BoxShape& box : picture.drawList().boxes())
        count += box.filledWithLineColour && box.colour == colour ? 1 : 0;
    return count;
}

// The colours of the filled boxes whose left edge is at x.
QList<vb::ColourValue> boxColoursAt(const vb::PictureBox& picture, double x) {
    QList<vb::ColourValue> colours;
    for (const vb::BoxShape& box : picture.drawList().boxes()) {
        if (box.filledWithLineColour && qAbs(box.corner1.x() - x) < 0.01)
            colours.append(box.colour);
    }
    return colours;
}

// The lit segments of the ohmmeter's display: black lines three pixels wide.
int litSegments(const vb::PictureBox& picture) {
    int count = 0;
    for (const vb::LineShape& line : picture.drawList().lines())
        count += line.widthPixels == 3 && line.colour == vb::standardColour(0) ? 1 : 0;
    return count;
}

// The segments of the charge trace: light-blue lines two pixels wide.
int traceSegments(const vb::PictureBox& picture) {
    int count = 0;
    for (const vb::LineShape& line : picture.drawList().lines())
        count += line.widthPixels == 2 && line.colour == vb::standardColour(9) ? 1 : 0;
    return count;
}

// The fill colour of the last disc drawn centred at (x, y) (logical units of the picture).
std::optional<vb::ColourValue> lastDiscAt(const vb::PictureBox& picture, double x, double y) {
    std::optional<vb::ColourValue> found;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        if (!circle.arc && circle.fillStyle == vb::FillStyle::Solid &&
            qAbs(circle.centre.x() - x) < 0.01 && qAbs(circle.centre.y() - y * 1.28) < 0.01)
            found = circle.fillColour;
    }
    return found;
}

// The last text printed near (x, y) (logical units of the drawing): the logic levels.
QString lastTextAt(const vb::PictureBox& picture, double x, double y) {
    QString found;
    for (const vb::TextShape& text : picture.drawList().texts()) {
        if (qAbs(text.topLeft.x() - x) < 3 && qAbs(text.topLeft.y() - y * 1.28) < 8)
            found = text.text;
    }
    return found;
}

const vb::ColourValue Lit = vb::standardColour(12);

} // namespace

class TestComponentTesting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void theResistorsBandsAndDisplay();
    void theComparisonCircuitOfTenKilohms();
    void resizeAndPrintKeepTheResistorNewValuesChangesIt();
    void chargingSwingsTheNeedleInElevenTicks();
    void dischargingKeepsTheCapacitor();
    void aResizeKeepsTheDirectionAndTheTrace();
    void testCasesStepAndWrap_data();
    void testCasesStepAndWrap();
    void theHighlightFollowsTheCase();
    void theDiodeProbesCharge();
    void thePulseLampBlinksOnThisPicture();
    void theSinglePulseEndsAtTimer2sFirstTick();
    void aSetUpStopsBothTimers();
    void screenshots();
};

void TestComponentTesting::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("resistors") << 0 << "Resistors"
                               << "New Values" << 15
                               << QStringList{"Direct measurement", "V2 = 30V"};
    QTest::newRow("capacitors") << 1 << "Capacitors"
                                << "Discharge C" << 15
                                << QStringList{"Capacitance meter", "1kHz", "Probe ADJ"};
    QTest::newRow("diodes") << 2 << "Diodes"
                            << "Select Test" << 7
                            << QStringList{"Forward Bias Diode OK.", "1.5k", "Range × 100"};
    QTest::newRow("thyristor") << 3 << "Silicon Controlled Rectifier"
                               << "Select Test" << 7
                               << QStringList{"Forward Biased Gate Disconnected.", "G"};
    QTest::newRow("NPN") << 4 << "NPN Transistor"
                         << "Select Test." << 7
                         << QStringList{"Collector Base Forward Bias.", "1k", "T1"};
    QTest::newRow("types") << 5 << "Identifying Transistor Types"
                           << "Select Test." << 7
                           << QStringList{"= NPN", "= PNP", "See topic notes."};
    QTest::newRow("diode probe") << 6 << "Diode Probe"
                                 << "Ramp Period" << 7 << QStringList{"50V", "0µV", "Voltmeter"};
    QTest::newRow("logic probe") << 7 << "Logic Probe"
                                 << "Logic Test" << 7
                                 << QStringList{"High", "Memory", "Logic Gating", "2MHz"};
}

void TestComponentTesting::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QString, button);
    QFETCH(int, mask);
    QFETCH(QStringList, picture);
    Fixture fixture;
    ComponentTesting& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("COMPONENT TESTING: ") + heading);
    QCOMPARE(ToolbarMask[ComponentTesting::FormNumber], mask);
    QVERIFY(window.Trigger[0].Visible());
    QVERIFY(!window.Trigger[1].Visible());
    QVERIFY(!window.Trigger[2].Visible());
    QCOMPARE(window.Trigger[0].Caption(), button);
    QCOMPARE(LastInput, 0);
    verifyShows(*window.Picture1, picture);
    // Only the resistor and capacitor tests print calculations.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), subTopic > Capacitors);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

void TestComponentTesting::theResistorsBandsAndDisplay() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(0);
    vb::scriptRandomForTests(choosingResistor(17, 3));
    click(window);
    QCOMPARE(window.resistorUnderTest.resistance, 4700.0f);
    // Bands at x 145, 165 and 185: yellow, violet, red; the tolerance band at 205.
    QCOMPARE(boxColoursAt(*window.Picture1, 145), QList<vb::ColourValue>{vb::rgb(255, 255, 0)});
    QCOMPARE(boxColoursAt(*window.Picture1, 165), QList<vb::ColourValue>{vb::rgb(175, 18, 175)});
    QCOMPARE(boxColoursAt(*window.Picture1, 185), QList<vb::ColourValue>{vb::rgb(255, 0, 0)});
    QCOMPARE(boxColoursAt(*window.Picture1, 205), QList<vb::ColourValue>{vb::rgb(221, 219, 219)});
    // "4700": 4 + 3 + 6 + 6 segments lit.
    QCOMPARE(litSegments(*window.Picture1), 19);
    verifyShows(*window.Picture1, {"4.70k", "V1 = 13V"});
    const int blackBoxes = filledBoxesOf(*window.Picture1, vb::standardColour(0));

    // 4.7 ohms: a gold multiplier and "4.70", the point a dot of its own.
    vb::scriptRandomForTests(choosingResistor(17, 0));
    click(window);
    QCOMPARE(boxColoursAt(*window.Picture1, 185), QList<vb::ColourValue>{vb::rgb(230, 190, 87)});
    QCOMPARE(litSegments(*window.Picture1), 4 + 3 + 6);
    QCOMPARE(filledBoxesOf(*window.Picture1, vb::standardColour(0)), blackBoxes + 1);
}

void TestComponentTesting::theComparisonCircuitOfTenKilohms() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(0);
    vb::scriptRandomForTests(choosingResistor(1, 4));
    click(window);
    verifyShows(*window.Picture1, {"VR1 = 15V", "I2 = 1.50mA", "10k"});
    const QString calculations = printedLine(*window.Calcbox);
    QVERIFY2(calculations.contains(QStringLiteral("I2 = 15 10000 = 0.0015 = 1.50mA")),
             qPrintable(calculations));
    QVERIFY2(calculations.contains(QStringLiteral("R2 = 30 - 15 0.0015 = 10000 = 10k")),
             qPrintable(calculations));
}

void TestComponentTesting::resizeAndPrintKeepTheResistorNewValuesChangesIt() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(0);
    vb::scriptRandomForTests(choosingResistor(17, 3));
    click(window);
    const QStringList onScreen = printedTexts(*window.Picture1);
    window.resize(window.width() - 200, window.height() - 40);
    vb::test::runPendingEvents();
    QCOMPARE(printedTexts(*window.Picture1), onScreen);
    // Printing and copying redraw through results.
    window.results();
    QCOMPARE(printedTexts(*window.Picture1), onScreen);
    QCOMPARE(window.resistorUnderTest.resistance, 4700.0f);

    vb::scriptRandomForTests(choosingResistor(8, 2));
    click(window);
    QCOMPARE(window.resistorUnderTest.resistance, 200.0f);
    verifyShows(*window.Picture1, {"200R"});
}

void TestComponentTesting::chargingSwingsTheNeedleInElevenTicks() {
    Fixture fixture;
    ComponentTesting& window = charging(fixture, 0.5f);
    QCOMPARE(window.Capacitance, 0.0005f);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Discharge C"));
    const QString calculation = printedLine(*window.Calcbox);
    QVERIFY2(calculation.contains(QStringLiteral("2 × 3.142 × 1000 × 0.3183")),
             qPrintable(calculation));
    QVERIFY2(calculation.contains(QStringLiteral("= 500µF")), qPrintable(calculation));
    // The charge panel stays empty until the first tick.
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("Voltmeter")));
    QVERIFY(window.Timer1->isRunning());
    QCOMPARE(window.Timer1->Interval(), 250);
    for (int tick = 1; tick <= 11; ++tick) {
        QVERIFY(window.Timer1->TriggerTick());
        QCOMPARE(window.MeterAngle, 140 - 10 * tick);
    }
    verifyShows(*window.Picture1, {"Voltmeter", "Charge measured across 'C'"});
    // Eleven points: ten segments from the first on the value axis.
    QCOMPARE(traceSegments(*window.Picture1), 10);
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(!window.Timer1->isRunning());
    QCOMPARE(window.MeterAngle, 30);
}

void TestComponentTesting::dischargingKeepsTheCapacitor() {
    Fixture fixture;
    ComponentTesting& window = charging(fixture, 0.5f);
    click(window);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Charge C"));
    QCOMPARE(window.Capacitance, 0.0005f);
    QCOMPARE(window.TriggerToggle, -1);
    QVERIFY(window.Timer1->TriggerTick());
    QCOMPARE(window.MeterAngle, 50);
    // The trace starts near the top and falls towards the time axis.
    QVERIFY(qAbs(componentTestTracePoint(window.CurveX, window.CurveY, true).y() - 37.56) < 0.1);
    for (int tick = 2; tick <= 11; ++tick)
        window.Timer1->TriggerTick();
    QCOMPARE(window.MeterAngle, 150);
    vb::scriptRandomForTests({0.75f});
    click(window);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Discharge C"));
    QCOMPARE(window.Capacitance, 0.00025f);
}

void TestComponentTesting::aResizeKeepsTheDirectionAndTheTrace() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(Capacitors);
    click(window);
    // The test ticks the animation itself: on a slow machine the running timer's own interval
    // could pass before the resize is handled and add a tick of its own.
    window.Timer1->SetInterval(60 * 60 * 1000);
    const float capacitance = window.Capacitance;
    for (int tick = 0; tick < 5; ++tick)
        window.Timer1->TriggerTick();
    window.resize(window.width() + 100, window.height() + 50);
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(window.TriggerToggle, -1);
    QCOMPARE(window.Capacitance, capacitance);
    QCOMPARE(window.MeterAngle, 90);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Charge C"));
    QCOMPARE(traceSegments(*window.Picture1), 4);
    verifyShows(*window.Picture1, {"Voltmeter", FormatCapacitance(capacitance)});
    // The animation goes on from where it was.
    QVERIFY(window.Timer1->TriggerTick());
    QCOMPARE(window.MeterAngle, 100);
}

void TestComponentTesting::testCasesStepAndWrap_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("testCase");
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("diode short circuit")
        << Diodes << 2 << 2 << QStringList{"0R", "Forward Bias Diode OK."};
    QTest::newRow("high-resistance diode")
        << Diodes << 5 << 5 << QStringList{"5M", "Same in both directions."};
    QTest::newRow("sixth diode click returns") << Diodes << 6 << 0 << QStringList{"1.5k"};
    QTest::newRow("SCR remains conducting")
        << 3 << 2 << 2 << QStringList{"SCR remains conducting.", "Gate disconnected"};
    QTest::newRow("fourth SCR click returns") << 3 << 4 << 0 << QStringList{"A", "K", "G"};
    QTest::newRow("NPN reverse bias") << NpnTransistor << 3 << 3 << QStringList{"5M", "T1"};
    QTest::newRow("NPN high resistance")
        << NpnTransistor << 7 << 7 << QStringList{"5M", "Rleakage"};
    QTest::newRow("ninth NPN click returns") << NpnTransistor << 9 << 0 << QStringList{"1k"};
    QTest::newRow("PNP") << 5 << 2 << 2 << QStringList{"T2", "= PNP"};
    QTest::newRow("fourth type click returns") << 5 << 4 << 0 << QStringList{"T1"};
    QTest::newRow("logic probe's fourth click returns")
        << LogicProbe << 4 << 0 << QStringList{"High"};
}

void TestComponentTesting::testCasesStepAndWrap() {
    QFETCH(int, subTopic);
    QFETCH(int, clicks);
    QFETCH(int, testCase);
    QFETCH(QStringList, picture);
    Fixture fixture;
    ComponentTesting& window = fixture.open(subTopic);
    click(window, clicks);
    QCOMPARE(window.TestCase, testCase);
    verifyShows(*window.Picture1, picture);
    const QString heading = window.Caption();
    // Choosing the sub-topic again starts at its first case.
    fixture.open(subTopic);
    QCOMPARE(window.TestCase, 0);
    QCOMPARE(window.Caption(), heading);
}

// The light-cyan bar behind the diode test on show.
void TestComponentTesting::theHighlightFollowsTheCase() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(Diodes);
    const auto highlightTop = [&window] {
        QList<int> tops; // in drawing units, before the picture's vertical scale
        for (const vb::BoxShape& box : window.Picture1->drawList().boxes()) {
            if (box.filledWithLineColour && box.colour == vb::standardColour(11))
                tops.append(qRound(box.corner1.y() / 1.28));
        }
        return tops;
    };
    QCOMPARE(highlightTop(), QList<int>{58});
    click(window, 2);
    QCOMPARE(highlightTop(), QList<int>{98});
    click(window, 4);
    QCOMPARE(highlightTop(), QList<int>{58});
}

void TestComponentTesting::theDiodeProbesCharge() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(DiodeProbe);
    click(window, 5);
    verifyShows(*window.Picture1, {"25V"});
    click(window, 5);
    verifyShows(*window.Picture1, {"50V"});
    click(window);
    QCOMPARE(window.TestCase, 0);
    verifyShows(*window.Picture1, {"0µV"});
}

void TestComponentTesting::thePulseLampBlinksOnThisPicture() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(LogicProbe);
    QVERIFY(!window.Timer1->isRunning());
    click(window, 2);
    QVERIFY(window.Timer1->isRunning());
    QCOMPARE(window.Timer1->Interval(), 250);
    // Another window's drawing state: a tick draws on this picture and puts that back.
    vb::PictureBox other;
    CurrentPicture = &other;
    XOffset = 60;
    YScale = 1;
    bool lit = false;
    for (int tick = 0; tick < 4; ++tick) {
        QVERIFY(window.Timer1->TriggerTick());
        lit = !lit;
        QCOMPARE(window.pulseLampLit, lit);
        QCOMPARE(lastDiscAt(*window.Picture1, 432, 100),
                 std::optional(lit ? Lit : vb::SystemButtonFace));
        QCOMPARE(CurrentPicture.data(), &other);
        QCOMPARE(XOffset, 60);
        QCOMPARE(YScale, 1.0f);
    }
    QVERIFY(other.drawList().isEmpty());
    // A redraw shows the lamp as the last tick left it.
    window.results();
    QCOMPARE(lastDiscAt(*window.Picture1, 432, 100), std::optional(vb::SystemButtonFace));
    window.Timer1->TriggerTick();
    window.results();
    QCOMPARE(lastDiscAt(*window.Picture1, 432, 100), std::optional(Lit));
}

void TestComponentTesting::theSinglePulseEndsAtTimer2sFirstTick() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(LogicProbe);
    click(window, 3);
    QVERIFY(window.Timer1->isRunning());
    QVERIFY(!window.Timer2->isRunning());
    QCOMPARE(lastDiscAt(*window.Picture1, 647, 145), std::optional(vb::SystemButtonFace));

    QVERIFY(window.Timer1->TriggerTick());
    QCOMPARE(window.Timer1->Interval(), 1000);
    QVERIFY(window.Timer2->isRunning());
    QCOMPARE(lastDiscAt(*window.Picture1, 647, 145), std::optional(Lit));
    QCOMPARE(lastTextAt(*window.Picture1, 490, 255), QStringLiteral("1"));
    QCOMPARE(lastTextAt(*window.Picture1, 640, 245), QStringLiteral("1"));
    // Timer1's next tick comes before Timer2's: the pulse still ends at Timer2's first tick.
    QVERIFY(window.Timer1->TriggerTick());
    QVERIFY(window.Timer2->isRunning());
    QCOMPARE(lastTextAt(*window.Picture1, 490, 255), QStringLiteral("1"));

    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(!window.Timer1->isRunning());
    QVERIFY(!window.Timer2->isRunning());
    QCOMPARE(lastTextAt(*window.Picture1, 490, 255), QStringLiteral("0"));
    QCOMPARE(lastTextAt(*window.Picture1, 640, 245), QStringLiteral("0"));
    // The memory lamp stays lit, also through a redraw.
    window.results();
    QCOMPARE(lastDiscAt(*window.Picture1, 647, 145), std::optional(Lit));
    QCOMPARE(lastTextAt(*window.Picture1, 490, 255), QStringLiteral("0"));
}

void TestComponentTesting::aSetUpStopsBothTimers() {
    Fixture fixture;
    ComponentTesting& window = fixture.open(LogicProbe);
    click(window, 3);
    window.Timer1->TriggerTick();
    QVERIFY(window.Timer2->isRunning());
    fixture.open(Diodes);
    QVERIFY(!window.Timer1->isRunning());
    QVERIFY(!window.Timer2->isRunning());
    // Ticks that were already due draw nothing on another sub-topic.
    const int shapes = window.Picture1->drawList().size();
    window.Timer1->SetEnabled(true);
    QVERIFY(window.Timer1->TriggerTick());
    window.Timer1->SetEnabled(false);
    QCOMPARE(window.Picture1->drawList().size(), shapes);
}

void TestComponentTesting::screenshots() {
    Fixture fixture;
    const int cases[] = {1, 2, 6, 4, 9, 4, 11, 4};
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        ComponentTesting& window = fixture.open(subTopic);
        for (int testCase = 0; testCase < cases[subTopic]; ++testCase) {
            if (testCase > 0)
                click(window);
            if (subTopic == Capacitors) {
                for (int tick = 0; tick < 6; ++tick)
                    window.Timer1->TriggerTick();
            }
            if (subTopic == LogicProbe && testCase >= 2) {
                window.Timer1->TriggerTick();
            }
            const QString name =
                QStringLiteral("component_testing_%1_%2").arg(subTopic).arg(testCase);
            QVERIFY(saveScreenshot(window, name));
            if (subTopic <= Capacitors)
                QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
        }
    }
}

KORVANE_TEST_MAIN(TestComponentTesting)
#include "tst_component_testing.moc"
