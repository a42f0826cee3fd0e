// The working values calculator: the largest voltage across and current through a resistor
// that its power rating allows.
#pragma once

#include "toolbox/calculator_window.h"

class TB_WorkingVIR : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_WorkingVIR"); }
    TB_WorkingVIR();

    double R = 0; // ohms
    double P = 0; // watts

protected:
    void clearInputs() override { R = P = 0; }

private:
    void DrawFormula();
    std::optional<CalculatorResults> values() const;
    QString valuesLine() const;
};
