// The calculations of the machines topic: moments about a pivot, torque on two pulleys and the
// simple lever, in single precision, with the worked lines the calculations picture prints.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

// A sum of components as the result of its line, in newtons: a negative one keeps its minus
// unbracketed ("-7.16N"), as a result is not an operand.
QString machinesSumOfComponents(float sum);
// A resultant worked from components in newtons, as its step ends: in newtons, then in the
// force's own unit as a step of its own ("12345N = 12.35kN").
QString machinesResultantText(float resultant);
// A moment of forces times centimetres, as its result reads: "9120N cm".
QString machinesNewtonCentimetres(double moment);
// A torque as its result reads ("125N m"); beyond a Single's range in exponent form.
QString machinesTorqueText(double torque);

// The results below are worked step by step as Singles where a Single holds each step, and in
// double beyond one, so that a finite result beyond a Single's range (1E+30 × 1E+30/100 is
// 1E+58) is a number, not "undefined".

// The moment of a force at the end of a bar, in newton-metres (the length is in cm).
double machinesMoment(float force, float barLengthCm);
// "Moment (Newton metres) = 250 ×" over "50/100", then "= 125 = 125N m".
WorkedLine machinesMomentLine(float force, float barLengthCm);

// A beam pulled up at both ends (F1 at its left end, F3 at its right end, L1 apart) with a
// pivot d1 from the left end and a load F2 a further d2 along.
struct MachinesBeam {
    float lengthL1 = 480;
    float d1 = 240;
    float d2 = 140;
    float f1 = 10;
    float f2 = 48;
};
struct MachinesEquilibrium {
    std::int16_t pivotX = 0; // drawn positions along the beam, 55 to 495
    std::int16_t loadX = 0;
    bool positionsDrawn = false; // false when L1 is 0 and the positions have no scale
    float f3 = 0;                // the pull at the right end that balances the forces
    double clockwise = 0;        // F1 d1 + F2 d2
    double anticlockwise = 0;    // F3 (L1 - d1)
    // The two moments compared as the numbers stand: a balance is exact, not approximate.
    bool balanced() const { return clockwise == anticlockwise; }
};
MachinesEquilibrium machinesEquilibrium(const MachinesBeam& beam);
// The five worked lines: F1, F2, F3, the clockwise and the anticlockwise moment.
QList<WorkedLine> machinesEquilibriumLines(const MachinesBeam& beam);

// Two pulleys on one shaft: force A on radius Ra, and the force B on radius Rb that holds it.
struct MachinesTorque {
    double torqueA = 0;         // newton-metres
    double forceB = 0;          // newtons; only when forceBDefined
    bool forceBDefined = false; // false when Rb is 0: no force on the shaft itself holds it
    float drawnA = 0;           // the two drawn radii, together 200 units
    float drawnB = 0;
};
MachinesTorque machinesTorque(float forceA, float radiusACm, float radiusBCm);
// "Continuous Torque on Pulley A = 60 × 0.30 = 18 = 18N m" and the force B fraction.
QList<WorkedLine> machinesTorqueLines(float forceA, float radiusACm, float radiusBCm);
// The force B as the picture prints it: FormatForce (in exponent form beyond a Single's range),
// or "undefined" when Rb is 0.
QString machinesForceText(double force, bool defined);

// A lever with a load (a mass in grams) at one end, the fulcrum d1 from the load and the
// effort d2 beyond the fulcrum.
struct MachinesLever {
    float drawnD1 = 0; // drawn lengths, together 430 units
    float drawnD2 = 0;
    float weight = 0;        // newtons
    double effort = 0;       // newtons, in double beyond a Single
    float distanceRatio = 0; // d2 / d1
};
MachinesLever machinesLever(float loadGrams, float d1, float d2);
// The effort as its line's figure: a Single's text, or in exponent form beyond a Single.
QString machinesLeverEffortValue(double effort);
// The weight, effort, mechanical advantage and distance-ratio lines.
QList<WorkedLine> machinesLeverLines(float loadGrams, float d1, float d2);

// A load resting on a frictionless incline of a length (cm) at an angle (degrees).
struct MachinesIncline {
    float sine = 0;             // of the angle, with the drawings' single-precision degree factor
    float height = 0;           // cm; a height of exactly 0 is taken as 1
    float advantage = 0;        // length over height
    float effort = 0;           // N along the slope; only when effortDefined
    bool effortDefined = false; // false for a length of 0, which gives no advantage
};
MachinesIncline machinesIncline(float lengthCm, float angleDegrees, float load);
// The height line, the two mechanical-advantage fractions and the effort line.
struct MachinesInclineLines {
    WorkedLine height;
    WorkedLine advantage;         // "Mechanical Advantage " = load over effort = MA
    WorkedLine advantageByLength; // length over height = MA
    WorkedLine effort;
};
MachinesInclineLines machinesInclineLines(float lengthCm, float angleDegrees, float load);

