// The machines calculations as tables: moments, the beam in equilibrium, torque on two
// pulleys and the lever, with their worked lines and the cases without a finite result.
#include "common/format/number_format.h"
#include "topics/mensuration/held_operand.h"
#include "topics/motion_machines_optics/machines_calculations.h"

#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

class TestMachinesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void momentLine_data();
    void momentLine();
    void beam_data();
    void beam();
    void beamWorkedLines();
    void beamForcesAsTyped_data();
    void beamForcesAsTyped();
    void torque_data();
    void torque();
    void lever_data();
    void lever();
    void leverWorkedLines();
    void incline_data();
    void incline();
    void inclineWorkedLines();
    void inclineRatiosCarryTheirFigures_data();
    void inclineRatiosCarryTheirFigures();
    void screwJack_data();
    void screwJack();
    void dualPulley();
    void singlePulley_data();
    void singlePulley();
    void blockAndTackle_data();
    void blockAndTackle();
    void blockAndTackleWorkedLines();
    void beltDrive_data();
    void beltDrive();
    void gearing_data();
    void gearing();
    void gearsAreDrawnSmallerToFit_data();
    void gearsAreDrawnSmallerToFit();
    void figuresArePlacedWithinTheirBox();
    void figuresKeepClearOfTextCorners_data();
    void figuresKeepClearOfTextCorners();
    void labelRoomsLimitTheTravel_data();
    void labelRoomsLimitTheTravel();
    void revolutionsRatioHoldsAsPrinted();
    void gearTrains();
    void components_data();
    void components();
    void forceSums();
    void resultantFromPrintedSums_data();
    void resultantFromPrintedSums();
    void arctangentEndings_data();
    void arctangentEndings();
    void directions();
};

void TestMachinesCalculations::momentLine_data() {
    QTest::addColumn<float>("force");
    QTest::addColumn<float>("length");
    QTest::addColumn<QString>("flattened");
    QTest::newRow("defaults") << 250.0f << 50.0f
                              << "Moment (Newton metres) = 250 × 50/100 = 125 = 125N m";
    QTest::newRow("fractional torque keeps its digits")
        << 37.0f << 50.0f << "Moment (Newton metres) = 37 × 50/100 = 18.50 = 18.5N m";
    QTest::newRow("no length") << 250.0f << 0.0f
                               << "Moment (Newton metres) = 250 × 0/100 = 0 = 0N m";
    // The number before the torque shows the figures the torque shows: 0.50 is not 0.4995N m.
    QTest::newRow("a force of 0.999N")
        << 0.999f << 50.0f << "Moment (Newton metres) = 0.999 × 50/100 = 0.4995 = 0.4995N m";
    // Beyond a Single's range the moment is still a number.
    QTest::newRow("1E30N on 1E30cm")
        << 1e30f << 1e30f << "Moment (Newton metres) = 1E+30 × 1E+30/100 = 1E+58 = 1E+58N m";
}

void TestMachinesCalculations::momentLine() {
    QFETCH(float, force);
    QFETCH(float, length);
    QFETCH(QString, flattened);
    QCOMPARE(machinesMomentLine(force, length).flattened(), flattened);
}

void TestMachinesCalculations::beam_data() {
    QTest::addColumn<float>("lengthL1");
    QTest::addColumn<float>("d1");
    QTest::addColumn<float>("d2");
    QTest::addColumn<float>("f1");
    QTest::addColumn<float>("f2");
    QTest::addColumn<int>("pivotX");
    QTest::addColumn<int>("loadX");
    QTest::addColumn<float>("f3");
    QTest::addColumn<double>("clockwise");
    QTest::addColumn<double>("anticlockwise");
    QTest::addColumn<bool>("balanced");
    QTest::newRow("defaults balance") << 480.0f << 240.0f << 140.0f << 10.0f << 48.0f << 280 << 405
                                      << 38.0f << 9120.0 << 9120.0 << true;
    QTest::newRow("d1 moved") << 480.0f << 250.0f << 140.0f << 10.0f << 48.0f << 289 << 414 << 38.0f
                              << 9220.0 << 8740.0 << false;
    // 65 + 430 × 419 / 860 is 274.5, drawn at the even 274.
    QTest::newRow("half to even") << 860.0f << 419.0f << 0.0f << 10.0f << 48.0f << 274 << 274
                                  << 38.0f << 4190.0 << 16758.0 << false;
    QTest::newRow("pull larger than load") << 480.0f << 240.0f << 140.0f << 60.0f << 48.0f << 280
                                           << 405 << -12.0f << 21120.0 << -2880.0 << false;
    // The pivot at either end of L1 stands on the line of the pull there, F1's at x 65, F3's at
    // x 495.
    QTest::newRow("pivot under F1") << 480.0f << 0.0f << 140.0f << 10.0f << 48.0f << 65 << 190
                                    << 38.0f << 6720.0 << 18240.0 << false;
    QTest::newRow("pivot under F3") << 480.0f << 480.0f << 0.0f << 10.0f << 48.0f << 495 << 495
                                    << 38.0f << 4800.0 << 0.0 << false;
}

void TestMachinesCalculations::beam() {
    QFETCH(float, lengthL1);
    QFETCH(float, d1);
    QFETCH(float, d2);
    QFETCH(float, f1);
    QFETCH(float, f2);
    const MachinesEquilibrium e = machinesEquilibrium({lengthL1, d1, d2, f1, f2});
    QVERIFY(e.positionsDrawn);
    QTEST(int(e.pivotX), "pivotX");
    QTEST(int(e.loadX), "loadX");
    QTEST(e.f3, "f3");
    QTEST(e.clockwise, "clockwise");
    QTEST(e.anticlockwise, "anticlockwise");
    QTEST(e.balanced(), "balanced");
}

void TestMachinesCalculations::beamWorkedLines() {
    QStringList lines;
    for (const WorkedLine& line : machinesEquilibriumLines({}))
        lines.append(line.flattened());
    QCOMPARE(lines, QStringList({"F1 = 48 - 38 = 10 = 10N", "F2 = 10 + 38 = 48 = 48N",
                                 "F3 = 48 - 10 = 38 = 38N",
                                 "Clockwise Moment about pivot = 10 × 240 + 48 × 140 = 9120 = "
                                 "9120N cm",
                                 "Anti-Clockwise Moment = 38 × (480 - 240) = 9120 = 9120N cm"}));
    // A pull larger than the load: F3 is negative, a push, and reads with its sign throughout.
    const QList<WorkedLine> reversed = machinesEquilibriumLines({480, 240, 140, 60, 48});
    QCOMPARE(reversed.at(2).flattened(), QStringLiteral("F3 = 48 - 60 = (-12) = -12N"));
    QCOMPARE(reversed.at(4).flattened(),
             QStringLiteral("Anti-Clockwise Moment = (-12) × (480 - 240) = (-2880) = -2880N cm"));
    // A force lost in F3 (48 - 1E-30 is 48 even in double): no figures of F3 give F1 or F2
    // back, so F3 shows as rounded and the step says "≈", not "=" (48 - 48.00 is 0).
    QCOMPARE(machinesEquilibriumLines({480, 240, 140, 1e-30f, 48}).at(0).flattened(),
             QStringLiteral("F1 = 48 - 48.00 ≈ 1E-30 = 1E-30N"));
    QCOMPARE(machinesEquilibriumLines({480, 240, 140, 1e30f, 48}).at(1).flattened(),
             QStringLiteral("F2 = 1E+30 + (-1.000000E+30) ≈ 48 = 48N"));
    // Where F3 can be carried with the figures the step needs, the step stays "=".
    QCOMPARE(machinesEquilibriumLines({480, 240, 140, 1e30f, 48}).at(0).flattened(),
             QStringLiteral("F1 = 48 - (-1E+30) = 1E+30 = 1E+30N"));
    // The number before a moment shows the figures the moment shows: 2400.05 is not
    // 2400.048N cm.
    QCOMPARE(machinesEquilibriumLines({480, 240, 0.001f, 10, 48}).at(3).flattened(),
             QStringLiteral("Clockwise Moment about pivot = 10 × 240 + 48 × 0.001 = 2400.048 = "
                            "2400.048N cm"));
    QCOMPARE(machinesEquilibriumLines({380, 0.3016f, 171.8f, 0.3347f, 0.02598f}).at(4).flattened(),
             QStringLiteral("Anti-Clockwise Moment = (-0.30872) × (380 - 0.3016) = (-117.2205) = "
                            "-117.2205N cm"));
    // Moments beyond a Single's range are still numbers.
    QCOMPARE(machinesEquilibriumLines({1e30f, 240, 140, 10, 1e30f}).at(4).flattened(),
             QStringLiteral("Anti-Clockwise Moment = 1E+30 × (1E+30 - 240) = 1E+60 = 1E+60N cm"));
    QCOMPARE(
        machinesEquilibriumLines({1e30f, 240, 140, 1e30f, 48}).at(4).flattened(),
        QStringLiteral("Anti-Clockwise Moment = (-1E+30) × (1E+30 - 240) = (-1E+60) = -1E+60N cm"));
    // A beam of no length has no scale to place the pivot and the load on.
    const MachinesEquilibrium empty = machinesEquilibrium({0, 0, 0, 10, 48});
    QVERIFY(!empty.positionsDrawn);
    QCOMPARE(machinesNewtonCentimetres(18.5f), QStringLiteral("18.5N cm"));
}

