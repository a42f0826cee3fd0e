// The bipolar transistor window's models and worked lines.
#include "topics/transistor_circuits/bipolar_transistors_calculations.h"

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
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// Works out bipolar transistor stage designs as numbers and as printed formula lines that agree
// with each other. A model function turns typed entries into a plain result struct, and line
// functions turn that struct, or the entries, into text. Many intermediate results are first
// formatted to a chosen number of figures and then read back from that text, so a reader who
// repeats a printed sum gets the printed answer. The line functions trust the struct they receive,
// so it must come from the same entries. No state is kept between calls.
QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

} // namespace

// ---- signal clipping ----

BipolarClipping bipolarClipping(float r1, float r2) {
    // The struct's defaults already describe a divider of no resistance (base 0 V, emitter -0.6
    // V), so a total of 0 can skip the division.
    BipolarClipping clipping;
    const float total = r1 + r2;
    if (total != 0)
        clipping.baseVoltage = r2 * (12.0f / total);
    clipping.emitterVoltage = clipping.baseVoltage - 0.6f;
    // The flags come from walking the same points the trace is drawn from and comparing the free
    // offset with the held one. Offsets grow downwards, so a held value below the free one means a
    // negative peak was cut. With a base of 2 V the trace rests at -8 and would reach +4, which is
    // held at 0: negative peaks clip. With 9 V it rests at -36 and would reach -48, which is held
    // at -45: positive peaks clip.
    for (int degrees = 1; degrees <= BipolarClippingTraceDegrees; ++degrees) {
        const float signal = bipolarClippingSignal(degrees);
        const float offset = signal - 4 * clipping.baseVoltage;
        const float drawn = bipolarClippedOffset(signal, clipping.baseVoltage);
        if (drawn < offset)
            clipping.negativePeaksClipped = true;
        else if (drawn > offset)
            clipping.positivePeaksClipped = true;
    }
    return clipping;
}

float bipolarClippingSignal(int degrees) {
    // The angle is negated because offsets are negative above the axis: the positive half cycle
    // gives -12 at 90 degrees and the negative one +12 at 270.
    return static_cast<float>(12 * vb::sinDegrees(-degrees));
}

float bipolarClippedOffset(float signal, float baseVoltage) {
    // A base level of 6 V rests at -24, and the signal's 12 units either way then stay inside both
    // limits.
    float clipped = signal - 4 * baseVoltage;
    if (clipped > 0)
        clipped = 0;
    if (clipped < -45)
        clipped = -45;
    return clipped;
}

// ---- load lines ----

BipolarLoadLine bipolarLoadLine(float vcc, float emitterCurrent, bool ac, float previousRe) {
    BipolarLoadLine d;
    // RC drops about 30% of the supply and RE about 15%, and VCE takes the rest. From 12 V: VC is
    // about 8.40 V, VE about 1.80 V and VCE about 6.59 V.
    d.collectorVoltage = static_cast<float>(vcc - vcc / 3.33);
    d.emitterVoltage = static_cast<float>(vcc / 6.66);
    d.vce = d.collectorVoltage - d.emitterVoltage;
    // The 1 mA floor also keeps the two divisions below away from a zero current.
    d.emitterCurrent = emitterCurrent < 0.001f ? 0.001f : emitterCurrent;
    // The current through RC is taken as 0.98 of the emitter current. At 12 V and 1 mA that is
    // 3.6036 / 0.00098, about 3677 ohms.
    d.rc = static_cast<float>((vcc - d.collectorVoltage) / (d.emitterCurrent * 0.98));
    // The AC design leaves RE as the caller last had it, so the value from an earlier DC design
    // has to be passed in or it is lost.
    d.re = ac ? previousRe : d.emitterVoltage / d.emitterCurrent;
    // RC and RE carry two figures more than the slope shows, and the slope is worked from them.
    const float first = 1000.0f / (ac ? d.rc : d.rc + d.re);
    // The slope is worked twice. The first pass serves to count the figures it shows, which fixes
    // how RC and RE are printed; the second, below, divides by the printed values, so the line's
    // own numbers give its result.
    const int figures = FiguresShown(valueText(first)) + 2;
    d.rcCarried = FormatCarried(d.rc, figures);
    d.reCarried = FormatCarried(d.re, figures);
    const double load = ValueAsPrinted(d.rcCarried) + (ac ? 0.0 : ValueAsPrinted(d.reCarried));
    // The factor of 1000 turns amps a volt into mA/V: 1000 / 5478.95 is about 0.1825.
    d.slope = singleOrInfinity(1000 / load);
    return d;
}

WorkedLine bipolarVceLine(const BipolarLoadLine& d) {
    // VC and VE are worked out from the supply first: carried with a figure more than
    // VCE shows.
    const QString vce = valueText(d.vce);
    // Both terms are formatted against the text of VCE itself, so that text has to be made first
    // and reused as the printed result.
    return {.text = QStringLiteral("VCE = ") + FormatCarriedTerm(d.collectorVoltage, d.vce, vce) +
                    QStringLiteral(" - ") + FormatCarriedTerm(d.emitterVoltage, d.vce, vce) +
                    QStringLiteral(" = ") + vce + QStringLiteral(" = ") + FormatVoltage(d.vce)};
}

