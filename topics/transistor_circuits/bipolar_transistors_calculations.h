// The bipolar transistor window's models: the emitter follower's bias, the class A load-line
// design, the current gain stage, the push-pull and power output stages, the two-stage gain,
// the h-parameter analysis of the cascade and the coupling capacitors, with their worked lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// ---- signal clipping ----

// The emitter follower on 12 V: the base from the divider R1, R2, the emitter 0.6 V below.
// A divider of no resistance gives no base voltage.
// Which peaks the drawn output trace has cut flat: its warnings come from the trace itself.
struct BipolarClipping {
    float baseVoltage = 0;
    float emitterVoltage = -0.6f;
    bool positivePeaksClipped = false; // held at the top of the graph
    bool negativePeaksClipped = false; // held at its axis, 0V
};
BipolarClipping bipolarClipping(float r1, float r2);
// The output graph's offset at a signal offset: 4 units a volt below the base level, held
// between its axis (0) and 45 units above it (-45).
float bipolarClippedOffset(float signal, float baseVoltage);
// The traces' length in degrees (three cycles), and the signal's offset at one of them: 12
// units of swing.
inline constexpr int BipolarClippingTraceDegrees = 1080;
float bipolarClippingSignal(int degrees);

// ---- DC and AC load lines ----

struct BipolarLoadLine {
    float collectorVoltage = 0; // VC
    float emitterVoltage = 0;   // VE
    float vce = 0;
    float emitterCurrent = 0; // IE, raised to 1 mA
    float rc = 0;
    float re = 0; // the DC design only; the AC one keeps the value it is given
    // RC and RE as the slope's line carries them, and the slope in mA/V worked from them as
    // printed, unrounded: 1 / 5478.95 ohms is 0.18 mA/V, not 0.
    QString rcCarried;
    QString reCarried;
    float slope = 0;
};
// The class A design for a supply and emitter current; `ac` gives the AC load line's slope
// 1 / RC in place of the DC one 1 / (RC + RE).
BipolarLoadLine bipolarLoadLine(float vcc, float emitterCurrent, bool ac, float previousRe);
WorkedLine bipolarVceLine(const BipolarLoadLine& design);
WorkedLine bipolarSlopeLine(const BipolarLoadLine& design, bool ac);
// The voltage axis: the spacing of its labels and their count (0, 1, ... up to x 320).
std::int16_t bipolarVoltageLabelSpacing(float vce);

// ---- AC current gain ----

inline constexpr float BipolarCurrentGain = 170;
WorkedLine bipolarStageGainLine(float collectorCurrent, float baseCurrent);
WorkedLine bipolarVoltageOutputLine(float collectorCurrent, float loadResistance);

// ---- the supply that bounds a stage's output ----

// The supply of the small-signal stages: no output swings beyond it.
inline constexpr float BipolarStageSupply = 12; // volts
// An output as the stage gives it: the value itself within the supply, the supply (with the
// value's sign) beyond it; "not a number" stays as it is.
double bipolarOutputWithinSupply(double output);
bool bipolarOutputClips(double output);
// What a learner is told of an output worked beyond the supply: "51V is more than the 12V
// supply: the output clips at 12V."
QString bipolarClippingText(double output);
// The collector current a stage can carry: the one its gain gives within the supply, and
// where the output clips the supply across the load (12V across 1500 ohms passes 8mA).
double bipolarCollectorCurrentWithinSupply(double collectorCurrent, double loadResistance);
// "Ic is limited to 12V / 1500 = 8mA."
QString bipolarLimitedCurrentText(double loadResistance);

// ---- push-pull output ----

// The largest output power of the pair across both rails: (2 Vcc)² / (8 Zload), worked in
// double from the supply and load as typed.
float bipolarPushPullPower(float railVoltage, float loadImpedance);
// The two rails' voltage 2 Vcc as the formula prints it: every figure it has.
QString bipolarPushPullSupplyText(float railVoltage);

// ---- power output stage ----

// Each power is worked in double from the numbers its line prints: the entries as typed, the
// rms values and the powers carried into the later steps with two figures more than the step's
// result shows.
struct BipolarPowerStage {
    float dcPower = 0;
    float vceRms = 0;
    float icRms = 0;
    float acPower = 0;
    std::optional<float> efficiency; // none when there is no DC power
    float dissipation = 0;
    QString vceRmsCarried;
    QString icRmsCarried;
    QString acPowerCarried;
    QString dcPowerCarried;
};
BipolarPowerStage bipolarPowerStage(float vcc, float amplifierCurrent, float vce, float ic);
QString bipolarEfficiencyText(float efficiency);

