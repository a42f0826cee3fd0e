// The ideal transformer's sums: voltages and currents from the turns, the input impedance of a
// load, the matched load for maximum power transfer and the auto transformer's currents, each
// with the worked lines of the calculations picture.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>

// Every result is worked in double from the values the learner entered, and kept as the number
// its Single shows wherever a Single holds it (double_result.h): turns far apart, a tiny load or a
// huge voltage give currents, voltages and powers beyond a Single's range, or below its smallest
// value, that are still numbers, never a false "undefined" or 0.

// Primary voltage and turns to the secondary voltage and both currents.
struct TransformerVoltagesCurrents {
    double emfPerTurn = 0;
    double secondaryVoltage = 0;
    double ratio = 0; // N2 / N1
    double secondaryCurrent = 0;
    double primaryCurrent = 0;
    double loadPower = 0;
    double primaryPower = 0;
};
// `keptSecondaryCurrent` is I2 when the load is 0 and it cannot be formed.
TransformerVoltagesCurrents transformerVoltagesCurrents(float v1, float n1, float n2, float load,
                                                        double keptSecondaryCurrent);
QList<WorkedLine> transformerVoltagesCurrentsLines(float v1, float n1, float n2, float load,
                                                   const TransformerVoltagesCurrents& r);

// Secondary voltage and current back to the primary and the load's input impedance.
struct TransformerInputImpedance {
    double primaryVoltage = 0;
    double primaryCurrent = 0;
    double voltageRatio = 0;   // V2 / V1
    double load = 0;           // V2 / I2; infinite without a secondary current
    double inputImpedance = 0; // infinite without secondary turns or current
    double ratio = 0;          // N2 / N1
};
// `keptPrimaryVoltage` is V1 when the turns give none (N2 = 0).
TransformerInputImpedance transformerInputImpedance(float v2, float i2, float n1, float n2,
                                                    double keptPrimaryVoltage);
// The first line's three fractions are drawn one after another, so it is left out; the lines
// from "Rload = V2/I2" on.
QList<WorkedLine> transformerInputImpedanceLines(float v2, float i2, float n1, float n2,
                                                 const TransformerInputImpedance& r);

// The numbers of the first line's ratios V2/V1 = I1/I2, with the figures that make the ratios
// equal as printed: the entries as typed, V1 and I1 with a Single's seven figures (2.846/1.423,
// not 2.85V/1.42V, which works out to 2.007 beside a ratio of 2).
struct TransformerRatioOperands {
    QString secondaryVoltage;
    QString primaryVoltage;
    QString primaryCurrent;
    QString secondaryCurrent;
};
TransformerRatioOperands transformerRatioOperands(float v2, float i2,
                                                  const TransformerInputImpedance& r);

// A source with internal resistance Rin matched to its load through the transformer.
struct TransformerPowerTransfer {
    double primaryCurrent = 0;
    double secondaryCurrent = 0;
    double load = 0; // the matched load Rin × N2² / N1², from the turns as displayed
    double inputPower = 0;
    double outputPower = 0;
};
// `keptSecondaryCurrent` is I2 when N2 = 0.
TransformerPowerTransfer transformerPowerTransfer(float v1, float rin, float n1, float n2,
                                                  double keptSecondaryCurrent);
QList<WorkedLine> transformerPowerTransferLines(float v1, float rin, float n1, float n2,
                                                const TransformerPowerTransfer& r);

// The auto transformer's secondary tapped from its whole winding of N1 turns: the turns share
// the voltages, N2 = N1 × V2 / V1, to the nearest whole turn (0 without a primary voltage).
float autoTransformerTappedTurns(float primaryTurns, float v1, float v2);

// The auto transformer's currents for its VA rating.
struct AutoTransformerCurrents {
    double primaryCurrent = 0;
    double secondaryCurrent = 0;
    double lowerWindingCurrent = 0; // I2 - I1
};
AutoTransformerCurrents autoTransformerCurrents(float rating, float v1, float v2,
                                                double keptSecondaryCurrent);
QList<WorkedLine> autoTransformerLines(float rating, float v1, float v2,
                                       const AutoTransformerCurrents& r);
