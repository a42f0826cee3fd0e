// The machines window opened through the contents and worked through the value-entry dialog:
// the moment, the beam in equilibrium with its range limits, torque and the lever, the
// defaults restored at each set-up, the notes, and screenshots of each sub-topic.
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/motion_machines_optics/Machines.h"

#include <QTest>

namespace {

constexpr int MomentPosition = 340; // sub-topic 0 of the machines topic

using MachinesFixture = korvane::test::TopicFixture<Machines>;

bool shows(const Machines& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

bool calculationsShow(const Machines& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// Enters a value that the window corrects with an "Input range limited." box saying `message`.
bool enterExpectingLimit(Machines& window, int index, const QString& entry,
                         const QString& message) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// The centre of the yellow disc the addition of forces draws at its anchor.
QPointF anchorOfAddition(const Machines& window) {
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        if (circle.radius == 25)
            return circle.centre;
    return {-1, -1};
}

// Every line and text of the picture lies within it (to a unit: the root sign of a formula at
// the foot reaches a fraction beyond).
bool drawnWithinThePicture(const Machines& window) {
    const QRectF picture(-1, -1, window.Picture1->ScaleWidth() + 2,
                         window.Picture1->ScaleHeight() + 2);
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        if (!picture.contains(line.from) || !picture.contains(line.to)) {
            qWarning() << line.from << line.to << picture;
            return false;
        }
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (!picture.contains(QRectF(text.topLeft, QSizeF(text.width, text.height)))) {
            qWarning() << text.text << text.topLeft << text.width << text.height << picture;
            return false;
        }
    return true;
}

// Enters each "index=value" of `entries` in turn, letting the window redraw after each; false
// when the window does not take one.
bool enterEach(Machines& window, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (!vb::test::enterValue(window, parts[0].toInt(), parts[1]))
            return false;
        vb::test::runPendingEvents();
    }
    return true;
}

// An entry beyond any teaching use, as typed: the dialog takes no exponent.
const QString Huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));

const QString AtLeast =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");

} // namespace

class TestMachines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void momentOfForce();
    void beamInEquilibrium();
    void beamLimits();
    void torque();
    void lever();
    void leverLimits();
    void inclinedPlane();
    void inclineAngleLimits();
    void entriesOfNothingAreRefused_data();
    void entriesOfNothingAreRefused();
    void screwJack();
    void dualPulley();
    void singlePulley();
    void blockAndTackle();
    void wholeNumberEntries();
    void beltDrive();
    void gearing();
    void gearTrainWithIdler();
    void compoundGearTrain();
    void resolutionOfForces();
    void parallelogramOfForces();
    void additionOfForces();
    void triangleOfForces();
    void polygonOfForces();
    void slidersShiftTheDiagrams();
    void diagramsStayOnThePicture_data();
    void diagramsStayOnThePicture();
    void labelsStandApart_data();
    void labelsStandApart();
    void forceLabelsStandClearOfTheWheels_data();
    void forceLabelsStandClearOfTheWheels();
    void unusedForcesHaveNoLabels();
    void balancedForcesHaveNoDirection();
    void choosingAgainRestoresDefaults();
    void notes();
    void screenshots();
};

void TestMachines::momentOfForce() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Moment of Force."));
    QCOMPARE(ToolbarMask[Machines::FormNumber], 15);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("250N"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("50cm"));
    QVERIFY(window.InputLabel[1].Visible());
    QVERIFY(!window.InputLabel[2].Visible());
    QVERIFY(shows(window, QStringLiteral("Moment = 125N m")));
    QVERIFY(shows(window, QStringLiteral("50cm")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 125 = 125N m")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("80")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Moment = 200N m")));
}

void TestMachines::beamInEquilibrium() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Moments of Force in Equilibrium."));
    QVERIFY(window.InputLabel[4].Visible());
    QVERIFY(!window.InputLabel[5].Visible());
    QVERIFY(shows(window, QStringLiteral("The resultant forces are in balance.")));
    QVERIFY(shows(window, QStringLiteral("= 38N")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 9120N cm")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("250")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("The resultant forces are not in balance.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 9220 = 9220N cm")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 8740 = 8740N cm")));
}

