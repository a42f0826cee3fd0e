// The binary addition and subtraction calculator: two positive whole numbers and their sum or
// difference as binary digit strings.
#pragma once

#include "toolbox/calculator_window.h"

#include <cstdint>

class TB_Binadd : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Binadd"); }
    TB_Binadd();

    // The operands as typed, every digit exact up to 64 bits; the Doubles nearest them are the
    // value buttons' variables.
    std::uint64_t WholeA = 0;
    std::uint64_t WholeB = 0;
    double NumberA = 0;
    double NumberB = 0;

protected:
    void clearInputs() override;
    void InputLabel_Change(int index) override;

private:
    // Stores operand A (index 0) or B (1) as typed and shows it; false (refused, with the
    // message) for a text that is not a whole number of 64 bits at most.
    bool takeOperand(int index, const QString& typed);
    void DrawAdditionRules();
    void DrawSubtractionRules();
    std::optional<CalculatorResults> sum() const;
    // The larger number less the smaller: the two are exchanged for the calculation only, so
    // the fields keep what was entered in them and a new entry replaces its own number.
    std::optional<CalculatorResults> difference() const;
    // Says that the numbers were exchanged when A is less than B.
    QString differenceNote() const;
};
