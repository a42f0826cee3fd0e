// The machines topic's calculations and worked lines.
#include "topics/motion_machines_optics/machines_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/held_operand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// One step of a result worked as the page's Singles work it: rounded to a Single where one holds
// it, so that within a Single's range it is the Single the page has always shown, and kept in
// double beyond, where a Single would overflow to "undefined" (1E+30 × 1E+30 is 1E+60).
double singleStep(double value) {
    return singleWhereItFits(value);
}

// A result's number as its line ends with it: a Single's text, or exponent form beyond one.
QString resultText(double value) {
    return FormatValueOfResult(value, 0);
}

// A result's number restated by a torque or moment text, which shows every figure of the Single
// ("0.4995N m"): where the page's two decimals would round it (0.50, or 2400.05 for 2400.048N
// cm), it shows the figures that text shows, so that the two read as one value.
QString restatedNumber(double value, const QString& unitText) {
    const QString plain = resultText(value);
    if (!fitsSingle(value) || WorksOutAs(ValueAsPrinted(plain), unitText))
        return plain;
    const QString figures = vb::CStr(static_cast<float>(std::fabs(value))).trimmed();
    return value < 0 ? QStringLiteral("(-") + figures + u')' : figures;
}

} // namespace

QString machinesTorqueText(double torque) {
    return fitsSingle(torque) ? FormatTorque(static_cast<float>(torque)) : FormatTorque(torque);
}

QString machinesNewtonCentimetres(double moment) {
    // The number as a torque shows it; only the unit differs. A negative result keeps its minus
    // unbracketed, as a result is not an operand.
    if (moment < 0)
        return u'-' + machinesNewtonCentimetres(-moment);
    QString text = machinesTorqueText(moment);
    if (text.endsWith(QStringLiteral("N m")))
        text.chop(1);
    return text + QStringLiteral("cm");
}

QString machinesSumOfComponents(float sum) {
    return (sum < 0 ? u'-' + valueText(-sum) : valueText(sum)) + QLatin1Char('N');
}

QString machinesResultantText(float resultant) {
    return FormatUnitChange(resultant, u"N", FormatForce(resultant));
}

double machinesMoment(float force, float barLengthCm) {
    return singleStep(singleStep(barLengthCm / 100.0) * force);
}

WorkedLine machinesMomentLine(float force, float barLengthCm) {
    const double moment = machinesMoment(force, barLengthCm);
    return {.label = QStringLiteral("Moment (Newton metres) = ") + machinesEntryText(force) +
                     QLatin1Char(' ') + Times,
            .numerator = machinesEntryText(barLengthCm),
            .denominator = QStringLiteral("100"),
            .text = QStringLiteral(" = ") + restatedNumber(moment, machinesTorqueText(moment)) +
                    QStringLiteral(" = ") + machinesTorqueText(moment),
            .labelEquals = false};
}

MachinesEquilibrium machinesEquilibrium(const MachinesBeam& beam) {
    MachinesEquilibrium result;
    if (beam.lengthL1 != 0) {
        // The distances run along L1's arrow, from F1's line at x 65 to F3's at 495, so that a
        // pivot at no distance stands under F1 and one at L1 under F3.
        const float pivotX = 65.0f + 430.0f * beam.d1 / beam.lengthL1;
        const float loadX = 65.0f + 430.0f * (beam.d1 + beam.d2) / beam.lengthL1;
        // Far beyond the beam a position no longer fits the drawing's whole numbers.
        if (std::abs(pivotX) < 30000 && std::abs(loadX) < 30000) {
            result.pivotX = vb::CInt(pivotX);
            result.loadX = vb::CInt(loadX);
            result.positionsDrawn = true;
        }
    }
    result.f3 = beam.f2 - beam.f1;
    result.clockwise =
        singleStep(singleStep(double(beam.f1) * beam.d1) + singleStep(double(beam.f2) * beam.d2));
    result.anticlockwise = singleStep(singleStep(double(beam.lengthL1) - beam.d1) * result.f3);
    return result;
}

namespace {

// F3 where no figures of it make the line that gives F1 or F2 back hold: even a double loses
// the smaller force (48 - 1E-30 is 48), and F3 then shows the figures it is held to, as a
// rounded value ("48.00", "(-1.000000E+30)").
QString roundedF3(double f3, double result, const QString& resultText) {
    if (!std::isfinite(f3))
        return FormatCarriedTerm(f3, result, resultText);
    const double magnitude = std::fabs(f3);
    const QString text = NeedsExponentForm(magnitude) || (magnitude != 0 && magnitude < 0.01)
                             ? QString::number(magnitude, 'E', 6)
                             : QString::number(magnitude, 'f', 2);
    return f3 < 0 ? QStringLiteral("(-") + text + u')' : text;
}

} // namespace

QList<WorkedLine> machinesEquilibriumLines(const MachinesBeam& beam) {
    const MachinesEquilibrium e = machinesEquilibrium(beam);
    const QString equals = QStringLiteral(" = ");
    const QString times = QLatin1Char(' ') + Times + QLatin1Char(' ');
    const double f1 = vb::asShown(beam.f1);
    const double f2 = vb::asShown(beam.f2);
    const double f3 = f2 - f1;
    const QString f1Text = machinesEntryText(beam.f1);
    const QString f2Text = machinesEntryText(beam.f2);
    const QString lengthText = machinesEntryText(beam.lengthL1);
    const QString d1Text = machinesEntryText(beam.d1);
    // F3 carried into the anticlockwise moment shows the figures the moment needs: (-10) ×
    // (480 - 240) is -2400, where F3 of -9.999 gives -2399.76.
    const QString anticlockwise =
        restatedNumber(e.anticlockwise, machinesNewtonCentimetres(e.anticlockwise));
    const double arm = ValueAsPrinted(lengthText) - ValueAsPrinted(d1Text);
    const QString f3Carried = FormatHeldOperand(f3, FiguresShown(anticlockwise), anticlockwise,
                                                [&](double force) { return force * arm; });
    // F3 carried into the lines that give F1 and F2 back from it, with the figures each needs,
    // and the "=" that follows it. Where no figures of F3 hold the step, F3 shows as rounded
    // and the step says "≈": 48 - 48.00 is 1E-30 only within 48.00's rounding.
    const auto f3Giving = [&](double other, double sign, double result, const QString& resultText) {
        const QString text =
            FormatHeldOperand(f3, FiguresOfCarriedTerm(f3, result, resultText), resultText,
                              [&](double force) { return other + sign * force; });
        if (WorksOutAs(other + sign * ValueAsPrinted(text), resultText))
            return text + equals;
        return roundedF3(f3, result, resultText) + QStringLiteral(" ≈ ");
    };
    return {
        {.text = QStringLiteral("F1 = ") + f2Text + QStringLiteral(" - ") +
                 f3Giving(ValueAsPrinted(f2Text), -1, f1, f1Text) + f1Text + equals +
                 FormatForce(beam.f1)},
        {.text = QStringLiteral("F2 = ") + f1Text + QStringLiteral(" + ") +
                 f3Giving(ValueAsPrinted(f1Text), 1, f2, f2Text) + f2Text + equals +
                 FormatForce(beam.f2)},
        {.text = QStringLiteral("F3 = ") + f2Text + QStringLiteral(" - ") + f1Text + equals +
                 valueText(e.f3) + equals + FormatForce(e.f3)},
        {.text = QStringLiteral("Clockwise Moment about pivot = ") + f1Text + times + d1Text +
                 QStringLiteral(" + ") + f2Text + times + machinesEntryText(beam.d2) + equals +
                 restatedNumber(e.clockwise, machinesNewtonCentimetres(e.clockwise)) + equals +
                 machinesNewtonCentimetres(e.clockwise)},
        {.text = QStringLiteral("Anti-Clockwise Moment = ") + f3Carried + times + QLatin1Char('(') +
                 lengthText + QStringLiteral(" - ") + d1Text + QStringLiteral(") = ") +
                 anticlockwise + equals + machinesNewtonCentimetres(e.anticlockwise)},
    };
}

