// The logic interfacing window's models.
#include "topics/digital_logic/logic_interfacing_calculations.h"

namespace {
constexpr float BaseEmitterDrop = 0.6f; // volts
constexpr float BaseResistor = 1000;    // ohms
} // namespace

QString logicBufferVoltageText(bool transistorOn) {
    return transistorOn ? QStringLiteral("5V - 1.4V = 3.6V") : QStringLiteral("0V");
}

bool logicNandOutput(bool inputA, bool inputB) {
    return !(inputA && inputB);
}

LogicCmosInput logicCmosInput(bool fifteenVolts) {
    const float input = fifteenVolts ? 15.0f : 3.0f;
    // For 15 V this gives a pulse of 150 units and 14.4 V across the resistor; for 3 V, 30 units
    // and 2.4 V.
    return {input, 10 * input, input - BaseEmitterDrop};
}

float logicBaseCurrent(float resistorVoltage) {
    return resistorVoltage / BaseResistor;
}

float logicClockFrequency(float r1, float c1) {
    const float product = r1 * c1;
    // Testing for "not above 0" also catches a product that is not a number, so the division never
    // meets one or a zero.
    if (!(product > 0))
        return 0;
    return 1.0f / product;
}
