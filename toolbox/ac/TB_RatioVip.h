// The ratio calculator: voltage, current and power ratios between the output and the input
// of a stage, in decibels.
#pragma once

#include "toolbox/calculator_window.h"

class TB_RatioVip : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RatioVip"); }
    TB_RatioVip();

    double Iin = 0, Iout = 0; // amperes
    double Vin = 0, Vout = 0; // volts
    double Pin = 0, Pout = 0; // watts
    double Rin = 0, Rout = 0; // ohms, shared by the voltage and current ratios

protected:
    void clearInputs() override { Iin = Iout = Vin = Vout = Pin = Pout = Rin = Rout = 0; }

private:
    void DrawVoltageRatio();
    void DrawCurrentRatio();
    void DrawPowerRatio();
    std::optional<CalculatorResults> voltageRatio() const;
    std::optional<CalculatorResults> currentRatio() const;
    std::optional<CalculatorResults> powerRatio() const;
};
