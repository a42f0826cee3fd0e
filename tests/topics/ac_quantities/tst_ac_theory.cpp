// The AC theory window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results, the phase limits, the values the drawings write back, the
// oscilloscope exercise kept over redraws and renewed by its button, and screenshots.
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_room.h"
#include "topics/ac_quantities/ACtheory.h"

#include <QPushButton>
#include <QTest>

namespace {

// Topic positions run on from 74, so a sub-topic's index is its position minus 74: the phasors at
// 79 are index 5 and the oscilloscope at 80 is index 6. The data rows below give the same
// positions as plain numbers.
constexpr int OhmsLawPosition = 74; // sub-topic 0
constexpr int PhasorsPosition = 79;
constexpr int OscilloscopePosition = 80;

// Holds the random sequence fixed for the life of the object. The destructor undoes the seeding
// even when a failed check returns early from a test, so no later test inherits it.
struct SeededRandom {
    SeededRandom() { vb::seedRandomForTests(5); }
    ~SeededRandom() { vb::resetRandomForTests(); }
};

// The order of the bases matters: SeededRandom is built first and destroyed last, so the window is
// created, used and torn down entirely under the fixed seed. Swapped, anything drawn while the
// topic fixture is being built would come from an unseeded sequence.
struct Fixture : SeededRandom, korvane::test::TopicFixture<ACtheory> {};

// Compares with exact equality and no tolerance, because a kept exercise must hold the very same
// values, not nearly the same ones. One differing field is enough to make it a new exercise.
bool sameExercise(const OscilloscopeSettings& a, const OscilloscopeSettings& b) {
    return a.traceAmplitude == b.traceAmplitude && a.cycleCount == b.cycleCount &&
           a.timePerDivision == b.timePerDivision && a.voltsPerDivision == b.voltsPerDivision;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data and runs it once per row;
// a test with no such slot runs once. Each run builds its own Fixture, so values typed in one row
// cannot reach the next. A renamed test needs its _data slot renamed with it.
class TestAcTheory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePhaseMarkerLeavesTheCycleEndReadable_data();
    void thePhaseMarkerLeavesTheCycleEndReadable();
    void subTopicResults_data();
    void subTopicResults();
    void limits_data();
    void limits();
    void ohmsLawWritesTheCurrentUntilTheNextSetUp();
    void phasorsWriteTheResultantPhase();
    void theExerciseStaysForRedrawsAndNewValuesChangesIt();
    void theMarkerStandsOnTheDrawnCycle_data();
    void theMarkerStandsOnTheDrawnCycle();
    void thePhasorLabelsStandClearOfEveryLine_data();
    void thePhasorLabelsStandClearOfEveryLine();
    void ohmsLawLongValuesGetRoom_data();
    void ohmsLawLongValuesGetRoom();
    void resultsBeyondASingleAreNumbers_data();
    void resultsBeyondASingleAreNumbers();
    void screenshots();
};

// The expected texts are those shown right after opening, before anything is typed. For example,
// 50 V across 1500 R gives 33.33mA, and at 60° the resistor's voltage is 50 × 0.866 = 43.30V while
// the capacitor's is 50 × -0.5 = -25V.
void TestAcTheory::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("Ohm's law") << 74 << QStringList{"V = 50V", "R = 1.50k", "I = 33.33mA"}
                               << QStringList{"Voltage = 0.03333 × 1500 = 50.0 = 50V"};
    QTest::newRow("combining") << 75
                               << QStringList{"Combined I = 18.06mA", "Resultant Phase = 36.84°"}
                               << QStringList{"Ia = 0.0125 × Sin 60 = 0.010825"};
    QTest::newRow("R") << 76 << QStringList{"V @ 60° = 43.30V", "I @ 60° = 17.32mA"}
                       << QStringList{"V @ 60° = 50 × Sin(60) = 43.30 = 43.30V"};
    QTest::newRow("C") << 77 << QStringList{"V @ 60° = -25V", "Voltage across C"}
                       << QStringList{"V @ 60° = 50 × -Cos(60) = (-25) = -25V"};
    QTest::newRow("L") << 78 << QStringList{"I @ 60° = -10mA", "Current through L"}
                       << QStringList{"I @ 60° = 0.02 × -Cos(60) = (-0.01) = -10mA"};
    QTest::newRow("phasors") << 79 << QStringList{"Resultant = 11.42mA", "Phase = -32.23°"}
                             << QStringList{"= 0.01142 = 11.42mA", "= -32.23°"};
}

