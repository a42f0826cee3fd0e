// The transformers topic window: an ideal transformer's voltages and currents, the input
// impedance of its load, maximum power transfer through a matching transformer, and the auto
// transformer.
#pragma once

#include "common/framework/topic_window.h"

class Transformers : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Transformers"); }
    static constexpr std::int16_t FormNumber = 38;

    Transformers();

    struct Values {
        float PrimaryVoltage = 250;    // V1
        float SecondaryVoltage = 100;  // V2
        float SecondaryCurrent = 0.5f; // I2
        float PrimaryTurns = 100;      // N1
        float SecondaryTurns = 200;    // N2
        // The load (sub-topic 0), the source's internal resistance Rin (sub-topic 2).
        float LoadResistance = 500;
        float RatingVA = 20000; // the auto transformer's rating
    };
    // Zero until the contents sets the window up.
    Values values{0, 0, 0, 0, 0, 0, 0};

protected:
    void resetValues() override { values = {}; }
    // Loading sets nothing up: the contents calls the set-up once it has chosen the sub-topic.
    void Form_Load() override;

private:
    void DrawVoltagesCurrents();
    void DrawInputImpedance();
    void DrawMaximumPowerTransfer();
    void DrawAutoTransformer();
    void holdSecondaryToPrimary(int index);
};
