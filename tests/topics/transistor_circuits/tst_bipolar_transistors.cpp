// The bipolar transistor window opened through the contents and worked through the value-entry
// dialog: the load lines and their two supply limits, the panels and toolbar of each
// sub-topic, the power curve chart, the 32-bit two-stage gain, the cascade's pages and the
// set-up that restores the defaults.
#include "common/drawing/colour_numbers.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_clearance.h"
#include "topics/transistor_circuits/BipolarTransistors.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FirstPosition = 244; // sub-topic 0 of the bipolar transistor topic

struct Fixture : korvane::test::TopicFixture<BipolarTransistors> {
    Fixture() { electrical::test::registerSharedWindows(registry); }
    BipolarTransistors& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
    Plotform* chart() { return qobject_cast<Plotform*>(registry.loaded(Plotform::formName())); }
};

bool shows(const BipolarTransistors& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

bool calcsShow(const BipolarTransistors& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// The output voltage wave (magenta, a step of 0.75 down for each step of its sine) of a
// clipped stage is cut flat at the swing's dotted limits, which stand for the supply: its
// furthest point right lies on the right limit's upright line.
bool clippedWaveReachesTheSwingLimits(const BipolarTransistors& window) {
    double waveRight = -1;
    double limitRight = -1;
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        if (line.colour != vb::standardColour(Magenta))
            continue;
        const double down = line.to.y() - line.from.y();
        if (std::abs(down - 0.75 * YScale) < 0.01)
            waveRight = std::max({waveRight, line.from.x(), line.to.x()});
        else if (line.from.x() == line.to.x() && std::abs(down) > 50)
            limitRight = std::max(limitRight, line.from.x());
    }
    return waveRight > 0 && std::abs(waveRight - limitRight) < 0.01;
}

// Enters a value expecting one "Input range limited." box with the message given.
bool enterExpectingLimit(BipolarTransistors& window, int index, const QString& entry,
                         const QString& message) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

} // namespace

class TestBipolarTransistors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void loadLinesThroughTheContents();
    void loadLineEntriesAreHeldToTheDesign_data();
    void loadLineEntriesAreHeldToTheDesign();
    void theCurveLabelsStandClearOfTheInputWave_data();
    void theCurveLabelsStandClearOfTheInputWave();
    void noBaseCurrentIsRefused();
    void panelsAndToolbarOfEachSubTopic_data();
    void panelsAndToolbarOfEachSubTopic();
    void currentGainAndPushPull();
    void powerStageFillsTheChart();
    void powerStageLimitsNameOtherValues();
    void twoStageGainBeyondSixteenBits();
    void cascadePagesCycle();
    void cascadeOutputKeepsItsPhaseReversal_data();
    void cascadeOutputKeepsItsPhaseReversal();
    void cascadeValueKeepsItsPage();
    void cascadeImpedancesAreNamedAndSigned_data();
    void cascadeImpedancesAreNamedAndSigned();
    void couplingSetUpGivesWayToTheDefaults();
    void resizeRedrawsTheSamePicture();
    void screenshots();
    void longResultsStandClearOfTheirNeighbours();
    void cascadeOutputStandsClearOfTheEmitterValue_data();
    void cascadeOutputStandsClearOfTheEmitterValue();
};

void TestBipolarTransistors::loadLinesThroughTheContents() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(1);
    QCOMPARE(window.Caption(), QStringLiteral("BIPOLAR TRANSISTOR: DC Load Line"));
    for (const char* text : {"VC = 8.40V", "VE = 1.80V", "IE = 50mA", "RC = 73.54R", "RE = 36.04R",
                             "VCE = VC - VE = 6.59V", "= 9.13 mA/V"})
        QVERIFY2(shows(window, QString::fromUtf8(text)), text);
    QVERIFY(calcsShow(window, QStringLiteral("VCE = 8.396 - 1.802 = 6.59 = 6.59V")));
    // Twelve volts put the voltage labels 0 to 12 on the axis.
    QVERIFY(shows(window, QStringLiteral("12")) && !shows(window, QStringLiteral("13")));

    fixture.open(2);
    // The slope 1 / RC in mA/V, unrounded, after its fraction alone.
    QVERIFY(shows(window, QStringLiteral("= 13.60 mA/V")));
    QVERIFY(!shows(window, QStringLiteral("AC Slope = 13.60 mA/V")));
    QVERIFY(!shows(window, QStringLiteral("RE = 36.04R")));
}

