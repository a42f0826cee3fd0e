// The rectangular numbers calculator: two numbers r + jj added or subtracted.
#pragma once

#include "toolbox/calculator_window.h"

// Keeps the four operand parts as plain fields shared by both calculations: the entry rows are
// tied to them, and sum() and difference() read them without changing them.
class TB_Rectadd : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Rectadd"); }
    TB_Rectadd();

    double FirstReal = 0;
    double FirstImaginary = 0;
    double SecondReal = 0;
    double SecondImaginary = 0;

protected:
    void clearInputs() override { FirstReal = FirstImaginary = SecondReal = SecondImaginary = 0; }
    void Form_Load() override;

private:
    void DrawParts();
    std::optional<CalculatorResults> sum() const;
    std::optional<CalculatorResults> difference() const;
};
