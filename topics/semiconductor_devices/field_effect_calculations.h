// The field effect transistor window's models: the bias steps of its animated sub-topics, the
// negative-bias amplifier's levels and waveforms, the automatic (source resistor) bias and
// the bias points of the two MOSFET characteristics.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <cstdint>

// The JFET's depletion regions and negative gate voltage, moved together by the bias buttons
// but limited separately (0 to 40 units, 0 to 4 V).
struct FetJfetBias {
    std::int16_t depletionWidth = 0;
    float gateVolts = 2;
};
FetJfetBias fetJfetStep(FetJfetBias bias, int direction);

// The MOSFET's gate voltage (-1.6 V to 1 V, 0.2 V a step) and the depletion edge in its channel
// (-10 to 16 units, 2 a step the other way).
struct FetMosfetBias {
    float gateVolts = 0;
    std::int16_t channelShift = 0;
};
FetMosfetBias fetMosfetStep(FetMosfetBias bias, int direction);

// The negative-bias amplifier at a setting of 0 to 20 tenths of a volt: the gate and DC drain
// voltages and the quiescent drain level above the 0 V line (85 units for the 5 V supply).
std::int16_t fetNegativeBiasStep(std::int16_t tenths, int direction);
struct FetNegativeBias {
    float gateVoltage = 0;
    float drainVoltage = 0;
    float quiescentOffset = 0;
};
FetNegativeBias fetNegativeBias(std::int16_t tenths);
// One sample of the input (40 units peak) and of the drain trace, clipped at the 0 V line
// (0) and at the supply (-85), at angle degrees.
struct FetWaveSample {
    float input = 0;
    float output = 0;
};
FetWaveSample fetNegativeBiasSample(int degrees, float quiescentOffset);

// Source-resistor bias: VRS = ID x RS, 100 µV across RG, VGS = -(VRS - VG).
// The source voltage and VGS are worked in double: the Single the page has always shown where
// it fits one, the finite value beyond (1E+30 A through 1E+30 ohms is 1E+60V, not undefined).
struct FetAutomaticBias {
    double sourceVoltage = 0;
    float gateVoltage = 0;
    double gateSourceVoltage = 0;
};
FetAutomaticBias fetAutomaticBias(float drainCurrent, float sourceResistance);
QList<WorkedLine> fetAutomaticBiasLines(float drainCurrent, float sourceResistance,
                                        const FetAutomaticBias& bias);

// The bias points of the two characteristics: VGS in half-volt steps within its range, the
// drain current in milliamperes and the marker's shift from the centre of the scale.
struct FetBiasPoint {
    float vgs = 0;
    float drainMa = 0;
    std::int16_t markerShift = 0;
};
FetBiasPoint fetDepletionEnhancementPoint(float vgs); // -3 V to 3 V, 4 mA at 0 V
FetBiasPoint fetEnhancementPoint(float vgs);          // 3 V to 9 V, 4 mA at 6 V