// The class A design holds its supply to 6 to 15 V and its emitter current to 1 mA to 100 mA:
// a value outside becomes the nearer end, which the field shows with the range message.
void TestBipolarTransistors::loadLineEntriesAreHeldToTheDesign_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("no emitter current")
        << 1 << "0"
        << "1mA"
        << "1mA" << QStringList{"IE = 1mA", "RC = 3.68k", "= 0.18 mA/V"};
    QTest::newRow("emitter current above 100mA") << 1 << "0.2"
                                                 << "100mA"
                                                 << "100mA" << QStringList{"IE = 100mA"};
    QTest::newRow("supply below 6V") << 0 << "3"
                                     << "6V"
                                     << "6V" << QStringList{"Vcc = 6V", "= 18.25 mA/V"};
    QTest::newRow("supply above 15V") << 0 << "20"
                                      << "15V"
                                      << "15V" << QStringList{"Vcc = 15V", "= 7.30 mA/V"};
    QTest::newRow("supply in range") << 0 << "9" << QString() << "9V" << QStringList{"Vcc = 9V"};
}

void TestBipolarTransistors::loadLineEntriesAreHeldToTheDesign() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);
    QFETCH(QStringList, picture);
    Fixture fixture;
    BipolarTransistors& window = fixture.open(1);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    for (const QString& text : picture)
        QVERIFY2(shows(window, text), qPrintable(text));
}

// The input current wave and its projections leave the curves' base-current labels clear, up
// to the largest base current.
void TestBipolarTransistors::theCurveLabelsStandClearOfTheInputWave_data() {
    QTest::addColumn<QString>("baseCurrent");
    QTest::newRow("200µA") << QString();
    QTest::newRow("240µA, by the limit") << "0.00024";
    QTest::newRow("50µA") << "0.00005";
}

void TestBipolarTransistors::theCurveLabelsStandClearOfTheInputWave() {
    QFETCH(QString, baseCurrent);
    Fixture fixture;
    BipolarTransistors& window = fixture.open(3);
    if (!baseCurrent.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, 0, baseCurrent, QString()));
    for (const char* label : {"300µA", "250µA", "200µA", "150µA", "100µA"}) {
        QVERIFY2(shows(window, QString::fromUtf8(label)), label);
        QVERIFY2(korvane::test::linesThroughText(*window.Picture1, QString::fromUtf8(label)) == 0,
                 label);
    }
}

// The stage gain is Ic over Ib: no base current is refused, and the page keeps its values.
void TestBipolarTransistors::noBaseCurrentIsRefused() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(3);
    QVERIFY(enterExpectingLimit(
        window, 0, QStringLiteral("0"),
        QStringLiteral("Your input value is out of range and must be greater than 0")));
    QCOMPARE(window.values.Ib, 0.0002f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("200µA"));
    QVERIFY(calcsShow(window, QStringLiteral("= 170")));
}

void TestBipolarTransistors::panelsAndToolbarOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<int>("buttons");
    QTest::newRow("clipping") << 0 << true << 7 << 2;
    QTest::newRow("dc load line") << 1 << true << 15 << 2;
    QTest::newRow("crossover") << 5 << false << 7 << 0;
    QTest::newRow("power stage") << 6 << true << 31 << 5;
    QTest::newRow("two stage") << 7 << true << 15 << 3;
    QTest::newRow("cascade") << 8 << true << 15 << 4;
    QTest::newRow("coupling") << 9 << true << 15 << 5;
}

void TestBipolarTransistors::panelsAndToolbarOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(bool, panel);
    QFETCH(int, toolbar);
    QFETCH(int, buttons);
    Fixture fixture;
    BipolarTransistors& window = fixture.open(subTopic);
    QCOMPARE(window.Panel3D1->Visible(), panel);
    QCOMPARE(window.SSPanel1->Visible(), panel);
    QCOMPARE(int(ToolbarMask[BipolarTransistors::FormNumber]), toolbar);
    int shown = 0;
    for (int i = 0; i < 5; ++i)
        shown += window.SelectButton[i].Visible() ? 1 : 0;
    QCOMPARE(shown, panel ? buttons : 0);
    QCOMPARE(window.Trigger[0].Visible(), subTopic == 8);
    window.TheoryButton();
    QVERIFY(!TopicNotes3.isEmpty());
}