WorkedLine bipolarSlopeLine(const BipolarLoadLine& d, bool ac) {
    // The denominator is built from the same carried texts the slope was divided by, so `ac` must
    // be the value given to bipolarLoadLine; otherwise the fraction and its result would belong to
    // different load lines.
    return {.label = ac ? QStringLiteral("AC Slope") : QStringLiteral("DC Slope"),
            .numerator = QStringLiteral("1"),
            .denominator = ac ? d.rcCarried : d.rcCarried + QStringLiteral(" + ") + d.reCarried,
            // One over ohms is amps a volt: restated so before the change to mA/V.
            .text = QStringLiteral(" = ") +
                    FormatRoundedUnitChange(vb::asShown(d.slope) / 1000, u"A/V",
                                            valueText(d.slope) + QStringLiteral(" mA/V"))};
}

std::int16_t bipolarVoltageLabelSpacing(float vce) {
    const float whole = vb::Int(vce);
    // Below 1 V there is no whole volt to label, and the division that follows would be by zero.
    // Callers must take 0 as "no spacing".
    if (whole <= 0)
        return 0;
    // The 240 units of axis are shared among the whole volts and then halved: a VCE of 6.59 V
    // counts as 6, giving 240 / 6 / 2 = 20.
    return vb::CInt(240.0f / whole / 2.0f);
}

// ---- AC current gain ----

// Ic is Ib times the gain: carried with every figure the Single holds, so that the gain works
// out as 170 again and the output voltage is the product of the numbers printed.
namespace {

QString collectorCurrentText(float collectorCurrent) {
    return FormatCarried(collectorCurrent, 7);
}

} // namespace

WorkedLine bipolarStageGainLine(float collectorCurrent, float baseCurrent) {
    // Without a base current there is no gain to speak of: the line says so and stops.
    const QString current = collectorCurrentText(collectorCurrent);
    const QString base = plainKeepingFigures(baseCurrent);
    // The quotient is taken from the two printed texts, not from the arguments: 0.0085 over
    // 0.00005 gives 170. The zero test comes first because the division would otherwise yield an
    // infinite or undefined gain.
    const QString gain =
        baseCurrent != 0
            ? valueText(static_cast<float>(ValueAsPrinted(current) / ValueAsPrinted(base)))
            : vb::UndefinedText;
    return {.label = QStringLiteral("Stage Gain"),
            .numerator = current,
            .denominator = base,
            .text = QStringLiteral(" = ") + gain};
}

WorkedLine bipolarVoltageOutputLine(float collectorCurrent, float loadResistance) {
    const QString current = collectorCurrentText(collectorCurrent);
    const QString load = plainKeepingFigures(loadResistance);
    // In double from the numbers printed, so that the product and its restatement in volts are
    // one rounding of the same value: 0.04233 × 1500 = 63.50 = 63.50V, not 63.50 = 63.49V.
    const double output = ValueAsPrinted(current) * ValueAsPrinted(load);
    return {.text = QStringLiteral("Voltage Output = ") + times(current, load) +
                    FormatRestated(output, FormatVoltage(output))};
}

// ---- the supply that bounds a stage's output ----

bool bipolarOutputClips(double output) {
    // The comparison is strict and on the magnitude: exactly 12 V does not clip, -51 V does. "Not
    // a number" compares false and so counts as not clipping, which lets it pass through
    // bipolarOutputWithinSupply unchanged.
    return std::fabs(output) > BipolarStageSupply;
}

double bipolarOutputWithinSupply(double output) {
    // copysign keeps the phase of an inverting stage: -51 V becomes -12 V.
    return bipolarOutputClips(output) ? std::copysign(double{BipolarStageSupply}, output) : output;
}

// Meant for an output that bipolarOutputClips has accepted; the wording states the excess without
// testing for it.
QString bipolarClippingText(double output) {
    return resultVoltage(output) + QStringLiteral(" is more than the ") +
           FormatVoltage(BipolarStageSupply) + QStringLiteral(" supply: the output clips at ") +
           FormatVoltage(static_cast<float>(bipolarOutputWithinSupply(output))) + QLatin1Char('.');
}

double bipolarCollectorCurrentWithinSupply(double collectorCurrent, double loadResistance) {
    const double output = collectorCurrent * loadResistance;
    // This return also covers a load of 0 ohms: the product is then 0 or undefined, neither of
    // which clips, so the division below does not meet a zero load.
    if (!bipolarOutputClips(output))
        return collectorCurrent;
    // Dividing the signed supply by the load keeps the current's direction: 0.034 A into 1500 ohms
    // would need 51 V, so it becomes 12 / 1500 = 0.008 A, and -0.034 A becomes -0.008 A.
    return std::copysign(double{BipolarStageSupply}, output) / loadResistance;
}

