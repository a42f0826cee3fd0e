// The signed-number addition calculator: two to six positive or negative numbers added.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Addpos : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Addpos"); }
    TB_Addpos();

private:
    void DrawSum();
    std::optional<CalculatorResults> total() const;
};
