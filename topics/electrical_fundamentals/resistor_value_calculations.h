// The calculations of the resistor value test: picking an E24 value from two random numbers,
// finding its decade, its colour bands and the text of its answer.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <array>
#include <cstdint>

// The E24 series at index 1 to 24; index 0 is empty and reads 0.
const std::array<double, 25>& e24Values();

// A question: the resistance in ohms and its decade, the power of ten of its first digit.
struct ResistorQuestion {
    float resistance;
    int decade;
};

// The question two random numbers (each 0 <= r < 1) choose: the table index r1 x 24 and the
// power r2 x 6, both rounded halves to even; the empty entry gives 1 ohm. The value is
// snapped to the nearer end of the pair of table values around it, which also gives its
// decade.
ResistorQuestion pickResistorQuestion(float r1, float r2);
// The snapping on its own: the nearer of the two neighbouring E24 values and their decade.
ResistorQuestion snapToE24(float resistance);

// The colour bands: the two digits and the multiplier's colour index, or -1 for gold (a value
// below 10 ohms, a multiplier of 0.1).
struct ColourBands {
    int first;
    int second;
    int multiplier;
};
ColourBands colourBands(const ResistorQuestion& question);

// The answer's text of a value: " 4.7kOhms", " 1ohms", " 9.1MOhms".
QString formatOhmsText(float value);
// The answer as the window prints it: "Resistor value =  4.7kOhms or 4.70k".
WorkedLine resistorAnswerLine(float resistance);
