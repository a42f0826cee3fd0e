// The AC measurement formulas and their worked lines.
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <cmath>
#include <limits>

// Works out sine wave levels, the sum of two out-of-phase voltages, instantaneous values and
// periods, and builds the lines that show the working. The plain calculations take the entered
// floats and return numbers. The functions that build worked lines first turn each entry into an
// operand holding a text and a value, then calculate from that value, so that the printed numbers
// lead to the printed result. Where one line feeds the next, the later line starts from the number
// the earlier one prints. Nothing is stored between calls.
QString functionArgumentText(float degrees) {
    const QString text = entryOperand(degrees).text;
    // The Sin( ) around the argument brings its own brackets, so an operand text such as (-45) is
    // reduced to -45. Both ends must match before anything is cut.
    const bool bracketed = text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
    return bracketed ? text.mid(1, text.size() - 2) : text;
}

// Takes the upright part first, as atan2 does. A phasor of zero length has no direction, so it
// gives NaN instead of an angle that would look like a real result.
double phasorAngle(double y, double x) {
    if (y == 0 && x == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return vb::atan2Degrees(y, x);
}

// The inverse tangent of a quotient lies between -90 and 90 degrees, so a negative vb needs half a
// turn added, in the direction that keeps the angle within ±180. With va = 1 and vb = -1 the line
// reads 180 + (-45) = 135; with va = -1 it reads -180 + 45 = -135.
QString resultantPhaseLabel(double va, double vb) {
    QString label = QStringLiteral("Resultant Phase = ");
    if (vb < 0)
        label += va < 0 ? QStringLiteral("-180 + ") : QStringLiteral("180 + ");
    return label + QStringLiteral("tansup(-1)");
}

// Folds an angle into 0 to 360 degrees. Exactly 360 is kept, so a full turn stays distinct from 0,
// while 720 becomes 0, 405 becomes 45 and -90 becomes 270.
float angleOnOneCycle(float degrees) {
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    // fmod keeps the sign of its first argument, so a negative angle leaves a negative remainder
    // that needs one more turn.
    double within = std::fmod(static_cast<double>(degrees), 360.0);
    if (within < 0)
        within += 360;
    return static_cast<float>(within);
}

// The peak stays in double until both results are ready, so the peak-to-peak is not doubled from a
// rounded float. An RMS of 10 gives about 14.144 and 28.289.
SineLevels levelsFromRms(float rms) {
    const double peak = rms / 0.707;
    return {rms, static_cast<float>(peak), static_cast<float>(peak * 2)};
}

// Divides by 1.414, which is not the exact inverse of the 0.707 used from the RMS: 10 V RMS gives
// a peak of 14.144, and that peak gives back about 10.003.
SineLevels levelsFromPeak(float peak) {
    return {static_cast<float>(peak / 1.414), peak, static_cast<float>(peak * 2.0)};
}

SineLevels levelsFromPeakToPeak(float peakToPeak) {
    return {static_cast<float>(peakToPeak / 2.0 / 1.414), static_cast<float>(peakToPeak / 2.0),
            peakToPeak};
}

namespace {

// The peak worked from an RMS, and the peak-to-peak worked from the peak as printed.
struct RmsWork {
    PrintedOperand entry;
    double peak = 0;
    QString peakText;
    // The peak as its text prints it: number is used in the next line's text and value in its
    // arithmetic, so both must come from the same peakText.
    one_text::Shown peakShown;
    double peakToPeak = 0;
};
// The order matters: the peak is formatted first, read back as shown, and only then doubled. A
// peak printed as 14.14 therefore leads to 28.28, even though the unrounded peak would give
// 28.289.
RmsWork rmsWork(float rms) {
    RmsWork work;
    work.entry = entryOperand(rms);
    work.peak = work.entry.value / 0.707;
    work.peakText = FormatVoltage(work.peak);
    work.peakShown = one_text::shown(work.peak, work.peakText);
    work.peakToPeak = work.peakShown.value * 2;
    return work;
}

} // namespace

// Goes through the same rmsWork as the worked lines, so this text agrees with the peak-to-peak
// printed there. Formatting the value from levelsFromRms could differ in the last figure.
QString rmsPeakToPeakText(float rms) {
    return FormatVoltage(rmsWork(rms).peakToPeak);
}

std::vector<WorkedLine> rmsWorkedLines(float rms) {
    // The peak is one text: the peak-to-peak is worked from it as the first line prints it.
    const RmsWork work = rmsWork(rms);
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = work.entry.text,
         .denominator = QStringLiteral("0.707"),
         .text = one_text::restated(work.peak, work.peakText)},
        {.text = QStringLiteral("Peak-to-Peak = ") + work.peakShown.number + SpacedTimes +
                 QStringLiteral("2") +
                 one_text::restated(work.peakToPeak, FormatVoltage(work.peakToPeak))},
    };
}

