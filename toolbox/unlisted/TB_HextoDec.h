// The decimal, hexadecimal and octal conversion calculator: decimal numbers to hexadecimal or
// octal digits and back, each beside the table of the base's digits.
#pragma once

#include "toolbox/calculator_window.h"

class TB_HextoDec : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_HextoDec"); }
    TB_HextoDec();

    double DecimalValue = 0;                 // the decimal number to convert
    QString HexText;                         // the hexadecimal digits as typed
    QString OctalText = QStringLiteral("0"); // the octal digits as typed

protected:
    void clearInputs() override;
    // The tables take a moment to draw: the pointer shows the hourglass meanwhile.
    void SetupCalculation(int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawHexadecimalDigits();
    void DrawHexadecimalValues();
    void DrawOctalDigits();
    void DrawOctalValues();
    std::optional<CalculatorResults> toHexadecimal() const;
    std::optional<CalculatorResults> fromHexadecimal() const;
    std::optional<CalculatorResults> toOctal() const;
    std::optional<CalculatorResults> fromOctal() const;
};
