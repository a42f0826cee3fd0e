// The sums of the vectors window: distances between three points added as column matrices,
// and the resultant of two vectors given by length and angle.
#pragma once

#include <QString>
#include <cstdint>

// The displacements A to B and B to C in whole miles, their sum, and the distances AB, BC and
// CA rounded to whole miles (halves to even).
struct GraphsBearings {
    std::int32_t dx1 = 0;
    std::int32_t dy1 = 0;
    std::int32_t dx2 = 0;
    std::int32_t dy2 = 0;
    std::int32_t ab = 0;
    std::int32_t bc = 0;
    std::int32_t ca = 0;

    std::int32_t sumX() const { return dx1 + dx2; }
    std::int32_t sumY() const { return dy1 + dy2; }
};

GraphsBearings graphsBearings(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by,
                              std::int32_t cx, std::int32_t cy);

// A coordinate with its sign always written: "+100", "-80"; zero has no sign: "0".
QString graphsSignedText(double value);
// A whole number squared: "50²", and a negative one in brackets, "(-90)²", since -90² would
// read as -(90²).
QString graphsSquaredTerm(std::int32_t value);
// A whole number as a sentence carries it, with no blank sign place after its "=" ("219",
// "-90").
QString graphsWholeNumber(std::int32_t value);

// The sum of two vectors: its horizontal and vertical components, its length, and its phase in
// degrees (the direction of the resultant, between -90 and 270). Equal and opposite vectors
// cancel: the resultant has no length and no direction (`hasPhase` false, phase 0).
struct GraphsResultant {
    float x = 0;
    float y = 0;
    float length = 0;
    float phase = 0;
    bool hasPhase = true;
};

GraphsResultant graphsVectorResultant(float lengthOA, float angleOA, float lengthOB, float angleOB);

// The drawing units per centimetre, so that the two vectors and the resultant together span
// 300 units; 0 when all three are of zero length.
float graphsParallelogramScale(float lengthOA, float lengthOB, float resultant);
