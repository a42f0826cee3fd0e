// The transistor theory topic window: the NPN transistor's construction and principle, its
// configurations, DC operating point and switch, three amplifier stages and its two-port and
// hybrid models.
#pragma once

#include "common/framework/topic_window.h"

class TransistorTheory : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TransistorTheory"); }
    static constexpr std::int16_t FormNumber = 42;

    TransistorTheory();

    // The values the set-up gives every sub-topic (volts, amperes, ohms, hertz, farads).
    struct Values {
        float CollectorResistor = 3300;
        float BaseResistor = 100000;
        float SignalInputVoltage = 0.15f;
        float SupplyVcc = 12;
        float EmitterCurrent = 0.005f;
        float SignalFrequency = 3000;
        float InputCapacitor = 1e-6f;
        float OutputCapacitor = 1e-5f;
        float EmitterCapacitor = 1e-4f;
        float CollectorCurrent = 0.001f;
        float BaseCurrent = 1e-5f;
        std::int16_t VoltageGain = 100;
        float InputCurrent = 0.002f;
        float OutputCurrent = 0.005f;
        float InputVoltage = 1.5f;
        float OutputVoltage = 12;
        float BiasResistor1 = 56000;
        float BiasResistor2 = 12000;
        float LoadResistor = 2200;
    };
    Values values;

    // Kept while the window is loaded, across sub-topics: switch S1 (-1 closed), which a
    // saturated operating point also closes; the principle's "Decrease Bias" request; and the
    // principle's bias step, 0 to 11.
    std::int16_t Trigger0State = 0;
    std::int16_t Trigger1State = 0;
    std::int16_t BiasLevel = 0;

protected:
    void resetValues() override { values = {}; }

private:
    void takeBiasRequests();
    void stepBias(int index);
    void limitDesignEntry(int index);
    void refuseCurrentsApart(int index);
    void flipSwitch(int index);
    QStringList biasCaptions() const;
    QStringList switchCaptions() const;
    void showFieldValue(int index, const QString& text);

    void NpnConstruction();
    void NpnPrinciple();
    void ThreeConfigurations();
    void DcOperatingConditions();
    void TransistorSwitch();
    void SimpleSignalAmplifier();
    void DcAmplifier();
    void AcAmplifier();
    void TwoPortModel();
    void HybridCircuit();
    void EquivalentCircuit();

    // The configurations' IB and IC as last drawn: what a refused entry gives way to.
    float baseCurrentInForce_ = Values{}.BaseCurrent;
    float collectorCurrentInForce_ = Values{}.CollectorCurrent;
};