MachinesTorque machinesTorque(float forceA, float radiusACm, float radiusBCm) {
    MachinesTorque result;
    result.torqueA = singleStep(singleStep(radiusACm / 100.0) * forceA);
    if (radiusBCm != 0) {
        result.forceB = singleStep(result.torqueA / singleStep(radiusBCm / 100.0));
        result.forceBDefined = std::isfinite(result.forceB);
        if (!result.forceBDefined)
            result.forceB = 0;
    }
    // The two radii share 200 units, but a wheel no larger than 150 stays between the top of
    // the picture and the formulas below it (one radius nearly 0 would give the other all 200).
    constexpr float LargestDrawnRadius = 150;
    const float radii = radiusACm + radiusBCm;
    if (radii != 0) {
        float scale = 200.0f / radii;
        const float larger = std::max(std::abs(radiusACm), std::abs(radiusBCm));
        if (scale * larger > LargestDrawnRadius)
            scale = LargestDrawnRadius / larger;
        result.drawnA = scale * radiusACm;
        result.drawnB = scale * radiusBCm;
    }
    return result;
}

QString machinesForceText(double force, bool defined) {
    if (!defined)
        return QStringLiteral("undefined");
    return fitsSingle(force) ? FormatForce(static_cast<float>(force)) : FormatForce(force);
}

QList<WorkedLine> machinesTorqueLines(float forceA, float radiusACm, float radiusBCm) {
    const MachinesTorque t = machinesTorque(forceA, radiusACm, radiusBCm);
    const QString forceB = t.forceBDefined ? resultText(t.forceB) + QStringLiteral(" = ") +
                                                 machinesForceText(t.forceB, true)
                                           : QStringLiteral("undefined");
    // A radius in metres shows the figures its product or quotient needs: 6.725cm is 0.06725m,
    // not 0.067, which would make 60 × 0.067 4.02 where the torque is 4.035N m.
    const QString torqueA = machinesTorqueText(t.torqueA);
    const double forceShown = ValueAsPrinted(machinesEntryText(forceA));
    // A radius in metres is the entry over 100, with every figure it holds.
    const QString radiusA = FormatCarried(vb::asShown(radiusACm) / 100, 7);
    const QString radiusB = FormatCarried(vb::asShown(radiusBCm) / 100, 7);
    const double radiusBShown = ValueAsPrinted(radiusB);
    return {
        {.text = QStringLiteral("Continuous Torque on Pulley A = ") + machinesEntryText(forceA) +
                 QLatin1Char(' ') + Times + QLatin1Char(' ') + radiusA + QStringLiteral(" = ") +
                 FormatCarried(forceShown * ValueAsPrinted(radiusA), 7) + QStringLiteral(" = ") +
                 torqueA},
        {.label = QStringLiteral("Force required on Pulley B to overcome A"),
         .numerator =
             t.forceBDefined
                 ? FormatHeldOperand(forceShown * ValueAsPrinted(radiusA), FiguresShown(forceB),
                                     forceB, [&](double torque) { return torque / radiusBShown; })
                 : FormatCarriedFor(t.torqueA, forceB),
         .denominator = radiusB,
         .text = QStringLiteral(" = ") + forceB},
    };
}

QString machinesLeverEffortValue(double effort) {
    const bool single = std::abs(effort) <= double(std::numeric_limits<float>::max());
    return single ? valueText(float(effort)) : FormatValue(effort, 0);
}

MachinesLever machinesLever(float loadGrams, float d1, float d2) {
    MachinesLever result;
    if (d1 + d2 != 0) {
        const float scale = 430.0f / (d1 + d2);
        result.drawnD1 = scale * d1;
        result.drawnD2 = scale * d2;
    }
    // Worked from the load as entered, so that 1 g weighs 0.00981N, not a Single's 0.009810001.
    result.weight = static_cast<float>(vb::asShown(loadGrams) * 9.81 / 1000.0);
    if (d2 != 0) {
        // A huge load on a long d1 gives an effort beyond a Single: it is worked in double.
        const float effort = result.weight * d1 / d2;
        result.effort = std::isfinite(effort) ? double(effort) : double(result.weight) * d1 / d2;
    }
    if (d1 != 0)
        result.distanceRatio = d2 / d1;
    return result;
}

QList<WorkedLine> machinesLeverLines(float loadGrams, float d1, float d2) {
    const MachinesLever lever = machinesLever(loadGrams, d1, d2);
    const QString effort = machinesLeverEffortValue(lever.effort);
    // Load over effort is the distance ratio d2/d1 itself: the two lines show one number, not
    // two that differ in a Single's last figure.
    const QString advantage =
        lever.effort != 0 ? valueText(lever.distanceRatio) : QStringLiteral("undefined");
    // The weight carried into the effort and the advantage shows the figures each needs:
    // 1.2263 × 40000/200 is 245.26, where the weight in full gives 245.25.
    const double d1Shown = ValueAsPrinted(machinesEntryText(d1));
    const double d2Shown = ValueAsPrinted(machinesEntryText(d2));
    const QString weightForEffort =
        d2 != 0 ? FormatHeldOperand(lever.weight, FiguresShown(effort), effort,
                                    [&](double w) { return w * d1Shown / d2Shown; })
                : FormatCarriedFor(lever.weight, effort);
    const QString weightForAdvantage = FormatCarried(lever.weight, FiguresShown(advantage) + 1);
    return {
        {.label = QStringLiteral("Downward Force of Load (Weight)"),
         .numerator =
             machinesEntryText(loadGrams) + QLatin1Char(' ') + Times + QStringLiteral(" 9.81"),
         .denominator = QStringLiteral("1000"),
         // Worked in newtons, so a weight shown with a prefix is first restated in them
         // ("= 9810N = 9.81kN").
         .text = QStringLiteral(" = ") +
                 FormatUnitChange(lever.weight, u"N", FormatForce(lever.weight))},
        {.label = QStringLiteral("Effort"),
         .numerator =
             weightForEffort + QLatin1Char(' ') + Times + QLatin1Char(' ') + machinesEntryText(d1),
         .denominator = machinesEntryText(d2),
         .text =
             QStringLiteral(" = ") + effort + QStringLiteral(" = ") + FormatForce(lever.effort)},
        {.label = QStringLiteral("Mechanical Advantage"),
         .numerator = weightForAdvantage,
         .denominator = lever.effort != 0
                            ? FormatHeldOperand(
                                  lever.effort, FiguresShown(advantage), advantage,
                                  [&](double e) { return ValueAsPrinted(weightForAdvantage) / e; })
                            : FormatCarriedFor(lever.effort, advantage),
         .text = QStringLiteral(" = ") + advantage},
        {.label = QStringLiteral(" or "),
         .numerator = machinesEntryText(d2),
         .denominator = machinesEntryText(d1),
         .text = QStringLiteral(" = ") + valueText(lever.distanceRatio),
         .labelEquals = false},
    };
}

