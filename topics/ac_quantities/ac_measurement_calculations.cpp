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

#include <cmath>
#include <limits>

QString functionArgumentText(float degrees) {
    const QString text = valueText(degrees);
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
    const SineLevels levels = levelsFromRms(rms);
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = valueText(rms),
         .denominator = QStringLiteral("0.707"),
         .text = FormatRestated(levels.peak, FormatVoltage(levels.peak))},
        {.text = QStringLiteral("Peak-to-Peak = ") +
                 FormatCarriedFor(levels.peak, FormatVoltage(levels.peakToPeak)) + SpacedTimes +
                 QStringLiteral("2") +
                 FormatRestated(levels.peakToPeak, FormatVoltage(levels.peakToPeak))},
    };
}

std::vector<WorkedLine> peakWorkedLines(float peak) {
    const SineLevels levels = levelsFromPeak(peak);
    const QString rmsText = FormatVoltage(levels.rms);
    // The RMS is the peak over 1.414: the factor the peak is multiplied by is 1/1.414 with the
    // figures the result shows (0.70721, where .707 would differ from it in the fourth figure).
    return {
        {.text = QStringLiteral("Peak-to-Peak = ") + valueText(peak) + SpacedTimes +
                 QStringLiteral("2") +
                 FormatRestated(levels.peakToPeak, FormatVoltage(levels.peakToPeak))},
        {.text = QStringLiteral("RMS = ") + valueText(peak) + SpacedTimes +
                 FormatCarried(1 / 1.414, FiguresShown(rmsText) + 1) +
                 FormatRestated(levels.rms, rmsText)},
    };
}

std::vector<WorkedLine> peakToPeakWorkedLines(float peakToPeak) {
    const SineLevels levels = levelsFromPeakToPeak(peakToPeak);
    return {
        {.label = QStringLiteral("Peak"),
         .numerator = valueText(peakToPeak),
         .denominator = QStringLiteral("2"),
         .text = FormatRestatedEnding(levels.peak, FormatVoltage(levels.peak))},
        {.label = QStringLiteral("RMS"),
         .numerator = valueText(peakToPeak) + SpacedTimes + QStringLiteral("0.5"),
         .denominator = QStringLiteral("1.414"),
         .text = FormatRestated(levels.rms, FormatVoltage(levels.rms))},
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
    CombiningWorkedLines lines;
    lines.va.text = QStringLiteral("Va = ") + valueText(v2) + SpacedTimes + QStringLiteral("Sin ") +
                    valueText(phaseDegrees) + QStringLiteral(" = ") + valueText(sum.va);
    lines.vb.text = QStringLiteral("Vb = ") + valueText(v1) + QStringLiteral(" + ") +
                    valueText(v2) + SpacedTimes + QStringLiteral("Cos ") + valueText(phaseDegrees) +
                    QStringLiteral(" = ") + valueText(sum.vb);
    const QString combinedText = valueText(sum.combined);
    lines.rootTerm = FormatCarriedFor(sum.va, combinedText) + squared + QStringLiteral(" + ") +
                     FormatCarriedFor(sum.vb, combinedText) + squared;
    lines.rootResult = QStringLiteral(" = ") + combinedText;
    // The two parts carry a figure more than the angle shows: a small part over a large one
    // ("0.87/100.50") would otherwise carry the rounding of its second figure into the angle.
    const QString phaseText = FormatAngle(sum.resultantPhase);
    lines.phase = {.label = resultantPhaseLabel(sum.va, sum.vb),
                   .numerator = FormatCarried(sum.va, FiguresShown(phaseText) + 1),
                   .denominator = FormatCarried(sum.vb, FiguresShown(phaseText) + 1),
                   .text = QStringLiteral(" = ") + phaseText,
                   .labelEquals = false};
    return lines;
}

std::vector<WorkedLine> angularWorkedLines(float peak, float frequency, float phaseDegrees) {
    const AngularValue angular = angularValue(peak, frequency, phaseDegrees);
    const QString timeText = FormatTime(angular.timeToAngle);
    return {
        {.label = QStringLiteral("t"),
         .numerator = QStringLiteral("1"),
         .denominator = valueText(frequency),
         .text = FormatRestated(angular.period, FormatTime(angular.period))},
        {.label = QStringLiteral("t1 = ") + FormatCarried(angular.period, FiguresShown(timeText)) +
                  SpacedTimes,
         .numerator = valueText(phaseDegrees),
         .denominator = QStringLiteral("360"),
         .text = FormatRestated(angular.timeToAngle, timeText),
         .labelEquals = false},
        {.text = QStringLiteral("V(ø) = ") + valueText(peak) + SpacedTimes +
                 QStringLiteral("Sin(") + functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                 FormatRestated(angular.value, FormatVoltage(angular.value))},
    };
}

WorkedLine frequencyWorkedLine(float period) {
    const float frequency = frequencyOfPeriod(period);
    return {.label = QStringLiteral("f"),
            .numerator = QStringLiteral("1"),
            .denominator = FormatCarriedFor(period, FormatFrequency(frequency, 0)),
            .text = FormatRestated(frequency, FormatFrequency(frequency, 0))};
}

std::vector<WorkedLine> periodWorkedLines(float frequency) {
    const SinePeriods periods = periodsOfFrequency(frequency);
    return {
        {.label = QStringLiteral("Period of Half Cycle"),
         .numerator = QStringLiteral("1"),
         .denominator = valueText(frequency) + SpacedTimes + QStringLiteral("2"),
         .text = FormatRestated(periods.halfPeriod, FormatTime(periods.halfPeriod))},
        {.label = QStringLiteral("Period of Sine Wave"),
         .numerator = QStringLiteral("1"),
         .denominator = valueText(frequency),
         .text = FormatRestated(periods.period, FormatTime(periods.period))},
    };
}
