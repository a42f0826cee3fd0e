// The capacitor and inductor formulas, result rows and worked lines.
#include "toolbox/ac/capacitor_inductor_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "toolbox/ac/series_impedance_calculations.h"
#include "toolbox/calculator_constants.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/resistance_text.h"

namespace {

constexpr double SquareMetresPerCm2 = 1e-4;
constexpr double MetresPerCm = 1e-2;

// A result in its unit, written from the double: beyond the Single range in exponent form.
QString single(QString (*format)(double), double value) {
    return format(value);
}

QString frequency(double f) {
    return FormatFrequency(f, 0);
}

// A plain number as entered: 4.5, 1.001, where FormatDecimal would read 1.
QString enteredPlain(double value) {
    return FormatDecimalKeepingFigures(static_cast<float>(value), 0);
}

// A plate or core size in the centimetres it is entered in, with its figures: 161.1cm, where
// the length's own text would read 1.61m and no power of a thousand brings its figures back.
QString inCentimetres(double value, const QString& unit) {
    return enteredPlain(value) + unit;
}

// An entry as an operand of a worked line: every figure it was entered with, so that the line
// works out from what it prints (12.345cm², not 12.35cm²).
template <typename Format>
QString entered(Format format, double value) {
    return withEnteredFigures(value, [format](double v) { return format(v); });
}

QString enteredCapacitance(double value) {
    return entered([](double v) { return FormatCapacitance(v); }, value);
}

QString enteredInductance(double value) {
    return entered([](double v) { return FormatInductance(v); }, value);
}

QString enteredFrequency(double value) {
    return entered(frequency, value);
}

QString squared(const QString& term) {
    return term + QStringLiteral("²");
}

// A row whose value is shown only once the inputs it needs are set.
CalculatorResult formattedRow(const QString& name, bool set, QString (*format)(double),
                              double value) {
    return {name, set ? single(format, value) : QString()};
}

} // namespace

double permeabilityOfFreeSpace() {
    return 2 * TwoPi * 1e-7; // 4π × 10^-7 H/m, as the note states it
}

double capacitorCharge(double C, double V) {
    return C * V;
}

double parallelPlateCapacitance(double relativePermittivity, double areaCm2, double spacingCm) {
    return PermittivityOfFreeSpace * relativePermittivity * areaCm2 * SquareMetresPerCm2 /
           (spacingCm * MetresPerCm);
}

double inducedEmf(double L, double currentChange, double timeTaken) {
    return L * currentChange / timeTaken;
}

double coilInductance(double relativePermeability, double turns, double areaCm2, double lengthCm) {
    return permeabilityOfFreeSpace() * relativePermeability * turns * turns * areaCm2 *
           SquareMetresPerCm2 / (lengthCm * MetresPerCm);
}

CalculatorResults capacitorChargeResults(double C, double V) {
    return {formattedRow(QStringLiteral("Charge Q"), C != 0 && V != 0, FormatCharge,
                         capacitorCharge(C, V))};
}

QString capacitorChargeWorkedLine(double C, double V) {
    if (C == 0 || V == 0)
        return {};
    return QStringLiteral("Q = %1 × %2 = %3")
        .arg(enteredCapacitance(C), entered([](double v) { return FormatVoltage(v); }, V),
             single(FormatCharge, capacitorCharge(C, V)));
}

CalculatorResults capacitorReactanceResults(double C, double f) {
    return {formattedRow(QStringLiteral("Reactance Xc"), C != 0 && f != 0, calculatorOhms,
                         capacitiveReactance(f, C))};
}

QString capacitorReactanceWorkedLine(double C, double f) {
    if (C == 0 || f == 0)
        return {};
    return QStringLiteral("Xc = 1 / (2π × %1 × %2) = %3")
        .arg(enteredFrequency(f), enteredCapacitance(C),
             single(calculatorOhms, capacitiveReactance(f, C)));
}

CalculatorResults capacitorValueResults(double relativePermittivity, double areaCm2,
                                        double spacingCm) {
    const bool set = relativePermittivity != 0 && areaCm2 != 0 && spacingCm != 0;
    return {formattedRow(QStringLiteral("Capacitance C"), set, FormatCapacitance,
                         parallelPlateCapacitance(relativePermittivity, areaCm2, spacingCm))};
}

QString capacitorValueWorkedLine(double relativePermittivity, double areaCm2, double spacingCm) {
    if (relativePermittivity == 0 || areaCm2 == 0 || spacingCm == 0)
        return {};
    return QStringLiteral("C = ε0 × %1 × %2 / %3 = %4")
        .arg(enteredPlain(relativePermittivity), inCentimetres(areaCm2, QStringLiteral("cm²")),
             inCentimetres(spacingCm, QStringLiteral("cm")),
             single(FormatCapacitance,
                    parallelPlateCapacitance(relativePermittivity, areaCm2, spacingCm)));
}

CalculatorResults inducedEmfResults(double L, double currentChange, double timeTaken) {
    const bool set = L != 0 && currentChange != 0 && timeTaken != 0;
    return {formattedRow(QStringLiteral("Induced EMF e"), set, FormatVoltage,
                         inducedEmf(L, currentChange, timeTaken))};
}

QString inducedEmfWorkedLine(double L, double currentChange, double timeTaken) {
    if (L == 0 || currentChange == 0 || timeTaken == 0)
        return {};
    return QStringLiteral("e = %1 × %2 / %3 = %4")
        .arg(enteredInductance(L),
             entered([](double v) { return FormatCurrent(v); }, currentChange),
             entered([](double v) { return FormatTime(v); }, timeTaken),
             single(FormatVoltage, inducedEmf(L, currentChange, timeTaken)));
}

CalculatorResults coilInductanceResults(double relativePermeability, double turns, double areaCm2,
                                        double lengthCm) {
    const bool set = relativePermeability != 0 && turns != 0 && areaCm2 != 0 && lengthCm != 0;
    return {formattedRow(QStringLiteral("Inductance L"), set, FormatInductance,
                         coilInductance(relativePermeability, turns, areaCm2, lengthCm))};
}

QString coilInductanceWorkedLine(double relativePermeability, double turns, double areaCm2,
                                 double lengthCm) {
    if (relativePermeability == 0 || turns == 0 || areaCm2 == 0 || lengthCm == 0)
        return {};
    // A "%2²" would read as argument 22: the square is written onto the turns.
    return QStringLiteral("L = µ0 × %1 × %2 × %3 / %4 = %5")
        .arg(enteredPlain(relativePermeability), squared(enteredPlain(turns)),
             inCentimetres(areaCm2, QStringLiteral("cm²")),
             inCentimetres(lengthCm, QStringLiteral("cm")),
             single(FormatInductance,
                    coilInductance(relativePermeability, turns, areaCm2, lengthCm)));
}

CalculatorResults inductorReactanceResults(double L, double f) {
    return {formattedRow(QStringLiteral("Reactance XL"), L != 0 && f != 0, calculatorOhms,
                         inductiveReactance(f, L))};
}

QString inductorReactanceWorkedLine(double L, double f) {
    if (L == 0 || f == 0)
        return {};
    return QStringLiteral("XL = 2π × %1 × %2 = %3")
        .arg(enteredFrequency(f), enteredInductance(L),
             single(calculatorOhms, inductiveReactance(f, L)));
}
