// The three-phase systems topic window: generating three EMFs, the star generator, balanced
// and unbalanced star loads, the balanced delta load, star-delta transformations and the
// phasors of a mixed delta load, drawn on a black picture.
#pragma once

#include "common/framework/topic_window.h"

class ThreePhase : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ThreePhase"); }
    static constexpr std::int16_t FormNumber = 39;

    ThreePhase();

    struct Values {
        float SupplyVoltage = 415;   // volts
        float LoadResistance = 65;   // ohms
        float LoadPowerRed = 50;     // watts
        float LoadPowerYellow = 100; // watts
        float LoadPowerBlue = 25;    // watts
        float Impedance1 = 10;       // ohms
        float Impedance2 = 20;
        float Impedance3 = 30;
        float CapacitanceC = 0.00025f; // farads
        float InductanceL = 0.195f;    // henries
        float ResistanceR1 = 200;      // ohms
        float ResistanceR2 = 10;       // ohms
    };
    Values values;
    // Sub-topic 0: the coils' position (2, 1, 0); sub-topics 1 and 5: 0 or -1, which way the
    // entered values are read.
    std::int16_t TriggerState = 0;

protected:
    void resetValues() override {
        values = {};
        TriggerState = 0;
    }

private:
    void ShowEmfGeneration();
    void ShowStarGenerator();
    void ShowBalancedStarLoad();
    void ShowUnbalancedStarLoad();
    void ShowBalancedDeltaLoad();
    void ShowStarDeltaTransformation();
    void ShowPhasorOutput();

    void setUpStarGenerator();
    void rotateCoils(int index);
    void toggleTriggerState(int index);

    static void DrawStarLimbs(std::int16_t X, std::int16_t Y, const QString& Kind);
    static void DrawDeltaLimbs(std::int16_t X, std::int16_t Y, const QString& Kind);
    void drawCoilSides(std::int16_t centreX, bool threePhase) const;
};
