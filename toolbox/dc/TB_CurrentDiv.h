// The current divider calculator: how a total current shares itself between two resistors
// in parallel.
#pragma once

#include "toolbox/calculator_window.h"

class TB_CurrentDiv : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_CurrentDiv"); }
    TB_CurrentDiv();

    double It = 0; // amps
    double R1 = 0; // ohms
    double R2 = 0; // ohms

protected:
    void clearInputs() override { It = R1 = R2 = 0; }

private:
    void DrawFormula();
    std::optional<CalculatorResults> values() const;
    QString valuesLine() const;
};
