// The calculations of the DC power topic: the power in one resistor from any two of voltage,
// current and resistance, the twelve formulas of the power wheel worked out, and how power
// divides among three resistors in series and in parallel.
#pragma once

#include <QString>
#include <array>

// Voltage, current, resistance and power of one resistor, each stored in single precision.
// A division by zero gives an infinite value.
struct DcPowerCircuit {
    float v = 0;
    float i = 0;
    float r = 0;
    float p = 0;
};
DcPowerCircuit dcPowerFromVoltageAndCurrent(float v, float i);
DcPowerCircuit dcPowerFromCurrentAndResistance(float i, float r);
DcPowerCircuit dcPowerFromVoltageAndResistance(float v, float r);

// One worked formula of the power wheel: the formula with the values put in, then the stored
// result ("= 0.60 = 600mW").
struct DcPowerWheelLine {
    enum class Form { Text, Fraction, SquareRoot, RootFraction };
    Form form = Form::Text;
    QString label = {};     // a fraction's or root's label ("R"); empty for Form::Text
    QString numerator = {}; // the text, the numerator, or the term under the root
    QString denominator = {};
    QString ending = {};
};
// The twelve lines: three for P, three for R, three for V, three for I.
std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& circuit);

// Three resistors in series carrying the current I: each one's power and the total.
struct DcSeriesPowers {
    std::array<float, 3> powers{};
    float total = 0;
};
DcSeriesPowers dcSeriesPowers(float i, float r1, float r2, float r3);
// "0.02² × 10 = 0.004 = 4mW": the worked power of resistance r carrying i.
QString dcSeriesPowerWorking(float i, float r, float p);

// Three resistors in parallel across the voltage V: branch currents, powers, the combined
// resistance and the total power.
struct DcParallelPowers {
    std::array<float, 3> currents{};
    std::array<float, 3> powers{};
    float combined = 0;
    float total = 0;
};
DcParallelPowers dcParallelPowers(float v, float r1, float r2, float r3);
// "= 90 = 90W": the end of a worked power line.
QString dcPowerEnding(float p);
