// The star to delta calculator: a star of three resistors as the equivalent delta, and a
// delta as the equivalent star.
#pragma once

#include "toolbox/calculator_window.h"

class TB_StarDelta : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_StarDelta"); }
    TB_StarDelta();

    double Ra = 0, Rb = 0, Rc = 0;    // the star's arms, ohms
    double Rab = 0, Rbc = 0, Rca = 0; // the delta's sides, ohms

protected:
    void clearInputs() override { Ra = Rb = Rc = Rab = Rbc = Rca = 0; }

private:
    void DrawStarToDelta();
    void DrawDeltaToStar();
    void DrawNetworks();
    std::optional<CalculatorResults> starToDelta() const;
    std::optional<CalculatorResults> deltaToStar() const;
    QString starToDeltaText() const;
    QString deltaToStarText() const;
};
