// The AC power window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results and buttons, the defaults of the power factor correction,
// the supply voltage the series circuits write, a power of 0, the capacitive warning shown
// once per entry and never for a redraw, and screenshots.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_room.h"
#include "topics/ac_quantities/ACpower.h"

#include <QTest>

namespace {

// Positions in the contents. The sub-topics follow one another from 149 to 155, and screenshots()
// counts up from this value, so the seven have to stay consecutive.
constexpr int GainPosition = 149; // sub-topic 0
constexpr int RcPosition = 151;
constexpr int CapacitivePosition = 153;
constexpr int InductivePosition = 154;
constexpr int CorrectionPosition = 155;

using Fixture = korvane::test::TopicFixture<ACpower>;

// Whole text of the box that an entry gives when it brings IC above IL. It is compared as a
// complete message, so it has to match the window's wording exactly.
const QString CapacitiveWarning =
    QStringLiteral("The circuit has become capacitive, you should reduce the value of C");

// Counts the visible buttons of the control array, which tells how many entries a sub-topic
// offers. The loop expects the indices to run from 0 to Count() - 1 without gaps.
int visiblePairs(ACpower& window) {
    int shown = 0;
    for (int i = 0; i < window.SelectButton.Count(); ++i)
        shown += window.SelectButton[i].Visible() ? 1 : 0;
    return shown;
}

} // namespace

// Every test opens the window through a Fixture of its own and then works on the same three
// things: the entries, the texts and lines drawn on Picture1, and the working on Calcbox. Where a
// message box is expected, its responder has to exist before the entry is made.
class TestAcPower : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void correctionHasItsOwnDefaults();
    void seriesCircuitsWriteTheSupplyVoltage();
    void aPowerOfZeroIsRefused();
    void capacitiveWarningOncePerEntry();
    void reactivePowerFigureStaysInside_data();
    void reactivePowerFigureStaysInside();
    void diagramsStayClearOfTheCircuit_data();
    void diagramsStayClearOfTheCircuit();
    void longValuesGetRoom_data();
    void longValuesGetRoom();
    void theCurrentsAboveTheCircuitKeepAGap_data();
    void theCurrentsAboveTheCircuitKeepAGap();
    void wattmeterReadsFiniteProducts_data();
    void wattmeterReadsFiniteProducts();
    void screenshots();
};

// The picture and calcs columns list texts that must be among those printed, not everything
// printed. Each must match a whole printed text, so a fragment of a longer one would not be found.
void TestAcPower::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // 10 W out for 1 mW in is a ratio of 10000, and 10 × log 10000 = 40dB.
    QTest::newRow("gain") << 149 << 15 << 2 << QStringList{"Power Gain/Loss. = 40dB"}
                          << QStringList{"= 40dB"};
    // The levels are their own working: no calculations button.
    QTest::newRow("levels") << 150 << 7 << 2
                            << QStringList{"Represents a gain of 10000", "(10000) = 4",
                                           "(10000) = 40dB"}
                            << QStringList{};
    // The reactance 1779.17 at 20mA drops 35.5834V and the 1000 ohm resistor drops 20V. Together
    // they give √(35.5834² + 20²) = 40.819V, and the angle is negative because the circuit is
    // capacitive.
    QTest::newRow("RC") << 151 << 15 << 4
                        << QStringList{"Vrms = 40.819V", "Angle ø = -60.661°", "35.5834V",
                                       "React = 711.67mVA"}
                        << QStringList{"True = 0.02² × 1000 = 0.40 = 400mW"};
    // The inductor drops 1405.15 × 0.02 = 28.103V. With the resistor's 20V that makes 34.493V at
    // 54.562°, positive this time.
    QTest::newRow("RL") << 152 << 15 << 4
                        << QStringList{"Angle = 54.562°", "React = 562.06mVA", "28.103V"}
                        << QStringList{
                               "Reactive = Sin (54.562) × 34.493 × 0.02 = 0.56206 = 562.06mVA"};
    // The current follows from the voltage here: 100/1779.17 = 0.05621A, and 100 × 0.05621 =
    // 5.62VA.
    QTest::newRow("capacitive") << 153 << 15 << 3
                                << QStringList{"Irms = 56.21mA", "Reactive Power = 5.62VA"}
                                << QStringList{"Rp = 100 × 0.05621 = 5.62 = 5.62VA"};
    QTest::newRow("inductive") << 154 << 15 << 3
                               << QStringList{"Vrms = 28.10V", "Reactive Power = 562.06mVA"}
                               << QStringList{"Rp = 0.02² × 1405.15 = 0.56206 = 562.06mVA"};
    // The true power is 250²/500 = 125W. The power factor is IR over IT: 0.5/0.55452 = 0.902.
    QTest::newRow("correction") << 155 << 15 << 5
                                << QStringList{"Resultant IT = 554.52mA", "Phase Angle = -25.62°",
                                               "125W", "= 0.902"}
                                << QStringList{"= 0.55452 = 554.52mA", "= 0.902"};
}

