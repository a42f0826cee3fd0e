// The difference, integrator and differentiator calculator: the output of a difference
// amplifier with equal input resistors, and the output change and slope of an integrator and
// of a differentiator.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Diff : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Diff"); }
    TB_Diff();

    double InputResistance = 0;    // Ra and Rb, or R; ohms
    double FeedbackResistance = 0; // Rf, ohms
    double InputVoltage = 0;       // Vin, volts, as entered
    double VoltageA = 0;           // Va, volts, as entered
    double VoltageB = 0;           // Vb, volts, as entered
    double CapacitorValue = 0;     // C, farads
    double TimeInterval = 0;       // t, seconds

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
