// The oscillators window's models and worked lines.
#include "topics/transistor_circuits/oscillators_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>

namespace {

QString number(float value) {
    return FormatValue(value, 0);
}

const QString X = QStringLiteral(" × ");
const QString Beta = QStringLiteral("ß");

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
    return {
        {.text = QStringLiteral("Original Output = ") + number(input) + X + number(gain) +
                 QStringLiteral(" = ") + number(f.scaleOutput) + QStringLiteral(" = ") +
                 FormatVoltage(f.originalOutput)},
        {.label = Beta,
         .numerator = number(feedbackPercent),
         .denominator = QStringLiteral("100"),
         .text = QStringLiteral(" = ") + number(fraction)},
        {.text = QStringLiteral("Feedback = ") + number(input) + X + number(gain) + X +
                 number(fraction) + QStringLiteral(" = ") + number(f.feedback) +
                 QStringLiteral(" = ") + FormatVoltage(f.feedback)},
        {.label = QStringLiteral("New Av"),
         .numerator = number(gain),
         .denominator =
             QStringLiteral("1 - (") + number(gain) + X + number(fraction) + QStringLiteral(")"),
         .text = QStringLiteral("= ") + number(f.newGain)},
        {.text = QStringLiteral("Effective Input = ") + number(input) + QStringLiteral(" + ") +
                 number(f.feedback) + QStringLiteral(" = ") +
                 FormatCarried(f.effectiveInput, FiguresShown(FormatVoltage(f.effectiveInput))) +
                 QStringLiteral(" = ") + FormatVoltage(f.effectiveInput)},
        // The new gain, worked out above, carried with a figure more than the output shows.
        {.text = QStringLiteral("New Output = ") + number(input) + X +
                 FormatCarried(f.newGain, FiguresShown(FormatVoltage(f.newOutput)) + 1) +
                 QStringLiteral(" = ") + number(f.newGain * input) + QStringLiteral(" = ") +
                 FormatVoltage(f.newOutput)},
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
    return {{.text = QStringLiteral("Period t1 = 0.7") + X + number(c1) + X + number(r1) +
                     QStringLiteral("  = ") + FormatTime(a.t1)},
            {.text = QStringLiteral("Period t2 = 0.7") + X + number(c2) + X + number(r2) +
                     QStringLiteral("  = ") + FormatTime(a.t2)},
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