// F3 is carried into the lines that give F1 and F2 back as the difference of the forces as
// typed: a force of 99999999999 (the Single 99999997952) reads as 100000000000, and F3 shows
// the figures the step needs (99999999990), not a Single's 99999997952.00.
void TestMachinesCalculations::beamForcesAsTyped_data() {
    QTest::addColumn<float>("f1");
    QTest::addColumn<float>("f2");
    QTest::addColumn<QString>("f1Line");
    QTest::addColumn<QString>("f2Line");
    QTest::newRow("a huge load") << 10.0f << 99999999999.0f
                                 << "F1 = 100000000000 - 99999999990 = 10 = 10N"
                                 << "F2 = 10 + 99999999990 = 100000000000 = 100000000kN";
    QTest::newRow("a huge pull") << 99999999999.0f << 48.0f
                                 << "F1 = 48 - (-99999999952) = 100000000000 = 100000000kN"
                                 << "F2 = 100000000000 + (-99999999952) = 48 = 48N";
}

void TestMachinesCalculations::beamForcesAsTyped() {
    QFETCH(float, f1);
    QFETCH(float, f2);
    const QList<WorkedLine> lines = machinesEquilibriumLines({480, 240, 140, f1, f2});
    QTEST(lines.at(0).flattened(), "f1Line");
    QTEST(lines.at(1).flattened(), "f2Line");
}

void TestMachinesCalculations::torque_data() {
    QTest::addColumn<float>("forceA");
    QTest::addColumn<float>("ra");
    QTest::addColumn<float>("rb");
    QTest::addColumn<float>("drawnA");
    QTest::addColumn<QString>("torqueLine");
    QTest::addColumn<QString>("forceLine");
    QTest::newRow("defaults") << 60.0f << 30.0f << 60.0f << 200.0f / 3
                              << "Continuous Torque on Pulley A = 60 × 0.30 = 18 = 18N m"
                              << "Force required on Pulley B to overcome A = 18/0.60 = 30 = 30N";
    QTest::newRow("equal radii") << 60.0f << 40.0f << 40.0f << 100.0f
                                 << "Continuous Torque on Pulley A = 60 × 0.40 = 24 = 24N m"
                                 << "Force required on Pulley B to overcome A = 24/0.40 = 60 = 60N";
    // One wheel alone would take all 200 units and run off the picture: it stops at 150.
    // Radii in metres carry the figures their results need: 0.067 × 60 would be 4.02.
    QTest::newRow("radii of fractions of a centimetre")
        << 60.0f << 6.725f << 12.07f << 200.0f * 6.725f / 18.795f
        << "Continuous Torque on Pulley A = 60 × 0.06725 = 4.035 = 4.035N m"
        << "Force required on Pulley B to overcome A = 4.035/0.1207 = 33.43 = 33.43N";
    // The torque a Single holds as 30000001024 is carried as the 30000000000 it stands for.
    QTest::newRow("a round huge force")
        << 99999999999.0f << 30.0f << 60.0f << 200.0f / 3
        << "Continuous Torque on Pulley A = 100000000000 × 0.30 = 30000000000 = 30000000000N m"
        << "Force required on Pulley B to overcome A = 30000000000/0.60 = 50000000000 = "
           "50000000kN";
    // Beyond a Single's range the torque and the force B are still numbers.
    QTest::newRow("1E30N on 1E30cm")
        << 1e30f << 1e30f << 60.0f << 150.0f
        << "Continuous Torque on Pulley A = 1E+30 × 1E+28 = 1E+58 = 1E+58N m"
        << "Force required on Pulley B to overcome A = 1E+58/0.60 = 1.666667E+58 = 1.666667E+58N";
    QTest::newRow("1E30N with Rb of 1E-30cm")
        << 1e30f << 30.0f << 1e-30f << 150.0f
        << "Continuous Torque on Pulley A = 1E+30 × 0.30 = 3E+29 = 3E+29N m"
        << "Force required on Pulley B to overcome A = 3E+29/1E-32 = 3E+61 = 3E+61N";
    QTest::newRow("no radius B") << 60.0f << 30.0f << 0.0f << 150.0f
                                 << "Continuous Torque on Pulley A = 60 × 0.30 = 18 = 18N m"
                                 << "Force required on Pulley B to overcome A = 18/0 = undefined";
    QTest::newRow("no radii") << 60.0f << 0.0f << 0.0f << 0.0f
                              << "Continuous Torque on Pulley A = 60 × 0 = 0 = 0N m"
                              << "Force required on Pulley B to overcome A = 0/0 = undefined";
}

void TestMachinesCalculations::torque() {
    QFETCH(float, forceA);
    QFETCH(float, ra);
    QFETCH(float, rb);
    QFETCH(float, drawnA);
    const MachinesTorque t = machinesTorque(forceA, ra, rb);
    QVERIFY(qAbs(t.drawnA - drawnA) < 1e-3f);
    QVERIFY(std::max(t.drawnA, t.drawnB) <= 150);
    if (ra + rb != 0 && std::max(t.drawnA, t.drawnB) < 150)
        QVERIFY(qAbs(t.drawnA + t.drawnB - 200) < 1e-3f);
    QCOMPARE(t.forceBDefined, rb != 0);
    const QList<WorkedLine> lines = machinesTorqueLines(forceA, ra, rb);
    QTEST(lines.at(0).flattened(), "torqueLine");
    QTEST(lines.at(1).flattened(), "forceLine");
}

void TestMachinesCalculations::lever_data() {
    QTest::addColumn<float>("load");
    QTest::addColumn<float>("d1");
    QTest::addColumn<float>("d2");
    QTest::addColumn<float>("weight");
    QTest::addColumn<float>("effort");
    QTest::addColumn<float>("ratio");
    QTest::newRow("defaults") << 125.0f << 100.0f << 200.0f << 1.22625f << 0.613125f << 2.0f;
    QTest::newRow("one kilogram") << 1000.0f << 100.0f << 100.0f << 9.81f << 9.81f << 1.0f;
    QTest::newRow("fulcrum near the effort")
        << 1000.0f << 300.0f << 100.0f << 9.81f << 29.43f << 1.0f / 3;
}

