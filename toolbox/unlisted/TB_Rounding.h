// The square root and rounding calculator: the square root of a number, or the number rounded
// to one to six decimal places chosen in a box.
#pragma once

#include "toolbox/calculator_window.h"

#include <cstdint>
#include <optional>

class TB_Rounding : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Rounding"); }
    TB_Rounding();

    double DecimalNumber = 0;
    bool NumberEntered = false;     // until a number is entered, there is no result
    std::int16_t DecimalPlaces = 1; // changed only by a choice in the places box

    vb::Label* Label1; // "Decimal Places", shown with the box for rounding only

protected:
    void clearInputs() override {
        DecimalNumber = 0;
        NumberEntered = false;
    }
    void Form_Load() override;
    void SelectOption_Click(int index) override;
    void SetupCalculation(int index) override;
    void InputLabel_Change(int index) override;
    void Combo1_Click() override;

private:
    void fillPlacesBox();
    static std::optional<double> dialogEntry();
    void DrawSquareRoot();
    void DrawRounding();
    std::optional<CalculatorResults> squareRoot() const;
    std::optional<CalculatorResults> rounded() const;
};
