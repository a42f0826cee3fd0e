// The inverting and non-inverting amplifier calculator: voltage gain and output voltage from
// the input resistor, the feedback resistor and the input voltage.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Invert : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Invert"); }
    TB_Invert();

    double InputResistance = 0;    // Rin, ohms
    double FeedbackResistance = 0; // Rf, ohms
    double InputVoltage = 0;       // Vin, volts, as entered

protected:
    void clearInputs() override { InputResistance = FeedbackResistance = InputVoltage = 0; }

private:
    void DrawInverting();
    void DrawNonInverting();
    std::optional<CalculatorResults> inverting() const;
    std::optional<CalculatorResults> nonInverting() const;
};
