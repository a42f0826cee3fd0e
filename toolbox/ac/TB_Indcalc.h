// The inductor calculator: the EMF a changing current induces, the inductance of a coil from
// its winding, and its reactance.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Indcalc : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Indcalc"); }
    TB_Indcalc();

    double L = 0;             // henries
    double CurrentChange = 0; // amperes, ΔI
    double TimeTaken = 0;     // seconds, Δt
    double Permeability = 0;  // relative, μr
    double Turns = 0;         // N
    double Area = 0;          // cm² of the core
    double Length = 0;        // cm of the core
    double F = 0;             // hertz

protected:
    void clearInputs() override {
        L = CurrentChange = TimeTaken = Permeability = Turns = Area = Length = F = 0;
    }

private:
    void DrawEmf();
    void DrawInductance();
    void DrawReactance();
    std::optional<CalculatorResults> emf() const;
    std::optional<CalculatorResults> inductance() const;
    std::optional<CalculatorResults> reactance() const;
    QString emfLine() const;
    QString inductanceLine() const;
    QString reactanceLine() const;
};
