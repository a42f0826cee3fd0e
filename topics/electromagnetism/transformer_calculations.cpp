// The transformer sums, worked in double from the values the learner entered (a Single's entry
// as the decimals it stands for), each result kept as the number its Single shows wherever a
// Single holds it.
#include "topics/electromagnetism/transformer_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>
#include <limits>

namespace {

// "label ×" before a fraction that follows it without " = ".
QString timesLabel(const QString& label) {
    // The lines that use such a label set labelEquals to false, because their " = " already stands
    // inside the label, ahead of the first factor.
    return label + QLatin1Char(' ') + Times;
}

// An earlier result carried into a step with every figure a Single holds of it, so that the
// step works out from it as printed (0.2502503 × 200 = 50.05, where 0.2503 gave 50.06).
QString carried(double value, const QString&) {
    return FormatCarried(value, 7);
}

// An entry with every figure it was typed with (0.999, not 1).
template <typename Number>
QString entered(Number value) {
    // A template so that a float entry and a double result such as V2 can both be put into a
    // fraction with seven figures.
    return FormatCarried(value, 7);
}

// a / b as the page shows it, or `unformed` when the quotient cannot be formed (a zero
// divisor): the value a failing division leaves behind.
double shownQuotient(double a, double b, double unformed = 0) {
    // Only the divisor is tested, so 0 / 0 also gives `unformed` and never a NaN, while a zero
    // over any other divisor is an ordinary 0. `unformed` is handed back as it is, without passing
    // through asShownResult.
    return b == 0 ? unformed : asShownResult(a / b);
}

} // namespace

// Works as a chain in which each result feeds the next: V1 / N1, then V2, then I2, then I1, and
// last the two powers as a check on each other. For 240 V, 1000 and 100 turns and a 10 ohm load:
// 0.24 V per turn, V2 = 24 V, ratio 0.1, I2 = 2.4 A, I1 = 0.24 A, and 57.6 W on both sides.
TransformerVoltagesCurrents transformerVoltagesCurrents(float v1, float n1, float n2, float load,
                                                        double keptSecondaryCurrent) {
    // A float widened straight to double brings its binary tail along (0.1 becomes 0.10000000149),
    // so every entry goes through vb::asShown before it enters a sum.
    const double primaryTurns = vb::asShown(n1);
    const double secondaryTurns = vb::asShown(n2);
    const double ohms = vb::asShown(load);
    TransformerVoltagesCurrents r;
    // Without primary turns this and the ratio are both 0, which makes V2 0 as well.
    r.emfPerTurn = shownQuotient(vb::asShown(v1), primaryTurns);
    // Taken from the EMF per turn already settled as a shown result, not from V1 × N2 / N1 afresh,
    // so that it agrees with the product its own line prints.
    r.secondaryVoltage = asShownResult(r.emfPerTurn * secondaryTurns);
    r.ratio = shownQuotient(secondaryTurns, primaryTurns);
    // A kept I2 is not only for show: the next step multiplies it by the ratio, so for a load of 0
    // I1 follows from the kept value too.
    r.secondaryCurrent = shownQuotient(r.secondaryVoltage, ohms, keptSecondaryCurrent);
    r.primaryCurrent = asShownResult(r.ratio * r.secondaryCurrent);
    // Formed from V2 and the load, not from V2 × I2, so a kept I2 has no part in it.
    r.loadPower = r.secondaryVoltage * r.secondaryVoltage / ohms;
    // The check works from I1 as its line prints it (250 × 1001 = 250250, where the I1 of
    // 1001.001 gave 250250.25).
    r.primaryPower = ValueAsPrinted(FormatCarried(r.primaryCurrent, 7)) * vb::asShown(v1);
    return r;
}

