// The Wheatstone bridge calculator: the unknown arm of a balanced bridge.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Wheatstone : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Wheatstone"); }
    TB_Wheatstone();

    double R1 = 0; // ohms
    double R2 = 0; // ohms
    double R3 = 0; // ohms

protected:
    void clearInputs() override { R1 = R2 = R3 = 0; }

private:
    void DrawFormula();
    std::optional<CalculatorResults> values() const;
    QString valuesLine() const;
};
