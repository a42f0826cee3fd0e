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
#include "topics/ac_quantities/ac_printed_operand.h"

#include <cmath>
#include <limits>

QString functionArgumentText(float degrees) {
    const QString text = entryOperand(degrees).text;
    const bool bracketed = text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
    return bracketed ? text.mid(1, text.size() - 2) : text;
}

double phasorAngle(double y, double x) {
    if (y == 0 && x == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return vb::atan2Degrees(y, x);
}

QString resultantPhaseLabel(double va, double vb) {
    QString label = QStringLiteral("Resultant Phase = ");
    if (vb < 0)
        label += va < 0 ? QStringLiteral("-180 + ") : QStringLiteral("180 + ");
    return label + QStringLiteral("tansup(-1)");
}

float angleOnOneCycle(float degrees) {
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    double within = std::fmod(static_cast<double>(degrees), 360.0);
    if (within < 0)
        within += 360;
    return static_cast<float>(within);
}

SineLevels levelsFromRms(float rms) {
    const double peak = rms / 0.707;
    return {rms, static_cast<float>(peak), static_cast<float>(peak * 2)};
}

SineLevels levelsFromPeak(float peak) {
    return {static_cast<float>(peak / 1.414), peak, static_cast<float>(peak * 2.0)};
}

SineLevels levelsFromPeakToPeak(float peakToPeak) {
    return {static_cast<float>(peakToPeak / 2.0 / 1.414), static_cast<float>(peakToPeak / 2.0),
            peakToPeak};
}

std::vector<WorkedLine> rmsWorkedLines(float rms) {
    // Each step is worked from its operands as printed; the peak is carried into the second
    // with a figure more than the peak-to-peak shows.
    const PrintedOperand entry = entryOperand(rms);
    const double peak = entry.value / 0.707;
    const QString peakToPeakText = FormatVoltage(peak * 2);
    const PrintedOperand carriedPeak = carriedOperand(peak, peakToPeakText);
    const double peakToPeak = carriedPeak.value * 2;
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = entry.text,
         .denominator = QStringLiteral("0.707"),
         .text = FormatRestated(peak, FormatVoltage(peak))},
        {.text = QStringLiteral("Peak-to-Peak = ") + carriedPeak.text + SpacedTimes +
                 QStringLiteral("2") + FormatRestated(peakToPeak, FormatVoltage(peakToPeak))},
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
                 QStringLiteral("2") + FormatRestated(peakToPeak, FormatVoltage(peakToPeak))},
        {.text = QStringLiteral("RMS = ") + entry.text + SpacedTimes + factor.text +
                 FormatRestated(rms, FormatVoltage(rms))},
    };
}

std::vector<WorkedLine> peakToPeakWorkedLines(float peakToPeak) {
    const PrintedOperand entry = entryOperand(peakToPeak);
    const double peak = entry.value / 2;
    const double rms = entry.value * 0.5 / 1.414;
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = entry.text,
         .denominator = QStringLiteral("2"),
         .text = FormatRestatedEnding(peak, FormatVoltage(peak))},
        {.label = QStringLiteral("RMS"),
         .numerator = entry.text + SpacedTimes + QStringLiteral("0.5"),
         .denominator = QStringLiteral("1.414"),
         .text = FormatRestated(rms, FormatVoltage(rms))},
    };
}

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
    const float a = std::abs(static_cast<float>(x2 - x1));
    const float b = std::abs(static_cast<float>(y1 + y2));
    result.combined = static_cast<float>(std::sqrt(double(a) * a + double(b) * b));
    return result;
}

