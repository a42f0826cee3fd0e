// The parallel resistors calculator: the equivalent of two to six resistors in parallel.
#pragma once

#include "toolbox/calculator_window.h"

#include <span>

class TB_ParallelR : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_ParallelR"); }
    TB_ParallelR();

private:
    void DrawFormulas();
    std::span<const double> countedValues() const;
    std::optional<CalculatorResults> equivalent() const;
    QString equivalentLine() const;
};
