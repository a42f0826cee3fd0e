// The triangle sides calculator: the base, hypotenuse or height of a right-angled triangle
// from the other two sides.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Baselen : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Baselen"); }
    TB_Baselen();

    // Centimetres, each the magnitude of the entered value, held as Singles.
    float HeightLength = 0;
    float BaseLength = 0;
    float HypotenuseLength = 0;

protected:
    void clearInputs() override { HeightLength = BaseLength = HypotenuseLength = 0; }
    void SelectButton_Click(int index) override;

private:
    void DrawBase();
    void DrawHypotenuse();
    void DrawHeight();
    std::optional<CalculatorResults> base() const;
    std::optional<CalculatorResults> hypotenuse() const;
    std::optional<CalculatorResults> height() const;
};
