// The sine wave formulas, result rows and worked lines.
#include "toolbox/ac/sinewave_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "toolbox/entered_value_text.h"

#include <cmath>
#include <numbers>

namespace {

// The worked line divides by the symbol π: the true value, not the Single nearest it, whose
// error shows in a large average's eighth figure (63661975.46kV for 2 × 100000000kV / π).
constexpr double Pi = std::numbers::pi;
// Serves both directions: RMS to peak multiplies by it, peak to RMS divides by it.
const double RootTwo = std::sqrt(2.0);

QString volts(double value) {
    return FormatVoltage(value);
}

// The narrowing to float leaves about seven significant figures in the text; the sine is worked
// from the double.
QString angleText(double value) {
    return FormatAngle(static_cast<float>(value));
}

// An entry as an operand of a worked line: every figure it was entered with ("2.565V", where the
// result's format reads "2.57V"), so that the line worked from its printed numbers holds.
QString enteredVolts(double value) {
    return withEnteredFigures(value, volts);
}

QString enteredAngle(double value) {
    return withEnteredFigures(value, angleText);
}

const QString AverageName = QStringLiteral("Average Vav");
const QString PeakName = QStringLiteral("Peak Vpk");
const QString RmsName = QStringLiteral("RMS Vrms");
const QString PeakToPeakName = QStringLiteral("Peak-to-Peak Vpp");
const QString InstantaneousName = QStringLiteral("Instantaneous v");

// A row whose value is shown only once the inputs it needs are set.
CalculatorResult voltsRow(const QString& name, bool set, double value) {
    // The value is an argument, so callers have already worked it out when set is false; it is
    // then dropped unformatted.
    return {name, set ? volts(value) : QString()};
}

} // namespace

// Takes a peak, so an RMS or peak-to-peak value must go through sinePeakOf first.
double sineAverageOfPeak(double peak) {
    return 2 / Pi * peak;
}

// Brings each measure to the peak, from which the other formulas work: 10V RMS gives 14.14V, 20V
// peak-to-peak gives 10V. A peak leaves the switch and is returned unchanged.
double sinePeakOf(SineMeasure measure, double value) {
    switch (measure) {
    case SineMeasure::Peak:
        break;
    case SineMeasure::Rms:
        return RootTwo * value;
    case SineMeasure::PeakToPeak:
        return value / 2;
    }
    return value;
}

double sineAtAngle(double peak, double degrees) {
    return peak * vb::sinDegrees(degrees);
}

// Goes through degrees so that it shares the sine of sineAtAngle: 50Hz after 5ms is 360 × 50 ×
// 0.005 = 90°, which gives the peak itself.
double sineAtTime(double peak, double f, double t) {
    return peak * vb::sinDegrees(sineAngleAtTime(f, t));
}

// f × t counts cycles, and whole cycles are kept: 50Hz after 25ms is 1.25 cycles, or 450°.
double sineAngleAtTime(double f, double t) {
    return 360 * f * t;
}

double sineRadiansAtTime(double f, double t) {
    return vb::radiansFromDegrees(sineAngleAtTime(f, t));
}

// Reverse ignores shiftDegrees. The sum is not brought back into one cycle, so 300° advanced by
// 90° is 390°; angleInCycle does that where the angle is shown.
double shiftedAngle(PhaseShift shift, double degrees, double shiftDegrees) {
    switch (shift) {
    case PhaseShift::Advance:
        break;
    case PhaseShift::Retard:
        return degrees - shiftDegrees;
    case PhaseShift::Reverse:
        return degrees + 180;
    }
    return degrees + shiftDegrees;
}

double angleInCycle(double degrees) {
    // fmod keeps the sign of the angle, so -340° stays -340 and needs the added 360 to become 20.
    // For -360° it gives -0.0, which is not below 0 and takes the other branch.
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0 ? reduced + 360.0 : reduced + 0.0; // + 0.0: no "-0°"
}

CalculatorResults sineAverageResults(SineMeasure from, double value) {
    // 100V peak-to-peak is first a peak of 50V, then an average of 31.83V.
    return {voltsRow(AverageName, value != 0, sineAverageOfPeak(sinePeakOf(from, value)))};
}

QString sineAverageWorkedLine(SineMeasure from, double value) {
    if (value == 0)
        return {};
    const QString factor = from == SineMeasure::Rms ? QStringLiteral("2√2") : QStringLiteral("2");
    return QStringLiteral("Vav = %1 × %2 / π = %3")
        .arg(factor, enteredVolts(value), volts(sineAverageOfPeak(sinePeakOf(from, value))));
}

CalculatorResults sinePeakRmsResults(SineMeasure from, double value) {
    const bool set = value != 0;
    const double peak = sinePeakOf(from, value);
    const CalculatorResult rms = voltsRow(RmsName, set, peak / RootTwo);
    const CalculatorResult peakToPeak = voltsRow(PeakToPeakName, set, 2 * peak);
    // Each case leaves out the measure that was entered: 10V RMS gives rows for a 14.14V peak and
    // 28.28V peak-to-peak.
    switch (from) {
    case SineMeasure::Peak:
        break;
    case SineMeasure::Rms:
        return {voltsRow(PeakName, set, peak), peakToPeak};
    case SineMeasure::PeakToPeak:
        return {voltsRow(PeakName, set, peak), rms};
    }
    return {rms, peakToPeak};
}

