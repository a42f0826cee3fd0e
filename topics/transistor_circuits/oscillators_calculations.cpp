// The oscillators window's models and worked lines.
#include "topics/transistor_circuits/oscillators_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <cmath>
#include <limits>

namespace {

const QString Beta = QStringLiteral("ß");

// A Single's figures: an entry as typed, a fraction typed as a percentage shown as the value
// itself, a result with every figure the Single holds.
constexpr int FullFigures = 7;

// A result worked in double carried with `figures` figures: the number the Single stands for
// where it fits one, the double itself beyond.
QString carriedResult(double value, int figures) {
    return fitsSingle(value) ? FormatCarried(static_cast<float>(value), figures)
                             : FormatCarried(value, figures);
}

} // namespace

// ---- positive feedback ----

OscillatorFeedback oscillatorFeedback(float input, float gain, float feedbackPercent) {
    OscillatorFeedback f;
    f.originalOutput = singleWhereItFits(static_cast<double>(input) * gain);
    f.scaleOutput = f.originalOutput == 0 ? 1.0 : f.originalOutput;
    // The feedback arrow is labelled with the plain number, which the rest then uses: the
    // Single's where the product fits one, the double's beyond, to a Single's seven figures
    // (the double of two Singles would show their residue: 2.50000011249024E+58).
    const float fraction = feedbackPercent / 100;
    const float singleFeedback = input * gain * fraction;
    f.feedbackText =
        std::isfinite(singleFeedback)
            ? vb::CStr(singleFeedback)
            : FormatCarried(f.originalOutput * static_cast<double>(fraction), FullFigures);
    f.feedback = singleWhereItFits(vb::Val(f.feedbackText));
    f.effectiveInput = fitsSingle(f.feedback)
                           ? singleWhereItFits(input + static_cast<float>(f.feedback))
                           : singleWhereItFits(input + f.feedback);
    const float loop = 1 - gain * feedbackPercent / 100;
    // A loop gain of one or more has no closed-loop gain: the amplifier oscillates on its own.
    f.gainFormed = loop > 0;
    if (f.gainFormed) {
        f.newGain = gain / loop;
        // The output is worked from the gain as its line carries it (40000 × 5.714286).
        f.newOutput = singleWhereItFits(vb::asShown(input) *
                                        ValueAsPrinted(FormatCarried(f.newGain, FullFigures)));
    }
    f.waveScale = 40 / std::fabs(f.scaleOutput);
    return f;
}

