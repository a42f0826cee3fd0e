// Other names under which topic windows call some of the symbols.
#pragma once

#include "common/symbols/logic_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"

#include <QString>
#include <cstdint>

// The buzzer, drawn as a contact's sounder.
inline void DrawContactSymbol(std::int16_t X, std::int16_t Y) {
    DrawBuzzer(X, Y);
}

// The relay contacts.
inline void DrawLed(std::int16_t X, std::int16_t Y, std::int16_t Closed) {
    DrawRelayContacts(X, Y, Closed);
}

// The variable resistor.
inline void DrawBiasResistors(std::int16_t X, std::int16_t Y, std::int16_t LowSetting) {
    DrawVariableResistor(X, Y, LowSetting);
}

// The transistor on its side with the emitter on the left.
inline void DrawPnpTransistorSideways(std::int16_t X, std::int16_t Y) {
    DrawTransistorSidewaysReversed(X, Y);
}

// The inverter gate.
inline void DrawBufferGate(std::int16_t X, std::int16_t Y) {
    DrawInverterGate(X, Y);
}
