// The transistor configurations window's models and worked lines.
#include "topics/transistor_circuits/transistor_configurations_calculations.h"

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
#include "topics/semiconductor_devices/result_unit_text.h"

namespace {

// Works out the figures for an emitter follower, a biased follower, a common emitter stage and
// three bias circuits, and sets them out as worked lines, a status word and chart rows. Nothing is
// kept between calls, so a result depends on the arguments alone. The follower and impedance lines
// call their own model, while the common emitter lines take a result that must come from
// configurationsCommonEmitter with the same four resistors. The status and the chart sample the
// same formulas that give the single results.
const QString CutOffNote = QStringLiteral(" (below 0.6V: transistor cut off)");

// The worked lines spell this value out as the text 12, so a change here needs the same change in
// those strings.
constexpr float Supply = 12;

// An earlier result carried with every figure its Single holds, as its step's result is
// restated: 0.002142857 × 0.001 = 2.142857E-06, where 0.002143 gave 2.143E-06.
QString inFull(float value) {
    return FormatCarried(value, 7);
}

} // namespace

float configurationsFollowerOutput(float vin) {
    return vin > ConfigurationsBaseEmitterDrop ? vin - ConfigurationsBaseEmitterDrop : 0.0f;
}

WorkedLine configurationsFollowerLine(float vin) {
    const float vout = configurationsFollowerOutput(vin);
    if (vin <= ConfigurationsBaseEmitterDrop)
        return {.text = QStringLiteral("Vout = ") + FormatVoltage(vout) + CutOffNote};
    const QString voutText = FormatVoltage(vout);
    return {.text = QStringLiteral("Vout = ") + FormatCarriedTerm(vin, vout, voutText) +
                    QStringLiteral(" - 0.6 = ") + FormatRoundedUnitChange(vout, u"V", voutText)};
}

double configurationsInputImpedance(float hfe, float re) {
    return singleWhereItFits((vb::asShown(hfe) + 1) * vb::asShown(re));
}

WorkedLine configurationsImpedanceLine(float hfe, float re) {
    const double zin = configurationsInputImpedance(hfe, re);
    // The text is made from the double, as the product can exceed a Single. The cast to float
    // below runs only once fitsSingle agrees, since converting a value beyond float's range is
    // undefined.
    const QString zinText = resultResistance(zin);
    // Within a Single's range the restated number is the one the Single stands for.
    const QString restated = fitsSingle(zin) ? FormatRestated(static_cast<float>(zin), zinText)
                                             : FormatRestated(zin, zinText);
    return {.text = QStringLiteral("Zin = (") + plainKeepingFigures(hfe) + QStringLiteral(" + 1)") +
                    SpacedTimes + plainKeepingFigures(re) + restated};
}

float configurationsBiasedOutput(float input, float biasVoltage) {
    // One limit per bias is enough for inputs from configurationsBiasInput. At 2.5 V the trace
    // runs from -62.5 to -2.5 and reaches neither limit; a lower bias moves it towards 0 and away
    // from -70, a higher one the other way.
    if (biasVoltage <= 2.5f)
        return input > 0 ? 0.0f : input;
    return input < -70 ? -70.0f : input;
}

float configurationsBiasInput(int degrees, float biasVoltage) {
    // Up is negative, so the angle is negated to make the first half cycle rise. A 2 V bias
    // centres the trace on -26.
    return static_cast<float>(30 * vb::sinDegrees(-degrees) - 13 * biasVoltage);
}

QString configurationsBiasStatus(float biasVoltage) {
    // The status comes from the trace as drawn: the word of the band that cuts it, and none of
    // them while the whole output follows the input.
    for (int degrees = 1; degrees <= ConfigurationsBiasTraceDegrees; ++degrees) {
        const float in = configurationsBiasInput(degrees, biasVoltage);
        // An exact comparison works because an uncut input is returned unchanged. At 2 V the
        // offset 4 at 270 degrees comes back as 0, so Clipped; at 3.5 V the offset -75.5 at 90
        // degrees comes back as -70, so Saturated.
        if (configurationsBiasedOutput(in, biasVoltage) != in)
            return biasVoltage <= 2.5f ? QStringLiteral("Clipped") : QStringLiteral("Saturated");
    }
    return QStringLiteral("Undistorted");
}

