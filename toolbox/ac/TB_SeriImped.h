// The series impedance calculator: the reactances and the impedance of R with C, with L, or
// with both, at a frequency.
#pragma once

#include "toolbox/calculator_window.h"

class TB_SeriImped : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_SeriImped"); }
    TB_SeriImped();

    double R = 0; // ohms
    double C = 0; // farads
    double L = 0; // henries
    double F = 0; // hertz

protected:
    void clearInputs() override { R = C = L = F = 0; }

private:
    void DrawRC();
    void DrawRL();
    void DrawRCL();
    std::optional<CalculatorResults> rc() const;
    std::optional<CalculatorResults> rl() const;
    std::optional<CalculatorResults> rcl() const;
    QString rcLine() const;
    QString rlLine() const;
    QString rclLine() const;
};
