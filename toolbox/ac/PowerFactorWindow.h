// The design the RC and RL power calculators share: true, apparent and reactive power of a
// series circuit of R with C or L, the applied voltage and the phase angle.
#pragma once

#include "toolbox/ac/power_factor_calculations.h"
#include "toolbox/calculator_window.h"

class PowerFactorWindow : public CalculatorWindow {
    Q_OBJECT
public:
    double I = 0;    // RMS current, amperes, as its magnitude
    double R = 0;    // ohms
    double CorL = 0; // farads (RC) or henries (RL)
    double f = 0;    // hertz

protected:
    PowerFactorWindow(const QString& name, ReactivePart part);
    void clearInputs() override { I = R = CorL = f = 0; }

private:
    void DrawTruePower();
    void DrawApparentPower();
    void DrawReactivePower();
    std::optional<CalculatorResults> truePower() const;
    std::optional<CalculatorResults> apparentPower() const;
    std::optional<CalculatorResults> reactivePower() const;

    ReactivePart part_;
};
