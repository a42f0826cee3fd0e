// The voltage divider calculator: the output voltage across R2 of two resistors in series
// and the current through them.
#pragma once

#include "toolbox/calculator_window.h"

class TB_VoltsDiv : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_VoltsDiv"); }
    TB_VoltsDiv();

    double Vin = 0; // volts
    double R1 = 0;  // ohms
    double R2 = 0;  // ohms

protected:
    void clearInputs() override { Vin = R1 = R2 = 0; }

private:
    void DrawFormula();
    std::optional<CalculatorResults> values() const;
    QString valuesLine() const;
};