void TestAcPower::subTopicResults() {
    QFETCH(int, position);
    QFETCH(int, toolbar);
    QFETCH(int, pairs);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    // No message is expected: opening a sub-topic with its defaults has to finish without a box.
    vb::test::MessageBoxResponder noBoxes;
    ACpower& window = fixture.openPosition(position);
    // ToolbarMask is shared state indexed by form number, so it is read after the sub-topic has
    // been opened and has written its entry.
    QCOMPARE(ToolbarMask[ACpower::FormNumber], toolbar);
    QCOMPARE(visiblePairs(window), pairs);
    const QStringList drawn = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
    const QStringList worked = printedTexts(*window.Calcbox);
    for (const QString& expected : calcs)
        QVERIFY2(worked.contains(expected), qPrintable(expected + " in " + worked.join('|')));
    // The loop above checks nothing when the list is empty, so a sub-topic without working needs
    // its own check that Calcbox is blank.
    if (calcs.isEmpty())
        QVERIFY(worked.isEmpty());
}

// Voltage, frequency and capacitance appear in both sub-topics with different defaults. Opening
// one after the other in the same fixture shows that the 250V and 1µF of the correction do not
// carry over into the capacitive circuit.
void TestAcPower::correctionHasItsOwnDefaults() {
    Fixture fixture;
    ACpower& window = fixture.openPosition(CorrectionPosition);
    // The order is that of the InputLabel indices: voltage, frequency, resistance, inductance,
    // capacitance. Other tests enter values into this sub-topic by the same indices.
    const QStringList correction{"250V", "50Hz", "500R", "2.50H", "1µF"};
    for (int i = 0; i < correction.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), correction[i]);
    // The returned reference is not taken again, so the test relies on window still naming the
    // form that this second opening shows.
    fixture.openPosition(CapacitivePosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100V"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("100nF"));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("895Hz"));
}

// Vrms is a result in the series circuits but an entry in the capacitive one, and both use
// values.Vrms. The test follows that field and Irms through an entry, a resize, a reopening and a
// change of sub-topic.
void TestAcPower::seriesCircuitsWriteTheSupplyVoltage() {
    Fixture fixture;
    ACpower& window = fixture.openPosition(RcPosition);
    QVERIFY(qAbs(window.values.Vrms - 40.82f) < 0.01f);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("50"), QStringLiteral("mA")));
    vb::test::runPendingEvents();
    // The narrower window has to be redrawn. The typed 50mA must survive that; only opening the
    // sub-topic again brings the 20mA default back.
    window.SetWidth(window.Width() - 200);
    vb::test::runPendingEvents();
    QCOMPARE(window.values.Irms, 0.05f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Irms = 50mA")));
    fixture.openPosition(RcPosition);
    QCOMPARE(window.values.Irms, 0.02f);
    // The RC circuit left about 40.82 in Vrms. Opening the capacitive circuit must put its own 100
    // there, or its current and power would be worked from the other circuit's result.
    fixture.openPosition(CapacitivePosition);
    QCOMPARE(window.values.Vrms, 100.0f);
}

void TestAcPower::aPowerOfZeroIsRefused() {
    Fixture fixture;
    ACpower& window = fixture.openPosition(GainPosition);
    // Kept so that the refused entry can be shown to leave the earlier power in place.
    const float out = window.values.PowerOut;
    vb::test::MessageBoxResponder boxes;
    // The expectation is set before the value is entered because the box appears while the entry
    // is being handled.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.PowerOut, out);
    const QStringList drawn = printedTexts(*window.Picture1);
    // A power of 0 has no logarithm and would be printed as "undefined", so its absence shows that
    // the refused value did not reach the drawing either.
    QVERIFY2(!drawn.join('|').contains(QStringLiteral("undefined")), qPrintable(drawn.join('|')));
}

