// The preferred resistor values calculator: the E12 or E24 value nearest a resistance and how
// far it is from it.
#pragma once

#include "toolbox/calculator_window.h"

class TB_PrefRvalues : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_PrefRvalues"); }
    TB_PrefRvalues();

    double R = 0; // ohms

protected:
    void clearInputs() override { R = 0; }

private:
    void DrawE12();
    void DrawE24();
    std::optional<CalculatorResults> nearestE12() const;
    std::optional<CalculatorResults> nearestE24() const;
    QString e12Line() const;
    QString e24Line() const;
};
