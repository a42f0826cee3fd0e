// The Ohm's law calculator: the current, the voltage or the resistance from the other two.
#pragma once

#include "toolbox/calculator_window.h"

class TB_OhmsLaw : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_OhmsLaw"); }
    TB_OhmsLaw();

    double V = 0; // volts
    double I = 0; // amps
    double R = 0; // ohms

protected:
    void clearInputs() override { V = I = R = 0; }

private:
    void DrawCurrent();
    void DrawVoltage();
    void DrawResistance();
    std::optional<CalculatorResults> current() const;
    std::optional<CalculatorResults> voltage() const;
    std::optional<CalculatorResults> resistance() const;
    QString currentLine() const;
    QString voltageLine() const;
    QString resistanceLine() const;
};
