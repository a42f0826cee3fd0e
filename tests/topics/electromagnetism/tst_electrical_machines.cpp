// The electrical machines window opened through the contents and worked through its buttons
// and the value-entry dialog: each sub-topic's fields, picture and worked lines, the armature
// and stepper stepping, the marker on the DC output moved by clicks only, the motor's warning
// shown once, the range limits, and screenshots.
#include "common/drawing/colour_numbers.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/electromagnetism/ElectricalMachines.h"

#include <QTest>

namespace {

// Opens the window at one of five sub-topics, this constant plus 0 to 4, and checks it through
// what it shows: field captions, texts and lines drawn on Picture1, and workings printed in
// Calcbox. Button presses and dialog entries go in, and the state they change is read from
// window.values, SequenceStep and DcMarkerX. A message box has to be expected by a responder set
// up before the entry that raises it. Opening a position again puts the sub-topic back to its
// starting state, which the stepper test uses to try the second direction.
constexpr int MachinesPosition = 187; // sub-topic 0

// Looks for whole printed texts, not parts of them, so an expected text must be given exactly as
// one print puts it. A failing QVERIFY2 returns only from this helper: the test is marked as
// failed, but the slot that called it goes on to its next line.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// The logic levels on the four transistor bases, D to A, as the stepper picture prints them
// before its table.
QString baseLevels(const vb::PictureBox& picture) {
    // Collects the texts that are just "0" or "1" in the order they were printed and stops at the
    // fourth, because the digits of the table come after them. The result reads like "0-1-1-0"; a
    // picture with fewer such texts gives a shorter one, which then fails the comparison.
    QStringList levels;
    for (const QString& text : printedTexts(picture)) {
        if (text == QLatin1String("0") || text == QLatin1String("1"))
            levels.append(text);
        if (levels.size() == 4)
            break;
    }
    return levels.join(QLatin1Char('-'));
}

} // namespace

// Slots with a _data partner run once for each of its rows, and a failing check ends only the row
// it is in. Each slot builds its fixture inside itself, so every row starts with a newly opened
// window.
class TestElectricalMachines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void theArmatureTurnsAQuarterPerClick();
    void noFluxLineCrossesAConductorsLetter();
    void theDcMarkerMovesOnlyWithClicks();
    void theStepperStepsBothWays();
    void noLineCrossesALabel_data();
    void noLineCrossesALabel();
    void aNegativeBackEmfIsReportedOnce();
    void rangeLimits_data();
    void rangeLimits();
    void aSpeedBeyondSixteenBitsIsHeldToItsRangeInWords();
    void aStandstillIsRefused();
    void screenshots();
};

// The number of texts in the fields column also says how many input labels must be visible. The
// mask is 15 for the sub-topics with workings and 7 for those without, so a row with an empty
// calculations list goes with 7.
void TestElectricalMachines::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    QTest::newRow("simple generator")
        << 0 << "A Simple AC EMF Generator" << QStringList{"5cm", "2000000", "20Mtrs/sec"}
        << QStringList{"= 4V", "Conductor length = 5cm", "zero EMF as conductors"}
        << QStringList{"= 4 = 4V"} << 15;
    // 3000 revolutions a minute are 50 a second, 20ms each, so a quarter turn takes 5ms. 2000000
    // lines are 0.02Wb, and 800V is twice 100 × 0.02 / 0.005.
    QTest::newRow("greater EMF") << 1 << "Generating a Greater EMF Output"
                                 << QStringList{"100", "2000000", "3000"}
                                 << QStringList{"= 5ms", "= 800V", "Revolutions = 3000/min"}
                                 << QStringList{"= 0.005s = 5ms", "= 800 = 800V"} << 15;
    QTest::newRow("DC generator") << 2 << "Generator with DC Output" << QStringList{}
                                  << QStringList{"multiple coils smooths output."} << QStringList{}
                                  << 7;
    // The back EMF is what the resistances leave of the supply: 0.5 × 22.25 = 11.125, and 200 -
    // 11.125 = 188.875, shown as 188.88V. The rpm are worked from the whole 47 revolutions a
    // second, 60 × 47 = 2820, so the two figures printed agree with each other.
    QTest::newRow("DC motor") << 3 << "DC Motor and Speed Control"
                              << QStringList{"200V", "500mA", "0.25R", "22R"}
                              << QStringList{"New Back-EMF = 188.88V", "= 47 revs/sec or 2820 rpm",
                                             "= 99V"}
                              << QStringList{"New Back-EMF = 200 - (0.50 × ( 22 + 0.25)) = "
                                             "188.88 = 188.88V",
                                             "rpm = 60 × 47 = 2820rpm"}
                              << 15;
    QTest::newRow("stepper") << 4 << "Stepper Motor" << QStringList{}
                             << QStringList{"Clockwise sequence.", "Next step in sequence."}
                             << QStringList{} << 7;
}

