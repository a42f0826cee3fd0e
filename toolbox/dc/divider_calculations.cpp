// Voltage and current dividers and the Wheatstone bridge.
#include "toolbox/dc/divider_calculations.h"

#include "toolbox/dc/dc_text_calculations.h"

// Works out two-resistor dividers and the balanced bridge, with a function for the result rows and
// one for the worked line of each. Both first ask allSet whether the three inputs are non-zero; if
// not, the rows keep their names with empty values and the line is empty. The formula is written
// out in both functions of a pair, so a change to one must be made in the other.
CalculatorResults voltageDividerResults(double Vin, double R1, double R2) {
    if (!allSet(Vin, R1, R2))
        return {{QStringLiteral("Output voltage Vout"), QString()},
                {QStringLiteral("Divider current I"), QString()}};
    return {{QStringLiteral("Output voltage Vout"), dcVolts(Vin * R2 / (R1 + R2))},
            {QStringLiteral("Divider current I"), dcAmps(Vin / (R1 + R2))}};
}

QString voltageDividerLine(double Vin, double R1, double R2) {
    if (!allSet(Vin, R1, R2))
        return {};
    // %2 appears twice and both places are filled by the one R2 text, which is why R2 comes before
    // R1 in the arguments.
    return QStringLiteral("Vout = %1 × %2 / (%3 + %2) = %4")
        .arg(enteredVolts(Vin), enteredOhms(R2), enteredOhms(R1), dcVolts(Vin * R2 / (R1 + R2)));
}

CalculatorResults currentDividerResults(double It, double R1, double R2) {
    if (!allSet(It, R1, R2))
        return {{QStringLiteral("Current I1 through R1"), QString()},
                {QStringLiteral("Current I2 through R2"), QString()}};
    // Each branch current is scaled by the other branch's resistor, so the smaller resistor takes
    // the larger share. 3A into 100 and 200 ohms gives I1 = 2A and I2 = 1A, which add up to It
    // again.
    return {{QStringLiteral("Current I1 through R1"), dcAmps(It * R2 / (R1 + R2))},
            {QStringLiteral("Current I2 through R2"), dcAmps(It * R1 / (R1 + R2))}};
}

QString currentDividerLine(double It, double R1, double R2) {
    if (!allSet(It, R1, R2))
        return {};
    return QStringLiteral("I1 = %1 × %2 / (%3 + %2) = %4")
        .arg(enteredAmps(It), enteredOhms(R2), enteredOhms(R1), dcAmps(It * R2 / (R1 + R2)));
}

CalculatorResults wheatstoneResults(double R1, double R2, double R3) {
    // The test comes before the division, so dcOhms is not called at all while an input is 0.
    return {{QStringLiteral("Unknown resistor Rx"),
             allSet(R1, R2, R3) ? dcOhms(R2 * R3 / R1) : QString()}};
}

QString wheatstoneLine(double R1, double R2, double R3) {
    if (!allSet(R1, R2, R3))
        return {};
    // The operands follow the formula's order, with the divisor R1 last: 1000 × 470 / 100 = 4700
    // ohms.
    return QStringLiteral("Rx = %1 × %2 / %3 = %4")
        .arg(enteredOhms(R2), enteredOhms(R3), enteredOhms(R1), dcOhms(R2 * R3 / R1));
}