QString sinePeakRmsWorkedLine(SineMeasure from, double value) {
    if (value == 0)
        return {};
    // The second result in each line is worked from this unrounded peak, not from the printed one:
    // 20V peak-to-peak gives Vpk = 10V and Vrms = 7.07V.
    const double peak = sinePeakOf(from, value);
    switch (from) {
    case SineMeasure::Peak:
        break;
    case SineMeasure::Rms:
        return QStringLiteral("Vpk = √2 × %1 = %2, Vpp = %3")
            .arg(enteredVolts(value), volts(peak), volts(2 * peak));
    case SineMeasure::PeakToPeak:
        return QStringLiteral("Vpk = %1 / 2 = %2, Vrms = %3")
            .arg(enteredVolts(value), volts(peak), volts(peak / RootTwo));
    }
    return QStringLiteral("Vrms = %1 / √2 = %2, Vpp = %3")
        .arg(enteredVolts(value), volts(peak / RootTwo), volts(2 * peak));
}

CalculatorResults sineAtAngleResults(double peak, double degrees) {
    // The angle is part of the row's name, so it stays on show while the peak is 0 and only the
    // value empties.
    return {voltsRow(InstantaneousName + QStringLiteral(" at ") + enteredAngle(degrees), peak != 0,
                     sineAtAngle(peak, degrees))};
}

QString sineAtAngleWorkedLine(double peak, double degrees) {
    if (peak == 0)
        return {};
    // A negative angle is bracketed, as the sine of a negative number is written.
    const QString sine = degrees < 0 ? QStringLiteral("sin(") + enteredAngle(degrees) + u')'
                                     : QStringLiteral("sin ") + enteredAngle(degrees);
    return QStringLiteral("v = %1 × %2 = %3")
        .arg(enteredVolts(peak), sine, volts(sineAtAngle(peak, degrees)));
}

CalculatorResults sineAtTimeResults(double peak, double f, double t) {
    // t is not tested, because 0 is a proper time with an angle and a value of 0.
    const bool set = peak != 0 && f != 0;
    // The whole of 2πft, as its name says: 7.85 rad after 25ms at 50Hz, not the 1.57 rad of
    // the angle within the cycle.
    const QString radians = FormatDecimal(sineRadiansAtTime(f, t), -1) + QStringLiteral(" rad");
    return {{QStringLiteral("Angle 2πft"), set ? radians : QString()},
            voltsRow(InstantaneousName, set, sineAtTime(peak, f, t))};
}

QString sineAtTimeWorkedLine(double peak, double f, double t) {
    if (peak == 0 || f == 0)
        return {};
    // The line is written in radians while the value is worked in degrees; 2πft and 360ft are the
    // same angle.
    return QStringLiteral("v = %1 × sin(2π × %2 × %3) = %4")
        .arg(enteredVolts(peak),
             withEnteredFigures(f, [](double v) { return FormatFrequency(v, 0); }),
             withEnteredFigures(t, [](double v) { return FormatTime(v); }),
             volts(sineAtTime(peak, f, t)));
}

CalculatorResults phaseShiftResults(PhaseShift shift, double peak, double degrees,
                                    double shiftDegrees) {
    // Kept unreduced for the sine, which repeats every 360°; only the row's name shows it within
    // one cycle. So 300° advanced by 90° is named 30° and worked from 390°, with the same value.
    const double shifted = shiftedAngle(shift, degrees, shiftDegrees);
    const QString shiftName = shift == PhaseShift::Advance  ? QStringLiteral("Advanced v at ")
                              : shift == PhaseShift::Retard ? QStringLiteral("Retarded v at ")
                                                            : QStringLiteral("Shifted v at ");
    const bool set = peak != 0;
    return {
        voltsRow(QStringLiteral("v at ") + enteredAngle(degrees), set, sineAtAngle(peak, degrees)),
        voltsRow(shiftName + enteredAngle(angleInCycle(shifted)), set, sineAtAngle(peak, shifted))};
}

QString phaseShiftWorkedLine(PhaseShift shift, double peak, double degrees, double shiftDegrees) {
    if (peak == 0)
        return {};
    // Carries its own sign, as the line below puts only a space between the angle and the change.
    // Reverse prints a fixed 180° to match shiftedAngle, which does not use the entered shift.
    const QString change =
        shift == PhaseShift::Advance  ? QStringLiteral("+ ") + enteredAngle(shiftDegrees)
        : shift == PhaseShift::Retard ? QStringLiteral("- ") + enteredAngle(shiftDegrees)
                                      : QStringLiteral("+ 180°");
    // A 100V peak at 90° retarded by 60° reads "v = 100V × sin(90° - 60°) = 50V".
    return QStringLiteral("v = %1 × sin(%2 %3) = %4")
        .arg(enteredVolts(peak), enteredAngle(degrees), change,
             volts(sineAtAngle(peak, shiftedAngle(shift, degrees, shiftDegrees))));
}
