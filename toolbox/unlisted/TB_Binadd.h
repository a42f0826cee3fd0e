// The binary addition and subtraction calculator: two positive whole numbers and their sum or
// difference as binary digit strings.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Binadd : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Binadd"); }
    TB_Binadd();

    double NumberA = 0;
    double NumberB = 0;

protected:
    void clearInputs() override { NumberA = NumberB = 0; }
    // In a subtraction the larger number becomes A: the exchange is kept, so a later entry
    // for A replaces the number that came from B.
    void InputLabel_Change(int index) override;

private:
    void DrawAdditionRules();
    void DrawSubtractionRules();
    std::optional<CalculatorResults> sum() const;
    std::optional<CalculatorResults> difference() const;
};