void TestElectricalMachines::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("ELECTRICAL MACHINES: ") + heading);
    for (int i = 0; i < 4; ++i) {
        // Labels beyond the row's fields must be hidden; their captions are not looked at.
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // An empty list of expected workings passes verifyTexts whatever is printed, so this line is
    // what makes sure that the sub-topics without workings print none.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    QCOMPARE(ToolbarMask[ElectricalMachines::FormNumber], mask);
    // The scale and offset are shared by the drawing code, so a sub-topic that changed them for
    // its own picture has to put them back.
    QCOMPARE(YScale, 1.28f);
    QCOMPARE(XOffset, 0);
    // The notes are shared texts that are filled when the theory is asked for, so they are read
    // only after this call.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

void TestElectricalMachines::theArmatureTurnsAQuarterPerClick() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Rotate Armature"));
    // The armature starts at position 0, and the fourth press brings it back there. The odd
    // positions are the quarter turns where the conductors cut the flux and the picture speaks of
    // the maximum EMF; at 0 and 2 it speaks of zero.
    const QList<int> positions{1, 2, 3, 0};
    for (const int position : positions) {
        korvane::test::clickButton(window.Trigger[0]);
        QCOMPARE(window.values.RotorPosition, position);
        const bool cutting = position % 2 == 1;
        QVERIFY(printedTexts(*window.Picture1)
                    .contains(cutting ? QStringLiteral("max EMF as conductors")
                                      : QStringLiteral("zero EMF as conductors")));
    }
}

// In the end view the conductors' letters stand on the flux lines' rows, in perspective among
// the slanting flux lines: at every quarter turn each flux line breaks off around them.
void TestElectricalMachines::noFluxLineCrossesAConductorsLetter() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition);
    const vb::ColourValue grey = vb::standardColour(Grey);
    // Four turns cover the starting position and the three after it. The press at the end of the
    // loop moves on to the next one, and the last press only closes the circle.
    for (int turn = 0; turn < 4; ++turn) {
        const vb::PictureBox& picture = *window.Picture1;
        int letters = 0;
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
            for (const QRectF& box : printedTextBoxes(picture, name)) {
                ++letters;
                for (const vb::LineShape& line : picture.drawList().lines()) {
                    // Only grey lines that run exactly level are taken here, the flux lines of the
                    // end view. The slanting ones are left to the check that follows the count of
                    // letters.
                    if (line.colour != grey || line.from.y() != line.to.y())
                        continue;
                    // A line may have been drawn from right to left, so its ends are put in order
                    // before they are compared with the box.
                    const double left = std::min(line.from.x(), line.to.x());
                    const double right = std::max(line.from.x(), line.to.x());
                    // The height must lie more than 1 inside the box, so a line that only touches
                    // its edge does not count: with a box from 100 to 112, a line at 100.5 passes
                    // and one at 106 fails. The line must also overlap the box sideways, which a
                    // line broken off before the letter does not.
                    const bool across = line.from.y() > box.top() + 1 &&
                                        line.from.y() < box.bottom() - 1 && left < box.right() &&
                                        right > box.left();
                    QVERIFY2(
                        !across,
                        qPrintable(
                            QStringLiteral("turn %1: a flux line through %2").arg(turn).arg(name)));
                }
            }
        }
        // Without this count the loops would pass on a picture where the letters were not found.
        QCOMPARE(letters, 4); // "A" and "B" in perspective and end on
        // In perspective the slanting flux lines break around the letters too; nothing else
        // runs through them.
        for (const QString& crossing : korvane::test::linesThroughTexts(picture, {"A", "B"})) {
            // A crossing is reported as a text that starts with the label and a colon, so the
            // start tells which label was hit.
            const bool aLetter = crossing.startsWith(QLatin1String("A:")) ||
                                 crossing.startsWith(QLatin1String("B:"));
            QVERIFY2(!aLetter, qPrintable(QStringLiteral("turn %1: %2").arg(turn).arg(crossing)));
        }
        korvane::test::clickButton(window.Trigger[0]);
    }
}

