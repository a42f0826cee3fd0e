// The capacitor calculator: the charge a capacitor holds, its reactance, and its value from
// its plates.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Capscalc : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Capscalc"); }
    TB_Capscalc();

    double C = 0;            // farads
    double V = 0;            // volts
    double F = 0;            // hertz
    double Permittivity = 0; // relative, εr
    double Area = 0;         // cm² of one plate
    double Spacing = 0;      // cm between the plates

protected:
    void clearInputs() override { C = V = F = Permittivity = Area = Spacing = 0; }

private:
    void DrawCharge();
    void DrawReactance();
    void DrawValue();
    std::optional<CalculatorResults> charge() const;
    std::optional<CalculatorResults> reactance() const;
    std::optional<CalculatorResults> value() const;
    QString chargeLine() const;
    QString reactanceLine() const;
    QString valueLine() const;
};