QString bipolarLimitedCurrentText(double loadResistance) {
    const QString load = plainKeepingFigures(static_cast<float>(loadResistance));
    // The current is worked from the load as printed, and from the positive supply, so the
    // sentence gives the limit's size and not the direction of a negative current.
    return QStringLiteral("Ic is limited to ") + FormatVoltage(BipolarStageSupply) +
           QStringLiteral(" / ") + load + QStringLiteral(" = ") +
           resultCurrent(double{BipolarStageSupply} / ValueAsPrinted(load)) + QLatin1Char('.');
}

// ---- output stages ----

float bipolarPushPullPower(float railVoltage, float loadImpedance) {
    // The doubled supply is read back from the text the formula prints. Rails of 15 V into 8 ohms
    // give 30 × 30 / 64, about 14.06 W.
    const double total = ValueAsPrinted(bipolarPushPullSupplyText(railVoltage));
    return singleOrInfinity(total * total / (8 * vb::asShown(loadImpedance)));
}

QString bipolarPushPullSupplyText(float railVoltage) {
    // Doubling a seven-figure entry can need an eighth figure: 2 × 9.999999 = 19.999998. Fewer
    // figures here would change the square worked from this text.
    return FormatCarried(2 * vb::asShown(railVoltage), 8);
}

namespace {

// An earlier result carried into a step, with two figures more than the step's result shows
// when worked from the value itself, so that the result worked from it stays the value's own.
template <typename ResultText>
QString carriedInto(double value, double result, ResultText resultText) {
    // The step's formatter is passed in because the count depends on how that result is shown: a
    // power that shows three figures has its operands carried with five.
    return FormatCarried(value, FiguresShown(resultText(result)) + 2);
}

} // namespace

BipolarPowerStage bipolarPowerStage(float vcc, float amplifierCurrent, float vce, float ic) {
    BipolarPowerStage p;
    const auto power = [](double watts) { return FormatPower(watts); };
    // The double is kept beside the Single in the struct, since the efficiency further down starts
    // from the unrounded product.
    const double dcPower = vb::asShown(vcc) * vb::asShown(amplifierCurrent);
    p.dcPower = singleOrInfinity(dcPower);
    // The entries are treated as peak values, and 0.707 turns them into rms: 10 V and 0.5 A become
    // 7.07 V and 0.3535 A.
    const double vceRms = vb::asShown(vce) * 0.707;
    const double icRms = vb::asShown(ic) * 0.707;
    p.vceRms = singleOrInfinity(vceRms);
    p.icRms = singleOrInfinity(icRms);
    // The unrounded product is used here just to settle how many figures the two rms values need.
    // The AC power itself is then worked from those texts: 7.07 × 0.3535 is about 2.499 W.
    p.vceRmsCarried = carriedInto(vceRms, vceRms * icRms, power);
    p.icRmsCarried = carriedInto(icRms, vceRms * icRms, power);
    const double acPower = ValueAsPrinted(p.vceRmsCarried) * ValueAsPrinted(p.icRmsCarried);
    p.acPower = singleOrInfinity(acPower);
    // Without DC power the efficiency stays empty and so do both carried power texts; code that
    // prints the efficiency line must check the optional first.
    if (dcPower != 0) {
        // The figures are counted on the very text the efficiency is shown with, so a change to
        // bipolarEfficiencyText also changes how the two powers are carried.
        const auto percent = [](double value) {
            return bipolarEfficiencyText(static_cast<float>(value));
        };
        const double first = acPower / dcPower * 100;
        p.acPowerCarried = carriedInto(acPower, first, percent);
        p.dcPowerCarried = carriedInto(dcPower, first, percent);
        // Second pass, from the printed powers: about 2.499 W out of 20 W is roughly 12.5%.
        p.efficiency = singleOrInfinity(ValueAsPrinted(p.acPowerCarried) /
                                        ValueAsPrinted(p.dcPowerCarried) * 100);
    }
    // Uses the voltage and current as entered, not their rms values: 10 V and 0.5 A give 5 W,
    // twice the AC power less rounding.
    p.dissipation = singleOrInfinity(vb::asShown(vce) * vb::asShown(ic));
    return p;
}

QString bipolarEfficiencyText(float efficiency) {
    return FormatDecimal(efficiency, -1) + QStringLiteral("%");
}