void TestMachines::beamLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    // L1 must hold d1 + d2 = 380 cm.
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("300"), AtLeast + QStringLiteral("3.80m")));
    QCOMPARE(window.values.LengthL1, 380.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("3.80m"));
    QVERIFY(shows(window, QStringLiteral("L1 = 3.80m")));
    // d1 may take only what L1 leaves beside d2.
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("400"),
                                Restricted + QStringLiteral("2.40m")));
    QCOMPARE(window.values.DistanceD1, 240.0f);
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("200"),
                                Restricted + QStringLiteral("1.40m")));
    QCOMPARE(window.values.DistanceD2, 140.0f);
    // An entry inside the range passes without a box.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("500"), QString()));
    QCOMPARE(window.values.LengthL1, 500.0f);
}

void TestMachines::torque() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 2);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Torque."));
    QVERIFY(calculationsShow(
        window, QStringLiteral("Continuous Torque on Pulley A = 60 × 0.30 = 18 = 18N m")));
    QVERIFY(shows(window, QStringLiteral("30N")));
    QVERIFY(shows(window, QStringLiteral("= 30N")));
    // No radius B: no force on the rim can hold the torque.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("= undefined")));
    QVERIFY(calculationsShow(window, QStringLiteral("= undefined")));
    for (const QString& text : printedTexts(*window.Picture1))
        QVERIFY2(!text.contains(QStringLiteral("inf")), qPrintable(text));
}

void TestMachines::lever() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 3);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Simple Lever Mechanical Advantage."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("125g"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1m"));
    QVERIFY(shows(window, QStringLiteral("0.61N")));
    QVERIFY(shows(window, QStringLiteral("= 1.23N")));
    QVERIFY(shows(window, QStringLiteral("= 2")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 0.61 = 0.61N")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("1kg")));
    QVERIFY(shows(window, QStringLiteral("= 9.81N")));
}

void TestMachines::leverLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 3);
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("0.5"), AtLeast + QStringLiteral("1g")));
    QCOMPARE(window.values.LoadValue, 1.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1g"));
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("0"), AtLeast + QStringLiteral("1cm")));
    QCOMPARE(window.values.DistanceD2, 1.0f);
}

void TestMachines::inclinedPlane() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   The Inclined Plane."));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("256N"));
    QVERIFY(shows(window, QStringLiteral("Height of inclined = length of incline × "
                                         "Sin(incline angle) = 1.71m")));
    QVERIFY(shows(window, QStringLiteral("87.56N")));
    QVERIFY(shows(window, QStringLiteral("Length of incline 5m at 20°")));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("= 2.92")), 2);
    QVERIFY(calculationsShow(window, QStringLiteral("= 87.56 = 87.56N")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("30")));
    vb::test::runPendingEvents();
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("= 2")), 2);
    QVERIFY(shows(window, QStringLiteral("128N")));
}

void TestMachines::inclineAngleLimits() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 4);
    QVERIFY(
        enterExpectingLimit(window, 1, QStringLiteral("45"), Restricted + QStringLiteral("30°")));
    QCOMPARE(window.values.InclineAngle, 30.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("30°"));
    // No angle, no height: the incline is raised to 1 degree.
    QVERIFY(enterExpectingLimit(
        window, 1, QStringLiteral("0"),
        QStringLiteral(
            "Your input value is out of range and must be greater than or equal to 1°")));
    QCOMPARE(window.values.InclineAngle, 1.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1°"));
    QVERIFY(shows(window, QStringLiteral("Length of incline 5m at 1°")));
}