void TestMachinesCalculations::lever() {
    QFETCH(float, load);
    QFETCH(float, d1);
    QFETCH(float, d2);
    QFETCH(float, weight);
    QFETCH(float, effort);
    QFETCH(float, ratio);
    const MachinesLever lever = machinesLever(load, d1, d2);
    QVERIFY(qAbs(lever.weight - weight) < 1e-5f);
    QVERIFY(qAbs(lever.effort - effort) < 1e-4f);
    QVERIFY(qAbs(lever.distanceRatio - ratio) < 1e-6f);
    // The lever is always drawn 430 units long; only the fulcrum moves.
    QVERIFY(qAbs(lever.drawnD1 + lever.drawnD2 - 430) < 1e-3f);
    QVERIFY(qAbs(lever.drawnD1 - 430 * d1 / (d1 + d2)) < 1e-3f);
}

void TestMachinesCalculations::leverWorkedLines() {
    QStringList lines;
    for (const WorkedLine& line : machinesLeverLines(125, 100, 200))
        lines.append(line.flattened());
    QCOMPARE(lines, QStringList({"Downward Force of Load (Weight) = 125 × 9.81/1000 = 1.23N",
                                 "Effort = 1.226 × 100/200 = 0.61 = 0.61N",
                                 "Mechanical Advantage = 1.23/0.613 = 2", " or  200/100 = 2"}));
    // A huge load on a huge d1: the effort lies beyond a Single and is worked in double, so
    // that neither it nor the advantage reads undefined.
    const QList<WorkedLine> huge = machinesLeverLines(1e30f, 1e30f, 200);
    QCOMPARE(huge.at(1).flattened(),
             QStringLiteral("Effort = 9.81E+27 × 1E+30/200 = 4.905E+55 = 4.905E+55N"));
    QCOMPARE(huge.at(2).flattened(),
             QStringLiteral("Mechanical Advantage = 9.81E+27/4.905E+55 = 2E-28"));
}

void TestMachinesCalculations::incline_data() {
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("load");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("advantage");
    QTest::addColumn<float>("effort");
    QTest::newRow("defaults") << 500.0f << 20.0f << 256.0f << 171.01f << 2.9238f << 87.556f;
    // The steepest incline: the height is half the length, the effort half the load.
    QTest::newRow("thirty degrees") << 500.0f << 30.0f << 256.0f << 250.0f << 2.0f << 128.0f;
    // A height of exactly 0 is taken as 1.
    QTest::newRow("flat") << 500.0f << 0.0f << 256.0f << 1.0f << 500.0f << 0.512f;
}

void TestMachinesCalculations::incline() {
    QFETCH(float, length);
    QFETCH(float, angle);
    QFETCH(float, load);
    QFETCH(float, height);
    QFETCH(float, advantage);
    QFETCH(float, effort);
    const MachinesIncline incline = machinesIncline(length, angle, load);
    QVERIFY2(qAbs(incline.height - height) < 1e-2f, qPrintable(QString::number(incline.height)));
    QVERIFY(qAbs(incline.advantage - advantage) < 1e-3f);
    QVERIFY(incline.effortDefined);
    QVERIFY(qAbs(incline.effort - effort) < 1e-2f);
}

void TestMachinesCalculations::inclineWorkedLines() {
    const MachinesInclineLines lines = machinesInclineLines(500, 20, 256);
    // Worked in the length's centimetres, then shown in metres as a step of its own; the sine
    // shows the figures the centimetres need (500 × 0.342 is 171, not 171.01).
    QCOMPARE(lines.height.flattened(),
             QStringLiteral("Height of incline = 500 × 0.34202 = 171.01cm = 1.71m"));
    QCOMPARE(lines.advantage.flattened(),
             QStringLiteral("Mechanical Advantage = 256/87.56 = 2.92"));
    QCOMPARE(lines.advantageByLength.numerator, QStringLiteral("500"));
    QCOMPARE(lines.advantageByLength.denominator, QStringLiteral("171.01"));
    // 256 × 1/2.924 is 87.55: the advantage shows the figure more the effort needs.
    QCOMPARE(lines.effort.flattened(), QStringLiteral("Effort = 256 × 1/2.9238 = 87.56 = 87.56N"));
    // At 1° the sine shows the figures the height needs: 500 × 0.0175 is 8.75.
    QCOMPARE(machinesInclineLines(500, 1, 256).height.flattened(),
             QStringLiteral("Height of incline = 500 × 0.017452 = 8.73cm"));
    // An incline of no length gives no advantage and no effort to work out.
    const MachinesIncline none = machinesIncline(0, 20, 256);
    QVERIFY(!none.effortDefined);
    QCOMPARE(machinesInclineLines(0, 20, 256).effort.text, QStringLiteral(" = undefined"));
}

// Both ratios give the advantage as printed: the effort and the height they divide by are
// earlier results, carried with the advantage's figures ("1/0.34" gave 2.94, not 2.92).
void TestMachinesCalculations::inclineRatiosCarryTheirFigures_data() {
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("byLoad");
    QTest::addColumn<QString>("byLength");
    QTest::newRow("the shortest incline")
        << 1.0f << 20.0f << "Mechanical Advantage = 256/87.56 = 2.92"
        << "1/0.342 = 2.92";
    QTest::newRow("the shallowest incline")
        << 500.0f << 1.0f << "Mechanical Advantage = 256/4.468 = 57.30"
        << "500/8.726 = 57.30";
}

void TestMachinesCalculations::inclineRatiosCarryTheirFigures() {
    QFETCH(float, length);
    QFETCH(float, angle);
    QFETCH(QString, byLoad);
    QFETCH(QString, byLength);
    const MachinesInclineLines lines = machinesInclineLines(length, angle, 256);
    QCOMPARE(lines.advantage.flattened(), byLoad);
    const WorkedLine& ratio = lines.advantageByLength;
    QCOMPARE(ratio.numerator + u'/' + ratio.denominator + ratio.text, byLength);
}

void TestMachinesCalculations::screwJack_data() {
    QTest::addColumn<float>("pitch");
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("effort");
    QTest::addColumn<QString>("advantageLine");
    QTest::addColumn<QString>("loadLine");
    QTest::newRow("defaults")
        << 1.5f << 30.0f << 25.0f
        << "Mechanical Advantage = 2 × π × 30/1.50 = 125.66"
        // 25 × 125.664 is 3141.60: the advantage shows the figures the load needs.
        << "Load = 25 × 125.6637 = 3141.59 = 3.14kN";
    QTest::newRow("coarse thread")
        << 10.0f << 20.0f << 100.0f << "Mechanical Advantage = 2 × π × 20/10 = 12.57"
        << "Load = 100 × 12.5664 = 1256.64 = 1.26kN";
    // π and the pitch carry the figures of the advantage: 2 × 3.14 × 30/0.58 would be 325.
    QTest::newRow("a pitch of thousandths")
        << 0.578f << 30.0f << 25.0f << "Mechanical Advantage = 2 × π × 30/0.578 = 326.12"
        << "Load = 25 × 326.1169 = 8152.92 = 8.15kN";
    // A pitch typed as 99999999999 is carried as typed, not as the Single's 99999997952.
    QTest::newRow("a round huge pitch")
        << 99999999999.0f << 30.0f << 25.0f
        << "Mechanical Advantage = 2 × π × 30/100000000000 = 1.884956E-09"
        << "Load = 25 × 1.884956E-09 = 4.712389E-08 = 4.712389E-08N";
    // The advantage and the load are worked in double, and the load in kN restates the number
    // before it: the Single's own thousandth read 10471970000kN beside 10471980000000.
    QTest::newRow("a huge handle")
        << 1.5f << 99999999999.0f << 25.0f
        << "Mechanical Advantage = 2 × π × 100000000000/1.50 = 418879020478.64"
        << "Load = 25 × 418879020478.64 = 10471975511966 = 10471975511.97kN";
    // A Single's seven figures padded to two decimals (188495.50, 104719.80) are no result of
    // the printed numbers; the advantage is carried with the figures the load needs.
    QTest::newRow("a pitch of a thousandth")
        << 0.001f << 30.0f << 25.0f << "Mechanical Advantage = 2 × π × 30/0.001 = 188495.56"
        << "Load = 25 × 188495.559 = 4712388.98 = 4712.39kN";
    QTest::newRow("a handle of 10m")
        << 1.5f << 1000.0f << 25.0f << "Mechanical Advantage = 2 × π × 1000/1.50 = 4188.79"
        << "Load = 25 × 4188.7902 = 104719.76 = 104.72kN";
    QTest::newRow("no pitch") << 0.0f << 30.0f << 25.0f
                              << "Mechanical Advantage = 2 × π × 30/0 = undefined"
                              << "Load = 25 × undefined = undefined";
}

