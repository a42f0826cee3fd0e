// The sine wave average calculator: the average of a half cycle from the peak or the RMS value.
#pragma once

#include "toolbox/calculator_window.h"

class TB_AveACVI : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_AveACVI"); }
    TB_AveACVI();

    double Vpk = 0;  // volts
    double Vrms = 0; // volts

protected:
    void clearInputs() override { Vpk = Vrms = 0; }

private:
    void DrawFromPeak();
    void DrawFromRms();
    std::optional<CalculatorResults> fromPeak() const;
    std::optional<CalculatorResults> fromRms() const;
    QString fromPeakLine() const;
    QString fromRmsLine() const;
};
