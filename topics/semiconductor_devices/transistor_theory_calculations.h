// The transistor theory window's models: the bias-stepped principle, the three
// configurations' gains, the DC operating point, the switch, the amplifier stages and the
// two-port (h-parameter) models, with their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <cstdint>
#include <optional>

// A quotient that is infinite for a zero divisor (and not a number for 0 / 0) instead of
// failing, so the window's texts show "undefined" there.
float transistorQuotient(float numerator, float denominator);

// The principle drawing's bias steps, 0 to 11.
inline constexpr std::int16_t TransistorBiasLevels = 11;
std::int16_t transistorClampedBiasLevel(int level);
struct TransistorCurrents {
    float collector = 0;
    float base = 0;
    float emitter = 0;
};
// The currents at a bias step, for a fixed gain of 50 (step 0 as step 1).
TransistorCurrents transistorPrincipleCurrents(std::int16_t biasLevel);
QList<WorkedLine> transistorPrincipleLines(const TransistorCurrents& currents);

// The three configurations from IB and IC: IE and the gains IC/IB, IC/IE and IE/IB.
struct TransistorConfigurationGains {
    float emitterCurrent = 0;
    float commonEmitter = 0;
    float commonBase = 0;
    float commonCollector = 0;
};
TransistorConfigurationGains transistorConfigurationGains(float baseCurrent,
                                                          float collectorCurrent);

// How many times the larger of IB and IC may be the smaller: past it the smaller current is
// under a millionth or so of IE = IC + IB, where the figures the pages carry read IE as the
// larger current alone, and the differences that give back each current would read as a
// current equal to nothing.
inline constexpr double TransistorCurrentRatioLimit = 1e5;
// The bound an entered IB or IC breaks against the other current in force, that current a
// hundred thousand times it or a hundred-thousandth of it: `upper` when the entry must be less
// than `bound`, else greater. None when the entry keeps within the ratio, or either current is
// 0 (the other then stands alone in IE).
struct TransistorCurrentBound {
    double bound = 0;
    bool upper = false;
};
std::optional<TransistorCurrentBound> transistorCurrentRatioBroken(double entered, double other);

// The common emitter stage on 9 V and 1.5 V batteries, gain 100: the collector voltage is
// clamped at 0 when the stage saturates.
struct TransistorOperatingPoint {
    float baseCurrent = 0;
    float collectorCurrent = 0;
    float collectorVoltage = 0;
    bool saturated = false;
};
TransistorOperatingPoint transistorOperatingPoint(float baseResistor, float collectorResistor);
QList<WorkedLine> transistorOperatingPointLines(float baseResistor, float collectorResistor,
                                                const TransistorOperatingPoint& point);

// The switch on 12 V with a 250 ohm load: ON 10 ohms, OFF 10 megohms.
struct TransistorSwitchState {
    float switchResistance = 0;
    float baseVoltage = 0;
    float baseCurrent = 0;
    float collectorCurrent = 0;
    float collectorVoltage = 0;
};
TransistorSwitchState transistorSwitchState(bool closed);
QList<WorkedLine> transistorSwitchLines(const TransistorSwitchState& state);

// The simple amplifier: the output is the input times the gain, held at 12 V.
struct TransistorSignalOutput {
    float output = 0;
    bool distorted = false;
};
TransistorSignalOutput transistorSignalOutput(float input, std::int16_t gain);
WorkedLine transistorSignalLine(float input, std::int16_t gain, float output);

// The voltage-divider biased stage designed from Vcc and IE (raised to 6 V and 1 mA at least).
struct TransistorAmplifierDesign {
    float supply = 0;
    float emitterCurrent = 0;
    float collectorVoltage = 0;
    float emitterVoltage = 0;
    float collectorEmitterVoltage = 0;
    float collectorResistor = 0;
    float emitterResistor = 0;
    float baseVoltage = 0;
    float baseCurrent = 0;
    float biasResistor1 = 0;
    float biasResistor2 = 0;
};
// The design's ranges: a supply and an emitter current below the least are raised to it.
inline constexpr float TransistorDesignLeastSupply = 6;
inline constexpr float TransistorDesignMostSupply = 18;
inline constexpr float TransistorDesignLeastCurrent = 0.001f;
inline constexpr float TransistorDesignMostCurrent = 0.02f;
TransistorAmplifierDesign transistorAmplifierDesign(float supply, float emitterCurrent);
QList<WorkedLine> transistorAmplifierLines(const TransistorAmplifierDesign& design);

// The capacitors' reactances at the signal frequency (w = 6.28 f).
struct TransistorReactances {
    float angularFrequency = 0;
    float input = 0;
    float output = 0;
    float emitter = 0;
};
TransistorReactances transistorReactances(float frequency, float input, float output,
                                          float emitter);
QList<WorkedLine> transistorReactanceLines(float frequency, float input, float output,
                                           float emitter, const TransistorReactances& reactances);

// The h-parameters from the port voltages and currents: input resistance, current gain,
// output conductance and reverse voltage ratio. Each is worked in double: within the Single
// range it is the Single the page has always shown, beyond it the finite quotient itself
// (1E+30 V over 1E-30 A is 1E+60 ohms, not undefined).
struct TransistorHParameters {
    double input = 0;
    double forward = 0;
    double output = 0;
    double reverse = 0;
};
TransistorHParameters transistorHParameters(float inputVoltage, float outputVoltage,
                                            float inputCurrent, float outputCurrent);
QList<WorkedLine> transistorTwoPortLines(float inputVoltage, float outputVoltage,
                                         float inputCurrent, float outputCurrent,
                                         const TransistorHParameters& h);

// The hybrid circuit's sources, output resistance and gains, worked in double as the
// h-parameters are.
struct TransistorHybridCircuit {
    double feedbackVoltage = 0;
    double controlledCurrent = 0;
    double outputResistance = 0;
    double currentGain = 0;
    double voltageGain = 0;
};
TransistorHybridCircuit transistorHybridCircuit(float inputVoltage, float outputVoltage,
                                                float inputCurrent, float outputCurrent);
QList<WorkedLine> transistorHybridLines(float inputVoltage, float outputVoltage, float inputCurrent,
                                        float outputCurrent, const TransistorHParameters& h,
                                        const TransistorHybridCircuit& circuit);

// The amplifier's equivalent circuit: Rout = 1 / hoe (four decimals), Rin = R1 || R2 || hie,
// R'L = Rout || RL and the current gain hfe R'L / RL.
struct TransistorEquivalentCircuit {
    float outputResistance = 0;
    float inputResistance = 0;
    float effectiveLoad = 0;
    float currentGain = 0;
};
TransistorEquivalentCircuit transistorEquivalentCircuit(const TransistorHParameters& h,
                                                        float biasResistor1, float biasResistor2,
                                                        float loadResistor);