CombinedWaves combinedWaves(float v1, float v2, float phaseDegrees) {
    const float scale = 80 / (std::abs(v1) + std::abs(v2));
    CombinedWaves waves;
    waves.v1Amplitude = scale * v1;
    waves.v2Amplitude = scale * v2;
    waves.v2Shift = phaseDegrees / 2;
    const double quadrature = vb::sinDegrees(phaseDegrees) * waves.v2Amplitude;
    const double inPhase = vb::cosDegrees(phaseDegrees) * waves.v2Amplitude + waves.v1Amplitude;
    waves.resultantAmplitude =
        static_cast<float>(std::sqrt(quadrature * quadrature + inPhase * inPhase));
    waves.resultantShift = static_cast<float>(vb::atan2Degrees(quadrature, inPhase) / 2);
    return waves;
}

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
    const CombinedVoltages sum = combineVoltages(v1, v2, phaseDegrees);
    const QString squared = QStringLiteral("²");
    const PrintedOperand v1Entry = entryOperand(v1);
    const PrintedOperand v2Entry = entryOperand(v2);
    const PrintedOperand phaseEntry = entryOperand(phaseDegrees);
    // Va and Vb carry a figure more than the root and the angle show, and each of them is worked
    // from the numbers its line prints.
    const QString combinedShown = valueText(sum.combined);
    const QString phaseShown = FormatAngle(sum.resultantPhase);
    const QString& wider =
        FiguresShown(combinedShown) >= FiguresShown(phaseShown) ? combinedShown : phaseShown;
    const PrintedOperand va =
        carriedOperand(v2Entry.value * vb::sinDegrees(phaseEntry.value), wider);
    const PrintedOperand vbPart =
        carriedOperand(v1Entry.value + v2Entry.value * vb::cosDegrees(phaseEntry.value), wider);
    const double combined = std::hypot(va.value, vbPart.value);
    CombiningWorkedLines lines;
    lines.va.text = QStringLiteral("Va = ") + v2Entry.text + SpacedTimes + QStringLiteral("Sin ") +
                    phaseEntry.text + QStringLiteral(" = ") + va.text;
    lines.vb.text = QStringLiteral("Vb = ") + v1Entry.text + QStringLiteral(" + ") + v2Entry.text +
                    SpacedTimes + QStringLiteral("Cos ") + phaseEntry.text + QStringLiteral(" = ") +
                    vbPart.text;
    lines.rootTerm = va.text + squared + QStringLiteral(" + ") + vbPart.text + squared;
    lines.rootResult = QStringLiteral(" = ") + FormatValue(combined, 0);
    lines.phase = {.label = resultantPhaseLabel(va.value, vbPart.value),
                   .numerator = va.text,
                   .denominator = vbPart.text,
                   .text = QStringLiteral(" = ") +
                           FormatAngle(static_cast<float>(phasorAngle(va.value, vbPart.value))),
                   .labelEquals = false};
    return lines;
}

std::vector<WorkedLine> angularWorkedLines(float peak, float frequency, float phaseDegrees) {
    const PrintedOperand frequencyEntry = entryOperand(frequency);
    const PrintedOperand peakEntry = entryOperand(peak);
    const PrintedOperand phaseEntry = entryOperand(phaseDegrees);
    const double period = 1 / frequencyEntry.value;
    // The period is carried into t1 with a figure more than t1 shows.
    const PrintedOperand carriedPeriod =
        carriedOperand(period, FormatTime(phaseEntry.value / 360 * period));
    const double timeToAngle = carriedPeriod.value * phaseEntry.value / 360;
    const double value = peakEntry.value * vb::sinDegrees(phaseEntry.value);
    return {
        {.label = QStringLiteral("t"),
         .numerator = QStringLiteral("1"),
         .denominator = frequencyEntry.text,
         .text = FormatRestated(period, FormatTime(period))},
        {.label = QStringLiteral("t1 = ") + carriedPeriod.text + SpacedTimes,
         .numerator = phaseEntry.text,
         .denominator = QStringLiteral("360"),
         .text = FormatRestated(timeToAngle, FormatTime(timeToAngle)),
         .labelEquals = false},
        {.text = QStringLiteral("V(ø) = ") + peakEntry.text + SpacedTimes + QStringLiteral("Sin(") +
                 functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                 FormatRestated(value, FormatVoltage(value))},
    };
}

WorkedLine frequencyWorkedLine(float period) {
    // The period is an entry, or the period the angular page worked out: carried with a figure
    // more than the frequency shows, and the frequency worked from it as printed.
    const PrintedOperand carriedPeriod =
        carriedOperand(period, FormatFrequency(frequencyOfPeriod(period), 0));
    const double frequency = 1 / carriedPeriod.value;
    return {.label = QStringLiteral("f"),
            .numerator = QStringLiteral("1"),
            .denominator = carriedPeriod.text,
            .text = FormatRestated(frequency, FormatFrequency(frequency, 0))};
}

std::vector<WorkedLine> periodWorkedLines(float frequency) {
    const PrintedOperand entry = entryOperand(frequency);
    const double period = 1 / entry.value;
    const double halfPeriod = period / 2;
    return {
        {.label = QStringLiteral("Period of Half Cycle"),
         .numerator = QStringLiteral("1"),
         .denominator = entry.text + SpacedTimes + QStringLiteral("2"),
         .text = FormatRestated(halfPeriod, FormatTime(halfPeriod))},
        {.label = QStringLiteral("Period of Sine Wave"),
         .numerator = QStringLiteral("1"),
         .denominator = entry.text,
         .text = FormatRestated(period, FormatTime(period))},
    };
}
