// The parallel impedance formula, result rows and worked lines.
#include "toolbox/ac/parallel_impedance_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "toolbox/ac/series_impedance_calculations.h"

#include <cmath>

namespace {

// A value in ohms as a short number with its multiplier (72.34k), whatever the precision the
// results show: the worked line has one row of the note area for all its values.
QString plain(double value) {
    if (value >= 1e6)
        return FormatValue(value / 1e6, 0) + QLatin1Char('M');
    if (value >= 1e3)
        return FormatValue(value / 1e3, 0) + QLatin1Char('k');
    return FormatValue(value, 0);
}

CalculatorResult ohmsRow(const QString& name, bool set, double value) {
    return {name, set ? FormatResistance(value) : QString()};
}

const QString CapacitorName = QStringLiteral("Reactance Xc");
const QString InductorName = QStringLiteral("Reactance XL");
const QString ParallelImpedanceName = QStringLiteral("Impedance Z");

// "1/X²", the square added after the number (a "%1²" would read as argument 12).
QString reciprocalSquare(double X) {
    return QStringLiteral("1/") + plain(X) + QStringLiteral("²");
}

// "Z = 1/√(1/R² + term) = Z".
QString workedLine(double R, const QString& term, double Z) {
    return QStringLiteral("Z = 1/√(%1 + %2) = %3")
        .arg(reciprocalSquare(R), term, FormatResistance(Z));
}

} // namespace

double parallelImpedance(double R, double Xc, double XL) {
    const double capacitive = Xc == 0 ? 0 : 1 / Xc;
    const double inductive = XL == 0 ? 0 : 1 / XL;
    return 1 / std::sqrt(1 / std::pow(R, 2) + std::pow(inductive - capacitive, 2));
}

CalculatorResults parallelRcResults(double R, double C, double F) {
    const bool set = C != 0 && F != 0;
    const double Xc = set ? capacitiveReactance(F, C) : 0;
    return {ohmsRow(CapacitorName, set, Xc),
            ohmsRow(ParallelImpedanceName, set && R != 0, parallelImpedance(R, Xc, 0))};
}

CalculatorResults parallelRlResults(double R, double L, double F) {
    const bool set = L != 0 && F != 0;
    const double XL = set ? inductiveReactance(F, L) : 0;
    return {ohmsRow(InductorName, set, XL),
            ohmsRow(ParallelImpedanceName, set && R != 0, parallelImpedance(R, 0, XL))};
}

CalculatorResults parallelRclResults(double R, double C, double L, double F) {
    const bool capacitorSet = C != 0 && F != 0;
    const bool inductorSet = L != 0 && F != 0;
    const double Xc = capacitorSet ? capacitiveReactance(F, C) : 0;
    const double XL = inductorSet ? inductiveReactance(F, L) : 0;
    return {ohmsRow(CapacitorName, capacitorSet, Xc), ohmsRow(InductorName, inductorSet, XL),
            ohmsRow(ParallelImpedanceName, capacitorSet && inductorSet && R != 0,
                    parallelImpedance(R, Xc, XL))};
}

QString parallelRcWorkedLine(double R, double C, double F) {
    if (R == 0 || C == 0 || F == 0)
        return {};
    const double Xc = capacitiveReactance(F, C);
    return workedLine(R, reciprocalSquare(Xc), parallelImpedance(R, Xc, 0));
}

QString parallelRlWorkedLine(double R, double L, double F) {
    if (R == 0 || L == 0 || F == 0)
        return {};
    const double XL = inductiveReactance(F, L);
    return workedLine(R, reciprocalSquare(XL), parallelImpedance(R, 0, XL));
}

QString parallelRclWorkedLine(double R, double C, double L, double F) {
    if (R == 0 || C == 0 || L == 0 || F == 0)
        return {};
    const double Xc = capacitiveReactance(F, C);
    const double XL = inductiveReactance(F, L);
    return workedLine(
        R, QStringLiteral("(1/%1 - 1/%2)").arg(plain(XL), plain(Xc)) + QStringLiteral("²"),
        parallelImpedance(R, Xc, XL));
}
