// The circuit theorems topic window: superposition in two networks, constant voltage and
// current sources, Thévenin's and Norton's equivalents and maximum power transfer with its
// chart.
#pragma once

#include "common/framework/topic_window.h"

#include <array>

class CircuitTheorems : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("CircuitTheorems"); }
    static constexpr std::int16_t FormNumber = 30;

    CircuitTheorems();

    // Volts, ohms and amperes. Several sub-topics show one value under different captions
    // (V1 is also Vs, Vin and V); Rload and Iload are also worked out by some sub-topics.
    struct Values {
        float V1 = 25;
        float V2 = 32;
        float R1 = 5000;
        float R2 = 2000;
        float R3 = 3000;
        float Ra = 2;
        float Rb = 3;
        float Rs = 4.2f;
        float Rload = 500;
        float Is = 0.3f;
        float Rp = 0.25f;
        float Iload = 0.0025f;
    };
    Values values;

    // Sub-topic 0: V1 shorted (true) or V2 shorted; sub-topic 1: the voltages aiding (true) or
    // opposing. It outlives sub-topic changes and starts false with each new window.
    bool TriggerToggle = false;

protected:
    void resetValues() override { values = {}; }

private:
    void Superposition1();
    void Superposition2();
    void ConstantVoltageSource();
    void ConstantCurrentGenerator();
    void Thevenin1();
    void Thevenin2();
    void NortonTheorem();
    void MaximumPowerTransfer();

    void flipToggle(int index);
    QStringList shortingCaptions() const;
    QStringList polarityCaptions() const;
    void shortedV2Circuit(float r2ParallelR3, float vb);
    void shortedV1Circuit(float r1ParallelR3, float va);
    // Draws the two sources' circuits with V2's polarity marks (reversed when aiding), leaving
    // room under the upper circuit for a result line that wide.
    void conductorCircuits(int resultLineWidth, bool aiding);
    void fillPowerChart(float power, const std::array<float, 101>& resistances,
                        const std::array<float, 101>& powers);
};