BipolarPowerCurve bipolarPowerCurve(float vcc, float maxPtot) {
    BipolarPowerCurve curve;
    float scale = 1;
    curve.unit = QStringLiteral("A (IC)");
    // The unit follows the power limit, not the individual currents, so the whole curve shares one
    // scale. At 0.5 W the 5 V row is 0.1 A, stored as 100 under mA.
    if (maxPtot <= 1) {
        scale = 1000;
        curve.unit = QStringLiteral("mA (IC)");
    }
    // Must come after the test for 1 W: a limit this small passes both, and the later assignment
    // is the one that counts.
    if (maxPtot <= 0.001f) {
        scale = 1000000;
        curve.unit = Micro + QStringLiteral("A (IC)");
    }
    // Rounded to whole volts, with both ends included: a 12 V supply gives 13 rows, 0 to 12. A
    // negative count gives no rows.
    const int rows = vb::CInt(vcc);
    for (int i = 0; i <= rows; ++i) {
        curve.rowLabels.append(valueText(static_cast<float>(i)) + QStringLiteral("V"));
        if (i == 0) {
            // The current limit has no finite value at 0 V. An empty entry is still pushed so that
            // labels and values keep the same index.
            curve.values.push_back(std::nullopt);
            continue;
        }
        // The chart takes the value as the text shows it.
        bool ok = false;
        const float shown = valueText(maxPtot / static_cast<float>(i) * scale).toFloat(&ok);
        // Text that does not read as a number leaves a gap in the curve instead of a false point.
        curve.values.push_back(ok ? std::optional<float>(shown) : std::nullopt);
    }
    return curve;
}

// ---- two-stage amplifier ----

namespace {

// The sines stand on a line 70 units below the picture's top: the tallest keeps a margin.
constexpr float MaxSineHeight = 64;

} // namespace

BipolarTwoStage bipolarTwoStage(float vin, std::int16_t gain1, std::int16_t gain2) {
    BipolarTwoStage t;
    const double stage1 = static_cast<double>(gain1) * vb::asShown(vin);
    t.stage1Clips = bipolarOutputClips(stage1);
    // Held before stage 2 is worked, because the second stage amplifies what the first can really
    // deliver. With 0.002 V and gains of 200 and 200, stage 1 gives 0.4 V and stage 2 would give
    // 80 V, held at 12 V.
    t.stage1Output = static_cast<float>(bipolarOutputWithinSupply(stage1));
    const double stage2 = static_cast<double>(gain2) * vb::asShown(t.stage1Output);
    t.stage2Clips = bipolarOutputClips(stage2);
    t.stage2Output = static_cast<float>(bipolarOutputWithinSupply(stage2));
    // The product of two 16-bit gains needs 32 bits: 200 × 200 = 40000 is already past 32767.
    t.overallGain = std::int32_t{gain1} * std::int32_t{gain2};
    // Ignores the limits at both stages; it is the figure the clipping sentence compares with the
    // supply.
    t.unclippedOutput = vb::asShown(vin) * t.overallGain;
    const float total = std::fabs(vin) + std::fabs(t.stage1Output) + std::fabs(t.stage2Output);
    const float tallest =
        std::max({std::fabs(vin), std::fabs(t.stage1Output), std::fabs(t.stage2Output)});
    // A total of 0 would divide by zero, and an infinite or undefined one gives no usable scale;
    // waveScale then stays 0. A non-zero total also guarantees that the tallest is not 0.
    if (total != 0 && std::isfinite(total))
        t.waveScale = std::min(120 / total, MaxSineHeight / tallest);
    return t;
}

WorkedLine bipolarOverallGainLine(std::int16_t gain1, std::int16_t gain2) {
    const std::int32_t overall = std::int32_t{gain1} * std::int32_t{gain2};
    return {.text = QStringLiteral("Overall amplifier gain = ") +
                    times(valueText(gain1), valueText(gain2)) + QStringLiteral(" = ") +
                    QString::number(overall)};
}

// Takes the held output and the overall gain from `stages`, so `vin` must be the one those stages
// were worked from. Clipping at either stage is enough to produce the sentence.
QString bipolarTwoStageClippingLine(float vin, const BipolarTwoStage& stages) {
    if (!stages.stage1Clips && !stages.stage2Clips)
        return {};
    const QString output = FormatRoundedUnitChange(stages.unclippedOutput, u"V",
                                                   resultVoltage(stages.unclippedOutput));
    return QStringLiteral("Vout = ") +
           times(plainKeepingFigures(vin), QString::number(stages.overallGain)) +
           QStringLiteral(" = ") + output + QStringLiteral(", more than the ") +
           FormatVoltage(BipolarStageSupply) + QStringLiteral(" supply: the output clips at ") +
           FormatVoltage(stages.stage2Output) + QLatin1Char('.');
}

// ---- cascade amplifier ----