void TestElectricalMachines::theDcMarkerMovesOnlyWithClicks() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + 2);
    // The caption names what a press will bring, so at the start the multiple coils are shown and
    // the marker is at 0.
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Single Coil"));
    QCOMPARE(window.DcMarkerX, 0);
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Multiple Coils"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Single coil output.")));
    // Changing to the single coil puts the marker at 320, and each later press of the first button
    // moves it on by 23: 343, then 366.
    QCOMPARE(window.DcMarkerX, 320);
    // A resize and a redraw for the toolbar leave it where it is.
    window.resize(window.width() + 30, window.height() + 20);
    vb::test::runPendingEvents();
    // Had either redraw moved the marker, it would stand at 343 or beyond here.
    window.results();
    QCOMPARE(window.DcMarkerX, 320);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.DcMarkerX, 343);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.DcMarkerX, 366);
    // The multiple coils have no marker to move.
    korvane::test::clickButton(window.Trigger[1]);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.DcMarkerX, 366);
}

void TestElectricalMachines::theStepperStepsBothWays() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + 4);
    QCOMPARE(window.values.RotorPosition, 225);
    QCOMPARE(window.SequenceStep, 2);
    QCOMPARE(baseLevels(*window.Picture1), QStringLiteral("0-1-1-0"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Anti-clockwise"));
    // Clockwise steps take 45 off the angle. The last press goes below 0 and wraps round, so 0 is
    // followed by 315 and not by -45.
    const QList<int> clockwise{180, 135, 90, 45, 0, 315};
    for (const int angle : clockwise) {
        korvane::test::clickButton(window.Trigger[0]);
        QCOMPARE(window.values.RotorPosition, angle);
    }
    // The presses left the rotor at 315. Opening the sub-topic again puts it back to 225 and the
    // direction to clockwise, so both directions are tried from the same start.
    fixture.openPosition(MachinesPosition + 4);
    korvane::test::clickButton(window.Trigger[1]);
    // Changing the direction does not turn the rotor, but the base levels change at once from
    // 0-1-1-0 to 0-0-1-1.
    QCOMPARE(window.values.RotorPosition, 225);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Clockwise"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Anti clockwise sequence.")));
    QCOMPARE(baseLevels(*window.Picture1), QStringLiteral("0-0-1-1"));
    // Anti-clockwise steps add 45, and 315 + 45 comes out as 0 rather than 360.
    const QList<int> anticlockwise{270, 315, 0};
    for (const int angle : anticlockwise) {
        korvane::test::clickButton(window.Trigger[0]);
        QCOMPARE(window.values.RotorPosition, angle);
    }
    QCOMPARE(window.SequenceStep, 0);
    // The stepper draws with its own scale; the redraw leaves the window's.
    QCOMPARE(YScale, 1.28f);
}

// The labels lines used to run through: the stepper's pole letters at every step of the rotor
// (the flux path stops short of them), and the series resistor's name and value, which the
// arrow making it variable passes beside, however long the value (field 3) is written.
void TestElectricalMachines::noLineCrossesALabel_data() {
    // The steps column is the number of presses to make: 8 steps of 45 degrees take the stepper's
    // rotor once round, and the motor rows have 0. Where no series resistance is given, the value
    // of the set-up stays.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("seriesResistance");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("stepper") << MachinesPosition + 4 << 8 << QString()
                             << QStringList{"A", "B", "C", "D"};
    QTest::newRow("DC motor") << MachinesPosition + 3 << 0 << QString()
                              << QStringList{"Rseries", "22R"};
    // The entry is shown with seven figures and an exponent, which makes the value much wider than
    // 22R beside the same resistor.
    QTest::newRow("DC motor, tiny series resistance")
        << MachinesPosition + 3 << 0 << "0.0000000000000000000000000000123456789"
        << QStringList{"Rseries", "1.234568E-29R"};
}

void TestElectricalMachines::noLineCrossesALabel() {
    QFETCH(int, position);
    QFETCH(int, steps);
    QFETCH(QString, seriesResistance);
    QFETCH(QStringList, labels);
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(position);
    if (!seriesResistance.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, 3, seriesResistance, {}));
    // The picture is checked before the first press and after each one, so 8 steps give 9 checks
    // and 0 steps give one. The test inside the loop keeps the motor rows from pressing a button
    // at all.
    for (int step = 0; step <= steps; ++step) {
        const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, labels);
        QVERIFY2(crossings.isEmpty(),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(crossings.join(" | "))));
        if (step < steps)
            korvane::test::clickButton(window.Trigger[0]);
    }
}