void TestAcTheory::subTopicResults() {
    QFETCH(int, position);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[ACtheory::FormNumber], 15);
    // The trigger button belongs to the oscilloscope sub-topic, which has its own test; positions
    // 74 to 79 must keep it hidden.
    QVERIFY(!window.Trigger[0].Visible());
    const QStringList drawn = printedTexts(*window.Picture1);
    // The list lookup matches a whole printed text, not a part of one, so each expected string
    // must be spelled exactly as it is printed in one piece, units and spacing included. On
    // failure the message lists everything drawn.
    for (const QString& expected : picture)
        QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
    const QStringList worked = printedTexts(*window.Calcbox);
    for (const QString& expected : calcs)
        QVERIFY2(worked.contains(expected), qPrintable(expected + " in " + worked.join('|')));
}

// The index picks the input within its sub-topic, so index 2 is the angle from A to B at 75 but
// the phase angle at 76. Where a limit applies, the row expects the value to be pulled back to it:
// 120 becomes 90° and -95 becomes -90°. An entry within the limits is kept as typed.
void TestAcTheory::limits_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QString>("field");
    QTest::newRow("A to B 120") << 75 << 2 << "120"
                                << "90°"
                                << "90°";
    // The wave sub-topics take any phase angle.
    QTest::newRow("R phase 120") << 76 << 2 << "120"
                                 << ""
                                 << "120°";
    QTest::newRow("Ib phase -95") << 79 << 3 << "-95"
                                  << "-90°"
                                  << "-90°";
    QTest::newRow("Ia phase 45") << 79 << 1 << "30"
                                 << ""
                                 << "30°";
}

void TestAcTheory::limits() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(position);
    // The same index addresses the entry dialog and the label, so the next check proves that the
    // value kept is the limit itself, and not merely that a message appeared.
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, message));
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestAcTheory::ohmsLawWritesTheCurrentUntilTheNextSetUp() {
    Fixture fixture;
    ACtheory& window = fixture.openPosition(OhmsLawPosition);
    // Opening the sub-topic is enough for its drawing to write V / R into the shared values: 50 /
    // 1500 = 0.03333 A. The tolerance allows for single-precision rounding.
    QVERIFY(qAbs(window.values.CurrentI - 50.0f / 1500) < 1e-7);
    // Input 1 is the resistance. With the voltage still at 50 V, 100 R gives 50 / 100 = 0.5 A,
    // printed as 500mA. Pending events run before the picture is read, so that a redraw still
    // queued by the entry is not missed.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I = 500mA")));
    // Moving to the resistor's wave sub-topic sets the values up afresh: neither the 0.5 A written
    // by the drawing nor the 100 R typed by the user may carry over. The reference taken earlier
    // is still used here, which relies on the fixture keeping the same window.
    fixture.openPosition(OhmsLawPosition + 2);
    QCOMPARE(window.values.CurrentI, 0.02f);
    QCOMPARE(window.values.LoadResistance, 1500.0f);
}

void TestAcTheory::phasorsWriteTheResultantPhase() {
    Fixture fixture;
    ACtheory& window = fixture.openPosition(PhasorsPosition);
    // The opening values are 8.2 mA at 45° and 12.5 mA at -72°. Their horizontal parts add to 5.80
    // + 3.86 = 9.66 and their vertical parts to 5.80 - 11.89 = -6.09, which gives 11.42 mA at
    // -32.23°.
    QVERIFY(qAbs(window.values.PhaseAngle - (-32.23f)) < 0.01f);
    // The inputs run Ia, its phase, Ib, its phase. Writing the resultant's phase into the shared
    // values must leave these captions showing what was entered.
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("8.20mA"));
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("-72°"));
    // Equal currents at +90 and -90 cancel: no resultant, and no angle.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10"), QStringLiteral("mA")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("10"), QStringLiteral("mA")));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-90")));
    vb::test::runPendingEvents();
    const QStringList drawn = printedTexts(*window.Picture1);
    QVERIFY2(drawn.contains(QStringLiteral("Phase = undefined")), qPrintable(drawn.join('|')));
    // With the vertical parts cancelled and the horizontal ones zero, since cos 90° is 0, there is
    // no direction to give. The picture says so in words, while the numeric field takes 0 rather
    // than an angle worked out from rounding remainders.
    QCOMPARE(window.values.PhaseAngle, 0.0f);
    // The rounding of the two sines leaves a remainder far below a microampere.
    QVERIFY2(drawn.contains(QStringLiteral("Resultant = 0µA")), qPrintable(drawn.join('|')));
}

