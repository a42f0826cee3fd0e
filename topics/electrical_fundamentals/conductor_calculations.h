// The calculations of the conductor window: the meter reading at each tapping point of the
// battery, and the resistance of a drum of two-conductor cable with the current and load
// voltage it leaves.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <cstdint>

// The meter-probe taps along the battery of five 1.5 V cells.
inline constexpr std::int16_t FirstProbePosition = 50;
inline constexpr std::int16_t LastProbePosition = 300;
inline constexpr std::int16_t ProbeStep = 50;

// The next tap after a step of the probe: 50, 100, ... 300, then 50 again.
std::int16_t nextProbePosition(std::int16_t position);

// What the meter shows with the probe on a tap: the voltage and the needle's angle in
// degrees (145 at 0 V, 15 degrees less for each cell). Any other position reads 0 V with
// the needle at 0 degrees.
struct MeterReading {
    float volts = 0;
    float needleAngle = 0;
};
MeterReading meterReading(std::int16_t probePosition);

// The current flows out along one conductor of the cable and back along the other.
inline constexpr float ConductorsPerCable = 2;

// A supply feeding a load through a drum of two-conductor cable.
struct CableRun {
    float resistancePerMetre = 2.5e-05f; // ohms per metre of one conductor
    float lengthCm = 10000;              // the drum's length, in centimetres
    float supplyVoltage = 250;
    float loadResistance = 30;
};

// The resistance of both conductors, the current through cable and load, and the voltage left
// across the load, worked in double from the entries as typed, so that a step shows no Single's
// binary digits (250/(0.005 + 30) at a supply of 1E11 volts is 3332777870.35, not 3332777984).
struct CableResult {
    double cableResistance = 0;
    double current = 0;
    double loadVoltage = 0;
};
CableResult solveCableRun(const CableRun& run);

// The three worked lines:
//   Total Cable Resistance = (2.5E-05 × 100) × 2 = 0.005 = 0.005R
//   I = 250/0.005 + 30 = 8.33 = 8.33A
//   Vout = 8.33 × 30 = 249.96 = 249.96V
WorkedLine cableResistanceLine(const CableRun& run, const CableResult& result);
WorkedLine cableCurrentLine(const CableRun& run, const CableResult& result);
WorkedLine loadVoltageLine(const CableRun& run, const CableResult& result);