ConfigurationsCommonEmitter configurationsCommonEmitter(float r1, float r2, float r3, float r4) {
    ConfigurationsCommonEmitter a;
    a.baseV = Supply / (r1 + r2) * r2;
    // Returning here keeps the emitter from going below 0 V: its voltage and current and the drop
    // across R3 stay at their zero defaults.
    if (a.baseV <= ConfigurationsBaseEmitterDrop) {
        a.cutOff = true;
        a.vce = Supply;
        a.collectorV = Supply;
        return a;
    }
    a.emitterV = a.baseV - ConfigurationsBaseEmitterDrop;
    a.emitterI = a.emitterV / r4;
    a.vr3 = a.emitterI * r3;
    // With R1 10000, R2 2000, R3 4700 and R4 1000 the base is at 2 V and the emitter at 1.4 V, so
    // 1.4 mA drops 6.58 V across R3 and leaves 4.02 V. With R3 10000 the result would be -3.4 V,
    // which the next test takes as saturation.
    a.vce = Supply - (a.vr3 + a.emitterV);
    if (a.vce < 0) {
        // Saturated, the transistor is a closed switch: the supply drives one current through
        // R3 and R4 in series (the small base current aside), and their drops add up to 12 V.
        a.saturated = true;
        // The base keeps its divider voltage while the emitter is worked out again, so the two
        // need not be 0.6 V apart: with R3 10000 and R4 1000 the emitter stands at 1.09 V.
        a.vce = 0;
        a.emitterI = Supply / (r3 + r4);
        a.emitterV = a.emitterI * r4;
        a.vr3 = a.emitterI * r3;
    }
    a.collectorV = a.vce + a.emitterV;
    return a;
}

namespace {

WorkedLine baseVoltageLine(float r1, float r2, const ConfigurationsCommonEmitter& a) {
    return {.label = QStringLiteral("Base V"),
            .numerator = QStringLiteral("12"),
            .denominator =
                plainKeepingFigures(r1) + QStringLiteral(" + ") + plainKeepingFigures(r2),
            .text = SpacedTimes + plainKeepingFigures(r2) +
                    FormatRestated(a.baseV, FormatVoltage(a.baseV))};
}

// Saturated, the collector circuit sets the current, and the emitter follows from it.
QList<WorkedLine> saturatedLines(float r1, float r2, float r3, float r4,
                                 const ConfigurationsCommonEmitter& a) {
    return {
        baseVoltageLine(r1, r2, a),
        {.label = QStringLiteral("Emitter I"),
         .numerator = QStringLiteral("12"),
         .denominator = plainKeepingFigures(r3) + QStringLiteral(" + ") + plainKeepingFigures(r4),
         .text = FormatRestated(a.emitterI, FormatCurrent(a.emitterI)) +
                 QStringLiteral(" (transistor saturated)")},
        {.text = QStringLiteral("Emitter V = ") + inFull(a.emitterI) + SpacedTimes +
                 plainKeepingFigures(r4) + FormatRestated(a.emitterV, FormatVoltage(a.emitterV))},
        {.text = QStringLiteral("Collector V = Emitter V = ") + FormatVoltage(a.collectorV) +
                 QStringLiteral(" (transistor saturated)")},
    };
}

} // namespace

QList<WorkedLine> configurationsCommonEmitterLines(float r1, float r2, float r3, float r4,
                                                   const ConfigurationsCommonEmitter& a) {
    // Saturation has its own lines because there the emitter voltage follows from the current, the
    // reverse of the order below. Cut-off keeps the ordinary ones, where zero current leaves the
    // collector at 12 V.
    if (a.saturated)
        return saturatedLines(r1, r2, r3, r4, a);
    return {
        baseVoltageLine(r1, r2, a),
        {.text = a.cutOff
                     ? QStringLiteral("Emitter V = ") + FormatVoltage(a.emitterV) + CutOffNote
                     : QStringLiteral("Emitter V = ") + inFull(a.baseV) + QStringLiteral(" - 0.6") +
                           FormatRestated(a.emitterV, FormatVoltage(a.emitterV))},
        {.label = QStringLiteral("Emitter I"),
         .numerator = inFull(a.emitterV),
         .denominator = plainKeepingFigures(r4),
         .text = FormatRestated(a.emitterI, FormatCurrent(a.emitterI))},
        {.text = QStringLiteral("Collector V = 12 - (") + inFull(a.emitterI) + SpacedTimes +
                 plainKeepingFigures(r3) + QStringLiteral(")") +
                 FormatRestated(a.collectorV, FormatVoltage(a.collectorV))},
    };
}

