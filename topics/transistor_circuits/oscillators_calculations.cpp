// The oscillators window's models and worked lines.
#include "topics/transistor_circuits/oscillators_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>

namespace {

const QString Beta = QStringLiteral("ß");

// A Single's figures: a fraction typed as a percentage shown as the value itself.
constexpr int FullFractionFigures = 7;

} // namespace

// ---- positive feedback ----

OscillatorFeedback oscillatorFeedback(float input, float gain, float feedbackPercent) {
    OscillatorFeedback f;
    f.originalOutput = input * gain;
    f.scaleOutput = f.originalOutput == 0 ? 1.0f : f.originalOutput;
    // The feedback arrow is labelled with the plain number, which the rest then uses.
    f.feedbackText = vb::CStr(input * gain * (feedbackPercent / 100));
    f.feedback = static_cast<float>(vb::Val(f.feedbackText));
    f.effectiveInput = input + f.feedback;
    const float loop = 1 - gain * feedbackPercent / 100;
    if (loop != 0)
        f.newGain = gain / loop;
    f.newOutput = f.newGain * input;
    f.waveScale = 40 / std::fabs(f.scaleOutput);
    return f;
}

QList<WorkedLine> oscillatorFeedbackLines(float input, float gain, float feedbackPercent,
                                          const OscillatorFeedback& f) {
    const float fraction = feedbackPercent / 100;
    const QString fractionText = valueText(fraction);
    const QString original = FormatVoltage(f.originalOutput);
    const QString feedback = FormatVoltage(f.feedback);
    const QString newGain = valueText(f.newGain);
    const QString effective = FormatVoltage(f.effectiveInput);
    const QString newOutput = FormatVoltage(f.newOutput);
    // Each operand, typed or worked out above, shows the figures its step's result needs, and
    // the result is restated in volts with the figures its text shows. The feedback fraction
    // is carried into the new gain with all its figures: near a loop gain of one the gain
    // turns on its last digits.
    return {
        {.text = QStringLiteral("Original Output = ") + FormatCarriedFor(input, original) +
                 SpacedTimes + FormatCarriedFor(gain, original) +
                 FormatRestated(f.originalOutput, original)},
        {.label = Beta,
         .numerator = FormatCarriedFor(feedbackPercent, fractionText),
         .denominator = QStringLiteral("100"),
         .text = QStringLiteral(" = ") + fractionText},
        {.text = QStringLiteral("Feedback = ") + FormatCarriedFor(input, feedback) + SpacedTimes +
                 FormatCarriedFor(gain, feedback) + SpacedTimes +
                 FormatCarriedFor(fraction, feedback) + FormatRestated(f.feedback, feedback)},
        {.label = QStringLiteral("New Av"),
         .numerator = FormatCarriedFor(gain, newGain),
         .denominator = QStringLiteral("1 - (") + FormatCarriedFor(gain, newGain) + SpacedTimes +
                        FormatCarried(fraction, FullFractionFigures) + QStringLiteral(")"),
         .text = QStringLiteral("= ") + newGain},
        {.text = QStringLiteral("Effective Input = ") +
                 FormatCarriedTerm(input, f.effectiveInput, effective) + QStringLiteral(" + ") +
                 FormatCarriedTerm(f.feedback, f.effectiveInput, effective) +
                 FormatRestated(f.effectiveInput, effective)},
        // The new gain, worked out above, carried with a figure more than the output shows.
        {.text = QStringLiteral("New Output = ") + FormatCarriedFor(input, newOutput) +
                 SpacedTimes + FormatCarried(f.newGain, FiguresShown(newOutput) + 1) +
                 FormatRestated(f.newOutput, newOutput)},
    };
}

// ---- RF and phase shift ----

std::optional<float> oscillatorRfFrequency(float inductance, float capacitance) {
    const float product = inductance * capacitance;
    if (!(product > 0))
        return std::nullopt;
    return static_cast<float>(1.0 / (6.2831855f * std::sqrt(double{product})));
}