namespace {

// A stage's output resistance in parallel with its load resistor. Without output admittance
// the output resistance has no finite value and the load resistor is all there is.
double outputImpedance(double admittance, double outputResistance, double load) {
    // The output resistance is 1 / 0 here, infinite, and the formula below would give infinity
    // over infinity, "not a number". Otherwise 120000 ohms beside 1000 ohms gives about 991.7
    // ohms.
    if (admittance == 0)
        return load;
    return outputResistance * load / (outputResistance + load);
}

// The figures a quantity of the analysis is carried with into the later steps, each of which
// is worked from the quantities as printed there; V2, a product carried into V3 beside the
// product V1 × Av1 × Av2 worked in one line, keeps a Single's figures.
constexpr int CascadeFigures = 6;
constexpr int CascadeVoltageFigures = 7;

QString carriedText(float value, int figures = CascadeFigures) {
    return FormatCarried(value, figures);
}

// The value a later step works with: the quantity as its carried text reads; an undefined
// quantity stays undefined.
double carriedValue(float value, int figures = CascadeFigures) {
    return std::isfinite(value) ? ValueAsPrinted(carriedText(value, figures))
                                : static_cast<double>(value);
}

// An entry or a fixed parameter, as typed.
double typed(float value) {
    return vb::asShown(value);
}

} // namespace

// The order is fixed by what each stage needs. The second stage's gain and input resistance come
// first, because that resistance loads the first stage; the first stage's output impedance then
// acts as the source for the second stage's output admittance. Steps read earlier quantities
// through carriedValue, so they use what the pages print. Moving a step above one it reads would
// work it from the struct's initial 0.
BipolarCascade bipolarCascade(const BipolarCascadeInputs& in) {
    const double v1 = typed(in.V1), rs = typed(in.Rs), rc1 = typed(in.Rc1), re2 = typed(in.Re2);
    const double hie = typed(in.T1Hie), hfe = typed(in.T1Hfe), hre = typed(in.T1Hre),
                 hoe = typed(in.T1Hoe);
    const double hic = typed(in.T2Hic), hfc = typed(in.T2Hfc), hrc = typed(in.T2Hrc),
                 hoc = typed(in.T2Hoc);
    BipolarCascade c;
    // With the default inputs this is 51 / 1.125 = 45.3333. The parameter is negative for this
    // stage (-51), so the leading minus makes the gain positive.
    c.Ai2 = singleOrInfinity(-hfc / (hoc * re2 + 1));
    const double ai2 = carriedValue(c.Ai2);
    // 45.3333 × 1 × 5000 + 2000 is about 228667 ohms. This high input resistance barely loads the
    // first stage, so RL1 stays near Rc1: about 995.6 of 1000 ohms.
    c.Ri2 = singleOrInfinity(ai2 * hrc * re2 + hic);
    const double ri2 = carriedValue(c.Ri2);
    c.Av2 = singleOrInfinity(re2 / ri2 * ai2);
    c.RL1 = singleOrInfinity(rc1 * ri2 / (rc1 + ri2));
    const double rl1 = carriedValue(c.RL1);
    c.Ai1 = singleOrInfinity(-hfe / (hoe * rl1 + 1));
    const double ai1 = carriedValue(c.Ai1);
    // The gain is negative, so the feedback term lowers the input impedance: 2000 - 48.6 is about
    // 1951 ohms.
    c.Ri1 = singleOrInfinity(hie + hre * ai1 * rl1);
    const double ri1 = carriedValue(c.Ri1);
    c.Av1 = singleOrInfinity(ai1 * rl1 / ri1);
    // A difference, so it can reach 0 or go negative for some h-parameters; outputImpedance and
    // the note handle those cases. The defaults give 0.000025 - 0.05 / 3000, about 0.00000833,
    // hence a resistance near 120000 ohms.
    c.Yo1 = singleOrInfinity(hoe - hfe * hre / (hie + rs));
    const double yo1 = carriedValue(c.Yo1);
    c.Ro1 = singleOrInfinity(1 / yo1);
    c.Zo1 = singleOrInfinity(outputImpedance(yo1, carriedValue(c.Ro1), rc1));
    const double zo1 = carriedValue(c.Zo1);
    c.V2 = singleOrInfinity(v1 * carriedValue(c.Av1));
    // The first stage's output impedance stands where Rs stood for Yo1. With a negative forward
    // gain the subtraction adds: 0.000025 + 51 / 2991.7 is about 0.01707.
    c.Yo2 = singleOrInfinity(hoc - hfc * hrc / (hic + zo1));
    const double yo2 = carriedValue(c.Yo2);
    c.Ro2 = singleOrInfinity(1 / yo2);
    c.Zo2 = singleOrInfinity(outputImpedance(yo2, carriedValue(c.Ro2), re2));
    // The last factor is the share of the first stage's current that enters the second stage and
    // not Rc1: 1000 / 229667 with the defaults, which brings the overall gain down to about -9.63.
    c.Ai = singleOrInfinity(ai2 * ai1 * (rc1 / (ri2 + rc1)));
    c.Av = singleOrInfinity(carriedValue(c.Ai) * (re2 / ri1));
    // The default V2 of about -0.0498 V times 0.99125 gives about -0.0493 V; the second stage
    // follows its input with almost no loss.
    c.V3 = singleOrInfinity(carriedValue(c.V2, CascadeVoltageFigures) * carriedValue(c.Av2));
    return c;
}

