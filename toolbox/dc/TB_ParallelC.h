// The parallel capacitors calculator: the equivalent of two to six capacitors in parallel.
#pragma once

#include "toolbox/calculator_window.h"

#include <span>

class TB_ParallelC : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_ParallelC"); }
    TB_ParallelC();

private:
    void DrawFormulas();
    std::span<const double> countedValues() const;
    std::optional<CalculatorResults> equivalent() const;
    QString equivalentLine() const;
};