// Each block has its own responder, which ends with the block. An expected box is therefore tied
// to one entry, and the blocks that expect none start without a message left over.
void TestAcPower::capacitiveWarningOncePerEntry() {
    Fixture fixture;
    ACpower& window = fixture.openPosition(CorrectionPosition);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input error."), vb::vbOK, CapacitiveWarning);
        // Taken as 10µF, this makes IC = 250 × 2π × 50 × 10µ = 0.785A against an IL of 0.318A.
        // Over the 0.5A of IR that gives tan⁻¹(0.467/0.5) = 43.05°.
        QVERIFY(vb::test::enterValue(window, 4, QStringLiteral("10")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        // The figure and its working are complete when the box shows.
        QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Phase Angle = 43.05°")));
        QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 0.731")));
    }
    {
        // A resize, a print or a copy redraws without the box.
        vb::test::MessageBoxResponder noBoxes;
        window.SetWidth(window.Width() - 200);
        vb::test::runPendingEvents();
        // Calls the drawing directly, without an entry before it, which must not bring the warning
        // back although the circuit is still capacitive.
        window.results();
        vb::test::runPendingEvents();
    }
    {
        // Back below IL: no box.
        vb::test::MessageBoxResponder noBoxes;
        // At 2µF IC is 0.157A, below the 0.318A of IL, so the angle turns negative:
        // tan⁻¹(-0.161/0.5) = -17.87°.
        QVERIFY(vb::test::enterValue(window, 4, QStringLiteral("2")));
        vb::test::runPendingEvents();
        QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Phase Angle = -17.87°")));
    }
}

void TestAcPower::reactivePowerFigureStaysInside_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("unit");
    // A tiny reactance leaves one wave far taller than the other; a tiny capacitance writes
    // the power in exponent form, the longest line of the value column.
    const QString tiny = QStringLiteral("0.") + QString(29, u'0') + u'1';
    // Empty keys mean that no entry is made and the defaults are drawn. In the other rows the keys
    // go into entry 1, the component of both circuits.
    QTest::newRow("capacitive, defaults") << CapacitivePosition << QString() << QString();
    QTest::newRow("capacitive, tiny C") << CapacitivePosition << tiny << QString();
    QTest::newRow("inductive, defaults") << InductivePosition << QString() << QString();
    QTest::newRow("inductive, tiny L") << InductivePosition << tiny << QString();
    // At 895 Hz a 1µH inductor has a reactance of only about 0.0056 ohm, so 20mA puts about 0.11mV
    // across it.
    QTest::newRow("inductive, 1µH")
        << InductivePosition << QStringLiteral("1") << QStringLiteral("µH");
}

// The waves stay within the picture and the value column ends inside it, whatever the
// component.
void TestAcPower::reactivePowerFigureStaysInside() {
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, unit);
    Fixture fixture;
    ACpower& window = fixture.openPosition(position);
    if (!keys.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 1, keys, unit));
        vb::test::runPendingEvents();
    }
    const vb::PictureBox& picture = *window.Picture1;
    // The bounds are taken in the picture's own scale, the units its lines and texts are drawn in,
    // and not in pixels of the window.
    const QRectF inside(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                        picture.ScaleHeight());
    // Testing the two ends is enough: a straight line between two points of a rectangle cannot
    // leave it.
    for (const vb::LineShape& line : picture.drawList().lines())
        QVERIFY2(inside.contains(line.from) && inside.contains(line.to),
                 qPrintable(QStringLiteral("line (%1, %2) to (%3, %4)")
                                .arg(line.from.x())
                                .arg(line.from.y())
                                .arg(line.to.x())
                                .arg(line.to.y())));
    // Records that the power line was really drawn. Without it a picture with no texts would pass
    // the loop below.
    bool powerShown = false;
    for (const vb::TextShape& text : picture.drawList().texts()) {
        QVERIFY2(text.topLeft.x() + text.width <= inside.right(), qPrintable(text.text));
        powerShown = powerShown || text.text.startsWith(QStringLiteral("Reactive Power = "));
    }
    QVERIFY(powerShown);
}

