// The inductors topic window: the reactance of an inductor with its chart against frequency,
// and three inductors in series and in parallel on an AC supply.
#pragma once

#include "common/framework/topic_window.h"

class Inductors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Inductors"); }
    static constexpr std::int16_t FormNumber = 20;

    Inductors();

    struct Values {
        float InductanceL = 0.25f;     // henries; the total of the series and parallel circuits
        float SupplyFrequency = 10000; // hertz
        float SupplyVoltage = 25;      // volts
        float InductanceL1 = 0.0025f;
        float InductanceL2 = 0.005f;
        float InductanceL3 = 0.001f;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawInductiveReactance();
    void DrawInductorsInSeries();
    void DrawInductorsInParallel();
};
