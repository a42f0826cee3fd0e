// The transformer sums in single precision as the window prints them, squares in double.
#include "topics/electromagnetism/transformer_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>
#include <limits>

namespace {

QString fv(float value) {
    return FormatValue(value, 0);
}

QString turns(float value) {
    return FormatDecimal(value, -1);
}

// "label ×" before a fraction that follows it without " = ".
QString timesLabel(const QString& label) {
    return label + QLatin1Char(' ') + Times;
}

float square(float value) {
    return static_cast<float>(static_cast<double>(value) * value);
}

// An earlier result carried into a step, with as many figures as the step's result shows.
QString carried(float value, const QString& result) {
    return FormatCarried(value, FiguresShown(result));
}

} // namespace

float transformerQuotient(double numerator, double denominator, float unformed) {
    if (denominator == 0)
        return unformed;
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient) || std::abs(quotient) > std::numeric_limits<float>::max())
        return unformed;
    return static_cast<float>(quotient);
}

TransformerVoltagesCurrents transformerVoltagesCurrents(float v1, float n1, float n2, float load,
                                                        float keptSecondaryCurrent) {
    TransformerVoltagesCurrents r;
    r.emfPerTurn = transformerQuotient(v1, n1, 0);
    r.secondaryVoltage = r.emfPerTurn * n2;
    r.ratio = transformerQuotient(n2, n1, 0);
    r.secondaryCurrent = transformerQuotient(r.secondaryVoltage, load, keptSecondaryCurrent);
    r.primaryCurrent = r.ratio * r.secondaryCurrent;
    // On the values as shown: a Single's rounding squared would show in the seventh digit.
    const double secondary = vb::asShown(r.secondaryVoltage);
    r.loadPower = secondary * secondary / vb::asShown(load);
    r.primaryPower = vb::asShown(r.primaryCurrent) * vb::asShown(v1);
    return r;
}

QList<WorkedLine> transformerVoltagesCurrentsLines(float v1, float n1, float n2, float load,
                                                   const TransformerVoltagesCurrents& r) {
    return {
        {.label = QStringLiteral("Transformation ratio"),
         .numerator = turns(n2),
         .denominator = turns(n1),
         .text = FormatRestated(r.ratio, FormatDecimal(r.ratio, -1))},
        {.label = QStringLiteral("EMF per turn"),
         .numerator = fv(v1),
         .denominator = turns(n1),
         .text = FormatRestated(r.emfPerTurn, FormatVoltage(r.emfPerTurn))},
        {.text = QStringLiteral("V2 = ") + fv(r.emfPerTurn) + QLatin1Char(' ') + Times +
                 QLatin1Char(' ') + turns(n2) + QStringLiteral(" = ") +
                 FormatVoltage(r.secondaryVoltage)},
        {.label = QStringLiteral("I2"),
         .numerator = fv(r.secondaryVoltage),
         .denominator = fv(load),
         .text = QStringLiteral(" = ") + FormatCurrent(r.secondaryCurrent)},
        {.text = QStringLiteral("I1 = ") + fv(r.secondaryCurrent) + QLatin1Char(' ') + Times +
                 QLatin1Char(' ') + fv(r.ratio) + QStringLiteral(" = ") +
                 FormatCurrent(r.primaryCurrent)},
        {.label = QStringLiteral("Rload Power"),
         .numerator = fv(r.secondaryVoltage) + Squared,
         .denominator = fv(load),
         .text = FormatRestated(r.loadPower, FormatPower(r.loadPower))},
        {.text = QStringLiteral("Power into primary winding = ") + fv(v1) + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + fv(r.primaryCurrent) +
                 FormatRestated(r.primaryPower, FormatPower(r.primaryPower))},
    };
}

TransformerInputImpedance transformerInputImpedance(float v2, float i2, float n1, float n2,
                                                    float keptPrimaryVoltage) {
    TransformerInputImpedance r;
    const float down = transformerQuotient(n1, n2, std::numeric_limits<float>::quiet_NaN());
    r.primaryVoltage = std::isnan(down) ? keptPrimaryVoltage : down * v2;
    const float up = transformerQuotient(n2, n1, std::numeric_limits<float>::quiet_NaN());
    r.primaryCurrent = std::isnan(up) ? 0.0f : up * i2;
    r.voltageRatio = transformerQuotient(v2, r.primaryVoltage, 0);
    // No secondary current: the load is an open circuit, and so is the primary.
    if (i2 == 0) {
        r.load = std::numeric_limits<float>::infinity();
        r.inputImpedance = std::numeric_limits<float>::infinity();
    } else {
        r.load = transformerQuotient(v2, i2, 0);
        const double squares =
            transformerQuotient(static_cast<double>(n1) * n1, static_cast<double>(n2) * n2,
                                std::numeric_limits<float>::quiet_NaN());
        r.inputImpedance = std::isnan(squares) ? 0.0f : static_cast<float>(r.load * squares);
    }
    r.ratio = transformerQuotient(n2, n1, 0);
    return r;
}

