// The symbols of the digital-logic topics: logic-level boxes showing 0 or 1, the Darlington
// switching-transistor pair, the inverter, the AND, NAND, NOR and XOR gates and the RS
// flip-flop block. (X, Y) is each symbol's reference point in the caller's frame; radii keep
// their size while box heights and lead spacing stretch with YScale. Colours are colour
// numbers; white boxes erase what lies beneath on a topic window's white picture.
#pragma once

#include <cstdint>

// A bold "0", "1", or "1" when Level is not 0 and "0" otherwise, in Colour, with its top-left
// corner at (X, Y), each on a white box that first clears the previous digit.
void DrawLogicZero(std::int16_t X, std::int16_t Y, std::int32_t Colour);
void DrawLogicOne(std::int16_t X, std::int16_t Y, std::int32_t Colour);
void DrawLogicLevel(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Level);

// A Darlington pair in an envelope of Colour with a black rim: input lead at (X - 60, Y - 22),
// output transistor's base bar at X + 40, collector supply 75 above Y.
void DrawLogicTransistor(std::int16_t X, std::int16_t Y, std::int16_t Colour);

// The gates, input leads entering from the left and the output leaving on the line Y. The
// inverter's input starts at X; the others' body starts at X, their inputs entering at
// Y - 13 and Y + 12.
void DrawInverterGate(std::int16_t X, std::int16_t Y);
void DrawAndGate(std::int16_t X, std::int16_t Y);
void DrawNandGate(std::int16_t X, std::int16_t Y);
void DrawNorGate(std::int16_t X, std::int16_t Y);
void DrawXorGate(std::int16_t X, std::int16_t Y);

// The RS flip-flop block from (X, Y - 5), 65 wide and 80 high, with leads, terminal dots,
// the letters R, S, Q and Q-bar, and its caption below.
void DrawRsFlipFlop(std::int16_t X, std::int16_t Y);
