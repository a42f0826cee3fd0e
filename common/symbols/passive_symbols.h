// The passive components and sources of circuit drawings: resistors, capacitors and inductors
// with their name and formatted value, the battery, a dry cell, earth, lamp, transformer,
// wattmeter and buzzer. Every position is relative to the anchor (X, Y) in the caller's
// frame; anchor sums beyond the 16-bit range raise error 6 and end the symbol there. Colours
// are colour numbers; flags are 0 for false and any other value for true. A Value of exactly
// 0 shows the name alone. No symbol changes its arguments.
#pragma once

#include <QString>
#include <cstdint>

// A resistor lying from (X, Y) 70 units to the right, its label "R" & Name (markup allowed)
// centred above and its value below. Colour 0 or 8 gives a body in the button-face colour;
// a Colour beyond 32767 raises error 6.
void DrawResistorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value);
// The same resistor for a value worked in double: a finite value beyond or below a Single's
// range shows in exponent form (1E-57R); within it, the text is DrawResistorH's.
void DrawResistorHDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value);
// A resistor standing from (X, Y) 56 units down, label and value to its right.
void DrawResistorV(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value);
// The same resistor for a value worked in double: a finite value beyond a Single's range shows
// in exponent form (7.6E+56R); within it, the text is DrawResistorV's.
void DrawResistorVDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value);
// The same resistor with its label and value ending left of it, where the free side of a
// drawing is on the left.
void DrawResistorVLabelsLeft(std::int16_t X, std::int16_t Y, const QString& Name,
                             std::int32_t Colour, float Value);
// How far a standing resistor's label or value, whichever is wider, reaches from where it
// starts, 11 units beside the resistor: what a drawing leaves free for them.
std::int16_t StandingResistorLabelWidth(const QString& Name, float Value);

// A capacitor lying from (X, Y) 51 units to the right. From 1 microfarad (compared in double
// precision) it is electrolytic, its hollow positive plate on the right, or on the left when
// Reversed is true.
void DrawCapacitorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    double Value, std::int16_t Reversed);
// A capacitor standing from (X, Y) 56 units down; from 1 microfarad (compared in single
// precision) electrolytic with its positive plate on top.
void DrawCapacitorV(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    float Value);
// As DrawCapacitorV, its name and value on its left, ending 15 units short of it: for a
// capacitor with a neighbour close on its right.
void DrawCapacitorVLabelsLeft(std::int16_t X, std::int16_t Y, const QString& Name,
                              std::int32_t Colour, float Value);

// A three-loop inductor lying from (X, Y) 76 units to the right; the label is "L" alone when
// Name reads as the number 0.
void DrawInductorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value);
// The same inductor for a value worked in double: a finite value beyond a Single's range shows
// in exponent form (1.591546E+59H); within it, the text is DrawInductorH's.
void DrawInductorHDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value);
// An inductor of Turns loops standing from (X, Y), its label on the left when LabelLeft is
// true.
void DrawInductorV(std::int16_t X, std::int16_t Y, std::int16_t LabelLeft, const QString& Name,
                   std::int16_t Turns, std::int32_t Colour, float Value);

// A battery of Cells cells hanging down from (X, Y - 4), 15 units a cell, with "+" and "-"
// beside its ends; the long positive plates on top of each cell when PositiveUp is true.
void DrawBattery(std::int16_t X, std::int16_t Y, std::int16_t Cells, std::int16_t PositiveUp);

// A dry cell seen from the side, 100 x 45 from (X, Y), with "+", "-" and Label.
void DrawCell(std::int16_t X, std::int16_t Y, const QString& Label);

// An earth symbol hanging from (X, Y).
void DrawEarth(std::int16_t X, std::int16_t Y);

// The lamp "LP1" centred on (X, Y), its bulb in Colour.
void DrawLamp(std::int16_t X, std::int16_t Y, std::int32_t Colour);

// Two windings of Turns loops on a core, the primary lead from (X, Y), the secondary 35 to
// the right, labelled "T" & Name in LabelColour.
void DrawTransformer(std::int16_t X, std::int16_t Y, const QString& Name, std::int16_t Turns,
                     std::int32_t LabelColour);

// A wattmeter centred on (X, Y) showing the power Current x Voltage, worked in double from the
// values as their fields show them.
void DrawWattmeter(std::int16_t X, std::int16_t Y, float Current, float Voltage);
// The same wattmeter for a current or voltage worked in double (1E+30 V across 1E-30 ohms
// drives 1E+60 A, past a Single): the reading is Current x Voltage as given.
void DrawWattmeterDouble(std::int16_t X, std::int16_t Y, double Current, double Voltage);

// The buzzer "WD1": leads from (X, Y) into a red body.
void DrawBuzzer(std::int16_t X, std::int16_t Y);