MachinesIncline machinesIncline(float lengthCm, float angleDegrees, float load) {
    MachinesIncline result;
    result.sine = float(vb::sinDegrees(angleDegrees));
    result.height = float(lengthCm * vb::sinDegrees(angleDegrees));
    if (result.height == 0)
        result.height = 1;
    result.advantage = lengthCm / result.height;
    if (result.advantage != 0 && std::isfinite(result.advantage)) {
        result.effort = (1.0f / result.advantage) * load;
        result.effortDefined = std::isfinite(result.effort);
        if (!result.effortDefined)
            result.effort = 0;
    }
    return result;
}

MachinesInclineLines machinesInclineLines(float lengthCm, float angleDegrees, float load) {
    const MachinesIncline incline = machinesIncline(lengthCm, angleDegrees, load);
    const QString advantage = FormatDecimal(incline.advantage, -1);
    // The effort and the height are earlier results: each ratio carries them with the figures
    // the advantage shows ("1/0.342 = 2.92", not "1/0.34").
    const QString loadText = machinesEntryText(load);
    const QString lengthText = machinesEntryText(lengthCm);
    const double loadShown = ValueAsPrinted(loadText);
    const double lengthShown = ValueAsPrinted(lengthText);
    const int advantageFigures = FiguresShown(advantage);
    const QString effortValue =
        incline.effortDefined ? FormatHeldOperand(incline.effort, advantageFigures, advantage,
                                                  [&](double effort) { return loadShown / effort; })
                              : QStringLiteral("undefined");
    // The height is worked in the length's centimetres, then shown in its own unit as a step
    // of its own ("500 × 0.34202 = 171.01cm = 1.71m"). The sine shows the figures the height
    // needs: 500 × 0.0175 is 8.75, where 500 × sin 1° is 8.73.
    const QString shownHeight = FormatLength(incline.height);
    const QString height = FormatUnitChange(incline.height, u"cm", shownHeight);
    const QString sine =
        FormatHeldOperand(incline.sine, FiguresShown(shownHeight), height,
                          [&](double printedSine) { return lengthShown * printedSine; });
    const QString effortText =
        incline.effortDefined
            ? valueText(incline.effort) + QStringLiteral(" = ") + FormatForce(incline.effort)
            : QStringLiteral("undefined");
    return {
        .height = {.text = QStringLiteral("Height of incline = ") + lengthText + QLatin1Char(' ') +
                           Times + QLatin1Char(' ') + sine + QStringLiteral(" = ") + height},
        .advantage = {.label = QStringLiteral("Mechanical Advantage "),
                      .numerator = loadText,
                      .denominator = effortValue,
                      .text = QStringLiteral(" = ") + advantage},
        .advantageByLength = {.label = QString(),
                              .numerator = lengthText,
                              .denominator =
                                  FormatHeldOperand(incline.height, advantageFigures, advantage,
                                                    [&](double h) { return lengthShown / h; }),
                              .text = QStringLiteral(" = ") + advantage},
        .effort = {.label = QStringLiteral("Effort = ") + loadText + QLatin1Char(' ') + Times,
                   .numerator = QStringLiteral("1"),
                   .denominator = incline.effortDefined
                                      ? FormatHeldOperand(
                                            incline.advantage, FiguresShown(effortText), effortText,
                                            [&](double a) { return loadShown * (1 / a); })
                                      : FormatCarriedFor(incline.advantage, effortText),
                   .text = QStringLiteral(" = ") + effortText,
                   .labelEquals = false},
    };
}

MachinesScrewJack machinesScrewJack(float pitchCm, float handleRadiusCm, float effort) {
    MachinesScrewJack result;
    const double pitch = ValueAsPrinted(machinesEntryText(pitchCm));
    if (pitch == 0)
        return result;
    result.advantage =
        2 * std::numbers::pi * ValueAsPrinted(machinesEntryText(handleRadiusCm)) / pitch;
    result.load = result.advantage * ValueAsPrinted(machinesEntryText(effort));
    result.defined = std::isfinite(result.advantage) && std::isfinite(result.load);
    if (!result.defined)
        result = {};
    return result;
}

QString machinesScrewJackLoadText(const MachinesScrewJack& jack) {
    return jack.defined ? FormatForce(ValueAsPrinted(FormatValue(jack.load, 0)))
                        : QStringLiteral("undefined");
}

QList<WorkedLine> machinesScrewJackLines(float pitchCm, float handleRadiusCm, float effort) {
    const MachinesScrewJack jack = machinesScrewJack(pitchCm, handleRadiusCm, effort);
    // A Single's seven figures padded to two decimals (2 × π × 30/0.001 = 188495.50, where it
    // is 188495.56) would be no result of the printed numbers. The load in kN restates the
    // number before it.
    const QString effortText = machinesEntryText(effort);
    const double effortShown = ValueAsPrinted(effortText);
    const QString advantage =
        jack.defined ? FormatDecimal(jack.advantage, -1) : QStringLiteral("undefined");
    const QString loadValue = FormatValue(jack.load, 0);
    const QString load = jack.defined
                             ? loadValue + QStringLiteral(" = ") + machinesScrewJackLoadText(jack)
                             : QStringLiteral("undefined");
    return {
        {.label = QStringLiteral("Mechanical Advantage"),
         // π as π, the advantage being worked with π in full (2 × 3.142 × 30/2.50 is 75.41,
         // the advantage 75.40), and the pitch as typed.
         .numerator = QStringLiteral("2 ") + Times + QStringLiteral(" π ") + Times +
                      QLatin1Char(' ') + machinesEntryText(handleRadiusCm),
         .denominator = machinesEntryText(pitchCm),
         .text = QStringLiteral(" = ") + advantage},
        {.text = QStringLiteral("Load = ") + effortText + QLatin1Char(' ') + Times +
                 QLatin1Char(' ') +
                 (jack.defined ? FormatHeldOperand(jack.advantage, FiguresShown(load), load,
                                                   [&](double a) { return effortShown * a; })
                               : advantage) +
                 QStringLiteral(" = ") + load},
    };
}

