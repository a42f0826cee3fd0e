// The RC charge and time-constant calculator: the voltage across a charging capacitor a time
// after switch-on, and the time constant of R and C.
#pragma once

#include "toolbox/calculator_window.h"

class TB_RCcalc : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RCcalc"); }
    TB_RCcalc();

    double V = 0; // supply voltage, volts, as entered
    double C = 0; // farads
    double R = 0; // ohms
    double t = 0; // seconds after switch-on

protected:
    void clearInputs() override { V = C = R = t = 0; }

private:
    void DrawGrowth();
    void DrawTimeConstant();
    std::optional<CalculatorResults> growth() const;
    std::optional<CalculatorResults> timeConstant() const;
};