void TestMachinesCalculations::screwJack() {
    QFETCH(float, pitch);
    QFETCH(float, radius);
    QFETCH(float, effort);
    const QList<WorkedLine> lines = machinesScrewJackLines(pitch, radius, effort);
    QTEST(lines.at(0).flattened(), "advantageLine");
    QTEST(lines.at(1).flattened(), "loadLine");
    QCOMPARE(machinesScrewJack(pitch, radius, effort).defined, pitch != 0);
}

void TestMachinesCalculations::dualPulley() {
    const MachinesDualPulley pulley = machinesDualPulley(120000, 50, 25);
    QCOMPARE(pulley.effort, 60000.0);
    QVERIFY(qAbs(pulley.drawnA - 133.333f) < 1e-2f);
    QVERIFY(qAbs(pulley.drawnB - 66.667f) < 1e-2f);
    QCOMPARE(machinesDualPulleyLine(120000, 50, 25).flattened(),
             QStringLiteral("Effort = 120000 × 25/50 = 60000 = 60kN"));
    // Beyond a Single's range the effort is still a number.
    QCOMPARE(machinesDualPulleyLine(1e30f, 1e-30f, 25).flattened(),
             QStringLiteral("Effort = 1E+30 × 25/1E-30 = 2.5E+61 = 2.5E+61N"));
    // Equal radii are drawn at 100 each.
    QCOMPARE(machinesDualPulley(100, 40, 40).drawnA, 100.0f);
    // No radius for the effort: no effort can hold the load.
    const MachinesDualPulley none = machinesDualPulley(120000, 0, 25);
    QVERIFY(!none.defined);
    QCOMPARE(machinesDualPulleyLine(120000, 0, 25).text, QStringLiteral(" = undefined"));
    QCOMPARE(machinesDualPulley(120000, 0, 0).drawnA, 0.0f);
}

void TestMachinesCalculations::singlePulley_data() {
    QTest::addColumn<float>("movement");
    QTest::addColumn<float>("loadMovement");
    QTest::addColumn<float>("drawn");
    QTest::addColumn<int>("ropeTop");
    QTest::addColumn<int>("pulleyY");
    // 275 - 37.5 is 237.5, drawn at the even 238.
    QTest::newRow("defaults") << 250.0f << 125.0f << 75.0f << 80 << 238;
    QTest::newRow("at the limit") << 500.0f << 250.0f << 100.0f << 55 << 225;
    // Below 64 drawn units the load would hang out of the picture: small movements draw as 64.
    QTest::newRow("smallest movement") << 1.0f << 0.5f << 64.0f << 91 << 243;
    QTest::newRow("just drawn to scale") << 200.0f << 100.0f << 150.0f / 450 * 200 << 88 << 242;
    QTest::newRow("no movement") << 0.0f << 0.0f << 0.0f << 155 << 275;
    QTest::newRow("no scale") << -250.0f << -125.0f << 0.0f << 155 << 275;
}

void TestMachinesCalculations::singlePulley() {
    QFETCH(float, movement);
    const MachinesSinglePulley pulley = machinesSinglePulley(movement);
    QTEST(pulley.loadMovement, "loadMovement");
    QTEST(pulley.drawnMovement, "drawn");
    QTEST(int(pulley.ropeTop), "ropeTop");
    QTEST(int(pulley.pulleyY), "pulleyY");
    // One pair of ropes always halves the movement.
    QVERIFY(machinesSinglePulleyLine(movement).flattened().endsWith(QStringLiteral(" = 2")));
}

void TestMachinesCalculations::blockAndTackle_data() {
    QTest::addColumn<int>("ropes");
    QTest::addColumn<float>("load");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<QString>("count");
    QTest::newRow("defaults") << 4 << 40000.0f << 2 << 2 << 110
                              << "No. Pulleys = No. Ropes ÷ 2 = 2";
    QTest::newRow("two ropes") << 2 << 20000.0f << 1 << 1 << 118
                               << "No. Pulleys = No. Ropes ÷ 2 = 1";
    // Three supporting ropes need three pulleys: the odd one in the upper block.
    QTest::newRow("three ropes") << 3 << 30000.0f << 2 << 1 << 110
                                 << "No. Pulleys: upper 2, lower 1 (3 ropes)";
    QTest::newRow("eleven ropes") << 11 << 110000.0f << 6 << 5 << 90
                                  << "No. Pulleys: upper 6, lower 5 (11 ropes)";
    QTest::newRow("twelve ropes") << 12 << 120000.0f << 6 << 6 << 90
                                  << "No. Pulleys = No. Ropes ÷ 2 = 6";
}

void TestMachinesCalculations::blockAndTackle() {
    QFETCH(int, ropes);
    const MachinesBlockAndTackle tackle = machinesBlockAndTackle(std::int16_t(ropes), 10000);
    QVERIFY(tackle.defined);
    QCOMPARE(tackle.advantage, float(ropes));
    QTEST(tackle.load, "load");
    QTEST(int(tackle.upperPulleys), "upper");
    QTEST(int(tackle.lowerPulleys), "lower");
    QTEST(int(tackle.firstPulleyX), "firstX");
    QTEST(machinesPulleyCountText(std::int16_t(ropes)), "count");
}

void TestMachinesCalculations::blockAndTackleWorkedLines() {
    QStringList lines;
    for (const WorkedLine& line : machinesBlockAndTackleLines(4, 10000))
        lines.append(line.flattened());
    QCOMPARE(lines, QStringList({"MA = 4 × 10000/10000 = 4", "Load = 4 × 10000 = 40000 = 40kN",
                                 "MA = 40000/10000 = 4"}));
    // No effort lifts nothing, and the advantage cannot be worked out from it.
    const MachinesBlockAndTackle none = machinesBlockAndTackle(4, 0);
    QVERIFY(!none.defined);
    QCOMPARE(none.load, 0.0f);
    QCOMPARE(machinesBlockAndTackleLines(4, 0).at(0).text, QStringLiteral(" = undefined"));
    // The load line stops there: nothing is equal to a number after "undefined".
    QCOMPARE(machinesBlockAndTackleLines(4, 0).at(1).text, QStringLiteral("Load = undefined"));
}

void TestMachinesCalculations::beltDrive_data() {
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("driven");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("theta");
    QTest::addColumn<float>("a1");
    QTest::addColumn<float>("a2");
    QTest::addColumn<QString>("drivenSpeed");
    QTest::newRow("defaults") << 5 << 8 << 46.15f << 82.1f << 262.1f << 97.9f
                              << "Driven speed = 300 × 0.625 = 187.50 r.p.m.";
    // Equal pulleys: the difference is taken as 1.
    QTest::newRow("equal") << 8 << 8 << 60.0f << 89.7f << 89.7f << 270.3f
                           << "Driven speed = 300 × 1 = 300 r.p.m.";
    QTest::newRow("driver larger")
        << 8 << 5 << 73.85f << 82.1f << 82.1f << 277.9f << "Driven speed = 300 × 1.60 = 480 r.p.m.";
    QTest::newRow("no driven pulley") << 5 << 0 << 120.0f << 59.0f << 59.0f << 301.0f
                                      << "Driven speed = 300 × undefined = undefined";
}

