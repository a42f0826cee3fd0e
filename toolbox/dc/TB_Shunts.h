// The internal, shunt and multiplier calculator: a meter's shunt for a current range, its
// series multiplier for a voltage range, and a source's internal resistance.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Shunts : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Shunts"); }
    TB_Shunts();

    double Im = 0;    // the meter's full-scale current, amps
    double Rm = 0;    // the meter's resistance, ohms
    double Range = 0; // amps for a shunt, volts for a multiplier
    double E = 0;     // the source's EMF, volts
    double Vload = 0; // volts on load
    double Iload = 0; // amps on load

protected:
    void clearInputs() override { Im = Rm = Range = E = Vload = Iload = 0; }

private:
    void DrawShunt();
    void DrawMultiplier();
    void DrawInternal();
    std::optional<CalculatorResults> shunt() const;
    std::optional<CalculatorResults> multiplier() const;
    std::optional<CalculatorResults> internal() const;
    QString shuntText() const;
    QString multiplierText() const;
    QString internalText() const;
};
