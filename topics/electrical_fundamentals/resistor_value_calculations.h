// The calculations of the resistor value test: picking an E24 value from two random numbers,
// finding its decade, its colour bands and the text of its answer.
#pragma once

#include "common/format/worked_line.h"
#include "common/maths/preferred_values.h"
#include "common/maths/resistor_colour_code.h"

#include <QString>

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

// The question's colour bands.
ColourBands colourBands(const ResistorQuestion& question);

// The answer's text of a value: " 4.7kOhms", " 1ohms", " 9.1MOhms".
QString formatOhmsText(float value);
// The answer as the window prints it: "Resistor value =  4.7kOhms or 4.70k".
WorkedLine resistorAnswerLine(float resistance);