void TestBipolarTransistors::currentGainAndPushPull() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(3);
    // 34mA through 1.5k asks for 51V, which a 12V supply cannot give: the output clips, and
    // the collector current is what 12V drives through 1.5k.
    QVERIFY(shows(window, QStringLiteral("Vcc = 12V")));
    QVERIFY(shows(window, QStringLiteral("Output v = 12V (clipped)")));
    QVERIFY(shows(window, QStringLiteral("Ic = 8mA (limited)")));
    QVERIFY(shows(window, QStringLiteral("Ic = 8mA")));
    QVERIFY(!shows(window, QStringLiteral("Ic = 34mA")));
    QVERIFY(calcsShow(window, QStringLiteral("Voltage Output = 0.034 × 1500 = 51 = 51V")));
    QVERIFY(calcsShow(window, QStringLiteral("51V is more than the 12V supply: the output "
                                             "clips at 12V.")));
    QVERIFY(calcsShow(window, QStringLiteral("Ic is limited to 12V / 1500 = 8mA.")));
    QVERIFY(clippedWaveReachesTheSwingLimits(window));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("0.001"),
                                             QStringLiteral("250µA")));
    QVERIFY(shows(window, QStringLiteral("Ic = 8mA (limited)")));
    // Within the supply the gain's current stands: 42.5mA through 100R is 4.25V.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Ic = 42.50mA")));
    QVERIFY(!calcsShow(window, QStringLiteral("limited")));

    fixture.open(4);
    QVERIFY(shows(window, QStringLiteral("Vcc = ±12V")));
    QVERIFY(printedLine(*window.Calcbox).endsWith(QStringLiteral(" = 18W")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10")));
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("8")));
    vb::test::runPendingEvents();
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.endsWith(QStringLiteral(" = 6.25W")) && calcs.contains(QStringLiteral("20")),
             qPrintable(calcs));
}

void TestBipolarTransistors::powerStageFillsTheChart() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(6);
    QVERIFY(calcsShow(window, QStringLiteral("dc power = 12 × 5 = 60W")));
    QVERIFY(calcsShow(window, QStringLiteral("ac power = 4.242 × 2.72195 = 11.55W")));
    QVERIFY(calcsShow(window, QStringLiteral("6 × 3.85 = 23.10W")));
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    const vb::ChartModel model = plot->MSChart1->model();
    QCOMPARE(model.rowLabels.size(), 13);
    QCOMPARE(model.rowLabels.front(), QStringLiteral("0V"));
    QCOMPARE(model.rowLabels.back(), QStringLiteral("12V"));
    QCOMPARE(model.values.at(1).at(0).value_or(-1), 60.0);
    QCOMPARE(model.values.at(12).at(0).value_or(-1), 5.0);
    QCOMPARE(model.yTitle, QStringLiteral("A (IC)"));
    QCOMPARE(model.xTitle, QStringLiteral("VCE"));
    QVERIFY(
        printedLine(*plot->Picture1).contains(QStringLiteral("Transistor Collector Power Curve.")));

    // Another sub-topic unloads the chart: no curve outlives its sub-topic.
    fixture.open(7);
    QVERIFY(fixture.chart() == nullptr ||
            fixture.chart()->MSChart1->model().rowLabels.size() != model.rowLabels.size());
}

void TestBipolarTransistors::powerStageLimitsNameOtherValues() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(6);
    QVERIFY(enterExpectingLimit(
        window, 1, QStringLiteral("2"),
        QStringLiteral("Your input value is out of range and has been restricted to 3.85A")));
    QCOMPARE(window.values.AmplifierI, 3.85f);
    QVERIFY(
        korvane::test::enterLimitedValue(window, 2, QStringLiteral("30"), QStringLiteral("12V")));
    QCOMPARE(window.values.VCE, 12.0f);
}

