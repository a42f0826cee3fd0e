// The Kirchhoff's laws calculator: the current leaving a node from the signed currents into
// it, and the voltage left round a loop.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Kirchhoffs : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Kirchhoffs"); }
    TB_Kirchhoffs();

    double I1 = 0, I2 = 0, I3 = 0; // amps into the node, signed
    double E = 0, V1 = 0, V2 = 0;  // volts round the loop, signed

protected:
    void clearInputs() override { I1 = I2 = I3 = E = V1 = V2 = 0; }

private:
    void DrawCurrentLaw();
    void DrawVoltageLaw();
    std::optional<CalculatorResults> currentLaw() const;
    std::optional<CalculatorResults> voltageLaw() const;
    QString currentLawLine() const;
    QString voltageLawLine() const;
};