// Reprints the entries beside the results in `r` and works out none of those results again, so `r`
// must come from transformerVoltagesCurrents with the same four entries. Quotients are given as a
// numerator and denominator with the result in `text`; the products (V2, I1 and the power into the
// primary) are written wholly in `text`.
QList<WorkedLine> transformerVoltagesCurrentsLines(float v1, float n1, float n2, float load,
                                                   const TransformerVoltagesCurrents& r) {
    return {
        {.label = QStringLiteral("Transformation ratio"),
         .numerator = plainDecimal(n2),
         .denominator = plainDecimal(n1),
         .text = FormatRestated(r.ratio, FormatDecimalOfResult(r.ratio, -1))},
        {.label = QStringLiteral("EMF per turn"),
         .numerator = entered(v1),
         .denominator = plainDecimal(n1),
         .text = FormatRestated(r.emfPerTurn, FormatVoltage(r.emfPerTurn))},
        {.text =
             QStringLiteral("V2 = ") + carried(r.emfPerTurn, FormatVoltage(r.secondaryVoltage)) +
             QLatin1Char(' ') + Times + QLatin1Char(' ') + plainDecimal(n2) +
             QStringLiteral(" = ") +
             FormatRoundedUnitChange(r.secondaryVoltage, u"V", FormatVoltage(r.secondaryVoltage))},
        {.label = QStringLiteral("I2"),
         .numerator = entered(r.secondaryVoltage),
         .denominator = entered(load),
         .text =
             QStringLiteral(" = ") +
             FormatRoundedUnitChange(r.secondaryCurrent, u"A", FormatCurrent(r.secondaryCurrent))},
        {.text = QStringLiteral("I1 = ") +
                 carried(r.secondaryCurrent, FormatCurrent(r.primaryCurrent)) + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + carried(r.ratio, FormatCurrent(r.primaryCurrent)) +
                 QStringLiteral(" = ") +
                 FormatRoundedUnitChange(r.primaryCurrent, u"A", FormatCurrent(r.primaryCurrent))},
        {.label = QStringLiteral("Rload Power"),
         .numerator = entered(r.secondaryVoltage) + Squared,
         .denominator = entered(load),
         .text = FormatRestated(r.loadPower, FormatPower(r.loadPower))},
        {.text = QStringLiteral("Power into primary winding = ") + entered(v1) + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + carried(r.primaryCurrent, FormatPower(r.primaryPower)) +
                 FormatRestated(r.primaryPower, FormatPower(r.primaryPower))},
    };
}

// Works back from the secondary: voltage goes with the turns, V1 = V2 × N1 / N2, and current
// against them, I1 = I2 × N2 / N1. For 24 V, 2.4 A, 1000 and 100 turns: V1 = 240 V, I1 = 0.24 A, a
// load of 10 ohms and Zin = 1000 ohms, which is also V1 / I1.
TransformerInputImpedance transformerInputImpedance(float v2, float i2, float n1, float n2,
                                                    double keptPrimaryVoltage) {
    const double volts = vb::asShown(v2);
    const double amps = vb::asShown(i2);
    const double primaryTurns = vb::asShown(n1);
    const double secondaryTurns = vb::asShown(n2);
    TransformerInputImpedance r;
    // Without secondary turns the caller's voltage stands in, and the V2 / V1 ratio below is then
    // taken against it.
    r.primaryVoltage = n2 == 0 ? keptPrimaryVoltage
                               : asShownResult(shownQuotient(primaryTurns, secondaryTurns) * volts);
    r.primaryCurrent =
        n1 == 0 ? 0.0 : asShownResult(shownQuotient(secondaryTurns, primaryTurns) * amps);
    // When V1 comes out as 0, as it does without primary turns, this ratio is 0 and not infinite.
    r.voltageRatio = shownQuotient(volts, r.primaryVoltage);
    // No secondary current: the load is an open circuit, and so is the primary.
    if (i2 == 0) {
        // Set outright because shownQuotient would answer a zero current with 0 ohms, a short
        // circuit, which is the opposite of what no current means. It holds even when V2 is 0 as
        // well.
        r.load = std::numeric_limits<double>::infinity();
        r.inputImpedance = std::numeric_limits<double>::infinity();
    } else {
        r.load = shownQuotient(volts, amps);
        // The square of even the smallest or largest Single lies well within a double's range, so
        // this is 0 only when N2 itself is.
        const double n2Squared = secondaryTurns * secondaryTurns;
        // The impedance goes by the square of the turns, since the voltage rises by N1 / N2 while
        // the current falls by it: 10 × 1000² / 100² = 1000 ohms.
        r.inputImpedance = n2Squared == 0 ? std::numeric_limits<double>::infinity()
                                          : r.load * (primaryTurns * primaryTurns) / n2Squared;
    }
    r.ratio = shownQuotient(secondaryTurns, primaryTurns);
    return r;
}

