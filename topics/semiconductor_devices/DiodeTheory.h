// The diode theory topic window: the PN junction's characteristic, a simple diode circuit,
// the junction forward and reverse biased, and the forward resistance read from a graph.
#pragma once

#include "common/framework/topic_window.h"

class DiodeTheory : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DiodeTheory"); }
    static constexpr std::int16_t FormNumber = 40;

    DiodeTheory();

    struct Values {
        float BiasVoltage = 0.0005f; // volts
        float DiodeCurrent = 0.003f; // amperes, the point's current in the resistance graph
    };
    Values values;

    // The simple circuit's diode: -1 forward biased (lamp lit), 0 reverse biased. It lasts
    // for the run, across closing and reopening the window.
    struct KeptState {
        std::int16_t ForwardBiased = 0;
    };
    static KeptState& kept();

protected:
    void resetValues() override { values = {}; }
    void Form_Load() override;

private:
    void setUpResistanceGraph();
    void flipBias(int index);
    QStringList biasCaptions() const;

    void DrawJunctionCharacteristics();
    void DrawSimpleDiodeCircuit();
    void DrawForwardBiasedJunction();
    void DrawReverseBiasedJunction();
    void DrawForwardResistance();
};
