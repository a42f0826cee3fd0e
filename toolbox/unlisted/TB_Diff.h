// The difference, integrator and differentiator calculator: the output of a difference
// amplifier with equal input resistors, and the output change and slope of an integrator and
// of a differentiator.
#pragma once

#include "toolbox/calculator_window.h"
#include "toolbox/unlisted/opamp_calculations.h"

class TB_Diff : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Diff"); }
    TB_Diff();

    double InputResistance = 0;    // Ra and Rb, or R; ohms
    double FeedbackResistance = 0; // Rf, ohms
    // The voltages keep their sign and may be 0; VoltageNotEntered until entered.
    double InputVoltage = VoltageNotEntered; // Vin, volts
    double VoltageA = VoltageNotEntered;     // Va, volts
    double VoltageB = VoltageNotEntered;     // Vb, volts
    double CapacitorValue = 0;               // C, farads
    double TimeInterval = 0;                 // t, seconds

protected:
    void clearInputs() override;
    // The results are recomputed from the stored values before the dialog opens.
    void SelectButton_Click(int index) override;

private:
    void DrawDifference();
    void DrawIntegrator();
    void DrawDifferentiator();
    std::optional<CalculatorResults> difference() const;
    std::optional<CalculatorResults> integrator() const;
    std::optional<CalculatorResults> differentiator() const;
};
