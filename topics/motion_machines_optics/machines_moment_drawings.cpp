// The machines drawings of moments, equilibrium, torque and the lever.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Machines.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <algorithm>

using namespace machines_drawing;

// ---- sub-topic 0 ----

void Machines::MomentOfForce() {
    const Values& v = values;
    const double moment = machinesMoment(v.AppliedForce, v.BarLength);
    draw::line(0, 110, 100, 0, 350, 10, Cyan, QStringLiteral("BFS"));
    draw::step(&Machines::DrawPivot, this, 110, 112, Black, QStringLiteral("Pivot point"));
    draw::step(DrawForceArrow, 460, 100, LightRed, QStringLiteral("Applied force"),
               FormatForce(v.AppliedForce), 0, 0);
    draw::step(DrawHorizontalLabelArrow, 110, 137, 172, LightBlue, FormatLength(v.BarLength), -1,
               -1);
    draw::circle(2, 110, 110, 350, Black, vb::radiansFromDegrees(345), 0);
    draw::circle(2, 460, 100, 50, Brown, vb::radiansFromDegrees(90), vb::radiansFromDegrees(180));
    draw::step(DrawArrowHeadAt, 445, 185, 45.0f, Black, 10);
    draw::text(360, 200, QStringLiteral("Twisting action applied"), plainText(Black));
    draw::text(360, 215, QStringLiteral("on a fixed pivot point."), plainText(Black));
    draw::text(425, 80, QStringLiteral("90") + DegreeSign, plainText(Brown));
    draw::text(120, 180, QStringLiteral("Moment = ") + machinesTorqueText(moment),
               boldText(Magenta));
    draw::text(170, 280,
               QStringLiteral("Moment (Newton metres) = Applied force ") + Times +
                   QStringLiteral(" Bar Length"),
               boldText(Red));
    useCalcbox();
    draw::workedLine(10, 30, machinesMomentLine(v.AppliedForce, v.BarLength), CalculationText);
}

// ---- sub-topic 1 ----

namespace {

// The forces' results stand in a column at x 90, or just after a formula that reaches further
// (a larger font step), so that the two never overlap.
std::int16_t resultColumn() {
    return std::max<std::int16_t>(90, afterLastItem(2));
}

// Where the load stands on the beam: at its distance, or, when d2 is too short beside the
// beam for d2's label to clear d1's (or the load's labels to clear the pivot's), just far
// enough along to part them; never past the beam's end.
std::int16_t loadDrawnAt(std::int16_t pivotX, std::int16_t loadX, const QString& d1Label,
                         const QString& d2Label) {
    constexpr double LabelGap = 6;
    constexpr double PivotLabelReach = 30;
    const double d1LabelRight = 65 + (pivotX - 65) / 2.0 + RichTextWidth(d1Label, 8, 0) / 2.0;
    const double clearOfD1 =
        2 * (d1LabelRight + LabelGap + RichTextWidth(d2Label, 8, 0) / 2.0) - pivotX;
    const double needed = std::max(clearOfD1, pivotX + PivotLabelReach);
    if (loadX >= needed)
        return loadX;
    return vb::CInt(std::min(needed, 495.0));
}

enum class NameWhenShort { Before, After };

// A distance's arrow from `from` to `to` with its name between the halves; a distance too
// short for its name has no arrow (its pieces would only cross the name), and the name stands
// before its start or after its end.
void distanceArrow(float from, float to, float y, std::int32_t colour, const QString& name,
                   NameWhenShort side) {
    const std::int16_t half = vb::CInt((to - from) / 2.0);
    if (2 * half >= RichTextWidth(name, 8, 0) + 4)
        draw::step(DrawHorizontalLabelArrow, from, y, half, colour, name, -1, -1);
    else if (side == NameWhenShort::Before) {
        // How far right of its x the name's glyphs reach, as printed.
        const double reach = TextInkBox(0, 0, name, 8, false, 0).right() - PictureX(0);
        draw::text(vb::CInt(std::min(from, to) - 6 - reach), vb::CInt(y - 6), name,
                   plainText(colour));
    } else
        draw::text(vb::CInt(std::max(from, to) + 6), vb::CInt(y - 6), name, plainText(colour));
}

} // namespace