void TestElectricalMachines::aNegativeBackEmfIsReportedOnce() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + 3);
    {
        // The back EMF would be 10 - 0.5 × 22.25 = -1.125V, which is below zero and stands for a
        // stalled motor. The inner block ends this responder before the next one is made, so the
        // two do not answer for each other.
        vb::test::MessageBoxResponder boxes;
        // 10V cannot drive 500mA through 22.25R: the motor stalls, and the box says why.
        boxes.expectMessage(QStringLiteral("Motor stalled."), vb::vbOK,
                            QStringLiteral("10V cannot drive 500mA through 22.25R"));
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        // The expected box has been answered, and the count shows that no second one came up with
        // it.
        QCOMPARE(boxes.shown().size(), 1);
    }
    // The speed is held at 0, not worked on from the negative EMF.
    verifyTexts(printedTexts(*window.Picture1), {"= 0 revs/sec or 0 rpm"});
    // A redraw the user did not ask for says nothing.
    vb::test::MessageBoxResponder none;
    // The 10V is still in force during these redraws, so the condition for the warning still
    // holds; it must stay silent because no new value was entered.
    window.resize(window.width() + 30, window.height() + 20);
    vb::test::runPendingEvents();
    window.results();
    QVERIFY(none.shown().isEmpty());
}

// The sub-topic and index choose the field. The restrictedTo column is the value named in the
// message, and it is left empty where the entry is in range and must be taken without one.
void TestElectricalMachines::rangeLimits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::newRow("turns") << 1 << 0 << "40000"
                           << "32000"
                           << "32000";
    QTest::newRow("armature resistance") << 3 << 2 << "10"
                                         << "5R"
                                         << "5R";
    QTest::newRow("series resistance") << 3 << 3 << "250"
                                       << "200R"
                                       << "200R";
    // Below the limit of 200R the entry must come through unchanged, which shows that the limit is
    // not simply put in for every entry.
    QTest::newRow("series resistance in range") << 3 << 3 << "150"
                                                << ""
                                                << "150R";
    // A value taken as typed is still written in the field's own form, with two decimals and the
    // unit.
    QTest::newRow("velocity in its unit") << 0 << 2 << "12.5"
                                          << ""
                                          << "12.50Mtrs/sec";
}

void TestElectricalMachines::rangeLimits() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestElectricalMachines::aSpeedBeyondSixteenBitsIsHeldToItsRangeInWords() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + 1);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("32767")));
    vb::test::runPendingEvents();
    // 32767 is itself in range. A quarter turn then takes 60 / 32767 / 4 = 457.78µs, and 4 /
    // 0.00045778 gives about 8738V, shown as 8.74kV; the same working gives 800V at 3000
    // revolutions.
    verifyTexts(printedTexts(*window.Picture1), {"= 457.78µs", "= 8.74kV"});
    {
        // 40000 is more than a signed 16-bit number can hold, so the limit has to be applied
        // before the value is stored in one. The message must name 32767 in plain figures.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(
            QStringLiteral("Input range limited."), vb::vbOK,
            QStringLiteral("Your input value is out of range and has been restricted to 32767"));
        QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("40000")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.RevsPerMinute, 32767);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("32767"));
}

// At standstill a quarter turn takes no finite time: 0 revolutions are refused and the field
// and the drawing keep the speed in force.
void TestElectricalMachines::aStandstillIsRefused() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    ElectricalMachines& window = fixture.openPosition(MachinesPosition + 1);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    // The time of a quarter turn is worked by dividing by the speed, so a 0 must be stopped before
    // it gets there.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The stored value, the field and the workings are each looked at, since a refused entry could
    // still be left in one of them.
    QCOMPARE(window.values.RevsPerMinute, 3000);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("3000"));
    verifyTexts(printedTexts(*window.Calcbox), {"= 0.005s = 5ms", "= 800 = 800V"});
}

void TestElectricalMachines::screenshots() {
    korvane::test::TopicFixture<ElectricalMachines> fixture;
    // One fixture serves for the five pictures, so opening a sub-topic here also follows on from
    // another one.
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ElectricalMachines& window = fixture.openPosition(MachinesPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("electrical_machines_%1").arg(subTopic)));
    }
}

// The class is declared in this source file, so its generated moc code has to be included here
// after it.
KORVANE_TEST_MAIN(TestElectricalMachines)
#include "tst_electrical_machines.moc"
