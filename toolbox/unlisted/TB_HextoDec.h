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
    QString DecimalText;                     // that number as typed, every digit
    QString HexText;                         // the hexadecimal digits as typed
    QString OctalText = QStringLiteral("0"); // the octal digits as typed

protected:
    void clearInputs() override;
    // The tables take a moment to draw: the pointer shows the hourglass meanwhile.
    void SetupCalculation(int index) override;
    // An entry that is not a number in its base, or too large to convert exactly, is refused
    // with a message that says why; the field and the result stay as they were.
    void InputLabel_Change(int index) override;

private:
    // Stores and shows the typed entry of the calculation chosen; false when it is refused.
    bool takeEntry(const QString& typed);
    // Stores a typed decimal number for conversion to base 16 or 8 and shows it in the field;
    // false (refused, with the message) when the conversion cannot hold it.
    bool takeDecimal(const QString& typed, int base);
    // Stores typed digits of base 16 or 8 in `digits`; false (refused, with the message) when
    // they are no number of the base or beyond 64 bits.
    bool takeBaseDigits(const QString& typed, int base, QString& digits);
    void DrawHexadecimalDigits();
    void DrawHexadecimalValues();
    void DrawOctalDigits();
    void DrawOctalValues();
    std::optional<CalculatorResults> toHexadecimal() const;
    std::optional<CalculatorResults> fromHexadecimal() const;
    std::optional<CalculatorResults> toOctal() const;
    std::optional<CalculatorResults> fromOctal() const;
};