std::vector<WorkedLine> peakWorkedLines(float peak) {
    const PrintedOperand entry = entryOperand(peak);
    const double peakToPeak = entry.value * 2;
    // The RMS is the peak over 1.414: the factor the peak is multiplied by is 1/1.414 with a
    // figure more than the result shows (0.70721, where .707 would differ from it in the fourth
    // figure), and the RMS is worked from the factor as printed.
    const PrintedOperand factor = printedOperand(
        FormatCarried(1 / 1.414, FiguresShown(FormatVoltage(peak / 1.414)) + 1), 1 / 1.414);
    const double rms = entry.value * factor.value;
    return {
        {.text = QStringLiteral("Peak-to-Peak = ") + entry.text + SpacedTimes +
                 QStringLiteral("2") + one_text::restated(peakToPeak, FormatVoltage(peakToPeak))},
        {.text = QStringLiteral("RMS = ") + entry.text + SpacedTimes + factor.text +
                 one_text::restated(rms, FormatVoltage(rms))},
    };
}

// Both results start from the entry, so the RMS line does not depend on how the peak was rounded.
// An entry of 20 gives a peak of 10 and an RMS of 20 × 0.5 / 1.414, about 7.07.
std::vector<WorkedLine> peakToPeakWorkedLines(float peakToPeak) {
    const PrintedOperand entry = entryOperand(peakToPeak);
    const double peak = entry.value / 2;
    const double rms = entry.value * 0.5 / 1.414;
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = entry.text,
         .denominator = QStringLiteral("2"),
         .text = one_text::restatedEnding(peak, FormatVoltage(peak))},
        {.label = QStringLiteral("RMS"),
         .numerator = entry.text + SpacedTimes + QStringLiteral("0.5"),
         .denominator = QStringLiteral("1.414"),
         .text = one_text::restated(rms, FormatVoltage(rms))},
    };
}

// The first voltage is the reference at 0 degrees, so it adds only to vb, the in-phase part, while
// the second is split by sine and cosine. With 3 V, 4 V and 90 degrees, va is 4, vb is 3, the
// resultant is 5 V and its phase is about 53.1 degrees.
CombinedVoltages combineVoltages(float v1, float v2, float phaseDegrees) {
    const double sine = vb::sinDegrees(phaseDegrees);
    const double cosine = vb::cosDegrees(phaseDegrees);
    CombinedVoltages result;
    result.va = static_cast<float>(sine * vb::asShown(v2));
    result.vb = static_cast<float>(cosine * vb::asShown(v2) + vb::asShown(v1));
    // The resultant's angle from both of its parts, so every quadrant comes out right.
    result.resultantPhase = static_cast<float>(phasorAngle(result.va, result.vb));
    // The magnitude from the two phasors turned by 90 degrees, as the figure adds them: the
    // first along the upright, the second turned on by the phase.
    const double x1 = 0;
    const double y1 = v1;
    const double x2 = vb::cosDegrees(90.0 + phaseDegrees) * v2;
    const double y2 = vb::sinDegrees(90.0 + phaseDegrees) * v2;
    // The signs can be dropped because both parts are only squared below; the direction has
    // already been taken from va and vb.
    const float a = std::abs(static_cast<float>(x2 - x1));
    const float b = std::abs(static_cast<float>(y1 + y2));
    result.combined = static_cast<float>(std::sqrt(double(a) * a + double(b) * b));
    return result;
}