// A length or movement of nothing leaves a ratio of nothing to nothing: the entry is raised to
// 1cm with the range message, and the worked lines then use what the field shows.
void TestMachines::entriesOfNothingAreRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("worked");
    QTest::newRow("incline length") << 4 << 0 << "Height of inclined = 1 × 0.34 = 0.34cm";
    QTest::newRow("effort movement") << 7 << 0 << "Movement of load = 0.50cm";
}

void TestMachines::entriesOfNothingAreRefused() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, worked);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(
        enterExpectingLimit(window, index, QStringLiteral("0"), AtLeast + QStringLiteral("1cm")));
    QCOMPARE(window.InputLabel[index].Caption(), QStringLiteral("1cm"));
    QVERIFY2(shows(window, worked) || calculationsShow(window, worked),
             qPrintable(printedTexts(*window.Picture1).join('|') + " / " +
                        printedTexts(*window.Calcbox).join('|')));
}

void TestMachines::screwJack() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 5);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   The Screw Jack."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1.50cm"));
    QVERIFY(shows(window, QStringLiteral("3.14kN")));
    QVERIFY(shows(window, QStringLiteral("= 125.66")));
    QVERIFY(calculationsShow(window, QStringLiteral("Load = 25 × 125.66 = 3141.59 = 3.14kN")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("= undefined")));
    for (const QString& text : printedTexts(*window.Picture1) + printedTexts(*window.Calcbox))
        QVERIFY2(!text.contains(QStringLiteral("inf")), qPrintable(text));
}

void TestMachines::dualPulley() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 6);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Simple Dual Pulley."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("120kN"));
    QVERIFY(calculationsShow(window, QStringLiteral("= 60000 = 60kN")));
    QVERIFY(shows(window, QStringLiteral("= 60kN")));
    // The drawing keeps the effort it worked out.
    QCOMPARE(window.values.Effort, 60000.0f);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("= undefined")));
    QVERIFY(calculationsShow(window, QStringLiteral("= undefined")));
}

void TestMachines::singlePulley() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 7);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Single Pulley Block and Tackle."));
    QVERIFY(shows(window, QStringLiteral("Movement of Effort = 2.50m")));
    QVERIFY(shows(window, QStringLiteral("Movement of load = 1.25m")));
    QVERIFY(shows(window, QStringLiteral("= 2")));
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("600"), Restricted + QStringLiteral("5m")));
    QCOMPARE(window.values.EffortMovement, 500.0f);
    QVERIFY(shows(window, QStringLiteral("Movement of load = 2.50m")));
}

void TestMachines::blockAndTackle() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 8);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Multiple Pulley Block and Tackle."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("4"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("10kN"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 40kN")));
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("40kN")), 2);
    QVERIFY(shows(window, QStringLiteral("No. Pulleys = No. Ropes ÷ 2 = 2")));
    QVERIFY(calculationsShow(window, QStringLiteral("Load = 4 × 10000 = 40000 = 40kN")));
    QCOMPARE(window.values.LoadValue, 40000.0f);
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("20"), Restricted + QStringLiteral("12")));
    QCOMPARE(window.values.RopeCount, std::int16_t{12});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 120kN")));
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("1"), AtLeast + QStringLiteral("2")));
    QCOMPARE(window.values.RopeCount, std::int16_t{2});
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("= undefined")));
}

void TestMachines::wholeNumberEntries() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 8);
    // Too many ropes for an Integer are limited as entered, not dropped for the old value.
    QVERIFY(
        enterExpectingLimit(window, 0, QStringLiteral("40000"), Restricted + QStringLiteral("12")));
    QCOMPARE(window.values.RopeCount, std::int16_t{12});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("12"));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("6"), QString()));
    QCOMPARE(window.values.RopeCount, std::int16_t{6});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6"));
    QVERIFY(shows(window, QStringLiteral("Load = MA × Effort = 60kN")));
}