void TestMachinesCalculations::beltDrive() {
    QFETCH(int, driver);
    QFETCH(int, driven);
    QFETCH(float, r1);
    QFETCH(float, theta);
    QFETCH(float, a1);
    QFETCH(float, a2);
    const MachinesBeltDrive belt =
        machinesBeltDrive(300, std::int16_t(driver), std::int16_t(driven));
    QVERIFY(belt.drawn);
    QVERIFY(qAbs(belt.driverRadius - r1) < 0.01f);
    QVERIFY(qAbs(belt.driverRadius + belt.drivenRadius - 120) < 1e-3f);
    QVERIFY2(qAbs(belt.tangentAngle - theta) < 0.05f,
             qPrintable(QString::number(belt.tangentAngle)));
    QVERIFY(qAbs(belt.leaveAngle1 - a1) < 0.05f);
    QVERIFY(qAbs(belt.leaveAngle2 - a2) < 0.05f);
    QCOMPARE(belt.defined, driven != 0);
    QTEST(machinesBeltDriveLines(300, std::int16_t(driver), std::int16_t(driven)).drivenSpeed.text,
          "drivenSpeed");
    // Two pulleys of no size have no scale to be drawn at.
    QVERIFY(!machinesBeltDrive(300, 0, 0).drawn);
    // The driven speed over the driver's carries the relative speed's figures.
    const MachinesBeltDriveLines slow = machinesBeltDriveLines(300, 5, 32767);
    QCOMPARE(slow.speedFraction.numerator, QStringLiteral("0.04577776"));
    QCOMPARE(slow.relativeSpeedText, QStringLiteral(" = 0.0001525925"));
    // The driven speed carries the figures the relative speed needs: 1228762/300 is 4095.87,
    // 1228762.50/300 the 4095.88 that 32767/8 gives; the speed shows them throughout.
    const MachinesBeltDriveLines fast = machinesBeltDriveLines(300, 32767, 8);
    QCOMPARE(fast.speedFraction.numerator, QStringLiteral("1228762.50"));
    QCOMPARE(fast.relativeSpeedText, QStringLiteral(" = 4095.88"));
    QCOMPARE(fast.drivenSpeed.text,
             QStringLiteral("Driven speed = 300 × 4095.875 = 1228762.50 r.p.m."));
}

void TestMachinesCalculations::gearing_data() {
    QTest::addColumn<int>("driverTeeth");
    QTest::addColumn<int>("drivenTeeth");
    QTest::addColumn<int>("driverX");
    QTest::addColumn<int>("drivenX");
    QTest::addColumn<QString>("drivenLine");
    QTest::addColumn<QString>("revolutions");
    QTest::newRow("defaults") << 20 << 40 << 215 << 425 << "Driven Gear r.p.m = 120 × 20/40 = 60"
                              << " = 0.50 : 1";
    // A driver of 40 teeth would reach down over the formulas: both wheels are drawn smaller.
    QTest::newRow("driver larger")
        << 40 << 20 << 170 << 343 << "Driven Gear r.p.m = 120 × 40/20 = 240"
        << " = 2 : 1"; // 1/0.50: the driven gear turns twice to the driver's once
    QTest::newRow("equal") << 30 << 30 << 180 << 390 << "Driven Gear r.p.m = 120 × 30/30 = 120"
                           << " = 1 : 1";
    // 1/2.67 works out to 0.375: "0.38" would not follow from the ratio as printed.
    QTest::newRow("driven 8/3 of the driver")
        << 15 << 40 << 232 << 425 << "Driven Gear r.p.m = 120 × 15/40 = 45"
        << " = 0.375 : 1";
}

void TestMachinesCalculations::gearing() {
    QFETCH(int, driverTeeth);
    QFETCH(int, drivenTeeth);
    const MachinesGearing g =
        machinesGearing(120, std::int16_t(driverTeeth), std::int16_t(drivenTeeth));
    QTEST(int(g.driverX), "driverX");
    QTEST(int(g.drivenX), "drivenX");
    const QList<WorkedLine> lines =
        machinesGearingLines(120, std::int16_t(driverTeeth), std::int16_t(drivenTeeth));
    QTEST(lines.at(0).flattened(), "drivenLine");
    QTEST(machinesRevolutionsRatio(std::int16_t(driverTeeth), std::int16_t(drivenTeeth)),
          "revolutions");
    // The revolutions ratio line ends with the text above after 1 over the velocity ratio.
    QCOMPARE(lines.at(2).label, QStringLiteral("Revolutions Ratio"));
    QCOMPARE(lines.at(2).numerator, QStringLiteral("1"));
    // The velocity ratio, with the figures the step needs to give the ratio printed.
    const QString revolutionsNumber =
        machinesRevolutionsRatio(std::int16_t(driverTeeth), std::int16_t(drivenTeeth))
            .mid(3)
            .chopped(4);
    QVERIFY2(WorksOutAs(1 / ValueAsPrinted(lines.at(2).denominator), revolutionsNumber),
             qPrintable(lines.at(2).denominator + " for " + revolutionsNumber));
    QTEST(lines.at(2).text, "revolutions");
}

// 23 driven teeth to 17: 1/1.35 would be 0.741, so the velocity ratio under the 1 is carried
// as 1.353 to give the 0.739 the teeth give.
void TestMachinesCalculations::revolutionsRatioHoldsAsPrinted() {
    const QList<WorkedLine> lines = machinesGearingLines(7, 17, 23);
    QCOMPARE(lines.at(2).flattened(), QStringLiteral("Revolutions Ratio = 1/1.353 = 0.739 : 1"));
}

void TestMachinesCalculations::gearTrains() {
    const MachinesGearTrain idler = machinesIdlerTrain(300, 180, 100, 130);
    QCOMPARE(idler.radii, QList<std::int16_t>({88, 49, 63}));
    // The speed ratio is driver r.p.m. to driven r.p.m., as on the other gear pages: the
    // driven teeth over the driver teeth.
    QVERIFY(qAbs(idler.speedRatio - 0.72222f) < 1e-5f);
    QVERIFY(qAbs(idler.drivenRpm - 415.38f) < 0.01f);
    const QList<WorkedLine> idlerLines = machinesIdlerTrainLines(300, 180, 100, 130);
    QCOMPARE(idlerLines.at(0).flattened(), QStringLiteral("Speed Ratio = 130/180 = 0.72"));
    // The ratio carries the figures the driven speed needs: 300 ÷ 0.72222 is 415.39, where the
    // teeth give 415.38.
    QCOMPARE(idlerLines.at(1).flattened(),
             QStringLiteral("Driven speed r.p.m. = 300 ÷ 0.722222 = 415.38"));
    QCOMPARE(machinesIdlerTrainLines(300, 250, 100, 130).at(1).flattened(),
             QStringLiteral("Driven speed r.p.m. = 300 ÷ 0.52 = 576.92"));
    // Whatever the idler, equal driver and driven wheels turn at one speed.
    QCOMPARE(machinesIdlerTrain(300, 60, 200, 60).drivenRpm, 300.0f);

    const MachinesGearTrain compound = machinesCompoundTrain(120, 25, 100, 50, 60);
    QCOMPARE(compound.radii, QList<std::int16_t>({21, 85, 43, 51}));
    QVERIFY(qAbs(compound.speedRatio - 4.8f) < 1e-5f);
    QVERIFY(qAbs(compound.drivenRpm - 25) < 1e-4f);
    const MachinesCompoundLines lines = machinesCompoundTrainLines(120, 25, 100, 50, 60);
    QCOMPARE(lines.speeds.denominator, QStringLiteral("25"));
    QCOMPARE(lines.ratio, QStringLiteral(" = 4.80"));
    QCOMPARE(lines.drivenSpeed.flattened(), QStringLiteral("Driven speed = 120/4.80 = 25 r.p.m."));
    // A slow driver: the driven speed is carried into the ratio with the figures it needs,
    // where 1/0.21 would be 4.76 and 1/0.208 4.81.
    QCOMPARE(machinesCompoundTrainLines(1, 25, 100, 50, 60).speeds.denominator,
             QStringLiteral("0.2083"));
    // 7 r.p.m.: 7/1.46 would be 4.79, and 7/4.80 is 1.46 only to three figures.
    const MachinesCompoundLines slow = machinesCompoundTrainLines(7, 25, 100, 50, 60);
    QCOMPARE(slow.speeds.denominator, QStringLiteral("1.458"));
    QCOMPARE(slow.drivenSpeed.flattened(), QStringLiteral("Driven speed = 7/4.80 = 1.46 r.p.m."));
    // A train with no teeth at all has nothing to draw or work out.
    QVERIFY(machinesCompoundTrain(120, 0, 0, 0, 0).radii.isEmpty());
    QVERIFY(!machinesCompoundTrain(120, 0, 0, 0, 0).defined);
}

