// The analogue multimeter topic window: the moving-coil movement made a voltmeter, an ammeter
// and an ohmmeter, how a voltmeter loads the circuit it measures, and the diodes that protect
// the movement.
#pragma once

#include "common/framework/topic_window.h"

class AnalogueMeter : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AnalogueMeter"); }
    static constexpr std::int16_t FormNumber = 91;

    AnalogueMeter();

    // Volts, amperes, ohms and ohms per volt. Some values serve two sub-topics under two
    // captions: `range` is the voltage range (0) and RV1's volts (2), `vin` the divider's
    // supply (3) and the peak-to-peak input (4).
    struct Values {
        float range = 100;
        float ra = 1000;
        float fsdCurrent = 0.0001f;
        float currentRange = 0.01f;
        float r2 = 15000;
        float vin = 100;
        float ohmsPerVolt = 10000;
        float rm = 10000; // the overload picture's multiplier; 0 and 2 store theirs here
    };
    Values values;
    // Whether the loading picture's meter is across R2 (-1) or not (0); only the loading
    // sub-topic's set-up and its button change it.
    std::int16_t MeterConnected = 0;

protected:
    void resetValues() override { values = {}; }

private:
    void MeasuringVoltage();
    void MeasuringCurrent();
    void MeasuringResistance();
    void MeterLoading();
    void OverloadProtection();

    void limitToMovement(int index);
    void refuseFsdNotBelowRange();
    void setUpOhmmeter();
    void setUpLoading();
    void toggleMeter(int index);
    QStringList meterCaptions() const;

    // The ammeter's FSD current as last drawn: what a refused entry leaves in force.
    float fsdInForce_ = Values{}.fsdCurrent;
};