// The collector power curve: rows "0V" to the supply rounded, the current the maximum
// dissipation allows at each voltage (none at 0 V) in the unit of the axis title.
struct BipolarPowerCurve {
    QStringList rowLabels;
    std::vector<std::optional<float>> values;
    QString unit;
};
BipolarPowerCurve bipolarPowerCurve(float vcc, float maxPtot);

// ---- two-stage amplifier ----

// Each stage's output is held within the supply, and the second stage amplifies what the
// first gives out.
struct BipolarTwoStage {
    float stage1Output = 0;
    float stage2Output = 0;
    bool stage1Clips = false;
    bool stage2Clips = false;
    double unclippedOutput = 0; // Vin times the overall gain
    std::int32_t overallGain = 0;
    float waveScale = 0; // 0 when there is no voltage to share the height
};
BipolarTwoStage bipolarTwoStage(float vin, std::int16_t gain1, std::int16_t gain2);
WorkedLine bipolarOverallGainLine(std::int16_t gain1, std::int16_t gain2);
// "Vout = 0.002 × 40000 = 80V" and what the supply makes of it; empty within the supply.
QString bipolarTwoStageClippingLine(float vin, const BipolarTwoStage& stages);

// ---- cascade amplifier ----

struct BipolarCascadeInputs {
    float V1 = 0.002f;
    float Rs = 1000;
    float Rc1 = 1000;
    float Re2 = 5000;
    float T1Hie = 2000;
    float T1Hfe = 50;
    float T1Hre = 0.001f;
    float T1Hoe = 0.000025f;
    float T2Hic = 2000;
    float T2Hfc = -51;
    float T2Hrc = 1;
    float T2Hoc = 0.000025f;
};
// The analysis in single precision; a division by zero or an overflow leaves an infinite or
// undefined quantity, which the later steps carry on with.
struct BipolarCascade {
    float Ai2 = 0, Ri2 = 0, Av2 = 0, RL1 = 0, Ai1 = 0, Ri1 = 0, Av1 = 0, Yo1 = 0, Ro1 = 0, Zo1 = 0,
          V2 = 0, Yo2 = 0, Ro2 = 0, Zo2 = 0, Ai = 0, Av = 0, V3 = 0;
};
BipolarCascade bipolarCascade(const BipolarCascadeInputs& in);
// A ratio as the cascade texts show it (FormatDecimal with Plain -1).
QString bipolarRatioText(float value);

// A line of the cascade's analysis: a formula (a fraction or a text), then its result 10
// units after the formula's end.
struct BipolarPrintedLine {
    WorkedLine formula;
    QString result;
    QString flattened() const {
        return result.isEmpty() ? formula.flattened()
                                : formula.flattened() + QLatin1Char(' ') + result.trimmed();
    }
};

// A fraction line (its label followed by " = " when `equals`) or a text line, each with its
// result.
BipolarPrintedLine bipolarFractionLine(const QString& label, bool equals, const QString& numerator,
                                       const QString& denominator, const QString& result);
BipolarPrintedLine bipolarTextLine(const QString& text, const QString& result);

// What an output admittance of 0 or below does to a stage's output impedance (its name and
// its load resistor's), in words; empty for a positive admittance.
QString bipolarOutputAdmittanceNote(float admittance, float impedance, float load,
                                    const QString& impedanceName, const QString& loadName);

// The calculation lines of a cascade page (0 to 3), the numbers written in; a page whose
// stage has no positive output admittance ends with its note.
QList<BipolarPrintedLine> bipolarCascadeLines(const BipolarCascadeInputs& in,
                                              const BipolarCascade& c, int page);

// ---- coupling capacitors ----

// Each capacitor and check is worked, with π in full, from the operand its line prints, so
// that the line holds as printed: Rin carried into Cin, Cin and Cout into their checks. Each is
// worked in double: the Single the page has always shown where it fits one, the finite value
// beyond (1E+30 Hz into 1E+30 ohms is 1.591549E-61F, not 0).
struct BipolarCoupling {
    double inputResistance = 0; // R1 || R2 || Re
    double inputCapacitor = 0;
    double outputCapacitor = 0;
    double inputCheck = 0;  // the reactance of Cin at fc
    double outputCheck = 0; // the reactance of Cout at fc
    QString inputResistanceCarried;
    QString inputCapacitorCarried;
    QString outputCapacitorCarried;
};
BipolarCoupling bipolarCoupling(float fc, float r1, float r2, float rc, float re);
// The denominators of the capacitor lines and their checks, "2 × π × fc × R" with the
// frequency and resistor as typed and each earlier result as carried.
QString bipolarCouplingDenominator(float fc, const QString& operand);
