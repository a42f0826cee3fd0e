// The inductor calculator: the current through L a time after switch-on, the RL time
// constant, the resonant frequency of L and C, and the energy L stores.
#pragma once

#include "toolbox/calculator_window.h"

class TB_RLcalc : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RLcalc"); }
    TB_RLcalc();

    double I = 0; // amperes, as entered
    double C = 0; // farads
    double L = 0; // henries
    double R = 0; // ohms
    double t = 0; // seconds after switch-on

protected:
    void clearInputs() override { I = C = L = R = t = 0; }

private:
    void DrawCurrentGrowth();
    void DrawTimeConstant();
    void DrawResonance();
    void DrawEnergy();
    std::optional<CalculatorResults> currentGrowth() const;
    std::optional<CalculatorResults> timeConstant() const;
    std::optional<CalculatorResults> resonance() const;
    std::optional<CalculatorResults> energy() const;
};
