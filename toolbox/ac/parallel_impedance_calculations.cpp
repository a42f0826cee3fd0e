// The parallel impedance formula, result rows and worked lines.
#include "toolbox/ac/parallel_impedance_calculations.h"

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "toolbox/ac/series_impedance_calculations.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/resistance_text.h"

#include <cmath>

namespace {

CalculatorResult ohmsRow(const QString& name, bool set, double value) {
    return {name, set ? calculatorOhms(value) : QString()};
}

const QString CapacitorName = QStringLiteral("Reactance Xc");
const QString InductorName = QStringLiteral("Reactance XL");
const QString ParallelImpedanceName = QStringLiteral("Impedance Z");

// "1/X²", the square added after the number (a "%1²" would read as argument 12).
QString reciprocalSquare(const QString& X) {
    return QStringLiteral("1/") + X + QStringLiteral("²");
}

// "Z = 1/√(1/R² + term) = Z", in plain ohms as the series impedance's line has them: R with
// the figures it was entered with, each reactance carried with the fewest figures from the
// impedance's own up with which the line, worked from the printed numbers, gives the printed
// impedance ("1/1591.55²", not "1/1.59k²", which gives 783.52 for 846.73).
QString workedLine(double R, double Xc, double XL) {
    const double Z = parallelImpedance(R, Xc, XL);
    // Worked in ohms, the impedance ends in ohms before a prefix's change of unit (2612.35R =
    // 2.61k), and the reactances carry the figures that give those ohms.
    const QString impedance = FormatUnitChange(Z, u"R", calculatorOhms(Z));
    const QString ohms = FormatCarried(Z, FiguresShown(calculatorOhms(Z)));
    const int figures = figuresToHoldStep(FiguresShown(impedance), [&](int carried) {
        const auto asPrinted = [&](double X) {
            return X == 0 ? 0 : ValueAsPrinted(reactanceOperand(X, carried));
        };
        return readsAsWorked(ohms, parallelImpedance(R, asPrinted(Xc), asPrinted(XL)));
    });
    const auto operand = [&](double X) { return reactanceOperand(X, figures); };
    QString term;
    if (Xc != 0 && XL != 0)
        term = QStringLiteral("(1/%1 - 1/%2)²").arg(operand(XL), operand(Xc));
    else
        term = reciprocalSquare(operand(Xc != 0 ? Xc : XL));
    return QStringLiteral("Z = 1/√(%1 + %2) = %3")
        .arg(reciprocalSquare(enteredNumber(R)), term, impedance);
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
    return workedLine(R, capacitiveReactance(F, C), 0);
}

QString parallelRlWorkedLine(double R, double L, double F) {
    if (R == 0 || L == 0 || F == 0)
        return {};
    return workedLine(R, 0, inductiveReactance(F, L));
}

QString parallelRclWorkedLine(double R, double C, double L, double F) {
    if (R == 0 || C == 0 || L == 0 || F == 0)
        return {};
    return workedLine(R, capacitiveReactance(F, C), inductiveReactance(F, L));
}
