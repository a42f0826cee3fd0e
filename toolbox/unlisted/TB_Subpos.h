// The signed-number subtraction calculator: the second to the last of two to six positive or
// negative numbers taken from the first.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Subpos : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Subpos"); }
    TB_Subpos();

private:
    void DrawDifference();
    std::optional<CalculatorResults> difference() const;
};