void TestMachinesCalculations::components_data() {
    QTest::addColumn<float>("force");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("hc");
    QTest::addColumn<float>("vc");
    // Straight up is exactly 0 across and the whole force up, and so on round the axes.
    QTest::newRow("up") << 10.0f << 90.0f << 0.0f << 10.0f;
    QTest::newRow("down") << 10.0f << 270.0f << 0.0f << -10.0f;
    QTest::newRow("right") << 10.0f << 0.0f << 10.0f << 0.0f;
    QTest::newRow("left") << 10.0f << 180.0f << -10.0f << 0.0f;
    QTest::newRow("210 degrees") << 36.0f << 210.0f << -31.18f << -18.0f;
    QTest::newRow("seventy up") << 70.0f << 90.0f << 0.0f << 70.0f;
    QTest::newRow("10.037 to 10.04, not down") << 15.0f << 48.0f << 10.04f << 11.15f;
}

void TestMachinesCalculations::components() {
    QFETCH(float, force);
    QFETCH(float, angle);
    QTEST(machinesHorizontalComponent(force, angle), "hc");
    QTEST(machinesVerticalComponent(force, angle), "vc");
    // Nothing is never written "-0".
    QVERIFY(!std::signbit(machinesHorizontalComponent(force, angle)) ||
            machinesHorizontalComponent(force, angle) != 0);
}

void TestMachinesCalculations::forceSums() {
    // Four equal forces a quarter turn apart balance exactly.
    const float balanced[5] = {10, 10, 10, 10, 0};
    const float quarters[5] = {0, 90, 180, 270, 0};
    QCOMPARE(machinesForceSum(balanced, quarters).resultant, 0.0f);

    const float forces[5] = {15, 28, 36, 20, 33};
    const float angles[5] = {48, 10, 210, 160, 320};
    const MachinesForceSum sum = machinesForceSum(forces, angles);
    QVERIFY(qAbs(sum.sumHorizontal - 12.92f) < 1e-4f);
    QVERIFY(qAbs(sum.sumVertical + 16.36f) < 1e-4f);
    QVERIFY(qAbs(sum.resultant - 20.85f) < 5e-3f);
    const MachinesForceSumLines lines = machinesForceSumLines(forces, angles);
    QCOMPARE(lines.horizontal.at(0), QStringLiteral("hc F1 = Cos(48) × 15 = 10.04"));
    QCOMPARE(lines.sumHorizontal,
             QStringLiteral("SUM hc = 10.04 + 27.57 + (-31.18) + (-18.79) + 25.28 = 12.92N"));
    QCOMPARE(lines.resultant, QStringLiteral(" = 20.85N"));
    QCOMPARE(lines.angle, QStringLiteral(" = -51.70°"));

    // The polygon's defaults: the resultant points down and to the left.
    const float polygon[5] = {70, 20, 90, 40, 50};
    const float polygonAngles[5] = {90, 180, 210, 280, 330};
    const MachinesForceSumLines polygonLines = machinesForceSumLines(polygon, polygonAngles);
    // The sum is that of the components as printed (the components in full add to -47.6955,
    // which would print -47.70 beside terms that add to -47.69).
    QCOMPARE(polygonLines.sumHorizontal,
             QStringLiteral("SUM hc = 0 + (-20) + (-77.94) + 6.95 + 43.30 = -47.69N"));
    QCOMPARE(polygonLines.angle, QStringLiteral(" - 180° = -140.44°"));
    QCOMPARE(polygonLines.resultant, QStringLiteral(" = 61.85N"));

    // Terms of 9.85, 9.40, 8.66, 7.66 and 6.43 add to 42, though the components in full add to
    // 41.99; and -10.04, 27.57, -31.18, -18.79 and 25.28 to -7.16 (in full -7.15).
    const float tens[5] = {10, 10, 10, 10, 10};
    const float tensAngles[5] = {10, 20, 30, 40, 50};
    QCOMPARE(machinesForceSumLines(tens, tensAngles).sumHorizontal,
             QStringLiteral("SUM hc = 9.85 + 9.40 + 8.66 + 7.66 + 6.43 = 42N"));
    const float turned[5] = {-132, 10, 210, 160, 320};
    const MachinesForceSumLines turnedLines = machinesForceSumLines(forces, turned);
    QCOMPARE(turnedLines.sumHorizontal,
             QStringLiteral("SUM hc = (-10.04) + 27.57 + (-31.18) + (-18.79) + 25.28 = -7.16N"));
    QCOMPARE(turnedLines.rootTerm, QStringLiteral("(-7.16)² + (-38.66)²"));
    QCOMPARE(turnedLines.resultant, QStringLiteral(" = 39.32N"));
}

void TestMachinesCalculations::resultantFromPrintedSums_data() {
    QTest::addColumn<QList<float>>("forces");
    QTest::addColumn<QList<float>>("angles");
    QTest::addColumn<QString>("resultant");
    QTest::addColumn<QString>("angle");
    // The printed components sum to -47.69 and -39.39 (the components in full to -47.70), and
    // the resultant is worked from those sums: 61.85N at -140.44°, where the components in
    // full give 61.86N at -140.45°. The arctangent of the sums alone lies within 90° of 0: a
    // resultant pointing left is half a turn from it.
    QTest::newRow("polygon defaults")
        << QList<float>{70, 20, 90, 40, 50} << QList<float>{90, 180, 210, 280, 330} << " = 61.85N"
        << " - 180° = -140.44°";
    // Equal forces 10° apart: the printed components sum to 42 (41.99 in full) and 24.25, and
    // the direction worked from them is 29.9973°, not quite the middle force's 30°.
    QTest::newRow("equal forces 10° apart")
        << QList<float>{10, 10, 10, 10, 10} << QList<float>{10, 20, 30, 40, 50} << " = 48.50N"
        << " = 30.00°";
    // tan-1 of 15/(-25.98), turned, is 150.0002°.
    QTest::newRow("one force at 150°")
        << QList<float>{30, 0, 0, 0, 0} << QList<float>{150, 10, 210, 160, 320} << " = 30N"
        << " + 180° = 150.00°";
    QTest::newRow("one force straight left")
        << QList<float>{30, 0, 0, 0, 0} << QList<float>{180, 10, 210, 160, 320} << " = 30N"
        << " + 180° = 180°";
    // The sum of no horizontal components divides nothing: the ratio has no value, the
    // direction is straight down.
    QTest::newRow("one force straight down")
        << QList<float>{30, 0, 0, 0, 0} << QList<float>{270, 10, 210, 160, 320} << " = 30N"
        << " = undefined; straight down: ø = -90°";
    // Components summed in newtons give a resultant in newtons, shown in kilonewtons as a step
    // of its own ("= 12.35kN" straight after the sums in N is no step a learner can work).
    QTest::newRow("a resultant of kilonewtons")
        << QList<float>{12345, 0, 0, 0, 0} << QList<float>{0, 10, 210, 160, 320}
        << " = 12345N = 12.35kN"
        << " = 0°";
    // The half turn follows the printed sums: a huge force straight up beside a small one
    // pointing left is turned, though its direction rounds to 90°.
    QTest::newRow("huge force up, small one left")
        << QList<float>{1e30f, 20, 0, 0, 0} << QList<float>{90, 180, 210, 160, 320} << " = 1E+30N"
        << " + 180° = 90°";
    // A negative angle is the same direction as its turn: -132° is 228°.
    QTest::newRow("-132° is 228°")
        << QList<float>{15, 28, 36, 20, 33} << QList<float>{-132, 10, 210, 160, 320} << " = 39.32N"
        << " - 180° = -100.49°";
    QTest::newRow("228°") << QList<float>{15, 28, 36, 20, 33}
                          << QList<float>{228, 10, 210, 160, 320} << " = 39.32N"
                          << " - 180° = -100.49°";
}