namespace {

float voltageBiasCurrent(float vs, float vbe, float denominator,
                         const ConfigurationsBiasResistors& r) {
    // The denominator is passed in because it depends on hFE and the resistors but not on Vs or
    // VBE, so those two sweeps can reuse one value.
    return (vs * r.r2 / (r.r1 + r.r2) - vbe) / denominator;
}

float dividerDenominator(float hfe, const ConfigurationsBiasResistors& r) {
    // R1 and R2 in parallel, over hFE + 1, plus R3: with the default resistors and hFE 100, 7500 /
    // 101 + 2700 is about 2774 ohms.
    return r.r1 * r.r2 / ((r.r1 + r.r2) * (1 + hfe)) + r.r3;
}

float feedbackCurrent(float vs, float vbe, float hfe, const ConfigurationsBiasResistors& r) {
    return (vs - vbe) * (1 + hfe) / ((1 + hfe) * r.r4 + r.r5);
}

float simpleCurrent(float vs, float vbe, float hfe, const ConfigurationsBiasResistors& r) {
    return (vs - vbe) / r.r6 * (1 + hfe);
}

} // namespace

ConfigurationsBias configurationsBias(float vs, float vbe, float hfe,
                                      const ConfigurationsBiasResistors& r) {
    ConfigurationsBias b;
    // The same formula as voltageBiasCurrent, split to keep both parts in the result; the two must
    // stay in step or the chart will disagree with it.
    b.vth = vs * r.r2 / (r.r1 + r.r2) - vbe;
    b.denominator = dividerDenominator(hfe, r);
    b.ie1 = b.vth / b.denominator;
    // The divider is taken as unloaded here, whereas ie1 allows for the base current. At 12 V, VBE
    // 0.6 V and hFE 100 the emitter comes out at 5.4 V, while ie1 through R3 gives about 5.26 V.
    b.baseV = r.r2 * vs / (r.r1 + r.r2);
    b.emitterV = b.baseV - vbe;
    b.ie2 = feedbackCurrent(vs, vbe, hfe, r);
    b.collectorV = vs - b.ie2 * r.r4;
    b.ie3 = simpleCurrent(vs, vbe, hfe, r);
    return b;
}

ConfigurationsBiasChart configurationsBiasChart(int step, float vs, float vbe, float hfe) {
    const ConfigurationsBiasResistors r;
    const ConfigurationsBias atUserValues = configurationsBias(vs, vbe, hfe, r);
    ConfigurationsBiasChart chart;
    float scale = 1;
    chart.unit = QStringLiteral("A");
    // The unit is picked once, from IE1 at the user's values, so that the three columns share a
    // scale. Exactly 1 A is shown in mA, and the negated test sends a NaN there too.
    if (!(atUserValues.ie1 > 1)) {
        scale = 1000;
        chart.unit = QStringLiteral("mA");
        if (atUserValues.ie1 <= 0.001f) {
            scale = 1000000;
            chart.unit = Micro + QStringLiteral("A");
        }
    }
    const auto addRow = [&](const QString& label, float rowVs, float rowVbe, float rowHfe,
                            float denominator) {
        chart.rowLabels.append(label);
        chart.rows.push_back({voltageBiasCurrent(rowVs, rowVbe, denominator, r) * scale,
                              feedbackCurrent(rowVs, rowVbe, rowHfe, r) * scale,
                              simpleCurrent(rowVs, rowVbe, rowHfe, r) * scale});
    };
    switch (step) {
    case 0:
        chart.buttonCaption = QStringLiteral("Graph Vs Change");
        chart.title = QStringLiteral("IE for spread of hFE values.");
        for (int i = 0; i <= 100; ++i) {
            const auto rowHfe = static_cast<float>(50 + i);
            addRow(QLatin1Char(' ') + QString::number(50 + i), vs, vbe, rowHfe,
                   dividerDenominator(rowHfe, r));
        }
        break;
    case 1:
        chart.buttonCaption = QStringLiteral("Graph VBE Spread");
        chart.title = QStringLiteral("IE for changes in Supply Potential Vs.");
        // Each row is labelled with the supply it was worked out for.
        for (int i = 0; i <= 13; ++i) {
            const auto rowVs = static_cast<float>(3 + i);
            addRow(FormatVoltage(rowVs), rowVs, vbe, hfe, atUserValues.denominator);
        }
        break;
    case 2: {
        chart.buttonCaption = QStringLiteral("Graph hFE Spread");
        chart.title = QStringLiteral("IE for spread of VBE values.");
        float rowVbe = 0.65f;
        // Counting in whole numbers fixes eleven rows. Testing the float against 0.85 could gain
        // or lose the last one, as the rounding of 0.02 adds up.
        for (int i = 0; i <= 10; ++i) {
            addRow(FormatVoltage(rowVbe), vs, rowVbe, hfe, atUserValues.denominator);
            rowVbe += 0.02f;
        }
        break;
    }
    default:
        break;
    }
    return chart;
}