MachinesDualPulley machinesDualPulley(float load, float radiusACm, float radiusBCm) {
    MachinesDualPulley result;
    if (radiusACm != 0) {
        result.effort = singleStep(singleStep(double(load) * radiusBCm) / radiusACm);
        result.defined = std::isfinite(result.effort);
        if (!result.defined)
            result.effort = 0;
    }
    // The two radii share 200 units, but a wheel no larger than 150 stays between the top of
    // the picture and the formulas below it (one radius nearly 0 would give the other all 200).
    constexpr float LargestDrawnRadius = 150;
    const float radii = radiusACm + radiusBCm;
    if (radii != 0) {
        float scale = 200.0f / radii;
        const float larger = std::max(std::abs(radiusACm), std::abs(radiusBCm));
        if (scale * larger > LargestDrawnRadius)
            scale = LargestDrawnRadius / larger;
        result.drawnA = scale * radiusACm;
        result.drawnB = scale * radiusBCm;
    }
    return result;
}

WorkedLine machinesDualPulleyLine(float load, float radiusACm, float radiusBCm) {
    const MachinesDualPulley pulley = machinesDualPulley(load, radiusACm, radiusBCm);
    return {.label = QStringLiteral("Effort"),
            .numerator = machinesEntryText(load) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                         machinesEntryText(radiusBCm),
            .denominator = machinesEntryText(radiusACm),
            .text = QStringLiteral(" = ") +
                    (pulley.defined ? resultText(pulley.effort) + QStringLiteral(" = ") +
                                          machinesForceText(pulley.effort, true)
                                    : QStringLiteral("undefined"))};
}

MachinesSinglePulley machinesSinglePulley(float effortMovementCm) {
    MachinesSinglePulley result;
    result.loadMovement = effortMovementCm / 2;
    // A movement of -250 cm has no scale; the pulley is then drawn at rest.
    if (effortMovementCm + 250 != 0)
        result.drawnMovement = 150.0f / (effortMovementCm + 250) * effortMovementCm;
    // A small movement is drawn as one of 64 units: lower, the load would hang below the
    // picture.
    constexpr float SmallestDrawnMovement = 64;
    if (effortMovementCm > 0 && result.drawnMovement < SmallestDrawnMovement)
        result.drawnMovement = SmallestDrawnMovement;
    result.ropeTop = vb::CInt(155 - result.drawnMovement);
    result.pulleyY = vb::CInt(275 - result.drawnMovement / 2);
    return result;
}

WorkedLine machinesSinglePulleyLine(float effortMovementCm) {
    return {.label = QStringLiteral("Velocity Ratio"),
            .numerator = machinesEntryText(effortMovementCm),
            .denominator = valueText(effortMovementCm / 2),
            .text = QStringLiteral(" = 2")};
}

MachinesBlockAndTackle machinesBlockAndTackle(std::int16_t ropes, float effort) {
    MachinesBlockAndTackle result;
    if (effort != 0) {
        result.advantage = float(ropes) * effort / effort;
        result.load = result.advantage * effort;
        result.defined = std::isfinite(result.advantage) && std::isfinite(result.load);
        if (!result.defined)
            result.advantage = result.load = 0;
    }
    if (ropes > 0) {
        result.lowerPulleys = std::int16_t(ropes / 2);
        result.upperPulleys = std::int16_t(ropes - result.lowerPulleys);
    }
    result.firstPulleyX =
        result.upperPulleys == 1 ? std::int16_t(118) : std::int16_t(120 - 5 * result.upperPulleys);
    return result;
}

QString machinesPulleyCountText(std::int16_t ropes) {
    const MachinesBlockAndTackle tackle = machinesBlockAndTackle(ropes, 1);
    if (tackle.upperPulleys == tackle.lowerPulleys)
        return QStringLiteral("No. Pulleys = No. Ropes ÷ 2 = ") + FormatValue(float(ropes) / 2, -1);
    // An odd number of ropes does not halve into whole pulleys: the blocks are named instead
    // of printing a pulley count of 1.5.
    return QStringLiteral("No. Pulleys: upper %1, lower %2 (%3 ropes)")
        .arg(tackle.upperPulleys)
        .arg(tackle.lowerPulleys)
        .arg(ropes);
}

QList<WorkedLine> machinesBlockAndTackleLines(std::int16_t ropes, float effort) {
    const MachinesBlockAndTackle tackle = machinesBlockAndTackle(ropes, effort);
    const QString advantage = tackle.defined
                                  ? QStringLiteral(" = ") + FormatDecimal(tackle.advantage, -1)
                                  : QStringLiteral(" = undefined");
    const QString effortText = machinesEntryText(effort);
    return {
        {.label = QStringLiteral("MA"),
         .numerator =
             valueText(float(ropes)) + QLatin1Char(' ') + Times + QLatin1Char(' ') + effortText,
         .denominator = effortText,
         .text = advantage},
        // Nothing after an undefined advantage is equal to a number.
        {.text = tackle.defined
                     ? QStringLiteral("Load = ") + valueText(tackle.advantage) + QLatin1Char(' ') +
                           Times + QLatin1Char(' ') + effortText + QStringLiteral(" = ") +
                           valueText(tackle.load) + QStringLiteral(" = ") + FormatForce(tackle.load)
                     : QStringLiteral("Load = undefined")},
        {.label = QStringLiteral("MA"),
         .numerator = valueText(tackle.load),
         .denominator = effortText,
         .text = advantage},
    };
}

QString machinesDecimalText(float value, bool defined) {
    return defined ? FormatDecimal(value, -1) : QStringLiteral("undefined");
}

MachinesBeltDrive machinesBeltDrive(std::int16_t driverRpm, std::int16_t driverDiameter,
                                    std::int16_t drivenDiameter) {
    MachinesBeltDrive result;
    const int diameters = driverDiameter + drivenDiameter;
    if (diameters != 0) {
        const float k = 120.0f / float(diameters);
        result.driverRadius = k * driverDiameter;
        result.drivenRadius = k * drivenDiameter;
        result.drawn = true;
    }
    float d = std::abs(result.drivenRadius - result.driverRadius);
    if (d == 0)
        d = 1;
    result.tangentAngle = float(vb::atanDegrees(200.0 / d));
    if (result.driverRadius < result.drivenRadius) {
        result.leaveAngle1 = result.tangentAngle + 180;
        result.leaveAngle2 = 180 - result.tangentAngle;
    } else {
        result.leaveAngle1 = result.tangentAngle;
        result.leaveAngle2 = 360 - result.tangentAngle;
    }
    if (drivenDiameter != 0) {
        result.relativeSpeed = float(double(driverDiameter) / double(drivenDiameter));
        result.drivenRpm = driverRpm * result.relativeSpeed;
        result.defined = true;
    }
    return result;
}