// A screw jack: a handle of radius r (cm) turns a screw of pitch p (cm) with an effort (N).
// Worked in double from the entries as their fields show them, with π in full, so that the
// picture, the advantage and the load show one value each.
struct MachinesScrewJack {
    double advantage = 0; // 2 pi r / p
    double load = 0;      // N
    bool defined = false; // false for a pitch of 0
};
MachinesScrewJack machinesScrewJack(float pitchCm, float handleRadiusCm, float effort);
// The load as a force ("3.14kN"), restating the load's number as the worked line prints it;
// "undefined" without a pitch.
QString machinesScrewJackLoadText(const MachinesScrewJack& jack);
// The advantage fraction and the load line.
QList<WorkedLine> machinesScrewJackLines(float pitchCm, float handleRadiusCm, float effort);

// Two wheels on one axle: the load hangs from radius Rb, the effort from radius Ra.
struct MachinesDualPulley {
    double effort = 0;    // N; only when defined
    bool defined = false; // false for a radius Ra of 0
    float drawnA = 0;     // the drawn radii, together 200 units
    float drawnB = 0;
};
MachinesDualPulley machinesDualPulley(float load, float radiusACm, float radiusBCm);
// "Effort = (120000 × 25)/(50) = 60000 = 60kN", the fraction written with its slash.
WorkedLine machinesDualPulleyLine(float load, float radiusACm, float radiusBCm);

// One movable pulley: the load moves half as far as the effort.
struct MachinesSinglePulley {
    float loadMovement = 0;  // cm
    float drawnMovement = 0; // the effort's movement in drawing units (150 at most)
    std::int16_t ropeTop = 0;
    std::int16_t pulleyY = 0; // the pulley's centre
};
MachinesSinglePulley machinesSinglePulley(float effortMovementCm);
// "Velocity Ratio = 250/125 = 2": the ratio of one pair of ropes is 2 whatever the movement.
WorkedLine machinesSinglePulleyLine(float effortMovementCm);

// A block and tackle of some ropes lifting with an effort.
struct MachinesBlockAndTackle {
    float advantage = 0;  // the number of ropes; only when defined
    float load = 0;       // N
    bool defined = false; // false for an effort of 0, which lifts nothing
    // One pulley for each supporting rope, half in each block; an odd rope is tied to the
    // lower block, so the upper block holds the odd pulley (3 ropes: 2 above, 1 below).
    std::int16_t upperPulleys = 0;
    std::int16_t lowerPulleys = 0;
    std::int16_t firstPulleyX = 0; // where the edge-on pulleys of a block start
};
MachinesBlockAndTackle machinesBlockAndTackle(std::int16_t ropes, float effort);
// "No. Pulleys = No. Ropes ÷ 2 = 2", or for an odd count the split between the blocks:
// "No. Pulleys: upper 2, lower 1 (3 ropes)".
QString machinesPulleyCountText(std::int16_t ropes);
// The advantage from the ropes, the load, and the advantage checked from the load.
QList<WorkedLine> machinesBlockAndTackleLines(std::int16_t ropes, float effort);

// An open belt between a driver pulley and a driven pulley of whole-centimetre diameters.
struct MachinesBeltDrive {
    bool drawn = false;     // false when the diameters add up to 0: the pulleys have no scale
    float driverRadius = 0; // drawn radii, together 120 units
    float drivenRadius = 0;
    float tangentAngle = 0; // degrees
    float leaveAngle1 = 0;  // a1 and a2: the radii to where the belt's straight runs leave
    float leaveAngle2 = 0;
    float relativeSpeed = 0; // driver diameter / driven diameter; only when defined
    float drivenRpm = 0;
    bool defined = false; // false for a driven diameter of 0
};
MachinesBeltDrive machinesBeltDrive(std::int16_t driverRpm, std::int16_t driverDiameter,
                                    std::int16_t drivenDiameter);
// The relative speed, the driven speed and the r.p.m. fraction.
struct MachinesBeltDriveLines {
    WorkedLine relativeSpeed; // diameters, then "= driven/driver" and " = q"
    WorkedLine speedFraction; // driven r.p.m. over driver r.p.m.; none with the driver at rest
    QString relativeSpeedText;
    WorkedLine drivenSpeed;
    WorkedLine drivenFraction;
};
MachinesBeltDriveLines machinesBeltDriveLines(std::int16_t driverRpm, std::int16_t driverDiameter,
                                              std::int16_t drivenDiameter);
// A decimal text, or "undefined".
QString machinesDecimalText(float value, bool defined);

