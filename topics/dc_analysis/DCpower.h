// The DC power topic window: the power in a resistor from any two of voltage, current and
// resistance beside the power formula wheel, and how power divides among resistors in series
// and in parallel.
#pragma once

#include "common/framework/topic_window.h"

struct DcPowerCircuit;

class DCpower : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DCpower"); }
    static constexpr std::int16_t FormNumber = 31;

    DCpower();

    // Volts, ohms, amperes and watts; P is worked out by sub-topics 0 to 2.
    struct Values {
        float V = 30;
        float R = 1500;
        float I = 0.02f;
        float R1 = 10;
        float R2 = 20;
        float R3 = 30;
        float P = 0;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void PowerVandI();
    void PowerIandR();
    void PowerVandR();
    void SeriesResistorPower();
    void ParallelResistorPower();

    // The circuit, wheel and calculations the three two-quantity sub-topics share.
    void drawOneResistorCircuit(const DcPowerCircuit& circuit);
    void PowerWheel(std::int16_t x, std::int16_t y);
    void PowerWheelCalcs(const DcPowerCircuit& circuit);
};