MachinesBeltDriveLines machinesBeltDriveLines(std::int16_t driverRpm, std::int16_t driverDiameter,
                                              std::int16_t drivenDiameter) {
    const MachinesBeltDrive belt = machinesBeltDrive(driverRpm, driverDiameter, drivenDiameter);
    const QString relativeSpeed = machinesDecimalText(belt.relativeSpeed, belt.defined);
    // The driven speed over the driver's is worked to the relative speed's figures, and more
    // where the step needs them (1228762/300 is 4095.87, 1228762.5/300 4095.88).
    const QString driven =
        belt.defined
            ? FormatHeldOperand(double(belt.drivenRpm), FiguresShown(relativeSpeed), relativeSpeed,
                                [&](double rpm) { return rpm / double(driverRpm); })
            : QStringLiteral("undefined");
    // The driven speed with every figure it carries above: 1228762.50, not a Single's 1228762.
    const QString drivenSpeed =
        belt.defined ? FormatDecimal(double(belt.drivenRpm), -1) + QStringLiteral(" r.p.m.")
                     : QStringLiteral("undefined");
    return {
        .relativeSpeed = {.label = QStringLiteral("Relative driven speed"),
                          .numerator = valueText(driverDiameter),
                          .denominator = valueText(drivenDiameter)},
        // With the driver at rest both speeds are 0, and their quotient has no value: the ratio
        // is then the diameters' alone.
        .speedFraction = driverRpm == 0 ? WorkedLine{}
                                        : WorkedLine{.label = QString(),
                                                     .numerator = driven,
                                                     .denominator = valueText(driverRpm)},
        .relativeSpeedText = QStringLiteral(" = ") + relativeSpeed,
        .drivenSpeed = {.text = QStringLiteral("Driven speed = ") + valueText(driverRpm) +
                                QLatin1Char(' ') + Times + QLatin1Char(' ') +
                                (belt.defined ? FormatCarriedFor(belt.relativeSpeed, drivenSpeed)
                                              : QStringLiteral("undefined")) +
                                QStringLiteral(" = ") + drivenSpeed},
        .drivenFraction = {.label = QStringLiteral("r.p.m. driven"),
                           .numerator = valueText(driverRpm) + QLatin1Char(' ') + Times +
                                        QLatin1Char(' ') + valueText(driverDiameter),
                           .denominator = valueText(drivenDiameter),
                           .text = QStringLiteral(" = ") + drivenSpeed},
    };
}

MachinesGearing machinesGearing(std::int16_t driverRpm, std::int16_t driverTeeth,
                                std::int16_t drivenTeeth) {
    MachinesGearing result;
    const double driverReach = machinesGearRadius(driverTeeth);
    const double drivenReach = machinesGearRadius(drivenTeeth);
    double scale = 1;
    if (driverReach > 0)
        scale = std::min({scale, 125 / driverReach, 280 / (3.5 * driverTeeth + driverReach)});
    if (drivenReach > 0)
        scale = std::min({scale, 152 / drivenReach, 405 / (3.5 * drivenTeeth + drivenReach)});
    result.drawnScale = float(scale);
    result.driverX = vb::CInt(285 - 3.5 * driverTeeth * scale);
    result.drivenX = vb::CInt(3.5 * drivenTeeth * scale + 285);
    if (driverTeeth != 0 && drivenTeeth != 0) {
        result.velocityRatio = float(double(drivenTeeth) / double(driverTeeth));
        result.drivenRpm = driverRpm / result.velocityRatio;
        result.defined = true;
    }
    return result;
}

float machinesGearRadius(std::int16_t teeth) {
    return 3.5f * teeth + 12;
}

QString machinesRevolutionsRatio(std::int16_t driverTeeth, std::int16_t drivenTeeth) {
    const MachinesGearing gearing = machinesGearing(1, driverTeeth, drivenTeeth);
    if (!gearing.defined)
        return QStringLiteral(" = undefined");
    // Always as so many turns of the driven gear to one of the driver: 1/0.50 is 2 : 1. The
    // figures are enough for the step to hold from the printed ratio: 1/2.67 = 0.375, not 0.38.
    return QStringLiteral(" = ") + FormatCarried(1.0 / double(gearing.velocityRatio)) +
           QStringLiteral(" : 1");
}

QList<WorkedLine> machinesGearingLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                       std::int16_t drivenTeeth) {
    const MachinesGearing g = machinesGearing(driverRpm, driverTeeth, drivenTeeth);
    const QString vr = machinesDecimalText(g.velocityRatio, g.defined);
    const QString driven = machinesDecimalText(g.drivenRpm, g.defined);
    const QString revolutions = machinesRevolutionsRatio(driverTeeth, drivenTeeth);
    // The velocity ratio under 1 is carried with the figures the revolutions ratio needs:
    // 1/1.35 is 0.741, where 23 teeth over 17 give 0.739.
    const QString revolutionsNumber =
        g.defined ? FormatCarried(1.0 / double(g.velocityRatio)) : QString();
    return {
        {.label = QStringLiteral("Driven Gear r.p.m"),
         .numerator = valueText(driverRpm) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                      valueText(driverTeeth),
         .denominator = valueText(drivenTeeth),
         .text = QStringLiteral(" = ") + driven},
        {.label = QStringLiteral("Velocity Ratio"),
         .numerator = FormatDecimal(driverRpm, -1),
         .denominator = driven,
         .text = QStringLiteral(" = ") + vr},
        {.label = QStringLiteral("Revolutions Ratio"),
         .numerator = QStringLiteral("1"),
         .denominator = g.defined ? FormatHeldOperand(
                                        double(g.velocityRatio), FiguresShown(revolutionsNumber),
                                        revolutionsNumber, [](double ratio) { return 1 / ratio; })
                                  : vr,
         .text = revolutions},
        {.label = QStringLiteral("Speed Ratio"),
         .numerator = valueText(drivenTeeth),
         .denominator = valueText(driverTeeth),
         .text = QStringLiteral(" = ") + vr + QStringLiteral(" : 1")},
    };
}

namespace {

// The radii of a train's wheels drawn 200 units in all, in proportion to their teeth.
QList<std::int16_t> trainRadii(std::initializer_list<std::int16_t> teeth) {
    int sum = 0;
    for (const std::int16_t t : teeth)
        sum += t;
    QList<std::int16_t> radii;
    if (sum == 0)
        return radii;
    const float k = 200.0f / float(sum);
    for (const std::int16_t t : teeth)
        radii.append(vb::CInt(k * t));
    return radii;
}

} // namespace