// The wattmeter's V × IR is finite even where it lies beyond a Single.
void TestAcPower::wattmeterReadsFiniteProducts_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reading");
    // V × IR is V²/R: (1.234568E+29)² / 500 = 3.048316E+55. A Single ends near 3.4E+38, so the
    // product has to be worked in a wider type.
    QTest::newRow("long V") << QStringLiteral("123456789012345678901234567890")
                            << QStringLiteral("3.048316E+55W");
    // The same product at the other end: (1.234568E-29)² / 500 = 3.048316E-61, which a Single
    // would turn into 0.
    QTest::newRow("tiny V") << QStringLiteral("0.0000000000000000000000000000123456789")
                            << QStringLiteral("3.048316E-61W");
}

void TestAcPower::wattmeterReadsFiniteProducts() {
    QFETCH(QString, entry);
    QFETCH(QString, reading);
    Fixture fixture;
    ACpower& window = fixture.openPosition(CorrectionPosition);
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    QVERIFY(noBoxes.allAnswered());
    const QStringList drawn = printedTexts(*window.Picture1);
    QVERIFY2(drawn.contains(reading), qPrintable(drawn.join('|')));
    QVERIFY(!drawn.contains(QStringLiteral("undefined")));
}

// Opens the sub-topics 149 to 155 in turn and saves the window and its Calcbox as ac_power_0 to
// ac_power_6, the latter with _calcs added. Nothing is compared here: the test fails only if an
// image cannot be saved or a sub-topic cannot be opened.
void TestAcPower::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 7; ++k) {
        ACpower& window = fixture.openPosition(GainPosition + k);
        const QString name = QStringLiteral("ac_power_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// A reactance or a current that dwarfs the others shortens its diagram, whose upright side
// would otherwise run up through the circuit and its values.
void TestAcPower::diagramsStayClearOfTheCircuit_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");   // empty: the defaults
    QTest::addColumn<QString>("warning"); // the message the entry gives; empty: none
    const QString huge = QStringLiteral("1000000000000000000000000000000");
    const QString capacitive =
        QStringLiteral("The circuit has become capacitive, you should reduce the value of C");
    // The index has no effect in the rows with an empty entry, since the test then draws the
    // defaults.
    QTest::newRow("RL series") << 152 << 0 << ""
                               << "";
    // In this sub-topic entry 2 is the inductance and entry 3 the frequency. Either one raises the
    // reactance far above the 1000 ohm resistance.
    QTest::newRow("RL series, huge L") << 152 << 2 << huge << "";
    QTest::newRow("RL series, huge frequency") << 152 << 3 << huge << "";
    QTest::newRow("correction") << 155 << 0 << ""
                                << "";
    // At 100000 Hz IC grows to about 157A while IL falls to about 0.16mA and IR stays at 0.5A. IC
    // is then above IL, so this entry also gives the warning.
    QTest::newRow("correction, IC dwarfing the others") << 155 << 1 << "100000" << capacitive;
}

void TestAcPower::diagramsStayClearOfTheCircuit() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, warning);
    Fixture fixture;
    ACpower& window = fixture.openPosition(position);
    if (!entry.isEmpty()) {
        vb::test::MessageBoxResponder boxes;
        if (!warning.isEmpty())
            boxes.expectMessage(QStringLiteral("Input error."), vb::vbOK, warning);
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // The helper returns one description for each crossing it finds, so an empty list is a pass
    // and the joined list explains a failure.
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

// A value printed with all its figures gets room on the circuits: no wire runs through it and
// it stays clear of the label printed beside it before (a voltage arrow's, the next
// component's).
void TestAcPower::longValuesGetRoom_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("warning"); // the message the entry gives; empty: none
    QTest::addColumn<QString>("value");   // the long text as printed
    QTest::addColumn<QString>("beside");  // the text it once ran into; empty: only wires
    const QString longEntry = QStringLiteral("123456789012345678901234567890");
    const QString tinyEntry = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("RC series, long I") << RcPosition << 0 << longEntry << QString()
                                       << QStringLiteral("I = 1.234568E+29A") << QString();
    QTest::newRow("RL series, long I")
        << 152 << 0 << longEntry << QString() << QStringLiteral("I = 1.234568E+29A") << QString();
    // The text beside it is the voltage across the resistor: 1.234568E+29 × 0.02 = 2.469136E+27V.
    // A change to the default current would change this expected text.
    QTest::newRow("RC series, long R")
        << RcPosition << 1 << longEntry << QString() << QStringLiteral("1.234568E+29R")
        << QStringLiteral("2.469136E+27V");
    QTest::newRow("RC series, tiny R")
        << RcPosition << 1 << tinyEntry << QString() << QStringLiteral("1.234568E-29R")
        << QStringLiteral("2.469136E-31V");
    // Without a unit the entry counts in µF, so 1.234568E+29 is printed as 1.234568E+23F. The
    // reactance becomes so small that 20mA drops only 2.882254E-29V.
    QTest::newRow("RC series, long C")
        << RcPosition << 2 << longEntry << QString() << QStringLiteral("1.234568E+23F")
        << QStringLiteral("2.882254E-29V");
    QTest::newRow("RL series, long L")
        << 152 << 2 << longEntry << QString() << QStringLiteral("1.234568E+29H")
        << QStringLiteral("1.387803E+31V");
    // In the correction circuit the neighbour is the next component's value, still at its default:
    // 2.50H beside R, and 1µF beside L.
    QTest::newRow("correction, long R")
        << CorrectionPosition << 2 << longEntry << QString() << QStringLiteral("1.234568E+29R")
        << QStringLiteral("2.50H");
    // A huge inductance leaves almost no IL, so the default IC of 0.0785A exceeds it and the
    // warning appears. The tiny inductance in the next row makes IL enormous instead, and no box
    // is expected.
    QTest::newRow("correction, long L") << CorrectionPosition << 3 << longEntry << CapacitiveWarning
                                        << QStringLiteral("1.234568E+29H") << QStringLiteral("1µF");
    QTest::newRow("correction, tiny L") << CorrectionPosition << 3 << tinyEntry << QString()
                                        << QStringLiteral("1.234568E-29H") << QStringLiteral("1µF");
}

