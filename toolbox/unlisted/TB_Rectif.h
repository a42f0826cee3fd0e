// The rectifier calculator: peak load voltage and ripple of a capacitor-smoothed half-wave or
// full-wave rectifier.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Rectif : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Rectif"); }
    TB_Rectif();

    double Vin = 0;     // volts, as entered
    double Rs = 0;      // ohms
    double Rload = 0;   // ohms
    double Csmooth = 0; // farads

protected:
    void clearInputs() override { Vin = Rs = Rload = Csmooth = 0; }

private:
    void DrawHalfWave();
    void DrawFullWave();
    std::optional<CalculatorResults> halfWave() const;
    std::optional<CalculatorResults> fullWave() const;
};