std::optional<float> oscillatorPhaseShiftFrequency(float resistance, float capacitance) {
    const double product = 2.0 * double{3.1415927f} * resistance * capacitance * std::sqrt(6.0);
    if (product == 0)
        return std::nullopt;
    return static_cast<float>(1.0 / product);
}

float oscillatorSectionPhase(float frequency, float resistance, float capacitance) {
    return static_cast<float>(
        vb::atanDegrees(1.0 / (2.0 * double{3.1415927f} * frequency * resistance * capacitance)));
}

// ---- Wien bridge ----

float oscillatorWienNaturalFrequency(float resistance, float capacitance) {
    return 1 / (2 * 3.1415927f * resistance * capacitance);
}

OscillatorWienForced oscillatorWienForced(float resistance, float capacitance, float frequency,
                                          float vin) {
    OscillatorWienForced w;
    w.reactance = 1 / (2 * 3.1415927f * frequency * capacitance);
    const float root = std::sqrt(resistance * resistance + w.reactance * w.reactance);
    w.seriesArm = root;
    w.parallelArm = w.reactance * resistance / root;
    w.current = vin / (w.seriesArm + w.parallelArm);
    w.output = w.current * w.parallelArm;
    w.waveScale = 80 / (w.output + vin);
    return w;
}

// ---- astable multivibrator ----

OscillatorAstable oscillatorAstable(float r1, float c1, float r2, float c2) {
    OscillatorAstable a;
    a.t1 = static_cast<float>(0.7 * r1 * c1);
    a.t2 = static_cast<float>(0.7 * r2 * c2);
    a.frequency = 1 / (a.t1 + a.t2);
    const float scale = 100 / (std::fabs(a.t1) + std::fabs(a.t2));
    a.width1 = a.t1 * scale;
    a.width2 = a.t2 * scale;
    return a;
}

QList<WorkedLine> oscillatorAstableLines(float r1, float c1, float r2, float c2,
                                         const OscillatorAstable& a) {
    const int periodFigures = FiguresShown(FormatFrequency(a.frequency, 0)) + 1;
    return {{.text = QStringLiteral("Period t1 = 0.7") + SpacedTimes + valueText(c1) + SpacedTimes +
                     valueText(r1) + QStringLiteral("  = ") + FormatTime(a.t1)},
            {.text = QStringLiteral("Period t2 = 0.7") + SpacedTimes + valueText(c2) + SpacedTimes +
                     valueText(r2) + QStringLiteral("  = ") + FormatTime(a.t2)},
            {.label = QStringLiteral("Frequency"),
             .numerator = QStringLiteral("1"),
             // Each period carried with a figure more than the frequency shows.
             .denominator = FormatCarried(a.t1, periodFigures) + QStringLiteral(" +  ") +
                            FormatCarried(a.t2, periodFigures),
             .text = QStringLiteral(" = ") + FormatFrequency(a.frequency, 0)}};
}

// ---- unijunction transistor ----

float oscillatorUjtPeakVoltage(float vbb) {
    return vbb * 0.7f + 0.6f;
}

float oscillatorUjtBase2Current(float vbb) {
    return vbb / 10000;
}

OscillatorUjtTiming oscillatorUjtTiming(float vbb, float r1, float c1) {
    OscillatorUjtTiming timing;
    // From 2 V up to where the peak reaches the valley the capacitor never fires the UJT.
    if (vbb >= 2 && 0.7 * vbb + 0.6 <= 2.5)
        return timing;
    const double argument = (vbb - 2.5) / (vbb - vbb * 0.7 - 0.6);
    if (!(argument > 0))
        return timing;
    timing.period = static_cast<float>(double{c1} * r1 * (std::log(argument) / std::log(2.71828)));
    if (timing.period != 0)
        timing.frequency = 1 / timing.period;
    return timing;
}