MachinesGearTrain machinesIdlerTrain(std::int16_t driverRpm, std::int16_t driverTeeth,
                                     std::int16_t idlerTeeth, std::int16_t drivenTeeth) {
    MachinesGearTrain result;
    result.radii = trainRadii({driverTeeth, idlerTeeth, drivenTeeth});
    // The speed ratio as on the other gear pages: driver r.p.m. to driven r.p.m., which is the
    // driven gear's teeth to the driver's (the idler's own teeth cancel).
    if (driverTeeth != 0 && drivenTeeth != 0) {
        result.speedRatio = float(double(drivenTeeth) / double(driverTeeth));
        result.drivenRpm = float(double(driverRpm) * double(driverTeeth) / double(drivenTeeth));
        result.defined = true;
    }
    return result;
}

QList<WorkedLine> machinesIdlerTrainLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                          std::int16_t idlerTeeth, std::int16_t drivenTeeth) {
    const MachinesGearTrain train =
        machinesIdlerTrain(driverRpm, driverTeeth, idlerTeeth, drivenTeeth);
    const QString drivenSpeed = machinesDecimalText(train.drivenRpm, train.defined);
    // The ratio carried with the figures the driven speed needs: 300 ÷ 0.52 is 576.92 only
    // with 0.52000 (130 teeth over 250).
    const QString ratioCarried =
        train.defined ? FormatHeldOperand(double(drivenTeeth) / double(driverTeeth),
                                          FiguresShown(drivenSpeed), drivenSpeed,
                                          [&](double ratio) { return driverRpm / ratio; })
                      : QStringLiteral("undefined");
    return {
        {.label = QStringLiteral("Speed Ratio"),
         .numerator = valueText(drivenTeeth),
         .denominator = valueText(driverTeeth),
         .text = QStringLiteral(" = ") + machinesDecimalText(train.speedRatio, train.defined)},
        {.text = QStringLiteral("Driven speed r.p.m. = ") + valueText(driverRpm) +
                 QStringLiteral(" ÷ ") + ratioCarried + QStringLiteral(" = ") + drivenSpeed},
    };
}

MachinesGearTrain machinesCompoundTrain(std::int16_t driverRpm, std::int16_t driverTeeth,
                                        std::int16_t i1Teeth, std::int16_t i2Teeth,
                                        std::int16_t drivenTeeth) {
    MachinesGearTrain result;
    result.radii = trainRadii({driverTeeth, i1Teeth, i2Teeth, drivenTeeth});
    if (driverTeeth != 0 && i2Teeth != 0 && i1Teeth != 0 && drivenTeeth != 0) {
        result.speedRatio = float((double(i1Teeth) / double(driverTeeth)) *
                                  (double(drivenTeeth) / double(i2Teeth)));
        result.drivenRpm = driverRpm / result.speedRatio;
        result.defined = true;
    }
    return result;
}

MachinesCompoundLines machinesCompoundTrainLines(std::int16_t driverRpm, std::int16_t driverTeeth,
                                                 std::int16_t i1Teeth, std::int16_t i2Teeth,
                                                 std::int16_t drivenTeeth) {
    const MachinesGearTrain train =
        machinesCompoundTrain(driverRpm, driverTeeth, i1Teeth, i2Teeth, drivenTeeth);
    const QString drivenSpeed = machinesDecimalText(train.drivenRpm, train.defined);
    const QString ratio = machinesDecimalText(train.speedRatio, train.defined);
    // The driven speed, carried into the ratio, shows the figures the ratio does: 1/0.21 would
    // be 4.76 where the teeth give 4.80.
    return {
        .speeds = {.label = QStringLiteral("Overall Speed Ratio"),
                   .numerator = valueText(driverRpm),
                   .denominator =
                       train.defined
                           ? FormatHeldOperand(double(train.drivenRpm), FiguresShown(ratio), ratio,
                                               [&](double rpm) { return driverRpm / rpm; })
                           : QStringLiteral("undefined")},
        .firstPair = {.label = QString(),
                      .numerator = valueText(i1Teeth),
                      .denominator = valueText(driverTeeth)},
        .secondPair = {.label = Times,
                       .numerator = valueText(drivenTeeth),
                       .denominator = valueText(i2Teeth),
                       .labelEquals = false},
        .ratio = QStringLiteral(" = ") + ratio,
        .drivenSpeed = {.label = QStringLiteral("Driven speed "),
                        .numerator = valueText(driverRpm),
                        .denominator = train.defined ? FormatHeldOperand(
                                                           double(train.speedRatio),
                                                           FiguresShown(drivenSpeed), drivenSpeed,
                                                           [&](double r) { return driverRpm / r; })
                                                     : QStringLiteral("undefined"),
                        .text = QStringLiteral(" = ") + drivenSpeed +
                                (train.defined ? QStringLiteral(" r.p.m.") : QString())},
    };
}

float machinesDirection(float horizontal, float vertical) {
    if (horizontal == 0 && vertical == 0)
        return 0;
    float angle = float(vb::atan2Degrees(vertical, horizontal));
    if (angle <= -180)
        angle += 360;
    return angle;
}

QString machinesQuadrantTurn(float horizontal, float degrees) {
    if (horizontal >= 0)
        return {};
    return degrees > 0 ? QStringLiteral(" + 180°") : QStringLiteral(" - 180°");
}

QString machinesArctangentEnding(float horizontal, float vertical, float degrees,
                                 const QString& angleText) {
    if (horizontal != 0)
        return machinesQuadrantTurn(horizontal, degrees) + QStringLiteral(" = ") + angleText;
    if (vertical == 0)
        return QStringLiteral(" = ") + vb::UndefinedText;
    return QStringLiteral(" = ") + vb::UndefinedText +
           (vertical > 0 ? QStringLiteral("; straight up: ")
                         : QStringLiteral("; straight down: ")) +
           QStringLiteral("ø = ") + angleText;
}

float machinesTurn(float degrees) {
    const float turn = std::fmod(degrees, 360.0f);
    return turn < 0 ? turn + 360.0f : turn;
}

QString machinesEntryText(float value) {
    const QString text = valueText(value);
    if (ValueAsPrinted(text) == vb::asShown(value))
        return text;
    return value < 0 ? QStringLiteral("(-") + plainKeepingFigures(-value) + u')'
                     : plainKeepingFigures(value);
}

QString machinesNumberText(float value) {
    return vb::CStr(value);
}

