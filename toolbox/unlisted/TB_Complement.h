// The ones and twos complement calculator: a signed whole number as its sign bit and its ones
// or twos complement binary digits.
#pragma once

#include "toolbox/calculator_window.h"

#include <cstdint>

class TB_Complement : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Complement"); }
    TB_Complement();

    // The number as typed: its sign and every digit of its magnitude (64 bits at most); the
    // Double nearest it is the value button's variable.
    bool Negative = false;
    std::uint64_t Magnitude = 0;
    double SignedInteger = 0;

protected:
    void clearInputs() override;
    void InputLabel_Change(int index) override;

private:
    // Stores the typed number and shows it; false (refused, with the message) for a text that
    // is not a whole number of 64 bits at most.
    bool takeSignedNumber(const QString& entered);
    void DrawOnesRule();
    void DrawTwosRule();
    std::optional<CalculatorResults> ones() const;
    std::optional<CalculatorResults> twos() const;
};
