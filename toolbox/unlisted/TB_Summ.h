// The summing amplifier calculator: the output of an inverting summing amplifier with two,
// three or four inputs.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Summ : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Summ"); }
    TB_Summ();

    static constexpr int MostInputs = 4;

    double ResistorValue[MostInputs] = {}; // R1 to R4, ohms
    double FeedbackResistor = 0;           // Rf, ohms
    double VoltageValue[MostInputs] = {};  // V1 to V4, volts, as entered

protected:
    // R1 to the count, Rf, then V1 to the count.
    bool listPairShown(int button) const override;

private:
    void DrawFormula();
    std::optional<CalculatorResults> output() const;
};