namespace {

// The origins a figure can stand at along one direction.
struct OriginSpan {
    double low;
    double high;
};

// `span` narrowed to the origins from `low` to `high` where some of them are in it; `span`
// itself where none is.
OriginSpan narrowedSpan(OriginSpan span, double low, double high) {
    const double narrowLow = std::max(span.low, low);
    const double narrowHigh = std::min(span.high, high);
    if (narrowLow <= narrowHigh)
        return {narrowLow, narrowHigh};
    return span;
}

// The highest an origin may stand across that keeps the lines and names at `points` out of
// the corners on the right at every height from the top of `down` to its foot, so that moving
// the figure up or down never moves it across: no limit where it never reaches their rows.
double leftOfCorners(const QList<QPointF>& points, const OriginSpan& down,
                     const QList<MachinesTextCorner>& corners) {
    double highest = std::numeric_limits<double>::max();
    for (const MachinesTextCorner& corner : corners) {
        if (corner.onTheLeft)
            continue;
        const bool originInRows = down.high >= corner.top;
        bool reaches = originInRows;
        // The origin is one of the points to keep out.
        double rightmost = 0;
        for (const QPointF& point : points) {
            if (!originInRows && down.high + point.y() < corner.top)
                continue;
            reaches = true;
            rightmost = std::max(rightmost, point.x());
        }
        if (reaches)
            highest = std::min(highest, corner.edge - rightmost);
    }
    return highest;
}

// The lowest an origin standing at `originX` may stand that keeps the lines and names at
// `points` that stand over a corner on the left above its rows; no limit where none does.
double aboveCorners(const QList<QPointF>& points, double originX,
                    const QList<MachinesTextCorner>& corners) {
    double lowest = std::numeric_limits<double>::max();
    for (const MachinesTextCorner& corner : corners) {
        if (!corner.onTheLeft)
            continue;
        if (originX < corner.edge)
            lowest = std::min(lowest, corner.top);
        for (const QPointF& point : points)
            if (originX + point.x() < corner.edge)
                lowest = std::min(lowest, corner.top - point.y());
    }
    return lowest;
}

// The lowest an origin standing at `originX` may stand that keeps the label rows at `rooms`
// above the rows of every corner they stand over, on either side; no limit where none does.
double roomsAboveCorners(const QList<QPointF>& rooms, double originX,
                         const QList<MachinesTextCorner>& corners) {
    double lowest = std::numeric_limits<double>::max();
    for (const MachinesTextCorner& corner : corners)
        for (const QPointF& room : rooms) {
            const double x = originX + room.x();
            if (corner.onTheLeft ? x < corner.edge : x > corner.edge)
                lowest = std::min(lowest, corner.top - room.y());
        }
    return lowest;
}

// The origins across that keep each label room that reaches into a corner's rows even with the
// figure at its highest (`highest`, the top of its travel) out from over that corner.
OriginSpan roomsBesideCorners(const QList<QPointF>& rooms, double highest,
                              const QList<MachinesTextCorner>& corners) {
    OriginSpan span{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (const MachinesTextCorner& corner : corners)
        for (const QPointF& room : rooms) {
            if (highest + room.y() <= corner.top)
                continue;
            if (corner.onTheLeft)
                span.low = std::max(span.low, corner.edge - room.x());
            else
                span.high = std::min(span.high, corner.edge - room.x());
        }
    return span;
}

} // namespace

MachinesPlacement machinesPlaceFigure(const QList<MachinesFigurePoint>& points, QPointF wanted,
                                      const QRectF& box, const QRectF& labelBox,
                                      const MachinesClearance& clearance) {
    const auto at = [](const MachinesFigurePoint& point, double factor) {
        return point.scaled * factor + point.fixed;
    };
    // The bounds of the figure's points (its origin included among the figure's own), with
    // its forces drawn at `factor`.
    const auto extent = [&](double factor, bool labels) {
        double left = 0, right = 0, top = 0, bottom = 0;
        bool any = false;
        for (const MachinesFigurePoint& point : points) {
            if (point.label != labels)
                continue;
            const QPointF p = at(point, factor);
            // A force beyond single precision has no place to fit: it is left out.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            if (!any && labels) {
                left = right = p.x();
                top = bottom = p.y();
            }
            any = true;
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    };
    MachinesPlacement placement;
    double factor = 1;
    QRectF figure = extent(factor, false);
    // Shrink the forces in small steps until the figure fits; a figure that cannot (reference
    // lines larger than the box) stops at a twentieth.
    for (int step = 0;
         step < 60 && (figure.width() > box.width() || figure.height() > box.height()); ++step) {
        factor *= 0.95;
        figure = extent(factor, false);
    }
    placement.scale = float(factor);
    const QRectF labels = extent(factor, true);
    // The origins that keep the figure in its box, narrowed to those that keep it clear of the
    // corners and then to those that keep the labels in theirs, each where there are any.
    const auto inBox = [](double low, double high) {
        return high < low ? OriginSpan{low, low} : OriginSpan{low, high};
    };
    const bool hasLabels = std::any_of(points.begin(), points.end(),
                                       [](const MachinesFigurePoint& p) { return p.label; });
    constexpr double Unlimited = std::numeric_limits<double>::max();
    const OriginSpan down =
        narrowedSpan(inBox(box.top() - figure.top(), box.bottom() - figure.bottom()),
                     hasLabels ? labelBox.top() - labels.top() : -Unlimited,
                     hasLabels ? labelBox.bottom() - labels.bottom() : Unlimited);
    QList<QPointF> keptOut = clearance.names;
    for (const MachinesFigurePoint& point : points) {
        const QPointF p = at(point, factor);
        if (!point.label && std::isfinite(p.x()) && std::isfinite(p.y()))
            keptOut.append(p);
    }
    QList<QPointF> rooms;
    for (const MachinesFigurePoint& room : clearance.labelRooms) {
        const QPointF p = at(room, factor);
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            rooms.append(p);
    }
    // Across first, clear of the corners on the right wherever the figure stands up or down,
    // with its label rooms out from over the corners that no height keeps them above; then up
    // and down, above the corners on the left that the figure stands over and below none that
    // a label room stands over.
    OriginSpan besideCorners = roomsBesideCorners(rooms, down.low, clearance.corners);
    besideCorners = {std::min(besideCorners.low, clearance.home.x()),
                     std::max(besideCorners.high, clearance.home.x())};
    const OriginSpan across = narrowedSpan(
        narrowedSpan(narrowedSpan(inBox(box.left() - figure.left(), box.right() - figure.right()),
                                  -Unlimited, leftOfCorners(keptOut, down, clearance.corners)),
                     besideCorners.low, besideCorners.high),
        hasLabels ? labelBox.left() - labels.left() : -Unlimited,
        hasLabels ? labelBox.right() - labels.right() : Unlimited);
    const double originX = std::clamp(wanted.x(), across.low, across.high);
    const OriginSpan clearDown = narrowedSpan(
        narrowedSpan(down, -Unlimited, aboveCorners(keptOut, originX, clearance.corners)),
        -Unlimited,
        std::max(roomsAboveCorners(rooms, originX, clearance.corners), clearance.home.y()));
    placement.reach =
        QRectF(QPointF(across.low, clearDown.low), QPointF(across.high, clearDown.high));
    placement.origin = QPointF(originX, std::clamp(wanted.y(), clearDown.low, clearDown.high));
    return placement;
}

MachinesResolution machinesResolution(float horizontal, float vertical) {
    MachinesResolution result;
    // The two components share 300 units, as long as the vertical one stays within the 170
    // units above the object and the horizontal one leaves room for its label.
    if (horizontal + vertical != 0)
        result.scale = 300.0f / (horizontal + vertical);
    if (vertical > 0)
        result.scale = std::min(result.scale, 170.0f / vertical);
    if (horizontal > 0)
        result.scale = std::min(result.scale, 330.0f / horizontal);
    // Squared in double: a force near the top of single precision (1E+30N) squares past it, and
    // its resultant would read "undefined".
    result.resultant = float(std::hypot(double(horizontal), double(vertical)));
    result.angle = machinesDirection(horizontal, vertical);
    return result;
}

QString MachinesResolution::angleText() const {
    return hasDirection() ? FormatAngle(angle) : vb::UndefinedText;
}

namespace {

// To the nearest hundredth: rounding down made a component of 70N straight up 69.99N, and one
// straight down a hundredth to the side. A component that rounds to nothing is 0, not -0.
float hundredths(double component) {
    const auto rounded = float(vb::Round(component, 2));
    return rounded == 0 ? 0.0f : rounded;
}

} // namespace

float machinesHorizontalComponent(float force, float angleDegrees) {
    return hundredths(vb::cosDegrees(angleDegrees) * force);
}

float machinesVerticalComponent(float force, float angleDegrees) {
    return hundredths(vb::sinDegrees(angleDegrees) * force);
}

MachinesForceSum machinesForceSum(const float (&forces)[5], const float (&angles)[5]) {
    MachinesForceSum result;
    double horizontal = 0;
    double vertical = 0;
    for (int i = 0; i < 5; ++i) {
        result.horizontal[i] = machinesHorizontalComponent(forces[i], angles[i]);
        result.vertical[i] = machinesVerticalComponent(forces[i], angles[i]);
        horizontal += vb::asShown(result.horizontal[i]);
        vertical += vb::asShown(result.vertical[i]);
    }
    // The sums are the sums of the components as printed, and the resultant and its direction
    // are worked from the sums as printed: a learner adds the printed hundredths (9.85 + 9.40 +
    // 8.66 + 7.66 + 6.43 is 42.00, though the components in full add to 41.99) and works the
    // root and the angle from the two sums the lines show.
    result.sumHorizontal = hundredths(horizontal);
    result.sumVertical = hundredths(vertical);
    if (result.hasDirection()) {
        const double shownHorizontal = vb::asShown(result.sumHorizontal);
        const double shownVertical = vb::asShown(result.sumVertical);
        result.resultant = float(std::hypot(shownHorizontal, shownVertical));
        double angle = vb::atan2Degrees(shownVertical, shownHorizontal);
        if (angle <= -180)
            angle += 360;
        result.angle = float(angle);
    }
    return result;
}

QString MachinesForceSum::angleText() const {
    return hasDirection() ? FormatAngle(angle) : vb::UndefinedText;
}

MachinesForceSumLines machinesForceSumLines(const float (&forces)[5], const float (&angles)[5]) {
    const MachinesForceSum sum = machinesForceSum(forces, angles);
    MachinesForceSumLines lines;
    QStringList hc;
    QStringList vc;
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        const QString rest = QStringLiteral(") ") + Times + QLatin1Char(' ') +
                             machinesEntryText(forces[i]) + QStringLiteral(" = ");
        // The function's own brackets hold a negative angle: Cos(-48), not Cos((-48)).
        const QString angle =
            angles[i] < 0 ? u'-' + machinesEntryText(-angles[i]) : machinesEntryText(angles[i]);
        lines.horizontal.append(QStringLiteral("hc F") + n + QStringLiteral(" = Cos(") + angle +
                                rest + valueText(sum.horizontal[i]));
        lines.vertical.append(QStringLiteral("vc F") + n + QStringLiteral(" = Sin(") + angle +
                              rest + valueText(sum.vertical[i]));
        hc.append(valueText(sum.horizontal[i]));
        vc.append(valueText(sum.vertical[i]));
    }
    lines.sumHorizontal = QStringLiteral("SUM hc = ") + hc.join(QStringLiteral(" + ")) +
                          QStringLiteral(" = ") + machinesSumOfComponents(sum.sumHorizontal);
    lines.sumVertical = QStringLiteral("SUM vc = ") + vc.join(QStringLiteral(" + ")) +
                        QStringLiteral(" = ") + machinesSumOfComponents(sum.sumVertical);
    lines.rootTerm = valueText(sum.sumHorizontal) + QStringLiteral("² + ") +
                     valueText(sum.sumVertical) + QStringLiteral("²");
    lines.resultant = QStringLiteral(" = ") + machinesResultantText(sum.resultant);
    lines.angleNumerator = valueText(sum.sumVertical);
    lines.angleDenominator = valueText(sum.sumHorizontal);
    // The arctangent of the sums alone lies within 90° of 0: a resultant pointing left is
    // half a turn from it, and the line says so for its step to hold.
    lines.angle =
        machinesArctangentEnding(sum.sumHorizontal, sum.sumVertical, sum.angle, sum.angleText());
    return lines;
}