void TestBipolarTransistors::twoStageGainBeyondSixteenBits() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(7);
    QVERIFY(calcsShow(window, QStringLiteral("Overall amplifier gain = 2 × 5 = 10")));
    for (int index : {1, 2}) {
        QVERIFY(vb::test::enterValue(window, index, QStringLiteral("200")));
        vb::test::runPendingEvents();
    }
    QVERIFY(calcsShow(window, QStringLiteral("Overall amplifier gain = 200 × 200 = 40000")));
    QVERIFY(shows(window, QStringLiteral("Overall gain = × 40000")));
    // 2mV × 40000 is 80V, beyond the 12V supply: each stage gives out no more than the supply.
    QVERIFY(calcsShow(window, QStringLiteral("Vout = 0.002 × 40000 = 80V, more than the 12V "
                                             "supply: the output clips at 12V.")));
    QVERIFY(shows(window, QStringLiteral("+Vcc = 12V")));
    QVERIFY(!shows(window, QStringLiteral("80V")));
}

void TestBipolarTransistors::cascadePagesCycle() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(8);
    QVERIFY(shows(window, QStringLiteral("V2 = -49.78mV")));
    QVERIFY(shows(window, QStringLiteral("Input amplitude V1 = 2mV")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("TR1 Analysis"));
    const QStringList captions{QStringLiteral("TR2 Analysis"), QStringLiteral("Overall Analysis"),
                               QStringLiteral("Operation"), QStringLiteral("TR1 Analysis")};
    const QStringList headings{QStringLiteral("TR1. Common Emitter Analysis."),
                               QStringLiteral("TR2. Emitter Follower Analysis."),
                               QStringLiteral("Overall Amplifier Analysis."),
                               QStringLiteral("Circuit Operation.")};
    const QStringList firstButtons{QStringLiteral("T1. hie"), QStringLiteral("T2. hic"), QString(),
                                   QStringLiteral("V1")};
    for (int click = 0; click < 4; ++click) {
        korvane::test::clickButton(window.Trigger[0]);
        QCOMPARE(window.Trigger[0].Caption(), captions[click]);
        QVERIFY2(shows(window, headings[click]), qPrintable(headings[click]));
        if (firstButtons[click].isEmpty()) {
            QVERIFY(!window.SelectButton[0].Visible());
        } else {
            QVERIFY(window.SelectButton[0].Visible() && window.SelectButton[3].Visible());
            QCOMPARE(window.SelectButton[0].Caption(), firstButtons[click]);
        }
    }
    QCOMPARE(window.values.CascadePage, std::int16_t(0));
}

// The common emitter stage reverses the phase and the follower keeps it: every line that shows
// the output shows the same negative voltage as the worked calculation.
void TestBipolarTransistors::cascadeOutputKeepsItsPhaseReversal_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("output");

    QTest::newRow("defaults") << -1 << QString() << "-49.35mV";
    QTest::newRow("V1 of 10mV") << 0 << "0.01"
                                << "-246.73mV";
    QTest::newRow("Re2 of 100R: a lower follower gain") << 3 << "100" << QString();
}

void TestBipolarTransistors::cascadeOutputKeepsItsPhaseReversal() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, output);

    Fixture fixture;
    BipolarTransistors& window = fixture.open(8);
    if (index >= 0) {
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
    }
    const QString worked = printedLine(*window.Calcbox);
    QVERIFY(worked.contains(QStringLiteral("or V3 = ")));
    const QString calculated =
        worked.section(QStringLiteral(" = "), -1).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(calculated.startsWith(QLatin1Char('-')), qPrintable(worked));
    if (!output.isEmpty())
        QCOMPARE(calculated, output);
    for (const QString& line : {QStringLiteral("V3 = "), QStringLiteral("V3 = V2 × Av2 = "),
                                QStringLiteral("or V3 = V1 × Av1 × Av2 = ")})
        QVERIFY2(shows(window, line + calculated),
                 qPrintable(line + calculated + " in " + printedLine(*window.Picture1)));
}

void TestBipolarTransistors::cascadeValueKeepsItsPage() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(8);
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.cascade.T1Hfe, 100.0f);
    QCOMPARE(window.values.CascadePage, std::int16_t(1));
    QVERIFY(shows(window, QStringLiteral("Hfe = 100")));
    // hoe and hre of 0 together leave the output resistance without a value, drawn without
    // failing.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY2(printedLine(*window.Picture1).contains(QStringLiteral("undefined")),
             qPrintable(printedLine(*window.Picture1)));
    // Choosing the sub-topic again returns to the circuit and its defaults.
    fixture.open(8);
    QCOMPARE(window.values.CascadePage, std::int16_t(0));
    QCOMPARE(window.values.cascade.T1Hfe, 50.0f);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("V1"));
}