// Two different tests choose the undefined text. The V1 line looks at N2 itself, because `r` then
// holds the kept voltage, an ordinary number that shows nothing amiss. The Zin line looks for an
// infinite result, which covers both no secondary turns and no secondary current.
QList<WorkedLine> transformerInputImpedanceLines(float v2, float i2, float n1, float n2,
                                                 const TransformerInputImpedance& r) {
    const QString loadText = FormatResistance(r.load);
    const QString primaryVoltageText = FormatVoltage(r.primaryVoltage);
    const QString primaryCurrentText = FormatCurrent(r.primaryCurrent);
    const QString impedanceText = FormatResistance(r.inputImpedance);
    // A line whose label holds its own " = " reads as a factor times a fraction, such as "V1 = 24
    // × 1000/100" followed by the result.
    return {
        {.label = QStringLiteral("Rload"),
         .numerator = carried(vb::asShown(v2), loadText),
         .denominator = carried(vb::asShown(i2), loadText),
         .text = FormatRestated(r.load, loadText)},
        {.label =
             timesLabel(QStringLiteral("V1 = ") + carried(vb::asShown(v2), primaryVoltageText)),
         .numerator = plainDecimal(n1),
         .denominator = plainDecimal(n2),
         // Without secondary turns N1/N2 has no value, whatever V1 was before.
         .text = n2 == 0 ? QStringLiteral(" = ") + vb::UndefinedText
                         : FormatRestated(r.primaryVoltage, primaryVoltageText),
         .labelEquals = false},
        {.label =
             timesLabel(QStringLiteral("I1 = ") + carried(vb::asShown(i2), primaryCurrentText)),
         .numerator = plainDecimal(n2),
         .denominator = plainDecimal(n1),
         .text = FormatRestated(r.primaryCurrent, primaryCurrentText),
         .labelEquals = false},
        {.label = timesLabel(QStringLiteral("Zin = ") + carried(r.load, impedanceText)),
         .numerator = plainDecimal(n1) + Squared,
         .denominator = plainDecimal(n2) + Squared,
         .text = std::isfinite(r.inputImpedance) ? FormatRestated(r.inputImpedance, impedanceText)
                                                 : QStringLiteral(" = ") + vb::UndefinedText,
         .labelEquals = false},
        // N2/N1 is the secondary's turns to one of the primary's.
        {.label = QStringLiteral("Transformation ratio"),
         .numerator = plainDecimal(n2),
         .denominator = plainDecimal(n1),
         .text =
             QStringLiteral(" = ") + FormatDecimalOfResult(r.ratio, -1) + QStringLiteral(" : 1")},
    };
}

// V2 and I2 are the entries and V1 and I1 the worked results, all four to seven figures so that
// both fractions work out alike: 24/240 and 0.24/2.4 are each 0.1.
TransformerRatioOperands transformerRatioOperands(float v2, float i2,
                                                  const TransformerInputImpedance& r) {
    return {.secondaryVoltage = entered(v2),
            .primaryVoltage = FormatCarried(r.primaryVoltage, 7),
            .primaryCurrent = FormatCarried(r.primaryCurrent, 7),
            .secondaryCurrent = entered(i2)};
}

// For 20 V behind 50 ohms with 100 and 200 turns: I1 = 20 / (50 + 50) = 0.2 A, I2 = 0.2 × 100 /
// 200 = 0.1 A, the load is 50 × 200² / 100² = 200 ohms, and 2 W goes in and comes out.
TransformerPowerTransfer transformerPowerTransfer(float v1, float rin, float n1, float n2,
                                                  double keptSecondaryCurrent) {
    const double ohms = vb::asShown(rin);
    TransformerPowerTransfer r;
    // Matched, the source sees its own resistance twice: Rin and Zin.
    r.primaryCurrent = shownQuotient(vb::asShown(v1), 2 * ohms);
    // The currents go inversely as the turns, so the power out equals the power in.
    r.secondaryCurrent =
        n2 == 0 ? keptSecondaryCurrent
                : asShownResult(r.primaryCurrent * shownQuotient(vb::asShown(n1), vb::asShown(n2)));
    // The load is matched for the turns as the picture shows them.
    const double shownN1 = vb::Val(plainDecimal(n1));
    const double shownN2 = vb::Val(plainDecimal(n2));
    // The test is on N1 as read back from its text, so turns whose text reads as 0 also give an
    // infinite load. The Rload line prints the same texts, so working it by hand leads to this
    // value.
    r.load = shownN1 == 0 ? std::numeric_limits<double>::infinity()
                          : ohms * (shownN2 * shownN2) / (shownN1 * shownN1);
    r.inputPower = r.primaryCurrent * r.primaryCurrent * ohms;
    // Without secondary turns the load is 0, so a finite kept I2 still gives an output power of 0.
    r.outputPower = r.secondaryCurrent * r.secondaryCurrent * r.load;
    return r;
}