void TestMachines::beltDrive() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 9);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Simple Belt Drive."));
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("8cm"));
    QVERIFY(shows(window, QStringLiteral("= 0.63")));
    QVERIFY(shows(window, QStringLiteral("Driven = 187.50 r.p.m.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 187.50 r.p.m.")));
    // Diameters are whole centimetres, rounded halves to even; the field shows the one in force.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("6.5")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.DrivenDiameter, std::int16_t{6});
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("6cm"));
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("7.5")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.DrivenDiameter, std::int16_t{8});
    // A driver speed of 0 is accepted here.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("0"), QString()));
    QCOMPARE(window.values.DriverRpm, std::int16_t{0});
    // No driven pulley: the speed cannot be worked out.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Driven = undefined")));
    for (const QString& text : printedTexts(*window.Picture1) + printedTexts(*window.Calcbox))
        QVERIFY2(!text.contains(QStringLiteral("inf")), qPrintable(text));
}

void TestMachines::gearing() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 10);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Gearing."));
    QVERIFY(shows(window, QStringLiteral("= 0.50 : 1")));
    QVERIFY(shows(window, QStringLiteral("60 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("= 2 : 1")));
    QVERIFY(
        enterExpectingLimit(window, 1, QStringLiteral("70"), Restricted + QStringLiteral("60")));
    QCOMPARE(window.values.GearingDriverTeeth, std::int16_t{60});
    QVERIFY(enterExpectingLimit(window, 2, QStringLiteral("10"), AtLeast + QStringLiteral("15")));
    QCOMPARE(window.values.GearingDrivenTeeth, std::int16_t{15});
    QVERIFY(enterExpectingLimit(window, 0, QStringLiteral("0"), AtLeast + QStringLiteral("1")));
    QCOMPARE(window.values.GearingDriverRpm, std::int16_t{1});
}

void TestMachines::gearTrainWithIdler() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 11);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Gear Train with Idler."));
    QVERIFY(window.InputLabel[3].Visible());
    QVERIFY(shows(window, QStringLiteral("= 1.38 : 1")));
    QVERIFY(shows(window, QStringLiteral("Driven speed r.p.m. = Driver r.p.m × Speed Ratio = "
                                         "415.38 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("Idler 100")));
    // Limited as entered: too many teeth for an Integer are held to 250, not dropped.
    QVERIFY(enterExpectingLimit(window, 1, QStringLiteral("40000"),
                                Restricted + QStringLiteral("250")));
    QCOMPARE(window.values.DriverTeeth, std::int16_t{250});
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("250"));
    QVERIFY(enterExpectingLimit(
        window, 1, QStringLiteral("5"),
        QStringLiteral(
            "Your input value is out of range and must be greater than or equal to 10")));
    QCOMPARE(window.values.DriverTeeth, std::int16_t{10});
}

void TestMachines::compoundGearTrain() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 12);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Compound Gear Train."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("120"));
    QVERIFY(window.InputLabel[4].Visible());
    QVERIFY(shows(window, QStringLiteral("= 4.80 : 1")));
    QVERIFY(shows(window, QStringLiteral("= 25 r.p.m.")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 25 r.p.m.")));
    QVERIFY(shows(window, QStringLiteral("I1 100")));
    QVERIFY(shows(window, QStringLiteral("I2 50")));
}

void TestMachines::resolutionOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 13);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Resolution of Forces."));
    QVERIFY(!window.Slider1->Visible());
    QVERIFY(shows(window, QStringLiteral("Resultant 158.11N @ 18.43°")));
    QVERIFY(calculationsShow(window, QStringLiteral("= 158.11N")));
    // The two wide value pairs.
    QCOMPARE(window.InputLabel[1].Left(), vb::twipsToPixels(2050));
    // No horizontal component: the resultant points straight up.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Resultant 50N @ 90°")));
}

void TestMachines::parallelogramOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 14);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Parallelogram Forces."));
    QVERIFY(window.Slider1->Visible());
    QVERIFY(shows(window, QStringLiteral("Resultant = 9.71N @ -10.47°")));
    QVERIFY(calculationsShow(window, QStringLiteral("hcA = 7.50 × Cos 20 = 7.05")));
    QVERIFY(calculationsShow(window, QStringLiteral("vcB = 5 × Sin 300 = (-4.33)")));
    // Angles keep their sign here.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-20")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.AngleA, -20.0f);
}

