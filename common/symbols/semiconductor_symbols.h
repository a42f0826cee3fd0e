// Semiconductor symbols: light-emitting and zener diodes, relay contacts, a light-dependent
// resistor, a variable resistor, nine bipolar transistors in different sizes and
// orientations, the thyristor, triac and diac, and an operational amplifier. Positions are
// relative to the anchor (X, Y) in the caller's frame; flags are 0 for false and any other
// value for true. Envelopes are yellow with a black rim; labels are size 8.
#pragma once

#include <QString>
#include <cstdint>

// A light-emitting diode pointing down from (X, Y), 55 long, with two light arrows, all in
// Colour; Label stands to its left.
void DrawDiode(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label);
// A zener diode pointing up, 54 long from (X, Y), black; "k", "a", "ZD" & Name and the Value
// text in Colour.
void DrawZenerDiode(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    const QString& Value);
// Two blue relay contact arms rising 30 from (X, Y) and (X + 16, Y), meeting when Closed.
void DrawRelayContacts(std::int16_t X, std::int16_t Y, std::int16_t Closed);
// A light-dependent resistor 61 long from (X, Y), its body in Colour; lit, with "1kOhm" and
// two light arrows, when Colour is 14, otherwise "10Mohm".
void DrawLdr(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour);
// A zig-zag resistor 60 long from (X, Y) with an adjustment line: red "150ohms" when
// LowSetting is true, blue "4.7kOhm" otherwise.
void DrawVariableResistor(std::int16_t X, std::int16_t Y, std::int16_t LowSetting);
// A thermistor: a zig-zag 56 long down from (X, Y) with a slanted stroke across it; red "150ohms"
// when Hot is not 0, blue "4.7kOhm" when cold.
void DrawThermistor(std::int16_t X, std::int16_t Y, std::int16_t Hot);

// NPN transistors. The base lead starts at (X, Y) unless said otherwise.
void DrawNpnTransistor(std::int16_t X, std::int16_t Y, const QString& Label); // collector up
void DrawNpnTransistorSmall(std::int16_t X, std::int16_t Y);    // base lead from (X + 10, Y)
void DrawNpnTransistorInverted(std::int16_t X, std::int16_t Y); // emitter up
// On its side: collector lead from (X, Y) on the left, emitter on the right, base down.
void DrawTransistorSideways(std::int16_t X, std::int16_t Y);
// Mirrored: base lead from (X, Y) to the left, collector up.
void DrawNpnTransistorLeft(std::int16_t X, std::int16_t Y, const QString& Label);
// On its side round the centre (X, Y): emitter lead from (X - 67, Y - 18) on the left,
// collector on the right, base down.
void DrawTransistorSidewaysReversed(std::int16_t X, std::int16_t Y);

// PNP transistors: the emitter arrow points towards the base bar.
void DrawPnpTransistor(std::int16_t X, std::int16_t Y, const QString& Label); // collector up
void DrawPnpTransistorInverted(std::int16_t X, std::int16_t Y, const QString& Label);
void DrawPnpTransistorLeft(std::int16_t X, std::int16_t Y, const QString& Label);

// The thyristor pointing down from (X, Y) with its gate, "SCR" & Name; labels in Colour.
void DrawScr(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour);
// The triac and the diac from (X, Y): black line work, labels in Colour.
void DrawTriac(std::int16_t X, std::int16_t Y, std::int32_t Colour);
void DrawDiac(std::int16_t X, std::int16_t Y, std::int32_t Colour);
// An operational amplifier with corners (X, Y), (X + 65, Y + 35), (X, Y + 70), inputs from
// the left, output to the right and grey supply leads.
void DrawOpAmp(std::int16_t X, std::int16_t Y);
