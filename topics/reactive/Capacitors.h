// The capacitors topic window: the reactance of a capacitor with its chart against frequency,
// and three capacitors in series and in parallel on an AC supply.
#pragma once

#include "common/framework/topic_window.h"

class Capacitors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Capacitors"); }
    static constexpr std::int16_t FormNumber = 18;

    Capacitors();

    struct Values {
        float CapacitanceC = 1e-6f;   // farads; the total of the parallel circuit
        float SupplyFrequency = 1000; // hertz
        float AppliedVoltage = 10;    // volts
        float CapacitanceC1 = 1e-7f;
        float CapacitanceC2 = 4.7e-8f;
        float CapacitanceC3 = 1e-7f;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawCapacitorReactance();
    void DrawCapacitorsInSeries();
    void DrawCapacitorsInParallel();
};
