// The series resistors calculator: the equivalent of two to six resistors in series.
#pragma once

#include "toolbox/calculator_window.h"

#include <span>

class TB_SeriesR : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_SeriesR"); }
    TB_SeriesR();

private:
    void DrawFormulas();
    std::span<const double> countedValues() const;
    std::optional<CalculatorResults> equivalent() const;
    QString equivalentLine() const;
};