QString bipolarRatioText(float value) {
    return FormatDecimal(value, -1);
}

namespace {

// An undefined step is said once, and the line stops there.
QString equalsNumberAndText(float value, const QString& text) {
    if (!std::isfinite(value))
        return QStringLiteral(" = ") + valueText(value);
    return QStringLiteral(" = ") + valueText(value) + QStringLiteral(" = ") + text;
}

// " = number = text", the number restating the result with the figures its text shows.
QString equalsRestated(float value, const QString& text) {
    if (!std::isfinite(value))
        return QStringLiteral(" = ") + valueText(value);
    // The plain number is rounded to as many figures as the text shows, so the two sides do not
    // seem to disagree: beside a three-figure text, -0.0497822 is written as -0.0498.
    return QStringLiteral(" = ") + FormatCarried(value, FiguresShown(text)) +
           QStringLiteral(" = ") + text;
}

// A resistance worked in ohms, restated in ohms before a prefix's change of unit
// (" = 1951R = 1.95k").
QString equalsOhms(float value) {
    return QStringLiteral(" = ") +
           FormatRoundedUnitChange(value, u"R", FormatSignedResistance(value));
}

// A resistance worked from h-parameters, whose sign odd parameters can turn.
QString equalsResistance(float value) {
    return equalsNumberAndText(value, FormatSignedResistance(value));
}

// The output impedance's line: the parallel of the two resistances, in the order given and
// as printed, or the load resistor alone where there is no output admittance.
struct ParallelPair {
    QString first;
    QString second;
};
BipolarPrintedLine outputImpedanceLine(const QString& label, const QString& loadName,
                                       float admittance, const ParallelPair& pair,
                                       float impedance) {
    const QString x = QLatin1Char(' ') + Times + QLatin1Char(' ');
    // The same test as in outputImpedance, so the printed formula is the one the value came from.
    // If one changes, the other must too.
    if (admittance == 0)
        return bipolarTextLine(label + QStringLiteral(" = ") + loadName,
                               equalsResistance(impedance));
    return bipolarFractionLine(label, true, pair.first + x + pair.second,
                               pair.first + QStringLiteral(" + ") + pair.second,
                               equalsResistance(impedance));
}

} // namespace

QString bipolarOutputAdmittanceNote(float admittance, float impedance, float load,
                                    const QString& impedanceName, const QString& loadName) {
    // "Not a number" has to be caught here: it fails the comparisons below and would otherwise be
    // reported as a negative output resistance.
    if (admittance > 0 || std::isnan(admittance))
        return {};
    if (admittance == 0)
        return QStringLiteral("With Yo = 0 the output resistance has no finite value, so ") +
               impedanceName + QStringLiteral(" = ") + loadName + QLatin1Char('.');
    // For a positive load, a negative resistance larger than the load gives a positive parallel
    // value above the load: -3000 beside 1000 is -3000000 / -2000 = 1500 ohms. A smaller one turns
    // the result negative (-500 beside 1000 gives -1000), and an equal one makes it infinite; both
    // go to the last sentence.
    if (std::isfinite(impedance) && impedance > load)
        return QStringLiteral("These h-parameters give a negative output resistance, so ") +
               impedanceName + QStringLiteral(" exceeds ") + loadName + QLatin1Char('.');
    return QStringLiteral("These h-parameters give a negative output resistance no larger than ") +
           loadName + QStringLiteral(": the stage has no stable output impedance.");
}

// Pass `equals` as false when the label already holds its own " = " and a leading term, as in
// "Voltage gain Av2 = 45.3333 × " before the fraction 5000 over Ri2.
BipolarPrintedLine bipolarFractionLine(const QString& label, bool equals, const QString& numerator,
                                       const QString& denominator, const QString& result) {
    return {.formula = {.label = label,
                        .numerator = numerator,
                        .denominator = denominator,
                        .labelEquals = equals},
            .result = result};
}

BipolarPrintedLine bipolarTextLine(const QString& text, const QString& result) {
    return {.formula = {.text = text}, .result = result};
}