QList<WorkedLine> oscillatorFeedbackLines(float input, float gain, float feedbackPercent,
                                          const OscillatorFeedback& f) {
    const float fraction = feedbackPercent / 100;
    const QString fractionText = valueText(fraction);
    const QString original = resultVoltage(f.originalOutput);
    const QString feedback = resultVoltage(f.feedback);
    const QString effective = resultVoltage(f.effectiveInput);
    const QString newOutput = resultVoltage(f.newOutput);
    // Each entry shows every figure it was typed with, each result is restated with a Single's
    // figures before its text in volts, and the feedback fraction and the new gain are carried
    // in full: near a loop gain of one the gain turns on its last digits.
    const auto entered = [](float value) { return FormatCarried(value, FullFigures); };
    const auto restated = [](const QString& carried, const QString& text) {
        return QStringLiteral(" = ") + carried + QStringLiteral(" = ") + text;
    };
    const auto full = [](double value) { return carriedResult(value, FullFigures); };
    // The output restated as the product of its printed numbers, in double: the Single holds
    // 40000 × 5.714286 as 228571.4.
    const QString carriedGain = FormatCarried(f.newGain, FullFigures);
    const double workedOutput = vb::asShown(input) * ValueAsPrinted(carriedGain);
    const QString fractionCarried = FormatCarried(fraction, FullFigures);
    WorkedLine newGainLine{.label = QStringLiteral("New Av"),
                           .numerator = entered(gain),
                           .denominator = QStringLiteral("1 - (") + entered(gain) + SpacedTimes +
                                          fractionCarried + QStringLiteral(")"),
                           .text = QStringLiteral("= ") + valueText(f.newGain)};
    QString newOutputLine = QStringLiteral("New Output = ") + entered(input) + SpacedTimes +
                            carriedGain +
                            restated(FormatCarried(workedOutput, FullFigures), newOutput);
    if (!f.gainFormed) {
        // The loop gain as printed (40 × 0.025 = 1): at 1 or more the amplifier oscillates, and
        // there is no new gain or output to work out.
        const double loopGain = vb::asShown(gain) * ValueAsPrinted(fractionCarried);
        newGainLine = {.text = QStringLiteral("Av") + SpacedTimes + Beta + QStringLiteral(" = ") +
                               entered(gain) + SpacedTimes + fractionCarried +
                               QStringLiteral(" = ") + FormatCarried(loopGain, FullFigures) +
                               QStringLiteral(", 1 or more: the amplifier oscillates.")};
        newOutputLine = QStringLiteral("New Av and New Output: none, as the amplifier oscillates.");
    }
    return {
        {.text = QStringLiteral("Original Output = ") + entered(input) + SpacedTimes +
                 entered(gain) + restated(full(f.originalOutput), original)},
        {.label = Beta,
         .numerator = entered(feedbackPercent),
         .denominator = QStringLiteral("100"),
         .text = QStringLiteral(" = ") + fractionText},
        {.text = QStringLiteral("Feedback = ") + entered(input) + SpacedTimes + entered(gain) +
                 SpacedTimes + fractionCarried + restated(full(f.feedback), feedback)},
        newGainLine,
        {.text = QStringLiteral("Effective Input = ") + entered(input) + QStringLiteral(" + ") +
                 full(f.feedback) + restated(full(f.effectiveInput), effective)},
        {.text = newOutputLine},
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

// In double: a Single overflows on the squares of a large reactance (3.7E+19²) and on the
// frequency of a tiny R C, both of which have a value.
double oscillatorWienNaturalFrequency(float resistance, float capacitance) {
    const double product = 2 * double{3.1415927f} * resistance * capacitance;
    return product == 0 ? std::numeric_limits<double>::infinity() : 1 / product;
}

OscillatorWienForced oscillatorWienForced(float resistance, float capacitance, float frequency,
                                          float vin) {
    OscillatorWienForced w;
    const double ohms = vb::asShown(resistance);
    w.reactance = 1 / (2 * double{3.1415927f} * vb::asShown(frequency) * vb::asShown(capacitance));
    const double root = std::sqrt(ohms * ohms + w.reactance * w.reactance);
    w.seriesArm = root;
    w.parallelArm = w.reactance * ohms / root;
    w.current = vb::asShown(vin) / (w.seriesArm + w.parallelArm);
    w.output = w.current * w.parallelArm;
    w.waveScale = static_cast<float>(80 / (w.output + vin));
    return w;
}

// ---- astable multivibrator ----

OscillatorAstable oscillatorAstable(float r1, float c1, float r2, float c2) {
    OscillatorAstable a;
    a.t1 = singleWhereItFits(0.7 * r1 * c1);
    a.t2 = singleWhereItFits(0.7 * r2 * c2);
    if (fitsSingle(a.t1) && fitsSingle(a.t2)) {
        // Both periods are Singles: the sum and the frequency as Single arithmetic gives them.
        const auto t1 = static_cast<float>(a.t1);
        const auto t2 = static_cast<float>(a.t2);
        a.frequency = singleWhereItFits(1 / static_cast<double>(t1 + t2));
        const float scale = 100 / (std::fabs(t1) + std::fabs(t2));
        a.width1 = t1 * scale;
        a.width2 = t2 * scale;
        return a;
    }
    a.frequency = singleWhereItFits(1 / (a.t1 + a.t2));
    const double scale = 100 / (std::fabs(a.t1) + std::fabs(a.t2));
    a.width1 = static_cast<float>(a.t1 * scale);
    a.width2 = static_cast<float>(a.t2 * scale);
    return a;
}

QList<WorkedLine> oscillatorAstableLines(float r1, float c1, float r2, float c2,
                                         const OscillatorAstable& a) {
    // The entries as typed (0.000999, not 0.001), and each period carried with every figure a
    // Single holds of it, so that the sum is not rounded twice.
    const auto typed = [](float value) { return FormatCarried(value, FullFigures); };
    // Each result is worked in seconds or hertz, restated so before the change of unit; the
    // frequency as one over the sum of the periods printed, which a calculator gives.
    const auto seconds = [](double time) {
        return FormatRoundedUnitChange(time, u"s", resultTime(time));
    };
    const QString t1 = carriedResult(a.t1, FullFigures);
    const QString t2 = carriedResult(a.t2, FullFigures);
    const double frequencyWorked = 1 / (ValueAsPrinted(t1) + ValueAsPrinted(t2));
    return {
        {.text = QStringLiteral("Period t1 = 0.7") + SpacedTimes + typed(c1) + SpacedTimes +
                 typed(r1) + QStringLiteral(" = ") + seconds(a.t1)},
        {.text = QStringLiteral("Period t2 = 0.7") + SpacedTimes + typed(c2) + SpacedTimes +
                 typed(r2) + QStringLiteral(" = ") + seconds(a.t2)},
        {.label = QStringLiteral("Frequency"),
         .numerator = QStringLiteral("1"),
         .denominator = t1 + QStringLiteral(" + ") + t2,
         .text = QStringLiteral(" = ") +
                 FormatRoundedUnitChange(frequencyWorked, u"Hz", resultFrequency(a.frequency, 0))}};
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
    timing.period = singleWhereItFits(double{c1} * r1 * (std::log(argument) / std::log(2.71828)));
    if (timing.period != 0)
        timing.frequency = fitsSingle(timing.period)
                               ? singleWhereItFits(1 / static_cast<float>(timing.period))
                               : singleWhereItFits(1 / timing.period);
    return timing;
}
