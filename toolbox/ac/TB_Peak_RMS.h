// The peak, RMS and peak-to-peak calculator: a sine wave's other two measures from the one given.
#pragma once

#include "toolbox/calculator_window.h"

class TB_Peak_RMS : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Peak_RMS"); }
    TB_Peak_RMS();

    double Vpk = 0;  // volts
    double Vrms = 0; // volts
    double Vpp = 0;  // volts

protected:
    void clearInputs() override { Vpk = Vrms = Vpp = 0; }

private:
    void DrawFromPeak();
    void DrawFromRms();
    void DrawFromPeakToPeak();
    std::optional<CalculatorResults> fromPeak() const;
    std::optional<CalculatorResults> fromRms() const;
    std::optional<CalculatorResults> fromPeakToPeak() const;
    QString fromPeakLine() const;
    QString fromRmsLine() const;
    QString fromPeakToPeakLine() const;
};