void TestMachines::additionOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   The Addition of Forces."));
    QVERIFY(window.InputLabel[9].Visible());
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("F1 angle"));
    QCOMPARE(window.InputLabel[9].Left(), vb::twipsToPixels(50 + 1005 * 9));
    QVERIFY(calculationsShow(
        window, QStringLiteral("SUM hc = 10.04 + 27.57 + (-31.18) + (-18.79) + 25.28 = 12.92N")));
    QVERIFY(calculationsShow(window, QStringLiteral("hc F1 = Cos(48) × 15 = 10.04")));
    QVERIFY(shows(window, QStringLiteral("= 20.85N")));
    QVERIFY(shows(window, QStringLiteral("= -51.70°")));
    QVERIFY(shows(window, QStringLiteral("F1 = 15N @ 48°")));
    // A negative angle is kept as its magnitude.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-48")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.ForceAngle[0], 48.0f);
}

void TestMachines::triangleOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 16);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Triangle of Forces."));
    QCOMPARE(ToolbarMask[Machines::FormNumber], 7); // no calculations button
    QVERIFY(!window.Slider1->Visible());
    QVERIFY(window.InputLabel[5].Visible());
    QVERIFY(shows(window, QStringLiteral("F1 10N")));
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
}

void TestMachines::polygonOfForces() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 17);
    QCOMPARE(window.Caption(), QStringLiteral("MACHINES:   Polygon of Forces."));
    QVERIFY2(
        calculationsShow(
            window, QStringLiteral("SUM hc = 0 + (-20) + (-77.94) + 6.95 + 43.30 = (-47.69)N")),
        qPrintable(printedLine(*window.Calcbox)));
    QVERIFY(shows(window, QStringLiteral("= -140.44°")));
    QVERIFY(shows(window, QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = (-47.69)N")));
    QVERIFY(shows(window, QStringLiteral("= 61.85N")));
    QCOMPARE(qRound(window.values.InclineAngle * 100), -14044);
    // Setting up the incline gives its angle back.
    fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.values.InclineAngle, 20.0f);
}

void TestMachines::slidersShiftTheDiagrams() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    QCOMPARE(window.Slider1->Min(), -200);
    QCOMPARE(window.Slider2->Max(), 150);
    QCOMPARE(anchorOfAddition(window), QPointF(250, 150 * 1.28));
    // Moving a slider redraws at once, the figure shifted by the slider's value.
    window.Slider1->SetValue(-20);
    vb::test::runPendingEvents();
    QCOMPARE(anchorOfAddition(window), QPointF(230, 150 * 1.28));
    // As far as the figure stays on the picture, clear of the sliders and the formulas.
    window.Slider1->SetValue(-200);
    window.Slider2->SetValue(-150);
    vb::test::runPendingEvents();
    const QPointF held = anchorOfAddition(window);
    QVERIFY(held.x() < 230 && held.x() > 150);
    QVERIFY(held.y() < 150 * 1.28);
    QVERIFY2(drawnWithinThePicture(window), qPrintable(printedLine(*window.Picture1)));
    // Choosing the sub-topic again puts the sliders back.
    fixture.openPosition(MomentPosition + 15);
    QCOMPARE(window.Slider1->Value(), 0);
    QCOMPARE(window.Slider2->Value(), 0);
    QCOMPARE(anchorOfAddition(window), QPointF(250, 150 * 1.28));
}