void TestAcTheory::theExerciseStaysForRedrawsAndNewValuesChangesIt() {
    Fixture fixture;
    ACtheory& window = fixture.openPosition(OscilloscopePosition);
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("New Values"));
    QVERIFY(!window.SelectButton[0].Visible());
    // A copy, not a reference, so it still holds the opening exercise after the window's own has
    // been replaced.
    const OscilloscopeSettings first = window.exercise;
    const QStringList firstCalcs = printedTexts(*window.Calcbox);
    // Ties the printed working to the stored settings; without it, the comparisons of text below
    // would not show that the calculations describe this exercise.
    QVERIFY(
        firstCalcs.contains(QStringLiteral("TIME/DIV = ") + FormatValue(first.timePerDivision, 0)));
    // A resize, and the redraw a print or a copy makes, draw the same exercise.
    window.SetWidth(window.Width() - 300);
    // Lets the redraw caused by the resize happen before results() is called directly, so both
    // routes to a redraw are exercised before the settings are compared.
    vb::test::runPendingEvents();
    window.results();
    QVERIFY(sameExercise(window.exercise, first));
    QCOMPARE(printedTexts(*window.Calcbox), firstCalcs);
    korvane::test::clickButton(window.Trigger[0]);
    // New random values could by chance equal the old ones. The fixed seed makes the outcome the
    // same on every run, so this check cannot fail now and then.
    QVERIFY(!sameExercise(window.exercise, first));
    QVERIFY(printedTexts(*window.Calcbox) != firstCalcs);
}

// The marker stands on the waves' one drawn cycle, x 125 + angle / 4 (+ the shift 60), from
// y 160 up to 40, for R, C and L alike; -90° marks the 270° point.
void TestAcTheory::theMarkerStandsOnTheDrawnCycle_data() {
    // Worked from the formula above: 60° gives 125 + 15 + 60 = 200, and -90° is taken as 270°,
    // giving 125 + 67.5 + 60 = 252.5. Likewise -270° is 90°, at 207.5, and -360° comes round to
    // 0°, at 185.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("markerX");
    QTest::newRow("R at 60°") << 76 << "60" << 200.0;
    QTest::newRow("R at -90°") << 76 << "-90" << 252.5;
    QTest::newRow("C at -90°") << 77 << "-90" << 252.5;
    QTest::newRow("L at -270°") << 78 << "-270" << 207.5;
    QTest::newRow("L at -360°, the start") << 78 << "-360" << 185.0;
}

void TestAcTheory::theMarkerStandsOnTheDrawnCycle() {
    QFETCH(int, position);
    QFETCH(QString, angle);
    QFETCH(double, markerX);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(position);
    QVERIFY(vb::test::enterValue(window, 2, angle));
    vb::test::runPendingEvents();
    const auto lines = window.Picture1->drawList().lines();
    // One matching line anywhere in the draw list is enough. Both ends must share the marker's x,
    // and the line must run from the lower end to the upper one. The y values carry a scale of
    // 1.28, so 160 and 40 are looked for at 204.8 and 51.2, while x is compared as it stands.
    const bool marker = std::any_of(lines.begin(), lines.end(), [&](const vb::LineShape& line) {
        return qAbs(line.from.x() - markerX) < 1e-3 && qAbs(line.to.x() - markerX) < 1e-3 &&
               qAbs(line.from.y() - 160 * 1.28) < 1e-2 && qAbs(line.to.y() - 40 * 1.28) < 1e-2;
    });
    QVERIFY(marker);
}

// One window walks through all seven sub-topics, positions 74 to 80, saving the window and its
// calculations for each. The seed keeps the oscilloscope's random exercise the same from run to
// run.
void TestAcTheory::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 7; ++k) {
        ACtheory& window = fixture.openPosition(OhmsLawPosition + k);
        const QString name = QStringLiteral("ac_theory_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// The angles fall at or just short of the cycle's end. By the marker's formula 350° stands at x
// 272.5 and 358° at 274.5, against 275 for the end of the cycle, so the marker meets the text
// there.
void TestAcTheory::thePhaseMarkerLeavesTheCycleEndReadable_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("phase");
    QTest::newRow("R at 360") << 76 << "360";
    QTest::newRow("C at 358") << 77 << "358";
    QTest::newRow("L at 350") << 78 << "350";
}

// Near the end of the cycle the phase marker runs past the "360°" mark over the axis's end:
// it leaves a gap there instead of striking the mark through.
void TestAcTheory::thePhaseMarkerLeavesTheCycleEndReadable() {
    QFETCH(int, position);
    QFETCH(QString, phase);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(position);
    QVERIFY(vb::test::enterValue(window, 2, phase));
    vb::test::runPendingEvents();
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("360°")), 0);
}