// Two meshing gears.
struct MachinesGearing {
    std::int16_t driverX = 0; // the two centres, meeting at x 285
    std::int16_t drivenX = 0;
    // The size the two wheels are drawn at: 1 as far as the driver (on the left, above the
    // formulas) reaches 125 units, the driven wheel 152 (forty teeth) and both stay within
    // the picture's width; smaller beyond.
    float drawnScale = 1;
    float velocityRatio = 0; // driven teeth / driver teeth
    float drivenRpm = 0;
    bool defined = false; // false when either wheel has no teeth
};
MachinesGearing machinesGearing(std::int16_t driverRpm, std::int16_t driverTeeth,
                                std::int16_t drivenTeeth);
// A gear wheel's radius to its teeth's tips, drawn at full size.
float machinesGearRadius(std::int16_t teeth);
// The revolutions ratio as it reads after its fraction, 1 over the velocity ratio to 1:
// " = 0.50 : 1" for a driven gear of twice the driver's teeth, " = 2 : 1" for one of half.
QString machinesRevolutionsRatio(std::int16_t driverTeeth, std::int16_t drivenTeeth);
// The driven speed, velocity ratio, revolutions ratio and speed ratio lines.
QList<WorkedLine> machinesGearingLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                       std::int16_t drivenTeeth);

// A gear train: the drawn radii of its wheels, its speed ratio and the driven speed.
struct MachinesGearTrain {
    QList<std::int16_t> radii; // in the order the teeth are given; empty with no teeth at all
    float speedRatio = 0;
    float drivenRpm = 0;
    bool defined = false; // false when a divisor's wheel has no teeth
};
// Driver, idler and driven wheel: the ratio is driver teeth / driven teeth.
MachinesGearTrain machinesIdlerTrain(std::int16_t driverRpm, std::int16_t driverTeeth,
                                     std::int16_t idlerTeeth, std::int16_t drivenTeeth);
QList<WorkedLine> machinesIdlerTrainLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                          std::int16_t idlerTeeth, std::int16_t drivenTeeth);
// Driver, the compound wheels I1 and I2 on one shaft, and the driven wheel: the overall ratio
// is (I1 / driver) × (driven / I2), and the driven speed the driver's divided by it.
MachinesGearTrain machinesCompoundTrain(std::int16_t driverRpm, std::int16_t driverTeeth,
                                        std::int16_t i1Teeth, std::int16_t i2Teeth,
                                        std::int16_t drivenTeeth);
// The overall ratio line (its three fractions and the ratio) and the driven speed line.
struct MachinesCompoundLines {
    WorkedLine speeds;      // "Overall Speed Ratio = rpm/driven rpm"
    WorkedLine firstPair;   // I1 over driver, with " = "
    WorkedLine secondPair;  // × driven over I2
    QString ratio;          // " = 4.80"
    WorkedLine drivenSpeed; // "Driven speed = rpm/OSR = 25 r.p.m."
};
MachinesCompoundLines machinesCompoundTrainLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                                 std::int16_t i1Teeth, std::int16_t i2Teeth,
                                                 std::int16_t drivenTeeth);

// A direction in degrees, in (-180, 180], of the force with these horizontal and vertical
// components; 0 for no force at all.
float machinesDirection(float horizontal, float vertical);
// The same direction as a turn from 0 up to 360 degrees: -132 is 228, 450 is 90.
float machinesTurn(float degrees);
// What a worked line adds to tan-1 (vc / hc), which lies within 90 degrees of 0, to reach the
// direction `degrees` (in (-180, 180]) of a force pointing left, by the hc the line prints:
// " + 180°" for a direction above the axis or straight left, " - 180°" below it; nothing for a
// force pointing right, up or down.
QString machinesQuadrantTurn(float horizontal, float degrees);
// What follows "tan-1 vc/hc" in a worked line, from the printed components and the direction:
// the half turn and " = angle". A ratio with a zero hc has no value, so its step reads
// "undefined"; the direction of a force straight up or down is then told apart
// (" = undefined; straight up: ø = 90°"), and no force at all has none (" = undefined").
QString machinesArctangentEnding(float horizontal, float vertical, float degrees,
                                 const QString& angleText);
// An entry as a worked line prints it: its value text (12.50, 90), or, where that rounds the
// entry, every figure it was typed with (7.335, not 7.34).
QString machinesEntryText(float value);
// "Number text": a value's plain decimal form with up to seven significant digits (7.5).
QString machinesNumberText(float value);