QList<BipolarPrintedLine> bipolarCascadeLines(const BipolarCascadeInputs& in,
                                              const BipolarCascade& c, int page) {
    // Operands are printed with the helpers the analysis reads them back from: plainKeepingFigures
    // for entries, carriedText for earlier results. Printing one with another number of figures
    // would let a line disagree with its own result.
    const QString x = QLatin1Char(' ') + Times + QLatin1Char(' ');
    switch (page) {
    case 0: {
        // The gains and V2 come from the earlier pages and lines.
        const QString v2 = FormatVoltage(c.V2);
        const QString v3 = FormatVoltage(c.V3);
        return {bipolarTextLine(QStringLiteral("V2 = ") + plainKeepingFigures(in.V1) +
                                    QLatin1Char(' ') + Times + QLatin1Char(' ') +
                                    carriedText(c.Av1) + equalsRestated(c.V2, v2),
                                {}),
                bipolarTextLine(QStringLiteral("V3 = ") + carriedText(c.V2, CascadeVoltageFigures) +
                                    x + carriedText(c.Av2) + equalsRestated(c.V3, v3),
                                {}),
                bipolarTextLine(QStringLiteral("or V3 = ") + plainKeepingFigures(in.V1) + x +
                                    carriedText(c.Av1) + x + carriedText(c.Av2) +
                                    equalsRestated(c.V3, v3),
                                {})};
    }
    case 1: {
        // The first stage's lines, in the order they are worked. They start from the second
        // stage's input resistance, which page 2 derives.
        QList<BipolarPrintedLine> lines{
            bipolarFractionLine(QStringLiteral("Equ. TR1 load RL"), true,
                                plainKeepingFigures(in.Rc1) + x + carriedText(c.Ri2),
                                plainKeepingFigures(in.Rc1) + QStringLiteral(" + ") +
                                    carriedText(c.Ri2),
                                equalsResistance(c.RL1)),
            bipolarFractionLine(
                QStringLiteral("TR1 current gain Ai1"), true, plainKeepingFigures(-in.T1Hfe),
                QStringLiteral("1 + ") + plainKeepingFigures(in.T1Hoe) + x + carriedText(c.RL1),
                QStringLiteral(" = ") + bipolarRatioText(c.Ai1)),
            bipolarTextLine(QStringLiteral("TR1 input impedance Ri = ") +
                                plainKeepingFigures(in.T1Hie) + QStringLiteral(" + ") +
                                plainKeepingFigures(in.T1Hre) + x + carriedText(c.Ai1) + x +
                                carriedText(c.RL1),
                            equalsOhms(c.Ri1)),
            bipolarFractionLine(QStringLiteral("TR1 voltage gain Av1"), true,
                                carriedText(c.Ai1) + x + carriedText(c.RL1), carriedText(c.Ri1),
                                QStringLiteral(" = ") + bipolarRatioText(c.Av1)),
            bipolarFractionLine(
                QStringLiteral("Output admittance Yo = ") + plainKeepingFigures(in.T1Hoe) +
                    QStringLiteral(" - "),
                false, plainKeepingFigures(in.T1Hfe) + x + plainKeepingFigures(in.T1Hre),
                plainKeepingFigures(in.T1Hie) + QStringLiteral(" + ") + plainKeepingFigures(in.Rs),
                equalsRestated(c.Yo1, FormatTransconductance(c.Yo1))),
            bipolarFractionLine(QStringLiteral("Output resistance Ro"), true, QStringLiteral("1"),
                                carriedText(c.Yo1), equalsResistance(c.Ro1)),
            outputImpedanceLine(QStringLiteral("Output Impedance Zo"), QStringLiteral("Rc"), c.Yo1,
                                {plainKeepingFigures(in.Rc1), carriedText(c.Ro1)}, c.Zo1),
        };
        // Added as a last line without a result, and left out for a positive admittance, so the
        // page's line count varies.
        const QString note = bipolarOutputAdmittanceNote(c.Yo1, c.Zo1, in.Rc1, QStringLiteral("Zo"),
                                                         QStringLiteral("Rc"));
        if (!note.isEmpty())
            lines.append(bipolarTextLine(note, {}));
        return lines;
    }
    // The second stage's own gains and input resistance; they rest on the entries and on one
    // another, not on the first stage.
    case 2:
        return {
            bipolarFractionLine(QStringLiteral("Current gain Ai2"), true,
                                plainKeepingFigures(-in.T2Hfc),
                                QStringLiteral("1 + ") + plainKeepingFigures(in.T2Hoc) + x +
                                    plainKeepingFigures(in.Re2),
                                QStringLiteral(" = ") + bipolarRatioText(c.Ai2)),
            bipolarTextLine(QStringLiteral("Input impedance Ri = ") +
                                plainKeepingFigures(in.T2Hic) + QStringLiteral(" + ") +
                                plainKeepingFigures(in.T2Hrc) + x + carriedText(c.Ai2) + x +
                                plainKeepingFigures(in.Re2),
                            equalsOhms(c.Ri2)),
            bipolarFractionLine(QStringLiteral("Voltage gain Av2 = ") + carriedText(c.Ai2) + x,
                                false, plainKeepingFigures(in.Re2), carriedText(c.Ri2),
                                QStringLiteral(" = ") + bipolarRatioText(c.Av2)),
        };
    case 3: {
        // The second stage's output side, starting from Zo1 of page 1, then the gains of the whole
        // cascade. Av is worked from the Ai printed just above it, so those two lines belong in
        // this order.
        QList<BipolarPrintedLine> lines{
            bipolarFractionLine(
                QStringLiteral("Output admittance Yo = ") + plainKeepingFigures(in.T2Hoc) +
                    QStringLiteral(" - "),
                false, plainKeepingFigures(in.T2Hfc) + x + plainKeepingFigures(in.T2Hrc),
                plainKeepingFigures(in.T2Hic) + QStringLiteral(" + ") + carriedText(c.Zo1),
                equalsRestated(c.Yo2, FormatTransconductance(c.Yo2))),
            bipolarFractionLine(QStringLiteral("Output Resistance Ro"), true, QStringLiteral("1"),
                                carriedText(c.Yo2), equalsResistance(c.Ro2)),
            outputImpedanceLine(QStringLiteral("Output impedance Z"), QStringLiteral("Re"), c.Yo2,
                                {carriedText(c.Ro2), plainKeepingFigures(in.Re2)}, c.Zo2),
            bipolarFractionLine(QStringLiteral("Current gain Ai = ") + carriedText(c.Ai2) + x +
                                    carriedText(c.Ai1) + x,
                                false, plainKeepingFigures(in.Rc1),
                                carriedText(c.Ri2) + QStringLiteral(" + ") +
                                    plainKeepingFigures(in.Rc1),
                                QStringLiteral(" = ") + bipolarRatioText(c.Ai)),
            bipolarFractionLine(QStringLiteral("Voltage gain Av = ") + carriedText(c.Ai) + x, false,
                                plainKeepingFigures(in.Re2), carriedText(c.Ri1),
                                QStringLiteral(" = ") + bipolarRatioText(c.Av)),
        };
        const QString note = bipolarOutputAdmittanceNote(c.Yo2, c.Zo2, in.Re2, QStringLiteral("Z"),
                                                         QStringLiteral("Re"));
        if (!note.isEmpty())
            lines.append(bipolarTextLine(note, {}));
        return lines;
    }
    // A page number outside 0 to 3 gives an empty list.
    default:
        return {};
    }
}