void TestMachines::diagramsStayOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::newRow("gears of 50 and 25 teeth") << 10 << QStringList{"0=100", "1=50", "2=25"};
    QTest::newRow("gears of 60 teeth") << 10 << QStringList{"1=60", "2=60"};
    QTest::newRow("no horizontal component") << 13 << QStringList{"0=0"};
    QTest::newRow("a large vertical component") << 13 << QStringList{"1=5000"};
    QTest::newRow("forces pointing left") << 14 << QStringList{"0=5", "1=150", "2=5", "3=170"};
    QTest::newRow("one force of five")
        << 15 << QStringList{"0=30", "1=150", "2=0", "4=0", "6=0", "8=0"};
    QTest::newRow("five forces one way") << 17 << QStringList{"1=0", "3=0", "5=0", "7=0", "9=0"};
    QTest::newRow("torque without radius Ra") << 2 << QStringList{"1=0"};
    QTest::newRow("smallest effort movement") << 7 << QStringList{"0=1"};
    QTest::newRow("idler gear of 250 teeth") << 12 << QStringList{"2=250"};
    QTest::newRow("triangle with a huge force") << 16 << QStringList{"0=" + Huge};
    QTest::newRow("triangle without F2") << 16 << QStringList{"2=0"};
    QTest::newRow("triangle force along 360") << 16 << QStringList{"3=360"};
}

void TestMachines::labelsStandApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value", entered in order
    QTest::newRow("beam of huge length") << 1 << QStringList{"0=" + Huge};
    QTest::newRow("pivot at a tiny distance") << 1 << QStringList{"1=0.000001"};
    QTest::newRow("tiny horizontal component") << 13 << QStringList{"0=0.000001"};
    QTest::newRow("huge vertical component") << 13 << QStringList{"1=" + Huge};
    QTest::newRow("parallelogram without force A") << 14 << QStringList{"0=0"};
    QTest::newRow("parallelogram without force B") << 14 << QStringList{"2=0"};
    QTest::newRow("addition with one huge force") << 15 << QStringList{"0=" + Huge};
    QTest::newRow("addition with a force along 0") << 15 << QStringList{"3=0"};
    QTest::newRow("addition without F3") << 15 << QStringList{"4=0"};
    QTest::newRow("triangle with a huge force") << 16 << QStringList{"4=" + Huge};
    QTest::newRow("polygon with one huge force") << 17 << QStringList{"0=" + Huge};
    QTest::newRow("polygon with a tiny force") << 17 << QStringList{"0=0.000001"};
}

// However small or large one force or distance is beside the others, no label is printed
// over another: each keeps the rows of its glyphs (a line box less its leading) to itself.
void TestMachines::labelsStandApart() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
}

// Inputs the window accepts never take a diagram off the picture.
void TestMachines::diagramsStayOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    QVERIFY(enterEach(window, entries));
    QVERIFY2(drawnWithinThePicture(window), qPrintable(printedLine(*window.Picture1)));
}

void TestMachines::forceLabelsStandClearOfTheWheels_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("torque") << 2 << QStringList{"Force A", "Force B"};
    QTest::newRow("dual pulley") << 6 << QStringList{"Effort", "Load"};
}

// A force's name and size stand beside its arrow, outside every wheel, where no rope runs.
void TestMachines::forceLabelsStandClearOfTheWheels() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, labels);
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + subTopic);
    // The wheels: the largest circles, about one centre.
    double reach = 0;
    double centre = 0;
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        if (circle.radius > reach) {
            reach = circle.radius;
            centre = circle.centre.x();
        }
    QVERIFY(reach > 50);
    int found = 0;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (!labels.contains(text.text))
            continue;
        ++found;
        const QRectF box(text.topLeft, QSizeF(text.width, text.height));
        QVERIFY2(box.left() > centre + reach || box.right() < centre - reach,
                 qPrintable(text.text));
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            if (line.from.x() == line.to.x() && line.colour == vb::standardColour(0))
                QVERIFY2(line.from.x() < box.left() || line.from.x() > box.right(),
                         qPrintable(text.text));
    }
    QCOMPARE(found, labels.size());
}