void TestAcPower::longValuesGetRoom() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, warning);
    QFETCH(QString, value);
    QFETCH(QString, beside);
    Fixture fixture;
    ACpower& window = fixture.openPosition(position);
    // Created for every row. When the warning is empty nothing is expected, and the check after
    // the entry has no box to wait for.
    vb::test::MessageBoxResponder boxes;
    if (!warning.isEmpty())
        boxes.expectMessage(QStringLiteral("Input error."), vb::vbOK, warning);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    const QStringList faults = korvane::test::longValueFaults(*window.Picture1, value, beside);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// IR, IL and IC share a row above their components: a long current pushes the next one on, and
// a gap of at least a space (a few pixels) stays between them, so that no two read as one word.
void TestAcPower::theCurrentsAboveTheCircuitKeepAGap_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("defaults") << QString();
    // The supply voltage is entry 0 and reaches all three currents, so each is printed in the
    // longer exponent form and the whole row has to move along.
    QTest::newRow("huge supply voltage") << QStringLiteral("123456789012345678901234567890");
    QTest::newRow("tiny supply voltage")
        << QStringLiteral("0.0000000000000000000000000000123456789");
}

void TestAcPower::theCurrentsAboveTheCircuitKeepAGap() {
    QFETCH(QString, entry);
    Fixture fixture;
    ACpower& window = fixture.openPosition(CorrectionPosition);
    vb::test::MessageBoxResponder noBoxes;
    if (!entry.isEmpty())
        QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    QVERIFY(noBoxes.allAnswered());
    const QStringList names = {QStringLiteral("IR = "), QStringLiteral("IL = "),
                               QStringLiteral("IC = ")};
    // Compares neighbours only, IR with IL and then IL with IC, so the order of the names has to
    // follow the row from left to right.
    for (qsizetype k = 1; k < names.size(); ++k) {
        const auto before = korvane::test::textInk(*window.Picture1, names[k - 1], true);
        const auto after = korvane::test::textInk(*window.Picture1, names[k], true);
        // Both texts must have been found before their edges are read, because a missing one
        // leaves its optional empty.
        QVERIFY(before.has_value() && after.has_value());
        // The gap runs from the right edge of one text to the left edge of the next. An overlap
        // makes it negative and fails as well.
        QVERIFY2(after->left() - before->right() >= 3,
                 qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                                .arg(names[k - 1])
                                .arg(before->right())
                                .arg(names[k])
                                .arg(after->left())));
    }
}

KORVANE_TEST_MAIN(TestAcPower)
#include "tst_ac_power.moc"