// The I2 line tests N2 and not the result, since a kept I2 looks like any other current. The Rload
// line can test the result, because a load without primary turns is infinite.
QList<WorkedLine> transformerPowerTransferLines(float v1, float rin, float n1, float n2,
                                                const TransformerPowerTransfer& r) {
    return {
        {.label = QStringLiteral("Primary current I1"),
         .numerator = entered(v1),
         .denominator = entered(rin) + QStringLiteral(" + ") + entered(rin),
         .text = FormatRestated(r.primaryCurrent, FormatCurrent(r.primaryCurrent))},
        {.label = timesLabel(QStringLiteral("Secondary current I2 = ") +
                             carried(r.primaryCurrent, FormatCurrent(r.secondaryCurrent))),
         .numerator = plainDecimal(n1),
         .denominator = plainDecimal(n2),
         // Without secondary turns the ratio has no value, whatever I2 was before.
         .text = n2 == 0 ? QStringLiteral(" = ") + vb::UndefinedText
                         : FormatRestated(r.secondaryCurrent, FormatCurrent(r.secondaryCurrent)),
         .labelEquals = false},
        {.label = timesLabel(QStringLiteral("Rload = ") + entered(rin)),
         .numerator = plainDecimal(n2) + Squared,
         .denominator = plainDecimal(n1) + Squared,
         .text = std::isfinite(r.load) ? FormatRestated(r.load, FormatResistance(r.load))
                                       : QStringLiteral(" = ") + vb::UndefinedText,
         .labelEquals = false},
        {.text = QStringLiteral("Input power = ") +
                 carried(r.primaryCurrent, FormatPower(r.inputPower)) + Squared + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + entered(rin) +
                 FormatRestated(r.inputPower, FormatPower(r.inputPower))},
        {.text = QStringLiteral("Output power = ") +
                 carried(r.secondaryCurrent, FormatPower(r.outputPower)) + Squared +
                 QLatin1Char(' ') + Times + QLatin1Char(' ') +
                 carried(r.load, FormatPower(r.outputPower)) +
                 FormatRestated(r.outputPower, FormatPower(r.outputPower))},
    };
}

// Multiplies before dividing, so the only rounding to a whole turn is the last step: 1000 turns at
// 240 V tapped for 100 V give 416.67, so 417. std::round takes a half away from zero, and a float
// holds each whole number exactly up to 16777216.
float autoTransformerTappedTurns(float primaryTurns, float v1, float v2) {
    if (v1 == 0)
        return 0;
    return static_cast<float>(
        std::round(vb::asShown(primaryTurns) * vb::asShown(v2) / vb::asShown(v1)));
}

// Both currents come from the same VA rating: 1200 VA at 240 V and 60 V gives I1 = 5 A, I2 = 20 A
// and 15 A in the lower winding.
AutoTransformerCurrents autoTransformerCurrents(float rating, float v1, float v2,
                                                double keptSecondaryCurrent) {
    AutoTransformerCurrents r;
    const double voltAmperes = vb::asShown(rating);
    // There is no kept value for I1: without a primary voltage it is 0, and the lower winding's
    // current then equals I2.
    r.primaryCurrent = shownQuotient(voltAmperes, vb::asShown(v1));
    r.secondaryCurrent = shownQuotient(voltAmperes, vb::asShown(v2), keptSecondaryCurrent);
    // Subtracts the two currents as already settled for show, so both must be set first. With V2
    // above V1 the primary current is the larger and the result is negative.
    r.lowerWindingCurrent = asShownResult(r.secondaryCurrent - r.primaryCurrent);
    return r;
}

QList<WorkedLine> autoTransformerLines(float rating, float v1, float v2,
                                       const AutoTransformerCurrents& r) {
    // Formed once because both terms of the subtraction choose their figures against this text,
    // and the same line then ends with it.
    const QString lowerText = FormatCurrent(r.lowerWindingCurrent);
    return {
        {.label = QStringLiteral("Primary current I1"),
         .numerator = entered(rating),
         .denominator = entered(v1),
         .text = FormatRestated(r.primaryCurrent, FormatCurrent(r.primaryCurrent))},
        {.label = QStringLiteral("Secondary current I2"),
         .numerator = entered(rating),
         .denominator = entered(v2),
         .text = FormatRestated(r.secondaryCurrent, FormatCurrent(r.secondaryCurrent))},
        // The currents carry the figures their difference needs (0.004 - 0.0016 = 0.0024).
        {.text = QStringLiteral("Current in lower winding = ") +
                 FormatCarriedTerm(r.secondaryCurrent, r.lowerWindingCurrent, lowerText) +
                 QStringLiteral(" - ") +
                 FormatCarriedTerm(r.primaryCurrent, r.lowerWindingCurrent, lowerText) +
                 FormatRestated(r.lowerWindingCurrent, lowerText)},
    };
}
