// The DC power calculator: the power and the third quantity from V and I, I and R, or V and R.
#pragma once

#include "toolbox/calculator_window.h"

class TB_DCpower : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_DCpower"); }
    TB_DCpower();

    double V = 0; // volts
    double I = 0; // amps
    double R = 0; // ohms

protected:
    void clearInputs() override { V = I = R = 0; }

private:
    void DrawFromVI();
    void DrawFromIR();
    void DrawFromVR();
    std::optional<CalculatorResults> fromVI() const;
    std::optional<CalculatorResults> fromIR() const;
    std::optional<CalculatorResults> fromVR() const;
    QString fromVILine() const;
    QString fromIRLine() const;
    QString fromVRLine() const;
};
