// The polar numbers calculator: a rectangular number r + jj to amplitude and angle, or an
// amplitude and angle to a rectangular number.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Rectpol : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Rectpol"); }
    TB_Rectpol();

    double RealPart = 0;
    double ImaginaryPart = 0;
    double PolarAmplitude = 0;
    double PhaseAngle = 0; // degrees

protected:
    void clearInputs() override { RealPart = ImaginaryPart = PolarAmplitude = PhaseAngle = 0; }

private:
    void DrawRectangularToPolar();
    void DrawPolarToRectangular();
    std::optional<CalculatorResults> polar() const;
    std::optional<CalculatorResults> rectangular() const;
};