// The first stage's arrows name the impedances as the worked lines do (Ri1, Ro, Ri2), a
// negative output resistance keeps its minus, and without output admittance only Rc remains.
void TestBipolarTransistors::cascadeImpedancesAreNamedAndSigned_data() {
    QTest::addColumn<QStringList>("entries"); // "index=value"
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("defaults") << QStringList{}
                              << QStringList{"Ri1 = 1.95k", "Ro = 120k", "Zo = 991.74R",
                                             "Ri2 = 228.67k"};
    QTest::newRow("hfe 100: a negative output resistance")
        << QStringList{"1=100"} << QStringList{"Ro = -120k", "Zo = 1.01k"};
    QTest::newRow("no hre and no hoe: Rc alone")
        << QStringList{"2=0", "3=0"} << QStringList{"Ro = undefined", "Zo = 1k"};
}

void TestBipolarTransistors::cascadeImpedancesAreNamedAndSigned() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    Fixture fixture;
    BipolarTransistors& window = fixture.open(8);
    korvane::test::clickButton(window.Trigger[0]);
    for (const QString& entry : entries) {
        QVERIFY(vb::test::enterValue(window, entry.section(u'=', 0, 0).toInt(),
                                     entry.section(u'=', 1)));
        vb::test::runPendingEvents();
    }
    for (const QString& text : picture)
        QVERIFY2(shows(window, text), qPrintable(text + " in " + printedLine(*window.Picture1)));
}

void TestBipolarTransistors::couplingSetUpGivesWayToTheDefaults() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(9);
    QVERIFY(calcsShow(window, QStringLiteral(" = 928.79R")));
    QVERIFY(calcsShow(window, QStringLiteral(" = 3.43µF")));
    QVERIFY(calcsShow(window, QStringLiteral(" = 568.41nF")));
    QVERIFY(calcsShow(window, QStringLiteral("= 5.60k")));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("100k"));
    fixture.open(0);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("180k"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("22k"));
    QVERIFY(shows(window, QStringLiteral("Clipping neg peaks.")));
    QVERIFY(shows(window, QStringLiteral("706.93mV")));
}

void TestBipolarTransistors::resizeRedrawsTheSamePicture() {
    Fixture fixture;
    BipolarTransistors& window = fixture.open(4);
    const QStringList before = printedTexts(*window.Calcbox);
    window.resize(window.width() + 40, window.height() + 20);
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(printedTexts(*window.Calcbox), before);
}

void TestBipolarTransistors::longResultsStandClearOfTheirNeighbours() {
    Fixture fixture;
    // Bias resistors below 1 ohm are held to it.
    BipolarTransistors& clipping = fixture.open(0);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK);
        QVERIFY(vb::test::enterValue(
            clipping, 1, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(clipping.InputLabel[1].Caption(), QStringLiteral("1R"));
    QVERIFY(korvane::test::textsApart(*clipping.Picture1, QStringLiteral("b"),
                                      QStringLiteral("66.67µV")));

    // A supply of almost nothing gives an efficiency in exponent form: the hints move after it.
    // Its collector power curve has no whole volt to plot, and a message says so.
    BipolarTransistors& output = fixture.open(6);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("No Power Curve."), vb::vbOK);
        QVERIFY(vb::test::enterValue(
            output, 0, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    const std::optional<QRectF> efficiency =
        korvane::test::textInk(*output.Picture1, QStringLiteral("× 100 = "), true);
    const std::optional<QRectF> hint = korvane::test::textInk(
        *output.Picture1, QStringLiteral("Select Graph for Collector Power Curve."));
    QVERIFY(efficiency.has_value() && hint.has_value());
    QVERIFY2(efficiency->right() < hint->left(), "the efficiency runs into the hint");
}

void TestBipolarTransistors::cascadeOutputStandsClearOfTheEmitterValue_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("huge") << QStringLiteral("123456789012345678901234567890")
                          << QStringLiteral("1.234568E+29R");
    QTest::newRow("tiny") << QStringLiteral("0.0000000000000000000000000000123456789")
                          << QStringLiteral("1.234568E-29R");
    QTest::newRow("usual") << QStringLiteral("1000") << QStringLiteral("1k");
}

// The second stage's emitter resistor value is printed beside it; the output terminal, its
// arrow and the V3 label keep to its right however long the value is.
void TestBipolarTransistors::cascadeOutputStandsClearOfTheEmitterValue() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);

    Fixture fixture;
    BipolarTransistors& window = fixture.open(8);
    QVERIFY(vb::test::enterValue(window, 3, entry));
    vb::test::runPendingEvents();
    const std::optional<QRectF> value = korvane::test::textInk(*window.Picture1, shown);
    QVERIFY(value.has_value());
    // The analysis below the circuit also prints V3; the arrow's label is the one level with
    // the resistor.
    int besideTheResistor = 0;
    for (const QRectF& output :
         korvane::test::textInks(*window.Picture1, QStringLiteral("V3 = "), true)) {
        if (output.bottom() < value->top() || output.top() > value->bottom())
            continue;
        ++besideTheResistor;
        QVERIFY2(value->right() < output.left(), "the V3 label runs into the emitter value");
    }
    QCOMPARE(besideTheResistor, 1);
    QCOMPARE(korvane::test::linesThroughTexts(*window.Picture1, {shown}), QStringList());
}