// Scales both waves so that their amplitudes add up to 80 in size. The resultant cannot be larger
// than that sum, so it stays within 80 at whatever phase. At least one voltage must be nonzero for
// the scale to be finite. Voltages of 3 and 5 become 30 and 50.
CombinedWaves combinedWaves(float v1, float v2, float phaseDegrees) {
    const float scale = 80 / (std::abs(v1) + std::abs(v2));
    CombinedWaves waves;
    waves.v1Amplitude = scale * v1;
    waves.v2Amplitude = scale * v2;
    // Shifts are half the angle in degrees, here and for the resultant below, so the waves stay
    // aligned with each other; changing one factor means changing both.
    waves.v2Shift = phaseDegrees / 2;
    const double quadrature = vb::sinDegrees(phaseDegrees) * waves.v2Amplitude;
    const double inPhase = vb::cosDegrees(phaseDegrees) * waves.v2Amplitude + waves.v1Amplitude;
    waves.resultantAmplitude =
        static_cast<float>(std::sqrt(quadrature * quadrature + inPhase * inPhase));
    waves.resultantShift = static_cast<float>(vb::atan2Degrees(quadrature, inPhase) / 2);
    return waves;
}

// The time is the phase's share of one period: at 50 Hz the period is 0.02 s and 90 degrees falls
// at 0.005 s, where the value equals the peak. The phase is not folded, so 450 degrees gives a
// time beyond the first cycle. The frequency must not be zero.
AngularValue angularValue(float peak, float frequency, float phaseDegrees) {
    AngularValue result;
    result.period = 1 / frequency;
    result.timeToAngle = phaseDegrees / 360 * result.period;
    result.value = static_cast<float>(vb::asShown(peak) * vb::sinDegrees(phaseDegrees));
    return result;
}

float frequencyOfPeriod(float period) {
    return 1 / period;
}

SinePeriods periodsOfFrequency(float frequency) {
    const float period = 1 / frequency;
    return {period, period / 2};
}

CombiningWorkedLines combiningWorkedLines(float v1, float v2, float phaseDegrees) {
    // This sum only settles how many figures the results show. The printed results are worked
    // again below from the rounded va and vbPart.
    const CombinedVoltages sum = combineVoltages(v1, v2, phaseDegrees);
    const QString squared = QStringLiteral("²");
    const PrintedOperand v1Entry = entryOperand(v1);
    const PrintedOperand v2Entry = entryOperand(v2);
    const PrintedOperand phaseEntry = entryOperand(phaseDegrees);
    // Va and Vb carry a figure more than the root and the angle show, and each of them is worked
    // from the numbers its line prints.
    const QString combinedShown = valueText(sum.combined);
    const QString phaseShown = FormatAngle(sum.resultantPhase);
    // Takes whichever result shows more figures, so that the operands carry enough for both the
    // root and the angle.
    const QString& wider =
        FiguresShown(combinedShown) >= FiguresShown(phaseShown) ? combinedShown : phaseShown;
    const PrintedOperand va =
        carriedOperand(v2Entry.value * vb::sinDegrees(phaseEntry.value), wider);
    const PrintedOperand vbPart =
        carriedOperand(v1Entry.value + v2Entry.value * vb::cosDegrees(phaseEntry.value), wider);
    // Uses the operands as printed, so squaring and adding the numbers in rootTerm leads to
    // rootResult. It may differ slightly from sum.combined.
    const double combined = std::hypot(va.value, vbPart.value);
    CombiningWorkedLines lines;
    lines.va.text = QStringLiteral("Va = ") + v2Entry.text + SpacedTimes + QStringLiteral("Sin ") +
                    phaseEntry.text + QStringLiteral(" = ") + va.text;
    lines.vb.text = QStringLiteral("Vb = ") + v1Entry.text + QStringLiteral(" + ") + v2Entry.text +
                    SpacedTimes + QStringLiteral("Cos ") + phaseEntry.text + QStringLiteral(" = ") +
                    vbPart.text;
    lines.rootTerm = va.text + squared + QStringLiteral(" + ") + vbPart.text + squared;
    lines.rootResult = QStringLiteral(" = ") + FormatValue(combined, 0);
    lines.combinedText = FormatVoltage(combined);
    lines.phaseText = FormatAngle(static_cast<float>(phasorAngle(va.value, vbPart.value)));
    // The label and the angle take their signs from the same two operands, so the 180 degree term
    // always fits the printed angle. The label already has its equals sign before the inverse
    // tangent, hence labelEquals is false.
    lines.phase = {.label = resultantPhaseLabel(va.value, vbPart.value),
                   .numerator = va.text,
                   .denominator = vbPart.text,
                   .text = QStringLiteral(" = ") + lines.phaseText,
                   .labelEquals = false};
    return lines;
}

