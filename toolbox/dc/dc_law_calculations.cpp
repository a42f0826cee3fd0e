// Ohm's law, DC power, Kirchhoff's laws and working values.
#include "toolbox/dc/dc_law_calculations.h"

#include "toolbox/dc/dc_text_calculations.h"

#include <cmath>

namespace {

// These row names are shared by the Ohm's law and power results, so a quantity has the same label
// wherever it is shown.
const QString CurrentName = QStringLiteral("Current I");
const QString VoltageName = QStringLiteral("Voltage V");
const QString ResistanceRowName = QStringLiteral("Resistance R");
const QString PowerName = QStringLiteral("Power P");

// Blanks the value but leaves the row in place, so the number of rows and their names do not
// depend on the input. The text is an argument and is built before the call: with a zero divisor
// the formatter still receives an infinity or a NaN, and its text is then dropped here.
QString shownIf(bool known, const QString& text) {
    return known ? text : QString();
}

} // namespace

CalculatorResults ohmsLawCurrentResults(double V, double R) {
    // Zero stands for an empty field, so an entered 0V also leaves the row blank. Negative values
    // pass the test and keep their sign in the quotient.
    return {{CurrentName, shownIf(V != 0 && R != 0, dcAmps(V / R))}};
}

CalculatorResults ohmsLawVoltageResults(double I, double R) {
    return {{VoltageName, shownIf(I != 0 && R != 0, dcVolts(I * R))}};
}

CalculatorResults ohmsLawResistanceResults(double V, double I) {
    return {{ResistanceRowName, shownIf(V != 0 && I != 0, dcOhms(V / I))}};
}

QString ohmsLawCurrentLine(double V, double R) {
    // The same test as in the result row, so the row and the worked line blank together.
    if (V == 0 || R == 0)
        return {};
    // Giving all the texts to one arg call fills the places in a single pass, so nothing inside an
    // inserted text can be taken for a place marker. The result is computed from the full values,
    // not from the printed operands.
    return QStringLiteral("I = %1 / %2 = %3").arg(enteredVolts(V), enteredOhms(R), dcAmps(V / R));
}

QString ohmsLawVoltageLine(double I, double R) {
    if (I == 0 || R == 0)
        return {};
    return QStringLiteral("V = %1 × %2 = %3").arg(enteredAmps(I), enteredOhms(R), dcVolts(I * R));
}

QString ohmsLawResistanceLine(double V, double I) {
    if (V == 0 || I == 0)
        return {};
    return QStringLiteral("R = %1 / %2 = %3").arg(enteredVolts(V), enteredAmps(I), dcOhms(V / I));
}

CalculatorResults dcPowerFromVIResults(double V, double I) {
    // One test covers both rows, since each of them needs both inputs. 12V and 2A give 24W and 6
    // ohms.
    const bool known = V != 0 && I != 0;
    return {{PowerName, shownIf(known, dcWatts(V * I))},
            {ResistanceRowName, shownIf(known, dcOhms(V / I))}};
}

CalculatorResults dcPowerFromIRResults(double I, double R) {
    const bool known = I != 0 && R != 0;
    // Squaring drops the sign of the current, so -2A through 5 ohms gives 20W here but -10V in the
    // row below.
    return {{PowerName, shownIf(known, dcWatts(I * I * R))},
            {VoltageName, shownIf(known, dcVolts(I * R))}};
}

CalculatorResults dcPowerFromVRResults(double V, double R) {
    const bool known = V != 0 && R != 0;
    return {{PowerName, shownIf(known, dcWatts(V * V / R))},
            {CurrentName, shownIf(known, dcAmps(V / R))}};
}

QString dcPowerFromVILine(double V, double I) {
    if (V == 0 || I == 0)
        return {};
    return QStringLiteral("P = %1 × %2 = %3").arg(enteredVolts(V), enteredAmps(I), dcWatts(V * I));
}

QString dcPowerFromIRLine(double I, double R) {
    if (I == 0 || R == 0)
        return {};
    // The brackets hold the number together with its unit, so the square is read as applying to
    // the whole current.
    return QStringLiteral("P = (%1)² × %2 = %3")
        .arg(enteredAmps(I), enteredOhms(R), dcWatts(I * I * R));
}

QString dcPowerFromVRLine(double V, double R) {
    if (V == 0 || R == 0)
        return {};
    return QStringLiteral("P = (%1)² / %2 = %3")
        .arg(enteredVolts(V), enteredOhms(R), dcWatts(V * V / R));
}

CalculatorResults kirchhoffCurrentResults(double I1, double I2, double I3) {
    return {{QStringLiteral("Current out of the node"), dcAmps(I1 + I2 + I3)}};
}

CalculatorResults kirchhoffVoltageResults(double E, double V1, double V2) {
    // The result is negative when V1 and V2 together exceed E: 12 - 5 - 4 gives 3V, but 12 - 9 - 4
    // gives -1V.
    return {{QStringLiteral("Voltage V3"), dcVolts(E - V1 - V2)}};
}

QString kirchhoffCurrentLine(double I1, double I2, double I3) {
    // A negative operand is bracketed so that its sign does not run into the plus before it, as in
    // "2.00A + (-500mA)". The total stands alone after the equals sign and needs no brackets.
    return QStringLiteral("I out = %1 + %2 + %3 = %4")
        .arg(dcSignedTerm(enteredAmps(I1), I1), dcSignedTerm(enteredAmps(I2), I2),
             dcSignedTerm(enteredAmps(I3), I3), dcAmps(I1 + I2 + I3));
}

QString kirchhoffVoltageLine(double E, double V1, double V2) {
    // Brackets matter more here, where subtracting a negative drop would otherwise print two minus
    // signs in a row.
    return QStringLiteral("V3 = %1 - %2 - %3 = %4")
        .arg(dcSignedTerm(enteredVolts(E), E), dcSignedTerm(enteredVolts(V1), V1),
             dcSignedTerm(enteredVolts(V2), V2), dcVolts(E - V1 - V2));
}

CalculatorResults workingValueResults(double R, double P) {
    // R divides in the current row, and a zero P would give limits of 0 that look like real ones,
    // so both must be set before either row shows a value.
    const bool known = R != 0 && P != 0;
    return {{QStringLiteral("Maximum working voltage"), shownIf(known, dcVolts(std::sqrt(P * R)))},
            {QStringLiteral("Maximum working current"), shownIf(known, dcAmps(std::sqrt(P / R)))}};
}

QString workingValueLine(double R, double P) {
    if (R == 0 || P == 0)
        return {};
    // V is kept unrounded because the current is worked from it. V / R equals the √(P / R) of the
    // result row: with 100 ohms and 0.25W, 5 / 100 = 0.05A.
    const double V = std::sqrt(P * R);
    return QStringLiteral("V = √(%1 × %2) = %3,  I = V / R = %4")
        .arg(enteredWatts(P), enteredOhms(R), dcVolts(V), dcAmps(V / R));
}
