// The instantaneous value calculator: a sine wave's value at an angle or at a time.
#pragma once

#include "toolbox/calculator_window.h"

class TB_PhaseAMP : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_PhaseAMP"); }
    TB_PhaseAMP();

    double Vpk = 0;   // volts
    double Angle = 0; // degrees, signed
    double F = 0;     // hertz
    double T = 0;     // seconds

protected:
    void clearInputs() override { Vpk = Angle = F = T = 0; }
    // The time option: f × t is held to the cycles a double resolves a fraction of.
    bool limitEntry(int index) override;

private:
    void DrawAtAngle();
    void DrawAtTime();
    std::optional<CalculatorResults> atAngle() const;
    std::optional<CalculatorResults> atTime() const;
    QString atAngleLine() const;
    QString atTimeLine() const;
};
