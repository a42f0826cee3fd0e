// The series capacitors calculator: the equivalent of two to six capacitors in series.
#pragma once

#include "toolbox/calculator_window.h"

class TB_SeriesCap : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_SeriesCap"); }
    TB_SeriesCap();

private:
    void DrawFormulas();
    std::optional<CalculatorResults> equivalent() const;
};