QList<WorkedLine> transformerInputImpedanceLines(float v2, float i2, float n1, float n2,
                                                 const TransformerInputImpedance& r) {
    return {
        {.label = QStringLiteral("Rload"),
         .numerator = fv(v2),
         .denominator = fv(i2),
         .text = FormatRestated(r.load, FormatResistance(r.load))},
        {.label = timesLabel(QStringLiteral("V1 = ") + fv(v2)),
         .numerator = turns(n1),
         .denominator = turns(n2),
         .text = FormatRestated(r.primaryVoltage, FormatVoltage(r.primaryVoltage)),
         .labelEquals = false},
        {.label = timesLabel(QStringLiteral("I1 = ") + fv(i2)),
         .numerator = turns(n2),
         .denominator = turns(n1),
         .text = FormatRestated(r.primaryCurrent, FormatCurrent(r.primaryCurrent)),
         .labelEquals = false},
        {.label = timesLabel(QStringLiteral("Zin = ") + fv(r.load)),
         .numerator = turns(n1) + Squared,
         .denominator = turns(n2) + Squared,
         .text = FormatRestated(r.inputImpedance, FormatResistance(r.inputImpedance)),
         .labelEquals = false},
        {.label = QStringLiteral("Transformation ratio"),
         .numerator = turns(n2),
         .denominator = turns(n1),
         .text = QStringLiteral(" = 1 : ") + FormatDecimal(r.ratio, -1)},
    };
}

TransformerPowerTransfer transformerPowerTransfer(float v1, float rin, float n1, float n2,
                                                  float keptSecondaryCurrent) {
    TransformerPowerTransfer r;
    // Matched, the source sees its own resistance twice: Rin and Zin.
    r.primaryCurrent = transformerQuotient(v1, static_cast<double>(rin * 2), 0);
    // The currents go inversely as the turns, so the power out equals the power in.
    const float ratio = transformerQuotient(n1, n2, std::numeric_limits<float>::quiet_NaN());
    r.secondaryCurrent = std::isnan(ratio) ? keptSecondaryCurrent : r.primaryCurrent * ratio;
    // The load is matched for the turns as the picture shows them.
    const double shownN1 = vb::Val(turns(n1));
    const double shownN2 = vb::Val(turns(n2));
    const float squares = transformerQuotient(shownN2 * shownN2, shownN1 * shownN1,
                                              std::numeric_limits<float>::quiet_NaN());
    r.load = std::isnan(squares) ? 0.0f : static_cast<float>(static_cast<double>(rin) * squares);
    r.inputPower = static_cast<float>(static_cast<double>(square(r.primaryCurrent)) * rin);
    r.outputPower = static_cast<float>(static_cast<double>(square(r.secondaryCurrent)) * r.load);
    return r;
}

QList<WorkedLine> transformerPowerTransferLines(float v1, float rin, float n1, float n2,
                                                const TransformerPowerTransfer& r) {
    return {
        {.label = QStringLiteral("Primary current I1"),
         .numerator = fv(v1),
         .denominator = fv(rin) + QStringLiteral(" + ") + fv(rin),
         .text = FormatRestated(r.primaryCurrent, FormatCurrent(r.primaryCurrent))},
        {.label = timesLabel(QStringLiteral("Secondary current I2 = ") +
                             carried(r.primaryCurrent, FormatCurrent(r.secondaryCurrent))),
         .numerator = turns(n1),
         .denominator = turns(n2),
         // Without secondary turns the ratio has no value, whatever I2 was before.
         .text = n2 == 0 ? QStringLiteral(" = ") + vb::UndefinedText
                         : FormatRestated(r.secondaryCurrent, FormatCurrent(r.secondaryCurrent)),
         .labelEquals = false},
        {.label = timesLabel(QStringLiteral("Rload = ") + fv(rin)),
         .numerator = turns(n2) + Squared,
         .denominator = turns(n1) + Squared,
         .text = FormatRestated(r.load, FormatResistance(r.load)),
         .labelEquals = false},
        {.text = QStringLiteral("Input power = ") +
                 carried(r.primaryCurrent, FormatPower(r.inputPower)) + Squared + QLatin1Char(' ') +
                 Times + QLatin1Char(' ') + fv(rin) +
                 FormatRestated(r.inputPower, FormatPower(r.inputPower))},
        {.text = QStringLiteral("Output power = ") +
                 carried(r.secondaryCurrent, FormatPower(r.outputPower)) + Squared +
                 QLatin1Char(' ') + Times + QLatin1Char(' ') +
                 carried(r.load, FormatPower(r.outputPower)) +
                 FormatRestated(r.outputPower, FormatPower(r.outputPower))},
    };
}

float autoTransformerTappedTurns(float primaryTurns, float v1, float v2) {
    if (v1 == 0)
        return 0;
    return static_cast<float>(std::round(static_cast<double>(primaryTurns) * v2 / v1));
}

AutoTransformerCurrents autoTransformerCurrents(float rating, float v1, float v2,
                                                float keptSecondaryCurrent) {
    AutoTransformerCurrents r;
    r.primaryCurrent = transformerQuotient(rating, v1, 0);
    r.secondaryCurrent = transformerQuotient(rating, v2, keptSecondaryCurrent);
    r.lowerWindingCurrent = r.secondaryCurrent - r.primaryCurrent;
    return r;
}

QList<WorkedLine> autoTransformerLines(float rating, float v1, float v2,
                                       const AutoTransformerCurrents& r) {
    return {
        {.label = QStringLiteral("Primary current I1"),
         .numerator = fv(rating),
         .denominator = fv(v1),
         .text = FormatRestated(r.primaryCurrent, FormatCurrent(r.primaryCurrent))},
        {.label = QStringLiteral("Secondary current I2"),
         .numerator = fv(rating),
         .denominator = fv(v2),
         .text = FormatRestated(r.secondaryCurrent, FormatCurrent(r.secondaryCurrent))},
        {.text = QStringLiteral("Current in lower winding = ") + fv(r.secondaryCurrent) +
                 QStringLiteral(" - ") + fv(r.primaryCurrent) +
                 FormatRestated(r.lowerWindingCurrent, FormatCurrent(r.lowerWindingCurrent))},
    };
}
