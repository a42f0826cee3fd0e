// The calculations of the DC power topic: the power in one resistor from any two of voltage,
// current and resistance, the twelve formulas of the power wheel worked out, and how power
// divides among three resistors in series and in parallel.
#pragma once

#include <QString>
#include <array>

// Voltage, current, resistance and power of one resistor, worked out in double from the two
// entered values as the learner typed them (vb::asShown), so that a result beyond single precision
// (1500 ohms carrying 1E+30 A) is the number it is. A division by zero gives an infinite value.
struct DcPowerCircuit {
    double v = 0;
    double i = 0;
    double r = 0;
    double p = 0;
};
DcPowerCircuit dcPowerFromVoltageAndCurrent(float v, float i);
DcPowerCircuit dcPowerFromCurrentAndResistance(float i, float r);
DcPowerCircuit dcPowerFromVoltageAndResistance(float v, float r);

// One worked formula of the power wheel: the formula with the values put in, each with the
// figures the result shows, then the result ("= 0.60 = 600mW").
struct DcPowerWheelLine {
    enum class Form { Text, Fraction, SquareRoot, RootFraction };
    Form form = Form::Text;
    QString label = {};     // a fraction's or root's label ("R"); empty for Form::Text
    QString numerator = {}; // the text, the numerator, or the term under the root
    QString denominator = {};
    QString ending = {};
    // The quantity is the root's negative (a current entered negative): the line writes its
    // minus before the root, "V = -√…", as a root alone is never negative.
    bool negativeRoot = false;
};
// The twelve lines: three for P, three for R, three for V, three for I.
std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& circuit);

// Three resistors in series carrying the current I: each one's power and the total, worked
// out in double.
struct DcSeriesPowers {
    std::array<double, 3> powers{};
    double resistance = 0; // R1 + R2 + R3
    double total = 0;
};
DcSeriesPowers dcSeriesPowers(float i, float r1, float r2, float r3);
// "0.02² × 10 = 0.004 = 4mW": the worked power of resistance r carrying i.
QString dcSeriesPowerWorking(float i, double r, double p);

// Three resistors in parallel across the voltage V: branch currents, powers, the combined
// resistance and the total power, worked out in double.
struct DcParallelPowers {
    std::array<double, 3> currents{};
    std::array<double, 3> powers{};
    double combined = 0;
    double total = 0;
};
DcParallelPowers dcParallelPowers(float v, float r1, float r2, float r3);
// The worked power of a resistance r across v, as a fraction V²/R: its numerator ("30²"), its
// denominator (the resistance with the figures the power shows: "5.45") and its ending
// ("= 165 = 165W").
struct DcParallelPowerWorking {
    QString numerator;
    QString denominator;
    QString ending;
};
DcParallelPowerWorking dcParallelPowerWorking(float v, double r, double p);
