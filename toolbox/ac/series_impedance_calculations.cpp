// The series impedance formulas and result rows.
#include "toolbox/ac/series_impedance_calculations.h"

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "toolbox/calculator_constants.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/resistance_text.h"

#include <cmath>

namespace {

// The caption names the component and frequency with the figures they were entered with:
// "Reactance of 3.333nF at 12.345kHz", not a rounding that the reactance was not worked from.
QString reactanceName(const QString& component, double F) {
    return QStringLiteral("Reactance of ") + component + QStringLiteral(" at ") +
           withEnteredFigures(F, [](double v) { return FormatFrequency(v, 0); });
}

QString capacitorName(double C, double F) {
    return reactanceName(withEnteredFigures(C, [](double v) { return FormatCapacitance(v); }), F);
}

QString inductorName(double L, double F) {
    return reactanceName(withEnteredFigures(L, [](double v) { return FormatInductance(v); }), F);
}

const QString SeriesImpedanceName = QStringLiteral("Impedance Z");

// "Z = √(R² + term²) = Z" in plain ohms: R with the figures it was entered with, each reactance
// carried with the fewest figures from the impedance's own up with which the line, worked from
// the printed numbers, gives the printed impedance.
QString impedanceLine(double R, double Xc, double XL) {
    const double Z = seriesImpedance(R, XL - Xc);
    // Worked in ohms, the impedance ends in ohms before a prefix's change of unit (5069.46R =
    // 5.07k), and the reactances carry the figures that give those ohms.
    const QString impedance = FormatUnitChange(Z, u"R", calculatorOhms(Z));
    const QString ohms = FormatCarried(Z, FiguresShown(calculatorOhms(Z)));
    const int figures = figuresToHoldStep(FiguresShown(impedance), [&](int carried) {
        const auto asPrinted = [&](double X) {
            return X == 0 ? 0 : ValueAsPrinted(reactanceOperand(X, carried));
        };
        return readsAsWorked(ohms, seriesImpedance(R, asPrinted(XL) - asPrinted(Xc)));
    });
    const auto operand = [&](double X) { return reactanceOperand(X, figures); };
    const QString term = Xc != 0 && XL != 0
                             ? QStringLiteral("(%1 - %2)").arg(operand(Xc), operand(XL))
                             : operand(Xc != 0 ? Xc : XL);
    return QStringLiteral("Z = √(%1² + %2²) = %3").arg(enteredNumber(R), term, impedance);
}

} // namespace

double capacitiveReactance(double F, double C) {
    return 1 / (TwoPi * F * C);
}

double inductiveReactance(double F, double L) {
    return TwoPi * F * L;
}

double seriesImpedance(double R, double X) {
    return std::sqrt(std::pow(R, 2) + std::pow(X, 2));
}

QString reactanceOperand(double X, int figures) {
    const QString text = FormatCarried(X, figures);
    if (FiguresShown(text) >= figures)
        return text;
    return *carriedWhere(X, figures, figures, [](const QString&) { return true; });
}

CalculatorResults rcImpedanceResults(double R, double C, double F) {
    if (C == 0 || F == 0)
        return {{QStringLiteral("Reactance Xc"), QString()}, {SeriesImpedanceName, QString()}};
    const double Xc = capacitiveReactance(F, C);
    return {{capacitorName(C, F), calculatorOhms(Xc)},
            {SeriesImpedanceName, calculatorOhms(seriesImpedance(R, Xc))}};
}

CalculatorResults rlImpedanceResults(double R, double L, double F) {
    if (L == 0 || F == 0)
        return {{QStringLiteral("Reactance XL"), QString()}, {SeriesImpedanceName, QString()}};
    const double XL = inductiveReactance(F, L);
    return {{inductorName(L, F), calculatorOhms(XL)},
            {SeriesImpedanceName, calculatorOhms(seriesImpedance(R, XL))}};
}

CalculatorResults rclImpedanceResults(double R, double C, double L, double F) {
    if (C == 0 || L == 0 || F == 0)
        return {{QStringLiteral("Reactance Xc"), QString()},
                {QStringLiteral("Reactance XL"), QString()},
                {SeriesImpedanceName, QString()}};
    const double Xc = capacitiveReactance(F, C);
    const double XL = inductiveReactance(F, L);
    return {{capacitorName(C, F), calculatorOhms(Xc)},
            {inductorName(L, F), calculatorOhms(XL)},
            {SeriesImpedanceName, calculatorOhms(seriesImpedance(R, XL - Xc))}};
}

QString rcImpedanceLine(double R, double C, double F) {
    if (C == 0 || F == 0)
        return {};
    return impedanceLine(R, capacitiveReactance(F, C), 0);
}

QString rlImpedanceLine(double R, double L, double F) {
    if (L == 0 || F == 0)
        return {};
    return impedanceLine(R, 0, inductiveReactance(F, L));
}

QString rclImpedanceLine(double R, double C, double L, double F) {
    if (C == 0 || L == 0 || F == 0)
        return {};
    return impedanceLine(R, capacitiveReactance(F, C), inductiveReactance(F, L));
}
