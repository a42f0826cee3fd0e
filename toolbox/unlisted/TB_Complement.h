// The ones and twos complement calculator: a signed whole number as its sign bit and its ones
// or twos complement binary digits.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Complement : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Complement"); }
    TB_Complement();

    double SignedInteger = 0; // as entered, sign kept

protected:
    void clearInputs() override { SignedInteger = 0; }

private:
    void DrawOnesRule();
    void DrawTwosRule();
    std::optional<CalculatorResults> ones() const;
    std::optional<CalculatorResults> twos() const;
};
