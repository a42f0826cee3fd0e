// The series impedance formulas and result rows.
#include "toolbox/ac/series_impedance_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "toolbox/calculator_constants.h"

#include <cmath>

namespace {

QString reactanceName(const QString& component, double F) {
    return QStringLiteral("Reactance of ") + component + QStringLiteral(" at ") +
           FormatFrequency(F, 0);
}

QString capacitorName(double C, double F) {
    return reactanceName(FormatCapacitance(C), F);
}

QString inductorName(double L, double F) {
    return reactanceName(FormatInductance(L), F);
}

const QString SeriesImpedanceName = QStringLiteral("Impedance Z");

// An operand of a worked line: the number of ohms, without the unit the result carries.
QString ohmsNumber(double value) {
    return FormatValue(value, 0);
}

// A reactance carried from its own result, with as many figures as the impedance shows, so
// that the step holds however small it is.
QString carried(double reactance, const QString& impedance) {
    return FormatCarried(reactance, FiguresShown(impedance));
}

QString impedanceLine(double R, const QString& reactanceTerm, const QString& impedance) {
    return QStringLiteral("Z = √(%1² + %2²) = %3").arg(ohmsNumber(R), reactanceTerm, impedance);
}

QString oneReactanceLine(double R, double X) {
    const QString Z = FormatResistance(seriesImpedance(R, X));
    return impedanceLine(R, carried(X, Z), Z);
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

CalculatorResults rcImpedanceResults(double R, double C, double F) {
    if (C == 0 || F == 0)
        return {{QStringLiteral("Reactance Xc"), QString()}, {SeriesImpedanceName, QString()}};
    const double Xc = capacitiveReactance(F, C);
    return {{capacitorName(C, F), FormatResistance(Xc)},
            {SeriesImpedanceName, FormatResistance(seriesImpedance(R, Xc))}};
}

CalculatorResults rlImpedanceResults(double R, double L, double F) {
    if (L == 0 || F == 0)
        return {{QStringLiteral("Reactance XL"), QString()}, {SeriesImpedanceName, QString()}};
    const double XL = inductiveReactance(F, L);
    return {{inductorName(L, F), FormatResistance(XL)},
            {SeriesImpedanceName, FormatResistance(seriesImpedance(R, XL))}};
}

CalculatorResults rclImpedanceResults(double R, double C, double L, double F) {
    if (C == 0 || L == 0 || F == 0)
        return {{QStringLiteral("Reactance Xc"), QString()},
                {QStringLiteral("Reactance XL"), QString()},
                {SeriesImpedanceName, QString()}};
    const double Xc = capacitiveReactance(F, C);
    const double XL = inductiveReactance(F, L);
    return {{capacitorName(C, F), FormatResistance(Xc)},
            {inductorName(L, F), FormatResistance(XL)},
            {SeriesImpedanceName, FormatResistance(seriesImpedance(R, XL - Xc))}};
}

QString rcImpedanceLine(double R, double C, double F) {
    if (C == 0 || F == 0)
        return {};
    return oneReactanceLine(R, capacitiveReactance(F, C));
}

QString rlImpedanceLine(double R, double L, double F) {
    if (L == 0 || F == 0)
        return {};
    return oneReactanceLine(R, inductiveReactance(F, L));
}

QString rclImpedanceLine(double R, double C, double L, double F) {
    if (C == 0 || L == 0 || F == 0)
        return {};
    const double Xc = capacitiveReactance(F, C);
    const double XL = inductiveReactance(F, L);
    const QString Z = FormatResistance(seriesImpedance(R, XL - Xc));
    return impedanceLine(R, QStringLiteral("(%1 - %2)").arg(carried(Xc, Z), carried(XL, Z)), Z);
}
