// The power supply topic window: half-wave and bridge rectifiers with their smoothing, the
// Zener diode's characteristic, regulator, series resistor, current and power rating, and a
// mains transformer's turns ratio.
#pragma once

#include "common/framework/topic_window.h"

class PowerSupply : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("PowerSupply"); }
    static constexpr std::int16_t FormNumber = 34;

    PowerSupply();

    struct Values {
        float SourceVoltage = 100;            // volts
        float SeriesResistance = 5;           // ohms
        float RectifierLoadResistance = 1500; // ohms
        float SmoothingCapacitance = 1e-4f;   // farads
        float SeriesResistorR1 = 500;         // ohms
        float ZenerVoltage = 5.1f;            // volts
        float CurveZenerVoltage = 5.1f;       // volts
        float LoadOrTotalCurrent = 0.072f;    // amperes
        float ZenerCurrent = 0.047f;          // amperes
        float LoadCurrent = 0.025f;           // amperes
        float MinimumLoadResistance = 1000;   // ohms
        float MaximumLoadResistance = 5000;   // ohms
        float RegulatedOutputVoltage = 12;    // volts
        float PrimaryVoltage = 250;           // volts
        float SecondaryVoltage = 38;          // volts
        float PrimaryTurnsPerVolt = 5;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void HalfWaveRectifier();
    void BridgeRectifier();
    void ZenerCharacteristics();
    void ZenerVoltageRegulation();
    void ZenerSeriesResistor();
    void ZenerDiodeCurrent();
    void ZenerPowerRating();
    void TransformerTurnsRatio();

    struct ZenerLoadCircuit {
        std::int16_t loadX; // the load's box; its wire runs 20 units further right
        std::int32_t terminalColour;
        std::int32_t zenerColour;
        std::int32_t resistorColour;
        std::int32_t separatorColour;
    };
    void drawZenerLoadCircuit(const ZenerLoadCircuit& circuit, double r1, double drop);

    void limitEntry(int index);
    void limitLoadToTotalCurrent();
    void limitMinimumLoad();
    void warnOfRipple();
};
