// The Wheatstone bridge topic window: two voltage dividers across one supply joined by a sense
// resistor, the current through it and the arm that balances the bridge.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/dc_analysis/wheatstone_calculations.h"

class Wheatstone : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Wheatstone"); }
    static constexpr std::int16_t FormNumber = 92;

    Wheatstone();

    // The inputs (volts and ohms) and the last drawing's results.
    WheatstoneInputs values;
    WheatstoneBridge bridge;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawWheatstoneBridge();
    void drawBridgeCircuit();
    void drawBridgeFormulas();
};