void TestMachinesCalculations::resultantFromPrintedSums() {
    QFETCH(QList<float>, forces);
    QFETCH(QList<float>, angles);
    float f[5];
    float a[5];
    for (int i = 0; i < 5; ++i) {
        f[i] = forces.at(i);
        a[i] = angles.at(i);
    }
    const MachinesForceSumLines lines = machinesForceSumLines(f, a);
    QTEST(lines.resultant, "resultant");
    QTEST(lines.angle, "angle");
    // The step holds as printed: tan-1 of the printed sums, turned as the line says, is the
    // direction to within the sums' rounding.
    const MachinesForceSum sum = machinesForceSum(f, a);
    // So does the resultant's: it is the root of the printed sums' squares.
    const double rootOfSums = std::hypot(double(sum.sumHorizontal), double(sum.sumVertical));
    QVERIFY2(qAbs(rootOfSums - sum.resultant) <= 1e-6 * sum.resultant,
             qPrintable(QString::number(rootOfSums, 'f', 4)));
    if (sum.sumHorizontal != 0) {
        double worked = qRadiansToDegrees(std::atan(double(sum.sumVertical) / sum.sumHorizontal));
        if (lines.angle.startsWith(QStringLiteral(" + 180°")))
            worked += 180;
        else if (lines.angle.startsWith(QStringLiteral(" - 180°")))
            worked -= 180;
        QVERIFY2(qAbs(worked - sum.angle) < 0.05, qPrintable(QString::number(worked)));
    }
}

void TestMachinesCalculations::arctangentEndings_data() {
    QTest::addColumn<float>("horizontal");
    QTest::addColumn<float>("vertical");
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QString>("ending");
    QTest::newRow("right, up") << 10.0f << 5.0f << 26.57f << " = 26.57°";
    QTest::newRow("left, up") << -10.0f << 5.0f << 153.43f << " + 180° = 153.43°";
    QTest::newRow("left, down") << -10.0f << -5.0f << -153.43f << " - 180° = -153.43°";
    QTest::newRow("straight left") << -10.0f << 0.0f << 180.0f << " + 180° = 180°";
    // A hair below the axis, far to the left: the direction is held at 180°, not -180°, and
    // the turn goes with it.
    QTest::newRow("left, a hair down") << -1e30f << -39.39f << 180.0f << " + 180° = 180°";
    QTest::newRow("straight up") << 0.0f << 50.0f << 90.0f << " = undefined; straight up: ø = 90°";
    QTest::newRow("straight down")
        << 0.0f << -50.0f << -90.0f << " = undefined; straight down: ø = -90°";
    QTest::newRow("no force") << 0.0f << 0.0f << 0.0f << " = undefined";
}

// What follows tan-1 vc/hc: the half turn of a force pointing left, and "undefined" for a
// ratio over a zero hc.
void TestMachinesCalculations::arctangentEndings() {
    QFETCH(float, horizontal);
    QFETCH(float, vertical);
    QFETCH(float, degrees);
    const QString angle =
        horizontal == 0 && vertical == 0 ? QStringLiteral("undefined") : FormatAngle(degrees);
    QTEST(machinesArctangentEnding(horizontal, vertical, degrees, angle), "ending");
}

void TestMachinesCalculations::directions() {
    QCOMPARE(machinesDirection(0, 50), 90.0f);
    QCOMPARE(machinesDirection(0, 0), 0.0f);
    QCOMPARE(machinesDirection(-1, 0), 180.0f); // never -180
    QCOMPARE(machinesDirection(-5, 5), 135.0f);
    const MachinesResolution r = machinesResolution(150, 50);
    QCOMPARE(r.scale, 1.5f);
    QVERIFY(qAbs(r.resultant - 158.1139f) < 1e-3f);
    QVERIFY(qAbs(r.angle - 18.4349f) < 1e-3f);
    QCOMPARE(machinesResolution(0, 0).scale, 0.0f);
    // Forces near the top of single precision square past it: the resultant is still worked
    // out, not left infinite ("undefined").
    QCOMPARE(machinesResolution(1e30f, 150).resultant, 1e30f);
    QVERIFY(qAbs(machinesResolution(1e30f, 1e30f).resultant / 1.41421356e30f - 1) < 1e-6f);
    const float sizes[5] = {1e30f, 20, 0, 0, 0};
    const float angles[5] = {90, 180, 0, 0, 0};
    QVERIFY(std::isfinite(machinesForceSum(sizes, angles).resultant));
    QVERIFY(std::isfinite(machinesParallelogram(1e30f, 20, 1e30f, 300).resultant));
    const MachinesParallelogram p = machinesParallelogram(7.5f, 20, 5, 300);
    QVERIFY(qAbs(p.resultant - 9.71f) < 5e-3f);
    // Worked from the printed components: tan-1 (2.57 + (-4.33))/(7.05 + 2.50) is -10.44°
    // (the components in full give -10.47°).
    QVERIFY(qAbs(p.angle + 10.44f) < 5e-3f);
    QCOMPARE(QStringList({p.cosA, p.sinA, p.cosB, p.sinB}),
             QStringList({"7.05", "2.57", "2.50", "(-4.33)"}));
}

void TestMachinesCalculations::gearsAreDrawnSmallerToFit_data() {
    QTest::addColumn<int>("driverTeeth");
    QTest::addColumn<int>("drivenTeeth");
    QTest::addColumn<float>("scale");
    QTest::newRow("20 and 40 at full size") << 20 << 40 << 1.0f;
    QTest::newRow("a driver of 50 reaches 125") << 50 << 25 << 125.0f / 187;
    QTest::newRow("a driven wheel of 60 reaches 152") << 15 << 60 << 152.0f / 222;
}

// The driver stays above the formulas (125 units) and the driven wheel within the picture
// (152), and the two still meet at x 285.
void TestMachinesCalculations::gearsAreDrawnSmallerToFit() {
    QFETCH(int, driverTeeth);
    QFETCH(int, drivenTeeth);
    QFETCH(float, scale);
    const MachinesGearing g =
        machinesGearing(100, std::int16_t(driverTeeth), std::int16_t(drivenTeeth));
    QVERIFY(std::abs(g.drawnScale - scale) < 1e-4);
    QVERIFY(machinesGearRadius(std::int16_t(driverTeeth)) * g.drawnScale <= 125.01f);
    QVERIFY(machinesGearRadius(std::int16_t(drivenTeeth)) * g.drawnScale <= 152.01f);
    QVERIFY(std::abs(285 - 3.5 * driverTeeth * g.drawnScale - g.driverX) <= 0.5);
    QVERIFY(std::abs(285 + 3.5 * drivenTeeth * g.drawnScale - g.drivenX) <= 0.5);
}