void TestBipolarTransistors::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 10; ++k) {
        BipolarTransistors& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("bipolar_transistors_%1").arg(k)));
        if (k == 6) {
            Plotform* plot = fixture.chart();
            QVERIFY(plot != nullptr);
            plot->Show();
            vb::test::runPendingEvents();
            QVERIFY(saveScreenshot(*plot, QStringLiteral("bipolar_transistors_chart")));
        }
    }
    BipolarTransistors& window = fixture.open(8);
    for (int page = 1; page < 4; ++page) {
        korvane::test::clickButton(window.Trigger[0]);
        QVERIFY(saveScreenshot(window, QStringLiteral("bipolar_transistors_8_page%1").arg(page)));
    }
}

void TestBipolarTransistors::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    QTest::newRow("clipping, huge R1")
        << 244 << 0 << huge << QString() << QStringLiteral("2.1384E-24V")
        << QStringList{QStringLiteral("b")} << true;
    QTest::newRow("AC current gain, tiny Ib")
        << 247 << 0 << tiny << QString() << QStringLiteral("Ib = 1.234568E-29A")
        << QStringList{QStringLiteral("b")} << true;
    QTest::newRow("power stage, tiny supply")
        << 250 << 0 << tiny << QStringLiteral("No Power Curve.")
        << QStringLiteral("Vcc = 1.234568E-29V") << QStringList{QStringLiteral("I = 5A")} << true;
    QTest::newRow("power stage, tiny collector current")
        << 250 << 3 << tiny << QString() << QStringLiteral("1.234568E-29A")
        << QStringList{QStringLiteral("IC")} << true;
    QTest::newRow("coupling, huge R1")
        << 253 << 1 << huge << QString() << QStringLiteral("1.234568E+29R")
        << QStringList{QStringLiteral("R2"), QStringLiteral("15k")} << true;
    QTest::newRow("coupling, tiny R2")
        << 253 << 2 << tiny << QString() << QStringLiteral("1.234568E-29R")
        << QStringList{QStringLiteral("Re"), QStringLiteral("1k")} << true;
    QTest::newRow("coupling, huge Re")
        << 253 << 4 << huge << QString() << QStringLiteral("1.234568E+29R")
        << QStringList{QStringLiteral("Ce"), QStringLiteral("100µF"), QStringLiteral("Vin"),
                       QStringLiteral("-3dB")}
        << true;
    QTest::newRow("coupling, usual R1")
        << 253 << 1 << QStringLiteral("22000") << QString() << QStringLiteral("22k")
        << QStringList{QStringLiteral("R2"), QStringLiteral("15k")} << true;
}

// A value printed with all its figures keeps clear of the labels and wires beside it: the base
// values end before the transistor's "b", the supply and collector current before their arrows,
// and the input network spreads so that each resistor's value ends before the next one's
// labels and the pass-band graph. On the coupling page the upper circuit's R1 and R2 values still
// reach the next resistor's body, so those rows leave lines aside.
void TestBipolarTransistors::longValuesStandClearOfTheirNeighbours() {
    QFETCH(int, position);
    Fixture fixture;
    BipolarTransistors& window = fixture.openPosition(position);
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

KORVANE_TEST_MAIN(TestBipolarTransistors)
#include "tst_bipolar_transistors.moc"