MachinesParallelogram machinesParallelogram(float forceA, float angleA, float forceB,
                                            float angleB) {
    MachinesParallelogram result;
    // Exact at the right angles: a force along an axis has no component across it.
    // Worked in double from the entries as typed, so that each component is its line's
    // product to the hundredth.
    const double a = vb::asShown(forceA);
    const double b = vb::asShown(forceB);
    const float cosA = float(a * vb::cosDegrees(vb::asShown(angleA)));
    const float sinA = float(a * vb::sinDegrees(vb::asShown(angleA)));
    const float cosB = float(b * vb::cosDegrees(vb::asShown(angleB)));
    const float sinB = float(b * vb::sinDegrees(vb::asShown(angleB)));
    result.cosA = valueText(cosA);
    result.sinA = valueText(sinA);
    result.cosB = valueText(cosB);
    result.sinB = valueText(sinB);
    // The resultant and its direction are worked from the components as the lines print them,
    // as a learner works them: (2.35 + 2.50)² + (0.86 + (-4.33))², not the components in full,
    // which may give another last figure.
    const double horizontal = ValueAsPrinted(result.cosA) + ValueAsPrinted(result.cosB);
    const double vertical = ValueAsPrinted(result.sinA) + ValueAsPrinted(result.sinB);
    result.horizontal = float(horizontal);
    result.vertical = float(vertical);
    result.resultant = float(std::hypot(horizontal, vertical));
    result.angle = machinesDirection(result.horizontal, result.vertical);
    return result;
}

QString MachinesParallelogram::angleText() const {
    return hasDirection() ? FormatAngle(angle) : vb::UndefinedText;
}