// Each current's label keeps clear of the axes, the other phasors and the parallelogram's
// dotted sides: on an axis, near the 0° mark, straight down.
void TestAcTheory::thePhasorLabelsStandClearOfEveryLine_data() {
    QTest::addColumn<QString>("ia");
    QTest::addColumn<QString>("phaseA");
    QTest::addColumn<QString>("ib");
    QTest::addColumn<QString>("phaseB");
    QTest::newRow("Ia up, Ib down") << "8.2"
                                    << "45"
                                    << "12.5"
                                    << "-72";
    QTest::newRow("resultant just above the 0° axis") << "20"
                                                      << "30"
                                                      << "10"
                                                      << "-60";
    QTest::newRow("Ia along the 0° axis") << "8.2"
                                          << "0"
                                          << "12.5"
                                          << "-72";
    QTest::newRow("Ia straight down") << "8.2"
                                      << "-90"
                                      << "12.5"
                                      << "-72";
    QTest::newRow("both along the 0° axis") << "8.2"
                                            << "0"
                                            << "12.5"
                                            << "0";
}

void TestAcTheory::thePhasorLabelsStandClearOfEveryLine() {
    QFETCH(QString, ia);
    QFETCH(QString, phaseA);
    QFETCH(QString, ib);
    QFETCH(QString, phaseB);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(PhasorsPosition);
    // All four inputs are typed, even where a row repeats an opening value, so a row does not
    // depend on what the sub-topic starts with.
    QVERIFY(vb::test::enterValue(window, 0, ia, QStringLiteral("mA")));
    QVERIFY(vb::test::enterValue(window, 1, phaseA));
    QVERIFY(vb::test::enterValue(window, 2, ib, QStringLiteral("mA")));
    QVERIFY(vb::test::enterValue(window, 3, phaseB));
    vb::test::runPendingEvents();
    // The resultant's label and the axis's 0° mark are checked along with the currents' labels,
    // since they share the same crowded space.
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1,
        {QStringLiteral("Current I"), QStringLiteral("Resultant"), QStringLiteral("0°")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

void TestAcTheory::ohmsLawLongValuesGetRoom_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");  // the long text as printed
    QTest::addColumn<QString>("beside"); // the text it once ran into
    // Values printed with all their figures, as wide as a value's text gets.
    const QString longEntry = QStringLiteral("123456789012345678901234567890");
    const QString tinyEntry = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("long V") << 0 << longEntry << "1.234568E+29V"
                            << "1.50k";
    QTest::newRow("tiny V") << 0 << tinyEntry << "1.234568E-29V"
                            << "1.50k";
    QTest::newRow("long R") << 1 << longEntry << "1.234568E+29R"
                            << "50V";
    QTest::newRow("tiny R") << 1 << tinyEntry << "1.234568E-29R"
                            << "50V";
}

// The voltage arrow's label stands clear of the resistor's value, however long either is, and
// neither runs under a line or off the picture.
void TestAcTheory::ohmsLawLongValuesGetRoom() {
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QString, beside);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(OhmsLawPosition);
    // No box may show: every one of these values is taken as typed.
    QVERIFY(korvane::test::enterLimitedValue(window, field, entry, {}));
    const QStringList faults = korvane::test::longValueFaults(*window.Picture1, value, beside);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    // The column of values moves right with the arrow, and still ends on the picture.
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
}

// 1E30 and 1E-30 typed in full: a result beyond a Single's range is a number in exponent form in
// the picture, never "undefined".
void TestAcTheory::resultsBeyondASingleAreNumbers_data() {
    // The strings are built by count to avoid miscounted zeros: a 1 with 30 zeros is 1E30, and 29
    // zeros after the point and then a 1 is 1E-30. Their quotients, 1E60 and 1E-60, lie outside a
    // Single's range, which ends near 3.4E38 and loses everything below about 1.4E-45 to zero.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries"); // "index=keys"
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ohm's law: 1E+30 V across 1E-30 R")
        << 74 << QStringList{"0=" + huge, "1=" + tiny} << "I = 1E+60A";
    QTest::newRow("Ohm's law: 1E-30 V across 1E+30 R, not 0")
        << 74 << QStringList{"0=" + tiny, "1=" + huge} << "I = 1E-60A";
}

void TestAcTheory::resultsBeyondASingleAreNumbers() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    Fixture fixture;
    ACtheory& window = fixture.openPosition(position);
    // Each entry is split at its first equals sign: the part before it is the input's index and
    // the rest is what gets typed. The entries go in one at a time, voltage first, so the window
    // also passes through a state with one extreme value and one opening value.
    for (const QString& entry : entries)
        QVERIFY(vb::test::enterValue(window, entry.section(QLatin1Char('='), 0, 0).toInt(),
                                     entry.section(QLatin1Char('='), 1)));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    // Looks through the calculations as well as the picture, since the right current in one does
    // not rule out "undefined" in the other. An empty optional means that neither shows it.
    const std::optional<QString> undefined = printedUndefined({window.Picture1, window.Calcbox});
    QVERIFY2(!undefined, qPrintable(undefined.value_or(QString())));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the definition it refers to. Without it the test's meta-object would not
// link.
KORVANE_TEST_MAIN(TestAcTheory)
#include "tst_ac_theory.moc"
