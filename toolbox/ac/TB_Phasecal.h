// The phase shift calculator: a sine wave's value at an angle, advanced, retarded or turned
// over by 180°.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Phasecal : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Phasecal"); }
    TB_Phasecal();

    double Vpk = 0;   // volts
    double Angle = 0; // degrees, signed
    double Shift = 0; // degrees

protected:
    void clearInputs() override { Vpk = Angle = Shift = 0; }

private:
    void DrawAdvance();
    void DrawRetard();
    void DrawReverse();
    std::optional<CalculatorResults> advance() const;
    std::optional<CalculatorResults> retard() const;
    std::optional<CalculatorResults> reverse() const;
    QString advanceLine() const;
    QString retardLine() const;
    QString reverseLine() const;
};