// Produces the three result texts together with the lines that explain them, so each result and
// its line share one string.
AngularWork angularWork(float peak, float frequency, float phaseDegrees) {
    const PrintedOperand frequencyEntry = entryOperand(frequency);
    const PrintedOperand peakEntry = entryOperand(peak);
    const PrintedOperand phaseEntry = entryOperand(phaseDegrees);
    // The period is one text: t1 is worked from its number as the first line prints it.
    const double period = 1 / frequencyEntry.value;
    AngularWork work;
    work.period = FormatTime(period);
    const one_text::Shown periodShown = one_text::shown(period, work.period);
    // Starts from the period as printed. If that reads 16.67 ms, 90 degrees gives 4.1675 ms, where
    // the unrounded period of 60 Hz would give 4.1667 ms.
    const double timeToAngle = periodShown.value * phaseEntry.value / 360;
    work.timeToAngle = FormatTime(timeToAngle);
    const double value = peakEntry.value * vb::sinDegrees(phaseEntry.value);
    work.value = FormatVoltage(value);
    work.lines = {
        {.label = QStringLiteral("t"),
         .numerator = QStringLiteral("1"),
         .denominator = frequencyEntry.text,
         .text = one_text::restated(period, work.period)},
        {.label = QStringLiteral("t1 = ") + periodShown.number + SpacedTimes,
         .numerator = phaseEntry.text,
         .denominator = QStringLiteral("360"),
         .text = one_text::restated(timeToAngle, work.timeToAngle),
         .labelEquals = false},
        {.text = QStringLiteral("V(ø) = ") + peakEntry.text + SpacedTimes + QStringLiteral("Sin(") +
                 functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                 one_text::restated(value, work.value)},
    };
    return work;
}

std::vector<WorkedLine> angularWorkedLines(float peak, float frequency, float phaseDegrees) {
    return angularWork(peak, frequency, phaseDegrees).lines;
}

WorkedLine frequencyWorkedLine(float period) {
    // The period is an entry, or the period the angular page worked out: the frequency is worked
    // from it with every figure it holds, so that the picture's frequency is the one worked here.
    const PrintedOperand entry = entryOperand(period);
    // A period of 0.02 s gives 50 Hz; the period must not be zero.
    const double frequency = 1 / entry.value;
    return {.label = QStringLiteral("f"),
            .numerator = QStringLiteral("1"),
            .denominator = entry.text,
            .text = one_text::restated(frequency, FormatFrequency(frequency, 0))};
}

// Both lines are worked from the entry alone, so the half cycle is not taken from a rounded full
// period. Halving the period equals the printed 1 / (f × 2): 50 Hz gives 0.01 s and 0.02 s. The
// half cycle comes first in the list.
std::vector<WorkedLine> periodWorkedLines(float frequency) {
    const PrintedOperand entry = entryOperand(frequency);
    const double period = 1 / entry.value;
    const double halfPeriod = period / 2;
    return {
        {.label = QStringLiteral("Period of Half Cycle"),
         .numerator = QStringLiteral("1"),
         .denominator = entry.text + SpacedTimes + QStringLiteral("2"),
         .text = one_text::restated(halfPeriod, FormatTime(halfPeriod))},
        {.label = QStringLiteral("Period of Sine Wave"),
         .numerator = QStringLiteral("1"),
         .denominator = entry.text,
         .text = one_text::restated(period, FormatTime(period))},
    };
}
