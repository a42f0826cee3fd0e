// The transistor configurations window's models: the emitter follower and its input
// impedance, the biased follower's clipped output, the common emitter amplifier's DC design,
// and the three bias circuits with the sweeps of their emitter currents.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// ---- emitter follower and input impedance ----

// The base-emitter junction's forward drop; below it the transistor is cut off.
inline constexpr float ConfigurationsBaseEmitterDrop = 0.6f;

// The follower's output, Vin - 0.6, and 0 V while the transistor is cut off.
float configurationsFollowerOutput(float vin);
WorkedLine configurationsFollowerLine(float vin);
// (hFE + 1) × Re, worked in double: the Single where it fits one, the finite product beyond.
double configurationsInputImpedance(float hfe, float re);
WorkedLine configurationsImpedanceLine(float hfe, float re);

// ---- biasing voltage ----

// The follower's output offset (logical units, up negative) for an input offset: cut at 0 V
// (offset 0) while the bias is at most 2.5 V, at the top of the supply (offset -70) above.
float configurationsBiasedOutput(float input, float biasVoltage);
// The traces' length in degrees of the input sine, and its offset at one of them: 30 units of
// swing about the bias, 13 units a volt.
inline constexpr int ConfigurationsBiasTraceDegrees = 560;
float configurationsBiasInput(int degrees, float biasVoltage);
// "Clipped" or "Saturated" as the band that cuts the drawn output trace, "Undistorted" where
// neither does (a bias from about 2.31V to 3.08V).
QString configurationsBiasStatus(float biasVoltage);

// ---- common emitter amplifier ----

// The amplifier on its 12 V supply. A base below the junction's drop cuts the transistor off:
// no current flows and the collector stands at the supply. An emitter current that would take
// the collector below the emitter saturates it: the collector meets the emitter, and the
// supply drives one current, 12 / (R3 + R4), through both resistors.
struct ConfigurationsCommonEmitter {
    float baseV = 0;
    float emitterV = 0;
    float emitterI = 0;
    float vr3 = 0;
    float vce = 0;
    float collectorV = 0;
    bool cutOff = false;
    bool saturated = false;
};
ConfigurationsCommonEmitter configurationsCommonEmitter(float r1, float r2, float r3, float r4);
// The worked lines of the calculations picture: base, emitter, emitter current, collector.
QList<WorkedLine> configurationsCommonEmitterLines(float r1, float r2, float r3, float r4,
                                                   const ConfigurationsCommonEmitter& amp);

// ---- bias and stabilisation ----

struct ConfigurationsBiasResistors {
    float r1 = 15000;
    float r2 = 15000;
    float r3 = 2700;
    float r4 = 2700;
    float r5 = 330000;
    float r6 = 680000;
};
struct ConfigurationsBias {
    float vth = 0;         // the divider's Thevenin voltage less VBE
    float denominator = 0; // the divider's resistance over (hFE + 1), plus R3
    float ie1 = 0;         // voltage biasing with emitter feedback
    float ie2 = 0;         // current biasing with collector feedback
    float ie3 = 0;         // simple current biasing
    float baseV = 0;
    float emitterV = 0;
    float collectorV = 0; // collector of the feedback circuit
};
ConfigurationsBias configurationsBias(float vs, float vbe, float hfe,
                                      const ConfigurationsBiasResistors& r = {});

// The chart of the three emitter currents while one quantity sweeps: 0 hFE 50 to 150, 1 Vs 3
// to 16 V, 2 VBE 0.65 to 0.85 V. The values are in the unit the user's IE1 decides.
struct ConfigurationsBiasChart {
    QString buttonCaption; // names the chart the next click brings
    QString title;
    QString unit;
    QStringList rowLabels;
    std::vector<std::array<float, 3>> rows;
};
ConfigurationsBiasChart configurationsBiasChart(int step, float vs, float vbe, float hfe);