// Forces of 0N, which the notes call unused, draw no arrow and no label.
void TestMachines::unusedForcesHaveNoLabels() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    for (const QString& entry : {QStringLiteral("2=0"), QStringLiteral("4=0"),
                                 QStringLiteral("6=0"), QStringLiteral("8=0")}) {
        const QStringList parts = entry.split(QLatin1Char('='));
        QVERIFY(vb::test::enterValue(window, parts[0].toInt(), parts[1]));
    }
    vb::test::runPendingEvents();
    const QString drawn = printedLine(*window.Picture1);
    QVERIFY2(!drawn.contains(QStringLiteral("0N @")), qPrintable(drawn));
    QVERIFY(shows(window, QStringLiteral("F1 = 15N @ 48°")));
    // The resultant is the one force: its label stands on its own line.
    const auto topOf = [&](const QString& prefix) {
        for (const vb::TextShape& text : window.Picture1->drawList().texts())
            if (text.text.startsWith(prefix))
                return text.topLeft.y();
        return -1.0;
    };
    QVERIFY(topOf(QStringLiteral("R = ")) > topOf(QStringLiteral("F1 = ")) + 5);
}

// Four equal forces a quarter turn apart balance: no resultant, no equilibrant, and the angle
// of a resultant of nothing has no value.
void TestMachines::balancedForcesHaveNoDirection() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 15);
    const QStringList entries{"0=10",  "1=0",  "2=10",  "3=90", "4=10",
                              "5=180", "6=10", "7=270", "8=0"};
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        QVERIFY(vb::test::enterValue(window, parts[0].toInt(), parts[1]));
    }
    vb::test::runPendingEvents();
    QVERIFY(calculationsShow(window, QStringLiteral("SUM hc = 10 + 0 + (-10) + 0 + 0 = 0N")));
    QVERIFY(calculationsShow(window, QStringLiteral("= undefined")));
    QVERIFY(shows(window, QStringLiteral("= undefined")));
    QVERIFY(!shows(window, QStringLiteral("Equilibrant")));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("R = ")));
    // Each force ends where its axis does: the axis's own label would be printed over the
    // force's, so only the force's stands.
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("F2 = 10N @ 90°")));
    for (const QString axis : {"0°", "90°", "180°", "270°"})
        QVERIFY2(!texts.contains(axis), qPrintable(axis));
}

void TestMachines::choosingAgainRestoresDefaults() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition + 1);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("250")));
    vb::test::runPendingEvents();
    // The lever shares d1 and d2 with the beam but starts from its own.
    fixture.openPosition(MomentPosition + 3);
    QCOMPARE(window.values.DistanceD1, 100.0f);
    QCOMPARE(window.values.DistanceD2, 200.0f);
    fixture.openPosition(MomentPosition + 1);
    QCOMPARE(window.values.DistanceD1, 240.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("2.40m"));
    QVERIFY(shows(window, QStringLiteral("The resultant forces are in balance.")));
    // The incline's load is a force, not the lever's mass.
    fixture.openPosition(MomentPosition + 4);
    QCOMPARE(window.values.LoadValue, 256.0f);
}

void TestMachines::notes() {
    MachinesFixture fixture;
    Machines& window = fixture.openPosition(MomentPosition);
    window.TheoryButton();
    QVERIFY(TopicNotes1.contains(QStringLiteral("moment of a force")));
    QVERIFY(TopicNotes2.contains(QStringLiteral("at 90° or perpendicular")));
    QVERIFY(TopicNotes3.isEmpty());
    QVERIFY(TopicNotes4.isEmpty());
    fixture.openPosition(MomentPosition + 2);
    window.TheoryButton();
    QVERIFY(TopicNotes3.contains(QStringLiteral("radius × 2")));
    QVERIFY(!TopicNotes4.isEmpty());
}

void TestMachines::screenshots() {
    MachinesFixture fixture;
    for (int subTopic = 0; subTopic <= 17; ++subTopic) {
        Machines& window = fixture.openPosition(MomentPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("machines_%1").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestMachines)
#include "tst_machines.moc"
