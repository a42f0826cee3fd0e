// The decimal, BCD and binary conversion calculator: a whole number to binary coded decimal,
// a decimal number to binary and binary digits to decimal, each beside its reference table.
#pragma once

#include "toolbox/calculator_window.h"

class TB_DecimaltoBCD : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_DecimaltoBCD"); }
    TB_DecimaltoBCD();

    double DecimalValue = 0; // the decimal number; whole, 0 to 999999, for BCD
    QString DecimalDigits;   // the decimal number to convert to binary, every digit as typed
    QString BinaryDigits;    // the binary number as typed

protected:
    void clearInputs() override;
    // The tables take a moment to draw: the pointer shows the hourglass meanwhile.
    void SetupCalculation(int index) override;
    void InputLabel_Change(int index) override;

private:
    // The dialog's text; none when there is no dialog to read it from.
    static std::optional<QString> dialogText();
    // Stores and shows the entry of the calculation chosen; false when it is refused.
    bool takeEntry();
    // The whole number for BCD: a magnitude, limited to the largest the table codes.
    void takeWholeNumber();
    void limitAndShowWholeNumber();
    // Stores typed binary digits and shows them; false (refused, with the message) for a text
    // that is no binary number or too long to convert exactly.
    bool takeBinaryDigits(const QString& typed);
    // Stores a typed decimal number with every digit and shows it; false (refused, with the
    // message) for a text that is no decimal number or a whole part beyond 64 bits.
    bool takeDecimalDigits(const QString& typed);
    void DrawBcdTable();
    void DrawBinaryTable();
    void DrawBitPositions();
    std::optional<CalculatorResults> bcd() const;
    std::optional<CalculatorResults> decimalToBinary() const;
    std::optional<CalculatorResults> binaryToDecimal() const;
};