// Where a force diagram stands. Each point of the figure lies at an offset from its origin in
// the drawing's units: `scaled` (a force's tip, drawn at the placement's scale) plus `fixed`
// (a reference line's end, or a label's reach beyond its force's tip). `wanted` is the origin
// the sliders ask for. The forces are drawn at `scale`, at most 1 and less only when the
// figure is larger than `box`; the origin is the one nearest the wanted one that keeps the
// figure within `box`, where it can clear of the corners of `clearance` and, where it can, its
// labels within `labelBox`. Where a line or a name of the figure reaches into the rows of a
// corner on the right at any height the figure may take, the origin and every such point stand
// left of the corner's edge, so that the lines from the origin and from each tip back to the
// axes keep out of it too, and moving the figure up or down never moves it across. A corner on
// the left keeps the points that stand over it, the origin among them, above its rows. A
// label room keeps above the rows of every corner it stands over, on either side.
struct MachinesFigurePoint {
    QPointF scaled;
    QPointF fixed = {};
    bool label = false;
};
// Texts at the picture's foot that a figure keeps clear of where its box leaves it room. Each
// corner reaches from `top` down and from `edge` to the picture's right side, or to its left
// side when `onTheLeft`.
struct MachinesTextCorner {
    double edge = 0;
    double top = 0;
    bool onTheLeft = false;
};
struct MachinesClearance {
    QList<MachinesTextCorner> corners;
    // Texts at fixed offsets from the origin (the names of the reference lines), kept out of the
    // corners with the figure's lines. The forces' labels are not among them: they are printed
    // after the corners' texts, each on a row clear of the texts already shown.
    QList<QPointF> names;
    // The ends of a row kept for a label that the figure's other labels may push below its
    // tips: the figure stands no lower than keeps that row above every corner it stands over,
    // and where no height does, it stands clear of that corner across. The rooms limit only the
    // travel: they never move the figure from `home`, where it stands with the sliders at rest.
    QList<MachinesFigurePoint> labelRooms;
    QPointF home;
};
struct MachinesPlacement {
    float scale = 1;
    QPointF origin;
    // The origins it can stand at, from the top left to the bottom right: every origin the
    // sliders ask for between them is taken as asked, any other is moved to the nearest.
    QRectF reach;
};
MachinesPlacement machinesPlaceFigure(const QList<MachinesFigurePoint>& points, QPointF wanted,
                                      const QRectF& box, const QRectF& labelBox,
                                      const MachinesClearance& clearance = {});

// One force resolved into components: the resultant of a horizontal and a vertical force.
struct MachinesResolution {
    float scale = 0; // drawing units per newton, fitting the picture; 0 when both forces are 0
    float resultant = 0;
    float angle = 0;
    // No force at all has no direction: tan-1 of 0 / 0 has no value.
    bool hasDirection() const { return resultant != 0; }
    // The direction as the lines write it, or "undefined".
    QString angleText() const;
};
MachinesResolution machinesResolution(float horizontal, float vertical);

// The component rule: cos or sin of the angle times the force, to the nearest hundredth.
float machinesHorizontalComponent(float force, float angleDegrees);
float machinesVerticalComponent(float force, float angleDegrees);

// Five forces at a point added by their components.
struct MachinesForceSum {
    float horizontal[5] = {};
    float vertical[5] = {};
    float sumHorizontal = 0; // the sums of the components as printed, to hundredths
    float sumVertical = 0;
    float resultant = 0; // from the sums as printed
    float angle = 0;     // likewise, in (-180, 180]
    // Balanced forces have no resultant, and so no direction: tan-1 of 0 / 0 has no value.
    bool hasDirection() const { return sumHorizontal != 0 || sumVertical != 0; }
    // The direction as the lines write it, or "undefined".
    QString angleText() const;
};
MachinesForceSum machinesForceSum(const float (&forces)[5], const float (&angles)[5]);
// The calculation of the five forces: ten component lines, the two sums, and the resultant's
// root and angle fraction.
struct MachinesForceSumLines {
    QStringList horizontal; // "hc F1 = Cos(48) × 15 = 10.03"
    QStringList vertical;
    QString sumHorizontal; // "SUM hc = 10.03 + ... = 12.89N"
    QString sumVertical;
    QString rootTerm;  // "12.89² + (-16.38)²"
    QString resultant; // " = 20.84N"
    QString angleNumerator;
    QString angleDenominator;
    QString angle; // " = -51.80°"
};
MachinesForceSumLines machinesForceSumLines(const float (&forces)[5], const float (&angles)[5]);

// Two forces at angles added by the parallelogram: the resultant, its direction, and the
// components the calculation prints (cA = FA cos A, sA = FA sin A, and the same for B).
struct MachinesParallelogram {
    float resultant = 0;
    float angle = 0;
    QString cosA, sinA, cosB, sinB;
    // The sums of the components as the lines print them: hcA + hcB and vcA + vcB.
    float horizontal = 0;
    float vertical = 0;
    // Two forces that cancel leave no resultant, and so no direction.
    bool hasDirection() const { return resultant != 0; }
    // The direction as the lines write it, or "undefined".
    QString angleText() const;
};
MachinesParallelogram machinesParallelogram(float forceA, float angleA, float forceB, float angleB);