// ---- coupling capacitors ----

namespace {

// 1 / (2π × f × x), worked in double from the values as printed.
double reciprocalOfTwoPiProduct(float frequency, double x) {
    // One formula serves both directions: given a resistance it returns the capacitance whose
    // reactance equals it, and given a capacitance its reactance. At 100 Hz, 1000 ohms gives about
    // 1.59 µF, and that capacitance gives back about 1000 ohms.
    return 1 / (2 * std::numbers::pi * vb::asShown(frequency) * x);
}

// A result worked from an earlier one carried with a figure more than the result shows: the
// carried text, and the result worked again from it as printed.
template <typename ResultText>
std::pair<QString, double> workedFromCarried(float frequency, double earlier,
                                             ResultText resultText) {
    // A trial result, used to learn how many figures the result shows. The value returned is
    // worked afresh from the carried text, so it can differ slightly from this one.
    const double first = singleWhereItFits(reciprocalOfTwoPiProduct(frequency, earlier));
    const QString shown = resultText(first);
    // Values outside the Single range take the double formatter, since the cast would turn them
    // into 0 or infinity.
    const QString carried = fitsSingle(earlier)
                                ? FormatCarriedSingle(static_cast<float>(earlier), shown)
                                : FormatCarried(earlier, FiguresShown(shown) + 1);
    return {carried,
            singleWhereItFits(reciprocalOfTwoPiProduct(frequency, ValueAsPrinted(carried)))};
}

} // namespace

BipolarCoupling bipolarCoupling(float fc, float r1, float r2, float rc, float re) {
    BipolarCoupling k;
    // The three resistances in parallel: 10000, 10000 and 1000 ohms give about 833 ohms. A
    // resistor of 0 makes its reciprocal infinite and the whole 0, as a short circuit would.
    k.inputResistance =
        singleWhereItFits(1 / (1 / vb::asShown(r1) + 1 / vb::asShown(r2) + 1 / vb::asShown(re)));
    const auto capacitance = [](double value) { return resultCapacitance(value); };
    const auto resistance = [](double value) { return resultResistance(value); };
    // The input capacitor must be filled in before its check is worked, because the check starts
    // from it. 833 ohms at 100 Hz gives about 1.91 µF, and the check comes back to about 833 ohms.
    std::tie(k.inputResistanceCarried, k.inputCapacitor) =
        workedFromCarried(fc, k.inputResistance, capacitance);
    // Needs no carried text: the collector resistor is an entry, so the line prints it as typed.
    k.outputCapacitor = singleWhereItFits(reciprocalOfTwoPiProduct(fc, vb::asShown(rc)));
    std::tie(k.inputCapacitorCarried, k.inputCheck) =
        workedFromCarried(fc, k.inputCapacitor, resistance);
    std::tie(k.outputCapacitorCarried, k.outputCheck) =
        workedFromCarried(fc, k.outputCapacitor, resistance);
    return k;
}

QString bipolarCouplingDenominator(float fc, const QString& operand) {
    // The operand goes in as given, so pass the carried text from BipolarCoupling for an earlier
    // result; formatting the value again could print a figure the result was not worked from.
    return times(times(times(QStringLiteral("2"), QStringLiteral("π")), plainKeepingFigures(fc)),
                 operand);
}