void Machines::MomentsInEquilibrium() {
    const Values& v = values;
    const MachinesBeam beam{v.LengthL1, v.DistanceD1, v.DistanceD2, v.ForceF1, v.LoadF2};
    const MachinesEquilibrium e = machinesEquilibrium(beam);
    const std::int16_t X1 = e.pivotX;
    const QString d1Label = QStringLiteral("d1 = ") + FormatLength(v.DistanceD1);
    const QString d2Label = QStringLiteral("d2 = ") + FormatLength(v.DistanceD2);
    const std::int16_t X2 = e.positionsDrawn ? loadDrawnAt(X1, e.loadX, d1Label, d2Label) : 0;

    draw::line(0, 42, 147, 0, 480, 10, Black, QStringLiteral("BF"));
    draw::line(0, 40, 145, 0, 480, 10, Magenta, QStringLiteral("BF"));
    if (e.positionsDrawn)
        draw::step(&Machines::DrawPivot, this, X1, 157, Black, QStringLiteral("Pivot point"));
    draw::step(DrawHorizontalLabelArrow, 65, 130, 214, LightBlue,
               QStringLiteral("L1 = ") + FormatLength(v.LengthL1), -1, -1);
    if (e.positionsDrawn) {
        // A short d1's name stands left of the pivot, a short d2's right of the load.
        distanceArrow(65, X1, 182, Cyan, d1Label, NameWhenShort::Before);
        distanceArrow(X1, X2, 182, LightBlue, d2Label, NameWhenShort::After);
    }
    // F1's line reaches down to d1's arrow; with no arrow drawn it stops at the beam, clear of
    // d1's name below.
    const bool d1ArrowDrawn =
        e.positionsDrawn && 2 * vb::CInt((X1 - 65) / 2.0) >= RichTextWidth(d1Label, 8, 0) + 4;
    draw::line(2, 65, 40, 0, 0, d1ArrowDrawn || !e.positionsDrawn ? 155 : 105, Grey);
    if (e.positionsDrawn)
        draw::line(2, X2, 155, 0, 0, 105, Grey);
    draw::step(DrawForceArrow, 65, 40, LightRed, QStringLiteral("Pull F1"), FormatForce(v.ForceF1),
               -1, 0);
    if (e.positionsDrawn)
        draw::step(DrawForceArrow, X2, 275, LightRed, QStringLiteral("Load F2"),
                   FormatForce(v.LoadF2), 0, 0);
    // F3 balances the others: a load greater than F1 needs a pull up at the right end, a load
    // smaller than F1 a push down, drawn pressing on the beam with its size.
    if (e.f3 >= 0) {
        draw::line(2, 495, 40, 0, 0, 105, Grey);
        draw::step(DrawForceArrow, 495, 40, LightRed, QStringLiteral("Pull F3"), FormatForce(e.f3),
                   -1, 0);
    } else {
        // Above the length's arrow, pressing on the beam through a line as a pull's rope does.
        draw::line(2, 495, 122, 0, 0, 23, Grey);
        draw::step(DrawForceArrow, 495, 122, LightRed, QStringLiteral("Push F3"),
                   FormatForce(-e.f3), 0, 0);
    }
    if (e.balanced())
        draw::text(270, 5, QStringLiteral("The resultant forces are in balance."), boldText(Green));
    else
        draw::text(270, 10, QStringLiteral("The resultant forces are not in balance."),
                   boldText(Green));
    const QString equals = QStringLiteral(" = ");
    draw::text(20, 230, QStringLiteral("F1 = F2 - F3"), boldText(Magenta));
    draw::text(resultColumn(), 230, equals + FormatForce(v.ForceF1), boldText(Magenta));
    draw::text(20, 245, QStringLiteral("F2 = F1 + F3"), boldText(Magenta));
    draw::text(resultColumn(), 245, equals + FormatForce(v.LoadF2), boldText(Magenta));
    draw::text(20, 260, QStringLiteral("F3 = F2 - F1"), boldText(Magenta));
    draw::text(resultColumn(), 260, equals + FormatForce(e.f3), boldText(Magenta));
    draw::text(20, 285,
               QStringLiteral("Clockwise Moment about pivot = F1 ") + Times +
                   QStringLiteral(" d1 + F2 ") + Times + QStringLiteral(" d2 = ") +
                   machinesNewtonCentimetres(e.clockwise),
               boldText(Brown));
    draw::text(20, 300,
               QStringLiteral("Anti-Clockwise Moment = F3 ") + Times +
                   QStringLiteral(" (L1 - d1) = ") + machinesNewtonCentimetres(e.anticlockwise),
               boldText(Blue));
    useCalcbox();
    const QList<WorkedLine> lines = machinesEquilibriumLines(beam);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 2 ----

// The first row of the torque's formulas under the wheels.
constexpr std::int16_t TorqueFormulasTop = 270;

// One pulley with its rope and force: A pulls up on the rim, B pulls down. B's arrow hangs
// level with the formulas, beyond their right end (formulasRight); where they reach under it
// (a long torque beside a wheel B of next to no size) its rope is shorter, so that the arrow
// ends above them.
void Machines::drawTorqueWheel(bool wheelA, float drawnRadius, float wheelReach, double forceB,
                               bool forceBDefined, std::int16_t formulasRight) {
    const Values& v = values;
    draw::step(&Machines::DrawWheelRadius, this, 370, 150, drawnRadius,
               wheelA ? LightBlue : LightRed, 0,
               wheelA ? QStringLiteral("Ra") : QStringLiteral("Rb"), -1);
    const double ropeX = TargetPicture().CurrentX();
    // The force arrow reaches 40 units (in the picture's own vertical units) past the rope's
    // end, and 11 either side of it.
    constexpr double ArrowLength = 40;
    constexpr double ArrowHalfWidth = 11;
    constexpr double Gap = 6;
    float ropeLength = wheelA ? -100.0f : 100.0f;
    if (!wheelA && ropeX - XOffset - ArrowHalfWidth < formulasRight + Gap)
        ropeLength =
            std::min(ropeLength, float(TorqueFormulasTop - Gap - 150 - ArrowLength / YScale));
    draw::line(0, float(ropeX), 150, 0, 0, ropeLength, Black);
    const double arrowX = TargetPicture().CurrentX() - XOffset;
    const double ropeEndY = TargetPicture().CurrentY();
    const double arrowY = (ropeEndY + (wheelA ? -ArrowLength : ArrowLength)) / YScale;
    draw::step(DrawForceArrow, vb::CInt(arrowX), vb::CInt(arrowY), wheelA ? Red : Blue, QString(),
               QString(), std::int16_t(wheelA ? -1 : 0), std::int16_t(0));
    if (wheelA)
        labelForceArrow(arrowX, arrowY, true, true, wheelReach, TorqueFormulasTop - 2,
                        QStringLiteral("Force A"), FormatForce(v.TorqueForceA));
    else
        labelForceArrow(arrowX, arrowY, false, true, wheelReach, TorqueFormulasTop - 2,
                        QStringLiteral("Force B"), machinesForceText(forceB, forceBDefined));
}

void Machines::Torque() {
    const Values& v = values;
    const MachinesTorque t = machinesTorque(v.TorqueForceA, v.RadiusA, v.RadiusB);
    draw::text(20, 20, QStringLiteral("Force A = ") + FormatForce(v.TorqueForceA), boldText(Red));
    draw::text(20, 40, QStringLiteral("Pulley radius Ra = ") + FormatLength(v.RadiusA),
               boldText(LightRed));
    draw::text(20, 60, QStringLiteral("Pulley radius Rb = ") + FormatLength(v.RadiusB),
               boldText(LightBlue));
    // The formulas first: force B's arrow keeps clear of their right end.
    draw::text(20, TorqueFormulasTop,
               QStringLiteral("Continuous Torque on Pulley A = Force A ") + Times +
                   QStringLiteral(" Ra = ") + machinesTorqueText(t.torqueA),
               boldText(LightBlue));
    const std::int16_t torqueRight = afterLastItem(0);
    draw::fraction(20, 295, QStringLiteral("Force required on Pulley B to overcome A"),
                   QStringLiteral("Torque A"), QStringLiteral("Rb"), boldText(LightRed));
    draw::text(afterLastItem(), 295,
               QStringLiteral(" = ") + machinesForceText(t.forceB, t.forceBDefined),
               boldText(LightRed));
    const std::int16_t formulasRight = std::max(torqueRight, afterLastItem(0));
    // The larger wheel is drawn first, so that the smaller one stays in sight over it.
    const bool bFirst = v.RadiusB > v.RadiusA;
    for (const bool wheelA : {!bFirst, bFirst})
        draw::step(&Machines::drawTorqueWheel, this, wheelA, wheelA ? t.drawnA : t.drawnB,
                   std::max(t.drawnA, t.drawnB), t.forceB, t.forceBDefined, formulasRight);
    useCalcbox();
    const QList<WorkedLine> lines = machinesTorqueLines(v.TorqueForceA, v.RadiusA, v.RadiusB);
    draw::workedLine(10, 25, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
}

// ---- sub-topic 3 ----

void Machines::sub3() {
    const Values& v = values;
    const MachinesLever lever = machinesLever(v.LoadValue, v.DistanceD1, v.DistanceD2);
    const float p = lever.drawnD1;
    const float q = lever.drawnD2;
    draw::step(&Machines::DrawPivot, this, vb::CInt(65 + p), 137, Black, QStringLiteral("Fulcrum"));
    draw::line(0, 63 + p, 145, 0, 4, 25, Black, QStringLiteral("BF"));
    distanceArrow(65, 65 + p, 200, Cyan, QStringLiteral("d1 = ") + FormatLength(v.DistanceD1),
                  NameWhenShort::Before);
    distanceArrow(65 + p, 65 + p + q, 200, LightBlue,
                  QStringLiteral("d2 = ") + FormatLength(v.DistanceD2), NameWhenShort::After);
    draw::step(DrawForceArrow, 65, 133, LightRed, QStringLiteral("Load"), FormatMass(v.LoadValue),
               0, -1);
    draw::line(12, 65, 135, 0, 430, 0, Green);
    draw::step(DrawForceArrow, 495, 133, Blue, QStringLiteral("Effort"), FormatForce(lever.effort),
               0, -1);

    draw::fraction(20, 230, QStringLiteral("Downward Force of Load (Weight)"),
                   QStringLiteral("Mass ") + Times + QStringLiteral(" Gravity"),
                   QStringLiteral("1000"), boldText(LightRed));
    draw::text(afterLastItem(), 230, QStringLiteral(" = ") + FormatForce(lever.weight),
               boldText(LightRed));
    draw::text(50, 250, QStringLiteral("Note, divide by 1000 to calculate in kg"),
               plainText(Grey, 7));
    draw::fraction(20, 280, QStringLiteral("Effort"),
                   QStringLiteral("Load ") + Times + QStringLiteral(" d1"), QStringLiteral("d2"),
                   boldText(Blue));
    draw::text(afterLastItem(), 280, QStringLiteral(" = ") + FormatForce(lever.effort),
               boldText(Blue));
    // The advantage stands at x 230, or after an effort whose figures reach further (an exponent
    // form), with the same gap as the other items of the line.
    const auto advantageX = std::max<std::int16_t>(230, afterLastItem(2 * ItemGap));
    draw::fraction(advantageX, 280, QStringLiteral("Mechanical Advantage"), QStringLiteral("Load"),
                   QStringLiteral("Effort"), boldText(Brown));
    draw::text(afterLastItem(20), 280, QStringLiteral("or"), plainText(Black));
    draw::fraction(afterLastItem(), 280, QString(), QStringLiteral("d2"), QStringLiteral("d1"),
                   boldText(Brown), draw::Equals::Hidden);
    draw::text(afterLastItem(), 280, QStringLiteral(" = ") + FormatDecimal(lever.distanceRatio, -1),
               boldText(Brown));
    useCalcbox();
    const QList<WorkedLine> lines = machinesLeverLines(v.LoadValue, v.DistanceD1, v.DistanceD2);
    draw::workedLines(10, 30, lines, CalculationText, 30);
}