void TestMachinesCalculations::figuresArePlacedWithinTheirBox() {
    const QRectF box(QPointF(0, 0), QPointF(100, 100));
    const QRectF labels(QPointF(0, 0), QPointF(120, 100));
    // A figure that fits stands where it is wanted, or as near as keeps it in the box.
    const QList<MachinesFigurePoint> small{{.scaled = {20, -20}, .fixed = {}}};
    QCOMPARE(machinesPlaceFigure(small, {50, 50}, box, labels).origin, QPointF(50, 50));
    QCOMPARE(machinesPlaceFigure(small, {-50, 10}, box, labels).origin, QPointF(0, 20));
    QCOMPARE(machinesPlaceFigure(small, {50, 50}, box, labels).scale, 1.0f);
    // A figure larger than the box is drawn smaller.
    const QList<MachinesFigurePoint> large{{.scaled = {300, 0}, .fixed = {}}};
    const MachinesPlacement shrunk = machinesPlaceFigure(large, {0, 50}, box, labels);
    QVERIFY(300 * shrunk.scale <= 100);
    QVERIFY(300 * shrunk.scale > 90);
    // A label keeps the figure back from the edge where there is room for both.
    QList<MachinesFigurePoint> labelled = small;
    labelled.append({.scaled = {20, -20}, .fixed = {40, 0}, .label = true});
    QCOMPARE(machinesPlaceFigure(labelled, {75, 50}, box, labels).origin, QPointF(60, 50));
    // A point beyond single precision is left out rather than leaving no place at all.
    QList<MachinesFigurePoint> huge = small;
    huge.append({.scaled = {std::numeric_limits<double>::infinity(), 0}, .fixed = {}});
    QCOMPARE(machinesPlaceFigure(huge, {50, 50}, box, labels).origin, QPointF(50, 50));
}

void TestMachinesCalculations::figuresKeepClearOfTextCorners_data() {
    QTest::addColumn<double>("boxBottom"); // the box runs from 0 to 200 across, 0 down to this
    QTest::addColumn<QList<QPointF>>("tips");
    QTest::addColumn<QList<QPointF>>("names");
    QTest::addColumn<QPointF>("wanted");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("reach");
    // Texts in the box's lower right corner from x 150, y 80 down, and in its lower left corner
    // to x 40, y 90 down.
    const QList<QPointF> downRight{{30, 40}};
    const QList<QPointF> upRight{{30, -40}};
    const QList<QPointF> none;
    QTest::newRow("a tip that can reach the corner's rows stops left of it")
        << 100.0 << downRight << none << QPointF(170, 50) << QPointF(120, 50)
        << QRectF(QPointF(0, 0), QPointF(120, 60));
    QTest::newRow("a figure that never reaches the corner's rows moves freely")
        << 75.0 << upRight << none << QPointF(165, 60) << QPointF(165, 60)
        << QRectF(QPointF(0, 40), QPointF(170, 75));
    QTest::newRow("an origin that can reach the rows stops left of the corner")
        << 200.0 << upRight << none << QPointF(170, 120) << QPointF(120, 120)
        << QRectF(QPointF(0, 40), QPointF(120, 200));
    QTest::newRow("a name below the figure counts as its lines do")
        << 75.0 << upRight << QList<QPointF>{{-10, 35}, {10, 35}} << QPointF(170, 50)
        << QPointF(140, 50) << QRectF(QPointF(0, 40), QPointF(140, 75));
    QTest::newRow("a figure over the left corner stays above it")
        << 200.0 << QList<QPointF>{{-20, 45}} << none << QPointF(10, 50) << QPointF(20, 45)
        << QRectF(QPointF(20, 0), QPointF(150, 45));
    QTest::newRow("a corner that leaves no room gives way to the box")
        << 200.0 << QList<QPointF>{{-30, 45}, {160, 45}} << none << QPointF(90, 50)
        << QPointF(40, 45) << QRectF(QPointF(30, 0), QPointF(40, 45));
}

// Texts at the picture's foot: the figure keeps its lines and its names out of the rows of each
// corner on the right beyond the corner's edge, wherever the figure stands up or down; it stays
// above a corner on the left where it stands over it; and where the box leaves no such place it
// stays in the box.
void TestMachinesCalculations::figuresKeepClearOfTextCorners() {
    QFETCH(double, boxBottom);
    QFETCH(QList<QPointF>, tips);
    QFETCH(QList<QPointF>, names);
    QFETCH(QPointF, wanted);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, reach);
    const QRectF box(QPointF(0, 0), QPointF(200, boxBottom));
    QList<MachinesFigurePoint> points;
    for (const QPointF& tip : tips)
        points.append({.scaled = tip});
    MachinesClearance clearance;
    clearance.corners = {{.edge = 150, .top = 80}, {.edge = 40, .top = 90, .onTheLeft = true}};
    clearance.names = names;
    const MachinesPlacement placed = machinesPlaceFigure(points, wanted, box, box, clearance);
    QCOMPARE(placed.origin, origin);
    QCOMPARE(placed.reach, reach);
}

void TestMachinesCalculations::labelRoomsLimitTheTravel_data() {
    QTest::addColumn<QPointF>("roomReach"); // the room's offset from the tip
    QTest::addColumn<QPointF>("home");
    QTest::addColumn<QPointF>("wanted");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("reach");
    // A tip 20 across and 10 down; the corners of figuresKeepClearOfTextCorners.
    QTest::newRow("a room the figure can lift above the corner keeps it that high")
        << QPointF(60, 20) << QPointF(60, 40) << QPointF(120, 70) << QPointF(120, 50)
        << QRectF(QPointF(0, 0), QPointF(130, 50));
    QTest::newRow("a room no height lifts above the corner keeps the figure out from over it")
        << QPointF(60, 90) << QPointF(60, 40) << QPointF(120, 70) << QPointF(70, 70)
        << QRectF(QPointF(0, 0), QPointF(70, 190));
    QTest::newRow("the figure at rest stays where it is")
        << QPointF(60, 90) << QPointF(100, 60) << QPointF(100, 60) << QPointF(100, 60)
        << QRectF(QPointF(0, 0), QPointF(100, 60));
}

// A row kept for a label below the figure stays above the texts in a corner it stands over,
// the figure standing higher; where no height does, the figure stops short of standing over
// the corner; and neither moves the figure from where it stands with the sliders at rest.
void TestMachinesCalculations::labelRoomsLimitTheTravel() {
    QFETCH(QPointF, roomReach);
    QFETCH(QPointF, home);
    QFETCH(QPointF, wanted);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, reach);
    const QRectF box(QPointF(0, 0), QPointF(200, 200));
    const QPointF tip(20, 10);
    MachinesClearance clearance;
    clearance.corners = {{.edge = 150, .top = 80}, {.edge = 40, .top = 90, .onTheLeft = true}};
    clearance.labelRooms = {{.scaled = tip, .fixed = roomReach}};
    clearance.home = home;
    const MachinesPlacement placed =
        machinesPlaceFigure({{.scaled = tip}}, wanted, box, box, clearance);
    QCOMPARE(placed.origin, origin);
    QCOMPARE(placed.reach, reach);
}

QTEST_APPLESS_MAIN(TestMachinesCalculations)
#include "tst_machines_topic_calculations.moc"
